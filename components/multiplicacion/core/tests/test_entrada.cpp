// Typed factors, the digit picker, the counters and the right-to-left keys.

#include "components/multiplicacion/core/escritura.h"
#include "components/multiplicacion/core/factor_introducido.h"
#include "components/multiplicacion/core/multiplicacion.h"
#include "components/multiplicacion/core/selector_cifras.h"

#include <QtTest>

using namespace kv;
using namespace kv::multiplicacion;

// Registers both Estado enums as metatypes so QTest data columns can hold them and QFETCH can read
// them back.
Q_DECLARE_METATYPE(kv::multiplicacion::FactorIntroducido::Estado)
Q_DECLARE_METATYPE(kv::multiplicacion::FactorDecimalIntroducido::Estado)

class TestEntrada : public QObject {
    Q_OBJECT

private slots:
    void factorIntroducido_data();
    void factorIntroducido();
    void segundoFactorIntroducido();
    void factorDecimal_data();
    void factorDecimal();
    void casillas_data();
    void casillas();
    void menuSeleccion();
    void teclas();
};

// Rows fall into three groups. Ignored input (empty, not a number, below zero) gives value 0 and 0
// digits. Accepted input is floored to a whole number. More than ten whole digits is reported as
// too large, with value 0 and 0 digits.
void TestEntrada::factorIntroducido_data()
{
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<FactorIntroducido::Estado>("estado");
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("cifras");

    const auto I = FactorIntroducido::Estado::Ignorado;
    const auto G = FactorIntroducido::Estado::DemasiadoGrande;
    const auto A = FactorIntroducido::Estado::Aceptado;
    QTest::newRow("empty or cancelled") << "" << I << 0.0 << 0;
    QTest::newRow("not a number") << "doce" << I << 0.0 << 0;
    // A point is read as a group mark, so "1.234" is 1234 with 4 digits, not a fraction.
    QTest::newRow("point is a group mark") << "1.234" << A << 1234.0 << 4;
    QTest::newRow("negative") << "-5" << I << 0.0 << 0;
    QTest::newRow("negative fraction") << "-0,5" << I << 0.0 << 0;
    // Minus zero is not below zero, so it is accepted as 0 with one digit; the test body also
    // checks that no minus sign survives.
    QTest::newRow("minus zero") << "-0" << A << 0.0 << 1;
    QTest::newRow("fraction floored") << "2,7" << A << 2.0 << 1;
    QTest::newRow("blanks around") << "  42  " << A << 42.0 << 2;
    QTest::newRow("zero") << "0" << A << 0.0 << 1;
    QTest::newRow("five digits") << "12345" << A << 12345.0 << 5;
    QTest::newRow("largest") << "9999999999" << A << 9999999999.0 << 10;
    // The decimal part is dropped before the size check, so 9999999999,9 still fits in ten digits.
    QTest::newRow("largest with decimals") << "9999999999,9" << A << 9999999999.0 << 10;
    QTest::newRow("too large") << "10000000000" << G << 0.0 << 0;
    QTest::newRow("far too large") << "1E+300" << G << 0.0 << 0;
}

void TestEntrada::factorIntroducido()
{
    QFETCH(QString, respuesta);
    QFETCH(FactorIntroducido::Estado, estado);
    QFETCH(double, valor);
    QFETCH(int, cifras);

    const FactorIntroducido r = LeeFactorIntroducido(respuesta);
    QCOMPARE(r.resultado, estado);
    QCOMPARE(r.valor, valor);
    // std::signbit catches a negative zero that QCOMPARE would pass, since -0.0 == 0.0.
    QVERIFY(!std::signbit(r.valor));
    QCOMPARE(r.cifras, cifras);
}

// The texto column is the normalised text: group marks removed, trailing decimal zeros dropped and
// an exponent written out in plain digits. The cifras and decimales columns count the whole digits
// and the decimal places of that text.
void TestEntrada::factorDecimal_data()
{
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<FactorDecimalIntroducido::Estado>("estado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("cifras");
    QTest::addColumn<int>("decimales");

    using E = FactorDecimalIntroducido::Estado;
    QTest::newRow("3,75") << "3,75" << E::Aceptado << "3,75" << 1 << 2;
    QTest::newRow("0,00001 stays plain") << "0,00001" << E::Aceptado << "0,00001" << 1 << 5;
    QTest::newRow("whole") << "12" << E::Aceptado << "12" << 2 << 0;
    QTest::newRow("group marks") << "1.234,5" << E::Aceptado << "1234,5" << 4 << 1;
    QTest::newRow("trailing zeros dropped") << "1,500000" << E::Aceptado << "1,5" << 1 << 1;
    // Dropping trailing zeros stops at the comma: the zeros of the whole part stay, giving 4
    // digits and 0 decimals.
    QTest::newRow("whole zeros kept") << "1200,0" << E::Aceptado << "1200" << 4 << 0;
    QTest::newRow("zero") << "0" << E::Aceptado << "0" << 1 << 0;
    QTest::newRow("minus zero") << "-0" << E::Aceptado << "0" << 1 << 0;
    QTest::newRow("exponent") << "1,5E2" << E::Aceptado << "150" << 3 << 0;
    // 2E-5 = 0,00002, which has one whole digit (the leading 0) and five decimals, the most
    // accepted.
    QTest::newRow("small exponent") << "2E-5" << E::Aceptado << "0,00002" << 1 << 5;
    QTest::newRow("largest") << "9999999999,99999" << E::Aceptado << "9999999999,99999" << 10 << 5;
    QTest::newRow("eleven whole digits") << "12345678901" << E::DemasiadoGrande << "" << 0 << 0;
    QTest::newRow("beyond a double") << "1E400" << E::DemasiadoGrande << "" << 0 << 0;
    // Six decimal places exceed the five allowed and give NoValido rather than a rounded value.
    QTest::newRow("six decimals") << "0,123456" << E::NoValido << "" << 0 << 0;
    QTest::newRow("below a double") << "1E-400" << E::NoValido << "" << 0 << 0;
    QTest::newRow("negative") << "-2" << E::Ignorado << "" << 0 << 0;
    QTest::newRow("not a number") << "abc" << E::Ignorado << "" << 0 << 0;
    // As in the whole-number reader, the point is a group mark here, so 2.5 becomes 25.
    QTest::newRow("point as a decimal mark") << "2.5" << E::Aceptado << "25" << 2 << 0;
    QTest::newRow("empty") << "" << E::Ignorado << "" << 0 << 0;
}

void TestEntrada::factorDecimal()
{
    QFETCH(QString, respuesta);
    QFETCH(FactorDecimalIntroducido::Estado, estado);
    QFETCH(QString, texto);
    QFETCH(int, cifras);
    QFETCH(int, decimales);

    const FactorDecimalIntroducido r = LeeFactorDecimal(respuesta);
    QCOMPARE(r.resultado, estado);
    QCOMPARE(r.texto, texto);
    QCOMPARE(r.cifras, cifras);
    QCOMPARE(r.decimales, decimales);
    // The message text shown for a NoValido entry is fixed and does not depend on the row.
    QCOMPARE(MensajeDatoNoValido(), QStringLiteral("El dato introducido no es válido"));
}

void TestEntrada::segundoFactorIntroducido()
{
    // F3 with 12345: five digits, five rows, any digit again.
    OpcionesMultiplicacion o = OpcionesMultiplicacion::Enteros();
    // A pick of "5" is applied first, so resetting CualquierCifra afterwards is what frees the
    // drawing again.
    AplicaSeleccionCifras(o, 1, u"5");
    const FactorIntroducido r = LeeFactorIntroducido(u"12345");
    o.CualquierCifra = true;
    // The typed number's digit count replaces the menu's count; the row count of the exercise
    // follows from it (12345 gives 5 rows).
    o.CifrasFactor2 = r.cifras;
    const Multiplicacion m(o, 123, r.valor);
    QCOMPARE(m.NumeroFilas(), 5);
    // Row 4 stands for the leading 1 of 12345: 123 × 1, followed by four shift blanks.
    QCOMPARE(m.TextoFila(4), QString("123    "));
    QCOMPARE(MensajeFactorDemasiadoGrande(), QString("El valor introducido es demasiado grande."));
}

void TestEntrada::casillas_data()
{
    // Digits are given in the order they are checked, while the expected text is ascending, so the
    // conversion must sort them.
    QTest::addColumn<QList<int>>("digitos"); // in the order they are checked
    QTest::addColumn<QString>("tablas");

    QTest::newRow("8, 2, 5") << QList<int>{8, 2, 5} << "258";
    QTest::newRow("none") << QList<int>{} << "";
    QTest::newRow("9") << QList<int>{9} << "9";
    QTest::newRow("all") << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1} << "123456789";
}

void TestEntrada::casillas()
{
    QFETCH(QList<int>, digitos);
    QFETCH(QString, tablas);

    std::array<bool, 9> marcadas{};
    for (int d : digitos)
        marcadas[d - 1] = true;
    QCOMPARE(TablasDesdeCasillas(marcadas), tablas);
}

void TestEntrada::menuSeleccion()
{
    OpcionesMultiplicacion o = OpcionesMultiplicacion::Enteros();
    AplicaSeleccionCifras(o, 1, u"258");
    QVERIFY(!o.CualquierCifra);
    QCOMPARE(o.CifrasElegidas, QString("258"));
    QCOMPARE(TextoMenuSeleccionar(o.CifrasElegidas), QString("&Seleccionar (258) ..."));

    // "&Cualquiera" keeps the digits for the caption.
    AplicaSeleccionCifras(o, 0, u"");
    QVERIFY(o.CualquierCifra);
    QCOMPARE(o.CifrasElegidas, QString("258"));

    // An empty pick means any digit.
    AplicaSeleccionCifras(o, 1, u"4");
    AplicaSeleccionCifras(o, 1, u"");
    QVERIFY(o.CualquierCifra);
    QCOMPARE(TextoMenuSeleccionar(o.CifrasElegidas), QString("&Seleccionar () ..."));

    // Index 7 is neither menu item, so nothing changes: CualquierCifra stays true and the empty
    // pick from the previous call stays.
    AplicaSeleccionCifras(o, 7, u"9");
    QVERIFY(o.CualquierCifra);
    QCOMPARE(o.CifrasElegidas, QString());

    QCOMPARE(TextoMenuOcultarCeros(true), QString("&Ocultar ceros intermedios (Si)"));
    QCOMPARE(TextoMenuOcultarCeros(false), QString("&Ocultar ceros intermedios (no)"));
}

// Each cursor function returns where the caret goes after a key code. A step moves it one place
// left and never below 0; any other key leaves it where it is.
void TestEntrada::teclas()
{
    // Rows: blank and every key code from 48 (letters too) step left.
    QCOMPARE(CursorTrasTeclaFila(3, 32), 2);
    QCOMPARE(CursorTrasTeclaFila(3, 48), 2);
    QCOMPARE(CursorTrasTeclaFila(3, 65), 2);
    QCOMPARE(CursorTrasTeclaFila(3, 190), 2);
    QCOMPARE(CursorTrasTeclaFila(3, 16), 3); // Shift
    QCOMPARE(CursorTrasTeclaFila(3, 8), 3);  // backspace
    QCOMPARE(CursorTrasTeclaFila(0, 50), 0);
    // Result: digits, keypad digits and the comma key only.
    QCOMPARE(CursorTrasTeclaResultado(3, 57), 2);
    QCOMPARE(CursorTrasTeclaResultado(3, 96), 2);
    QCOMPARE(CursorTrasTeclaResultado(3, 188), 2);
    QCOMPARE(CursorTrasTeclaResultado(3, 190), 3);
    QCOMPARE(CursorTrasTeclaResultado(3, 32), 3);
    QCOMPARE(CursorTrasTeclaResultado(3, 65), 3);
    QCOMPARE(CursorTrasTeclaResultado(0, 50), 0);
    // Key code 115 counts with a second argument of 4 or 5; a second argument of 0, or key code
    // 114, does not.
    QVERIFY(EsAltF4(115, 4));
    QVERIFY(EsAltF4(115, 5));
    QVERIFY(!EsAltF4(115, 0));
    QVERIFY(!EsAltF4(114, 4));
}

QTEST_APPLESS_MAIN(TestEntrada)
#include "test_entrada.moc"
