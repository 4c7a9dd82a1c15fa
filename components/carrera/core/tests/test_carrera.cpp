// The race's operations, intervals, fitting, positions and score.

#include "common/testing/rnd.h"
#include "components/carrera/core/carrera.h"
#include "components/carrera/core/cuentas.h"

#include <QTest>

using namespace kv::carrera;

namespace {

using kv::testing::RndPara;
// Script values that make SorteaCuenta's 2-to-10 draw yield exactly n, so each row can name its
// numbers instead of raw fractions.
double Num(int n) { return RndPara(n, 9, 2); }        // 2 to 10
double Signo(bool suma) { return suma ? 0.25 : 0.75; } // 1 "+", 2 "-"

} // namespace

class TestCarrera : public QObject {
    Q_OBJECT

private slots:
    void cuentas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("anteriorA");
        QTest::addColumn<int>("anteriorB");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");

        // Each rnd list gives the draws in order: A, then B, then, for kinds 2 and 3, the added
        // number and the sign.
        QTest::newRow("product") << 0 << 0 << 0 << QList<double>{Num(7), Num(5)} << "7 × 5 =" << 35 << 7 << 5 << 0;
        // Only the previous pair is avoided: A and B may equal each other.
        QTest::newRow("equal factors") << 0 << 3 << 3 << QList<double>{Num(4), Num(4)} << "4 × 4 =" << 16 << 4 << 4 << 0;
        // A rejects 7 twice and takes 2; B rejects 5 and takes 10, which uses all five draws.
        QTest::newRow("repeats redrawn") << 0 << 7 << 5 << QList<double>{Num(7), Num(7), Num(2), Num(5), Num(10)}
                                         << "2 × 10 =" << 20 << 2 << 10 << 0;
        QTest::newRow("quotient") << 1 << 0 << 0 << QList<double>{Num(3), Num(7)} << "21 ÷ 3 =" << 7 << 3 << 7 << 0;
        // B's first draw repeats the previous 7 and is drawn again as 9, so 27 ÷ 3 gives 9.
        QTest::newRow("quotient, B redrawn") << 1 << 0 << 7 << QList<double>{Num(3), Num(7), Num(9)} << "27 ÷ 3 ="
                                             << 9 << 3 << 9 << 0;
        QTest::newRow("product plus") << 2 << 0 << 0 << QList<double>{Num(7), Num(5), Num(3), Signo(true)}
                                      << "7 × 5 + 3 =" << 38 << 7 << 5 << 3;
        // With P at 6, below 10, the added number is drawn from 1 to P; the raw fractions 0.0 and
        // 0.9999 pin its two ends.
        QTest::newRow("P 6, C lowest") << 2 << 0 << 0 << QList<double>{Num(2), Num(3), 0.0, Signo(false)}
                                       << "2 × 3 - 1 =" << 5 << 2 << 3 << 1;
        // Taking 6 away from 6 gives 0, the lowest answer allowed.
        QTest::newRow("P 6, C highest") << 2 << 0 << 0 << QList<double>{Num(2), Num(3), 0.9999, Signo(false)}
                                        << "2 × 3 - 6 =" << 0 << 2 << 3 << 6;
        // P at 20 is not below 10, so C falls back to the 2-to-10 draw, and its lowest value is 2.
        QTest::newRow("P 20, C lowest") << 2 << 0 << 0 << QList<double>{Num(4), Num(5), 0.0, Signo(true)}
                                        << "4 × 5 + 2 =" << 22 << 4 << 5 << 2;
        QTest::newRow("P 20, C highest") << 2 << 0 << 0 << QList<double>{Num(4), Num(5), 0.9999, Signo(false)}
                                         << "4 × 5 - 10 =" << 10 << 4 << 5 << 10;
        // The quotient 3 bounds C to 1 to 3, and RndPara(2, 3, 1) picks 2.
        QTest::newRow("quotient minus") << 3 << 0 << 0 << QList<double>{Num(7), Num(3), RndPara(2, 3, 1), Signo(false)}
                                        << "21 ÷ 7 - 2 =" << 1 << 7 << 3 << 2;
        QTest::newRow("quotient 2 minus 2") << 3 << 0 << 0 << QList<double>{Num(5), Num(2), 0.9999, Signo(false)}
                                            << "10 ÷ 5 - 2 =" << 0 << 5 << 2 << 2;
        // A quotient of exactly 10 is not below 10, so C may reach 10 and the answer 20.
        QTest::newRow("quotient 10, C up to 10") << 3 << 0 << 0 << QList<double>{Num(6), Num(10), 0.9999, Signo(true)}
                                                 << "60 ÷ 6 + 10 =" << 20 << 6 << 10 << 10;
    }
    void cuentas()
    {
        QFETCH(int, tipo);
        QFETCH(int, anteriorA);
        QFETCH(int, anteriorB);
        QFETCH(QList<double>, rnd);
        kv::ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        const auto c = SorteaCuenta(r, tipo, anteriorA, anteriorB);
        QVERIFY(c);
        QTEST(c->Texto, "texto");
        QTEST(int(c->Resultado), "resultado");
        QTEST(int(c->A), "a");
        QTEST(int(c->B), "b");
        QTEST(int(c->C), "c");
        QCOMPARE(r.Remaining(), std::size_t(0)); // every scripted draw was used
    }

    void kindOutsideTheListDrawsNothing()
    {
        kv::ScriptedRandom r{0.1, 0.2};
        // Kinds 4 and -1 fall outside 0 to 3 and must return before drawing, which the two
        // untouched values confirm.
        QVERIFY(!SorteaCuenta(r, 4, 0, 0));
        QVERIFY(!SorteaCuenta(r, -1, 0, 0));
        QCOMPARE(r.Remaining(), std::size_t(2));
    }

    void resultsNeverNegative()
    {
        kv::SystemRandom r;
        // A fixed seed keeps the 8000 draws the same on every run.
        r.Randomize(7);
        int a = 0, b = 0;
        for (int tipo = 0; tipo < 4; ++tipo)
            for (int i = 0; i < 2000; ++i) {
                const auto c = SorteaCuenta(r, tipo, a, b);
                // A and B are carried from one operation to the next, so this checks the no-repeat
                // rule on real draws.
                QVERIFY(c->A != a && c->B != b);
                // 110 is the largest possible answer, 10 × 10 + 10; 0 is reached only by taking
                // away the whole first part.
                QVERIFY(c->Resultado >= 0 && c->Resultado <= 110);
                a = c->A;
                b = c->B;
            }
    }

    void rivalInterval_data()
    {
        QTest::addColumn<int>("rival");
        QTest::addColumn<QList<int>>("ms"); // by kind 0 to 3
        // E.g. rival 0 at kind 3: 3 × 20 + 450 + 10 × 150 = 2010.
        QTest::newRow("Swift rojo") << 0 << QList<int>{1950, 1970, 1990, 2010};
        QTest::newRow("1") << 1 << QList<int>{1800, 1820, 1840, 1860};
        QTest::newRow("5") << 5 << QList<int>{1200, 1220, 1240, 1260};
        // Each kind adds 20 ms; each step up the car table takes 150 ms off.
        QTest::newRow("Fórmula 1") << 9 << QList<int>{600, 620, 640, 660};
    }
    void rivalInterval()
    {
        QFETCH(int, rival);
        QFETCH(QList<int>, ms);
        for (int tipo = 0; tipo < 4; ++tipo)
            QCOMPARE(IntervaloCoches(tipo, rival), ms.at(tipo));
    }

    void fitting_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("altoW");  // brought to 1000 high
        QTest::addColumn<double>("cajaW");  // fitted into 2000 x 1000
        QTest::addColumn<double>("cajaH");
        QTest::newRow("2:1") << 3600.0 << 1800.0 << 2000.0 << 2000.0 << 1000.0;
        QTest::newRow("1:1") << 1500.0 << 1500.0 << 1000.0 << 1000.0 << 1000.0;
        // 1:2 brought to 1000 high is 500 wide; in the box, 2 is above 0.5, so the height binds
        // and the picture becomes 500 × 1000.
        QTest::newRow("1:2") << 900.0 << 1800.0 << 500.0 << 500.0 << 1000.0;
        QTest::newRow("4:1") << 4000.0 << 1000.0 << 4000.0 << 2000.0 << 500.0;
        QTest::newRow("missing") << 0.0 << 0.0 << 1000.0 << 2000.0 << 1000.0;
        // A width with no height still counts as empty, so both fits take their fallbacks.
        QTest::newRow("no height") << 300.0 << 0.0 << 1000.0 << 2000.0 << 1000.0;
    }
    void fitting()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        const Medida alto = AjustaAlAlto({w, h}, 1000, {1000, 1000});
        QTEST(alto.Ancho, "altoW");
        QCOMPARE(alto.Alto, 1000.0);
        const Medida caja = AjustaEnCaja({w, h}, {2000, 1000});
        QTEST(caja.Ancho, "cajaW");
        QTEST(caja.Alto, "cajaH");
    }

    void lanesAndPositions()
    {
        QCOMPARE(Carril(2400, 1000, 0), 100.0);
        QCOMPARE(Carril(2400, 1000, 1), 1300.0);
        // (1200 - 500) / 2 = 350, into the lower half starting at 1200, gives 1550.
        QCOMPARE(Carril(2400, 500, 1), 1550.0);
        // Right to left from 9500: fractions are kept until the end.
        QCOMPARE(Posicion(9500, -1, 9500, 15, 0), 9500.0);
        QCOMPARE(Posicion(9500, -1, 9500, 15, 1), 9500 - 9500.0 / 15);
        QCOMPARE(Posicion(9500, -1, 9500, 15, 15), 0.0);
        // Sixty steps of 9500 / 60 still land exactly on 0.
        QCOMPARE(Posicion(9500, -1, 9500, 60, 60), 0.0);
        // Left to right from 0.
        QCOMPARE(Posicion(0, 1, 8490, 60, 30), 4245.0);
    }

    void indexesOutsideTheTableReadAsZero()
    {
        QCOMPARE(IndiceValido(9, 10), 9);
        // The count itself is already outside the table.
        QCOMPARE(IndiceValido(10, 10), 0);
        QCOMPARE(IndiceValido(-1, 10), 0);
    }

    void messages()
    {
        QCOMPARE(MensajeVictoria(42), QStringLiteral("Has ganado la carrera. Has tardado 42 segundos."));
        QCOMPARE(MensajeDerrota(0), QStringLiteral("tu adversario ha ganado la carrera. Ha tardado 0 segundos."));
    }

    void score()
    {
        Marcador m; // the car race: the rival moves and wins at step 60
        for (int i = 1; i < 15; ++i)
            QVERIFY(!m.Acierta());
        // The fifteenth right answer is the first to return true.
        QVERIFY(m.Acierta());
        for (int i = 1; i < 60; ++i)
            QVERIFY(!m.AvanzaRival() && m.RivalSeMueve());
        // Step 60 wins, yet RivalSeMueve is still true because the move rule allows steps up to
        // 60.
        QVERIFY(m.AvanzaRival());
        QVERIFY(m.RivalSeMueve());
        // Terminada is only a flag: CuentaSegundo still counts after it is set, and Reinicia
        // clears everything.
        m.Terminada = true;
        m.CuentaSegundo();
        m.Reinicia();
        QVERIFY(m.Aciertos == 0 && m.Segundos == 0 && m.PasosRival == 0 && !m.Terminada);

        // With the win one step past the move limit, step 61 wins after the car has stopped
        // moving.
        Marcador animal({15, 60, 61}); // moves up to step 60, wins one tick later
        for (int i = 1; i <= 60; ++i)
            QVERIFY(!animal.AvanzaRival() && animal.RivalSeMueve());
        QVERIFY(animal.AvanzaRival());
        QVERIFY(!animal.RivalSeMueve());
    }
};

QTEST_APPLESS_MAIN(TestCarrera)
#include "test_carrera.moc"
