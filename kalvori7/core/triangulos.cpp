/*
 * Builds the triangle exercise: the type names and button captions for a classification by sides
 * or by angles, a random triangle of a drawn type placed around a fixed centre, and one tick at a
 * time of the tour of its outline. SorteaTriangulo returns the type and the vertices, and
 * AvanzaTriangulo reads those vertices on every tick. The caller carries LadoActual, PosX and PosY
 * from one AvanzaTriangulo result into the next call. Each result also gives the beeps to play,
 * any new timer interval from IntervaloLado, and whether the tour has ended.
 */
#include "kalvori7/core/triangulos.h"

#include "common/core/numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kalvori7 {

namespace {

// The centre in twips: the base is centred on CentroX, and the triangle is centred vertically on
// CentroY.
constexpr double CentroX = 3000, CentroY = 2550;

} // namespace

QString NombreTipoTriangulo(int modo, int tipo)
{
    static const char* const lados[] = {"equilátero.", "isósceles.", "escaleno."};
    static const char* const angulos[] = {"acutángulo.", "rectángulo.", "obtusángulo."};
    // A type outside 0 to 2 gives an empty string.
    if (tipo < 0 || tipo > 2)
        return {};
    return QString::fromUtf8(modo == PorAngulos ? angulos[tipo] : lados[tipo]);
}

QStringList BotonesTriangulo(int modo)
{
    if (modo == PorAngulos)
        return {QStringLiteral("&Acutángulo"), QStringLiteral("&Rectángulo"), QStringLiteral("&Obtusángulo")};
    return {QStringLiteral("&Equilátero"), QStringLiteral("&Isósceles"), QStringLiteral("E&scaleno")};
}

double CRad(int grados)
{
    const double pi = 4 * std::atan(1.0);
    // For example, 60 degrees gives 60 / 360 · 2π ≈ 1.047 rad.
    return grados / 360.0 * 2 * pi;
}

Triangulo SorteaTriangulo(kv::RandomSource& rnd, int modo)
{
    const auto Int = [](double x) { return kv::Int(x); };
    // The min keeps the type at 2 or below, whatever Int returns at the top of the range.
    const int tipo = std::min(int(Int(rnd.Rnd() * 3)), 2);
    double L;
    double h;
    double cx = CentroX;
    // The height of an equilateral triangle of side L, for example L = 3000 gives 2598.08, rounded
    // to 2598.
    const auto h60 = [&] { return double(kv::RedondeaAcotado(L * std::sin(CRad(60)))); };
    if (modo != PorAngulos) {
        switch (tipo) {
        // Equilateral: the base is 2500 to 3499 and the apex stays over the midpoint, because cx
        // keeps CentroX.
        case 0:
            L = Int(rnd.Rnd() * 1000) + 2500;
            h = h60();
            break;
        case 1: {
            // Isosceles: the leg lies in [L/2 + 100, 3600), and it is redrawn while it is within
            // 900 of the base so that it cannot pass for equilateral.
            L = Int(rnd.Rnd() * 2000) + 1500;
            double pierna;
            do {
                pierna = kv::RedondeaAcotado(Int((3500 - L / 2) * rnd.Rnd()) + L / 2 + 100);
            } while (std::abs(L - pierna) < 900);
            // Pythagoras on half the base, for example L = 2000 and leg 3000 give √(9e6 − 1e6) ≈
            // 2828.
            h = kv::RedondeaAcotado(std::sqrt(pierna * pierna - (L / 2) * (L / 2)));
            break;
        }
        default: {
            // Scalene: the apex offset d along the base is redrawn while it is within 500 of the
            // midpoint, so the two slanted sides clearly differ.
            L = Int(rnd.Rnd() * 1000) + 2500;
            h = h60();
            double d;
            do {
                d = Int(rnd.Rnd() * L);
            } while (std::abs(d - L / 2) < 500);
            cx = kv::RedondeaAcotado(CentroX - L / 2 + d);
            break;
        }
        }
    } else {
        L = Int(rnd.Rnd() * 1000) + 2500;
        h = h60();
        const int ax = kv::RedondeaAcotado(CentroX - L / 2), bx = kv::RedondeaAcotado(CentroX + L / 2);
        switch (tipo) {
        // Acute: the apex stays over the base, at least 75 from each end, so both base angles are
        // under 90°. Because h ≈ 0.866·L exceeds L/2 ≥ √(e(L−e)), the apex angle is also under
        // 90°.
        case 0: {
            double e;
            do {
                e = Int(rnd.Rnd() * L);
            } while (!(e >= 75 && std::abs(e - L) >= 75));
            cx = kv::RedondeaAcotado(CentroX - L / 2 + e);
            break;
        }
        case 1:
            // Right: the apex lies directly above A or B, which makes the angle there 90°.
            cx = rnd.Rnd() < 0.5 ? ax : bx;
            break;
        default: {
            // Obtuse: the apex lies beyond one end by d in [500, ax − 200). For example, L = 3000
            // gives ax = 1500 and a left apex x in (200, 1000].
            const int d = kv::RedondeaAcotado(Int((ax - 700) * rnd.Rnd()) + 500);
            cx = rnd.Rnd() < 0.5 ? ax - d : bx + d;
            break;
        }
        }
    }
    // The base lies h/2 below the centre line and the apex lies h/2 above it, since y grows
    // downward.
    const int ay = kv::RedondeaAcotado(CentroY + h / 2);
    return {tipo,
            {kv::RedondeaAcotado(CentroX - L / 2), ay, kv::RedondeaAcotado(CentroX + L / 2), ay,
             kv::RedondeaAcotado(cx), kv::RedondeaAcotado(CentroY - h / 2)}};
}

int IntervaloLado(double s)
{
    // This equals 125·√(1+s²), for example s = 1 gives 176.8, rounded to 177. The sign of s does
    // not matter.
    const double ms = std::abs(IntervaloBase / std::cos(std::atan(s)));
    // This test is also true for NaN and infinity, so those are capped at 65535 too.
    if (!(ms < 65535))
        return 65535;
    return kv::RedondeaAcotado(ms);
}

PasoTriangulo AvanzaTriangulo(const VerticesTriangulo& v, int LadoActual, std::int32_t PosX, std::int32_t PosY)
{
    // A tick that reaches no corner returns the inputs with only the position moved.
    PasoTriangulo p{LadoActual, PosX, PosY};
    // The slope of CA for its interval, and the end of the tour.
    const auto haciaCA = [&] { p.intervalo = IntervaloLado(double(v.By - v.Cy) / (v.Cx - v.Ax)); };
    const auto termina = [&] {
        p.LadoActual = 1;
        ++p.pitidos;
        p.fin = true;
    };
    switch (LadoActual) {
    case 1:
        // The base runs rightwards at a fixed y.
        p.PosX = PosX + 100;
        if (p.PosX >= v.Bx) {
            if (v.Bx == v.Cx) {
                // BC is vertical: skipped, with two beeps at B.
                ++p.pitidos;
                p.LadoActual = 3;
                haciaCA();
                ++p.pitidos;
            } else {
                p.LadoActual = 2;
                ++p.pitidos;
                p.intervalo = IntervaloLado(double(v.By - v.Cy) / (v.Bx - v.Cx));
            }
        }
        break;
    case 2: {
        if (v.Bx == v.Cx) { // never toured: BC is vertical
            termina();
            break;
        }
        p.PosX = PosX - 100;
        // The slope is rounded to a whole number, for example 2598 / 1500 = 1.732 becomes 2, so y
        // follows the rounded slope.
        const double m = std::nearbyint(double(v.By - v.Cy) / (v.Bx - v.Cx));
        p.PosY = kv::RedondeaAcotado((double(p.PosX) - v.Cx) * m + v.Cy);
        if (p.PosX < v.Cx) {
            if (v.Cx == v.Ax) { // CA is vertical: the tour ends at C
                termina();
            } else {
                p.LadoActual = 3;
                ++p.pitidos;
                haciaCA();
            }
        }
        break;
    }
    default: {
        if (v.Cx == v.Ax) {
            termina();
            break;
        }
        p.PosX = PosX - 100;
        // On CA, y is computed from A with the rounded slope of CA, until x passes left of Ax.
        const double m = std::nearbyint(double(v.Cy - v.Ay) / (v.Cx - v.Ax));
        p.PosY = kv::RedondeaAcotado((double(p.PosX) - v.Ax) * m + v.Ay);
        if (p.PosX < v.Ax)
            termina();
        break;
    }
    }
    return p;
}

} // namespace kalvori7
