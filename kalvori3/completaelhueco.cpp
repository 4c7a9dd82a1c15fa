/*
 * Runs the missing-factor exercise: the row a x _ = c, where the pupil types the hidden b in the
 * middle box. Design builds the five term and sign boxes, the Hecho button, the verdict box, the
 * three exercise buttons and the counter line; Form_Load seeds the random source and draws the
 * first gap. NuevoHueco draws through Hueco::Sortea with the current a, b and c so that neither
 * factor repeats. Command1_Click compares the typed value with b and updates Contador, and
 * Command2_Click continues, clears or shows the solution.
 */
#include "kalvori3/completaelhueco.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "kalvori3/core/completaelhueco.h"

namespace kalvori3 {

FrmMultHuecos::FrmMultHuecos(kv::Program& program) : Form(program) {}

void FrmMultHuecos::Design()
{
    SetCaption(QStringLiteral("Completa el hueco"));
    // Wide enough for the instruction and counter boxes (4800 twips).
    SetClientSize(4800, 4590);

    TbInstruc = New<kv::TextBox>(QStringLiteral("TbInstruc"), 0, 120, 4800, 400);
    kv::EstiloInstrucciones(TbInstruc);
    TbInstruc->SetText(QStringLiteral("Completa el Cuadro vacío "));
    TbInstruc->TabIndex = 0;

    // a x _ = c from left to right; every box but the gap is locked and
    // shows its selection without the focus.
    const QFont courier = kv::DesignFont(QStringLiteral("Courier New"), 12);
    // Each entry gives the control array, its index and the left edge; k runs over the five boxes
    // left to right, so k == 2 is TbTermin[1], the gap.
    const struct {
        kv::ControlArray<kv::TextBox>& array;
        int index, left;
    } cajas[5] = {{TbTermin, 0, 250}, {TbSignos, 0, 1150}, {TbTermin, 1, 2050}, {TbSignos, 1, 2950}, {TbTermin, 2, 3850}};
    for (int k = 0; k < 5; ++k) {
        kv::TextBox* t = cajas[k].array.Add(
            cajas[k].index, New<kv::TextBox>(cajas[k].array.Name(), cajas[k].left, 1000, 700, 495));
        t->SetFont(courier);
        t->SetAlignment(kv::AlignCenter);
        t->SetBorderStyle(0);
        // Only the gap is editable and hides its selection without the focus; the four other boxes
        // are locked and keep their selection shown.
        t->SetLocked(k != 2);
        t->SetHideSelection(k == 2);
        // Tab indices 1 to 5 follow the left-to-right order, after the instruction box at 0.
        t->TabIndex = 1 + k;
    }
    TbTermin.KeyPress = [this](int i, int& k) { TbTermin_KeyPress(i, k); };

    // The buttons keep their design colour.
    Command1 = kv::CreaBotonHecho(*this, {1400, 2000, 2000, 400, 6});
    Command1->Click = [this] { Command1_Click(); };

    TBResultado = New<kv::TextBox>(QStringLiteral("TBResultado"), 1400, 2600, 2000, 400);
    kv::EstiloRespuesta(TBResultado);
    TBResultado->SetSpoken(true);
    TBResultado->TabIndex = 7;

    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {50, 3200, 1500, 400, 8}}, {0, {1650, 3200, 1500, 400, 9}}, {2, {3250, 3200, 1500, 400, 10}}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    TbEjercicios = New<kv::TextBox>(QStringLiteral("TbEjercicios"), 0, 4000, 4800, 400);
    TbEjercicios->SetLocked(true);
    TbEjercicios->SetAlignment(kv::AlignCenter);
    TbEjercicios->SetText(kv::ContadorBlanco(0, 0));
    TbEjercicios->TabIndex = 11;
}

void FrmMultHuecos::Form_Load()
{
    kv::Randomize(kv::TimerSeconds());
    NuevoHueco();
}

void FrmMultHuecos::NuevoHueco()
{
    // Passing the current a, b and c lets Sortea refuse a draw that repeats either factor.
    const Hueco h = Hueco::Sortea(kv::CurrentRandom(), Hueco{a, b, c});
    a = h.a;
    b = h.b;
    c = h.c;
    TbTermin[0]->SetText(QString::number(a));
    TbSignos[0]->SetText(QStringLiteral("x"));
    // Only the gap is emptied; a and c are shown, so b must be worked out from them.
    TbTermin[1]->SetText(QString());
    TbSignos[1]->SetText(QStringLiteral("="));
    TbTermin[2]->SetText(QString::number(c));
    for (kv::TextBox* t : {TbTermin[0], TbSignos[0], TbSignos[1], TbTermin[2]})
        kv::Resalta(t);
}

void FrmMultHuecos::Command1_Click()
{
    // The gap text read by kv::Val is compared with b; a hit is recorded only while Contador has
    // an exercise active.
    if (kv::Val(TbTermin[1]->Text()) == b) {
        TBResultado->SetText(QStringLiteral("Respuesta correcta "));
        Command2[0]->SetFocus();
        if (Contador.EjercicioActivo()) {
            Contador.Acierto();
            TbEjercicios->SetText(kv::ContadorBlanco(Contador));
        }
        return;
    }
    // A blank in front when the box held anything, so that the text changes
    // after a right answer (a third wrong try repeats the second).
    const QString incorrecta = QStringLiteral("Respuesta incorrecta");
    TBResultado->SetText(TBResultado->Text().isEmpty() ? incorrecta : u' ' + incorrecta);
    // A wrong answer empties the gap, and every wrong try is counted by Fallo with no check of
    // EjercicioActivo.
    TbTermin[1]->SetText(QString());
    Contador.Fallo();
    TbEjercicios->SetText(kv::ContadorBlanco(Contador));
}

void FrmMultHuecos::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevoHueco();
        TBResultado->SetText(QString());
        TbTermin[1]->SetFocus();
        // The new exercise is opened in Contador after the new gap is drawn and the gap takes the
        // focus.
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        TbTermin[1]->SetText(QString());
        TbTermin[1]->SetFocus();
        break;
    case 2: // "&Ver solución"
        // Shows b in the gap but counts nothing by itself; pressing Hecho afterwards judges it
        // like a typed answer.
        TbTermin[1]->SetText(QString::number(b));
        Command2[0]->SetFocus();
        break;
    default:
        break;
    }
}

void FrmMultHuecos::TbTermin_KeyPress(int, int& KeyAscii)
{
    // Enter in any term box runs the Hecho check; the box index is ignored.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori3
