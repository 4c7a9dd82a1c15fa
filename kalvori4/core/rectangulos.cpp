/*
 * Cuts an area into a grid of equal cells in exact doubles with Celda, and rounds a rectangle edge
 * by edge with RedondeaBordes.
 */
#include "kalvori4/core/rectangulos.h"

#include <cmath>

namespace kalvori4 {

Rectangulo RedondeaBordes(const Rectangulo& r)
{
    // std::nearbyint follows the current rounding mode, which by default is to nearest with halves
    // to even.
    const double left = std::nearbyint(r.Left), top = std::nearbyint(r.Top);
    const double right = std::nearbyint(r.Right()), bottom = std::nearbyint(r.Bottom());
    return {left, top, right - left, bottom - top};
}

Rectangulo Celda(int i, int columnas, int filas, double W, double H)
{
    const double ancho = W / columnas, alto = H / filas;
    return {ancho * (i % columnas), alto * (i / columnas), ancho, alto};
}

} // namespace kalvori4
