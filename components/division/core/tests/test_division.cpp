// The written solution, the check of the pupil's work and the drawing of a
// division, as row texts of the grid.

#include "common/testing/rnd.h"
#include "common/core/random.h"
#include "components/division/core/division.h"
#include "support_rejilla.h"

#include <QtTest>

using namespace kv;
using namespace kv::division;
using kv::division::prueba::Filas;
using kv::division::prueba::Rejilla;

Q_DECLARE_METATYPE(kv::division::Veredicto)

namespace {

} // namespace

class TestDivision : public QObject {
    Q_OBJECT

private slots:
    void solucion_data();
    void solucion();
    void solucionNoVaciaLaRejilla();
    void solucionConComa();
    void filasSolucion_data();
    void filasSolucion();
    void comprobacion_data();
    void comprobacion();
    void sorteo_data();
    void sorteo();
    void sorteoRangos();
    void solucionDecimal_data();
    void solucionDecimal();
    void sinComaTrasUnaConComa();
    void comprobacionDecimal_data();
    void comprobacionDecimal();
    void sorteoDecimal_data();
    void sorteoDecimal();
};

void TestDivision::solucion_data()
{
    QTest::addColumn<int>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<bool>("restas");
    QTest::addColumn<QString>("cociente");
    QTest::addColumn<QStringList>("filas"); // from row 0, trailing blanks dropped

    QTest::newRow("7425 / 6") << 7425 << 6 << 0 << false << "1237"
                              << QStringList{" 7425", " 14", "  22", "   45", "    3"};
    QTest::newRow("7425 / 6 with products")
        << 7425 << 6 << 0 << true << "1237"
        << QStringList{" 7425", "-6", " 14", "-12", "  22", " -18", "   45", "  -42", "    3"};
    // 1 / 6 gives 0: the 2 is brought down beside the remainder; the last
    // step (5 / 6) writes nothing visible.
    QTest::newRow("6125 / 6") << 6125 << 6 << 0 << false << "1020" << QStringList{" 6125", " 012", "   05"};
    QTest::newRow("7 / 4, 2 decimals") << 7 << 4 << 2 << false << "1,75" << QStringList{" 7", " 3", "  2", "   0"};
    QTest::newRow("3 / 7, 1 decimal") << 3 << 7 << 1 << false << "0,4" << QStringList{" 3", "  2"};
    // The blank brought down before any work row exists is not written:
    // row 0 stays as it was.
    QTest::newRow("3 / 70, 2 decimals") << 3 << 70 << 2 << false << "0,04" << QStringList{" 3", "  20"};
    QTest::newRow("3 / 7, no decimals") << 3 << 7 << 0 << false << "0" << QStringList{" 3"};
    // A quotient ending in decimal 0s: those steps write no remainder of
    // their own, so the last row holds the remainder before them.
    QTest::newRow("12346 / 51, 1 decimal") << 12346 << 51 << 1 << false << "242,0"
                                           << QStringList{" 12346", "  214", "   106", "     4"};
    QTest::newRow("6 / 971586, 1 decimal") << 6 << 971586 << 1 << false << "0,0" << QStringList{" 6"};
    QTest::newRow("999999 / 999999") << 999999 << 999999 << 5 << true << "1,00000"
                                     << QStringList{" 999999", "-999999", "      0"};
}

void TestDivision::solucion()
{
    QFETCH(int, dividendo);
    QFETCH(int, divisor);
    QFETCH(int, decimales);
    QFETCH(bool, restas);
    QFETCH(QString, cociente);
    QFETCH(QStringList, filas);

    const FormaDivision forma{CifrasDe(dividendo), 0, decimales};
    QString rejilla = RejillaInicial(QString::number(dividendo));
    QCOMPARE(ResuelveDivision(rejilla, forma, divisor, restas), cociente);
    QCOMPARE(Filas(rejilla, forma.AnchoFila()), filas);
    QVERIFY(rejilla.endsWith(QString(kBlancosFinales, u' ')));
    // The solution passes its own check.
    QCOMPARE(CompruebaDivision(rejilla, forma.AnchoFila(), cociente, dividendo, divisor, decimales),
             Veredicto::Correcto);
}

void TestDivision::solucionNoVaciaLaRejilla()
{
    // What the pupil typed left of a row's first written text stays;
    // everything after the last write is blank.
    const FormaDivision forma{4, 0, 0};
    QString rejilla = Rejilla({" 7425", "X", "", "", "", "", "", "", "", "     Y"}, forma.AnchoFila());
    ResuelveDivision(rejilla, forma, 6, false);
    QCOMPARE(Filas(rejilla, forma.AnchoFila()), (QStringList{" 7425", "X14", "  22", "   45", "    3"}));
}

void TestDivision::solucionConComa()
{
    // A dividend with its comma in column 3 of row 0: the work rows keep
    // that column blank and the digits after it move one column right.
    const FormaDivision forma{2, 2, 0};
    QString rejilla = RejillaInicial(u"12,34");
    ColumnaComa coma{3, false};
    QCOMPARE(ResuelveDivision(rejilla, forma, 5, false, coma), QStringLiteral("2,46"));
    QCOMPARE(Filas(rejilla, forma.AnchoFila()), (QStringList{" 12,34", "  2 3", "    34", "     4"}));
}

void TestDivision::filasSolucion_data()
{
    QTest::addColumn<int>("cifras");
    QTest::addColumn<int>("decimalesDividendo");
    QTest::addColumn<int>("decimalesCociente");
    QTest::addColumn<QString>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("restas");
    QTest::addColumn<int>("filas");
    // Every step with a quotient digit of 1 or more: the most rows a shape
    // can fill, reached (the rows named by a number fill fewer).
    QTest::newRow("6 digits, 5 decimals, subtractions") << 6 << 0 << 5 << "333334" << 3 << true << 23;
    QTest::newRow("6 digits, 5 decimals") << 6 << 0 << 5 << "333334" << 3 << false << 12;
    QTest::newRow("9 digits and 5 decimals, subtractions") << 9 << 5 << 0 << "999999999,99999" << 2 << true << 29;
    QTest::newRow("9 digits and 5 decimals") << 9 << 5 << 0 << "999999999,99999" << 2 << false << 15;
    // A first digit below the divisor writes no row for its step, nor do
    // the decimal steps once the remainder is 0.
    QTest::newRow("782403 / 9 with 5 decimals") << 6 << 0 << 5 << "782403" << 9 << true << 21;
    QTest::newRow("999999 / 2 with 5 decimals") << 6 << 0 << 5 << "999999" << 2 << true << 15;
}

void TestDivision::filasSolucion()
{
    QFETCH(int, cifras);
    QFETCH(int, decimalesDividendo);
    QFETCH(int, decimalesCociente);
    QFETCH(QString, dividendo);
    QFETCH(int, divisor);
    QFETCH(bool, restas);
    QFETCH(int, filas);
    const FormaDivision forma{cifras, decimalesDividendo, decimalesCociente};
    QString rejilla = RejillaInicial(dividendo);
    ColumnaComa coma{ColumnaDeLaComa(rejilla, forma.AnchoFila()), false};
    ResuelveDivision(rejilla, forma, divisor, restas, coma);
    QCOMPARE(Filas(rejilla, forma.AnchoFila()).size(), filas);
    QVERIFY(filas <= forma.FilasSolucion(restas));
    if (QTest::currentDataTag()[0] != '7' && QTest::currentDataTag()[0] != '9')
        QCOMPARE(forma.FilasSolucion(restas), filas);
}

void TestDivision::comprobacion_data()
{
    QTest::addColumn<int>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QString>("cociente");
    QTest::addColumn<Veredicto>("veredicto");

    const auto C = Veredicto::Correcto;
    const auto I = Veredicto::Incorrecto;
    const auto F = Veredicto::FaltanDecimales;
    const QStringList obra7425{" 7425", " 14", "  22", "   45", "    3"};
    QTest::newRow("1237 rest 3") << 7425 << 6 << 0 << obra7425 << "1237" << C;
    QTest::newRow("1237 rest 45") << 7425 << 6 << 0 << obra7425.mid(0, 4) << "1237" << I;
    QTest::newRow("1236 rest 3") << 7425 << 6 << 0 << obra7425 << "1236" << I;
    QTest::newRow("blanks inside the row") << 7425 << 6 << 0 << QStringList{" 7425", "  3"} << " 1 237 " << C;
    // A blank row ends the reading: the row below it is not seen.
    QTest::newRow("gap hides the rows below") << 7425 << 6 << 0 << QStringList{" 7425", "   3", "", "  99"} << "1237"
                                              << C;
    QTest::newRow("gap leaves 14 last") << 7425 << 6 << 0 << QStringList{" 7425", " 14", "", "   45", "    3"}
                                        << "1237" << I;
    // Nothing written: the last row is the dividend.
    QTest::newRow("empty grid") << 7425 << 6 << 0 << QStringList{" 7425"} << "1237" << I;
    QTest::newRow("empty grid, 3 / 7") << 3 << 7 << 0 << QStringList{" 3"} << "" << C;
    QTest::newRow("row beyond a double") << 7425 << 6 << 0 << QStringList{" 7425", "1e999"} << "1237" << I;
    QTest::newRow("row beyond 64 bits") << 7425 << 6 << 0 << QStringList{" 7425", "9e99"} << "1237" << I;

    const QStringList obra7entre3{" 7", " 1", "  1", "   1"};
    QTest::newRow("2,33 rest 1") << 7 << 3 << 2 << obra7entre3 << "2,33" << C;
    QTest::newRow("2,34 rest 1") << 7 << 3 << 2 << obra7entre3 << "2,34" << I;
    QTest::newRow("2,32 rest 1") << 7 << 3 << 2 << obra7entre3 << "2,32" << I;
    QTest::newRow("2,3 rest 1 asks for 2") << 7 << 3 << 2 << obra7entre3 << "2,3" << F;
    QTest::newRow("2,333 rest 1") << 7 << 3 << 2 << obra7entre3 << " 2,333 " << C;
    QTest::newRow("2,3 rest 10") << 7 << 3 << 2 << QStringList{" 7", " 10"} << "2,3" << F;
    QTest::newRow("-2,33 rest 1") << 7 << 3 << 2 << obra7entre3 << "-2,33" << I;
    QTest::newRow("1,5 rest 0") << 3 << 2 << 2 << QStringList{" 3", " 1", "  0"} << "1,5" << C;
    QTest::newRow("15 without comma") << 3 << 2 << 2 << QStringList{" 3", " 1", "  0"} << "15" << I;
    QTest::newRow("empty quotient") << 3 << 2 << 2 << QStringList{" 3", " 1", "  0"} << "" << I;
    QTest::newRow("letters") << 3 << 2 << 2 << QStringList{" 3", " 1", "  0"} << "uno" << I;
    QTest::newRow("two commas") << 3 << 2 << 2 << QStringList{" 3", " 1", "  0"} << "1,,5" << I;
    QTest::newRow("exponent") << 3 << 2 << 2 << QStringList{" 3", " 1", "  0"} << "1,5E0" << I;
    // The decimal 0s that end the quotient are steps whose remainder is
    // written without its appended 0: the row before them is read as the
    // remainder times ten for each.
    QTest::newRow("2,50 rest 0") << 5 << 2 << 2 << QStringList{" 5", " 1", "  0"} << "2,50" << C;
    QTest::newRow("242,0 rest 4") << 12346 << 51 << 1 << QStringList{" 12346", "  214", "   106", "     4"} << "242,0"
                                  << C;
    QTest::newRow("242,0 rest 40") << 12346 << 51 << 1 << QStringList{" 12346", "  214", "   106", "     40"}
                                   << "242,0" << C;
    QTest::newRow("242,0 rest 5") << 12346 << 51 << 1 << QStringList{" 12346", "  214", "   106", "     5"} << "242,0"
                                  << I;
    QTest::newRow("0,00 rest 6") << 6 << 971586 << 2 << QStringList{" 6"} << "0,00" << C;
    QTest::newRow("long quotient") << 1 << 3 << 2 << QStringList{" 1", "  1"} << "0," + QString(40, u'3') << I;
}

void TestDivision::comprobacion()
{
    QFETCH(int, dividendo);
    QFETCH(int, divisor);
    QFETCH(int, decimales);
    QFETCH(QStringList, filas);
    QFETCH(QString, cociente);
    QFETCH(Veredicto, veredicto);

    const int ancho = CifrasDe(dividendo) + 4 + decimales;
    QCOMPARE(CompruebaDivision(Rejilla(filas, ancho), ancho, cociente, dividendo, divisor, decimales), veredicto);
}

void TestDivision::sorteo_data()
{
    QTest::addColumn<int>("cifrasDividendo");
    QTest::addColumn<int>("cifrasDivisor");
    QTest::addColumn<bool>("forzarCeros");
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<int>("dividendo");
    QTest::addColumn<int>("divisor");

    // Int(Rnd * 10) + 1: 1 is drawn again, 10 becomes 9.
    QTest::newRow("one digit each") << 1 << 1 << false << QList<double>{0.0, 0.95, 0.05, 0.15} << 9 << 2;
    QTest::newRow("two digits") << 2 << 1 << false << QList<double>{0.05, 0.09, 0.10, 0.99} << 11 << 9;
    QTest::newRow("six digits top") << 6 << 6 << false << QList<double>{0.9999995, 0.1} << 999999 << 100001;
    // 245 / 20 = 12,25 has no 0 and is drawn again; 241 / 20 = 12,05 stands.
    QTest::newRow("forced zeros")
        << 3 << 2 << true << QList<double>{kv::testing::RndParaCifras(245, 3), kv::testing::RndParaCifras(20, 2), kv::testing::RndParaCifras(241, 3), kv::testing::RndParaCifras(20, 2)} << 241
        << 20;
    // 101 / 7 = 14,42857 and 105 / 7 = 15 hold no 0; 140 / 7 = 20 does.
    QTest::newRow("forced zeros, twice refused")
        << 3 << 1 << true
        << QList<double>{kv::testing::RndParaCifras(101, 3), kv::testing::RndParaCifras(7, 1), kv::testing::RndParaCifras(105, 3), kv::testing::RndParaCifras(7, 1), kv::testing::RndParaCifras(140, 3), kv::testing::RndParaCifras(7, 1)}
        << 140 << 7;
    // A quotient below 10 always stands.
    QTest::newRow("forced zeros, small quotient") << 1 << 1 << true << QList<double>{0.85, 0.25} << 9 << 3;
}

void TestDivision::sorteo()
{
    QFETCH(int, cifrasDividendo);
    QFETCH(int, cifrasDivisor);
    QFETCH(bool, forzarCeros);
    QFETCH(QList<double>, rnd);
    QFETCH(int, dividendo);
    QFETCH(int, divisor);

    ScriptedRandom r;
    for (double v : rnd)
        r.Push(v);
    const Operandos o = SorteaDivision(r, cifrasDividendo, cifrasDivisor, forzarCeros);
    QCOMPARE(o.Dividendo, dividendo);
    QCOMPARE(o.Divisor, divisor);
    QCOMPARE(r.Remaining(), std::size_t(0));
}

void TestDivision::sorteoRangos()
{
    // Every n-digit value from 10^(n-1) + 1 to 10^n - 1, the top one twice
    // as often; a one-digit divisor is never 1.
    SystemRandom r;
    r.Randomize(7);
    std::map<int, int> divisores;
    for (int i = 0; i < 20000; ++i) {
        const Operandos o = SorteaDivision(r, 2, 1, false);
        QVERIFY(o.Dividendo >= 11 && o.Dividendo <= 99);
        ++divisores[o.Divisor];
    }
    QCOMPARE(divisores.size(), std::size_t(8));
    QCOMPARE(divisores.begin()->first, 2);
    QVERIFY(divisores[9] > 1.6 * divisores[5]);
}

void TestDivision::solucionDecimal_data()
{
    QTest::addColumn<QString>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("restas");
    QTest::addColumn<QString>("cociente");
    QTest::addColumn<QStringList>("filas");

    // The comma column stays blank: what comes after it moves one column right.
    QTest::newRow("12,34 / 5") << "12,34" << 5 << false << "2,46" << QStringList{" 12,34", "  2 3", "    34", "     4"};
    QTest::newRow("12,34 / 5 with products")
        << "12,34" << 5 << true << "2,46"
        << QStringList{" 12,34", "-10", "  2 3", " -2 0", "    34", "  - 30", "     4"};
    // The quotient starts "0,0": the digit brought down is already in row 0,
    // which stays whole.
    QTest::newRow("1,234 / 50") << "1,234" << 50 << false << "0,024" << QStringList{" 1,234", "   234", "    34"};
    QTest::newRow("1,005 / 50") << "1,005" << 50 << false << "0,020" << QStringList{" 1,005", "    05"};
    // Nine-digit divisor: the products need 64 bits.
    QTest::newRow("9 digits by 9 digits")
        << "999999999,5" << 999999999 << true << "1,0"
        << QStringList{" 999999999,5", "-999999999", "         0 5"};
}

void TestDivision::solucionDecimal()
{
    QFETCH(QString, dividendo);
    QFETCH(int, divisor);
    QFETCH(bool, restas);
    QFETCH(QString, cociente);
    QFETCH(QStringList, filas);

    const int coma = int(dividendo.indexOf(u','));
    const FormaDivision forma{coma, int(dividendo.size()) - coma - 1, 0};
    QString rejilla = RejillaInicial(dividendo);
    // Whatever an earlier division left in DesplazaComa.
    for (bool antes : {false, true}) {
        ColumnaComa c{ColumnaDeLaComa(rejilla, forma.AnchoFila()), antes};
        QCOMPARE(c.Columna, coma + 1);
        QString r = rejilla;
        QCOMPARE(ResuelveDivision(r, forma, divisor, restas, c), cociente);
        QCOMPARE(Filas(r, forma.AnchoFila()), filas);
        // The solution passes the check.
        QVERIFY(CompruebaDivisionDecimal(r, forma.AnchoFila(), cociente, ValorConComa(dividendo),
                                         forma.DecimalesDividendo, divisor));
    }
}

void TestDivision::sinComaTrasUnaConComa()
{
    // After a solution with a comma the same ColumnaComa serves a division
    // without one: nothing moves.
    QString decimal = RejillaInicial(u"12,34");
    ColumnaComa coma{3, false};
    ResuelveDivision(decimal, FormaDivision{2, 2, 0}, 5, false, coma);
    QVERIFY(coma.DesplazaComa);
    coma.Columna = -1;
    const FormaDivision forma{4, 0, 0};
    QString rejilla = RejillaInicial(u"7425");
    QCOMPARE(ResuelveDivision(rejilla, forma, 6, false, coma), QStringLiteral("1237"));
    QCOMPARE(Filas(rejilla, forma.AnchoFila()), (QStringList{" 7425", " 14", "  22", "   45", "    3"}));
    // A single write with DesplazaComa left on does not move either.
    coma.DesplazaComa = true;
    EscribeEnPosicion(rejilla, 8, u"9", 5, 1, coma);
    QCOMPARE(Filas(rejilla, 8).at(1), QStringLiteral(" 14  9"));
}

void TestDivision::comprobacionDecimal_data()
{
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QString>("cociente");
    QTest::addColumn<bool>("correcto");

    // 12,34 / 5, W = 8; the rows' values are tenths of hundredths (m = 2).
    const QStringList obra{" 12,34", "  2 3", "    34", "     4"};
    QTest::newRow("2,46 rest 4") << obra << "2,46" << true;
    QTest::newRow("2,46 rest 40") << QStringList{" 12,34", "    40"} << "2,46" << false;
    QTest::newRow("2 rest 234") << QStringList{" 12,34", "  2 34"} << "2" << true;
    QTest::newRow("2,468 rest 0") << QStringList{" 12,34", "     0"} << "2,468" << true;
    QTest::newRow("2,4681 rest 0") << QStringList{" 12,34", "     0"} << "2,4681" << false;
    QTest::newRow("2,444 empty grid") << QStringList{" 12,34"} << "2,444" << false;
    // Quotient 0 and nothing written is the division's own statement (3 / 7
    // is worked so); a quotient box without a number is no answer.
    QTest::newRow("0, empty grid") << QStringList{" 12,34"} << "0" << true;
    QTest::newRow("no quotient, empty grid") << QStringList{" 12,34"} << "" << false;
    QTest::newRow("letters, empty grid") << QStringList{" 12,34"} << "dos" << false;
    QTest::newRow("blanks and a point") << obra << " 2. 46" << true;
    QTest::newRow("only the first number") << obra << "2,46,9" << true;
    QTest::newRow("gap hides the rows below") << QStringList{" 12,34", "  2 3", "", "     4"} << "2,46" << false;
    QTest::newRow("letters") << obra << "dos" << false;
    QTest::newRow("huge quotient") << obra << QString(400, u'9') << false;
    QTest::newRow("tiny quotient") << obra << "1e-400" << false;
    QTest::newRow("row beyond a double") << QStringList{" 12,34", "1e999"} << "2,46" << false;
}

void TestDivision::comprobacionDecimal()
{
    QFETCH(QStringList, filas);
    QFETCH(QString, cociente);
    QFETCH(bool, correcto);
    QCOMPARE(CompruebaDivisionDecimal(Rejilla(filas, 8), 8, cociente, 12.34, 2, 5), correcto);
}

void TestDivision::sorteoDecimal_data()
{
    QTest::addColumn<int>("cifras");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<int>("cifrasDivisor");
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<double>("dividendo");
    QTest::addColumn<int>("divisor");

    QTest::newRow("12,34 / 5") << 2 << 2 << 1 << QList<double>{kv::testing::RndParaCifras(1234, 4), kv::testing::RndParaCifras(5, 1)} << 12.34 << 5;
    // Not above 10^(n - 1): drawn again.
    QTest::newRow("drawn again") << 2 << 2 << 1 << QList<double>{kv::testing::RndParaCifras(1000, 4), kv::testing::RndParaCifras(1234, 4), kv::testing::RndParaCifras(5, 1)}
                                 << 12.34 << 5;
    // A last 0 becomes 1 to 8.
    QTest::newRow("last 0") << 2 << 2 << 1 << QList<double>{kv::testing::RndParaCifras(1230, 4), 0.3, kv::testing::RndParaCifras(5, 1)} << 12.33 << 5;
    QTest::newRow("last 0 becomes 8") << 1 << 1 << 1 << QList<double>{kv::testing::RndParaCifras(50, 2), 0.99, kv::testing::RndParaCifras(5, 1)} << 5.8 << 5;
    // 10^n becomes 10^n - 1, with no draw for the last digit.
    QTest::newRow("top") << 2 << 2 << 1 << QList<double>{0.99999, kv::testing::RndParaCifras(5, 1)} << 99.99 << 5;
    QTest::newRow("no decimals, top") << 3 << 0 << 2 << QList<double>{0.9999, 0.999} << 999.0 << 99;
    QTest::newRow("nine and five") << 9 << 5 << 9 << QList<double>{kv::testing::RndParaCifras(12345678912345, 14), kv::testing::RndParaCifras(987654321, 9)}
                                   << 123456789.12345 << 987654321;
}

void TestDivision::sorteoDecimal()
{
    QFETCH(int, cifras);
    QFETCH(int, decimales);
    QFETCH(int, cifrasDivisor);
    QFETCH(QList<double>, rnd);
    QFETCH(double, dividendo);
    QFETCH(int, divisor);

    ScriptedRandom r;
    for (double v : rnd)
        r.Push(v);
    const OperandosDecimales o = SorteaDivisionDecimal(r, cifras, decimales, cifrasDivisor);
    QCOMPARE(o.Dividendo, dividendo);
    QCOMPARE(o.Divisor, std::int64_t(divisor));
    QCOMPARE(r.Remaining(), std::size_t(0));
}

QTEST_APPLESS_MAIN(TestDivision)
#include "test_division.moc"
