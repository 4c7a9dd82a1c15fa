#pragma once
// Reading and writing numbers the way the course shows them.
//
// Two readers exist, and every activity says which one it uses (the comma
// readers below are built on the first):
//  - the leading number (Val): "." is the only decimal mark, blanks, tabs and
//    line feeds (and carriage returns) are skipped anywhere, an optional
//    exponent is read, reading stops at the first other character, and no
//    number at all reads as 0;
//  - the system reading (ParseSystemNumber): decimal comma, "." as group mark,
//    surrounding blanks, and a text that is not a number gives no value.
// Both are written by hand so that the process locale never changes them.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace kv {

// The longest number at the start of `text`: optional sign, digits with at
// most one ".", then an exponent "E"/"e" with optional sign only when digits
// follow it (otherwise the number ends before the "E"). When that number lies
// beyond the range of a double, *overflow (if given) is set and the result is
// +/-infinity; otherwise *overflow is cleared. A number too small for a double
// reads as 0. Texts of any length are read in linear time.
// Examples: " 1 2" -> 12, "12,5" -> 12, "1e" -> 1, ".5" -> 0.5, "-" -> 0.
double Val(QStringView text, bool* overflow = nullptr);

// The leading number that Val reads, exactly as written, for checks that
// must not round: Val(text) is this number rounded to a double. Digits are
// its significant digits without leading or trailing zeros (empty for 0),
// so the value is (Negativo ? -1 : 1) * Digits * 10^Exponent. Completo is
// false when the text has more significant digits than the reader keeps
// (800): the value then has more digits still, none of them known here.
// Hay is false when the text does not start with a number (Val reads 0).
struct NumeroExacto {
    bool Hay = false;
    bool Negativo = false;
    std::string Digits;
    long long Exponent = 0;
    bool Completo = true;
    // Equal values: an empty text and "0" both read as zero.
    friend bool operator==(const NumeroExacto& a, const NumeroExacto& b)
    {
        return a.Negativo == b.Negativo && a.Digits == b.Digits && a.Exponent == b.Exponent
               && a.Completo == b.Completo;
    }
};
NumeroExacto ValExacto(QStringView text);

// The system's reading of a number typed by a person: optional blanks, an
// optional sign, digits with "." group marks, an optional "," and decimals,
// an optional exponent, optional blanks. A "." is taken as a group mark only
// between two digits of the whole part, wherever it stands ("12.5" is 125).
// Anything else gives nullopt, and so does a value beyond the range of a
// double, which also sets *overflow (if given; cleared otherwise).
std::optional<double> ParseSystemNumber(QStringView text, bool* overflow = nullptr);

// The system number text: decimal comma, no group marks, a leading "-" for
// negatives, 15 significant digits (double) or 7 (single); exponent form
// ("1,2E+17", "1E-05") for values of 10^15 (10^7 for singles) and more and
// for values below 0,0001. The value is rounded to its significant digits
// first, so 999999999999999,9 is "1E+15". The exponent has a sign and at least
// two digits. 0 and -0 are "0"; not-a-number is "NaN" and the infinities are
// "Infinito" and "-Infinito", texts that read back as 0.
QString Str(double value);
QString StrSingle(float value);

// Rounding to whole numbers: halves go to the even neighbour (2.5 -> 2,
// 3.5 -> 4). A value outside the target range, or not finite, gives nullopt
// instead of the undefined behaviour of a cast.
std::optional<std::int16_t> CInt(double value);
std::optional<std::int32_t> CLng(double value);
// The same rounding into 32 bits for drawing and sound, where a value beyond
// them takes the nearest end and one that is not a number gives 0.
std::int32_t RedondeaAcotado(double value);

// Int() of the course: the largest whole number not above x.
double Int(double x);

// 10^n, exact in a double for 0 <= n <= 22; 1 for n <= 0.
double PowerOfTen(int n);

// The largest difference (exclusive) between a typed decimal answer and a
// result computed in doubles that still counts as equal: `minimo`, widened
// for large values to 2^-48 of the magnitude of the values the result was
// computed from (|a| + |b|), so that the rounding of the operands and of
// the result to binary never turns an exact answer into a wrong one. 2^-48
// covers several units of the last binary place and stays far below the
// last decimal place of any number of up to 14 significant digits.
double Tolerancia(double minimo, double a, double b = 0.0);

// Grouping of digits in thousands with "." and reading it back.
// FormateaNumero groups the digits of a whole number's text from the right in
// threes; the sign stays in front ("-1.234"). Every digit of the whole number
// is written up to 2^63 (beyond 15 significant digits too); larger values get
// the system text, whose exponent form is left ungrouped. A value with a
// fraction is rounded first, halves to even. LeeNumero drops every "." and
// returns the leading number; *overflow as for Val.
QString FormateaNumero(double wholeValue);
// Every digit of an exact whole number, grouped ("9.999.999.999.999.999.999").
QString FormateaNumero(std::uint64_t wholeValue);
// Other whole types: exact when not negative.
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, std::uint64_t> && !std::is_same_v<T, bool>)
QString FormateaNumero(T wholeValue)
{
    if constexpr (std::is_signed_v<T>) {
        if (wholeValue < 0)
            return FormateaNumero(static_cast<double>(wholeValue));
    }
    return FormateaNumero(static_cast<std::uint64_t>(wholeValue));
}
double LeeNumero(QStringView text, bool* overflow = nullptr);

// The decimal twin: the system number text with its whole part grouped
// ("1.234,5", "-1.234,5"); exponent forms are left ungrouped. ConvierteNumero
// reads it back: "," becomes the decimal mark, "." is dropped, then the
// leading number is read as by Val ("1,2,3" is 1.2, "2.5" is 25).
QString FormateaNumeroDecimal(double value);
double ConvierteNumero(QStringView text, bool* overflow = nullptr);

// The comma reader of the step-by-step decimal multiplication: every ","
// becomes "." and the leading number is read as by Val, so "." stays a
// decimal mark too ("2.5" is 2.5, "1,2,3" is 1.2, "1.234,5" is 1.234).
// ConvierteNumero reads the grouped text that the course writes, where "."
// is a group mark and is dropped; this one reads a typed product, where the
// pupil may use either mark. The two meanings differ on "2.5" and both are
// kept.
double ValorConComa(QStringView text);
// The same number exactly as written (see ValExacto).
NumeroExacto ValorConComaExacto(QStringView text);

// Groups a plain digit text (optionally signed) from the right in threes; a
// leading "-" or "+" stays in front, ungrouped. Every character after the sign
// is counted as a digit.
QString AgrupaMiles(QStringView digits);

// Amount texts of the shop.
// FormatoColumna: "##0.00" padded with blanks to 6 characters, the value
// rounded to cents with halves away from zero ("  0,50", " 12,00"; 1,125
// gives "1,13", the single 2,675 gives "2,67"); longer amounts are written in
// full. Not-a-number and the infinities get the system text.
// FormatoEurosEnteros: "#####,00€": whole euros (halves away from zero), at
// least two digits, grouped in thousands ("05€", "20€", "1.005€").
// FormatoMinutos: whole minutes, " : ", the seconds in two digits
// (1500 -> "25 : 00", 75 -> "1 : 15").
QString FormatoColumna(double value);
QString FormatoEurosEnteros(double value);
QString FormatoMinutos(std::int32_t seconds);

} // namespace kv
