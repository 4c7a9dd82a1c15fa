// Quick tables: the draw, the countdown colour, the limit and the statistics.

#include "kalvori3/core/tablasrapidas.h"
#include "common/testing/rnd.h"

#include <QTest>

using namespace kalvori3;

// Lets the limit state be a QTest data column.
Q_DECLARE_METATYPE(kalvori3::Limite)

class TestTablasRapidas : public QObject {
    Q_OBJECT

private slots:
    void sorteo()
    {
        // f scripts a factor from 1 to 10, and each call to SorteaOperacion receives the previous
        // operation.
        auto f = [](int x) { return kv::testing::RndPara(x, 10, 1); };
        // 1 x 6 (sum 7) is drawn again; 1 x 7 comes; 1 x 7 again is drawn
        // again, 2 x 6 comes; then 6 x 2, its mirror, comes.
        kv::ScriptedRandom rnd{f(1), f(6), f(1), f(7), f(1), f(7), f(2), f(6), f(6), f(2)};
        OperacionRapida op;
        op = SorteaOperacion(rnd, op);
        QCOMPARE(op.FactorA, 1);
        QCOMPARE(op.FactorB, 7);
        op = SorteaOperacion(rnd, op);
        QCOMPARE(op.FactorA, 2);
        QCOMPARE(op.FactorB, 6);
        op = SorteaOperacion(rnd, op);
        QCOMPARE(op.FactorA, 6);
        QCOMPARE(op.FactorB, 2);
        // All ten values must be used, so each rejected pair costs exactly two draws.
        QCOMPARE(rnd.Remaining(), std::size_t(0));
    }

    // At 10 the colour is pure green; as the count falls, red rises and green drops, with both
    // near 128 at 5.
    void colores_data()
    {
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<int>("rojo");
        QTest::addColumn<int>("verde");
        QTest::newRow("10") << 10 << 0 << 255;
        QTest::newRow("9") << 9 << 25 << 230;
        QTest::newRow("5") << 5 << 128 << 128;
        QTest::newRow("1") << 1 << 230 << 26;
    }
    void colores()
    {
        QFETCH(int, cuenta);
        QFETCH(int, rojo);
        QFETCH(int, verde);
        const ColorCuenta c = ColorDeCuenta(cuenta);
        QCOMPARE(c.rojo, rojo);
        QCOMPARE(c.verde, verde);
    }

    // Mode 0 accepts anything, mode 1 allows up to 60 minutes, and mode 2 allows 1 to 500
    // operations, with 0.5 and 500.5 read as 0 and 500. Values in range keep their read value even
    // when refused, such as 61, 501 or -5, but 40000, -40000 and infinity report 0.
    void limites_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<Limite>("estado");
        QTest::addColumn<int>("leido");
        const auto ok = Limite::Aceptado, grande = Limite::DemasiadoGrande, pequeno = Limite::DemasiadoPequeno;
        QTest::newRow("Salir takes anything") << 0 << 99999.0 << ok << 0;
        QTest::newRow("60 minutes") << 1 << 60.0 << ok << 60;
        QTest::newRow("61 minutes") << 1 << 61.0 << grande << 61;
        QTest::newRow("70 minutes") << 1 << 70.0 << grande << 70;
        QTest::newRow("500 operations") << 2 << 500.0 << ok << 500;
        QTest::newRow("500.5 rounds to 500") << 2 << 500.5 << ok << 500;
        QTest::newRow("501 operations") << 2 << 501.0 << grande << 501;
        QTest::newRow("0 operations") << 2 << 0.0 << pequeno << 0;
        QTest::newRow("0.5 rounds to 0") << 2 << 0.5 << pequeno << 0;
        QTest::newRow("100 errors") << 3 << 100.0 << ok << 100;
        QTest::newRow("40000 errors") << 3 << 40000.0 << grande << 0;
        QTest::newRow("infinite") << 3 << std::numeric_limits<double>::infinity() << grande << 0;
        QTest::newRow("-40000") << 1 << -40000.0 << pequeno << 0;
        QTest::newRow("-5") << 3 << -5.0 << pequeno << -5;
    }
    void limites()
    {
        QFETCH(int, modo);
        QFETCH(double, valor);
        QFETCH(Limite, estado);
        QFETCH(int, leido);
        // CompruebaLimite takes the mode index and the raw entry, and returns both the state and
        // the value it read.
        const LimiteLeido l = CompruebaLimite(modo, valor);
        QCOMPARE(l.estado, estado);
        QCOMPARE(int(l.valor), leido);
    }

    // Each percentage is errors over hits plus errors, rounded down, and a number with no errors
    // shows none. So 10, with 4 errors and no hits, gives 100 %.
    void estadisticas()
    {
        PorNumero aciertos{}, errores{};
        aciertos[3] = 2;
        errores[3] = 2; // 50 %
        aciertos[7] = 2;
        errores[7] = 1; // 33.3 %: rounded down
        errores[10] = 4;
        const QString esperado = QString::fromUtf8(
            "Número de operaciones: 9. Número total de errores: 7.\r\n"
            "Errores cometidos al usar cada número y porcentaje: \r\n"
            "número 1: 0 errores.\r\n"
            "número 2: 0 errores.\r\n"
            "número 3: 2 errores. (50 %)\r\n"
            "número 4: 0 errores.\r\n"
            "número 5: 0 errores.\r\n"
            "número 6: 0 errores.\r\n"
            "número 7: 1 errores. (33 %)\r\n"
            "número 8: 0 errores.\r\n"
            "número 9: 0 errores.\r\n"
            "número 10: 4 errores. (100 %)\r\n"
            "Errores por tiempo: 1.");
        // The totals and the timeout errors are printed as passed: 9 operations and 7 errors,
        // though the tables add to 11.
        QCOMPARE(QString::fromStdString(TextoEstadisticas(9, 7, aciertos, errores, 1)), esperado);
        // Counts at their limit: no overflow in the percentage.
        aciertos[1] = 32767;
        errores[1] = 32767;
        QVERIFY(QString::fromStdString(TextoEstadisticas(0, 0, aciertos, errores, 0))
                    .contains(QStringLiteral("número 1: 32767 errores. (50 %)")));
    }
};

QTEST_APPLESS_MAIN(TestTablasRapidas)
#include "test_tablasrapidas.moc"
