#pragma once
// Roman numerals, without windows: the four tables of letters by digit, the
// numeral of a value, its spaced form, the draw of a new value and the key
// filter of the box where the pupil writes a numeral.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kalvori1 {

// The letters of a digit 0..9 at each place (entry 0 empty; entry 10, the
// next place's one, is kept but never read).
extern const std::array<QStringView, 11> RomanosI;
extern const std::array<QStringView, 11> RomanosX;
extern const std::array<QStringView, 11> RomanosC;
extern const std::array<QStringView, 11> RomanosM; // 1..3 only

// The numeral of v, 1 to 3999: the thousands, hundreds, tens and units
// digits' letters in that order (1994 is "MCMXCIV").
QString ConvierteARomano(int v);

// The numeral as the window shows it to be read: a blank after every
// letter ("XXIV" is "X X I V ").
QString RomanoEspaciado(QStringView numeral);

// The upper limits of the values menu ("Hasta 9" to "Hasta 3999"), by the
// item's index + 1; index 0 is unused.
inline constexpr std::array<std::int16_t, 5> Limites = {0, 10, 100, 1000, 4000};

// A new value: Int(limite * Rnd) + 1, drawn again until it lies from 1 to
// limite - 1 and differs from `anterior`.
std::int16_t SorteaValor(kv::RandomSource& rnd, int limite, int anterior);

// The key filter of the numeral box, after Enter has been dealt with: a
// lower-case letter "a" to "z" or "ñ" becomes upper case, then only the
// letters of "IVXLCDM" and Backspace (8) pass; every other key gives 0.
int FiltraTeclaRomana(int KeyAscii);

} // namespace kalvori1
