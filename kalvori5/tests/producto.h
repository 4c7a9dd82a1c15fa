#pragma once
// A product of the shop's catalogue, made as the catalogue editor makes it,
// for the tests that write a catalogue before opening the shop.

#include "kalvori5/core/catalogo.h"

#include <QString>

namespace kalvori5::testing {

inline Producto Hace(const QString& nombre, float precio, const QString& tienda)
{
    Producto p;
    p.AsignaNombre(nombre);
    p.Precio = precio;
    p.AsignaTienda(tienda);
    return p;
}

} // namespace kalvori5::testing
