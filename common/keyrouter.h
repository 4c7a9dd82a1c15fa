#pragma once
// How keys reach a window's handlers: the filter in front of every control,
// the Tab cycle and the access keys. Form's key members are defined in
// keyrouter.cpp.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kv {

class Form;

// Sits in front of every control of a window: keys go through the window's
// key handlers (with KeyPreview) and the control's, in the order
// KeyDown -> KeyPress -> the control's own processing -> KeyUp; focus and
// validation events are raised on the way, and the window's access keys win
// over the menu bar's.
class KeyRouter : public QObject {
public:
    KeyRouter(Form& form, QObject* parent) : QObject(parent), form_(form) {}

    // Whether `w` is where the focus was going when a validation refused to
    // let it go, until the focus is back in the control that refused: the
    // press that moved it there goes no further.
    bool Refused(const QWidget* w) const { return w && refusedTo_ == w; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    Form& form_;
    QPointer<QWidget> refusedTo_;
};

} // namespace kv
