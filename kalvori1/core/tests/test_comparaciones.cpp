/*
 * Tests the comparison exercise's draw, its empty-box mapping, the check of typed answers and the
 * solution shown. Hace builds a Comparacion with chosen fields, so the checks run without a draw.
 * The draw tests instead feed a ScriptedRandom with the Rnd values SorteaComparacion consumes:
 * empty box, relation, a, then b. They require that none is left over. The last test ties Solucion
 * and EsCorrecta together over every pair of numbers.
 */
#include "common/testing/rnd.h"
#include "kalvori1/core/comparaciones.h"

#include <QTest>

using namespace kalvori1;
using kv::testing::RndPara;

namespace {
// The fields are set directly, so any combination can be built, including a relation that a and b
// do not satisfy.
Comparacion Hace(int casilla, int relacion, int a, int b)
{
    Comparacion c;
    c.CasillaVacia = casilla;
    c.Relacion = relacion;
    c.Numeros = {std::int16_t(a), std::int16_t(b)};
    return c;
}
} // namespace

class TestComparaciones : public QObject {
    Q_OBJECT
private slots:
    void sorteo_data()
    {
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("casilla");
        QTest::addColumn<int>("relacion");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // RndPara(v, n, base) gives the Rnd for which Int(Rnd * n) + base is v: here box 3, Menor,
        // a = 20 and b = 7, so the numbers drawn need not agree with the sign.
        QTest::newRow("signo, < con 20 y 7")
            << QList<double>{RndPara(3, 5, 1), RndPara(0, 3, 0), RndPara(20, 30, 1), RndPara(7, 30, 1)} << 3 << Menor
            << 20 << 7;
        // b is still drawn (30) and consumed, but for "=" it is replaced by a, 12.
        QTest::newRow("= copia a en b")
            << QList<double>{RndPara(1, 5, 1), RndPara(1, 3, 0), RndPara(12, 30, 1), RndPara(30, 30, 1)} << 1 << Igual
            << 12 << 12;
        // 0.0 gives the lowest of each range and 0.99999 the highest: Int(0.99999 * 30) + 1 = 30.
        QTest::newRow("extremos") << QList<double>{0.0, RndPara(2, 3, 0), 0.0, 0.99999} << 1 << Mayor << 1 << 30;
        // 0.99999 * 5 is 4.99995, so box 5; each 0.5 gives Int(15) + 1 = 16, equal numbers under
        // Menor.
        QTest::newRow("derecha") << QList<double>{0.99999, 0.0, 0.5, 0.5} << 5 << Menor << 16 << 16;
    }
    void sorteo()
    {
        QFETCH(QList<double>, rnd);
        QFETCH(int, casilla);
        QFETCH(int, relacion);
        QFETCH(int, a);
        QFETCH(int, b);
        kv::ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        const Comparacion c = SorteaComparacion(r);
        QCOMPARE(c.CasillaVacia, casilla);
        QCOMPARE(c.Relacion, relacion);
        QCOMPARE(int(c.Numeros[0]), a);
        QCOMPARE(int(c.Numeros[1]), b);
        // Exactly four values are used, even when the relation is "=".
        QCOMPARE(r.Remaining(), std::size_t{0});
    }

    void vacia()
    {
        // Boxes 2, 3 and 4 all map to the sign box.
        const int esperadas[] = {CajaIzquierda, CajaSigno, CajaSigno, CajaSigno, CajaDerecha};
        for (int casilla = 1; casilla <= 5; ++casilla)
            QCOMPARE(Hace(casilla, Menor, 1, 2).Vacia(), esperadas[casilla - 1]);
    }

    void comprueba_data()
    {
        QTest::addColumn<int>("casilla");
        QTest::addColumn<int>("relacion");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("correcta");
        // In the left box the typed number replaces a: 0 < 1 holds, 1 < 1 does not, and "012"
        // reads as 12.
        QTest::newRow("izquierda, 0 < 1") << 1 << Menor << 9 << 1 << "0" << true;
        QTest::newRow("izquierda, 1 < 1") << 1 << Menor << 9 << 1 << "1" << false;
        QTest::newRow("izquierda, 012 < 13") << 1 << Menor << 9 << 13 << "012" << true;
        QTest::newRow("izquierda vacía") << 1 << Menor << 9 << 13 << "" << false;
        // The check sets no upper limit: 999 > 30 holds though the draw only reaches 30.
        QTest::newRow("izquierda, 999 > 30") << 1 << Mayor << 9 << 30 << "999" << true;
        QTest::newRow("derecha, 1 > 0") << 5 << Mayor << 1 << 9 << "0" << true;
        QTest::newRow("derecha, 12 = 12") << 5 << Igual << 12 << 12 << "12" << true;
        QTest::newRow("derecha, 12 = 012") << 5 << Igual << 12 << 12 << "012" << true;
        QTest::newRow("derecha, 12 = 13") << 5 << Igual << 12 << 12 << "13" << false;
        QTest::newRow("derecha vacía") << 5 << Igual << 12 << 12 << "" << false;
        QTest::newRow("12 = 12") << 2 << Igual << 12 << 12 << "=" << true;
        QTest::newRow("12 < 12") << 3 << Igual << 12 << 12 << "<" << false;
        QTest::newRow("12 > 12") << 4 << Igual << 12 << 12 << ">" << false;
        // The sign box is judged against a and b, not against the relation that was drawn.
        QTest::newRow("20 > 7 aunque salió <") << 2 << Menor << 20 << 7 << ">" << true;
        QTest::newRow("20 < 7") << 2 << Menor << 20 << 7 << "<" << false;
        QTest::newRow("20 = 7") << 2 << Menor << 20 << 7 << "=" << false;
        // Signs are searched in the order <, =, >, not by position: "<=" and "=<" both read as
        // "<", and ">=" reads as "=", because "=" is found before ">" is looked for.
        QTest::newRow("<= es <") << 2 << Menor << 3 << 5 << "<=" << true;
        QTest::newRow("<= es < también con 5 y 5") << 2 << Igual << 5 << 5 << "<=" << false;
        QTest::newRow(">= es =") << 2 << Igual << 5 << 5 << ">=" << true;
        QTest::newRow("=< es <") << 2 << Igual << 5 << 5 << "=<" << false;
        QTest::newRow("signo vacío") << 2 << Igual << 5 << 5 << "" << false;
        QTest::newRow("sin signo") << 2 << Igual << 5 << 5 << "5" << false;
    }
    void comprueba()
    {
        QFETCH(int, casilla);
        QFETCH(int, relacion);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, texto);
        QFETCH(bool, correcta);
        QCOMPARE(EsCorrecta(Hace(casilla, relacion, a, b), texto), correcta);
    }

    void solucion_data()
    {
        QTest::addColumn<int>("casilla");
        QTest::addColumn<int>("relacion");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("solucion");
        // No number from 1 up is below b = 1, so the nearest one that works is 0; likewise b = 30
        // with ">" gives 31.
        QTest::newRow("izquierda, b = 1 con <") << 1 << Menor << 5 << 1 << "0";
        QTest::newRow("izquierda, b = 30 con >") << 1 << Mayor << 5 << 30 << "31";
        // When a already makes 5 < 9 true, it is shown unchanged.
        QTest::newRow("izquierda, a ya vale") << 1 << Menor << 5 << 9 << "5";
        QTest::newRow("izquierda, =") << 1 << Igual << 7 << 7 << "7";
        QTest::newRow("derecha, a = 1 con >") << 5 << Mayor << 1 << 20 << "0";
        QTest::newRow("derecha, a = 30 con <") << 5 << Menor << 30 << 2 << "31";
        QTest::newRow("derecha, b ya vale") << 5 << Mayor << 30 << 2 << "2";
        QTest::newRow("signo, 20 y 7") << 3 << Menor << 20 << 7 << ">";
        QTest::newRow("signo, 12 y 12") << 2 << Igual << 12 << 12 << "=";
        QTest::newRow("signo, 1 y 30") << 4 << Mayor << 1 << 30 << "<";
    }
    void solucion()
    {
        QFETCH(int, casilla);
        QFETCH(int, relacion);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, solucion);
        const Comparacion c = Hace(casilla, relacion, a, b);
        QCOMPARE(Solucion(c), solucion);
        QVERIFY(EsCorrecta(c, solucion));
    }

    // Whatever is drawn, the solution shown fits the box and passes the check.
    void todaSolucionVale()
    {
        // Box 2 stands for every sign box; with "=" only a is varied, as the draw makes b equal a.
        for (int casilla : {1, 2, 5})
            for (int relacion : {Menor, Igual, Mayor})
                for (int a = 1; a <= 30; ++a)
                    for (int b = 1; b <= 30; ++b) {
                        const Comparacion c = Hace(casilla, relacion, a, relacion == Igual ? a : b);
                        const QString s = Solucion(c);
                        // The numbers shown go from 0 to 31 and a sign is one character, so three
                        // characters are enough.
                        QVERIFY(s.size() <= 3);
                        QVERIFY2(EsCorrecta(c, s), qPrintable(s));
                    }
    }
};

QTEST_MAIN(TestComparaciones)
#include "test_comparaciones.moc"
