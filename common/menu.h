#pragma once
// Menu items of a window's menu bar: captions with "&" access keys, check
// marks set only by code (a click never toggles them), shortcut keys, and
// items created at run time in lists.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMenuBar;

namespace kv {

class Form;

class MenuItem : public QObject {
    Q_OBJECT
public:
    // A top-level item of `bar`, or an item in `parentItem`'s submenu.
    MenuItem(QMenuBar* bar, const QString& name, const QString& caption);
    MenuItem(MenuItem* parentItem, const QString& name, const QString& caption,
             const QString& shortcut = {});

    QString Name;
    int Index = -1;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    bool Enabled() const { return action_->isEnabled(); }
    void SetEnabled(bool on) { action_->setEnabled(on); }
    bool Visible() const { return action_->isVisible(); }
    void SetVisible(bool on) { action_->setVisible(on); }

    std::function<void()> Click;
    // Clicks the item as the pupil would.
    void Press();

    QAction* action() const { return action_; }
    // The submenu, created when the first child item is added.
    QMenu* submenu();
    // Where a run-time item of a list goes: after this item.
    void InsertAfterMe(MenuItem* item);

private:
    void onTriggered();
    QString caption_;
    bool checked_ = false;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenuBar* bar_ = nullptr;
    MenuItem* parentItem_ = nullptr;
};

// A list of menu items addressed by index, like the option lists of the
// activities; elements beyond the design ones are loaded at run time and
// appear after the last one.
class MenuArray {
public:
    // The list empties when its window unloads, so that a window loaded
    // again starts from its design items and its run-time items never
    // outlive it. Every list names its window (null only for a list that
    // lives outside any window).
    explicit MenuArray(Form* owner);
    MenuItem* operator[](int index) const;
    MenuItem* operator()(int index) const { return (*this)[index]; }
    // A design element, in `parentItem`'s submenu.
    MenuItem* Add(int index, MenuItem* parentItem, const QString& caption, const QString& shortcut = {});
    // A run-time element with the caption of the first element.
    MenuItem* Load(int index);
    void Unload(int index);
    int LBound() const;
    int UBound() const;
    int Count() const;
    // Checks the item `index` and unchecks every other item of the list.
    void CheckOnly(int index) const;
    void Clear() { items_.clear(); }
    std::function<void(int Index)> Click;
    QString Name;

private:
    void bind(MenuItem* item, int index);
    std::map<int, QPointer<MenuItem>> items_;
};

} // namespace kv
