#pragma once
// Rectangles in twips that tile an area: the parts of the pictures window and
// the tokens of the colours window are laid out from them.

#include <vector>

namespace kalvori4 {

struct Rectangulo {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    friend bool operator==(const Rectangulo&, const Rectangulo&) = default;
};

// The rectangle with each of its four edges rounded to a whole twip (halves
// to even): two rectangles that share an edge still share it, where rounding
// a width of 1333.33 instead would leave a gap.
Rectangulo RedondeaBordes(const Rectangulo& r);

// A grid of `columnas` × `filas` equal cells over an area of W × H, cell i
// (0 from the top left, row by row) in column i mod columnas and row
// i ÷ columnas.
Rectangulo Celda(int i, int columnas, int filas, double W, double H);

} // namespace kalvori4
