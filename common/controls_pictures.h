#pragma once
// Containers and pictures: frames, picture boxes and images.

#include "common/control.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace kv {

// ------------------------------------------------------------------ Frame
class Frame : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    QString Caption() const { return title(); }
    void SetCaption(const QString& c) { setTitle(c); }
    void SetBackColor(OleColor c);
    Control* CloneInto(QWidget* parent) const override;
    // Its access key gives the focus to the next control in tab order.
    QString AccessCaption() const override { return title(); }
    bool AccessKeyFocusesNext() const override { return true; }
};

// ------------------------------------------------------------- PictureBox
// A container with a background colour and an optional picture. As a
// container it takes no focus; one that works as a keyboard target takes it
// by Tab and by a click and raises the key events (SetTakesFocus).
class PictureBox : public QFrame, public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    bool TakesFocus() const { return focusPolicy() != Qt::NoFocus; }
    void SetTakesFocus(bool on);
    void SetBackColor(OleColor c);
    OleColor BackColor() const { return back_; }
    void SetBorderStyle(int b);
    // The inner size, inside the border, in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    void SetPicture(const QPixmap& p);
    const QPixmap& Picture() const { return picture_; }
    Control* CloneInto(QWidget* parent) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    OleColor back_ = colors::ButtonFace;
    QPixmap picture_;
};

// ------------------------------------------------------------------ Image
// A picture, stretched to the control or at its natural size.
class Image : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    // Loads a picture file; false when it cannot be read (the image is
    // then empty).
    bool LoadPicture(const QString& path);
    void SetPicture(const QPixmap& p);
    const QPixmap& Picture() const { return picture_; }
    Control* CloneInto(QWidget* parent) const override;
    bool HasTabIndex() const override { return false; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void refresh();
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace kv
