// Multiplying and dividing by 10, 100 and 1000: the draw, the check of the
// typed result and the factors typed in.

#include "kalvori5/core/diezcienmil.h"

#include "common/core/numbers.h"

#include <QtTest>
#include <cmath>

using namespace kalvori5;
using Accion = DecisionFactorPotencia::Accion;

// Registers these enum types with Qt's meta-type system so `entrada_data` can use them as QTest
// columns and `entrada` can read them with QFETCH.
Q_DECLARE_METATYPE(kalvori5::CualFactor)
Q_DECLARE_METATYPE(kalvori5::DecisionFactorPotencia::Accion)

class TestDiezCienMil : public QObject {
    Q_OBJECT

private slots:
    // Each row scripts the four random values that `SorteaOperacionPotencia` reads. In these rows,
    // a last value below 0.5 gives a product and 0.5 or above a quotient: 0.49 multiplies, 0.5
    // divides.
    void sorteo_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<int>("exponente");
        QTest::addColumn<QList<double>>("rnd"); // x, decimals, power, operator
        QTest::addColumn<double>("factor1");
        QTest::addColumn<double>("factor2");
        QTest::addColumn<bool>("multiplica");

        // The power in these rows fits 10^(Int(r·exponente)+1). For example, 0.4 with exponente 3
        // gives Int(1.2)+1 = 2, which is 100, and 0.9 gives Int(2.7)+1 = 3, which is 1000.
        QTest::newRow("3,25 x 100") << 3 << 3 << QList<double>{0.3245, 0.5, 0.4, 0.2} << 3.25 << 100.0 << true;
        QTest::newRow("0,7 / 1000") << 1 << 3 << QList<double>{0.65, 0.99, 0.9, 0.5} << 0.7 << 1000.0 << false;
        // The top value 10^c becomes 10^c - 8: 100 is 92, 10 is 2.
        QTest::newRow("100 becomes 92") << 2 << 3 << QList<double>{0.995, 0.6, 0.0, 0.49} << 0.92 << 10.0 << true;
        // With one digit, a first value of 0.95 reaches the top value 10, which the draw turns
        // into 2, shown as 0,2 once the decimal value is applied.
        QTest::newRow("10 becomes 2") << 1 << 3 << QList<double>{0.95, 0.0, 0.5, 0.7} << 0.2 << 100.0 << false;
        QTest::newRow("four digits, one decimal") << 4 << 3 << QList<double>{0.0, 0.2, 0.7, 0.1} << 0.1 << 1000.0 << true;
        // Largest power 10: always 10.
        QTest::newRow("only 10") << 2 << 1 << QList<double>{0.5, 0.0, 0.999, 0.1} << 5.1 << 10.0 << true;
        // Same script as the row above, but exponente 4 lets 0.999 reach Int(3.996)+1 = 4, which
        // is 10 000.
        QTest::newRow("up to 10 000") << 2 << 4 << QList<double>{0.5, 0.0, 0.999, 0.1} << 5.1 << 10000.0 << true;
    }
    void sorteo()
    {
        QFETCH(int, cifras);
        QFETCH(int, exponente);
        QFETCH(QList<double>, rnd);
        QFETCH(double, factor1);
        QFETCH(double, factor2);
        QFETCH(bool, multiplica);

        // The scripted source hands out the pushed values in order, so each row fixes the whole
        // draw.
        kv::ScriptedRandom guion;
        for (double r : rnd)
            guion.Push(r);
        const OperacionPotencia o = SorteaOperacionPotencia(guion, cifras, exponente);
        // Checks that the draw used up every scripted value, so a change in how many values it
        // takes fails here.
        QCOMPARE(guion.Remaining(), std::size_t(0));
        QCOMPARE(o.Factor1, factor1);
        QCOMPARE(o.Factor2, factor2);
        QCOMPARE(o.multiplica, multiplica);
        // The expected result applies the operator in the order `SorteaOperacionPotencia` stores
        // it: Factor1 times or divided by Factor2.
        QCOMPARE(o.ValorResultado, multiplica ? factor2 * factor1 : factor1 / factor2);
    }

    void textos()
    {
        QCOMPARE(TextoOperador(true), QStringLiteral(" × "));
        QCOMPARE(TextoOperador(false), QStringLiteral(" ÷ "));
        // Decimals use a comma. Very small values switch to exponent form: 0,01 / 1000 prints as
        // 1E-05, while 0,0007 stays plain.
        QCOMPARE(TextoPotencia(0.7), QStringLiteral("0,7"));
        QCOMPARE(TextoPotencia(1000), QStringLiteral("1000"));
        QCOMPARE(TextoPotencia(0.01 / 1000), QStringLiteral("1E-05"));
        QCOMPARE(TextoPotencia(0.0007), QStringLiteral("0,0007"));
        QCOMPARE(VeredictoPotencia(true), QStringLiteral("Resultado correcto "));
        QCOMPARE(VeredictoPotencia(false), QStringLiteral("Resultado incorrecto "));
    }

    void comprueba_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcto");

        // The expected values are computed as double expressions, just as the program computes the
        // result, so these rows test the reading of the answer rather than rounding.
        const double producto = 100 * 3.25, cociente = 0.7 / 1000;
        QTest::newRow("325") << producto << "325" << true;
        QTest::newRow("325,0") << producto << "325,0" << true;
        QTest::newRow("32,5") << producto << "32,5" << false;
        QTest::newRow("0,0007") << cociente << "0,0007" << true;
        // In an answer, a point is read as a decimal mark too. This differs from factor input,
        // where a point is a group mark.
        QTest::newRow("0.0007 with a point") << cociente << "0.0007" << true;
        // An empty answer is read as 0. It is wrong for 0,0007 but right when the result is
        // exactly 0.
        QTest::newRow("empty is 0") << cociente << "" << false;
        QTest::newRow("empty for 0") << 0.0 << "" << true;
        // Reading stops at the comma after the point, so "1.250,5" is taken as 1.25 and matches
        // only that value.
        QTest::newRow("1.250,5 reads 1.25") << 1.25 << "1.250,5" << true;
        QTest::newRow("1.250,5 is not 1250,5") << 1250.5 << "1.250,5" << false;
        QTest::newRow("blanks skipped") << producto << " 3 2 5" << true;
        QTest::newRow("exponent form") << 0.01 / 1000 << "1E-05" << true;
        QTest::newRow("exponent with comma") << 0.01 / 1000 << "1,0E-05" << true;
        // The tolerance is absolute. 0,000700009 is 9·10^-9 away and passes, while 0,00070002 is
        // 2·10^-8 away and fails.
        QTest::newRow("within 10^-8") << cociente << "0,000700009" << true;
        QTest::newRow("beyond 10^-8") << cociente << "0,00070002" << false;
        // Typed factors of many digits: exact answers are right, one unit off
        // in the last place wrong.
        QTest::newRow("9.876.543,21 x 100") << 100 * 9876543.21 << "987654321" << true;
        // Being 0,01 off is wrong even on a nine-digit result, because the tolerance does not grow
        // with the size of the value.
        QTest::newRow("one hundredth off") << 100 * 9876543.21 << "987654321,01" << false;
        QTest::newRow("12 digits / 1000") << 123456789012.0 / 1000 << "123456789,012" << true;
        QTest::newRow("12 digits, last off") << 123456789012.0 / 1000 << "123456789,013" << false;
        // A typed value that overflows a double never matches.
        QTest::newRow("overflow is wrong") << 1.0 << "9E999" << false;
    }
    void comprueba()
    {
        QFETCH(double, valor);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcto);
        QCOMPARE(EsResultadoPotenciaCorrecto(valor, respuesta), correcto);
    }

    void solucionSeLeeBien()
    {
        // Every drawn exercise's shown solution is judged right.
        kv::SystemRandom rnd;
        // A fixed seed makes the 2000 draws the same on every run, so a failure can be reproduced.
        rnd.Randomize(11);
        for (int cifras = 1; cifras <= 4; ++cifras) {
            for (int i = 0; i < 500; ++i) {
                const OperacionPotencia o = SorteaOperacionPotencia(rnd, cifras, 4);
                // Round trip of "Ver solución": the text shown for the result must read back as
                // right. The message names the failing text.
                QVERIFY2(EsResultadoPotenciaCorrecto(o.ValorResultado, TextoPotencia(o.ValorResultado)),
                         qPrintable(TextoPotencia(o.ValorResultado)));
            }
        }
    }

    void entrada_data()
    {
        QTest::addColumn<CualFactor>("cual");
        QTest::addColumn<bool>("multiplica");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<Accion>("accion");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("factor1");
        QTest::addColumn<double>("factor2");

        const CualFactor f1 = CualFactor::Primero, f2 = CualFactor::Segundo;
        // An empty `texto` means the decision carries no message.
        const QString nada, invalido = QStringLiteral("El dato introducido no es válido"),
                            grande = QStringLiteral("El valor introducido es demasiado grande.");
        // Starting from 0,7 and 1000.
        QTest::newRow("empty") << f1 << true << "" << Accion::Nada << nada << 0.7 << 1000.0;
        QTest::newRow("not a number") << f1 << true << "abc" << Accion::Nada << nada << 0.7 << 1000.0;
        QTest::newRow("decimal comma") << f1 << true << "3,25" << Accion::Guarda << nada << 3.25 << 1000.0;
        QTest::newRow("group points") << f1 << true << "9.876.543,21" << Accion::Guarda << nada << 9876543.21 << 1000.0;
        // In factor input a point groups thousands, so "2.5" is stored as 25, unlike the answer
        // box.
        QTest::newRow("a point is a group mark") << f1 << false << "2.5" << Accion::Guarda << nada << 25.0 << 1000.0;
        QTest::newRow("negative kept") << f1 << true << "-1,5" << Accion::Guarda << nada << -1.5 << 1000.0;
        QTest::newRow("exponent form") << f1 << false << "1E-05" << Accion::Guarda << nada << 1e-5 << 1000.0;
        QTest::newRow("second factor") << f2 << true << "100" << Accion::Guarda << nada << 0.7 << 100.0;
        // Multiplying by 0 is accepted, but dividing by 0 or -0 is refused with the invalid-data
        // message.
        QTest::newRow("times 0") << f2 << true << "0" << Accion::Guarda << nada << 0.7 << 0.0;
        QTest::newRow("divided by 0") << f2 << false << "0" << Accion::Aviso << invalido << 0.7 << 1000.0;
        QTest::newRow("divided by -0") << f2 << false << "-0" << Accion::Aviso << invalido << 0.7 << 1000.0;
        // 1E308 × 1000 overflows a double, so the product is too large. Likewise 0,7 ÷ 1E-310
        // overflows in the next row.
        QTest::newRow("product too large") << f1 << true << "1E308" << Accion::Aviso << grande << 0.7 << 1000.0;
        QTest::newRow("quotient too large") << f2 << false << "1E-310" << Accion::Aviso << grande << 0.7 << 1000.0;
        QTest::newRow("beyond a double") << f1 << true << "1E999" << Accion::Aviso << grande << 0.7 << 1000.0;
    }
    void entrada()
    {
        QFETCH(CualFactor, cual);
        QFETCH(bool, multiplica);
        QFETCH(QString, respuesta);
        QFETCH(Accion, accion);
        QFETCH(QString, texto);
        QFETCH(double, factor1);
        QFETCH(double, factor2);

        // The starting operation is built with `ResultadoPotencia`, so its stored result agrees
        // with its factors just as a drawn one would.
        const OperacionPotencia actual{0.7, 1000.0, multiplica, ResultadoPotencia(0.7, 1000.0, multiplica)};
        const DecisionFactorPotencia d = DecideFactorPotencia(cual, actual, respuesta);
        QCOMPARE(d.accion, accion);
        QCOMPARE(d.texto, texto);
        // Only a Guarda decision has a meaningful `nueva`. For the other actions, the unchanged
        // starting operation is what is checked.
        const OperacionPotencia& o = accion == Accion::Guarda ? d.nueva : actual;
        QCOMPARE(o.Factor1, factor1);
        QCOMPARE(o.Factor2, factor2);
        QCOMPARE(o.multiplica, multiplica);
        QCOMPARE(o.ValorResultado, ResultadoPotencia(factor1, factor2, multiplica));
        // Whichever operation is checked, Factor2 must not carry a negative sign bit.
        QVERIFY(!std::signbit(o.Factor2));
    }

    void entradaTextos()
    {
        // Both prompts say "multiplicación" even when the operator on screen is a division.
        QCOMPARE(PeticionFactorPotencia(CualFactor::Primero),
                 QStringLiteral("Introduzca el primer factor de la multiplicación:"));
        QCOMPARE(PeticionFactorPotencia(CualFactor::Segundo),
                 QStringLiteral("Introduzca el segundo factor de la multiplicación:"));
        QCOMPARE(TituloFactorPotencia(CualFactor::Primero), QStringLiteral("Insertar factor 1"));
        QCOMPARE(TituloFactorPotencia(CualFactor::Segundo), QStringLiteral("Insertar factor 2"));
    }
};

// Builds `main` without creating a QApplication, which is enough because these tests create no
// widgets.
QTEST_APPLESS_MAIN(TestDiezCienMil)
#include "test_diezcienmil.moc"
