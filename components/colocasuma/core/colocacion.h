#pragma once
// Column addition ("Coloca y suma"): two to six numbers stand on one line,
// the pupil writes them one under the other in rows typed in overwrite mode
// and writes their sum in the result row. Here: the kinds of number the
// exercise can use and what depends on the kind — the draw, the line of
// addends, the length of the rows, the solution's layout and the check of
// the sum — and the verdict.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace kv::colocasuma {

enum class Clase {
    // Whole numbers, placed right-aligned.
    Entera,
    // Whole numbers divided by a power of ten, written with the decimal
    // comma and placed with the commas in one column.
    Decimal,
};

// One exercise: the addends in the order they are drawn, and their sum.
struct Colocacion {
    std::vector<double> Sumandos;
    double Total = 0;
};

// The digits of an addend: 1 to MaxCifras.
inline constexpr int kMinCifras = 2, kMaxCifras = 5;
inline constexpr int kMinSumandos = 2, kMaxSumandos = 6;

// Draws `numSumandos` addends (2 to 6) of at most `maxCifras` digits (2 to
// 5). Each one is a whole number x: d = Int(maxCifras * Rnd) + 1 digits,
// then x = Int(10^d * Rnd) + 1. When none of the addends up to the last is
// short (below 10^(maxCifras - 1)), the last is drawn again as
// Int(10^(maxCifras - 1) * Rnd) + 1. A decimal addend is then x / 10 when x
// is below 10, and otherwise x / 10^k with k = Int(maxCifras * Rnd), drawn
// right after x. The total is summed exactly.
Colocacion SorteaColocacion(RandomSource& rnd, Clase clase, int numSumandos, int maxCifras);

// The text of a number as the exercise writes it: its digits, with the
// decimal comma when it has decimals ("12,3", "0,5", "123").
QString TextoNumero(double valor);

// The addends on one line: "1423 + 6190 + 879", "12,3 + 0,5 + 123".
QString LineaSumandos(const Colocacion& c);

// How many characters the rows hold: the blanks a new exercise and
// "&Borrar" put in, and the most the pupil can type. Whole numbers: 7 in
// every row. Decimals: with P the longest whole part among the addends and
// the total (at least 4) and D the most decimals among them, N = P + 1 + D
// (P without decimals); the addend rows hold max(8, N) and the result row
// max(7, N), so that every number fits with its comma in column P + 1.
struct LongitudFilas {
    int Sumando = 7;
    int Resultado = 7;
};
LongitudFilas Longitudes(Clase clase, const Colocacion& c);

// The rows "&Ver solución" writes, the addends first and the total last.
// Whole numbers are right-aligned in 7 characters; decimals get P - n
// blanks before them (n the digits of their whole part), so that every
// comma stands in column P + 1 and a number without one ends in column P.
std::vector<QString> Solucion(Clase clase, const Colocacion& c);

// The check of the sum typed in the result row, blanks around it removed.
// Whole numbers: its leading number, blanks skipped anywhere ("  12 3" is
// 123), equals the total. Decimals: read with "," as the decimal mark and
// "." as the group mark, it lies within 10^-10 of the total.
bool SumaCorrecta(Clase clase, QStringView respuesta, double total);

// "Resultado correcto " or "Resultado incorrecto"; when the feedback box
// already shows exactly that text, one blank goes in front, so that a
// repeated verdict still changes the box.
QString Veredicto(bool correcto, QStringView textoActual);

} // namespace kv::colocasuma
