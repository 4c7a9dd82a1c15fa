#pragma once
// "Lectura y escritura de números": the draw of a whole number of 1 to 19
// digits, the check of digits typed for a number read in words, and the
// check of words typed for a number shown in digits.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kalvori1 {

// A whole number of `cifras` digits (1 to 19), exact.
// Up to 15 digits: Rnd * 10^cifras + 1, drawn again below 10^(cifras - 1),
// so one digit gives 1 to 10 and two digits 10 to 100. From 16 digits on a
// double cannot hold every value: the digits are drawn one by one from the
// left, Int(Rnd * 9) + 1 for the first and Int(Rnd * 10) for the others.
// With `fuerzaCeros` and more than two digits, p = Int((cifras - 2) * Rnd)
// + 2 is drawn and the digit at place p (the units are place 1) becomes 0:
// neither the leading digit nor the units digit is ever forced.
std::uint64_t GeneraNumero(int cifras, bool fuerzaCeros, kv::RandomSource& rnd);

// Whether the number typed reads as exactly `numero`: every "." is dropped
// and the leading number is read as kv::LeeNumero reads it (blanks skipped,
// sign, digits, exponent), then compared as a decimal value, not as a
// double, so a wrong last digit of 19 counts.
bool EsElNumero(QStringView respuesta, std::uint64_t numero);

// The words typed against the words expected: both without any blank,
// compared regardless of case (accents count). When they differ, `posicion`
// is the first differing place from 1, or one past the end of the shorter
// text when it is the start of the other, and `resto` holds up to 7
// characters of the compact answer from there.
struct ComparaPalabras {
    bool iguales = false;
    int posicion = 0;
    QString resto;
};
ComparaPalabras ComparaLectura(QStringView respuesta, QStringView palabras);

} // namespace kalvori1
