// The measures typed into kalvori7's angle window, read as its degrees box
// reads them (the leading number), one per line of the input.
// Properties: a measure is refused exactly when its leading number is beyond
// a double or outside 0 to 180 as read; an accepted one is that number
// rounded, within half a degree of it, and its type is the type of its
// whole degrees; the arm's end at that measure lies on the circle of 2500
// twips round the vertex.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori7/core/angulos.h"

#include <QStringList>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const QString& linea : kvfuzz::Text(data, size).split(u'\n')) {
        bool overflow = false;
        const double v = kv::Val(linea, &overflow);
        const std::optional<int> grados = kalvori7::LeeGrados(linea);
        const bool fuera = overflow || !(v >= 0 && v <= 180);
        kvfuzz::Check(fuera == !grados.has_value(), "refused exactly outside 0 to 180", linea);
        if (!grados)
            continue;
        kvfuzz::Check(*grados >= 0 && *grados <= 180 && std::abs(*grados - v) <= 0.5,
                      "the measure is the number typed, rounded", linea);
        const int tipo = kalvori7::TipoDeGrados(*grados);
        kvfuzz::Check(tipo >= 0 && tipo <= 4 && !kalvori7::NombreTipoAngulo(tipo).isEmpty(), "a type with a name",
                      linea);
        const kalvori7::PuntoSimple fin = kalvori7::ExtremoBrazo(3000, 3500, *grados);
        kvfuzz::Check(std::abs(std::hypot(fin.x - 3000.0, fin.y - 3500.0) - 2500) < 0.01,
                      "the arm's end lies on its circle", linea);
    }
    return 0;
}
