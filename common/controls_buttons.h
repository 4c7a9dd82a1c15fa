#pragma once
// Buttons: command buttons, check boxes and option buttons, whose captions
// wrap and narrow to show whole.

#include "common/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace kv {

// How a button's caption shows in its room: whole in the button's own face
// (on one line, or wrapped onto the lines the room's height allows), whole
// only in the narrow face or a smaller size, or cut even so; and the width
// the own face needs on one line against the room's width, in pixels.
struct CaptionFit {
    bool ownFace = true;
    bool whole = true;
    int needs = 0;
    int has = 0;
};

// ---------------------------------------------------------- CommandButton
// A command button; with the graphical style its background colour shows.
// Enter on a focused button clicks it; its access key does what a press of
// the mouse does: it moves the focus to the button (the control that had it
// validates and loses it), then clicks it. A caption too wide for one line
// wraps onto the lines the button's height allows; only when the design's
// face does not fit either way is it drawn in a narrower or slightly
// smaller face.
class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    OleColor BackColor() const { return back_; }
    void SetBackColor(OleColor c);
    // The caption's colour on the graphical face (black unless set), for
    // a face too dark for black text; the standard face keeps the system's.
    OleColor ForeColor() const { return fore_; }
    void SetForeColor(OleColor c);
    int Style() const { return style_; }
    void SetStyle(int s); // 0 standard, 1 graphical
    bool Default = false; // Enter anywhere in the window clicks it
    bool Cancel = false;  // Escape anywhere in the window clicks it
    // Clicks the button, its handler running now; the focus stays where it
    // is, as when Enter presses the window's default button.
    void Press();
    bool HandleKeyAscii(int keyAscii, bool changed, int shift) override;
    Control* CloneInto(QWidget* parent) const override;
    QString AccessCaption() const override { return text(); }
    void AccessKeyPressed() override;
    // How the caption shows; whole only in the button's own face.
    CaptionFit CaptionShown() const;
    bool CaptionWhole() const { return CaptionShown().ownFace; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    QRect captionRoom() const;
    void applyStyle();
    OleColor back_ = colors::ButtonFace;
    OleColor fore_ = 0x000000;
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
    // How the caption shows; whole only in the button's own face.
    CaptionFit CaptionShown() const;
    bool CaptionWhole() const { return CaptionShown().ownFace; }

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
    // How the caption shows; whole only in the button's own face.
    CaptionFit CaptionShown() const;
    bool CaptionWhole() const { return CaptionShown().ownFace; }

protected:
    void paintEvent(QPaintEvent*) override;
    // A click anywhere on the button selects it.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRect captionRoom() const;
};

} // namespace kv
