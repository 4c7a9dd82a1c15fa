#include "common/exercise.h"

#include "common/keys.h"

#include <limits>

namespace kv {

void Incrementa(std::int16_t& counter)
{
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

void CuentaAcierto(std::int16_t& NumEjercicios, bool& EjercicioActivo)
{
    if (!EjercicioActivo)
        return;
    Incrementa(NumEjercicios);
    EjercicioActivo = false;
}

void CuentaFallo(std::int16_t& NumEjercicios, std::int16_t& NumErrores, bool EjercicioActivo)
{
    if (!EjercicioActivo)
        return;
    Incrementa(NumEjercicios);
    Incrementa(NumErrores);
}

void CuentaFalloSiempre(std::int16_t& NumEjercicios, std::int16_t& NumErrores)
{
    Incrementa(NumEjercicios);
    Incrementa(NumErrores);
}

namespace {
QString Padded(int n)
{
    const QString digits = QString::number(n);
    return QString(std::max<qsizetype>(0, 3 - digits.size()), u' ') + digits;
}
} // namespace

QString ContadorRelleno(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios:") + Padded(NumEjercicios) + QStringLiteral("; Errores:") + Padded(NumErrores);
}

QString ContadorBlanco(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1 Errores: %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorDobleBlanco(int NumEjercicios, int NumErrores)
{
    return QStringLiteral("Ejercicios: %1  Errores: %2").arg(NumEjercicios).arg(NumErrores);
}

QString ContadorAciertos(int Aciertos, int Errores)
{
    return QStringLiteral("Aciertos: %1;   Errores: %2.").arg(Aciertos).arg(Errores);
}

void ColoreaBotones(CommandButton* hecho, const ControlArray<CommandButton>& otros)
{
    if (hecho)
        hecho->SetBackColor(ColorHecho);
    const OleColor colores[3] = {ColorContinuar, ColorBorrar, ColorVerSolucion};
    for (int i = 0; i < 3; ++i)
        if (CommandButton* b = otros[i])
            b->SetBackColor(colores[i]);
}

void EstiloRespuesta(TextBox* box)
{
    if (!box)
        return;
    box->SetLocked(true);
    box->SetAlignment(AlignCenter);
    box->SetBorderStyle(0);
    box->SetBackColor(colors::Highlight);
    box->SetForeColor(colors::HighlightText);
    box->SetHideSelection(false);
}

void EstiloInstrucciones(TextBox* box)
{
    if (!box)
        return;
    box->SetLocked(true);
    box->SetAlignment(AlignCenter);
}

void EnterPulsaHecho(int& KeyAscii, const std::function<void()>& hecho)
{
    if (KeyAscii != keys::Return)
        return;
    if (hecho)
        hecho();
    KeyAscii = 0;
}

void EnterPulsaHechoAbajo(int KeyCode, const std::function<void()>& hecho)
{
    if (KeyCode == keys::Return && hecho)
        hecho();
}

QString TextoAcercaDe()
{
    return QStringLiteral("Curso de matemáticas Kalvori. © 2026 Equipo Kalvori. Todos los derechos reservados.\r\n"
                          "Dudas y sugerencias: a través del centro escolar que le facilitó el programa.");
}

void AcercaDe(const QString& title)
{
    MsgBox(TextoAcercaDe(), mb::OKOnly, title);
}

} // namespace kv
