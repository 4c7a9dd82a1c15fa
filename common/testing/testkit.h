#pragma once
// Seams for tests: message and input boxes that record what was shown and
// answer without blocking, a fixed clock, a scripted random source, modal
// windows that do not block, and typing helpers.

#include "common/form.h"
#include "common/program.h"
#include "common/services.h"

#include <QDateTime>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>

namespace kv::testing {

struct Shown {
    QString prompt;
    int buttons = 0;
    QString title;
    QString defaultText;
};

class RecordingDialogs final : public Dialogs {
public:
    int MsgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void Beep() override { ++beeps; }

    QList<Shown> messages;
    QList<Shown> inputs;
    int beeps = 0;
    // Answers given in order; without one, a message box answers its first
    // button and an input box answers Cancel ("").
    std::deque<int> msgAnswers;
    std::deque<QString> inputAnswers;
    // Runs while a message box is "on screen" (before it answers).
    std::function<void(const Shown&)> onMessage;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().prompt; }
};

class FixedClock final : public Clock {
public:
    QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30));
    QDateTime Now() const override { return now; }
};

// Installs the recording seams for its lifetime and restores the defaults
// afterwards. Modal shows do not block: they are recorded, and a handler
// registered for the window's class name runs in place of the pupil.
class Seams {
public:
    Seams();
    ~Seams();
    Seams(const Seams&) = delete;
    Seams& operator=(const Seams&) = delete;

    RecordingDialogs& dialogs;
    FixedClock& clock;
    ScriptedRandom& random;
    QStringList modalShown;
    std::map<QString, std::function<void(Form&)>> onModal;
};

// Keys as the pupil presses them, delivered to the control's focus widget.
void PressKey(Control* c, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {});
void TypeText(Control* c, const QString& text);
// Shows a window and waits until it is exposed and active.
bool ShowAndActivate(Form& form, int mode = Modeless);

} // namespace kv::testing
