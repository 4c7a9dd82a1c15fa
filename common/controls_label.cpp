/*
 * Implements a caption control on a QLabel: each setter stores its property in a member and pushes
 * it into Qt's text, palette, frame or alignment. paintEvent draws the stored caption itself, so
 * its access-key markers show as an underline. applyStyle is the one step that carries the colours
 * and back style to the palette, so each colour setter calls it after storing. CloneInto builds
 * the copy through the same setters and sets the caption last, so that auto-size measures the
 * final text.
 */
#include "common/controls_label.h"

#include "common/keys.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace kv {

// ================================================================== Label

Label::Label(QWidget* parent) : QLabel(parent), Control(this)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    applyStyle();
}

void Label::SetCaption(const QString& caption)
{
    // The raw caption, markers included, is what gets painted and what AccessCaption returns.
    caption_ = caption;
    // The text without its markers is what a screen reader reads.
    setText(CaptionText(caption));
    // paintEvent draws caption_, which can change while the marker-free text stays the same
    // ("&Save" to "S&ave").
    update();
    if (autoSize_)
        adjustSize();
}

void Label::SetAlignment(int a)
{
    alignment_ = a;
    // Any value other than AlignRight or AlignCenter gives left; the text always sits at the top.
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
    // Back style 0 leaves the background unfilled, so the container shows through.
    setAutoFillBackground(backStyle_ != 0);
}

void Label::paintEvent(QPaintEvent* e)
{
    // Only QFrame's border is painted, so QLabel's marker-free text is not drawn under the
    // caption.
    QFrame::paintEvent(e);
    QPainter p(this);
    // TextShowMnemonic makes the style underline the character after a single & and show && as one
    // &.
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), caption_, foregroundRole());
}

void Label::mousePressEvent(QMouseEvent* e) { OwnMousePress(e); }
void Label::mouseReleaseEvent(QMouseEvent* e) { OwnMouseRelease(e); }
void Label::mouseDoubleClickEvent(QMouseEvent* e) { OwnMouseDoubleClick(e); }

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
    l->SetCaption(caption_);
    return l;
}

} // namespace kv
