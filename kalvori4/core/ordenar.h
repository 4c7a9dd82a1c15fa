#pragma once
// "Ordenar fracciones": four fractions that share their denominator or
// their numerator, put in order from the smallest to the largest.

#include "common/core/random.h"

#include <array>
#include <cstdint>

namespace kalvori4 {

struct FraccionesOrdenar {
    // True: one denominator and four different numerators; false: one
    // numerator and four different denominators.
    bool ComunDenominador = true;
    // The fractions in the order shown, left to right.
    std::array<std::int16_t, 4> Numeradores{};
    std::array<std::int16_t, 4> Denominadores{};
};

// A new set, in this order of draws: the coin (Rnd < 0.5: a common
// denominator); the shared value Int(Rnd * 10) + 5; four different values
// Int(Rnd * 10) + 1, each drawn again while it equals one drawn before it.
// A set that comes out in order has its first two fractions swapped.
FraccionesOrdenar NuevasFracciones(kv::RandomSource& rnd);

// Strictly growing values left to right: numerators growing with a common
// denominator, denominators shrinking with a common numerator.
bool EstanOrdenadas(const FraccionesOrdenar& f);

// Swaps fraction `index` with the one on its left. False, and nothing
// changes, for the leftmost fraction (or an index out of the row).
bool MueveIzquierda(FraccionesOrdenar& f, int index);

// Mixes the row: swaps the fractions at a = Int(Rnd * 4) and b = Int(Rnd *
// 4), again and again, until the row is out of order (at least one swap).
// A source that keeps giving useless pairs (a == b) cannot hold it for
// ever: after 1000 swaps the first two fractions are swapped, which puts any
// ordered row out of order.
void Mezcla(FraccionesOrdenar& f, kv::RandomSource& rnd);

// Sorts the row by passes over the pairs (0, 1), (1, 2), (2, 3), swapping a
// pair out of order, until a pass swaps nothing.
void Ordena(FraccionesOrdenar& f);

} // namespace kalvori4
