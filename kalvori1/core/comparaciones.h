#pragma once
// "Comparaciones": two numbers from 1 to 30 and a sign, one of the three
// boxes left empty for the pupil to fill with "<", "=", ">" or a number.

#include "common/core/random.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace kalvori1 {

// The relations, in the order the sign box is searched.
constexpr int Menor = 0, Igual = 1, Mayor = 2;
// The three boxes, as the colours and the check address them.
constexpr int CajaIzquierda = 1, CajaSigno = 2, CajaDerecha = 3;

struct Comparacion {
    int CasillaVacia = 2; // 1 left number, 2 to 4 the sign, 5 right number
    int Relacion = Menor;
    std::array<std::int16_t, 2> Numeros{1, 1}; // a (0) and b (1)

    // The box left empty: CajaIzquierda, CajaSigno or CajaDerecha.
    int Vacia() const { return CasillaVacia == 1 ? CajaIzquierda : CasillaVacia == 5 ? CajaDerecha : CajaSigno; }
};

// "<", "=" or ">".
QString SignoDe(int relacion);
// a < b, a = b or a > b.
bool Cumple(int a, int relacion, int b);

// A new comparison, drawn in this order: the empty box Int(Rnd * 5) + 1,
// the relation Int(Rnd * 3), a and b Int(Rnd * 30) + 1 each; b = a for
// "=". For "<" and ">" the numbers are drawn apart from the sign.
Comparacion SorteaComparacion(kv::RandomSource& rnd);

// What the empty box holds, read as the check reads it: the numeric prefix
// of a number box rounded to a 16-bit whole number, or the first of "<",
// "=", ">" found anywhere in the sign box. Nothing when it holds no number
// or no sign.
std::optional<int> LeeCasilla(const Comparacion& c, QStringView texto);
// The comparison with the empty box's value put in its place.
Comparacion ConRespuesta(const Comparacion& c, int valor);
// Whether the answer typed in the empty box makes the comparison true.
bool EsCorrecta(const Comparacion& c, QStringView texto);

// The answer shown in the empty box: the sign that holds between a and b,
// or for a number box the number in force when the comparison holds with
// it, and otherwise the nearest number that makes it hold (b - 1 or b + 1
// on the left, a + 1 or a - 1 on the right). With numbers from 1 to 30 it
// lies from 0 to 31.
QString Solucion(const Comparacion& c);

} // namespace kalvori1
