/*
 * Writes numbers in Spanish words by splitting them into eight three-digit groups, units group
 * first, and sending each one through PalabrasGrupo. Palabras reads groups 0 and 1 with the
 * caller's LecturaNumero, then prepends each higher pair as a count of millions, billions or
 * trillions. The fraction functions choose that reading and add "menos ", "avo" and the plural
 * "s".
 */
#include "common/core/letras.h"

#include "common/core/numbers.h"

#include <cmath>

namespace kv {

const std::array<QStringView, 21> Unidades = {
    u"",          u"uno",        u"dos",       u"tres",       u"cuatro",   u"cinco",  u"seis",
    u"siete",     u"ocho",       u"nueve",     u"diez",       u"once",     u"doce",   u"trece",
    u"catorce",   u"quince",     u"dieciséis", u"diecisiete", u"dieciocho", u"diecinueve", u"veinte",
};
const std::array<QStringView, 11> Decenas = {
    u"",        u"diez",    u"veinte",  u"treinta", u"cuarenta", u"cincuenta",
    u"sesenta", u"setenta", u"ochenta", u"noventa", u"cien",
};
const std::array<QStringView, 11> DecenasY = {
    u"",           u"dieci",      u"veinti",     u"treinta y ", u"cuarenta y ", u"cincuenta y ",
    u"sesenta y ", u"setenta y ", u"ochenta y ", u"noventa y ", u"ciento ",
};
const std::array<QStringView, 12> Centenas = {
    u"",             u"ciento ",      u"doscientos ",   u"trescientos ",
    u"cuatrocientos ", u"quinientos ", u"seiscientos ",  u"setecientos ",
    u"ochocientos ", u"novecientos ", u"mil",           u"cien",
};
const std::array<QStringView, 8> EscalaGrupo = {
    u"", u" mil ", u" millones ", u" mil ", u" billones ", u" mil ", u" trillones ", u" mil ",
};
const std::array<QStringView, 8> GrupoUno = {
    u"uno",           u"mil ",       u"un millón ",  u"mil millones ",
    u"un billón ",    u"mil billones ", u"un trillón ", u"mil trillones ",
};

const std::array<QStringView, 21> Ordinales = {
    u"",           u"entero",      u"medio",       u"tercio",        u"cuarto",        u"quinto",
    u"Sexto",      u"séptimo",     u"octavo",      u"noveno",        u"décimo",        u"onceavo",
    u"doceavo",    u"treceavo",    u"catorceavo",  u"quinceavo",     u"dieciseisavo",  u"diecisieteavo",
    u"dieciochoavo", u"diecinueveavo", u"veinteavo",
};

// Does nothing; the arrays above are constant data.
void CargaPalabras()
{
    // The tables are filled at compile time.
}

double CalculaCociente(double a, double b)
{
    return std::floor(a / b);
}

double CalculaResto(double a, double b)
{
    // Example: a = -7, b = 3. The quotient is floor(-2.33) = -3 and the remainder is -7 + 9 = 2.
    return a - CalculaCociente(a, b) * b;
}

namespace {

constexpr int kGrupos = 8;
using Grupos = std::array<int, kGrupos>; // each 0..1000, units group first

// The words of group g at position 0 or 1 of a section.
QString PalabrasGrupo(int g, int posicion, const LecturaNumero& lectura)
{
    if (g == 0)
        return {};
    // Only positions 0 and 1 come here. Position 0 gives lectura.uno ("uno" or "un") and position
    // 1 gives "mil ", so 1 001 with "un" reads "mil un".
    if (g == 1 && lectura.grupoUno)
        return (posicion == 0 ? lectura.uno : GrupoUno[posicion]).toString();
    const int c = g / 100;
    const int r = g % 100;
    const auto& unidades = *lectura.unidades;
    QString out;
    if (c >= 1)
        out += (c == 1 && r == 0) ? Centenas[11] : Centenas[c];
    if (r <= 20) {
        out += unidades[r];
    } else if (r % 10 != 0) {
        out += DecenasY[r / 10];
        out += unidades[r % 10];
    } else {
        out += Decenas[r / 10];
    }
    out += EscalaGrupo[posicion];
    return out;
}

// A six-digit section (its units group and its thousands group) as a number
// of its own.
QString PalabrasSeccion(int unidades, int miles, const LecturaNumero& lectura)
{
    return PalabrasGrupo(miles, 1, lectura) + PalabrasGrupo(unidades, 0, lectura);
}

QString Palabras(const Grupos& g, const LecturaNumero& lectura)
{
    QString text = PalabrasSeccion(g[0], g[1], lectura);
    // The counts of millions, billions and trillions, read as cardinals.
    static const LecturaNumero cardinal{};
    // Pairs (2,3), (4,5) and (6,7) are the millions, billions and trillions. 2 000 000 gives "dos"
    // and " millones ", and a count of 1 uses GrupoUno[2s], "un millón ".
    for (int s = 1; s < kGrupos / 2; ++s) {
        const int bajo = g[2 * s], alto = g[2 * s + 1];
        if (bajo == 0 && alto == 0)
            continue;
        if (bajo == 1 && alto == 0)
            text.prepend(GrupoUno[2 * s]);
        else
            text.prepend(PalabrasSeccion(bajo, alto, cardinal) + EscalaGrupo[2 * s].toString());
    }
    // Every group at 0, so 0 and negative doubles, which the loops never split, read "cero".
    return text.isEmpty() ? QStringLiteral("cero") : text;
}

} // namespace

QString ConvierteEnLetras(std::uint64_t n, const LecturaNumero& lectura)
{
    Grupos g{};
    // 2^64 - 1 needs seven groups, so eight are always enough.
    for (int k = 0; n > 0 && k < kGrupos; ++k) {
        g[k] = static_cast<int>(n % 1000);
        n /= 1000;
    }
    return Palabras(g, lectura);
}

QString ConvierteEnLetras(double n, const LecturaNumero& lectura)
{
    // Eight groups reach 10^24; a larger value would lose its top digits.
    if (std::isnan(n) || n >= 1e24)
        return {};
    Grupos g{};
    for (int k = 0; n > 0 && k < kGrupos; ++k) {
        // nearbyint rounds in the current rounding mode, half to even by default: 2 500.5 has
        // group 500.5, which becomes 500.
        g[k] = static_cast<int>(std::nearbyint(CalculaResto(n, 1000)));
        n = CalculaCociente(n, 1000);
    }
    return Palabras(g, lectura);
}

QString ConvierteEnLetras(double valor, bool ordinal, VarianteFraccion variante)
{
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e15)
        return Str(valor);
    static const LecturaNumero cardinal{.uno = u"un"};
    // A denominator up to 20: its units from Ordinales, and 1 is "entero".
    static const LecturaNumero tabla{.unidades = &Ordinales, .grupoUno = false};
    if (variante == VarianteFraccion::Entera)
        valor = std::nearbyint(valor);
    const bool menos = variante == VarianteFraccion::ConSigno && valor < 0;
    const double absoluto = menos ? -valor : valor;
    // Past the table the denominator is its cardinal words and "avo"; the
    // operation and signed variants say "avo" from 11 on.
    const bool avo = ordinal && (absoluto > 20 || (variante != VarianteFraccion::Entera && valor > 10));
    QString texto = ConvierteEnLetras(absoluto, ordinal && !avo ? tabla : cardinal);
    if (menos)
        texto.prepend(u"menos ");
    if (avo)
        texto += u"avo";
    return texto;
}

QString PalabrasFraccion(double numerador, double denominador, VarianteFraccion variante)
{
    // The plural test uses the unrounded value: 1.2 reads "un", since its group rounds to 1, yet
    // it is not 1, so it still takes "s".
    const bool uno = variante == VarianteFraccion::ConSigno ? std::fabs(numerador) == 1 : numerador == 1;
    QString texto = ConvierteEnLetras(numerador, false, variante) + u' ' + ConvierteEnLetras(denominador, true, variante);
    if (!uno)
        texto += u's';
    return texto;
}

} // namespace kv
