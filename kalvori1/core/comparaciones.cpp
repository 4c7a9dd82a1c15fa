/*
 * Holds the rules of a comparison, apart from any window: the sign text, the truth test, the draw,
 * the reading of the empty box, applying an answer to it, and the solution. The empty box decides
 * everything: the sign box reads a sign, and each number box reads a whole number.
 */
#include "kalvori1/core/comparaciones.h"

#include "common/core/numbers.h"

namespace kalvori1 {

QString SignoDe(int relacion)
{
    switch (relacion) {
    case Menor:
        return QStringLiteral("<");
    case Igual:
        return QStringLiteral("=");
    default:
        return QStringLiteral(">");
    }
}

bool Cumple(int a, int relacion, int b)
{
    // Any relation other than Menor and Igual counts as Mayor, just as it does in SignoDe.
    switch (relacion) {
    case Menor:
        return a < b;
    case Igual:
        return a == b;
    default:
        return a > b;
    }
}

Comparacion SorteaComparacion(kv::RandomSource& rnd)
{
    Comparacion c;
    c.CasillaVacia = kv::Draw(rnd, 5, 1);
    c.Relacion = kv::Draw(rnd, 3, 0);
    c.Numeros[0] = std::int16_t(kv::Draw(rnd, 30, 1));
    c.Numeros[1] = std::int16_t(kv::Draw(rnd, 30, 1));
    // With Igual, both numbers are made equal, so the drawn comparison is true.
    if (c.Relacion == Igual)
        c.Numeros[1] = c.Numeros[0];
    return c;
}

std::optional<int> LeeCasilla(const Comparacion& c, QStringView texto)
{
    if (c.Vacia() == CajaSigno) {
        // The signs are tried in the order <, =, >, and the first one found wins, so "<>" reads as
        // Menor.
        for (int r : {Menor, Igual, Mayor})
            if (texto.contains(SignoDe(r)))
                return r;
        return std::nullopt;
    }
    if (!kv::ValExacto(texto).Hay)
        return std::nullopt;
    // Text that is an exact number but that CInt cannot convert is refused.
    const auto n = kv::CInt(kv::Val(texto));
    if (!n)
        return std::nullopt;
    return *n;
}

Comparacion ConRespuesta(const Comparacion& c, int valor)
{
    Comparacion r = c;
    switch (c.Vacia()) {
    case CajaIzquierda:
        r.Numeros[0] = std::int16_t(valor);
        break;
    case CajaDerecha:
        r.Numeros[1] = std::int16_t(valor);
        break;
    default:
        r.Relacion = valor;
    }
    return r;
}

bool EsCorrecta(const Comparacion& c, QStringView texto)
{
    const std::optional<int> valor = LeeCasilla(c, texto);
    if (!valor)
        return false;
    const Comparacion r = ConRespuesta(c, *valor);
    return Cumple(r.Numeros[0], r.Relacion, r.Numeros[1]);
}

QString Solucion(const Comparacion& c)
{
    const int a = c.Numeros[0], b = c.Numeros[1];
    switch (c.Vacia()) {
    case CajaIzquierda:
        if (Cumple(a, c.Relacion, b))
            return QString::number(a);
        // For example, with the left box empty, Menor, a shown right number of 20 and a drawn left
        // of 25, the answer is 19.
        return QString::number(c.Relacion == Menor ? b - 1 : b + 1);
    case CajaDerecha:
        if (Cumple(a, c.Relacion, b))
            return QString::number(b);
        return QString::number(c.Relacion == Menor ? a + 1 : a - 1);
    default:
        // When the sign box is empty, the answer is the sign that holds for the two shown numbers.
        return SignoDe(a < b ? Menor : a == b ? Igual : Mayor);
    }
}

} // namespace kalvori1
