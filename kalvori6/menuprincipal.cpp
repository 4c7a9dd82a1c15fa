#include "kalvori6/menuprincipal.h"

#include "kalvori6/abreviaturas.h"
#include "kalvori6/billetesymonedas.h"
#include "kalvori6/complejaoincompleja.h"
#include "kalvori6/conversionmedidas.h"
#include "kalvori6/problemas.h"
#include "kalvori6/reloj.h"

namespace kalvori6 {

namespace {
constexpr int InnerWidth = 4875;
constexpr int InnerHeight = 5490;
// Wide enough for "&Conversión de medidas" and "&Compleja o incompleja" in
// the buttons' own face (3000 as designed).
constexpr int ButtonWidth = 3300;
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
                {QStringLiteral("&Abreviaturas"), Abre<Form2>(), Modal},
                {QStringLiteral("&Conversión de medidas"), Abre<Form3>(), Modal},
                {QStringLiteral("&Compleja o incompleja"), Abre<FormComplej>(), Modeless},
                {QStringLiteral("&Problemas"), Abre<Form4>(), Modeless},
                {QStringLiteral("&billetes y monedas"), Abre<FormBilletes>(), Modeless},
                {QStringLiteral("&El reloj"), Abre<Form5>(), Modal},
                kv::BotonSalir(QStringLiteral("&Salir")),
            },
        // "&Salir" unloads these windows and the menu, then ends the program;
        // the notes and coins window ends with it.
        .salida = kv::Salida::DescargaYTermina,
        .alSalir = {QStringLiteral("FormComplej"), QStringLiteral("Form4"), QStringLiteral("Form3"),
                    QStringLiteral("Form2")},
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 9.75, kv::letra::Palabras},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 12, kv::letra::Negrita | kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
                {"Courier New", 12, kv::letra::Palabras},
                {"Courier New", 15, kv::letra::Negrita},
            },
    };
    return tabla;
}

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 6"), InnerWidth, InnerHeight, Tabla(), FontPoints, ButtonWidth)
{
}

void Form1::Form_Load()
{
    SetHeight(OuterHeight);
    Coloca(kv::UnaColumna(Height(), Command1.Count()));
}

} // namespace kalvori6
