#pragma once
// Where the rows of a column addition stand: the addend rows in bands of
// equal height below the line of addends, the line under the last one and
// the result row under the line. Positions in twips, with their fractions:
// they are rounded only when they become pixels.

#include <vector>

namespace kv::colocasuma {

// Every row is this high and starts at this left edge.
inline constexpr int kAltoFila = 600;
inline constexpr int kIzquierdaFila = 1500;
// The signs stand left of the rows; the line runs under them all.
inline constexpr int kIzquierdaSigno = 900;
inline constexpr int kLineaDesde = 50, kLineaHasta = 7950;

struct Disposicion {
    // h = 6000 / (rows + 1), in single precision: the height of each band.
    double Banda = 0;
    // Top of each addend row: j * h + 1500 + (h - 600) / 2, the row centred
    // in its band.
    std::vector<double> Filas;
    // Y of the line: the last row's top + 600 + (h - 600) / 2 + 100.
    double Linea = 0;
    // Top of the result row: the line's Y + 100 + (h - 600) / 2.
    double Resultado = 0;
};

// The layout of `numSumandos` addend rows (2 to 6).
Disposicion Dispone(int numSumandos);

} // namespace kv::colocasuma
