#include "kalvori5/menuprincipal.h"

#include "kalvori5/colocaysuma.h"
#include "kalvori5/divisiones.h"
#include "kalvori5/diezcienmil.h"
#include "kalvori5/lacompra.h"
#include "kalvori5/mayorymenor.h"
#include "kalvori5/multiplicaciones.h"
#include "kalvori5/productos.h"
#include "kalvori5/restas.h"
#include "kalvori5/sumas.h"

namespace kalvori5 {

namespace {
constexpr int InnerWidth = 4875;
constexpr int InnerHeight = 5490;
constexpr int ButtonWidth = 3000;
constexpr double FontPoints = 14.25;
constexpr int OuterHeight = 8700;
} // namespace

// One row per button, in button order. A new activity is one row: include
// its window's header above and write kv::Abre<ItsForm, TheWindowsItOpens...>()
// in place of kv::Pendiente("ItsForm"). The button then opens it modally,
// and kvshot and the smoke test declare it.
const kv::TablaMenu& Form1::Tabla()
{
    using kv::Abre, kv::Pendiente, kv::Modal;
    static const kv::TablaMenu tabla{
        .botones =
            {
                {QStringLiteral("&Sumas"), Abre<Form2>(), Modal},
                {QStringLiteral("&Restas"), Abre<Form3>(), Modal},
                {QStringLiteral("&Multiplicaciones"), Abre<Form4, Dialog>(), Modal},
                {QStringLiteral("&Divisiones"), Abre<Form5>(), Modal},
                {QStringLiteral("&Mayor y menor"), Abre<Form6>(), Modal},
                {QStringLiteral("&10, 100, 1000"), Abre<FrmUnidad>(), Modal},
                {QStringLiteral("&Coloca y suma"), Abre<FormColoSuma>(), Modal},
                {QStringLiteral("&La compra"), Abre<Form7, DLGProductos>(), Modal},
                kv::BotonSalir(QStringLiteral("S&alir")),
            },
        // "S&alir" ends the program at once: every window disappears and no
        // window's closing handlers run.
        .salida = kv::Salida::TerminaYa,
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 9.75, kv::letra::Palabras},
                {"Arial", 11.25, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Negrita},
                {"Courier New", 11.25},
                {"Courier New", 11.25, kv::letra::Negrita},
                {"Courier New", 12},
                {"Courier New", 14.25},
                {"Courier New", 15},
                {"Courier New", 15, kv::letra::Negrita},
            },
    };
    return tabla;
}

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 5"), InnerWidth, InnerHeight, Tabla(), FontPoints, ButtonWidth)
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

} // namespace kalvori5
