#pragma once
// Multiples and divisors: three different multiples of a number of 2 to 10,
// or three divisors other than 1 and the number itself of a product of three
// different factors of 1 to 10.

#include "common/core/random.h"

#include <array>

namespace kalvori3 {

enum TipoMultidivi { Multiplos = 1, Divisores = 2 };

enum class VeredictoMultidivi { NoValidos, Correcto, Incorrecto };

struct EjercicioMultidivi {
    int TipoEjercicio = Multiplos;
    int NumeroDado = 0;
    std::array<int, 3> Factores{}; // divisors only: their product is NumeroDado

    // The kind first (Rnd < 0.5: multiples); then the number, Int(Rnd * 9) + 2,
    // or the three factors, each Int(Rnd * 10) + 1 drawn again until it
    // differs from those before it.
    static EjercicioMultidivi Sortea(kv::RandomSource& rnd);

    // The three answers as read from their boxes. Any value below 1 (an
    // empty box reads 0) is refused before any check. A multiple must be
    // above the number, its rounded value (halves to even) a multiple of it,
    // and the three values different; a divisor must be neither the number
    // nor exactly 1, and its rounded value must divide the number (equal
    // divisors are allowed). A value whose rounding does not fit a 32-bit
    // whole number is simply wrong.
    VeredictoMultidivi Comprueba(const std::array<double, 3>& v) const;

    // Three, four and five times the number; or the factors, a factor 1
    // shown as the smallest divisor of the number above 1, so that the
    // solution passes the check.
    std::array<int, 3> Solucion() const;
};

} // namespace kalvori3
