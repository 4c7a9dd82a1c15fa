#pragma once
// What the exercise windows share: the counters and their counting
// rules, the counter wordings, the standard buttons and their colours, the
// feedback and instruction boxes, the Enter key that presses "&Hecho", and
// the About box of the main menus.

#include "common/core/contadores.h"
#include "common/form.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace kv {

// The standard buttons' captions and colours.
inline const QString CaptionHecho = QStringLiteral("&Hecho");
inline const QString CaptionContinuar = QStringLiteral("&Continuar");
inline const QString CaptionBorrar = QStringLiteral("&Borrar");
inline const QString CaptionVerSolucion = QStringLiteral("&Ver solución");
constexpr OleColor ColorHecho = colors::Yellow;
constexpr OleColor ColorContinuar = colors::Cyan;
constexpr OleColor ColorBorrar = colors::Green;
constexpr OleColor ColorVerSolucion = colors::Red;

// Where a standard button stands, in twips, and its tab position.
struct SitioBoton {
    int Left, Top, Width, Height, TabIndex;
};
// One element of the array of "&Continuar" (0), "&Borrar" (1) and "&Ver
// solución" (2); a window whose design spells the caption otherwise gives it.
struct BotonEjercicio {
    int index;
    SitioBoton sitio;
    QString caption = {};
};

// The standard buttons as a window's Design creates them, of the graphical
// style so that their colours show, in the design's font when it gives one:
// "&Hecho" (`Command1`), and the elements of `Command2` that the window has,
// in the order given. They stand in the window, or in `contenedor` (a
// frame) when one is given, placed relative to it.
CommandButton* CreaBotonHecho(Form& form, const SitioBoton& sitio, const std::optional<QFont>& fuente = {},
                              QWidget* contenedor = nullptr);
void CreaBotonesEjercicio(Form& form, ControlArray<CommandButton>& Command2, std::initializer_list<BotonEjercicio> botones,
                          const std::optional<QFont>& fuente = {}, QWidget* contenedor = nullptr);
// Colours "&Hecho" and "&Continuar", "&Borrar", "&Ver solución" (the
// elements of the array that exist) as the load handlers do.
void ColoreaBotones(CommandButton* hecho, const ControlArray<CommandButton>& otros);

// Feedback box: locked, centred, no border, highlight colours, selection
// visible without the focus. Instruction box: locked and centred.
void EstiloRespuesta(TextBox* box);
void EstiloInstrucciones(TextBox* box);

// Selects the whole text of a box so that it stands out.
inline void Resalta(TextBox* box)
{
    if (box)
        box->Highlight();
}

// Enter by key press: runs `hecho` and clears the key so that the box gets
// no character. Other keys pass.
void EnterPulsaHecho(int& KeyAscii, const std::function<void()>& hecho);
// Enter by key down: runs `hecho`; the key is not consumed.
void EnterPulsaHechoAbajo(int KeyCode, const std::function<void()>& hecho);
// The empty key handler: leaves every key to the box.
inline void TeclaSinEfecto(int&) {}

// The About box of the main menus: two lines, OK only, no icon.
QString TextoAcercaDe();
void AcercaDe(const QString& title);

// Unloads the window that owns a "&Salir" item.
inline void Salir(Form& form)
{
    form.Unload();
}

} // namespace kv
