/*
 * Qt tests for the quadrilateral module: drawing a type and its vertices, placing the shape on the
 * window, walking its outline tick by tick and computing the increment along each side. Scripted
 * random sources pin down exact values, rejected draws included, while a seeded source checks the
 * shape rules of every type over 5000 draws. The tour test chains AvanzaCuadrilatero by carrying
 * each step's side, position and increment into the next call, which is the order any caller has
 * to keep.
 */
#include "common/testing/rnd.h"
#include "kalvori7/core/cuadrilateros.h"

#include <QTest>

#include <cmath>

using namespace kalvori7;
using kv::testing::RndPara;

namespace {

// Formats a point as "x,y" so that whole paths can be compared as string lists.
QString Texto(PuntoEntero p)
{
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}

} // namespace

class TestCuadrilateros : public QObject {
    Q_OBJECT
private slots:
    // The first draw after loading (last type 0) is never a square.
    void squareWithSide2000()
    {
        // With Cuadrado as the previous type, the values that would repeat it are drawn again, so
        // whatever the result is, it is not a square.
        kv::ScriptedRandom r{RndPara(0, 6, 0), RndPara(0, 6, 0), RndPara(2000, 1000, 1500)};
        QVERIFY(SorteaCuadrilatero(r, Cuadrado).tipo != Cuadrado);
        kv::ScriptedRandom s{RndPara(0, 6, 0), RndPara(2000, 1000, 1500)};
        // With Trapezoide as the previous type the first value stands, giving a square of side
        // 2000 whose vertices are relative to the origin.
        const Cuadrilatero c = SorteaCuadrilatero(s, Trapezoide);
        QCOMPARE(c.tipo, int(Cuadrado));
        QCOMPARE(c.V, (std::array<PuntoEntero, 4>{{{0, 0}, {2000, 0}, {0, 2000}, {2000, 2000}}}));
        // Screen points are ox + x and LineaBase() − y; with ox = 3000 − 2000/2 = 2000, the vertex
        // (2000, 2000) lands at (4000, 1050).
        QCOMPARE(c.LineaBase(), 3050);
        QStringList recorrido;
        for (PuntoEntero p : c.Recorrido())
            recorrido << Texto(p);
        // The tour goes bottom-left, bottom-right, top-right, top-left and back to the start: five
        // points for four sides.
        QCOMPARE(recorrido, (QStringList{"2000,3050", "4000,3050", "4000,1050", "2000,1050", "2000,3050"}));
        QStringList lados;
        for (const auto& l : c.Lados())
            lados << Texto(l[0]) + ">" + Texto(l[1]);
        // Lados lists the sides in a different order from the tour: bottom, right, left drawn
        // downward, then the top drawn right to left.
        QCOMPARE(lados, (QStringList{"2000,3050>4000,3050", "4000,3050>4000,1050", "2000,1050>2000,3050",
                                     "4000,1050>2000,1050"}));
    }

    // 20 ticks bring the point onto the corner, still on the side; the 21st
    // passes it and lands on the corner with a beep: 84 ticks in all.
    void squareTour()
    {
        kv::ScriptedRandom s{RndPara(0, 6, 0), RndPara(2000, 1000, 1500)};
        const auto P = SorteaCuadrilatero(s, Trapezoide).Recorrido();
        int lado = 1;
        double x = P[0].x, y = P[0].y;
        // Only the first increment is computed here, from the tour's first point to its second;
        // each later one comes back in the step's inc.
        Incremento inc = IncrementoLado(P[0], P[1]);
        QStringList beeps;
        int ticks = 0;
        // The 200-tick cap only stops a runaway loop; a correct tour ends on fin.
        for (; ticks < 200; ) {
            const PasoCuadrilatero p = AvanzaCuadrilatero(P, lado, x, y, inc);
            ++ticks;
            if (p.esquina)
                beeps << QStringLiteral("%1@%2,%3").arg(ticks).arg(p.PosX).arg(p.PosY);
            // The returned side, position and increment are carried into the next call.
            lado = p.LadoActual;
            x = p.PosX;
            y = p.PosY;
            inc = p.inc;
            if (p.fin)
                break;
        }
        QCOMPARE(ticks, 84);
        QCOMPARE(beeps, (QStringList{"21@4000,3050", "42@4000,1050", "63@2000,1050", "84@2000,3050"}));
        // Once the outline closes, the side number is back at 1.
        QCOMPARE(lado, 1);
    }

    void increments_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<double>("ix");
        QTest::addColumn<double>("iy");
        // Every increment is 100 long along its side: a diagonal gets 100/√2 on each axis, and
        // (300, −400), of length 500, gives (60, −80).
        const double r = 100 / std::sqrt(2.0);
        QTest::newRow("right") << 2000 << 0 << 100.0 << 0.0;
        QTest::newRow("left") << -2000 << 0 << -100.0 << 0.0;
        QTest::newRow("up") << 0 << -2000 << 0.0 << -100.0;
        QTest::newRow("down") << 0 << 2000 << 0.0 << 100.0;
        QTest::newRow("up right") << 1000 << -1000 << r << -r;
        QTest::newRow("down left") << -1000 << 1000 << -r << r;
        QTest::newRow("up left") << -1000 << -1000 << -r << -r;
        QTest::newRow("steep") << 300 << -400 << 60.0 << -80.0;
    }
    void increments()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(double, ix);
        QFETCH(double, iy);
        // Only dx and dy vary between rows; the start point (500, 500) is the same for every row.
        const Incremento inc = IncrementoLado({500, 500}, {500 + dx, 500 + dy});
        QVERIFY(std::abs(inc.x - ix) < 1e-9);
        QVERIFY(std::abs(inc.y - iy) < 1e-9);
    }

    // a = 1900, b = 2400, d = -900, e = 1620 has parallel left and right
    // sides, and d = 0 a horizontal top: both are drawn again.
    void trapezoidNeverParallel()
    {
        // Type value 5 is expected to give Trapezoide; the later values are its measures,
        // including the two rejected sets described above.
        kv::ScriptedRandom r{RndPara(5, 6, 0),    RndPara(1900, 1000, 1600), RndPara(2400, 1000, 1600),
                             RndPara(50, 1900, 0), RndPara(120, 1900, 0),     RndPara(950, 1900, 0),
                             RndPara(0, 1000, 0), RndPara(1050, 1900, 0),    RndPara(200, 900, 0)};
        const Cuadrilatero c = SorteaCuadrilatero(r, Cuadrado);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(c.tipo, int(Trapezoide));
        // The left side runs from (0,0) to (100,1700) and the right side from (1900,0) to
        // (2500,1800); they are not parallel, and the top rises from 1700 to 1800, so it is not
        // horizontal.
        QCOMPARE(c.V, (std::array<PuntoEntero, 4>{{{0, 0}, {1900, 0}, {100, 1700}, {2500, 1800}}}));
    }

    void rhombusLeansLeft()
    {
        // d = -600 is too small a lean and is drawn again: -800.
        kv::ScriptedRandom r{RndPara(2, 6, 0), RndPara(2000, 1000, 1500), RndPara(400, 2000, 0),
                             RndPara(200, 2000, 0)};
        const Cuadrilatero c = SorteaCuadrilatero(r, Cuadrado);
        QCOMPARE(r.Remaining(), std::size_t(0));
        // A top-left x of −800 puts the top's end point left of where the bottom starts, as the
        // screen check below restates.
        QCOMPARE(c.V[2], (PuntoEntero{-800, 1833}));
        const auto lados = c.Lados();
        QVERIFY(lados[3][1].x < lados[0][0].x); // the top starts left of the bottom
    }

    // Every type by its shape, and never the same type twice in a row.
    void seededDraws()
    {
        kv::SystemRandom r;
        r.Randomize(6000);
        int tipo = 0;
        for (int i = 0; i < 5000; ++i) {
            const Cuadrilatero c = SorteaCuadrilatero(r, tipo);
            QVERIFY(c.tipo != tipo);
            tipo = c.tipo;
            const auto& V = c.V;
            // Cross product of V[2] with V[3] − V[1]. It is zero when the left side, from the
            // origin to V[2], is parallel to the right side, from V[1] to V[3].
            const double izq = double(V[2].x) * (V[3].y - V[1].y) - double(V[2].y) * (V[3].x - V[1].x);
            const bool paralelosLados = izq == 0;
            const bool paralelaArriba = V[3].y == V[2].y;
            if (tipo == Trapezoide)
                QVERIFY(!paralelosLados && !paralelaArriba);
            if (tipo == Trapecio)
                QVERIFY(paralelaArriba && !paralelosLados);
            if (tipo == Rombo || tipo == Romboide)
                QVERIFY(paralelosLados && paralelaArriba && V[2].x != 0);
            // Placed on the window's middle.
            QCOMPARE(c.ox, int(std::nearbyint(3000 - V[3].x / 2.0)));
        }
    }

    void names()
    {
        QCOMPARE(NombreCuadrilatero(Rombo), QStringLiteral("rombo"));
        QCOMPARE(NombreCuadrilatero(Rectangulo), QStringLiteral("rectángulo"));
    }
};

QTEST_MAIN(TestCuadrilateros)
#include "test_cuadrilateros.moc"
