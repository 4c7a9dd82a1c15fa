/*
 * Implements the widget-backed controls. Each class derives from a Qt widget and from Control,
 * maps its property setters onto Qt calls, and raises its events through Control's Fire,
 * RaiseClick and RaiseChange. CloneInto builds a copy of a control under a given parent;
 * ControlArrayBase::Load uses it to make new array elements from the lowest one. Mouse events
 * reach handlers through RaiseMouse. Button-like controls draw their captions through FitCaption
 * so a long caption shrinks or wraps. TextBox wraps one inner editor and converts between its
 * newline positions and the "\r\n" positions its callers use.
 */
#include "common/controls.h"

#include "common/form.h"
#include "common/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

namespace kv {
namespace {

// Gives the button that caused the event as 1, 2 or 4. For a move, button() is NoButton, so the
// buttons still held are ORed together instead: left and right held gives 3.
int ButtonOf(const QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: {
        const Qt::MouseButtons b = e->buttons();
        return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    }
    }
}

// Passes the position multiplied by Tw(1) and the modifiers converted by ShiftStateOf, so handlers
// do not receive raw pixel coordinates.
void RaiseMouse(Control& c, const std::function<void(int, int, double, double)>& handler, QMouseEvent* e)
{
    c.Fire(handler, ButtonOf(e), ShiftStateOf(e->modifiers()), Tw(1) * e->position().x(), Tw(1) * e->position().y());
}

// A line edit that keeps its selection: Qt drops the selection of a line
// edit when it loses the focus, and that of an unfocused one, through a
// queued call, whenever its window becomes active (after a show and after
// every message box).
class LineEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // WindowActivate is handed straight to QWidget::event, which skips QLineEdit's own handling of
    // it, so activating the window leaves the selection in place.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            return QWidget::event(e);
        return QLineEdit::event(e);
    }
    // The selection is read before the base class clears it and restored afterwards. When the
    // caret sat at the selection's start, the anchor goes at the end: start 2, length 3, caret 2
    // restores as setSelection(5, -3), which puts the caret back at 2.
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

// The face and layout in which a caption fits `room`, closest to the
// design first: the font given on one line; the narrow face of its family
// on one line; either of them wrapped onto the lines that the room's height
// allows; then the narrow face a little smaller. The last try is used when
// nothing fits.
struct FittedCaption {
    QFont font;
    int flags;
    // Set to false only by the final fallback, when no try fit the room.
    bool whole = true;
};

FittedCaption FitCaption(const QString& caption, const QFont& font, const QRect& room, int alignment)
{
    // TextShowMnemonic makes "&" underline the access key, as the caption is drawn elsewhere.
    const int oneLine = alignment | Qt::TextShowMnemonic;
    const int wrapped = oneLine | Qt::TextWordWrap;
    // One line fits by its width (a line taller than the room is centred
    // and clipped, as the design's own face would be); wrapped lines must
    // fit the height too.
    auto fits = [&](const QFont& f, int flags) {
        // The bounding rectangle is measured with the same flags that DrawCaption later uses, so
        // the test matches what is painted.
        const QRect r = QFontMetrics(f).boundingRect(room, flags, caption);
        return r.width() <= room.width() && (!(flags & Qt::TextWordWrap) || r.height() <= room.height());
    };
    // An empty caption always counts as fitting and keeps the design font.
    if (caption.isEmpty() || fits(font, oneLine))
        return {font, oneLine};
    QFont narrow = font;
    // Only an Arial family gets a narrow face. For any other family, narrow equals the design
    // font, so the narrow tries repeat the design face.
    if (font.family() == FontFamilyFor(QStringLiteral("Arial")))
        narrow.setFamily(FontFamilyFor(QStringLiteral("Arial Narrow")));
    for (const FittedCaption& c : {FittedCaption{narrow, oneLine}, FittedCaption{font, wrapped}, FittedCaption{narrow, wrapped}})
        if (fits(c.font, c.flags))
            return c;
    // A font sized in pixels reports a point size of -1, so 8.25 points stands in as the base size
    // for the shrinking steps.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    // Shrinks in 0.5-point steps by at most 15% of the size. At 8.25 points this tries 7.75 and
    // 7.25; at 12 points it tries 11.5, 11 and 10.5.
    for (double step = 0.5; step <= 0.15 * size; step += 0.5) {
        narrow.setPointSizeF(size - step);
        for (int flags : {oneLine, wrapped})
            if (fits(narrow, flags))
                return {narrow, flags};
    }
    // Falls back to the narrow face at the last size tried, wrapped. If the loop never ran (a size
    // under about 3.4 points), the face keeps its design size.
    return {narrow, wrapped, false};
}

bool CaptionFits(const QWidget& w, const QRect& room, const QString& caption, int alignment)
{
    // Reports whether the caption fits whole in the room. Callers expose this through
    // CaptionWhole.
    return FitCaption(caption, w.font(), room, alignment).whole;
}

void DrawCaption(QPainter& p, const QWidget& w, const QRect& room, const QString& caption, int alignment,
                 const QColor& color)
{
    // Paints with whatever face and flags the fitting chose, so a caption that fits nothing is
    // still drawn, wrapped and clipped.
    const FittedCaption fit = FitCaption(caption, w.font(), room, alignment);
    p.setFont(fit.font);
    p.setPen(color);
    p.drawText(room, fit.flags, caption);
}

} // namespace

// ================================================================ TextBox

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent), Control(this), multiLine_(multiLine)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QWidget* inner;
    // Exactly one of plain_ and line_ is created, and every method branches on which one is
    // non-null.
    if (multiLine_) {
        plain_ = new QPlainTextEdit(this);
        // Makes Tab leave the box instead of inserting a tab character.
        plain_->setTabChangesFocus(true);
        plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Scroll bars stay off until SetScrollBars turns them on.
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->document()->setDocumentMargin(1);
        // Both editors report through onEdited, which raises Change only when Text() really
        // differs.
        connect(plain_, &QPlainTextEdit::textChanged, this, &TextBox::onEdited);
        inner = plain_;
    } else {
        line_ = new LineEditor(this);
        line_->setTextMargins(1, 0, 1, 0);
        connect(line_, &QLineEdit::textChanged, this, &TextBox::onEdited);
        inner = line_;
    }
    inner->setContextMenuPolicy(Qt::NoContextMenu);
    inner->setAcceptDrops(false);
    // The filter recolours on focus changes and intercepts the paste, undo and redo shortcuts.
    inner->installEventFilter(this);
    // Only the inner editor stands in the tab order.
    setFocusPolicy(Qt::NoFocus);
    inner->setFocusPolicy(Qt::StrongFocus);
    applyColors();
    // Places the caret at 0. For an empty single-line box the text is unchanged, so no textChanged
    // is emitted.
    SetText(QStringLiteral(""));
}

QWidget* TextBox::focusWidget() const
{
    // Returns the inner editor, the only part that takes the focus.
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(plain_);
}

void TextBox::resizeEvent(QResizeEvent*)
{
    // Keeps the inner editor covering the whole box.
    focusWidget()->setGeometry(rect());
}

QString TextBox::Text() const
{
    if (line_)
        return line_->text();
    QString t = plain_->toPlainText();
    // Newlines are reported as "\r\n", so "a\nb" reads as "a\r\nb" and positions are counted in
    // the same way.
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void TextBox::SetText(const QString& text)
{
    if (line_) {
        QString t = text;
        // A MaxLength of 0 means no limit; otherwise a longer text is cut to the limit.
        if (maxLength_ > 0 && t.size() > maxLength_)
            t.truncate(maxLength_);
        // Setting the same text emits no textChanged and only resets the caret.
        if (t == line_->text()) {
            line_->setCursorPosition(0);
            return;
        }
        line_->setText(t);
        line_->setCursorPosition(0);
    } else {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Both "\r\n" and a lone "\r" become one newline in the editor.
        t.replace(u'\r', u'\n');
        if (t == plain_->toPlainText())
            return;
        plain_->setPlainText(t);
        QTextCursor c = plain_->textCursor();
        c.setPosition(0);
        plain_->setTextCursor(c);
        // A non-left alignment is applied again after the document text is replaced.
        if (alignment_ != AlignLeft)
            SetAlignment(alignment_);
    }
}

// Converts an editor position to one counted in "\r\n" terms: each newline before it adds 1. In
// "ab\ncd", editor position 4 becomes 5.
int TextBox::toVb(int qtPos) const
{
    if (line_)
        return qtPos;
    const QString t = plain_->toPlainText();
    return qtPos + int(t.left(qtPos).count(u'\n'));
}

// Inverse of toVb: walks the text, counting a newline as 2. In "ab\ncd", 5 maps back to 4.
// Position 3, which falls between "\r" and "\n", lands after the newline at 3. Positions past the
// end clamp to the text length.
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
    // With no selection, the caret position stands for the start.
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    const QTextCursor c = plain_->textCursor();
    return toVb(c.selectionStart());
}

void TextBox::SetSelStart(int pos)
{
    // Negative starts become 0. Moving the caret collapses any selection, so SelLength reads 0
    // afterwards.
    pos = std::max(0, pos);
    if (line_) {
        line_->setCursorPosition(toQt(pos));
    } else {
        QTextCursor c = plain_->textCursor();
        c.setPosition(toQt(pos));
        plain_->setTextCursor(c);
    }
}

int TextBox::SelLength() const
{
    if (line_)
        return int(line_->selectedText().size());
    const QTextCursor c = plain_->textCursor();
    // Measured in "\r\n" terms, so a selected newline counts as 2.
    return toVb(c.selectionEnd()) - toVb(c.selectionStart());
}

void TextBox::SetSelLength(int length)
{
    // The selection is extended from the current SelStart. In the single-line editor the end is
    // clamped to the text length.
    const int start = SelStart();
    length = std::max(0, length);
    if (line_) {
        const int end = std::min(int(line_->text().size()), start + length);
        line_->setSelection(start, end - start);
    } else {
        QTextCursor c = plain_->textCursor();
        c.setPosition(toQt(start));
        c.setPosition(toQt(start + length), QTextCursor::KeepAnchor);
        plain_->setTextCursor(c);
    }
}

QString TextBox::SelText() const
{
    if (line_)
        return line_->selectedText();
    QString t = plain_->textCursor().selectedText();
    // QTextCursor reports line breaks as the paragraph separator, which is turned into "\r\n"
    // here.
    t.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return t;
}

void TextBox::SetSelText(const QString& text)
{
    if (line_) {
        // insert replaces the current selection, or inserts at the caret when there is none.
        line_->insert(text);
    } else {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain_->textCursor().insertText(t);
    }
}

void TextBox::Highlight()
{
    // Selects the whole text and keeps the selection visible even without the focus.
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
    // Selection by keyboard and mouse stays possible; editing is allowed only when the box is not
    // locked.
    if (plain_)
        plain_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse
                                        | (on ? Qt::NoTextInteraction : Qt::TextEditable));
}

void TextBox::SetMaxLength(int n)
{
    // A negative value becomes 0, meaning no limit. The single-line editor is then given a limit
    // of 32767.
    maxLength_ = std::max(0, n);
    if (line_)
        line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TextBox::SetAlignment(int a)
{
    alignment_ = a;
    // Any value other than AlignRight or AlignCenter aligns left.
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
    // Any nonzero border style shows a frame.
    if (line_)
        line_->setFrame(b != 0);
    else
        plain_->setFrameShape(b != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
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
    // Base, Window and Text get the box's colours in every colour group.
    QWidget* w = focusWidget();
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, ToQColor(back_));
        pal.setColor(group, QPalette::Window, ToQColor(back_));
        pal.setColor(group, QPalette::Text, ToQColor(fore_));
    }
    // The selection looks the same with and without the focus, or, with
    // HideSelection, does not show while the box has no focus.
    const QPalette app = QApplication::palette();
    const bool hidden = hideSelection_ && !w->hasFocus();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        // The selection uses the application's active highlight in both the active and the
        // inactive group, so it looks the same unfocused. With HideSelection and no focus, it
        // takes the box's own colours and so disappears.
        pal.setColor(group, QPalette::Highlight, hidden ? ToQColor(back_) : app.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(group, QPalette::HighlightedText,
                     hidden ? ToQColor(fore_) : app.color(QPalette::Active, QPalette::HighlightedText));
    }
    // eventFilter calls this on every focus change, because the hidden state depends on the focus.
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Only a multi-line box has scroll bars. Bit 1 is horizontal and bit 2 is vertical: 3 gives both.
void TextBox::SetScrollBars(int bars)
{
    if (!plain_)
        return;
    plain_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal scroll bar turns word wrap off, since lines then scroll instead of wrapping.
    plain_->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::onEdited()
{
    const QString now = Text();
    // textChanged can fire without a visible change to Text(), so Change is raised only against
    // the last reported text.
    if (now == lastText_)
        return;
    lastText_ = now;
    RaiseChange();
}

void TextBox::DefaultKeyPress(int keyAscii)
{
    // Handles the key codes as typed characters. Backspace and the editing codes are ignored while
    // the box is locked.
    if (keyAscii == 8) {
        if (locked_)
            return;
        if (line_)
            line_->backspace();
        else
            plain_->textCursor().deletePreviousChar();
        return;
    }
    // Copying is allowed even when the box is locked.
    if (keyAscii == 3) { // Ctrl+C
        if (!SelText().isEmpty())
            QApplication::clipboard()->setText(SelText());
        return;
    }
    if (keyAscii == 22) { // Ctrl+V
        // A paste goes through PasteText, so each pasted character reaches the KeyPress handler.
        if (!locked_)
            PasteText(QApplication::clipboard()->text());
        return;
    }
    if (keyAscii == 24) { // Ctrl+X
        if (!locked_ && !SelText().isEmpty()) {
            QApplication::clipboard()->setText(SelText());
            SetSelText(QString());
        }
        return;
    }
    if (locked_)
        return;
    // Enter adds a line only to a multi-line box; in a single-line box it does nothing.
    if (keyAscii == 13) {
        if (plain_)
            plain_->textCursor().insertText(QStringLiteral("\n"));
        return;
    }
    // Any other control code is dropped.
    if (keyAscii < 32)
        return;
    const QChar ch = CharOfAscii(keyAscii);
    if (ch.isNull())
        return;
    if (line_) {
        line_->insert(QString(ch)); // respects the maximum length
    } else {
        // The selection is about to be replaced, so its length does not count against the limit.
        // Text() counts a newline as 2 here.
        if (maxLength_ > 0 && Text().size() - SelLength() >= maxLength_)
            return;
        plain_->textCursor().insertText(QString(ch));
    }
}

bool TextBox::HandleKeyAscii(int keyAscii, bool)
{
    // A handler that set the code to 0 cancels the default typing. This always returns true.
    if (keyAscii != 0)
        DefaultKeyPress(keyAscii);
    return true;
}

void TextBox::PasteText(const QString& text)
{
    // A KeyPress handler may delete the box, so each step checks the guard first.
    QPointer<TextBox> self(this);
    for (QChar ch : text) {
        if (!self)
            return;
        // A "\r" is skipped and a "\n" becomes Enter (13). Enter is dropped for a single-line box.
        if (ch == u'\r')
            continue;
        int k = ch == u'\n' ? 13 : AsciiOfChar(ch);
        if (k == 13 && !plain_)
            continue;
        // The handler may change k, for example to 0 to drop the character, before the default
        // typing sees it.
        Fire(KeyPress, k);
        if (self && k != 0)
            DefaultKeyPress(k);
    }
}

bool TextBox::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == focusWidget() && (ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut))
        applyColors();
    // Pasting through the keyboard shortcut goes through the key handlers.
    if (obj == focusWidget() && ev->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        // Accepting the override and returning true keeps these sequences away from the editor's
        // own shortcut handling, so pasting takes the key path through KeyPress.
        if (ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Undo) || ke->matches(QKeySequence::Redo)) {
            ke->accept();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

Control* TextBox::CloneInto(QWidget* parent) const
{
    // Colours and HideSelection are copied directly and applied once. The text is set after
    // MaxLength, so it is cut to the copied limit.
    auto* t = new TextBox(parent, multiLine_);
    CopyCommonTo(*t);
    t->SetLocked(locked_);
    t->SetMaxLength(maxLength_);
    t->SetAlignment(alignment_);
    t->SetBorderStyle(border_);
    t->hideSelection_ = hideSelection_;
    t->back_ = back_;
    t->fore_ = fore_;
    t->applyColors();
    t->SetText(Text());
    return t;
}

// ================================================================== Label

Label::Label(QWidget* parent) : QLabel(parent), Control(this)
{
    // Wraps by default and aligns to the top-left.
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    applyStyle();
}

void Label::SetCaption(const QString& caption)
{
    caption_ = caption;
    // The text without its markers is what a screen reader reads.
    setText(CaptionText(caption));
    update();
    // With AutoSize on, the label resizes to the text each time the caption changes.
    if (autoSize_)
        adjustSize();
}

void Label::SetAlignment(int a)
{
    alignment_ = a;
    // Horizontal alignment follows the setting; vertical alignment is always top.
    setAlignment((a == AlignRight ? Qt::AlignRight : a == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::SetBackColor(OleColor c) { back_ = c; applyStyle(); }
void Label::SetForeColor(OleColor c) { fore_ = c; applyStyle(); }
void Label::SetBackStyle(int s) { backStyle_ = s; applyStyle(); }

void Label::SetBorderStyle(int b)
{
    border_ = b;
    setFrameShape(b ? QFrame::Box : QFrame::NoFrame);
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

void Label::applyStyle()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(back_));
    pal.setColor(QPalette::WindowText, ToQColor(fore_));
    setPalette(pal);
    // A BackStyle of 0 leaves the background unpainted, so the parent shows through.
    setAutoFillBackground(backStyle_ != 0);
}

void Label::paintEvent(QPaintEvent* e)
{
    // Only the frame is painted by QFrame; QLabel's own text painting is skipped, and caption_ is
    // drawn instead with its access key underlined.
    QFrame::paintEvent(e);
    QPainter p(this);
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), caption_, foregroundRole());
}

void Label::mousePressEvent(QMouseEvent* e) { RaiseMouse(*this, MouseDown, e); }
void Label::mouseReleaseEvent(QMouseEvent* e)
{
    // The MouseUp handler may delete the label. Click follows only a left release inside the
    // label.
    QPointer<Label> self(this);
    RaiseMouse(*this, MouseUp, e);
    if (self && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        RaiseClick();
}
void Label::mouseDoubleClickEvent(QMouseEvent*)
{
    // Raises DblClick through Fire.
    Fire(DblClick);
}

Control* Label::CloneInto(QWidget* parent) const
{
    auto* l = new Label(parent);
    CopyCommonTo(*l);
    l->back_ = back_;
    l->fore_ = fore_;
    l->backStyle_ = backStyle_;
    l->applyStyle();
    l->SetBorderStyle(border_);
    l->SetAlignment(alignment_);
    l->setWordWrap(wordWrap());
    l->autoSize_ = autoSize_;
    // The caption is set last, so AutoSize, alignment and wrapping already apply to it.
    l->SetCaption(caption_);
    return l;
}

// ========================================================== CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Control(this)
{
    // Enter is handled in HandleKeyAscii, so Qt's auto-default behaviour is turned off.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { RaiseClick(); });
}

void CommandButton::SetBackColor(OleColor c)
{
    back_ = c;
    applyStyle();
}

void CommandButton::SetStyle(int s)
{
    style_ = s;
    applyStyle();
}

void CommandButton::applyStyle()
{
    // paintEvent reads back_ and style_ directly, so a repaint is all that is needed.
    update();
}

void CommandButton::Press()
{
    // A disabled or hidden button ignores Press.
    if (isEnabled() && isVisible())
        click();
}

bool CommandButton::HandleKeyAscii(int keyAscii, bool changed)
{
    // Enter presses the button. For other codes, the return value is true only when a handler
    // changed the code or cancelled it to 0.
    if (keyAscii == 13) {
        Press();
        return true;
    }
    return changed || keyAscii == 0;
}

bool CommandButton::event(QEvent* e)
{
    // The access key clicks the button at once, leaving the focus where it is.
    if (e->type() == QEvent::Shortcut) {
        // A disabled button swallows its access key without clicking.
        if (isEnabled())
            click();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    QRect room;
    QColor color;
    // Style 1 is drawn by hand. Any other style lets the platform style draw the button face
    // without text, and the caption is fitted afterwards.
    if (style_ == 1) {
        // Graphical: a flat face of the button's colour with a raised
        // border, sunken while pressed, and a black frame with the focus.
        const QColor face = ToQColor(back_);
        const QRect r = rect();
        p.fillRect(r, face);
        const bool down = isDown() || isChecked();
        const QColor light = face.lighter(150), dark = face.darker(160);
        // Two nested one-pixel bevels, outer first. Their light and dark sides swap while the
        // button is pressed.
        for (int i = 0; i < 2; ++i) {
            const QRect b = r.adjusted(i, i, -1 - i, -1 - i);
            p.setPen(down ? dark : light);
            p.drawLine(b.topLeft(), b.topRight());
            p.drawLine(b.topLeft(), b.bottomLeft());
            p.setPen(down ? light : dark);
            p.drawLine(b.bottomLeft(), b.bottomRight());
            p.drawLine(b.topRight(), b.bottomRight());
        }
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::NoBrush);
            // A 2-pixel pen on a rectangle inset by 1 keeps the focus frame inside the widget.
            p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        }
        room = captionRoom();
        // A pressed caption shifts down and right by one pixel.
        if (down)
            room.translate(1, 1);
        color = isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
    } else {
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        room = captionRoom();
        color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    }
    DrawCaption(p, *this, room, caption, Qt::AlignCenter, color);
}

QRect CommandButton::captionRoom() const
{
    // Style 1 leaves 4 pixels at the sides and 3 at the top and bottom; other styles take the
    // style's contents rectangle less 2 pixels at each side.
    if (style_ == 1)
        return rect().adjusted(4, 3, -4, -3);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
}

// Reports whether the caption fits the room without falling back to the last try in FitCaption.
bool CommandButton::CaptionWhole() const { return CaptionFits(*this, captionRoom(), text(), Qt::AlignCenter); }

Control* CommandButton::CloneInto(QWidget* parent) const
{
    auto* b = new CommandButton(parent);
    CopyCommonTo(*b);
    // Only the caption, colour and style are copied beyond the common properties.
    b->setText(text());
    b->back_ = back_;
    b->style_ = style_;
    b->applyStyle();
    return b;
}

// =============================================================== CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this)
{
    // Click is raised on every state change, including one made through SetValue.
    connect(this, &QCheckBox::stateChanged, this, [this] { RaiseClick(); });
}

int CheckBox::Value() const
{
    // Checked gives 1, partially checked gives 2, and anything else gives 0.
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::SetValue(int v)
{
    // Values other than 1 and 2 uncheck the box.
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::SetBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CheckBox::AccessKeyPressed()
{
    // The access key focuses the box and toggles it.
    SetFocus();
    click();
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    // The indicator is drawn without text; the caption is fitted into the contents rectangle
    // instead.
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QRect room = captionRoom();
    DrawCaption(p, *this, room, caption, Qt::AlignLeft | Qt::AlignVCenter,
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

QRect CheckBox::captionRoom() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
}

bool CheckBox::CaptionWhole() const
{
    return CaptionFits(*this, captionRoom(), text(), Qt::AlignLeft | Qt::AlignVCenter);
}

Control* CheckBox::CloneInto(QWidget* parent) const
{
    // The check state is not copied; the clone starts unchecked.
    auto* c = new CheckBox(parent);
    CopyCommonTo(*c);
    c->setText(text());
    return c;
}

// =========================================================== OptionButton

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Control(this)
{
    // Click is raised only for the button that becomes checked, not for the one that is unchecked.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RaiseClick();
    });
}

void OptionButton::SetValue(bool v) { setChecked(v); }

void OptionButton::SetBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    setAutoFillBackground(true);
}

void OptionButton::AccessKeyPressed()
{
    SetFocus();
    click();
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    // The same drawing as CheckBox, with the radio indicator.
    p.drawControl(QStyle::CE_RadioButton, opt);
    const QRect room = captionRoom();
    DrawCaption(p, *this, room, caption, Qt::AlignLeft | Qt::AlignVCenter,
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

QRect OptionButton::captionRoom() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
}

bool OptionButton::CaptionWhole() const
{
    return CaptionFits(*this, captionRoom(), text(), Qt::AlignLeft | Qt::AlignVCenter);
}

Control* OptionButton::CloneInto(QWidget* parent) const
{
    auto* o = new OptionButton(parent);
    CopyCommonTo(*o);
    // A clone starts unchecked.
    o->setText(text());
    return o;
}

// ============================================================== ListModel

void ListModel::AddItem(const QString& text, int index)
{
    int at = index;
    // An index outside 0 to count appends. With Sorted set, the item goes after every item that
    // compares lower or equal, ignoring case: adding "banana" to "apple", "Cherry" lands at 1. A
    // valid explicit index ignores Sorted.
    if (at < 0 || at > count()) {
        at = count();
        if (Sorted) {
            at = 0;
            while (at < count() && QString::compare(textAt(at), text, Qt::CaseInsensitive) <= 0)
                ++at;
        }
    }
    // quiet_ keeps the current-row change caused by the insertion from raising Click.
    quiet_ = true;
    insertAt(at, text);
    quiet_ = false;
    // Records where the item went.
    newIndex_ = at;
}

void ListModel::RemoveItem(int index)
{
    // Out-of-range indexes are ignored.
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
    // Clearing also resets the recorded index to -1.
    newIndex_ = -1;
}

int ListModel::ListCount() const { return count(); }

QString ListModel::List(int index) const
{
    // Reading out of range gives an empty string, or 0 for ItemData.
    return index >= 0 && index < count() ? textAt(index) : QString();
}

void ListModel::SetList(int index, const QString& text)
{
    if (index >= 0 && index < count())
        setTextAt(index, text);
}

int ListModel::ItemData(int index) const
{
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
    // -1 selects nothing; values below -1 or past the end are ignored.
    if (index < -1 || index >= count())
        return;
    setCurrent(index);
}

// ================================================================ ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this)
{
    // Only one row can be selected.
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        // Click follows every change of the current row made outside AddItem, RemoveItem and
        // Clear.
        if (!quiet_)
            RaiseClick();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Scroll is raised on every change of the vertical scroll bar's value.
        if (Scroll)
            Scroll();
    });
}

int ListBox::TopIndex() const
{
    // An empty list has no top item, so this returns -1.
    if (QListWidget::count() == 0)
        return -1;
    // The list scrolls by whole items: the scroll bar's value is the top item.
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem)
        return std::clamp(verticalScrollBar()->value(), 0, QListWidget::count() - 1);
    // In per-pixel scrolling, the item under the top-left corner is the top one.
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
    // In single selection, a click that would deselect or toggle the chosen row selects it again
    // instead, so a click never leaves the list without a selection.
    if (selectionMode() == QAbstractItemView::SingleSelection && index.isValid()
        && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

QString ListBox::Text() const { return List(currentRow()); }
QString ListBox::textAt(int i) const { return item(i)->text(); }
void ListBox::insertAt(int i, const QString& text) { insertItem(i, text); }
// takeItem hands back ownership of the item, so it is deleted here.
void ListBox::removeAt(int i) { delete takeItem(i); }
void ListBox::clearAll() { clear(); }
void ListBox::setTextAt(int i, const QString& text) { item(i)->setText(text); }
QVariant ListBox::dataAt(int i) const { return item(i)->data(Qt::UserRole); }
void ListBox::setDataAt(int i, const QVariant& v) { item(i)->setData(Qt::UserRole, v); }

void ListBox::setCurrent(int i)
{
    // -1 also clears the selection, so no row stays highlighted.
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
    // Only Sorted is copied; the clone starts empty.
    l->Sorted = Sorted;
    return l;
}

// =============================================================== ComboBox

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent), Control(this), style_(style)
{
    // Style 0 is an editable combo box; any other style is a fixed list.
    setEditable(style == 0);
    // Editing the text never adds an item to the list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!quiet_)
            RaiseClick();
    });
    // Only the editable style raises Change when its text is edited.
    if (style == 0)
        connect(this, &QComboBox::editTextChanged, this, [this](const QString&) { RaiseChange(); });
}

QString ComboBox::Text() const { return currentText(); }

void ComboBox::SetText(const QString& t)
{
    if (isEditable()) {
        setEditText(t);
        return;
    }
    // A fixed list selects the exactly matching item, or stays as it is when none matches.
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

// ================================================================== Frame

Frame::Frame(QWidget* parent) : QGroupBox(parent), Control(this)
{
}

void Frame::SetBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    // The colour is drawn as the frame's background.
    setAutoFillBackground(true);
}

Control* Frame::CloneInto(QWidget* parent) const
{
    auto* f = new Frame(parent);
    CopyCommonTo(*f);
    // Only the title is copied beyond the common properties.
    f->setTitle(title());
    return f;
}

// ============================================================= PictureBox

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), Control(this)
{
    // A new picture box starts with a border and its default background colour.
    SetBorderStyle(1);
    SetBackColor(back_);
}

void PictureBox::SetBackColor(OleColor c)
{
    back_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    setAutoFillBackground(true);
}

void PictureBox::SetBorderStyle(int b)
{
    // Any nonzero border style shows a sunken panel.
    setFrameShape(b ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
}

void PictureBox::SetPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (!picture_.isNull()) {
        QPainter painter(this);
        // The picture is drawn at its own size at the contents' top-left and is clipped, not
        // scaled.
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e) { RaiseMouse(*this, MouseDown, e); }
void PictureBox::mouseMoveEvent(QMouseEvent* e) { RaiseMouse(*this, MouseMove, e); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<PictureBox> self(this);
    RaiseMouse(*this, MouseUp, e);
    // Any left release raises Click, unlike Label, which also checks that the pointer is still
    // inside.
    if (self && e->button() == Qt::LeftButton)
        RaiseClick();
}

Control* PictureBox::CloneInto(QWidget* parent) const
{
    auto* p = new PictureBox(parent);
    CopyCommonTo(*p);
    p->SetBackColor(back_);
    p->SetPicture(picture_);
    p->setFrameShape(frameShape());
    return p;
}

// ================================================================== Image

Image::Image(QWidget* parent) : QLabel(parent), Control(this)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    refresh();
}

bool Image::LoadPicture(const QString& path)
{
    QPixmap p;
    // A load that fails clears the picture and returns false.
    const bool ok = p.load(path);
    SetPicture(ok ? p : QPixmap());
    return ok;
}

void Image::SetPicture(const QPixmap& p)
{
    picture_ = p;
    // Without Stretch, the image takes the picture's size.
    if (!stretch_ && !p.isNull())
        resize(p.size());
    refresh();
}

void Image::refresh()
{
    if (picture_.isNull())
        setPixmap(QPixmap());
    else if (stretch_)
        setPixmap(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(picture_);
}

void Image::resizeEvent(QResizeEvent*)
{
    // A stretched picture is scaled again at each resize.
    if (stretch_)
        refresh();
}

void Image::mousePressEvent(QMouseEvent* e) { RaiseMouse(*this, MouseDown, e); }
void Image::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<Image> self(this);
    RaiseMouse(*this, MouseUp, e);
    if (self && e->button() == Qt::LeftButton)
        RaiseClick();
}

Control* Image::CloneInto(QWidget* parent) const
{
    auto* i = new Image(parent);
    CopyCommonTo(*i);
    i->stretch_ = stretch_;
    i->SetPicture(picture_);
    // The geometry is set last, so a clone ends with the model's size even after SetPicture
    // resized it.
    i->setGeometry(geometry());
    return i;
}

// =================================================================== Line

Line::Line(QWidget* parent) : QWidget(parent), Control(this)
{
    // A line takes neither the mouse nor the focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::SetPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The end points are in the parent's coordinates, converted through Px when placing and
    // painting.
    place();
}

void Line::SetBorderColor(OleColor c)
{
    color_ = c;
    update();
}

void Line::SetBorderWidth(int pixels)
{
    // Widths below 1 become 1.
    width_ = std::max(1, pixels);
    place();
}

// The widget covers the end points' bounding box plus the pen width on every side. If Px gives
// (10,20) and (40,20) with width 2, the geometry is left 8, top 18, 35 wide and 5 high.
void Line::place()
{
    const int m = width_;
    const int left = std::min(Px(x1_), Px(x2_)) - m;
    const int top = std::min(Px(y1_), Px(y2_)) - m;
    setGeometry(left, top, std::abs(Px(x2_) - Px(x1_)) + 2 * m + 1, std::abs(Px(y2_) - Px(y1_)) + 2 * m + 1);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(ToQColor(color_), width_));
    const QPoint origin = pos();
    // The end points are shifted by the widget's position to draw in its own coordinates.
    p.drawLine(QPoint(Px(x1_), Px(y1_)) - origin, QPoint(Px(x2_), Px(y2_)) - origin);
}

Control* Line::CloneInto(QWidget* parent) const
{
    auto* l = new Line(parent);
    CopyCommonTo(*l);
    l->color_ = color_;
    l->width_ = width_;
    l->SetPoints(x1_, y1_, x2_, y2_);
    return l;
}

// ================================================================== Shape

Shape::Shape(QWidget* parent) : QWidget(parent), Control(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::SetShape(int kind) { kind_ = kind; update(); }
void Shape::SetBackStyle(int s) { backStyle_ = s; update(); }
void Shape::SetBackColor(OleColor c) { back_ = c; update(); }
void Shape::SetFillStyle(int s) { fillStyle_ = s; update(); }
void Shape::SetFillColor(OleColor c) { fill_ = c; update(); }
void Shape::SetBorderColor(OleColor c) { border_ = c; update(); }
void Shape::SetBorderWidth(int pixels) { borderWidth_ = std::max(1, pixels); update(); }

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is inset by half the pen width, plus another half pixel at the right and
    // bottom, so the border stays inside the widget.
    QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0 - 0.5,
                                       -borderWidth_ / 2.0 - 0.5);
    // Square kinds use a square of the shorter side, centred.
    if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.setPen(QPen(ToQColor(border_), borderWidth_));
    auto draw = [&] {
        switch (kind_) {
        case Oval:
        case Circle: p.drawEllipse(r); break;
        case RoundedRectangle:
        // Rounded corners have radii of one eighth of the width and of the height.
        case RoundedSquare: p.drawRoundedRect(r, r.width() / 8, r.height() / 8); break;
        default: p.drawRect(r); break;
        }
    };
    // A nonzero BackStyle fills with the back colour first. The second draw then lays the fill on
    // top, solid in FillStyle 0 or none otherwise, and redraws the border.
    if (backStyle_ != 0) {
        p.setBrush(ToQColor(back_));
        draw();
    }
    p.setBrush(fillStyle_ == 0 ? QBrush(ToQColor(fill_)) : QBrush(Qt::NoBrush));
    draw();
}

Control* Shape::CloneInto(QWidget* parent) const
{
    auto* s = new Shape(parent);
    CopyCommonTo(*s);
    // Fields are copied without calling update; the clone paints them when first shown.
    s->kind_ = kind_;
    s->backStyle_ = backStyle_;
    s->fillStyle_ = fillStyle_;
    s->borderWidth_ = borderWidth_;
    s->back_ = back_;
    s->fill_ = fill_;
    s->border_ = border_;
    return s;
}

// ================================================================== Timer

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Ticks are skipped when no handler is set or HandlerMayRun refuses this timer.
        if (!Tick || !HandlerMayRun(this))
            return;
        HandlerScope scope;
        // A copy runs: the handler may unload the window, deleting this timer.
        const std::function<void()> running = Tick;
        running();
    });
}

void Timer::SetInterval(int ms)
{
    // Negative intervals become 0, which stops the timer.
    interval_ = std::max(0, ms);
    sync();
}

void Timer::SetEnabled(bool on)
{
    enabled_ = on;
    sync();
}

void Timer::sync()
{
    // The timer runs only when it is enabled with a positive interval. Calling start again
    // restarts the countdown, so changing either property resets it.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace kv
