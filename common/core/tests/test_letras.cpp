// Numbers in Spanish words (exact and double ways in), and the whole
// quotient and remainder.

#include "common/core/letras.h"
#include "common/core/numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kv;

// Compares the words of whole numbers, fractions and ordinals with exact strings, including every
// blank, and checks the whole quotient and remainder.
class TestLetras : public QObject {
    Q_OBJECT

private slots:
    void palabras_data()
    {
        QTest::addColumn<quint64>("n");
        QTest::addColumn<QString>("texto");
        // The powers of a thousand build the large rows without long literals.
        const quint64 mil = 1000, millon = mil * mil, milMillones = millon * mil;
        QTest::newRow("0") << quint64(0) << "cero";
        QTest::newRow("1") << quint64(1) << "uno";
        QTest::newRow("16") << quint64(16) << "dieciséis";
        QTest::newRow("21") << quint64(21) << "veintiuno";
        // The expected strings pin 22, 23 and 26 without the accent that 16 has.
        QTest::newRow("22") << quint64(22) << "veintidos";
        QTest::newRow("23") << quint64(23) << "veintitres";
        QTest::newRow("26") << quint64(26) << "veintiseis";
        QTest::newRow("30") << quint64(30) << "treinta";
        QTest::newRow("31") << quint64(31) << "treinta y uno";
        QTest::newRow("100") << quint64(100) << "cien";
        QTest::newRow("101") << quint64(101) << "ciento uno";
        QTest::newRow("110") << quint64(110) << "ciento diez";
        // A group that ends on a round hundred or a thousand keeps a trailing blank, and 500 000
        // shows two blanks before "mil"; the comparisons require these exact spaces.
        QTest::newRow("200") << quint64(200) << "doscientos ";
        QTest::newRow("999") << quint64(999) << "novecientos noventa y nueve";
        QTest::newRow("1 000") << quint64(1000) << "mil ";
        QTest::newRow("1 001") << quint64(1001) << "mil uno";
        QTest::newRow("2 000") << quint64(2000) << "dos mil ";
        QTest::newRow("21 000") << quint64(21000) << "veintiuno mil ";
        QTest::newRow("100 000") << quint64(100000) << "cien mil ";
        QTest::newRow("101 000") << quint64(101000) << "ciento uno mil ";
        QTest::newRow("500 000") << quint64(500000) << "quinientos  mil ";
        QTest::newRow("1 000 000") << millon << "un millón ";
        QTest::newRow("1 001 000") << quint64(1001000) << "un millón mil ";
        QTest::newRow("2 500 000") << quint64(2500000) << "dos millones quinientos  mil ";
        QTest::newRow("1 234 567") << quint64(1234567)
                                   << "un millón doscientos treinta y cuatro mil quinientos sesenta y siete";
        QTest::newRow("200 000 000") << 200 * millon << "doscientos  millones ";
        QTest::newRow("10^9") << milMillones << "mil  millones ";
        QTest::newRow("2·10^9") << 2 * milMillones << "dos mil  millones ";
        // The thousands of millions are read as one group: 1 001 000 000 reads "mil uno millones".
        QTest::newRow("1 001 000 000") << milMillones + millon << "mil uno millones ";
        QTest::newRow("2 001 000 000") << 2 * milMillones + millon << "dos mil uno millones ";
        QTest::newRow("10^12 + 5") << milMillones * mil + 5 << "un billón cinco";
        QTest::newRow("10^15") << milMillones * millon << "mil  billones ";
        QTest::newRow("10^18") << milMillones * milMillones << "un trillón ";
        // 9 999 999 999 999 999 999 is below 2^64 and fills all seven groups with 999 except the
        // top one.
        QTest::newRow("10^19 - 1") << quint64(9999999999999999999ULL)
                                   << "nueve trillones novecientos noventa y nueve mil novecientos noventa y "
                                      "nueve billones novecientos noventa y nueve mil novecientos noventa y "
                                      "nueve millones novecientos noventa y nueve mil novecientos noventa y "
                                      "nueve";
    }
    void palabras()
    {
        QFETCH(quint64, n);
        QFETCH(QString, texto);
        QCOMPARE(ConvierteEnLetras(std::uint64_t{n}), texto);
        // Below 2^53 the double way in gives the same words.
        if (n < (quint64(1) << 53))
            QCOMPARE(ConvierteEnLetras(double(n)), texto);
    }

    void doubles()
    {
        // The fraction is dropped, and negative input, as a double or an int, reads as zero.
        QCOMPARE(ConvierteEnLetras(1.2), QStringLiteral("uno"));
        QCOMPARE(ConvierteEnLetras(-7.0), QStringLiteral("cero"));
        QCOMPARE(ConvierteEnLetras(-7), QStringLiteral("cero"));
        // A group rounded up to 1000 reads "mil".
        QCOMPARE(ConvierteEnLetras(999.6), QStringLiteral("mil"));
        // Beyond the eight groups or not a number: nothing, at once.
        QCOMPARE(ConvierteEnLetras(std::numeric_limits<double>::infinity()), QString());
        QCOMPARE(ConvierteEnLetras(std::numeric_limits<double>::quiet_NaN()), QString());
        // Eight three-digit groups reach 10^24 − 1, so 1e24 gives an empty string while 9.99e23
        // still has words.
        QCOMPARE(ConvierteEnLetras(1e24), QString());
        QVERIFY(!ConvierteEnLetras(9.99e23).isEmpty());
    }

    void variantes()
    {
        // The word of a units group equal to 1, and a units table of its own
        // with no "group equal to 1" rule.
        QCOMPARE(ConvierteEnLetras(21001, {.uno = u"un"}), QStringLiteral("veintiuno mil un"));
        // A copy of the units table with entry 1 replaced, passed by pointer together with
        // grupoUno switched off.
        std::array<QStringView, 21> propias = Unidades;
        propias[1] = u"primero";
        QCOMPARE(ConvierteEnLetras(1.0, {.unidades = &propias, .grupoUno = false}), QStringLiteral("primero"));
    }

    void tablas()
    {
        // The tables are read after CargaPalabras has been called.
        CargaPalabras();
        QCOMPARE(Decenas[10], u"cien");
        QCOMPARE(DecenasY[10], u"ciento ");
        QCOMPARE(Centenas[10], u"mil");
        QCOMPARE(GrupoUno[7], u"mil trillones ");
    }

    void cocienteYResto_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("cociente");
        QTest::addColumn<double>("resto");
        QTest::newRow("7, 2") << 7.0 << 2.0 << 3.0 << 1.0;
        // The quotient is floored: −7 / 2 gives −4 and remainder 1, since 2 · (−4) + 1 = −7.
        QTest::newRow("-7, 2") << -7.0 << 2.0 << -4.0 << 1.0;
        QTest::newRow("4307, 10") << 4307.0 << 10.0 << 430.0 << 7.0;
    }
    void cocienteYResto()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, cociente);
        QFETCH(double, resto);
        QCOMPARE(CalculaCociente(a, b), cociente);
        QCOMPARE(CalculaResto(a, b), resto);
    }

    void ordinales()
    {
        // Index 0 is empty and index 6 is capitalised; the loop pins each of the 21 entries
        // exactly.
        const QStringList esperados = {
            "",           "entero",      "medio",      "tercio",        "cuarto",       "quinto",       "Sexto",
            "séptimo",    "octavo",      "noveno",     "décimo",        "onceavo",      "doceavo",      "treceavo",
            "catorceavo", "quinceavo",   "dieciseisavo", "diecisieteavo", "dieciochoavo", "diecinueveavo", "veinteavo",
        };
        for (int i = 0; i <= 20; ++i)
            QCOMPARE(Ordinales[std::size_t(i)].toString(), esperados[i]);
    }

    // One fraction in words, in the variant each window uses.
    void palabrasFraccion_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("d");
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("texto");
        const int op = int(VarianteFraccion::Operacion), signo = int(VarianteFraccion::ConSigno),
                  entera = int(VarianteFraccion::Entera);
        // Operacion reads negatives as zero, ConSigno prefixes "menos", and Entera writes the
        // "avo" forms without the accent.
        QTest::newRow("1/2") << 1.0 << 2.0 << op << "un medio";
        QTest::newRow("0/5") << 0.0 << 5.0 << op << "cero quintos";
        // A zero denominator is read as the word for zero, in the plural unless the numerator is
        // 1.
        QTest::newRow("3/0") << 3.0 << 0.0 << op << "tres ceros";
        QTest::newRow("1/0") << 1.0 << 0.0 << op << "un cero";
        QTest::newRow("1/16") << 1.0 << 16.0 << op << "un dieciséisavo";
        QTest::newRow("3/20") << 3.0 << 20.0 << op << "tres veinteavos";
        QTest::newRow("4/21") << 4.0 << 21.0 << op << "cuatro veintiunoavos";
        QTest::newRow("7/100") << 7.0 << 100.0 << op << "siete cienavos";
        // The numerator uses "un" for a final group of 1, and the denominator is plural because
        // 1001 is not 1.
        QTest::newRow("1001/2") << 1001.0 << 2.0 << op << "mil un medios";
        QTest::newRow("-3/4, sum") << -3.0 << 4.0 << op << "cero cuartos";
        QTest::newRow("-3/4, difference") << -3.0 << 4.0 << signo << "menos tres cuartos";
        QTest::newRow("-1/3, difference") << -1.0 << 3.0 << signo << "menos un tercio";
        QTest::newRow("3/4") << 3.0 << 4.0 << op << "tres cuartos";
        QTest::newRow("7/6") << 7.0 << 6.0 << op << "siete Sextos";
        QTest::newRow("5/12") << 5.0 << 12.0 << op << "cinco doceavos";
        QTest::newRow("2/1") << 2.0 << 1.0 << op << "dos enteros";
        QTest::newRow("21/4") << 21.0 << 4.0 << op << "veintiuno cuartos";
        // The plural compares the exact value with 1.
        QTest::newRow("1.2/5") << 1.2 << 5.0 << op << "un quintos";
        QTest::newRow("-1/3, sum") << -1.0 << 3.0 << op << "cero tercios";
        // The same 1/16 loses the accent in the Entera variant.
        QTest::newRow("1/16, pictures") << 1.0 << 16.0 << entera << "un dieciseisavo";
        QTest::newRow("3/25, quantity") << 3.0 << 25.0 << entera << "tres veinticincoavos";
    }
    void palabrasFraccion()
    {
        QFETCH(double, n);
        QFETCH(double, d);
        QFETCH(int, variante);
        QFETCH(QString, texto);
        QCOMPARE(PalabrasFraccion(n, d, VarianteFraccion(variante)), texto);
    }

    // One value as numerator (cardinal) or denominator (ordinal).
    void fraccionEnLetras_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<bool>("ordinal");
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("texto");
        const int op = int(VarianteFraccion::Operacion), signo = int(VarianteFraccion::ConSigno),
                  entera = int(VarianteFraccion::Entera);
        // ordinal true reads the value as a denominator, false as a numerator.
        QTest::newRow("16, sum") << 16.0 << true << op << "dieciséisavo";
        QTest::newRow("16, difference") << 16.0 << true << signo << "dieciséisavo";
        QTest::newRow("16, whole") << 16.0 << true << entera << "dieciseisavo";
        QTest::newRow("16 as numerator") << 16.0 << false << entera << "dieciséis";
        // In the Entera variant 1 reads "entero", and 0 or any negative value reads "cero".
        QTest::newRow("1, whole") << 1.0 << true << entera << "entero";
        QTest::newRow("0, whole") << 0.0 << true << entera << "cero";
        QTest::newRow("-7, whole") << -7.0 << true << entera << "cero";
        QTest::newRow("11, sum") << 11.0 << true << op << "onceavo";
        QTest::newRow("11, whole") << 11.0 << true << entera << "onceavo";
        // The "avo" rule tests the signed value.
        QTest::newRow("-13, difference") << -13.0 << true << signo << "menos treceavo";
        QTest::newRow("-20, difference") << -20.0 << true << signo << "menos veinteavo";
        QTest::newRow("-25, difference") << -25.0 << true << signo << "menos veinticincoavo";
        QTest::newRow("-3, difference") << -3.0 << false << signo << "menos tres";
        QTest::newRow("-1, difference") << -1.0 << false << signo << "menos un";
        QTest::newRow("25, whole") << 25.0 << true << entera << "veinticincoavo";
        // After a round thousand or hundred, "avo" stands as a separate word after a blank; after
        // a tens word such as "treinta" it is joined.
        QTest::newRow("2 000, whole") << 2000.0 << true << entera << "dos mil avo";
        QTest::newRow("21, whole") << 21.0 << true << entera << "veintiunoavo";
        QTest::newRow("30, sum") << 30.0 << true << op << "treintaavo";
        QTest::newRow("300, sum") << 300.0 << true << op << "trescientos avo";
        QTest::newRow("1 000, sum") << 1000.0 << true << op << "mil avo";
        QTest::newRow("300, difference") << 300.0 << true << signo << "trescientos avo";
        QTest::newRow("1 000, whole") << 1000.0 << true << entera << "mil avo";
        QTest::newRow("1 001 as numerator") << 1001.0 << false << op << "mil un";
        // Values the words do not serve are written in figures.
        QTest::newRow("1e20, sum") << 1e20 << true << op << "1E+20";
        QTest::newRow("-1e20, difference") << -1e20 << false << signo << "-1E+20";
        QTest::newRow("10^15, whole") << 1e15 << false << entera << "1E+15";
        QTest::newRow("25 nines typed, sum") << kv::Val(QString(25, u'9')) << false << op << "1E+25";
        QTest::newRow("1e999 typed, difference") << kv::Val(u"1e999") << true << signo << "Infinito";
        QTest::newRow("infinity, sum") << std::numeric_limits<double>::infinity() << false << op << "Infinito";
        QTest::newRow("NaN, difference") << std::numeric_limits<double>::quiet_NaN() << true << signo << "NaN";
        // Just below 10^15 the numerator still gets words in the Operacion variant.
        QTest::newRow("10^15 - 1") << 999999999999999.0 << false << op
                                   << "novecientos noventa y nueve billones novecientos noventa y nueve mil "
                                      "novecientos noventa y nueve millones novecientos noventa y nueve mil "
                                      "novecientos noventa y nueve";
    }
    void fraccionEnLetras()
    {
        QFETCH(double, valor);
        QFETCH(bool, ordinal);
        QFETCH(int, variante);
        QFETCH(QString, texto);
        QCOMPARE(ConvierteEnLetras(valor, ordinal, VarianteFraccion(variante)), texto);
    }
};

QTEST_MAIN(TestLetras)
#include "test_letras.moc"
