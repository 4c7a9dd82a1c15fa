/*
 * Generates, checks, mixes and sorts a row of four fractions that share either their denominator
 * or their numerator. Every function works in place on the same FraccionesOrdenar. Numerator and
 * denominator are always swapped together, so each fraction stays whole. The ComunDenominador flag
 * decides, in both EstanOrdenadas and Mayor, which array carries the order.
 */
#include "kalvori4/core/ordenar.h"

#include <algorithm>
#include <utility>

namespace kalvori4 {

namespace {

void Intercambia(FraccionesOrdenar& f, std::size_t a, std::size_t b)
{
    std::swap(f.Numeradores[a], f.Numeradores[b]);
    std::swap(f.Denominadores[a], f.Denominadores[b]);
}

// Whether fraction a is larger than fraction b, its right neighbour.
bool Mayor(const FraccionesOrdenar& f, std::size_t a, std::size_t b)
{
    // With a common numerator the smaller denominator is the larger fraction, e.g. 3/4 > 3/5.
    return f.ComunDenominador ? f.Numeradores[a] > f.Numeradores[b] : f.Denominadores[a] < f.Denominadores[b];
}

} // namespace

FraccionesOrdenar NuevasFracciones(kv::RandomSource& rnd)
{
    FraccionesOrdenar f;
    f.ComunDenominador = rnd.Rnd() < 0.5;
    // References to the arrays the coin picks: the shared value fills one, and the distinct draws
    // go to the other.
    auto& comunes = f.ComunDenominador ? f.Denominadores : f.Numeradores;
    auto& distintos = f.ComunDenominador ? f.Numeradores : f.Denominadores;
    comunes.fill(std::int16_t(kv::Draw(rnd, 10, 5)));
    for (std::size_t k = 0; k < distintos.size(); ++k) {
        std::int16_t v;
        do
            v = std::int16_t(kv::Draw(rnd, 10, 1));
        while (std::find(distintos.begin(), distintos.begin() + std::ptrdiff_t(k), v) != distintos.begin() + std::ptrdiff_t(k));
        distintos[k] = v;
    }
    if (EstanOrdenadas(f))
        Intercambia(f, 0, 1);
    return f;
}

bool EstanOrdenadas(const FraccionesOrdenar& f)
{
    for (std::size_t i = 0; i + 1 < f.Numeradores.size(); ++i) {
        const bool crece = f.ComunDenominador ? f.Numeradores[i] < f.Numeradores[i + 1]
                                              : f.Denominadores[i] > f.Denominadores[i + 1];
        if (!crece)
            return false;
    }
    return true;
}

bool MueveIzquierda(FraccionesOrdenar& f, int index)
{
    if (index <= 0 || index >= int(f.Numeradores.size()))
        return false;
    Intercambia(f, std::size_t(index), std::size_t(index - 1));
    return true;
}

void Mezcla(FraccionesOrdenar& f, kv::RandomSource& rnd)
{
    constexpr int kIntentos = 1000;
    for (int intento = 0;; ++intento) {
        if (intento == kIntentos) {
            // Every check so far found the row ordered, and swapping the first two of an ordered
            // row of different values unorders it.
            Intercambia(f, 0, 1);
            return;
        }
        const int a = kv::Draw(rnd, 4, 0);
        const int b = kv::Draw(rnd, 4, 0);
        Intercambia(f, std::size_t(a), std::size_t(b));
        if (!EstanOrdenadas(f))
            return;
    }
}

void Ordena(FraccionesOrdenar& f)
{
    // Each pass moves the largest out-of-place fraction at least one step right, so the loop ends
    // once a pass finds no pair to swap.
    for (bool cambio = true; cambio;) {
        cambio = false;
        for (std::size_t i = 0; i + 1 < f.Numeradores.size(); ++i)
            if (Mayor(f, i, i + 1)) {
                Intercambia(f, i, i + 1);
                cambio = true;
            }
    }
}

} // namespace kalvori4
