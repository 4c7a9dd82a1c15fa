// Multiples and divisors: the draw, the check and the shown solution.

#include "kalvori3/core/multiplosydivisores.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::EjercicioMultidivi;
using kalvori3::VeredictoMultidivi;

// Registers the verdict so it can serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(VeredictoMultidivi)

namespace {

// A multiples exercise keeps n as the given number and leaves the three factors empty.
EjercicioMultidivi Multiplos(int n)
{
    return {kalvori3::Multiplos, n, {}};
}

// A divisors exercise asks about the product of its factors, so Divisores(1, 4, 6) asks about 24.
EjercicioMultidivi Divisores(int f0, int f1, int f2)
{
    return {kalvori3::Divisores, f0 * f1 * f2, {f0, f1, f2}};
}

} // namespace

class TestMultiplosYDivisores : public QObject {
    Q_OBJECT

private slots:
    void sorteo()
    {
        // f scripts the value x for a draw of 10 values starting at 1, which is the range of each
        // factor.
        auto f = [](int x) { return kv::testing::RndPara(x, 10, 1); };
        // The first value picks the kind: 0.49 gives multiples and 0.5 gives divisors. The second
        // picks the given number from 2 to 10. The factors then run 4, then 4 (redrawn), then 1,
        // then 4 and 1 (both redrawn for the third), then 6.
        kv::ScriptedRandom rnd{0.49, kv::testing::RndPara(10, 9, 2), 0.5, f(4), f(4), f(1), f(4), f(1), f(6)};
        const EjercicioMultidivi m = EjercicioMultidivi::Sortea(rnd);
        QCOMPARE(m.TipoEjercicio, int(kalvori3::Multiplos));
        QCOMPARE(m.NumeroDado, 10);
        // The second factor is drawn again while it equals the first, the
        // third while it equals either.
        const EjercicioMultidivi d = EjercicioMultidivi::Sortea(rnd);
        QCOMPARE(d.TipoEjercicio, int(kalvori3::Divisores));
        QCOMPARE(d.Factores, (std::array<int, 3>{4, 1, 6}));
        QCOMPARE(d.NumeroDado, 24);
        // Every scripted value must be used, so a redraw that is skipped or added makes this fail.
        QCOMPARE(rnd.Remaining(), std::size_t(0));
    }

    // Multiples must each be above n, distinct and whole multiples, with 8.4 and 10.5 read as 8
    // and 10. Divisors may repeat but must divide the product, and 1 and the number itself are
    // refused. Zero, 0.5 and negatives give NoValidos, while an entry too big for a 32-bit integer
    // is judged Incorrecto.
    void comprobacion_data()
    {
        QTest::addColumn<EjercicioMultidivi>("ejercicio");
        QTest::addColumn<double>("v0");
        QTest::addColumn<double>("v1");
        QTest::addColumn<double>("v2");
        QTest::addColumn<VeredictoMultidivi>("veredicto");
        const auto bien = VeredictoMultidivi::Correcto, mal = VeredictoMultidivi::Incorrecto,
                   refusado = VeredictoMultidivi::NoValidos;
        QTest::newRow("multiples of 4") << Multiplos(4) << 8.0 << 12.0 << 16.0 << bien;
        QTest::newRow("4 is not above 4") << Multiplos(4) << 4.0 << 8.0 << 12.0 << mal;
        QTest::newRow("two equal multiples") << Multiplos(4) << 8.0 << 8.0 << 12.0 << mal;
        QTest::newRow("not a multiple") << Multiplos(4) << 8.0 << 10.0 << 12.0 << mal;
        QTest::newRow("8.4 rounds to 8") << Multiplos(4) << 8.4 << 12.0 << 16.0 << bien;
        QTest::newRow("10.5 rounds to 10") << Multiplos(5) << 10.5 << 15.0 << 20.0 << bien;
        QTest::newRow("too large for 32 bits") << Multiplos(4) << 8.0 << 12.0 << 99999999999.0 << mal;
        QTest::newRow("divisors of 24") << Divisores(1, 4, 6) << 2.0 << 3.0 << 4.0 << bien;
        QTest::newRow("divisors of 6, one twice") << Divisores(1, 2, 3) << 2.0 << 3.0 << 2.0 << bien;
        // Only an entry of exactly 1 is refused; 1.2 is read as 1, which divides 6, so it passes.
        QTest::newRow("1.2 is not exactly 1") << Divisores(1, 2, 3) << 1.2 << 3.0 << 2.0 << bien;
        QTest::newRow("1 refused as a divisor") << Divisores(1, 2, 3) << 1.0 << 3.0 << 2.0 << mal;
        QTest::newRow("the number itself") << Divisores(1, 4, 6) << 24.0 << 3.0 << 2.0 << mal;
        QTest::newRow("not a divisor") << Divisores(1, 4, 6) << 5.0 << 3.0 << 2.0 << mal;
        QTest::newRow("a multiple is no divisor") << Divisores(1, 4, 6) << 48.0 << 3.0 << 2.0 << mal;
        QTest::newRow("divisor too large") << Divisores(1, 4, 6) << 99999999999.0 << 3.0 << 2.0 << mal;
        QTest::newRow("empty box") << Multiplos(4) << 8.0 << 0.0 << 12.0 << refusado;
        QTest::newRow("0.5") << Divisores(1, 4, 6) << 2.0 << 3.0 << 0.5 << refusado;
        QTest::newRow("negative") << Multiplos(4) << -8.0 << 12.0 << 16.0 << refusado;
    }
    void comprobacion()
    {
        QFETCH(EjercicioMultidivi, ejercicio);
        QFETCH(double, v0);
        QFETCH(double, v1);
        QFETCH(double, v2);
        QFETCH(VeredictoMultidivi, veredicto);
        QCOMPARE(ejercicio.Comprueba({v0, v1, v2}), veredicto);
    }

    // Solucion keeps factors other than 1 and replaces each 1, by 2 for 24 and 6 and by 3 for 45.
    // Multiples of 7 come out as 21, 28 and 35.
    void solucionPasaLaComprobacion_data()
    {
        QTest::addColumn<EjercicioMultidivi>("ejercicio");
        QTest::addColumn<int>("s0");
        QTest::addColumn<int>("s1");
        QTest::addColumn<int>("s2");
        QTest::newRow("multiples of 7") << Multiplos(7) << 21 << 28 << 35;
        QTest::newRow("24 with a factor 1") << Divisores(1, 4, 6) << 2 << 4 << 6;
        QTest::newRow("6 with a factor 1") << Divisores(1, 2, 3) << 2 << 2 << 3;
        QTest::newRow("factor 1 last") << Divisores(9, 5, 1) << 9 << 5 << 3;
        QTest::newRow("no factor 1") << Divisores(2, 3, 10) << 2 << 3 << 10;
    }
    // The shown solution must equal the row and must also pass Comprueba, which ties the two
    // methods together.
    void solucionPasaLaComprobacion()
    {
        QFETCH(EjercicioMultidivi, ejercicio);
        QFETCH(int, s0);
        QFETCH(int, s1);
        QFETCH(int, s2);
        const std::array<int, 3> s = ejercicio.Solucion();
        QCOMPARE(s, (std::array<int, 3>{s0, s1, s2}));
        QCOMPARE(ejercicio.Comprueba({double(s[0]), double(s[1]), double(s[2])}), VeredictoMultidivi::Correcto);
    }

    // Over 3000 random draws, every exercise must accept its own solution, which covers
    // combinations the fixed rows miss.
    void todaSolucionPasa()
    {
        kv::SystemRandom rnd;
        for (int i = 0; i < 3000; ++i) {
            const EjercicioMultidivi e = EjercicioMultidivi::Sortea(rnd);
            const std::array<int, 3> s = e.Solucion();
            QCOMPARE(e.Comprueba({double(s[0]), double(s[1]), double(s[2])}), VeredictoMultidivi::Correcto);
        }
    }
};

QTEST_APPLESS_MAIN(TestMultiplosYDivisores)
#include "test_multiplosydivisores.moc"
