// Drawing, texts and checking of the column sums and subtractions.

#include "components/sumas/core/cuenta.h"

#include "common/core/numbers.h"
#include "common/core/random.h"

#include <QtTest>
#include <cmath>

using namespace kv;
using namespace kv::sumas;

// Lets Cuenta serve as a data column.
Q_DECLARE_METATYPE(kv::sumas::Cuenta)

namespace {

// Loads the listed values into a ScriptedRandom, in order, for the draws under test.
ScriptedRandom Guion(const QList<double>& valores)
{
    ScriptedRandom rnd;
    for (double v : valores)
        rnd.Push(v);
    return rnd;
}

// The exact text of numerador / 10^decimales with a decimal comma, built from
// whole numbers so that no binary rounding enters it.
QString TextoExacto(long long numerador, int decimales)
{
    const bool negativo = numerador < 0;
    QString digitos = QString::number(negativo ? -numerador : numerador);
    if (decimales > 0) {
        // Example: (-1234, 2) keeps "1234" and puts the comma two places from the right, giving
        // "-12,34"; (5, 2) is padded to "005" and gives "0,05". No group points are added.
        digitos = digitos.rightJustified(decimales + 1, QLatin1Char('0'));
        digitos.insert(digitos.size() - decimales, QLatin1Char(','));
    }
    return negativo ? QLatin1Char('-') + digitos : digitos;
}

} // namespace

class TestCuenta : public QObject {
    Q_OBJECT

private slots:
    void sorteoEntero_data();
    void sorteoEntero();
    void sorteoDecimal_data();
    void sorteoDecimal();
    void textosEnteros();
    void textosDecimales_data();
    void textosDecimales();
    void solucion();
    void compruebaEntero_data();
    void compruebaEntero();
    void compruebaDecimal_data();
    void compruebaDecimal();
    void decimalesGrandesSeJuzganBien();
};

void TestCuenta::sorteoEntero_data()
{
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<int>("cifras");
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<int>("operando1");
    QTest::addColumn<int>("operando2");

    // 0.12345 gives Int(1234.5) + 1 = 1235; 0.99999 gives 9999 + 1 = 10000, the top value, which
    // is kept.
    QTest::newRow("cuatro cifras, valor tope") << Cuenta::Suma << 4 << QList<double>{0.12345, 0.99999}
                                               << 1235 << 10000;
    // 0.05 gives 501 and 0.099 gives 991, both under 1000 and drawn again; 0.10005 gives 1001,
    // then 0.5 gives 5001.
    QTest::newRow("por debajo se sortea otra vez")
        << Cuenta::Suma << 4 << QList<double>{0.05, 0.099, 0.10005, 0.5} << 1001 << 5001;
    QTest::newRow("una cifra llega a 10") << Cuenta::Suma << 1 << QList<double>{0.95, 0.0} << 10 << 1;
    // Seven digits reach 10^7: 0.99999995 gives 9999999 + 1.
    QTest::newRow("siete cifras") << Cuenta::Suma << 7 << QList<double>{0.99999995, 0.10000005}
                                  << 10000000 << 1000001;
    QTest::newRow("la resta cambia el orden") << Cuenta::Resta << 4 << QList<double>{0.10005, 0.5}
                                              << 5001 << 1001;
    // 0.5 gives 51 twice; equal operands are not swapped.
    QTest::newRow("la resta admite iguales") << Cuenta::Resta << 2 << QList<double>{0.5, 0.5} << 51 << 51;
}

void TestCuenta::sorteoEntero()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(int, cifras);
    QFETCH(QList<double>, rnd);
    QFETCH(int, operando1);
    QFETCH(int, operando2);

    ScriptedRandom guion = Guion(rnd);
    const OperandosEnteros o = SorteaCuenta(guion, cuenta, cifras);
    QCOMPARE(o.Operando1, operando1);
    QCOMPARE(o.Operando2, operando2);
    // No draw left over checks the number of draws as well as their values.
    QCOMPARE(guion.Remaining(), std::size_t(0)); // exactly the scripted draws
}

void TestCuenta::sorteoDecimal_data()
{
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<int>("cifras");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<double>("operando1");
    QTest::addColumn<double>("operando2");
    QTest::addColumn<int>("sobrantes");

    // 12346 and 50001 over 100; neither ends in 0, so no extra draw is taken.
    QTest::newRow("tres y dos") << Cuenta::Suma << 3 << 2 << QList<double>{0.123455, 0.5}
                                << 123.46 << 500.01 << 0;
    // Both draws come first, then the fix of a final 0 of each, in order.
    QTest::newRow("ceros finales corregidos en orden")
        << Cuenta::Suma << 3 << 2 << QList<double>{0.234895, 0.678995, 0.5, 0.0, 0.7}
        << 234.95 << 679.01 << 1;
    // The draws give 12346 and 67900; only the second ends in 0, and 0.9 adds Int(8.1) + 1 = 9,
    // giving 679.09.
    QTest::newRow("solo el segundo acaba en cero")
        << Cuenta::Suma << 3 << 2 << QList<double>{0.123455, 0.678995, 0.9} << 123.46 << 679.09 << 0;
    // With n = 2: 0.05 gives 6, too short; 0.995 gives 100, the top; 0.0995 gives 10; 0.5 gives
    // 51; then 0.99 adds 9 to 10, giving 1.9.
    QTest::newRow("ni corto ni el tope")
        << Cuenta::Suma << 1 << 1 << QList<double>{0.05, 0.995, 0.0995, 0.5, 0.99}
        << 1.9 << 5.1 << 0;
    // 0.95 gives 10, the top for one digit, and is drawn again.
    QTest::newRow("una cifra nunca 10") << Cuenta::Suma << 1 << 0 << QList<double>{0.95, 0.05, 0.85}
                                        << 1.0 << 9.0 << 0;
    // 0.195 gives 20; without decimals its 0 stays and 0.7 is left unused.
    QTest::newRow("sin decimales el cero final queda")
        << Cuenta::Suma << 2 << 0 << QList<double>{0.195, 0.5, 0.7} << 20.0 << 51.0 << 1;
    QTest::newRow("la resta cambia el orden") << Cuenta::Resta << 3 << 2 << QList<double>{0.123455, 0.5}
                                              << 500.01 << 123.46 << 0;
}

void TestCuenta::sorteoDecimal()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(int, cifras);
    QFETCH(int, decimales);
    QFETCH(QList<double>, rnd);
    QFETCH(double, operando1);
    QFETCH(double, operando2);
    QFETCH(int, sobrantes);

    ScriptedRandom guion = Guion(rnd);
    const OperandosDecimales o = SorteaCuentaDecimal(guion, cuenta, cifras, decimales);
    QCOMPARE(o.Operando1, operando1);
    QCOMPARE(o.Operando2, operando2);
    QCOMPARE(guion.Remaining(), std::size_t(sobrantes));
}

void TestCuenta::textosEnteros()
{
    // Whole texts are grouped in thousands with points.
    QCOMPARE(TextosCuenta(OperandosEnteros{1234, 56}), (TextosOperandos{"1.234", "56"}));
    QCOMPARE(TextosCuenta(OperandosEnteros{1000000, 7}), (TextosOperandos{"1.000.000", "7"}));
}

void TestCuenta::textosDecimales_data()
{
    QTest::addColumn<double>("operando1");
    QTest::addColumn<double>("operando2");
    QTest::addColumn<QString>("texto1");
    QTest::addColumn<QString>("texto2");

    QTest::newRow("sorteados ya alineados") << 1234.56 << 5001.02 << "1.234,56" << "5.001,02";
    // "12,5" is one shorter after the comma and "3,25" one shorter before it, so each gets one
    // blank.
    QTest::newRow("decimales y enteros distintos") << 12.5 << 3.25 << "12,5 " << " 3,25";
    // A text without a comma gets blanks in the place of the comma and the decimals.
    QTest::newRow("sin coma") << 7.0 << 2.5 << "7  " << "2,5";
    QTest::newRow("el segundo sin coma") << 2.25 << 1.0 << "2,25" << "1   ";
    // The minus sign widens the whole part of "-1,5" to two characters.
    QTest::newRow("el signo cuenta") << -1.5 << 3.0 << "-1,5" << " 3  ";
}

void TestCuenta::textosDecimales()
{
    QFETCH(double, operando1);
    QFETCH(double, operando2);
    QFETCH(QString, texto1);
    QFETCH(QString, texto2);
    QCOMPARE(TextosCuenta(OperandosDecimales{operando1, operando2}), (TextosOperandos{texto1, texto2}));
}

void TestCuenta::solucion()
{
    QCOMPARE(TextoSolucion(Cuenta::Suma, OperandosEnteros{1234, 56}), QStringLiteral("1.290"));
    // Operands given out of order give a negative solution, grouped like any other.
    QCOMPARE(TextoSolucion(Cuenta::Resta, OperandosEnteros{1, 1235}), QStringLiteral("-1.234"));
    QCOMPARE(TextoSolucion(Cuenta::Resta, OperandosEnteros{5, 8}), QStringLiteral("-3"));
    // The largest 32-bit sum still shows in full.
    QCOMPARE(TextoSolucion(Cuenta::Suma, OperandosEnteros{2147483600, 47}),
             QStringLiteral("2.147.483.647"));
    QCOMPARE(TextoSolucion(Cuenta::Suma, OperandosDecimales{12.3, 0.25}), QStringLiteral("12,55"));
    QCOMPARE(TextoSolucion(Cuenta::Resta, OperandosDecimales{1234.5, 0.25}),
             QStringLiteral("1.234,25"));
}

void TestCuenta::compruebaEntero_data()
{
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<int>("operando1");
    QTest::addColumn<int>("operando2");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<bool>("correcto");

    QTest::newRow("con su punto") << Cuenta::Suma << 1234 << 56 << "1.290" << true;
    QTest::newRow("sin punto") << Cuenta::Suma << 1234 << 56 << "1290" << true;
    // Per these rows, group points and blanks are ignored wherever they stand.
    QTest::newRow("punto mal puesto") << Cuenta::Suma << 1234 << 56 << "12.90" << true;
    QTest::newRow("blancos entre cifras") << Cuenta::Suma << 1234 << 56 << " 1 290" << true;
    QTest::newRow("otra cifra") << Cuenta::Suma << 1234 << 56 << "1.291" << false;
    // The comma is not skipped like a point: this answer is wrong.
    QTest::newRow("la coma corta") << Cuenta::Suma << 1234 << 56 << "1,290" << false;
    // An empty answer reads as 0, right only when the result is 0.
    QTest::newRow("vacia es 0") << Cuenta::Suma << 1 << 1 << "" << false;
    QTest::newRow("vacia con ceros") << Cuenta::Suma << 0 << 0 << "" << true;
    // Four hundred nines overflow the reading, which counts as wrong.
    QTest::newRow("desborde es error") << Cuenta::Suma << 1 << 1 << QString(400, '9') << false;
    QTest::newRow("exponente enorme") << Cuenta::Suma << 1 << 1 << "2E999" << false;
    QTest::newRow("resta") << Cuenta::Resta << 1000 << 1 << "999" << true;
    QTest::newRow("resta iguales vacia") << Cuenta::Resta << 77 << 77 << "" << true;
    QTest::newRow("diferencia negativa") << Cuenta::Resta << 5 << 8 << "-3" << true;
    // The sign of a negative difference is required.
    QTest::newRow("sin el signo") << Cuenta::Resta << 5 << 8 << "3" << false;
    QTest::newRow("negativa agrupada") << Cuenta::Resta << 1 << 1235 << "-1.234" << true;
    QTest::newRow("suma en el limite") << Cuenta::Suma << 2147483600 << 47 << "2.147.483.647" << true;
}

void TestCuenta::compruebaEntero()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(int, operando1);
    QFETCH(int, operando2);
    QFETCH(QString, respuesta);
    QFETCH(bool, correcto);
    QCOMPARE(EsResultadoCorrecto(cuenta, OperandosEnteros{operando1, operando2}, respuesta),
             correcto);
}

void TestCuenta::compruebaDecimal_data()
{
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<double>("operando1");
    QTest::addColumn<double>("operando2");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<bool>("correcto");

    QTest::newRow("agrupada") << Cuenta::Suma << 1000.5 << 234.06 << "1.234,56" << true;
    QTest::newRow("sin grupos") << Cuenta::Suma << 1000.5 << 234.06 << "1234,56" << true;
    QTest::newRow("ceros finales") << Cuenta::Suma << 12.0 << 0.3 << "12,30" << true;
    // With decimals the point is a group mark, not the decimal comma.
    QTest::newRow("el punto no es coma") << Cuenta::Suma << 2.0 << 0.5 << "2.5" << false;
    // In doubles 0.1 + 0.2 lies just above 0.3; the tolerance accepts the exact answer.
    QTest::newRow("0,1 + 0,2") << Cuenta::Suma << 0.1 << 0.2 << "0,3" << true;
    // 5·10^-11 away lies inside 10^-10; 2·10^-10 in the next row lies outside.
    QTest::newRow("dentro de 10^-10") << Cuenta::Suma << 0.1 << 0.2 << "0,30000000005" << true;
    QTest::newRow("fuera de 10^-10") << Cuenta::Suma << 0.1 << 0.2 << "0,3000000002" << false;
    // The right result is 623,48.
    QTest::newRow("ultima cifra") << Cuenta::Suma << 123.47 << 500.01 << "623,49" << false;
    QTest::newRow("desborde es error") << Cuenta::Suma << 1.0 << 1.0 << "9E999" << false;
    QTest::newRow("resta") << Cuenta::Resta << 5.5 << 2.25 << "3,25" << true;
    QTest::newRow("resta iguales vacia") << Cuenta::Resta << 2.5 << 2.5 << "" << true;
    // Seven whole digits: 10^-10 alone would judge these exact answers wrong.
    QTest::newRow("siete cifras") << Cuenta::Suma << 9876543.21 << 1234567.89 << "11.111.111,1" << true;
    // The exact sum is 11111111,1 and the tolerance about 2^-48 × 11111111.1, roughly 4·10^-8, so
    // one hundredth either way is wrong.
    QTest::newRow("siete cifras, +0,01") << Cuenta::Suma << 9876543.21 << 1234567.89 << "11.111.111,11" << false;
    QTest::newRow("siete cifras, -0,01") << Cuenta::Suma << 9876543.21 << 1234567.89 << "11.111.111,09" << false;
    QTest::newRow("resta de siete") << Cuenta::Resta << 5555555.55 << 4444444.44 << "1.111.111,11" << true;
    QTest::newRow("resta de siete, +0,01") << Cuenta::Resta << 5555555.55 << 4444444.44 << "1.111.111,12" << false;
    // A difference of 10^-6 against a tolerance near 7·10^-8: both 0 and twice the difference fall
    // outside.
    QTest::newRow("seis decimales") << Cuenta::Resta << 9999999.999999 << 9999999.999998 << "0,000001" << true;
    QTest::newRow("seis decimales, 0") << Cuenta::Resta << 9999999.999999 << 9999999.999998 << "0" << false;
    QTest::newRow("seis decimales, doble") << Cuenta::Resta << 9999999.999999 << 9999999.999998 << "0,000002" << false;
}

void TestCuenta::compruebaDecimal()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(double, operando1);
    QFETCH(double, operando2);
    QFETCH(QString, respuesta);
    QFETCH(bool, correcto);
    QCOMPARE(EsResultadoCorrecto(cuenta, OperandosDecimales{operando1, operando2}, respuesta),
             correcto);
}

// With six or seven whole digits, the binary rounding of the operands alone
// moves their sum or difference by more than 10^-10: the exact answer, and
// the solution the window shows, must still be right, and an answer one unit
// off in its last decimal still wrong.
void TestCuenta::decimalesGrandesSeJuzganBien()
{
    SystemRandom rnd;
    rnd.Randomize(7);
    for (int cifras = 1; cifras <= 7; ++cifras) {
        for (int decimales = 0; decimales <= 6; ++decimales) {
            const double escala = std::pow(10.0, decimales);
            // 300 exercises of each kind for each of the 49 size pairs, 29400 in all.
            for (int i = 0; i < 300; ++i) {
                for (Cuenta cuenta : {Cuenta::Suma, Cuenta::Resta}) {
                    const OperandosDecimales o = SorteaCuentaDecimal(rnd, cuenta, cifras, decimales);
                    // Drawn operands are integers scaled by 10^decimales, so rounding back
                    // recovers them exactly: 123.46 gives 12346.
                    const long long a = std::llround(o.Operando1 * escala);
                    const long long b = std::llround(o.Operando2 * escala);
                    // The exact result in integer units of the last decimal, free of binary
                    // rounding.
                    const long long exacto = cuenta == Cuenta::Suma ? a + b : a - b;
                    const QString correcta = TextoExacto(exacto, decimales);
                    if (!EsResultadoCorrecto(cuenta, o, correcta))
                        QFAIL(qPrintable(QStringLiteral("%1 judged wrong for %2 and %3")
                                             .arg(correcta, Str(o.Operando1), Str(o.Operando2))));
                    QVERIFY(EsResultadoCorrecto(cuenta, o, TextoSolucion(cuenta, o)));
                    // One unit off in the last decimal, or one whole unit when there are no
                    // decimals, must be judged wrong.
                    QVERIFY(!EsResultadoCorrecto(cuenta, o, TextoExacto(exacto + 1, decimales)));
                    QVERIFY(!EsResultadoCorrecto(cuenta, o, TextoExacto(exacto - 1, decimales)));
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestCuenta)
#include "test_cuenta.moc"
