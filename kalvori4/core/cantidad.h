#pragma once
// "Fracción de una cantidad": a fraction of a whole quantity, in figures and
// as a sentence. The sentence, the expected value, the solution's text, the
// check and the reading of the values typed through the input boxes, as
// plain functions.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kalvori4 {

// The exercise as a sentence: the numerator's words, a blank, the
// denominator's word, "s " for a numerator above 1, " " for 1 and nothing
// for 0, then " de " and the quantity's words: «tres cuartos  de doce»,
// «un medio  de seis», «cero cuarto de doce».
QString FraseCantidad(int numerador, int denominador, int cantidad);

// The exact value: cantidad × numerador ÷ denominador in doubles.
double SolucionCantidad(int cantidad, int numerador, int denominador);

// The text "&Ver solución" shows: the whole part in full, then a decimal
// comma and as many decimals as fit in 5 characters (cut, not rounded),
// never a comma with no decimal after it: 10.5 «10,5», 10/3 «3,333»,
// 1234.5 «1234», 160000 «160000».
QString TextoSolucionCantidad(double valor);

// The pupil's answer, read with "," or "." as the decimal mark, is right
// when it equals the exact value or the value of the solution's text.
bool CantidadCorrecta(QStringView respuesta, double valor);

// A value typed into an "Introducir" input box.
struct ValorIntroducido {
    enum Estado {
        Ignora, // empty, cancelled or below the minimum: nothing changes
        DemasiadoGrande, // beyond a 16-bit whole number once rounded
        Valido,
    } estado = Ignora;
    std::int16_t valor = 0;
};
// Its leading number (text that is not a number reads 0) must be `minimo`
// or more; it is rounded to a whole number, halves to even.
ValorIntroducido LeeValorIntroducido(QStringView texto, int minimo);

} // namespace kalvori4
