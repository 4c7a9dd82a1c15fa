#pragma once
// The triangles: a triangle of a type drawn at random, built so that it
// clearly has that type, and the tour of its outline that the sound point
// follows (the base rightwards, then up to the apex and down to the start).

#include "common/core/random.h"

#include <QString>
#include <cstdint>

namespace kalvori7 {

// ModoClasificacion: by sides (equilateral, isosceles, scalene) or by
// angles (acute, right, obtuse); the types are numbered as the buttons.
constexpr int PorLados = 0, PorAngulos = 1;

// The name of a type in a verdict, with its full stop ("isósceles.").
QString NombreTipoTriangulo(int modo, int tipo);
// The answer buttons' captions for a classification.
QStringList BotonesTriangulo(int modo);

// Degrees to radians.
double CRad(int grados);

// A (left end of the base), B (right end) and C (apex) in twips; the base
// is horizontal.
struct VerticesTriangulo {
    int Ax, Ay, Bx, By, Cx, Cy;
    friend bool operator==(const VerticesTriangulo&, const VerticesTriangulo&) = default;
};

struct Triangulo {
    int tipo;
    VerticesTriangulo v;
};
// The type, then the base length and the apex, drawn in that order; every
// coordinate rounded halves to even. The base is centred on x = 3000 and
// the triangle on y = 2550.
Triangulo SorteaTriangulo(kv::RandomSource& rnd, int modo);

// The tick interval on a side of slope s, so that the point keeps the
// base's speed: |125 / cos(arctan s)| ms rounded, at most 65535.
int IntervaloLado(double s);
constexpr int IntervaloBase = 125;

// One tick of the tour. The point moves 100 twips in x a tick; on the
// slanted sides y follows through the slope rounded to a whole number. The
// point and the slope are 32-bit: a steep side drives them far beyond 16.
struct PasoTriangulo {
    int LadoActual;
    std::int32_t PosX, PosY;
    int pitidos = 0;   // beeps at the corner reached
    int intervalo = 0; // the new interval, 0 when it stays
    bool fin = false;  // the tour is over: timer off, player stopped
};
PasoTriangulo AvanzaTriangulo(const VerticesTriangulo& v, int LadoActual, std::int32_t PosX, std::int32_t PosY);

} // namespace kalvori7
