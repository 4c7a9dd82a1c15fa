#pragma once
// Place-value decomposition, without windows: the draw, the terms and
// digits of a number, and the checks of the two forms of answer.

#include "common/core/random.h"

#include <QStringView>
#include <array>
#include <vector>

namespace kalvori1 {

// The places a row can name, 0 units to 8 hundreds of millions, by the
// names of every place list.
inline constexpr int Lugares = 9;
extern const std::array<QStringView, Lugares> NombresLugares;

// A number of `cifras` digits (1 to 9): x = Rnd * 10^cifras + 1, drawn
// again while x < 10^(cifras - 1); its whole part, from 10^(cifras - 1) to
// 10^cifras. With nine digits 10^9 is drawn again too: its tenth digit has
// no place to go.
double SorteaNumero(kv::RandomSource& rnd, int cifras);

// The nonzero terms d * 10^k of a number from the lowest place up,
// followed by zeros, and the digit of every place (index 0 the units).
struct Descomposicion {
    std::array<double, 10> Terminos{};
    std::array<double, 10> Digitos{};
};
Descomposicion DescomponeNumero(double numero);

// The number of digits of a whole number (1 for 0).
int CuentaCifras(double numero);

// The simple form: the rows' values above 0, sorted, equal the terms at
// every index 0 to 8 (so empty rows and rows of 0 are ignored, and every
// term must appear exactly once).
bool CompruebaFormaSimple(const std::vector<double>& filas, const Descomposicion& d);

// The complex form: each row with a place chosen gives that place its
// value, a later row replacing an earlier one; every place 0 to 8 must then
// equal its digit (a place no row names counts as 0).
struct FilaCompleja {
    int lugar = -1; // -1: no place chosen
    double valor = 0.0;
};
bool CompruebaFormaCompleja(const std::vector<FilaCompleja>& filas, const Descomposicion& d);

} // namespace kalvori1
