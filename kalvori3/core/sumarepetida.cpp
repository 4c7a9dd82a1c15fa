#include "kalvori3/core/sumarepetida.h"

namespace kalvori3 {

SumaRepetida SumaRepetida::Sortea(kv::RandomSource& rnd)
{
    SumaRepetida s;
    s.Sumando = kv::Draw(rnd, 10, 1);
    s.Terminos = kv::Draw(rnd, 9, 2);
    return s;
}

std::string SumaRepetida::Texto() const
{
    const std::string sumando = std::to_string(Sumando);
    std::string texto = sumando;
    for (int k = 2; k <= Terminos; ++k) {
        texto += " + " + sumando;
        if (k == 5)
            texto += "\r\n";
    }
    return texto;
}

bool SumaRepetida::Correcta(double x, double y) const
{
    return (x == Sumando && y == Terminos) || (x == Terminos && y == Sumando);
}

std::string SumaRepetida::Solucion() const
{
    return std::to_string(Sumando) + " por " + std::to_string(Terminos);
}

} // namespace kalvori3
