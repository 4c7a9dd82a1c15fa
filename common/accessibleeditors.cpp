#include "common/accessibleeditors.h"

#include "common/editmenu.h"
#include "common/edittracker.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace kv {
namespace {

// The editor's mark that keeps its selection from tools while it lacks the
// focus.
constexpr char kSelectionOnlyFocused[] = "kvSelectionOnlyFocused";

// The character, word, sentence, line or paragraph of `document` that holds
// `position` (within the text), or the whole text: the toolkit's own search
// over a cursor, which answers at every position, the end of the text
// included.
std::pair<int, int> UnitAt(QTextDocument* document, int position, QAccessible::TextBoundaryType boundaryType)
{
    QTextCursor c(document);
    c.setPosition(position);
    return QAccessible::qAccessibleTextBoundaryHelper(c, boundaryType);
}

// What both kinds of editor share: the role, the whole text as the value,
// the units of text around an offset, the text's look, and the way in of
// what a tool writes.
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

    // The unit at an offset, and the one before or after it; at the ends of
    // the text, the unit itself. An offset of -2 stands for the caret; one
    // outside the text has none.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        return textIn(unitAt(offset, boundaryType), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        std::optional<std::pair<int, int>> u = unitAt(offset, boundaryType);
        if (u)
            u = unitAt(std::max(u->first - 1, 0), boundaryType);
        return textIn(u, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        std::optional<std::pair<int, int>> u = unitAt(offset, boundaryType);
        if (u)
            u = unitAt(u->second, boundaryType);
        return textIn(u, startOffset, endOffset);
    }

    // The text has one look throughout: one run of no attributes over the
    // whole of it (a screen reader reads a line by its runs).
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        if (offset == -2)
            offset = cursorPosition();
        const bool inText = offset >= 0 && offset <= characterCount();
        *startOffset = inText ? 0 : -1;
        *endOffset = inText ? characterCount() : -1;
        return {};
    }

protected:
    // Whether tools are told of the editor's selection now.
    bool selectionOffered() const
    {
        return widget()->hasFocus() || !widget()->property(kSelectionOnlyFocused).toBool();
    }
    // The unit of `boundaryType` that holds `position`, a position of the
    // text.
    virtual std::pair<int, int> unit(int position, QAccessible::TextBoundaryType boundaryType) const = 0;

private:
    std::optional<std::pair<int, int>> unitAt(int offset, QAccessible::TextBoundaryType boundaryType) const
    {
        if (offset == -2)
            offset = cursorPosition();
        if (offset < 0 || offset > characterCount())
            return std::nullopt;
        return unit(offset, boundaryType);
    }
    QString textIn(std::optional<std::pair<int, int>> bounds, int* startOffset, int* endOffset) const
    {
        *startOffset = bounds ? bounds->first : -1;
        *endOffset = bounds ? bounds->second : -1;
        return bounds ? text(bounds->first, bounds->second) : QString();
    }

    // `text` in place of [from, to), as a paste of it there; a range
    // written backwards is a place to insert at, its start. No text: the
    // Delete key on the range, which must hold characters of the text (a
    // negative offset or an end before the start names none). Offsets are
    // kept within the text. Nothing reaches an editor that no key reaches:
    // one disabled or hidden, or one whose window a modal window stands
    // over (a handler of its window may be waiting in that box).
    void write(int from, int to, const QString& text)
    {
        EditTracker* edits = EditTracker::Of(object());
        if (!edits || !widget()->isEnabled() || !widget()->isVisible())
            return;
        if (const QWidget* modal = QApplication::activeModalWidget();
            modal && modal != widget()->window() && !modal->isAncestorOf(widget()))
            return;
        const int n = characterCount();
        if (text.isEmpty()) {
            if (from < 0 || from >= std::min(to, n))
                return;
            QPointer<QWidget> editor(widget());
            edits->AtRange(from, std::min(to, n), [editor] {
                if (editor)
                    PressEditKey(editor, EditKey::Delete);
            });
            return;
        }
        from = std::clamp(from, 0, n);
        edits->BringInAt(from, std::clamp(to, from, n), text);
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
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
    }
    int selectionCount() const override { return selectionOffered() && line()->hasSelectedText() ? 1 : 0; }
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

protected:
    // Over a document of the line's text, made only when a tool asks: one
    // character of the line is one position of it, and the whole text is
    // its line.
    std::pair<int, int> unit(int position, QAccessible::TextBoundaryType boundaryType) const override
    {
        QTextDocument document(line()->text());
        return UnitAt(&document, position, boundaryType);
    }

private:
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }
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
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
    int selectionCount() const override
    {
        return selectionOffered() && plain()->textCursor().hasSelection() ? 1 : 0;
    }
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

protected:
    // Over the page's own document: its lines are the lines the page shows.
    std::pair<int, int> unit(int position, QAccessible::TextBoundaryType boundaryType) const override
    {
        return UnitAt(plain()->document(), position, boundaryType);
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

void OfferSelectionWithoutFocus(QWidget* editor, bool on)
{
    editor->setProperty(kSelectionOnlyFocused, !on);
}

} // namespace kv
