#pragma once
// The controls of the course's windows, with the properties and events the
// windows use. Geometry is in twips, colours are design colour values.

#include "common/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kv {

// Alignment values of text boxes and labels.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// ---------------------------------------------------------------- TextBox
// A text box, single-line or multi-line (chosen when it is created).
// Typed characters are inserted by the box itself after the KeyPress
// handlers have seen them, so that a handler can drop (KeyAscii = 0) or
// replace any character; pasted text goes through the same handlers. Locked
// boxes are read-only but still take the focus and raise key events.
// Multi-line text uses CR LF between lines, and SelStart counts both.
// The selection stays as the code or the pupil left it when the box loses
// the focus, when its window is shown, activated or deactivated, and while
// a message box is open; HideSelection only decides whether it shows while
// the box has no focus.
class TextBox : public QWidget, public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, bool multiLine = false);

    QString Text() const;
    void SetText(const QString& text);
    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString& text);
    // Selects the whole text (caret at 0, length of the text) so that it
    // stands out: from then on the box shows its selection without the
    // focus too.
    void Highlight();

    bool MultiLine() const { return multiLine_; }
    bool Locked() const { return locked_; }
    void SetLocked(bool on);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n); // 0 = no limit
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int b); // 0 none, 1 fixed single
    OleColor BackColor() const { return back_; }
    void SetBackColor(OleColor c);
    OleColor ForeColor() const { return fore_; }
    void SetForeColor(OleColor c);
    // False: the selection stays visible while the box has no focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool on);
    void SetScrollBars(int bars); // 0 none, 1 horizontal, 2 vertical, 3 both

    QWidget* focusWidget() const override;
    Control* CloneInto(QWidget* parent) const override;

    // The box's own processing of a character that no handler dropped.
    void DefaultKeyPress(int keyAscii);
    bool HandleKeyAscii(int keyAscii, bool) override;
    // Pastes text as if each character had been typed.
    void PasteText(const QString& text);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void applyColors();
    void onEdited();
    bool eventFilter(QObject* obj, QEvent* ev) override;
    int toVb(int qtPos) const;
    int toQt(int vbPos) const;

    bool multiLine_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    bool locked_ = false;
    int maxLength_ = 0;
    int alignment_ = AlignLeft;
    int border_ = 1;
    OleColor back_ = colors::WindowBackground;
    OleColor fore_ = colors::WindowText;
    bool hideSelection_ = true;
    QString lastText_;
};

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

// ---------------------------------------------------------- CommandButton
// A command button; with the graphical style its background colour shows.
// Enter on a focused button clicks it; its access key clicks it without
// moving the focus. A caption too wide for one line wraps onto the lines
// the button's height allows, in a narrower or slightly smaller face when
// the design's does not fit.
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
    // Clicks the button as the pupil would (handler runs now).
    void Press();
    bool HandleKeyAscii(int keyAscii, bool changed) override;
    Control* CloneInto(QWidget* parent) const override;
    QString AccessCaption() const override { return text(); }
    void AccessKeyPressed() override { Press(); }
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

private:
    QRect captionRoom() const;
};

// ---------------------------------------------------------- list contents
// The list of a list box or combo box: item texts with item data, sorted on
// insertion when Sorted is set.
class ListModel {
public:
    virtual ~ListModel() = default;
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void SetList(int index, const QString& text);
    int ItemData(int index) const;
    void SetItemData(int index, int data);
    int NewIndex() const { return newIndex_; }
    int ListIndex() const;
    void SetListIndex(int index);
    bool Sorted = false;

protected:
    virtual int count() const = 0;
    virtual QString textAt(int i) const = 0;
    virtual void insertAt(int i, const QString& text) = 0;
    virtual void removeAt(int i) = 0;
    virtual void clearAll() = 0;
    virtual void setTextAt(int i, const QString& text) = 0;
    virtual QVariant dataAt(int i) const = 0;
    virtual void setDataAt(int i, const QVariant& v) = 0;
    virtual int current() const = 0;
    virtual void setCurrent(int i) = 0;
    bool quiet_ = false; // no Click while the list itself is being changed

private:
    int newIndex_ = -1;
};

class ListBox : public QListWidget, public Control, public ListModel {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    QString Text() const;
    // The item shown at the top of the list (-1 when it is empty).
    int TopIndex() const;
    void SetTopIndex(int index);
    // Runs whenever the list scrolls, by its scroll bar or by code.
    std::function<void()> Scroll;
    Control* CloneInto(QWidget* parent) const override;

protected:
    // A list of single choice never loses its selection: a click, or a
    // Ctrl+click, on the selected item keeps it selected.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    int count() const override { return QListWidget::count(); }
    QString textAt(int i) const override;
    void insertAt(int i, const QString& text) override;
    void removeAt(int i) override;
    void clearAll() override;
    void setTextAt(int i, const QString& text) override;
    QVariant dataAt(int i) const override;
    void setDataAt(int i, const QVariant& v) override;
    int current() const override { return currentRow(); }
    void setCurrent(int i) override;
};

class ComboBox : public QComboBox, public Control, public ListModel {
    Q_OBJECT
public:
    // Style 0: a box the pupil can type into with a drop-down list;
    // style 2: a drop-down list only.
    explicit ComboBox(QWidget* parent, int style = 2);
    QString Text() const;
    void SetText(const QString& t);
    Control* CloneInto(QWidget* parent) const override;

protected:
    int count() const override { return QComboBox::count(); }
    QString textAt(int i) const override { return itemText(i); }
    void insertAt(int i, const QString& text) override { insertItem(i, text); }
    void removeAt(int i) override { removeItem(i); }
    void clearAll() override { clear(); }
    void setTextAt(int i, const QString& text) override { setItemText(i, text); }
    QVariant dataAt(int i) const override { return itemData(i); }
    void setDataAt(int i, const QVariant& v) override { setItemData(i, v); }
    int current() const override { return currentIndex(); }
    void setCurrent(int i) override { setCurrentIndex(i); }

private:
    int style_;
};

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
// A container with a background colour and an optional picture.
class PictureBox : public QFrame, public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void SetBackColor(OleColor c);
    OleColor BackColor() const { return back_; }
    void SetBorderStyle(int b);
    void SetPicture(const QPixmap& p);
    const QPixmap& Picture() const { return picture_; }
    Control* CloneInto(QWidget* parent) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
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
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void refresh();
    QPixmap picture_;
    bool stretch_ = false;
};

// ------------------------------------------------------------------- Line
// A line between two points given in the container's twips.
class Line : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetPoints(int x1, int y1, int x2, int y2);
    void SetX1(int v) { SetPoints(v, y1_, x2_, y2_); }
    void SetY1(int v) { SetPoints(x1_, v, x2_, y2_); }
    void SetX2(int v) { SetPoints(x1_, y1_, v, y2_); }
    void SetY2(int v) { SetPoints(x1_, y1_, x2_, v); }
    void SetBorderColor(OleColor c);
    OleColor BorderColor() const { return color_; }
    void SetBorderWidth(int pixels);
    Control* CloneInto(QWidget* parent) const override;
    bool HasTabIndex() const override { return false; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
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

// ------------------------------------------------------------------ Timer
// A window timer: Tick runs every Interval milliseconds while Enabled, and
// never once its window has been unloaded.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);
    QString Name;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    std::function<void()> Tick;

private:
    void sync();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace kv
