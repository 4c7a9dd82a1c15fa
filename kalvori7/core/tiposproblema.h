#pragma once
// The types of a geometry word problem guessed from the words of its
// statement, as the bank editor ticks its type boxes when the statement is
// left: "Perímetro" for "erím", "Área" for "uperfi" or "rea", "Volumen" for
// "olum". The searched texts leave out the first letter, so "Perímetro" and
// "perímetro" both match; they are exact otherwise (a statement in capitals
// ticks nothing, and "tarea" ticks "Área").

#include "components/problemas/core/lineaproblema.h"

#include <QStringView>

namespace kalvori7 {

// One flag per type mark: "*" perimeter, "/" area, "+" volume; "-" is never
// set.
kv::problemas::TiposProblema TiposDelEnunciado(QStringView enunciado);

} // namespace kalvori7
