/*
 * Builds short word problems by filling sentence templates with names, nouns, containers and
 * numbers drawn from fixed lists. Entrada draws one entry of any list and clamps the index.
 * SorteoComun draws the pieces shared by both kinds in a fixed order. It also picks a template
 * that differs from the last one of the same kind, which it records in UltimaPlantilla.
 * ProblemaSuma and ProblemaResta join the pieces into text. Only the third sum template calls
 * Lugar, whose LugarMasculino flag is read right after to choose "otro" or "otra" and "los" or
 * "las".
 */
#include "kalvori2/core/historias.h"

#include <cstddef>

namespace kalvori2 {

namespace {

// The lists keep their design's oddities: "Jorge" twice (so it comes twice as
// often), "diego" and "beatriz" with a small initial.
const QString Chicos[] = {
    QStringLiteral("Antonio"), QStringLiteral("Bernardo"), QStringLiteral("César"),  QStringLiteral("diego"),
    QStringLiteral("Enrique"), QStringLiteral("Felipe"),   QStringLiteral("Gabriel"), QStringLiteral("Ignacio"),
    QStringLiteral("Juan"),    QStringLiteral("Luis"),     QStringLiteral("Manuel"),  QStringLiteral("Pedro"),
    QStringLiteral("Ricardo"), QStringLiteral("Sergio"),   QStringLiteral("Víctor"),  QStringLiteral("Álvaro"),
    QStringLiteral("Benito"),  QStringLiteral("Jorge"),    QStringLiteral("David"),   QStringLiteral("Ernesto"),
    QStringLiteral("Félix"),   QStringLiteral("Gustavo"),  QStringLiteral("Jorge"),   QStringLiteral("Leonardo"),
    QStringLiteral("Marcos"),  QStringLiteral("Pablo"),    QStringLiteral("Roberto"), QStringLiteral("Samuel"),
};

const QString Chicas[] = {
    QStringLiteral("Ana"),     QStringLiteral("beatriz"), QStringLiteral("Carmen"),   QStringLiteral("Delia"),
    QStringLiteral("Ester"),   QStringLiteral("Felisa"),  QStringLiteral("Gemma"),    QStringLiteral("Julia"),
    QStringLiteral("Lorena"),  QStringLiteral("María"),   QStringLiteral("Noelia"),   QStringLiteral("Paloma"),
    QStringLiteral("Rebeca"),  QStringLiteral("Sara"),    QStringLiteral("Teresa"),   QStringLiteral("Virginia"),
    QStringLiteral("Zulema"),  QStringLiteral("Alicia"),  QStringLiteral("Belén"),    QStringLiteral("Nerea"),
    QStringLiteral("Rosa"),
};

// Singular nouns; the plural adds "s" (every one ends in a vowel).
const QString Masculinos[] = {
    QStringLiteral("euro"),    QStringLiteral("bollo"),     QStringLiteral("cesto"),   QStringLiteral("anillo"),
    QStringLiteral("espejo"),  QStringLiteral("folio"),     QStringLiteral("gato"),    QStringLiteral("helado"),
    QStringLiteral("juguete"), QStringLiteral("bolígrafo"), QStringLiteral("llavero"), QStringLiteral("billete"),
    QStringLiteral("martillo"), QStringLiteral("osito"),    QStringLiteral("periódico"), QStringLiteral("queso"),
    QStringLiteral("lapicero"), QStringLiteral("saco"),     QStringLiteral("tomate"),  QStringLiteral("vaso"),
    QStringLiteral("aguacate"), QStringLiteral("zapato"),
};

const QString Femeninos[] = {
    QStringLiteral("almohada"), QStringLiteral("botella"), QStringLiteral("cestita"), QStringLiteral("diadema"),
    QStringLiteral("canica"),   QStringLiteral("fruta"),   QStringLiteral("galleta"), QStringLiteral("hogaza"),
    QStringLiteral("jarra"),    QStringLiteral("lámina"),  QStringLiteral("llave"),   QStringLiteral("moneda"),
    QStringLiteral("novela"),   QStringLiteral("patata"),  QStringLiteral("toalla"),  QStringLiteral("rosa"),
    QStringLiteral("sortija"),  QStringLiteral("turquesa"), QStringLiteral("uva"),    QStringLiteral("violeta"),
    QStringLiteral("zapatilla"),
};

// Entries 1 to 5 are feminine, 6 to 10 masculine.
const QString Lugares[] = {
    QStringLiteral("una caja"),   QStringLiteral("una mesa"),  QStringLiteral("una habitación"),
    QStringLiteral("una cesta"),  QStringLiteral("una estantería"), QStringLiteral("un armario"),
    QStringLiteral("un cajón"),   QStringLiteral("un cubo"),   QStringLiteral("un estante"),
    QStringLiteral("un bolso"),
};
// The 1-based position of "un armario", the first masculine container.
constexpr int PrimerLugarMasculino = 6;

// Int(Rnd * n) + 1, kept within 1..n whatever the source gives.
template <std::size_t N> const QString& Entrada(kv::RandomSource& rnd, const QString (&lista)[N])
{
    const int i = kv::Draw(rnd, int(N), 1);
    // A draw outside 1..N is clamped, so a source that returns 1.0 (index N + 1) still reads the
    // last entry.
    return lista[std::size_t(i < 1 ? 1 : i > int(N) ? int(N) : i) - 1];
}

QString N(int n) { return QString::number(n); }

} // namespace

// Both story numbers come from here, 1 to 20 each.
int NumeroAlAzar(kv::RandomSource& rnd) { return kv::Draw(rnd, 20, 1); }
QString NombreChico(kv::RandomSource& rnd) { return Entrada(rnd, Chicos); }
QString NombreChica(kv::RandomSource& rnd) { return Entrada(rnd, Chicas); }
QString ObjetoMasculino(kv::RandomSource& rnd) { return Entrada(rnd, Masculinos); }
QString ObjetoFemenino(kv::RandomSource& rnd) { return Entrada(rnd, Femeninos); }

QString Historias::Lugar(kv::RandomSource& rnd)
{
    const QString& lugar = Entrada(rnd, Lugares);
    // The pointer difference gives the 0-based index. "una estantería" at 4 gives 5, which is
    // feminine; "un armario" at 5 gives 6, which is masculine.
    LugarMasculino = &lugar - Lugares + 1 >= PrimerLugarMasculino;
    return lugar;
}

// What both kinds of story draw before their own pieces.
struct Historias::Reparto {
    // p and q are the two story numbers, N1 and N2 the two names, and O the object noun.
    int p = 1, q = 1;
    QString N1, N2;
    QString O;
    QChar g;   // gender ending: 'o' masculine, 'a' feminine
    int t = 1; // template 1 to 3
};

// The draws happen in the order p, q, character order, both names, gender, noun and template. A
// scripted source therefore fixes the whole story, and reordering these lines changes every story
// it gives.
Historias::Reparto Historias::SorteoComun(kv::RandomSource& rnd, std::int16_t tipo)
{
    Reparto r;
    r.p = NumeroAlAzar(rnd);
    r.q = NumeroAlAzar(rnd);
    // Below 0.5 the first character is a boy and the second a girl.
    if (rnd.Rnd() < 0.5) {
        r.N1 = NombreChico(rnd);
        r.N2 = NombreChica(rnd);
    } else {
        r.N1 = NombreChica(rnd);
        r.N2 = NombreChico(rnd);
    }
    const bool masculino = rnd.Rnd() < 0.5;
    r.O = masculino ? ObjetoMasculino(rnd) : ObjetoFemenino(rnd);
    // The ending is spliced into "Cuant_s" and "cuánt_s", and it decides whether the sum's first
    // template writes "un" or "una".
    r.g = masculino ? u'o' : u'a';

    // Drawn again while it repeats the last template of this kind. A source
    // stuck on one value would never let go, so after many tries the next
    // template in turn is taken.
    std::int16_t& ultima = UltimaPlantilla[std::size_t(tipo)];
    int t = kv::Draw(rnd, 3, 1);
    for (int intento = 0; t == ultima && intento < 64; ++intento)
        t = kv::Draw(rnd, 3, 1);
    // The fallback also covers a draw outside 1 to 3. It takes the next template in turn: ultima 3
    // gives 3 % 3 + 1 = 1, and ultima 0 (the first story) gives 1.
    if (t == ultima || t < 1 || t > 3)
        t = ultima % 3 + 1;
    // Each kind keeps its own last template, so a sum never limits the next subtraction.
    ultima = std::int16_t(t);
    r.t = t;
    return r;
}

// The kind is drawn before any piece of the story.
Historia Historias::GeneraHistoria(kv::RandomSource& rnd)
{
    // The kind is read in single precision: 0.49999999 reads as 0.5.
    if (float(rnd.Rnd()) < 0.5f)
        return {HistoriaSuma, ProblemaSuma(rnd)};
    return {HistoriaResta, ProblemaResta(rnd)};
}

QString Historias::ProblemaSuma(kv::RandomSource& rnd)
{
    const Reparto r = SorteoComun(rnd, HistoriaSuma);
    // a and b are p and q as drawn; a sum needs no ordering.
    const int a = r.p, b = r.q;
    switch (r.t) {
    case 1:
        // The character leaves home with one object: a is not used.
        return r.N1 + QStringLiteral(" sale de casa con un") + (r.g == u'a' ? QStringLiteral("a") : QString())
            + QStringLiteral(" ") + r.O + QStringLiteral(" y por el camino se encuentra ") + N(b)
            + QStringLiteral(" más. ¿Cuant") + r.g + QStringLiteral("s tiene al final?");
    // The noun takes a plural "s" unless a is 1, and b is written without its noun.
    case 2:
        return r.N1 + QStringLiteral(" tiene ") + N(a) + QStringLiteral(" ") + r.O
            + (a == 1 ? QStringLiteral(" ") : QStringLiteral("s ")) + QStringLiteral("y ") + r.N2
            + QStringLiteral(" tiene ") + N(b) + QStringLiteral(". ¿cuánt") + r.g
            + QStringLiteral("s tienen entre los dos?");
    default: {
        // Lugar is the last draw of the story. It sets LugarMasculino, which the rest of the
        // sentence reads.
        const QString L = Lugar(rnd);
        return QStringLiteral("En ") + L + QStringLiteral(" hay ") + N(a) + QStringLiteral(" ") + r.O
            + (a == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" y en otr")
            + (LugarMasculino ? QStringLiteral("o") : QStringLiteral("a")) + QStringLiteral(" hay ") + N(b)
            + QStringLiteral(". ¿Cuant") + r.g + QStringLiteral("s hay entre ")
            + (LugarMasculino ? QStringLiteral("los") : QStringLiteral("las")) + QStringLiteral(" dos?");
    }
    }
}

QString Historias::ProblemaResta(kv::RandomSource& rnd)
{
    const Reparto r = SorteoComun(rnd, HistoriaResta);
    // M is always above m: equal numbers give M = p + 1.
    int M = r.p > r.q ? r.p : r.q;
    const int m = r.p > r.q ? r.q : r.p;
    if (r.p == r.q)
        M = r.p + 1;
    switch (r.t) {
    // M is at least 2, so the noun after it always takes "s". The verb agrees with m: "pierde" for
    // 1, "pierden" otherwise.
    case 1:
        return r.N1 + QStringLiteral(" sale de casa con ") + N(M) + QStringLiteral(" ") + r.O + QStringLiteral("s")
            + QStringLiteral(" y por el camino se le pierde") + (m == 1 ? QString() : QStringLiteral("n"))
            + QStringLiteral(" ") + N(m) + QStringLiteral(". ¿Cuant") + r.g + QStringLiteral("s tiene al final?");
    // The question asks how many more N1 has, which is M - m.
    case 2:
        return r.N1 + QStringLiteral(" tiene ") + N(M) + QStringLiteral(" ") + r.O + QStringLiteral("s ")
            + QStringLiteral("y ") + r.N2 + QStringLiteral(" tiene ") + N(m) + QStringLiteral(". ¿cuánt") + r.g
            + QStringLiteral("s ") + r.O + QStringLiteral("s") + QStringLiteral(" más   tiene ") + r.N1
            + QStringLiteral(" que ") + r.N2 + QStringLiteral("?");
    // Here N1 holds the smaller number m and the question asks how many fewer, so the answer is
    // still M - m.
    default:
        return r.N1 + QStringLiteral(" tiene ") + N(m) + QStringLiteral(" ") + r.O
            + (m == 1 ? QStringLiteral(" ") : QStringLiteral("s ")) + QStringLiteral("y ") + r.N2
            + QStringLiteral(" tiene ") + N(M) + QStringLiteral(". ¿cuánt") + r.g + QStringLiteral("s ") + r.O
            + QStringLiteral("s") + QStringLiteral(" menos   tiene ") + r.N1 + QStringLiteral(" que ") + r.N2
            + QStringLiteral("?");
    }
}

} // namespace kalvori2
