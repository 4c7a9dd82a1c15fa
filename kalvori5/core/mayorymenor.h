#pragma once
// The greatest and the smallest number, without windows: six numbers with
// one whole digit and the same three decimal digits in the six orders, and
// which of them the pupil has to click.

#include "common/core/random.h"

#include <QString>
#include <array>

namespace kalvori5 {

// Four different digits from the pool "12345679" (0 and 8 never come up),
// in the order drawn. For each: j = Int(Rnd × 10) + 1, lowered to 9 when it
// is 10, until the character at position j of the pool (counted from 1) is
// a digit; that character then becomes "A". Position 9 lies past the pool
// and a digit taken is an "A", so both draw again.
QString SorteaCifrasMayorMenor(kv::RandomSource& rnd);

struct RondaMayorMenor {
    bool mayor = true; // the greatest is asked; false: the smallest
    std::array<QString, 6> captions;
    int IndiceCorrecto = 0;
};

// A round: the four digits a, b, c, d, then MAYOR when Rnd < 0.5. Button
// i shows a,bcd a,bdc a,cbd a,cdb a,dbc a,dcb (i = 0 to 5), each value taken
// in single precision; the asked number is found by walking the buttons in
// order from a best value of 0 (greatest) or 20 (smallest).
RondaMayorMenor SorteaRondaMayorMenor(kv::RandomSource& rnd);

// "Pulsa sobre el número MAYOR" or "Pulsa sobre el número MENOR".
QString InstruccionMayorMenor(bool mayor);

} // namespace kalvori5
