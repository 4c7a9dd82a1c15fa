// The number of sides typed for "&Especificar" in kalvori7's polygons, read
// as the window reads it. Properties: an accepted answer lies from 3 to 100
// and is the leading number rounded halves to even; every answer whose
// leading number rounds from 3 to 100 is accepted; the polygon it gives has
// exactly that many sides and a name, and its outline closes.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori7/core/poligonos.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString respuesta = kvfuzz::Text(data, size);
    const std::optional<std::int16_t> n = kalvori7::LeeNumLados(respuesta);
    const double redondeado = std::nearbyint(kv::Val(respuesta));
    kvfuzz::Check(n.has_value() == (redondeado >= 3 && redondeado <= 100),
                  "exactly the answers that round from 3 to 100 are taken", respuesta);
    if (!n)
        return 0;
    kvfuzz::Check(*n == redondeado, "the count taken is the answer rounded", respuesta);
    kvfuzz::Check(!kalvori7::NombrePoligono(*n).isEmpty(), "every count taken has a name", respuesta);
    const auto lados = kalvori7::LadosPoligono(*n);
    kvfuzz::Check(int(lados.size()) == *n, "one line per side", respuesta);
    kvfuzz::Check(std::abs(lados.back().X2 - lados.front().X1) < 0.5f
                      && std::abs(lados.back().Y2 - lados.front().Y1) < 0.5f,
                  "the outline closes", respuesta);
    return 0;
}
