#include "common/testing/testkit.h"

#include <QApplication>
#include <QTest>

namespace kv::testing {

int RecordingDialogs::MsgBox(QWidget*, const QString& prompt, int buttons, const QString& title)
{
    Shown s{prompt, buttons, title, {}};
    messages.append(s);
    if (onMessage)
        onMessage(s);
    if (!msgAnswers.empty()) {
        const int a = msgAnswers.front();
        msgAnswers.pop_front();
        return a;
    }
    switch (buttons & 0x0F) {
    case mb::AbortRetryIgnore: return mb::Abort;
    case mb::YesNoCancel:
    case mb::YesNo: return mb::Yes;
    case mb::RetryCancel: return mb::Retry;
    default: return mb::OK;
    }
}

QString RecordingDialogs::InputBox(QWidget*, const QString& prompt, const QString& title, const QString& defaultText)
{
    inputs.append(Shown{prompt, 0, title, defaultText});
    if (inputAnswers.empty())
        return QString();
    QString a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

void RecordingPlayer::Stop() { log_->append(QStringLiteral("Stop")); }

void RecordingPlayer::Open(const QString& path) { log_->append(QStringLiteral("Open(%1)").arg(path)); }

void RecordingPlayer::Put(Setting setting, std::int32_t value, bool)
{
    log_->append(QStringLiteral("%1 = %2")
                     .arg(setting == Setting::Balance ? QStringLiteral("Balance") : QStringLiteral("Volume"))
                     .arg(value));
}

namespace {
template <class Base, class T> T& InstallAs(void (*setter)(std::unique_ptr<Base>))
{
    auto p = std::make_unique<T>();
    T& ref = *p;
    setter(std::move(p));
    return ref;
}
} // namespace

Seams::Seams()
    : dialogs(InstallAs<Dialogs, RecordingDialogs>(&SetDialogs)),
      clock(InstallAs<Clock, FixedClock>(&SetClock)),
      random(InstallAs<RandomSource, ScriptedRandom>(&SetRandom))
{
    SetPlayerFactory([log = playerLog_](QObject* parent) { return new RecordingPlayer(parent, log); });
    SetModalRunner([this](Form& f) {
        const QString name = QString::fromLatin1(f.metaObject()->className()).section(u':', -1);
        modalShown.append(name);
        auto it = onModal.find(name);
        if (it != onModal.end() && it->second)
            it->second(f);
    });
}

Seams::~Seams()
{
    SetModalRunner(nullptr);
    SetPlayerFactory(nullptr);
    SetDialogs(nullptr);
    SetClock(nullptr);
    SetRandom(nullptr);
}

ProgramSeams::ProgramSeams(Program& p, const QString& dataFolder) : program(p)
{
    program.Reset();
    program.QuitHook = [this] { ++quits; };
    if (!dataFolder.isEmpty())
        program.SetDataFolder(dataFolder);
}

ProgramSeams::~ProgramSeams()
{
    program.Reset();
    program.QuitHook = [] {};
}

void PressKey(Control* c, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text)
{
    QWidget* w = c ? c->focusWidget() : nullptr;
    if (!w)
        return;
    QString t = text;
    if (t.isEmpty() && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(mods & Qt::ControlModifier))
        t = QString(QChar(key)).toLower();
    if (key == Qt::Key_Return)
        t = QStringLiteral("\r");
    QKeyEvent press(QEvent::KeyPress, key, mods, t);
    QApplication::sendEvent(w, &press);
    if (QPointer<QWidget> alive(w); alive) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, t);
        QApplication::sendEvent(w, &release);
    }
}

void TypeText(Control* c, const QString& text)
{
    for (QChar ch : text) {
        Qt::Key key = Qt::Key(ch.toUpper().unicode());
        if (ch == u'\r' || ch == u'\n')
            key = Qt::Key_Return;
        PressKey(c, key, Qt::NoModifier, QString(ch));
    }
}

QStringList TabOrder(Control* from)
{
    QStringList names;
    QWidget* start = from ? from->focusWidget() : nullptr;
    QWidget* w = start;
    while (w) {
        if (Control* c = Control::Of(w); c && c->focusWidget() == w && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled())
            names << c->widget()->objectName();
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    return names;
}

bool ShowAndActivate(Form& form, int mode)
{
    form.Show(mode);
    if (!form.window())
        return false;
    form.window()->activateWindow();
    return QTest::qWaitForWindowActive(form.window());
}

QStringList CutCaptions(Program& program)
{
    QStringList cut;
    for (const QString& name : program.WindowNames()) {
        Form* form = program.WindowByName(name);
        if (!form)
            continue;
        form->Show();
        if (!form->IsLoaded())
            continue;
        for (Control* c : form->Controls()) {
            bool whole = true;
            if (auto* b = dynamic_cast<CommandButton*>(c))
                whole = b->CaptionWhole();
            else if (auto* k = dynamic_cast<CheckBox*>(c))
                whole = k->CaptionWhole();
            else if (auto* o = dynamic_cast<OptionButton*>(c))
                whole = o->CaptionWhole();
            if (!whole)
                cut << QStringLiteral("%1.%2: %3").arg(name, c->widget()->objectName(), c->AccessCaption());
        }
        form->Destroy();
    }
    return cut;
}

} // namespace kv::testing
