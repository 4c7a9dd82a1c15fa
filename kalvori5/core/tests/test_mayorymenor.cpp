// The greatest and the smallest number: the digit draw and the six numbers
// of a round.

#include "kalvori5/core/mayorymenor.h"

#include "common/core/numbers.h"

#include <QtTest>
#include <algorithm>
#include <set>

using namespace kalvori5;

namespace {

kv::ScriptedRandom Guion(const QList<double>& valores)
{
    kv::ScriptedRandom rnd;
    for (double v : valores)
        rnd.Push(v);
    return rnd;
}

// j = Int(Rnd * 10) + 1: 0.0 is position 1, 0.85 position 9 (none), 0.95
// position 10, lowered to 9 (none).
const QList<double> kCifrasConRepeticiones = {0.0, 0.0, 0.85, 0.95, 0.1, 0.75, 0.3};

} // namespace

class TestMayorMenor : public QObject {
    Q_OBJECT

private slots:
    void cifras_data()
    {
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("cifras");
        // "1", then "1" again (now an "A"), positions 9 and 10 (none), then
        // "2", "9" (the last of the pool) and "4".
        QTest::newRow("with repeats") << kCifrasConRepeticiones << "1294";
        QTest::newRow("positions 8 to 5") << QList<double>{0.7, 0.6, 0.5, 0.4} << "9765";
    }
    void cifras()
    {
        QFETCH(QList<double>, rnd);
        QFETCH(QString, cifras);
        kv::ScriptedRandom guion = Guion(rnd);
        QCOMPARE(SorteaCifrasMayorMenor(guion), cifras);
        QCOMPARE(guion.Remaining(), std::size_t(0));
    }

    void ronda_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("mayor");
        QTest::addColumn<int>("indice");
        // a = 1, b = 2, c = 9, d = 4: 1,294 1,249 1,924 1,942 1,429 1,492.
        QTest::newRow("MAYOR") << 0.2 << true << 3;
        QTest::newRow("MENOR") << 0.5 << false << 1;
    }
    void ronda()
    {
        QFETCH(double, r);
        QFETCH(bool, mayor);
        QFETCH(int, indice);
        kv::ScriptedRandom guion = Guion(kCifrasConRepeticiones);
        guion.Push(r);
        const RondaMayorMenor ronda = SorteaRondaMayorMenor(guion);
        QCOMPARE(guion.Remaining(), std::size_t(0));
        QCOMPARE(ronda.mayor, mayor);
        QCOMPARE(ronda.IndiceCorrecto, indice);
        const std::array<QString, 6> captions = {
            QStringLiteral("1,294"), QStringLiteral("1,249"), QStringLiteral("1,924"),
            QStringLiteral("1,942"), QStringLiteral("1,429"), QStringLiteral("1,492")};
        QCOMPARE(ronda.captions, captions);
        QCOMPARE(InstruccionMayorMenor(mayor),
                 mayor ? QStringLiteral("Pulsa sobre el número MAYOR") : QStringLiteral("Pulsa sobre el número MENOR"));
    }

    // Whatever the draw: six different numbers with one whole digit, never
    // a 0 or an 8, and the asked one is the greatest (decimals falling) or
    // the smallest (decimals rising).
    void rondasSorteadas()
    {
        kv::SystemRandom rnd;
        rnd.Randomize(5);
        for (int i = 0; i < 2000; ++i) {
            const RondaMayorMenor ronda = SorteaRondaMayorMenor(rnd);
            std::set<QString> distintos(ronda.captions.begin(), ronda.captions.end());
            QCOMPARE(distintos.size(), std::size_t(6));
            for (const QString& c : ronda.captions) {
                QCOMPARE(c.size(), 5);
                QCOMPARE(c.at(1), u',');
                QCOMPARE(c.at(0), ronda.captions[0].at(0));
                QVERIFY(!c.contains(u'0') && !c.contains(u'8'));
            }
            const QString elegido = ronda.captions[std::size_t(ronda.IndiceCorrecto)];
            const auto valor = [](const QString& c) { return kv::ConvierteNumero(c); };
            for (const QString& c : ronda.captions)
                QVERIFY(ronda.mayor ? valor(c) <= valor(elegido) : valor(c) >= valor(elegido));
            const QString decimales = elegido.mid(2);
            QString ordenados = decimales;
            std::sort(ordenados.begin(), ordenados.end());
            if (ronda.mayor)
                std::reverse(ordenados.begin(), ordenados.end());
            QCOMPARE(decimales, ordenados);
        }
    }
};

QTEST_APPLESS_MAIN(TestMayorMenor)
#include "test_mayorymenor.moc"
