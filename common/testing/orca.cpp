/*
 * Parses Orca's debug log into a growing list of utterances, which the counting and waiting calls
 * read while RunUntil keeps the event loop running. SpokenSentences records each text given to the
 * boxes it follows and checks that Orca said each one as a notification as often as it was
 * written. PressRealKeys sends one key at a time through xdotool, and an event filter on the focus
 * widget tells it when that key has arrived.
 */
#include "common/testing/orca.h"

#include "common/controls_text.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace kv::testing {

OrcaSpeech::OrcaSpeech() : path_(qEnvironmentVariable("KV_ORCA_LOG")) {}

bool OrcaSpeech::Listening() const
{
    return !path_.isEmpty() && QFile::exists(path_);
}

QStringList OrcaSpeech::Said()
{
    QFile log(path_);
    // Only the bytes after `read_` are read. If the log cannot be opened, the utterances parsed so
    // far are returned unchanged.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(read_))
        return said_;
    partial_ += log.readAll();
    read_ = log.pos();
    // A line of the log: "12:34:56.789012 - SPEECH OUTPUT: 'what is said'"
    // and, after the closing quote, the voice's settings, which may hold
    // quotes of their own ("{'established': False}").
    static const QRegularExpression speech(
        QStringLiteral("^\\S+ - SPEECH OUTPUT: '(.*?)'( voice=\\S+)? ?(\\{.*\\})?$"));
    qsizetype end;
    // A last line without its newline stays in `partial_` until a later call. For example, "a\nb"
    // parses "a" and keeps "b".
    while ((end = partial_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(partial_.first(end));
        partial_.remove(0, end + 1);
        if (const QRegularExpressionMatch m = speech.match(line); m.hasMatch())
            said_.append(m.captured(1));
    }
    return said_;
}

int OrcaSpeech::Count(const QString& utterance, qsizetype from)
{
    const QString wanted = utterance.trimmed();
    // Orca may add a full stop, so wanted "Tab" also matches a said "Tab.".
    const QString stopped = wanted + u'.';
    int n = 0;
    for (const QString& s : Said().mid(from)) {
        const QString said = s.trimmed();
        // The bool adds 1 for each match.
        n += said == wanted || said == stopped;
    }
    return n;
}

bool OrcaSpeech::WaitFor(const QString& utterance, int times, int ms, qsizetype from)
{
    return RunUntil([&] { return Count(utterance, from) >= times; }, ms);
}

bool OrcaSpeech::WaitUntilIdle(int ms)
{
    // The size starts at -1, so the first check always arms the half-second timer. Each later
    // change in the log's size re-arms it, so it only expires after 500 ms without growth. A
    // missing log reads as size 0.
    qint64 size = -1;
    QDeadlineTimer still;
    return RunUntil(
        [&] {
            const qint64 now = QFileInfo(path_).size();
            if (now != size) {
                size = now;
                still.setRemainingTime(500);
            }
            return still.hasExpired();
        },
        ms);
}

QString OrcaSpeech::Transcript()
{
    return Said().join(u'\n');
}

QString Notification(const QString& sentence)
{
    return QStringLiteral("notification ") + sentence;
}

// Counts taken later start after the utterances already said now.
SpokenSentences::SpokenSentences(OrcaSpeech& orca) : orca_(orca), since_(orca.Said().size()) {}

void SpokenSentences::Follow(kv::TextBox* box)
{
    note(box->Text());
    box->Change = [this, box] { note(box->Text()); };
}

void SpokenSentences::note(const QString& text)
{
    // A text of blanks only is not recorded.
    if (!text.trimmed().isEmpty())
        written_ << text;
}

bool SpokenSentences::Heard(const QString& when, QString& failure)
{
    // `checked_` persists between calls, so each call waits only for the sentences written since
    // the last one.
    for (; checked_ < written_.size(); ++checked_) {
        const QString& sentence = written_.at(checked_);
        // A sentence's occurrences up to this point are the times needed. For "Bien", "Mal",
        // "Bien", the third check waits for "Bien" to be heard twice.
        const int times = int(written_.first(checked_ + 1).count(sentence));
        if (!orca_.WaitFor(Notification(sentence), times, 10000, since_)) {
            failure = QStringLiteral("%1: «%2» written %3 times, heard %4 times:\n%5")
                          .arg(when, sentence)
                          .arg(times)
                          .arg(orca_.Count(Notification(sentence), since_))
                          .arg(orca_.Transcript());
            return false;
        }
    }
    return true;
}

QString SpokenSentences::Tally()
{
    // Waiting until Orca is idle first lets late repeats show up. Equality is required, so an
    // extra hearing fails too.
    if (!orca_.WaitUntilIdle())
        return QStringLiteral("Orca never fell quiet:\n") + orca_.Transcript();
    for (const QString& sentence : std::as_const(written_))
        if (const int heard = orca_.Count(Notification(sentence), since_); heard != written_.count(sentence))
            return QStringLiteral("«%1» written %2 times, heard %3 times:\n%4")
                .arg(sentence)
                .arg(written_.count(sentence))
                .arg(heard)
                .arg(orca_.Transcript());
    return {};
}

bool RunUntil(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The poll ends the loop when `done` holds or the deadline passes. With no `done`, only
        // the deadline ends it.
        if ((done && done()) || deadline.hasExpired())
            loop.quit();
    });
    poll.start(5);
    // When `done` already holds, the loop is never entered. With an empty `done`, as from Run, it
    // always runs the full `ms` and returns false.
    if (!done || !done())
        loop.exec();
    return done && done();
}

void Run(int ms)
{
    RunUntil({}, ms);
}

namespace {

// Whether a key other than a modifier has reached the widget watched.
class KeyArrival final : public QObject {
public:
    bool arrived = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta
                && key != Qt::Key_AltGr)
                arrived = true;
        }
        // Returning false lets every event through unchanged. The filter only watches.
        return false;
    }
};

// xdotool's words for one key, a modifier held down round it and let go
// half a second later, as a hand does: a screen reader takes the key's
// meaning from the keys down as it deals with what the key did, and a
// modifier let go at once makes it a plain key.
QStringList XdotoolWords(const QString& key)
{
    const qsizetype plus = key.lastIndexOf(u'+');
    // A key with no '+', or with '+' only in first place (the "+" key itself), is pressed plainly.
    // "ctrl+shift+Left" becomes keydown ctrl, keydown shift, key Left, sleep 0.5, keyup shift,
    // keyup ctrl.
    if (plus <= 0)
        return {QStringLiteral("key"), key};
    const QStringList held = key.left(plus).split(u'+');
    QStringList words;
    for (const QString& h : held)
        words << QStringLiteral("keydown") << h;
    words << QStringLiteral("key") << key.mid(plus + 1) << QStringLiteral("sleep") << QStringLiteral("0.5");
    for (auto h = held.crbegin(); h != held.crend(); ++h)
        words << QStringLiteral("keyup") << *h;
    return words;
}

bool RunXdotool(const QStringList& args)
{
    QProcess xdotool;
    QEventLoop loop;
    QObject::connect(&xdotool, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&xdotool, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Ten seconds at most. A run still going after that is killed and counts as a failure.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    xdotool.start(QStringLiteral("xdotool"), args);
    // A process that failed to start is already NotRunning, so the loop is skipped.
    if (xdotool.state() != QProcess::NotRunning)
        loop.exec();
    if (xdotool.state() != QProcess::NotRunning) {
        xdotool.kill();
        xdotool.waitForFinished(2000);
        return false;
    }
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

} // namespace

bool PressRealKeys(const QStringList& keys)
{
    for (const QString& key : keys) {
        // The QPointer turns null if the widget is deleted while waiting. That ends the wait as if
        // the key had arrived, and the filter is not removed from a gone widget.
        QPointer<QWidget> focus = QApplication::focusWidget();
        if (!focus)
            return false;
        KeyArrival arrival;
        focus->installEventFilter(&arrival);
        const bool pressed = RunXdotool(XdotoolWords(key)) && RunUntil([&] { return arrival.arrived || !focus; }, 10000);
        if (focus)
            focus->removeEventFilter(&arrival);
        if (!pressed)
            return false;
    }
    return true;
}

} // namespace kv::testing
