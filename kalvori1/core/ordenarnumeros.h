#pragma once
// "Ordenar números": five different numbers to put in order.

#include "common/core/random.h"

#include <array>
#include <cstdint>

namespace kalvori1 {

using Serie5 = std::array<std::int16_t, 5>;

// Five different numbers of up to `cifras` digits (1 to 4): each is
// Int(Rnd * 10^cifras), drawn again while it equals one drawn before it.
Serie5 NuevaSerie(int cifras, kv::RandomSource& rnd);
// Strictly decreasing from the first to the last (or strictly increasing).
bool CompruebaOrden(const Serie5& serie, bool deMayorAMenor);
// Puts the numbers in order: passes over the pairs (i, i + 1) for i = 3, 2,
// 1, 0, swapping each pair out of order, until a pass swaps nothing.
void MuestraSolucion(Serie5& serie, bool deMayorAMenor);

} // namespace kalvori1
