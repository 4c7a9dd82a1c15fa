// Operands typed in through the options menu.

#include "components/sumas/core/entrada.h"

#include <QtTest>
#include <limits>

using namespace kv;
using namespace kv::sumas;

// The three enums serve as column types in the data tables below. QTest keeps each cell in a
// QVariant, and that needs the types registered as metatypes.
Q_DECLARE_METATYPE(kv::sumas::Cuenta)
Q_DECLARE_METATYPE(kv::sumas::CualOperando)
Q_DECLARE_METATYPE(kv::sumas::AccionEntrada)

namespace {
// These expected messages are shared by several rows. A row passes only when DecideEntrada returns
// exactly this text, so a change of wording must also be made here.
const QString kGrande = QStringLiteral("El número es demasiado grande");
const QString kIntroducidoGrande = QStringLiteral("El número introducido es demasiado grande");
const QString kSumaGrande =
    QStringLiteral("La suma de los valores actuales produce un resultado demasiado grande");
const QString kMinuendoMenor = QStringLiteral(
    "Ha introducido un minuendo menor que el sustraendo. ¿Desea continuar con estos datos?");
const QString kSustraendoMayor = QStringLiteral(
    "Ha introducido un sustraendo mayor que el minuendo. ¿Desea continuar con estos datos?");
} // namespace

// Data-driven tests of the entry helpers. QtTest runs each test slot once per row that its
// matching _data slot adds, and fetches the cells by column name.
class TestEntrada : public QObject {
    Q_OBJECT

private slots:
    void titulos();
    void entera_data();
    void entera();
    void decimal_data();
    void decimal();
};

// These are the titles of the input box. For whole numbers, a sum is titled "Sumas" whichever
// operand is asked, and a subtraction names the operand being asked. With the last argument true,
// the title is just the operation's name.
void TestEntrada::titulos()
{
    QCOMPARE(PeticionEntrada(), QStringLiteral("Introduzca el nuevo valor:"));
    QCOMPARE(TituloEntrada(Cuenta::Suma, CualOperando::Segundo, false), QStringLiteral("Sumas"));
    QCOMPARE(TituloEntrada(Cuenta::Resta, CualOperando::Primero, false),
             QStringLiteral("Introducir minuendo"));
    QCOMPARE(TituloEntrada(Cuenta::Resta, CualOperando::Segundo, false),
             QStringLiteral("Introducir sustraendo"));
    QCOMPARE(TituloEntrada(Cuenta::Suma, CualOperando::Primero, true), QStringLiteral("Sumas"));
    QCOMPARE(TituloEntrada(Cuenta::Resta, CualOperando::Segundo, true), QStringLiteral("Restas"));
}

void TestEntrada::entera_data()
{
    // The columns are the operation, which operand is typed, the two current operands and the
    // typed reply. Then come the expected action, message and message title, and both operands
    // after the decision.
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<CualOperando>("cual");
    QTest::addColumn<int>("actual1");
    QTest::addColumn<int>("actual2");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<AccionEntrada>("accion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("nuevo1");
    QTest::addColumn<int>("nuevo2");

    const auto suma = Cuenta::Suma;
    const auto resta = Cuenta::Resta;
    const auto pri = CualOperando::Primero;
    const auto seg = CualOperando::Segundo;
    // A default QString, expected as text and title wherever the decision shows no message.
    const QString nada;
    // The largest operand that fits. "maximo con cero" expects it to be stored, because 0 +
    // 2147483647 does not overflow.
    const int maximo = std::numeric_limits<std::int32_t>::max();

    // Sum rows: an empty reply does nothing and a non-numeric one beeps, and both leave the
    // operands as they were. "-12" is stored as 12. "." groups thousands and "," is the decimal
    // mark, rounded half to even, so "2,5" gives 2 and "3,5" gives 4.
    QTest::newRow("suma vacia") << suma << pri << 1234 << 56 << "" << AccionEntrada::Nada << nada << nada << 1234 << 56;
    QTest::newRow("suma no numerica pita") << suma << pri << 1234 << 56 << "abc" << AccionEntrada::Pitido << nada << nada << 1234 << 56;
    QTest::newRow("suma negativo") << suma << pri << 1234 << 56 << "-12" << AccionEntrada::Guarda << nada << nada << 12 << 56;
    QTest::newRow("suma con grupos") << suma << seg << 1234 << 56 << "1.000" << AccionEntrada::Guarda << nada << nada << 1234 << 1000;
    QTest::newRow("dos y medio a 2") << suma << seg << 1234 << 56 << "2,5" << AccionEntrada::Guarda << nada << nada << 1234 << 2;
    QTest::newRow("tres y medio a 4") << suma << seg << 1234 << 56 << "3,5" << AccionEntrada::Guarda << nada << nada << 1234 << 4;
    QTest::newRow("suma cero") << suma << pri << 1234 << 56 << "0" << AccionEntrada::Guarda << nada << nada << 0 << 56;
    // A value beyond 32 bits warns with the title "Sumas", and so does the absolute value of
    // -2147483648. "2147483647,5" rounds to 2147483648, which no longer fits. The sum of both
    // operands is checked too: 2147483647 + 56 overflows, while 2147483591 + 56 = 2147483647 is
    // exactly the limit and is stored.
    QTest::newRow("mas de 32 bits") << suma << pri << 1234 << 56 << "2147483648" << AccionEntrada::Aviso << kGrande << "Sumas" << 1234 << 56;
    QTest::newRow("valor absoluto del minimo") << suma << pri << 1234 << 56 << "-2147483648" << AccionEntrada::Aviso << kGrande << "Sumas" << 1234 << 56;
    QTest::newRow("redondeo fuera de rango") << suma << pri << 0 << 0 << "2147483647,5" << AccionEntrada::Aviso << kGrande << "Sumas" << 0 << 0;
    QTest::newRow("suma desborda") << suma << pri << 1234 << 56 << "2147483647" << AccionEntrada::Aviso << kSumaGrande << nada << 1234 << 56;
    QTest::newRow("suma en el limite") << suma << pri << 1234 << 56 << "2147483591" << AccionEntrada::Guarda << nada << nada << 2147483591 << 56;
    QTest::newRow("maximo con cero") << suma << seg << 0 << 56 << "2147483647" << AccionEntrada::Guarda << nada << nada << 0 << maximo;

    // Subtraction rows: a non-numeric reply is ignored silently instead of beeping, and an
    // oversized value warns with another text and no title. A minuend below the subtrahend, or a
    // subtrahend above the minuend, asks under "Restas". The new operands already carry the typed
    // value, so 8 and 5 with minuend 3 give 3 and 5. Equal operands are stored without asking, and
    // "-7" becomes 7.
    QTest::newRow("resta vacia") << resta << pri << 8 << 5 << "" << AccionEntrada::Nada << nada << nada << 8 << 5;
    QTest::newRow("resta no numerica calla") << resta << pri << 8 << 5 << "abc" << AccionEntrada::Nada << nada << nada << 8 << 5;
    QTest::newRow("resta mas de 32 bits") << resta << seg << 8 << 5 << "-2147483648" << AccionEntrada::Aviso << kIntroducidoGrande << nada << 8 << 5;
    QTest::newRow("minuendo menor pregunta") << resta << pri << 8 << 5 << "3" << AccionEntrada::Pregunta << kMinuendoMenor << "Restas" << 3 << 5;
    QTest::newRow("minuendo igual") << resta << pri << 8 << 5 << "5" << AccionEntrada::Guarda << nada << nada << 5 << 5;
    QTest::newRow("sustraendo mayor pregunta") << resta << seg << 8 << 5 << "9" << AccionEntrada::Pregunta << kSustraendoMayor << "Restas" << 8 << 9;
    QTest::newRow("sustraendo negativo") << resta << seg << 8 << 5 << "-7" << AccionEntrada::Guarda << nada << nada << 8 << 7;
    // No overflow check applies to a difference: 0 minus 2147483647 only asks the usual question.
    QTest::newRow("diferencia sin limite") << resta << seg << 0 << 5 << "2147483647" << AccionEntrada::Pregunta << kSustraendoMayor << "Restas" << 0 << maximo;
}

void TestEntrada::entera()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(CualOperando, cual);
    QFETCH(int, actual1);
    QFETCH(int, actual2);
    QFETCH(QString, respuesta);
    QFETCH(AccionEntrada, accion);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(int, nuevo1);
    QFETCH(int, nuevo2);

    // DecideEntrada is chosen by the operand type. Comparing the whole pair checks that the
    // operand not typed is left as it was.
    const DecisionEntera d = DecideEntrada(cuenta, cual, OperandosEnteros{actual1, actual2}, respuesta);
    QCOMPARE(d.accion, accion);
    QCOMPARE(d.texto, texto);
    QCOMPARE(d.titulo, titulo);
    QCOMPARE(d.nuevos, (OperandosEnteros{nuevo1, nuevo2}));
}

void TestEntrada::decimal_data()
{
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<CualOperando>("cual");
    QTest::addColumn<double>("actual1");
    QTest::addColumn<double>("actual2");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<AccionEntrada>("accion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<double>("nuevo1");
    QTest::addColumn<double>("nuevo2");

    const auto suma = Cuenta::Suma;
    const auto resta = Cuenta::Resta;
    const auto pri = CualOperando::Primero;
    const auto seg = CualOperando::Segundo;
    const QString nada;
    // These are the overflow messages for decimal entries, each shown under the title "Error".
    const QString sumaGrande = QStringLiteral(
        "La suma de los datos introducidos  produce un resultado demasiado grande");
    const QString diferenciaGrande = QStringLiteral(
        "La diferencia de los datos introducidos  produce un resultado demasiado grande");

    // Decimal rows: empty and non-numeric replies both do nothing, "1.234,5" reads as 1234.5, and
    // a negative value is kept as typed. "1E400" does not fit in a double and is reported as
    // invalid data. 1E308 plus the current 1.7e308 overflows the sum and warns.
    QTest::newRow("vacia") << suma << pri << 12.5 << 3.25 << "" << AccionEntrada::Nada << nada << nada << 12.5 << 3.25;
    QTest::newRow("no numerica calla") << suma << pri << 12.5 << 3.25 << "abc" << AccionEntrada::Nada << nada << nada << 12.5 << 3.25;
    QTest::newRow("coma decimal") << suma << seg << 12.5 << 3.25 << "1.234,5" << AccionEntrada::Guarda << nada << nada << 12.5 << 1234.5;
    QTest::newRow("negativo se queda") << suma << pri << 12.5 << 3.25 << "-1,5" << AccionEntrada::Guarda << nada << nada << -1.5 << 3.25;
    QTest::newRow("fuera de un double") << suma << pri << 12.5 << 3.25 << "1E400" << AccionEntrada::Aviso << QStringLiteral("El dato introducido no es válido") << nada << 12.5 << 3.25;
    QTest::newRow("suma fuera de rango") << suma << pri << 0.0 << 1.7e308 << "1E308" << AccionEntrada::Aviso << sumaGrande << "Error" << 0.0 << 1.7e308;
    // In a subtraction, when the typed value would leave the minuend smaller, the operands are
    // swapped without asking. For example, 1 typed as minuend against 2.25 stores 2.25 and 1, and
    // 7 typed as subtrahend against 5.5 stores 7 and 5.5. Typing -1E308 as subtrahend against
    // 1e308 would make a difference of 2e308, which overflows and warns.
    QTest::newRow("minuendo menor se cambia") << resta << pri << 5.5 << 2.25 << "1" << AccionEntrada::Guarda << nada << nada << 2.25 << 1.0;
    QTest::newRow("sustraendo mayor se cambia") << resta << seg << 5.5 << 2.25 << "7" << AccionEntrada::Guarda << nada << nada << 7.0 << 5.5;
    QTest::newRow("sustraendo igual") << resta << seg << 5.5 << 2.25 << "5,5" << AccionEntrada::Guarda << nada << nada << 5.5 << 5.5;
    QTest::newRow("diferencia fuera de rango") << resta << seg << 1e308 << 0.0 << "-1E308" << AccionEntrada::Aviso << diferenciaGrande << "Error" << 1e308 << 0.0;
}

void TestEntrada::decimal()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(CualOperando, cual);
    QFETCH(double, actual1);
    QFETCH(double, actual2);
    QFETCH(QString, respuesta);
    QFETCH(AccionEntrada, accion);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(double, nuevo1);
    QFETCH(double, nuevo2);

    const DecisionDecimal d =
        DecideEntrada(cuenta, cual, OperandosDecimales{actual1, actual2}, respuesta);
    QCOMPARE(d.accion, accion);
    QCOMPARE(d.texto, texto);
    QCOMPARE(d.titulo, titulo);
    QCOMPARE(d.nuevos, (OperandosDecimales{nuevo1, nuevo2}));
}

// Runs the test object without constructing a QApplication. The moc include supplies the Q_OBJECT
// code for the class declared in this file.
QTEST_APPLESS_MAIN(TestEntrada)
#include "test_entrada.moc"
