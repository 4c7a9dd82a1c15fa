// The one-line answer box of "Lectura y escritura de números" under the
// screen reader Orca, worked with real keys: the word-jump keys, which make
// Orca ask the box for the word at the end of its text, leave the program
// answering. Runs under common/testing/orca-session.sh.

#include "common/testing/orca.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "common/testing/watchdog.h"
#include "kalvori1/app.h"
#include "kalvori1/lecturaescritura.h"

#include <QAccessible>
#include <QTest>

using kalvori1::App;
using kalvori1::Form2;
using kv::testing::PressRealKeys;
using kv::testing::RunUntil;

class TestLecturaEscrituraOrca : public QObject {
    Q_OBJECT

private slots:
    void wordJumpsInTheAnswer()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        kv::testing::OrcaSpeech orca;
        QVERIFY2(orca.Listening(), "run under common/testing/orca-session.sh");
        QVERIFY(RunUntil([] { return QAccessible::isActive(); }, 10000));
        kv::testing::ProgramSeams seams(App());
        seams.random.Push(kv::testing::RndParaCifras(2345, 4));
        Form2& f = App().Get<Form2>();
        QVERIFY(orca.WaitUntilIdle());
        f.Show(kv::Modal);
        f.window()->activateWindow();
        QVERIFY(RunUntil([&] { return f.window()->isActiveWindow(); }, 10000));
        kv::TextBox* respuesta = f.CajaRespuesta();
        QCOMPARE(respuesta, f.Text3.data());
        QVERIFY(!respuesta->MultiLine());

        kv::testing::Watchdog watch(std::chrono::seconds(5));
        watch.Doing(QStringLiteral("Tab went to the answer box"));
        for (int i = 0; i < 12 && !respuesta->HasFocus(); ++i)
            QVERIFY(PressRealKeys({QStringLiteral("Tab")}));
        QVERIFY(respuesta->HasFocus());
        watch.Doing(QStringLiteral("«12» was typed"));
        QVERIFY(PressRealKeys({QStringLiteral("1"), QStringLiteral("2")}));
        QVERIFY(RunUntil([&] { return respuesta->Text() == QStringLiteral("12"); }, 10000));
        QVERIFY(orca.WaitUntilIdle());

        // Ctrl+Left from the end, and Home then Ctrl+Right to the end: each
        // key moves the caret, and Orca reads where it went.
        const struct {
            const char* key;
            int caret;
        } jumps[] = {{"ctrl+Left", 0}, {"End", 2}, {"Home", 0}, {"ctrl+Right", 2}};
        for (const auto& jump : jumps) {
            const QString key = QString::fromLatin1(jump.key);
            watch.Doing(key + QStringLiteral(" was pressed in «12» and Orca read it"));
            const qsizetype said = orca.Said().size();
            QVERIFY2(PressRealKeys({key}), qPrintable(key));
            QVERIFY2(RunUntil([&] { return respuesta->SelStart() == jump.caret; }, 10000), qPrintable(key));
            QVERIFY2(RunUntil([&] { return orca.Said().size() > said; }, 10000), qPrintable(key));
            QVERIFY(orca.WaitUntilIdle());
        }
        // And the program still answers the pupil: Enter presses "Hecho".
        watch.Doing(QStringLiteral("Enter was pressed"));
        QVERIFY(PressRealKeys({QStringLiteral("Return")}));
        QVERIFY(RunUntil([&] { return f.Text4->Text() == QStringLiteral("valor incorrecto"); }, 10000));
    }
};

QTEST_MAIN(TestLecturaEscrituraOrca)
#include "test_lecturaescritura_orca.moc"
