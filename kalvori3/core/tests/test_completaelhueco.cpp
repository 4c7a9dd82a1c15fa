// The gap fill's draw: a <= b, neither factor as in the exercise before.

#include "kalvori3/core/completaelhueco.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::Hueco;

Q_DECLARE_METATYPE(QList<double>)

class TestCompletaElHueco : public QObject {
    Q_OBJECT

private slots:
    void sorteo_data()
    {
        QTest::addColumn<int>("aPrevio");
        QTest::addColumn<int>("bPrevio");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // Each scripted value is the one that the draw of a factor of 2 to 10 turns into x.
        auto r = [](int x) { return kv::testing::RndPara(x, 9, 2); };
        QTest::newRow("first draw") << 0 << 0 << QList<double>{r(3), r(7)} << 3 << 7;
        QTest::newRow("swapped") << 0 << 0 << QList<double>{r(9), r(4)} << 4 << 9;
        // The pair 3, 8 repeats the first factor of 3 x 7, so both factors are drawn again.
        QTest::newRow("same first factor redrawn") << 3 << 7 << QList<double>{r(3), r(8), r(4), r(8)} << 4 << 8;
        QTest::newRow("same second factor redrawn") << 3 << 7 << QList<double>{r(4), r(7), r(2), r(5)} << 2 << 5;
        // 7 x 3 swaps into 3 x 7: a new pair only after the swap is looked at.
        QTest::newRow("the swap makes the old pair") << 3 << 7 << QList<double>{r(7), r(3), r(8), r(2)} << 2 << 8;
        // 4 x 2 would repeat the first factor of 4 x 8, but swapped it is 2 x 4.
        QTest::newRow("the swap makes a new pair") << 4 << 8 << QList<double>{r(4), r(2)} << 2 << 4;
    }
    void sorteo()
    {
        QFETCH(int, aPrevio);
        QFETCH(int, bPrevio);
        QFETCH(QList<double>, rnd);
        QFETCH(int, a);
        QFETCH(int, b);
        kv::ScriptedRandom scripted;
        for (double x : rnd)
            scripted.Push(x);
        // The previous pair is passed in with its product.
        const Hueco h = Hueco::Sortea(scripted, Hueco{aPrevio, bPrevio, aPrevio * bPrevio});
        QCOMPARE(h.a, a);
        QCOMPARE(h.b, b);
        QCOMPARE(h.c, a * b);
        // No value is left over, so the draw read exactly as many values as the row scripts.
        QCOMPARE(scripted.Remaining(), std::size_t(0));
    }

    void rangosEnMuchosSorteos()
    {
        kv::SystemRandom rnd;
        Hueco h;
        // Real random draws, each checked against the one before it, starting from a default
        // Hueco.
        for (int i = 0; i < 2000; ++i) {
            const Hueco n = Hueco::Sortea(rnd, h);
            QVERIFY(n.a >= 2 && n.a <= n.b && n.b <= 10);
            // Neither factor may repeat its counterpart in the exercise before.
            QVERIFY(n.a != h.a && n.b != h.b);
            // With factors of 2 to 10, products run from 4 to 100.
            QVERIFY(n.c >= 4 && n.c <= 100);
            h = n;
        }
    }
};

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(TestCompletaElHueco)
#include "test_completaelhueco.moc"
