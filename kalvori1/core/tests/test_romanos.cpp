// Roman numerals: the numeral of a value, the draw that never repeats, and
// the key filter of the numeral box.

#include "kalvori1/core/romanos.h"

#include "common/testing/rnd.h"

#include <QtTest>

using namespace kalvori1;
using kv::testing::RndPara;

class TestRomanos : public QObject {
    Q_OBJECT

private slots:
    // Each row tests one subtractive pair (IV, IX, XL, XC, CD, CM) or a mix of them; 1994 and 3999
    // need three pairs in one numeral.
    void numeral_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("numeral");
        QTest::newRow("1") << 1 << "I";
        QTest::newRow("4") << 4 << "IV";
        QTest::newRow("9") << 9 << "IX";
        QTest::newRow("14") << 14 << "XIV";
        QTest::newRow("40") << 40 << "XL";
        QTest::newRow("90") << 90 << "XC";
        QTest::newRow("400") << 400 << "CD";
        QTest::newRow("900") << 900 << "CM";
        QTest::newRow("1994") << 1994 << "MCMXCIV";
        QTest::newRow("3999") << 3999 << "MMMCMXCIX";
        QTest::newRow("2024") << 2024 << "MMXXIV";
    }
    void numeral()
    {
        QFETCH(int, valor);
        QFETCH(QString, numeral);
        QCOMPARE(ConvierteARomano(valor), numeral);
    }

    void spacedForReading()
    {
        // Each letter is followed by one blank, the last one included; an empty numeral gives an
        // empty string.
        QCOMPARE(RomanoEspaciado(u"XXIV"), QStringLiteral("X X I V "));
        QCOMPARE(RomanoEspaciado(u""), QString());
    }

    void drawNeverRepeatsNorReachesTheLimit()
    {
        // Up to 9: 10 (Rnd 0.95) is drawn again, then 7 repeats the previous
        // value and is drawn again too.
        kv::ScriptedRandom rnd{RndPara(10, 10, 1), RndPara(7, 10, 1), RndPara(3, 10, 1)};
        QCOMPARE(SorteaValor(rnd, 10, 7), 3);
        // Exactly three draws were taken: the two refused ones and the 3 that was kept.
        QCOMPARE(rnd.Remaining(), 0u);
        // With limit 4000, the top value 3999 is kept. A previous value of 0 rules nothing out,
        // since draws start at 1.
        kv::ScriptedRandom alto{RndPara(3999, 4000, 1)};
        QCOMPARE(SorteaValor(alto, 4000, 0), 3999);
    }

    void drawStaysInRange()
    {
        kv::SystemRandom rnd;
        rnd.Randomize(5);
        int anterior = 0;
        for (int i = 0; i < 2000; ++i) {
            // Each draw is fed back as the previous one, so the no-repeat rule and the range 1 to
            // 9 are checked over a long chain.
            const int v = SorteaValor(rnd, 10, anterior);
            QVERIFY(v >= 1 && v <= 9 && v != anterior);
            anterior = v;
        }
    }

    void keyFilter_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("pasa");
        // Letters come back in capitals; Backspace (8) comes back unchanged so the box can still
        // be edited; every other key maps to 0.
        QTest::newRow("m") << int('m') << int('M');
        QTest::newRow("i") << int('i') << int('I');
        QTest::newRow("X") << int('X') << int('X');
        QTest::newRow("Backspace") << 8 << 8;
        QTest::newRow("a") << int('a') << 0;
        // The row named ñ checks that a letter outside ASCII is refused like the others.
        QTest::newRow("ñ") << 0xF1 << 0;
        QTest::newRow("digit") << int('4') << 0;
        QTest::newRow("blank") << int(' ') << 0;
        QTest::newRow("tab") << 9 << 0;
    }
    void keyFilter()
    {
        QFETCH(int, tecla);
        QFETCH(int, pasa);
        QCOMPARE(FiltraTeclaRomana(tecla), pasa);
    }
};

QTEST_APPLESS_MAIN(TestRomanos)
#include "test_romanos.moc"
