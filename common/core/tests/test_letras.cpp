// Numbers in Spanish words (exact and double ways in), and the whole
// quotient and remainder.

#include "common/core/letras.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kv;

class TestLetras : public QObject {
    Q_OBJECT

private slots:
    void palabras_data()
    {
        QTest::addColumn<quint64>("n");
        QTest::addColumn<QString>("texto");
        const quint64 mil = 1000, millon = mil * mil, milMillones = millon * mil;
        QTest::newRow("0") << quint64(0) << "cero";
        QTest::newRow("1") << quint64(1) << "uno";
        QTest::newRow("16") << quint64(16) << "dieciséis";
        QTest::newRow("21") << quint64(21) << "veintiuno";
        QTest::newRow("22") << quint64(22) << "veintidos";
        QTest::newRow("23") << quint64(23) << "veintitres";
        QTest::newRow("26") << quint64(26) << "veintiseis";
        QTest::newRow("30") << quint64(30) << "treinta";
        QTest::newRow("31") << quint64(31) << "treinta y uno";
        QTest::newRow("100") << quint64(100) << "cien";
        QTest::newRow("101") << quint64(101) << "ciento uno";
        QTest::newRow("110") << quint64(110) << "ciento diez";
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
        QTest::newRow("1 001 000 000") << milMillones + millon << "mil uno millones ";
        QTest::newRow("2 001 000 000") << 2 * milMillones + millon << "dos mil uno millones ";
        QTest::newRow("10^12 + 5") << milMillones * mil + 5 << "un billón cinco";
        QTest::newRow("10^15") << milMillones * millon << "mil  billones ";
        QTest::newRow("10^18") << milMillones * milMillones << "un trillón ";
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
        QCOMPARE(ConvierteEnLetras(1.2), QStringLiteral("uno"));
        QCOMPARE(ConvierteEnLetras(-7.0), QStringLiteral("cero"));
        QCOMPARE(ConvierteEnLetras(-7), QStringLiteral("cero"));
        // A group rounded up to 1000 reads "mil".
        QCOMPARE(ConvierteEnLetras(999.6), QStringLiteral("mil"));
        // Beyond the eight groups or not a number: nothing, at once.
        QCOMPARE(ConvierteEnLetras(std::numeric_limits<double>::infinity()), QString());
        QCOMPARE(ConvierteEnLetras(std::numeric_limits<double>::quiet_NaN()), QString());
        QCOMPARE(ConvierteEnLetras(1e24), QString());
        QVERIFY(!ConvierteEnLetras(9.99e23).isEmpty());
    }

    void variantes()
    {
        // The word of a units group equal to 1, and a units table of its own
        // with no "group equal to 1" rule.
        QCOMPARE(ConvierteEnLetras(21001, {.uno = u"un"}), QStringLiteral("veintiuno mil un"));
        std::array<QStringView, 21> propias = Unidades;
        propias[1] = u"primero";
        QCOMPARE(ConvierteEnLetras(1.0, {.unidades = &propias, .grupoUno = false}), QStringLiteral("primero"));
    }

    void tablas()
    {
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
};

QTEST_MAIN(TestLetras)
#include "test_letras.moc"
