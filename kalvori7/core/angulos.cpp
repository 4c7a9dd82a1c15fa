/*
 * The angle rules with no controls: a type's name, a measure's type, the draw of a new angle, the
 * reading of a typed measure and the end of the turning arm.
 */
#include "kalvori7/core/angulos.h"

#include "common/core/numbers.h"

#include <cmath>

namespace kalvori7 {

QString NombreTipoAngulo(int tipo)
{
    static const char* const nombres[] = {"nulo", "agudo", "recto", "obtuso", "llano"};
    // Any type outside 0 to 4 gives an empty string.
    return tipo >= 0 && tipo <= 4 ? QString::fromLatin1(nombres[tipo]) : QString();
}

int TipoDeGrados(int grados)
{
    if (grados == 0)
        return AnguloNulo;
    if (grados < 90)
        return AnguloAgudo;
    if (grados == 90)
        return AnguloRecto;
    if (grados < 180)
        return AnguloObtuso;
    return AnguloLlano;
}

Angulo SorteaAngulo(kv::RandomSource& rnd, int tipoAnterior)
{
    int t;
    do {
        // Rnd·5 gives 0 to 4; the min maps a result of 5 to 4. A tipoAnterior outside 0 to 4 never
        // forces a redraw.
        t = std::min(int(kv::Int(rnd.Rnd() * 5)), 4);
    } while (t == tipoAnterior);
    switch (t) {
    case AnguloNulo:
        return {t, 0};
    case AnguloAgudo:
        return {t, kv::Draw(rnd, 70, 10)};
    case AnguloRecto:
        return {t, 90};
    case AnguloObtuso:
        return {t, kv::Draw(rnd, 70, 100)};
    default:
        return {t, 180};
    }
}

std::optional<int> LeeGrados(QStringView texto)
{
    bool overflow = false;
    const double v = kv::Val(texto, &overflow);
    // The negated range test also refuses NaN, which fails both comparisons.
    if (overflow || !(v >= 0 && v <= 180))
        return std::nullopt;
    return int(std::nearbyint(v));
}

PuntoSimple ExtremoBrazo(float x1, float y1, int grados, double largo)
{
    const double pi = 4 * std::atan(1.0);
    // Degrees to radians; y is subtracted because screen y grows downwards, so positive angles
    // turn counter-clockwise.
    const double alfa = grados / 360.0 * 2 * pi;
    return {float(x1 + largo * std::cos(alfa)), float(y1 - largo * std::sin(alfa))};
}

} // namespace kalvori7
