#include "kalvori3/menuprincipal.h"

#include "kalvori3/carrera.h"
#include "kalvori3/completaelhueco.h"
#include "kalvori3/divisiones.h"
#include "kalvori3/lluviadenumeros.h"
#include "kalvori3/multiplicaciones.h"
#include "kalvori3/multiplosydivisores.h"
#include "kalvori3/operacionescombinadas.h"
#include "kalvori3/problemas.h"
#include "kalvori3/sumarepetida.h"
#include "kalvori3/tablasdemultiplicar.h"
#include "kalvori3/tablasrapidas.h"

namespace kalvori3 {

namespace {
// Wide enough for both columns (the right one ends at 10500 twips).
constexpr int InnerWidth = 11000;
constexpr int InnerHeight = 5985;
} // namespace

// One row per button, in button order. A new activity is one row: include
// its window's header above and write kv::Abre<ItsForm, TheWindowsItOpens...>()
// in place of kv::Pendiente("ItsForm"). The button then opens it, modal or
// modeless as the row says, the closing lists below reach it by its name,
// and kvshot and the smoke test declare it.
const kv::TablaMenu& Form1::Tabla()
{
    using kv::Abre, kv::Pendiente, kv::Modal, kv::Modeless;
    static const kv::TablaMenu tabla{
        .botones =
            {
                {QStringLiteral("&Suma repetida"), Abre<Form4>(), Modal},
                {QStringLiteral("&Tablas de multiplicar"), Abre<Form2>(), Modal},
                {QStringLiteral("T&ablas rápidas"), Abre<Form8>(), Modal},
                {QStringLiteral("&Completa el hueco"), Abre<FrmMultHuecos>(), Modal},
                {QStringLiteral("&Múltiplos y divisores"), Abre<FrmMultidivi>(), Modal},
                {QStringLiteral("&Multiplicaciones"), Abre<Form3, Dialog>(), Modal},
                {QStringLiteral("&Divisiones"), Abre<Form6>(), Modal},
                {QStringLiteral("&Problemas"), Abre<FormProblemas, DLGProblemas, DLGSelProb>(), Modeless},
                {QStringLiteral("&Operaciones combinadas"), Abre<FRMCombi>(), Modal},
                {QStringLiteral("&Lluvia de números"), Abre<Form5>(), Modal},
                {QStringLiteral("&La gran carrera"), Abre<FrmCarrera, DlgCarrera>(), Modal},
                kv::BotonSalir(QStringLiteral("&Salir")),
            },
        // "&Salir" unloads these and then the menu; a bank editor left open
        // keeps the program running until it is closed.
        .salida = kv::Salida::DescargaVentanas,
        .alSalir = {QStringLiteral("FormProblemas"), QStringLiteral("Form8"), QStringLiteral("Form6"),
                    QStringLiteral("Form5"), QStringLiteral("Form4"), QStringLiteral("Form3"),
                    QStringLiteral("Form2")},
        // Closing the menu, by any way: the digit picker (its window only
        // hides it), then Form3 and Form2.
        .alCerrar = {QStringLiteral("Dialog"), QStringLiteral("Form3"), QStringLiteral("Form2")},
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 8.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 9.75, kv::letra::Palabras},
                {"Arial", 11.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 12, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
                {"Arial", 15.75, kv::letra::Palabras},
                {"Arial Narrow", 9.75, kv::letra::Palabras},
                {"Arial Narrow", 12, kv::letra::Palabras},
                {"Arial Narrow", 12, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial Narrow", 14.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Courier New", 12, kv::letra::Palabras},
                {"Courier New", 12, kv::letra::Negrita},
                {"Courier New", 14.25},
                {"Courier New", 14.25, kv::letra::Negrita},
                {"Courier New", 15},
                {"Courier New", 15, kv::letra::Negrita},
                {"Courier New", 15.75},
                {"Courier New", 15.75, kv::letra::Negrita},
            },
    };
    return tabla;
}

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 3"), InnerWidth, InnerHeight, Tabla(), 8.25, 5000)
{
    // The race's dialog opens with two pictures, read ahead after start.
    program.DeclarePreload([&program] { PrecargaDialogo(program); });
}

void Form1::Form_Load()
{
    SetHeight(8700);
    for (int i : Command1.Indexes())
        Command1[i]->SetFontSize(12);
    Coloca(kv::DosColumnasPorFilas(ScaleHeight(), Command1.Count()));
}

} // namespace kalvori3
