/*
 * Form4 shows a repeated sum drawn by SumaRepetida and asks for it as a multiplication: the addend
 * in Text3(0) and the number of terms in Text3(2), with Text3(1) a fixed "X". Form_Load resets the
 * counters, seeds the random source and draws the first sum. Command1 judges the two boxes,
 * Command2 continues, clears or shows the solution, and Enter in the boxes acts as Command1.
 * Continuar is disabled after a wrong answer until the answer is right or the solution is shown.
 */
#include "kalvori3/sumarepetida.h"

#include "common/core/contadores.h"
#include "common/core/numbers.h"
#include "common/exercise.h"

#include <limits>

namespace kalvori3 {

namespace {
// The largest 16-bit signed value, 32767, is the highest count the guard in Command1_Click lets
// the counter reach.
constexpr std::int16_t Tope = std::numeric_limits<std::int16_t>::max();
}

Form4::Form4(kv::Program& program) : Form(program) {}

void Form4::Design()
{
    SetCaption(QStringLiteral("SUMA REPETIDA"));
    SetClientSize(4680, 7590);
    const QFont arial12 = kv::DesignFont(QStringLiteral("Arial"), 12);

    TbMensaje = New<kv::TextBox>(QStringLiteral("TbMensaje"), 200, 500, 4400, 500);
    kv::EstiloInstrucciones(TbMensaje);
    TbMensaje->SetBorderStyle(0);
    TbMensaje->SetText(QStringLiteral("Escribe esta suma en forma de multiplicación."));
    TbMensaje->TabIndex = 0;

    TbSuma = New<kv::TextBox>(QStringLiteral("TbSuma"), 500, 1500, 3800, 800, true);
    TbSuma->SetLocked(true);
    TbSuma->SetAlignment(kv::AlignCenter);
    TbSuma->SetBackColor(kv::colors::Highlight);
    TbSuma->SetForeColor(kv::colors::HighlightText);
    TbSuma->SetFont(arial12);
    TbSuma->TabIndex = 1;

    const int lefts[3] = {1200, 1900, 3100};
    for (int i = 0; i < 3; ++i) {
        kv::TextBox* t = Text3.Add(i, New<kv::TextBox>(QStringLiteral("Text3"), lefts[i], 2800, 1000, 500));
        t->SetFont(arial12);
        t->TabIndex = 2 + i;
    }
    // Text3(1) is locked with the sign, so only boxes 0 and 2 are ever read or cleared.
    Text3[1]->SetLocked(true);
    Text3[1]->SetAlignment(kv::AlignCenter);
    Text3[1]->SetText(QStringLiteral("X"));
    Text3.KeyPress = [this](int i, int& k) { Text3_KeyPress(i, k); };
    // The sign's box lies under the second factor's where they overlap.
    Text3[1]->ZOrder(1);

    Command1 = kv::CreaBotonHecho(*this, {1650, 4000, 1500, 500, 5});
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 900, 5000, 3000, 500);
    kv::EstiloRespuesta(Text1);
    Text1->TabIndex = 6;

    // "&Borrar", "&Continuar", "&Ver solución" from left to right.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {400, 6000, 1200, 500, 7}}, {0, {1800, 6000, 1200, 500, 8}}, {2, {3200, 6000, 1200, 500, 9}}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    TbResultados = New<kv::TextBox>(QStringLiteral("TbResultados"), 900, 7000, 3000, 500);
    TbResultados->SetLocked(true);
    TbResultados->SetAlignment(kv::AlignCenter);
    TbResultados->SetText(kv::ContadorRelleno(0, 0));
    TbResultados->TabIndex = 10;
}

void Form4::Form_Load()
{
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    GeneraSumaRepetida();
}

void Form4::GeneraSumaRepetida()
{
    // Continuar is enabled again for each new sum, since a wrong answer disables it.
    Command2[0]->SetEnabled(true);
    Suma = SumaRepetida::Sortea(kv::CurrentRandom());
    TbSuma->SetText(QString::fromStdString(Suma.Texto()));
    Text1->SetText(QString());
    Text3[0]->SetText(QString());
    Text3[2]->SetText(QString());
    TbSuma->SetFocus(); // nothing happens while the window is not on screen
}

void Form4::Command1_Click()
{
    // Both boxes go through kv::Val, with the addend first and the number of terms second, in the
    // order Ver solución writes them.
    const bool correcta = Suma.Correcta(kv::Val(Text3[0]->Text()), kv::Val(Text3[2]->Text()));
    // A count that would pass the counter's range is refused whole.
    if (Contador.EjercicioActivo() && (Contador.NumEjercicios() == Tope || (!correcta && Contador.NumErrores() == Tope))) {
        Text1->SetText(QStringLiteral("Datos no válidos"));
        Text3[0]->SetText(QString());
        Text3[2]->SetText(QString());
        return;
    }
    if (correcta) {
        Text1->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
        TbResultados->SetText(kv::ContadorRelleno(Contador));
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
    } else {
        Text1->SetText(QStringLiteral("Respuesta incorrecta"));
        // Disabling Continuar keeps the player from skipping a wrongly answered sum without fixing
        // it or viewing the solution.
        Command2[0]->SetEnabled(false);
        Contador.Fallo();
        TbResultados->SetText(kv::ContadorRelleno(Contador));
    }
}

void Form4::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        GeneraSumaRepetida();
        // The draw comes before NuevoEjercicio, so the counter's new exercise is the sum now
        // shown.
        Contador.NuevoEjercicio();
        Text3[0]->SetFocus();
        break;
    case 1: // "&Borrar"
        Text3[0]->SetText(QString());
        Text3[2]->SetText(QString());
        break;
    case 2: // "&Ver solución"
        // The solution fills both boxes and enables Continuar again. The solution text replaces
        // the verdict in Text1.
        Text3[0]->SetText(QString::number(Suma.sumando));
        Text3[2]->SetText(QString::number(Suma.terminos));
        Command2[0]->SetEnabled(true);
        Text1->SetText(QString::fromStdString(Suma.Solucion()));
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

void Form4::Text3_KeyPress(int, int& KeyAscii)
{
    // Enter in any Text3 box acts as a click on Hecho; the box's index is ignored.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori3
