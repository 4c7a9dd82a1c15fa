// Rounding: the draw's exclusions at each place, and the rounding itself.

#include "kalvori1/core/aproximacion.h"

#include "common/testing/rnd.h"

#include <QtTest>

using namespace kalvori1;
using kv::testing::RndParaCifras;

// Tests SorteaCantidad and CalculaAproximacion at orders 1 to 4, the tens to the tens of
// thousands; QTEST_APPLESS_MAIN runs them with no application object.
class TestAproximacion : public QObject {
    Q_OBJECT

private slots:
    // Each row scripts the numbers drawn in turn; the last one is taken.
    void exclusions_data()
    {
        QTest::addColumn<int>("orden");
        QTest::addColumn<QList<double>>("sorteos");
        QTest::newRow("tens: 345, 340, then 347") << 1 << QList<double>{345, 340, 347};
        QTest::newRow("hundreds: 1 250, 1 235, 1 200, then 1 251") << 2 << QList<double>{1250, 1235, 1200, 1251};
        QTest::newRow("hundreds: 50, then 49") << 2 << QList<double>{50, 49};
        QTest::newRow("thousands: 2 500, then 2 499") << 3 << QList<double>{2500, 2499};
        QTest::newRow("thousands: 1 250 stays") << 3 << QList<double>{1250};
        QTest::newRow("tens of thousands: 25 000, 99 995, then 25 001") << 4 << QList<double>{25000, 99995, 25001};
    }
    void exclusions()
    {
        QFETCH(int, orden);
        QFETCH(QList<double>, sorteos);
        kv::ScriptedRandom rnd;
        for (double x : sorteos)
            rnd.Push(RndParaCifras(x, orden + 2));
        QCOMPARE(SorteaCantidad(rnd, orden), sorteos.last());
        // Nothing is left over: each rejected number used exactly one draw, and the accepted one
        // ended the loop.
        QCOMPARE(rnd.Remaining(), 0u);
    }

    void drawsNeverATie()
    {
        kv::SystemRandom rnd;
        // A fixed seed keeps the 3000 draws per order the same on every run.
        rnd.Randomize(7);
        for (int orden = 1; orden <= 4; ++orden) {
            const double p = std::pow(10.0, orden);
            for (int i = 0; i < 3000; ++i) {
                const double x = SorteaCantidad(rnd, orden);
                QVERIFY(x >= 1 && x < 100 * p);
                // A draw must not be a multiple of the place, must not end in 5, and must not
                // leave a remainder of exactly half the place; at the hundreds 1250 (remainder 50)
                // is that last case.
                QVERIFY(std::fmod(x, p) != 0 && std::fmod(x, 10) != 5 && std::fmod(x, p) != p / 2);
            }
        }
    }

    void rounding_data()
    {
        QTest::addColumn<double>("numero");
        QTest::addColumn<int>("orden");
        QTest::addColumn<double>("redondeado");
        QTest::newRow("347 to the tens") << 347.0 << 1 << 350.0;
        QTest::newRow("344 to the tens") << 344.0 << 1 << 340.0;
        QTest::newRow("8 764 to the thousands") << 8764.0 << 3 << 9000.0;
        // 37 is below half of 100, so it rounds to 0; 999 999 carries into a seventh digit.
        QTest::newRow("37 to the hundreds") << 37.0 << 2 << 0.0;
        QTest::newRow("999 999 to the tens of thousands") << 999999.0 << 4 << 1000000.0;
        QTest::newRow("a tie goes to even") << 1250.0 << 2 << 1200.0;
    }
    void rounding()
    {
        QFETCH(double, numero);
        QFETCH(int, orden);
        QFETCH(double, redondeado);
        QCOMPARE(CalculaAproximacion(numero, orden), redondeado);
    }
};

QTEST_APPLESS_MAIN(TestAproximacion)
#include "test_aproximacion.moc"
