#pragma once
// Combined operations: three groups of two numbers joined by + and -, each
// group a sum, difference, product or exact quotient; the joins are chosen
// so that the value is never negative.

#include "common/core/random.h"

#include <array>
#include <string>

namespace kalvori3 {

// The operators, as indexes into Signos.
enum Operador { Suma = 1, Resta = 2, Producto = 3, Cociente = 4 };
// The signs with a blank on each side, indexed 1 to 4 (0 is unused).
inline const std::array<std::string, 5> SignosCombinadas = {"", " + ", " - ", " x ", " \u00F7 "};

struct GrupoCombinado {
    int primero = 0, segundo = 0; // as shown: a quotient shows (x * y) / y
    int operador = Suma;
    int valor = 0;
};

struct Combinada {
    std::array<GrupoCombinado, 3> grupos;
    std::array<int, 2> uniones{Suma, Suma}; // Suma or Resta
    int Resultado = 0;

    // Six operands of 2 to 9 (groups 1, 2, 3 in turn), then the three
    // operators, each Int(Rnd * 4) + 1.
    static Combinada Sortea(kv::RandomSource& rnd);
    // The exercise of the drawn operands and operators.
    static Combinada De(const std::array<int, 6>& operandos, const std::array<int, 3>& operadores);

    // "(7 - 2) + 6 x 3 - 24 ÷ 8": sums and differences between parentheses.
    std::string Texto() const;
};

} // namespace kalvori3
