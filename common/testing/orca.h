#pragma once
// What the screen reader Orca says of the program under test, and the keys
// a pupil presses on the real keyboard: for tests run under
// common/testing/orca-session.sh, which starts Orca and names its log in
// KV_ORCA_LOG.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv {
class TextBox;
}

namespace kv::testing {

// Orca's speech, read from its debug log.
class OrcaSpeech {
public:
    // The log named by KV_ORCA_LOG.
    OrcaSpeech();
    // Whether the test runs under Orca (a log is named and there).
    bool Listening() const;
    // Everything Orca has said so far, in order, one utterance each (the
    // text of each "SPEECH OUTPUT" line of the log).
    QStringList Said();
    // How many of Orca's utterances equal `utterance` (blanks at either
    // end, which Orca does not say, left out of both; the full stop Orca
    // adds after a last letter allowed).
    // Only the utterances from the `from`th on count.
    int Count(const QString& utterance, qsizetype from = 0);
    // Waits, the event loop running, until Orca has said `utterance`
    // (as Count compares) `times` times in all, or `ms` have passed; false
    // then.
    bool WaitFor(const QString& utterance, int times = 1, int ms = 10000, qsizetype from = 0);
    // Waits, the event loop running, until Orca has dealt with what it was
    // told: its log has not grown for half a second. False when it still
    // grows after `ms`. Orca drops much of what a program tells it while it
    // lags far behind (a window closed and another opened at once, faster
    // than any pupil does).
    bool WaitUntilIdle(int ms = 20000);
    // What Orca said, one utterance a line, for a failure message.
    QString Transcript();

private:
    QString path_;
    qint64 read_ = 0;
    QByteArray partial_;
    QStringList said_;
};

// The sentences a window writes into its spoken boxes, in order, and
// whether Orca said each of them as a notification ('notification' and the
// sentence) as many times as it was written.
class SpokenSentences {
public:
    // What Orca said before is left out.
    explicit SpokenSentences(OrcaSpeech& orca);
    // From now on records every text `box` is given (its present one
    // first); a text of blanks alone is nothing to say.
    void Follow(kv::TextBox* box);
    const QStringList& Written() const { return written_; }
    // Waits until each sentence written since the last call is said as
    // many times as it has been written so far. False, with `failure`
    // naming `when`, the sentence missing and what Orca said, otherwise.
    bool Heard(const QString& when, QString& failure);
    // Once Orca has dealt with everything: each sentence said exactly as
    // many times as it was written. Empty when so; otherwise the first
    // sentence that is not, with what Orca said.
    QString Tally();

private:
    void note(const QString& text);
    OrcaSpeech& orca_;
    const qsizetype since_;
    QStringList written_;
    qsizetype checked_ = 0;
};

// What Orca says as a sentence written for the pupil comes.
QString Notification(const QString& sentence);

// Lets the event loop run for `ms`, or until `done` holds (checked every
// few milliseconds); false when it never did. Unlike QTest::qWait and the
// QTRY macros, which sleep between rounds of events, the program answers
// the screen reader's every question at once: Orca asks the program many
// questions about each event, and falls seconds behind otherwise.
bool RunUntil(const std::function<bool()>& done, int ms);
void Run(int ms);

// Presses keys on the keyboard through the X server (xdotool's XTEST), as
// the pupil's keyboard does, into the window that has the focus, one by
// one, each once the program has dealt with the one before: it returns
// when the last one has reached the widget that had the focus (after the
// screen reader has seen it). Each key in xdotool's names ("Tab", "Up",
// "4", "space"), a modifier before "+" ("ctrl+Left") held down while the
// key is pressed and a moment after, as a hand does (a screen reader that
// deals with the key's effect after the modifier is let go takes it for a
// plain key). False when no widget has the focus, xdotool failed, or a key
// did not arrive within ten seconds.
bool PressRealKeys(const QStringList& keys);

} // namespace kv::testing
