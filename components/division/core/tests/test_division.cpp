// The written solution, the check of the pupil's work and the drawing of a
// division, as row texts of the grid.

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

// The Rnd value that Int(Rnd * 10^cifras) + 1 turns into x.
double RndPara(int x, int cifras)
{
    return (x - 0.5) / std::pow(10.0, cifras);
}

} // namespace

class TestDivision : public QObject {
    Q_OBJECT

private slots:
    void solucion_data();
    void solucion();
    void solucionNoVaciaLaRejilla();
    void solucionConComa();
    void comprobacion_data();
    void comprobacion();
    void sorteo_data();
    void sorteo();
    void sorteoRangos();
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
    // The first write is a blank brought down into row 0, which stays as it was.
    QTest::newRow("3 / 70, 2 decimals") << 3 << 70 << 2 << false << "0,04" << QStringList{" 3", "  20"};
    QTest::newRow("3 / 7, no decimals") << 3 << 7 << 0 << false << "0" << QStringList{" 3"};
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
        << 3 << 2 << true << QList<double>{RndPara(245, 3), RndPara(20, 2), RndPara(241, 3), RndPara(20, 2)} << 241
        << 20;
    // 101 / 7 = 14,42857 and 105 / 7 = 15 hold no 0; 140 / 7 = 20 does.
    QTest::newRow("forced zeros, twice refused")
        << 3 << 1 << true
        << QList<double>{RndPara(101, 3), RndPara(7, 1), RndPara(105, 3), RndPara(7, 1), RndPara(140, 3), RndPara(7, 1)}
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

QTEST_APPLESS_MAIN(TestDivision)
#include "test_division.moc"
