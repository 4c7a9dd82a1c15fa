#include "common/controls_text.h"

#include "common/accessibleeditors.h"
#include "common/announcer.h"
#include "common/editmenu.h"
#include "common/keys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>

#include <utility>

namespace kv {
namespace {

// A line edit that keeps its selection: Qt drops the selection of a line
// edit when it loses the focus, and that of an unfocused one, through a
// queued call, whenever its window becomes active (after a show and after
// every message box).
class LineEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            return QWidget::event(e);
        return QLineEdit::event(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        const int start = selectionStart();
        const int length = int(selectedText().size());
        const int cursor = cursorPosition();
        QLineEdit::focusOutEvent(e);
        if (start >= 0 && length > 0 && !hasSelectedText()) {
            // Restore with the caret where it was.
            if (cursor == start)
                setSelection(start + length, -length);
            else
                setSelection(start, length);
        }
    }
};

} // namespace

// ================================================================ TextBox

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent), Control(this), multiLine_(multiLine)
{
    // Before the editor is made, so that assistive tools meet it through
    // its tracker.
    ServeEditorsToAssistiveTools();
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QWidget* inner;
    if (multiLine_) {
        plain_ = new QPlainTextEdit(this);
        plain_->setTabChangesFocus(true);
        plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->document()->setDocumentMargin(1);
        edits_ = new EditTracker(plain_);
        page_ = new PageScrollBar(plain_);
        connect(plain_, &QPlainTextEdit::textChanged, this, &TextBox::onEdited);
        inner = plain_;
    } else {
        line_ = new LineEditor(this);
        line_->setTextMargins(1, 0, 1, 0);
        edits_ = new EditTracker(line_);
        connect(line_, &QLineEdit::textChanged, this, &TextBox::onEdited);
        inner = line_;
    }
    edits_->AfterChange = [this] { showCaret(); };
    edits_->BringIn = [this](const QString& text) { PasteText(text); };
    inner->setContextMenuPolicy(Qt::NoContextMenu);
    inner->setAcceptDrops(false);
    inner->installEventFilter(this);
    if (plain_)
        plain_->viewport()->installEventFilter(this);
    // Only the inner editor stands in the tab order.
    setFocusPolicy(Qt::NoFocus);
    inner->setFocusPolicy(Qt::StrongFocus);
    applyColors();
}

QWidget* TextBox::focusWidget() const
{
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(plain_);
}

void TextBox::SetSpoken(bool on)
{
    spoken_ = on;
    OfferSelectionWithoutFocus(focusWidget(), !on);
}

void TextBox::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    // The editor covers the whole box: when the style makes it paint every
    // pixel, the box is opaque too, and moving it copies it on screen
    // instead of painting it and the window beneath it again.
    if (e->type() == QEvent::ChildPolished && line_ && e->child() == line_)
        setAttribute(Qt::WA_OpaquePaintEvent, line_->testAttribute(Qt::WA_OpaquePaintEvent));
}

void TextBox::resizeEvent(QResizeEvent*)
{
    focusWidget()->setGeometry(rect());
}

QString TextBox::Text() const
{
    if (line_)
        return line_->text();
    QString t = plain_->toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void TextBox::putText(const QString& text)
{
    if (line_) {
        QString t = text;
        if (maxLength_ > 0 && t.size() > maxLength_)
            t.truncate(maxLength_);
        if (t != line_->text())
            line_->setText(t);
        return;
    }
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t == plain_->toPlainText())
        return;
    plain_->setPlainText(t);
    if (alignment_ != AlignLeft)
        SetAlignment(alignment_);
}

void TextBox::SetText(const QString& text)
{
    // Text set by code reads from its first line: the caret goes to the
    // start, and a multi-line box scrolls there when it holds more than it
    // shows.
    changeByCode([&] {
        edits_->SetByCode([&] {
            putText(text);
            SetSelStart(0);
        });
    });
}

void TextBox::changeByCode(const std::function<void()>& change)
{
    ++byCode_;
    change();
    --byCode_;
}

void TextBox::SetTextAsTyped(const QString& text, int selStart)
{
    edit(EditKind::Other, [&] {
        putText(text);
        SetSelStart(selStart);
    });
}

void TextBox::edit(EditKind kind, const std::function<void()>& change)
{
    edits_->Edit(kind, change);
}

void TextBox::showCaret()
{
    // A page that shows the whole text has no range to scroll in.
    if (plain_)
        plain_->ensureCursorVisible();
}

void TextBox::copySelection()
{
    if (const QString t = SelText(); !t.isEmpty())
        QApplication::clipboard()->setText(t);
}

int TextBox::toVb(int qtPos) const
{
    if (line_)
        return qtPos;
    const QString t = plain_->toPlainText();
    return qtPos + int(t.left(qtPos).count(u'\n'));
}

int TextBox::toQt(int vbPos) const
{
    if (line_)
        return std::clamp(vbPos, 0, int(line_->text().size()));
    const QString t = plain_->toPlainText();
    int vb = 0, qt = 0;
    while (qt < t.size() && vb < vbPos) {
        vb += t.at(qt) == u'\n' ? 2 : 1;
        ++qt;
    }
    return qt;
}

int TextBox::SelStart() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    const QTextCursor c = plain_->textCursor();
    return toVb(c.selectionStart());
}

void TextBox::SetSelStart(int pos)
{
    pos = std::max(0, pos);
    edits_->MoveByCode([&] {
        if (line_) {
            line_->setCursorPosition(toQt(pos));
        } else {
            QTextCursor c = plain_->textCursor();
            c.setPosition(toQt(pos));
            plain_->setTextCursor(c);
        }
    });
}

int TextBox::SelLength() const
{
    if (line_)
        return int(line_->selectedText().size());
    const QTextCursor c = plain_->textCursor();
    return toVb(c.selectionEnd()) - toVb(c.selectionStart());
}

void TextBox::SetSelLength(int length)
{
    const int start = SelStart();
    length = std::max(0, length);
    edits_->MoveByCode([&] {
        if (line_) {
            const int end = std::min(int(line_->text().size()), start + length);
            line_->setSelection(start, end - start);
            return;
        }
        // The caret stays at the start of the selection, so that a box that
        // holds more lines than it shows shows where the selection starts
        // (a whole text selected reads from its first line), now and
        // whenever the box scrolls to its caret, as it does on taking the
        // focus. Code that adds at the end puts the caret there with
        // SelStart and shows the end.
        QTextCursor c = plain_->textCursor();
        c.setPosition(toQt(start + length));
        c.setPosition(toQt(start), QTextCursor::KeepAnchor);
        plain_->setTextCursor(c);
    });
}

QString TextBox::SelText() const
{
    if (line_)
        return line_->selectedText();
    QString t = plain_->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return t;
}

void TextBox::SetSelText(const QString& text)
{
    changeByCode([&] { replaceSelection(text); });
}

void TextBox::replaceSelection(const QString& text)
{
    edit(EditKind::Other, [&] {
        if (line_) {
            line_->insert(text);
        } else {
            QString t = text;
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            plain_->textCursor().insertText(t);
        }
    });
}

void TextBox::Highlight()
{
    SetHideSelection(false);
    SetSelStart(0);
    SetSelLength(int(Text().size()));
}

void TextBox::SetHideSelection(bool on)
{
    hideSelection_ = on;
    applyColors();
}

void TextBox::SetLocked(bool on)
{
    locked_ = on;
    if (line_)
        line_->setReadOnly(on);
    else
        plain_->setReadOnly(on);
    // A read-only box still shows its caret and takes the focus.
    focusWidget()->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (plain_)
        plain_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse
                                        | (on ? Qt::NoTextInteraction : Qt::TextEditable));
}

void TextBox::SetMaxLength(int n)
{
    maxLength_ = std::max(0, n);
    if (line_)
        changeByCode([this] { edits_->SetByCode([this] { line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767); }); });
}

void TextBox::SetAlignment(int a)
{
    alignment_ = a;
    const Qt::Alignment h = a == AlignRight ? Qt::AlignRight : a == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    if (line_) {
        line_->setAlignment(h | Qt::AlignVCenter);
    } else {
        QTextOption opt = plain_->document()->defaultTextOption();
        opt.setAlignment(h);
        plain_->document()->setDefaultTextOption(opt);
    }
}

void TextBox::SetBorderStyle(int b)
{
    border_ = b;
    if (line_) {
        line_->setFrame(b != 0);
    } else {
        plain_->setFrameShape(b != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
        page_->Fit();
    }
}

void TextBox::SetBackColor(OleColor c)
{
    back_ = c;
    applyColors();
}

void TextBox::SetForeColor(OleColor c)
{
    fore_ = c;
    applyColors();
}

void TextBox::applyColors()
{
    QWidget* w = focusWidget();
    const QColor back = ToQColor(back_), fore = ToQColor(fore_);
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, back);
        pal.setColor(group, QPalette::Window, back);
        pal.setColor(group, QPalette::Text, fore);
    }
    // The selection looks the same with and without the focus, or, with
    // HideSelection, does not show while the box has no focus.
    const QPalette app = QApplication::palette();
    const bool hidden = hideSelection_ && !w->hasFocus();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, hidden ? back : app.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(group, QPalette::HighlightedText,
                     hidden ? fore : app.color(QPalette::Active, QPalette::HighlightedText));
    }
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void TextBox::SetScrollBars(int bars)
{
    if (!plain_)
        return;
    scrollBars_ = bars & 3;
    plain_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    plain_->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    page_->SetAlwaysShown(bars & 2);
}

void TextBox::onEdited()
{
    const QString now = Text();
    if (now == lastText_)
        return;
    lastText_ = now;
    // Said as it is written, before any handler writes more.
    if (spoken_ && byCode_ > 0)
        Announce(this, now);
    // What the handlers change in their turn, or the pupil while one waits
    // in a message box, is a change of its own.
    const int byCode = std::exchange(byCode_, 0);
    RaiseChange();
    byCode_ = byCode;
}

void TextBox::DefaultKeyPress(int keyAscii)
{
    switch (keyAscii) {
    case ascii::SelectAll:
        selectAll();
        return;
    case ascii::Copy:
        copySelection();
        return;
    case ascii::Paste:
        Paste();
        return;
    default:
        break;
    }
    if (locked_)
        return;
    if (keyAscii == ascii::Undo) {
        edits_->Undo();
        return;
    }
    if (keyAscii == ascii::Redo) {
        edits_->Redo();
        return;
    }
    if (keyAscii == ascii::Back) {
        edit(EditKind::ErasingBack, [this] {
            if (line_)
                line_->backspace();
            else
                plain_->textCursor().deletePreviousChar();
        });
        return;
    }
    if (keyAscii == ascii::Cut) {
        if (!SelText().isEmpty()) {
            copySelection();
            replaceSelection(QString());
        }
        return;
    }
    if (keyAscii == ascii::Return) {
        if (plain_)
            edit(EditKind::Typing, [this] { plain_->textCursor().insertText(QStringLiteral("\n")); });
        return;
    }
    if (keyAscii < 32)
        return;
    const QChar ch = CharOfAscii(keyAscii);
    if (ch.isNull())
        return;
    edit(EditKind::Typing, [&] {
        if (line_) {
            line_->insert(QString(ch)); // respects the maximum length
        } else {
            if (maxLength_ > 0 && Text().size() - SelLength() >= maxLength_)
                return;
            plain_->textCursor().insertText(QString(ch));
        }
    });
}

bool TextBox::HandleKeyAscii(int keyAscii, bool changed, int shift)
{
    // Ctrl+Shift+Z brings back what Ctrl+Z took.
    if (keyAscii == ascii::Undo && !changed && (shift & ShiftMask))
        keyAscii = ascii::Redo;
    if (keyAscii != 0)
        DefaultKeyPress(keyAscii);
    return true;
}

bool TextBox::eventFilter(QObject* obj, QEvent* ev)
{
    // The mouse reaches the editor (a multi-line one's viewport, which may
    // pass a press on to the editor); the handlers get it as the box's,
    // once, before the editor moves the caret.
    const QObject* raton = line_ ? static_cast<QObject*>(line_) : plain_->viewport();
    if (obj == raton && (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease)) {
        auto* me = static_cast<QMouseEvent*>(ev);
        RaiseMouse(ev->type() == QEvent::MouseButtonPress ? MouseDown : MouseUp, me);
    }
    if (obj == focusWidget() && (ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut))
        applyColors();
    // Text that is not typed comes in through PasteText: the committed text
    // of an input method (in place of what it replaces), the middle
    // button's paste of the selected text (where the system has one), the
    // paste keys and what an assistive tool writes. The editor gets none of
    // them: the toolkit's own paste takes a whole clipboard at once, and
    // crashes in a multi-line box when no program owns the clipboard. Boxes
    // take no drops.
    if (obj == focusWidget() && ev->type() == QEvent::InputMethod)
        return edits_->TakeInputMethod(*static_cast<QInputMethodEvent*>(ev));
    if (obj == raton
        && (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease
            || ev->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(ev)->button() == Qt::MiddleButton) {
        if (ev->type() == QEvent::MouseButtonRelease)
            pasteAt(static_cast<QMouseEvent*>(ev)->position());
        return true;
    }
    // The right button, or the menu key (Shift+F10 too), opens the edit menu.
    if ((obj == raton || obj == focusWidget()) && ev->type() == QEvent::ContextMenu) {
        openEditMenu(EditMenuPoint(focusWidget(), *static_cast<QContextMenuEvent*>(ev)));
        return true;
    }
    if (obj == focusWidget() && ev->type() == QEvent::KeyPress) {
        // The paste keys normally reach the box through its window's key
        // routing, which pastes; this catches them wherever that did not.
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (const auto source = PasteKeyOf(*ke)) {
            PasteFrom(*source);
            return true;
        }
        // A key the editor acts on itself (Delete, Shift+Delete): what it
        // changes is an edit of the pupil's.
        edits_->KeyComing(*ke);
    }
    // The paste keys, Undo and Redo come to the box as keys rather than as
    // the editor's shortcuts.
    if (obj == focusWidget() && ev->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (PasteKeyOf(*ke) || IsUndoKey(*ke) || IsRedoKey(*ke)) {
            ke->accept();
            return true;
        }
        // A shortcut of the window's menu wins over the box's own use of the
        // key (Ctrl+A selects all): the box lets it through to the menu.
        const QKeySequence secuencia(ke->keyCombination());
        for (const QAction* a : focusWidget()->window()->findChildren<QAction*>())
            if (a->isEnabled() && a->shortcut() == secuencia) {
                ke->ignore();
                return true;
            }
    }
    return QWidget::eventFilter(obj, ev);
}

void TextBox::openEditMenu(QPoint globalPos)
{
    if (!TakeFocusForEditMenu())
        return;
    OpenEditMenu(focusWidget(), globalPos, {locked_, edits_->CanUndo(), SelLength() > 0, !Text().isEmpty()},
                 {[this] { copySelection(); }, [this] { Paste(); }, [this] { selectAll(); }});
}

void TextBox::selectAll()
{
    if (line_)
        line_->selectAll();
    else
        plain_->selectAll();
}

Control* TextBox::CloneInto(QWidget* parent) const
{
    auto* t = new TextBox(parent, multiLine_);
    CopyCommonTo(*t);
    t->SetLocked(locked_);
    // A new box already has no length limit and the default colours: setting
    // them again would lay out its (empty) text and rebuild its palette for
    // nothing, in every copy a control array loads.
    if (maxLength_ != t->maxLength_)
        t->SetMaxLength(maxLength_);
    t->SetAlignment(alignment_);
    t->SetBorderStyle(border_);
    if (scrollBars_ != t->scrollBars_)
        t->SetScrollBars(scrollBars_);
    if (hideSelection_ != t->hideSelection_ || back_ != t->back_ || fore_ != t->fore_) {
        t->hideSelection_ = hideSelection_;
        t->back_ = back_;
        t->fore_ = fore_;
        t->applyColors();
    }
    t->SetText(Text());
    // A copy's first text is no change to speak.
    t->SetSpoken(spoken_);
    return t;
}

} // namespace kv
