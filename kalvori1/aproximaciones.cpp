/*
 * Runs the rounding exercise. Design builds the menu of four places, the boxes and the buttons,
 * and Form_Load seeds the random source, resets the counter and draws the first number. Numero and
 * Orden are the state every step shares. NuevaAproximacion draws Numero for the current Orden, and
 * Command1_Click judges the answer typed in Text3 against CalculaAproximacion. Command2 goes on,
 * clears or shows the solution, and a menu choice changes Orden and draws again.
 */
#include "kalvori1/aproximaciones.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "kalvori1/core/aproximacion.h"
#include "kalvori1/respuesta.h"

namespace kalvori1 {

namespace {

// The place name is appended to this prefix, here in Design and again whenever MnuOpcAprLis_Click
// picks a place.
const QString Instruccion = QStringLiteral("Realiza la aproximación de este número a las ");

} // namespace

Form5::Form5(kv::Program& program) : Form(program)
{
    MnuOpcAprLis.Name = QStringLiteral("MnuOpcAprLis");
}

void Form5::Design()
{
    SetCaption(QStringLiteral("APROXIMACIONES"));
    SetClientSize(4250, 6000);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    Mnuopcapr = NewItem(MnuOpc, QStringLiteral("Mnuopcapr"), QStringLiteral("&Aproximar a:"));
    const QString lugares[4] = {QStringLiteral("Las &decenas"), QStringLiteral("Las &centenas"),
                                QStringLiteral("Las &unidades de millar"), QStringLiteral("Las d&ecenas de millar")};
    // Items 0 to 3 are the indices that MnuOpcAprLis_Click maps to Orden 1 to 4.
    for (int i = 0; i < 4; ++i)
        MnuOpcAprLis.Add(i, Mnuopcapr, lugares[i]);
    // The tens are checked from the start, matching the Orden of 1 set in Form_Load and the
    // "decenas" already in Text1.
    MnuOpcAprLis[0]->SetChecked(true);
    MnuOpcAprLis.Click = [this](int Index) { MnuOpcAprLis_Click(Index); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The instruction is read, not visited: Tab goes from box to button.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 100, 100, 4000, 700, true);
    Text1->SetText(Instruccion + QStringLiteral("decenas"));
    Text1->SetLocked(true);
    Text1->SetBackColor(kv::colors::Highlight);
    Text1->SetForeColor(kv::colors::HighlightText);
    Text1->SetHideSelection(false);
    Text1->SetTabStop(false);
    Text1->TabIndex = 0;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 100, 1200, 4000, 400);
    Label1->SetCaption(QStringLiteral("Número &completo"));
    Label1->TabIndex = 1;
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 100, 1600, 4000, 400);
    Text2->SetLocked(true);
    Text2->SetHideSelection(false);
    Text2->SetFont(kv::Arial(15.75));
    Text2->TabIndex = 2;

    Label2 = New<kv::Label>(QStringLiteral("Label2"), 100, 2200, 4000, 400);
    Label2->SetCaption(QStringLiteral("Número &aproximado"));
    Label2->TabIndex = 3;
    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 100, 2600, 4000, 400);
    Text3->SetFont(kv::Arial(15.75));
    Text3->TabIndex = 4;
    // Every key typed in the answer box goes through Text3_KeyPress, where Enter runs the same
    // check as the button.
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };

    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), 600, 3500, 3000, 400);
    Text4->SetLocked(true);
    Text4->SetHideSelection(false);
    Text4->TabIndex = 5;

    Command1 = kv::CreaBotonHecho(*this, {1100, 4000, 2000, 400, 6});
    Command1->Click = [this] { Command1_Click(); };
    // The last figure of each set, 7 to 9, continues the tab order after Command1 (6) and before
    // Text5 (10).
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {1350, 4600, 1300, 400, 7}},
                              {1, {25, 4600, 1300, 400, 8}},
                              {2, {2875, 4600, 1300, 400, 9}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 600, 5300, 3000, 495);
    // The counters show zero before Form_Load runs and before the first check.
    Text5->SetText(kv::ContadorDosBlancos(0, 0));
    Text5->SetLocked(true);
    Text5->TabIndex = 10;
}

void Form5::Form_Load()
{
    // Orden is the power of ten: 1 is the tens, in step with the checked item 0.
    Orden = 1;
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    // The counter is reset, then the first exercise is opened before the first number is drawn.
    Contador.PonACero();
    Contador.NuevoEjercicio();
    NuevaAproximacion();
}

double Form5::SorteaCantidad()
{
    // Draws from the program-wide random source seeded in Form_Load, with the place taken from
    // Orden.
    return kalvori1::SorteaCantidad(kv::CurrentRandom(), Orden);
}

double Form5::CalculaAproximacion() const
{
    // The result depends on Numero and Orden together, so any change of Orden must be followed by
    // a new draw, as MnuOpcAprLis_Click does.
    return kalvori1::CalculaAproximacion(Numero, Orden);
}

void Form5::NuevaAproximacion()
{
    Numero = SorteaCantidad();
    // The number is shown grouped in thousands, while the solution at Ver solución is written
    // plainly with Str.
    Text2->SetText(kv::FormateaNumero(Numero));
    kv::Resalta(Text2);
    Text3->SetText(QString());
    Text4->SetText(QString());
    // Each new number enables Continuar again, whatever the last verdict left it as.
    Command2[0]->SetEnabled(true);
}

void Form5::Command1_Click()
{
    // When the box gives no answer, the method stops here: no verdict is written and nothing is
    // counted.
    const std::optional<double> respuesta = LeeRespuesta(*Text3);
    if (!respuesta)
        return;
    // Both sides are whole numbers, so an exact comparison is enough. For example, with Numero 347
    // and Orden 1 the rounding is 350, and only 350 is judged right.
    if (*respuesta == CalculaAproximacion()) {
        Text4->SetText(QStringLiteral("Valor correcto"));
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        Text4->SetText(QStringLiteral("Valor incorrecto"));
        // After a wrong answer Continuar is disabled until a right answer or Ver solución enables
        // it again.
        Command2[0]->SetEnabled(false);
        Contador.Fallo();
    }
    // The counters are redrawn after every check, right or wrong.
    Text5->SetText(kv::ContadorDosBlancos(Contador));
    kv::Resalta(Text4);
}

void Form5::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevaAproximacion();
        // The new number is drawn first, then the counter opens the new exercise.
        Contador.NuevoEjercicio();
        Text3->SetFocus();
        break;
    case 1: // "&Borrar"
        Text3->SetText(QString());
        Text3->SetFocus();
        break;
    case 2: // "&Ver solución": the plain number, no group marks
        // The rounding is written as a plain number, such as 350, without group marks.
        Text3->SetText(kv::Str(CalculaAproximacion()));
        Text3->SetFocus();
        Command2[0]->SetEnabled(true);
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

void Form5::MnuOpcAprLis_Click(int Index)
{
    static const QString lugares[4] = {QStringLiteral("decenas"), QStringLiteral("centenas"),
                                       QStringLiteral("unidades de millar"), QStringLiteral("decenas de millar")};
    // Any index outside 0 to 3 is ignored, so lugares and Orden never go out of their range.
    if (Index < 0 || Index > 3)
        return;
    MnuOpcAprLis.CheckOnly(Index);
    // Index 0 to 3 gives Orden 1 to 4, from the tens to the tens of thousands.
    Orden = std::int16_t(Index + 1);
    Text1->SetText(Instruccion + lugares[Index]);
    // A new number is drawn because the size of the draw depends on Orden, and the old number was
    // drawn for the old place.
    NuevaAproximacion();
    Text3->SetFocus();
}

void Form5::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form5::Text3_KeyPress(int& KeyAscii)
{
    // Enter runs the same check as the Hecho button.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori1
