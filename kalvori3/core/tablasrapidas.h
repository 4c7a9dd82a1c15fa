#pragma once
// Quick tables: the draw of each product, the countdown's colour, the limit
// that ends the activity and the statistics shown at the end.

#include "common/core/random.h"

#include <array>
#include <cstdint>
#include <string>

namespace kalvori3 {

// How the activity ends.
enum ModoFinRapidas { AlPulsarSalir = 0, PorMinutos = 1, PorOperaciones = 2, PorErrores = 3 };

struct OperacionRapida {
    int FactorA = 0, FactorB = 0;
};
// Factors Int(Rnd * 10) + 1, drawn again until their sum is at least 8 and
// the pair differs from the previous one (its mirror may come).
OperacionRapida SorteaOperacion(kv::RandomSource& rnd, const OperacionRapida& previa);

// The countdown label's colour at `cuenta` seconds left: red
// (1 - cuenta / 10) * 255 and green cuenta / 10 * 255, halves to even.
struct ColorCuenta {
    int rojo, verde;
};
ColorCuenta ColorDeCuenta(int cuenta);

// The typed limit (already read as a number) against the end condition.
enum class Limite { Aceptado, DemasiadoGrande, DemasiadoPequeno };
struct LimiteLeido {
    Limite estado = Limite::Aceptado;
    std::int16_t valor = 0; // rounded, halves to even; 0 when it does not fit
};
// Modes 1 to 3 refuse values above 60, 500 and 100 (or past the 16-bit
// range) as too large and values below 1 as too small; mode 0 accepts any.
LimiteLeido CompruebaLimite(int modo, double valor);

// The statistics by number, indexed 1 to 10 (0 is unused).
using PorNumero = std::array<std::int16_t, 11>;
// The closing message, its lines joined by CR LF.
std::string TextoEstadisticas(int numOperaciones, int numErrores, const PorNumero& aciertos,
                              const PorNumero& errores, int erroresTiempo);

} // namespace kalvori3
