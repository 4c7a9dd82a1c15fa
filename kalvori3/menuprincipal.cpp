#include "kalvori3/menuprincipal.h"

#include "common/program.h"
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
        // Form5, Form4, Form3, Form2.
        program().Unload<FormProblemas>();
        // Unloading the player leaves its bank editor open; close it too so
        // that the program ends.
        program().Unload<DLGProblemas>();
        program().Unload<Form8>();
        program().Unload<Form6>();
        program().Unload<Form5>();
        program().Unload<Form4>();
        program().Unload<Form3>();
        program().Unload<Form2>();
        Unload();
        return;
    }
    // Activities open here as they are built.
    if (Index == 7) {
        // Modeless: pressing the button again raises the same window.
        program().Get<FormProblemas>().Show(kv::Modeless);
        return;
    }
    switch (Index) {
    case 0: program().Get<Form4>().Show(kv::Modal); break;
    case 1: program().Get<Form2>().Show(kv::Modal); break;
    case 2: program().Get<Form8>().Show(kv::Modal); break;
    case 3: program().Get<FrmMultHuecos>().Show(kv::Modal); break;
    case 4: program().Get<FrmMultidivi>().Show(kv::Modal); break;
    case 5: program().Get<Form3>().Show(kv::Modal); break;
    case 6: program().Get<Form6>().Show(kv::Modal); break;
    case 8: program().Get<FRMCombi>().Show(kv::Modal); break;
    case 9: program().Get<Form5>().Show(kv::Modal); break;
    default: break;
    }
}

void Form1::Form_QueryUnload(int&, int)
{
    // The digit picker is only ever hidden by its window; then Form3, then
    // Form2. The close always goes ahead.
    program().Unload<Dialog>();
    program().Unload<Form3>();
    program().Unload<Form2>();
}

} // namespace kalvori3
