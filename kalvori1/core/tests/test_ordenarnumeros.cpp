/*
 * Checks the five-value series of the ordering exercise. Each *_data slot builds named rows that
 * QFETCH reads back in the slot of the same name. The series is drawn from scripted values, the
 * order check is tried on strict and broken sequences, and the solution must leave the series in
 * the order asked for.
 */
#include "common/testing/rnd.h"
#include "kalvori1/core/ordenarnumeros.h"

#include <QTest>

using namespace kalvori1;
using kv::testing::RndPara;

// Lets Serie5 be a column of test data, as addColumn and QFETCH need.
Q_DECLARE_METATYPE(kalvori1::Serie5)

class TestOrdenarNumeros : public QObject {
    Q_OBJECT
private slots:
    void serie_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<QList<int>>("sorteados");
        QTest::addColumn<Serie5>("serie");
        // Repeated draws are dropped: 3 and 5 come back, but the series keeps only their first
        // draw, so eight draws give five values.
        QTest::newRow("una cifra: cinco distintas") << 1 << QList<int>{3, 3, 5, 3, 5, 7, 0, 9} << Serie5{3, 5, 7, 0, 9};
        QTest::newRow("dos cifras: solo 12 se repite")
            << 2 << QList<int>{12, 12, 21, 1, 12, 2, 99} << Serie5{12, 21, 1, 2, 99};
        QTest::newRow("cuatro cifras") << 4 << QList<int>{9999, 0, 1000, 9999, 5, 42} << Serie5{9999, 0, 1000, 5, 42};
    }
    void serie()
    {
        QFETCH(int, cifras);
        QFETCH(QList<int>, sorteados);
        QFETCH(Serie5, serie);
        // The scripted values are built for draws below 10^cifras, for example 100 for two digits,
        // which lets 99 be drawn.
        const int tope = int(kv::PowerOfTen(cifras));
        kv::ScriptedRandom r;
        for (int v : sorteados)
            r.Push(RndPara(v, tope, 0));
        QCOMPARE(NuevaSerie(cifras, r), serie);
        // Every scripted draw is used, so drawing stops once five distinct values are in.
        QCOMPARE(r.Remaining(), std::size_t{0});
    }

    void orden_data()
    {
        QTest::addColumn<Serie5>("serie");
        QTest::addColumn<bool>("deMayorAMenor");
        QTest::addColumn<bool>("ordenada");
        QTest::newRow("decreciente") << Serie5{9, 7, 5, 3, 0} << true << true;
        QTest::newRow("decreciente, al revés") << Serie5{9, 7, 5, 3, 0} << false << false;
        QTest::newRow("creciente") << Serie5{0, 3, 5, 7, 9} << false << true;
        QTest::newRow("el último fuera") << Serie5{9, 7, 5, 3, 4} << true << false;
        QTest::newRow("el primero fuera") << Serie5{1, 3, 5, 7, 9} << true << false;
        // The order is strict: two equal neighbours fail it.
        QTest::newRow("iguales no valen") << Serie5{9, 7, 7, 3, 0} << true << false;
    }
    void orden()
    {
        QFETCH(Serie5, serie);
        QFETCH(bool, deMayorAMenor);
        QFETCH(bool, ordenada);
        QCOMPARE(CompruebaOrden(serie, deMayorAMenor), ordenada);
    }

    void solucion()
    {
        for (bool deMayorAMenor : {true, false})
            for (Serie5 s : {Serie5{0, 1, 2, 3, 4}, Serie5{4, 3, 2, 1, 0}, Serie5{12, 21, 1, 2, 99},
                             Serie5{5, 9, 0, 7, 3}}) {
                MuestraSolucion(s, deMayorAMenor);
                QVERIFY(CompruebaOrden(s, deMayorAMenor));
            }
        Serie5 s{12, 21, 1, 2, 99};
        MuestraSolucion(s, true);
        // MuestraSolucion changes the series in place; the loop above checks only the order, and
        // this checks the exact values.
        QCOMPARE(s, (Serie5{99, 21, 12, 2, 1}));
    }
};

QTEST_MAIN(TestOrdenarNumeros)
#include "test_ordenarnumeros.moc"
