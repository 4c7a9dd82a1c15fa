/*
 * Draws the operands of column sums and subtractions, formats them and their result, and judges
 * the pupil's answer. Drawing uses a RandomSource in a fixed order: both operands first, then,
 * with decimals, one extra draw for each that ends in 0. Whole exercises compute in 64 bits and
 * compare exactly. Decimal ones draw integers of NumCifras + NumDecimales digits, scale them down,
 * and compare within ToleranciaCuenta. AlineaComas pads the decimal texts so their commas share a
 * column.
 */
#include "components/sumas/core/cuenta.h"

#include "common/core/numbers.h"
#include "common/core/text.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kv::sumas {

namespace {

// A whole number of exactly n digits, the first not 0:
// Int(10^n * Rnd) + 1, drawn again until it is at least 10^(n - 1) and not 10^n.
double SorteaDigitos(RandomSource& rnd, int n)
{
    const double tope = PowerOfTen(n);
    const double minimo = PowerOfTen(n - 1);
    // Rejecting the top value 10^n as well as short values keeps exactly n digits: with n = 1, Rnd
    // 0.95 gives 10 and is drawn again, then 0.05 gives 1.
    return DrawDigits(rnd, n, [&](double v) { return v >= minimo && v != tope; });
}

// A drawn operand ending in 0 gets 1 to 9 added, so that its last decimal shows.
double SinCeroFinal(RandomSource& rnd, double v)
{
    // Draws once more only when needed: 23490 with Rnd 0.5 becomes 23490 + Int(4.5) + 1 = 23495,
    // shown as 234.95 with two decimals.
    if (std::fmod(v, 10.0) == 0.0)
        v += Int(rnd.Rnd() * 9.0) + 1.0;
    return v;
}

int LongitudEntera(const QString& texto)
{
    const qsizetype coma = texto.indexOf(QLatin1Char(','));
    return int(coma < 0 ? texto.size() : coma);
}

int LongitudDecimal(const QString& texto)
{
    const qsizetype coma = texto.indexOf(QLatin1Char(','));
    // The comma counts in the decimal length, so "12,5" gives 2 and a text with no comma 0; the
    // padding blanks then also stand in for a missing comma.
    return int(coma < 0 ? 0 : texto.size() - coma);
}

} // namespace

QString SignoCuenta(Cuenta cuenta)
{
    return cuenta == Cuenta::Suma ? QStringLiteral("+") : QStringLiteral("-");
}

QString InstruccionCuenta(Cuenta cuenta)
{
    return cuenta == Cuenta::Suma ? QStringLiteral("Realiza la siguiente suma")
                                  : QStringLiteral("Realiza la siguiente resta");
}

std::int32_t SorteaOperandoEntero(RandomSource& rnd, int NumCifras)
{
    Q_ASSERT(NumCifras >= 1 && NumCifras <= 7);
    // Clamps again for builds where Q_ASSERT does nothing.
    NumCifras = std::clamp(NumCifras, 1, 7);
    const double minimo = PowerOfTen(NumCifras - 1);
    const double v = DrawDigits(rnd, NumCifras, [&](double x) { return x >= minimo; });
    return static_cast<std::int32_t>(v); // 1 to 10^7: always fits
}

OperandosEnteros SorteaCuenta(RandomSource& rnd, Cuenta cuenta, int NumCifras)
{
    OperandosEnteros o;
    o.Operando1 = SorteaOperandoEntero(rnd, NumCifras);
    o.Operando2 = SorteaOperandoEntero(rnd, NumCifras);
    if (cuenta == Cuenta::Resta && o.Operando2 > o.Operando1)
        std::swap(o.Operando1, o.Operando2);
    return o;
}

OperandosDecimales SorteaCuentaDecimal(RandomSource& rnd, Cuenta cuenta, int NumCifras,
                                       int NumDecimales)
{
    Q_ASSERT(NumCifras >= 1 && NumCifras <= 7);
    Q_ASSERT(NumDecimales >= 0 && NumDecimales <= 6);
    NumCifras = std::clamp(NumCifras, 1, 7);
    NumDecimales = std::clamp(NumDecimales, 0, 6);
    // Both parts are drawn as one integer and scaled: 3 whole and 2 decimal digits give n = 5, and
    // Rnd 0.123455 gives 12346, that is 123.46.
    const int n = NumCifras + NumDecimales;
    double v1 = SorteaDigitos(rnd, n);
    double v2 = SorteaDigitos(rnd, n);
    // With no decimals the last digit is whole, and a 0 there stays with no extra draw.
    if (NumDecimales > 0) {
        v1 = SinCeroFinal(rnd, v1);
        v2 = SinCeroFinal(rnd, v2);
    }
    const double escala = PowerOfTen(NumDecimales);
    OperandosDecimales o{v1 / escala, v2 / escala};
    if (cuenta == Cuenta::Resta && o.Operando2 > o.Operando1)
        std::swap(o.Operando1, o.Operando2);
    return o;
}

std::int64_t ResultadoCuenta(Cuenta cuenta, const OperandosEnteros& o)
{
    // Widening before the arithmetic keeps the sum of two 32-bit values from overflowing.
    const std::int64_t a = o.Operando1;
    const std::int64_t b = o.Operando2;
    return cuenta == Cuenta::Suma ? a + b : a - b;
}

double ResultadoCuenta(Cuenta cuenta, const OperandosDecimales& o)
{
    return cuenta == Cuenta::Suma ? o.Operando1 + o.Operando2 : o.Operando1 - o.Operando2;
}

TextosOperandos TextosCuenta(const OperandosEnteros& o)
{
    return {FormateaNumero(o.Operando1), FormateaNumero(o.Operando2)};
}

TextosOperandos TextosCuenta(const OperandosDecimales& o)
{
    return AlineaComas(FormateaNumeroDecimal(o.Operando1), FormateaNumeroDecimal(o.Operando2));
}

TextosOperandos AlineaComas(const QString& texto1, const QString& texto2)
{
    TextosOperandos t{Trim(texto1).toString(), Trim(texto2).toString()};
    // Both lengths are measured before any blank is added.
    const int p1 = LongitudEntera(t.Operando1);
    const int p2 = LongitudEntera(t.Operando2);
    const int d1 = LongitudDecimal(t.Operando1);
    const int d2 = LongitudDecimal(t.Operando2);
    // Example: "12,5" and "3,25" give d1 = 2, d2 = 3, p1 = 2, p2 = 1, so they become "12,5 " and "
    // 3,25".
    if (d1 < d2)
        t.Operando1 += QString(d2 - d1, QLatin1Char(' '));
    else if (d2 < d1)
        t.Operando2 += QString(d1 - d2, QLatin1Char(' '));
    if (p1 < p2)
        t.Operando1.prepend(QString(p2 - p1, QLatin1Char(' ')));
    else if (p2 < p1)
        t.Operando2.prepend(QString(p1 - p2, QLatin1Char(' ')));
    return t;
}

QString TextoSolucion(Cuenta cuenta, const OperandosEnteros& o)
{
    return FormateaNumero(double(ResultadoCuenta(cuenta, o)));
}

QString TextoSolucion(Cuenta cuenta, const OperandosDecimales& o)
{
    return FormateaNumeroDecimal(ResultadoCuenta(cuenta, o));
}

bool EsResultadoCorrecto(Cuenta cuenta, const OperandosEnteros& o, QStringView respuesta)
{
    bool desborde = false;
    const double leido = LeeNumero(respuesta, &desborde);
    // Every 32-bit result is exact in a double, so == compares the values.
    return !desborde && leido == double(ResultadoCuenta(cuenta, o));
}

bool EsResultadoCorrecto(Cuenta cuenta, const OperandosDecimales& o, QStringView respuesta)
{
    bool desborde = false;
    const double leido = ConvierteNumero(respuesta, &desborde);
    // An overflowed or non-finite reading is judged wrong before it is compared with the result.
    if (desborde || !std::isfinite(leido))
        return false;
    // The bound is strict: a difference equal to the tolerance is wrong.
    return std::fabs(leido - ResultadoCuenta(cuenta, o)) < ToleranciaCuenta(o);
}

double ToleranciaCuenta(const OperandosDecimales& o)
{
    return Tolerancia(1e-10, o.Operando1, o.Operando2);
}

QString VeredictoCuenta(bool correcto)
{
    return correcto ? QStringLiteral("resultado correcto")
                    : QStringLiteral("resultado incorrecto");
}

} // namespace kv::sumas
