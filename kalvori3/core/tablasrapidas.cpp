/*
 * Draws each quick product, colours the countdown, checks the end limit the pupil types and writes
 * the closing statistics. Each function stands alone; SorteaOperacion takes the previous pair only
 * to avoid repeating it.
 */
#include "kalvori3/core/tablasrapidas.h"

#include "common/core/numbers.h"

#include <cmath>

namespace kalvori3 {

OperacionRapida SorteaOperacion(kv::RandomSource& rnd, const OperacionRapida& previa)
{
    OperacionRapida op;
    do {
        op.FactorA = kv::Draw(rnd, 10, 1);
        op.FactorB = kv::Draw(rnd, 10, 1);
    } while (op.FactorA + op.FactorB < 8 || (op.FactorA == previa.FactorA && op.FactorB == previa.FactorB));
    return op;
}

ColorCuenta ColorDeCuenta(int cuenta)
{
    const double fraccion = cuenta / 10.0;
    // At 5 seconds both colours are 127.5, which rounds to 128 in the default rounding mode; at 10
    // seconds the colour is pure green.
    return {int(std::nearbyint((1 - fraccion) * 255)), int(std::nearbyint(fraccion * 255))};
}

LimiteLeido CompruebaLimite(int modo, double valor)
{
    LimiteLeido l;
    const std::optional<std::int16_t> entero = kv::CInt(valor);
    if (entero)
        l.valor = *entero;
    // Mode 0 and any unknown mode accept the value as it is.
    if (modo < PorMinutos || modo > PorErrores)
        return l;
    static constexpr int Maximos[4] = {0, 60, 500, 100};
    // A value outside the 16-bit range is judged by its sign alone.
    if (!entero)
        l.estado = valor < 0 ? Limite::DemasiadoPequeno : Limite::DemasiadoGrande;
    else if (*entero > Maximos[modo])
        l.estado = Limite::DemasiadoGrande;
    else if (*entero < 1)
        l.estado = Limite::DemasiadoPequeno;
    return l;
}

std::string TextoEstadisticas(int numOperaciones, int numErrores, const PorNumero& aciertos,
                              const PorNumero& errores, int erroresTiempo)
{
    std::string t = "Número de operaciones: " + std::to_string(numOperaciones) + ". Número total de errores: "
                    + std::to_string(numErrores) + ".\r\n";
    t += "Errores cometidos al usar cada número y porcentaje: \r\n";
    for (std::size_t i = 1; i <= 10; ++i) {
        t += "número " + std::to_string(i) + ": " + std::to_string(errores[i]) + " errores.";
        const int veces = errores[i] + aciertos[i];
        if (veces > 0)
            t += " (" + std::to_string(int(std::floor(100.0 * errores[i] / veces))) + " %)";
        t += "\r\n";
    }
    t += "Errores por tiempo: " + std::to_string(erroresTiempo) + ".";
    return t;
}

} // namespace kalvori3
