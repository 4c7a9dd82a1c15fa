#include "kalvori3/menuprincipal.h"

#include "common/program.h"
#include "kalvori3/divisiones.h"
#include "kalvori3/multiplicaciones.h"
#include "kalvori3/problemas.h"

namespace kalvori3 {

namespace {
// Wide enough for both columns (the right one ends at 10500 twips).
constexpr int InnerWidth = 11000;
constexpr int InnerHeight = 5985;
} // namespace

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 3"), InnerWidth, InnerHeight,
                    {QStringLiteral("&Suma repetida"), QStringLiteral("&Tablas de multiplicar"),
                     QStringLiteral("T&ablas rápidas"), QStringLiteral("&Completa el hueco"),
                     QStringLiteral("&Múltiplos y divisores"), QStringLiteral("&Multiplicaciones"),
                     QStringLiteral("&Divisiones"), QStringLiteral("&Problemas"),
                     QStringLiteral("&Operaciones combinadas"), QStringLiteral("&Lluvia de números"),
                     QStringLiteral("&La gran carrera"), QStringLiteral("&Salir")},
                    8.25, 5000)
{
}

void Form1::Form_Load()
{
    SetHeight(8700);
    const int n = Command1.Count();
    for (int i : Command1.Indexes())
        Command1[i]->setFont(kv::DesignFont(QStringLiteral("Arial"), 12));
    Coloca(kv::DosColumnasPorFilas(ScaleHeight(), n));
}

void Form1::Command1_Click(int Index)
{
    if (Index == Command1.UBound()) {
        // Close the activity windows, then the menu; the program ends when
        // no window is left loaded. Order: FormProblemas, Form8, Form6,
        // Form5, Form4, Form3, Form2 (those that exist so far).
        program().Unload<FormProblemas>();
        // Unloading the player leaves its bank editor open; close it too so
        // that the program ends.
        program().Unload<DLGProblemas>();
        program().Unload<Form6>();
        program().Unload<Form3>();
        Unload();
        return;
    }
    // Activities open here as they are built.
    if (Index == 7) {
        // Modeless: pressing the button again raises the same window.
        program().Get<FormProblemas>().Show(kv::Modeless);
        return;
    }
    if (Index == 5) {
        program().Get<Form3>().Show(kv::Modal);
        return;
    }
    if (Index == 6) {
        program().Get<Form6>().Show(kv::Modal);
        return;
    }
}

void Form1::Form_QueryUnload(int&, int)
{
    // The digit picker is only ever hidden by its window; then Form3, then
    // Form2 (to be added here when it exists). The close always goes ahead.
    program().Unload<Dialog>();
    program().Unload<Form3>();
}

} // namespace kalvori3
