#pragma once
// A caption laid out once, the way QPainter::drawText lays it out for the
// same rectangle and flags (alignment, word wrap, "&" access key shown):
// the same lines, bounds and underlined key. Measuring it tells whether it
// fits its room; drawing it reuses the layout instead of laying the text
// out a second time.

#include <QFont>
#include <QRect>
#include <QTextLayout>

class QPainter;
class QPaintDevice;

namespace kv {

class CaptionLayout {
public:
    // `device` is the one the caption will be drawn on (its resolution).
    CaptionLayout(const QString& caption, const QFont& font, const QPaintDevice* device, const QRect& room, int flags);

    // Whether the text fits the room: by its width on one line (a line
    // taller than the room is centred and clipped); by its width and height
    // when it wraps.
    bool fits() const;
    // Whether fits() gives the answer that measuring the text without its
    // underlined key gives (QFontMetrics::boundingRect). The key is laid out
    // as a run of its own, which loses the kerning on either side of it: on
    // one line, near the room's edge, or wrapped, the answers may differ.
    bool fitIsCertain() const;
    // Whether the text shows whole: fits(), or, where the key's kerning
    // makes it uncertain, the text measured without its underlined key.
    bool showsWhole() const;
    // The lowest pixel row that the ink of the last line reaches, from the
    // room's top (past the room's height when the ink is clipped there).
    int inkBottom() const;
    // The rectangle the text covers, as QPainter::drawText reports it.
    QRect bounds() const { return bounds_.toAlignedRect(); }
    // Draws `caption` (the text given to the constructor) with the
    // painter's pen.
    void draw(QPainter& p, const QString& caption) const;

private:
    QString caption_;
    QRect room_;
    int flags_;
    QTextLayout layout_;
    qreal width_ = 0;
    qreal height_ = 0;
    QRectF bounds_;
    int underlines_ = 0;
    qreal margin_ = 0;
    bool empty_ = false;
    // False when QPainter would lay the text out differently (fewer lines
    // than measured, length variants): drawing is then left to it.
    bool plain_ = true;
};

} // namespace kv
