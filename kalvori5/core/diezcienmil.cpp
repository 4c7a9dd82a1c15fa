/*
 * Draws, displays and checks exercises that multiply or divide a decimal by a power of ten, and
 * handles factors typed through the options menu. SorteaOperacionPotencia fills an
 * OperacionPotencia and computes its result once with ResultadoPotencia.
 * EsResultadoPotenciaCorrecto compares the pupil's answer only against that stored ValorResultado.
 * DecideFactorPotencia changes one factor on a copy of the current exercise and recomputes the
 * result. It hands back a verdict telling the window whether to store the copy, warn, or do
 * nothing, so the caller's exercise changes only on Guarda.
 */
#include "kalvori5/core/diezcienmil.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace kalvori5 {

double ResultadoPotencia(double Factor1, double Factor2, bool multiplica)
{
    return multiplica ? Factor2 * Factor1 : Factor1 / Factor2;
}

OperacionPotencia SorteaOperacionPotencia(kv::RandomSource& rnd, int CifrasFactor1, int ExponenteMaximo)
{
    // Out-of-range settings are pulled into 1 to 4 rather than refused, so PowerOfTen only ever
    // gets a small positive power.
    CifrasFactor1 = std::clamp(CifrasFactor1, 1, 4);
    ExponenteMaximo = std::clamp(ExponenteMaximo, 1, 4);
    const double tope = kv::PowerOfTen(CifrasFactor1);
    // With CifrasFactor1 = 2 the top is 100, so x is a whole number from 1 upward; a draw that
    // lands exactly on the top is lowered by 8, turning 100 into 92.
    double x = kv::Int(tope * rnd.Rnd()) + 1.0;
    if (x == tope)
        x -= 8.0;
    OperacionPotencia o;
    // The divisor is 10 to a power from 1 to CifrasFactor1, so with x = 92 and a divisor of 100
    // the first factor is 0,92.
    o.Factor1 = x / kv::PowerOfTen(int(kv::Int(CifrasFactor1 * rnd.Rnd())) + 1);
    o.Factor2 = kv::PowerOfTen(int(kv::Int(ExponenteMaximo * rnd.Rnd())) + 1);
    // The four Rnd calls run in a fixed order, so a source seeded the same way draws the same
    // exercise.
    o.multiplica = rnd.Rnd() < 0.5;
    o.ValorResultado = ResultadoPotencia(o.Factor1, o.Factor2, o.multiplica);
    return o;
}

QString TextoOperador(bool multiplica)
{
    return multiplica ? QStringLiteral(" × ") : QStringLiteral(" ÷ ");
}

QString TextoPotencia(double valor)
{
    return kv::Str(valor);
}

bool EsResultadoPotenciaCorrecto(double ValorResultado, QStringView respuesta)
{
    // Only the comma is swapped, so a decimal comma reads as a point; group marks are not removed
    // here.
    QString s = respuesta.isEmpty() ? QStringLiteral("0") : respuesta.toString();
    s.replace(u',', u'.');
    bool desborde = false;
    const double v = kv::Val(s, &desborde);
    // A number too large to read counts as wrong instead of being compared.
    if (desborde)
        return false;
    return std::fabs(ValorResultado - v) < kv::Tolerancia(1e-8, ValorResultado);
}

QString VeredictoPotencia(bool correcto)
{
    return correcto ? QStringLiteral("Resultado correcto ") : QStringLiteral("Resultado incorrecto ");
}

QString PeticionFactorPotencia(CualFactor cual)
{
    return cual == CualFactor::Primero ? QStringLiteral("Introduzca el primer factor de la multiplicación:")
                                       : QStringLiteral("Introduzca el segundo factor de la multiplicación:");
}

QString TituloFactorPotencia(CualFactor cual)
{
    return cual == CualFactor::Primero ? QStringLiteral("Insertar factor 1") : QStringLiteral("Insertar factor 2");
}

DecisionFactorPotencia DecideFactorPotencia(CualFactor cual, const OperacionPotencia& actual,
                                            QStringView respuesta)
{
    using Accion = DecisionFactorPotencia::Accion;
    // The fallback answer is Nada with the untouched exercise in nueva, returned for an empty or
    // non-numeric reply.
    DecisionFactorPotencia d{Accion::Nada, {}, actual};
    bool desborde = false;
    const std::optional<double> leido = kv::ParseSystemNumber(respuesta, &desborde);
    if (desborde) {
        d.accion = Accion::Aviso;
        d.texto = QStringLiteral("El valor introducido es demasiado grande.");
        return d;
    }
    if (!leido)
        return d;
    OperacionPotencia nueva = actual;
    // + 0.0 turns a typed "-0" into 0, so that it is not shown as "-0".
    (cual == CualFactor::Primero ? nueva.Factor1 : nueva.Factor2) = *leido + 0.0;
    // Division by zero is refused only under ÷; a second factor of 0 under × is stored and gives
    // 0.
    if (!nueva.multiplica && nueva.Factor2 == 0.0) {
        d.accion = Accion::Aviso;
        d.texto = QStringLiteral("El dato introducido no es válido");
        return d;
    }
    nueva.ValorResultado = ResultadoPotencia(nueva.Factor1, nueva.Factor2, nueva.multiplica);
    // Two finite factors can still overflow, for example 1E+308 × 1000, which gives infinity and
    // is refused.
    if (!std::isfinite(nueva.ValorResultado)) {
        d.accion = Accion::Aviso;
        d.texto = QStringLiteral("El valor introducido es demasiado grande.");
        return d;
    }
    d.accion = Accion::Guarda;
    d.nueva = nueva;
    return d;
}

} // namespace kalvori5
