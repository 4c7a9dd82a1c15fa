/*
 * Runs the Roman numerals exercise: a random value up to a chosen limit is shown either as a
 * spaced Roman numeral or in decimal digits, and the pupil writes it in the other form. Design
 * builds the menu of limits and the direction toggle and wires the controls. NuevoRomano draws
 * Valor through SorteaValor and fills the shown box, Command1_Click judges and counts the answer,
 * and Command2 continues, erases or shows the solution. DecimalARomano decides, through
 * CajaRespuesta and CajaMostrada, which of Text2 and Text3 is the answer box.
 */
#include "kalvori1/numerosromanos.h"

#include "common/core/numbers.h"
#include "common/core/text.h"
#include "common/exercise.h"
#include "kalvori1/core/romanos.h"
#include "kalvori1/respuesta.h"

namespace kalvori1 {

namespace {

const QString InstruccionARomano =
    QStringLiteral("Escribe en números romanos la cantidad representada con cifras decimales");
const QString InstruccionADecimal =
    QStringLiteral("Escribe la cantidad representada por el número romano utilizando cifras decimales");

// Gives the caption that names the current direction, for either value of the flag.
QString CaptionPasar(bool DecimalARomano)
{
    return DecimalARomano ? QStringLiteral("&Pasar de número decimal a romano")
                          : QStringLiteral("&Pasar de número romano a decimal");
}

} // namespace

Form4::Form4(kv::Program& program) : Form(program)
{
    MnuOpcValLis.Name = QStringLiteral("MnuOpcValLis");
}

void Form4::Design()
{
    SetCaption(QStringLiteral("Números romanos"));
    SetClientSize(6000, 6500);
    SetFont(kv::DesignFont(QStringLiteral("Arial"), 12));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcVal = NewItem(MnuOpc, QStringLiteral("MnuOpcVal"), QStringLiteral("&Valores"));
    const QString valores[4] = {QStringLiteral("Hasta 9"), QStringLiteral("Hasta 99"), QStringLiteral("Hasta 999"),
                                QStringLiteral("Hasta 3999")};
    for (int i = 0; i < 4; ++i)
        MnuOpcValLis.Add(i, MnuOpcVal, valores[i]);
    // Item 1, "Hasta 99", is checked, because MnuOpcValLis_Click maps Index to IndiceLimite =
    // Index + 1 and Form_Load sets IndiceLimite to 2.
    MnuOpcValLis[1]->SetChecked(true);
    MnuOpcValLis.Click = [this](int Index) { MnuOpcValLis_Click(Index); };
    // The caption starts on Roman to decimal, the direction Form_Load sets.
    MnuOpcPas = NewItem(MnuOpc, QStringLiteral("MnuOpcPas"), CaptionPasar(false));
    MnuOpcPas->SetChecked(true);
    MnuOpcPas->Click = [this] { MnuOpcPas_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("Salir (Alt - f4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The instruction is read, not visited: Tab goes from box to button.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 500, 400, 5000, 800, true);
    // Shows the Roman-to-decimal instruction with line breaks; after a toggle, Text1 receives the
    // constants above, which have no breaks.
    Text1->SetText(QStringLiteral("Escribe la cantidad representada por el \r\n"
                                  "número romano utilizando cifras decimales\r\n"));
    Text1->SetLocked(true);
    Text1->SetAlignment(kv::AlignCenter);
    Text1->SetTabStop(false);
    Text1->TabIndex = 0;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 1500, 1600, 3000, 300);
    Label1->SetCaption(QStringLiteral("&Número romano"));
    Label1->TabIndex = 1;
    // The numeral is shown with a blank after each letter: the longest,
    // MMMDCCCLXXXVIII, needs more than the other boxes' width.
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 1500, 1900, 3600, 300);
    Text2->SetHideSelection(false);
    Text2->TabIndex = 2;
    Text2->KeyPress = [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); };
    // Pasted text goes through the same filter that Text2_KeyPress applies to typed keys.
    Text2->PasteFilter = [](int& KeyAscii) { KeyAscii = FiltraTeclaRomana(KeyAscii); };

    Label2 = New<kv::Label>(QStringLiteral("Label2"), 1500, 2700, 3000, 300);
    Label2->SetCaption(QStringLiteral("Número &decimal"));
    Label2->TabIndex = 3;
    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 1500, 3000, 3000, 300);
    Text3->SetHideSelection(false);
    Text3->TabIndex = 4;
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };

    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), 1500, 3800, 3000, 300);
    Text4->SetLocked(true);
    Text4->SetHideSelection(false);
    Text4->TabIndex = 5;

    Command1 = kv::CreaBotonHecho(*this, {2250, 4600, 1500, 300, 6});
    Command1->Click = [this] { Command1_Click(); };
    // Index 0, "&Continuar", is in the centre, index 1 on the left and index 2 on the right,
    // matching the cases in Command2_Click.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {2250, 5200, 1500, 300, 7}},
                              {1, {500, 5200, 1500, 300, 8}},
                              {2, {4000, 5200, 1500, 300, 9}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 1000, 5800, 4000, 400);
    Text5->SetText(kv::ContadorDosBlancos(0, 0));
    Text5->SetLocked(true);
    Text5->TabIndex = 10;
}

kv::TextBox* Form4::CajaRespuesta() const
{
    // From decimal to Roman the pupil writes the numeral in Text2; otherwise the pupil writes the
    // digits in Text3.
    return DecimalARomano ? Text2 : Text3;
}

kv::TextBox* Form4::CajaMostrada() const
{
    return DecimalARomano ? Text3 : Text2;
}

void Form4::Form_Load()
{
    // A window opened again asks from Roman to decimal, as its design says.
    IndiceLimite = 2;
    // Valor is set to zero before the first draw, since SorteaValor passes the previous Valor to
    // the core draw.
    Valor = 0;
    DecimalARomano = false;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::ColoreaBotones(Command1, Command2);
    kv::Randomize(kv::ClockSeed(kv::Time()));
    NuevoRomano();
}

std::int16_t Form4::SorteaValor()
{
    // IndiceLimite selects the limit from Limites: it is 2 after loading and 1 to 4 after a menu
    // click.
    return kalvori1::SorteaValor(kv::CurrentRandom(), Limites[IndiceLimite], Valor);
}

void Form4::NuevoRomano()
{
    Text2->SetText(QString());
    Text3->SetText(QString());
    Text4->SetText(QString());
    // The pupil writes in the answer box only; the shown box is read.
    CajaMostrada()->SetLocked(true);
    CajaRespuesta()->SetLocked(false);
    Valor = SorteaValor();
    // The Roman numeral is shown spaced by RomanoEspaciado, which is why Text2 is wider than the
    // other boxes.
    if (DecimalARomano)
        Text3->SetText(kv::FormateaNumero(Valor));
    else
        Text2->SetText(RomanoEspaciado(ConvierteARomano(Valor)));
    Command2[0]->SetEnabled(true);
}

void Form4::Command1_Click()
{
    bool correcta = false;
    if (DecimalARomano) {
        // The answer is compared, after kv::Trim, with the unspaced numeral from ConvierteARomano.
        correcta = kv::Trim(Text2->Text()) == ConvierteARomano(Valor);
    } else {
        const std::optional<double> v = LeeRespuesta(*Text3);
        // An unreadable answer returns with nothing judged or counted.
        if (!v)
            return;
        // The value that was read is compared exactly with the integer Valor.
        correcta = *v == Valor;
    }
    Text4->SetText(correcta ? QStringLiteral("Valor correcto") : QStringLiteral("Valor incorrecto"));
    // A right answer enables and focuses "&Continuar"; a wrong one sends focus back to the answer
    // box.
    if (correcta) {
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        CajaRespuesta()->SetFocus();
        // From decimal to Roman "&Continuar" stays as it was.
        if (!DecimalARomano)
            Command2[0]->SetEnabled(false);
        Contador.Fallo();
    }
    kv::Resalta(Text4);
    Text5->SetText(kv::ContadorDosBlancos(Contador));
}

void Form4::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // The new value is drawn before the counter opens a new exercise; then the shown box is
        // highlighted and the answer box is focused.
        NuevoRomano();
        Contador.NuevoEjercicio();
        kv::Resalta(CajaMostrada());
        CajaRespuesta()->SetFocus();
        break;
    case 1: // "&Borrar"
        CajaRespuesta()->SetText(QString());
        CajaRespuesta()->SetFocus();
        break;
    case 2: // "&Ver solución"
        CajaRespuesta()->SetText(DecimalARomano ? ConvierteARomano(Valor) : kv::FormateaNumero(Valor));
        CajaRespuesta()->SetFocus();
        // Re-enables "&Continuar", which a failed answer may have disabled.
        Command2[0]->SetEnabled(true);
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

void Form4::MnuOpcValLis_Click(int Index)
{
    MnuOpcValLis.CheckOnly(Index);
    // Index 0 to 3 gives IndiceLimite 1 to 4, and the new limit takes effect at once with a
    // freshly drawn value.
    IndiceLimite = std::int16_t(Index + 1);
    NuevoRomano();
}

void Form4::MnuOpcPas_Click()
{
    // Toggling changes the caption, the instruction, which box is locked and the value, all in one
    // step.
    DecimalARomano = !DecimalARomano;
    MnuOpcPas->SetCaption(CaptionPasar(DecimalARomano));
    Text1->SetText(DecimalARomano ? InstruccionARomano : InstruccionADecimal);
    NuevoRomano();
    kv::Resalta(CajaMostrada());
    CajaRespuesta()->SetFocus();
}

void Form4::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form4::Text2_KeyPress(int& KeyAscii)
{
    // Enter is handled first; any key that EnterPulsaHecho leaves non-zero then goes through
    // FiltraTeclaRomana.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
    if (KeyAscii != 0)
        KeyAscii = FiltraTeclaRomana(KeyAscii);
}

void Form4::Text3_KeyPress(int& KeyAscii)
{
    // Enter presses "Hecho" in this box whatever the direction.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori1
