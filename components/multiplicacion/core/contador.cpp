/*
 * Hands the multiplication's three counter fields to the shared counting helpers, and builds its
 * display text from the exercise and error counts through ContadorRelleno.
 */
#include "components/multiplicacion/core/contador.h"

#include "common/core/contadores.h"

namespace kv::multiplicacion {

void ContadorMultiplicacion::CuentaAcierto()
{
    kv::CuentaAcierto(NumEjercicios, EjercicioActivo);
}

void ContadorMultiplicacion::CuentaError()
{
    CuentaFallo(NumEjercicios, NumErrores, EjercicioActivo);
}

QString ContadorMultiplicacion::Texto() const
{
    return ContadorRelleno(NumEjercicios, NumErrores);
}

} // namespace kv::multiplicacion
