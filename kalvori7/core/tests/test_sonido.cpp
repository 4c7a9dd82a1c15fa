/*
 * Tests the mapping from a point's screen position to sound: BalanceSonido turns x into a balance
 * using the scale k, and VolumenSonido turns y into a volume relative to y0 using the factor f.
 * Each row takes the constants of one figure module, and the results are rounded and held within
 * 32 bits.
 */
#include "kalvori7/core/sonido.h"

#include <QTest>

using namespace kalvori7;

class TestSonido : public QObject {
    Q_OBJECT
private slots:
    void mapeo_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("y0");
        QTest::addColumn<double>("f");
        QTest::addColumn<int>("balance");
        QTest::addColumn<int>("volumen");
        const auto a = SonidoAngulos;
        const auto t = SonidoTriangulos;
        // x 5500 lies 2500 right of the centre 3000 and gives a balance of 1667; the rows at x
        // 3000 give 0.
        QTest::newRow("angle 0 degrees") << 5500.0 << 3500.0 << a.k << a.y0 << a.f << 1667 << 0;
        // y 1000, 2500 above 3500, gives −1250, and 3497, 3 above, gives −1.5, which rounds to
        // even −2.
        QTest::newRow("angle 90 degrees") << 3000.0 << 1000.0 << a.k << a.y0 << a.f << 0 << -1250;
        // −0.5 rounds to 0, the even neighbour.
        QTest::newRow("angle just above") << 3000.0 << 3499.0 << a.k << a.y0 << a.f << 0 << 0;
        QTest::newRow("angle 2 above") << 3000.0 << 3497.0 << a.k << a.y0 << a.f << 0 << -2;
        QTest::newRow("polygon side start") << 4414.0 << 4414.0 << KPoligonos << Y0Poligonos << FPoligonosLado << -943
                                            << -293;
        // The same point as the row above, differing only in f: the per-step factor gives −59,
        // against −293 for a side start.
        QTest::newRow("polygon step") << 4414.0 << 4414.0 << KPoligonos << Y0Poligonos << FPoligonosPaso << -943 << -59;
        QTest::newRow("triangle centre") << 3000.0 << 4400.0 << t.k << t.y0 << t.f << 0 << 0;
        QTest::newRow("quadrilateral base") << 3000.0 << 3050.0 << KCuadrilateros << 3050.0 << FCuadrilateros << 0 << 0;
        QTest::newRow("polygon centre") << 3000.0 << 5000.0 << KPoligonos << Y0Poligonos << FPoligonosPaso << 0 << 0;
        // Far beyond any window: the nearest 32-bit end, no overflow.
        QTest::newRow("huge") << 1e300 << -1e300 << 0.4 << 0.0 << 1.0 << 2147483647 << -2147483647 - 1;
    }
    void mapeo()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, k);
        QFETCH(double, y0);
        QFETCH(double, f);
        QFETCH(int, balance);
        QFETCH(int, volumen);
        QCOMPARE(BalanceSonido(x, k), balance);
        QCOMPARE(VolumenSonido(y, y0, f), volumen);
    }
};

QTEST_MAIN(TestSonido)
#include "test_sonido.moc"
