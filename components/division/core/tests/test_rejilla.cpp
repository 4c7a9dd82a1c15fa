// The grid: writing at a position, reading the last row, typing over a cell,
// and the typed dividend or divisor.

#include "components/division/core/entrada.h"
#include "components/division/core/rejilla.h"
#include "support_rejilla.h"

#include <QtTest>

using namespace kv::division;
using kv::division::prueba::Filas;
using kv::division::prueba::Rejilla;

// Registers Estado with Qt's metatype system so that numeroIntroducido_data can use it as a QTest
// data column.
Q_DECLARE_METATYPE(kv::division::NumeroIntroducido::Estado)

class TestRejilla : public QObject {
    Q_OBJECT

private slots:
    void escribe_data();
    void escribe();
    void escribeConComa();
    void ultimaFila();
    void sobrescribe();
    void numeroIntroducido_data();
    void numeroIntroducido();
    void numeroIntroducidoConOtroMaximo();
};

void TestRejilla::escribe_data()
{
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QStringList>("despues");

    // W = 6 throughout.
    QTest::newRow("ends at the column") << QStringList{" 85"} << "21" << 3 << 1 << QStringList{" 85", "  21"};
    // The text starts at character 6 * 1 + 2 + 1 - 1 = 8. Row 1 keeps "ab", and every character
    // after the 7 becomes blank, including the rows below.
    QTest::newRow("erases every later row") << QStringList{" 85", "abcdef", "ghijkl", "mn"} << "7" << 2 << 1
                                            << QStringList{" 85", "ab7"};
    QTest::newRow("keeps what stands before") << QStringList{" 85", "xy"} << "5" << 4 << 1
                                              << QStringList{" 85", "xy  5"};
    // With an empty text the start is 6 + 3 + 1 - 0 = 10. The write only cuts row 1 after "0123"
    // and clears the rest.
    QTest::newRow("empty text only erases") << QStringList{" 85", "012345", "9"} << "" << 3 << 1
                                            << QStringList{" 85", "0123"};
    // The start 0 + 1 + 1 - 5 = -3 is below 0, so the first three characters are dropped. "34" is
    // then written from character 0, over the dividend's row.
    QTest::newRow("longer than the room") << QStringList{" 85"} << "-1234" << 1 << 0 << QStringList{"34"};
}

void TestRejilla::escribe()
{
    QFETCH(QStringList, antes);
    QFETCH(QString, texto);
    QFETCH(int, columna);
    QFETCH(int, fila);
    QFETCH(QStringList, despues);

    QString rejilla = Rejilla(antes, 6);
    EscribeEnPosicion(rejilla, 6, texto, columna, fila);
    QCOMPARE(Filas(rejilla, 6), despues);
    // The grid was cut short, yet the write still leaves kBlancosFinales blanks at its end.
    QVERIFY(rejilla.endsWith(QString(kBlancosFinales, u' ')));
}

void TestRejilla::escribeConComa()
{
    // W = 8, comma in column 3. A text across the comma column is split
    // there; later texts that start at or right of it move as a whole; a
    // text that starts left of it ends the moving.
    QString rejilla = RejillaInicial(u"12,34");
    ColumnaComa coma{3, false};
    // "23" starts at character 10, which is column 2, left of the comma. Its 3 lands in column 3
    // and is pushed to column 4 with the rest of row 1.
    EscribeEnPosicion(rejilla, 8, u"23", 3, 1, coma);
    QVERIFY(coma.DesplazaComa);
    // This text starts at column 3 while DesplazaComa is true. It is placed whole one column
    // right, at characters 20 and 21.
    EscribeEnPosicion(rejilla, 8, u"34", 4, 2, coma);
    QCOMPARE(Filas(rejilla, 8), (QStringList{" 12,34", "  2 3", "    34"}));
    // The write starts in column 1, left of the comma, so it turns DesplazaComa off and is not
    // moved.
    EscribeEnPosicion(rejilla, 8, u"9", 1, 3, coma);
    QVERIFY(!coma.DesplazaComa);
    QCOMPARE(Filas(rejilla, 8), (QStringList{" 12,34", "  2 3", "    34", " 9"}));
}

void TestRejilla::ultimaFila()
{
    QCOMPARE(ValorUltimaFila(Rejilla({" 7425"}, 8), 8), 7425.0);
    // Blanks inside a row are skipped, so "  2 2" reads as 22.
    QCOMPARE(ValorUltimaFila(Rejilla({" 7425", "-12", "  2 2"}, 8), 8), 22.0);
    // The blank third row stops the reading, so "45" is never seen and -12 stays the last value.
    QCOMPARE(ValorUltimaFila(Rejilla({" 7425", "-12", "", "45"}, 8), 8), -12.0);
    // A row without a leading number reads as 0, not as nothing.
    QCOMPARE(ValorUltimaFila(Rejilla({" 7425", "x"}, 8), 8), 0.0);
    QCOMPARE(ValorUltimaFila(Rejilla({" 7425", "1e999"}, 8), 8), std::nullopt);
    // A blank row 0 ends the reading before any value is kept.
    QCOMPARE(ValorUltimaFila(Rejilla({""}, 8), 8), std::nullopt);
    QCOMPARE(ValorUltimaFila(u"", 8), std::nullopt);
}

void TestRejilla::sobrescribe()
{
    QString rejilla = Rejilla({" 85"}, 6);
    const qsizetype n = rejilla.size();
    // Character 7 of a grid 6 wide is row 1, column 1.
    QVERIFY(SobrescribeCelda(rejilla, 7, u'2'));
    QCOMPARE(Filas(rejilla, 6), (QStringList{" 85", " 2"}));
    QVERIFY(!SobrescribeCelda(rejilla, int(n), u'2'));
    QVERIFY(!SobrescribeCelda(rejilla, -1, u'2'));
    // Neither the accepted write nor the refused ones change the grid's length.
    QCOMPARE(rejilla.size(), n);
}

void TestRejilla::numeroIntroducido_data()
{
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<NumeroIntroducido::Estado>("estado");
    QTest::addColumn<int>("valor");
    QTest::addColumn<int>("cifras");

    const auto I = NumeroIntroducido::Estado::Ignorado;
    const auto G = NumeroIntroducido::Estado::DemasiadoGrande;
    const auto A = NumeroIntroducido::Estado::Aceptado;
    QTest::newRow("cancel or empty") << "" << I << 0 << 0;
    QTest::newRow("007 has one digit") << "007" << A << 7 << 1;
    QTest::newRow("blanks skipped") << " 4 2 " << A << 42 << 2;
    QTest::newRow("rounded down") << "12.9" << A << 12 << 2;
    // Only "." is a decimal mark, so the comma ends the number at 12.
    QTest::newRow("comma ends the number") << "12,9" << A << 12 << 2;
    QTest::newRow("largest") << "999999" << A << 999999 << 6;
    QTest::newRow("zero") << "0" << I << 0 << 0;
    QTest::newRow("negative") << "-5" << I << 0 << 0;
    QTest::newRow("below one") << "0.5" << I << 0 << 0;
    QTest::newRow("not a number") << "siete" << I << 0 << 0;
    // Seven digits exceed kMaximoIntroducido (999 999), so the reply is refused as too large
    // rather than ignored.
    QTest::newRow("seven digits") << "1234567" << G << 0 << 0;
    QTest::newRow("beyond a double") << "1e400" << G << 0 << 0;
    // A value beyond a double counts as too large even when negative, although a negative value in
    // range is ignored.
    QTest::newRow("beyond a double, negative") << "-1e400" << G << 0 << 0;
}

void TestRejilla::numeroIntroducido()
{
    QFETCH(QString, respuesta);
    QFETCH(NumeroIntroducido::Estado, estado);
    QFETCH(int, valor);
    QFETCH(int, cifras);

    const NumeroIntroducido n = LeeNumeroIntroducido(respuesta);
    QCOMPARE(n.Resultado, estado);
    QCOMPARE(n.Valor, valor);
    QCOMPARE(n.Cifras, cifras);
    // The message is checked in every row, although it does not depend on the reply.
    QCOMPARE(MensajeDemasiadoGrande(), QStringLiteral("El valor introducido es demasiado grande."));
}

void TestRejilla::numeroIntroducidoConOtroMaximo()
{
    // Lists of nine digits take numbers up to 999 999 999, and no further.
    const NumeroIntroducido n = LeeNumeroIntroducido(u"123456789", 999999999);
    QCOMPARE(n.Resultado, NumeroIntroducido::Estado::Aceptado);
    QCOMPARE(n.Cifras, 9);
    // The maximo passed here is above 999 999 999, yet the ten-digit value is still expected to be
    // too large.
    QCOMPARE(LeeNumeroIntroducido(u"1000000000", 2000000000).Resultado, NumeroIntroducido::Estado::DemasiadoGrande);
}

QTEST_APPLESS_MAIN(TestRejilla)
#include "test_rejilla.moc"
