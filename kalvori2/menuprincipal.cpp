#include "kalvori2/menuprincipal.h"

#include "common/program.h"
#include "kalvori2/sumas.h"
#include "kalvori2/restas.h"

namespace kalvori2 {

namespace {
constexpr int InnerWidth = 11880;
constexpr int InnerHeight = 5490;
constexpr int OuterHeight = 8700;
} // namespace

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 2"), InnerWidth, InnerHeight,
                    {QStringLiteral("&Aprendo a sumar"), QStringLiteral("&Sumas"),
                     QStringLiteral("&Aprendo a restar"), QStringLiteral("&Restas"),
                     QStringLiteral("&Rellena el hueco"), QStringLiteral("&Series"),
                     QStringLiteral("&Más o menos"), QStringLiteral("&Problemas"),
                     QStringLiteral("&Operaciones con paréntesiss"), QStringLiteral("&Coloca y suma"),
                     QStringLiteral("&La gran carrera"), QStringLiteral("&Salir")},
                    9.75, 4000)
{
}

void Form1::Form_Load()
{
    SetHeight(OuterHeight);
    Coloca(kv::DosColumnasPorAltura(Height(), Command1.Count()));
}

void Form1::Command1_Click(int Index)
{
    if (Index == Command1.UBound()) {
        // Ends at once: no window's closing handlers run.
        program().End();
        return;
    }
    switch (Index) {
    case 1:
        program().Get<Form2>().Show(kv::Modal);
        break;
    case 3:
        program().Get<Form3>().Show(kv::Modal);
        break;
    default:
        // The other activities open here as they are built.
        break;
    }
}

} // namespace kalvori2
