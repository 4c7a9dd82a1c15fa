/*
 * Checks the unit tables loaded by CargaUnidades, the BolsaUnidades pool that deals unit codes for
 * the chosen magnitudes, and the plural and text-normalising helpers. initTestCase loads the
 * tables before any slot reads them, and tablas reloads them to show that reloading keeps the same
 * contents. A code packs a magnitude and a unit; Nombres turns each code dealt by Toma back into a
 * full name so that a dealt sequence can be checked as words. ScriptedRandom drives the shuffle,
 * so each expected order follows from the values pushed.
 */
#include "kalvori6/core/unidades.h"

#include <QTest>

using namespace kalvori6;

namespace {

// The full names of the codes that Toma gives, in turn.
QStringList Nombres(BolsaUnidades& lista, const BolsaUnidades::Marcas& marcas, kv::RandomSource& rnd, int n)
{
    QStringList nombres;
    for (int i = 0; i < n; ++i) {
        const auto c = lista.Toma(marcas, rnd);
        // An empty Toma result becomes an empty string, so the list always has n entries.
        nombres << (c ? NombreUnidad(MagnitudDe(*c), NombreCompleto, UnidadDe(*c)) : QString());
    }
    return nombres;
}

} // namespace

class TestUnidades : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CargaUnidades();
    }

    void tablas()
    {
        // The 1/3600 factor is checked within 1e-15 rather than exactly; 672 is 28 × 24, matching
        // the name "mes (28d)".
        QVERIFY(qAbs(FactorUnidad(4, 0) * 3600 - 1) < 1e-15);
        QCOMPARE(FactorUnidad(4, 1), 1.0 / 60);
        QCOMPARE(FactorUnidad(4, 5), 672.0);
        QCOMPARE(FactorUnidad(3, 0), 0.000001);
        QCOMPARE(NombreUnidad(4, NombreCompleto, 5), QStringLiteral("mes (28d)"));
        // The abbreviation drops the space found in the full name.
        QCOMPARE(NombreUnidad(4, Abreviatura, 5), QStringLiteral("mes(28d)"));
        QCOMPARE(NombreUnidad(1, Abreviatura, 4), QStringLiteral("dal"));
        // Unit slot 6 of magnitude 4 is empty and reports factor 1; slots 7 and 8 do the same for
        // every magnitude.
        QVERIFY(NombreUnidad(4, NombreCompleto, 6).isEmpty());
        QCOMPARE(FactorUnidad(4, 6), 1.0);
        for (int m = 0; m < NumMagnitudes; ++m) {
            QCOMPARE(FactorUnidad(m, 7), 1.0);
            QCOMPARE(FactorUnidad(m, 8), 1.0);
            QVERIFY(NombreUnidad(m, NombreCompleto, 7).isEmpty());
        }
        // Loading again gives the same contents.
        CargaUnidades();
        QCOMPARE(NombreUnidad(3, NombreCompleto, 6), QStringLiteral("kilómetro cuadrado"));
        QCOMPARE(FactorUnidad(0, 6), 1000.0);
    }

    void codigos()
    {
        // A code is magnitude × 10 + unit, so 35 splits back into 3 and 5.
        QCOMPARE(CodigoUnidad(3, 5), 35);
        QCOMPARE(MagnitudDe(35), 3);
        QCOMPARE(UnidadDe(35), 5);
        std::int16_t a = 4, b = 9;
        Intercambia(a, b);
        QCOMPARE(a, 9);
        QCOMPARE(b, 4);
    }

    // Longitud alone at distance five: only positions 0 and 5, 1 and 6 ever
    // swap, so every cycle of six asks decámetro, metro and decímetro second,
    // third and fourth.
    void cicloDeLongitud()
    {
        BolsaUnidades lista(5);
        const BolsaUnidades::Marcas marcas{true, false, false, false};
        kv::ScriptedRandom rnd;
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            const QStringList seis = Nombres(lista, marcas, rnd, 6);
            QVERIFY(seis[0] == QStringLiteral("milímetro") || seis[0] == QStringLiteral("hectómetro"));
            QCOMPARE(seis.mid(1, 3),
                     (QStringList{QStringLiteral("decámetro"), QStringLiteral("metro"), QStringLiteral("decímetro")}));
            QVERIFY(seis[4] == QStringLiteral("centímetro") || seis[4] == QStringLiteral("kilómetro"));
            // The first and sixth names are milímetro and hectómetro in either order, and four
            // cycles are checked to show that each rebuild keeps the pattern.
            QCOMPARE(QSet<QString>({seis[0], seis[5]}),
                     (QSet<QString>{QStringLiteral("milímetro"), QStringLiteral("hectómetro")}));
        }
    }

    void barajaConElRndDelDibujo()
    {
        // Distance one: k = Int(Rnd * h) + 1 swaps k and k - 1. Rnd 0 always
        // swaps 0 and 1, 5000 times (an even number): the order stays.
        BolsaUnidades lista(1);
        kv::ScriptedRandom rnd;
        for (int i = 0; i < 5000; ++i)
            rnd.Push(0.0);
        lista.Prepara({false, false, false, false, true}, rnd);
        // Prepara must consume exactly the 5000 pushed values and leave magnitude 4's six codes,
        // 40 to 45, in order.
        QCOMPARE(lista.Codigos(), (std::vector<std::int16_t>{40, 41, 42, 43, 44, 45}));
        QCOMPARE(rnd.Remaining(), 0u);
        // The last entry is never given; after five the pool is rebuilt.
        QCOMPARE(lista.Toma({false, false, false, false, true}, rnd), std::optional<std::int16_t>(44));
    }

    void sinMagnitudes()
    {
        BolsaUnidades lista(1);
        kv::ScriptedRandom rnd;
        lista.Prepara({false, false, false, false, false}, rnd);
        // With no magnitude chosen, the pool holds the single entry -1 and every Toma returns
        // nothing, however often it is called.
        QCOMPARE(lista.Codigos(), std::vector<std::int16_t>{-1});
        QVERIFY(!lista.Toma({false, false, false, false, false}, rnd));
        QVERIFY(!lista.Toma({false, false, false, false, false}, rnd));
    }

    void plural_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<QString>("plural");
        // The plural adds s or es to each word before a parenthesis, leaves the parenthesised part
        // alone, and returns the name unchanged for a count of one.
        QTest::newRow("metro cuadrado") << "metro cuadrado" << 2 << "metros cuadrados";
        QTest::newRow("kilómetro cuadrado") << "kilómetro cuadrado" << 9 << "kilómetros cuadrados";
        QTest::newRow("mes") << "mes (28d)" << 3 << "meses (28d)";
        QTest::newRow("uno") << "hora" << 1 << "hora";
        QTest::newRow("día") << "día" << 2 << "días";
        QTest::newRow("uno cuadrado") << "metro cuadrado" << 1 << "metro cuadrado";
    }
    void plural()
    {
        QFETCH(QString, nombre);
        QFETCH(int, cuenta);
        QFETCH(QString, plural);
        QCOMPARE(PluralUnidad(nombre, cuenta), plural);
    }

    void normaliza_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("normal");
        // Accents are stripped in both cases; the first dot becomes a blank and only then is the
        // text trimmed, so "km." gives "km" and " a.b.c " gives "a b.c", while text with no dot
        // keeps its blanks.
        QTest::newRow("acentos") << "MILÍMETRO áéíóú" << "MILIMETRO aeiou";
        QTest::newRow("punto final") << "km." << "km";
        QTest::newRow("punto dentro") << "k.m" << "k m";
        QTest::newRow("solo el primero") << " a.b.c " << "a b.c";
        QTest::newRow("sin punto no recorta") << " m " << " m ";
    }
    void normaliza()
    {
        QFETCH(QString, texto);
        QFETCH(QString, normal);
        QCOMPARE(NormalizaTexto(texto), normal);
    }
};

// QTEST_MAIN creates the application object before the test slots run.
QTEST_MAIN(TestUnidades)
#include "test_unidades.moc"
