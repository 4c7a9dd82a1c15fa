#pragma once
// Long division as Spanish schools write it: the dividend at the top left
// of a character grid (rejilla.h), the divisor to its right, the quotient
// under the divisor, and the work under the dividend (each remainder with
// the next digit brought down beside it, and optionally the product
// subtracted above it). Here: the drawing of a division, the written
// solution and the check of the pupil's quotient and last remainder.
//
// The shape of the grid covers both programs that use it: whole dividends
// with quotient decimals, and dividends written with decimals (their comma
// column is kept blank in every work row by EscribeEnPosicion).

#include "common/core/random.h"
#include "components/division/core/rejilla.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kv::division {

// How the grid is laid out.
struct FormaDivision {
    int CifrasDividendo = 2;    // whole digits of the dividend in row 0
    int DecimalesDividendo = 0; // digits after the dividend's comma in row 0
    int DecimalesCociente = 0;  // decimals the quotient is worked to

    // W: a blank column, the dividend's digits (and its comma), three more
    // columns and one for each decimal. The solution never writes beyond
    // column CifrasDividendo + max(DecimalesDividendo, DecimalesCociente) + 1.
    int AnchoFila() const { return CifrasDividendo + 4 + DecimalesDividendo + DecimalesCociente; }
    // The steps of the solution, one digit of the quotient each.
    int Pasos() const;
    // The most rows the written solution fills, row 0 included: each step
    // writes at most one remainder row, and with `restasIntermedias` one
    // product row above it.
    int FilasSolucion(bool restasIntermedias) const { return 1 + Pasos() * (restasIntermedias ? 2 : 1); }
};

struct Operandos {
    std::int32_t Dividendo = 0;
    std::int32_t Divisor = 0;
};

// A new division with Int(10^n * Rnd) + 1 for each number, dividend first:
// a draw not greater than 10^(n - 1) is drawn again, and 10^n becomes
// 10^n - 1, so an n-digit number lies between 10^(n - 1) + 1 and 10^n - 1
// with the top value twice as likely (one digit: 2 to 9). Digit counts are
// brought into 1..6. With `forzarCeros` the pair is drawn again while the
// quotient is 10 or more and its single-precision text ("14,28571") holds
// no "0".
Operandos SorteaDivision(RandomSource& rnd, int cifrasDividendo, int cifrasDivisor, bool forzarCeros);

// The number of digits of a positive whole number.
int CifrasDe(std::int64_t valor);

// "85 ÷ 4" or "12,34 ÷ 5", written in the message box when a division is
// shown.
QString TextoOperacion(double dividendo, double divisor);

// Writes the whole work of the division under the dividend of `rejilla` and
// returns the quotient's text. The dividend's digits are read from row 0
// (blanks after them count as 0s); the remainder is carried in 64 bits. Each
// step takes the next digit, and once the quotient has begun:
//  - a digit 0 brings the next digit of the dividend down beside the last
//    remainder, without a subtraction;
//  - another digit writes, with `restasIntermedias`, "-" and the product
//    subtracted on a new row, and on a new row the remainder followed by the
//    next digit of the dividend (the remainder alone once the dividend's
//    digits are used up, one column further right each step).
// A digit brought down while no work row exists is already in the dividend:
// row 0 is never written. With a comma column the writes keep it blank
// (EscribeEnPosicion), starting with coma.DesplazaComa true.
// The quotient is "0" when the dividend is smaller than the divisor, and
// gets its comma after the whole-number steps when there are decimals. The
// grid is not emptied first: characters left of the first written text of
// a row stay, and everything after the last write becomes blank. A divisor
// below 1 writes nothing.
QString ResuelveDivision(QString& rejilla, const FormaDivision& forma, std::int64_t divisor, bool restasIntermedias,
                         ColumnaComa& coma);
QString ResuelveDivision(QString& rejilla, const FormaDivision& forma, std::int64_t divisor, bool restasIntermedias);

enum class Veredicto {
    Correcto,
    Incorrecto,
    FaltanDecimales, // show MensajeFaltanDecimales; nothing is counted
};

// The check of a whole dividend: the quotient's text and the last written
// row of the grid (ValorUltimaFila, rounded half to even in 64 bits) are R
// and Q.
//  - Without quotient decimals: right when the leading number of the
//    quotient is Dividendo \ Divisor and R is Dividendo mod Divisor.
//  - With decimals: p is the number of characters after the quotient's
//    first comma, blanks around the text removed (its whole length when it
//    has no comma). With p < decimalesCociente and R > 0 the pupil is asked
//    for more decimals. Otherwise the quotient is read in the system's
//    format (a text it cannot read is wrong) and the check is exact, in
//    whole numbers: the quotient's digits without the comma times the
//    divisor, plus R, must be Dividendo * 10^p.
Veredicto CompruebaDivision(QStringView rejilla, int ancho, QStringView cociente, std::int64_t dividendo,
                            std::int64_t divisor, int decimalesCociente);

// "Debe sacar al menos N decimales."
QString MensajeFaltanDecimales(int decimales);

// A dividend written with decimals (kalvori5).
struct OperandosDecimales {
    double Dividendo = 0; // x / 10^decimales, x a whole number
    std::int64_t Divisor = 0;
};

// The draw of a dividend with `decimales` decimals (0 to 5) after
// `cifrasDividendo` whole digits (1 to 9), and a divisor of `cifrasDivisor`
// digits (1 to 9): x = Int(10^n * Rnd) + 1 with n = cifrasDividendo +
// decimales, drawn again while not above 10^(n - 1); 10^n becomes 10^n - 1;
// with decimals, a last digit 0 becomes 1 to 8 (Int(Rnd * 8) + 1 added);
// the dividend is x / 10^decimales. The divisor is drawn as for whole
// dividends (one digit: 2 to 9).
OperandosDecimales SorteaDivisionDecimal(RandomSource& rnd, int cifrasDividendo, int decimales, int cifrasDivisor);

// The exact check of a dividend with decimals: right when
// q * divisor + R equals the dividend, computed on the digits. q is the
// quotient's leading number with "," as its decimal mark (ValorConComa); a
// quotient that does not start with a number is wrong.
// R is the last written work row (the rows read from row 1 down to the
// first blank one; Val of the row, blanks inside skipped) times 10^-m, m
// being `decimales`; with no work row written R is the dividend itself.
// The dividend is `dividendo` (a whole number of 10^-decimales). Numbers
// that the exact arithmetic cannot hold (more than about 30 digits) are
// wrong.
bool CompruebaDivisionDecimal(QStringView rejilla, int ancho, QStringView cociente, double dividendo, int decimales,
                              std::int64_t divisor);

} // namespace kv::division
