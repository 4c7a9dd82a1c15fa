#pragma once
// Whole numbers in Spanish cardinal words, with the word tables they are
// built from, and the whole quotient and remainder of two doubles.
//
// A number is split into three-digit groups (units, thousands, millions, ...).
// Below 10^9 every group takes its hundreds, its tens and units and the scale
// word of its position, and the highest group comes first. From 10^9 on the
// number is read in sections of six digits: the units section as below, then
// the count of millions, of billions and of trillions, each written as that
// count alone followed by " millones " (" billones ", " trillones "); a count
// of 1 is "un millón " ("un billón ", "un trillón ") and 0 says nothing.
// Below 10^9 both readings give the same words, blanks included: hundreds
// words end in a blank, scale words have one on each side, so 500 000 is
// "quinientos  mil " and 2 000 is "dos mil ". The compounds of 21 to 29 keep
// no accent ("veintidos") and "veintiuno" keeps its full form before a scale
// word ("veintiuno mil "). Zero and negative numbers are "cero".

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <type_traits>

namespace kv {

// The word tables, indexed as the converter reads them; entries that it
// never reads are kept all the same (Decenas(1), Centenas(10), ...).
extern const std::array<QStringView, 21> Unidades; // 0..20
extern const std::array<QStringView, 11> Decenas; // 1..10 (0 unused)
extern const std::array<QStringView, 11> DecenasY; // 1..10 (0 unused)
extern const std::array<QStringView, 12> Centenas; // 1..11 (0 unused)
// By the position of a three-digit group (0 units, 1 thousands, 2 millions,
// ... 7 thousands of trillions): its scale word, and the words of a group
// equal to 1.
extern const std::array<QStringView, 8> EscalaGrupo;
extern const std::array<QStringView, 8> GrupoUno;
// The words of a denominator from 0 to 20 ("", "entero", "medio", "tercio",
// ..., "Sexto", ..., "dieciseisavo", ..., "veinteavo"), as the course shows
// them: "Sexto" with its capital and "dieciseisavo" without its accent.
extern const std::array<QStringView, 21> Ordinales;

// The tables are constant data; a window that converts numbers still calls
// this from its load handler, before its first conversion.
void CargaPalabras();

// How the lowest groups are read. The cardinal reading is the default; the
// fraction words change the word of a units group equal to 1, or read the
// units of a denominator from their own table with no "group equal to 1"
// rule.
struct LecturaNumero {
    QStringView uno = u"uno"; // a units group equal to 1
    const std::array<QStringView, 21>* unidades = &Unidades; // units 0..20 of the lowest section
    bool grupoUno = true; // a group equal to 1 reads as the words of GrupoUno
};

// The words of an exact whole number (every 64-bit value).
QString ConvierteEnLetras(std::uint64_t n, const LecturaNumero& lectura = {});
// The words of a double: split with CalculaCociente and CalculaResto, each
// group rounded half to even (a group rounded up to 1000 reads "mil").
// Not-a-number and values of 10^24 and more (infinity included) give "".
QString ConvierteEnLetras(double n, const LecturaNumero& lectura = {});
// Whole numbers of other types read as exact numbers, not as doubles.
template <class T>
    requires std::is_integral_v<T>
QString ConvierteEnLetras(T n, const LecturaNumero& lectura = {})
{
    if (n <= 0)
        return ConvierteEnLetras(std::uint64_t{0}, lectura);
    return ConvierteEnLetras(static_cast<std::uint64_t>(n), lectura);
}

// Fractions in words: the numerator in cardinal words and the denominator as
// a partitive word ("un medio", "tres cuartos", "cinco doceavos").
//
// The cardinal reading is the one above with "un" for a units group equal
// to 1 (1 is "un", 1 001 "mil un", 21 still "veintiuno"). A denominator
// (the ordinal reading) is the Ordinales word of its value, or, past the
// table, its cardinal words followed by "avo" (21 "veintiunoavo", 300
// "trescientos avo", 1 000 "mil avo"). Each window that words fractions uses
// one variant:
enum class VarianteFraccion {
    // The sum, product and quotient windows: "avo" above 10 (16 is
    // "dieciséisavo"); a value of 0 or below is "cero".
    Operacion,
    // The difference window: a value below 0 is "menos " and the words of
    // its absolute value; "avo" when the value itself is above 10 or below
    // -20 (-13 is "menos treceavo", -25 "menos veinticincoavo").
    ConSigno,
    // The pictures and quantity windows, whose values are whole: the table
    // up to 20 (16 is "dieciseisavo"), "avo" above it (25 "veinticincoavo");
    // 0 or below is "cero".
    Entera,
};

// The words of `valor` in a fraction: as a numerator (ordinal false) or as
// a denominator (ordinal true). A value that is not finite, or of 10^15 or
// more in absolute value, is written in figures (Str).
QString ConvierteEnLetras(double valor, bool ordinal, VarianteFraccion variante);
// The words of one fraction: the numerator's words, a blank, the
// denominator's words, and "s" unless the numerator is exactly 1 (or -1 in
// the signed variant): 3 over 4 "tres cuartos", 1 over 2 "un medio", 1.2
// over 5 "un quintos".
QString PalabrasFraccion(double numerador, double denominador, VarianteFraccion variante);

// floor(a / b), in double arithmetic (b != 0).
double CalculaCociente(double a, double b);
// a - CalculaCociente(a, b) * b; for b > 0 it lies in [0, b).
double CalculaResto(double a, double b);

} // namespace kv
