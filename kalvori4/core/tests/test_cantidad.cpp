/*
 * Checks the "fraction of a quantity" functions of cantidad.h through four data-driven pairs. Each
 * "_data" slot builds a table of rows, and QTest runs the slot of the same name once per row,
 * fetching the columns by name. The cases cover the phrase read aloud, the formatted solution, the
 * check of a typed answer, and the reading of a typed value against a minimum.
 */
#include "kalvori4/core/cantidad.h"

#include <QTest>

using namespace kalvori4;

class TestCantidad : public QObject {
    Q_OBJECT
private slots:
    void frase_data()
    {
        QTest::addColumn<int>("numerador");
        QTest::addColumn<int>("denominador");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QString>("frase");
        // Every expected phrase has two blanks before "de" except the row with numerator 0, which
        // also keeps the denominator word singular ("cuarto").
        QTest::newRow("3/4 of 12") << 3 << 4 << 12 << "tres cuartos  de doce";
        QTest::newRow("1/2 of 6") << 1 << 2 << 6 << "un medio  de seis";
        QTest::newRow("0/4 of 12") << 0 << 4 << 12 << "cero cuarto de doce";
        // Denominators 25 and 16 both take the "-avos" word, plural from a numerator of 2
        // ("veinticincoavos") and singular for 1 ("dieciseisavo").
        QTest::newRow("typed denominator 25") << 2 << 25 << 50 << "dos veinticincoavos  de cincuenta";
        QTest::newRow("16, from the table") << 1 << 16 << 32 << "un dieciseisavo  de treinta y dos";
        QTest::newRow("quantity 0") << 7 << 2 << 0 << "siete medios  de cero";
    }
    void frase()
    {
        QFETCH(int, numerador);
        QFETCH(int, denominador);
        QFETCH(int, cantidad);
        QFETCH(QString, frase);
        QCOMPARE(FraseCantidad(numerador, denominador, cantidad), frase);
    }

    void solucion_data()
    {
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<int>("numerador");
        QTest::addColumn<int>("denominador");
        QTest::addColumn<QString>("texto");
        // The expected texts use a decimal comma and no more than five characters unless the whole
        // part is longer. For example, 10·1/3 gives "3,333", 100·1/3 gives "33,33", and 2469·1/2 =
        // 1234.5 gives "1234", with no trailing comma. 32767·32767/2 = 536838144.5 shows that the
        // product is not wrapped to 16 bits.
        QTest::newRow("9") << 12 << 3 << 4 << "9";
        QTest::newRow("10,5") << 14 << 3 << 4 << "10,5";
        QTest::newRow("a third of 10") << 10 << 1 << 3 << "3,333";
        QTest::newRow("two decimals fit") << 100 << 1 << 3 << "33,33";
        QTest::newRow("no bare comma") << 2469 << 1 << 2 << "1234";
        QTest::newRow("six whole digits in full") << 32000 << 10 << 2 << "160000";
        QTest::newRow("beyond 16 bits, not wrapped") << 32767 << 32767 << 2 << "536838144";
        QTest::newRow("tiny") << 1 << 1 << 32767 << "0,000";
        QTest::newRow("0") << 0 << 3 << 4 << "0";
    }
    void solucion()
    {
        QFETCH(int, cantidad);
        QFETCH(int, numerador);
        QFETCH(int, denominador);
        QFETCH(QString, texto);
        QCOMPARE(TextoSolucionCantidad(SolucionCantidad(cantidad, numerador, denominador)), texto);
    }

    void comprobacion_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        // A point or a comma is accepted, and the answer must match the value as shown: for 10/3,
        // "3,333" is right and "3,33" is not. Surrounding blanks are ignored, and an empty answer
        // counts as 0.
        QTest::newRow("10.5") << 10.5 << "10.5" << true;
        QTest::newRow("10,5") << 10.5 << "10,5" << true;
        QTest::newRow("10") << 10.5 << "10" << false;
        QTest::newRow("3,333 as shown") << 10.0 / 3 << "3,333" << true;
        QTest::newRow("3.333 as shown") << 10.0 / 3 << "3.333" << true;
        QTest::newRow("3,33") << 10.0 / 3 << "3,33" << false;
        QTest::newRow("160000") << 160000.0 << "160000" << true;
        QTest::newRow("16000") << 160000.0 << "16000" << false;
        QTest::newRow("empty for 0") << 0.0 << "" << true;
        QTest::newRow("text for 9") << 9.0 << "nueve" << false;
        QTest::newRow("blanks") << 9.0 << " 9 " << true;
    }
    void comprobacion()
    {
        QFETCH(double, valor);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        QCOMPARE(CantidadCorrecta(respuesta, valor), correcta);
    }

    void valorIntroducido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("valor");
        // Empty and negative texts are ignored. "abc" reads as 0, so it is valid only when the
        // minimum is 0. Values are rounded halves to even (2.5 becomes 2). Anything past 32767,
        // including "1e999", is too large, while "-1e999" is ignored.
        QTest::newRow("empty") << "" << 0 << int(ValorIntroducido::Ignora) << 0;
        QTest::newRow("-3") << "-3" << 0 << int(ValorIntroducido::Ignora) << 0;
        QTest::newRow("abc is 0") << "abc" << 0 << int(ValorIntroducido::Valido) << 0;
        QTest::newRow("abc below 2") << "abc" << 2 << int(ValorIntroducido::Ignora) << 0;
        QTest::newRow("1.6 below 2") << "1.6" << 2 << int(ValorIntroducido::Ignora) << 0;
        QTest::newRow("14") << "14" << 0 << int(ValorIntroducido::Valido) << 14;
        QTest::newRow("2.5 to even") << "2.5" << 2 << int(ValorIntroducido::Valido) << 2;
        QTest::newRow("32767") << "32767" << 0 << int(ValorIntroducido::Valido) << 32767;
        QTest::newRow("32767.5") << "32767.5" << 0 << int(ValorIntroducido::DemasiadoGrande) << 0;
        QTest::newRow("40000") << "40000" << 0 << int(ValorIntroducido::DemasiadoGrande) << 0;
        QTest::newRow("beyond a double") << "1e999" << 2 << int(ValorIntroducido::DemasiadoGrande) << 0;
        QTest::newRow("far below") << "-1e999" << 0 << int(ValorIntroducido::Ignora) << 0;
    }
    void valorIntroducido()
    {
        QFETCH(QString, texto);
        QFETCH(int, minimo);
        QFETCH(int, estado);
        QFETCH(int, valor);
        const ValorIntroducido v = LeeValorIntroducido(texto, minimo);
        QCOMPARE(int(v.estado), estado);
        // The value is compared only after the state, and it is 0 in every row that is not Valido.
        QCOMPARE(int(v.valor), valor);
    }
};

QTEST_MAIN(TestCantidad)
#include "test_cantidad.moc"
