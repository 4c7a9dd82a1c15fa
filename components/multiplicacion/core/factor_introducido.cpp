#include "components/multiplicacion/core/factor_introducido.h"

#include "common/core/numbers.h"

#include <cmath>

namespace kv::multiplicacion {

FactorIntroducido LeeFactorIntroducido(QStringView respuesta)
{
    FactorIntroducido r;
    const std::optional<double> numero = ParseSystemNumber(respuesta);
    // A negative value is ignored like a text that is not a number: its "-"
    // would otherwise stand in the factor box and be taken for a digit.
    if (!numero || !std::isfinite(*numero) || *numero < 0)
        return r;
    const double x = Int(*numero) + 0.0; // + 0.0 turns -0 into 0
    if (x > kMaximoFactorIntroducido) {
        r.resultado = FactorIntroducido::Estado::DemasiadoGrande;
        return r;
    }
    r.resultado = FactorIntroducido::Estado::Aceptado;
    r.valor = x;
    r.cifras = int(Str(x).size());
    return r;
}

QString MensajeFactorDemasiadoGrande()
{
    return QStringLiteral("El valor introducido es demasiado grande.");
}

} // namespace kv::multiplicacion
