// kalvori2's race operations with scripted Rnd, and the animals' speeds.

#include "kalvori2/core/cuentascarrera.h"

#include <QTest>

using namespace kalvori2;

namespace {
// Num(n) returns the middle of the Rnd interval that Int(Rnd * 9) + 2 turns into n, so the draw
// stays clear of the interval's edges; e.g. Num(5) = 3.5 / 9 ≈ 0.389, and Int(0.389 * 9) + 2 = 3 +
// 2 = 5.
double Num(int n) { return (n - 2 + 0.5) / 9; }   // Int(Rnd * 9) + 2
// Same midpoint idea for a step drawn from 2 to 9: PasoRnd(7) = 5.5 / 8 = 0.6875, and Int(0.6875 *
// 8) + 2 = 5 + 2 = 7.
double PasoRnd(int s) { return (s - 2 + 0.5) / 8; } // Int(Rnd * 8) + 2

// Joins first operand, sign and absolute value into one string, so each check compares the whole
// operation as it is shown rather than its parts one by one.
QString Texto(const Operacion& o)
{
    return QStringLiteral("%1 %2 %3 =").arg(o.Primero).arg(o.Signo()).arg(o.Absoluto());
}
} // namespace

class TestCuentasCarrera : public QObject {
    Q_OBJECT

private slots:
    void animalIntervals()
    {
        // Expected interval in milliseconds for each of the 18 ranks; the values fall from 3000 to
        // 544 in steps of 2456 / 17 ≈ 144.5, rounded (3000 − 144.5 = 2855.5 gives 2856).
        const int ms[18] = {3000, 2856, 2711, 2567, 2422, 2278, 2133, 1989, 1844,
                            1700, 1556, 1411, 1267, 1122, 978, 833, 689, 544};
        for (int r = 0; r < 18; ++r)
            QCOMPARE(IntervaloAnimal(r), ms[r]);
    }

    void ascendingSeries()
    {
        // Only one value is scripted, and the script is checked to be empty after sixteen
        // operations, so the step must be drawn once per series and not once per operation.
        kv::ScriptedRandom rnd{PasoRnd(7)};
        CuentasCarrera c;
        c.Reinicia(SerieAscendente);
        // Each operation starts from the previous result: 0 + 7, 7 + 7, ... 105 + 7, leaving
        // Resultado at 112.
        for (int i = 0; i <= 15; ++i) {
            const auto o = c.NuevaCuenta(rnd);
            QCOMPARE(Texto(*o), QStringLiteral("%1 + 7 =").arg(7 * i));
            QCOMPARE(c.Resultado, 7 * (i + 1));
        }
        QCOMPARE(rnd.Remaining(), std::size_t(0)); // one step for the whole series
        // A new race starts a new series with a new step.
        rnd.Push(PasoRnd(2));
        // Reinicia starts the series again from 0, and the first operation takes the freshly
        // pushed step of 2.
        c.Reinicia(SerieAscendente);
        QCOMPARE(Texto(*c.NuevaCuenta(rnd)), QStringLiteral("0 + 2 ="));
    }

    void descendingSeries()
    {
        // With a step of 4, the descending series starts at 60 (fifteen steps of 4) and counts
        // down to 0.
        kv::ScriptedRandom rnd{PasoRnd(4)};
        CuentasCarrera c;
        c.Reinicia(SerieDescendente);
        QStringList textos;
        for (int i = 0; i < 16; ++i)
            textos << Texto(*c.NuevaCuenta(rnd));
        QCOMPARE(textos.first(), QStringLiteral("60 - 4 ="));
        QCOMPARE(textos.at(14), QStringLiteral("4 - 4 ="));
        QCOMPARE(textos.at(15), QStringLiteral("0 - 4 =")); // written after the 15th answer too
        // The sixteenth operation, 0 − 4, leaves Resultado below zero and Paso stored as a
        // negative step.
        QCOMPARE(c.Resultado, -4);
        QCOMPARE(c.Paso, -4);
    }

    void randomOperations_data()
    {
        // Columns: kind, scripted Rnd values in draw order, expected text, result, and whether the
        // operation counts as a random subtraction; the rows use kind 2 for sums, 3 for
        // subtractions and 4 for a mix.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("restaAlAzar");
        QTest::newRow("sum") << 2 << QList<double>{Num(2), Num(10)} << "2 + 10 =" << 12 << false;
        QTest::newRow("subtraction") << 3 << QList<double>{Num(9), Num(4)} << "9 - 4 =" << 5 << true;
        // A subtraction puts the larger operand first: draws 3 and 10 give 10 − 3.
        QTest::newRow("swapped") << 3 << QList<double>{Num(3), Num(10)} << "10 - 3 =" << 7 << true;
        // Equal operands in a subtraction raise the first by one, so the result is 1 and never 0.
        QTest::newRow("equal: differ by 1") << 3 << QList<double>{Num(6), Num(6)} << "7 - 6 =" << 1 << true;
        QTest::newRow("equal tens") << 3 << QList<double>{Num(10), Num(10)} << "11 - 10 =" << 1 << true;
        QTest::newRow("largest") << 3 << QList<double>{Num(2), Num(10)} << "10 - 2 =" << 8 << true;
        // A mixed kind takes one extra draw first: 0.4999 picks a sum, while 0.49999999, which is
        // 0.5 in single precision, picks a subtraction.
        QTest::newRow("mixed: sum") << 4 << QList<double>{0.4999, Num(3), Num(5)} << "3 + 5 =" << 8 << false;
        QTest::newRow("mixed: single precision") << 4 << QList<double>{0.49999999, Num(5), Num(3)} << "5 - 3 =" << 2
                                                 << true;
    }
    void randomOperations()
    {
        QFETCH(int, tipo);
        QFETCH(QList<double>, rnd);
        kv::ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        CuentasCarrera c;
        c.Reinicia(tipo);
        const auto o = c.NuevaCuenta(r);
        QTEST(Texto(*o), "texto");
        QTEST(int(c.Resultado), "resultado");
        // ValorActual is set to the new result by each call.
        QCOMPARE(c.ValorActual, c.Resultado);
        QTEST(o->RestaAlAzar, "restaAlAzar");
        // Sums and subtractions take exactly two draws and mixed operations three.
        QCOMPARE(r.Remaining(), std::size_t(0));
    }

    void subtractionsStayWithinOneToEight()
    {
        // A fixed seed makes the 3000 draws the same on every run.
        kv::SystemRandom r;
        r.Randomize(3);
        CuentasCarrera c;
        c.Reinicia(Restas);
        for (int i = 0; i < 3000; ++i) {
            c.NuevaCuenta(r);
            // With operands from 2 to 10 the widest gap is 10 − 2 = 8, and equal operands give 1,
            // so no result leaves 1..8.
            QVERIFY(c.Resultado >= 1 && c.Resultado <= 8);
        }
    }

    void kindOutsideTheListWritesNothing()
    {
        // Kind 5 is outside the handled kinds: NuevaCuenta returns an empty result and leaves the
        // single scripted value untouched, so nothing is drawn.
        kv::ScriptedRandom r{0.5};
        CuentasCarrera c;
        c.Reinicia(5);
        QVERIFY(!c.NuevaCuenta(r));
        QCOMPARE(r.Remaining(), std::size_t(1));
    }
};

QTEST_APPLESS_MAIN(TestCuentasCarrera)
#include "test_cuentascarrera.moc"
