#pragma once
// A window of the course. One object per window class lives for the whole
// run of its program (Program::Get); showing it loads it: the controls are
// built in their design state (Design) and Form_Load runs. Unloading stops
// its timers, destroys its controls and keeps every field, so the next load
// starts from the design again with the fields as they were left.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/menu.h"
#include "common/services.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

namespace kv {

class Program;
class Form;
class KeyRouter;

// Show modes.
constexpr int Modeless = 0, Modal = 1;
// Why a window is being unloaded (Form_QueryUnload).
constexpr int FormControlMenu = 0, FormCode = 1, AppWindows = 2;
// Window states.
constexpr int Normal = 0, Minimized = 1, Maximized = 2;
// Window frames (BorderStyle).
constexpr int BorderNone = 0, BorderFixedSingle = 1, BorderSizable = 2, BorderFixedDialog = 3,
              BorderFixedToolWindow = 4, BorderSizableToolWindow = 5;

// Whether a handler reached from `source` (a control, a menu item, a timer
// of a window) may run: false once that window has been unloaded. Objects
// of no window always may.
bool HandlerMayRun(const QObject* source);
// The window that `source` (a control, a menu item, a timer, a window or
// its widget) belongs to, or null.
const Form* FormOf(const QObject* source);

// The top-level widget of a loaded form.
class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);
    Form& form() const { return form_; }
    QWidget* client() const { return client_; }

protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Form& form_;
    QWidget* client_;
};

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(Program& program);
    ~Form() override;

    Program& program() const { return program_; }

    // Lifecycle.
    void Load();
    // Unloads the window; false when Form_QueryUnload or Form_Unload
    // cancelled it. Unloading a window that is not loaded does nothing.
    bool Unload(int mode = FormCode);
    void Show(int mode = Modeless);
    void Hide();
    bool IsLoaded() const { return window_ != nullptr; }
    bool Visible() const;
    bool IsModal() const { return modal_; }
    // True while Form_Load runs: the window is on its way to the screen.
    bool Loading() const { return loading_; }
    // Removes the window at once without running any handler.
    void Destroy();

    FormWindow* window() const { return window_; }
    QWidget* client() const;

    // Properties, in twips.
    QString Caption() const;
    void SetCaption(const QString& caption);
    int Left() const;
    int Top() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    // Outer size, frame and menu bar included.
    int Width() const;
    int Height() const;
    void SetWidth(int twips);
    void SetHeight(int twips);
    // Inner size, below the menu bar.
    int ScaleWidth() const;
    int ScaleHeight() const;
    void SetClientSize(int widthTwips, int heightTwips);
    void CenterOnScreen();
    // The height of the work area of the window's screen (the screen less
    // its panels), in twips; 0 without a window or a screen.
    int ScreenWorkHeight() const;
    int WindowState() const;
    void SetWindowState(int state);
    OleColor BackColor() const { return back_; }
    void SetBackColor(OleColor c);
    bool KeyPreview = false;

    // The frame: sizable by default; the fixed frames keep the window at
    // the size the code gives it. Without a control box the title bar has
    // no system menu and no buttons.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool on);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool on);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool on);

    // The window's font, which every control takes unless its design gives
    // it one.
    QFont Font() const;
    void SetFont(const QFont& f);

    // The control that has the focus in this window, or null.
    Control* ActiveControl() const;
    // Whether the focus, on its way to `w`, was just kept by a control whose
    // validation refused to let it go (true until it is back there).
    bool FocusRefused(const QWidget* w) const;

    // The window's menu bar.
    QMenuBar* MenuBar();
    MenuItem* NewMenu(const QString& name, const QString& caption);
    MenuItem* NewItem(MenuItem* parentItem, const QString& name, const QString& caption,
                      const QString& shortcut = {});

    // Building controls in Design: a control of kind T placed in `container`
    // (the window when null) at a position and size in twips.
    template <class T, class... A>
    T* New(const QString& name, int left, int top, int width, int height, A&&... args)
    {
        return NewIn<T>(nullptr, name, left, top, width, height, std::forward<A>(args)...);
    }
    template <class T, class... A>
    T* NewIn(QWidget* container, const QString& name, int left, int top, int width, int height, A&&... args)
    {
        auto* c = new T(container ? container : client(), std::forward<A>(args)...);
        c->Name = name;
        c->widget()->setObjectName(name);
        c->Move(left, top, width, height);
        Register(c);
        return c;
    }
    Timer* NewTimer(const QString& name, int interval, bool enabled = true);

    // Every control of the window gets the key, focus and mouse events
    // through here; New does it, and so do control arrays.
    void Register(Control* c);
    // Puts the focus chain in TabIndex order.
    void ApplyTabOrder();
    std::vector<Control*> Controls() const;
    // The highest tab position of the window's controls (0 when none has
    // one): a control made later goes after it.
    int HighestTabIndex() const;
    // The controls in tab order (those that have a tab position).
    std::vector<Control*> TabOrder() const;
    // Moves a control to tab position n and renumbers the others from 0.
    void MoveInTabOrder(Control* c, int n);
    // Puts the controls, in the order given, after every other control of
    // the window (null ones are skipped). Only the positions change: the
    // focus chain follows at the next ApplyTabOrder, as at the end of a
    // load batch.
    void MoveToEndOfTabOrder(const std::vector<Control*>& controls);
    // Puts a label (or any control) just before the box it names in tab
    // order, so that its access key, which gives the focus to the next
    // control, reaches that box. The tab positions the controls had are
    // dealt out again in the new order: the others keep their order, and
    // those outside the stretch moved over keep their numbers. Like
    // MoveToEndOfTabOrder, the focus chain follows at the next
    // ApplyTabOrder.
    void PlaceLabelBefore(Control* label, Control* box);
    // Tab and Shift+Tab: the focus goes to the next (previous) control
    // with a tab stop that can take it, in tab order, wrapping round.
    void FocusNextControl(bool forward);
    // An access key (Alt+letter): a control's own key clicks it (a label's
    // or a frame's moves the focus to the next control); a key shared by
    // several controls only moves the focus to the next of them. False when
    // no control of the window has the key.
    bool AccessKey(QChar letter);
    bool HasAccessKey(QChar letter) const;

    // The window's key handlers (with KeyPreview they see every key first).
    virtual void Form_KeyDown(int& KeyCode, int Shift) { Q_UNUSED(KeyCode); Q_UNUSED(Shift); }
    virtual void Form_KeyPress(int& KeyAscii) { Q_UNUSED(KeyAscii); }
    virtual void Form_KeyUp(int& KeyCode, int Shift) { Q_UNUSED(KeyCode); Q_UNUSED(Shift); }
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { Q_UNUSED(Cancel); Q_UNUSED(UnloadMode); }
    virtual void Form_Unload(int& Cancel) { Q_UNUSED(Cancel); }

signals:
    // The window was hidden or unloaded (ends a modal show).
    void Closed();

protected:
    // Builds the controls, menus and properties of the design.
    virtual void Design() = 0;

private:
    friend class FormWindow;
    friend class ControlArrayBase;
    friend class KeyRouter;
    friend class MenuArray;
    void registerArray(ControlArrayBase* a) { arrays_.push_back(a); }
    void registerMenuArray(MenuArray* a) { menuArrays_.push_back(a); }
    void clearArrays();
    void tearDown();
    void applyFrame();
    std::vector<Control*> accessKeyControls(QChar letter) const;
    bool routeKey(QObject* target, QKeyEvent* e);
    // Keeps an Alt+letter that a control of the window answers from the
    // menu bar's shortcuts.
    bool claimAccessKey(QKeyEvent* e) const;
    void closeRequested(QCloseEvent* e);

    Program& program_;
    FormWindow* window_ = nullptr;
    KeyRouter* router_ = nullptr;
    std::vector<ControlArrayBase*> arrays_;
    std::vector<MenuArray*> menuArrays_;
    std::vector<QPointer<QWidget>> controls_;
    OleColor back_ = colors::ButtonFace;
    bool modal_ = false;
    bool unloading_ = false;
    bool loading_ = false;
    bool everShown_ = false;
    bool hasMenu_ = false;
    int innerHeightTwips_ = 0;
    int clientWidthTwips_ = 0;
    // SetClientSize ran while the window had no menu bar yet.
    bool clientSizeWithoutMenu_ = false;
    int borderStyle_ = BorderSizable;
    bool controlBox_ = true;
    bool maxButton_ = true;
    bool minButton_ = true;
};

// The size of the frame and title bar that a window adds to its inner area,
// and of the menu bar, in twips.
constexpr int FrameWidthTwips = 120;
constexpr int FrameHeightTwips = 405;
constexpr int MenuBarTwips = 300;

} // namespace kv
