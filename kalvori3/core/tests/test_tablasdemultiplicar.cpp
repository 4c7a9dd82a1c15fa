// The tables' text, the captions and the review order.

#include "kalvori3/core/tablasdemultiplicar.h"
#include "common/testing/rnd.h"

#include <QTest>
#include <algorithm>

using namespace kalvori3;

class TestTablasDeMultiplicar : public QObject {
    Q_OBJECT

private slots:
    // Each table splits into multipliers 1 to 5 and 6 to 10, with every line ended by \r\n. The
    // number, the multiplier and the product are right-aligned in two places, so 100 loses its
    // leading space.
    void texto_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<QString>("segunda");
        QTest::newRow("7") << 7
                           << " 7x 1 =  7\r\n 7x 2 = 14\r\n 7x 3 = 21\r\n 7x 4 = 28\r\n 7x 5 = 35\r\n"
                           << " 7x 6 = 42\r\n 7x 7 = 49\r\n 7x 8 = 56\r\n 7x 9 = 63\r\n 7x10 = 70\r\n";
        QTest::newRow("10") << 10
                            << "10x 1 = 10\r\n10x 2 = 20\r\n10x 3 = 30\r\n10x 4 = 40\r\n10x 5 = 50\r\n"
                            << "10x 6 = 60\r\n10x 7 = 70\r\n10x 8 = 80\r\n10x 9 = 90\r\n10x10 =100\r\n";
    }
    void texto()
    {
        QFETCH(int, n);
        QFETCH(QString, primera);
        QFETCH(QString, segunda);
        const TextoTabla t = EscribeTabla(n);
        QCOMPARE(QString::fromStdString(t.primera), primera);
        QCOMPARE(QString::fromStdString(t.segunda), segunda);
    }

    void titulos()
    {
        // Each mode adds its own caption after the table number, and the salteado caption starts
        // in lower case.
        QCOMPARE(QString::fromStdString(TituloTablas(7, VerTabla)), QStringLiteral("Tabla del 7 - Ver tabla"));
        QCOMPARE(QString::fromStdString(TituloTablas(10, RepasoEnOrden)),
                 QStringLiteral("Tabla del 10 - Repasar tabla en orden"));
        QCOMPARE(QString::fromStdString(TituloTablas(1, RepasoSalteado)),
                 QStringLiteral("Tabla del 1 - repasar tabla salteada"));
    }

    // Index 0 is unused, and the in-order review fills 1 to 10 without taking a single draw.
    void ordenes()
    {
        kv::ScriptedRandom rnd;
        const auto enOrden = OrdenRepaso(false, rnd);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(enOrden[k], k);
        QCOMPARE(rnd.seeds.size(), std::size_t(0));

        // j = 1 swaps positions 1 and 2, j = 9 positions 9 and 10; the rest
        // of the hundred swaps go 3-4 and back.
        rnd.Push({kv::testing::RndPara(1, 9, 1), kv::testing::RndPara(9, 9, 1)});
        // The 98 swaps of 3 and 4 cancel in pairs, leaving only the first two swaps in the result.
        for (int i = 0; i < 98; ++i)
            rnd.Push(kv::testing::RndPara(3, 9, 1));
        // Each draw is scripted over 9 values starting at 1, the first index j of the swapped
        // pair.
        const auto salteado = OrdenRepaso(true, rnd);
        QCOMPARE(rnd.Remaining(), std::size_t(0));
        const std::array<int, 11> esperado{0, 2, 1, 3, 4, 5, 6, 7, 8, 10, 9};
        QCOMPARE(salteado, esperado);

        // Whatever the draws, every multiplier is asked once.
        kv::SystemRandom azar;
        // Sorting indexes 1 to 10 must give 1 to 10 back, so each random review is a permutation.
        for (int vez = 0; vez < 200; ++vez) {
            auto o = OrdenRepaso(true, azar);
            std::sort(o.begin() + 1, o.end());
            for (int k = 1; k <= 10; ++k)
                QCOMPARE(o[k], k);
        }
    }
};

QTEST_APPLESS_MAIN(TestTablasDeMultiplicar)
#include "test_tablasdemultiplicar.moc"
