/*
 * Builds and styles the controls that every exercise window shares, and handles their Enter key.
 * CreaBoton makes one button of the graphical style at its place. CreaBotonHecho uses it for
 * "&Hecho" and CreaBotonesEjercicio for each element of the array, and ColoreaBotones then colours
 * whichever buttons exist. The box styles and the Enter handlers each act on one box or one key
 * alone, and AcercaDe shows the fixed About text.
 */
#include "common/exercise.h"

#include "common/keys.h"


namespace kv {

namespace {
// The button is made through the form, in the window or in `contenedor`, at its place in twips;
// style 1 is the graphical style that lets the back colour show.
CommandButton* CreaBoton(Form& form, const QString& name, const SitioBoton& s, const QString& caption,
                         const std::optional<QFont>& fuente, QWidget* contenedor)
{
    auto* b = form.NewIn<CommandButton>(contenedor, name, s.Left, s.Top, s.Width, s.Height);
    b->SetCaption(caption);
    b->SetStyle(1);
    if (fuente)
        b->SetFont(*fuente);
    b->TabIndex = s.TabIndex;
    return b;
}
} // namespace

CommandButton* CreaBotonHecho(Form& form, const SitioBoton& sitio, const std::optional<QFont>& fuente,
                              QWidget* contenedor)
{
    return CreaBoton(form, QStringLiteral("Command1"), sitio, CaptionHecho, fuente, contenedor);
}

void CreaBotonesEjercicio(Form& form, ControlArray<CommandButton>& Command2, std::initializer_list<BotonEjercicio> botones,
                          const std::optional<QFont>& fuente, QWidget* contenedor)
{
    const QString estandar[3] = {CaptionContinuar, CaptionBorrar, CaptionVerSolucion};
    for (const BotonEjercicio& b : botones) {
        // A caption that is given always wins; an empty one takes the standard caption for indices
        // 0 to 2, so {1, sitio} gets "&Borrar". An index outside 0 to 2 with no caption keeps the
        // empty caption and never reads the table.
        const QString caption = !b.caption.isEmpty() || b.index < 0 || b.index > 2 ? b.caption : estandar[b.index];
        // Every element gets the array's own name and is added under its index.
        Command2.Add(b.index, CreaBoton(form, Command2.Name(), b.sitio, caption, fuente, contenedor));
    }
}

void ColoreaBotones(CommandButton* hecho, const ControlArray<CommandButton>& otros)
{
    if (hecho)
        hecho->SetBackColor(ColorHecho);
    const OleColor colores[3] = {ColorContinuar, ColorBorrar, ColorVerSolucion};
    // Only elements 0 to 2 are coloured; an index the array lacks gives null and is skipped.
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
    // Zeroing the key swallows the character so that the box never gets it, even when `hecho` is
    // empty.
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
