#include "components/carrera/windows/imagen.h"

#include <cmath>

namespace kv::carrera {

Medida MedidaNatural(const Image& imagen)
{
    const QPixmap& p = imagen.Picture();
    if (p.isNull())
        return {};
    return {double(Tw(p.width())), double(Tw(p.height()))};
}

void Redimensiona(Image& imagen, Medida medida)
{
    imagen.SetWidth(int(std::lround(medida.Ancho)));
    imagen.SetHeight(int(std::lround(medida.Alto)));
}

} // namespace kv::carrera
