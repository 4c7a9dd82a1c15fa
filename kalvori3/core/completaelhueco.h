#pragma once
// The gap fill a x b = c: two factors of 2 to 10, the first never above the
// second, neither of them the same as in the exercise before.

#include "common/core/random.h"

namespace kalvori3 {

struct Hueco {
    int a = 0, b = 0, c = 0; // 0 before the first draw

    // Draws a and b (Int(Rnd * 9) + 2 each, swapped so that a <= b) until a
    // differs from previo.a and b from previo.b; c = a * b.
    static Hueco Sortea(kv::RandomSource& rnd, const Hueco& previo);
};

} // namespace kalvori3
