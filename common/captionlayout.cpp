/*
 * The constructor does all the work. It turns the caption into layout text, with blanks, line
 * separators and underline ranges for the "&" keys. It lays the lines out for the room's width as
 * QPainter::drawText would, and stores the bounds aligned in the room. fits, fitIsCertain and
 * showsWhole judge those bounds against the room; showsWhole falls back to
 * QFontMetrics::boundingRect where the key's kerning leaves doubt. inkBottom reads the last line's
 * ink. draw replays the stored lines, or hands the caption to QPainter when plain_ was cleared, so
 * it needs the same caption the constructor saw.
 */
#include "common/captionlayout.h"

#include <QPainter>
#include <QtMath>

namespace kv {

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font, const QPaintDevice* device, const QRect& room,
                             int flags)
    : caption_(caption), room_(room), flags_(flags), layout_(QString(), font, device)
{
    QString text = caption;
    bool mnemonic = false;
    // CR and tab become a space, and LF becomes a Qt line separator so QTextLayout breaks the line
    // there; an "&" only sets the flag for the second pass here.
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'&')
            mnemonic = true;
        else if (c == QChar(0x9c))
            plain_ = false; // several length variants: left to QPainter
    }
    // "&x" underlines x; "&&" is one "&".
    QList<QTextLayout::FormatRange> underlines;
    if (mnemonic) {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&') {
                // An "&" at the very end is dropped and underlines nothing. For example, "A&&B&c"
                // becomes "A&Bc" with one underline range at position 3.
                if (++i == text.size())
                    break;
                if (text[i] != u'&') {
                    QTextLayout::FormatRange range;
                    range.start = int(out.size());
                    range.length = 1;
                    range.format.setFontUnderline(true);
                    underlines.append(range);
                }
            }
            out += text[i];
        }
        text = out;
    }
    const QFontMetricsF fm(layout_.font());
    underlines_ = int(underlines.size());
    // A kerning pair never moves a character by half a line's height.
    margin_ = underlines_ * fm.height() + 2;
    // An empty caption still takes one line's height, so alignment places its empty box as it
    // would place one line.
    if (text.isEmpty()) {
        height_ = fm.height();
        empty_ = true;
    } else {
        layout_.setText(text);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.setFormats(underlines);
        // Without word wrap, each line is given a huge width, so only the separators from LF break
        // it; a room of negative width wraps at zero.
        const qreal lineWidth = flags & Qt::TextWordWrap ? qMax<qreal>(0, room.width()) : 0x01000000;
        const qreal leading = fm.leading();
        // Starting at minus the leading puts the first line at 0. Each later line adds the leading
        // and rounds up, so every line starts on a whole pixel row.
        qreal height = -leading;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            // QPainter stops at the first line that reaches the room's
            // bottom; with more lines after it, it draws fewer lines.
            if (height >= room.height() && line.lineNumber() > 0)
                plain_ = false;
            line.setLineWidth(lineWidth);
            height += leading;
            height = qCeil(height);
            line.setPosition(QPointF(0., height));
            height += line.ascent() + line.descent();
            width_ = qMax(width_, line.naturalTextWidth());
        }
        layout_.endLayout();
        height_ = height;
    }
    QRectF r(room);
    qreal xoff = 0, yoff = 0;
    // The offsets go negative when the text is taller or wider than the room, so centred overflow
    // spreads past both edges of the room.
    if (flags & Qt::AlignBottom)
        yoff = r.height() - height_;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - height_) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - width_;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - width_) / 2;
    bounds_ = QRectF(r.x() + xoff, r.y() + yoff, width_, height_);
}

bool CaptionLayout::fits() const
{
    const QRect r = bounds_.toAlignedRect();
    // Height counts only with word wrap, so a one-line caption taller than its room still fits.
    return r.width() <= room_.width() && (!(flags_ & Qt::TextWordWrap) || r.height() <= room_.height());
}

bool CaptionLayout::fitIsCertain() const
{
    if (underlines_ == 0)
        return true;
    if (flags_ & Qt::TextWordWrap)
        return false;
    // On one line the answer is certain only when the width is further from the room's width than
    // margin_, since the kerning lost around the key cannot move it that far.
    return qAbs(bounds_.toAlignedRect().width() - room_.width()) > margin_;
}

bool CaptionLayout::showsWhole() const
{
    if (fitIsCertain())
        return fits();
    // The raw caption, "&" marks included, is measured with the same flags, without the separate
    // run for the key.
    const QRect r = QFontMetrics(layout_.font()).boundingRect(room_, flags_, caption_);
    return r.width() <= room_.width() && (!(flags_ & Qt::TextWordWrap) || r.height() <= room_.height());
}

int CaptionLayout::inkBottom() const
{
    // Negative when the text overflows a centred or bottom-aligned room.
    const qreal top = bounds_.y() - room_.y();
    if (empty_ || layout_.lineCount() == 0)
        return qCeil(top);
    const QTextLine last = layout_.lineAt(layout_.lineCount() - 1);
    // The last line is trimmed so that trailing blanks add no ink; a blank last line reports its
    // own top.
    const QString text = layout_.text().mid(last.textStart(), last.textLength()).trimmed();
    if (text.isEmpty())
        return qCeil(top + last.y());
    const QRectF ink = QFontMetricsF(layout_.font()).tightBoundingRect(text);
    // tightBoundingRect's bottom is measured from the baseline, so the line's top plus its ascent
    // plus that bottom gives the lowest row of ink.
    return qCeil(top + last.y() + last.ascent() + ink.bottom());
}

void CaptionLayout::draw(QPainter& p, const QString& caption) const
{
    if (!plain_) {
        p.drawText(room_, flags_, caption);
        return;
    }
    if (empty_ || caption.isEmpty())
        return;
    const QRectF r(room_);
    // The painter is saved and clipped only when the bounds reach outside the room.
    const bool clip = !r.contains(bounds_);
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    const qreal yoff = bounds_.y() - r.y();
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        qreal xoff = 0;
        // With AlignHCenter, each line is centred by its own advance, so lines of unequal width
        // are centred one by one.
        if (flags_ & Qt::AlignHCenter)
            xoff = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    }
    if (clip)
        p.restore();
}

} // namespace kv
