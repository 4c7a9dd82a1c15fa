#pragma once
// Rounding a whole number to the tens, hundreds, thousands or tens of
// thousands, without windows: the draw and the rounding.

#include "common/core/random.h"

namespace kalvori1 {

// A number to round to the place `orden` (1 tens to 4 tens of thousands):
// Int(Rnd * 10^(orden + 2)) + 1, drawn again while it is a multiple of
// 10^orden, ends in 5, or lies halfway between two multiples of 10^orden
// (1 250 to the hundreds), so that no number drawn is a tie.
double SorteaCantidad(kv::RandomSource& rnd, int orden);

// The number rounded to the place `orden`: numero / 10^orden rounded to a
// whole number, halves to even, times 10^orden (347 to the tens is 350,
// 37 to the hundreds is 0).
double CalculaAproximacion(double numero, int orden);

} // namespace kalvori1
