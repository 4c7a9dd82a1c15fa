/*
 * Carries out the exercise counters declared in contadores.h. Incrementa is a saturating 16-bit
 * increment. Acierto and Fallo use it and share the activo_ flag, which NuevoEjercicio sets and
 * they may clear. The wording functions only format numbers they are given.
 */
#include "common/core/contadores.h"

#include <algorithm>
#include <limits>

namespace kv {

void Incrementa(std::int16_t& counter)
{
    // At 32767 the count stays put instead of wrapping to -32768.
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

void ContadorEjercicios::Acierto()
{
    // A second right answer on the same exercise adds nothing.
    if (!activo_)
        return;
    Incrementa(ejercicios_);
    activo_ = false;
}

bool ContadorEjercicios::AciertoCabe() const
{
    // When no exercise is active, Acierto would change nothing, so the answer is true whatever the
    // count.
    return !activo_ || ejercicios_ < std::numeric_limits<std::int16_t>::max();
}

void ContadorEjercicios::Fallo()
{
    // CadaFallo counts every wrong try even after the exercise has ended. PrimerAcierto counts
    // only while active and leaves activo_ set, so a later right answer still counts as well.
    if (regla_ != ReglaCuenta::CadaFallo && !activo_)
        return;
    Incrementa(ejercicios_);
    Incrementa(errores_);
    if (regla_ == ReglaCuenta::PrimeraRespuesta)
        activo_ = false;
}

namespace {
QString Padded(int n)
{
    const QString digits = QString::number(n);
    // The digits are right-aligned in three places: 7 gives "  7", 42 gives " 42", and 1234 gives
    // "1234" with no blank.
    return QString(std::max<qsizetype>(0, 3 - digits.size()), u' ') + digits;
}
} // namespace

QString ContadorRelleno(int NumEjercicios, int NumErrores)
{
    // For example, (5, 12) gives "Ejercicios:  5; Errores: 12".
    return QStringLiteral("Ejercicios:") + Padded(NumEjercicios) + QStringLiteral("; Errores:") + Padded(NumErrores);
}

QString ContadorRellenoMinuscula(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("ejercicios:") + Padded(NumEjercicios) + QStringLiteral("; Errores:") + Padded(NumErrores);
}

QString ContadorBlanco(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1 Errores: %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorDobleBlanco(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1  Errores: %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorPuntoComa(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios : %1; Errores : %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorAciertos(int Aciertos, int Errores)
{
    return QStringLiteral("Aciertos: %1;   Errores: %2.").arg(Aciertos).arg(Errores);
}

QString ContadorDosBlancos(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios:  %1; Errores:  %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorDosBlancosMinuscula(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios:  %1; errores:  %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorTresBlancos(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1   Errores: %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorFallos(int Aciertos, int Fallos)
{
    return QStringLiteral("Aciertos: %1  fallos: %2").arg(Aciertos).arg(Fallos);
}

QString ContadorSimple(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1; Errores: %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorRellenoPunto(int NumEjercicios, int NumErrores)
{
    // For example, (5, 12) gives "Ejercicios:   5; Errores:  12.".
    return QStringLiteral("Ejercicios: ") + Padded(NumEjercicios) + QStringLiteral("; Errores: ") + Padded(NumErrores)
           + u'.';
}

} // namespace kv
