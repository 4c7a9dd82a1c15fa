// What a pupil who uses the screen reader Orca hears in the fraction sum
// window, worked with real keys: the operation read on opening and on F3,
// the fraction with the focus on F2 and as Ctrl+Right moves to the next one,
// and the verdict of a wrong answer checked twice, each spoken as it is
// written into the reading box or the verdict box, once, a repeat made to
// differ by its blank too. Runs under common/testing/orca-session.sh.

#include "common/testing/orca.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "common/testing/watchdog.h"
#include "kalvori4/app.h"
#include "kalvori4/sumadefracciones.h"

#include <QAccessible>
#include <QTest>

using kalvori4::App;
using kalvori4::Form2;
using kv::testing::OrcaSpeech;
using kv::testing::PressRealKeys;
using kv::testing::RunUntil;
using kv::testing::SpokenSentences;

class TestOperacionesOrca : public QObject {
    Q_OBJECT

private slots:
    void sumWorkedWithTheKeys()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        OrcaSpeech orca;
        QVERIFY2(orca.Listening(), "run under common/testing/orca-session.sh");
        QVERIFY(RunUntil([] { return QAccessible::isActive(); }, 10000));
        kv::testing::ProgramSeams seams(App());
        for (int n : {3, 7, 5, 7}) // 3/7 + 5/7
            seams.random.Push(kv::testing::RndPara(n, 9, 2));
        Form2& f = App().Get<Form2>();

        // Every text the window writes into either box, in order.
        SpokenSentences frases(orca);
        QVERIFY(orca.WaitUntilIdle());
        f.Show(kv::Modal);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" tres séptimos+cinco séptimos="));
        frases.Follow(f.TBMensajes);
        frases.Follow(f.Text3);
        f.window()->activateWindow();
        QVERIFY(RunUntil([&] { return f.window()->isActiveWindow(); }, 10000));
        QVERIFY(f.Text1[0]->HasFocus());
        QString fallo;
        QVERIFY2(frases.Heard(QStringLiteral("on opening"), fallo), qPrintable(fallo));

        // The operation twice, the next fraction, the one with the focus,
        // the result's; the result 1/1 typed and checked twice.
        const QStringList teclas{"F3",  "F3",  "ctrl+Right", "F2",    "ctrl+Right",
                                 "1",   "Tab", "1",          "Return", "Return"};
        kv::testing::Watchdog watch(std::chrono::seconds(5));
        for (const QString& tecla : teclas) {
            watch.Doing(tecla + QStringLiteral(" was pressed"));
            QVERIFY2(PressRealKeys({tecla}), qPrintable(tecla));
            // Each sentence as it is written, before the next key.
            QVERIFY2(frases.Heard(tecla, fallo), qPrintable(fallo));
        }
        QCOMPARE(frases.Written(),
                 (QStringList{" tres séptimos+cinco séptimos=", "tres séptimos+cinco séptimos=",
                              " tres séptimos+cinco séptimos=", "cinco séptimos", " cinco séptimos",
                              "cero ceros", "Resultado incorrecto", " Resultado incorrecto"}));

        // Each as many times as it was written, none more.
        const QString cuenta = frases.Tally();
        QVERIFY2(cuenta.isEmpty(), qPrintable(cuenta));
    }
};

QTEST_MAIN(TestOperacionesOrca)
#include "test_operaciones_orca.moc"
