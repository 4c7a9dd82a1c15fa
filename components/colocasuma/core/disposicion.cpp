/*
 * Computes the vertical layout for a given number of addends by splitting 6000 twips into
 * numSumandos + 1 equal bands that start 1500 twips down.
 */
#include "components/colocasuma/core/disposicion.h"

#include "components/colocasuma/core/colocacion.h"

#include <algorithm>

namespace kv::colocasuma {

Disposicion Dispone(int numSumandos)
{
    numSumandos = std::clamp(numSumandos, kMinSumandos, kMaxSumandos);
    // The band and everything measured from it are single-precision values.
    const float h = 6000.0f / float(numSumandos + 1);
    const float margen = (h - float(kAltoFila)) / 2;
    Disposicion d;
    d.Banda = h;
    float top = 0;
    for (int j = 0; j < numSumandos; ++j) {
        // Example: 4 addends give h = 1200 and margen = 300, so the tops are 1800, 3000, 4200 and
        // 5400.
        top = float(j) * h + 1500.0f + margen;
        d.Filas.push_back(top);
    }
    // top still holds the last row's value here.
    const float linea = top + float(kAltoFila) + margen + 100.0f;
    d.Linea = linea;
    d.Resultado = linea + 100.0f + margen;
    return d;
}

} // namespace kv::colocasuma
