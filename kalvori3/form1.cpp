#include "kalvori3/form1.h"

#include "common/program.h"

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
        // no window is left loaded.
        Unload();
        return;
    }
    // Activities open here as they are built.
}

void Form1::Form_QueryUnload(int&, int)
{
}

} // namespace kalvori3
