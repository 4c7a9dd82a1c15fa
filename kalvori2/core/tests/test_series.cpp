// Arithmetic series: a new series by menu item and direction, the typed
// start value and increment, and how a series moves on to its end.

#include "common/testing/rnd.h"
#include "kalvori2/core/series.h"

#include <QTest>

#include <limits>

using kalvori2::Serie;
using kalvori2::TextoIncremento;
using kv::testing::RndPara;
using Tecleo = kalvori2::Serie::Tecleo;

// Registers Tecleo with the meta-type system so it can be a test column and be compared with
// QTEST.
Q_DECLARE_METATYPE(Tecleo)

namespace {

// Builds a series from a start value and an increment, taking the direction from the increment's
// sign, and restarts it before the test changes it.
Serie Con(int inicial, int incremento)
{
    Serie s;
    s.ValorInicial = std::int16_t(inicial);
    s.Incremento = std::int16_t(incremento);
    s.SerieAscendente = incremento >= 0;
    s.Reinicia();
    return s;
}

} // namespace

class TestSeries : public QObject {
    Q_OBJECT

private slots:
    void nueva_data()
    {
        // Columns: increment menu index, direction, scripted draws, and the expected increment,
        // start value and fifteenth term.
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("ascendente");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("incremento");
        QTest::addColumn<int>("inicial");
        QTest::addColumn<int>("ultimo"); // the fifteenth term
        // Index 2 means a step of 3; the draw sets the start from 0 to 2, so the fifteenth term is
        // 0 + 14 × 3 = 42 or 2 + 42 = 44.
        QTest::newRow("&3 up, lowest") << 2 << true << QList<double>{0.0} << 3 << 0 << 42;
        QTest::newRow("&3 up, highest") << 2 << true << QList<double>{0.9999} << 3 << 2 << 44;
        // Descending with a step of 5, the start goes from 75 to 79, and the last term is 75 − 70
        // = 5 or 79 − 70 = 9.
        QTest::newRow("&5 down, lowest") << 4 << false << QList<double>{0.0} << -5 << 75 << 5;
        QTest::newRow("&5 down, highest") << 4 << false << QList<double>{0.9999} << -5 << 79 << 9;
        QTest::newRow("&1 up") << 0 << true << QList<double>{0.5} << 1 << 0 << 14;
        // Index 10 takes two draws: the first picks the step from 2 to 10 and the second the
        // start; 14 × 2 = 28 and 14 × 10 = 140.
        QTest::newRow("random 1-10, lowest") << 10 << true << QList<double>{0.0, 0.0} << 2 << 0 << 28;
        QTest::newRow("random 1-10, highest") << 10 << true << QList<double>{0.9999, 0.0} << 10 << 0 << 140;
        // Index 11 draws a step from 11 to 20; RndPara(4, 11, 0) gives a start of 4, and 4 + 14 ×
        // 11 = 158.
        QTest::newRow("random 11-20, lowest") << 11 << true << QList<double>{0.0, RndPara(4, 11, 0)} << 11 << 4 << 158;
        QTest::newRow("random 11-20, highest") << 11 << false << QList<double>{0.9999, 0.0} << -20 << 300 << 20;
        // Index 12 draws steps from 25 to 200; descending with 200, a start of 3199 ends at 3199 −
        // 2800 = 399.
        QTest::newRow("random 25..200, lowest") << 12 << true << QList<double>{0.0, 0.0} << 25 << 0 << 350;
        QTest::newRow("random 25..200, highest")
            << 12 << false << QList<double>{0.9999, 0.9999} << -200 << 3199 << 399;
    }
    void nueva()
    {
        QFETCH(int, indice);
        QFETCH(bool, ascendente);
        QFETCH(QList<double>, rnd);
        kv::ScriptedRandom random;
        for (double r : rnd)
            random.Push(r);
        Serie s;
        s.IndiceIncremento = std::int16_t(indice);
        s.SerieAscendente = ascendente;
        // Stale values that Nueva must overwrite: the current value becomes the start and the term
        // count goes back to 1.
        s.ValorActual = 999;
        s.NumTerminos = 7;
        s.Nueva(random);
        QCOMPARE(random.Remaining(), std::size_t(0));
        QTEST(int(s.Incremento), "incremento");
        QTEST(int(s.ValorInicial), "inicial");
        QCOMPARE(s.ValorActual, s.ValorInicial);
        QCOMPARE(s.NumTerminos, std::int16_t(1));

        // Avanza runs until Terminada holds, which here means Serie::Terminos terms.
        while (!s.Terminada())
            s.Avanza();
        QCOMPARE(s.NumTerminos, std::int16_t(Serie::Terminos));
        QTEST(int(s.ValorActual), "ultimo");
    }

    void valorInicialTecleado_data()
    {
        // Columns: series start and increment, typed value, expected outcome and the start value
        // that remains.
        QTest::addColumn<int>("inicial");
        QTest::addColumn<int>("incremento");
        QTest::addColumn<double>("tecleado");
        QTest::addColumn<Tecleo>("tecleo");
        QTest::addColumn<int>("queda");
        // A descending series with −5 needs a start of at least 15 × 5 = 75; 12 and 0 are replaced
        // by 75, which is reported as Corregido.
        QTest::newRow("below 0 when descending") << 77 << -5 << 12.0 << Tecleo::Corregido << 75;
        QTest::newRow("0 when descending") << 77 << -5 << 0.0 << Tecleo::Corregido << 75;
        QTest::newRow("75 when descending") << 77 << -5 << 75.0 << Tecleo::Aceptado << 75;
        QTest::newRow("ascending") << 1 << 3 << 12.0 << Tecleo::Aceptado << 12;
        // 12.5 rounds to 12, not 13, because halves round to the even neighbour.
        QTest::newRow("rounded, halves to even") << 1 << 3 << 12.5 << Tecleo::Aceptado << 12;
        QTest::newRow("the same value") << 12 << 3 << 12.0 << Tecleo::SinCambio << 12;
        // Negative values, even −0.25, and values beyond int16 or infinite are rejected, and the
        // start is left at 1.
        QTest::newRow("negative") << 1 << 3 << -3.0 << Tecleo::Incorrecto << 1;
        QTest::newRow("a little negative") << 1 << 3 << -0.25 << Tecleo::Incorrecto << 1;
        QTest::newRow("beyond 16 bits") << 1 << 3 << 40000.0 << Tecleo::Incorrecto << 1;
        QTest::newRow("infinite") << 1 << 3 << std::numeric_limits<double>::infinity() << Tecleo::Incorrecto << 1;
        // The limit covers fifteen increments past the start: 32692 + 15 × 5 = 32767 fits, while
        // 32693 gives 32768 and is rejected.
        QTest::newRow("15 increments still fit") << 1 << 5 << 32692.0 << Tecleo::Aceptado << 32692;
        QTest::newRow("15 increments do not fit") << 1 << 5 << 32693.0 << Tecleo::Incorrecto << 1;
    }
    void valorInicialTecleado()
    {
        QFETCH(int, inicial);
        QFETCH(int, incremento);
        QFETCH(double, tecleado);
        Serie s = Con(inicial, incremento);
        // Two steps bring NumTerminos to 3, so a later restart can be told apart from a state left
        // as it was.
        s.Avanza();
        s.Avanza();
        const Serie antes = s;
        const Tecleo t = s.TecleaValorInicial(tecleado);
        QTEST(t, "tecleo");
        QTEST(int(s.ValorInicial), "queda");
        QCOMPARE(s.Incremento, std::int16_t(incremento));
        // Only accepted or corrected values restart the series; SinCambio and Incorrecto leave the
        // current value and the term count as they were.
        if (t == Tecleo::Aceptado || t == Tecleo::Corregido) {
            QCOMPARE(s.ValorActual, s.ValorInicial);
            QCOMPARE(s.NumTerminos, std::int16_t(1));
        } else {
            QCOMPARE(s.ValorActual, antes.ValorActual);
            QCOMPARE(s.NumTerminos, antes.NumTerminos);
        }
    }

    void incrementoTecleado_data()
    {
        QTest::addColumn<int>("inicial");
        QTest::addColumn<int>("incremento");
        QTest::addColumn<double>("tecleado");
        QTest::addColumn<Tecleo>("tecleo");
        QTest::addColumn<int>("quedaIncremento");
        QTest::addColumn<int>("quedaInicial");
        QTest::addColumn<bool>("ascendente");
        // Turning to −3 with a start of 2 raises the start to 15 × 3 = 45 (Corregido); a start of
        // 50 already fits and is accepted.
        QTest::newRow("turns descending") << 2 << 3 << -3.0 << Tecleo::Corregido << -3 << 45 << false;
        QTest::newRow("descending from high enough") << 50 << 3 << -3.0 << Tecleo::Aceptado << -3 << 50 << false;
        QTest::newRow("turns ascending") << 75 << -5 << 2.0 << Tecleo::Aceptado << 2 << 75 << true;
        // An increment of 0 counts as ascending.
        QTest::newRow("0 is ascending") << 75 << -5 << 0.0 << Tecleo::Aceptado << 0 << 75 << true;
        QTest::newRow("rounded") << 0 << 3 << 6.5 << Tecleo::Aceptado << 6 << 0 << true;
        QTest::newRow("the same value") << 0 << 5 << 5.0 << Tecleo::SinCambio << 5 << 0 << true;
        QTest::newRow("15 times does not fit") << 0 << 5 << 3000.0 << Tecleo::Incorrecto << 5 << 0 << true;
        // 15 × 2184 = 32760 fits in 16 bits, but 15 × 2185 = 32775 does not.
        QTest::newRow("largest that fits") << 0 << 5 << 2184.0 << Tecleo::Aceptado << 2184 << 0 << true;
        QTest::newRow("just too large") << 0 << 5 << 2185.0 << Tecleo::Incorrecto << 5 << 0 << true;
        // The start counts too: 30000 + 15 × 200 = 33000 is over 32767.
        QTest::newRow("with the start value it does not fit") << 30000 << 5 << 200.0 << Tecleo::Incorrecto << 5 << 30000 << true;
        // At −2184 the start is raised to 15 × 2184 = 32760, still within 16 bits.
        QTest::newRow("most negative that fits") << 0 << 5 << -2184.0 << Tecleo::Corregido << -2184 << 32760 << false;
        QTest::newRow("just too negative") << 0 << 5 << -2185.0 << Tecleo::Incorrecto << 5 << 0 << true;
        QTest::newRow("beyond 16 bits") << 0 << 5 << 1e10 << Tecleo::Incorrecto << 5 << 0 << true;
    }
    void incrementoTecleado()
    {
        QFETCH(int, inicial);
        QFETCH(int, incremento);
        QFETCH(double, tecleado);
        Serie s = Con(inicial, incremento);
        s.Avanza();
        const Tecleo t = s.TecleaIncremento(tecleado);
        QTEST(t, "tecleo");
        QTEST(int(s.Incremento), "quedaIncremento");
        QTEST(int(s.ValorInicial), "quedaInicial");
        QTEST(s.SerieAscendente, "ascendente");
        // One Avanza left NumTerminos at 2; only an accepted or corrected value restarts it at 1.
        QCOMPARE(s.NumTerminos, std::int16_t(t == Tecleo::Aceptado || t == Tecleo::Corregido ? 1 : 2));
    }

    // Whatever is typed, a series keeps every term within 16 bits and a
    // descending one never goes below 0.
    void everyTermFits()
    {
        // Typed values cluster at the 2184/2185 and 16-bit limits and at the signs, and each is
        // tried as both start and increment.
        const double tecleados[] = {-40000, -2185, -2184, -1000, -7, -1, 0, 1, 9, 250, 2184, 2185, 9999, 32767, 40000};
        for (double inicial : tecleados) {
            for (double incremento : tecleados) {
                Serie s = Con(0, 5);
                // The increment is typed both before and after the start, so both orders of entry
                // are covered.
                s.TecleaIncremento(incremento);
                s.TecleaValorInicial(inicial);
                s.TecleaIncremento(incremento);
                for (int paso = 0; paso <= Serie::Terminos; ++paso) {
                    // Worked out in long long, so that a term past the int16 range shows as too
                    // large instead of wrapping round.
                    const long long termino = s.ValorInicial + (long long)paso * s.Incremento;
                    QVERIFY2(termino >= std::numeric_limits<std::int16_t>::min()
                                 && termino <= std::numeric_limits<std::int16_t>::max(),
                             qPrintable(QStringLiteral("%1, %2").arg(inicial).arg(incremento)));
                    if (s.Incremento < 0)
                        QVERIFY(termino >= 0);
                }
            }
        }
    }

    void textoIncremento()
    {
        QCOMPARE(TextoIncremento(5), QStringLiteral("+5"));
        QCOMPARE(TextoIncremento(0), QStringLiteral("+0"));
        QCOMPARE(TextoIncremento(-5), QStringLiteral("-5"));
        // The most negative 16-bit increment is printed in full, with its sign.
        QCOMPARE(TextoIncremento(-32768), QStringLiteral("-32768"));
    }
};

QTEST_APPLESS_MAIN(TestSeries)
#include "test_series.moc"
