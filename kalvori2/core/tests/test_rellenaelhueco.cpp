// The draw of the gap fill with sums and differences.

#include "common/testing/rnd.h"
#include "kalvori2/core/rellenaelhueco.h"

#include <QTest>

using kalvori2::HuecoSumaResta;
using kv::testing::RndPara;

// Each row scripts four draws and checks the operation, operands, result, gap position and the
// missing value Falta.
class TestRellenaElHueco : public QObject {
    Q_OBJECT

private slots:
    // The draws in order: operation, a, b, gap.
    void sortea_data()
    {
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("operacion");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("hueco");
        QTest::addColumn<int>("falta");
        // With two choices, the same Rnd picks operation 1 (sum) or 2 (difference) and gap 1 or 2.
        const double suma = RndPara(1, 2, 1), resta = RndPara(2, 2, 1);
        const double hueco1 = RndPara(1, 2, 1), hueco2 = RndPara(2, 2, 1);
        QTest::newRow("sum, gap 1") << QList<double>{suma, RndPara(7, 10, 1), RndPara(5, 10, 1), hueco1}
                                    << 1 << 7 << 5 << 12 << 1 << 7;
        // Rnd 0.0 draws an operand of 1; the rows show that 0.9999 draws 10 for sums and 100 for
        // differences.
        QTest::newRow("smallest sum") << QList<double>{suma, 0.0, 0.0, hueco2} << 1 << 1 << 1 << 2 << 2 << 1;
        QTest::newRow("largest sum") << QList<double>{suma, 0.9999, 0.9999, hueco1} << 1 << 10 << 10 << 20 << 1 << 10;
        // A difference puts the larger operand first: draws 35 and 80 give 80 − 35 = 45, and with
        // gap 2 the missing value is the second operand, 35.
        QTest::newRow("difference swapped, gap 2")
            << QList<double>{resta, RndPara(35, 100, 1), RndPara(80, 100, 1), hueco2} << 2 << 80 << 35 << 45 << 2 << 35;
        // Equal operands give a difference of 0.
        QTest::newRow("equal operands")
            << QList<double>{resta, RndPara(42, 100, 1), RndPara(42, 100, 1), hueco1} << 2 << 42 << 42 << 0 << 1 << 42;
        QTest::newRow("a of 100, gap 1")
            << QList<double>{resta, 0.9999, RndPara(3, 100, 1), hueco1} << 2 << 100 << 3 << 97 << 1 << 100;
        // Draws 1 and 100 are swapped, so 100 becomes a and the gap falls on the 1.
        QTest::newRow("a of 100 after the swap")
            << QList<double>{resta, 0.0, 0.9999, hueco2} << 2 << 100 << 1 << 99 << 2 << 1;
    }
    void sortea()
    {
        QFETCH(QList<double>, rnd);
        kv::ScriptedRandom random;
        for (double r : rnd)
            random.Push(r);
        const HuecoSumaResta h = HuecoSumaResta::Sortea(random);
        // Exactly four draws are taken, in the order operation, a, b, gap.
        QCOMPARE(random.Remaining(), std::size_t(0));
        QTEST(h.Operacion, "operacion");
        QTEST(int(h.a), "a");
        QTEST(int(h.b), "b");
        QTEST(int(h.c), "c");
        QTEST(h.Hueco, "hueco");
        QTEST(int(h.Falta()), "falta");
    }
};

QTEST_APPLESS_MAIN(TestRellenaElHueco)
#include "test_rellenaelhueco.moc"
