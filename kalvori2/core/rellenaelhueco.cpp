/*
 * Draws one fill-the-gap exercise: the operation, two operands whose range depends on it, the
 * result worked from them, and which operand is hidden.
 */
#include "kalvori2/core/rellenaelhueco.h"

#include "common/core/numbers.h"

#include <utility>

namespace kalvori2 {

HuecoSumaResta HuecoSumaResta::Sortea(kv::RandomSource& rnd)
{
    HuecoSumaResta h;
    h.Operacion = kv::Draw(rnd, 2, 1);
    // The operation code doubles as the power of ten: 1 gives operands up to 10, 2 gives operands
    // up to 100.
    const int tope = int(kv::PowerOfTen(h.Operacion));
    h.a = std::int16_t(kv::Draw(rnd, tope, 1));
    h.b = std::int16_t(kv::Draw(rnd, tope, 1));
    if (h.Operacion == Suma) {
        h.c = std::int16_t(h.a + h.b);
    } else {
        // The larger operand goes first, so the difference is never negative.
        if (h.b > h.a)
            std::swap(h.a, h.b);
        h.c = std::int16_t(h.a - h.b);
    }
    h.Hueco = kv::Draw(rnd, 2, 1);
    return h;
}

} // namespace kalvori2
