/*
 * Checks the token grid of expresa.h: drawing the grid and its colour counts, the colour of each
 * token, checking the six answer boxes, cell geometry and the counter text. A draw takes columns
 * and rows, redrawn while the grid holds fewer than three tokens, then one draw for reds and one
 * for yellows, with the rest green. Scripted draws pin every case.
 */
#include "common/testing/rnd.h"
#include "kalvori4/core/expresa.h"

#include <QTest>

using namespace kalvori4;
using kv::testing::RndPara;

class TestExpresa : public QObject {
    Q_OBJECT
private slots:
    // 1 × 3 has one token of each colour; 1 × 2 is too small and drawn again.
    void dibujo()
    {
        // The first pair gives 1 × 2 and is redrawn to 1 × 3. Both 0.99 draws then give one red
        // and one yellow, and no draw is left over.
        kv::ScriptedRandom rnd{RndPara(1, 5, 1), RndPara(2, 5, 1), RndPara(1, 5, 1), RndPara(3, 5, 1), 0.99, 0.99};
        const Fichas f = DibujaFichas(rnd);
        QCOMPARE(f.Columnas, 1);
        QCOMPARE(f.Filas, 3);
        QCOMPARE(f.Total, 3);
        QCOMPARE(f.Rojas, 1);
        QCOMPARE(f.Amarillas, 1);
        QCOMPARE(f.Verdes, 1);
        QCOMPARE(rnd.Remaining(), 0u);
    }

    void cuentasDeUnaRejilla()
    {
        // 5 × 4: Rojas Int(0.5·18) + 1 = 10, Amarillas Int(0.5·9) + 1 = 5.
        kv::ScriptedRandom rnd{RndPara(5, 5, 1), RndPara(4, 5, 1), 0.5, 0.5};
        const Fichas f = DibujaFichas(rnd);
        QCOMPARE(f.Total, 20);
        QCOMPARE(f.Rojas, 10);
        QCOMPARE(f.Amarillas, 5);
        QCOMPARE(f.Verdes, 5);
        QCOMPARE(TextoCuentas(f), QStringLiteral("Rojas: 10; Amarillas: 5; Verdes: 5; Total: 20."));
        // Token indices start at 0 with the reds first, so the 10 reds fill 0 to 9, the yellows 10
        // to 14, and the greens start at 15.
        QCOMPARE(ColorDeFicha(9, f), ColorFicha::Roja);
        QCOMPARE(ColorDeFicha(10, f), ColorFicha::Amarilla);
        QCOMPARE(ColorDeFicha(14, f), ColorFicha::Amarilla);
        QCOMPARE(ColorDeFicha(15, f), ColorFicha::Verde);
        QCOMPARE(LetraFicha(ColorFicha::Roja), QChar(u'R'));
        QCOMPARE(LetraFicha(ColorFicha::Amarilla), QChar(u'A'));
        QCOMPARE(LetraFicha(ColorFicha::Verde), QChar(u'V'));
    }

    // The highest draws still leave one token of each colour.
    void lasCotas()
    {
        // With 25 tokens: Rojas Int(0.999999·23) + 1 = 23, leaving Amarillas Int(0.999999·1) + 1 =
        // 1 and one green.
        kv::ScriptedRandom rnd{0.999999, 0.999999, 0.999999, 0.999999};
        const Fichas f = DibujaFichas(rnd);
        QCOMPARE(f.Total, 25);
        QCOMPARE(f.Rojas, 23);
        QCOMPARE(f.Amarillas, 1);
        QCOMPARE(f.Verdes, 1);
    }

    // Every grid the draw can give: totals of 3 to 25 with each colour present.
    void todasLasRejillas()
    {
        QSet<int> totales;
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 5; ++r) {
                // Grids below three tokens are skipped because the draw itself redraws them.
                if (c * r < 3)
                    continue;
                for (double a : {0.0, 0.5, 0.999999})
                    for (double b : {0.0, 0.5, 0.999999}) {
                        kv::ScriptedRandom rnd{RndPara(c, 5, 1), RndPara(r, 5, 1), a, b};
                        const Fichas f = DibujaFichas(rnd);
                        QCOMPARE(f.Total, c * r);
                        QVERIFY(f.Rojas >= 1 && f.Amarillas >= 1 && f.Verdes >= 1);
                        QCOMPARE(f.Rojas + f.Amarillas + f.Verdes, f.Total);
                        totales.insert(f.Total);
                    }
            }
        // These are every product c·r from 3 to 25 with c and r between 1 and 5.
        QCOMPARE(totales, (QSet<int>{3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 20, 25}));
    }

    void comprobacion_data()
    {
        QTest::addColumn<QStringList>("cajas");
        QTest::addColumn<int>("correctos");
        QTest::addColumn<QString>("mensaje");
        // 2 red, 1 yellow and 1 green of 4.
        QTest::newRow("all six") << QStringList{"2", "4", "1", "4", "1", "4"} << 6 << "Respuesta correcta";
        // The boxes are numerator and denominator for red, yellow and green in turn. "2", "4" and
        // "1" are right, while "3", the empty box and "x" are wrong.
        QTest::newRow("some") << QStringList{"2", "4", "1", "3", "", "x"} << 3
                              << "Hay algunos valores incorrectos en la respuesta ";
        QTest::newRow("none") << QStringList{"", "", "", "", "", ""} << 0 << "Respuesta incorrecta";
        // The equivalent fraction 1/2 is not accepted: both red boxes are wrong, leaving 4
        // correct.
        QTest::newRow("1/2 for 2/4") << QStringList{"1", "2", "1", "4", "1", "4"} << 4
                                     << "Hay algunos valores incorrectos en la respuesta ";
    }
    void comprobacion()
    {
        QFETCH(QStringList, cajas);
        QFETCH(int, correctos);
        QFETCH(QString, mensaje);
        const Fichas f{2, 2, 4, 2, 1, 1};
        QCOMPARE(ValoresCorrectos(cajas, f), correctos);
        // The message depends only on the count: 6 is correct, 0 is incorrect, and anything
        // between gives the partial message.
        QCOMPARE(MensajeExpresa(correctos), mensaje);
    }

    void celdas()
    {
        // Cell 7 of 3 columns by 4 rows on 3600 × 4800 is column 1 and row 2 of 1200 × 1200 cells,
        // so it starts at 1200, 2400.
        const Rectangulo r = Celda(7, 3, 4, 3600, 4800);
        QCOMPARE(r, (Rectangulo{1200, 2400, 1200, 1200}));
        QCOMPARE(ContadorExpresa(4, 3), QStringLiteral("Ejercicios: 4. Errores: 3."));
    }
};

QTEST_MAIN(TestExpresa)
#include "test_expresa.moc"
