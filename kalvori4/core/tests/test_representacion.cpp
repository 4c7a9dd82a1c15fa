/*
 * Checks the fraction-drawing core on a 4000 by 2400 area. It covers how the area is cut into
 * parts and how rounded part edges tile it without gaps. It also covers which number of a pair
 * goes on top, the Spanish words for a fraction, the captions that mark a coloured part, how the
 * typed number of parts is read and corrected, and the check of a represented fraction.
 */
#include "kalvori4/core/representacion.h"

#include <QTest>

using namespace kalvori4;

namespace {
// "left,top,width,height" of each rectangle, for readable tables.
QStringList Textos(const std::vector<Rectangulo>& rs)
{
    QStringList out;
    for (const Rectangulo& r : rs)
        out << QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
    return out;
}
} // namespace

class TestRepresentacion : public QObject {
    Q_OBJECT
private slots:
    void partes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("rectangulos");
        // Three and seven parts are full-width strips of 2400/n. Four, nine and ten fill columns
        // top to bottom: ten parts are two columns of five, 2000 by 480. Zero and eleven give no
        // rectangles.
        QTest::newRow("1: the whole rectangle") << 1 << QStringList{"0,0,4000,2400"};
        QTest::newRow("3: strips") << 3 << QStringList{"0,0,4000,800", "0,800,4000,800", "0,1600,4000,800"};
        QTest::newRow("4: two columns, column by column")
            << 4 << QStringList{"0,0,2000,1200", "0,1200,2000,1200", "2000,0,2000,1200", "2000,1200,2000,1200"};
        QTest::newRow("7: strips") << 7
                                   << QStringList{"0,0,4000,342.857", "0,342.857,4000,342.857", "0,685.714,4000,342.857",
                                                  "0,1028.57,4000,342.857", "0,1371.43,4000,342.857",
                                                  "0,1714.29,4000,342.857", "0,2057.14,4000,342.857"};
        QTest::newRow("9: three by three, column by column")
            << 9
            << QStringList{"0,0,1333.33,800",       "0,800,1333.33,800",       "0,1600,1333.33,800",
                           "1333.33,0,1333.33,800", "1333.33,800,1333.33,800", "1333.33,1600,1333.33,800",
                           "2666.67,0,1333.33,800", "2666.67,800,1333.33,800", "2666.67,1600,1333.33,800"};
        QTest::newRow("10: two columns of five")
            << 10
            << QStringList{"0,0,2000,480",    "0,480,2000,480",    "0,960,2000,480",    "0,1440,2000,480",
                           "0,1920,2000,480", "2000,0,2000,480",   "2000,480,2000,480", "2000,960,2000,480",
                           "2000,1440,2000,480", "2000,1920,2000,480"};
        QTest::newRow("0: none") << 0 << QStringList{};
        QTest::newRow("11: none") << 11 << QStringList{};
    }
    void partes()
    {
        QFETCH(int, n);
        QFETCH(QStringList, rectangulos);
        QCOMPARE(Textos(DistribucionPartes(n, 4000, 2400)), rectangulos);
    }

    // Rounded by their edges, the nine parts of 1333.33 twips tile the
    // rectangle: neighbours meet and nothing lies outside it.
    void nuevePartesSinHuecos()
    {
        // Rounding edges rather than sizes keeps neighbours touching. A part running from 1333.33
        // to 2666.67 becomes 1333 to 2667, which is 1334 wide.
        std::vector<Rectangulo> r;
        for (const Rectangulo& p : DistribucionPartes(9, 4000, 2400))
            r.push_back(RedondeaBordes(p));
        double area = 0;
        for (int k = 0; k < 9; ++k) {
            QVERIFY(r[k].Left >= 0 && r[k].Top >= 0 && r[k].Right() <= 4000 && r[k].Bottom() <= 2400);
            area += r[k].Width * r[k].Height;
            // Within a column (k % 3 < 2) the next part sits directly below. For the first six
            // parts, the part three ahead sits in the next column to the right.
            if (k % 3 < 2)
                QCOMPARE(r[k + 1].Top, r[k].Bottom());
            if (k < 6)
                QCOMPARE(r[k + 3].Left, r[k].Right());
        }
        QCOMPARE(area, 4000.0 * 2400.0);
        QCOMPARE(r[3].Left, 1333.0);
        QCOMPARE(r[3].Width, 1334.0);
    }

    void ordenaFraccion()
    {
        // The smaller value goes on top: 9, 2 gives 2/9, and equal values stay as they are.
        QCOMPARE(OrdenaFraccion(3, 4).Numerador, 3);
        QCOMPARE(OrdenaFraccion(3, 4).Denominador, 4);
        QCOMPARE(OrdenaFraccion(9, 2).Numerador, 2);
        QCOMPARE(OrdenaFraccion(9, 2).Denominador, 9);
        QCOMPARE(OrdenaFraccion(5, 5).Numerador, 5);
        QCOMPARE(OrdenaFraccion(5, 5).Denominador, 5);
    }

    void palabras_data()
    {
        QTest::addColumn<int>("numerador");
        QTest::addColumn<int>("denominador");
        QTest::addColumn<QString>("arriba");
        QTest::addColumn<QString>("abajo");
        QTest::newRow("1/2") << 1 << 2 << "un" << "medio";
        QTest::newRow("2/3: s from 2") << 2 << 3 << "dos" << "tercios";
        QTest::newRow("7/6") << 6 << 6 << "seis" << "Sextos";
        QTest::newRow("10/10") << 10 << 10 << "diez" << "décimos";
    }
    void palabras()
    {
        QFETCH(int, numerador);
        QFETCH(int, denominador);
        QFETCH(QString, arriba);
        QFETCH(QString, abajo);
        QCOMPARE(PalabrasNumerador(numerador), arriba);
        // `PalabrasDenominador` also takes the numerator, so 1 gives the singular "medio" and 2
        // gives the plural "tercios".
        QCOMPARE(PalabrasDenominador(numerador, denominador), abajo);
    }

    void captions()
    {
        // The caption is the part number followed by "verde" or "rojo". `ParteColoreada` treats
        // "rojo" as coloured, and also a bare "1" with no colour word.
        QCOMPARE(CaptionParte(3, false), QStringLiteral("3 - verde"));
        QCOMPARE(CaptionParte(10, true), QStringLiteral("10 - rojo"));
        QVERIFY(!ParteColoreada(u"3 - verde"));
        QVERIFY(ParteColoreada(u"3 - rojo"));
        // The design's caption of the first part has no colour word.
        QVERIFY(ParteColoreada(u"1"));
    }

    void numeroDePartes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("corregido");
        QTest::addColumn<int>("partes");
        // Empty, non-numeric, 0 and "-" change nothing. Negatives are corrected to "1", and values
        // above 10, including 9e999, to "10". Accepted values are rounded half to even: 3.6 gives
        // 4, 2.5 gives 2, and 0.3 gives 0, which hides every part.
        QTest::newRow("empty") << "" << int(CambioPartes::Nada) << "" << 0;
        QTest::newRow("not a number") << "abc" << int(CambioPartes::Nada) << "" << 0;
        QTest::newRow("0") << "0" << int(CambioPartes::Nada) << "" << 0;
        QTest::newRow("-") << "-" << int(CambioPartes::Nada) << "" << 0;
        QTest::newRow("-3") << "-3" << int(CambioPartes::Corrige) << "1" << 0;
        QTest::newRow("12") << "12" << int(CambioPartes::Corrige) << "10" << 0;
        QTest::newRow("beyond a double") << "9e999" << int(CambioPartes::Corrige) << "10" << 0;
        QTest::newRow("4") << "4" << int(CambioPartes::Distribuye) << "" << 4;
        QTest::newRow("3.6 rounds") << "3.6" << int(CambioPartes::Distribuye) << "" << 4;
        QTest::newRow("2.5 to even") << "2.5" << int(CambioPartes::Distribuye) << "" << 2;
        QTest::newRow("0.3 hides all") << "0.3" << int(CambioPartes::Distribuye) << "" << 0;
        QTest::newRow("10") << "10" << int(CambioPartes::Distribuye) << "" << 10;
    }
    void numeroDePartes()
    {
        QFETCH(QString, texto);
        QFETCH(int, tipo);
        QFETCH(QString, corregido);
        QFETCH(int, partes);
        const CambioPartes c = InterpretaPartes(texto);
        QCOMPARE(int(c.tipo), tipo);
        QCOMPARE(c.texto, corregido);
        QCOMPARE(c.partes, partes);
    }

    void comprobacion()
    {
        // The first box is the number of parts and the second the coloured ones, compared with
        // denominator 4 and numerator 3. "4.0" reads as 4, "3.6" does not match, and an empty part
        // count fails.
        QVERIFY(RepresentacionCorrecta(u"4", u"3", 3, 4));
        QVERIFY(RepresentacionCorrecta(u"4.0", u"3", 3, 4));
        QVERIFY(!RepresentacionCorrecta(u"3.6", u"3", 3, 4));
        QVERIFY(!RepresentacionCorrecta(u"4", u"2", 3, 4));
        QVERIFY(!RepresentacionCorrecta(u"", u"0", 0, 4));
    }
};

QTEST_MAIN(TestRepresentacion)
#include "test_representacion.moc"
