#pragma once
// What every control of a window has: its name and index in a control array,
// geometry in twips, tab position, font, and the event handlers the windows
// bind.

#include "common/keys.h"
#include "common/program.h"
#include "common/units.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace kv {

class ControlArrayBase;
class Form;

// Alignment values of text boxes and labels.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

class Control {
public:
    explicit Control(QWidget* self) : self_(self) {}
    virtual ~Control() = default;

    QWidget* widget() const { return self_; }
    // The widget that takes the focus and the keys.
    virtual QWidget* focusWidget() const { return self_; }

    QString Name;
    int Index = -1; // index in its control array, -1 when not in one
    QVariant Tag;

    // Geometry in twips, relative to the container. Positions and sizes may
    // hold fractions of a twip; they are rounded only to whole pixels.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top, double width = -1, double height = -1);

    bool Visible() const;
    void SetVisible(bool visible);
    // The tip shown while the mouse rests on the control.
    QString ToolTipText() const { return self_->toolTip(); }
    void SetToolTipText(const QString& text);
    // What a screen reader says the control is, where its caption or text
    // does not say it.
    void SetSpokenName(const QString& name) { self_->setAccessibleName(name); }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Brings the control in front of its siblings (0) or sends it behind
    // them (1).
    void ZOrder(int position = 0);

    // The font: the window's unless the design gives the control one.
    QFont Font() const;
    virtual void SetFont(const QFont& f);
    void SetFontName(const QString& designName);
    void SetFontSize(double points);
    void SetFontBold(bool on);

    // Takes the focus; nothing happens while the window is not visible.
    void SetFocus();
    bool HasFocus() const;

    // Tab position. The design sets TabIndex directly; at run time
    // SetTabIndex moves the control to position n (n past the end: the
    // last position) and renumbers the others from 0, as the platform does.
    int TabIndex = 0;
    void SetTabIndex(int n);
    // Lines, shapes and images have no tab position.
    virtual bool HasTabIndex() const { return true; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on);
    bool CausesValidation = true;
    // Whether the control can take the focus now (visible, enabled, a
    // focusable kind).
    bool CanTakeFocus() const;

    // The caption whose "&" marks the control's access key, if it has one.
    virtual QString AccessCaption() const { return {}; }

    // Event handlers. KeyCode, KeyAscii and Cancel are in-out.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(bool& Cancel)> Validate;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;

    // Pasted text is brought in, not typed: one paste is one act, and the
    // KeyPress handlers, which may give a key a meaning beyond its
    // character (Enter presses "Hecho", a caret rule moves the caret before
    // each typed digit, a key clears or shows a verdict), never see it.
    // Where a control accepts only some characters, or writes them by a
    // rule of its own, this filter says what each pasted character becomes:
    // it leaves KeyAscii, replaces it, or drops it (0); a control that
    // writes the character itself does so here and drops it. A pasted line
    // break comes as Return. Unset, every character comes in.
    std::function<void(int& KeyAscii)> PasteFilter;
    // Raised once after a paste that changed the control's text, so that
    // what a typed key clears (the verdict on the old answer) a paste
    // clears too; a paste that changes nothing raises nothing.
    std::function<void()> Pasted;
    // Whether the keys typed into the control reach a KeyPress handler (its
    // own, or its control array's).
    bool HasKeyPressHandler() const;
    // Whether pasted characters go through a PasteFilter (its own, or its
    // control array's).
    bool HasPasteFilter() const;
    // Whether the window takes the mouse over the control itself (a MouseDown
    // or MouseUp handler, its own or its control array's): the right button
    // then opens no edit menu there.
    bool HasMouseHandler() const;

    // Every event reaches its handler through here: nothing runs once the
    // control's window has been unloaded or the control itself removed, so
    // a click or key queued behind a close finds no handler.
    template <class H, class... A> void Fire(const H& handler, A&&... args) const
    {
        if (!handler || !AcceptsEvents())
            return;
        HandlerScope scope(widget());
        // A copy: the control, and the handler with it, may be deleted while
        // the handler runs (its window unloaded inside a message box).
        const H run = handler;
        run(std::forward<A>(args)...);
    }
    bool AcceptsEvents() const;
    // Runs a character through the key handlers as a typed one goes: the
    // window's KeyPress (with KeyPreview), then the control's. Returns what
    // they leave of it (0 when dropped, or when the control or its window
    // went away).
    int FilterKeyAscii(int keyAscii);
    void RaiseClick() { Fire(Click); }
    void RaiseChange() { Fire(Change); }
    void RaisePasted() { Fire(Pasted); }

    // Pastes text from `source` as the control's paste keys and the mouse's
    // middle button do. False when the control takes no pasted text: the
    // key then goes on as any other.
    virtual bool PasteFrom(PasteSource source) { Q_UNUSED(source); return false; }
    // One paste brings in at most this many characters: more than any
    // answer or problem of the course has, and few enough that the window
    // answers at once whatever the clipboard holds.
    static constexpr qsizetype kMaxPasted = 1000;

    // The control's own processing of a character that the KeyPress
    // handlers let through (`changed` when a handler replaced it), with the
    // shift state of its key. True when the key was dealt with; false lets
    // the widget process the key itself.
    virtual bool HandleKeyAscii(int keyAscii, bool changed, int shift)
    {
        Q_UNUSED(shift);
        return changed || keyAscii == 0;
    }

    // Moves the focus to the control as a press of the mouse does before it
    // clicks: the control that had the focus runs its validation and loses
    // it. False when that validation kept the focus, or the control's window
    // went away meanwhile: the press goes no further.
    bool TakeFocusToPress();
    // Whether a right click (or the menu key) may open the control's edit
    // menu: the window does not take the control's mouse itself, and the
    // focus comes to the control as for a press.
    bool TakeFocusForEditMenu();

    // What the control's access key does when no other control of the
    // window shares it (clicks it by default). The access key of a label or
    // a frame moves the focus to the next control in tab order instead.
    virtual void AccessKeyPressed() { RaiseClick(); }
    virtual bool AccessKeyFocusesNext() const { return false; }

    // A new control of the same kind in `parent` with this one's design
    // properties, for control arrays loading elements at run time.
    virtual Control* CloneInto(QWidget* parent) const = 0;

    // The control that owns a widget (itself or an inner editor), or null.
    static Control* Of(QObject* widget);

    // Called by the window: the control was placed in `window`, or removed
    // from it for good.
    void PlacedIn(QWidget* window);
    void Removed();

protected:
    void CopyCommonTo(Control& other) const;
    // Brings pasted text in: its first kMaxPasted characters in order, each
    // through PasteFilter and then, unless dropped, to `write` as a
    // character code (one a key types, or Return for a line break that the
    // control takes as one). A line break (CR LF, LF or CR) reaches the
    // filter as Return and, left so, comes in as `lineBreak`; a character
    // outside the code page comes as "?", as it does when typed; a control
    // character that no key types (the other C0 codes, DEL, U+0080 to
    // U+009F) is dropped. Stops when the control or its window goes away.
    void BringInPasted(const QString& text, int lineBreak, const std::function<void(int keyAscii)>& write);
    // Raises a mouse event: button bits (1 left, 2 right, 4 middle), shift
    // bits and the position in twips.
    void RaiseMouse(const std::function<void(int Button, int Shift, double X, double Y)>& handler,
                    const QMouseEvent* e) const;
    // The mouse of a control that raises its own mouse events, as the
    // platform raises them: a press raises MouseDown; a release, MouseUp and,
    // for the left button released over the control, Click. The second press
    // of a double click of the left button raises DblClick in place of
    // MouseDown, and its release MouseUp alone: MouseDown, MouseUp, Click,
    // DblClick, MouseUp.
    void OwnMousePress(const QMouseEvent* e);
    void OwnMouseDoubleClick(const QMouseEvent* e);
    void OwnMouseRelease(const QMouseEvent* e);

private:
    friend class ControlArrayBase;
    enum class Home { Free, Placed, Removed };
    QWidget* self_;
    bool tabStop_ = true;
    Home home_ = Home::Free;
    QPointer<QWidget> window_;
    // The control array the control belongs to, if any.
    const ControlArrayBase* array_ = nullptr;
    // The left button is down for the second time of a double click.
    bool doubleClicking_ = false;
};

} // namespace kv
