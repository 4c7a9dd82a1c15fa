/*
 * The main menu window builds its buttons from one static table of activities, each opening its
 * window modally or modelessly, and a final exit button that ends the program at once. At load it
 * sets the outer height, then maximises the window and lays the buttons out in two columns over
 * the scaled client area. Every resize repeats that layout, so the buttons always fill the current
 * area.
 */
#include "kalvori4/menuprincipal.h"

#include "kalvori4/cantidad.h"
#include "kalvori4/cocientedefracciones.h"
#include "kalvori4/comun.h"
#include "kalvori4/descomposicion.h"
#include "kalvori4/diferenciadefracciones.h"
#include "kalvori4/expresa.h"
#include "kalvori4/ordenar.h"
#include "kalvori4/productodefracciones.h"
#include "kalvori4/representacion.h"
#include "kalvori4/serie.h"
#include "kalvori4/sumadefracciones.h"

namespace kalvori4 {

namespace {
// Sizes in the window's design units: the inner ones go to MenuPrincipal, OuterHeight is the
// height set at load.
constexpr int InnerWidth = 8880;
constexpr int InnerHeight = 7485;
constexpr int OuterHeight = 9200;
constexpr int ButtonWidth = 4000;
constexpr double FontPoints = 14.25;
} // namespace

// One row per button, in button order. A new activity is one row: include
// its window's header above and write kv::Abre<ItsForm, TheWindowsItOpens...>()
// in place of kv::Pendiente("ItsForm"). Every button is green, "&Salir"
// included.
const kv::TablaMenu& Form1::Tabla()
{
    using kv::Abre, kv::Pendiente, kv::Modal, kv::Modeless;
    // A function-local static: built on the first call and kept for the whole run, so the
    // reference the constructor passes on stays valid; the designated members must keep the
    // declared order botones, salida, tipos.
    static const kv::TablaMenu tabla{
        .botones =
            {
                {QStringLiteral("Representación &gráfica"), Abre<Form7>(), Modal},
                {QStringLiteral("&Expresa con fracciones"), Abre<FRExpresa>(), Modal},
                {QStringLiteral("&Fracción de una cantidad"), Abre<Form8>(), Modal},
                {QStringLiteral("D&escomposición en factores primos"), Abre<Form6>(), Modeless},
                {QStringLiteral("&Ordenar fracciones"), Abre<FRMComparaFrac>(), Modeless},
                {QStringLiteral("&Conversión al mismo denominador"), Abre<FrmComun>(), Modeless},
                {QStringLiteral("&Suma de fracciones"), Abre<Form2>(), Modeless},
                {QStringLiteral("&Diferencia de fracciones"), Abre<Form3>(), Modeless},
                {QStringLiteral("&Producto de fracciones"), Abre<Form4>(), Modal},
                {QStringLiteral("&Cociente de fracciones"), Abre<Form5>(), Modal},
                {QStringLiteral("&Completa la serie"), Abre<Form9>(), Modeless},
                kv::BotonSalir(QStringLiteral("&Salir"), kv::colors::Green),
            },
        // "&Salir" ends the program at once: every open window ends with it.
        .salida = kv::Salida::TerminaYa,
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 6.75, kv::letra::Palabras},
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 9.75},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 12, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 13.5, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 15.75, kv::letra::Palabras},
                {"Arial", 18, kv::letra::Palabras},
                {"Arial", 18, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 20.25},
                {"Arial Narrow", 9.75, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial Narrow", 12, kv::letra::Negrita | kv::letra::Palabras},
                {"Courier New", 9, kv::letra::Palabras},
                {"Courier New", 9.75},
                {"Courier New", 12},
                {"Courier New", 14.25},
                {"Courier New", 14.25, kv::letra::Negrita},
                {"Courier New", 15.75},
                {"MS Serif", 6.75, kv::letra::Palabras},
            },
    };
    return tabla;
}

// Tabla() is called here, so the table exists before the base window is built.
Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 4"), InnerWidth, InnerHeight, Tabla(), FontPoints, ButtonWidth)
{
}

void Form1::Form_Load()
{
    // Set before maximising, so the window keeps this height when it is restored.
    SetHeight(OuterHeight);
    ColocaBotones();
}

void Form1::ColocaBotones()
{
    // Maximised first, so the layout that follows uses the maximised area.
    SetWindowState(kv::Maximized);
    ColocaEnArea();
}

void Form1::Form_Resize()
{
    // Each resize recomputes the positions from the new scale width and height.
    ColocaEnArea();
}

void Form1::ColocaEnArea()
{
    // The two-column layout depends on the scaled size and the count of Command1, so adding a row
    // to the table changes it.
    Coloca(kv::DosColumnasMaximizada(ScaleWidth(), ScaleHeight(), Command1.Count()));
}

} // namespace kalvori4
