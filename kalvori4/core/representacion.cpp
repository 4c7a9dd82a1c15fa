/*
 * Lays out the parts of a drawn fraction, orders its terms, gives the words of numerator and
 * denominator, and reads and checks what the pupil types. DistribucionPartes places the parts with
 * Celda. InterpretaPartes tells the caller whether to correct the box or redistribute. The caption
 * helpers write a part's colour and read it back.
 */
#include "kalvori4/core/representacion.h"

#include "common/core/letras.h"
#include "common/core/numbers.h"

#include <cmath>

namespace kalvori4 {

std::vector<Rectangulo> DistribucionPartes(int n, double W, double H)
{
    std::vector<Rectangulo> partes;
    if (n < 1 || n > MaxPartes)
        return partes;
    int columnas = 1;
    // Nine parts make 3 × 3, an even count from 4 up gets two columns, and any other count gets
    // one column.
    if (n == 9)
        columnas = 3;
    else if (n % 2 == 0 && n >= 4)
        columnas = 2;
    const int filas = n / columnas;
    for (int k = 0; k < n; ++k) {
        // Filled column by column.
        const int columna = k / filas, fila = k % filas;
        // Example n = 6: 2 columns and 3 rows; part 4 goes to column 1, row 1, which is grid cell
        // 3.
        partes.push_back(Celda(fila * columnas + columna, columnas, filas, W, H));
    }
    return partes;
}

FraccionDibujada OrdenaFraccion(int a, int b)
{
    // The smaller term becomes the numerator, so the drawn fraction is never above 1.
    if (b >= a)
        return {std::int16_t(a), std::int16_t(b)};
    return {std::int16_t(b), std::int16_t(a)};
}

QString PalabrasNumerador(int numerador)
{
    return kv::ConvierteEnLetras(numerador, false, kv::VarianteFraccion::Entera);
}

QString PalabrasDenominador(int numerador, int denominador)
{
    QString texto = kv::ConvierteEnLetras(denominador, true, kv::VarianteFraccion::Entera);
    // The denominator word takes a plural s from a numerator of 2 up.
    if (numerador >= 2)
        texto += u's';
    return texto;
}

QString CaptionParte(int k, bool coloreada)
{
    return QString::number(k) + (coloreada ? QStringLiteral(" - rojo") : QStringLiteral(" - verde"));
}

bool ParteColoreada(QStringView caption)
{
    return !caption.contains(u"erde");
}

CambioPartes InterpretaPartes(QStringView texto)
{
    const double v = kv::Val(texto);
    if (v == 0)
        return {};
    if (v < 0)
        return {CambioPartes::Corrige, QStringLiteral("1")};
    if (v > MaxPartes)
        return {CambioPartes::Corrige, QStringLiteral("10")};
    // Example: 2.5 becomes 2, with halves going to even.
    return {CambioPartes::Distribuye, {}, int(std::nearbyint(v))};
}

bool RepresentacionCorrecta(QStringView partes, QStringView coloreadas, int numerador, int denominador)
{
    return kv::Val(partes) == denominador && kv::Val(coloreadas) == numerador;
}

} // namespace kalvori4
