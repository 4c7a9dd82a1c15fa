/*
 * Qt Test cases for the metric length exercise: drawing a length in millimetres and a scale to ask
 * in, splitting the length into one digit per scale, judging a typed answer, writing the solution,
 * and the scale captions. Scales run from 0 for km to 6 for mm.
 */
#include "kalvori6/core/complejaoincompleja.h"

#include <QTest>

using namespace kalvori6;

class TestComplejas : public QObject {
    Q_OBJECT
private slots:
    void sorteo()
    {
        // x = 1234, d = 4 (hundreds of mm), metres.
        kv::ScriptedRandom rnd{0.1233, 0, 0.45};
        const Medida m = GeneraMedida(rnd);
        QCOMPARE(m.Milimetros, 123400);
        QCOMPARE(m.EscalaPedida, 3);
        // One digit per scale from km to mm: 123400 mm is 0 km, 1 hm, 2 dam, 3 m, 4 dm, 0 cm and 0
        // mm.
        QCOMPARE(CifrasMedida(m.Milimetros), (std::array<int, 7>{0, 1, 2, 3, 4, 0, 0}));
        // Rnd 0 gives x = 1: a length is never 0. d = 6 counts as 5.
        kv::ScriptedRandom cero{0, 0.99, 0};
        const Medida minima = GeneraMedida(cero);
        QCOMPARE(minima.Milimetros, 10);
        QCOMPARE(minima.EscalaPedida, 0);
        QCOMPARE(CifrasMedida(minima.Milimetros), (std::array<int, 7>{0, 0, 0, 0, 0, 1, 0}));
        // The longest: 10000 * 100 mm, a whole kilometre.
        kv::ScriptedRandom tope{0.99999, 0, 0.99};
        const Medida maxima = GeneraMedida(tope);
        QCOMPARE(maxima.Milimetros, 1000000);
        QCOMPARE(maxima.EscalaPedida, 6);
        QCOMPARE(CifrasMedida(maxima.Milimetros), (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
    }

    void respuestas_data()
    {
        QTest::addColumn<int>("mm");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<bool>("correcta");
        // A comma or a point, blanks inside and letters after are all accepted. Empty text,
        // letters, values too large for the millimetre count, infinities and unit -1 are not;
        // "3000" km would be 3000000000 mm.
        QTest::newRow("coma") << 123400 << "123,4" << 3 << true;
        QTest::newRow("punto") << 123400 << "123.4" << 3 << true;
        QTest::newRow("km") << 123400 << "0,1234" << 0 << true;
        QTest::newRow("mm") << 123400 << "123400" << 6 << true;
        QTest::newRow("otra unidad") << 123400 << "123,4" << 0 << false;
        QTest::newRow("blancos dentro") << 123400 << " 12 3,4" << 3 << true;
        QTest::newRow("letras detrás") << 123400 << "123,4 m" << 3 << true;
        QTest::newRow("vacío") << 123400 << "" << 3 << false;
        QTest::newRow("letras") << 123400 << "abc" << 3 << false;
        QTest::newRow("demasiado grande") << 123400 << "99999999999" << 3 << false;
        QTest::newRow("no cabe en mm") << 123400 << "3000" << 0 << false;
        QTest::newRow("infinito") << 123400 << "1e400" << 6 << false;
        QTest::newRow("menos infinito") << 123400 << "-1e400" << 6 << false;
        // Half millimetres go to the even neighbour.
        QTest::newRow("9,5 mm") << 10 << "9,5" << 6 << true;
        // 9,5 and 10,5 both round to 10 and match 10 mm; 11,5 rounds to 12 and misses 11.
        QTest::newRow("10,5 mm") << 10 << "10,5" << 6 << true;
        QTest::newRow("11,5 mm") << 11 << "11,5" << 6 << false;
        QTest::newRow("sin unidad") << 123400 << "123,4" << -1 << false;
    }
    void respuestas()
    {
        QFETCH(int, mm);
        QFETCH(QString, respuesta);
        QFETCH(int, unidad);
        QFETCH(bool, correcta);
        QCOMPARE(MedidaCorrecta(mm, respuesta, unidad), correcta);
    }

    void soluciones()
    {
        QCOMPARE(SolucionMedida(123400, 3), QStringLiteral("123,4"));
        QCOMPARE(SolucionMedida(123400, 0), QStringLiteral("0,1234"));
        QCOMPARE(SolucionMedida(123400, 6), QStringLiteral("123400"));
        QCOMPARE(SolucionMedida(100, 0), QStringLiteral("0,0001"));
        // 10 mm in km is 0,00001, written in exponent form, which the loop below still reads as
        // right.
        QCOMPARE(SolucionMedida(10, 0), QStringLiteral("1E-05"));
        // Every solution of every unit reads back as right.
        for (std::int32_t mm : {10, 990, 123400, 1000000, 99990})
            for (int u = 0; u < NumEscalas; ++u)
                QVERIFY(MedidaCorrecta(mm, SolucionMedida(mm, u), u));
        QCOMPARE(CabeceraEscala(2), QStringLiteral("DAM"));
        QCOMPARE(EntradaEscala(0), QStringLiteral(" Km"));
        QCOMPARE(EntradaEscala(6), QStringLiteral(" Mm"));
    }
};

QTEST_MAIN(TestComplejas)
#include "test_complejaoincompleja.moc"
