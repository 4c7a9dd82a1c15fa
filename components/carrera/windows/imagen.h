#pragma once
// Sizes of the race's pictures in twips.

#include "common/controls.h"
#include "components/carrera/core/carrera.h"

namespace kv::carrera {

// The size of the picture loaded into an image (empty when none could be
// read).
Medida MedidaNatural(const Image& imagen);
// Gives an image a size in twips, rounded to whole twips only here.
void Redimensiona(Image& imagen, Medida medida);

} // namespace kv::carrera
