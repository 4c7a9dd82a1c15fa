#pragma once
// The angles: the draw of an angle of a type other than the last one, the
// type of a measure, the measure a pupil types, and the end of the arm that
// turns from the fixed one.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace kalvori7 {

// TipoAngulo: the type of an angle, the right answer.
enum TipoAngulo { AnguloNulo = 0, AnguloAgudo = 1, AnguloRecto = 2, AnguloObtuso = 3, AnguloLlano = 4 };

// "nulo", "agudo", "recto", "obtuso" or "llano".
QString NombreTipoAngulo(int tipo);
// The type of a measure in whole degrees from 0 to 180.
int TipoDeGrados(int grados);

struct Angulo {
    int tipo;
    int grados;
};
// A type drawn as Int(Rnd·5) (4 when above) until it differs from
// `tipoAnterior`, then its measure: null 0, acute 10 to 79, right 90,
// obtuse 100 to 169, straight 180.
Angulo SorteaAngulo(kv::RandomSource& rnd, int tipoAnterior);

// The measure typed in the degrees box: its leading number, refused
// (nullopt) outside 0 to 180 as read, before rounding; then rounded halves
// to even. A text without a number reads as 0.
std::optional<int> LeeGrados(QStringView texto);

// The free end of an arm of `largo` twips from (x1, y1) turned `grados`
// degrees counter-clockwise on the screen (y grows downwards), in single
// precision as the lines hold it.
struct PuntoSimple {
    float x;
    float y;
};
PuntoSimple ExtremoBrazo(float x1, float y1, int grados, double largo = 2500);

} // namespace kalvori7
