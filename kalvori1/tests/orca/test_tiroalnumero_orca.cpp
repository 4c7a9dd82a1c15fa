// What a pupil who uses the screen reader Orca hears in "Tiro al número":
// the number in words as the game opens, and again at every «r» pressed on
// the real keyboard while a target has the focus (the window makes the text
// differ by a leading blank each time), each spoken once, as it is written.
// Runs under common/testing/orca-session.sh.

#include "common/testing/orca.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "kalvori1/app.h"
#include "kalvori1/tiroalnumero.h"

#include <QAccessible>
#include <QTest>

using kalvori1::App;
using kalvori1::Form7;
using kv::testing::OrcaSpeech;
using kv::testing::PressRealKeys;
using kv::testing::RunUntil;
using kv::testing::SpokenSentences;

class TestTiroAlNumeroOrca : public QObject {
    Q_OBJECT

private slots:
    void rereadOnATarget()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        OrcaSpeech orca;
        QVERIFY2(orca.Listening(), "run under common/testing/orca-session.sh");
        QVERIFY(RunUntil([] { return QAccessible::isActive(); }, 10000));
        kv::testing::ProgramSeams seams(App());
        for (int c : {1, 2, 3, 4})
            seams.random.Push(kv::testing::RndPara(c, 10, 0));
        Form7& f = App().Get<Form7>();

        SpokenSentences frases(orca);
        QVERIFY(orca.WaitUntilIdle());
        f.Show(kv::Modal);
        // The flight moves only at the test's ticks.
        f.Timer1->SetInterval(600000);
        f.Timer2->SetInterval(600000);
        QCOMPARE(f.Text2->Text(), QStringLiteral("mil doscientos treinta y cuatro"));
        frases.Follow(f.Text2);
        f.window()->activateWindow();
        QVERIFY(RunUntil([&] { return f.window()->isActiveWindow(); }, 10000));
        QString fallo;
        QVERIFY2(frases.Heard(QStringLiteral("on opening"), fallo), qPrintable(fallo));

        // The first target flies in lane 1 until it takes the focus.
        for (int tick = 0; tick < 200 && !f.tbDiana[0]->HasFocus(); ++tick) {
            f.Timer1->Tick();
            kv::testing::Run(0);
        }
        QVERIFY(f.tbDiana[0]->HasFocus());
        QVERIFY(orca.WaitUntilIdle());

        // «r» three times: the words again, with and without the blank.
        for (int vez = 1; vez <= 3; ++vez) {
            QVERIFY(PressRealKeys({QStringLiteral("r")}));
            QVERIFY2(frases.Heard(QStringLiteral("«r» pressed %1 times").arg(vez), fallo), qPrintable(fallo));
        }
        QCOMPARE(frases.Written(), (QStringList{"mil doscientos treinta y cuatro", " mil doscientos treinta y cuatro",
                                                "mil doscientos treinta y cuatro", " mil doscientos treinta y cuatro"}));

        // Each as many times as it was written, none more.
        const QString cuenta = frases.Tally();
        QVERIFY2(cuenta.isEmpty(), qPrintable(cuenta));
    }
};

QTEST_MAIN(TestTiroAlNumeroOrca)
#include "test_tiroalnumero_orca.moc"
