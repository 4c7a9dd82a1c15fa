/*
 * Runs the exercise of multiplying and dividing by 10, 100, 1000 and larger powers. `Design`
 * builds the menus and controls, and `Form_Load` seeds the random source, sets the defaults and
 * checks the matching menu items before drawing the first operation. `NuevaOperacionPotencia`
 * stores the drawn factors and the result in the fields `Factor1`, `Factor2` and `ValorResultado`,
 * and shows them in `TBDatos`. The operator is kept only as the text in `TBDatos[1]`, and
 * `Operacion` reads it back from there. "Hecho" checks the typed answer against `ValorResultado`.
 * The factor menus pass the current operation to `DecideFactorPotencia` and copy a saved decision
 * back into the fields.
 */
#include "kalvori5/diezcienmil.h"

#include "common/exercise.h"
#include "common/fonts.h"

namespace kalvori5 {

// The two menu arrays get their names here, before `Design` adds their first items.
FrmUnidad::FrmUnidad(kv::Program& program) : Form(program)
{
    MnuOpcCi1Lis.Name = QStringLiteral("MnuOpcCi1Lis");
    MnuOpcCi2Lis.Name = QStringLiteral("MnuOpcCi2Lis");
}

void FrmUnidad::Design()
{
    SetCaption(QStringLiteral("multiplicar y dividir por 10, 100, 1000"));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCi1 = NewItem(MnuOpc, QStringLiteral("MnuOpcCi1"), QStringLiteral("&Cifras factor 1"));
    // Each menu array starts with item 0 only. `Form_Load` adds items 1 to 3.
    MnuOpcCi1Lis.Add(0, MnuOpcCi1, QStringLiteral("&1"));
    MnuOpcCi1Lis.Click = [this](int Index) { MnuOpcCi1Lis_Click(Index); };
    MnuOpcCi2 = NewItem(MnuOpc, QStringLiteral("MnuOpcCi2"), QStringLiteral("&Cifras factor 2"));
    MnuOpcCi2Lis.Add(0, MnuOpcCi2, QStringLiteral("&2"));
    MnuOpcCi2Lis.Click = [this](int Index) { MnuOpcCi2Lis_Click(Index); };
    MnuOpcIn1 = NewItem(MnuOpc, QStringLiteral("MnuOpcIn1"), QStringLiteral("&Insertar factor 1..."), QStringLiteral("F2"));
    MnuOpcIn1->Click = [this] { MnuOpcIn1_Click(); };
    MnuOpcIn2 = NewItem(MnuOpc, QStringLiteral("MnuOpcIn2"), QStringLiteral("&Insertar factor 2 ..."), QStringLiteral("F3"));
    MnuOpcIn2->Click = [this] { MnuOpcIn2_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt + F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Wide enough for the answer box (it ends at 6400), so that the window
    // restored from maximised still shows it whole.
    SetClientSize(6430, 5490);

    // Built in tab order: the window opens with the focus in the answer,
    // which holds the widest right answer, 0,00009999 (0,9999 ÷ 10 000).
    TBRespuesta = New<kv::TextBox>(QStringLiteral("TBRespuesta"), 4700, 1000, 1700, 500);
    TBRespuesta->SetBorderStyle(0);
    TBRespuesta->SetFont(kv::Arial(14.25, true));
    TBRespuesta->TabIndex = 0;
    TBRespuesta->KeyPress = [this](int& KeyAscii) { TBRespuesta_KeyPress(KeyAscii); };
    // Pasting into the answer clears the old verdict, just as typing does through KeyPress.
    TBRespuesta->Pasted = [this] { BorraVeredicto(); };

    Command1 = kv::CreaBotonHecho(*this, {2250, 2000, 1500, 300, 1});
    Command1->Click = [this] { Command1_Click(); };

    TbResultado = New<kv::TextBox>(QStringLiteral("TbResultado"), 1500, 2500, 3000, 300);
    kv::EstiloRespuesta(TbResultado);
    TbResultado->SetTabStop(false);
    TbResultado->TabIndex = 2;

    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {2250, 3000, 1500, 300, 3}}, {1, {375, 3000, 1500, 300, 4}}, {2, {3750, 3000, 1500, 300, 5}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    TBInstruc = New<kv::TextBox>(QStringLiteral("TBInstruc"), 1500, 200, 3000, 495);
    kv::EstiloInstrucciones(TBInstruc);
    TBInstruc->SetText(QStringLiteral("Resuelve la operación"));
    TBInstruc->SetFont(kv::Arial(12));
    TBInstruc->SetTabStop(false);
    TBInstruc->TabIndex = 6;

    // The operation line before the answer: Factor1, the operator, Factor2, "=".
    const int lefts[4] = {0, 1700, 2400, 4100};
    const int widths[4] = {1600, 500, 1600, 500};
    for (int i = 0; i < 4; ++i) {
        kv::TextBox* t = TBDatos.Add(i, New<kv::TextBox>(QStringLiteral("TBDatos"), lefts[i], 1000, widths[i], 500));
        t->SetBorderStyle(0);
        t->SetLocked(true);
        t->SetHideSelection(false);
        t->SetFont(kv::Arial(14.25, true));
        t->TabIndex = 7 + i;
    }
    TBDatos[3]->SetText(QStringLiteral("="));
}

void FrmUnidad::Form_Load()
{
    // Seeding from the clock makes each run draw a different series.
    kv::Randomize(kv::TimerSeed(kv::Time()));
    CifrasFactor1 = 2;
    ExponenteMaximo = 3;
    kv::ColoreaBotones(Command1, Command2);
    for (int i = 1; i <= 3; ++i) {
        // `Load` can return null. In that case the item is skipped and left without a caption.
        if (kv::MenuItem* m = MnuOpcCi1Lis.Load(i)) {
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
            m->SetVisible(true);
        }
        if (kv::MenuItem* m = MnuOpcCi2Lis.Load(i)) {
            // The second factor's captions count the digits of the power, from 2 for 10 up to 5
            // for 10 000. Item i therefore sets `ExponenteMaximo` to i + 1.
            m->SetCaption(QStringLiteral("&%1").arg(i + 2));
            m->SetVisible(true);
        }
    }
    // These checks match the defaults: item 1 is 2 digits, and item 2 is caption 4, which means
    // exponent 3 and a largest power of 1000.
    MnuOpcCi1Lis[1]->SetChecked(true);
    MnuOpcCi2Lis[2]->SetChecked(true);
    SetWindowState(kv::Maximized);
    NuevaOperacionPotencia();
}

void FrmUnidad::NuevaOperacionPotencia()
{
    // Clears any selection left in the operation boxes before new text is put in them.
    for (int i = 0; i < 4; ++i)
        TBDatos[i]->SetSelLength(0);
    const OperacionPotencia o = SorteaOperacionPotencia(kv::CurrentRandom(), CifrasFactor1, ExponenteMaximo);
    Factor1 = o.Factor1;
    Factor2 = o.Factor2;
    TBDatos[0]->SetText(TextoPotencia(Factor1));
    TBDatos[2]->SetText(TextoPotencia(Factor2));
    TBRespuesta->SetText(QString());
    TBDatos[1]->SetText(TextoOperador(o.multiplica));
    ValorResultado = o.ValorResultado;
    for (int i = 0; i < 4; ++i)
        kv::Resalta(TBDatos[i]);
}

OperacionPotencia FrmUnidad::Operacion() const
{
    // The operator is recovered from the text on screen: it is a product only when the text holds
    // "×", as `TextoOperador(true)` writes it.
    return {Factor1, Factor2, TBDatos[1]->Text().contains(u'×'), ValorResultado};
}

void FrmUnidad::Command1_Click()
{
    const bool correcto = EsResultadoPotenciaCorrecto(ValorResultado, TBRespuesta->Text());
    TbResultado->SetText(VeredictoPotencia(correcto));
    // A right answer moves the focus to "Continuar". A wrong one returns it to the answer box for
    // another try.
    if (correcto)
        Command2[0]->SetFocus();
    else
        TBRespuesta->SetFocus();
}

void FrmUnidad::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevaOperacionPotencia();
        TBRespuesta->SetFocus();
        break;
    case 1: // "&Borrar"
        TBRespuesta->SetText(QString());
        break;
    case 2: // "&Ver solución"
        // The solution is shown in the same text form the answer check reads as right.
        TBRespuesta->SetText(TextoPotencia(ValorResultado));
        kv::Resalta(TBRespuesta);
        break;
    default:
        break;
    }
}

void FrmUnidad::MnuOpcCi1Lis_Click(int Index)
{
    MnuOpcCi1Lis.CheckOnly(Index);
    // Item Index stands for Index + 1 digits in the first factor. The new setting takes effect
    // through an immediate new draw.
    CifrasFactor1 = std::int16_t(Index + 1);
    NuevaOperacionPotencia();
}

void FrmUnidad::MnuOpcCi2Lis_Click(int Index)
{
    MnuOpcCi2Lis.CheckOnly(Index);
    ExponenteMaximo = std::int16_t(Index + 1);
    NuevaOperacionPotencia();
}

void FrmUnidad::MnuOpcIn1_Click()
{
    IntroduceFactor(CualFactor::Primero);
}

void FrmUnidad::MnuOpcIn2_Click()
{
    IntroduceFactor(CualFactor::Segundo);
}

void FrmUnidad::IntroduceFactor(CualFactor cual)
{
    const bool primero = cual == CualFactor::Primero;
    // The input box offers the current factor, written the same way it is shown on screen.
    const QString respuesta = kv::InputBox(PeticionFactorPotencia(cual), TituloFactorPotencia(cual),
                                           TextoPotencia(primero ? Factor1 : Factor2));
    // The window may have been closed while the input box was open. In that case nothing more is
    // done.
    if (!IsLoaded())
        return;
    // The decision starts from the operation on screen, including its operator, so a zero divisor
    // or an overflow is judged against it.
    const DecisionFactorPotencia d = DecideFactorPotencia(cual, Operacion(), respuesta);
    switch (d.accion) {
    case DecisionFactorPotencia::Accion::Nada:
        return;
    case DecisionFactorPotencia::Accion::Aviso:
        kv::MsgBox(d.texto, kv::mb::OKOnly);
        return;
    case DecisionFactorPotencia::Accion::Guarda:
        break;
    }
    // A saved decision replaces both factors and the result. Only the edited factor's box is
    // redrawn, because the other factor and the operator stay the same.
    Factor1 = d.nueva.Factor1;
    Factor2 = d.nueva.Factor2;
    ValorResultado = d.nueva.ValorResultado;
    TBDatos[primero ? 0 : 2]->SetText(TextoPotencia(primero ? Factor1 : Factor2));
}

void FrmUnidad::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void FrmUnidad::BorraVeredicto()
{
    TbResultado->SetText(QString());
}

void FrmUnidad::TBRespuesta_KeyPress(int& KeyAscii)
{
    // Any key clears the previous verdict, and Enter then triggers the same check as the "Hecho"
    // button.
    BorraVeredicto();
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori5
