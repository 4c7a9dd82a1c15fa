#pragma once
// Labels: captions with an access key.

#include "common/control.h"

#include <QLabel>

namespace kv {

// ------------------------------------------------------------------ Label
// A caption; "&" marks an access key (underlined) and "&&" shows one "&".
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetAlignment(int a);
    void SetBackColor(OleColor c);
    void SetForeColor(OleColor c);
    void SetBackStyle(int s); // 0 transparent, 1 opaque
    void SetBorderStyle(int b);
    void SetAutoSize(bool on);
    void SetWordWrap(bool on) { setWordWrap(on); }
    OleColor BackColor() const { return back_; }
    OleColor ForeColor() const { return fore_; }
    Control* CloneInto(QWidget* parent) const override;
    // Its access key gives the focus to the next control in tab order.
    QString AccessCaption() const override { return caption_; }
    bool AccessKeyFocusesNext() const override { return true; }

protected:
    // The caption with its access key underlined.
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void applyStyle();
    QString caption_;
    OleColor back_ = colors::ButtonFace;
    OleColor fore_ = colors::ButtonText;
    int backStyle_ = 1;
    int border_ = 0;
    int alignment_ = AlignLeft;
    bool autoSize_ = false;
};

} // namespace kv
