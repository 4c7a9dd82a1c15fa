// Rows, hint, check and shown solution of the long multiplication.

#include "components/multiplicacion/core/escritura.h"
#include "components/multiplicacion/core/multiplicacion.h"
#include "common/testing/rnd.h"

#include <QtTest>

using namespace kv;
using namespace kv::multiplicacion;

// Registers both types as metatypes so they can be used as QTest data columns.
Q_DECLARE_METATYPE(kv::multiplicacion::OpcionesMultiplicacion)
Q_DECLARE_METATYPE(kv::multiplicacion::TipoMultiplicacion)

namespace {

// Builds the default whole-factor options with the second factor's digit count and zero hiding
// set; that count fixes how many positions, and so rows, Multiplicacion builds.
OpcionesMultiplicacion Enteros(int cifras2, bool ocultarCeros)
{
    OpcionesMultiplicacion o = OpcionesMultiplicacion::Enteros();
    o.CifrasFactor2 = cifras2;
    o.OcultarCeros = ocultarCeros;
    return o;
}

// Builds the default decimal options with the second factor's whole digits and both factors'
// decimal places overridden.
OpcionesMultiplicacion Decimales(int cifras2, int decimales1, int decimales2)
{
    OpcionesMultiplicacion o = OpcionesMultiplicacion::Decimales();
    o.CifrasFactor2 = cifras2;
    o.DecimalesFactor1 = decimales1;
    o.DecimalesFactor2 = decimales2;
    return o;
}

// Takes CifrasFactor2 from f2's own digits, so the options always match the factor: 305 gives
// "305" and 3 positions, and 0 gives "0" and 1 position.
Multiplicacion Entera(double f1, double f2, bool ocultarCeros)
{
    return Multiplicacion(Enteros(int(QString::number(qint64(f2)).size()), ocultarCeros), f1, f2);
}

// Collects the expected texts of the digit rows only; unlike NumeroFilas, the list is empty when
// every digit is hidden.
QStringList Textos(const Multiplicacion& m)
{
    QStringList r;
    for (const FilaMultiplicacion& f : m.Filas())
        r << f.texto;
    return r;
}

} // namespace

class TestMultiplicacion : public QObject {
    Q_OBJECT

private slots:
    void filas_data();
    void filas();
    void segundoFactorCeroConCerosOcultos();
    void comprobacion_data();
    void comprobacion();
    void ayuda_data();
    void ayuda();
    void ayudaMientrasSeEscribe();
    void solucion_data();
    void solucion();
    void productoDeVeinteCifras_data();
    void productoDeVeinteCifras();
    void unaUnidadDeDiferenciaEnCadaTamano();
    void anchoDeLaColumna();
    void comprobacionDecimal_data();
    void comprobacionDecimal();
    void solucionDecimal_data();
    void solucionDecimal();
    void solucionDecimalSorteada();
    void veredicto_data();
    void veredicto();
    void textosConComa();
};

void TestMultiplicacion::filas_data()
{
    // Each row gives the options, the factors, the expected row texts top first, the two
    // factor-box texts joined by "|", and the shown solution.
    QTest::addColumn<OpcionesMultiplicacion>("opciones");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QString>("factores");
    QTest::addColumn<QString>("solucion");

    QTest::newRow("123x45") << Enteros(2, false) << 123.0 << 45.0 << QStringList{"615", "492 "}
                            << "123|x     45" << "5535";
    QTest::newRow("123x45 ocultos") << Enteros(2, true) << 123.0 << 45.0 << QStringList{"615", "492 "}
                                    << "123|x     45" << "5535";
    // In 123 × 305 the middle row is 0 with one shift blank while zeros are shown; with zeros
    // hidden that row is gone and the 369 row keeps its two blanks.
    QTest::newRow("123x305") << Enteros(3, false) << 123.0 << 305.0
                             << QStringList{"615", "0 ", "369  "} << "123|x     305" << "37515";
    QTest::newRow("123x305 ocultos") << Enteros(3, true) << 123.0 << 305.0
                                     << QStringList{"615", "369  "} << "123|x     305" << "37515";
    QTest::newRow("123x4") << Enteros(1, false) << 123.0 << 4.0 << QStringList{"492"} << "123|x     4"
                           << "492";
    // Ten digits times nine: the row stays in plain digits.
    QTest::newRow("grande") << Enteros(1, false) << 9999999999.0 << 9.0 << QStringList{"89999999991"}
                            << "9999999999|x     9" << "89999999991";
    QTest::newRow("1,2x3,4") << Decimales(1, 1, 1) << 1.2 << 3.4 << QStringList{"48", "36 "}
                             << "1,2|3,4" << "4,08";
    // 12,5 × 0,8 works on the digits: 125 × 8 = 1000 and 125 × 0 = 0. The product gets 1 + 1 = 2
    // decimals, giving 10,00 with its trailing zeros kept.
    QTest::newRow("12,5x0,8") << Decimales(1, 1, 1) << 12.5 << 0.8 << QStringList{"1000", "0 "}
                              << "12,5|0,8" << "10,00";
    QTest::newRow("1,1x1,1") << Decimales(1, 1, 1) << 1.1 << 1.1 << QStringList{"11", "11 "}
                             << "1,1|1,1" << "1,21";
}

void TestMultiplicacion::filas()
{
    QFETCH(OpcionesMultiplicacion, opciones);
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(QStringList, filas);
    QFETCH(QString, factores);
    QFETCH(QString, solucion);

    const Multiplicacion m(opciones, f1, f2);
    QCOMPARE(Textos(m), filas);
    QCOMPARE(m.NumeroFilas(), filas.size());
    for (int i = 0; i < filas.size(); ++i)
        QCOMPARE(m.TextoFila(i), filas.at(i));
    QCOMPARE(m.TextoFactor1() + '|' + m.TextoFactor2(), factores);
    QCOMPARE(m.TextoSolucion(), solucion);
    // ValorProducto must equal the plain double product f1 * f2, compared with QCOMPARE's fuzzy
    // double comparison.
    QCOMPARE(m.ValorProducto(), f1 * f2);
    // Only a second factor with exactly one position copies row 0 into the result box.
    QCOMPARE(m.CopiaFilaEnResultado(), opciones.Posiciones() == 1);
}

void TestMultiplicacion::segundoFactorCeroConCerosOcultos()
{
    // Every digit hidden: the window still keeps one row, which stands for
    // nothing and is never compared, filled or given a hint.
    const Multiplicacion m = Entera(123, 0, true);
    QVERIFY(m.Filas().isEmpty());
    QCOMPARE(m.NumeroFilas(), 1);
    QCOMPARE(m.TextoFila(0), QString());
    QCOMPARE(m.Ayuda(0, u"", 0), std::nullopt);
    // With no rows to compare, only the result decides: 0 is right, and 7 is wrong but lists no
    // rows, whatever the row texts hold.
    QVERIFY(m.Comprueba(u"0", {"anything"}).correcto);
    const ComprobacionMultiplicacion mal = m.Comprueba(u"7", {"anything"});
    QVERIFY(!mal.correcto);
    QVERIFY(mal.filasErroneas.isEmpty());
    QCOMPARE(m.TextoSolucion(), QString("0"));

    // With zeros shown, the same factor 0 keeps its single row "0".
    QCOMPARE(Textos(Entera(123, 0, false)), QStringList{"0"});
}

void TestMultiplicacion::comprobacion_data()
{
    // The filas column is what the pupil typed. The erroneas column is the rows reported; a right
    // result reports none, and so does a wrong one whose rows all match.
    QTest::addColumn<double>("f2");
    QTest::addColumn<bool>("ocultar");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<bool>("correcto");
    QTest::addColumn<QList<int>>("erroneas");

    // First factor 123 throughout.
    QTest::newRow("right, rows empty") << 45.0 << false << "5535" << QStringList{"", ""} << true
                                       << QList<int>{};
    QTest::newRow("right, blanks around") << 45.0 << false << "  5535  " << QStringList{} << true
                                          << QList<int>{};
    // Read as Val reads it, "5.535" is 5,535 and not 5535, so the result is wrong; the rows match,
    // so none are listed.
    QTest::newRow("point is a decimal mark") << 45.0 << false << "5.535" << QStringList{"615", "492 "}
                                             << false << QList<int>{};
    // Leading blanks are removed before a row is compared, so " 615" matches "615". A leading zero
    // is not removed, so row 0 is listed.
    QTest::newRow("leading blank accepted") << 45.0 << false << "5536" << QStringList{" 615", "492 "}
                                            << false << QList<int>{};
    QTest::newRow("leading zero rejected") << 45.0 << false << "5536" << QStringList{"0615", "492 "}
                                           << false << QList<int>{0};
    // Trailing shift blanks belong to the row text: "492" without its blank differs from "492 ".
    QTest::newRow("shift blank missing") << 45.0 << false << "5536" << QStringList{"615", "492"}
                                         << false << QList<int>{1};
    QTest::newRow("all empty") << 45.0 << false << "" << QStringList{"", ""} << false << QList<int>{0, 1};
    // With fewer row texts than rows, each missing text is listed as wrong, here rows 0 and 1.
    QTest::newRow("rows missing") << 45.0 << false << "x" << QStringList{} << false << QList<int>{0, 1};
    QTest::newRow("zero row shown") << 305.0 << false << "1" << QStringList{"615", "0 ", "369  "} << false
                                    << QList<int>{};
    QTest::newRow("zero row without blank") << 305.0 << false << "1" << QStringList{"615", "0", "369  "}
                                            << false << QList<int>{1};
    // With zeros hidden, the second text is compared with "369  " (two blanks). Its leading blanks
    // are removed, so "  369  " passes while "369 " fails.
    QTest::newRow("zeros hidden") << 305.0 << true << "1" << QStringList{"615", "  369  "} << false
                                  << QList<int>{};
    QTest::newRow("zeros hidden, one blank") << 305.0 << true << "1" << QStringList{"615", "369 "} << false
                                             << QList<int>{1};
}

void TestMultiplicacion::comprobacion()
{
    QFETCH(double, f2);
    QFETCH(bool, ocultar);
    QFETCH(QString, resultado);
    QFETCH(QStringList, filas);
    QFETCH(bool, correcto);
    QFETCH(QList<int>, erroneas);

    const ComprobacionMultiplicacion r = Entera(123, f2, ocultar).Comprueba(resultado, filas);
    QCOMPARE(r.correcto, correcto);
    QCOMPARE(r.filasErroneas, erroneas);
}

void TestMultiplicacion::ayuda_data()
{
    // The cursor counts from 0 at the left of the typed text. The hint pairs the first factor's
    // digit above that column with the row's digit, and a column left of the first factor's digits
    // gives 0.
    QTest::addColumn<double>("f2");
    QTest::addColumn<bool>("ocultar");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("ayuda"); // empty: no hint

    // First factor 123 throughout.
    QTest::newRow("caret at end") << 4.0 << false << 0 << "492" << 3 << "3 × 4";
    QTest::newRow("caret at start") << 4.0 << false << 0 << "492" << 0 << "1 × 4";
    // In "5615" on row 0 of 123 × 45, caret 0 is on the fourth column from the right, beyond 123's
    // three digits, so the pairing is 0 with the units digit 5.
    QTest::newRow("carry column") << 45.0 << false << 0 << "5615" << 0 << "0 × 5";
    QTest::newRow("among shift blanks") << 45.0 << false << 1 << " " << 0 << "";
    // In "2 " on row 1 (the 4 of 45), caret 0 is on the 2, the first column left of the shift
    // blank, which sits under the 3 of 123.
    QTest::newRow("after shift blanks") << 45.0 << false << 1 << "2 " << 0 << "3 × 4";
    QTest::newRow("zero row shown") << 305.0 << false << 1 << "0 " << 0 << "3 × 0";
    QTest::newRow("hidden zeros, blanks") << 305.0 << true << 1 << "  " << 0 << "";
    // With zeros hidden in 305, row 1 stands for the 3 shifted two places. In "9  " caret 0 is on
    // the 9, under the units of 123, giving 3 × 3.
    QTest::newRow("hidden zeros, first digit") << 305.0 << true << 1 << "9  " << 0 << "3 × 3";
    QTest::newRow("hidden zeros, last digit") << 305.0 << true << 1 << "369  " << 0 << "1 × 3";
    // A caret past the end of "92" gives the same hint as a caret at the end, the units column: 3
    // × 4.
    QTest::newRow("caret beyond text") << 4.0 << false << 0 << "92" << 9 << "3 × 4";
    // Row indexes outside the rows, above or below, give no hint.
    QTest::newRow("no such row") << 45.0 << false << 2 << "" << 0 << "";
    QTest::newRow("negative row") << 45.0 << false << -1 << "" << 0 << "";
}

void TestMultiplicacion::ayuda()
{
    QFETCH(double, f2);
    QFETCH(bool, ocultar);
    QFETCH(int, fila);
    QFETCH(QString, texto);
    QFETCH(int, cursor);
    QFETCH(QString, ayuda);

    const std::optional<QString> r = Entera(123, f2, ocultar).Ayuda(fila, texto, cursor);
    QCOMPARE(r.value_or(QString()), ayuda);
    QCOMPARE(r.has_value(), !ayuda.isEmpty());
}

void TestMultiplicacion::ayudaMientrasSeEscribe()
{
    // 123 x 4 typed from right to left: each digit goes in at the caret,
    // which then steps back in front of it.
    const Multiplicacion m = Entera(123, 4, false);
    QString fila;
    int cursor = 0;
    QStringList ayudas{m.Ayuda(0, fila, cursor).value_or("-")};
    for (const char tecla : {'2', '9', '4'}) {
        // The digit goes in at the caret, and stepping back with CursorTrasTeclaFila leaves the
        // caret on it. The hint after each key is therefore for the column just typed (2 on units,
        // 9 on tens, 4 on hundreds), and the next digit lands to its left.
        fila.insert(cursor++, QLatin1Char(tecla));
        cursor = CursorTrasTeclaFila(cursor, tecla);
        ayudas << m.Ayuda(0, fila, cursor).value_or("-");
    }
    QCOMPARE(fila, QString("492"));
    QCOMPARE(ayudas, (QStringList{"3 × 4", "3 × 4", "2 × 4", "1 × 4"}));

    // Decimal factors give no hint.
    const Multiplicacion d(OpcionesMultiplicacion::Decimales(), 1.2, 3.4);
    QCOMPARE(d.Ayuda(0, u"", 0), std::nullopt);
}

void TestMultiplicacion::solucion_data()
{
    // The products range from below 10^15 up to 20 digits, past where a double holds every whole
    // number. The expected texts pin down every digit, so the solution must come out exact.
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<QString>("solucion");

    // Every digit written out, and "&Hecho" on it is right.
    QTest::newRow("below 10^15") << 99999.0 << 9999999999.0 << "999989999900001";
    QTest::newRow("10^15") << 1000000.0 << 1000000000.0 << "1000000000000000";
    QTest::newRow("19 digits") << 123456789.0 << 9876543210.0 << "1219326311126352690";
    QTest::newRow("20 digits") << 9999999999.0 << 9999999999.0 << "99999999980000000001";
}

void TestMultiplicacion::solucion()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(QString, solucion);

    const Multiplicacion m = Entera(f1, f2, false);
    QCOMPARE(m.TextoSolucion(), solucion);
    // The rows "&Ver solución" fills in are the ones the check accepts.
    QStringList filas;
    // NumeroFilas, not Filas(), drives the loop, so the list has as many rows as the window shows.
    for (int i = 0; i < m.NumeroFilas(); ++i)
        filas << m.TextoFila(i);
    const ComprobacionMultiplicacion r = m.Comprueba(solucion, filas);
    QVERIFY(r.correcto);
    QVERIFY(r.filasErroneas.isEmpty());
}

void TestMultiplicacion::productoDeVeinteCifras_data()
{
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<bool>("correcto");

    // 9999999999 x 9999999999 = 99999999980000000001, read as Val reads a
    // leading number but exactly: a unit off is wrong even where both
    // texts round to the same double.
    QTest::newRow("exact") << "99999999980000000001" << true;
    // Inner blanks are skipped and ".0" is a zero decimal part, so the value read is unchanged and
    // is judged right.
    QTest::newRow("blanks and a decimal zero") << " 99999 99998 00000 00001.0" << true;
    QTest::newRow("one unit below") << "99999999980000000000" << false;
    QTest::newRow("one unit above") << "99999999980000000002" << false;
    QTest::newRow("differs") << "99999999980000100000" << false;
    QTest::newRow("one digit short") << "9999999998000000000" << false;
    // Exponent form written with a comma is judged wrong here.
    QTest::newRow("exponent form") << "9,999999998E+19" << false;
}

void TestMultiplicacion::productoDeVeinteCifras()
{
    QFETCH(QString, resultado);
    QFETCH(bool, correcto);

    const Multiplicacion m = Entera(9999999999.0, 9999999999.0, false);
    QCOMPARE(m.Comprueba(resultado, {}).correcto, correcto);
    // Row 9 stands for the leading 9 of the second factor: 9999999999 × 9 = 89999999991 (eleven
    // digits) plus nine shift blanks, 20 characters in all.
    QCOMPARE(m.TextoFila(9), QString("89999999991         "));
}

void TestMultiplicacion::unaUnidadDeDiferenciaEnCadaTamano()
{
    // Seeded draws of every size the menus offer: the shown solution is the
    // product in plain digits and is right; a unit more or less is wrong.
    ScriptedRandom rnd;
    for (int c1 = 1; c1 <= 10; ++c1) {
        for (int c2 = 1; c2 <= 10; ++c2) {
            // Seeding with 100·c1 + c2 gives each size pair its own repeatable draw.
            kv::testing::Siembra(rnd, 100 * c1 + c2);
            OpcionesMultiplicacion o;
            o.CifrasFactor1 = c1;
            o.CifrasFactor2 = c2;
            const Multiplicacion m = Multiplicacion::Sortea(rnd, o);
            const QString s = m.TextoSolucion();
            const QString caso = QStringLiteral("%1 x %2 = %3").arg(m.Factor1Texto(), m.Factor2Texto(), s);
            // A product of c1-digit and c2-digit numbers has c1 + c2 − 1 or c1 + c2 digits; for
            // example, 10 × 100 = 1000 has 4 and 99 × 999 = 98901 has 5.
            QVERIFY2(s.size() >= c1 + c2 - 1 && s.size() <= c1 + c2, qPrintable(caso));
            QVERIFY2(std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }), qPrintable(caso));
            QVERIFY2(m.Comprueba(s, {}).correcto, qPrintable(caso));
            const int ultima = s.back().digitValue();
            // Only the last digit is nudged, and a nudge that would leave 0..9 is skipped, so each
            // wrong text is exactly one unit away.
            for (const int d : {-1, 1}) {
                if (ultima + d < 0 || ultima + d > 9)
                    continue;
                QString otro = s;
                otro.back() = QChar(u'0' + ultima + d);
                QVERIFY2(!m.Comprueba(otro, {}).correcto, qPrintable(caso + QStringLiteral(" against ") + otro));
            }
        }
    }
}

// A twip is 1/1440 inch, so at 96 pixels an inch each pixel is 15 twips, and points become pixels
// by × 96/72 (15.75 pt → 21 px).
void TestMultiplicacion::anchoDeLaColumna()
{
    // Whole pixels of 0.6 em, and 10 pixels of frame and margins.
    QCOMPARE(AnchoCajaCourier(20, 15.75), (20 * 13 + 10) * 15); // 21 px: 12.6 -> 13
    QCOMPARE(AnchoCajaCourier(30, 11.25), (30 * 9 + 10) * 15);  // 15 px: 9
    QCOMPARE(AnchoCajaCourier(31, 9.75), (31 * 8 + 10) * 15);   // 13 px: 7.8 -> 8
    // With no characters the 10-pixel frame remains: 10 × 15 = 150 twips.
    QCOMPARE(AnchoCajaCourier(0, 15.75), 150);
    // The widest text of the column: 10 x 10 digits, a twenty-digit result.
    const Multiplicacion m = Entera(9999999999.0, 9999999999.0, false);
    QCOMPARE(CaracteresFilas(m), 20);
    // 123 × 45 has rows "615" and "492 " and the result 5535, so the longest text has 4
    // characters.
    QCOMPARE(CaracteresFilas(Entera(123, 45, false)), 4); // "492 " and 5535
}

void TestMultiplicacion::comprobacionDecimal_data()
{
    // The factors are given as texts, so the exact product is taken from their digits rather than
    // from doubles.
    QTest::addColumn<QString>("factor1");
    QTest::addColumn<QString>("factor2");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<bool>("correcto");

    QTest::newRow("comma") << "1,1" << "1,1" << "1,21" << true;
    QTest::newRow("point") << "1,1" << "1,1" << "1.21" << true;
    QTest::newRow("short") << "1,1" << "1,1" << "1,2" << false;
    QTest::newRow("without comma") << "1,1" << "1,1" << "121" << false;
    QTest::newRow("empty") << "1,1" << "1,1" << "" << false;
    // A double product misjudges these; the exact one does not.
    QTest::newRow("999,99 x 99,99") << "999,99" << "99,99" << "99989,0001" << true;
    // The answer is judged digit by digit: 99989,0002 differs only in the fourth decimal and is
    // wrong.
    QTest::newRow("999,99 x 99,99, last digit off") << "999,99" << "99,99" << "99989,0002" << false;
    QTest::newRow("thirty digits") << "9999999999,99999" << "9999999999,99999"
                                   << "99999999999999800000,0000000001" << true;
    QTest::newRow("thirty digits, last off") << "9999999999,99999" << "9999999999,99999"
                                             << "99999999999999800000,0000000002" << false;
    QTest::newRow("zeros and blanks") << "1,2" << "3,4" << " 4,080 " << true;
    QTest::newRow("leading zeros") << "1,2" << "3,4" << "004,08" << true;
    // 0,00001 squared has ten decimals. Extra nonzero places beyond them change the value and
    // fail, as the next rows but one show.
    QTest::newRow("twelve decimals apart") << "0,00001" << "0,00001" << "0,0000000001" << true;
    QTest::newRow("one unit in the tenth decimal") << "0,00001" << "0,00001" << "0,0000000002" << false;
    QTest::newRow("more than twelve decimals") << "0,00001" << "0,00001" << "0,0000000001000001" << false;
    // 1E-10 has the same value as 0,0000000001, so exponent form passes for decimal factors.
    QTest::newRow("exponent") << "0,00001" << "0,00001" << "1E-10" << true;
    // Times zero the product is 0, and an empty result is accepted as right.
    QTest::newRow("by zero") << "12,5" << "0" << "" << true;
    // A minus sign makes the value differ from the positive product.
    QTest::newRow("negative") << "1,2" << "3,4" << "-4,08" << false;
}

void TestMultiplicacion::comprobacionDecimal()
{
    QFETCH(QString, factor1);
    QFETCH(QString, factor2);
    QFETCH(QString, resultado);
    QFETCH(bool, correcto);

    OpcionesMultiplicacion o = OpcionesMultiplicacion::Decimales();
    // The second factor's text is split into whole digits and decimal places: "99,99" gives 4
    // digits minus 2 decimals = 2 whole digits, plus 2 decimals. Without a comma, every digit is
    // whole.
    o.CifrasFactor2 = int(QuitaComa(factor2).size()) - (factor2.contains(u',') ? int(factor2.size() - factor2.indexOf(u',') - 1) : 0);
    o.DecimalesFactor2 = factor2.contains(u',') ? int(factor2.size() - factor2.indexOf(u',') - 1) : 0;
    const Multiplicacion m(o, factor1, factor2);
    // Row texts that match nothing still give no listed rows for decimal factors.
    const ComprobacionMultiplicacion r = m.Comprueba(resultado, {"x", "y"});
    QCOMPARE(r.correcto, correcto);
    QVERIFY(r.filasErroneas.isEmpty()); // rows are never checked here
}

void TestMultiplicacion::solucionDecimal_data()
{
    QTest::addColumn<QString>("factor1");
    QTest::addColumn<QString>("factor2");
    QTest::addColumn<int>("decimales2");
    QTest::addColumn<QString>("solucion");
    QTest::addColumn<QStringList>("filas");

    // 12,5 × 0,8 keeps both decimals in 10,00, and the 0 row with its blank is still one of the
    // rows.
    QTest::newRow("12,5 x 0,8") << "12,5" << "0,8" << 1 << "10,00" << QStringList{"1000", "0 "};
    QTest::newRow("1,2 x 3,4") << "1,2" << "3,4" << 1 << "4,08" << QStringList{"48", "36 "};
    QTest::newRow("leading zero") << "0,5" << "0,8" << 1 << "0,40" << QStringList{"40", "0 "};
    QTest::newRow("whole factors") << "25" << "4" << 0 << "100" << QStringList{"100"};
    // "0,00001" has six positions (the 0 and five decimals), so six rows: "1" for the last digit,
    // then five rows of 0 with one more blank each.
    QTest::newRow("0,00001 squared") << "0,00001" << "0,00001" << 5 << "0,0000000001"
                                     << QStringList{"1", "0 ", "0  ", "0   ", "0    ", "0     "};
    // Each row is 9 × 999999999999999 = 8999999999999991 (sixteen digits), shifted one more blank
    // per position, across fifteen positions (10 + 5).
    QTest::newRow("thirty digits") << "9999999999,99999" << "9999999999,99999" << 5
                                   << "99999999999999800000,0000000001"
                                   << QStringList{"8999999999999991", "8999999999999991 ", "8999999999999991  ",
                                                  "8999999999999991   ", "8999999999999991    ",
                                                  "8999999999999991     ", "8999999999999991      ",
                                                  "8999999999999991       ", "8999999999999991        ",
                                                  "8999999999999991         ", "8999999999999991          ",
                                                  "8999999999999991           ", "8999999999999991            ",
                                                  "8999999999999991             ", "8999999999999991              "};
}

void TestMultiplicacion::solucionDecimal()
{
    QFETCH(QString, factor1);
    QFETCH(QString, factor2);
    QFETCH(int, decimales2);
    QFETCH(QString, solucion);
    QFETCH(QStringList, filas);

    OpcionesMultiplicacion o = OpcionesMultiplicacion::Decimales();
    o.DecimalesFactor2 = decimales2;
    o.CifrasFactor2 = int(QuitaComa(factor2).size()) - decimales2;
    const Multiplicacion m(o, factor1, factor2);
    // For decimal factors, TextoFactor2 carries no "x" prefix, so both boxes equal the given
    // texts.
    QCOMPARE(m.TextoFactor1(), factor1);
    QCOMPARE(m.TextoFactor2(), factor2);
    QCOMPARE(m.TextoSolucion(), solucion);
    QCOMPARE(Textos(m), filas);
    // The shown solution is judged right.
    QVERIFY(m.Comprueba(solucion, filas).correcto);
}

// Drawn factors of every size: the shown solution is right, one unit more
// in its last decimal is wrong.
void TestMultiplicacion::solucionDecimalSorteada()
{
    SystemRandom rnd;
    rnd.Randomize(3);
    // cifras takes the values 1, 4, 7 and 10; with decimales 0..5 that is 24 size pairs of 50
    // draws each.
    for (int cifras = 1; cifras <= 10; cifras += 3) {
        for (int decimales = 0; decimales <= 5; ++decimales) {
            OpcionesMultiplicacion o = OpcionesMultiplicacion::Decimales();
            o.CifrasFactor1 = o.CifrasFactor2 = cifras;
            o.DecimalesFactor1 = o.DecimalesFactor2 = decimales;
            for (int i = 0; i < 50; ++i) {
                const Multiplicacion m = Multiplicacion::Sortea(rnd, o);
                const QString s = m.TextoSolucion();
                if (decimales == 0)
                    QVERIFY(!s.contains(u','));
                else
                    QCOMPARE(s.size() - s.indexOf(u',') - 1, 2 * decimales);
                QVERIFY(m.Comprueba(s, {}).correcto);
                QString mas = s;
                // The last digit goes up by one, and a 9 goes down to 8 instead, so the text
                // always differs from the solution in its last place.
                mas.back() = mas.back() == u'9' ? u'8' : QChar(mas.back().unicode() + 1);
                QVERIFY(!m.Comprueba(mas, {}).correcto);
            }
        }
    }
}

void TestMultiplicacion::veredicto_data()
{
    QTest::addColumn<TipoMultiplicacion>("tipo");
    QTest::addColumn<bool>("correcto");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("veredicto");

    const auto E = TipoMultiplicacion::Enteros;
    const auto D = TipoMultiplicacion::Decimales;
    QTest::newRow("whole right") << E << true << "" << "Resultado correcto ";
    QTest::newRow("whole right again") << E << true << "Resultado correcto " << "Resultado correcto ";
    QTest::newRow("whole wrong again") << E << false << "resultado incorrecto" << "resultado incorrecto";
    QTest::newRow("decimal right") << D << true << "" << "Resultado correcto ";
    QTest::newRow("decimal right twice") << D << true << "Resultado correcto " << " Resultado correcto ";
    // A third right verdict in a row drops the blank again, because the current text now holds it.
    QTest::newRow("decimal right thrice") << D << true << " Resultado correcto " << "Resultado correcto ";
    // A verdict that differs from the box's text is returned without a blank.
    QTest::newRow("decimal wrong") << D << false << "Resultado correcto " << "resultado incorrecto";
    QTest::newRow("decimal wrong twice") << D << false << "resultado incorrecto" << " resultado incorrecto";
}

void TestMultiplicacion::veredicto()
{
    QFETCH(TipoMultiplicacion, tipo);
    QFETCH(bool, correcto);
    QFETCH(QString, actual);
    QFETCH(QString, veredicto);

    QCOMPARE(VeredictoMultiplicacion(tipo, correcto, actual), veredicto);
}

void TestMultiplicacion::textosConComa()
{
    QCOMPARE(QuitaComa(u"12,5"), QString("125"));
    // Only the first comma is removed: "1,2,3" gives "12,3".
    QCOMPARE(QuitaComa(u"1,2,3"), QString("12,3"));
    QCOMPARE(QuitaComa(u"7"), QString("7"));
}

QTEST_APPLESS_MAIN(TestMultiplicacion)
#include "test_multiplicacion.moc"
