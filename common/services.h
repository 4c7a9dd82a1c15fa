#pragma once
// The seams between the windows and the world: clock, random numbers,
// message and input boxes, the beep and modal showing. Every program uses
// the process-wide services below; tests replace them.

#include "common/core/random.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace kv {

class Form;

// Buttons and icons of a message box, and the button pressed.
namespace mb {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace mb

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a message box over the window `over` (null: none) and returns
    // the button pressed (mb::OK, ...).
    virtual int MsgBox(QWidget* over, const QString& prompt, int buttons, const QString& title) = 0;
    // Shows an input box; Cancel gives "".
    virtual QString InputBox(QWidget* over, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    virtual void Beep() = 0;
};

// Shows a form modally. The default runs a nested event loop until the form
// is hidden or unloaded, so the code after a modal Show runs afterwards.
using ModalRunner = std::function<void(Form&)>;

// Process-wide services; the setters take ownership and return the old one.
Clock& CurrentClock();
Dialogs& dialogs();
RandomSource& CurrentRandom();
void SetClock(std::unique_ptr<Clock> c);
void SetDialogs(std::unique_ptr<Dialogs> d);
void SetRandom(std::unique_ptr<RandomSource> r);
void SetModalRunner(ModalRunner runner);
const ModalRunner& modalRunner();

// The clock and generator as the windows use them.
QDateTime Now();
QTime Time();
double TimerSeconds(); // seconds since midnight (the Timer function)
void Randomize(double seed);
double Rnd();

// Message and input boxes titled with the current program's name unless a
// title is given.
int MsgBox(const QString& prompt, int buttons = mb::OKOnly, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
void Beep();

} // namespace kv
