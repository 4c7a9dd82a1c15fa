// What a screen reader hears of a text box: its text changes raise Qt's
// accessibility events, its accessible text is its text, a spoken box
// announces each new text, and a change of a read-only box reaches a
// listener of the AT-SPI registry. What a tool writes into a box over the
// bus comes in as a paste, and the word it asks for at the end of a line is
// answered. Runs under
// common/testing/screenreader-session.sh (Xvfb, D-Bus and the AT-SPI bus).

#include "common/program.h"
#include "common/testing/testkit.h"
#include "common/testing/watchdog.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <functional>

using namespace kv;

namespace {

// A window with the message boxes that learning windows write into.
class Mensajes : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<TextBox> TBMens; // one line, read-only, as the screen reader's box
    QPointer<TextBox> Text1;  // several lines, read-only
    QPointer<TextBox> Respuesta; // where the pupil writes

protected:
    void Design() override
    {
        SetClientSize(8000, 3000);
        TBMens = New<TextBox>(QStringLiteral("TBMens"), 0, 500, 8000, 495);
        TBMens->SetLocked(true);
        TBMens->SetBorderStyle(0);
        TBMens->SetAlignment(AlignCenter);
        TBMens->SetHideSelection(false);
        Text1 = NewIn<TextBox>(nullptr, QStringLiteral("Text1"), 0, 1200, 8000, 1200, true);
        Text1->SetLocked(true);
        Respuesta = New<TextBox>(QStringLiteral("Respuesta"), 0, 2500, 3000, 400);
    }
};

// The text events Qt raised, as "object: kind [inserted text]".
QStringList& Heard()
{
    static QStringList heard;
    return heard;
}

void Record(QAccessibleEvent* e)
{
    // The event comes from the inner editor; the box is its parent.
    QObject* editor = e->object();
    const QString object = editor && editor->parent() ? editor->parent()->objectName() : QString();
    switch (e->type()) {
    case QAccessible::TextInserted:
        Heard() << object + QStringLiteral(": inserted [")
                       + static_cast<QAccessibleTextInsertEvent*>(e)->textInserted() + u']';
        break;
    case QAccessible::TextRemoved:
        Heard() << object + QStringLiteral(": removed");
        break;
    case QAccessible::TextUpdated:
        Heard() << object + QStringLiteral(": updated [")
                       + static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted() + u']';
        break;
    default:
        break;
    }
}

// The sentences of the notifications that came into view.
QStringList& Notified()
{
    static QStringList notified;
    return notified;
}

void RecordNotifications(QAccessibleEvent* e)
{
    if (e->type() != QAccessible::ObjectShow)
        return;
    if (QAccessibleInterface* a = e->accessibleInterface(); a && a->role() == QAccessible::Notification)
        Notified() << a->text(QAccessible::Name);
}

QString AccessibleText(TextBox* box)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->focusWidget());
    if (!a || !a->textInterface())
        return QStringLiteral("<no accessible text>");
    QAccessibleTextInterface* t = a->textInterface();
    return t->text(0, t->characterCount());
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::Seams> seams;
    std::unique_ptr<Program> program;

    Mensajes& shown()
    {
        Mensajes& m = program->Get<Mensajes>();
        if (!m.IsLoaded())
            m.Show();
        return m;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        seams = std::make_unique<testing::Seams>();
        program = std::make_unique<Program>(QStringLiteral("prueba"));
        program->QuitHook = [] {};
        QVERIFY(testing::ShowAndActivate(shown()));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void cleanupTestCase()
    {
        program.reset();
        seams.reset();
    }

    void textChangesRaiseTextEvents_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("one line") << false;
        QTest::newRow("several lines") << true;
    }
    void textChangesRaiseTextEvents()
    {
        QFETCH(bool, multiLine);
        Mensajes& m = shown();
        TextBox* box = multiLine ? m.Text1.data() : m.TBMens.data();
        const QString name = box->Name;
        const QString message = QStringLiteral("Centenas 1 + 0 =  ");

        Heard().clear();
        QAccessible::installUpdateHandler(&Record);
        box->SetText(message);
        const QStringList first = Heard();
        // The same sentence with a leading blank, so that it is spoken again.
        Heard().clear();
        box->SetText(u' ' + message);
        const QStringList second = Heard();
        QAccessible::installUpdateHandler(nullptr);

        QVERIFY2(first.contains(name + QStringLiteral(": inserted [") + message + u']')
                     || first.contains(name + QStringLiteral(": updated [") + message + u']'),
                 qPrintable(first.join(u'|')));
        QVERIFY2(!second.isEmpty(), "a leading blank raised no event");
        QCOMPARE(AccessibleText(box), u' ' + message);
        QCOMPARE(QAccessible::queryAccessibleInterface(box->focusWidget())->text(QAccessible::Value),
                 u' ' + message);
    }

    // A spoken box has each new text the code gives it announced, once, as
    // a notification that comes into view; nothing else is announced.
    void spokenBoxAnnouncesEachNewText()
    {
        Mensajes& m = shown();
        m.TBMens->SetSpoken(true);
        m.Respuesta->SetSpoken(true);
        const QStringList tabOrder = testing::TabOrder(m.Respuesta);
        const QString units = QStringLiteral("Unidades 3 + 5 =  ");
        const struct {
            const char* what;
            std::function<void()> act;
            QStringList announced;
        } steps[] = {
            {"a sentence", [&] { m.TBMens->SetText(units); }, {units}},
            {"the same again", [&] { m.TBMens->SetText(units); }, {}},
            {"the same with a leading blank", [&] { m.TBMens->SetText(u' ' + units); }, {u' ' + units}},
            {"an empty text", [&] { m.TBMens->SetText(QString()); }, {}},
            {"text put in place of the selection",
             [&] {
                 m.TBMens->SetText(QStringLiteral("ab"));
                 m.TBMens->SetSelStart(2);
                 m.TBMens->SetSelText(QStringLiteral("c"));
             },
             {QStringLiteral("ab"), QStringLiteral("abc")}},
            {"a handler writing in its turn",
             [&] {
                 m.TBMens->Change = [&] {
                     if (m.TBMens->Text() == QStringLiteral("x"))
                         m.TBMens->SetText(QStringLiteral("y"));
                 };
                 m.TBMens->SetText(QStringLiteral("x"));
                 m.TBMens->Change = nullptr;
             },
             {QStringLiteral("x"), QStringLiteral("y")}},
            {"the pupil typing and pasting",
             [&] {
                 m.Respuesta->SetFocus();
                 testing::TypeText(m.Respuesta, QStringLiteral("12"));
                 testing::PasteBy(m.Respuesta, testing::PasteWay::CtrlV, QStringLiteral("3"));
                 testing::PressKey(m.Respuesta, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
             },
             {}},
            {"a box that is not spoken", [&] { m.Text1->SetText(units); }, {}},
        };
        for (const auto& step : steps) {
            Notified().clear();
            QAccessible::installUpdateHandler(&RecordNotifications);
            step.act();
            QAccessible::installUpdateHandler(nullptr);
            QVERIFY2(Notified() == step.announced, qPrintable(QString::fromLatin1(step.what) + QStringLiteral(": ")
                                                              + Notified().join(u'|')));
        }
        // The notifications take no place among the controls.
        QCOMPARE(testing::TabOrder(m.Respuesta), tabOrder);
        QVERIFY(m.Respuesta->HasFocus());
        m.TBMens->SetSpoken(false);
        m.Respuesta->SetSpoken(false);
    }

    void readOnlyTextChangeReachesAtSpiListener()
    {
        TextBox* box = shown().TBMens;
        QProcess listener;
        listener.setProcessChannelMode(QProcess::SeparateChannels);
        listener.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KV_ATSPI_LISTENER), QStringLiteral("60")});
        QVERIFY2(listener.waitForStarted(5000), qPrintable(listener.errorString()));
        QString heard;
        auto listen = [&] {
            heard += QString::fromUtf8(listener.readAllStandardOutput());
            return heard;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listen().contains(QStringLiteral("ready\n")) || listener.state() == QProcess::NotRunning,
                                  qPrintable(QString::fromUtf8(listener.readAllStandardError())), 20000);
        QVERIFY2(listener.state() == QProcess::Running, qPrintable(QString::fromUtf8(listener.readAllStandardError())));

        // The application learns of the new listener through the registry a
        // moment later: say new sentences until one is heard.
        QString expected;
        bool reached = false;
        for (int i = 0; i < 40 && !reached; ++i) {
            const QString message = QStringLiteral("Unidades 3 + 5 = %1").arg(i);
            box->SetText(message);
            // The inserted text, then the role, then the whole text read back.
            expected = QStringLiteral("object:text-changed:insert\t") + message + u'\t';
            QElapsedTimer t;
            t.start();
            while (!reached && t.elapsed() < 500) {
                QTest::qWait(20);
                for (const QString& line : listen().split(u'\n'))
                    reached = reached || (line.startsWith(expected) && line.endsWith(u'\t' + message));
            }
        }
        listener.closeWriteChannel();
        if (!listener.waitForFinished(5000)) {
            listener.kill();
            listener.waitForFinished(2000);
        }
        QVERIFY2(reached, qPrintable(QStringLiteral("expected %1 in:\n%2%3")
                                         .arg(expected, heard, QString::fromUtf8(listener.readAllStandardError()))));
    }

    // An on-screen keyboard or a dictation tool writes into the box the
    // pupil answers in, over the accessibility bus: a line break comes in
    // as a blank, a control character not at all, and Ctrl+Z takes the
    // whole of it back.
    void aToolWritingOverTheBusComesInAsAPaste()
    {
        TextBox* box = shown().Respuesta;
        box->SetText(QStringLiteral("12"));
        box->SetSelStart(2);
        QProcess writer;
        writer.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(KV_ATSPI_WRITER), QString::number(QCoreApplication::applicationPid()),
                      QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("x\\x01\\ny")});
        QVERIFY2(writer.waitForStarted(5000), qPrintable(writer.errorString()));
        // The program answers the tool from its event loop.
        QTRY_VERIFY_WITH_TIMEOUT(writer.state() == QProcess::NotRunning, 60000);
        QVERIFY2(writer.exitCode() == 0, qPrintable(QString::fromUtf8(writer.readAllStandardError())));
        QCOMPARE(box->Text(), QStringLiteral("12x y"));
        testing::PressKey(box, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(box->Text(), QStringLiteral("12"));
    }

    // A screen reader asks the box the pupil typed «12» in for the word at
    // its end, where the caret stands, over the bus: the program answers
    // at once, the word with its range.
    void theWordAtTheEndOfALineIsAnsweredOverTheBus()
    {
        TextBox* box = shown().Respuesta;
        box->SetText(QString());
        box->SetFocus();
        testing::TypeText(box, QStringLiteral("12"));
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(KV_ATSPI_READER), QString::number(QCoreApplication::applicationPid()),
                      QStringLiteral("12"), QStringLiteral("2")});
        QVERIFY2(reader.waitForStarted(5000), qPrintable(reader.errorString()));
        // The program answers from its event loop; a hang there ends the
        // run.
        testing::Watchdog watchdog;
        watchdog.Doing(QStringLiteral("a tool asked the word at the end of «12» over the bus"));
        QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 60000);
        QVERIFY2(reader.exitCode() == 0, qPrintable(QString::fromUtf8(reader.readAllStandardError())));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("«12» 0 2"));
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
