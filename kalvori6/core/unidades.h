#pragma once
// The units of measure of kalvori6: the program-wide tables of unit names
// and factors, the shuffled pool of unit codes that the abbreviation and
// conversion exercises draw from, and the text rules of their answers.

#include "common/core/random.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvori6 {

// Magnitudes 0 to 4: Longitud, Capacidad, Masa, Superficie, Tiempo.
constexpr int NumMagnitudes = 5;
// Units 0 to 8 of each magnitude, smallest first; an empty name marks a
// missing unit.
constexpr int NumUnidades = 9;
constexpr int Tiempo = 4;
// The two forms of a unit name.
constexpr int NombreCompleto = 0;
constexpr int Abreviatura = 1;

// Fills both tables, overwriting whatever they held.
void CargaUnidades();
// The name (forma 0) or abbreviation (forma 1) of unit u of magnitude m.
const QString& NombreUnidad(int m, int forma, int u);
// How many base units of magnitude m one unit u is worth.
double FactorUnidad(int m, int u);

void Intercambia(std::int16_t& a, std::int16_t& b);

// A unit code packs a magnitude and a unit: m * 10 + u.
constexpr std::int16_t CodigoUnidad(int m, int u) { return std::int16_t(m * 10 + u); }
constexpr int MagnitudDe(std::int16_t codigo) { return codigo / 10; }
constexpr int UnidadDe(std::int16_t codigo) { return codigo % 10; }

// The pool of unit codes of the checked magnitudes, shuffled so that units
// do not repeat until it is used up. The swap distance is 5 for the
// abbreviations and 1 for the conversions.
class BolsaUnidades {
public:
    using Marcas = std::vector<bool>; // one per magnitude offered, in order

    explicit BolsaUnidades(int distancia) : distancia_(distancia) {}

    // Builds the pool from the checked magnitudes and shuffles it with 5000
    // swaps of entries `distancia` apart. With none checked the pool is the
    // single entry -1.
    void Prepara(const Marcas& marcadas, kv::RandomSource& rnd);
    // The next unit code: rebuilds the pool when a single entry is left,
    // then drops the last entry and gives the new last one. Nothing when no
    // magnitude is checked.
    std::optional<std::int16_t> Toma(const Marcas& marcadas, kv::RandomSource& rnd);

    const std::vector<std::int16_t>& Codigos() const { return codigos_; }

private:
    int distancia_;
    std::vector<std::int16_t> codigos_{-1};
};

// The name of a unit for a count: "metro cuadrado" gives "metros cuadrados",
// the month "meses (28d)", any other name takes an "s"; a count of 1 leaves
// the name as it is.
QString PluralUnidad(const QString& nombre, int cuenta);

// An answer prepared for comparison: accented vowels without their accent;
// then, if there is a full stop, the first one turned into a blank and the
// blanks at both ends removed.
QString NormalizaTexto(QString texto);

} // namespace kalvori6
