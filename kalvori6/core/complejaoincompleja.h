#pragma once
// Lengths in complex form (one digit for each unit from the kilometre to the
// millimetre) and in incomplex form (one number in one unit): the draw of a
// length, its digits, the check of an answer and the solution text.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kalvori6 {

// Units 0 (kilometre) to 6 (millimetre); unit u weighs 10^(6 - u) mm.
constexpr int NumEscalas = 7;
// The heading over each digit ("KMs" ... "MMs") and the entry of the unit
// list (" Km" ... " Mm").
QString CabeceraEscala(int u);
QString EntradaEscala(int u);

struct Medida {
    std::int32_t Milimetros = 0;
    std::int16_t EscalaPedida = 0; // the unit the answer is asked in
};

// x = Int(Rnd * 10000) + 1; d = Int(Rnd * 3) + 4, 6 counting as 5; the
// length x * 10^(6 - d) mm; then the unit asked for, Int(Rnd * 7).
Medida GeneraMedida(kv::RandomSource& rnd);
// The seven digits of a length, kilometres first, leading zeros included.
std::array<int, NumEscalas> CifrasMedida(std::int32_t milimetros);
// The pupil's number in unit u, "," and "." both decimal marks, in whole
// millimetres (halves to even), compared with the length. A value that
// does not fit in 32 bits is wrong.
bool MedidaCorrecta(std::int32_t milimetros, QStringView respuesta, int u);
// The length in unit u as the system writes a number ("123,4").
QString SolucionMedida(std::int32_t milimetros, int u);

} // namespace kalvori6
