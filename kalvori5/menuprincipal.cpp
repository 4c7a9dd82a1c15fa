#include "kalvori5/menuprincipal.h"

#include "common/program.h"

namespace kalvori5 {

namespace {
constexpr int InnerWidth = 4875;
constexpr int InnerHeight = 5490;
constexpr int ButtonWidth = 3000;
constexpr double FontPoints = 14.25;
constexpr int OuterHeight = 8700;
} // namespace

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 5"), InnerWidth, InnerHeight,
                    {QStringLiteral("&Sumas"), QStringLiteral("&Restas"), QStringLiteral("&Multiplicaciones"),
                     QStringLiteral("&Divisiones"), QStringLiteral("&Mayor y menor"),
                     QStringLiteral("&10, 100, 1000"), QStringLiteral("&Coloca y suma"),
                     QStringLiteral("&La compra"), QStringLiteral("S&alir")},
                    FontPoints, ButtonWidth)
{
}

void Form1::Design()
{
    MenuPrincipal::Design();
    MnuAce->SetCaption(QStringLiteral("&Acerca de..."));
}

void Form1::Form_Load()
{
    SetHeight(OuterHeight);
    Coloca(kv::UnaColumna(Height(), Command1.Count()));
}

void Form1::Command1_Click(int Index)
{
    if (Index == Command1.UBound()) {
        // Ends the program at once: every window disappears and no window's
        // closing handlers run.
        program().End();
        return;
    }
    // The activities open modally here as they are built: 0 Form2 (sums),
    // 1 Form3 (subtractions), 2 Form4 (multiplication), 3 Form5 (division),
    // 4 Form6 (greatest and smallest), 5 FrmUnidad (by 10, 100, 1000),
    // 6 FormColoSuma (column addition), 7 Form7 (the shop).
}

} // namespace kalvori5
