/*
 * Holds the window-free arithmetic and text of the fraction-of-a-quantity exercise: the sentence
 * in words, the exact answer, its shown form, the answer check and the reading of typed values.
 * The check accepts either the exact value or the truncated text the solution button shows, so
 * typing the shown solution is always right.
 */
#include "kalvori4/core/cantidad.h"

#include "common/core/letras.h"
#include "common/core/numbers.h"

#include <cmath>

namespace kalvori4 {

QString FraseCantidad(int numerador, int denominador, int cantidad)
{
    using kv::VarianteFraccion;
    QString frase = kv::ConvierteEnLetras(numerador, false, VarianteFraccion::Entera) + u' '
                    + kv::ConvierteEnLetras(denominador, true, VarianteFraccion::Entera);
    if (numerador > 1)
        frase += QStringLiteral("s ");
    else if (numerador == 1)
        frase += u' ';
    return frase + QStringLiteral(" de ") + kv::ConvierteEnLetras(cantidad, false, VarianteFraccion::Entera);
}

double SolucionCantidad(int cantidad, int numerador, int denominador)
{
    // Computed in doubles so the quotient keeps its decimals: 7 × 3 ÷ 4 = 5.25.
    return double(cantidad) * double(numerador) / double(denominador);
}

QString TextoSolucionCantidad(double valor)
{
    QString texto = kv::Str(valor);
    if (texto.contains(u'E')) {
        // A value too small for the plain text: its first decimals in full.
        texto = QString::number(valor, 'f', 6);
        texto.replace(u'.', u',');
    }
    const qsizetype coma = texto.indexOf(u',');
    if (coma < 0)
        return texto;
    // Five characters in all: with the comma at position 1, as in 3,3333…, 3 decimals remain. With
    // the comma at position 4 or later, none remain and the comma goes too.
    const qsizetype decimales = 5 - (coma + 1);
    if (decimales <= 0)
        return texto.left(coma);
    return texto.left(coma + 1 + decimales);
}

bool CantidadCorrecta(QStringView respuesta, double valor)
{
    const double leida = kv::ValorConComa(respuesta);
    return leida == valor || leida == kv::ValorConComa(TextoSolucionCantidad(valor));
}

ValorIntroducido LeeValorIntroducido(QStringView texto, int minimo)
{
    if (texto.isEmpty())
        return {};
    // A number beyond the range of a double reads as an infinity.
    const double v = kv::Val(texto);
    if (v < minimo)
        return {};
    const auto entero = kv::CInt(v);
    // A rounded value outside the 16-bit range gives no result, which reports DemasiadoGrande.
    if (!entero)
        return {ValorIntroducido::DemasiadoGrande};
    return {ValorIntroducido::Valido, *entero};
}

} // namespace kalvori4
