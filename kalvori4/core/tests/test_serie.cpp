// "Completa la serie": the choice of type, the series of each type from
// scripted draws, the abandoned draws and their fallback, the presentation
// modes and the gap.

#include "common/testing/rnd.h"
#include "kalvori4/core/serie.h"

#include <QTest>

using namespace kalvori4;
using kv::testing::RndPara;

namespace {
constexpr double Baja = 0.25;  // a sign draw below 0.5: the step goes down
constexpr double Sube = 0.75;  // the step goes up

Terminos T(std::initializer_list<int> v)
{
    Terminos t{};
    std::size_t i = 0;
    for (int x : v)
        t[i++] = std::int16_t(x);
    return t;
}

// The draws of a linear progression: step size, sign, first term's Int(Rnd * 8).
QList<double> Lineal(int m, double signo, int azar)
{
    return {RndPara(m, 7, 1), signo, RndPara(azar, 8, 0)};
}
// The draws of a second-order progression: m, sign, n, sign, Int(Rnd * 8).
QList<double> SegundoOrden(int m, double signoD, int n, double signoE, int azar)
{
    return {RndPara(m, 7, 1), signoD, RndPara(n, 5, 1), signoE, RndPara(azar, 8, 0)};
}

void Pon(kv::ScriptedRandom& r, const QList<double>& v)
{
    for (double x : v)
        r.Push(x);
}

// A source that gives 0 for ever.
class Ceros final : public kv::RandomSource {
public:
    void Randomize(double) override {}
    double Rnd() override
    {
        ++draws;
        return 0.0;
    }
    int draws = 0;
};
} // namespace

class TestSerie : public QObject {
    Q_OBJECT
private slots:
    void levelsAndGaps()
    {
        const QStringList captions = {"1A", "1B", "2A", "2B", "3A", "3B", "4A", "4B"};
        for (int k = 0; k < 8; ++k)
            QCOMPARE(CaptionNivel(k), captions[k]);
        QCOMPARE(PosicionHueco(11), 4);
        QCOMPARE(PosicionHueco(12), 4);
        QCOMPARE(PosicionHueco(21), 5);
        QCOMPARE(PosicionHueco(32), 6);
        QCOMPARE(PosicionHueco(41), 7);
        QCOMPARE(PosicionHueco(42), 7);
    }

    void typeChoice_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("solo");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("subnivel");
        QTest::newRow("4B selected") << 42 << true << QList<double>{} << 4 << 2;
        QTest::newRow("1A and lower") << 11 << false << QList<double>{0.9} << 1 << 1;
        QTest::newRow("2A lower, s 2") << 21 << false << QList<double>{RndPara(1, 2, 1), RndPara(2, 2, 1)} << 1 << 2;
        QTest::newRow("2A lower, s 1") << 21 << false << QList<double>{RndPara(1, 2, 1), RndPara(1, 2, 1)} << 1 << 1;
        QTest::newRow("2A itself, no s") << 21 << false << QList<double>{RndPara(2, 2, 1)} << 2 << 1;
        QTest::newRow("2B itself, s") << 22 << false << QList<double>{RndPara(2, 2, 1), RndPara(2, 2, 1)} << 2 << 2;
        QTest::newRow("4A lower") << 41 << false << QList<double>{RndPara(3, 4, 1), RndPara(2, 2, 1)} << 3 << 2;
    }
    void typeChoice()
    {
        QFETCH(int, nivel);
        QFETCH(bool, solo);
        QFETCH(QList<double>, rnd);
        QFETCH(int, tipo);
        QFETCH(int, subnivel);
        kv::ScriptedRandom r;
        Pon(r, rnd);
        const TipoSerie t = EligeTipoSerie(nivel, solo, r);
        QCOMPARE(t.tipo, tipo);
        QCOMPARE(t.subnivel, subnivel);
        QCOMPARE(r.Remaining(), std::size_t(0));
    }

    // Type 1: c = 3, d = +2, first term 2; shown as drawn and inverted.
    void typeOneInModesOneAndTwo()
    {
        kv::ScriptedRandom r;
        Pon(r, QList<double>{RndPara(3, 15, 1)} + Lineal(2, Sube, 1));
        const SerieFracciones s = GeneraSerie(1, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(s.Numeradores, T({3, 3, 3, 3, 3, 3, 3, 3}));
        QCOMPARE(s.Denominadores, T({2, 4, 6, 8, 10, 12, 14, 16}));
        const SerieFracciones uno = Presenta(s, 1);
        QCOMPARE(uno.Numeradores, s.Numeradores);
        QCOMPARE(uno.Denominadores, s.Denominadores);
        const SerieFracciones dos = Presenta(s, 2);
        QCOMPARE(dos.Numeradores, s.Denominadores);
        QCOMPARE(dos.Denominadores, s.Numeradores);
        const std::size_t hueco = std::size_t(PosicionHueco(11));
        QCOMPARE(dos.Numeradores[hueco], 10);
        QCOMPARE(dos.Denominadores[hueco], 3);
    }

    void modesThreeAndFour()
    {
        const SerieFracciones s{T({1, 2, 3, 4, 5, 6, 7, 8}), T({2, 3, 4, 5, 6, 7, 8, 9})};
        const SerieFracciones tres = Presenta(s, 3);
        QCOMPARE(tres.Numeradores, T({1, 3, 3, 5, 5, 7, 7, 9}));
        QCOMPARE(tres.Denominadores, T({2, 2, 4, 4, 6, 6, 8, 8}));
        const SerieFracciones cuatro = Presenta(s, 4);
        QCOMPARE(cuatro.Numeradores, T({2, 2, 4, 4, 6, 6, 8, 8}));
        QCOMPARE(cuatro.Denominadores, T({1, 3, 3, 5, 5, 7, 7, 9}));
        kv::ScriptedRandom r{0.0, 0.99, 0.0, 0.99};
        QCOMPARE(SorteaModo(1, r), 1);
        QCOMPARE(SorteaModo(1, r), 2);
        QCOMPARE(SorteaModo(2, r), 3);
        QCOMPARE(SorteaModo(2, r), 4);
    }

    // Linear numerators going down from 8m + Int(Rnd * 8); second-order
    // denominators d = +2, e = +1 from 1 + 4n.
    void typeThree()
    {
        kv::ScriptedRandom r;
        Pon(r, Lineal(3, Baja, 5) + SegundoOrden(2, Sube, 1, Sube, 0));
        const SerieFracciones s = GeneraSerie(3, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(s.Numeradores, T({29, 26, 23, 20, 17, 14, 11, 8}));
        QCOMPARE(s.Denominadores, T({5, 7, 10, 14, 19, 25, 32, 40}));
        // Going down, the first term is Int(Rnd * 8) + 8m + 5n.
        Pon(r, Lineal(1, Sube, 0) + SegundoOrden(2, Baja, 3, Sube, 4));
        QCOMPARE(GeneraSerie(3, r).Denominadores, T({35, 33, 34, 38, 45, 55, 68, 84}));
    }

    // d = -1, e = +1, Int(Rnd * 8) = 0: 8 + 5 = 13, for both series.
    void typeFour()
    {
        kv::ScriptedRandom r;
        Pon(r, SegundoOrden(1, Baja, 1, Sube, 0) + SegundoOrden(3, Sube, 1, Sube, 7));
        const SerieFracciones s = GeneraSerie(4, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(s.Numeradores, T({13, 12, 12, 13, 15, 18, 22, 27}));
        QCOMPARE(s.Denominadores, T({8, 11, 15, 20, 26, 33, 41, 50}));
    }

    // A first term -17 (d = -1, e = -5) abandons the draw at once, before the
    // denominators; the draw comes again with the same type.
    void negativeTermIsDrawnAgain()
    {
        kv::ScriptedRandom r;
        Pon(r, SegundoOrden(1, Baja, 5, Baja, 0));
        QVERIFY(!SorteaSerie(4, r));
        QCOMPARE(r.Remaining(), std::size_t(0));

        Pon(r, SegundoOrden(1, Baja, 5, Baja, 0) + SegundoOrden(1, Baja, 1, Sube, 0)
                   + SegundoOrden(1, Baja, 1, Sube, 0));
        const SerieFracciones s = GeneraSerie(4, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(s.Numeradores, T({13, 12, 12, 13, 15, 18, 22, 27}));
        QCOMPARE(s.Denominadores, T({13, 12, 12, 13, 15, 18, 22, 27}));
    }

    // A term 0 abandons the draw as a negative one does: 15, 14, 12, 9, 5, 0.
    void zeroTermIsDrawnAgain()
    {
        kv::ScriptedRandom r;
        Pon(r, Lineal(1, Sube, 0) + SegundoOrden(1, Baja, 1, Baja, 2));
        QVERIFY(!SorteaSerie(3, r));
        QCOMPARE(r.Remaining(), std::size_t(0));

        Pon(r, Lineal(1, Sube, 0) + SegundoOrden(1, Baja, 1, Baja, 2) + Lineal(1, Sube, 0)
                   + SegundoOrden(2, Sube, 1, Sube, 0));
        const SerieFracciones s = GeneraSerie(3, r);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QCOMPARE(s.Denominadores, T({5, 7, 10, 14, 19, 25, 32, 40}));
    }

    // Zeros for ever at "4A": every type-4 draw gives 3, 2, 0 and is
    // abandoned after its five numerator draws; after 100 of them a type-2
    // series of the same sub-level comes.
    void zerosReachTheLinearFallback()
    {
        Ceros ceros;
        const TipoSerie t = EligeTipoSerie(41, true, ceros);
        const SerieFracciones s = GeneraSerie(t.tipo, ceros);
        QCOMPARE(ceros.draws, IntentosSerie * 5 + 6);
        QCOMPARE(s.Numeradores, T({8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(s.Denominadores, T({8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(SorteaModo(t.subnivel, ceros), 1);
    }

    void answerCheck_data()
    {
        QTest::addColumn<QString>("numerador");
        QTest::addColumn<QString>("denominador");
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << "3" << "10" << true;
        QTest::newRow("leading numbers") << " 3 " << "10/3" << true;
        QTest::newRow("leading zero, exponent") << "03" << "1e1" << true;
        QTest::newRow("inverted") << "10" << "3" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("words") << "tres" << "diez" << false;
        QTest::newRow("too large") << "3" << "1e400" << false;
    }
    void answerCheck()
    {
        QFETCH(QString, numerador);
        QFETCH(QString, denominador);
        QFETCH(bool, right);
        const SerieFracciones s{T({3, 3, 3, 3, 3, 3, 3, 3}), T({2, 4, 6, 8, 10, 12, 14, 16})};
        QCOMPARE(CompruebaTermino(s, 4, numerador, denominador), right);
        QVERIFY(!CompruebaTermino(s, 8, numerador, denominador));
    }

    // Whatever the draws, every series at every level has its terms at
    // least 1 and within 16 bits.
    void everySeriesHasPositiveTerms()
    {
        kv::SystemRandom r;
        r.Randomize(5);
        for (int nivel : Niveles)
            for (bool solo : {true, false})
                for (int i = 0; i < 500; ++i) {
                    const TipoSerie t = EligeTipoSerie(nivel, solo, r);
                    QVERIFY(t.tipo >= 1 && t.tipo <= nivel / 10);
                    const SerieFracciones s = Presenta(GeneraSerie(t.tipo, r), SorteaModo(t.subnivel, r));
                    for (std::size_t k = 0; k < 8; ++k)
                        QVERIFY(s.Numeradores[k] >= 1 && s.Denominadores[k] >= 1);
                }
    }
};

QTEST_APPLESS_MAIN(TestSerie)
#include "test_serie.moc"
