#pragma once
// The polygons: regular polygons of 3 to 100 sides, their Greek-derived
// Spanish names, the four names offered for one, and the tour of each side
// that the sound point follows.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvori7 {

// The name tables, by index from 1 (element 0 is unused).
// NombresPoligono: the names of 3 to 20 sides (1 and 2 are empty).
// PrefijosSimples: the units, "hená" to "noná". PrefijosDecenas: the tens,
// "icosa" (20) to "eneaconta" (90).
extern const std::array<QString, 21> NombresPoligono;
extern const std::array<QString, 10> PrefijosSimples;
extern const std::array<QString, 10> PrefijosDecenas;

// The name of the polygon of n sides: "" outside 3 to 100; from 21 to 99,
// the tens prefix with its last letter made "á" and "gono" for whole tens,
// otherwise the tens prefix, "kai", the units prefix and "gono".
QString NombrePoligono(int n);

// Where the polygons stand: circumradius and centre, in twips.
constexpr int RadioPoligono = 2000;
constexpr double CentroPoligonoX = 3000, CentroPoligonoY = 3000;

// One side as its line holds it: single-precision ends.
struct LadoPoligono {
    float X1, Y1, X2, Y2;
};

// The sides of the regular n-gon of circumradius R round the centre,
// computed in doubles and stored as singles: the first starts at the right
// end of the bottom side and runs right to left, and the outline goes on
// clockwise on the screen back to the first vertex. Empty for n below 1.
std::vector<LadoPoligono> LadosPoligono(int n, double R = RadioPoligono);

// The number of sides drawn at random: Int(Rnd·(MaxLados − 2)) + 3.
int SorteaLados(kv::RandomSource& rnd, int MaxLados);

// The four options: the button of the right count first, then three wrong
// counts from 3 to MaxLados, each drawn again until it differs from every
// earlier option; the right count then swapped into its button.
// MaxLados must leave three wrong counts to draw (6 or more).
struct OpcionesPoligono {
    int BotonCorrecto = 0;
    std::array<int, 4> lados{};
};
OpcionesPoligono GeneraOpciones(kv::RandomSource& rnd, int NumLados, int MaxLados);

// The number of sides typed for "&Especificar": the leading number of the
// answer rounded halves to even, as a double, when it lies from 3 to 100;
// nothing otherwise (Cancel, letters, too large, not whole enough).
std::optional<std::int16_t> LeeNumLados(QStringView respuesta);

// The tour of one side: the point starts on the side's start rounded to
// whole twips and crosses it in PasosLado moves of 1/PasosLado of the side,
// rounded to whole twips (halves to even) at every move.
constexpr int PasosLado = 20;
struct PuntoLado {
    std::int16_t PosX = 0, PosY = 0;
    double IncX = 0, IncY = 0;
};
PuntoLado EmpiezaLado(const LadoPoligono& lado);
// One move: the point plus the increment, rounded; kept inside 16 bits.
std::int16_t AvanzaCoordenada(std::int16_t pos, double inc);

} // namespace kalvori7
