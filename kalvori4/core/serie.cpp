#include "kalvori4/core/serie.h"

#include "common/core/numbers.h"

#include <algorithm>

namespace kalvori4 {

namespace {

// The step of a progression: m = Int(Rnd * 7) + 1, then a draw below 0.5
// makes it -m.
int SorteaPaso(kv::RandomSource& rnd)
{
    const int m = kv::Draw(rnd, 7, 1);
    return rnd.Rnd() < 0.5 ? -m : m;
}

// A linear progression: the step, then the first term Int(Rnd * 8) + 8m
// when it goes down, Int(Rnd * 8) + 1 when it goes up. Every term is at
// least 1.
Terminos Lineal(kv::RandomSource& rnd)
{
    const int d = SorteaPaso(rnd);
    const int m = d < 0 ? -d : d;
    const int primero = kv::Draw(rnd, 8, 0) + (d < 0 ? 8 * m : 1);
    Terminos t{};
    for (int i = 0; i < TerminosSerie; ++i)
        t[std::size_t(i)] = std::int16_t(primero + i * d);
    return t;
}

// The first term of a second-order progression, by series type.
enum class Inicio { Tipo3, Tipo4 };

// A second-order progression: the step d, the second difference e (n =
// Int(Rnd * 5) + 1, a draw below 0.5 makes it -n), then the first term.
// Term i + 1 is term i + d_i, with d_0 = d and d_{i+1} = d_i + e. Nothing
// as soon as a term is below 1.
std::optional<Terminos> SegundoOrden(kv::RandomSource& rnd, Inicio inicio)
{
    const int d = SorteaPaso(rnd);
    const int m = d < 0 ? -d : d;
    const int n = kv::Draw(rnd, 5, 1);
    const int e = rnd.Rnd() < 0.5 ? -n : n;
    const int azar = kv::Draw(rnd, 8, 0);
    int primero;
    if (inicio == Inicio::Tipo3)
        primero = d < 0 ? azar + 8 * m + 5 * n : azar + 1 + 4 * n;
    else
        primero = d < 0 ? azar + 8 * m + 5 * e : azar + 1;
    Terminos t{};
    int termino = primero;
    int paso = d;
    for (int i = 0; i < TerminosSerie; ++i) {
        if (termino < 1)
            return std::nullopt;
        t[std::size_t(i)] = std::int16_t(termino);
        termino += paso;
        paso += e;
    }
    return t;
}

} // namespace

QString CaptionNivel(int k)
{
    return QString::number(k / 2 + 1) + (k % 2 ? u'B' : u'A');
}

TipoSerie EligeTipoSerie(int Nivel, bool SoloSeleccionado, kv::RandomSource& rnd)
{
    const int L = Nivel / 10;
    const int K = Nivel % 10;
    if (SoloSeleccionado)
        return {L, K};
    const int t = kv::Draw(rnd, L, 1);
    const int s = t < L || K == 2 ? kv::Draw(rnd, 2, 1) : 1;
    return {t, s};
}

std::optional<SerieFracciones> SorteaSerie(int tipo, kv::RandomSource& rnd)
{
    SerieFracciones s;
    switch (tipo) {
    case 1:
        s.Numeradores.fill(std::int16_t(kv::Draw(rnd, 15, 1)));
        s.Denominadores = Lineal(rnd);
        return s;
    case 3: {
        s.Numeradores = Lineal(rnd);
        const std::optional<Terminos> den = SegundoOrden(rnd, Inicio::Tipo3);
        if (!den)
            return std::nullopt;
        s.Denominadores = *den;
        return s;
    }
    case 4: {
        const std::optional<Terminos> num = SegundoOrden(rnd, Inicio::Tipo4);
        if (!num)
            return std::nullopt;
        const std::optional<Terminos> den = SegundoOrden(rnd, Inicio::Tipo4);
        if (!den)
            return std::nullopt;
        s.Numeradores = *num;
        s.Denominadores = *den;
        return s;
    }
    default:
        s.Numeradores = Lineal(rnd);
        s.Denominadores = Lineal(rnd);
        return s;
    }
}

SerieFracciones GeneraSerie(int tipo, kv::RandomSource& rnd)
{
    for (int intento = 0; intento < IntentosSerie; ++intento)
        if (std::optional<SerieFracciones> s = SorteaSerie(tipo, rnd))
            return *s;
    return *SorteaSerie(2, rnd);
}

int SorteaModo(int subnivel, kv::RandomSource& rnd)
{
    return subnivel == 2 ? kv::Draw(rnd, 2, 3) : kv::Draw(rnd, 2, 1);
}

SerieFracciones Presenta(const SerieFracciones& serie, int modo)
{
    SerieFracciones p;
    for (std::size_t i = 0; i < std::size_t(TerminosSerie); ++i) {
        const bool invertido = modo == 2 || (modo == 3 && i % 2 == 1) || (modo == 4 && i % 2 == 0);
        p.Numeradores[i] = invertido ? serie.Denominadores[i] : serie.Numeradores[i];
        p.Denominadores[i] = invertido ? serie.Numeradores[i] : serie.Denominadores[i];
    }
    return p;
}

bool CompruebaTermino(const SerieFracciones& presentada, int posicion, QStringView numerador, QStringView denominador)
{
    if (posicion < 0 || posicion >= TerminosSerie)
        return false;
    const std::size_t p = std::size_t(posicion);
    return kv::Val(numerador) == presentada.Numeradores[p] && kv::Val(denominador) == presentada.Denominadores[p];
}

int PosicionHueco(int Nivel)
{
    return std::clamp(Nivel / 10, 1, 4) + 3;
}

} // namespace kalvori4
