#include "common/accessibleeditors.h"

#include "common/editmenu.h"
#include "common/edittracker.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

// What both kinds of editor share: the role, the whole text as the value,
// and the way in of what a tool writes.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(QWidget* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(t);
    }
    QString text(int startOffset, int endOffset) const override = 0;

    void setText(QAccessible::Text t, const QString& value) override
    {
        if (t == QAccessible::Value)
            write(0, characterCount(), value);
        else
            QAccessibleWidget::setText(t, value);
    }

    void deleteText(int startOffset, int endOffset) override { write(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override
    {
        if (!text.isEmpty())
            write(offset, offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        write(startOffset, endOffset, text);
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

private:
    // `text` in place of [from, to), as a paste of it there; no text: the
    // Delete key on the range. Nothing reaches an editor whose window a
    // modal window stands over, as no key or click does: a handler of its
    // window may be waiting in that box.
    void write(int from, int to, const QString& text)
    {
        EditTracker* edits = EditTracker::Of(object());
        if (!edits)
            return;
        if (const QWidget* modal = QApplication::activeModalWidget();
            modal && modal != widget()->window() && !modal->isAncestorOf(widget()))
            return;
        if (from > to)
            std::swap(from, to);
        if (text.isEmpty()) {
            if (from == to)
                return;
            QPointer<QWidget> editor(widget());
            edits->AtRange(from, to, [editor] {
                if (editor)
                    PressEditKey(editor, EditKey::Delete);
            });
            return;
        }
        edits->BringInAt(from, to, text);
    }
};

// A one-line editor. Offsets are its text's positions.
class LineAccessible final : public EditorAccessible {
public:
    explicit LineAccessible(QLineEdit* line) : EditorAccessible(line) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = line()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !line()->hasSelectedText())
            return;
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
    }
    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            line()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            line()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString() : line()->text().mid(startOffset, endOffset - startOffset);
    }
    // An offset of -2 stands for the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(at(offset), boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(at(offset), boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return int(line()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty() || offset < 0)
            return {};
        // The line lays its text out in its font; its caret tells where
        // that layout stands in the widget, scrolled and aligned (to within
        // a pixel).
        QLineEdit* l = line();
        QTextLayout layout(l->text(), l->font());
        layout.beginLayout();
        const QTextLine row = layout.createLine();
        layout.endLayout();
        const QRect caret = l->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.center().x() + qRound(row.cursorToX(offset) - row.cursorToX(l->cursorPosition()));
        const QFontMetrics fm(l->font());
        return {l->mapToGlobal(QPoint(x, caret.top())), QSize(fm.horizontalAdvance(ch), fm.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return line()->cursorPositionAt(line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        line()->setCursorPosition(endIndex);
        line()->setCursorPosition(startIndex);
    }
    // The line's text has one look throughout.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }
    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// A multi-line editor. Offsets are its document's positions: a line break
// counts one.
class PlainAccessible final : public EditorAccessible {
public:
    explicit PlainAccessible(QPlainTextEdit* plain) : EditorAccessible(plain) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (plain()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        s.multiLine = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor c = plain()->textCursor();
        if (selectionIndex != 0 || !c.hasSelection())
            return;
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
    int selectionCount() const override { return plain()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = plain()->textCursor();
        c.clearSelection();
        plain()->setTextCursor(c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            plain()->setTextCursor(range(startOffset, endOffset));
    }
    int cursorPosition() const override { return plain()->textCursor().position(); }
    void setCursorPosition(int position) override { plain()->setTextCursor(range(position, position)); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return range(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        const int start = unit(offset, boundaryType).first;
        return textIn(unit(start - 1, boundaryType), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        const int end = unit(offset, boundaryType).second;
        return textIn(unit(end, boundaryType), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        return textIn(unit(offset, boundaryType), startOffset, endOffset);
    }
    int characterCount() const override { return plain()->document()->characterCount() - 1; }

    QRect characterRect(int offset) const override
    {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty() || offset < 0)
            return {};
        const QRect caret = plain()->cursorRect(range(offset, offset));
        const QFontMetrics fm(plain()->font());
        return {plain()->viewport()->mapToGlobal(caret.topLeft()), QSize(fm.horizontalAdvance(ch), caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return plain()->cursorForPosition(plain()->viewport()->mapFromGlobal(point)).position();
    }
    // The page shows the caret's line; a tool reads the rest as text.
    void scrollToSubstring(int, int) override {}
    // The text has one look throughout.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QPlainTextEdit* plain() const { return static_cast<QPlainTextEdit*>(widget()); }
    // A cursor over [from, to), kept within the text.
    QTextCursor range(int from, int to) const
    {
        const int n = characterCount();
        QTextCursor c(plain()->document());
        c.setPosition(std::clamp(from, 0, n));
        c.setPosition(std::clamp(to, 0, n), QTextCursor::KeepAnchor);
        return c;
    }
    // The character, word, sentence, line or paragraph at `offset`.
    std::pair<int, int> unit(int offset, QAccessible::TextBoundaryType boundaryType) const
    {
        return QAccessible::qAccessibleTextBoundaryHelper(range(offset, offset), boundaryType);
    }
    QString textIn(std::pair<int, int> bounds, int* startOffset, int* endOffset) const
    {
        *startOffset = bounds.first;
        *endOffset = bounds.second;
        return text(bounds.first, bounds.second);
    }
};

QAccessibleInterface* EditorInterface(const QString& className, QObject* object)
{
    if (className == QLatin1StringView("QLineEdit"))
        if (auto* line = qobject_cast<QLineEdit*>(object))
            return new LineAccessible(line);
    if (className == QLatin1StringView("QPlainTextEdit"))
        if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
            return new PlainAccessible(plain);
    return nullptr;
}

} // namespace

void ServeEditorsToAssistiveTools()
{
    // The toolkit asks the factories installed last first: this one,
    // installed once the application has its own, answers for the editors.
    static const bool installed = [] {
        QAccessible::installFactory(&EditorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kv
