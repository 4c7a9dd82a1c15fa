#pragma once
// Lists: list boxes and combo boxes, with item data and sorting.

#include "common/control.h"

#include <QComboBox>
#include <QListWidget>

namespace kv {

// ---------------------------------------------------------- list contents
// The list of a list box or combo box: item texts with item data, sorted on
// insertion when Sorted is set.
class ListModel {
public:
    virtual ~ListModel() = default;
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void SetList(int index, const QString& text);
    int ItemData(int index) const;
    void SetItemData(int index, int data);
    int NewIndex() const { return newIndex_; }
    int ListIndex() const;
    void SetListIndex(int index);
    bool Sorted = false;

protected:
    virtual int count() const = 0;
    virtual QString textAt(int i) const = 0;
    virtual void insertAt(int i, const QString& text) = 0;
    virtual void removeAt(int i) = 0;
    virtual void clearAll() = 0;
    virtual void setTextAt(int i, const QString& text) = 0;
    virtual QVariant dataAt(int i) const = 0;
    virtual void setDataAt(int i, const QVariant& v) = 0;
    virtual int current() const = 0;
    virtual void setCurrent(int i) = 0;
    bool quiet_ = false; // no Click while the list itself is being changed

private:
    int newIndex_ = -1;
};

class ListBox : public QListWidget, public Control, public ListModel {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    QString Text() const;
    // The item shown at the top of the list (-1 when it is empty).
    int TopIndex() const;
    void SetTopIndex(int index);
    // Runs whenever the list scrolls, by its scroll bar or by code.
    std::function<void()> Scroll;
    Control* CloneInto(QWidget* parent) const override;

protected:
    // A list with no line selected keeps none when it gets the focus (Qt
    // would make its first line current, and run Click).
    void focusInEvent(QFocusEvent* e) override;
    // A double click of the left button anywhere in the list runs DblClick,
    // after its first click has selected the line (Click runs when the
    // selected line changes, by the mouse, the keys or the code).
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // A list of single choice never loses its selection: a click, or a
    // Ctrl+click, on the selected item keeps it selected.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    int count() const override { return QListWidget::count(); }
    QString textAt(int i) const override;
    void insertAt(int i, const QString& text) override;
    void removeAt(int i) override;
    void clearAll() override;
    void setTextAt(int i, const QString& text) override;
    QVariant dataAt(int i) const override;
    void setDataAt(int i, const QVariant& v) override;
    int current() const override { return currentRow(); }
    void setCurrent(int i) override;
};

class ComboBox : public QComboBox, public Control, public ListModel {
    Q_OBJECT
public:
    // Style 0: a box the pupil can type into with a drop-down list;
    // style 2: a drop-down list only.
    explicit ComboBox(QWidget* parent, int style = 2);
    QString Text() const;
    void SetText(const QString& t);
    Control* CloneInto(QWidget* parent) const override;

protected:
    int count() const override { return QComboBox::count(); }
    QString textAt(int i) const override { return itemText(i); }
    void insertAt(int i, const QString& text) override { insertItem(i, text); }
    void removeAt(int i) override { removeItem(i); }
    void clearAll() override { clear(); }
    void setTextAt(int i, const QString& text) override { setItemText(i, text); }
    QVariant dataAt(int i) const override { return itemData(i); }
    void setDataAt(int i, const QVariant& v) override { setItemData(i, v); }
    int current() const override { return currentIndex(); }
    void setCurrent(int i) override { setCurrentIndex(i); }

private:
    int style_;
};

} // namespace kv
