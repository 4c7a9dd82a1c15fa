// What a pupil who uses the screen reader Orca hears in "Aprendo a sumar"
// and "Aprendo a restar", worked with real keys: the working area says what
// it is for when Tab reaches it, and every sentence the window writes for
// the pupil is spoken as it is written, once, a repeated one too (the
// window makes it differ by a blank). Runs under
// common/testing/orca-session.sh.

#include "common/testing/orca.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "kalvori2/app.h"
#include "kalvori2/aprendoarestar.h"
#include "kalvori2/aprendoasumar.h"

#include <QAccessible>
#include <QTest>

using kalvori2::App;
using kalvori2::VentanaAprendo;
using kv::testing::OrcaSpeech;
using kv::testing::PressRealKeys;
using kv::testing::RunUntil;
using kv::testing::SpokenSentences;

class TestAprendoOrca : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;
    OrcaSpeech orca;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(orca.Listening(), "run under common/testing/orca-session.sh");
        QVERIFY(RunUntil([] { return QAccessible::isActive(); }, 10000));
    }

    void workedWithTheKeys_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<QStringList>("teclas");
        // 47 + 25 from the hundreds: the operation again, the tens read
        // three times in a row, a digit out of turn, the units, a wrong
        // digit, the right one, the tens again, the carry forgotten, the
        // right digit, which finishes and brings the next operation.
        QTest::newRow("Aprendo a sumar")
            << false << 47 << 25
            << QStringList{"Up", "Right", "Down", "space", "9", "Right", "5", "2", "Left", "6", "7"};
        QTest::newRow("Aprendo a restar")
            << true << 52 << 17 << QStringList{"Up", "Right", "Right", "Down", "4", "5"};
    }
    void workedWithTheKeys()
    {
        QFETCH(bool, resta);
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(QStringList, teclas);
        seams = std::make_unique<kv::testing::ProgramSeams>(App());
        seams->random.Push({kv::testing::RndParaCifras(n1, 3), kv::testing::RndParaCifras(n2, 3),
                            kv::testing::RndParaCifras(31, 3), kv::testing::RndParaCifras(12, 3)});
        VentanaAprendo& f = resta ? static_cast<VentanaAprendo&>(App().Get<kalvori2::FormRestar>())
                                  : static_cast<VentanaAprendo&>(App().Get<kalvori2::FormSumar>());
        SpokenSentences frases(orca);
        QVERIFY(orca.WaitUntilIdle());
        f.Show(kv::Modal);
        frases.Follow(f.TBMens);
        f.window()->activateWindow();
        QVERIFY(RunUntil([&] { return f.window()->isActiveWindow(); }, 10000));

        // Tab to the working area: Orca says its name.
        for (int i = 0; i < 6 && !f.Picture1->HasFocus(); ++i)
            QVERIFY(PressRealKeys({QStringLiteral("Tab")}));
        QVERIFY(f.Picture1->HasFocus());
        const QString nombre = QStringLiteral("Operación: usa las flechas y las cifras");
        QVERIFY2(RunUntil([&] {
                     for (const QString& s : orca.Said())
                         if (s.startsWith(nombre))
                             return true;
                     return false;
                 }, 10000),
                 qPrintable(orca.Transcript()));

        // Each sentence as it is written, before the next key; each as
        // many times as it was written, none more.
        QString fallo;
        for (const QString& tecla : teclas) {
            QVERIFY(PressRealKeys({tecla}));
            QVERIFY2(frases.Heard(tecla, fallo), qPrintable(fallo));
        }
        const QString cuenta = frases.Tally();
        QVERIFY2(cuenta.isEmpty(), qPrintable(cuenta));
    }
    void cleanup()
    {
        seams.reset();
    }
};

QTEST_MAIN(TestAprendoOrca)
#include "test_aprendo_orca.moc"
