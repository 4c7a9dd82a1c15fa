#pragma once
// Lines and shapes drawn on a window.

#include "common/control.h"

namespace kv {

// ------------------------------------------------------------------- Line
// A line between two points given in the container's twips. The ends are
// single-precision numbers, as the design's lines hold them: whole values
// read back unchanged, fractions keep seven significant digits and are
// rounded only to whole pixels when drawn. Lines are drawn on their
// container, under every other control, in the order they were made.
class Line : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    void SetX1(double v) { SetPoints(v, y1_, x2_, y2_); }
    void SetY1(double v) { SetPoints(x1_, v, x2_, y2_); }
    void SetX2(double v) { SetPoints(x1_, y1_, v, y2_); }
    void SetY2(double v) { SetPoints(x1_, y1_, x2_, v); }
    void SetBorderColor(OleColor c);
    OleColor BorderColor() const { return color_; }
    void SetBorderWidth(int pixels);
    Control* CloneInto(QWidget* parent) const override;
    bool HasTabIndex() const override { return false; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    void sinkUnderControls();
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor color_ = colors::WindowText;
    int width_ = 1;
};

// ------------------------------------------------------------------ Shape
class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit Shape(QWidget* parent);
    void SetShape(int kind);
    void SetBackStyle(int s); // 0 transparent, 1 opaque
    void SetBackColor(OleColor c);
    void SetFillStyle(int s); // 0 solid, 1 transparent
    void SetFillColor(OleColor c);
    void SetBorderColor(OleColor c);
    void SetBorderWidth(int pixels);
    OleColor FillColor() const { return fill_; }
    OleColor BackColor() const { return back_; }
    Control* CloneInto(QWidget* parent) const override;
    bool HasTabIndex() const override { return false; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int kind_ = Rectangle, backStyle_ = 0, fillStyle_ = 1, borderWidth_ = 1;
    OleColor back_ = colors::WindowBackground, fill_ = colors::Black, border_ = colors::WindowText;
};

} // namespace kv
