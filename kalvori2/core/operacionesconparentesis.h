#pragma once
// Operations with parentheses: additions and subtractions of three or four
// values from 1 to 10, built from sixteen templates, none of whose partial or
// final results is negative.

#include "common/core/random.h"

#include <QString>
#include <cstdint>

namespace kalvori2 {

struct OperacionParentesis {
    static constexpr int NumPlantillas = 8; // of three values, and of four

    std::int16_t Valor1 = 0, Valor2 = 0, Valor3 = 0, Valor4 = 0;
    std::int16_t SumaAB = 0, RestaAB = 0, SumaCD = 0, RestaCD = 0;
    std::int16_t ValorResultado = 0;
    QString TextoOperacion;

    // Draws Valor1 to Valor4 (1 to 10, in this order), puts each pair in
    // order (Valor1 >= Valor2, Valor3 >= Valor4) and works out their sums
    // and differences.
    void SorteaValores(kv::RandomSource& rnd);
    // Draws the template k = Int(Rnd * 8) + 1 and builds it.
    void OperacionTresValores(kv::RandomSource& rnd);
    void OperacionCuatroValores(kv::RandomSource& rnd);
    // Builds template k (1 to 8) from the values drawn: a subtraction first
    // raises Valor1 by 3 until its left side is not below its right side,
    // working out again the partial result that it names; then the text and
    // the value.
    void PlantillaTresValores(int k);
    void PlantillaCuatroValores(int k);
};

} // namespace kalvori2
