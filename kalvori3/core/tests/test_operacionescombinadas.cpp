// Combined operations: groups, joins, text and value from scripted draws.

#include "kalvori3/core/operacionescombinadas.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::Combinada;

// Lets the operand and operator lists be QTest data columns.
Q_DECLARE_METATYPE(QList<int>)

class TestOperacionesCombinadas : public QObject {
    Q_OBJECT

private slots:
    // Each pair of operands forms a group. A subtraction puts the larger operand first, a division
    // shows the pair's product over its second operand, and sums and differences are bracketed.
    // With group values P, Q and R, the joins give P - Q - R when P > Q + R, else P + Q - R when P
    // + Q > R, else P + Q + R.
    void sorteo_data()
    {
        QTest::addColumn<QList<int>>("operandos");  // six, 2 to 9
        QTest::addColumn<QList<int>>("operadores"); // three, 1 + 2 - 3 x 4 ÷
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("resultado");
        // Trace: the groups are 7 - 2 = 5, 6 x 3 = 18 and 24 ÷ 8 = 3. Since 5 > 21 fails and 23 >
        // 3 holds, the result is 5 + 18 - 3 = 20.
        QTest::newRow("+ then -") << QList<int>{2, 7, 6, 3, 3, 8} << QList<int>{2, 3, 4}
                                  << QString::fromUtf8("(7 - 2) + 6 x 3 - 24 ÷ 8") << 20;
        QTest::newRow("- and -") << QList<int>{9, 9, 2, 2, 3, 2} << QList<int>{3, 1, 2}
                                 << QStringLiteral("9 x 9 - (2 + 2) - (3 - 2)") << 76;
        // Groups of 10, 4 and 6: 10 > 4 + 6 fails (strict), so 10 + 4 - 6.
        QTest::newRow("10, 4, 6") << QList<int>{5, 5, 2, 2, 3, 2} << QList<int>{1, 3, 3}
                                  << QStringLiteral("(5 + 5) + 2 x 2 - 3 x 2") << 8;
        // P + Q > R fails too when equal: 2 + 2 + 4.
        QTest::newRow("+ and +") << QList<int>{2, 2, 3, 5, 2, 2} << QList<int>{4, 2, 3}
                                 << QString::fromUtf8("4 ÷ 2 + (5 - 3) + 2 x 2") << 8;
        QTest::newRow("5 - 5") << QList<int>{5, 5, 9, 9, 2, 3} << QList<int>{2, 3, 1}
                               << QStringLiteral("(5 - 5) + 9 x 9 - (2 + 3)") << 76;
        QTest::newRow("a division group") << QList<int>{9, 9, 2, 2, 2, 2} << QList<int>{4, 1, 1}
                                          << QString::fromUtf8("81 ÷ 9 - (2 + 2) - (2 + 2)") << 1;
    }
    // The script holds all six operands before the three operators, which is the order in which
    // Sortea must draw them.
    void sorteo()
    {
        QFETCH(QList<int>, operandos);
        QFETCH(QList<int>, operadores);
        QFETCH(QString, texto);
        QFETCH(int, resultado);
        kv::ScriptedRandom rnd;
        for (int x : operandos)
            rnd.Push(kv::testing::RndPara(x, 8, 2));
        for (int op : operadores)
            rnd.Push(kv::testing::RndPara(op, 4, 1));
        const Combinada c = Combinada::Sortea(rnd);
        QCOMPARE(QString::fromStdString(c.Texto()), texto);
        QCOMPARE(c.Resultado, resultado);
        QCOMPARE(rnd.Remaining(), std::size_t(0));
    }

    // Over 5000 random draws, no result or group value may go below zero, and each division group
    // must be exact with a dividend of at most 81.
    void nuncaNegativo()
    {
        kv::SystemRandom rnd;
        for (int i = 0; i < 5000; ++i) {
            const Combinada c = Combinada::Sortea(rnd);
            QVERIFY(c.Resultado >= 0);
            for (const auto& g : c.grupos) {
                QVERIFY(g.valor >= 0);
                QVERIFY(g.segundo >= 2 && g.segundo <= 9);
                if (g.operador == kalvori3::Cociente)
                    QVERIFY(g.primero % g.segundo == 0 && g.primero <= 81);
                else
                    QVERIFY(g.primero >= g.segundo || g.operador != kalvori3::Resta);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestOperacionesCombinadas)
#include "test_operacionescombinadas.moc"
