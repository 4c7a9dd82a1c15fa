#include "common/keyrouter.h"

#include "common/form.h"
#include "common/editmenu.h"
#include "common/keys.h"
#include "common/program.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

namespace kv {

// ============================================================ KeyRouter

bool KeyRouter::eventFilter(QObject* obj, QEvent* ev)
{
    switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // The control that the press was giving the focus to does not get
        // the press when a validation kept the focus where it was: a button
        // is not clicked, a box not ticked.
        return Refused(static_cast<QWidget*>(obj));
    case QEvent::ShortcutOverride:
        return form_.claimAccessKey(static_cast<QKeyEvent*>(ev));
    case QEvent::KeyPress:
        return form_.routeKey(obj, static_cast<QKeyEvent*>(ev));
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->isAutoRepeat())
            return false;
        int code = KeyCodeOf(*ke);
        const int shift = ShiftStateOf(ke->modifiers());
        QPointer<QObject> alive(obj);
        HandlerScope scope(&form_);
        if (form_.KeyPreview && form_.window())
            form_.Form_KeyUp(code, shift);
        if (Control* c = alive ? Control::Of(obj) : nullptr)
            c->Fire(c->KeyUp, code, shift);
        return !alive;
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(ev)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (Control* c = Control::Of(obj))
            c->Fire(c->GotFocus);
        return false;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(ev)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        Control* c = Control::Of(obj);
        if (!c)
            return false;
        QPointer<QObject> alive(obj);
        QWidget* next = QApplication::focusWidget();
        Control* target = next ? Control::Of(next) : nullptr;
        HandlerScope scope(&form_);
        if (c->Validate && (!target || target->CausesValidation) && next
            && next->window() == static_cast<QWidget*>(obj)->window()) {
            bool cancel = false;
            c->Fire(c->Validate, cancel);
            if (cancel && alive) {
                // The focus stays in the control that refused to let go, and
                // whatever was taking it does not go on.
                refusedTo_ = next;
                QPointer<QWidget> back(static_cast<QWidget*>(obj));
                QMetaObject::invokeMethod(
                    this,
                    [this, back] {
                        refusedTo_ = nullptr;
                        if (back)
                            back->setFocus(Qt::OtherFocusReason);
                    },
                    Qt::QueuedConnection);
                return false;
            }
        }
        if (alive)
            c->Fire(c->LostFocus);
        return false;
    }
    default:
        return false;
    }
}

// ====================================================== Tab and access keys

namespace {

// Of option buttons that share a container, Tab stops only at the selected
// one (at each of them while none is selected).
bool SkippedOptionButton(Control* c)
{
    auto* o = dynamic_cast<OptionButton*>(c);
    if (!o || o->Value())
        return false;
    for (QObject* sibling : o->parent()->children())
        if (auto* other = qobject_cast<OptionButton*>(sibling); other && other != o && other->Value())
            return true;
    return false;
}

// The position of the control with the focus in `order`, or where it would
// stand by its tab position when it is not there.
std::ptrdiff_t PositionOf(const std::vector<Control*>& order, Control* current, bool forward)
{
    if (!current)
        return forward ? -1 : std::ptrdiff_t(order.size());
    const auto it = std::find(order.begin(), order.end(), current);
    if (it != order.end())
        return it - order.begin();
    std::ptrdiff_t i = 0;
    while (i < std::ptrdiff_t(order.size()) && order[std::size_t(i)]->TabIndex <= current->TabIndex)
        ++i;
    return forward ? i - 1 : i;
}

} // namespace

void Form::FocusNextControl(bool forward)
{
    if (!window_)
        return;
    const std::vector<Control*> order = TabOrder();
    std::vector<Control*> stops;
    for (Control* c : order)
        if (c->TabStop() && c->CanTakeFocus() && !SkippedOptionButton(c))
            stops.push_back(c);
    if (stops.empty())
        return;
    Control* current = ActiveControl();
    const std::ptrdiff_t n = std::ptrdiff_t(stops.size());
    const std::ptrdiff_t from = PositionOf(stops, current, forward);
    const std::ptrdiff_t to = forward ? from + 1 : from - 1;
    Control* next = stops[std::size_t(((to % n) + n) % n)];
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    next->focusWidget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

std::vector<Control*> Form::accessKeyControls(QChar letter) const
{
    std::vector<Control*> out;
    if (letter.isNull())
        return out;
    for (Control* c : TabOrder()) {
        if (c->widget()->isHidden() || !c->widget()->isVisibleTo(window_) || !c->widget()->isEnabled())
            continue;
        if (AccessKeyOf(c->AccessCaption()) == letter.toUpper())
            out.push_back(c);
    }
    return out;
}

bool Form::FocusRefused(const QWidget* w) const { return router_ && router_->Refused(w); }

bool Form::HasAccessKey(QChar letter) const { return window_ && !accessKeyControls(letter).empty(); }

bool Form::AccessKey(QChar letter)
{
    if (!window_)
        return false;
    const std::vector<Control*> owners = accessKeyControls(letter);
    if (owners.empty())
        return false;
    const std::vector<Control*> order = TabOrder();
    // The control that a label's or a frame's access key gives the focus
    // to: the next one in tab order that can take it.
    auto focusAfter = [&](Control* c) {
        const auto at = std::find(order.begin(), order.end(), c) - order.begin();
        const std::ptrdiff_t n = std::ptrdiff_t(order.size());
        for (std::ptrdiff_t k = 1; k < n; ++k)
            if (Control* next = order[std::size_t((at + k) % n)];
                !next->AccessKeyFocusesNext() && next->CanTakeFocus()) {
                next->SetFocus();
                return;
            }
    };
    HandlerScope scope(this);
    if (owners.size() == 1) {
        Control* c = owners.front();
        if (c->AccessKeyFocusesNext())
            focusAfter(c);
        else if (c->AcceptsEvents())
            c->AccessKeyPressed();
        return true;
    }
    // Shared: the focus moves to the next of them after the control that
    // has it, wrapping round; nothing is clicked.
    Control* current = ActiveControl();
    const std::ptrdiff_t here = current ? std::find(order.begin(), order.end(), current) - order.begin() : -1;
    Control* target = owners.front();
    for (Control* c : owners)
        if (std::find(order.begin(), order.end(), c) - order.begin() > here) {
            target = c;
            break;
        }
    if (target->AccessKeyFocusesNext())
        focusAfter(target);
    else if (target->CanTakeFocus())
        target->SetFocus();
    return true;
}

namespace {
// The letter of an Alt+key press that may be an access key.
QChar AccessLetterOf(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
        return {};
    const int k = e.key();
    if (k > Qt::Key_Space && k <= 0xFF)
        return QChar(char16_t(k)).toUpper();
    return {};
}
} // namespace

bool Form::claimAccessKey(QKeyEvent* e) const
{
    if (!window_ || !HasAccessKey(AccessLetterOf(*e)))
        return false;
    e->accept();
    return true;
}

bool Form::routeKey(QObject* target, QKeyEvent* e)
{
    if (!window_)
        return false;
    const int key = e->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(e->modifiers() & Qt::ControlModifier))
        return false;
    if (AccessKey(AccessLetterOf(*e)))
        return true;
    HandlerScope scope(this);
    Control* c = target == window_ ? nullptr : Control::Of(target);
    if (c && !c->AcceptsEvents())
        return true;
    int code = KeyCodeOf(*e);
    const int original = code;
    const int shift = ShiftStateOf(e->modifiers());

    // Enter and Escape press the window's default and cancel buttons.
    if ((code == keys::Return || code == keys::Escape) && !dynamic_cast<CommandButton*>(c)
        && !(code == keys::Return && dynamic_cast<TextBox*>(c) && static_cast<TextBox*>(c)->MultiLine())) {
        for (Control* other : Controls())
            if (auto* b = dynamic_cast<CommandButton*>(other);
                b && b->isVisible() && b->isEnabled() && (code == keys::Return ? b->Default : b->Cancel)) {
                b->Press();
                return true;
            }
    }

    QPointer<QObject> alive(target);
    QPointer<FormWindow> w(window_);
    auto gone = [&] { return !alive || !w || w != window_; };
    if (KeyPreview || !c)
        Form_KeyDown(code, shift);
    if (gone())
        return true;
    if (c)
        c->Fire(c->KeyDown, code, shift);
    if (gone())
        return true;

    // A paste key brings the clipboard (or the selection) in through the
    // control's paste, in place of the key's own character: one act, at the
    // caret, each character through the control's paste filter and never
    // through the KeyPress handlers. No paste reaches an editor of the
    // toolkit.
    if (const auto source = PasteKeyOf(*e); source && c && c->PasteFrom(*source))
        return true;

    const int ascii = (shift & AltMask) ? 0 : KeyAsciiOf(*e);
    if (ascii != 0) {
        if (!c) {
            int k = ascii;
            Form_KeyPress(k);
            return true;
        }
        const int k = c->FilterKeyAscii(ascii);
        if (gone())
            return true;
        return c->HandleKeyAscii(k, k != ascii, shift);
    }
    if (code == 0 && original != 0)
        return true;
    // The system's close shortcut.
    if (original == keys::F4 && shift == AltMask) {
        Unload(FormControlMenu);
        return true;
    }
    // Shift+F10 asks for the control's menu at its caret, as the menu key
    // does.
    if (IsMenuRequestKey(*e) && c) {
        RequestKeyboardMenu(static_cast<QWidget*>(target));
        return true;
    }
    // A key held with Alt that no access key took types nothing (a box
    // would type its letter) and does nothing else.
    return IsAltCharacter(*e);
}

} // namespace kv
