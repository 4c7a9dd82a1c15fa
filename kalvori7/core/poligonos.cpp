/*
 * Names regular polygons of 3 to 100 sides, computes their sides around a fixed centre, draws side
 * counts and four answer options, reads a typed count, and steps a point along a side in PasosLado
 * whole-twip moves. The tables give the names up to 20 and the prefixes that build the rest.
 */
#include "kalvori7/core/poligonos.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalvori7 {

// Indexed by the number of sides; 0 to 2 are empty.
const std::array<QString, 21> NombresPoligono{
    QString(),
    QString(),
    QString(),
    QStringLiteral("triángulo"),
    QStringLiteral("cuadrilátero"),
    QStringLiteral("pentágono"),
    QStringLiteral("hexágono"),
    QStringLiteral("heptágono"),
    QStringLiteral("octógono"),
    QStringLiteral("eneágono"),
    QStringLiteral("decágono"),
    QStringLiteral("hendecágono"),
    QStringLiteral("dodecágono"),
    QStringLiteral("triskaydecágono"),
    QStringLiteral("tetradecágono"),
    QStringLiteral("pentadecágono"),
    QStringLiteral("hexadecágono"),
    QStringLiteral("heptadecágono"),
    QStringLiteral("octadecágono"),
    QStringLiteral("eneadecágono"),
    QStringLiteral("icoságono"),
};

const std::array<QString, 10> PrefijosSimples{
    QString(),
    QStringLiteral("hená"),
    QStringLiteral("dí"),
    QStringLiteral("trí"),
    QStringLiteral("tetrá"),
    QStringLiteral("pentá"),
    QStringLiteral("hexá"),
    QStringLiteral("heptá"),
    QStringLiteral("octá"),
    QStringLiteral("noná"),
};

const std::array<QString, 10> PrefijosDecenas{
    QString(),
    QString(),
    QStringLiteral("icosa"),
    QStringLiteral("triaconta"),
    QStringLiteral("tetraconta"),
    QStringLiteral("pentaconta"),
    QStringLiteral("hexaconta"),
    QStringLiteral("heptaconta"),
    QStringLiteral("octaconta"),
    QStringLiteral("eneaconta"),
};

QString NombrePoligono(int n)
{
    if (n < 3 || n > 100)
        return {};
    if (n <= 20)
        return NombresPoligono[std::size_t(n)];
    if (n == 100)
        return QStringLiteral("hectágono");
    // For 35, t = 3 and u = 5 give "triaconta" + "kai" + "pentá" + "gono" =
    // "triacontakaipentágono".
    const int t = n / 10, u = n % 10;
    const QString& decenas = PrefijosDecenas[std::size_t(t)];
    if (u == 0)
        return decenas.chopped(1) + QStringLiteral("ágono");
    return decenas + QStringLiteral("kai") + PrefijosSimples[std::size_t(u)] + QStringLiteral("gono");
}

std::vector<LadoPoligono> LadosPoligono(int n, double R)
{
    std::vector<LadoPoligono> lados;
    if (n < 1)
        return lados;
    const double pi = 4 * std::atan(1.0);
    // a is the central angle and s the side: n = 4, R = 2000 gives s ≈ 2828.4.
    const double a = 2 * pi / n;
    const double s = 2 * R * std::sin(a / 2);
    // For n = 4, t0 = 225 degrees and the start is (4414.2, 4414.2), the bottom-right vertex on
    // screen; the first side goes to x = 1585.8 at the same y.
    const double t0 = 3 * pi / 2 - a / 2;
    double x = CentroPoligonoX - R * std::cos(t0);
    double y = CentroPoligonoY - R * std::sin(t0);
    double phi = 0;
    lados.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i) {
        // Each side starts where the previous one ended; phi turns the direction by a after each
        // side.
        LadoPoligono l{float(x), float(y), 0, 0};
        x -= s * std::cos(phi);
        y -= s * std::sin(phi);
        l.X2 = float(x);
        l.Y2 = float(y);
        lados.push_back(l);
        phi += a;
    }
    return lados;
}

int SorteaLados(kv::RandomSource& rnd, int MaxLados)
{
    return kv::Draw(rnd, MaxLados - 2, 3);
}

OpcionesPoligono GeneraOpciones(kv::RandomSource& rnd, int NumLados, int MaxLados)
{
    OpcionesPoligono o;
    // The min maps a draw of 4 to button 3.
    o.BotonCorrecto = std::min(kv::Draw(rnd, 4, 0), 3);
    o.lados[0] = NumLados;
    for (std::size_t i = 1; i < 4; ++i) {
        int n;
        do {
            n = SorteaLados(rnd, MaxLados);
        } while (std::find(o.lados.begin(), o.lados.begin() + std::ptrdiff_t(i), n) != o.lados.begin() + std::ptrdiff_t(i));
        o.lados[i] = n;
    }
    // For BotonCorrecto 2, the right count and the count drawn for index 2 trade places.
    std::swap(o.lados[0], o.lados[std::size_t(o.BotonCorrecto)]);
    return o;
}

std::optional<std::int16_t> LeeNumLados(QStringView respuesta)
{
    // Compared as a double, before any conversion: a huge or infinite value
    // is simply out of range.
    const double n = std::nearbyint(kv::Val(respuesta));
    // NaN fails both comparisons and is refused.
    if (n >= 3 && n <= 100)
        return static_cast<std::int16_t>(n);
    return std::nullopt;
}

namespace {

std::int16_t Entero16(double v)
{
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    const double r = std::nearbyint(v);
    // NaN becomes 0; other values are clamped to the 16-bit range before the cast.
    if (std::isnan(r))
        return 0;
    return static_cast<std::int16_t>(std::clamp(r, lo, hi));
}

} // namespace

PuntoLado EmpiezaLado(const LadoPoligono& lado)
{
    // Each move is one twentieth of the side: a side from x 4414.2 to 1585.8 has IncX = −141.42.
    return {Entero16(lado.X1), Entero16(lado.Y1), (double(lado.X2) - double(lado.X1)) / PasosLado,
            (double(lado.Y2) - double(lado.Y1)) / PasosLado};
}

std::int16_t AvanzaCoordenada(std::int16_t pos, double inc)
{
    // Rounding at each move, instead of once from the start, lets errors add up over the 20 moves.
    return Entero16(pos + inc);
}

} // namespace kalvori7
