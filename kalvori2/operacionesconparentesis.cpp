/*
 * Runs the parenthesised-expression exercise on top of OperacionParentesis, which holds the
 * values, TextoOperacion and ValorResultado. Form_Load and the three/four values menu both call
 * NuevaOperacionParentesis. That method draws values, builds an expression of the chosen size,
 * highlights it and clears the answer box. Command1_Click, also reached by Enter in the answer
 * box, compares the typed number with ValorResultado and updates the counts. The Command2 buttons
 * go on, clear the answer or show the solution.
 */
#include "kalvori2/operacionesconparentesis.h"

#include "common/core/numbers.h"
#include "common/exercise.h"

namespace kalvori2 {

Form9::Form9(kv::Program& program) : Form(program) {}

void Form9::Design()
{
    SetCaption(QStringLiteral("Operaciones con paréntesis "));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcNum = NewItem(MnuOpc, QStringLiteral("MnuOpcNum"), QStringLiteral("&Número de valores"));
    MnuOpcNumLis.Name = QStringLiteral("MnuOpcNumLis");
    // Index 0, three values, is checked at design, in line with CuatroValores starting false.
    MnuOpcNumLis.Add(0, MnuOpcNum, QStringLiteral("&Tres valores"))->SetChecked(true);
    MnuOpcNumLis.Add(1, MnuOpcNum, QStringLiteral("&Cuatro valores"));
    MnuOpcNumLis.Click = [this](int i) { MnuOpcNumLis_Click(i); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt - F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    SetClientSize(8880, 6810);

    // The window's font is Arial 9.75; the expression and the answer are
    // bold 15.75.
    SetFont(kv::DesignFont(QStringLiteral("Arial"), 9.75));
    const QFont grande = kv::DesignFont(QStringLiteral("Arial"), 15.75, true);

    TBInstruc = New<kv::TextBox>(QStringLiteral("TBInstruc"), 3000, 300, 3000, 500);
    kv::EstiloRespuesta(TBInstruc); // centred, without border, in the highlight colours
    TBInstruc->SetText(QStringLiteral("Resuelve esta operación"));
    TBInstruc->TabIndex = 0;

    TBResult = New<kv::TextBox>(QStringLiteral("TBResult"), 7000, 1700, 1500, 700);
    TBResult->SetFont(grande);
    TBResult->SetAlignment(kv::AlignCenter);
    TBResult->SetHideSelection(false);
    TBResult->TabIndex = 1;
    TBResult->KeyDown = [this](int& k, int s) { TBResult_KeyDown(k, s); };

    // The five numbers are left, top, width, height and tab index; tab index 2 places "Hecho"
    // between the answer box and the verdict.
    Command1 = kv::CreaBotonHecho(*this, {3500, 3400, 2000, 500, 2});
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 3500, 4400, 2000, 500);
    kv::EstiloRespuesta(Text1);
    Text1->TabIndex = 3;

    // Each entry gives a button's index and its placement with tab index; only index 2 gets its
    // own caption here. Indices 0 to 2 are the cases handled in Command2_Click.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {3500, 5400, 2000, 500, 4}},
                              {1, {750, 5400, 2000, 500, 5}},
                              {2, {6250, 5400, 2000, 500, 6}, QStringLiteral("&ver solución")}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 0, 6400, 4000, 400);
    Text2->SetLocked(true);
    Text2->SetBorderStyle(0);
    Text2->SetText(kv::ContadorDobleBlanco(0, 0));
    Text2->TabIndex = 7;

    TBOperac = New<kv::TextBox>(QStringLiteral("TBOperac"), 500, 1700, 6000, 700);
    TBOperac->SetFont(grande);
    TBOperac->SetAlignment(kv::AlignCenter);
    TBOperac->SetLocked(true);
    TBOperac->SetHideSelection(false);
    TBOperac->TabIndex = 8;
}

void Form9::Form_Load()
{
    // Each opening starts with three values and fresh counts, as the menu's
    // design comes back.
    CuatroValores = false;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::ClockSeed(kv::Time()));
    NuevaOperacionParentesis();
}

void Form9::MnuOpcNumLis_Click(int Index)
{
    MnuOpcNumLis.CheckOnly(Index);
    // Any index other than 1 means three values.
    CuatroValores = Index == 1;
    // A new expression of the chosen size replaces the current one at once; the counts are left
    // untouched.
    NuevaOperacionParentesis();
}

void Form9::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form9::NuevaOperacionParentesis()
{
    // Fresh values are drawn first, then the three- or four-value expression is built according to
    // the current CuatroValores.
    SorteaValores();
    if (CuatroValores)
        OperacionCuatroValores();
    else
        OperacionTresValores();
    TBOperac->SetText(TextoOperacion);
    kv::Resalta(TBOperac);
    TBResult->SetText(QString());
}

void Form9::SorteaValores()
{
    OperacionParentesis::SorteaValores(kv::CurrentRandom());
}

void Form9::OperacionTresValores()
{
    OperacionParentesis::OperacionTresValores(kv::CurrentRandom());
}

void Form9::OperacionCuatroValores()
{
    OperacionParentesis::OperacionCuatroValores(kv::CurrentRandom());
}

void Form9::Command1_Click()
{
    // The typed text is read as a number; with ValorResultado 7, typing 7 is right and 8 is a
    // miss.
    if (kv::Val(TBResult->Text()) == ValorResultado) {
        Text1->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
        Command2[0]->SetFocus();
    } else {
        Text1->SetText(QStringLiteral("Respuesta incorrecta"));
        Contador.Fallo();
        // On a miss the answer box is emptied and focused so the pupil can try again at once.
        TBResult->SetText(QString());
        TBResult->SetFocus();
    }
    Text2->SetText(kv::ContadorDobleBlanco(Contador));
}

void Form9::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // The new expression is shown before NuevoEjercicio opens the next exercise in the counts.
        NuevaOperacionParentesis();
        TBResult->SetFocus();
        Contador.NuevoEjercicio();
        Text1->SetText(QString());
        break;
    case 1: // "&Borrar"
        TBResult->SetText(QString());
        TBResult->SetFocus();
        break;
    case 2: // "&ver solución": the exercise is no longer counted
        // The answer box is filled with ValorResultado and keeps the focus.
        TBResult->SetText(QString::number(ValorResultado));
        TBResult->SetFocus();
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

void Form9::TBResult_KeyDown(int& KeyCode, int)
{
    // Enter in the answer box acts as pressing "Hecho".
    kv::EnterPulsaHechoAbajo(KeyCode, [this] { Command1_Click(); });
}

} // namespace kalvori2
