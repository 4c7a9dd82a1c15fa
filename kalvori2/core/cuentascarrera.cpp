/*
 * Draws the operations of one race window. A series keeps ValorActual between calls, so each step
 * adds Paso to the last answer, while sums and subtractions draw fresh operands of 2 to 10.
 * Reinicia has to run with the kind before the first NuevaCuenta, because its -1 in ValorActual is
 * what makes the next series step start a new series. Every written operation leaves its answer in
 * both Resultado and ValorActual. IntervaloAnimal turns a rival index into a timer interval.
 */
#include "kalvori2/core/cuentascarrera.h"

#include <cmath>
#include <utility>

namespace kalvori2 {

int CuentasCarrera::NumeroAlAzar(kv::RandomSource& rnd) { return kv::Draw(rnd, 9, 2); }

void CuentasCarrera::Reinicia(int tipo)
{
    Tipo = std::int16_t(tipo);
    ValorActual = -1;
}

std::optional<Operacion> CuentasCarrera::NuevaCuenta(kv::RandomSource& rnd)
{
    switch (Tipo) {
    case SerieAscendente:
        if (ValorActual < 0) {
            ValorActual = 0;
            // A new ascending series starts at 0 with a step of 2 to 9, so its first operation is
            // 0 + Paso.
            Paso = std::int16_t(kv::Draw(rnd, 8, 2));
        }
        return Escribe(rnd, ValorActual, Paso);
    case SerieDescendente:
        if (ValorActual < 0) {
            // The start is 15 times the step: s = 4 gives 60 and Paso -4, so the first operation
            // is 60 + -4 with answer 56.
            const int s = kv::Draw(rnd, 8, 2);
            ValorActual = std::int16_t(15 * s);
            Paso = std::int16_t(-s);
        }
        return Escribe(rnd, ValorActual, Paso);
    case Sumas:
        // AlAzar on both sides makes Escribe draw both operands.
        return Escribe(rnd, AlAzar, AlAzar);
    case Restas:
        return Resta(rnd);
    case SumasYRestas: {
        // Drawn in single precision: 0.49999999 gives 5, a subtraction.
        const float r = float(rnd.Rnd() * 10);
        return r >= 5 ? Resta(rnd) : Escribe(rnd, AlAzar, AlAzar);
    }
    default:
        return std::nullopt;
    }
}

Operacion CuentasCarrera::Escribe(kv::RandomSource& rnd, int a, int b)
{
    const int x = a == AlAzar ? NumeroAlAzar(rnd) : a;
    const int y = b == AlAzar ? NumeroAlAzar(rnd) : b;
    // The answer also becomes ValorActual, so the next series step builds on it.
    Resultado = ValorActual = std::int16_t(x + y);
    return {std::int16_t(x), std::int16_t(y), false};
}

Operacion CuentasCarrera::Resta(kv::RandomSource& rnd)
{
    int a = NumeroAlAzar(rnd);
    int b = NumeroAlAzar(rnd);
    if (a < b)
        std::swap(a, b);
    // Equal draws raise the first operand by one, so the difference is never 0: 7 and 7 give 8 -
    // 7.
    if (a == b)
        ++a;
    Resultado = ValorActual = std::int16_t(a - b);
    return {std::int16_t(a), std::int16_t(b), true};
}

int IntervaloAnimal(int rival)
{
    // Rival 0 gives 2600 + 400 = 3000. Rival 17 gives 2600 / 18 + 400 = 544.4, which rounds to
    // 544. Each rival step takes about 144 ms off the interval.
    return int(std::nearbyint(2600.0 / 18 * (18 - rival) + 400));
}

} // namespace kalvori2
