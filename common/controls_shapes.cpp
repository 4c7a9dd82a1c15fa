#include "common/controls_shapes.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace kv {

// =================================================================== Line

Line::Line(QWidget* parent) : QWidget(parent), Control(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    sinkUnderControls();
}

// Above the lines made before it, under every other control of the
// container (a widget's place among its siblings is its stacking order).
void Line::sinkUnderControls()
{
    if (!parentWidget())
        return;
    for (QObject* o : parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != this && !qobject_cast<Line*>(w)) {
            stackUnder(w);
            return;
        }
    }
}

namespace {
// A double as a single; beyond the single range it takes the nearest end
// (the cast itself would be undefined there).
float Simple(double v)
{
    constexpr double top = std::numeric_limits<float>::max();
    return v > top ? std::numeric_limits<float>::max() : v < -top ? -std::numeric_limits<float>::max() : float(v);
}
} // namespace

void Line::SetPoints(double x1, double y1, double x2, double y2)
{
    x1_ = Simple(x1);
    y1_ = Simple(y1);
    x2_ = Simple(x2);
    y2_ = Simple(y2);
    place();
}

void Line::SetBorderColor(OleColor c)
{
    color_ = c;
    update();
}

void Line::SetBorderWidth(int pixels)
{
    width_ = std::max(1, pixels);
    place();
}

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
    const QPoint origin = pos();
    const QPoint a = QPoint(Px(x1_), Px(y1_)) - origin, b = QPoint(Px(x2_), Px(y2_)) - origin;
    // A thin level or upright line is a row or a column of pixels, which a
    // rectangle fills for a fraction of the cost of drawing it as a line.
    if (width_ == 1 && (a.x() == b.x() || a.y() == b.y())) {
        p.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                         QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                   ToQColor(color_));
        return;
    }
    p.setPen(QPen(ToQColor(color_), width_));
    p.drawLine(a, b);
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
    QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0 - 0.5,
                                       -borderWidth_ / 2.0 - 0.5);
    if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const QPen pen(ToQColor(border_), borderWidth_);
    auto draw = [&](QPainter& on, const QBrush& brush) {
        on.setRenderHint(QPainter::Antialiasing);
        on.setPen(pen);
        on.setBrush(brush);
        switch (kind_) {
        case Oval:
        case Circle: on.drawEllipse(r); break;
        case RoundedRectangle:
        case RoundedSquare: on.drawRoundedRect(r, r.width() / 8, r.height() / 8); break;
        default: on.drawRect(r); break;
        }
    };
    const bool fondo = backStyle_ != 0, relleno = fillStyle_ == 0;
    if (fondo && relleno && back_ == fill_) {
        // The background and the fill paint the same figure twice, which
        // deepens its smoothed edges. Smoothing a figure is the costly part,
        // so it is drawn once apart and laid down twice: the same pixels, to
        // a step of colour in rounding, for about half the work.
        const qreal ratio = p.device()->devicePixelRatio();
        QImage figura((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        if (figura.isNull())
            return;
        figura.setDevicePixelRatio(ratio);
        figura.fill(Qt::transparent);
        {
            QPainter q(&figura);
            draw(q, QBrush(ToQColor(fill_)));
        }
        p.drawImage(QPointF(0, 0), figura);
        p.drawImage(QPointF(0, 0), figura);
        return;
    }
    if (fondo)
        draw(p, QBrush(ToQColor(back_)));
    draw(p, relleno ? QBrush(ToQColor(fill_)) : QBrush(Qt::NoBrush));
}

Control* Shape::CloneInto(QWidget* parent) const
{
    auto* s = new Shape(parent);
    CopyCommonTo(*s);
    s->kind_ = kind_;
    s->backStyle_ = backStyle_;
    s->fillStyle_ = fillStyle_;
    s->borderWidth_ = borderWidth_;
    s->back_ = back_;
    s->fill_ = fill_;
    s->border_ = border_;
    return s;
}

} // namespace kv
