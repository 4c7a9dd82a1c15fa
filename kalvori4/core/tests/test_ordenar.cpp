// "Ordenar fracciones": the draw of a set, the order, the moves, the mixing
// and the sort.

#include "common/testing/rnd.h"
#include "kalvori4/core/ordenar.h"

#include <QTest>

using namespace kalvori4;
using kv::testing::RndPara;

namespace {
using Cuatro = std::array<std::int16_t, 4>;

// All four numerators are equal and `ComunDenominador` is false, so the denominators decide the
// order: with a shared numerator, larger denominators mean smaller fractions.
FraccionesOrdenar NumeradorComun(std::int16_t n, Cuatro den)
{
    FraccionesOrdenar f;
    f.ComunDenominador = false;
    f.Numeradores.fill(n);
    f.Denominadores = den;
    return f;
}

// All four denominators are equal, so the numerators decide the order.
FraccionesOrdenar DenominadorComun(std::int16_t d, Cuatro num)
{
    FraccionesOrdenar f;
    f.ComunDenominador = true;
    f.Denominadores.fill(d);
    f.Numeradores = num;
    return f;
}

// A source stuck on one value.
class Fija final : public kv::RandomSource {
public:
    // `Rnd` returns the same value each time and `Randomize` is ignored, so no seed can move the
    // source.
    explicit Fija(double v) : v_(v) {}
    void Randomize(double) override {}
    double Rnd() override { return v_; }

private:
    double v_;
};
} // namespace

class TestOrdenar : public QObject {
    Q_OBJECT
private slots:
    // The coin, the shared value, four different values (a repeated one
    // drawn again); a set that comes out in order has its first two swapped.
    void newSet_data()
    {
        // The first value is the coin: in these rows 0.75 and 0.5 give a shared numerator, while
        // 0.25 and 0.0 give a shared denominator. The second is the shared value between 5 and 14,
        // and the rest are drawn between 1 and 10.
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<bool>("comunDenominador");
        QTest::addColumn<QList<int>>("numeradores");
        QTest::addColumn<QList<int>>("denominadores");
        // The draws 3, 3, 9, 1, 9, 5 keep 3, 9, 1, 5, because each repeated value is drawn again.
        QTest::newRow("common numerator")
            << QList<double>{0.75, RndPara(7, 10, 5), RndPara(3, 10, 1), RndPara(3, 10, 1), RndPara(9, 10, 1),
                             RndPara(1, 10, 1), RndPara(9, 10, 1), RndPara(5, 10, 1)}
            << false << QList<int>{7, 7, 7, 7} << QList<int>{3, 9, 1, 5};
        // The draws 10, 4, 2, 1 make 14/10 < 14/4 < 14/2 < 14/1, which is in order, so the first
        // two are swapped to 4, 10.
        QTest::newRow("common numerator, in order")
            << QList<double>{0.5, RndPara(14, 10, 5), RndPara(10, 10, 1), RndPara(4, 10, 1), RndPara(2, 10, 1),
                             RndPara(1, 10, 1)}
            << false << QList<int>{14, 14, 14, 14} << QList<int>{4, 10, 2, 1};
        QTest::newRow("common denominator")
            << QList<double>{0.25, RndPara(5, 10, 5), RndPara(10, 10, 1), RndPara(1, 10, 1), RndPara(1, 10, 1),
                             RndPara(6, 10, 1), RndPara(2, 10, 1)}
            << true << QList<int>{10, 1, 6, 2} << QList<int>{5, 5, 5, 5};
        // The numerators 1, 2, 3, 4 over 9 are in order, so they come out as 2, 1, 3, 4.
        QTest::newRow("common denominator, in order")
            << QList<double>{0.0, RndPara(9, 10, 5), RndPara(1, 10, 1), RndPara(2, 10, 1), RndPara(3, 10, 1),
                             RndPara(4, 10, 1)}
            << true << QList<int>{2, 1, 3, 4} << QList<int>{9, 9, 9, 9};
    }
    void newSet()
    {
        QFETCH(QList<double>, rnd);
        QFETCH(bool, comunDenominador);
        QFETCH(QList<int>, numeradores);
        QFETCH(QList<int>, denominadores);
        kv::ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        const FraccionesOrdenar f = NuevasFracciones(r);
        // Every scripted value is used and no extra draw is made.
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(f.ComunDenominador, comunDenominador);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.Numeradores[std::size_t(i)], numeradores[i]);
            QCOMPARE(f.Denominadores[std::size_t(i)], denominadores[i]);
        }
        QVERIFY(!EstanOrdenadas(f));
    }

    void newSetsAreNeverInOrder()
    {
        kv::SystemRandom r;
        r.Randomize(3);
        for (int i = 0; i < 2000; ++i) {
            const FraccionesOrdenar f = NuevasFracciones(r);
            QVERIFY(!EstanOrdenadas(f));
            const Cuatro& comunes = f.ComunDenominador ? f.Denominadores : f.Numeradores;
            const Cuatro& distintos = f.ComunDenominador ? f.Numeradores : f.Denominadores;
            // The shared value lies between 5 and 14, and the other four lie between 1 and 10 with
            // no repeats.
            QVERIFY(comunes[0] >= 5 && comunes[0] <= 14);
            QCOMPARE(std::count(comunes.begin(), comunes.end(), comunes[0]), 4);
            Cuatro orden = distintos;
            std::sort(orden.begin(), orden.end());
            QVERIFY(std::adjacent_find(orden.begin(), orden.end()) == orden.end());
            QVERIFY(orden.front() >= 1 && orden.back() <= 10);
        }
    }

    void order()
    {
        // Ascending value: 7/9 < 7/5 < 7/3 < 7/1.
        QVERIFY(EstanOrdenadas(NumeradorComun(7, {9, 5, 3, 1})));
        QVERIFY(!EstanOrdenadas(NumeradorComun(7, {9, 5, 1, 3})));
        QVERIFY(EstanOrdenadas(DenominadorComun(5, {1, 2, 6, 10})));
        QVERIFY(!EstanOrdenadas(DenominadorComun(5, {2, 1, 6, 10})));
        // Strictly: equal values are not in order.
        QVERIFY(!EstanOrdenadas(DenominadorComun(5, {1, 2, 2, 10})));
    }

    void moveLeft()
    {
        FraccionesOrdenar f = NumeradorComun(7, {3, 9, 1, 5});
        // Moving left swaps a fraction with its left neighbour. Index 0 has no neighbour and index
        // 4 is past the row, so both return false and leave the row as it was.
        QVERIFY(!MueveIzquierda(f, 0));
        QCOMPARE(f.Denominadores, (Cuatro{3, 9, 1, 5}));
        QVERIFY(MueveIzquierda(f, 1));
        QCOMPARE(f.Denominadores, (Cuatro{9, 3, 1, 5}));
        QVERIFY(MueveIzquierda(f, 3));
        QCOMPARE(f.Denominadores, (Cuatro{9, 3, 5, 1}));
        QVERIFY(!MueveIzquierda(f, 4));
        QCOMPARE(f.Denominadores, (Cuatro{9, 3, 5, 1}));
    }

    // Swaps of a and b until the row is out of order; useless pairs go on.
    void mixing()
    {
        FraccionesOrdenar f = DenominadorComun(6, {1, 2, 3, 4});
        // `RndPara(x, 4, 0)` picks index x, two per swap. The pair (2, 2) changes nothing and the
        // row is still in order. The pair (0, 3) then gives 4, 2, 3, 1, and mixing stops.
        kv::ScriptedRandom r{RndPara(2, 4, 0), RndPara(2, 4, 0), RndPara(0, 4, 0), RndPara(3, 4, 0)};
        Mezcla(f, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(f.Numeradores, (Cuatro{4, 2, 3, 1}));
        // A row out of order takes one swap, whatever it gives.
        f = DenominadorComun(6, {2, 1, 3, 4});
        // Even a row already out of order takes the swap (0, 3), giving 4, 1, 3, 2.
        r.Push({RndPara(0, 4, 0), RndPara(3, 4, 0)});
        Mezcla(f, r);
        QCOMPARE(f.Numeradores, (Cuatro{4, 1, 3, 2}));
        // A pair that puts the row in order does not end the mixing.
        f = NumeradorComun(7, {5, 9, 3, 1});
        // Swapping 0 and 1 gives 9, 5, 3, 1, which is in order, so mixing goes on. Swapping 2 and
        // 3 then gives 9, 5, 1, 3.
        r.Push({RndPara(0, 4, 0), RndPara(1, 4, 0), RndPara(2, 4, 0), RndPara(3, 4, 0)});
        Mezcla(f, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(f.Denominadores, (Cuatro{9, 5, 1, 3}));
    }

    void mixingNeverLeavesTheRowInOrder()
    {
        kv::SystemRandom r;
        r.Randomize(11);
        for (int i = 0; i < 1000; ++i) {
            FraccionesOrdenar f = i % 2 ? NumeradorComun(8, {10, 6, 2, 1}) : DenominadorComun(8, {1, 4, 7, 9});
            Mezcla(f, r);
            QVERIFY(!EstanOrdenadas(f));
        }
        // A source stuck on one pair still ends.
        Fija cero(0.0);
        FraccionesOrdenar f = DenominadorComun(8, {1, 4, 7, 9});
        Mezcla(f, cero);
        QVERIFY(!EstanOrdenadas(f));
    }

    void sortBothKinds()
    {
        FraccionesOrdenar f = NumeradorComun(7, {3, 9, 1, 5});
        // Sorting puts the set in ascending value: with a shared numerator 7, the denominators go
        // down to 9, 5, 3, 1.
        Ordena(f);
        QCOMPARE(f.Denominadores, (Cuatro{9, 5, 3, 1}));
        QCOMPARE(f.Numeradores, (Cuatro{7, 7, 7, 7}));
        FraccionesOrdenar g = DenominadorComun(5, {10, 1, 6, 2});
        Ordena(g);
        QCOMPARE(g.Numeradores, (Cuatro{1, 2, 6, 10}));
        QVERIFY(EstanOrdenadas(f) && EstanOrdenadas(g));
    }
};

QTEST_APPLESS_MAIN(TestOrdenar)
#include "test_ordenar.moc"
