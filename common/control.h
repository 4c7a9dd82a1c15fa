#pragma once
// What every control of a window has: its name and index in a control array,
// geometry in twips, and the event handlers the windows bind.

#include "common/units.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace kv {

class Form;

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
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Takes the focus; nothing happens while the window is not visible.
    void SetFocus();
    bool HasFocus() const;

    int TabIndex = 0;
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on);
    bool CausesValidation = true;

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

    // Raising events (the handlers may be empty).
    void RaiseClick() { if (Click) Click(); }
    void RaiseChange() { if (Change) Change(); }

    // The control's own processing of a character that the KeyPress
    // handlers let through (`changed` when a handler replaced it). True when
    // the key was dealt with; false lets the widget process the key itself.
    virtual bool HandleKeyAscii(int keyAscii, bool changed) { return changed || keyAscii == 0; }

    // A new control of the same kind in `parent` with this one's design
    // properties, for control arrays loading elements at run time.
    virtual Control* CloneInto(QWidget* parent) const = 0;

    // The control that owns a widget (itself or an inner editor), or null.
    static Control* Of(QObject* widget);

protected:
    void CopyCommonTo(Control& other) const;

private:
    QWidget* self_;
    bool tabStop_ = true;
};

} // namespace kv
