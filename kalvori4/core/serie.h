#pragma once
// "Completa la serie": series of eight fractions at eight levels, as plain
// functions driven by the random source in the window's order of draws.
//
// Levels are written as Nivel = 10 * number + letter: 11 "1A", 12 "1B", 21
// "2A", ... 42 "4B". The series type (1 to 4) says how the terms grow; the
// sub-level (1 or 2) chooses the presentation modes.

#include "common/core/random.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kalvori4 {

inline constexpr int TerminosSerie = 8;
using Terminos = std::array<std::int16_t, TerminosSerie>;

// The eight levels in menu order, and the caption of each ("1A" ... "4B").
inline constexpr std::array<int, 8> Niveles = {11, 12, 21, 22, 31, 32, 41, 42};
QString CaptionNivel(int k);

// A series of fractions: numerators over denominators.
struct SerieFracciones {
    Terminos Numeradores{};
    Terminos Denominadores{};
};

struct TipoSerie {
    int tipo = 1;     // 1 to 4
    int subnivel = 1; // 1 or 2
};

// The type and sub-level of the next series. With SoloSeleccionado the
// level itself (L = Nivel / 10, K = Nivel % 10); otherwise t = Int(Rnd * L)
// + 1 and, when t < L or K = 2, s = Int(Rnd * 2) + 1 (else s = 1).
TipoSerie EligeTipoSerie(int Nivel, bool SoloSeleccionado, kv::RandomSource& rnd);

// One draw of a series of type 1 to 4, numerators first. Types 1 and 2 use
// linear progressions (every term at least 1). Types 3 and 4 use
// second-order progressions, and every term is tested as it is made: a term
// below 1 abandons the draw at once (nothing).
std::optional<SerieFracciones> SorteaSerie(int tipo, kv::RandomSource& rnd);

// Draws a series of type `tipo` until one comes: an abandoned draw is drawn
// again at once; after 100 abandoned draws in a row a type-2 series (which
// never fails) is drawn instead.
inline constexpr int IntentosSerie = 100;
SerieFracciones GeneraSerie(int tipo, kv::RandomSource& rnd);

// The presentation mode: Int(Rnd * 2) + 1 for sub-level 1 (1 as drawn, 2
// every term inverted), Int(Rnd * 2) + 3 for sub-level 2 (3 the odd
// positions inverted, 4 the even positions inverted).
int SorteaModo(int subnivel, kv::RandomSource& rnd);
// The terms as presented in mode 1 to 4.
SerieFracciones Presenta(const SerieFracciones& serie, int modo);

// Whether the answer typed for term `posicion` of the presented series is
// right: the leading numbers of the numerator and denominator texts are
// that term's (a text that is no number reads as 0).
bool CompruebaTermino(const SerieFracciones& presentada, int posicion, QStringView numerador, QStringView denominador);

// The index of the term to find: 4 at level 1, 5 at 2, 6 at 3, 7 at 4.
int PosicionHueco(int Nivel);

} // namespace kalvori4
