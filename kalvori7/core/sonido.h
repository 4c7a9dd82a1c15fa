#pragma once
// The sound point of the figure windows: where a point of the figure is
// heard. Its horizontal place gives the player's balance, its height the
// volume, full on the window's reference line and quieter above it.

#include <cstdint>

namespace kalvori7 {

// Each window's constants: balance = (x − 3000)·(5000/3000)·k and
// volume = (y − y0)·f, both in doubles and rounded halves to even.
struct MapeoSonido {
    double k;
    double y0;
    double f;
};

// The balance for x with factor k.
std::int32_t BalanceSonido(double x, double k);
// The volume for y against the reference line y0 with factor f.
std::int32_t VolumenSonido(double y, double y0, double f);

inline std::int32_t BalanceSonido(double x, const MapeoSonido& m) { return BalanceSonido(x, m.k); }
inline std::int32_t VolumenSonido(double y, const MapeoSonido& m) { return VolumenSonido(y, m.y0, m.f); }

// The windows' constants (the quadrilaterals' reference line is the
// figure's own bottom side, and the polygons' factor changes along a side).
constexpr MapeoSonido SonidoAngulos{0.4, 3500, 0.5};
constexpr MapeoSonido SonidoTriangulos{0.4, 4400, 0.3};
constexpr double KCuadrilateros = 0.4, FCuadrilateros = 0.3;
constexpr double KPoligonos = -0.4, Y0Poligonos = 5000, FPoligonosLado = 0.5, FPoligonosPaso = 0.1;

} // namespace kalvori7
