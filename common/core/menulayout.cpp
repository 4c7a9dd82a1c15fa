/*
 * Places menu buttons in twips for four layouts, each a pure function of a height (or client size)
 * and a button count that gives one Lugar per button in order, or none when n is not positive.
 * Each row height or unit is rounded to a whole number first (halves to even in the default
 * rounding mode), and every place is derived from that value.
 */
#include "common/core/menulayout.h"

#include <cmath>

namespace kv {
namespace {
double WholeHalfEven(double v)
{
    return std::nearbyint(v);
}
} // namespace

std::vector<Lugar> DosColumnasPorFilas(int innerHeight, int n)
{
    std::vector<Lugar> out;
    if (n <= 0)
        return out;
    const int rows = n % 2 ? (n + 1) / 2 : n / 2;
    const double h = WholeHalfEven(double(innerHeight) / rows);
    for (int i = 0; i < n; ++i)
        out.push_back({double((i % 2) * 5000 + 500), (i / 2) * h + h / 10, 5000, 0.8 * h});
    return out;
}

std::vector<Lugar> DosColumnasPorAltura(int outerHeight, int n)
{
    std::vector<Lugar> out;
    if (n <= 0)
        return out;
    const double h = WholeHalfEven(double(outerHeight - 1000) / (2 * n + 1));
    for (int i = 0; i < n; ++i)
        out.push_back({double((i % 2) * 6000 + 1000), 2 * (i / 2) * h + h + 500, 4000, h});
    return out;
}

std::vector<Lugar> UnaColumna(int outerHeight, int n)
{
    std::vector<Lugar> out;
    if (n <= 0)
        return out;
    const double h = WholeHalfEven(double(outerHeight - 1000) / (2 * n + 1));
    for (int i = 0; i < n; ++i)
        out.push_back({1000, 2 * i * h + h + 500, -1, h});
    return out;
}

std::vector<Lugar> DosColumnasMaximizada(int clientWidth, int clientHeight, int n)
{
    std::vector<Lugar> out;
    if (n <= 0)
        return out;
    // rows = n - n / 2 rounds up, so for n = 5 buttons 0 to 2 fill the left column at u and 3 to 4
    // the right one at 6u; Top uses i mod rows, so both columns start at v.
    const int rows = n - n / 2;
    const double u = WholeHalfEven(double(clientWidth) / 11);
    const double v = WholeHalfEven(double(clientHeight) / (3 * rows + 1));
    for (int i = 0; i < n; ++i)
        out.push_back({i < rows ? u : 6 * u, 3 * v * (i % rows) + v, 4 * u, 2 * v});
    return out;
}

} // namespace kv
