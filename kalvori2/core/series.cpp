/*
 * Keeps one arithmetic series. Nueva draws it from the increment menu item, and Reinicia and
 * Avanza walk its terms. A typed start value or increment is checked with Cabe before it is taken.
 * CorrigeInicial then lifts a descending start that would go below 0, and the series restarts.
 */
#include "kalvori2/core/series.h"

#include "common/core/numbers.h"

#include <cstdlib>
#include <limits>

namespace kalvori2 {

namespace {

bool Cabe(long long v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

constexpr int Pasos = Serie::Terminos;

// Items 0 to 9 give increments 1 to 10. Item 10 draws 2 to 10, item 11 draws 11 to 20, and item 12
// draws 25 to 200 in steps of 25.
int IncrementoDelMenu(kv::RandomSource& rnd, int indice)
{
    switch (indice) {
    case Serie::IndiceAleatorio1a10:
        return kv::Draw(rnd, 9, 2);
    case Serie::IndiceAleatorio11a20:
        return kv::Draw(rnd, 10, 11);
    case Serie::IndiceAleatorio25:
        return kv::Draw(rnd, 8, 1) * 25;
    default:
        return indice + 1;
    }
}

} // namespace

void Serie::Nueva(kv::RandomSource& rnd)
{
    const int incremento = IncrementoDelMenu(rnd, IndiceIncremento);
    if (SerieAscendente) {
        ValorInicial = std::int16_t(kv::Draw(rnd, incremento, 0));
        Incremento = std::int16_t(incremento);
    } else {
        // Increment 4 with a draw of 2 starts at 2 + 15 * 4 = 62 and counts down by 4.
        ValorInicial = std::int16_t(kv::Draw(rnd, incremento, 0) + Pasos * incremento);
        Incremento = std::int16_t(-incremento);
    }
    Reinicia();
}

void Serie::Reinicia()
{
    ValorActual = ValorInicial;
    NumTerminos = 1;
}

void Serie::Avanza()
{
    ValorActual = std::int16_t(Siguiente());
    ++NumTerminos;
}

bool Serie::CorrigeInicial()
{
    // Start 10 with increment -3 gives 10 - 45 = -35, so the start becomes 45.
    if (ValorInicial + Pasos * Incremento >= 0)
        return false;
    ValorInicial = Incremento < 1 ? std::int16_t(Pasos * std::abs(Incremento)) : 0;
    return true;
}

Serie::Tecleo Serie::TecleaValorInicial(double valor)
{
    // An unchanged value reports SinCambio before any rounding or range check.
    if (valor == ValorInicial)
        return Tecleo::SinCambio;
    const auto redondeado = kv::CInt(valor);
    // The end value is checked in long long, so 15 increments cannot overflow before Cabe rejects
    // them.
    if (valor < 0 || !redondeado || !Cabe(*redondeado + Pasos * Incremento))
        return Tecleo::Incorrecto;
    ValorInicial = *redondeado;
    const bool corregido = CorrigeInicial();
    Reinicia();
    return corregido ? Tecleo::Corregido : Tecleo::Aceptado;
}

Serie::Tecleo Serie::TecleaIncremento(double valor)
{
    if (valor == Incremento)
        return Tecleo::SinCambio;
    const auto redondeado = kv::CInt(valor);
    if (!redondeado || !Cabe(Pasos * *redondeado) || !Cabe(ValorInicial + Pasos * *redondeado))
        return Tecleo::Incorrecto;
    Incremento = *redondeado;
    const bool corregido = CorrigeInicial();
    Reinicia();
    // The direction follows the accepted increment; an increment of 0 counts as ascending.
    SerieAscendente = Incremento >= 0;
    return corregido ? Tecleo::Corregido : Tecleo::Aceptado;
}

QString TextoIncremento(int incremento)
{
    return incremento >= 0 ? QStringLiteral("+") + QString::number(incremento) : QString::number(incremento);
}

} // namespace kalvori2
