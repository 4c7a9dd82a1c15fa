/*
 * Draws one arithmetic operation from a RandomSource and builds its text and its answer together.
 * Each division is built from a product, so every quotient is exact.
 */
#include "components/carrera/core/cuentas.h"

namespace kv::carrera {

namespace {

int Numero(RandomSource& rnd) { return Draw(rnd, 9, 2); }

// Redraws until the number differs from the previous one; a previous value outside 2 to 10 is
// accepted at the first draw.
int Distinto(RandomSource& rnd, int anterior)
{
    int n;
    do
        n = Numero(rnd);
    while (n == anterior);
    return n;
}

} // namespace

std::optional<Cuenta> SorteaCuenta(RandomSource& rnd, int tipo, int anteriorA, int anteriorB)
{
    if (tipo < Multiplicaciones || tipo > CombinacionesEntre)
        return std::nullopt;
    Cuenta c;
    const int a = Distinto(rnd, anteriorA);
    const int b = Distinto(rnd, anteriorB);
    c.A = std::int16_t(a);
    c.B = std::int16_t(b);
    const QString producto = QString::number(a) + QStringLiteral(" × ") + QString::number(b);
    // The dividend is a × b, so the quotient is always b with no remainder.
    const QString cociente = QString::number(a * b) + QStringLiteral(" ÷ ") + QString::number(a);
    const bool divide = tipo == Divisiones || tipo == CombinacionesEntre;
    const int p = divide ? b : a * b;
    c.Texto = divide ? cociente : producto;
    c.Resultado = std::int16_t(p);
    if (tipo == CombinacionesPor || tipo == CombinacionesEntre) {
        // Below 10 the number taken away never exceeds the first part, so
        // no result is negative.
        const int n = p < 10 ? Draw(rnd, p, 1) : Numero(rnd);
        // A draw of 1 out of two picks the plus sign.
        const bool suma = Draw(rnd, 2, 1) == 1;
        c.C = std::int16_t(n);
        c.Texto += (suma ? QStringLiteral(" + ") : QStringLiteral(" - ")) + QString::number(n);
        c.Resultado = std::int16_t(suma ? p + n : p - n);
    }
    c.Texto += QStringLiteral(" =");
    return c;
}

} // namespace kv::carrera
