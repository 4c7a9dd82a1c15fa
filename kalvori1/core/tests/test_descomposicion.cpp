// Place-value decomposition: the draw's edges, the terms and digits, and
// the checks of both forms.

#include "kalvori1/core/descomposicion.h"

#include "common/testing/rnd.h"

#include <QtTest>

using namespace kalvori1;

// Rnd * 10^cifras + 1 has the whole part x for the same Rnd values as
// Int(Rnd * 10^cifras) + 1.
using kv::testing::RndParaCifras;

// Tests SorteaNumero, DescomponeNumero, CuentaCifras and both answer checks; the checks all use
// 4307, whose terms are 7, 300, 4000 and whose digits are 7, 0, 3, 4.
class TestDescomposicion : public QObject {
    Q_OBJECT

private slots:
    void draw_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<QList<double>>("sorteos");
        // Rnd * 10 + 1 can reach 10, so a one-digit draw can yield two digits.
        QTest::newRow("one digit can be 10") << 1 << QList<double>{10};
        QTest::newRow("four digits: 999 drawn again") << 4 << QList<double>{999, 4307};
        QTest::newRow("eight digits can be 10^8") << 8 << QList<double>{1e8};
        // 1e9 is drawn again for having a tenth digit, 99999999 for having only eight, and
        // 999999999 is kept.
        QTest::newRow("nine digits: 10^9 drawn again") << 9 << QList<double>{1e9, 99999999, 999999999};
    }
    void draw()
    {
        QFETCH(int, cifras);
        QFETCH(QList<double>, sorteos);
        kv::ScriptedRandom rnd;
        for (double x : sorteos)
            rnd.Push(RndParaCifras(x, cifras));
        QCOMPARE(SorteaNumero(rnd, cifras), sorteos.last());
        QCOMPARE(rnd.Remaining(), 0u);
    }

    void termsAndDigits()
    {
        const Descomposicion d = DescomponeNumero(4307);
        QCOMPARE(d.Terminos, (std::array<double, 10>{7, 300, 4000}));
        QCOMPARE(d.Digitos, (std::array<double, 10>{7, 0, 3, 4}));
        const Descomposicion diez = DescomponeNumero(10);
        // 10 has a single term at index 0 although its units digit is 0: zero digits leave no gap
        // in Terminos.
        QCOMPARE(diez.Terminos, (std::array<double, 10>{10}));
        QCOMPARE(diez.Digitos, (std::array<double, 10>{0, 1}));
        QCOMPARE(DescomponeNumero(999999999).Terminos[8], 900000000.0);
        QCOMPARE(CuentaCifras(10), 2);
        QCOMPARE(CuentaCifras(7), 1);
        // The eight quotients of 100000000 by 10 stay above 0, each adding one to the starting 1.
        QCOMPARE(CuentaCifras(100000000), 9);
    }

    void simpleForm_data()
    {
        QTest::addColumn<QList<double>>("filas");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("in order") << QList<double>{4000, 300, 7} << true;
        // Zeros are dropped before sorting, so the order of the rows and the gaps between them do
        // not matter.
        QTest::newRow("any rows, 0 and empty between") << QList<double>{0, 7, 0, 0, 4000, 0, 300, 0, 0} << true;
        QTest::newRow("the number alone") << QList<double>{4307} << false;
        // A row of 4 where 4000 belongs fails: sorted, 4, 7, 300 is compared against 7, 300, 4000.
        QTest::newRow("4.000 reads as 4") << QList<double>{4, 300, 7} << false;
        // Sorted, 7, 7, 300, 4000 meets 300 at index 1.
        QTest::newRow("a term twice") << QList<double>{4000, 300, 7, 7} << false;
        QTest::newRow("a term missing") << QList<double>{4000, 7} << false;
        QTest::newRow("a negative row is ignored") << QList<double>{4000, -5, 300, 7} << true;
    }
    void simpleForm()
    {
        QFETCH(QList<double>, filas);
        QFETCH(bool, correcta);
        QCOMPARE(CompruebaFormaSimple(std::vector<double>(filas.begin(), filas.end()), DescomponeNumero(4307)),
                 correcta);
    }

    void complexForm_data()
    {
        QTest::addColumn<QList<int>>("lugares");
        QTest::addColumn<QList<double>>("valores");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("7, 0, 3, 4") << QList<int>{0, 1, 2, 3} << QList<double>{7, 0, 3, 4} << true;
        // A place no row names counts as 0, which is the tens digit of 4307.
        QTest::newRow("tens left out") << QList<int>{0, 2, 3} << QList<double>{7, 3, 4} << true;
        QTest::newRow("30 as centenas") << QList<int>{0, 2, 3} << QList<double>{7, 30, 4} << false;
        // Place 2 is first set to 5, then overwritten by the later 3.
        QTest::newRow("the lower row wins") << QList<int>{0, 2, 3, 2} << QList<double>{7, 5, 4, 3} << true;
        QTest::newRow("the lower row wins, wrongly") << QList<int>{0, 2, 3, 2} << QList<double>{7, 3, 4, 5} << false;
        QTest::newRow("rows with no place are ignored")
            << QList<int>{-1, 0, -1, 2, 3} << QList<double>{99, 7, 12, 3, 4} << true;
        // With no place chosen every place stays 0, and the units digit 7 fails.
        QTest::newRow("nothing chosen") << QList<int>{-1, -1} << QList<double>{7, 3} << false;
    }
    void complexForm()
    {
        QFETCH(QList<int>, lugares);
        QFETCH(QList<double>, valores);
        QFETCH(bool, correcta);
        std::vector<FilaCompleja> filas;
        for (int i = 0; i < lugares.size(); ++i)
            filas.push_back({lugares[i], valores[i]});
        QCOMPARE(CompruebaFormaCompleja(filas, DescomponeNumero(4307)), correcta);
    }
};

QTEST_APPLESS_MAIN(TestDescomposicion)
#include "test_descomposicion.moc"
