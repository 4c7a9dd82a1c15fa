/*
 * Qt tests for the angle module: drawing an angle's type and measure, reading a typed measure,
 * classifying a measure by type and placing the end of the turning arm. Scripted random sources
 * fix every value a draw consumes, so each rejected draw can be traced row by row. A seeded system
 * source checks over 5000 draws that a type never follows itself. TipoDeGrados serves as the check
 * that each drawn measure belongs to its drawn type.
 */
#include "common/core/numbers.h"
#include "common/testing/rnd.h"
#include "kalvori7/core/angulos.h"

#include <QTest>

using namespace kalvori7;
using kv::testing::RndPara;

class TestAngulos : public QObject {
    Q_OBJECT
private slots:
    // The type is drawn again while it repeats the last one; then its measure.
    void draws_data()
    {
        // anterior is the type handed in as the previous one; rnd lists the scripted values in the
        // order SorteaAngulo is expected to consume them.
        QTest::addColumn<int>("anterior");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("grados");
        // With previous type 0, two values that give type 0 again are discarded; the third gives
        // type 1 (acute), and the fourth value is its measure, expected 10.
        QTest::newRow("null after load is drawn again")
            << 0 << QList<double>{RndPara(0, 5, 0), RndPara(0, 5, 0), RndPara(1, 5, 0), RndPara(10, 70, 10)} << 1
            << 10;
        QTest::newRow("acute top") << 3 << QList<double>{RndPara(1, 5, 0), RndPara(79, 70, 10)} << 1 << 79;
        // Right and straight angles have a fixed measure of 90 or 180, so a single type value is
        // scripted and no measure draw follows.
        QTest::newRow("right") << 0 << QList<double>{RndPara(2, 5, 0)} << 2 << 90;
        QTest::newRow("obtuse") << 2 << QList<double>{RndPara(2, 5, 0), RndPara(3, 5, 0), RndPara(169, 70, 100)} << 3
                                << 169;
        QTest::newRow("straight") << 0 << QList<double>{RndPara(4, 5, 0)} << 4 << 180;
        QTest::newRow("null") << 4 << QList<double>{RndPara(0, 5, 0)} << 0 << 0;
    }
    void draws()
    {
        QFETCH(int, anterior);
        QFETCH(QList<double>, rnd);
        QFETCH(int, tipo);
        QFETCH(int, grados);
        kv::ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        const Angulo a = SorteaAngulo(r, anterior);
        QCOMPARE(a.tipo, tipo);
        QCOMPARE(a.grados, grados);
        // Nothing left over means the function drew exactly as many values as scripted, so an
        // extra or a missing redraw fails here.
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(TipoDeGrados(a.grados), a.tipo);
    }

    void neverTheSameTypeTwice()
    {
        kv::SystemRandom r;
        // A fixed seed keeps the 5000 draws the same on every run; each drawn type is fed back as
        // the next call's previous type.
        r.Randomize(6000);
        int tipo = 0;
        for (int i = 0; i < 5000; ++i) {
            const Angulo a = SorteaAngulo(r, tipo);
            QVERIFY(a.tipo != tipo);
            QCOMPARE(TipoDeGrados(a.grados), a.tipo);
            tipo = a.tipo;
        }
    }

    // The leading number, compared before rounding; nullopt is "Dato no válido".
    void typed_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("grados"); // -1: refused
        QTest::newRow("45") << "45" << 45;
        QTest::newRow("89.6") << "89.6" << 90;
        QTest::newRow("89,6 stops at the comma") << "89,6" << 89;
        QTest::newRow("179.5 halves to even") << "179.5" << 180;
        QTest::newRow("0.5 halves to even") << "0.5" << 0;
        QTest::newRow("180") << "180" << 180;
        QTest::newRow("200") << "200" << -1;
        QTest::newRow("-5") << "-5" << -1;
        QTest::newRow("180.4 before rounding") << "180.4" << -1;
        QTest::newRow("1e999 too large") << "1e999" << -1;
        QTest::newRow("-1e999") << "-1e999" << -1;
        // Empty and non-numeric text are not refused but read as 0, so value_or yields 0 rather
        // than -1.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("abc") << "abc" << 0;
        // Blanks inside the text are skipped, so " 4 5" reads as 45.
        QTest::newRow("blanks inside") << " 4 5" << 45;
    }
    void typed()
    {
        QFETCH(QString, texto);
        QFETCH(int, grados);
        const std::optional<int> v = LeeGrados(texto);
        QCOMPARE(v.value_or(-1), grados);
    }

    void typeOfAMeasure()
    {
        // Pairs of measure and expected type: 0 is null (0), 1 to 89 acute (1), 90 right (2), 91
        // to 179 obtuse (3), 180 straight (4).
        const int casos[][2] = {{0, 0}, {1, 1}, {89, 1}, {90, 2}, {91, 3}, {179, 3}, {180, 4}};
        for (const auto& c : casos)
            QCOMPARE(TipoDeGrados(c[0]), c[1]);
        QCOMPARE(NombreTipoAngulo(AnguloRecto), QStringLiteral("recto"));
        QCOMPARE(NombreTipoAngulo(AnguloLlano), QStringLiteral("llano"));
    }

    // The arm turns counter-clockwise on the screen; its end is a single.
    void armEnd()
    {
        // Centre (3000, 3500) with an arm of 2500: at 0 degrees the end lies 2500 to the right,
        // and at 90 it lies 2500 higher on the screen, at y 1000, since screen y grows downward.
        const PuntoSimple p0 = ExtremoBrazo(3000, 3500, 0);
        QCOMPARE(p0.x, 5500.0f);
        QCOMPARE(p0.y, 3500.0f);
        const PuntoSimple p90 = ExtremoBrazo(3000, 3500, 90);
        QCOMPARE(p90.x, 3000.0f);
        QCOMPARE(p90.y, 1000.0f);
        const PuntoSimple p45 = ExtremoBrazo(3000, 3500, 45);
        // At 45 degrees each offset is 2500·cos 45 ≈ 1767.767, so x is 4767.767 and y 1732.233;
        // comparing the text from StrSingle avoids exact float equality, and that text uses a
        // comma as its decimal separator.
        QCOMPARE(kv::StrSingle(p45.x), QStringLiteral("4767,767"));
        QCOMPARE(kv::StrSingle(p45.y), QStringLiteral("1732,233"));
        const PuntoSimple p180 = ExtremoBrazo(3000, 3500, 180);
        QCOMPARE(p180.x, 500.0f);
        QCOMPARE(p180.y, 3500.0f);
    }
};

QTEST_MAIN(TestAngulos)
#include "test_angulos.moc"
