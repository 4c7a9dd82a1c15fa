#pragma once
// Where the buttons of a main menu stand, as plain functions of the window
// height and the number of buttons, in twips. Heights and places are whole
// numbers of twips rounded halves to even, as the menus compute them.

#include <vector>

namespace kv {

// A button's place in twips.
struct Lugar {
    double Left, Top, Width, Height;
};

// Two columns from the inner height: rows of h = inner / rows, buttons
// 0.8 h high, 5000 wide, at (i mod 2) * 5000 + 500 and (i \ 2) * h + h / 10.
std::vector<Lugar> DosColumnasPorFilas(int innerHeight, int n);
// Two columns from the outer height: h = (outer - 1000) / (2n + 1), rows
// 2 h apart from h + 500, 4000 wide at (i mod 2) * 6000 + 1000.
std::vector<Lugar> DosColumnasPorAltura(int outerHeight, int n);
// One column: h = (outer - 1000) / (2n + 1), Top = 2 i h + h + 500,
// Height = h, Left = 1000; width unchanged (negative here).
std::vector<Lugar> UnaColumna(int outerHeight, int n);
// Two columns that fill a client area of W x H: u = W / 11, rows =
// n - n \ 2 (the left column holds the odd button), v = H / (3 rows + 1);
// buttons 4u x 2v at Left u (i < rows) or 6u and Top 3v (i mod rows) + v.
std::vector<Lugar> DosColumnasMaximizada(int clientWidth, int clientHeight, int n);

} // namespace kv
