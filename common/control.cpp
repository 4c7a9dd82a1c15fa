/*
 * Control maps property-style accessors onto its widget, converting between twips and pixels with
 * Tw and Px. Every handler runs through Fire, which asks AcceptsEvents first. A control's home
 * goes from Free to Placed (PlacedIn records the window) to Removed; a placed control accepts
 * events only while its FormWindow is still its form's window. Typed keys and pasted text go
 * through FilterKeyAscii and BringInPasted, which check after each handler that the widget and its
 * window still stand. The Own mouse methods turn Qt's press, double click and release into
 * MouseDown, DblClick, MouseUp and Click.
 */
#include "common/control.h"

#include "common/controlarray.h"
#include "common/form.h"
#include "common/keys.h"

#include <QMouseEvent>

namespace kv {

int Control::Left() const { return Tw(self_->x()); }
int Control::Top() const { return Tw(self_->y()); }
int Control::Width() const { return Tw(self_->width()); }
int Control::Height() const { return Tw(self_->height()); }
void Control::SetLeft(double t) { self_->move(Px(t), self_->y()); }
void Control::SetTop(double t) { self_->move(self_->x(), Px(t)); }
// A negative size is clamped to zero pixels.
void Control::SetWidth(double t) { self_->resize(std::max(0, Px(t)), self_->height()); }
void Control::SetHeight(double t) { self_->resize(self_->width(), std::max(0, Px(t))); }

void Control::Move(double left, double top, double width, double height)
{
    // A negative width or height keeps the current one, which is how the default -1 leaves the
    // size alone.
    const int w = width < 0 ? self_->width() : std::max(0, Px(width));
    const int h = height < 0 ? self_->height() : std::max(0, Px(height));
    self_->setGeometry(Px(left), Px(top), w, h);
}

bool Control::Visible() const { return !self_->isHidden(); }
void Control::SetVisible(bool visible) { self_->setVisible(visible); }
void Control::SetToolTipText(const QString& text)
{
    self_->setToolTip(text);
    // An inner focus widget gets the same tip, since it covers the control's own widget.
    if (QWidget* w = focusWidget(); w && w != self_)
        w->setToolTip(text);
}

bool Control::Enabled() const { return self_->isEnabled(); }
void Control::SetEnabled(bool enabled) { self_->setEnabled(enabled); }

void Control::ZOrder(int position)
{
    // Only 0 raises the control; any other value lowers it.
    if (position == 0)
        self_->raise();
    else
        self_->lower();
}

QFont Control::Font() const { return self_->font(); }

void Control::SetFont(const QFont& f) { self_->setFont(f); }

void Control::SetFontName(const QString& designName)
{
    QFont f = Font();
    f.setFamily(FontFamilyFor(designName));
    SetFont(f);
}

void Control::SetFontSize(double points)
{
    QFont f = Font();
    // A size of zero or less leaves the point size as it is, but the font is still set again.
    if (points > 0)
        f.setPointSizeF(points);
    SetFont(f);
}

void Control::SetFontBold(bool on)
{
    QFont f = Font();
    f.setBold(on);
    SetFont(f);
}

void Control::SetFocus()
{
    QWidget* w = focusWidget();
    // Returns without a word when there is no focus widget, or when it or its window is hidden or
    // disabled.
    if (!w || !w->window()->isVisible() || !w->isVisible() || !w->isEnabled())
        return;
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    QWidget* w = focusWidget();
    return w && w->hasFocus();
}

bool Control::TakeFocusToPress()
{
    QWidget* w = focusWidget();
    // There is no focus to move when the control takes none or already has it; all that remains is
    // whether it still accepts events.
    if (!w || w->focusPolicy() == Qt::NoFocus || w->hasFocus())
        return AcceptsEvents();
    // SetFocus may run the old control's validation and LostFocus handlers, which can delete this
    // widget or its window; the QPointers detect that.
    QPointer<QWidget> alive(w);
    QPointer<QWidget> window(window_);
    SetFocus();
    if (!alive || !AcceptsEvents())
        return false;
    auto* fw = qobject_cast<FormWindow*>(window.data());
    // The form may report that it refused the focus to w, which stops the press.
    return !(fw && fw->form().FocusRefused(w));
}

bool Control::TakeFocusForEditMenu()
{
    // The mouse handler test comes first, so a control that takes the mouse itself never has its
    // focus moved here.
    return !HasMouseHandler() && AcceptsEvents() && TakeFocusToPress();
}

bool Control::CanTakeFocus() const
{
    QWidget* w = focusWidget();
    // isVisibleTo the window, rather than isVisible, lets the check hold while the window itself
    // is still hidden.
    return w && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(self_->window()) && !self_->isHidden()
        && w->isEnabled();
}

void Control::SetTabStop(bool on)
{
    tabStop_ = on;
    if (QWidget* w = focusWidget(); w && w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetTabIndex(int n)
{
    // A placed control in a form window is renumbered by the form; otherwise the value is only
    // stored, clamped at 0.
    if (auto* fw = qobject_cast<FormWindow*>(window_.data()); fw && home_ == Home::Placed)
        fw->form().MoveInTabOrder(this, n);
    else
        TabIndex = std::max(0, n);
}

void Control::PlacedIn(QWidget* window)
{
    home_ = Home::Placed;
    window_ = window;
}

void Control::Removed() { home_ = Home::Removed; }

bool Control::AcceptsEvents() const
{
    switch (home_) {
    case Home::Free:
        return true;
    case Home::Removed:
        return false;
    case Home::Placed:
        break;
    }
    auto* fw = qobject_cast<FormWindow*>(window_.data());
    // A Placed control whose window is gone, or is no longer its form's window, accepts no events.
    return fw && fw->form().window() == fw;
}

int Control::FilterKeyAscii(int keyAscii)
{
    QPointer<QWidget> alive(self_);
    if (auto* fw = qobject_cast<FormWindow*>(window_.data());
        fw && home_ == Home::Placed && fw->form().window() == fw && fw->form().KeyPreview) {
        HandlerScope scope(fw);
        fw->form().Form_KeyPress(keyAscii);
    }
    // The window's handler may have closed the window or removed the control.
    auto live = [&] { return alive && AcceptsEvents(); };
    if (keyAscii != 0 && live())
        Fire(KeyPress, keyAscii);
    // If the window's handler sets keyAscii to 0, the control's KeyPress is skipped and 0 is
    // returned.
    return live() ? keyAscii : 0;
}

bool Control::HasKeyPressHandler() const { return array_ ? bool(array_->KeyPress) : bool(KeyPress); }

bool Control::HasPasteFilter() const { return array_ ? bool(array_->PasteFilter) : bool(PasteFilter); }

bool Control::HasMouseHandler() const
{
    return array_ ? array_->MouseDown || array_->MouseUp : MouseDown || MouseUp;
}

void Control::BringInPasted(const QString& text, int lineBreak, const std::function<void(int)>& write)
{
    QPointer<QWidget> alive(self_);
    auto live = [&] { return alive && AcceptsEvents(); };
    const qsizetype n = std::min(text.size(), kMaxPasted);
    for (qsizetype i = 0; i < n && live(); ++i) {
        const QChar ch = text.at(i);
        // A character outside the code page comes as "?", a pair of halves
        // as one; CR LF is one line break.
        if (ch.isLowSurrogate() || (ch == u'\r' && i + 1 < n && text.at(i + 1) == u'\n'))
            continue;
        const bool salto = ch == u'\r' || ch == u'\n';
        if (!salto && !IsTypedChar(ch))
            continue;
        int k = salto ? ascii::Return : AsciiOfChar(ch);
        if (PasteFilter)
            Fire(PasteFilter, k);
        if (!live())
            return;
        // A Return that the filter left unchanged becomes lineBreak; a filter that replaced it
        // decides for itself.
        if (k == ascii::Return)
            k = lineBreak;
        // A code the filter set to 0, or any code that no key types, never reaches write.
        if (k == ascii::Return || IsTypedChar(CharOfAscii(k)))
            write(k);
    }
}

void Control::CopyCommonTo(Control& other) const
{
    other.Name = Name;
    other.Tag = Tag;
    other.CausesValidation = CausesValidation;
    other.SetTabStop(tabStop_);
    other.widget()->setGeometry(self_->geometry());
    // A font the design gave the control goes with the copy; otherwise the
    // copy takes the window's font too.
    if (self_->testAttribute(Qt::WA_SetFont))
        other.SetFont(self_->font());
    other.widget()->setEnabled(self_->isEnabled());
}

namespace {
int ButtonOf(const QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: {
        const Qt::MouseButtons b = e->buttons();
        // For any other button, such as a move with no button of its own, the bits of the held
        // buttons are combined: left and right held give 3.
        return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    }
    }
}
} // namespace

void Control::RaiseMouse(const std::function<void(int, int, double, double)>& handler, const QMouseEvent* e) const
{
    // Tw(1) is twips per pixel: if it is 15, a position of 10 pixels becomes 150 twips.
    Fire(handler, ButtonOf(e), ShiftStateOf(e->modifiers()), Tw(1) * e->position().x(), Tw(1) * e->position().y());
}

void Control::OwnMousePress(const QMouseEvent* e)
{
    doubleClicking_ = false;
    RaiseMouse(MouseDown, e);
}

void Control::OwnMouseDoubleClick(const QMouseEvent* e)
{
    // A double click of the right or middle button counts as one more plain press.
    if (e->button() != Qt::LeftButton) {
        OwnMousePress(e);
        return;
    }
    doubleClicking_ = true;
    Fire(DblClick);
}

void Control::OwnMouseRelease(const QMouseEvent* e)
{
    // Whether this is a click is decided before MouseUp runs, since that handler may move or
    // delete the widget. It needs the left button, not ending a double click, released inside the
    // widget.
    const bool click = e->button() == Qt::LeftButton && !doubleClicking_
        && self_->rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        doubleClicking_ = false;
    QPointer<QWidget> alive(self_);
    RaiseMouse(MouseUp, e);
    if (alive && click)
        RaiseClick();
}

Control* Control::Of(QObject* o)
{
    // Looks at the object and at most two of its parents, so an editor nested two levels inside a
    // control's widget still finds the control.
    for (int depth = 0; o && depth < 3; ++depth, o = o->parent())
        if (auto* c = dynamic_cast<Control*>(o))
            return c;
    return nullptr;
}

} // namespace kv
