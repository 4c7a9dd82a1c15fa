// Operations with parentheses: the draw, the sixteen templates with their
// raising rules, and, over every draw, that no result is negative and that
// each text is worth its value.

#include "common/testing/rnd.h"
#include "components/problemas/core/evaluador.h"
#include "kalvori2/core/operacionesconparentesis.h"

#include <QTest>

using kalvori2::OperacionParentesis;
using kv::testing::RndPara;

namespace {

// Pushes, for each value, the Rnd that draws it from 1 to 10, in the order given.
void Empuja(kv::ScriptedRandom& random, std::initializer_list<int> valores)
{
    for (int v : valores)
        random.Push(RndPara(v, 10, 1));
}

// Makes four draws and runs SorteaValores on them, so each test states values instead of raw Rnd
// numbers.
OperacionParentesis Sorteada(int v1, int v2, int v3, int v4)
{
    kv::ScriptedRandom random;
    Empuja(random, {v1, v2, v3, v4});
    OperacionParentesis op;
    op.SorteaValores(random);
    return op;
}

} // namespace

class TestOperacionesConParentesis : public QObject {
    Q_OBJECT

private slots:
    void sorteaValores()
    {
        const OperacionParentesis op = Sorteada(3, 8, 10, 1);
        // The pair is put in order: the draws 3 and 8 become Valor1 = 8 and Valor2 = 3.
        QCOMPARE(op.Valor1, std::int16_t(8));
        QCOMPARE(op.Valor2, std::int16_t(3));
        QCOMPARE(op.Valor3, std::int16_t(10));
        QCOMPARE(op.Valor4, std::int16_t(1));
        // Pair results follow from the ordered values: 8 + 3 = 11, 8 − 3 = 5, 10 + 1 = 11 and 10 −
        // 1 = 9.
        QCOMPARE(op.SumaAB, std::int16_t(11));
        QCOMPARE(op.RestaAB, std::int16_t(5));
        QCOMPARE(op.SumaCD, std::int16_t(11));
        QCOMPARE(op.RestaCD, std::int16_t(9));

        // Edge draws: equal values give a difference of 0, and two 10s give the largest sum, 20.
        const OperacionParentesis extremos = Sorteada(1, 1, 10, 10);
        QCOMPARE(extremos.RestaAB, std::int16_t(0));
        QCOMPARE(extremos.SumaCD, std::int16_t(20));
    }

    // The values as drawn (before the pairs are put in order), the template
    // and the number of values -> the text and its value.
    void plantilla_data()
    {
        // Values as drawn, template number, whether four values are used, and the expected text
        // and value.
        QTest::addColumn<QList<int>>("valores");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("cuatro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");

        // Three values.
        QTest::newRow("3: 1") << QList<int>{7, 2, 5, 3} << 1 << false << QStringLiteral("7 + (5 + 3) =") << 15;
        QTest::newRow("3: 2") << QList<int>{7, 2, 5, 3} << 2 << false << QStringLiteral("7 + (5 - 3) =") << 9;
        // 4 − (9 + 6) would be negative, so Valor1 is raised to 16 and the result is 1.
        QTest::newRow("3: 3, raised four times") << QList<int>{4, 2, 9, 6} << 3 << false << QStringLiteral("16 - (9 + 6) =") << 1;
        // 10 − (5 + 3) is already 2, so Valor1 stays as drawn.
        QTest::newRow("3: 3, not raised") << QList<int>{10, 2, 5, 3} << 3 << false << QStringLiteral("10 - (5 + 3) =") << 2;
        // Draws 1 and 9, 2 give 1 − 7, so Valor1 is raised to 7 and the result is 0.
        QTest::newRow("3: 4, raised") << QList<int>{1, 1, 9, 2} << 4 << false << QStringLiteral("7 - (9 - 2) =") << 0;
        QTest::newRow("3: 5") << QList<int>{7, 2, 5, 3} << 5 << false << QStringLiteral("(7 + 2) + 5 =") << 14;
        QTest::newRow("3: 6") << QList<int>{2, 7, 5, 3} << 6 << false << QStringLiteral("(7 - 2) + 5 =") << 10;
        // (1 + 1) − 10 would be negative; raising Valor1 to 10 gives (10 + 1) − 10 = 1.
        QTest::newRow("3: 7, raised") << QList<int>{1, 1, 10, 3} << 7 << false << QStringLiteral("(10 + 1) - 10 =") << 1;
        // (6 − 6) − 7 would be negative; Valor1 becomes 15, giving 9 − 7 = 2.
        QTest::newRow("3: 8, raised") << QList<int>{6, 6, 7, 3} << 8 << false << QStringLiteral("(15 - 6) - 7 =") << 2;
        // (9 − 4) − 5 is exactly 0, so nothing is raised.
        QTest::newRow("3: 8, equal") << QList<int>{9, 4, 5, 3} << 8 << false << QStringLiteral("(9 - 4) - 5 =") << 0;

        // Four values.
        QTest::newRow("4: 1") << QList<int>{7, 2, 5, 3} << 1 << true << QStringLiteral("(7 + 2) + (5 + 3) = ") << 17;
        QTest::newRow("4: 2") << QList<int>{7, 2, 5, 3} << 2 << true << QStringLiteral("(7 + 2) + (5 - 3) = ") << 11;
        // (2 + 1) − (10 + 9) = −16, so Valor1 is raised to 20: 21 − 19 = 2.
        QTest::newRow("4: 3, raised") << QList<int>{2, 1, 10, 9} << 3 << true << QStringLiteral("(20 + 1) - (10 + 9) = ") << 2;
        QTest::newRow("4: 4") << QList<int>{7, 2, 5, 3} << 4 << true << QStringLiteral("(7 + 2) - (5 - 3) = ") << 7;
        QTest::newRow("4: 5") << QList<int>{7, 2, 5, 3} << 5 << true << QStringLiteral("(7 - 2) + (5 + 3) = ") << 13;
        QTest::newRow("4: 6, all zero") << QList<int>{6, 6, 2, 2} << 6 << true << QStringLiteral("(6 - 6) + (2 - 2) = ") << 0;
        // (5 − 5) − (3 + 1) would be −4; with Valor1 at 11 it becomes 6 − 4 = 2.
        QTest::newRow("4: 7, raised twice") << QList<int>{5, 5, 3, 1} << 7 << true << QStringLiteral("(11 - 5) - (3 + 1) = ") << 2;
        // (3 − 3) − (10 − 1) would be −9; Valor1 at 12 gives 9 − 9 = 0.
        QTest::newRow("4: 8, raised") << QList<int>{3, 3, 10, 1} << 8 << true << QStringLiteral("(12 - 3) - (10 - 1) = ") << 0;
    }
    void plantilla()
    {
        QFETCH(QList<int>, valores);
        QFETCH(int, k);
        QFETCH(bool, cuatro);
        OperacionParentesis op = Sorteada(valores[0], valores[1], valores[2], valores[3]);
        if (cuatro)
            op.PlantillaCuatroValores(k);
        else
            op.PlantillaTresValores(k);
        QTEST(op.TextoOperacion, "texto");
        QTEST(int(op.ValorResultado), "valor");
    }

    // The raising of rows 3 and 4 of three values changes Valor1 alone.
    void raisingValor1LeavesThePairAlone()
    {
        // Raising Valor1 to 16 leaves SumaAB and RestaAB as computed from the drawn pair (4 + 2
        // and 4 − 2).
        OperacionParentesis op = Sorteada(4, 2, 9, 6);
        op.PlantillaTresValores(3);
        QCOMPARE(op.Valor1, std::int16_t(16));
        QCOMPARE(op.SumaAB, std::int16_t(6));
        QCOMPARE(op.RestaAB, std::int16_t(2));
    }

    void theTemplateIsDrawn_data()
    {
        QTest::addColumn<bool>("cuatro");
        QTest::addColumn<double>("rnd");
        QTest::addColumn<QString>("texto");
        // A Rnd of 0.0 picks the first template and 0.9999 the last, for both template sets.
        QTest::newRow("three, first") << false << 0.0 << QStringLiteral("7 + (5 + 3) =");
        QTest::newRow("three, last") << false << 0.9999 << QStringLiteral("(7 - 2) - 5 =");
        QTest::newRow("four, first") << true << 0.0 << QStringLiteral("(7 + 2) + (5 + 3) = ");
        QTest::newRow("four, last") << true << 0.9999 << QStringLiteral("(7 - 2) - (5 - 3) = ");
    }
    void theTemplateIsDrawn()
    {
        QFETCH(bool, cuatro);
        QFETCH(double, rnd);
        OperacionParentesis op = Sorteada(7, 2, 5, 3);
        kv::ScriptedRandom random{rnd};
        if (cuatro)
            op.OperacionCuatroValores(random);
        else
            op.OperacionTresValores(random);
        QTEST(op.TextoOperacion, "texto");
    }

    // Every draw of every template: the text, read by the course's own
    // evaluator, is worth the value, and neither the value nor any partial
    // result in the text is negative.
    void everyDrawIsWorthItsValue()
    {
        // Checks all 10,000 draws against every template of both sets, so any draw that breaks a
        // raising rule is caught.
        const kv::problemas::Evaluador evaluador;
        for (int v1 = 1; v1 <= 10; ++v1)
            for (int v2 = 1; v2 <= 10; ++v2)
                for (int v3 = 1; v3 <= 10; ++v3)
                    for (int v4 = 1; v4 <= 10; ++v4)
                        for (bool cuatro : {false, true})
                            for (int k = 1; k <= OperacionParentesis::NumPlantillas; ++k) {
                                OperacionParentesis op = Sorteada(v1, v2, v3, v4);
                                if (cuatro)
                                    op.PlantillaCuatroValores(k);
                                else
                                    op.PlantillaTresValores(k);
                                const QString& t = op.TextoOperacion;
                                // Each text must end with its set's closing, which is then removed
                                // so the evaluator sees only the expression; chopping three
                                // characters from ") = " keeps the closing parenthesis.
                                const QString final = cuatro ? QStringLiteral(") = ") : QStringLiteral(" =");
                                QVERIFY2(t.endsWith(final), qPrintable(t));
                                const auto r = evaluador.Eval(QStringView(t).chopped(cuatro ? 3 : 2));
                                QVERIFY2(r.Valido() && r.valor == op.ValorResultado, qPrintable(t));
                                QVERIFY2(op.ValorResultado >= 0, qPrintable(t));
                                // The differences of each pair must not be negative either, not
                                // just the final value.
                                for (std::int16_t parcial : {op.RestaAB, op.RestaCD})
                                    QVERIFY2(parcial >= 0, qPrintable(t));
                                // After the draw, each pair always has its larger value first.
                                QVERIFY(op.Valor1 >= op.Valor2 && op.Valor3 >= op.Valor4);
                            }
    }
};

QTEST_APPLESS_MAIN(TestOperacionesConParentesis)
#include "test_operacionesconparentesis.moc"
