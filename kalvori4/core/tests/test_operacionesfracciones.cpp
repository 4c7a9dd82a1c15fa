/*
 * Checks the fraction-operations core with Qt data-driven tests. Each `*_data` slot fills a table
 * of rows, and its twin slot fetches one row at a time and compares the core's result. The
 * solution rows pin down the unreduced result of each operation and the stop at the 16-bit edge.
 * The answer rows pin down which typed numerator and denominator count as equal in value to a
 * solution. The draw rows script the random source so every operand draw is known in advance. The
 * remaining slots check the draw limits over many unscripted draws, the reading of an operation,
 * the words for the boxes, the moves between fractions and the key help text.
 */
#include "common/testing/rnd.h"
#include "kalvori4/core/operacionesfracciones.h"

#include <QTest>

using namespace kalvori4;
using kv::testing::RndPara;

// These declarations let `QTest::addColumn` and `QFETCH` carry the two types in data rows; without
// them the columns do not compile.
Q_DECLARE_METATYPE(kalvori4::Operacion)
Q_DECLARE_METATYPE(kalvori4::Operandos)

namespace {
// The Rnd values that draw these four numbers between 2 and `maximo`.
kv::ScriptedRandom Sorteo(int maximo, std::initializer_list<int> numeros)
{
    // Each number n is pushed as the value `RndPara` gives for range `maximo - 1` and low 2, so
    // that draw yields n; a number outside 2..maximo would not come back as itself.
    kv::ScriptedRandom rnd;
    for (int n : numeros)
        rnd.Push(RndPara(n, maximo - 1, 2));
    return rnd;
}
} // namespace

class TestOperacionesFracciones : public QObject {
    Q_OBJECT
private slots:
    void solucion_data()
    {
        QTest::addColumn<Operacion>("operacion");
        QTest::addColumn<Operandos>("operandos");
        QTest::addColumn<int>("numerador");
        QTest::addColumn<int>("denominador");
        // Sums go over the least common denominator and are left unreduced: 5/6 + 3/4 becomes
        // 10/12 + 9/12 = 19/12, and 5/6 + 2/3 becomes 5/6 + 4/6 = 9/6 rather than 3/2.
        QTest::newRow("5/6 + 3/4") << Operacion::Suma << Operandos{5, 6, 3, 4} << 19 << 12;
        QTest::newRow("2/19 + 3/38") << Operacion::Suma << Operandos{2, 19, 3, 38} << 7 << 38;
        QTest::newRow("3/7 + 5/7") << Operacion::Suma << Operandos{3, 7, 5, 7} << 8 << 7;
        QTest::newRow("5/6 + 2/3, not reduced") << Operacion::Suma << Operandos{5, 6, 2, 3} << 9 << 6;
        QTest::newRow("99/100 + 1/99") << Operacion::Suma << Operandos{99, 100, 1, 99} << 9901 << 9900;
        QTest::newRow("9/7 - 3/7") << Operacion::Diferencia << Operandos{9, 7, 3, 7} << 6 << 7;
        // An equal difference keeps its denominator, so the expected result is 0/7 rather than
        // 0/1.
        QTest::newRow("10/7 - 10/7") << Operacion::Diferencia << Operandos{10, 7, 10, 7} << 0 << 7;
        // Over the common denominator 30 this is 9/30 - 10/30, so the sign goes on the numerator:
        // -1/30.
        QTest::newRow("3/10 - 1/3, negative") << Operacion::Diferencia << Operandos{3, 10, 1, 3} << -1 << 30;
        // Products multiply straight across without reducing: 2·3 over 3·4 is 6/12.
        QTest::newRow("2/3 x 3/4") << Operacion::Producto << Operandos{2, 3, 3, 4} << 6 << 12;
        QTest::newRow("10/10 x 100/100") << Operacion::Producto << Operandos{10, 10, 100, 100} << 1000 << 1000;
        // The quotient is a·d over b·c: 2·5 = 10 over 3·4 = 12.
        QTest::newRow("2/3 ÷ 4/5") << Operacion::Cociente << Operandos{2, 3, 4, 5} << 10 << 12;
        // Past the 16-bit fields (out of reach of the draws) the values stop
        // at the edge instead of wrapping round.
        QTest::newRow("beyond 16 bits") << Operacion::Producto << Operandos{300, 2, 300, 3} << 32767 << 6;
    }
    void solucion()
    {
        QFETCH(Operacion, operacion);
        QFETCH(Operandos, operandos);
        QFETCH(int, numerador);
        QFETCH(int, denominador);
        // The operands are read as a/b op c/d; s[0] is the numerator and s[1] the denominator. The
        // values are cast to int so that `QCOMPARE` sees the same type as the columns.
        const SolucionFraccion s = CalculaSolucion(operacion, operandos.a, operandos.b, operandos.c, operandos.d);
        QCOMPARE(int(s[0]), numerador);
        QCOMPARE(int(s[1]), denominador);
    }

    void respuesta_data()
    {
        QTest::addColumn<QString>("numerador");
        QTest::addColumn<QString>("denominador");
        QTest::addColumn<int>("solNum");
        QTest::addColumn<int>("solDen");
        QTest::addColumn<bool>("correcta");
        // An answer counts when it equals the solution in value, not only in form: 38/24 and 57/36
        // are 19/12 times 2 and 3.
        QTest::newRow("19/12") << "19" << "12" << 19 << 12 << true;
        QTest::newRow("38/24") << "38" << "24" << 19 << 12 << true;
        QTest::newRow("57/36") << "57" << "36" << 19 << 12 << true;
        // Decimal boxes are accepted: 9.5/6 equals 19/12 in value.
        QTest::newRow("9.5/6, equal in value") << "9.5" << "6" << 19 << 12 << true;
        QTest::newRow("19/13") << "19" << "13" << 19 << 12 << false;
        // A zero denominator is never right, even when the numerator is also zero.
        QTest::newRow("0/0") << "0" << "0" << 19 << 12 << false;
        QTest::newRow("texts that are no numbers") << "a" << "b" << 19 << 12 << false;
        QTest::newRow("empty numerator") << "" << "12" << 19 << 12 << false;
        QTest::newRow("empty denominator") << "19" << "" << 19 << 12 << false;
        // Values that overflow a double on reading are rejected, even when both boxes hold the
        // same text.
        QTest::newRow("1e999/1e999") << "1e999" << "1e999" << 19 << 12 << false;
        QTest::newRow("overflowing numerator") << "1e999" << "12" << 19 << 12 << false;
        // A zero numerator over any nonzero denominator matches a zero solution, whatever its
        // denominator.
        QTest::newRow("0/5 for 0/7") << "0" << "5" << 0 << 7 << true;
        QTest::newRow("0/0 for 0/7") << "0" << "0" << 0 << 7 << false;
        QTest::newRow("-1/30") << "-1" << "30" << -1 << 30 << true;
        // The minus sign may sit in either box; with two minus signs the value is +1/30, which no
        // longer matches.
        QTest::newRow("1/-30 for -1/30") << "1" << "-30" << -1 << 30 << true;
        QTest::newRow("-1/-30 for -1/30") << "-1" << "-30" << -1 << 30 << false;
        // "-0" reads as zero.
        QTest::newRow("-0/5 for 0/7") << "-0" << "5" << 0 << 7 << true;
        // Products past the largest double: equal on both sides once they
        // overflow, yet the values differ.
        QTest::newRow("1e308/1e308") << "1e308" << "1e308" << 19 << 12 << false;
        // The cross products 1.9e307·12 and 1.3e307·19 both exceed 1.8e308, yet 1.9/1.3 is not
        // 19/12. With 1.2e307 in the next row, the ratio is exactly 19/12.
        QTest::newRow("1.9e307/1.3e307") << "1.9e307" << "1.3e307" << 19 << 12 << false;
        QTest::newRow("1.9e307/1.2e307") << "1.9e307" << "1.2e307" << 19 << 12 << true;
        // The largest double over itself has the value 1, equal to 4/4.
        QTest::newRow("the largest double over itself for 1/1")
            << "1.7976931348623157e308" << "1.7976931348623157e308" << 4 << 4 << true;
        // 1.8e308 is past the largest double, so this reading is rejected like the 1e999 rows.
        QTest::newRow("just past the largest double") << "1.8e308" << "1.8e308" << 4 << 4 << false;
        // Values near the smallest doubles, and below them.
        QTest::newRow("1.9e-320/1.2e-320") << "1.9e-320" << "1.2e-320" << 19 << 12 << true;
        // Both values lie below the smallest double, yet 19e-400/12e-400 still counts as 19/12 in
        // value.
        QTest::newRow("19e-400/12e-400") << "19e-400" << "12e-400" << 19 << 12 << true;
        // 1e-400 is not zero as written, so it does not match 0/7.
        QTest::newRow("1e-400/1 for 0/7") << "1e-400" << "1" << 0 << 7 << false;
        // A denominator below the smallest double is still nonzero as written, so 0 over it
        // matches 0/7.
        QTest::newRow("0/1e-400 for 0/7") << "0" << "1e-400" << 0 << 7 << true;
        // Decimals compared as written, not as their nearest doubles.
        QTest::newRow("0.07/1 for 7/100") << "0.07" << "1" << 7 << 100 << true;
        // As a double this reads as exactly 1, but as written it is not 1, so it must fail.
        QTest::newRow("1.0000000000000001/1 for 4/4") << "1.0000000000000001" << "1" << 4 << 4 << false;
        // 1.58333 is close to 19/12 = 1.58333… but not equal to it.
        QTest::newRow("1.58333/1 for 19/12") << "1.58333" << "1" << 19 << 12 << false;
        // 0.95/0.6 = 95/60 = 19/12.
        QTest::newRow("0.95/0.6 for 19/12") << "0.95" << "0.6" << 19 << 12 << true;
        // An exponent is accepted in either case: 190E-1 is 19 and 1.2e1 is 12.
        QTest::newRow("190E-1/1.2e1 for 19/12") << "190E-1" << "1.2e1" << 19 << 12 << true;
        // Blanks inside a box are skipped and reading stops at the first other character. " 3 8x"
        // reads 38 and "2 4,5" reads 24, and 38/24 is 19/12.
        QTest::newRow("trailing text and blanks") << " 3 8x" << "2 4,5" << 19 << 12 << true;
        // At the edges of the 16-bit solution.
        QTest::newRow("65534/-2 for -32767/1") << "65534" << "-2" << -32767 << 1 << true;
        // -32768 is the lowest 16-bit value and must still compare as an exact match.
        QTest::newRow("-32768/1") << "-32768" << "1" << -32768 << 1 << true;
        // The value is 0.111… over itself, which equals 1 in value, yet the test expects it to be
        // rejected.
        QTest::newRow("more digits than the reader keeps")
            << QStringLiteral("0.") + QString(801, u'1') << QStringLiteral("0.") + QString(801, u'1') << 4 << 4
            << false;
    }
    void respuesta()
    {
        QFETCH(QString, numerador);
        QFETCH(QString, denominador);
        QFETCH(int, solNum);
        QFETCH(int, solDen);
        QFETCH(bool, correcta);
        // The solution columns are ints and are narrowed here because `SolucionFraccion` holds
        // 16-bit values.
        QCOMPARE(RespuestaCorrecta(numerador, denominador, SolucionFraccion{std::int16_t(solNum), std::int16_t(solDen)}),
                 correcta);
    }

    void sorteo_data()
    {
        QTest::addColumn<Operacion>("operacion");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<bool>("mismo");
        QTest::addColumn<Operandos>("sorteados");
        QTest::addColumn<Operandos>("operandos");
        // With the same denominator for a sum, d takes b's value, so the drawn 9 is ignored but
        // still consumed.
        QTest::newRow("sum, same denominator: the fourth draw unused")
            << Operacion::Suma << 10 << true << Operandos{3, 7, 5, 9} << Operandos{3, 7, 5, 7};
        QTest::newRow("sum, different: the fourth draw") << Operacion::Suma << 10 << false << Operandos{3, 7, 5, 9}
                                                         << Operandos{3, 7, 5, 9};
        // With different denominators and a drawn d equal to b, d is moved off b. With maximo 10 a
        // 2 becomes 3; with maximo 20 (next row) a 7 becomes 6.
        QTest::newRow("sum, different: 2 equal becomes 3") << Operacion::Suma << 10 << false << Operandos{3, 2, 5, 2}
                                                           << Operandos{3, 2, 5, 3};
        QTest::newRow("sum, different: 7 equal becomes 6") << Operacion::Suma << 20 << false << Operandos{3, 7, 5, 7}
                                                           << Operandos{3, 7, 5, 6};
        // Draws 4, 7, 9, 2 give a = 4 and c = 9. The pair is exchanged to 9 and 4, then c is
        // lowered to 3, giving 9/7 - 3/7.
        QTest::newRow("difference: exchanged, then the second lowered")
            << Operacion::Diferencia << 10 << true << Operandos{4, 7, 9, 2} << Operandos{9, 7, 3, 7};
        // When a and c are equal and below maximo, a is raised by one: 5 and 5 become 6 and 5.
        QTest::newRow("difference: both 5, the first raised")
            << Operacion::Diferencia << 10 << true << Operandos{5, 4, 5, 2} << Operandos{6, 4, 5, 4};
        // With both at maximo 10, a cannot be raised, so the equal pair stays: 10/7 - 10/7.
        QTest::newRow("difference: both the largest term stay")
            << Operacion::Diferencia << 10 << true << Operandos{10, 7, 10, 2} << Operandos{10, 7, 10, 7};
        QTest::newRow("difference: both 10 below the largest term 20")
            << Operacion::Diferencia << 20 << true << Operandos{10, 7, 10, 2} << Operandos{11, 7, 10, 7};
        // The expected result has d made 9 to differ from b = 10, and c comes out as 1 from the
        // drawn 2.
        QTest::newRow("difference: different denominators, the fourth made to differ")
            << Operacion::Diferencia << 10 << false << Operandos{3, 10, 2, 10} << Operandos{3, 10, 1, 9};
        // For products and quotients the four draws are used as they come, whatever `mismo` says.
        QTest::newRow("product: four draws as they come") << Operacion::Producto << 10 << true << Operandos{3, 7, 5, 7}
                                                          << Operandos{3, 7, 5, 7};
        QTest::newRow("quotient: four draws as they come") << Operacion::Cociente << 100 << false
                                                           << Operandos{100, 2, 2, 100} << Operandos{100, 2, 2, 100};
    }
    void sorteo()
    {
        QFETCH(Operacion, operacion);
        QFETCH(int, maximo);
        QFETCH(bool, mismo);
        QFETCH(Operandos, sorteados);
        QFETCH(Operandos, operandos);
        // The four operands are scripted in the order a, b, c, d.
        kv::ScriptedRandom rnd = Sorteo(maximo, {sorteados.a, sorteados.b, sorteados.c, sorteados.d});
        const Operandos o = SorteaOperandos(operacion, maximo, mismo, rnd);
        QCOMPARE(o, operandos);
        // Four draws always, whatever is used of them.
        QCOMPARE(rnd.Remaining(), std::size_t(0));
    }

    void sorteoDentroDeLimites()
    {
        kv::ScriptedRandom rnd;
        for (Operacion op : {Operacion::Suma, Operacion::Diferencia, Operacion::Producto, Operacion::Cociente})
            for (int indice = 0; indice < 3; ++indice)
                for (int k = 0; k < 300; ++k) {
                    // `MayorTermino` gives the largest term for each of the three indices tried,
                    // and the draw is bounded by it.
                    const int maximo = MayorTermino(indice);
                    // Even k asks for a shared denominator, so both cases are tried at every
                    // level.
                    const Operandos o = SorteaOperandos(op, maximo, k % 2 == 0, rnd);
                    for (int v : {o.a, o.b, o.d})
                        QVERIFY(v >= 2 && v <= maximo);
                    // Only c may be 1: a difference can lower it below the drawn minimum of 2.
                    QVERIFY(o.c >= 1 && o.c <= maximo);
                    if (op == Operacion::Suma || op == Operacion::Diferencia)
                        QCOMPARE(o.b == o.d, k % 2 == 0);
                    // With the same denominator the difference is never negative.
                    if (op == Operacion::Diferencia && o.b == o.d)
                        QVERIFY(o.a >= o.c);
                }
    }

    void lectura_data()
    {
        QTest::addColumn<Operacion>("operacion");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("lectura");
        const QString a = QStringLiteral("dos tercios"), b = QStringLiteral("tres quintos");
        // A leading blank is added when the current text does not start with one. Rows with "
        // tres" or " x" get none, and quotients never get one.
        QTest::newRow("sum, no blank before") << Operacion::Suma << "tres" << "" << " dos tercios+tres quintos=";
        QTest::newRow("sum, a blank before") << Operacion::Suma << " tres" << "" << "dos tercios+tres quintos=";
        QTest::newRow("sum, empty box") << Operacion::Suma << "" << "" << " dos tercios+tres quintos=";
        QTest::newRow("sum with its result") << Operacion::Suma << " x" << "diecinueve quinceavos"
                                             << "dos tercios+tres quintos=diecinueve quinceavos";
        QTest::newRow("difference") << Operacion::Diferencia << "" << "" << " dos tercios-tres quintos=";
        QTest::newRow("product: por") << Operacion::Producto << "" << "" << " dos tercios por tres quintos=";
        QTest::newRow("quotient: never a blank") << Operacion::Cociente << "x" << "" << "dos tercios÷tres quintos=";
        QTest::newRow("quotient after a blank") << Operacion::Cociente << " x" << "" << "dos tercios÷tres quintos=";
    }
    void lectura()
    {
        QFETCH(Operacion, operacion);
        QFETCH(QString, actual);
        QFETCH(QString, resultado);
        QFETCH(QString, lectura);
        // `Variante` returns the operation's variant; its `signo` is the text placed between the
        // two fractions, such as "+" or " por ".
        const VarianteOperacion& v = Variante(operacion);
        QCOMPARE(LecturaOperacion(v, actual, QStringLiteral("dos tercios"), v.signo, QStringLiteral("tres quintos"),
                                  QStringLiteral("="), resultado),
                 lectura);
    }

    void palabrasDeCajas()
    {
        // Under the `Operacion` variant a minus numerator reads as "cero" and empty boxes read
        // "cero ceros"; the `ConSigno` variant keeps the sign as "menos".
        QCOMPARE(PalabrasCajas(u"3", u"4", kv::VarianteFraccion::Operacion), QStringLiteral("tres cuartos"));
        QCOMPARE(PalabrasCajas(u"-1", u"30", kv::VarianteFraccion::ConSigno), QStringLiteral("menos un treintaavo"));
        QCOMPARE(PalabrasCajas(u"-3", u"4", kv::VarianteFraccion::Operacion), QStringLiteral("cero cuartos"));
        QCOMPARE(PalabrasCajas(u"", u"", kv::VarianteFraccion::Operacion), QStringLiteral("cero ceros"));
        // A number beyond a double is written in figures.
        QVERIFY(!PalabrasCajas(u"1e999", u"2", kv::VarianteFraccion::Operacion).isEmpty());
    }

    void movimientos()
    {
        // Row kept, wrapping round.
        const int derecha[6] = {2, 3, 4, 5, 0, 1};
        const int izquierda[6] = {4, 5, 0, 1, 2, 3};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(FraccionDerecha(i), derecha[i]);
            QCOMPARE(FraccionIzquierda(i), izquierda[i]);
        }
        // From sign s, moving right lands on 2s + 2 and moving left on 2s.
        QCOMPARE(DesdeSignoDerecha(0), 2);
        QCOMPARE(DesdeSignoDerecha(1), 4);
        QCOMPARE(DesdeSignoIzquierda(0), 0);
        QCOMPARE(DesdeSignoIzquierda(1), 2);
    }

    void textoTeclas()
    {
        // The help lines are joined with "\r\n", so splitting on it gives exactly four lines.
        const QStringList lineas = TextoTeclas().split(QStringLiteral("\r\n"));
        QCOMPARE(lineas.size(), 4);
        QCOMPARE(lineas[0], QStringLiteral("F2: Lee la fracción seleccionada."));
        QCOMPARE(lineas[3], QStringLiteral("Control + cursor izquierda: Pasa de una fracción a la de su izquierda."));
    }
};

QTEST_MAIN(TestOperacionesFracciones)
#include "test_operacionesfracciones.moc"
