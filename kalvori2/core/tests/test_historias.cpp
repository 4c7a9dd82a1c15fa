// The stories of "Más o menos" from scripted random numbers: each template,
// both genders, the singulars after 1, equal numbers in a subtraction, the
// kind read in single precision, and the memory of the last template.

#include "kalvori2/core/historias.h"

#include <QtTest>

using kalvori2::Historia;
using kalvori2::Historias;
using Aleatorios = QList<double>;

namespace {

// The Rnd that draws entry i (from 1) of a list of n with Int(Rnd * n) + 1.
double E(int i, int n) { return (i - 0.5) / n; }
// Shortcuts for each list size: 20 numbers, 28 and 21 names, 22 and 21 objects, 3 templates and 10
// containers; e.g. Num(3) = 2.5 / 20 = 0.125 and Int(0.125 * 20) + 1 = 3.
double Num(int v) { return E(v, 20); }
double Chico(int i) { return E(i, 28); }
double Chica(int i) { return E(i, 21); }
double Masc(int i) { return E(i, 22); }
double Fem(int i) { return E(i, 21); }
double Plantilla(int t) { return E(t, 3); }
double Lugar(int i) { return E(i, 10); }
// Fixed draws for binary choices, kept well away from 0.5 on either side so that only the
// single-precision rows probe the threshold.
constexpr double Suma = 0.1, Resta = 0.9;
constexpr double ChicoPrimero = 0.2, ChicaPrimera = 0.7;
constexpr double Masculino = 0.2, Femenino = 0.7;

// Loads the values in order into a scripted source, so each test reads as the sequence of draws
// the story makes.
kv::ScriptedRandom Guion(const Aleatorios& valores)
{
    kv::ScriptedRandom rnd;
    for (double v : valores)
        rnd.Push(v);
    return rnd;
}

// A source stuck on one value.
class Fijo final : public kv::RandomSource {
public:
    // Every call to Rnd returns this same value.
    explicit Fijo(double v) : v_(v) {}
    // Seeding has no effect, so the source never moves away from its value.
    void Randomize(double) override {}
    double Rnd() override { return v_; }

private:
    double v_;
};

} // namespace

class TestHistorias : public QObject {
    Q_OBJECT

private slots:
    void historias_data();
    void historias();
    void plantillaNoSeRepite();
    void fuenteAtascada();
    void listasCompletas();
};

void TestHistorias::historias_data()
{
    // Columns: the draws in the order the story takes them, the expected kind (0 for sums, 1 for
    // subtractions in these rows) and the full text.
    QTest::addColumn<Aleatorios>("aleatorios");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("texto");

    // Kind; p, q; characters and their names; object and noun; template;
    // container (third sum template only).
    QTest::newRow("suma 1, masculino")
        << Aleatorios{Suma, Num(3), Num(5), ChicoPrimero, Chico(12), Chica(9), Masculino, Masc(7), Plantilla(1)}
        << 0 << "Pedro sale de casa con un gato y por el camino se encuentra 5 más. ¿Cuantos tiene al final?";
    // A feminine object changes the article and the question together: "una galleta" and
    // "¿Cuantas".
    QTest::newRow("suma 1, femenino")
        << Aleatorios{Suma, Num(20), Num(1), ChicaPrimera, Chica(1), Chico(2), Femenino, Fem(7), Plantilla(1)}
        << 0 << "Ana sale de casa con una galleta y por el camino se encuentra 1 más. ¿Cuantas tiene al final?";
    // A first number of 1 puts the noun in the singular ("1 gato"), while the second number keeps
    // the plural question.
    QTest::newRow("suma 2, a = 1")
        << Aleatorios{Suma, Num(1), Num(6), ChicoPrimero, Chico(25), Chica(9), Masculino, Masc(7), Plantilla(2)}
        << 0 << "Marcos tiene 1 gato y Lorena tiene 6. ¿cuántos tienen entre los dos?";
    // Entry 4 of the NombreChico list is written in lowercase and is used as it comes.
    QTest::newRow("suma 2, femenino, nombre con minúscula")
        << Aleatorios{Suma, Num(4), Num(2), ChicoPrimero, Chico(4), Chica(8), Femenino, Fem(12), Plantilla(2)}
        << 0 << "diego tiene 4 monedas y Julia tiene 2. ¿cuántas tienen entre los dos?";
    // Only the third sum template draws a container, which adds one more value to the script; its
    // gender picks "un" and "otro".
    QTest::newRow("suma 3, contenedor masculino, a = 1")
        << Aleatorios{Suma, Num(1), Num(8), ChicoPrimero, Chico(1), Chica(1), Masculino, Masc(16), Plantilla(3),
                      Lugar(6)}
        << 0 << "En un armario hay 1 queso y en otro hay 8. ¿Cuantos hay entre los dos?";
    QTest::newRow("suma 3, contenedor femenino")
        << Aleatorios{Suma, Num(12), Num(20), ChicaPrimera, Chica(3), Chico(3), Femenino, Fem(19), Plantilla(3),
                      Lugar(3)}
        << 0 << "En una habitación hay 12 uvas y en otra hay 20. ¿Cuantas hay entre las dos?";
    // Here the larger number (9) comes first and the loss of 1 stays singular: "se le pierde 1".
    QTest::newRow("resta 1, m = 1")
        << Aleatorios{Resta, Num(1), Num(9), ChicoPrimero, Chico(12), Chica(1), Masculino, Masc(2), Plantilla(1)}
        << 1 << "Pedro sale de casa con 9 bollos y por el camino se le pierde 1. ¿Cuantos tiene al final?";
    QTest::newRow("resta 1, femenino")
        << Aleatorios{Resta, Num(15), Num(4), ChicaPrimera, Chica(2), Chico(16), Femenino, Fem(2), Plantilla(1)}
        << 1 << "beatriz sale de casa con 15 botellas y por el camino se le pierden 4. ¿Cuantas tiene al final?";
    // With equal draws the first number is raised by one (7 becomes 8), so the difference asked
    // for is 1 rather than 0.
    QTest::newRow("resta 2, números iguales")
        << Aleatorios{Resta, Num(7), Num(7), ChicaPrimera, Chica(10), Chico(23), Masculino, Masc(19), Plantilla(2)}
        << 1 << "María tiene 8 tomates y Jorge tiene 7. ¿cuántos tomates más   tiene María que Jorge?";
    // The same rule holds at the top of the range: 20 and 20 become 21 and 20.
    QTest::newRow("resta 2, femenino")
        << Aleatorios{Resta, Num(20), Num(20), ChicoPrimero, Chico(15), Chica(21), Femenino, Fem(14), Plantilla(2)}
        << 1 << "Víctor tiene 21 patatas y Rosa tiene 20. ¿cuántas patatas más   tiene Víctor que Rosa?";
    // The third subtraction template puts the smaller number first and asks for "menos".
    QTest::newRow("resta 3, m = 1")
        << Aleatorios{Resta, Num(5), Num(1), ChicoPrimero, Chico(28), Chica(20), Masculino, Masc(7), Plantilla(3)}
        << 1 << "Samuel tiene 1 gato y Nerea tiene 5. ¿cuántos gatos menos   tiene Samuel que Nerea?";
    QTest::newRow("resta 3, femenino")
        << Aleatorios{Resta, Num(2), Num(11), ChicaPrimera, Chica(21), Chico(16), Femenino, Fem(21), Plantilla(3)}
        << 1 << "Rosa tiene 2 zapatillas y Álvaro tiene 11. ¿cuántas zapatillas menos   tiene Rosa que Álvaro?";
    // 0.49999999 is 0.5 in single precision: a subtraction.
    QTest::newRow("tipo en precisión simple")
        << Aleatorios{0.49999999, Num(3), Num(4), ChicoPrimero, Chico(9), Chica(4), Masculino, Masc(1), Plantilla(2)}
        << 1 << "Juan tiene 4 euros y Delia tiene 3. ¿cuántos euros más   tiene Juan que Delia?";
    // 0.4999999 stays below 0.5 even in single precision, so the same draws make a sum with the
    // numbers in the order drawn.
    QTest::newRow("tipo justo por debajo")
        << Aleatorios{0.4999999, Num(3), Num(4), ChicoPrimero, Chico(9), Chica(4), Masculino, Masc(1), Plantilla(2)}
        << 0 << "Juan tiene 3 euros y Delia tiene 4. ¿cuántos tienen entre los dos?";
}

void TestHistorias::historias()
{
    QFETCH(Aleatorios, aleatorios);
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    // The story must take exactly these values in this order; a leftover or a missing value would
    // shift every later choice.
    kv::ScriptedRandom rnd = Guion(aleatorios);
    Historias h;
    const Historia r = h.GeneraHistoria(rnd);
    QCOMPARE(r.texto, texto);
    QCOMPARE(int(r.tipo), tipo);
    QCOMPARE(rnd.Remaining(), std::size_t(0)); // every draw taken, in order
}

void TestHistorias::plantillaNoSeRepite()
{
    // Sum 2, subtraction 2 (another kind may repeat it), then a sum whose
    // template comes 2 again: drawn anew, it is 3.
    const Aleatorios comunes{Num(3), Num(4), ChicoPrimero, Chico(9), Chica(4), Masculino, Masc(1)};
    kv::ScriptedRandom rnd;
    Historias h;
    rnd.Push(Suma);
    for (double v : comunes)
        rnd.Push(v);
    rnd.Push(Plantilla(2));
    QCOMPARE(h.GeneraHistoria(rnd).texto, QStringLiteral("Juan tiene 3 euros y Delia tiene 4. ¿cuántos tienen entre los dos?"));
    rnd.Push(Resta);
    for (double v : comunes)
        rnd.Push(v);
    rnd.Push(Plantilla(2));
    // A subtraction may take template 2 right after a sum did, because the last template is
    // remembered per kind.
    QCOMPARE(h.GeneraHistoria(rnd).tipo, kalvori2::HistoriaResta);
    // Index 0 holds the last sum template and index 1 the last subtraction template.
    QCOMPARE(h.UltimaPlantilla, (std::array<std::int16_t, 2>{2, 2}));
    rnd.Push(Suma);
    for (double v : comunes)
        rnd.Push(v);
    // The third sum redraws while the template equals the last sum's: 2 and 2 are discarded, 3 is
    // kept, and Lugar(10) then picks the container.
    rnd.Push({Plantilla(2), Plantilla(2), Plantilla(3), Lugar(10)});
    QCOMPARE(h.GeneraHistoria(rnd).texto,
             QStringLiteral("En un bolso hay 3 euros y en otro hay 4. ¿Cuantos hay entre los dos?"));
    QCOMPARE(rnd.Remaining(), std::size_t(0));
    QCOMPARE(h.UltimaPlantilla, (std::array<std::int16_t, 2>{3, 2}));
    // The chosen container, "un bolso", is masculine.
    QVERIFY(h.LugarMasculino);
}

void TestHistorias::fuenteAtascada()
{
    // A source stuck on 0 always draws template 1: after the first story the
    // next one still ends, with another template.
    Fijo cero(0.0);
    Historias h;
    // A draw of 0 picks entry 1 of every list and the sum kind, so this story uses template 1.
    QCOMPARE(h.GeneraHistoria(cero).texto,
             QStringLiteral("Antonio sale de casa con un euro y por el camino se encuentra 1 más. ¿Cuantos tiene al final?"));
    // Although every redraw returns 1 again, the call still returns, and the new story uses
    // template 2.
    const Historia otra = h.GeneraHistoria(cero);
    QCOMPARE(h.UltimaPlantilla[0], std::int16_t(2));
    QCOMPARE(otra.texto, QStringLiteral("Antonio tiene 1 euro y Ana tiene 1. ¿cuántos tienen entre los dos?"));
}

void TestHistorias::listasCompletas()
{
    // The last entry of each list is reached, and a Rnd just below 1 stays
    // inside the lists.
    kv::ScriptedRandom rnd = Guion({0.9999999999, 0.9999999999, 0.9999999999, 0.9999999999, 0.9999999999});
    QCOMPARE(kalvori2::NumeroAlAzar(rnd), 20);
    QCOMPARE(kalvori2::NombreChico(rnd), QStringLiteral("Samuel"));
    QCOMPARE(kalvori2::NombreChica(rnd), QStringLiteral("Rosa"));
    QCOMPARE(kalvori2::ObjetoMasculino(rnd), QStringLiteral("zapato"));
    QCOMPARE(kalvori2::ObjetoFemenino(rnd), QStringLiteral("zapatilla"));
    // "Jorge" is entries 18 and 23.
    kv::ScriptedRandom jorge = Guion({Chico(18), Chico(23)});
    QCOMPARE(kalvori2::NombreChico(jorge), QStringLiteral("Jorge"));
    QCOMPARE(kalvori2::NombreChico(jorge), QStringLiteral("Jorge"));
}

QTEST_GUILESS_MAIN(TestHistorias)
#include "test_historias.moc"
