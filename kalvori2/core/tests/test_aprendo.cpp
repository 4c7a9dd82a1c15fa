// Learning to add and to subtract: column digits, the judgement of a typed
// digit, the sentences and the replies to the option prompts.

#include "kalvori2/core/aprendo.h"

#include <QtTest>

using namespace kalvori2;

// These declarations let the QTest data columns hold the Juicio and Cuenta types.
Q_DECLARE_METATYPE(kalvori2::Juicio)
Q_DECLARE_METATYPE(kv::sumas::Cuenta)

namespace {

// A result row with `digitos` typed from the units leftwards.
QString Fila(const QString& digitos)
{
    // Pads on the left to LongitudFila, so the last typed digit sits in the units column.
    return QString(LongitudFila - digitos.size(), u' ') + digitos;
}

} // namespace

class TestAprendo : public QObject {
    Q_OBJECT

private slots:
    void digitosDeColumna()
    {
        // Columns are 0 for the units and negative leftwards: -3 in 1234567 is the thousands
        // digit, 4.
        QCOMPARE(DigitoColumna(1234567, 0), 7);
        QCOMPARE(DigitoColumna(1234567, -3), 4);
        QCOMPARE(DigitoColumna(1234567, -6), 1);
        QCOMPARE(DigitoColumna(45, -2), 0); // left of the first digit
        QCOMPARE(DigitoColumna(0, 0), 0);
        QCOMPARE(CifraTexto(u"123", -2), QChar(u'1'));
        QCOMPARE(CifraTexto(u"45", -2), QChar(u'0'));
        QCOMPARE(NombreColumna(0), QStringLiteral("Unidades"));
        QCOMPARE(NombreColumna(3), QStringLiteral("Unidades de millar"));
        QCOMPARE(NombreColumna(6), QStringLiteral("Unidades de millón"));
        // Column -1 is the tens, so the 9 is followed by a blank units place.
        QCOMPARE(PonDigito(FilaVacia(), -1, 9), Fila(QStringLiteral("9 ")));
    }

    // Each row gives the right digits already typed, from the units leftwards, then the column and
    // digit typed next, with the expected judgement and whether the row is then complete.
    void juicios_data()
    {
        QTest::addColumn<Cuenta>("cuenta");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<QString>("tecleado"); // right digits typed so far
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("t");
        QTest::addColumn<Juicio>("juicio");
        QTest::addColumn<bool>("terminada");
        const auto S = Cuenta::Suma, R = Cuenta::Resta;
        const auto Ok = Juicio::Correcto, Pista = Juicio::Olvido, Mal = Juicio::Incorrecto,
                   Turno = Juicio::FueraDeTurno;
        QTest::newRow("58+34 units 2") << S << 58 << 34 << "" << 0 << 2 << Ok << false;
        // 58 + 34: the units 8 + 4 give 2 and carry one, and the tens are 5 + 3 + 1 = 9. An 8 is
        // the tens without the carry, so it earns the hint.
        QTest::newRow("58+34 tens 8: carry") << S << 58 << 34 << "2" << -1 << 8 << Pista << false;
        QTest::newRow("58+34 tens 7") << S << 58 << 34 << "2" << -1 << 7 << Mal << false;
        QTest::newRow("58+34 tens 9 ends") << S << 58 << 34 << "2" << -1 << 9 << Ok << true;
        QTest::newRow("58+34 units 1: no hint on units") << S << 58 << 34 << "" << 0 << 1 << Mal << false;
        // 3 + 5 carries nothing, so a 5 in the tens (2 + 4 = 6, less one) is simply wrong.
        QTest::newRow("123+45 tens 5: 3+5 carries nothing") << S << 123 << 45 << "8" << -1 << 5 << Mal << false;
        QTest::newRow("95+5 hundreds 0: 9+0 is 9") << S << 95 << 5 << "00" << -2 << 0 << Mal << false;
        QTest::newRow("95+5 hundreds 1 ends") << S << 95 << 5 << "00" << -2 << 1 << Ok << true;
        // 9 + 9 = 18: the tens are 0 + 0 plus the carry, so a 0 there forgets the carry.
        QTest::newRow("9+9 tens 0: carry, 0 one short of 1") << S << 9 << 9 << "8" << -1 << 0 << Pista << false;
        QTest::newRow("52-17 units 5") << R << 52 << 17 << "" << 0 << 5 << Ok << false;
        QTest::newRow("52-17 units 6: no hint on units") << R << 52 << 17 << "" << 0 << 6 << Mal << false;
        // 52 - 17: the units 12 - 7 = 5 borrow one, so the tens are 5 - 1 - 1 = 3. A 4 forgets the
        // borrow.
        QTest::newRow("52-17 tens 4: borrow") << R << 52 << 17 << "5" << -1 << 4 << Pista << false;
        // 100 - 1 borrows across the tens, which become 9; a 0 forgets that borrow.
        QTest::newRow("100-1 tens 0: borrow round 9") << R << 100 << 1 << "9" << -1 << 0 << Pista << false;
        QTest::newRow("100-1 tens 9 ends") << R << 100 << 1 << "9" << -1 << 9 << Ok << true;
        QTest::newRow("110-10 tens 9") << R << 110 << 10 << "0" << -1 << 9 << Mal << false;
        QTest::newRow("77-77 units 5") << R << 77 << 77 << "" << 0 << 5 << Mal << false;
        // 77 - 77 is 0, so the row is complete after the units.
        QTest::newRow("77-77 units 0 ends") << R << 77 << 77 << "" << 0 << 0 << Ok << true;
        // A digit typed left of the column due is out of turn.
        QTest::newRow("out of turn on the hundreds") << S << 123 << 45 << "" << -2 << 1 << Turno << false;
        // A second digit in the units, once they are done, is also out of turn.
        QTest::newRow("second right digit in one column") << S << 58 << 34 << "2" << 0 << 2 << Turno << false;
    }
    void juicios()
    {
        QFETCH(Cuenta, cuenta);
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(QString, tecleado);
        QFETCH(int, columna);
        QFETCH(int, t);
        QFETCH(Juicio, juicio);
        QFETCH(bool, terminada);
        // The column due is minus the number of digits already typed.
        const int esperada = -int(tecleado.size());
        QCOMPARE(JuzgaDigito(cuenta, n1, n2, columna, esperada, t), juicio);
        const std::int64_t resultado = kv::sumas::ResultadoCuenta(cuenta, kv::sumas::OperandosEnteros{n1, n2});
        // Only a right digit is placed in the row, to check that FilaCompleta agrees with
        // terminada.
        if (juicio == Juicio::Correcto)
            QCOMPARE(FilaCompleta(PonDigito(Fila(tecleado), columna, t), resultado), terminada);
    }

    void frases()
    {
        const QString c1 = QStringLiteral("123"), c2 = QStringLiteral("45");
        QCOMPARE(TextoOperacion(Cuenta::Suma, c1, c2, FilaVacia()), QStringLiteral("123 + 45 =") + QString(16, u' '));
        QCOMPARE(TextoOperacion(Cuenta::Resta, c1, c2, Fila(QStringLiteral("8"))),
                 QStringLiteral("123 - 45 = ") + Fila(QStringLiteral("8")));
        // Column -2 reads the hundreds: 1 from 123 and 0 because 45 has none.
        QCOMPARE(TextoColumna(Cuenta::Suma, c1, c2, FilaVacia(), -2), QStringLiteral("Centenas 1 + 0 =  "));
        QCOMPARE(TextoColumna(Cuenta::Suma, c1, c2, Fila(QStringLiteral("8")), 0),
                 QStringLiteral("Unidades 3 + 5 = 8"));
        // A column left of both numbers reads 0 - 0.
        QCOMPARE(TextoColumna(Cuenta::Resta, c1, c2, FilaVacia(), -6), QStringLiteral("Unidades de millón 0 - 0 =  "));

        QCOMPARE(TextoJuicio(Cuenta::Suma, Juicio::FueraDeTurno, 0),
                 QStringLiteral("no, ahora debes sumar las Unidades"));
        // The two blanks before "las" are part of the expected text.
        QCOMPARE(TextoJuicio(Cuenta::Resta, Juicio::FueraDeTurno, -1),
                 QStringLiteral("no, ahora debes restar  las Decenas"));
        QCOMPARE(TextoJuicio(Cuenta::Suma, Juicio::Olvido, -1), QStringLiteral("¿no te estás olvidando algo?"));
        QCOMPARE(TextoJuicio(Cuenta::Resta, Juicio::Incorrecto, -1),
                 QStringLiteral("¡No!, fíjate mejor en la operación!"));
        QCOMPARE(TextoJuicio(Cuenta::Suma, Juicio::Correcto, -1), QString());
        QCOMPARE(SonidoJuicio(Juicio::FueraDeTurno), QStringLiteral("Boing.wav"));
        QCOMPARE(SonidoJuicio(Juicio::Olvido), QStringLiteral("Boing.wav"));
        QCOMPARE(SonidoJuicio(Juicio::Correcto), QStringLiteral("Cling.wav"));
        QCOMPARE(SonidoJuicio(Juicio::Incorrecto), QStringLiteral("Error.mp3"));

        // A sentence said twice changes the box by a leading blank, and back.
        const QString m = QStringLiteral("Unidades 3 + 5 = 8");
        QCOMPARE(TextoAnunciado(u"", m), m);
        // Saying the same sentence twice adds a leading blank so the box changes; a third time
        // drops it again.
        QCOMPARE(TextoAnunciado(m, m), u' ' + m);
        QCOMPARE(TextoAnunciado(QString(u' ' + m), m), m);
    }

    void cajaTerminada()
    {
        // Each number is right-aligned under the others, with the sign in the first column.
        QCOMPARE(TextoTerminada(Cuenta::Suma, QStringLiteral("123"), QStringLiteral("45"), Fila(QStringLiteral("168"))),
                 QStringLiteral("¡Respuesta correcta!.\r\n"
                                "               123\r\n"
                                "+               45\r\n"
                                "=              168\r\n"
                                "Pulsa aceptar para hacer otra operación"));
        QCOMPARE(TextoTerminada(Cuenta::Resta, QStringLiteral("9"), QStringLiteral("4"), Fila(QStringLiteral("5"))),
                 QStringLiteral("¡Respuesta correcta!.\r\n"
                                "                 9\r\n"
                                "-                4\r\n"
                                "=                5\r\n"
                                "Pulsa aceptar para hacer otra operación"));
        // The help text has five lines split by CR LF.
        QCOMPARE(TextoAyuda().split(QStringLiteral("\r\n")).size(), 5);
    }

    void sorteo()
    {
        // Int(1000 * Rnd) + 1: 1 to 1000, the larger first.
        kv::ScriptedRandom rnd{0.0441, 0.9995, 0.5, 0.5};
        // Int(1000 * 0.0441) + 1 = 45 and Int(1000 * 0.9995) + 1 = 1000, so the larger operand
        // comes first. Two draws of 0.5 then give 501 and 501.
        QCOMPARE(SorteaOperacion(rnd, 3), (kv::sumas::OperandosEnteros{1000, 45}));
        QCOMPARE(SorteaOperacion(rnd, 3), (kv::sumas::OperandosEnteros{501, 501}));
        kv::ScriptedRandom seis{0.9999999, 0.9999999};
        // With six digits, Int(1000000 * 0.9999999) + 1 reaches the top value of 1000000.
        QCOMPARE(SorteaOperacion(seis, 6), (kv::sumas::OperandosEnteros{1000000, 1000000}));
    }

    void maxCifras_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("cifras");
        // Only 1 to 6 are accepted as the number of digits; every other reply reads 0.
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("6") << " 6 " << 6;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("7") << "7" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-2") << "-2" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // Numeric in the system's reading, then its leading number rounded
        // half to even: "2,5" reads 2 and "4.5" reads 4.5 -> 4.
        QTest::newRow("2,5") << "2,5" << 2;
        QTest::newRow("4.5") << "4.5" << 4;
        QTest::newRow("5,5e0 is 5") << "5,5e0" << 5;
        // A value beyond 32 bits reads 0, like any reply that is refused.
        QTest::newRow("huge") << "99999999999" << 0;
    }
    void maxCifras()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, cifras);
        QCOMPARE(LeeMaxCifras(respuesta), cifras);
    }

    void numerosIntroducidos_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("valor");
        QTest::newRow("empty") << "" << int(NumeroLeido::Vacio) << 0;
        QTest::newRow("40") << "40" << int(NumeroLeido::Valido) << 40;
        QTest::newRow("0") << "0" << int(NumeroLeido::Valido) << 0;
        // Dots group thousands, and a comma is the decimal mark, rounded half to even: 12,5 gives
        // 12 and 13,5 gives 14.
        QTest::newRow("grouped") << "1.234.567" << int(NumeroLeido::Valido) << 1234567;
        QTest::newRow("comma, half to even") << "12,5" << int(NumeroLeido::Valido) << 12;
        QTest::newRow("13,5") << "13,5" << int(NumeroLeido::Valido) << 14;
        QTest::newRow("-3") << "-3" << int(NumeroLeido::NoValido) << 0;
        QTest::newRow("abc") << "abc" << int(NumeroLeido::NoValido) << 0;
        QTest::newRow("blanks") << "  " << int(NumeroLeido::NoValido) << 0;
        // Eight digits is too large even though it fits in 32 bits; the largest accepted value is
        // 9999999.
        QTest::newRow("eight digits") << "10000000" << int(NumeroLeido::DemasiadoGrande) << 0;
        QTest::newRow("beyond 32 bits") << "99999999999" << int(NumeroLeido::DemasiadoGrande) << 0;
        QTest::newRow("largest") << "9999999" << int(NumeroLeido::Valido) << 9999999;
    }
    void numerosIntroducidos()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, estado);
        QFETCH(int, valor);
        const NumeroLeido n = LeeNumeroOperacion(respuesta);
        QCOMPARE(int(n.estado), estado);
        // The value is compared only for a valid reply.
        if (n.estado == NumeroLeido::Valido)
            QCOMPARE(n.valor, valor);
    }

    void operacionQueCabe()
    {
        // 5000000 + 4999999 = 9999999 fits, but 5000000 + 5000000 needs eight digits.
        QVERIFY(CabeOperacion(Cuenta::Suma, 5000000, 4999999));
        QVERIFY(!CabeOperacion(Cuenta::Suma, 5000000, 5000000));
        QVERIFY(CabeOperacion(Cuenta::Resta, 9999999, 0));
        QVERIFY(CabeOperacion(Cuenta::Suma, 0, 0));
    }
};

// The tests run without creating an application object.
QTEST_APPLESS_MAIN(TestAprendo)
#include "test_aprendo.moc"
