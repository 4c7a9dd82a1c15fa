/*
 * Draws a number that has no tie when rounded, and rounds it, in both cases to the power of ten
 * given by `orden`.
 */
#include "kalvori1/core/aproximacion.h"

#include "common/core/letras.h"
#include "common/core/numbers.h"

#include <cmath>

namespace kalvori1 {

double SorteaCantidad(kv::RandomSource& rnd, int orden)
{
    const double potencia = kv::PowerOfTen(orden);
    const double mitad = potencia / 2;
    for (;;) {
        const double x = kv::Int(rnd.Rnd() * kv::PowerOfTen(orden + 2)) + 1;
        const double resto = kv::CalculaResto(x, potencia);
        // For the tens, potencia is 10 and mitad is 5, so 340 and 345 are drawn again, and 347 is
        // kept.
        if (resto != 0 && kv::CalculaResto(x, 10) != 5 && resto != mitad)
            return x;
    }
}

double CalculaAproximacion(double numero, int orden)
{
    const double potencia = kv::PowerOfTen(orden);
    return std::nearbyint(numero / potencia) * potencia;
}

} // namespace kalvori1
