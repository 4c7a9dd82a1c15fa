#pragma once
// "Representación gráfica de fracciones": a fraction in figures and words,
// represented by the pupil as coloured parts of a rectangle. The layout of
// the parts, the words and the check, as plain functions.

#include "kalvori4/core/rectangulos.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace kalvori4 {

// The rectangle holds up to ten parts.
constexpr int MaxPartes = 10;

// Where parts 1 to n stand in a rectangle of W × H (index k - 1 is part k):
// strips for 1, 2, 3, 5 and 7; two columns of n ÷ 2 filled column by column
// for 4, 6, 8 and 10; three columns of three filled column by column for 9.
// Empty for n below 1 or above 10.
std::vector<Rectangulo> DistribucionPartes(int n, double W, double H);

struct FraccionDibujada {
    std::int16_t Numerador = 1, Denominador = 2;
};
// The fraction of two draws a (1 to 10) and b (2 to 10): the smaller one over
// the larger one, a over b when they are equal.
FraccionDibujada OrdenaFraccion(int a, int b);

// The words of the numerator ("tres"), and of the denominator with "s" from
// a numerator of 2 ("cuartos"; "medio" for 1/2).
QString PalabrasNumerador(int numerador);
QString PalabrasDenominador(int numerador, int denominador);

// A part's caption: "3 - rojo" coloured, "3 - verde" not. A caption that
// contains "erde" is an uncoloured part.
QString CaptionParte(int k, bool coloreada);
bool ParteColoreada(QStringView caption);

// What a new text of the number of parts does.
struct CambioPartes {
    enum Tipo {
        Nada, // 0, empty or not a number: the parts stay as they are
        Corrige, // below 0 or above 10: the text becomes `texto`, with the beep
        Distribuye, // lay out `partes` parts (the value rounded, halves to even)
    } tipo = Nada;
    QString texto;
    int partes = 0;
};
CambioPartes InterpretaPartes(QStringView texto);

// "&Hecho": the number of parts (its leading number) is the denominator and
// the count of coloured parts is the numerator.
bool RepresentacionCorrecta(QStringView partes, QStringView coloreadas, int numerador, int denominador);

} // namespace kalvori4
