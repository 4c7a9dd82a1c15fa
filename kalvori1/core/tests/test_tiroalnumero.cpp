// The target game without windows: the timers' intervals, the turns drawn
// with scripted and seeded Rnd, and the flight of the targets in the two
// lanes, tick by tick.

#include "kalvori1/core/tiroalnumero.h"

#include "common/core/keycodes.h"
#include "common/core/letras.h"
#include "common/testing/rnd.h"

#include <QtTest>
#include <algorithm>

using namespace kalvori1;
using kv::testing::RndPara;

namespace {

// Masks for the speed-key rows: Ctrl alone asks for a slower timer, and Ctrl with Shift asks for a
// faster one.
constexpr int Ctrl = kv::CtrlMask, CtrlShift = kv::CtrlMask | kv::ShiftMask;

// Rnd values that draw the digits given.
kv::ScriptedRandom Cifras(std::initializer_list<int> cifras)
{
    kv::ScriptedRandom rnd;
    // Each digit c is scripted as the Rnd for which kv::Draw(rnd, 10, 0) gives c. SorteaTirada
    // makes one such draw per digit.
    for (int c : cifras)
        rnd.Push(RndPara(c, 10, 0));
    return rnd;
}

// The digits of a target's text, sorted; a leading blank stands for a 0.
QString Ordenada(QString s)
{
    // " 5 3 2" becomes "0 5 3 2" and then "0235", so a target whose zero was cut still matches the
    // same digits in another order.
    if (s.startsWith(u' '))
        s.prepend(u'0');
    s.remove(u' ');
    // Sorting makes the comparison ignore the order of the digits.
    std::sort(s.begin(), s.end());
    return s;
}

} // namespace

class TestTiroAlNumero : public QObject {
    Q_OBJECT

private slots:
    void turnsSpeedUpTimer1Only()
    {
        // Each turn multiplies Timer1 by 0.95 and rounds half to even: 30 gives 28.5, which goes
        // to 28. 10 gives 9.5, which rounds back to 10, so the interval stays there.
        const QList<int> esperado = {38, 36, 34, 32, 30, 28, 27, 26, 25, 24, 23, 22,
                                     21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 10, 10};
        int t1 = IntervaloInicial, t2 = IntervaloInicial;
        QList<int> visto;
        for (int turno = 0; turno < esperado.size(); ++turno) {
            t1 = AceleraTimer1(t1);
            t2 = AceleraTimer2(t2);
            visto << t1;
            // Timer2's factor of 0.99 cannot move 40: 39.6 rounds back to 40.
            QCOMPARE(t2, 40);
        }
        QCOMPARE(visto, esperado);
        // From 51 it does move: 50.49 rounds to 50.
        QCOMPARE(AceleraTimer2(51), 50);
    }

    void speedKeys_data()
    {
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("pulsaciones");
        QTest::addColumn<int>("resultado"); // -1: nothing changes
        // Key 189 is kv::keys::Minus. Ctrl alone multiplies by 1.2: 40 gives 48, then 57.6 rounds
        // to 58, then 69.6 rounds to 70.
        QTest::newRow("slower once") << 40 << 189 << Ctrl << 1 << 48;
        QTest::newRow("slower three times") << 40 << 189 << Ctrl << 3 << 70;
        QTest::newRow("40 presses") << 40 << 189 << Ctrl << 40 << 59596;
        // The result is capped at IntervaloMaximo, 65535, and further presses keep it there.
        QTest::newRow("41 presses stop at the top") << 40 << 189 << Ctrl << 41 << 65535;
        QTest::newRow("and stay there") << 40 << 189 << Ctrl << 50 << 65535;
        QTest::newRow("faster down to 4") << 40 << 189 << CtrlShift << 20 << 4;
        // Ctrl+Shift multiplies by 0.9. 5 gives 4.5, which rounds half to even to 4. 4 gives 3.6,
        // which rounds back to 4, so the interval never goes below 4.
        QTest::newRow("5 goes to 4") << 5 << 189 << CtrlShift << 1 << 4;
        QTest::newRow("4 stays") << 4 << 189 << CtrlShift << 1 << 4;
        // Only key 189 counts; the keypad's Subtract gives no result.
        QTest::newRow("keypad minus") << 40 << int(kv::keys::Subtract) << Ctrl << 1 << -1;
        QTest::newRow("no Ctrl") << 40 << 189 << 0 << 1 << -1;
        QTest::newRow("Shift alone") << 40 << 189 << int(kv::ShiftMask) << 1 << -1;
        QTest::newRow("Ctrl and another key") << 40 << int('M') << Ctrl << 1 << -1;
    }
    void speedKeys()
    {
        QFETCH(int, intervalo);
        QFETCH(int, tecla);
        QFETCH(int, shift);
        QFETCH(int, pulsaciones);
        QFETCH(int, resultado);
        std::optional<int> ultimo;
        for (int i = 0; i < pulsaciones; ++i) {
            // A press that changes nothing leaves ultimo empty, and value_or(-1) turns that into
            // the rows' -1.
            ultimo = IntervaloPorTecla(intervalo, tecla, shift);
            if (ultimo)
                intervalo = *ultimo;
        }
        QCOMPARE(ultimo.value_or(-1), resultado);
    }

    void turnWithScriptedDigits_data()
    {
        QTest::addColumn<QList<int>>("cifras");
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("correcto");
        // Four equal digits from 1 to 8 become a, a+1, a, a-1, so 3 3 3 3 gives 3432.
        QTest::newRow("3, 3, 3, 3") << QList<int>{3, 3, 3, 3} << 3432.0 << "3 4 3 2";
        // A leading 0 makes a three-digit number, and the text loses its first character: "0 5 3
        // 2" becomes " 5 3 2".
        QTest::newRow("leading zero") << QList<int>{0, 5, 3, 2} << 532.0 << " 5 3 2";
        QTest::newRow("zero second") << QList<int>{7, 0, 0, 1} << 7001.0 << "7 0 0 1";
        // An all-0 set and an all-9 set are each thrown away whole; only the third set of four
        // digits, 1056, is used.
        QTest::newRow("four zeros, four nines, then others")
            << QList<int>{0, 0, 0, 0, 9, 9, 9, 9, 1, 0, 5, 6} << 1056.0 << "1 0 5 6";
        QTest::newRow("four eights") << QList<int>{8, 8, 8, 8} << 8987.0 << "8 9 8 7";
    }
    void turnWithScriptedDigits()
    {
        QFETCH(QList<int>, cifras);
        QFETCH(double, numero);
        QFETCH(QString, correcto);
        kv::ScriptedRandom rnd;
        for (int c : cifras)
            rnd.Push(RndPara(c, 10, 0));
        const Tirada t = SorteaTirada(rnd);
        QCOMPARE(t.numero, numero);
        QCOMPARE(t.palabras, kv::ConvierteEnLetras(numero));
        QCOMPARE(t.textoCorrecto, correcto);
        QCOMPARE(t.dianas[std::size_t(t.DianaCorrecta)], correcto);
        // Every scripted digit was consumed, the refused sets included.
        QCOMPARE(rnd.Remaining(), 0u);
    }

    void wordsOfThe3432()
    {
        kv::ScriptedRandom rnd = Cifras({3, 3, 3, 3});
        // The words come from the adjusted number 3432, not from the drawn 3333.
        QCOMPARE(SorteaTirada(rnd).palabras, QStringLiteral("tres mil cuatrocientos treinta y dos"));
    }

    void everyTargetIsAnArrangementOfTheDigits()
    {
        kv::SystemRandom rnd;
        rnd.Randomize(3);
        for (int turno = 0; turno < 300; ++turno) {
            const Tirada t = SorteaTirada(rnd);
            // No turn keeps four 0s or four 9s, since those sets are drawn again.
            QVERIFY(!(t.cifras[0] == t.cifras[1] && t.cifras[1] == t.cifras[2] && t.cifras[2] == t.cifras[3]
                      && (t.cifras[0] == 0 || t.cifras[0] == 9)));
            QCOMPARE(t.dianas[std::size_t(t.DianaCorrecta)], t.textoCorrecto);
            QCOMPARE(t.palabras, kv::ConvierteEnLetras(t.numero));
            for (std::size_t i = 0; i < 4; ++i) {
                const QString& d = t.dianas[i];
                // Each target is the right text's digits in some order; they are compared sorted,
                // with any cut zero put back.
                QCOMPARE(Ordenada(d), Ordenada(t.textoCorrecto));
                QVERIFY(!d.startsWith(QStringLiteral("0 ")));
                // "3 4 3 2" has 7 characters; with its 0 cut, " 5 3 2" has 6.
                QCOMPARE(d.size(), d.startsWith(u' ') ? 6 : 7);
                // Neighbours differ, unless the right text was put over one.
                if (i > 0 && i != std::size_t(t.DianaCorrecta) && i - 1 != std::size_t(t.DianaCorrecta))
                    QVERIFY(d != t.dianas[i - 1]);
            }
        }
    }

    void flightAlongThePath()
    {
        Vuelo v;
        v.Inicia();
        // 12000 / (7 pi), with pi taken as 4 atan(1), about 545.67.
        QCOMPARE(v.Periodo, 12000 / (7 * 4 * std::atan(1.0)));
        QCOMPARE(v.Amplitud, v.Periodo / 2);
        v.LanzaDiana();
        QCOMPARE(v.DianaLanzada, 0);
        QCOMPARE(v.Carriles[0].DianaCarril, 0);
        QVERIFY(v.Carriles[0].Enabled && !v.Carriles[1].Enabled);
        // At launch the left edge is PosX 12400 minus half the target's width, 400; the top is
        // 2400 minus 200.
        QCOMPARE(v.Dianas[0].Left, 12000);
        QCOMPARE(v.Dianas[0].Top, 2200);
        QVERIFY(v.Dianas[0].Visible);
        for (int tick = 1; tick <= 3; ++tick) {
            v.MueveDiana(1);
            // Each tick moves the lane 50 to the left and sets PosY to Amplitud sin(PosX /
            // Periodo), rounded. The target sits 400 left of PosX and 1775 below PosY.
            const int x = 12400 - 50 * tick;
            const int y = int(std::nearbyint(v.Amplitud * std::sin(x / v.Periodo)));
            QCOMPARE(v.Carriles[0].PosX, x);
            QCOMPARE(v.Carriles[0].PosY, y);
            QCOMPARE(v.Dianas[0].Left, x - 400);
            QCOMPARE(v.Dianas[0].Top, y + 1775);
        }
        // 12400 - 50 * 3 = 12250: sin(12250 / 545.67) = sin(22.449...).
        QCOMPARE(v.Carriles[0].PosY, std::int16_t(std::nearbyint(v.Amplitud * std::sin(12250 / v.Periodo))));
    }

    void lane2StartsAtTheMiddleAndFocusBandsAreEnteredOnce()
    {
        Vuelo v;
        v.Inicia();
        v.LanzaDiana();
        QList<int> focos;
        QList<bool> vacia;
        int ticks = 0;
        while (!v.Carriles[1].Enabled) {
            const Vuelo::Foco f = v.MueveDiana(1);
            ++ticks;
            // MueveDiana remembers DianaEnfocada, so a focus is reported only on the first tick a
            // target is inside its lane's band.
            if (f.diana >= 0) {
                focos << f.diana;
                vacia << f.vaciaText3;
                // Lane 1's band opens above 3/7 of 12000.
                QVERIFY(v.Carriles[0].PosX > 5142 && v.Carriles[0].PosX < 8572);
            }
        }
        // 12400 - 50 * 129 = 5950 is the first position below 6000.
        QCOMPARE(ticks, 129);
        // The tick that went below 6000 launched target 1. Odd targets go to lane 2, which starts
        // at 12400.
        QCOMPARE(v.DianaLanzada, 1);
        QCOMPARE(v.Carriles[1].DianaCarril, 1);
        QCOMPARE(v.Carriles[1].PosX, 12400);
        QCOMPARE(focos, QList<int>{0});
        // Focus taken in lane 1 asks for the feedback box to be emptied; focus in lane 2 does not.
        QCOMPARE(vacia, QList<bool>{true});
        // Lane 2 flies its target 1 through its band once, without emptying
        // the feedback; lane 1 keeps target 0 out of focus again.
        focos.clear();
        vacia.clear();
        // Lane 2's band runs from 2/7 to 5/7 of 12000, and target 1 enters it at 8550 on the 77th
        // tick. Target 0 leaves lane 1 at -450 on the 128th tick and launches target 2. In the
        // remaining 72 ticks target 2 only gets down to 8800, short of its band.
        for (int i = 0; i < 200; ++i) {
            for (int carril : {1, 2}) {
                const Vuelo::Foco f = v.MueveDiana(carril);
                if (f.diana >= 0) {
                    focos << f.diana;
                    vacia << f.vaciaText3;
                }
            }
        }
        QCOMPARE(focos, QList<int>{1});
        QCOMPARE(vacia, QList<bool>{false});
    }

    void aLaneBelowTheEdgeLaunchesOnEveryTick()
    {
        Vuelo v;
        v.Inicia();
        v.LanzaDiana(); // 0 in lane 1
        v.LanzaDiana(); // 1 in lane 2
        // One tick from -350 reaches -400, and a lane relaunches only once PosX is strictly below
        // -400.
        v.Carriles[0].PosX = -350;
        v.Carriles[1].Enabled = true;
        v.MueveDiana(1); // -400: not yet below
        QCOMPARE(v.DianaLanzada, 1);
        v.MueveDiana(1); // -450: launches 2, into lane 1
        QCOMPARE(v.DianaLanzada, 2);
        // Target 2 is even, so it goes to lane 1, which restarts at 12400.
        QCOMPARE(v.Carriles[0].PosX, 12400);
        // Lane 2 below the edge while the next index is even: each tick
        // launches again until one lands in lane 2.
        v.Carriles[1].PosX = -450;
        v.DianaLanzada = 1; // the next launch, 2, goes to lane 1
        v.MueveDiana(2);
        QCOMPARE(v.DianaLanzada, 2);
        // Lane 2's exit launched target 2 into lane 1, so lane 2 stays past the edge and tries
        // again on the next tick.
        QCOMPARE(v.Carriles[1].PosX, -500);
        v.MueveDiana(2);
        // Target 3 is odd, so it lands in lane 2, which restarts at 12400 holding it.
        QCOMPARE(v.DianaLanzada, 3);
        QCOMPARE(v.Carriles[1].PosX, 12400);
        QCOMPARE(v.Carriles[1].DianaCarril, 3);
        // The launch index wraps round.
        v.LanzaDiana();
        // The index after 3 is 0.
        QCOMPARE(v.DianaLanzada, 0);
    }

    void aShotStopsEverything()
    {
        Vuelo v;
        v.Inicia();
        v.LanzaDiana();
        v.LanzaDiana();
        v.LanzaDiana(); // the last launch was index 2
        // Detiene hides the targets and stops both lanes but keeps DianaLanzada, so the next
        // launch follows index 2.
        v.Detiene();
        QVERIFY(!v.Carriles[0].Enabled && !v.Carriles[1].Enabled);
        for (const Vuelo::Diana& d : v.Dianas)
            QVERIFY(!d.Visible);
        // The next turn starts in lane 2; lane 1 joins when that target leaves.
        v.LanzaDiana();
        // Target 3 is odd, so only lane 2 runs. Ticks of lane 2 never make the 6000 check, which
        // is made only for lane 1.
        QCOMPARE(v.DianaLanzada, 3);
        QVERIFY(v.Carriles[1].Enabled && !v.Carriles[0].Enabled);
        int ticks = 0;
        while (!v.Carriles[0].Enabled) {
            v.MueveDiana(2);
            ++ticks;
        }
        QCOMPARE(ticks, 257); // 12400 - 50 * 257 = -450
        // Lane 2's exit launched index 0, which is even and goes to lane 1; lane 2 still holds
        // target 3 past the edge.
        QCOMPARE(v.DianaLanzada, 0);
        QCOMPARE(v.Carriles[0].DianaCarril, 0);
        // On the next tick lane 2 relaunches too.
        v.MueveDiana(2);
        // At -500 lane 2 exits again and launches target 1 into itself.
        QCOMPARE(v.DianaLanzada, 1);
        QCOMPARE(v.Carriles[1].PosX, 12400);
    }
};

QTEST_APPLESS_MAIN(TestTiroAlNumero)
#include "test_tiroalnumero.moc"
