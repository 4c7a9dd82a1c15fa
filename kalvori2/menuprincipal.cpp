#include "kalvori2/menuprincipal.h"

#include "kalvori2/aprendoarestar.h"
#include "kalvori2/aprendoasumar.h"
#include "kalvori2/carrera.h"
#include "kalvori2/colocaysuma.h"
#include "kalvori2/masomenos.h"
#include "kalvori2/operacionesconparentesis.h"
#include "kalvori2/problemas.h"
#include "kalvori2/rellenaelhueco.h"
#include "kalvori2/restas.h"
#include "kalvori2/series.h"
#include "kalvori2/sumas.h"

namespace kalvori2 {

namespace {
constexpr int InnerWidth = 11880;
constexpr int InnerHeight = 5490;
constexpr int OuterHeight = 8700;
} // namespace

// One row per button, in button order. A new activity is one row: include
// its window's header above and write kv::Abre<ItsForm, TheWindowsItOpens...>()
// in place of kv::Pendiente("ItsForm"). The button then opens it, modal or
// modeless as the row says, and kvshot and the smoke test declare it.
const kv::TablaMenu& Form1::Tabla()
{
    using kv::Abre, kv::Pendiente, kv::Modal, kv::Modeless;
    static const kv::TablaMenu tabla{
        .botones =
            {
                {QStringLiteral("&Aprendo a sumar"), Abre<FormSumar>(), Modal},
                {QStringLiteral("&Sumas"), Abre<Form2>(), Modal},
                {QStringLiteral("&Aprendo a restar"), Abre<FormRestar>(), Modal},
                {QStringLiteral("&Restas"), Abre<Form3>(), Modal},
                {QStringLiteral("&Rellena el hueco"), Abre<Form8>(), Modal},
                {QStringLiteral("&Series"), Abre<Form4>(), Modal},
                {QStringLiteral("&Más o menos"), Abre<Form5>(), Modal},
                {QStringLiteral("&Problemas"), Abre<Form7, DLGProblemas>(), Modeless},
                {QStringLiteral("&Operaciones con paréntesiss"), Abre<Form9>(), Modal},
                {QStringLiteral("&Coloca y suma"), Abre<FormColoSuma>(), Modal},
                {QStringLiteral("&La gran carrera"), Abre<Form6, Dialog>(), Modal},
                kv::BotonSalir(QStringLiteral("&Salir")),
            },
        // "&Salir" ends the program at once; closing the menu unloads only
        // the menu.
        .salida = kv::Salida::TerminaYa,
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 8.25, kv::letra::Negrita},
                {"Arial", 9.75, kv::letra::Palabras},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 15.75, kv::letra::Palabras},
                {"Arial", 15.75, kv::letra::Negrita},
                {"Arial", 18, kv::letra::Negrita},
                {"Courier New", 8.25, kv::letra::Palabras},
                {"Courier New", 14.25},
                {"Times New Roman", 8.25},
            },
    };
    return tabla;
}

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 2"), InnerWidth, InnerHeight, Tabla(), 9.75, 4000)
{
    // The race's dialog opens with two pictures, read ahead after start.
    program.DeclarePreload([&program] { PrecargaDialogo(program); });
}

void Form1::Form_Load()
{
    SetHeight(OuterHeight);
    Coloca(kv::DosColumnasPorAltura(Height(), Command1.Count()));
}

} // namespace kalvori2
