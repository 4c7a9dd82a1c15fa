/*
 * Draws the factors of the next gap exercise and derives their product.
 */
#include "kalvori3/core/completaelhueco.h"

#include <utility>

namespace kalvori3 {

Hueco Hueco::Sortea(kv::RandomSource& rnd, const Hueco& previo)
{
    Hueco h;
    do {
        h.a = kv::Draw(rnd, 9, 2);
        h.b = kv::Draw(rnd, 9, 2);
        if (h.b < h.a)
            std::swap(h.a, h.b);
    } while (h.a == previo.a || h.b == previo.b);
    h.c = h.a * h.b;
    return h;
}

} // namespace kalvori3
