// Column addition: the draw, the rows' lengths, the solution's layout, the
// check of the sum and the verdict, for whole numbers and for decimals.

#include "components/colocasuma/core/colocacion.h"

#include "common/core/random.h"

#include <QtTest>
#include <cmath>

using namespace kv;
using namespace kv::colocasuma;

// Lets the QTest data columns carry Clase and Colocacion values.
Q_DECLARE_METATYPE(kv::colocasuma::Clase)
Q_DECLARE_METATYPE(kv::colocasuma::Colocacion)

namespace {

// The Rnd value that Int(Rnd * k) turns into i.
double Rnd(int i, int k)
{
    // The midpoint of the i-th of k equal slices, so Int(Rnd * k) gives i without landing on a
    // slice edge: Rnd(3, 10) = 0.35, and Int(3.5) = 3.
    return (i + 0.5) / k;
}

// The total is given as written, not computed from the addends.
Colocacion Con(std::vector<double> sumandos, double total)
{
    return Colocacion{std::move(sumandos), total};
}

QStringList Lista(const std::vector<QString>& v)
{
    return QStringList(v.begin(), v.end());
}

} // namespace

class TestColocacion : public QObject {
    Q_OBJECT

private slots:
    // Each rnd list is the exact sequence of values the draw consumes: a digit count, the digits,
    // and for decimals k when x is 10 or more. In the first row, Rnd(1, 2) gives d = 2 and Rnd(50,
    // 100) gives 51; the next pair gives 71. Neither is below 10, so Int(10 * 0.35) + 1 = 4
    // replaces the last.
    void sorteo_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<int>("sumandos");
        QTest::addColumn<int>("cifras");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<double>("total");

        const Clase E = Clase::Entera, D = Clase::Decimal;
        // Two digits, two addends: 51 and 71 are both long, so the last is
        // drawn again below 10 ...
        QTest::newRow("last drawn again") << E << 2 << 2 << QList<double>{Rnd(1, 2), Rnd(50, 100), Rnd(1, 2), Rnd(70, 100), Rnd(3, 10)}
                                          << "51 + 4" << 55.0;
        // ... unless the new draw is exactly 10.
        QTest::newRow("drawn again as 10") << E << 2 << 2 << QList<double>{Rnd(1, 2), Rnd(50, 100), Rnd(1, 2), Rnd(70, 100), Rnd(9, 10)}
                                           << "51 + 10" << 61.0;
        // A short addend already drawn: the last stands (one digit: 1 to 10).
        QTest::newRow("a short one stands") << E << 2 << 2 << QList<double>{Rnd(0, 2), Rnd(4, 10), Rnd(1, 2), Rnd(70, 100)}
                                            << "5 + 71" << 76.0;
        // Four addends of up to three digits; the second is short.
        QTest::newRow("four") << E << 4 << 3 << QList<double>{Rnd(2, 3), Rnd(999, 1000), Rnd(1, 3), Rnd(41, 100),
                                                              Rnd(2, 3), Rnd(122, 1000), Rnd(2, 3), Rnd(999, 1000)}
                              << "1000 + 42 + 123 + 1000" << 2165.0;
        // Decimals: below 10 is tenths; otherwise k = Int(cifras * Rnd).
        QTest::newRow("decimal 10 as 10, 1 and 0,1") << D << 3 << 2
                                                    << QList<double>{Rnd(1, 2), Rnd(9, 100), Rnd(0, 2),
                                                                     Rnd(1, 2), Rnd(9, 100), Rnd(1, 2),
                                                                     Rnd(0, 2), Rnd(0, 10)}
                                                    << "10 + 1 + 0,1" << 11.1;
        // Rnd(2, 3) and Rnd(122, 1000) give 123, and k = 1 gives 12,3. Then d = 1 gives 5, which
        // becomes 0,5 with no k drawn. Then d = 2 gives 45, and k = 2 gives 0,45. The total is
        // 13.25.
        QTest::newRow("decimal tenths and hundredths")
            << D << 3 << 3
            << QList<double>{Rnd(2, 3), Rnd(122, 1000), Rnd(1, 3), Rnd(0, 3), Rnd(4, 10), Rnd(1, 3), Rnd(44, 100), Rnd(2, 3)}
            << "12,3 + 0,5 + 0,45" << 13.25;
    }
    void sorteo()
    {
        QFETCH(Clase, clase);
        QFETCH(int, sumandos);
        QFETCH(int, cifras);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, linea);
        QFETCH(double, total);

        ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        const Colocacion c = SorteaColocacion(r, clase, sumandos, cifras);
        // A count other than zero means the draw consumed fewer or more values than the case
        // expects.
        QCOMPARE(r.Remaining(), std::size_t(0)); // every scripted value used, no more
        QCOMPARE(int(c.Sumandos.size()), sumandos);
        QCOMPARE(LineaSumandos(c), linea);
        QCOMPARE(c.Total, total);
    }

    // Two one-digit addends, 1 and 2, both become tenths; their units add to 3 and are divided by
    // 10 once.
    void decimalTotalIsExact()
    {
        // 0,1 + 0,2 is 0,3 exactly as written, not 0,30000000000000004.
        ScriptedRandom r{Rnd(0, 2), Rnd(0, 10), Rnd(0, 2), Rnd(1, 10)};
        const Colocacion c = SorteaColocacion(r, Clase::Decimal, 2, 2);
        QCOMPARE(LineaSumandos(c), QStringLiteral("0,1 + 0,2"));
        QCOMPARE(c.Total, 0.3);
        // P is 4, so "0,3" gets three blanks.
        QCOMPARE(Solucion(Clase::Decimal, c).back(), QStringLiteral("   0,3"));
    }

    // Random draws at the largest settings, 6 addends of up to 5 digits, for both kinds of number.
    void everyDrawnTotalFitsItsRows()
    {
        // Five digits, six addends: the longest numbers the window draws.
        for (Clase clase : {Clase::Entera, Clase::Decimal}) {
            SystemRandom r;
            for (int n = 0; n < 3000; ++n) {
                const Colocacion c = SorteaColocacion(r, clase, 6, 5);
                const LongitudFilas l = Longitudes(clase, c);
                const std::vector<QString> filas = Solucion(clase, c);
                // Every row except the last is an addend; the last is the total.
                for (std::size_t i = 0; i + 1 < filas.size(); ++i)
                    QVERIFY2(filas[i].size() <= l.Sumando, qPrintable(filas[i]));
                QVERIFY2(filas.back().size() <= l.Resultado, qPrintable(filas.back()));
                // Each x is at most 10^5, so six addends sum to at most 600000.
                QVERIFY(c.Total <= 600000);
            }
        }
    }

    void solucion_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<Colocacion>("c");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<int>("largoSumando");
        QTest::addColumn<int>("largoResultado");

        QTest::newRow("whole, right-aligned in 7") << Clase::Entera << Con({5, 1000, 42}, 1047)
                                                   << QStringList{"      5", "   1000", "     42", "   1047"} << 7 << 7;
        // P = 4 puts each comma in column 5, and 123 ends in column 4. D = 1 gives N = 6, so the
        // row lengths are max(8, 6) = 8 and max(7, 6) = 7.
        QTest::newRow("commas in column 5") << Clase::Decimal << Con({12.3, 0.5, 123}, 135.8)
                                            << QStringList{"  12,3", "   0,5", " 123", " 135,8"} << 8 << 7;
        // A five-digit whole part moves every comma to column 6.
        QTest::newRow("five whole digits") << Clase::Decimal << Con({10000, 2345.6}, 12345.6)
                                           << QStringList{"10000", " 2345,6", "12345,6"} << 8 << 7;
        // 100008 makes P = 6 and 9,9999 makes D = 4, so N = 11 for both row lengths.
        QTest::newRow("long decimals") << Clase::Decimal << Con({99999, 9.9999}, 100008.9999)
                                       << QStringList{" 99999", "     9,9999", "100008,9999"} << 11 << 11;
    }
    void solucion()
    {
        QFETCH(Clase, clase);
        QFETCH(Colocacion, c);
        QFETCH(QStringList, filas);
        QFETCH(int, largoSumando);
        QFETCH(int, largoResultado);
        QCOMPARE(Lista(Solucion(clase, c)), filas);
        const LongitudFilas l = Longitudes(clase, c);
        QCOMPARE(l.Sumando, largoSumando);
        QCOMPARE(l.Resultado, largoResultado);
    }

    void check_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("correcto");

        const Clase E = Clase::Entera, D = Clase::Decimal;
        QTest::newRow("whole") << E << "   1047" << 1047.0 << true;
        QTest::newRow("blanks skipped") << E << " 12 3  " << 123.0 << true;
        QTest::newRow("wrong") << E << "   1046" << 1047.0 << false;
        QTest::newRow("leading number only") << E << "12a3" << 123.0 << false;
        // A row of blanks reads as 0.
        QTest::newRow("empty is 0") << E << "       " << 1047.0 << false;
        QTest::newRow("too large") << E << QString(400, u'9') << 1047.0 << false;
        QTest::newRow("decimal") << D << " 135,8 " << 135.8 << true;
        QTest::newRow("trailing zero") << D << "135,80" << 135.8 << true;
        QTest::newRow("missing decimals") << D << "135" << 135.8 << false;
        QTest::newRow("whole total without comma") << D << "  123" << 123.0 << true;
        // "1.358" reads as 1358, not 135,8.
        QTest::newRow("full stop is a group mark") << D << "1.358" << 135.8 << false;
        QTest::newRow("decimal too large") << D << QString(400, u'9') << 135.8 << false;
    }
    void check()
    {
        QFETCH(Clase, clase);
        QFETCH(QString, respuesta);
        QFETCH(double, total);
        QFETCH(bool, correcto);
        QCOMPARE(SumaCorrecta(clase, respuesta, total), correcto);
    }

    // The box starts empty. The second call sees its own last text and adds a blank; the third
    // sees the blank-led text, which differs, so the plain message returns.
    void verdictChangesWhenRepeated()
    {
        QString box;
        QStringList shown;
        for (int i = 0; i < 3; ++i)
            shown << (box = Veredicto(true, box));
        QCOMPARE(shown, (QStringList{"Resultado correcto ", " Resultado correcto ", "Resultado correcto "}));
        QCOMPARE(Veredicto(false, QStringLiteral("Resultado correcto ")), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(Veredicto(false, QStringLiteral("Resultado incorrecto")), QStringLiteral(" Resultado incorrecto"));
    }
};

QTEST_APPLESS_MAIN(TestColocacion)
#include "test_colocacion.moc"
