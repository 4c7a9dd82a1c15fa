// Drawing of the factors, forced through a scripted random source.

#include "components/multiplicacion/core/multiplicacion.h"
#include "components/multiplicacion/core/selector_cifras.h"

#include <QtTest>
#include <set>

using namespace kv;
using namespace kv::multiplicacion;

// QTest columns and QFETCH need the options type registered as a metatype, or the data rows cannot
// carry it.
Q_DECLARE_METATYPE(kv::multiplicacion::OpcionesMultiplicacion)

namespace {

// Gives both factors the same digit and decimal counts. A null string means any digit
// (CualquierCifra true). Any other string, even "", is stored as the picked digits with
// CualquierCifra false, and row "empty pick draws freely" expects "" to draw as if free.
OpcionesMultiplicacion Opciones(TipoMultiplicacion tipo, int cifras, int decimales, QString elegidas)
{
    OpcionesMultiplicacion o = tipo == TipoMultiplicacion::Enteros ? OpcionesMultiplicacion::Enteros()
                                                                   : OpcionesMultiplicacion::Decimales();
    o.CifrasFactor1 = o.CifrasFactor2 = cifras;
    o.DecimalesFactor1 = o.DecimalesFactor2 = decimales;
    o.CualquierCifra = elegidas.isNull();
    o.CifrasElegidas = elegidas;
    return o;
}

} // namespace

class TestSorteo : public QObject {
    Q_OBJECT

private slots:
    void guionado_data();
    void guionado();
    void ordenDeLosFactores();
    void rangos_data();
    void rangos();
};

void TestSorteo::guionado_data()
{
    QTest::addColumn<OpcionesMultiplicacion>("opciones");
    QTest::addColumn<bool>("segundo"); // draw the second factor
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<double>("factor");

    const auto E = TipoMultiplicacion::Enteros;
    const auto D = TipoMultiplicacion::Decimales;
    const QString libre; // null: any digit
    // Int(Rnd * 10) + 1 gives 1 and 10 first; both are refused.
    QTest::newRow("1 digit") << Opciones(E, 1, 0, libre) << false << QList<double>{0.0, 0.95, 0.15} << 2.0;
    // Int(0.85 * 10) + 1 = 9 is accepted at once, so one scripted value is enough. In "1 digit",
    // 0.0 gives 1 and 0.95 gives 10, both refused, and 0.15 gives Int(1.5) + 1 = 2.
    QTest::newRow("1 digit top") << Opciones(E, 1, 0, libre) << true << QList<double>{0.85} << 9.0;
    // Each script lists the refused draws and then the accepted one. guionado checks that none is
    // left over, so one refusal too many or too few fails the row.
    QTest::newRow("4 digits") << Opciones(E, 4, 0, libre) << false << QList<double>{0.09995, 0.99995, 0.10005}
                              << 1001.0;
    QTest::newRow("4 digits top") << Opciones(E, 4, 0, libre) << true << QList<double>{0.99985} << 9999.0;
    // Picked digit 5: the first digit is always 5, the others 5 or 0.
    QTest::newRow("555") << Opciones(E, 3, 0, "5") << true << QList<double>{0.9, 0.2, 0.4} << 555.0;
    QTest::newRow("550") << Opciones(E, 3, 0, "5") << true << QList<double>{0.0, 0.2, 0.6} << 550.0;
    QTest::newRow("505") << Opciones(E, 3, 0, "5") << true << QList<double>{0.5, 0.7, 0.1} << 505.0;
    QTest::newRow("500") << Opciones(E, 3, 0, "5") << true << QList<double>{0.5, 0.7, 0.9} << 500.0;
    // "258": first digit from 2, 5, 8; then from 2, 5, 8, 0.
    QTest::newRow("258") << Opciones(E, 2, 0, "258") << true << QList<double>{0.5, 0.9} << 50.0;
    // An empty pick still draws freely: 0.45 gives Int(4.5) + 1 = 5 in one draw.
    QTest::newRow("empty pick draws freely") << Opciones(E, 1, 0, "") << true << QList<double>{0.45} << 5.0;
    // Decimal factors: Int(Rnd * 100) + 1 must exceed 10 and not end in 0.
    QTest::newRow("1,2") << Opciones(D, 1, 1, libre) << false << QList<double>{0.05, 0.095, 0.195, 0.115}
                         << 1.2;
    // 0.995 gives Int(99.5) + 1 = 100, which ends in 0 and is refused. 0.985 gives 99, which comes
    // out as 9,9.
    QTest::newRow("9,9") << Opciones(D, 1, 1, libre) << true << QList<double>{0.995, 0.985} << 9.9;
    QTest::newRow("no decimals") << Opciones(D, 2, 0, libre) << false << QList<double>{0.195, 0.215} << 22.0;
    // Picked digits with decimals: a trailing 0 is drawn again.
    QTest::newRow("5,5") << Opciones(D, 1, 1, "5") << true << QList<double>{0.3, 0.7, 0.8, 0.2} << 5.5;
    // With no decimals a trailing 0 is kept and not drawn again, unlike row "5,5".
    QTest::newRow("50 kept") << Opciones(D, 2, 0, "5") << true << QList<double>{0.3, 0.7} << 50.0;
}

void TestSorteo::guionado()
{
    QFETCH(OpcionesMultiplicacion, opciones);
    QFETCH(bool, segundo);
    QFETCH(QList<double>, rnd);
    QFETCH(double, factor);

    // Hands out the pushed values in order, one for each draw the code makes.
    ScriptedRandom r;
    for (double v : rnd)
        r.Push(v);
    const double x = segundo ? SorteaFactor2(r, opciones) : SorteaFactor1(r, opciones);
    QCOMPARE(x, factor);
    QCOMPARE(r.Remaining(), std::size_t(0)); // exactly the scripted draws
}

void TestSorteo::ordenDeLosFactores()
{
    // The first factor is drawn before the second.
    OpcionesMultiplicacion o = OpcionesMultiplicacion::Enteros();
    o.CifrasFactor1 = 3;
    o.CifrasFactor2 = 2;
    // The first value goes to the first factor and the second to the second. Drawing in the other
    // order would give other factors and fail every comparison below.
    ScriptedRandom r{0.1225, 0.445};
    const Multiplicacion m = Multiplicacion::Sortea(r, o);
    QCOMPARE(m.Factor1(), 123.0);
    QCOMPARE(m.Factor2(), 45.0);
    // 123 × 45 = 5535.
    QCOMPARE(m.ValorProducto(), 5535.0);
    // Row 1 is the product by the tens digit, 123 × 4 = 492, written with one trailing space.
    QCOMPARE(m.TextoFila(1), QString("492 "));
}

void TestSorteo::rangos_data()
{
    QTest::addColumn<OpcionesMultiplicacion>("opciones");
    QTest::addColumn<QList<double>>("posibles"); // every second factor that may come out

    // Free one-digit drawing refuses 1 and 10, which leaves 2 to 9.
    QList<double> dos_a_nueve;
    for (int i = 2; i <= 9; ++i)
        dos_a_nueve << i;
    // i / 10 for i from 11 to 99, skipping the multiples of 10, gives the 81 values 1,1 to 9,9
    // without 2,0, 3,0 and so on.
    QList<double> decimales;
    for (int i = 11; i <= 99; ++i) {
        if (i % 10 != 0)
            decimales << i / 10.0;
    }
    QTest::newRow("1 digit") << Opciones(TipoMultiplicacion::Enteros, 1, 0, {}) << dos_a_nueve;
    QTest::newRow("picked 5") << Opciones(TipoMultiplicacion::Enteros, 3, 0, "5")
                              << QList<double>{500, 505, 550, 555};
    QTest::newRow("1,1 to 9,9") << Opciones(TipoMultiplicacion::Decimales, 1, 1, {}) << decimales;
}

void TestSorteo::rangos()
{
    QFETCH(OpcionesMultiplicacion, opciones);
    QFETCH(QList<double>, posibles);

    // A fixed seed makes the 4000 draws the same on every run.
    SystemRandom r;
    r.Randomize(1234);
    std::set<double> vistos;
    for (int i = 0; i < 4000; ++i) {
        const double x = SorteaFactor2(r, opciones);
        QVERIFY2(posibles.contains(x), qPrintable(QString::number(x)));
        vistos.insert(x);
    }
    // Every draw is in posibles, and posibles has no duplicates, so equal sizes prove that each
    // possible factor came out at least once.
    QCOMPARE(vistos.size(), std::size_t(posibles.size()));
}

QTEST_APPLESS_MAIN(TestSorteo)
#include "test_sorteo.moc"
