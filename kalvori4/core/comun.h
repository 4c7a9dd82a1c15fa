#pragma once
// "Convertir a común denominador": two fractions drawn with different
// denominators and rewritten over the product of the denominators.

#include "common/core/random.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kalvori4 {

struct FraccionesComun {
    std::int16_t Numerador1 = 1, Denominador1 = 2;
    std::int16_t Numerador2 = 1, Denominador2 = 3;
};

// Draws, in this order: Denominador1 = Int(Rnd * 6) + 2; Denominador2 the
// same way, drawn again while it equals Denominador1; Numerador1 =
// Int(Rnd * 9) + 1; Numerador2 the same way.
FraccionesComun GeneraFracciones(kv::RandomSource& rnd);

// The four final boxes, numerators first: N1 * D2, N2 * D1, D1 * D2, D1 * D2.
std::array<int, 4> Finales(const FraccionesComun& f);
// The four work boxes: "N1xD2", "D1xN2", "D1xD2", "D1xD2".
std::array<QString, 4> Multiplicaciones(const FraccionesComun& f);
// Whether the leading numbers of the four final boxes are Finales(f), in
// order (an empty box or a text that is no number reads as 0).
bool CompruebaFinales(const FraccionesComun& f, const std::array<QString, 4>& fin);

} // namespace kalvori4
