/*
 * Tests the triangle module: drawing a triangle by sides or by angles, with A and B on one
 * horizontal line and C above them; walking its outline tick by tick; the beep interval for each
 * side's slope; and the type names and button labels. Run drives AvanzaTriangulo from A on side 1,
 * carrying each step's side and position forward until fin, and records beeps and intervals so
 * that whole tours compare as lists. Scripted sources fix every redraw, and a seeded source checks
 * each type's shape over 4000 draws.
 */
#include "common/testing/rnd.h"
#include "kalvori7/core/triangulos.h"

#include <QTest>

#include <cmath>

using namespace kalvori7;
using kv::testing::RndPara;

namespace {

// A whole tour from A: the ticks, the beeps with the point where each
// sounded, and the intervals set.
struct Tour {
    int ticks = 0;
    QStringList beeps;
    QList<int> intervals;
    // Keeps the final step so tests can check its fin flag and the side it ends on.
    PasoTriangulo last{};
};

Tour Run(const VerticesTriangulo& v)
{
    Tour t;
    int lado = 1;
    std::int32_t x = v.Ax, y = v.Ay;
    // The 1000-tick cap only guards against a tour that never sets fin.
    while (t.ticks < 1000) {
        const PasoTriangulo p = AvanzaTriangulo(v, lado, x, y);
        ++t.ticks;
        // A step can beep more than once, and each beep is recorded with its tick and point, so
        // two beeps on one tick appear twice.
        for (int i = 0; i < p.pitidos; ++i)
            t.beeps << QStringLiteral("%1@%2,%3").arg(t.ticks).arg(p.PosX).arg(p.PosY);
        // An interval of 0 means the step set none, and it is not recorded.
        if (p.intervalo)
            t.intervals << p.intervalo;
        lado = p.LadoActual;
        x = p.PosX;
        y = p.PosY;
        t.last = p;
        if (p.fin)
            break;
    }
    return t;
}

} // namespace

// Registered so that VerticesTriangulo can serve as a QTest data column.
Q_DECLARE_METATYPE(VerticesTriangulo)

class TestTriangulos : public QObject {
    Q_OBJECT
private slots:
    void equilateralDraw()
    {
        // An equilateral triangle of side 3000 centred on x 3000: A and B at 1500 and 4500, and C
        // 3000·√3/2 ≈ 2598 above them, at 3849 − 2598 = 1251.
        kv::ScriptedRandom r{RndPara(0, 3, 0), RndPara(3000, 1000, 2500)};
        const Triangulo t = SorteaTriangulo(r, PorLados);
        QCOMPARE(t.tipo, 0);
        QCOMPARE(t.v, (VerticesTriangulo{1500, 3849, 4500, 3849, 3000, 1251}));
        QCOMPARE(r.Remaining(), std::size_t(0));
        // CRad(180) must equal π computed as 4·atan(1) exactly, not just closely.
        QCOMPARE(CRad(180), 4 * std::atan(1.0));
    }

    // Draws that must be drawn again, in the order they are made.
    void redraws()
    {
        // Isosceles, L = 2000: a leg of 1200 is too close; then 3100.
        kv::ScriptedRandom iso{RndPara(1, 3, 0), RndPara(2000, 2000, 1500), RndPara(100, 2500, 0),
                               RndPara(2000, 2500, 0)};
        const Triangulo a = SorteaTriangulo(iso, PorLados);
        QCOMPARE(iso.Remaining(), std::size_t(0));
        QCOMPARE(a.v.Cx, 3000);
        // With a base of 2000, C sits over the middle, and a leg of 3100 over a half-base of 1000
        // gives a height of √(3100² − 1000²) ≈ 2934.
        QCOMPARE(a.v.Ay - a.v.Cy, int(std::nearbyint(std::sqrt(3100.0 * 3100 - 1000.0 * 1000))));
        // Scalene, L = 3000: d = 1800 is too near the middle; then 2100.
        kv::ScriptedRandom esc{RndPara(2, 3, 0), RndPara(3000, 1000, 2500), RndPara(1800, 3000, 0),
                               RndPara(2100, 3000, 0)};
        // Cx = Ax + d = 1500 + 2100 = 3600, which is 600 from the middle; d = 1800 would have
        // given 3300, only 300 away.
        QCOMPARE(SorteaTriangulo(esc, PorLados).v.Cx, 3600);
        QCOMPARE(esc.Remaining(), std::size_t(0));
        // Acute, L = 3000: e = 74 and e = 2926 are too near the ends.
        kv::ScriptedRandom agu{RndPara(0, 3, 0), RndPara(3000, 1000, 2500), RndPara(74, 3000, 0),
                               RndPara(2926, 3000, 0), RndPara(75, 3000, 0)};
        // The third value, e = 75, is accepted: Cx = 1500 + 75 = 1575.
        QCOMPARE(SorteaTriangulo(agu, PorAngulos).v.Cx, 1575);
        QCOMPARE(agu.Remaining(), std::size_t(0));
        // Right above A or B; obtuse beyond A or B, d = Int((Ax - 700) Rnd) + 500.
        kv::ScriptedRandom rec{RndPara(1, 3, 0), RndPara(3000, 1000, 2500), 0.2, RndPara(1, 3, 0),
                               RndPara(3000, 1000, 2500), 0.7};
        // The raw value 0.2 puts C over A at 1500, and 0.7 puts it over B at 4500.
        QCOMPARE(SorteaTriangulo(rec, PorAngulos).v.Cx, 1500);
        QCOMPARE(SorteaTriangulo(rec, PorAngulos).v.Cx, 4500);
        kv::ScriptedRandom obt{RndPara(2, 3, 0), RndPara(3000, 1000, 2500), RndPara(300, 800, 0), 0.2,
                               RndPara(2, 3, 0), RndPara(3000, 1000, 2500), RndPara(300, 800, 0), 0.7};
        // Both draws script d = 800; the raw 0.2 or 0.7 then places C beyond A, at 700, or beyond
        // B, at 5300.
        QCOMPARE(SorteaTriangulo(obt, PorAngulos).v.Cx, 1500 - 800);
        QCOMPARE(SorteaTriangulo(obt, PorAngulos).v.Cx, 4500 + 800);
    }

    // Each type as its classification says, over many seeded draws.
    void seededDrawsKeepTheirShape()
    {
        kv::SystemRandom r;
        r.Randomize(1234);
        for (int i = 0; i < 4000; ++i) {
            // The two modes alternate, so both classifications draw from the same seeded stream.
            const int modo = i % 2;
            const Triangulo t = SorteaTriangulo(r, modo);
            const VerticesTriangulo& v = t.v;
            QCOMPARE(v.Ay, v.By);
            QVERIFY(v.Cy < v.Ay);
            const int L = v.Bx - v.Ax; // within a twip of the drawn length
            if (modo == PorLados && t.tipo == 1) {
                QCOMPARE(v.Cx, 3000);
                const double pierna = std::hypot(L / 2.0, v.Ay - v.Cy);
                // The leg, rebuilt from half the base and the height, must differ from the base
                // length L by at least 898.
                QVERIFY2(std::abs(L - pierna) >= 898, qPrintable(QString::number(pierna)));
            } else if (modo == PorLados && t.tipo == 2) {
                QVERIFY(std::abs(v.Cx - 3000) >= 499);
            } else if (modo == PorAngulos && t.tipo == 0) {
                QVERIFY(v.Cx - v.Ax >= 74 && v.Bx - v.Cx >= 74);
            } else if (modo == PorAngulos && t.tipo == 1) {
                QVERIFY(v.Cx == v.Ax || v.Cx == v.Bx);
            } else if (modo == PorAngulos && t.tipo == 2) {
                // An obtuse apex lies at least 500 beyond A or B, which is the smallest value d
                // can take.
                QVERIFY(v.Cx <= v.Ax - 500 || v.Cx >= v.Bx + 500);
            }
        }
    }

    void tours_data()
    {
        QTest::addColumn<VerticesTriangulo>("v");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("beeps");
        QTest::addColumn<QList<int>>("intervals");
        // Slopes 2 and -2 take the point off the drawn sides.
        QTest::newRow("equilateral") << VerticesTriangulo{1500, 3849, 4500, 3849, 3000, 1251} << 61
                                     << QStringList{"30@4500,3849", "46@2900,1051", "61@1400,4049"}
                                     << QList<int>{250, 250};
        // In the right and obtuse rows, a side that is vertical or crossed in one step adds no
        // interval, so only the sloped sides leave an entry.
        QTest::newRow("right at B: two beeps at B, then CA")
            << VerticesTriangulo{1500, 3849, 4500, 3849, 4500, 1251} << 61
            << QStringList{"30@4500,3849", "30@4500,3849", "61@1400,3949"} << QList<int>{165};
        QTest::newRow("right at A: ends after BC") << VerticesTriangulo{1500, 3849, 4500, 3849, 1500, 1251} << 61
                                                   << QStringList{"30@4500,3849", "61@1400,1151"}
                                                   << QList<int>{165};
        QTest::newRow("obtuse beyond B: BC in one step")
            << VerticesTriangulo{1500, 3849, 4500, 3849, 5000, 1251} << 61
            << QStringList{"30@4500,3849", "31@4400,4251", "61@1400,3949"} << QList<int>{661, 156};
        QTest::newRow("obtuse beyond A: CA in one step")
            << VerticesTriangulo{1500, 3849, 4500, 3849, 1000, 1251} << 67
            << QStringList{"30@4500,3849", "66@900,1151", "67@800,349"} << QList<int>{156, 661};
        // Slope -2598 on CA: far beyond 16 bits, the interval capped.
        QTest::newRow("apex a twip from A") << VerticesTriangulo{1500, 3849, 4500, 3849, 1501, 1251} << 61
                                            << QStringList{"30@4500,3849", "60@1500,1250", "61@1400,263649"}
                                            << QList<int>{165, 65535};
    }
    void tours()
    {
        QFETCH(VerticesTriangulo, v);
        QFETCH(int, ticks);
        QFETCH(QStringList, beeps);
        QFETCH(QList<int>, intervals);
        const Tour t = Run(v);
        QCOMPARE(t.beeps, beeps);
        QCOMPARE(t.intervals, intervals);
        QCOMPARE(t.ticks, ticks);
        QVERIFY(t.last.fin);
        QCOMPARE(t.last.LadoActual, 1);
    }

    void intervals()
    {
        // Slope 0 gives 125, and ±√3 gives 250 whatever the sign; a huge or infinite slope is
        // capped at 65535, the 16-bit maximum.
        QCOMPARE(IntervaloLado(0), 125);
        QCOMPARE(IntervaloLado(std::sqrt(3.0)), 250);
        QCOMPARE(IntervaloLado(-std::sqrt(3.0)), 250);
        QCOMPARE(IntervaloLado(1e9), 65535);
        QCOMPARE(IntervaloLado(INFINITY), 65535);
    }

    void names()
    {
        QCOMPARE(NombreTipoTriangulo(PorLados, 1), QStringLiteral("isósceles."));
        QCOMPARE(NombreTipoTriangulo(PorAngulos, 2), QStringLiteral("obtusángulo."));
        // Each label carries & before its accelerator letter; Escaleno marks its s rather than its
        // first letter.
        QCOMPARE(BotonesTriangulo(PorAngulos).join(u'|'), QStringLiteral("&Acutángulo|&Rectángulo|&Obtusángulo"));
        QCOMPARE(BotonesTriangulo(PorLados).join(u'|'), QStringLiteral("&Equilátero|&Isósceles|E&scaleno"));
    }
};

QTEST_MAIN(TestTriangulos)
#include "test_triangulos.moc"
