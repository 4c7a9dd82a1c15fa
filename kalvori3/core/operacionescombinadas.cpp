/*
 * Builds a combined-operations exercise and its text. Sortea draws six operands and three
 * operators. De turns each pair into a group that holds its value and the numbers to show, then
 * picks the two joins from the groups' values so that the result is never negative.
 */
#include "kalvori3/core/operacionescombinadas.h"

#include <utility>

namespace kalvori3 {

namespace {

GrupoCombinado Grupo(int x, int y, int operador)
{
    GrupoCombinado g;
    g.operador = operador;
    switch (operador) {
    case Resta:
        // The larger number goes first, so 3 - 8 is shown as 8 - 3 = 5.
        if (x < y)
            std::swap(x, y);
        g.valor = x - y;
        break;
    case Producto:
        g.valor = x * y;
        break;
    // Drawn 6 and 4, the group shows 24 ÷ 4 and is worth 6.
    case Cociente:
        // The dividend is made a multiple of the divisor.
        g.valor = x;
        x *= y;
        break;
    default:
        g.valor = x + y;
        break;
    }
    g.primero = x;
    g.segundo = y;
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
        c.grupos[g] = Grupo(operandos[2 * g], operandos[2 * g + 1], operadores[g]);
    const int p = c.grupos[0].valor, q = c.grupos[1].valor, r = c.grupos[2].valor;
    // The first case makes p - q - r positive and the second makes p + q - r positive; otherwise
    // all three are added. With p 5, q 18 and r 3, 5 > 21 fails and 23 > 3 holds, giving 5 + 18 -
    // 3 = 20.
    if (p > q + r) {
        c.uniones = {Resta, Resta};
        c.Resultado = p - q - r;
    } else if (p + q > r) {
        c.uniones = {Suma, Resta};
        c.Resultado = p + q - r;
    } else {
        c.uniones = {Suma, Suma};
        c.Resultado = p + q + r;
    }
    return c;
}

std::string Combinada::Texto() const
{
    std::string texto;
    for (int g = 0; g < 3; ++g) {
        if (g > 0)
            texto += SignosCombinadas[uniones[g - 1]];
        const GrupoCombinado& grupo = grupos[g];
        const std::string operacion =
            std::to_string(grupo.primero) + SignosCombinadas[grupo.operador] + std::to_string(grupo.segundo);
        // Products and quotients bind tighter than the + and - joins, so only sums and differences
        // need parentheses.
        texto += grupo.operador == Suma || grupo.operador == Resta ? "(" + operacion + ")" : operacion;
    }
    return texto;
}

} // namespace kalvori3
