// What a pupil who uses the screen reader Orca hears in the fraction sum
// window, worked with real keys: the operation read on opening and on F3,
// the fraction with the focus on F2 and as Ctrl+Right moves to the next one,
// and the verdict of a wrong answer checked twice, each spoken as it is
// written into the reading box or the verdict box, once, a repeat made to
// differ by its blank too. Runs under common/testing/orca-session.sh.

#include "common/testing/orca.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "kalvori4/app.h"
#include "kalvori4/sumadefracciones.h"

#include <QAccessible>
#include <QTest>

using kalvori4::App;
using kalvori4::Form2;
using kv::testing::OrcaSpeech;
using kv::testing::PressRealKeys;
using kv::testing::RunUntil;

namespace {

// What Orca says as a sentence written for the pupil comes.
QString Aviso(const QString& frase)
{
    return QStringLiteral("notification ") + frase;
}

} // namespace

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
        QStringList escritas;
        QVERIFY(orca.WaitUntilIdle());
        f.Show(kv::Modal);
        f.TBMensajes->Change = [&] { escritas << f.TBMensajes->Text(); };
        f.Text3->Change = [&] { escritas << f.Text3->Text(); };
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" tres séptimos+cinco séptimos="));
        escritas << f.TBMensajes->Text();
        f.window()->activateWindow();
        QVERIFY(RunUntil([&] { return f.window()->isActiveWindow(); }, 10000));
        QVERIFY(f.Text1[0]->HasFocus());
        QVERIFY2(orca.WaitFor(Aviso(escritas.first())),
                 qPrintable(QStringLiteral("on opening: «%1» not heard in:\n%2").arg(escritas.first(), orca.Transcript())));

        // The operation twice, the next fraction, the one with the focus,
        // the result's; the result 1/1 typed and checked twice.
        const QStringList teclas{"F3",  "F3",  "ctrl+Right", "F2",    "ctrl+Right",
                                 "1",   "Tab", "1",          "Return", "Return"};
        kv::testing::HangWatch watch;
        for (const QString& tecla : teclas) {
            watch.Doing(tecla + QStringLiteral(" was pressed"));
            const qsizetype antes = escritas.size();
            QVERIFY2(PressRealKeys({tecla}), qPrintable(tecla));
            // Each sentence as it is written, before the next key.
            for (qsizetype i = antes; i < escritas.size(); ++i) {
                const QString& frase = escritas.at(i);
                QVERIFY2(orca.WaitFor(Aviso(frase), int(escritas.first(i + 1).count(frase))),
                         qPrintable(QStringLiteral("%1: «%2» not heard in:\n%3").arg(tecla, frase, orca.Transcript())));
            }
        }
        QCOMPARE(escritas,
                 (QStringList{" tres séptimos+cinco séptimos=", "tres séptimos+cinco séptimos=",
                              " tres séptimos+cinco séptimos=", "cinco séptimos", " cinco séptimos",
                              "cero ceros", "Resultado incorrecto", " Resultado incorrecto"}));

        // Once the last is heard, every one before it is, and each as many
        // times as it was written.
        QVERIFY(orca.WaitUntilIdle());
        for (const QString& frase : escritas)
            QVERIFY2(orca.Count(Aviso(frase)) == escritas.count(frase),
                     qPrintable(QStringLiteral("«%1» written %2 times, heard %3 times:\n%4")
                                    .arg(frase)
                                    .arg(escritas.count(frase))
                                    .arg(orca.Count(Aviso(frase)))
                                    .arg(orca.Transcript())));
    }
};

QTEST_MAIN(TestOperacionesOrca)
#include "test_operaciones_orca.moc"
