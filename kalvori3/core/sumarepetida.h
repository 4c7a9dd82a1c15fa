#pragma once
// A sum of equal addends (7 + 7 + 7) to be written as a product.

#include "common/core/random.h"

#include <string>

namespace kalvori3 {

struct SumaRepetida {
    int sumando = 1;  // 1 to 10
    int terminos = 2; // 2 to 10

    // The addend first, Int(Rnd * 10) + 1, then the terms, Int(Rnd * 9) + 2.
    static SumaRepetida Sortea(kv::RandomSource& rnd);

    // "7 + 7 + 7": at most five terms on the first line, a line break (CR LF)
    // after the fifth, so that the second line starts with " + ".
    std::string Texto() const;
    // The two factors in either order.
    bool Correcta(double x, double y) const;
    // "7 por 3".
    std::string Solucion() const;
};

} // namespace kalvori3
