/*
 * Tests Evaluador::Eval. The valores rows show precedence from tightest to loosest: ^ grouping
 * left and above unary sign, then * and /, then \, then Mod, then + and -. The fallos rows map
 * each bad input to its FalloEvaluacion and check that DescribeFallo gives text for that code.
 * Each row evaluates with a fresh Evaluador, so no state passes from one row to the next.
 */
#include "components/problemas/core/evaluador.h"

#include <QtTest>

using kv::problemas::Evaluador;
using kv::problemas::FalloEvaluacion;

class TestEvaluador : public QObject {
    Q_OBJECT

private slots:
    void valores_data();
    void valores();
    void fallos_data();
    void fallos();
};

void TestEvaluador::valores_data()
{
    QTest::addColumn<QString>("expresion");
    QTest::addColumn<double>("valor");

    QTest::newRow("producto") << "4*7" << 28.0;
    QTest::newRow("* antes que +") << "2+3*4" << 14.0;
    QTest::newRow("cadena de + y *") << "2+3*4*2" << 26.0;
    QTest::newRow("paréntesis") << "(2+3)*4" << 20.0;
    QTest::newRow("división") << "7/2" << 3.5;
    QTest::newRow("blancos y tabuladores") << " \t5 /\t2 " << 2.5;
    QTest::newRow("/ por la izquierda") << "100/10/5" << 2.0;
    QTest::newRow("- por la izquierda") << "8-3-1" << 4.0;
    QTest::newRow("\\ trunca") << "7\\2" << 3.0;
    QTest::newRow("\\ trunca hacia cero") << "-7\\2" << -3.0;
    // * binds tighter than \: 7\(2*2) = 7\4 = 1.
    QTest::newRow("\\ por debajo de *") << "7\\2*2" << 1.0;
    QTest::newRow("\\ redondea a par hacia abajo") << "2.5\\1" << 2.0;
    QTest::newRow("\\ redondea a par hacia arriba") << "3.5\\1" << 4.0;
    QTest::newRow("Mod") << "10 Mod 3" << 1.0;
    // Mod takes the dividend's sign (-10 mod 3 is -1, 10 MOD -3 is 1), and the keyword's case does
    // not matter.
    QTest::newRow("Mod signo del dividendo") << "-10 mod 3" << -1.0;
    QTest::newRow("Mod divisor negativo") << "10 MOD -3" << 1.0;
    QTest::newRow("Mod por debajo de \\") << "10 Mod 7\\2" << 1.0;
    // Mod may follow a digit directly; the "Mod3" row shows it may not be followed by one.
    QTest::newRow("Mod pegado al número") << "10mod 4" << 2.0;
    QTest::newRow("+ por debajo de Mod") << "2+10 Mod 4" << 4.0;
    // 2^3^2 groups as (2^3)^2 = 64, not 2^9 = 512.
    QTest::newRow("^ por la izquierda") << "2^3^2" << 64.0;
    QTest::newRow("^ antes que el signo") << "-2^2" << -4.0;
    QTest::newRow("signo tras ^") << "2^-1" << 0.5;
    QTest::newRow("^ antes que *") << "2*3^2" << 18.0;
    // Signs stack: 10--5 is 10-(-5) = 15, and +-+3 is -3.
    QTest::newRow("signos repetidos") << "10--5" << 15.0;
    QTest::newRow("signo tras *") << "2*-3" << -6.0;
    QTest::newRow("signos mezclados") << "+-+3" << -3.0;
    QTest::newRow("exponente") << "1E3" << 1000.0;
    QTest::newRow("exponente con signo") << "1.5e+1" << 15.0;
    QTest::newRow("exponente negativo") << "25e-1" << 2.5;
    // A number may start or end with its decimal point.
    QTest::newRow("punto inicial") << ".5*4" << 2.0;
    QTest::newRow("punto final") << "5.*2" << 10.0;
    QTest::newRow("anidados") << "((2))*(3-(1+1))" << 2.0;
    // Exactly ProfundidadMaxima levels still evaluate; one level more fails with DemasiadoAnidada.
    QTest::newRow("anidamiento máximo")
        << QString(Evaluador::ProfundidadMaxima, u'(') + "2.5" + QString(Evaluador::ProfundidadMaxima, u')')
        << 2.5;
}

void TestEvaluador::valores()
{
    QFETCH(QString, expresion);
    QFETCH(double, valor);
    const kv::problemas::ResultadoEvaluacion r = Evaluador().Eval(expresion);
    QCOMPARE(r.fallo, FalloEvaluacion::Ninguno);
    QCOMPARE(r.valor, valor);
}

void TestEvaluador::fallos_data()
{
    QTest::addColumn<QString>("expresion");
    QTest::addColumn<FalloEvaluacion>("fallo");

    QTest::newRow("/ 0") << "1/0" << FalloEvaluacion::DivisionPorCero;
    QTest::newRow("0 / 0") << "0/0" << FalloEvaluacion::DivisionPorCero;
    QTest::newRow("\\ 0") << "5\\0" << FalloEvaluacion::DivisionPorCero;
    QTest::newRow("\\ por un valor que redondea a 0") << "5\\0.4" << FalloEvaluacion::DivisionPorCero;
    QTest::newRow("Mod 0") << "5 Mod 0" << FalloEvaluacion::DivisionPorCero;
    QTest::newRow("vacía") << "" << FalloEvaluacion::Vacia;
    QTest::newRow("blancos") << " \t " << FalloEvaluacion::Vacia;
    QTest::newRow("falta operando") << "2+" << FalloEvaluacion::Sintaxis;
    QTest::newRow("paréntesis sin cerrar") << "(2+3" << FalloEvaluacion::Sintaxis;
    QTest::newRow("paréntesis sin abrir") << "2+3)" << FalloEvaluacion::Sintaxis;
    QTest::newRow("paréntesis vacíos") << "()" << FalloEvaluacion::Sintaxis;
    // Only '.' is a decimal point; a comma makes a syntax error.
    QTest::newRow("coma decimal") << "1,5" << FalloEvaluacion::Sintaxis;
    QTest::newRow("nombre") << "x+1" << FalloEvaluacion::Sintaxis;
    QTest::newRow("texto") << "7 años" << FalloEvaluacion::Sintaxis;
    // Function calls, comparisons, &-concatenation and &H hexadecimal are all refused as syntax.
    QTest::newRow("función") << "Sqr(4)" << FalloEvaluacion::Sintaxis;
    QTest::newRow("comparación") << "2<3" << FalloEvaluacion::Sintaxis;
    QTest::newRow("igualdad") << "2=2" << FalloEvaluacion::Sintaxis;
    QTest::newRow("concatenación") << "2&3" << FalloEvaluacion::Sintaxis;
    QTest::newRow("dos números") << "2 3" << FalloEvaluacion::Sintaxis;
    QTest::newRow("dos puntos") << "1.2.3" << FalloEvaluacion::Sintaxis;
    QTest::newRow("exponente sin cifras") << "2E" << FalloEvaluacion::Sintaxis;
    // "Mod3" reads as one name, so the operator is missing.
    QTest::newRow("Mod como parte de un nombre") << "7 Mod3" << FalloEvaluacion::Sintaxis;
    QTest::newRow("Mod sin divisor") << "7 Mod" << FalloEvaluacion::Sintaxis;
    QTest::newRow("hexadecimal") << "&H10" << FalloEvaluacion::Sintaxis;
    QTest::newRow("salto de línea") << "2+\n3" << FalloEvaluacion::Sintaxis;
    // A literal, power or product outside the double range gives Desbordamiento.
    QTest::newRow("número enorme") << "1E999" << FalloEvaluacion::Desbordamiento;
    QTest::newRow("potencia enorme") << "10^400" << FalloEvaluacion::Desbordamiento;
    QTest::newRow("producto enorme") << "1E300*1E300" << FalloEvaluacion::Desbordamiento;
    QTest::newRow("número enorme sin exponente") << QString(400, u'9') << FalloEvaluacion::Desbordamiento;
    // A literal too small to hold gives its own code, DemasiadoPequeno, however its digits are
    // written.
    QTest::newRow("número diminuto") << "1E-400" << FalloEvaluacion::DemasiadoPequeno;
    QTest::newRow("número diminuto con decimales") << "0." + QString(400, u'0') + "1" << FalloEvaluacion::DemasiadoPequeno;
    QTest::newRow("número diminuto de muchas cifras") << "12345E-330" << FalloEvaluacion::DemasiadoPequeno;
    // An even root of a negative number and 0 to a negative power are both reported as
    // Desbordamiento.
    QTest::newRow("raíz de negativo") << "(-8)^0.5" << FalloEvaluacion::Desbordamiento;
    QTest::newRow("0 elevado a negativo") << "0^-1" << FalloEvaluacion::Desbordamiento;
    QTest::newRow("\\ con operando de más de 32 bits") << "9999999999\\2" << FalloEvaluacion::Desbordamiento;
    // Length is judged before depth: 100000 '(' gives DemasiadoLarga, not DemasiadoAnidada, and so
    // does a flat sum of 601 terms.
    QTest::newRow("100000 paréntesis") << QString(100000, u'(') << FalloEvaluacion::DemasiadoLarga;
    QTest::newRow("suma muy larga") << QString("1+").repeated(600) + "1" << FalloEvaluacion::DemasiadoLarga;
    QTest::newRow("anidamiento profundo")
        << QString(Evaluador::ProfundidadMaxima + 1, u'(') + "1"
            + QString(Evaluador::ProfundidadMaxima + 1, u')')
        << FalloEvaluacion::DemasiadoAnidada;
}

void TestEvaluador::fallos()
{
    QFETCH(QString, expresion);
    QFETCH(FalloEvaluacion, fallo);
    const kv::problemas::ResultadoEvaluacion r = Evaluador().Eval(expresion);
    QCOMPARE(r.fallo, fallo);
    QVERIFY(!r.Valido());
    // Every failure code must have a description; only DemasiadoPequeno's wording is fixed here.
    QVERIFY(!kv::problemas::DescribeFallo(fallo).isEmpty());
    if (fallo == FalloEvaluacion::DemasiadoPequeno)
        QCOMPARE(kv::problemas::DescribeFallo(fallo), QStringLiteral("un número es demasiado pequeño"));
}

QTEST_GUILESS_MAIN(TestEvaluador)
#include "test_evaluador.moc"
