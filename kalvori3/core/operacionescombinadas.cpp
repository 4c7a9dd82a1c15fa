#include "kalvori3/core/operacionescombinadas.h"

#include <utility>

namespace kalvori3 {

namespace {

GrupoCombinado Grupo(int x, int y, int operador)
{
    GrupoCombinado g;
    g.Operador = operador;
    switch (operador) {
    case Resta:
        if (x < y)
            std::swap(x, y);
        g.Valor = x - y;
        break;
    case Producto:
        g.Valor = x * y;
        break;
    case Cociente:
        // The dividend is made a multiple of the divisor.
        g.Valor = x;
        x *= y;
        break;
    default:
        g.Valor = x + y;
        break;
    }
    g.Primero = x;
    g.Segundo = y;
    return g;
}

} // namespace

Combinada Combinada::Sortea(kv::RandomSource& rnd)
{
    std::array<int, 6> operandos{};
    for (int& x : operandos)
        x = kv::Draw(rnd, 8, 2);
    std::array<int, 3> operadores{};
    for (int& op : operadores)
        op = kv::Draw(rnd, 4, 1);
    return De(operandos, operadores);
}

Combinada Combinada::De(const std::array<int, 6>& operandos, const std::array<int, 3>& operadores)
{
    Combinada c;
    for (int g = 0; g < 3; ++g)
        c.Grupos[g] = Grupo(operandos[2 * g], operandos[2 * g + 1], operadores[g]);
    const int p = c.Grupos[0].Valor, q = c.Grupos[1].Valor, r = c.Grupos[2].Valor;
    if (p > q + r) {
        c.Uniones = {Resta, Resta};
        c.Resultado = p - q - r;
    } else if (p + q > r) {
        c.Uniones = {Suma, Resta};
        c.Resultado = p + q - r;
    } else {
        c.Uniones = {Suma, Suma};
        c.Resultado = p + q + r;
    }
    return c;
}

std::string Combinada::Texto() const
{
    std::string texto;
    for (int g = 0; g < 3; ++g) {
        if (g > 0)
            texto += SignosCombinadas[Uniones[g - 1]];
        const GrupoCombinado& grupo = Grupos[g];
        const std::string operacion =
            std::to_string(grupo.Primero) + SignosCombinadas[grupo.Operador] + std::to_string(grupo.Segundo);
        texto += grupo.Operador == Suma || grupo.Operador == Resta ? "(" + operacion + ")" : operacion;
    }
    return texto;
}

} // namespace kalvori3
