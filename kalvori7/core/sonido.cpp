#include "kalvori7/core/sonido.h"

#include "common/core/numbers.h"

namespace kalvori7 {

// A value beyond 32 bits takes the nearest end, which the player refuses
// like any other value out of range.
std::int32_t BalanceSonido(double x, double k)
{
    return kv::RedondeaAcotado((x - 3000.0) * (5000.0 / 3000.0) * k);
}

std::int32_t VolumenSonido(double y, double y0, double f)
{
    return kv::RedondeaAcotado((y - y0) * f);
}

} // namespace kalvori7
