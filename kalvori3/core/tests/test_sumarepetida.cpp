// The repeated sum: its draw, its text and its check.

#include "kalvori3/core/sumarepetida.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::SumaRepetida;

class TestSumaRepetida : public QObject {
    Q_OBJECT

private slots:
    // The first pair scripts an addend of 10 from 1 to 10 and 2 terms from 2 to 10. The raw values
    // 0.0 and 0.999 then land on the low end for the addend and the high end for the terms.
    void sorteo()
    {
        kv::ScriptedRandom rnd{kv::testing::RndPara(10, 10, 1), kv::testing::RndPara(2, 9, 2), 0.0, 0.999};
        const SumaRepetida a = SumaRepetida::Sortea(rnd);
        QCOMPARE(a.sumando, 10);
        QCOMPARE(a.terminos, 2);
        const SumaRepetida b = SumaRepetida::Sortea(rnd);
        QCOMPARE(b.sumando, 1);
        QCOMPARE(b.terminos, 10);
    }

    // Five terms fill a line, which ends with \r\n, and a sixth term starts the next line with a
    // leading " + ".
    void texto_data()
    {
        QTest::addColumn<int>("sumando");
        QTest::addColumn<int>("terminos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("2 terms") << 7 << 2 << "7 + 7";
        QTest::newRow("5 terms end with the break") << 3 << 5 << "3 + 3 + 3 + 3 + 3\r\n";
        QTest::newRow("10 terms") << 10 << 10 << "10 + 10 + 10 + 10 + 10\r\n + 10 + 10 + 10 + 10 + 10";
    }
    void texto()
    {
        QFETCH(int, sumando);
        QFETCH(int, terminos);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(SumaRepetida{sumando, terminos}.Texto()), texto);
    }

    // Either order of addend and count is accepted, but the product, a repeated factor and empty
    // boxes are not.
    void comprobacion_data()
    {
        QTest::addColumn<int>("sumando");
        QTest::addColumn<int>("terminos");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("1 + 1 as 1 X 2") << 1 << 2 << 1.0 << 2.0 << true;
        QTest::newRow("1 + 1 as 2 X 1") << 1 << 2 << 2.0 << 1.0 << true;
        QTest::newRow("7 por 3") << 7 << 3 << 7.0 << 3.0 << true;
        QTest::newRow("3 por 7") << 7 << 3 << 3.0 << 7.0 << true;
        QTest::newRow("the product is no answer") << 7 << 3 << 21.0 << 1.0 << false;
        QTest::newRow("one factor twice") << 7 << 3 << 7.0 << 7.0 << false;
        QTest::newRow("empty boxes") << 7 << 3 << 0.0 << 0.0 << false;
    }
    void comprobacion()
    {
        QFETCH(int, sumando);
        QFETCH(int, terminos);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, correcta);
        QCOMPARE(SumaRepetida({sumando, terminos}).Correcta(x, y), correcta);
    }

    // The solution names the addend first and the count second, joined by "por".
    void solucion()
    {
        QCOMPARE(QString::fromStdString(SumaRepetida{7, 3}.Solucion()), QStringLiteral("7 por 3"));
    }
};

QTEST_APPLESS_MAIN(TestSumaRepetida)
#include "test_sumarepetida.moc"
