#include "kalvori7/core/sonido.h"

#include <cmath>
#include <limits>

namespace kalvori7 {

namespace {

// Halves to even; a value beyond 32 bits (or not a number) takes the
// nearest end, which the player refuses like any other value out of range.
std::int32_t Redondea(double v)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

} // namespace

std::int32_t BalanceSonido(double x, double k)
{
    return Redondea((x - 3000.0) * (5000.0 / 3000.0) * k);
}

std::int32_t VolumenSonido(double y, double y0, double f)
{
    return Redondea((y - y0) * f);
}

} // namespace kalvori7
