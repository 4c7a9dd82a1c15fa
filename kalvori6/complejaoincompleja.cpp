/*
 * FormComplej shows a length split into one digit per unit and asks for it as one number in the
 * unit chosen in Combo1. GeneraMedida draws Milimetros and EscalaPedida together. It fills each
 * digit box from CifrasMedida and preselects the requested unit in the combo. Command1_Click
 * checks the typed text against Milimetros in whatever unit is selected at that moment. Command2
 * clears the answer, draws a new length or writes the solution, and the form menu moves its check
 * and draws again.
 */
#include "kalvori6/complejaoincompleja.h"

#include "common/services.h"
#include "kalvori6/core/complejaoincompleja.h"

namespace kalvori6 {

FormComplej::FormComplej(kv::Program& program) : Form(program)
{
    MnuOpcFor.Name = QStringLiteral("MnuOpcFor");
}

void FormComplej::Design()
{
    SetCaption(QStringLiteral("Compleja o incompleja"));
    SetClientSize(7080, 6315);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcFor.Add(0, MnuOpc, QStringLiteral("Pasar a forma &Compleja"))->SetChecked(true);
    MnuOpcFor.Add(1, MnuOpc, QStringLiteral("Pasar a forma &incompleja"));
    MnuOpcFor.Click = [this](int Index) { MnuOpcFor_Click(Index); };

    // The answer first in tab order: the window opens with the focus in it.
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 2500, 2500, 1000, 450);
    Text2->SetAlignment(kv::AlignRight);
    Text2->TabIndex = 0;
    Combo1 = New<kv::ComboBox>(QStringLiteral("Combo1"), 3500, 2505, 1005, 450, 2);
    // One entry per scale, in scale order, so ListIndex is the scale index passed to
    // MedidaCorrecta and SolucionMedida.
    for (int u = 0; u < NumEscalas; ++u)
        Combo1->AddItem(EntradaEscala(u));
    Combo1->TabIndex = 1;
    Command1 = New<kv::CommandButton>(QStringLiteral("Command1"), 2500, 3500, 2000, 400);
    Command1->SetCaption(QStringLiteral("&Hecho"));
    Command1->TabIndex = 2;
    Command1->Click = [this] { Command1_Click(); };
    TbComprobación = New<kv::TextBox>(QStringLiteral("TbComprobación"), 2500, 4100, 2000, 400);
    TbComprobación->SetLocked(true);
    TbComprobación->SetAlignment(kv::AlignCenter);
    TbComprobación->SetBackColor(kv::colors::Highlight);
    TbComprobación->SetForeColor(kv::colors::HighlightText);
    TbComprobación->TabIndex = 3;
    // Left to right: "&Borrar", "&Continuar", "&VerSolución".
    const struct {
        int index, left, tab;
        const char* caption;
    } botones[] = {{1, 300, 4, "&Borrar"}, {0, 2600, 5, "&Continuar"}, {2, 4900, 6, "&VerSolución"}};
    for (const auto& b : botones) {
        auto* c = Command2.Add(b.index, New<kv::CommandButton>(QStringLiteral("Command2"), b.left, 4700, 2000, 400));
        c->SetCaption(QString::fromUtf8(b.caption));
        c->TabIndex = b.tab;
    }
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    // One font for the seven headings and the seven boxes under them.
    const QFont cifras = kv::DesignFont(QStringLiteral("Arial"), 12, true);
    for (int i = 0; i < NumEscalas; ++i) {
        // Columns start at 200 and are 1000 apart; for example, i = 2 sits at 2200. Label and box
        // tab positions interleave as 7 + 2i and 8 + 2i.
        auto* l = Label1.Add(i, New<kv::Label>(QStringLiteral("Label1"), 200 + 1000 * i, 500, 800, 500));
        l->SetCaption(CabeceraEscala(i));
        l->SetAlignment(kv::AlignCenter);
        l->SetFont(cifras);
        l->TabIndex = 7 + 2 * i;
        auto* t = Text1.Add(i, New<kv::TextBox>(QStringLiteral("Text1"), 200 + 1000 * i, 1000, 800, 500));
        t->SetAlignment(kv::AlignCenter);
        t->SetFont(cifras);
        // The digit boxes only display the drawn length; the pupil types in Text2.
        t->SetLocked(true);
        // The kilometres take any number of characters, the others one.
        if (i > 0)
            t->SetMaxLength(1);
        t->TabIndex = 8 + 2 * i;
    }

    Label2 = New<kv::Label>(QStringLiteral("Label2"), 500, 5700, 6000, 495);
    Label2->SetCaption(QStringLiteral("Expresa la medida en forma incompleja"));
    Label2->SetAlignment(kv::AlignCenter);
    Label2->SetFont(kv::DesignFont(QStringLiteral("Arial"), 12));
    Label2->TabIndex = 21;
}

void FormComplej::Form_Load()
{
    kv::Randomize(kv::TimerSeed(kv::Time()));
    GeneraMedida();
}

void FormComplej::GeneraMedida()
{
    // Qualified so that it calls the free function that draws the measure, not this member of the
    // same name.
    const Medida m = kalvori6::GeneraMedida(kv::CurrentRandom());
    Milimetros = m.Milimetros;
    EscalaPedida = m.EscalaPedida;
    const auto cifras = CifrasMedida(Milimetros);
    for (int i = 0; i < NumEscalas; ++i)
        Text1[i]->SetText(QString::number(cifras[std::size_t(i)]));
    // Only the answer is cleared here; "&Continuar" clears the verdict before calling this.
    Text2->SetText(QString());
    // The combo is reset to the requested unit on every new length.
    Combo1->SetListIndex(EscalaPedida);
}

void FormComplej::Command1_Click()
{
    // Checked in the unit selected now, which the pupil may have changed.
    if (MedidaCorrecta(Milimetros, Text2->Text(), Combo1->ListIndex())) {
        TbComprobación->SetText(QStringLiteral("Respuesta correcta"));
        // After a right answer the focus goes to "&Continuar", so Enter moves on.
        Command2[0]->SetFocus();
    } else {
        TbComprobación->SetText(QStringLiteral("Respuesta incorrecta"));
    }
}

void FormComplej::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        TbComprobación->SetText(QString());
        Text2->SetFocus();
        GeneraMedida();
        break;
    case 1: // "&Borrar"
        Text2->SetText(QString());
        Text2->SetFocus();
        break;
    case 2: // "&VerSolución"
        // The solution is written in the requested unit, and the combo is put back to it because
        // the pupil may have chosen another.
        Text2->SetText(SolucionMedida(Milimetros, EscalaPedida));
        Combo1->SetListIndex(EscalaPedida);
        break;
    default:
        break;
    }
}

void FormComplej::MnuOpcFor_Click(int Index)
{
    // The check moves to the chosen form, then a new length is drawn.
    MnuOpcFor.CheckOnly(Index);
    GeneraMedida();
}

} // namespace kalvori6
