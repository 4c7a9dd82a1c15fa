/*
 * Qt Test cases for the notes and coins module. They cover the piece table and its texts, the
 * breakdown of an amount into pieces, the capped counts, amounts drawn from scripted random
 * numbers, the amount texts and verdict line, the reading of typed cents, and the layout of pieces
 * in rows. The helpers build a count from (piece, number) pairs and turn a count into top-left
 * positions through PiezasEnOrden, TamanoPieza and ColocaPiezas, with a width of 8000.
 */
#include "kalvori6/core/billetesymonedas.h"

#include "common/testing/rnd.h"

#include <QTest>

using namespace kalvori6;

// Lets CuentaPiezas travel in a QTest data column.
Q_DECLARE_METATYPE(CuentaPiezas)

namespace {

// Pieces that are not named stay at 0; a piece named twice keeps the last number.
CuentaPiezas Cuenta(std::initializer_list<std::pair<int, int>> piezas)
{
    CuentaPiezas c{};
    for (auto [k, n] : piezas)
        c[std::size_t(k)] = std::int16_t(n);
    return c;
}

std::vector<Tamano> Tamanos(const CuentaPiezas& c)
{
    std::vector<Tamano> t;
    for (int k : PiezasEnOrden(c))
        t.push_back(TamanoPieza(k));
    return t;
}

using Posiciones = std::vector<std::pair<double, double>>;
Posiciones Coloca(const CuentaPiezas& c)
{
    Posiciones r;
    for (const Posicion& p : ColocaPiezas(Tamanos(c), 8000))
        r.emplace_back(p.left, p.top);
    return r;
}

} // namespace

class TestBilletes : public QObject {
    Q_OBJECT
private slots:
    void piezas()
    {
        QCOMPARE(Pieza(0).valor, 50000);
        QCOMPARE(Pieza(0).color, std::uint32_t(15631086));
        QCOMPARE(Pieza(6).color, std::uint32_t(10025880));
        QCOMPARE(Pieza(7).color, std::uint32_t(55295));
        // Piece 6 (5 €) is the last note and piece 7 (2 €) the first coin.
        QVERIFY(Pieza(6).esBillete && !Pieza(7).esBillete);
        // Only the 20 € note's blue is dark enough for white text.
        for (int k = 0; k < NumPiezas; ++k)
            QCOMPARE(Pieza(k).fondoOscuro, k == 4);
        QCOMPARE(Pieza(14).valor, 1);
        // Every piece text starts with a line break.
        QCOMPARE(TextoPieza(0), QStringLiteral("\r\n500 €"));
        QCOMPARE(TextoPieza(6), QStringLiteral("\r\n5 €"));
        QCOMPARE(TextoPieza(7), QStringLiteral("\r\n2 €"));
        QCOMPARE(TextoPieza(9), QStringLiteral("\r\n50 Cts"));
        QCOMPARE(TextoPieza(14), QStringLiteral("\r\n1 Cts"));
    }

    void solucion_data()
    {
        QTest::addColumn<int>("importe");
        QTest::addColumn<CuentaPiezas>("piezas");
        // The rows show the largest pieces taken first: 735 is 5 € + 2 € + 20 + 10 + 5 cents, and
        // 88888 uses each of the fifteen pieces once.
        QTest::newRow("7,35 €") << 735 << Cuenta({{6, 1}, {7, 1}, {10, 1}, {11, 1}, {12, 1}});
        QTest::newRow("5 €") << 500 << Cuenta({{6, 1}});
        QTest::newRow("1000,01 €") << 100001 << Cuenta({{0, 2}, {14, 1}});
        QTest::newRow("1 cent") << 1 << Cuenta({{14, 1}});
        QTest::newRow("11 cents") << 11 << Cuenta({{11, 1}, {14, 1}});
        QTest::newRow("888,88 €") << 88888
                                   << Cuenta({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
                                              {9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}});
        QTest::newRow("0") << 0 << CuentaPiezas{};
    }
    void solucion()
    {
        QFETCH(int, importe);
        QFETCH(CuentaPiezas, piezas);
        QCOMPARE(SolucionImporte(importe), piezas);
        // Adding the pieces back must give the amount, counted in 64 bits.
        QCOMPARE(TotalPiezas(piezas), std::int64_t(importe));
    }

    void cuentas()
    {
        CuentaPiezas c{};
        c[0] = MaximoPiezas - 1;
        // The second add finds the count already at MaximoPiezas and leaves it there.
        AnadePieza(c, 0);
        AnadePieza(c, 0);
        QCOMPARE(c[0], MaximoPiezas);
        // The total does not overflow 32 bits.
        QCOMPARE(TotalPiezas(c), std::int64_t(32767) * 50000);
        // Removing from an empty count keeps it at 0, and indices outside 0 to 14 (15 and -1)
        // change nothing, so the total stays the same.
        QuitaPieza(c, 14);
        QCOMPARE(c[14], 0);
        AnadePieza(c, 15);
        QuitaPieza(c, -1);
        QCOMPARE(TotalPiezas(c), std::int64_t(32767) * 50000);
        // Indices come out in ascending order, each repeated as many times as its count.
        QCOMPARE(PiezasEnOrden(Cuenta({{12, 2}, {3, 1}})), (std::vector<int>{3, 12, 12}));
    }

    void importes_data()
    {
        using kv::testing::RndPara;
        QTest::addColumn<int>("maxima");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("importe");
        // With maxima 0 a first draw picks the range (0.5 gives amounts up to 1001, 0.4999 up to
        // 100001) and a second draw picks the amount. Other maxima use one draw, Rnd * 10^k + 1
        // rounded, with k falling from 4 to 1.
        QTest::newRow("sin límite, pocos, 0") << 0 << QList<double>{0.5, 0.0} << 1;
        QTest::newRow("sin límite, pocos, tope") << 0 << QList<double>{0.9, 0.9999999} << 1001;
        QTest::newRow("sin límite, muchos, 0") << 0 << QList<double>{0.4999, 0.0} << 1;
        QTest::newRow("sin límite, muchos, tope") << 0 << QList<double>{0.0, 0.9999999} << 100001;
        QTest::newRow("100 €, 0") << 1 << QList<double>{0.0} << 1;
        QTest::newRow("100 €, tope") << 1 << QList<double>{0.99999999} << 10001;
        QTest::newRow("10 €, 0") << 2 << QList<double>{0.0} << 1;
        QTest::newRow("10 €, tope") << 2 << QList<double>{0.99999} << 1001;
        QTest::newRow("1 €, 0") << 3 << QList<double>{0.0} << 1;
        QTest::newRow("1 €, tope") << 3 << QList<double>{0.999} << 101;
        QTest::newRow("10 cent, 0") << 4 << QList<double>{0.0} << 1;
        QTest::newRow("10 cent, tope") << 4 << QList<double>{0.99} << 11;
        // Halves to even: 0,25 * 10 + 1 = 3,5 gives 4; 0,15 * 10 + 1 = 2,5 gives 2.
        QTest::newRow("mitad a par, arriba") << 4 << QList<double>{0.25} << 4;
        QTest::newRow("mitad a par, abajo") << 4 << QList<double>{0.15} << 2;
        // 0.00015 * 10000 + 1 = 2.5, which goes to 2.
        QTest::newRow("mitad a par, 100 €") << 1 << QList<double>{0.00015} << 2;
    }
    void importes()
    {
        QFETCH(int, maxima);
        QFETCH(QList<double>, rnd);
        QFETCH(int, importe);
        kv::ScriptedRandom azar;
        for (double r : rnd)
            azar.Push(r);
        QCOMPARE(GeneraImporte(azar, maxima), importe);
        // All scripted draws must be used.
        QCOMPARE(azar.Remaining(), std::size_t(0));
    }

    void textos()
    {
        // Decimals use a comma, trailing zeros are dropped and whole euros have no decimals.
        QCOMPARE(TextoImporte(735), QStringLiteral("7,35 €"));
        QCOMPARE(TextoImporte(700), QStringLiteral("7 €"));
        QCOMPARE(TextoImporte(10), QStringLiteral("0,1 €"));
        QCOMPARE(TextoImporte(1), QStringLiteral("0,01 €"));
        QCOMPARE(TextoImporte(100001), QStringLiteral("1000,01 €"));
        const QString incorrecto = QStringLiteral("Resultado incorrecto");
        const QString correcto = QStringLiteral("Resultado correcto");
        QString caja = incorrecto; // as the window opens
        QStringList vistos;
        // Veredicto puts a blank before the message when it equals what the box shows, so a
        // repeated verdict still changes the text. The second incorrecto finds " incorrecto" in
        // the box, which differs, so it shows plain again.
        for (const QString& m : {incorrecto, incorrecto, correcto, correcto, correcto}) {
            caja = Veredicto(m, caja);
            vistos << caja;
        }
        QCOMPARE(vistos, (QStringList{u' ' + incorrecto, incorrecto, correcto, u' ' + correcto, correcto}));
    }

    void lectura()
    {
        QCOMPARE(LeeCentimos(u"7,35").value_or(-1), 735);
        QCOMPARE(LeeCentimos(u"7.35").value_or(-1), 735);
        // Empty text and letters read as 0 cents, not as no value.
        QCOMPARE(LeeCentimos(u"").value_or(-1), 0);
        QCOMPARE(LeeCentimos(u"abc").value_or(-1), 0);
        // Half cents go to the even cent.
        QCOMPARE(LeeCentimos(u"0,125").value_or(-1), 12);
        QCOMPARE(LeeCentimos(u"0,375").value_or(-1), 38);
        // 2147483647 cents is the most that reads; one cent more, or infinity, gives no value.
        QCOMPARE(LeeCentimos(u"21474836,47").value_or(-1), 2147483647);
        QVERIFY(!LeeCentimos(u"21474836,48"));
        QVERIFY(!LeeCentimos(u"1e400"));
    }

    void colocacion_data()
    {
        QTest::addColumn<CuentaPiezas>("piezas");
        QTest::addColumn<Posiciones>("posiciones");
        // Pieces step 2005 across and 1005 down; a fourth 50 € note would not fit in 8000, so it
        // starts a new row.
        QTest::newRow("tres de 50 €") << Cuenta({{3, 3}}) << Posiciones{{0, 0}, {2005, 0}, {4010, 0}};
        QTest::newRow("cuatro de 50 €") << Cuenta({{3, 4}}) << Posiciones{{0, 0}, {2005, 0}, {4010, 0}, {0, 1005}};
        QTest::newRow("cinco de 50 €")
            << Cuenta({{3, 5}}) << Posiciones{{0, 0}, {2005, 0}, {4010, 0}, {0, 1005}, {2005, 1005}};
        QTest::newRow("de 500 €, dos por fila")
            << Cuenta({{0, 3}}) << Posiciones{{0, 0}, {2672, 0}, {0, 1005}};
        QTest::newRow("monedas, siete por fila")
            << Cuenta({{14, 8}})
            << Posiciones{{0, 0}, {1005, 0}, {2010, 0}, {3015, 0}, {4020, 0}, {5025, 0}, {6030, 0}, {0, 1005}};
        QTest::newRow("7,35 € en una fila")
            << SolucionImporte(735) << Posiciones{{0, 0}, {2005, 0}, {3010, 0}, {4015, 0}, {5020, 0}};
        QTest::newRow("billete y monedas, salto")
            << Cuenta({{0, 3}, {7, 1}}) << Posiciones{{0, 0}, {2672, 0}, {0, 1005}, {2672, 1005}};
        QTest::newRow("nada") << CuentaPiezas{} << Posiciones{};
    }
    void colocacion()
    {
        QFETCH(CuentaPiezas, piezas);
        QFETCH(Posiciones, posiciones);
        QCOMPARE(Coloca(piezas), posiciones);
    }
};

QTEST_MAIN(TestBilletes)
#include "test_billetesymonedas.moc"
