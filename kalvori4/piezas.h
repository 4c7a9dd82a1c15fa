#pragma once
// The parts of the pictures window and the tokens of the colours window are
// buttons inside a picture box, placed from the rectangles of their layout.

#include "common/control.h"
#include "kalvori4/core/rectangulos.h"

namespace kalvori4 {

// Places `pieza` at `r` (twips from the top left corner of the area the
// pieces tile, which starts `origen` twips inside the container) by its
// rounded edges, so that pieces that share an edge meet at the same pixel.
void ColocaPieza(kv::Control& pieza, const Rectangulo& r, double origen = 0);

} // namespace kalvori4
