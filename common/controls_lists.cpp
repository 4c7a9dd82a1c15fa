/*
 * Implements the list box and combo box on Qt's item widgets. The shared list behaviour is written
 * once in ListModel, against virtual storage hooks that each widget fills in. ListModel's calls
 * check indices and find the sorted insertion point. They set quiet_ around inserts, removals and
 * clearing, so the widgets' current-change signals raise Click only for other changes. The list
 * box adds a delegate that caches item sizes, keeps no line current on focus when none was, and
 * keeps a click from clearing its single selection.
 */
#include "common/controls_lists.h"

#include "common/core/orden.h"

#include <QHash>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace kv {

namespace {
// A list view asks for an item's size on every layout, on every paint of the
// item and on every scroll to it, and each answer lays the text out again.
// A list box's items are plain one-line texts, so the size depends only on
// the text and the font (and the style): it is measured once and kept.
class MedidaGuardada : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Items with an icon, check box, own font, own size hint, wrapping or a line break are
    // measured every time; only plain one-line texts are cached.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString texto = index.data(Qt::DisplayRole).toString();
        if (index.data(Qt::DecorationRole).isValid() || index.data(Qt::CheckStateRole).isValid()
            || index.data(Qt::FontRole).isValid() || index.data(Qt::SizeHintRole).isValid()
            || (option.features & QStyleOptionViewItem::WrapText) || texto.contains(u'\n'))
            return QStyledItemDelegate::sizeHint(option, index);
        // The cache is dropped when the font, widget or style differ from those it was filled
        // with, and once it holds more than 512 texts, which bounds its growth.
        if (option.font != fuente_ || option.widget != widget_
            || (option.widget && option.widget->style() != estilo_) || medidas_.size() > 512) {
            medidas_.clear();
            fuente_ = option.font;
            widget_ = option.widget;
            estilo_ = option.widget ? option.widget->style() : nullptr;
        }
        auto it = medidas_.constFind(texto);
        if (it == medidas_.constEnd())
            it = medidas_.insert(texto, QStyledItemDelegate::sizeHint(option, index));
        return *it;
    }

private:
    // Mutable because sizeHint is const yet fills the cache.
    mutable QHash<QString, QSize> medidas_;
    mutable QFont fuente_;
    mutable const QWidget* widget_ = nullptr;
    mutable const QStyle* estilo_ = nullptr;
};
} // namespace

// ============================================================== ListModel

void ListModel::AddItem(const QString& text, int index)
{
    // An index from 0 to count (count appends) is used as given, even when Sorted. Only an
    // out-of-range one, such as the default -1, appends or, when Sorted, goes after every item
    // comparing less or equal. Equal texts therefore keep their order of adding: with "a", "c", a
    // new "b" stops at 1.
    int at = index;
    if (at < 0 || at > count()) {
        at = count();
        if (Sorted) {
            at = 0;
            while (at < count() && ComparaEspanol(textAt(at), text) <= 0)
                ++at;
        }
    }
    // An insert can move the current row; quiet_ keeps that from raising Click.
    quiet_ = true;
    insertAt(at, text);
    quiet_ = false;
    newIndex_ = at;
}

void ListModel::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return;
    quiet_ = true;
    removeAt(index);
    quiet_ = false;
}

void ListModel::Clear()
{
    quiet_ = true;
    clearAll();
    quiet_ = false;
    // NewIndex reads -1 after Clear; RemoveItem leaves it unchanged.
    newIndex_ = -1;
}

int ListModel::ListCount() const { return count(); }

QString ListModel::List(int index) const
{
    return index >= 0 && index < count() ? textAt(index) : QString();
}

void ListModel::SetList(int index, const QString& text)
{
    if (index >= 0 && index < count())
        setTextAt(index, text);
}

int ListModel::ItemData(int index) const
{
    // Out-of-range indices, like items with no data set, give 0.
    return index >= 0 && index < count() ? dataAt(index).toInt() : 0;
}

void ListModel::SetItemData(int index, int data)
{
    if (index >= 0 && index < count())
        setDataAt(index, data);
}

int ListModel::ListIndex() const { return current(); }

void ListModel::SetListIndex(int index)
{
    // -1 clears the current item. No quiet_ is set here, so a change of index by code raises
    // Click.
    if (index < -1 || index >= count())
        return;
    setCurrent(index);
}

// ================================================================ ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new MedidaGuardada(this));
    // Runs for changes by the user and by code alike, unless ListModel or focusInEvent has set
    // quiet_.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!quiet_)
            RaiseClick();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Fire(Scroll); });
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    // Qt's focus-in can make a row current when none is; quiet_ hides that from Click, and the row
    // is set back to -1.
    const bool ninguna = currentRow() < 0;
    quiet_ = true;
    QListWidget::focusInEvent(e);
    if (ninguna && currentRow() >= 0)
        setCurrentRow(-1);
    quiet_ = false;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base handler emits signals whose slots could destroy the list; the QPointer shows
    // whether it still exists before DblClick.
    QPointer<ListBox> self(this);
    QListWidget::mouseDoubleClickEvent(e);
    if (self && e->button() == Qt::LeftButton)
        Fire(DblClick);
}

int ListBox::TopIndex() const
{
    if (QListWidget::count() == 0)
        return -1;
    // The list scrolls by whole items: the scroll bar's value is the top item.
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem)
        return std::clamp(verticalScrollBar()->value(), 0, QListWidget::count() - 1);
    // With per-pixel scrolling, the row under the view's top-left corner is the top item, or 0
    // when none is there.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::SetTopIndex(int index)
{
    if (index >= 0 && index < QListWidget::count())
        scrollToItem(item(index), QAbstractItemView::PositionAtTop);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // In single selection, a Deselect or Toggle on a valid row, as Ctrl+click on the selected row
    // gives, becomes a plain select of that row.
    if (selectionMode() == QAbstractItemView::SingleSelection && index.isValid()
        && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

QString ListBox::Text() const { return List(currentRow()); }
QString ListBox::textAt(int i) const { return item(i)->text(); }
void ListBox::insertAt(int i, const QString& text) { insertItem(i, text); }
// takeItem hands the item's ownership back, so it is deleted here.
void ListBox::removeAt(int i) { delete takeItem(i); }
void ListBox::clearAll() { clear(); }
void ListBox::setTextAt(int i, const QString& text) { item(i)->setText(text); }
QVariant ListBox::dataAt(int i) const { return item(i)->data(Qt::UserRole); }
void ListBox::setDataAt(int i, const QVariant& v) { item(i)->setData(Qt::UserRole, v); }

void ListBox::setCurrent(int i)
{
    // The selection is cleared as well as the current row, so no line stays highlighted.
    if (i < 0) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(i);
    }
}

Control* ListBox::CloneInto(QWidget* parent) const
{
    auto* l = new ListBox(parent);
    CopyCommonTo(*l);
    // Only Sorted and the common properties are copied; the items are not.
    l->Sorted = Sorted;
    return l;
}

// =============================================================== ComboBox

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent), Control(this), style_(style)
{
    // Style 0 is editable; any other style gives a drop-down list only.
    setEditable(style == 0);
    // NoInsert keeps Enter in the edit field from adding its text as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!quiet_)
            RaiseClick();
    });
    if (style == 0)
        connect(this, &QComboBox::editTextChanged, this, [this](const QString&) { RaiseChange(); });
}

QString ComboBox::Text() const { return currentText(); }

void ComboBox::SetText(const QString& t)
{
    // An editable box takes any text; a drop-down one selects an item with exactly that text and
    // ignores any other.
    if (isEditable()) {
        setEditText(t);
        return;
    }
    const int i = findText(t);
    if (i >= 0)
        setCurrentIndex(i);
}

Control* ComboBox::CloneInto(QWidget* parent) const
{
    auto* c = new ComboBox(parent, style_);
    CopyCommonTo(*c);
    c->Sorted = Sorted;
    return c;
}

} // namespace kv
