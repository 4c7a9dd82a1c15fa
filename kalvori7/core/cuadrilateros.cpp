/*
 * Draws a quadrilateral of a type other than the last, as vertices relative to V1 with y upwards,
 * and places it so the diagonal from V1 to V4 is centred on (3000, 2050). Lados and Recorrido turn
 * the vertices into window points. IncrementoLado gives a 100-twip step along a side, and
 * AvanzaCuadrilatero moves the point once per call along Recorrido, landing on each corner and
 * taking the next side's step, until the fourth side ends.
 */
#include "kalvori7/core/cuadrilateros.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace kalvori7 {

namespace {

double Signo(double v)
{
    // Zero has sign 0, so an axis with no travel gets no increment.
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

QString NombreCuadrilatero(int tipo)
{
    static const char* const nombres[] = {"cuadrado", "rectángulo", "rombo", "romboide", "trapecio", "trapezoide"};
    // Read as UTF-8 because "rectángulo" holds a non-ASCII letter.
    return tipo >= 0 && tipo <= 5 ? QString::fromUtf8(nombres[tipo]) : QString();
}

std::array<std::array<PuntoEntero, 2>, 4> Cuadrilatero::Lados() const
{
    return {{{EnVentana(V[0]), EnVentana(V[1])},
             {EnVentana(V[1]), EnVentana(V[3])},
             {EnVentana(V[2]), EnVentana(V[0])},
             {EnVentana(V[3]), EnVentana(V[2])}}};
}

std::array<PuntoEntero, 5> Cuadrilatero::Recorrido() const
{
    // The first corner repeats at the end so four sides need no wraparound.
    return {EnVentana(V[0]), EnVentana(V[1]), EnVentana(V[3]), EnVentana(V[2]), EnVentana(V[0])};
}

Cuadrilatero SorteaCuadrilatero(kv::RandomSource& rnd, int tipoAnterior)
{
    const auto Int = [](double x) { return kv::Int(x); };
    // A side length from base to base + 999.
    const auto lado = [&](int base) { return int(Int(rnd.Rnd() * 1000)) + base; };
    // A horizontal offset: -a/2 <= d < a/2.
    const auto desplazamiento = [&](int a) { return kv::RedondeaAcotado(Int(rnd.Rnd() * a) - a / 2.0); };

    Cuadrilatero c;
    int t;
    do {
        // Rnd·6 gives 0 to 5; the min maps a result of 6 to 5.
        t = std::min(int(Int(rnd.Rnd() * 6)), 5);
    } while (t == tipoAnterior);
    c.tipo = t;

    int a = 0, b = 0, d = 0, h = 0;
    switch (t) {
    case Cuadrado:
        a = lado(1500);
        // V[2] is the top-left and V[3] the top-right vertex in every type.
        c.V = {{{0, 0}, {a, 0}, {0, a}, {a, a}}};
        break;
    case Rectangulo:
        do {
            a = lado(1500);
            b = lado(1000);
        } while (std::abs(a - b) < 500);
        c.V = {{{0, 0}, {a, 0}, {0, b}, {a, b}}};
        break;
    case Rombo:
        a = lado(1500);
        do {
            d = desplazamiento(a);
        } while (std::abs(d) < 700);
        h = kv::RedondeaAcotado(std::sqrt(double(a) * a - double(d) * d));
        c.V = {{{0, 0}, {a, 0}, {d, h}, {a + d, h}}};
        break;
    case Romboide:
        do {
            a = lado(1500);
            b = lado(1500);
        } while (std::abs(a - b) < 700);
        do {
            d = desplazamiento(a);
        } while (std::abs(d) < 400);
        // Here the slanted side has length b, the top still length a.
        h = kv::RedondeaAcotado(std::sqrt(double(b) * b - double(d) * d));
        c.V = {{{0, 0}, {a, 0}, {d, h}, {a + d, h}}};
        break;
    case Trapecio:
        do {
            a = lado(2000);
            b = lado(2000);
        } while (std::abs(a - b) < 500);
        d = desplazamiento(a);
        h = lado(1500);
        // The top runs from (d, h) to (d + b, h), parallel to the base and of length b.
        c.V = {{{0, 0}, {a, 0}, {d, h}, {d + b, h}}};
        break;
    default: {
        do {
            a = lado(1600);
            b = lado(1600);
        } while (std::abs(a - b) < 500);
        int e;
        // d = 0 makes the top parallel to the base, d² = e·(b − a) the left
        // side parallel to the right one: either is a trapezium.
        do {
            d = desplazamiento(a);
            // e is the height of V3, and V4 is raised by d above it.
            e = kv::RedondeaAcotado(Int((1000 - d) * rnd.Rnd()) + 1500);
        } while (d == 0 || double(d) * d == double(e) * (b - a));
        c.V = {{{0, 0}, {a, 0}, {d, e}, {d + b, d + e}}};
        break;
    }
    }
    // A square of side 2000 gets ox = 2000 and oy = 3050.
    c.ox = kv::RedondeaAcotado(3000 - c.V[3].x / 2.0);
    c.oy = kv::RedondeaAcotado(2050 + c.V[3].y / 2.0);
    return c;
}

Incremento IncrementoLado(PuntoEntero desde, PuntoEntero hasta)
{
    const double dx = hasta.x - desde.x, dy = hasta.y - desde.y;
    const double pi = 4 * std::atan(1.0);
    double theta;
    // Vertical and horizontal sides are handled apart because dy / dx would divide by zero there.
    if (dx == 0)
        theta = dy > 0 ? pi / 2 : 3 * pi / 2;
    else if (dy == 0)
        theta = dx < 0 ? pi : 0;
    else
        theta = std::atan(dy / dx);
    // atan only gives angles between −90 and 90 degrees, so the signs come from dx and dy: dx 300,
    // dy −400 gives (60, −80).
    return {Signo(dx) * std::abs(100 * std::cos(theta)), Signo(dy) * std::abs(100 * std::sin(theta))};
}

PasoCuadrilatero AvanzaCuadrilatero(const std::array<PuntoEntero, 5>& P, int LadoActual, double PosX, double PosY,
                                    Incremento inc)
{
    // Side s runs from P[s − 1] to P[s]; out-of-range sides are clamped to 1 to 4.
    const int s = std::clamp(LadoActual, 1, 4);
    const PuntoEntero desde = P[std::size_t(s - 1)], hasta = P[std::size_t(s)];
    PasoCuadrilatero p{PosX + inc.x, PosY + inc.y, false, s, PosX + inc.x, PosY + inc.y, inc};
    // The point stays on the side while its offset from the start is within the side's extent on
    // both axes.
    if (std::abs(p.PosX - desde.x) <= std::abs(hasta.x - desde.x)
        && std::abs(p.PosY - desde.y) <= std::abs(hasta.y - desde.y))
        return p;
    // Past the end the point is snapped to the corner, and the next side's increment starts from
    // that corner.
    p.esquina = true;
    p.PosX = hasta.x;
    p.PosY = hasta.y;
    p.LadoActual = s + 1;
    if (p.LadoActual > 4) {
        // After the fourth side the tour ends and the side is set back to 1.
        p.LadoActual = 1;
        p.fin = true;
    } else {
        p.inc = IncrementoLado(hasta, P[std::size_t(s + 1)]);
    }
    return p;
}

} // namespace kalvori7
