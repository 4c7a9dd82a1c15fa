#include "kalvori7/menuprincipal.h"

#include "kalvori7/angulos.h"
#include "kalvori7/cuadrilateros.h"
#include "kalvori7/poligonos.h"
#include "kalvori7/problemas.h"
#include "kalvori7/triangulos.h"

namespace kalvori7 {

namespace {
constexpr int InnerWidth = 4875;
constexpr int InnerHeight = 5490;
constexpr int ButtonWidth = 3000;
constexpr double FontPoints = 14.25;
constexpr int OuterHeight = 8700;
} // namespace

// One row per button, in button order. A new activity is one row: include
// its window's header above and write kv::Abre<ItsForm, TheWindowsItOpens...>()
// in place of kv::Pendiente("ItsForm").
const kv::TablaMenu& Form1::Tabla()
{
    using kv::Abre, kv::Pendiente, kv::Modal, kv::Modeless;
    static const kv::TablaMenu tabla{
        .botones =
            {
                {QStringLiteral("&Ángulos"), Abre<Form2>(), Modal},
                {QStringLiteral("&Triángulos"), Abre<Form3>(), Modal},
                {QStringLiteral("&Cuadriláteros"), Abre<Form5>(), Modeless},
                {QStringLiteral("&Polígonos"), Abre<Form4>(), Modal},
                {QStringLiteral("&Problemas"), Abre<FormProblemas, DLGProblemas, DLGSelProb>(), Modeless},
                kv::BotonSalir(QStringLiteral("&Salir")),
            },
        // "&Salir" unloads these windows (their closing handlers run) and the
        // menu, then ends the program: the quadrilaterals and the word
        // problems end with it.
        .salida = kv::Salida::DescargaYTermina,
        .alSalir = {QStringLiteral("Form4"), QStringLiteral("Form3"), QStringLiteral("Form2")},
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 8.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 9},
                {"Arial", 9.75, kv::letra::Palabras},
                {"Arial", 11.25},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 12.75, kv::letra::Palabras},
                {"Arial", 13, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
            },
    };
    return tabla;
}

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 7"), InnerWidth, InnerHeight, Tabla(), FontPoints, ButtonWidth)
{
}

void Form1::Form_Load()
{
    SetHeight(OuterHeight);
    Coloca(kv::UnaColumna(Height(), Command1.Count()));
}

void Form1::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != kv::FormControlMenu)
        return;
    // The close box: the same as the last button, which unloads the menu
    // itself and ends the program.
    Cancel = 1;
    Command1_Click(Command1.UBound());
}

} // namespace kalvori7
