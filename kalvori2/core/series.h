#pragma once
// Arithmetic series of fifteen terms: the start value and the increment, the
// increment menu's choices, and the start value or increment the pupil types.
//
// Every term of a series fits in 16 bits: a new series is small, and a typed
// start value or increment is refused when the series it starts would leave
// the range. Sums of terms are worked in int, so no check overflows.

#include "common/core/random.h"

#include <QString>
#include <cstdint>

namespace kalvori2 {

struct Serie {
    static constexpr int Terminos = 15;  // the start value and 14 typed terms
    static constexpr int IndiceAleatorio1a10 = 10, IndiceAleatorio11a20 = 11, IndiceAleatorio25 = 12;

    std::int16_t Incremento = 0;         // negative in a descending series
    std::int16_t IndiceIncremento = IndiceAleatorio1a10; // increment menu item, 0 to 12
    std::int16_t ValorInicial = 0;
    std::int16_t ValorActual = 0;        // last term written
    bool SerieAscendente = true;
    std::int16_t NumTerminos = 1;        // terms written, the start value included

    // Draws a series for the increment item and the direction: the
    // increment, then a start value of 0 to the increment minus 1 (ascending)
    // or 15 to 16 times the increment minus 1 (descending, which then counts
    // down); the series starts from it.
    void Nueva(kv::RandomSource& rnd);
    // The series starts again from its start value.
    void Reinicia();

    bool Terminada() const { return NumTerminos >= Terminos; }
    int Siguiente() const { return int(ValorActual) + Incremento; }
    // The right term was typed: the series moves on to it.
    void Avanza();

    // What a typed start value or increment did.
    enum class Tecleo {
        SinCambio,  // the same value: nothing happens
        Incorrecto, // refused: nothing changes
        Aceptado,   // the series starts again with it
        Corregido,  // the same, with the start value raised so that a
                    // descending series never goes below 0
    };
    // A typed start value (the leading number of its box): refused when
    // negative or when it, or it plus 15 increments, does not fit in 16
    // bits; rounded, halves to even.
    Tecleo TecleaValorInicial(double valor);
    // A typed increment: refused when it, 15 times it, or the start value
    // plus 15 times it does not fit in 16 bits. Accepted, it also sets the
    // direction.
    Tecleo TecleaIncremento(double valor);

private:
    // A descending series that would go below 0 starts at 15 times the
    // absolute increment instead.
    bool CorrigeInicial();
};

// The increment as its box shows it: "+5", "+0", "-5".
QString TextoIncremento(int incremento);

} // namespace kalvori2
