// Where the rows of a column addition stand for 2 to 6 addends.

#include "components/colocasuma/core/disposicion.h"

#include <QtTest>
#include <cmath>

using namespace kv::colocasuma;

class TestDisposicion : public QObject {
    Q_OBJECT

private slots:
    void filas_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("filas");
        QTest::addColumn<double>("linea");
        QTest::addColumn<double>("resultado");

        // With 2 addends, h = 2000 and the margin is 700, so the tops are 1500 + 700 = 2200 and
        // 4200. The line is at 4200 + 600 + 700 + 100 = 5600 and the result row at 5600 + 100 +
        // 700 = 6400.
        QTest::newRow("2") << 2 << QList<double>{2200, 4200} << 5600.0 << 6400.0;
        QTest::newRow("3") << 3 << QList<double>{1950, 3450, 4950} << 6100.0 << 6650.0;
        QTest::newRow("4") << 4 << QList<double>{1800, 3000, 4200, 5400} << 6400.0 << 6800.0;
        QTest::newRow("5") << 5 << QList<double>{1700, 2700, 3700, 4700, 5700} << 6600.0 << 6900.0;
        // h = 857,142..: the fractions stay.
        QTest::newRow("6") << 6 << QList<double>{1628.571, 2485.714, 3342.857, 4200, 5057.143, 5914.286} << 6742.857
                           << 6971.429;
    }
    void filas()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, filas);
        QFETCH(double, linea);
        QFETCH(double, resultado);

        const Disposicion d = Dispone(n);
        // The positions are computed in float, so values are compared within 0.01.
        auto cerca = [](double a, double b) { return std::fabs(a - b) < 0.01; };
        QCOMPARE(int(d.Filas.size()), n);
        for (int j = 0; j < n; ++j)
            QVERIFY2(cerca(d.Filas[j], filas[j]), qPrintable(QString::number(d.Filas[j])));
        QVERIFY2(cerca(d.Linea, linea), qPrintable(QString::number(d.Linea)));
        QVERIFY2(cerca(d.Resultado, resultado), qPrintable(QString::number(d.Resultado)));
        // With 6 addends the first top must keep its fraction (1628.571…) rather than be rounded.
        QVERIFY(d.Filas[0] != std::floor(d.Filas[0]) || n != 6);
        // The result row ends inside the window's 8190 twips.
        QVERIFY(d.Resultado + kAltoFila < 8190);
    }
};

QTEST_APPLESS_MAIN(TestDisposicion)
#include "test_disposicion.moc"
