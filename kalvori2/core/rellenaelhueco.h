#pragma once
// Fill the gap with sums and differences: a + b = c or a - b = c with one
// operand missing.

#include "common/core/random.h"

#include <cstdint>

namespace kalvori2 {

struct HuecoSumaResta {
    static constexpr int Suma = 1, Resta = 2;

    int Operacion = 0;           // Suma or Resta
    std::int16_t a = 0, b = 0, c = 0;
    int Hueco = 0;               // 1: a is missing, 2: b is missing

    // Draws, in this order, the operation, a and b (1 to 10 for a sum, 1 to
    // 100 for a difference, whose greater operand goes first) and the gap.
    // Exercises may repeat.
    static HuecoSumaResta Sortea(kv::RandomSource& rnd);

    // The operand the pupil has to type.
    std::int16_t Falta() const { return Hueco == 1 ? a : b; }
};

} // namespace kalvori2
