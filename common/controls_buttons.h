#pragma once
// Buttons: command buttons, check boxes and option buttons, whose captions
// wrap and narrow to show whole.

#include "common/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace kv {

// ---------------------------------------------------------- CommandButton
// A command button; with the graphical style its background colour shows.
// Enter on a focused button clicks it; its access key does what a press of
// the mouse does: it moves the focus to the button (the control that had it
// validates and loses it), then clicks it. A caption too wide for one line
// wraps onto the lines the button's height allows, in a narrower or slightly
// smaller face when the design's does not fit.
class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    OleColor BackColor() const { return back_; }
    void SetBackColor(OleColor c);
    int Style() const { return style_; }
    void SetStyle(int s); // 0 standard, 1 graphical
    bool Default = false; // Enter anywhere in the window clicks it
    bool Cancel = false;  // Escape anywhere in the window clicks it
    // Clicks the button, its handler running now; the focus stays where it
    // is, as when Enter presses the window's default button.
    void Press();
    bool HandleKeyAscii(int keyAscii, bool changed) override;
    Control* CloneInto(QWidget* parent) const override;
    QString AccessCaption() const override { return text(); }
    void AccessKeyPressed() override;
    // Whether the caption shows whole (in some face that fits).
    bool CaptionWhole() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    QRect captionRoom() const;
    void applyStyle();
    OleColor back_ = colors::ButtonFace;
    int style_ = 0;
};

// --------------------------------------------------------------- CheckBox
// Click runs whenever the value changes, by the pupil or by code.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    int Value() const;
    void SetValue(int v); // 0 unchecked, 1 checked, 2 grey
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    void SetBackColor(OleColor c);
    Control* CloneInto(QWidget* parent) const override;
    QString AccessCaption() const override { return text(); }
    void AccessKeyPressed() override;
    // Whether the caption shows whole (in some face that fits).
    bool CaptionWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;
    // A click anywhere on the box ticks it, not only on the mark and the
    // toolkit's measure of the caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRect captionRoom() const;
};

// ----------------------------------------------------------- OptionButton
// Option buttons in one container exclude each other; Click runs when one
// becomes selected, by the pupil or by code.
class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
    bool Value() const { return isChecked(); }
    void SetValue(bool v);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    void SetBackColor(OleColor c);
    Control* CloneInto(QWidget* parent) const override;
    QString AccessCaption() const override { return text(); }
    void AccessKeyPressed() override;
    // Whether the caption shows whole (in some face that fits).
    bool CaptionWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;
    // A click anywhere on the button selects it.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRect captionRoom() const;
};

} // namespace kv
