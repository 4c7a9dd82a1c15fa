#pragma once
// Sizes of the race's pictures in twips.

#include "common/controls.h"
#include "components/carrera/core/carrera.h"

#include <functional>

namespace kv::carrera {

// Gives an image a size in twips, rounded to whole twips only here.
void Redimensiona(Image& imagen, Medida medida);

// Loads a picture file into an image that stretches it to the size
// `tamano` gives for the picture's own size (an empty size when the file
// cannot be read, which leaves the image empty). Returns the size given.
Medida CargaEstirada(Image& imagen, const QString& ruta, const std::function<Medida(Medida natural)>& tamano);

// Reads ahead what CargaEstirada will show of a picture file, so that the
// image that later loads it finds it read.
void PrecargaEstirada(const QString& ruta, const std::function<Medida(Medida natural)>& tamano);

} // namespace kv::carrera
