/*
 * Draws five distinct numbers, checks the pupil's order, and puts the series in order for the
 * solution; MuestraSolucion works in place on the Serie5 that NuevaSerie returns.
 */
#include "kalvori1/core/ordenarnumeros.h"

#include <algorithm>
#include <utility>

namespace kalvori1 {

Serie5 NuevaSerie(int cifras, kv::RandomSource& rnd)
{
    const int tope = int(kv::PowerOfTen(std::clamp(cifras, 1, 4)));
    Serie5 serie{};
    for (std::size_t i = 0; i < serie.size(); ++i) {
        int v = 0;
        do
            v = kv::Draw(rnd, tope, 0);
        while (std::find(serie.begin(), serie.begin() + i, v) != serie.begin() + i);
        serie[i] = std::int16_t(v);
    }
    return serie;
}

bool CompruebaOrden(const Serie5& serie, bool deMayorAMenor)
{
    for (std::size_t i = 0; i + 1 < serie.size(); ++i)
        if (deMayorAMenor ? serie[i] <= serie[i + 1] : serie[i] >= serie[i + 1])
            return false;
    return true;
}

void MuestraSolucion(Serie5& serie, bool deMayorAMenor)
{
    for (bool cambio = true; cambio;) {
        cambio = false;
        for (int i = 3; i >= 0; --i) {
            const std::size_t k = std::size_t(i);
            if (deMayorAMenor ? serie[k] < serie[k + 1] : serie[k] > serie[k + 1]) {
                std::swap(serie[k], serie[k + 1]);
                cambio = true;
            }
        }
    }
}

} // namespace kalvori1
