/*
 * Moves a control onto a layout rectangle, rounding its edges to pixels first so that neighbouring
 * pieces share their edge pixels.
 */
#include "kalvori4/piezas.h"

namespace kalvori4 {

void ColocaPieza(kv::Control& pieza, const Rectangulo& r, double origen)
{
    const Rectangulo b = RedondeaBordes({r.Left + origen, r.Top + origen, r.Width, r.Height});
    const int left = kv::Px(b.Left), top = kv::Px(b.Top);
    const int right = kv::Px(b.Right()), bottom = kv::Px(b.Bottom());
    pieza.Move(kv::Tw(left), kv::Tw(top), kv::Tw(right - left), kv::Tw(bottom - top));
}

} // namespace kalvori4
