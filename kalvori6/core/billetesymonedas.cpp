/*
 * Implements the euro-piece table and the arithmetic over a count of pieces per kind. Pieza is the
 * one table every other function reads. SolucionImporte and TotalPiezas convert between cents and
 * a count, and AnadePieza and QuitaPieza edit a count in place within 0 to MaximoPiezas.
 * PiezasEnOrden expands a count into one entry per piece, which ColocaPiezas, fed the sizes from
 * TamanoPieza, lays out in a panel. Kinds out of range are clamped by Pieza and NombreMoneda, and
 * ignored by AnadePieza and QuitaPieza.
 */
#include "kalvori6/core/billetesymonedas.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace kalvori6 {

namespace {
constexpr std::uint32_t Oro = 55295;
// Gap in twips, used both between pieces on a row and between rows.
constexpr double Separacion = 5;
} // namespace

const TipoPieza& Pieza(int k)
{
    static const TipoPieza piezas[NumPiezas] = {
        {50000, 15631086, true},      {20000, 65535, true}, {10000, 65280, true},  {5000, 42495, true},
        {2000, 16711680, true, true}, {1000, 255, true},    {500, 10025880, true}, {200, Oro, false},
        {100, Oro, false},            {50, Oro, false},     {20, Oro, false},      {10, Oro, false},
        {5, Oro, false},              {2, Oro, false},      {1, Oro, false}};
    // Clamped rather than rejected: k = -1 gives the first note and k = 99 the 1 cent coin.
    return piezas[std::clamp(k, 0, NumPiezas - 1)];
}

QString NombreMoneda(int i)
{
    static const char16_t* const nombres[NumMonedas] = {u"2 €",   u"1 €",   u"50 Cts", u"20 Cts",
                                                         u"10 Cts", u"5 Cts", u"2 Cts",  u"1 Cts"};
    return QString::fromUtf16(nombres[std::clamp(i, 0, NumMonedas - 1)]);
}

QString TextoPieza(int k)
{
    // A note's value is written from its cents, e.g. 50000 / 100.0 = 500 gives "500 €".
    if (Pieza(k).esBillete)
        return QStringLiteral("\r\n") + kv::Str(Pieza(k).valor / 100.0) + QStringLiteral(" €");
    // Coins are indexed from the first coin kind: k = 7 gives coin 0, "2 €".
    return QStringLiteral("\r\n") + NombreMoneda(k - NumBilletes);
}

std::int32_t GeneraImporte(kv::RandomSource& rnd, int CantidadMaxima)
{
    static const double limites[] = {0, 10000, 1000, 100, 10};
    double limite = 0;
    // Only items 1 to 4 have a fixed limit; 0 and any other value take the random choice below.
    if (CantidadMaxima > 0 && CantidadMaxima < 5)
        limite = limites[CantidadMaxima];
    else
        limite = rnd.Rnd() < 0.5 ? 100000 : 1000;
    // Example: limit 100 and Rnd 0.995 give 100.5, which nearbyint rounds to 100 under the default
    // rounding mode.
    return std::int32_t(std::nearbyint(rnd.Rnd() * limite + 1));
}

QString TextoImporte(std::int32_t centimos)
{
    return kv::Str(centimos / 100.0) + QStringLiteral(" €");
}

CuentaPiezas SolucionImporte(std::int64_t centimos)
{
    CuentaPiezas cuenta{};
    // A negative amount is counted as 0, giving an all-zero count.
    std::int64_t resto = std::max<std::int64_t>(centimos, 0);
    for (int k = 0; k < NumPiezas; ++k) {
        const std::int64_t v = Pieza(k).valor;
        if (resto >= v) {
            // Greedy, largest kind first. The cap keeps what does not fit in resto for the smaller
            // kinds. Example: 370 cents gives one 2 €, one 1 €, one 50 Cts and one 20 Cts, leaving
            // 0.
            cuenta[std::size_t(k)] = std::int16_t(std::min<std::int64_t>(resto / v, MaximoPiezas));
            resto -= cuenta[std::size_t(k)] * v;
        }
    }
    return cuenta;
}

std::int64_t TotalPiezas(const CuentaPiezas& cuenta)
{
    std::int64_t total = 0;
    for (int k = 0; k < NumPiezas; ++k)
        total += std::int64_t(cuenta[std::size_t(k)]) * Pieza(k).valor;
    return total;
}

void AnadePieza(CuentaPiezas& cuenta, int k)
{
    if (k >= 0 && k < NumPiezas && cuenta[std::size_t(k)] < MaximoPiezas)
        ++cuenta[std::size_t(k)];
}

void QuitaPieza(CuentaPiezas& cuenta, int k)
{
    if (k >= 0 && k < NumPiezas && cuenta[std::size_t(k)] > 0)
        --cuenta[std::size_t(k)];
}

std::vector<int> PiezasEnOrden(const CuentaPiezas& cuenta)
{
    std::vector<int> piezas;
    for (int k = 0; k < NumPiezas; ++k)
        piezas.insert(piezas.end(), std::size_t(cuenta[std::size_t(k)]), k);
    return piezas;
}

std::optional<std::int32_t> LeeCentimos(QStringView texto)
{
    QString t = texto.toString();
    // Turning "," into "." lets Val read both decimal marks.
    t.replace(u',', u'.');
    return kv::CLng(kv::Val(t) * 100);
}

QString Veredicto(const QString& mensaje, const QString& actual)
{
    // Example: "Bien" over "Bien" gives " Bien", so the box text changes even when the verdict
    // repeats.
    return mensaje == actual ? u' ' + mensaje : mensaje;
}

std::vector<Posicion> ColocaPiezas(const std::vector<Tamano>& tamanos, double ancho)
{
    std::vector<Posicion> posiciones;
    posiciones.reserve(tamanos.size());
    // fondo is the lowest bottom edge so far plus the gap; a new row starts there.
    double x = 0, y = 0, fondo = 0;
    for (const Tamano& t : tamanos) {
        // Wraps when the previous piece's advance has already left x past the width.
        if (x > ancho) {
            x = 0;
            y = fondo;
        }
        Posicion p{x, y};
        x = std::nearbyint(x + t.ancho + Separacion);
        // Past the right edge: at the start of the next row, the piece after
        // it following on that row.
        if (p.left + t.ancho > ancho) {
            y = fondo;
            p = {0, y};
            x = std::nearbyint(t.ancho + Separacion);
        }
        posiciones.push_back(p);
        // Uses y after any wrap, so a wrapped piece pushes the next row's start down.
        fondo = std::max(fondo, y + t.alto + Separacion);
    }
    return posiciones;
}

Tamano TamanoPieza(int k)
{
    if (!Pieza(k).esBillete)
        return {1000, 1000};
    // The first three kinds (the largest notes) are wider than the other notes.
    return {k < 3 ? 8000.0 / 3 : 2000.0, 1000};
}

} // namespace kalvori6
