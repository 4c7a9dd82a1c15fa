#pragma once
// The operations of the car race: products, quotients and the two mixed
// kinds, drawn so that neither number repeats the one before it.

#include "common/core/random.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kv::carrera {

// Kinds of race, as the options dialog lists them.
enum TipoCuenta { Multiplicaciones = 0, Divisiones = 1, CombinacionesPor = 2, CombinacionesEntre = 3 };

struct Cuenta {
    std::int16_t A = 0;         // first factor, or the divisor
    std::int16_t B = 0;         // second factor, or the quotient
    std::int16_t C = 0;         // the number added or taken away (kinds 2 and 3)
    std::int16_t Resultado = 0; // the right answer
    QString Texto;              // "7 × 5 =", "21 ÷ 3 - 2 ="
};

// The next operation of kind `tipo`: A is drawn (2 to 10) until it differs
// from `anteriorA`, then B likewise; kinds 2 and 3 then draw C and the sign.
// Nothing is drawn for a kind outside 0 to 3.
std::optional<Cuenta> SorteaCuenta(RandomSource& rnd, int tipo, int anteriorA, int anteriorB);

} // namespace kv::carrera
