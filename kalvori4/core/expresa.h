#pragma once
// "Expresa con fracciones": red, yellow and green tokens in a grid, and the
// fraction of all tokens that each colour has. The draw, the layout, the
// colours and letters, the check and the texts, as plain functions.

#include "common/core/random.h"
#include "kalvori4/core/rectangulos.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kalvori4 {

// The token area holds up to 25 tokens, in a grid of up to 5 × 5.
constexpr int MaxFichas = 25;

struct Fichas {
    int Columnas = 1, Filas = 3, Total = 3;
    int Rojas = 1, Amarillas = 1, Verdes = 1;
};

// A new grid and new counts, drawn in this order: Columnas and Filas
// (Int(Rnd·5) + 1 each, drawn again together while their product is below
// 3), then Rojas (1 to Total - 2) and Amarillas (1 to Total - Rojas - 1);
// Verdes are the rest. Each colour has at least one token.
Fichas DibujaFichas(kv::RandomSource& rnd);

enum class ColorFicha { Roja, Amarilla, Verde };
// Token i (0 from the top left, row by row): the reds come first, then the
// yellows, then the greens.
ColorFicha ColorDeFicha(int i, const Fichas& f);
// The initial of the colour's Spanish name: R, A or V.
QChar LetraFicha(ColorFicha color);

// "Rojas: R; Amarillas: A; Verdes: V; Total: T."
QString TextoCuentas(const Fichas& f);

// How many of the six answer boxes (red, yellow and green numerator over
// denominator) hold, as their leading number, the count expected in them:
// the colour's count over the total.
int ValoresCorrectos(const QStringList& cajas, const Fichas& f);
// The feedback for that many right boxes: "Respuesta incorrecta" for none,
// "Hay algunos valores incorrectos en la respuesta " for one to five,
// "Respuesta correcta" for six.
QString MensajeExpresa(int correctos);

// "Ejercicios: N. Errores: M."
QString ContadorExpresa(int NumEjercicios, int NumErrores);

} // namespace kalvori4
