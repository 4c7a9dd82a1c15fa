/*
 * Wraps QActions as MenuItems. Top-level items sit on a QMenuBar; child items go into their
 * parent's QMenu, which is created when first needed. MenuArray keeps items keyed by index, sends
 * each item's click to the array's Click with that index, and can load a new item after the last
 * one or unload one. The check state lives in checked_ and is set back on every trigger, so only
 * code changes it.
 */
#include "common/menu.h"

#include "common/form.h"
#include "common/program.h"

#include <QMenuBar>

namespace kv {

// A top-level item is a QObject child of the bar, and its action goes straight onto the bar.
MenuItem::MenuItem(QMenuBar* bar, const QString& name, const QString& caption)
    : QObject(bar), Name(name), caption_(caption), bar_(bar)
{
    action_ = new QAction(caption, this);
    action_->setObjectName(name);
    bar->addAction(action_);
    connect(action_, &QAction::triggered, this, &MenuItem::onTriggered);
}

MenuItem::MenuItem(MenuItem* parentItem, const QString& name, const QString& caption, const QString& shortcut)
    : QObject(parentItem), Name(name), caption_(caption), parentItem_(parentItem)
{
    action_ = new QAction(caption, this);
    action_->setObjectName(name);
    if (caption == u"-")
        action_->setSeparator(true);
    if (!shortcut.isEmpty()) {
        action_->setShortcut(QKeySequence(shortcut));
        // WindowShortcut: the shortcut fires only while the window holding the action is active.
        action_->setShortcutContext(Qt::WindowShortcut);
    }
    parentItem->submenu()->addAction(action_);
    connect(action_, &QAction::triggered, this, &MenuItem::onTriggered);
}

QMenu* MenuItem::submenu()
{
    // Created on first call. The parent's submenu is built the same way, so a grandchild builds
    // the whole chain.
    if (!menu_) {
        menu_ = new QMenu();
        menu_->setTitle(caption_);
        if (bar_) {
            // A top-level item that gets children becomes a drop-down menu.
            QWidget* bar = bar_;
            // The menu's parent is the bar, not the item, so it is deleted later when the item is
            // destroyed. Passing windowFlags keeps its popup flags through setParent.
            QObject::connect(this, &QObject::destroyed, menu_, &QObject::deleteLater);
            menu_->setParent(bar, menu_->windowFlags());
        } else {
            menu_->setParent(parentItem_->submenu(), menu_->windowFlags());
        }
        action_->setMenu(menu_);
    }
    return menu_;
}

void MenuItem::InsertAfterMe(MenuItem* item)
{
    QMenu* menu = parentItem_ ? parentItem_->submenu() : nullptr;
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(action_);
    // `before` is null when this item is last in its menu, so the insert goes to the end.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
    // A list loaded at the end of its menu is already in place: moving it
    // would only rebuild the menu's layout for nothing.
    if (before == item->action())
        return;
    menu->removeAction(item->action());
    menu->insertAction(before, item->action());
}

void MenuItem::SetCaption(const QString& caption)
{
    caption_ = caption;
    action_->setText(caption);
    if (menu_)
        menu_->setTitle(caption);
}

void MenuItem::SetChecked(bool on)
{
    checked_ = on;
    // Only checked items are checkable, so that unchecked ones show no box.
    action_->setCheckable(on);
    action_->setChecked(on);
}

void MenuItem::onTriggered()
{
    // A click must not change the check mark: only code does.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    if (!Click || !HandlerMayRun(this))
        return;
    HandlerScope scope(this);
    const std::function<void()> run = Click; // the item may go while it runs
    run();
}

void MenuItem::Press()
{
    // A disabled item does nothing.
    if (action_->isEnabled())
        action_->trigger();
}

MenuArray::MenuArray(Form* owner)
{
    if (owner)
        owner->registerMenuArray(this);
}

MenuItem* MenuArray::operator[](int index) const
{
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second.data();
}

void MenuArray::bind(MenuItem* item, int index)
{
    item->Index = index;
    item->Name = Name;
    // Captures `this`, so the array must outlive its items' clicks. Binding an index that is
    // already loaded replaces the map entry.
    item->Click = [this, index] {
        if (Click)
            Click(index);
    };
    items_[index] = item;
}

MenuItem* MenuArray::Add(int index, MenuItem* parentItem, const QString& caption, const QString& shortcut)
{
    auto* item = new MenuItem(parentItem, Name, caption, shortcut);
    bind(item, index);
    return item;
}

MenuItem* MenuArray::Load(int index)
{
    // Gives back an item already loaded at the index. An empty array has no item to copy from and
    // gives null.
    if ((*this)[index] || items_.empty())
        return (*this)[index];
    MenuItem* last = nullptr;
    MenuItem* first = nullptr;
    for (auto& [i, item] : items_)
        if (item) {
            if (!first)
                first = item;
            last = item;
        }
    if (!last)
        return nullptr;
    auto* parentItem = qobject_cast<MenuItem*>(last->parent());
    // Items placed directly on the bar have no MenuItem parent, so they cannot be loaded.
    if (!parentItem)
        return nullptr;
    // The new item takes the first item's caption and is placed after the highest-index item. For
    // example, with 0 and 1 loaded, Load(5) goes right after item 1.
    auto* item = new MenuItem(parentItem, Name, first->Caption());
    last->InsertAfterMe(item);
    bind(item, index);
    return item;
}

void MenuArray::Unload(int index)
{
    auto it = items_.find(index);
    if (it == items_.end())
        return;
    if (it->second)
        it->second->deleteLater(), it->second->action()->setVisible(false);
    items_.erase(it);
}

int MenuArray::LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
// When empty, LBound is 0 and UBound is -1, so a loop from LBound to UBound runs no times.
int MenuArray::UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
int MenuArray::Count() const { return int(items_.size()); }

void MenuArray::CheckOnly(int index) const
{
    for (const auto& [i, item] : items_)
        if (item)
            item->SetChecked(i == index);
}

} // namespace kv
