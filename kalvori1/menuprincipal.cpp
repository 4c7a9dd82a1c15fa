#include "kalvori1/menuprincipal.h"

#include "kalvori1/aproximaciones.h"
#include "kalvori1/comparaciones.h"
#include "kalvori1/descomposicionnumeros.h"
#include "kalvori1/lecturaescritura.h"
#include "kalvori1/numerosromanos.h"
#include "kalvori1/ordenarnumeros.h"
#include "kalvori1/tiroalnumero.h"

namespace kalvori1 {

namespace {
constexpr int InnerWidth = 4875;
constexpr int InnerHeight = 5490;
// Wide enough for the longest caption on one line at 12 points.
constexpr int ButtonWidth = 3600;
constexpr double FontPoints = 12;
constexpr int OuterHeight = 8700;
} // namespace

// One row per button, in button order. A new activity is one row: include
// its window's header above and write kv::Abre<ItsForm, TheWindowsItOpens...>()
// in place of kv::Pendiente("ItsForm"). The button then opens it modally,
// "&Salir" unloads it by its name, and kvshot and the smoke test declare it.
const kv::TablaMenu& Form1::Tabla()
{
    using kv::Abre, kv::Pendiente, kv::Modal;
    static const kv::TablaMenu tabla{
        .botones =
            {
                {QStringLiteral("&Lectura y escritura de números"), Abre<Form2>(), Modal},
                {QStringLiteral("&Aproximación de números"), Abre<Form5>(), Modal},
                {QStringLiteral("&Descomposición de números"), Abre<Form3>(), Modal},
                {QStringLiteral("&Comparaciones"), Abre<Form6>(), Modal},
                {QStringLiteral("&Números romanos"), Abre<Form4>(), Modal},
                {QStringLiteral("&Ordenar números"), Abre<Form8>(), Modal},
                {QStringLiteral("&Tiro al número"), Abre<Form7>(), Modal},
                kv::BotonSalir(QStringLiteral("&Salir")),
            },
        // "&Salir" unloads the activity windows still loaded (their closing
        // handlers run), then the menu, and the program ends.
        .salida = kv::Salida::DescargaVentanas,
        .alSalir = {QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"), QStringLiteral("Form5"),
                    QStringLiteral("Form6"), QStringLiteral("Form7"), QStringLiteral("Form8")},
        // The fonts of its windows, which the runtime prepares after start.
        .tipos =
            {
                {"Arial", 8.25, kv::letra::Palabras},
                {"Arial", 12, kv::letra::Palabras},
                {"Arial", 14.25, kv::letra::Palabras},
                {"Arial", 15.75, kv::letra::Palabras},
            },
    };
    return tabla;
}

Form1::Form1(kv::Program& program)
    : MenuPrincipal(program, QStringLiteral("KALVORI 1"), InnerWidth, InnerHeight, Tabla(), FontPoints, ButtonWidth)
{
}

void Form1::Form_Load()
{
    SetHeight(OuterHeight);
    Coloca(kv::UnaColumna(Height(), Command1.Count()));
}

} // namespace kalvori1
