#include "components/multiplicacion/core/contador.h"

#include <limits>

namespace kv {

namespace {

// Counts stop at the top of their 16-bit range instead of wrapping round.
void Incrementa(std::int16_t& n)
{
    if (n < std::numeric_limits<std::int16_t>::max())
        ++n;
}

QString Relleno(std::int16_t n)
{
    return QString::number(n).rightJustified(3, u' ');
}

} // namespace

void ContadorMultiplicacion::CuentaAcierto()
{
    if (!EjercicioActivo)
        return;
    Incrementa(NumEjercicios);
    EjercicioActivo = false;
}

void ContadorMultiplicacion::CuentaError()
{
    if (!EjercicioActivo)
        return;
    Incrementa(NumEjercicios);
    Incrementa(NumErrores);
}

QString ContadorMultiplicacion::Texto() const
{
    return QStringLiteral("Ejercicios:") + Relleno(NumEjercicios) + QStringLiteral("; Errores:")
        + Relleno(NumErrores);
}

} // namespace kv
