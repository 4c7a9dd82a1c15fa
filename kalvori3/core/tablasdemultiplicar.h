#pragma once
// The multiplication tables: the ten lines of a table in two boxes, and the
// order in which a review asks its ten products.

#include "common/core/random.h"

#include <array>
#include <string>

namespace kalvori3 {

// The table numbers in menu order.
inline constexpr std::array<int, 10> TablasEnOrden = {1, 2, 5, 10, 3, 4, 6, 7, 8, 9};

// The activities of the window, and their names in its caption.
enum ActividadTablas { VerTabla = 0, RepasoEnOrden = 1, RepasoSalteado = 2 };
std::string NombreActividad(int actividad);
// "Tabla del 7 - Ver tabla".
std::string TituloTablas(int tabla, int actividad);

// Lines 1 to 5 and 6 to 10 of the table of n, each ending in CR LF; every
// number right-aligned in two places, the products of the second box in
// three (" 7x 3 = 21", "10x10 =100").
struct TextoTabla {
    std::string primera, segunda;
};
TextoTabla EscribeTabla(int n);

// The multipliers 1 to 10 at positions 1 to 10 (0 is unused): in order, or
// shuffled by 100 swaps of the neighbours j and j + 1, j = Int(Rnd * 9) + 1.
std::array<int, 11> OrdenRepaso(bool salteado, kv::RandomSource& rnd);

} // namespace kalvori3
