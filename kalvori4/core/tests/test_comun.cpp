// "Convertir a común denominador": the draw and the check of the final boxes.

#include "common/testing/rnd.h"
#include "kalvori4/core/comun.h"

#include <QTest>

using namespace kalvori4;
using kv::testing::RndPara;

// No overview comment is given for this file. QTEST_APPLESS_MAIN at the end runs these slots
// without creating any Qt application object.
class TestComun : public QObject {
    Q_OBJECT
private slots:
    // D1, D2 (drawn again while equal to D1), N1, N2.
    void drawOrderRedrawsAnEqualDenominator()
    {
        // The script yields 3 for D1, then 3 again for D2, which is redrawn and becomes 5, then 2
        // and 4 for the numerators. Remaining() being 0 proves that exactly six draws are taken,
        // one of them the redraw.
        kv::ScriptedRandom rnd{RndPara(3, 6, 2), RndPara(3, 6, 2), RndPara(3, 6, 2), RndPara(5, 6, 2),
                               RndPara(2, 9, 1), RndPara(4, 9, 1)};
        const FraccionesComun f = GeneraFracciones(rnd);
        QCOMPARE(f.Denominador1, 3);
        QCOMPARE(f.Denominador2, 5);
        QCOMPARE(f.Numerador1, 2);
        QCOMPARE(f.Numerador2, 4);
        QCOMPARE(rnd.Remaining(), std::size_t(0));
    }

    void drawsStayInRangeWithDifferentDenominators()
    {
        // A fixed seed makes the 2000 draws repeatable. Every draw must give two different
        // denominators from 2 to 7 and numerators from 1 to 9.
        kv::SystemRandom rnd;
        rnd.Randomize(7);
        for (int i = 0; i < 2000; ++i) {
            const FraccionesComun f = GeneraFracciones(rnd);
            QVERIFY(f.Denominador1 != f.Denominador2);
            for (int d : {f.Denominador1, f.Denominador2})
                QVERIFY(d >= 2 && d <= 7);
            for (int n : {f.Numerador1, f.Numerador2})
                QVERIFY(n >= 1 && n <= 9);
        }
    }

    void workingAndFinalBoxes()
    {
        const FraccionesComun a{1, 2, 3, 4};
        // For 1/2 and 3/4 the boxes are n1×d2, d1×n2, then d1×d2 twice, giving 4, 6, 8, 8. For 2/3
        // and 5/7 they give 14, 15, 21, 21.
        QCOMPARE(Multiplicaciones(a), (std::array<QString, 4>{"1x4", "2x3", "2x4", "2x4"}));
        QCOMPARE(Finales(a), (std::array<int, 4>{4, 6, 8, 8}));
        const FraccionesComun b{2, 3, 5, 7};
        QCOMPARE(Finales(b), (std::array<int, 4>{14, 15, 21, 21}));
    }

    void check_data()
    {
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("d2");
        QTest::addColumn<QStringList>("fin");
        QTest::addColumn<bool>("right");
        QTest::newRow("2/3 5/7") << 2 << 3 << 5 << 7 << QStringList{"14", "15", "21", "21"} << true;
        QTest::newRow("4/8 6/8") << 1 << 2 << 3 << 4 << QStringList{"4", "6", "8", "8"} << true;
        // Only the product of the denominators is taken.
        QTest::newRow("2/4 3/4") << 1 << 2 << 3 << 4 << QStringList{"2", "3", "4", "4"} << false;
        // Each box is read by its leading number, so "08", "6abc", "8/" and blanks around a number
        // still count as right.
        QTest::newRow("leading zero") << 1 << 2 << 3 << 4 << QStringList{"4", "6", "08", "8"} << true;
        QTest::newRow("leading number") << 1 << 2 << 3 << 4 << QStringList{"4 ", "6abc", "8/", " 8"} << true;
        QTest::newRow("swapped") << 1 << 2 << 3 << 4 << QStringList{"6", "4", "8", "8"} << false;
        // Empty boxes, a missing box, and an out-of-range text like "1e999" all make the answer
        // wrong.
        QTest::newRow("empty") << 1 << 2 << 3 << 4 << QStringList{"", "", "", ""} << false;
        QTest::newRow("one missing") << 1 << 2 << 3 << 4 << QStringList{"4", "6", "8", ""} << false;
        QTest::newRow("huge") << 1 << 2 << 3 << 4 << QStringList{"4", "6", "8", "1e999"} << false;
    }
    void check()
    {
        QFETCH(int, n1);
        QFETCH(int, d1);
        QFETCH(int, n2);
        QFETCH(int, d2);
        QFETCH(QStringList, fin);
        QFETCH(bool, right);
        // The aggregate order is numerator 1, denominator 1, numerator 2, denominator 2, and the
        // boxes are passed in the same order as Finales.
        const FraccionesComun f{std::int16_t(n1), std::int16_t(d1), std::int16_t(n2), std::int16_t(d2)};
        QCOMPARE(CompruebaFinales(f, {fin[0], fin[1], fin[2], fin[3]}), right);
    }
};

QTEST_APPLESS_MAIN(TestComun)
#include "test_comun.moc"
