/*
 * Tests the reading and writing exercise: the word comparison against kv::ConvierteEnLetras, the
 * check of typed digits, and the number draw. The draw rows feed ScriptedRandom the Rnd values
 * GeneraNumero consumes: first the number, then the place when zeros are forced. Every value must
 * be used.
 */
#include "common/core/letras.h"
#include "common/testing/rnd.h"
#include "kalvori1/core/lecturaescritura.h"

#include <QTest>

using kalvori1::ComparaLectura;
using kalvori1::EsElNumero;
using kalvori1::GeneraNumero;
using kv::testing::RndPara;
using kv::testing::RndParaCifras;

class TestLecturaEscritura : public QObject {
    Q_OBJECT
private slots:
    void palabras_data()
    {
        QTest::addColumn<qulonglong>("numero");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("iguales");
        QTest::addColumn<QString>("resto");
        QTest::newRow("dos mil") << 2000ull << "dos mil" << true << "";
        QTest::newRow("Dos Mil") << 2000ull << "Dos Mil" << true << "";
        QTest::newRow("dosmil") << 2000ull << "dosmil" << true << "";
        QTest::newRow("blancos alrededor") << 2000ull << "  dos  mil " << true << "";
        // The expected words for 22 carry no accent and those for 16 do. An accent typed or left
        // out where the other text differs makes them differ, while case never does.
        QTest::newRow("veintidos") << 22ull << "veintidos" << true << "";
        QTest::newRow("veintidós") << 22ull << "veintidós" << false << "ós";
        QTest::newRow("DIECISÉIS") << 16ull << "DIECISÉIS" << true << "";
        QTest::newRow("dieciseis") << 16ull << "dieciseis" << false << "eis";
        // An answer that is a prefix of the expected words is wrong, with an empty resto.
        QTest::newRow("corta") << 125ull << "ciento veinti" << false << "";
        // Compact, the answer leaves the expected words at the "c" after "tre", and resto takes
        // the next seven characters, "cientos".
        QTest::newRow("trecientos") << 2345ull << "dos mil trecientos cuarenta y cinco" << false << "cientos";
        QTest::newRow("más larga") << 22ull << "veintidos mil" << false << "mil";
        // Compact, the answer is "unounounouno"; after the matching "uno" the rest is cut to seven
        // characters.
        QTest::newRow("más larga aún") << 1ull << "uno uno uno uno" << false << "unounou";
        // A tab is not removed as a space is, so it is the first difference.
        QTest::newRow("tabulador") << 2000ull << "dos\tmil" << false << "\tmil";
        QTest::newRow("vacía") << 7ull << "" << false << "";
        QTest::newRow("dos mil millones") << 2000000000ull << "dos mil millones" << true << "";
    }
    void palabras()
    {
        QFETCH(qulonglong, numero);
        QFETCH(QString, respuesta);
        QFETCH(bool, iguales);
        QFETCH(QString, resto);
        const auto r = ComparaLectura(respuesta, kv::ConvierteEnLetras(std::uint64_t(numero)));
        QCOMPARE(r.iguales, iguales);
        QCOMPARE(r.resto, resto);
    }

    void posicion()
    {
        // "dosmiltrescientos..." against "dosmiltrecientos...": the tenth letter.
        const auto r = ComparaLectura(u"dos mil trecientos cuarenta y cinco", kv::ConvierteEnLetras(2345));
        QCOMPARE(r.posicion, 10);
        // "cientoveinti" is 12 characters and all of them match, so posicion is 13, one past the
        // shorter text.
        QCOMPARE(ComparaLectura(u"ciento veinti", kv::ConvierteEnLetras(125)).posicion, 13);
    }

    void numero_data()
    {
        QTest::addColumn<qulonglong>("numero");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("2345") << 2345ull << "2345" << true;
        QTest::newRow("2.345") << 2345ull << "2.345" << true;
        // EsElNumero itself drops the dots; blanks and leading zeros are left to the number
        // reading.
        QTest::newRow("2 345") << 2345ull << "2 345" << true;
        QTest::newRow("0002345") << 2345ull << "0002345" << true;
        QTest::newRow("2345,9") << 2345ull << "2345,9" << true; // "," ends the number
        // Reading stops at ",", so "2,345" reads as 2 and "23,45e2" as 23.
        QTest::newRow("2,345") << 2345ull << "2,345" << false;
        // Once the dot is dropped this is 2345e0, an exponent of 0.
        QTest::newRow("2.345e0") << 2345ull << "2.345e0" << true;
        QTest::newRow("2345e0") << 2345ull << "2345e0" << true;
        QTest::newRow("23,45e2") << 2345ull << "23,45e2" << false;
        QTest::newRow("-2345") << 2345ull << "-2345" << false;
        QTest::newRow("2345.5") << 2345ull << "2345.5" << false; // "." is dropped: 23455
        QTest::newRow("vacía") << 2345ull << "" << false;
        QTest::newRow("19 cifras") << 9876543210987654321ull << "9.876.543.210.987.654.321" << true;
        // These two 19-digit numbers differ only in their last digit, which a double cannot tell
        // apart; the check must.
        QTest::newRow("19 cifras, la última + 1") << 9876543210987654321ull << "9876543210987654322" << false;
        // 2^64 + 1 would equal 1 if the value wrapped around 64 bits, so it must not match.
        QTest::newRow("mayor que 2^64") << 1ull << "18446744073709551617" << false;
        QTest::newRow("25 cifras") << 9876543210987654321ull << "9876543210987654321000000" << false;
        // 1e999 is beyond any double and must not match.
        QTest::newRow("1e999") << 1ull << "1e999" << false;
    }
    void numero()
    {
        QFETCH(qulonglong, numero);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        QCOMPARE(EsElNumero(respuesta, numero), correcta);
    }

    void sorteo_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<bool>("fuerza");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<qulonglong>("numero");
        QTest::newRow("una cifra da 10") << 1 << false << QList<double>{RndParaCifras(10, 1)} << 10ull;
        // Rnd 0 gives 0 * 10 + 1 = 1, the smallest result.
        QTest::newRow("una cifra da 1") << 1 << false << QList<double>{0.0} << 1ull;
        QTest::newRow("dos cifras: 9 se sortea otra vez")
            << 2 << false << QList<double>{RndParaCifras(9, 2), RndParaCifras(57, 2)} << 57ull;
        QTest::newRow("dos cifras da 100") << 2 << false << QList<double>{RndParaCifras(100, 2)} << 100ull;
        // RndPara(2, 3, 2) draws place 2, the tens, so the 5 of 40758 becomes 0; in the next row
        // place 4 zeroes the 3 of 73165.
        QTest::newRow("ceros forzados en las decenas")
            << 5 << true << QList<double>{RndParaCifras(40758, 5), RndPara(2, 3, 2)} << 40708ull;
        QTest::newRow("ceros forzados en los millares")
            << 5 << true << QList<double>{RndParaCifras(73165, 5), RndPara(4, 3, 2)} << 70165ull;
        // With one or two digits no place is drawn, so only the number's value is scripted.
        QTest::newRow("una cifra no se fuerza") << 1 << true << QList<double>{RndParaCifras(7, 1)} << 7ull;
        QTest::newRow("dos cifras no se fuerzan") << 2 << true << QList<double>{RndParaCifras(57, 2)} << 57ull;
        QTest::newRow("quince cifras")
            << 15 << false << QList<double>{RndParaCifras(999999999999999, 15)} << 999999999999999ull;
        // From 16 digits on, each digit is drawn alone: 9 first, from 1 to 9, then the rest from 0
        // to 9.
        QList<double> d19{RndPara(9, 9, 1)};
        for (int d : {8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1})
            d19 << RndPara(d, 10, 0);
        QTest::newRow("diecinueve cifras, una a una") << 19 << false << d19 << 9876543210987654321ull;
        QTest::newRow("diecinueve cifras, forzadas")
            << 19 << true << (QList<double>(d19) << RndPara(19 - 1, 17, 2)) << 9076543210987654321ull;
        QList<double> d16{0.0};
        for (int i = 1; i < 16; ++i)
            d16 << 0.0;
        // All-zero draws give a first digit of 1 and fifteen zeros, 10^15, the smallest 16-digit
        // number.
        QTest::newRow("dieciséis cifras, la menor") << 16 << false << d16 << 1000000000000000ull;
    }
    void sorteo()
    {
        QFETCH(int, cifras);
        QFETCH(bool, fuerza);
        QFETCH(QList<double>, rnd);
        QFETCH(qulonglong, numero);
        kv::ScriptedRandom r;
        for (double v : rnd)
            r.Push(v);
        QCOMPARE(qulonglong(GeneraNumero(cifras, fuerza, r)), numero);
        QCOMPARE(r.Remaining(), std::size_t{0});
    }
};

QTEST_MAIN(TestLecturaEscritura)
#include "test_lecturaescritura.moc"
