/*
 * Draws a sum of equal addends, writes it out, accepts its two factors in either order and states
 * the product.
 */
#include "kalvori3/core/sumarepetida.h"

namespace kalvori3 {

SumaRepetida SumaRepetida::Sortea(kv::RandomSource& rnd)
{
    SumaRepetida s;
    s.sumando = kv::Draw(rnd, 10, 1);
    s.terminos = kv::Draw(rnd, 9, 2);
    return s;
}

std::string SumaRepetida::Texto() const
{
    const std::string termino = std::to_string(sumando);
    std::string texto = termino;
    for (int k = 2; k <= terminos; ++k) {
        texto += " + " + termino;
        // With exactly five terms the text ends in the break; with seven, " + 7 + 7" follows it.
        if (k == 5)
            texto += "\r\n";
    }
    return texto;
}

bool SumaRepetida::Correcta(double x, double y) const
{
    return (x == sumando && y == terminos) || (x == terminos && y == sumando);
}

std::string SumaRepetida::Solucion() const
{
    return std::to_string(sumando) + " por " + std::to_string(terminos);
}

} // namespace kalvori3
