/*
 * Reads a typed answer into a whole number with its state and digit count; MensajeDemasiadoGrande
 * gives the text for the too-large state.
 */
#include "components/division/core/entrada.h"

#include "common/core/numbers.h"
#include "components/division/core/division.h"

#include <algorithm>
#include <cmath>

namespace kv::division {

NumeroIntroducido LeeNumeroIntroducido(QStringView respuesta, std::int32_t maximo)
{
    // The cap keeps any accepted value within nine digits, so the cast to 32 bits below cannot
    // overflow.
    maximo = std::min<std::int32_t>(maximo, 999999999);
    NumeroIntroducido r;
    if (respuesta.isEmpty())
        return r;
    bool overflow = false;
    const double x = Int(Val(respuesta, &overflow));
    if (overflow || !std::isfinite(x) || x > maximo) {
        r.Resultado = NumeroIntroducido::Estado::DemasiadoGrande;
        return r;
    }
    // A whole part below 1, such as 0 or a negative, leaves r as it is for empty input.
    if (x < 1)
        return r;
    r.Resultado = NumeroIntroducido::Estado::Aceptado;
    r.Valor = static_cast<std::int32_t>(x);
    r.Cifras = CifrasDe(r.Valor);
    return r;
}

QString MensajeDemasiadoGrande()
{
    return QStringLiteral("El valor introducido es demasiado grande.");
}

} // namespace kv::division
