#pragma once
// The quadrilaterals: one of six types drawn at random (never the last one
// again), placed in the window, and the tour of its outline that the sound
// point follows, 100 twips a tick, counter-clockwise from the bottom-left
// corner.

#include "common/core/random.h"

#include <QString>
#include <array>

namespace kalvori7 {

// TipoCuadrilatero, numbered as the buttons.
enum TipoCuadrilatero { Cuadrado, Rectangulo, Rombo, Romboide, Trapecio, Trapezoide };
// "cuadrado", "rectángulo", "rombo", "romboide", "trapecio", "trapezoide".
QString NombreCuadrilatero(int tipo);

struct PuntoEntero {
    int x = 0, y = 0;
    friend bool operator==(const PuntoEntero&, const PuntoEntero&) = default;
};

struct Cuadrilatero {
    int tipo = 0;
    // VerticesRelativos: V1 to V4 relative to V1, y upwards; V1 = (0, 0)
    // and V2 = (a, 0).
    std::array<PuntoEntero, 4> V{};
    // Where V1 stands in the window: (ox, oy).
    int ox = 0, oy = 0;

    // A relative point in window coordinates (y downwards).
    PuntoEntero EnVentana(PuntoEntero v) const { return {ox + v.x, oy - v.y}; }
    // The sides Line1(0) to (3): V1V2, V2V4, V3V1, V4V3, in the window.
    std::array<std::array<PuntoEntero, 2>, 4> Lados() const;
    // Recorrido: the corners of the tour, P1 to P5 = V1, V2, V4, V3, V1.
    std::array<PuntoEntero, 5> Recorrido() const;
    // The y of the bottom side, the volume's reference line.
    int LineaBase() const { return oy; }
};

// The type, then its sizes, in the order drawn. A trapezoid whose top is
// horizontal or whose left and right sides are parallel would be a
// trapezium: its d and e are drawn again.
Cuadrilatero SorteaCuadrilatero(kv::RandomSource& rnd, int tipoAnterior);

// Incremento: 100 twips along the side from `desde` to `hasta`.
struct Incremento {
    double x = 0, y = 0;
};
Incremento IncrementoLado(PuntoEntero desde, PuntoEntero hasta);

// One tick of the tour on side `LadoActual` (1 to 4, from P(s) to P(s+1)).
// The point moves by the increment; past the side's end it lands on the
// corner (a beep) and the next side starts, or the tour ends after the
// fourth.
struct PasoCuadrilatero {
    double movidoX, movidoY; // the point moved by the increment
    bool esquina = false;    // the side's end was passed: beep, the point on the corner
    int LadoActual;
    double PosX, PosY;
    Incremento inc;
    bool fin = false; // timer off, player stopped
};
PasoCuadrilatero AvanzaCuadrilatero(const std::array<PuntoEntero, 5>& P, int LadoActual, double PosX, double PosY,
                                    Incremento inc);

} // namespace kalvori7
