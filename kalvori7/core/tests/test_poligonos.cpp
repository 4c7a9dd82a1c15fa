/*
 * Qt tests for the polygon module: Spanish names for counts of 3 to 100 sides, the sides of a
 * regular polygon on a circle of radius 2000 around (3000, 3000), the four answer options, reading
 * a typed count, and stepping a point along a side in 16-bit twips. Scripted sources fix the
 * option draws exactly, and a seeded source checks the option rules over 1500 runs. Cerca gives
 * 0.05 of slack because sides are stored as floats.
 */
#include "common/core/random.h"
#include "common/testing/rnd.h"
#include "kalvori7/core/poligonos.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <limits>

using namespace kalvori7;
using kv::testing::RndPara;

class TestPoligonos : public QObject {
    Q_OBJECT

    static bool Cerca(float a, double b) { return std::abs(double(a) - b) < 0.05; }

private slots:
    void nombres_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("nombre");
        // Counts outside 3 to 100, among them 2, 101 and the 16-bit minimum, give an empty string
        // instead of a name.
        QTest::newRow("2") << 2 << QString();
        QTest::newRow("3") << 3 << QStringLiteral("triángulo");
        QTest::newRow("8") << 8 << QStringLiteral("octógono");
        QTest::newRow("9") << 9 << QStringLiteral("eneágono");
        QTest::newRow("13") << 13 << QStringLiteral("triskaydecágono");
        QTest::newRow("20") << 20 << QStringLiteral("icoságono");
        QTest::newRow("21") << 21 << QStringLiteral("icosakaihenágono");
        QTest::newRow("22") << 22 << QStringLiteral("icosakaidígono");
        QTest::newRow("29") << 29 << QStringLiteral("icosakainonágono");
        QTest::newRow("30") << 30 << QStringLiteral("triacontágono");
        QTest::newRow("35") << 35 << QStringLiteral("triacontakaipentágono");
        QTest::newRow("40") << 40 << QStringLiteral("tetracontágono");
        QTest::newRow("57") << 57 << QStringLiteral("pentacontakaiheptágono");
        QTest::newRow("60") << 60 << QStringLiteral("hexacontágono");
        QTest::newRow("90") << 90 << QStringLiteral("eneacontágono");
        QTest::newRow("99") << 99 << QStringLiteral("eneacontakainonágono");
        QTest::newRow("100") << 100 << QStringLiteral("hectágono");
        QTest::newRow("101") << 101 << QString();
        QTest::newRow("-32768") << -32768 << QString();
    }
    void nombres()
    {
        QFETCH(int, n);
        QFETCH(QString, nombre);
        QCOMPARE(NombrePoligono(n), nombre);
    }

    // Every count from 3 to 100 has a name of its own.
    void nombresDistintos()
    {
        QSet<QString> vistos;
        for (int n = 3; n <= 100; ++n) {
            const QString nombre = NombrePoligono(n);
            // Only the names for 3 and 4 are exempt from ending in "gono"; 3 is triángulo, as the
            // table above shows.
            QVERIFY2(nombre.endsWith(QStringLiteral("gono")) || n == 3 || n == 4, qPrintable(nombre));
            // No name repeats across all 98 counts, which covers the compound names from 21 to 99.
            QVERIFY2(!vistos.contains(nombre), qPrintable(nombre));
            vistos.insert(nombre);
        }
    }

    // The square: bottom side first, right to left, then clockwise on the
    // screen; each side starts where the last ended.
    void cuadrado()
    {
        const auto l = LadosPoligono(4);
        QCOMPARE(l.size(), std::size_t(4));
        // Each vertex lies at 3000 ± 2000/√2 = 3000 ± 1414.2, so every side is 2000·√2 ≈ 2828.4
        // long.
        const double v[4][2] = {{4414.2, 4414.2}, {1585.8, 4414.2}, {1585.8, 1585.8}, {4414.2, 1585.8}};
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY(Cerca(l[i].X1, v[i][0]) && Cerca(l[i].Y1, v[i][1]));
            // Each side ends where the next one starts, and the fourth side wraps back to the
            // first.
            const auto& fin = v[(i + 1) % 4];
            QVERIFY(Cerca(l[i].X2, fin[0]) && Cerca(l[i].Y2, fin[1]));
            QVERIFY(std::abs(std::hypot(l[i].X2 - l[i].X1, l[i].Y2 - l[i].Y1) - 2828.4) < 0.1);
        }
        // The first side is horizontal and runs leftward.
        QCOMPARE(l[0].Y1, l[0].Y2);
        QVERIFY(l[0].X2 < l[0].X1);
    }

    void triangulo()
    {
        const auto l = LadosPoligono(3);
        // The triangle's apex is at (3000, 1000); the other two vertices sit at 3000 ± 2000·sin 60
        // = 3000 ± 1732.05 and at y = 3000 + 2000·cos 60 = 4000.
        QVERIFY(Cerca(l[0].X1, 4732.1) && Cerca(l[0].Y1, 4000));
        QVERIFY(Cerca(l[0].X2, 3000 - 1732.05) && Cerca(l[0].Y2, 4000));
        QVERIFY(Cerca(l[1].X2, 3000) && Cerca(l[1].Y2, 1000));
        QVERIFY(Cerca(l[2].X2, 4732.1) && Cerca(l[2].Y2, 4000));
    }

    // Every vertex of a 100-gon lies on the circle, and the outline closes.
    void cienLados()
    {
        const auto l = LadosPoligono(100);
        QCOMPARE(l.size(), std::size_t(100));
        for (const auto& s : l)
            QVERIFY(std::abs(std::hypot(s.X2 - 3000.0, s.Y2 - 3000.0) - 2000) < 0.1);
        QVERIFY(Cerca(l.back().X2, l.front().X1) && Cerca(l.back().Y2, l.front().Y1));
        QVERIFY(LadosPoligono(0).empty());
    }

    // The right count goes to its button; a wrong draw equal to an earlier
    // option is drawn again.
    void opciones()
    {
        // The first value puts the right count 7 on button 2. Of the wrong values 5, 7, 5, 9, 7,
        // 3, any that equals 7 or a count already kept is drawn again, so only 5, 9 and 3 remain.
        kv::ScriptedRandom rnd{RndPara(2, 4, 0), RndPara(5, 8, 3), RndPara(7, 8, 3), RndPara(5, 8, 3),
                               RndPara(9, 8, 3), RndPara(7, 8, 3), RndPara(3, 8, 3)};
        const OpcionesPoligono o = GeneraOpciones(rnd, 7, 10);
        QCOMPARE(o.BotonCorrecto, 2);
        QCOMPARE(o.lados, (std::array<int, 4>{9, 5, 7, 3}));
        QCOMPARE(rnd.Remaining(), std::size_t(0));
        // A count beyond MaxLados: the wrong ones still from 3 to MaxLados.
        kv::ScriptedRandom r2{RndPara(0, 4, 0), 0.0, 0.0, 0.99, 0.5};
        const OpcionesPoligono g = GeneraOpciones(r2, 57, 10);
        QCOMPARE(g.lados, (std::array<int, 4>{57, 3, 10, 7}));
        // The lowest and highest draws.
        kv::ScriptedRandom extremos{0.0, 0.999999};
        // 0 maps to the lowest count 3, and a value just under 1 maps to MaxLados itself, here 20.
        QCOMPARE(SorteaLados(extremos, 100), 3);
        QCOMPARE(SorteaLados(extremos, 20), 20);
    }

    // Whatever the generator gives: four different counts, the right one on
    // its button, the wrong ones from 3 to MaxLados.
    void opcionesSiempreDistintas()
    {
        kv::SystemRandom rnd;
        rnd.Randomize(7);
        for (int max : {10, 20, 100})
            for (int i = 0; i < 500; ++i) {
                const int n = SorteaLados(rnd, max);
                QVERIFY(n >= 3 && n <= max);
                const OpcionesPoligono o = GeneraOpciones(rnd, n, max);
                QCOMPARE(o.lados[std::size_t(o.BotonCorrecto)], n);
                // A set of size four proves that all four counts differ.
                QCOMPARE(QSet<int>(o.lados.begin(), o.lados.end()).size(), 4);
                for (int x : o.lados)
                    QVERIFY(x >= 3 && x <= max);
            }
    }

    void especificar_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("lados");
        QTest::newRow("57") << "57" << 57;
        // Reading stops at the comma, so "100,5" is read as 100 and accepted.
        QTest::newRow("100,5") << "100,5" << 100;
        QTest::newRow("blanks") << " 1 2 " << 12;
        // Halves round to even: 3.5 gives 4, 100.5 gives 100 and is accepted, 2.5 and 2.4 give 2
        // and are refused. 100.6 rounds to 101 and is refused, so the range check applies after
        // rounding.
        QTest::newRow("3.5 even up") << "3.5" << 4;
        QTest::newRow("100.5 even down") << "100.5" << 100;
        QTest::newRow("2.5 even down") << "2.5" << 0;
        QTest::newRow("2") << "2" << 0;
        QTest::newRow("2.4") << "2.4" << 0;
        QTest::newRow("101") << "101" << 0;
        QTest::newRow("100.6") << "100.6" << 0;
        QTest::newRow("99999") << "99999" << 0;
        // 65539 is refused, although cut to 16 bits it would read as 3.
        QTest::newRow("65539") << "65539" << 0;
        QTest::newRow("1e999") << "1e999" << 0;
        QTest::newRow("-1e999") << "-1e999" << 0;
        QTest::newRow("-7") << "-7" << 0;
        QTest::newRow("letter") << "a57" << 0;
        // An empty answer, as from a cancelled input, gives no value.
        QTest::newRow("cancel") << "" << 0;
    }
    void especificar()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, lados);
        const auto n = LeeNumLados(respuesta);
        QCOMPARE(n.has_value(), lados != 0);
        if (n)
            QCOMPARE(int(*n), lados);
    }

    // The point starts on the side's start, rounded; each move is rounded,
    // so the point goes 141 twips a step on the square's 141.42, ending 8
    // twips short, and an increment below half a twip never moves it.
    void recorridoLado()
    {
        const auto l = LadosPoligono(4);
        const PuntoLado p = EmpiezaLado(l[0]);
        // The start 4414.2 rounds to 4414. The increment is the side divided by PasosLado: −2828.4
        // / 141.42 gives 20 steps, so 20 moves of −141 end at 4414 − 2820 = 1594.
        QCOMPARE(p.PosX, std::int16_t(4414));
        QCOMPARE(p.PosY, std::int16_t(4414));
        QVERIFY(std::abs(p.IncX + 141.42) < 0.01);
        QCOMPARE(p.IncY, 0.0);
        std::int16_t x = p.PosX;
        for (int i = 0; i < PasosLado; ++i)
            x = AvanzaCoordenada(x, p.IncX);
        QCOMPARE(x, std::int16_t(1594));
        // The sum is rounded half to even: 1000.49 and 1000.5 stay at 1000, while 1001.5 goes to
        // 1002.
        QCOMPARE(AvanzaCoordenada(1000, 0.49), std::int16_t(1000));
        QCOMPARE(AvanzaCoordenada(1000, 0.5), std::int16_t(1000));
        QCOMPARE(AvanzaCoordenada(1001, 0.5), std::int16_t(1002));
        // The result saturates at the 16-bit maximum, and a NaN increment leaves the coordinate
        // unchanged.
        QCOMPARE(AvanzaCoordenada(32767, 1e9), std::int16_t(32767));
        QCOMPARE(AvanzaCoordenada(0, std::numeric_limits<double>::quiet_NaN()), std::int16_t(0));
    }
};

QTEST_APPLESS_MAIN(TestPoligonos)
#include "test_poligonos.moc"
