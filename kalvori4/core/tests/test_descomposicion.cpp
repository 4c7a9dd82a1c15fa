/*
 * Checks the prime factor ladder of descomposicion.h: the prime table, factorisation, reading the
 * typed ladder, the check and its messages, the model solution, and the overwrite-mode key
 * handling. A ladder is text in rows separated by CR LF, each row being "value|factor".
 * LeeFactores turns the ladder into a list of factors, and Comprueba weighs that list against the
 * value. Teclea and Suprime return the new text, the caret, a beep flag, and the change as a
 * single replacement.
 */
#include "kalvori4/core/descomposicion.h"

#include <QTest>

using namespace kalvori4;

namespace {
// A ladder typed by the pupil: the rows given, each ended by CR LF, then
// the template rows that are left.
QString Escalera(const QStringList& filas)
{
    QString t;
    for (const QString& f : filas)
        t += f + QStringLiteral("\r\n");
    // Rows left out are filled with the template row, so the reader sees an untouched row and
    // stops there.
    for (qsizetype i = filas.size(); i < FilasEscalera; ++i)
        t += FilaPlantilla() + QStringLiteral("\r\n");
    return t;
}
} // namespace

class TestDescomposicion : public QObject {
    Q_OBJECT
private slots:
    void primos()
    {
        const std::vector<int>& p = Primos();
        // The table holds the 168 primes from 2 to 997.
        QCOMPARE(int(p.size()), 168);
        QCOMPARE(p.front(), 2);
        QCOMPARE(p[1], 3);
        QCOMPARE(p.back(), 997);
    }

    void escaleraVacia()
    {
        const QString vacia = EscaleraVacia();
        // An empty ladder is fifteen rows of twelve characters each, counting CR LF, which is 180
        // in total. None of its rows yields a factor.
        QCOMPARE(vacia.count(QStringLiteral("     |    \r\n")), 15);
        QCOMPARE(vacia.size(), 15 * 12);
        QVERIFY(LeeFactores(vacia).empty());
    }

    void factoresPrimos_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<std::vector<int>>("factores");
        // Factors come in ascending order with repeats. Values of 1 or less give none. Past the
        // table, 32767 = 7·31·151 and 32768 = 2^15 (fifteen 2s).
        QTest::newRow("60") << 60 << std::vector<int>{2, 2, 3, 5};
        QTest::newRow("1: none") << 1 << std::vector<int>{};
        QTest::newRow("0: none") << 0 << std::vector<int>{};
        QTest::newRow("negative: none") << -12 << std::vector<int>{};
        QTest::newRow("997, the last prime of the table") << 997 << std::vector<int>{997};
        // Primes beyond the table: the value itself once no prime up to its root divides it.
        QTest::newRow("1009") << 1009 << std::vector<int>{1009};
        QTest::newRow("2018") << 2018 << std::vector<int>{2, 1009};
        QTest::newRow("32749, the largest prime below 32768") << 32749 << std::vector<int>{32749};
        QTest::newRow("32767") << 32767 << std::vector<int>{7, 31, 151};
        QTest::newRow("32768") << 32768 << std::vector<int>(15, 2);
    }
    void factoresPrimos()
    {
        QFETCH(int, valor);
        QFETCH(std::vector<int>, factores);
        QCOMPARE(FactoresPrimos(valor), factores);
    }

    void lectura_data()
    {
        QTest::addColumn<QString>("escalera");
        QTest::addColumn<std::vector<double>>("factores");
        QTest::addColumn<QString>("linea");
        // The factors are doubles. The "1|" row of a solution reads as 0, which ends the joined
        // line, so 60 shows as "2 * 2 * 3 * 5".
        QTest::newRow("60 solved") << Solucion(60) << std::vector<double>{2, 2, 3, 5, 0} << "2 * 2 * 3 * 5";
        QTest::newRow("an untouched row ends the reading")
            << Escalera({"   60|2   ", FilaPlantilla(), "    5|5   "}) << std::vector<double>{2} << "2";
        QTest::newRow("a row without a bar reads whole")
            << Escalera({"   60|2   ", "  7 "}) << std::vector<double>{2, 7} << "2 * 7";
        QTest::newRow("not a number reads 0, which ends the product")
            << Escalera({"   60|x   ", "   30|2"}) << std::vector<double>{0, 2} << "";
        // Rounding is halves to even: 2.5 becomes 2 and 3.5 becomes 4.
        QTest::newRow("halves to even") << Escalera({"  |2.5", "  |3.5"}) << std::vector<double>{2, 4} << "2 * 4";
        QTest::newRow("the first bar of a row") << Escalera({" 6|3|2"}) << std::vector<double>{3} << "3";
        QTest::newRow("a last row without a line break")
            << QStringLiteral("   60|2   \r\n   30|2") << std::vector<double>{2, 2} << "2 * 2";
        QTest::newRow("the piece after the final break is no row")
            << QStringLiteral("   60|2   \r\n") << std::vector<double>{2} << "2";
        QTest::newRow("40000 typed") << Escalera({"     |40000"}) << std::vector<double>{40000} << "40000";
        // Only fifteen rows are read: sixteen rows give fifteen 2s, joined by fourteen " * ".
        QTest::newRow("sixteen rows: fifteen are read")
            << QStringLiteral("  |2\r\n").repeated(16) << std::vector<double>(15, 2)
            << QStringLiteral("2 * ").repeated(14) + u'2';
        QTest::newRow("a number too large for a double")
            << Escalera({"  |1e999"}) << std::vector<double>{std::numeric_limits<double>::infinity()} << "Infinito";
    }
    void lectura()
    {
        QFETCH(QString, escalera);
        QFETCH(std::vector<double>, factores);
        QFETCH(QString, linea);
        QCOMPARE(LeeFactores(escalera), factores);
        QCOMPARE(LineaFactores(LeeFactores(escalera)), linea);
    }

    void comprobacion_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("escalera");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("mensaje");
        // There are three outcomes. A wrong product is reported before the factors are compared,
        // and the two messages are built from different fields of the result.
        const int bien = Comprobacion::Correcto, producto = Comprobacion::ProductoDistinto,
                  factores = Comprobacion::FactoresDistintos;
        QTest::newRow("60 in order") << 60 << Escalera({"   60|2", "   30|2", "   15|3", "    5|5"}) << bien << "";
        QTest::newRow("60 in any order") << 60 << Escalera({"   60|3", "   20|2", "   10|5", "    2|2"}) << bien
                                         << "";
        QTest::newRow("60 with its last row") << 60 << Solucion(60) << bien << "";
        // Rows written below the "1|" row are not part of the product.
        QTest::newRow("rows below 1|") << 60 << Escalera({"   60|5", "   12|3", "    4|2", "    2|2", "    1|", " |7", " |4"})
                                       << bien << "";
        // 4·15 = 60, so the product is right but the factors are not prime. The message lists the
        // calculated and correct factors, separated by ", ".
        QTest::newRow("60 as 4 * 15")
            << 60 << Escalera({"   60|4", "   15|15"}) << factores
            << "Los factores primos obtenidos por usted son diferentes a los que corresponden a la cantidad "
               "utilizada.\r\nValores calculados : 4, 15\r\nValores correctos: 2, 2, 3, 5";
        // Without the 5 the product is 2·2·3 = 12, which differs from 60.
        QTest::newRow("60 without its 5") << 60 << Escalera({"   60|2", "   30|2", "   15|3"}) << producto
                                          << "El producto de los factores calculados (12 es distinto del valor inicial (60)";
        // An empty ladder has a product of 1: right for 1 and wrong for 0.
        QTest::newRow("1, the empty ladder") << 1 << EscaleraVacia() << bien << "";
        QTest::newRow("0, the empty ladder") << 0 << EscaleraVacia() << producto
                                             << "El producto de los factores calculados (1 es distinto del valor inicial (0)";
        QTest::newRow("1009, beyond the table") << 1009 << Escalera({" 1009|1009"}) << bien << "";
        QTest::newRow("2018") << 2018 << Escalera({" 2018|2", " 1009|1009"}) << bien << "";
        // Fifteen rows of 2 multiply to 32768, which is one more than the value 32767.
        QTest::newRow("32768: fifteen rows of 2 is not a value") << 32767 << QStringLiteral("  |2\r\n").repeated(15)
                                                                << producto
                                                                << "El producto de los factores calculados (32768 es "
                                                                   "distinto del valor inicial (32767)";
        // 40000 = 2^6·5^4, so the product matches but the single factor does not.
        QTest::newRow("a row of 40000") << 40000 << Escalera({"|40000"}) << factores
                                        << "Los factores primos obtenidos por usted son diferentes a los que "
                                           "corresponden a la cantidad utilizada.\r\nValores calculados : "
                                           "40000\r\nValores correctos: 2, 2, 2, 2, 2, 2, 5, 5, 5, 5";
    }
    void comprobacion()
    {
        QFETCH(int, valor);
        QFETCH(QString, escalera);
        QFETCH(int, resultado);
        QFETCH(QString, mensaje);
        // The check is given the factors as read from the text, not the text itself.
        const Comprobacion c = Comprueba(valor, LeeFactores(escalera));
        QCOMPARE(int(c.resultado), resultado);
        // Each message is checked only for the outcome that produces it.
        if (c.resultado == Comprobacion::ProductoDistinto)
            QCOMPARE(MensajeProducto(c.producto, valor), mensaje);
        if (c.resultado == Comprobacion::FactoresDistintos)
            QCOMPARE(MensajeFactores(c.calculados, c.correctos), mensaje);
    }

    void solucion()
    {
        // Each row right-aligns the value in five characters, then the bar and the factor padded
        // to four characters, and the solution ends with a "    1|" row. A value below 2 gives
        // that last row alone.
        QCOMPARE(Solucion(60), QStringLiteral("   60|2   \r\n   30|2   \r\n   15|3   \r\n    5|5   \r\n    1|\r\n"));
        QCOMPARE(Solucion(1), QStringLiteral("    1|\r\n"));
        QCOMPARE(Solucion(-8), QStringLiteral("    1|\r\n"));
        // Wide values and primes: the padding never goes below none.
        QCOMPARE(Solucion(32749), QStringLiteral("32749|32749\r\n    1|\r\n"));
        QCOMPARE(Solucion(2018), QStringLiteral(" 2018|2   \r\n 1009|1009\r\n    1|\r\n"));
    }

    // One key over the ladder: text and caret before, the key, and text,
    // caret and beep after. "\b" is Backspace, "\r" Enter, "DEL" Delete.
    void tecleo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<int>("caretDespues");
        QTest::addColumn<bool>("pitido");
        // Keys overwrite the character under the caret and never insert. A bar cannot be
        // overwritten except by "=", and typing past the end appends.
        QTest::newRow("a digit overwrites") << "  |  " << 1 << "6" << " 6|  " << 2 << false;
        QTest::newRow("over a bar beeps") << "  |  " << 2 << "7" << "  |  " << 2 << true;
        QTest::newRow("= replaces a bar") << "  |  " << 2 << "=" << "  =  " << 3 << false;
        QTest::newRow("at the end it is added") << "  |" << 3 << "2" << "  |2" << 4 << false;
        // Backspace blanks the character left of the caret and moves the caret left. It beeps when
        // that character is a bar and does nothing at the start of the text.
        QTest::newRow("Backspace right of a bar beeps") << "  |  " << 3 << "\b" << "  |  " << 3 << true;
        QTest::newRow("Backspace blanks and moves left") << "60|2" << 2 << "\b" << "6 |2" << 1 << false;
        QTest::newRow("Backspace at the start") << "60|2" << 0 << "\b" << "60|2" << 0 << false;
        // Delete blanks the character under the caret, beeps on a bar, and at the end adds a blank
        // while the caret stays put.
        QTest::newRow("Delete left of a bar beeps") << "60|2" << 2 << "DEL" << "60|2" << 2 << true;
        QTest::newRow("Delete blanks, the caret stays") << "60|2" << 3 << "DEL" << "60| " << 3 << false;
        QTest::newRow("Delete at the end adds a blank") << "60|2" << 4 << "DEL" << "60|2 " << 4 << false;
        // Enter writes CR LF over the character under the caret, so the caret moves from 4 to 6.
        QTest::newRow("Enter breaks the row") << "60|2 5" << 4 << "\r" << "60|2\r\n5" << 6 << false;
        QTest::newRow("Enter over a bar beeps") << "60|2" << 2 << "\r" << "60|2" << 2 << true;
        // A line break is one character.
        QTest::newRow("a digit over a break joins the rows") << "1|\r\n2|" << 2 << "3" << "1|32|" << 3 << false;
        QTest::newRow("Backspace after a break") << "1|\r\n2|" << 4 << "\b" << "1| 2|" << 2 << false;
        QTest::newRow("Delete on a break") << "1|\r\n2|" << 2 << "DEL" << "1| 2|" << 2 << false;
        // A caret at 3 falls between CR and LF, and it is treated as standing at 2, before the
        // break.
        QTest::newRow("a caret inside a break stands before it") << "1|\r\n2|" << 3 << "9" << "1|92|" << 3 << false;
        QTest::newRow("other control characters do nothing") << "60|2" << 0 << QString(QChar(24)) << "60|2" << 0
                                                             << false;
    }
    void tecleo()
    {
        QFETCH(QString, texto);
        QFETCH(int, caret);
        QFETCH(QString, tecla);
        QFETCH(QString, despues);
        QFETCH(int, caretDespues);
        QFETCH(bool, pitido);
        // "DEL" goes to Suprime, and every other key goes to Teclea with its single character.
        const Tecleo t = tecla == u"DEL" ? Suprime(texto, caret) : Teclea(texto, caret, tecla.at(0));
        QCOMPARE(t.texto, despues);
        QCOMPARE(t.caret, caretDespues);
        QCOMPARE(t.pitido, pitido);
        // The change as one replacement gives the same text.
        QCOMPARE(QString(texto).replace(t.inicio, t.largo, t.por), despues);
        // Cambia() is true exactly when the text changed, so beeps and ignored keys report no
        // change.
        QCOMPARE(t.Cambia(), despues != texto);
    }

    // A paste is typed one character at a time: a "|" pasted over a blank
    // goes in and is protected from then on; a "|" pasted over a bar is
    // refused.
    void pegadoConBarra()
    {
        // From caret 0: "6" fills position 0. The first "|" lands on a blank and becomes a bar.
        // "0" fills position 2. The second "|" and then "7" both meet the bar at 3 and beep, so
        // the text ends as "6|0|  ".
        Tecleo t;
        t.texto = QStringLiteral("   |  ");
        QList<bool> pitidos;
        for (QChar c : QStringLiteral("6|0|7")) {
            t = Teclea(t.texto, t.caret, c);
            pitidos << t.pitido;
        }
        QCOMPARE(t.texto, QStringLiteral("6|0|  "));
        QCOMPARE(pitidos, (QList<bool>{false, false, false, true, true}));
        // The bar pasted at position 1 is now protected like any other.
        QVERIFY(Teclea(t.texto, 1, u'5').pitido);
    }
};

QTEST_APPLESS_MAIN(TestDescomposicion)
#include "test_descomposicion.moc"
