/*
 * Holds the table of what each fraction-operation window does differently, draws the operands,
 * works out the unreduced result and judges the pupil's answer. SorteaOperandos gives the operands
 * that CalculaSolucion turns into a 16-bit pair. RespuestaCorrecta compares the typed boxes
 * against that pair by cross-multiplying in decimal digits through Multiplica. The reading texts
 * and the Ctrl+arrow moves between boxes are small helpers that share no state with the rest.
 */
#include "kalvori4/core/operacionesfracciones.h"

#include "common/core/numbers.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace kalvori4 {

namespace {

const QString Incorrecto = QStringLiteral("Resultado incorrecto");
const QString IncorrectoConBlanco = QStringLiteral("Resultado incorrecto ");
const QString Teclas = QStringLiteral("&Combinaciones de teclas");

// A double stored into a 16-bit field: halves to even, stopping at the
// edges of the range (not-a-number is 0).
std::int16_t A16(double v)
{
    if (std::isnan(v))
        return 0;
    // When kv::CInt yields no value the number lies past the range, and its sign picks which edge.
    if (const auto r = kv::CInt(v))
        return *r;
    return v < 0 ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int16_t>::max();
}

// A decimal number as written times a whole number, exactly: the sign, the
// significant digits without leading or trailing zeros (none for 0) and the
// power of ten they stand at, so that two products are equal in value
// exactly when their fields are equal.
struct ProductoExacto {
    bool negativo = false;
    std::string cifras;
    long long exponente = 0;
    friend bool operator==(const ProductoExacto&, const ProductoExacto&) = default;
};

ProductoExacto Multiplica(const kv::NumeroExacto& x, int factor)
{
    ProductoExacto p;
    // Zero in either factor gives the default fields, so every zero compares equal whatever its
    // sign.
    if (x.Digits.empty() || factor == 0)
        return p;
    // Negated as long long, so the most negative int does not overflow.
    const long long k = factor < 0 ? -static_cast<long long>(factor) : factor;
    // Digit by digit from the right, the carry below 10 * k.
    std::string cifras(x.Digits.size(), '0');
    long long acarreo = 0;
    for (std::size_t i = x.Digits.size(); i-- > 0;) {
        const long long v = (x.Digits[i] - '0') * k + acarreo;
        cifras[i] = char('0' + v % 10);
        acarreo = v / 10;
    }
    // Example: "25" times 4 leaves "00" with carry 1, so the digits become "100"; the loop below
    // strips the two zeros to "1" and raises the exponent by 2.
    const std::string cabeza = acarreo > 0 ? std::to_string(acarreo) : std::string();
    p.cifras = cabeza + cifras;
    p.exponente = x.Exponent;
    while (p.cifras.back() == '0') {
        p.cifras.pop_back();
        ++p.exponente;
    }
    // The product is negative when exactly one of the two factors is.
    p.negativo = x.Negativo != (factor < 0);
    return p;
}

} // namespace

const VarianteOperacion& Variante(Operacion operacion)
{
    using V = kv::VarianteFraccion;
    static const VarianteOperacion variantes[] = {
        {Operacion::Suma, QStringLiteral("SUMA DE FRACCIONES"), QStringLiteral("+"), {}, V::Operacion, true,
         Incorrecto, false, false, true, Teclas + QStringLiteral("..."), false, true},
        {Operacion::Diferencia, QStringLiteral("DIFERENCIA DE FRACCIONES"), QStringLiteral("-"), {}, V::ConSigno, true,
         IncorrectoConBlanco, true, true, true, Teclas + QStringLiteral("..."), false, true},
        {Operacion::Producto, QStringLiteral("PRODUCTO DE FRACCIONES"), QStringLiteral("x"), QStringLiteral(" por "),
         V::Operacion, true, IncorrectoConBlanco, false, true, false, Teclas + QStringLiteral("..."), true, true},
        {Operacion::Cociente, QStringLiteral("COCIENTE DE FRACCIONES"), QStringLiteral("÷"), {}, V::Operacion, false,
         IncorrectoConBlanco, false, true, false, Teclas, false, false},
    };
    // The table is indexed by the enum's value, so its rows must stay in the order Suma,
    // Diferencia, Producto, Cociente.
    return variantes[static_cast<int>(operacion)];
}

QString TextoTeclas()
{
    return QStringLiteral("F2: Lee la fracción seleccionada.\r\n"
                          "F3: Lee la operación completa.\r\n"
                          "Control + cursor derecha: Pasa de una fracción a la de su derecha.\r\n"
                          "Control + cursor izquierda: Pasa de una fracción a la de su izquierda.");
}

int MayorTermino(int IndiceCantidad)
{
    switch (IndiceCantidad) {
    case 1: return 20;
    case 2: return 100;
    // Any other index, 0 included, gives 10.
    default: return 10;
    }
}

Operandos SorteaOperandos(Operacion operacion, int maximo, bool mismoDenominador, kv::RandomSource& rnd)
{
    Operandos o{};
    o.a = kv::Draw(rnd, maximo - 1, 2);
    o.b = kv::Draw(rnd, maximo - 1, 2);
    o.c = kv::Draw(rnd, maximo - 1, 2);
    // The fourth draw is made even when it goes unused, so the source advances by four draws for
    // every operation.
    const int cuarto = kv::Draw(rnd, maximo - 1, 2);
    if (operacion == Operacion::Producto || operacion == Operacion::Cociente) {
        o.d = cuarto;
        return o;
    }
    if (mismoDenominador)
        o.d = o.b;
    else
        o.d = cuarto != o.b ? cuarto : (cuarto == 2 ? 3 : cuarto - 1);
    if (operacion == Operacion::Diferencia) {
        if (o.a < o.c)
            std::swap(o.a, o.c);
        // After the swap a >= c. Example: a = 5, c = 3 ends as 5 and 2; a = c = 4 with maximo 10
        // ends as 5 and 4; a = c = maximo stays equal.
        if (o.a == o.c) {
            if (o.a < maximo)
                ++o.a;
        } else {
            --o.c;
        }
    }
    return o;
}

SolucionFraccion CalculaSolucion(Operacion operacion, double a, double b, double c, double d)
{
    switch (operacion) {
    case Operacion::Producto:
        return {A16(a * c), A16(b * d)};
    case Operacion::Cociente:
        return {A16(a * d), A16(c * b)};
    case Operacion::Suma:
    case Operacion::Diferencia:
        break;
    }
    const double signo = operacion == Operacion::Diferencia ? -1.0 : 1.0;
    if (b == d)
        return {A16(a + signo * c), A16(b)};
    // The least common multiple of the denominators as read; their common
    // divisor is taken of them as 16-bit whole numbers.
    int g = std::gcd(int(A16(b)), int(A16(d)));
    // std::gcd is 0 only when both denominators round to 0; 1 then keeps the division below
    // defined.
    if (g == 0)
        g = 1;
    const double m = b * d / g;
    // Example 1/4 + 1/6: g = 2 and m = 12, numerator 1·12/4 + 1·12/6 = 5, so 5/12.
    return {A16(a * m / b + signo * c * m / d), A16(m)};
}

bool RespuestaCorrecta(QStringView numerador, QStringView denominador, const SolucionFraccion& solucion)
{
    if (numerador.isEmpty() || denominador.isEmpty())
        return false;
    // A number beyond the range of a double is never a right answer.
    bool desbordaN = false, desbordaD = false;
    // Only the overflow flags are used; the values read here are discarded.
    kv::Val(numerador, &desbordaN);
    kv::Val(denominador, &desbordaD);
    if (desbordaN || desbordaD)
        return false;
    const kv::NumeroExacto n = kv::ValExacto(numerador), d = kv::ValExacto(denominador);
    // A number with more digits than the reader keeps cannot be judged.
    if (!n.Completo || !d.Completo || d.Digits.empty())
        return false;
    // n/d equals s0/s1 exactly when n·s1 = d·s0. Example: 0.5 over 1 against 1/2 gives 1 on both
    // sides.
    return Multiplica(n, solucion[1]) == Multiplica(d, solucion[0]);
}

QString PalabrasCajas(QStringView numerador, QStringView denominador, kv::VarianteFraccion variante)
{
    return kv::PalabrasFraccion(kv::Val(numerador), kv::Val(denominador), variante);
}

QString LecturaOperacion(const VarianteOperacion& variante, QStringView actual, const QString& primera,
                         const QString& signo, const QString& segunda, const QString& igual,
                         const QString& resultado)
{
    // The blank is added only when the box's text does not start with one, so each new reading
    // differs in its first character from the one shown.
    const bool blanco = variante.blancoAlterno && !actual.startsWith(u' ');
    return (blanco ? QStringLiteral(" ") : QString()) + primera + (variante.nexo.isEmpty() ? signo : variante.nexo)
           + segunda + igual + resultado;
}

int FraccionDerecha(int indice)
{
    // Fraction boxes keep their parity (their row) and step by 2 modulo 6: 4 goes to 0, 5 to 1; to
    // the left, 0 goes to 4.
    return indice < 4 ? indice + 2 : indice - 4;
}

int FraccionIzquierda(int indice)
{
    return indice > 1 ? indice - 2 : indice + 4;
}

int DesdeSignoDerecha(int indiceSigno)
{
    // Right from the operator (0) gives fraction box 2 and from "=" box 4; Left below gives 0 and
    // 2.
    return indiceSigno == 0 ? 2 : 4;
}

int DesdeSignoIzquierda(int indiceSigno)
{
    return indiceSigno == 0 ? 0 : 2;
}

} // namespace kalvori4
