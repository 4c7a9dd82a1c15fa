/*
 * Draws the two fractions of the common-denominator exercise and derives its answers: the final
 * fractions over D1 × D2 and the work strings. For 2/3 and 3/4, Finales gives 8, 9, 12, 12 and
 * Multiplicaciones gives "2x4", "3x3", "3x4", "3x4". CompruebaFinales compares each box's leading
 * number with those finals.
 */
#include "kalvori4/core/comun.h"

#include "common/core/numbers.h"

namespace kalvori4 {

FraccionesComun GeneraFracciones(kv::RandomSource& rnd)
{
    FraccionesComun f;
    f.Denominador1 = std::int16_t(kv::Draw(rnd, 6, 2));
    do
        f.Denominador2 = std::int16_t(kv::Draw(rnd, 6, 2));
    while (f.Denominador2 == f.Denominador1);
    f.Numerador1 = std::int16_t(kv::Draw(rnd, 9, 1));
    f.Numerador2 = std::int16_t(kv::Draw(rnd, 9, 1));
    return f;
}

std::array<int, 4> Finales(const FraccionesComun& f)
{
    const int comun = f.Denominador1 * f.Denominador2;
    return {f.Numerador1 * f.Denominador2, f.Numerador2 * f.Denominador1, comun, comun};
}

std::array<QString, 4> Multiplicaciones(const FraccionesComun& f)
{
    auto por = [](int a, int b) { return QStringLiteral("%1x%2").arg(a).arg(b); };
    const QString comun = por(f.Denominador1, f.Denominador2);
    return {por(f.Numerador1, f.Denominador2), por(f.Denominador1, f.Numerador2), comun, comun};
}

bool CompruebaFinales(const FraccionesComun& f, const std::array<QString, 4>& fin)
{
    const std::array<int, 4> esperados = Finales(f);
    for (std::size_t i = 0; i < fin.size(); ++i)
        if (kv::Val(fin[i]) != esperados[i])
            return false;
    return true;
}

} // namespace kalvori4
