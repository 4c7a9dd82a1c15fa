/*
 * Keeps the program-wide unit tables and the helpers built on them. CargaUnidades copies the five
 * built-in lists into the name and factor arrays. NombreUnidad and FactorUnidad only read those
 * arrays, so names are empty and factors zero until it has run. BolsaUnidades builds its pool from
 * those names, so the tables must be loaded first. PluralUnidad and NormalizaTexto work on text
 * alone.
 */
#include "kalvori6/core/unidades.h"

#include "common/core/text.h"

#include <algorithm>
#include <utility>

namespace kalvori6 {

namespace {

QString gNombre[NumMagnitudes][2][NumUnidades];
// The base units are metre, litre, gram, square metre and hour, each with factor 1; e.g.
// gFactor[0][6] is 1000, the kilometre.
double gFactor[NumMagnitudes][NumUnidades];

struct Unidad {
    const char16_t* nombre;
    const char16_t* abreviatura;
    double factor;
};

// Units 0 to 6 of each magnitude; the rest are empty with factor 1.
const Unidad* Tabla(int m)
{
    static const Unidad longitud[] = {{u"milímetro", u"mm", 0.001}, {u"centímetro", u"cm", 0.01},
                                      {u"decímetro", u"dm", 0.1},   {u"metro", u"m", 1},
                                      {u"decámetro", u"dam", 10},   {u"hectómetro", u"hm", 100},
                                      {u"kilómetro", u"km", 1000}};
    static const Unidad capacidad[] = {{u"mililitro", u"ml", 0.001}, {u"centilitro", u"cl", 0.01},
                                       {u"decilitro", u"dl", 0.1},   {u"litro", u"l", 1},
                                       {u"decalitro", u"dal", 10},   {u"hectolitro", u"hl", 100},
                                       {u"kilolitro", u"kl", 1000}};
    static const Unidad masa[] = {{u"miligramo", u"mg", 0.001}, {u"centigramo", u"cg", 0.01},
                                  {u"decigramo", u"dg", 0.1},   {u"gramo", u"g", 1},
                                  {u"decagramo", u"dag", 10},   {u"hectogramo", u"hg", 100},
                                  {u"kilogramo", u"kg", 1000}};
    static const Unidad superficie[] = {
        {u"milímetro cuadrado", u"mm2", 0.000001}, {u"centímetro cuadrado", u"cm2", 0.0001},
        {u"decímetro cuadrado", u"dm2", 0.01},     {u"metro cuadrado", u"m2", 1},
        {u"decámetro cuadrado", u"dam2", 100},     {u"hectómetro cuadrado", u"hm2", 10000},
        {u"kilómetro cuadrado", u"km2", 1000000}};
    // Time has its full names as abbreviations, only the month differs; its
    // two smallest factors are computed, not written as rounded decimals.
    static const Unidad tiempo[] = {{u"segundo", u"segundo", 1.0 / 3600}, {u"minuto", u"minuto", 1.0 / 60},
                                    {u"hora", u"hora", 1},                {u"día", u"día", 24},
                                    {u"semana", u"semana", 168},          {u"mes (28d)", u"mes(28d)", 672},
                                    {u"", u"", 1}};
    static const Unidad* const tablas[] = {longitud, capacidad, masa, superficie, tiempo};
    return tablas[m];
}

} // namespace

void CargaUnidades()
{
    for (int m = 0; m < NumMagnitudes; ++m)
        for (int u = 0; u < NumUnidades; ++u) {
            const bool hay = u < 7;
            // Units 7 and 8 get an empty name and factor 1. Empty names mark missing units, so
            // time, whose row 6 is also empty, has six units.
            const Unidad& x = hay ? Tabla(m)[u] : Unidad{u"", u"", 1};
            gNombre[m][NombreCompleto][u] = QString::fromUtf16(x.nombre);
            gNombre[m][Abreviatura][u] = QString::fromUtf16(x.abreviatura);
            gFactor[m][u] = x.factor;
        }
}

const QString& NombreUnidad(int m, int forma, int u)
{
    // The indices are not checked: m 0 to 4, forma 0 or 1 and u 0 to 8 are the caller's duty.
    return gNombre[m][forma][u];
}

double FactorUnidad(int m, int u)
{
    return gFactor[m][u];
}

void Intercambia(std::int16_t& a, std::int16_t& b)
{
    std::swap(a, b);
}

void BolsaUnidades::Prepara(const Marcas& marcadas, kv::RandomSource& rnd)
{
    // Each checked magnitude m adds its non-empty units as codes m * 10 + u, smallest first; e.g.
    // Longitud and Masa give 0 to 6 and then 20 to 26.
    codigos_.clear();
    for (int m = 0; m < int(marcadas.size()); ++m)
        if (marcadas[m])
            for (int u = 0; u < NumUnidades; ++u)
                if (!NombreUnidad(m, NombreCompleto, u).isEmpty())
                    codigos_.push_back(CodigoUnidad(m, u));
    // -1 marks a pool that Toma treats as empty.
    if (codigos_.empty()) {
        codigos_.push_back(-1);
        return;
    }
    const int h = int(codigos_.size()) - 1;
    if (h < distancia_)
        return;
    for (int i = 0; i < 5000; ++i) {
        const int j = kv::Draw(rnd, h - distancia_ + 1, distancia_);
        std::swap(codigos_[j], codigos_[j - distancia_]);
    }
}

std::optional<std::int16_t> BolsaUnidades::Toma(const Marcas& marcadas, kv::RandomSource& rnd)
{
    // The pool starts as {-1}, so the first call builds it. A round of n codes then yields n - 1
    // of them, from index n - 2 down to 0, before the next rebuild.
    if (codigos_.size() <= 1)
        Prepara(marcadas, rnd);
    if (codigos_.size() <= 1)
        return std::nullopt;
    codigos_.pop_back();
    return codigos_.back();
}

QString PluralUnidad(const QString& nombre, int cuenta)
{
    if (cuenta == 1)
        return nombre;
    // p is one past the start of "cuadrado", so 0 means absent. E.g. for "metro cuadrado": p = 7,
    // s = "metro cuadrados" and corte = 5, which gives "metro" + "s" + " cuadrados".
    const qsizetype p = nombre.indexOf(QStringLiteral("cuadrado")) + 1;
    if (p > 0) {
        const QString s = nombre + u's';
        const qsizetype corte = std::max<qsizetype>(0, p - 2);
        return s.left(corte) + u's' + s.mid(corte);
    }
    if (nombre.contains(QStringLiteral("mes")))
        return QStringLiteral("meses (28d)");
    return nombre + u's';
}

QString NormalizaTexto(QString texto)
{
    static const QString con = QStringLiteral("áéíóúÁÉÍÓÚ");
    static const QString sin = QStringLiteral("aeiouAEIOU");
    for (int i = 0; i < con.size(); ++i)
        texto.replace(con[i], sin[i]);
    const qsizetype punto = texto.indexOf(u'.');
    // Only the first stop is replaced: "3 km." gives "3 km " and then "3 km". With no stop, the
    // blanks at the ends stay.
    if (punto >= 0) {
        texto[punto] = u' ';
        texto = kv::Trim(texto).toString();
    }
    return texto;
}

} // namespace kalvori6
