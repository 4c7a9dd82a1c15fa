#include "kalvori4/core/descomposicion.h"

#include <QTest>

using namespace kalvori4;

class TestDescomposicion : public QObject {
    Q_OBJECT
private slots:
    void primos()
    {
        const std::vector<int>& p = Primos();
        QCOMPARE(int(p.size()), 168);
        QCOMPARE(p.front(), 2);
        QCOMPARE(p.back(), 997);
    }

    void factoresPrimos_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<std::vector<int>>("factores");
        QTest::newRow("60") << 60 << std::vector<int>{2, 2, 3, 5};
        QTest::newRow("1: none") << 1 << std::vector<int>{};
        QTest::newRow("0: none") << 0 << std::vector<int>{};
        QTest::newRow("negative: none") << -12 << std::vector<int>{};
        QTest::newRow("997, the last prime of the table") << 997 << std::vector<int>{997};
        // Primes beyond the table: the value itself once no prime up to its root divides it.
        QTest::newRow("1009") << 1009 << std::vector<int>{1009};
        QTest::newRow("2018") << 2018 << std::vector<int>{2, 1009};
        QTest::newRow("32749, the largest prime below 32768") << 32749 << std::vector<int>{32749};
        QTest::newRow("32767") << 32767 << std::vector<int>{7, 31, 151};
        QTest::newRow("32768") << 32768 << std::vector<int>(15, 2);
    }
    void factoresPrimos()
    {
        QFETCH(int, valor);
        QFETCH(std::vector<int>, factores);
        QCOMPARE(FactoresPrimos(valor), factores);
    }
};

QTEST_APPLESS_MAIN(TestDescomposicion)
#include "test_descomposicion.moc"
