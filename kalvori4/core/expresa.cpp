/*
 * Draws a grid of coloured tokens and judges the pupil's six fraction boxes against it.
 * DibujaFichas produces the Fichas that the other functions only read. ColorDeFicha and LetraFicha
 * turn a token index into its colour and letter, and TextoCuentas states the counts. The count
 * from ValoresCorrectos picks the text of MensajeExpresa.
 */
#include "kalvori4/core/expresa.h"

#include "common/core/numbers.h"

#include <algorithm>

namespace kalvori4 {

Fichas DibujaFichas(kv::RandomSource& rnd)
{
    Fichas f;
    do {
        f.Columnas = std::min(kv::Draw(rnd, 5, 1), 5);
        f.Filas = std::min(kv::Draw(rnd, 5, 1), 5);
    } while (f.Columnas * f.Filas < 3);
    f.Total = f.Columnas * f.Filas;
    // Each cap leaves room for the colours after it: Rojas at most Total - 2 keeps one yellow and
    // one green, and Amarillas at most Total - Rojas - 1 keeps one green. With Total 3, all three
    // counts are 1.
    f.Rojas = std::min(kv::Draw(rnd, f.Total - 2, 1), f.Total - 2);
    f.Amarillas = std::min(kv::Draw(rnd, f.Total - f.Rojas - 1, 1), f.Total - f.Rojas - 1);
    f.Verdes = f.Total - f.Rojas - f.Amarillas;
    return f;
}

ColorFicha ColorDeFicha(int i, const Fichas& f)
{
    if (i < f.Rojas)
        return ColorFicha::Roja;
    if (i < f.Rojas + f.Amarillas)
        return ColorFicha::Amarilla;
    return ColorFicha::Verde;
}

QChar LetraFicha(ColorFicha color)
{
    switch (color) {
    case ColorFicha::Roja: return u'R';
    case ColorFicha::Amarilla: return u'A';
    case ColorFicha::Verde: break;
    }
    return u'V';
}

QString TextoCuentas(const Fichas& f)
{
    return QStringLiteral("Rojas: %1; Amarillas: %2; Verdes: %3; Total: %4.")
        .arg(f.Rojas)
        .arg(f.Amarillas)
        .arg(f.Verdes)
        .arg(f.Total);
}

int ValoresCorrectos(const QStringList& cajas, const Fichas& f)
{
    const int esperados[6] = {f.Rojas, f.Total, f.Amarillas, f.Total, f.Verdes, f.Total};
    int correctos = 0;
    // A box missing from the list counts as wrong, so a short list never reads past its end.
    for (int i = 0; i < 6; ++i)
        if (i < cajas.size() && kv::Val(cajas[i]) == esperados[i])
            ++correctos;
    return correctos;
}

QString MensajeExpresa(int correctos)
{
    if (correctos <= 0)
        return QStringLiteral("Respuesta incorrecta");
    if (correctos < 6)
        return QStringLiteral("Hay algunos valores incorrectos en la respuesta ");
    return QStringLiteral("Respuesta correcta");
}

QString ContadorExpresa(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1. Errores: %2.").arg(NumEjercicios).arg(NumErrores);
}

} // namespace kalvori4
