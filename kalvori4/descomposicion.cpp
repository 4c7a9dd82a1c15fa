#include "kalvori4/descomposicion.h"

#include "common/core/numbers.h"
#include "common/core/text.h"
#include "common/exercise.h"
#include "common/keys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalvori4 {

namespace {
const QString kIncorrecto = QStringLiteral("Resultado incorrecto");
const QString kCorrecto = QStringLiteral("Resultado correcto");
// The upper limits of "&Continuar" by IndiceValor.
constexpr int kLimites[4] = {10, 20, 100, 1000};
constexpr int kMaximoIntroducido = 1000;
} // namespace

Form6::Form6(kv::Program& program) : Form(program) {}

void Form6::Design()
{
    SetCaption(QStringLiteral("DESCOMPOSICIÓN EN FACTORES PRIMOS"));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcVal = NewItem(MnuOpc, QStringLiteral("MnuOpcVal"), QStringLiteral("&Valores"));
    MnuOpcValLis.Name = QStringLiteral("MnuOpcValLis");
    MnuOpcValLis.Add(0, MnuOpcVal, QStringLiteral("&Hasta 10"));
    MnuOpcValLis.Add(1, MnuOpcVal, QStringLiteral("&Hasta 20"));
    MnuOpcValLis.Add(2, MnuOpcVal, QStringLiteral("&Hasta 100"))->SetChecked(true);
    MnuOpcValLis.Add(3, MnuOpcVal, QStringLiteral("&Hasta 1000"));
    MnuOpcValLis.Click = [this](int i) { MnuOpcValLis_Click(i); };
    MnuOpcInt = NewItem(MnuOpc, QStringLiteral("MnuOpcInt"), QStringLiteral("&Introducir valor..."),
                        QStringLiteral("F2"));
    MnuOpcInt->Click = [this] { MnuOpcInt_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Tall enough for the product line's third line (below).
    SetClientSize(7815, 8105);
    // The window's font, which the controls without one of their own take.
    const QFont courier = kv::DesignFont(QStringLiteral("Courier New"), 12);
    SetFont(courier);

    TBInstruc = New<kv::TextBox>(QStringLiteral("TBInstruc"), 966, 300, 6000, 500);
    kv::EstiloInstrucciones(TBInstruc);
    TBInstruc->SetFont(kv::DesignFont(QStringLiteral("MS Sans Serif"), 13.5));
    TBInstruc->SetText(QStringLiteral("Realiza la descomposición en factores primos"));
    TBInstruc->TabIndex = 0;

    TbValor = New<kv::TextBox>(QStringLiteral("TbValor"), 933, 1300, 2125, 500);
    TbValor->SetAlignment(kv::AlignCenter);
    TbValor->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 14.25));
    TbValor->TabIndex = 1;
    TbValor->GotFocus = [this] { TbValor_GotFocus(); };

    // The ladder: one column of bars in a fixed-width font. It shows eleven
    // rows; a taller ladder (the empty template's fifteen, the solutions of
    // more than ten factors) shows a scroll bar beside them. Every row keeps
    // to one line, so that the bars stay in one column: the box grows
    // rightwards from the designed 2125 twips until the widest row, five
    // figures either side of the bar (32749), fits beside the bar.
    TbDesco = New<kv::TextBox>(QStringLiteral("TbDesco"), 933, 2100, 2370, 4000, true);
    TbDesco->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 15.75));
    TbDesco->TabIndex = 2;
    TbDesco->KeyPress = [this](int& k) { TbDesco_KeyPress(k); };
    TbDesco->KeyDown = [this](int& k, int s) { TbDesco_KeyDown(k, s); };
    TbDesco->PasteFilter = [this](int& k) { PegaTecla(k); };
    TbDesco->Validate = [this](bool& c) { TbDesco_Validate(c); };

    LbFactores = New<kv::Label>(QStringLiteral("LbFactores"), 933, 6600, 2125, 500);
    LbFactores->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 9));
    LbFactores->SetCaption(QStringLiteral("Factores primos"));
    LbFactores->TabIndex = 3;

    // The product line holds the longest product of the numbers the number
    // box takes, fourteen factors (16384 = 2^14, 24576 = 3 · 2^13): it grows
    // rightwards as far as the counters beside it let it, and downwards, so
    // that a product goes on on a second line after five factors and on a
    // third after ten; the window grows below it.
    TbFactores = New<kv::TextBox>(QStringLiteral("TbFactores"), 933, 7100, 2925, 915, true);
    TbFactores->SetLocked(true);
    TbFactores->SetFont(courier);
    TbFactores->TabIndex = 4;

    const QFont arial = kv::DesignFont(QStringLiteral("Arial"), 12);
    Command1 = kv::CreaBotonHecho(*this, {4750, 1100, 1500, 400, 5}, arial);
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 4000, 1900, 3000, 500);
    kv::EstiloRespuesta(Text1);
    Text1->SetSpoken(true);
    Text1->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 9.75));
    Text1->TabIndex = 6;
    Text1->Validate = [this](bool& c) { Text1_Validate(c); };

    // In the face of "&Hecho": "&Ver solución" does not fit its 1500 twips
    // in the window's Courier New 12.
    kv::CreaBotonesEjercicio(
        *this, Command2,
        {{0, {4750, 2700, 1300, 500, 7}}, {1, {4000, 3500, 1300, 500, 8}}, {2, {5500, 3500, 1500, 500, 9}}},
        arial);
    Command2.Click = [this](int i) { Command2_Click(i); };

    // Centred, and a little wider than designed for its text.
    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 3955, 7150, 3090, 480);
    TBResultados->SetLocked(true);
    TBResultados->SetAlignment(kv::AlignCenter);
    TBResultados->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 9));
    TBResultados->SetText(kv::ContadorRelleno(0, 0));
    TBResultados->TabIndex = 10;
}

void Form6::Form_Load()
{
    TbDesco->SetText(EscaleraVacia());
    IndiceValor = 2;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::TimerSeconds());
    kv::ColoreaBotones(Command1, Command2);
    TbValor->SetText(QString::number(kv::Draw(kv::CurrentRandom(), 100, 1)));
    Valor = kv::CInt(kv::Val(TbValor->Text())).value_or(0);
}

std::optional<std::int16_t> Form6::LeeValor()
{
    const std::optional<std::int16_t> v = kv::CInt(kv::Val(TbValor->Text()));
    if (!v)
        kv::MsgBox(QStringLiteral("El valor introducido es demasiado grande."));
    return v;
}

void Form6::LeeDescomposicion()
{
    Factores.fill(0);
    const std::vector<double> leidos = LeeFactores(TbDesco->Text());
    std::copy(leidos.begin(), leidos.end(), Factores.begin());
    TbFactores->SetText(LineaFactores(leidos));
}

void Form6::Veredicto(const QString& texto)
{
    Text1->SetText(kv::MensajeAlterno(Text1->Text(), texto));
}

void Form6::EscribeContador()
{
    TBResultados->SetText(kv::ContadorRelleno(Contador));
}

void Form6::Command1_Click()
{
    const std::optional<std::int16_t> v = LeeValor();
    if (!v)
        return;
    Valor = *v;
    LeeDescomposicion();
    FactoresCalculados = Factores;
    const Comprobacion c = Comprueba(Valor, {Factores.begin(), Factores.end()});
    if (c.resultado == Comprobacion::ProductoDistinto) {
        Veredicto(kIncorrecto);
        kv::MsgBox(MensajeProducto(c.producto, Valor));
        Contador.Fallo();
        EscribeContador();
        return;
    }
    // The pupil's factors sorted, and the right ones written over the first entries.
    std::copy(c.calculados.begin(), c.calculados.end(), FactoresCalculados.begin());
    std::copy(c.correctos.begin(), c.correctos.end(), Factores.begin());
    if (c.resultado == Comprobacion::Correcto) {
        Veredicto(kCorrecto);
        Contador.Acierto();
        EscribeContador();
        Command2[0]->SetFocus();
        return;
    }
    Veredicto(kIncorrecto);
    kv::MsgBox(MensajeFactores(c.calculados, c.correctos));
    Contador.Fallo();
    EscribeContador();
}

void Form6::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        TbValor->SetText(QString::number(kv::Draw(kv::CurrentRandom(), kLimites[std::clamp(IndiceValor, 0, 3)], 1)));
        TbValor->SetSelStart(0);
        TbValor->SetSelLength(int(TbValor->Text().size()));
        TbDesco->SetText(EscaleraVacia());
        TbFactores->SetText(QString());
        Contador.NuevoEjercicio();
        TbDesco->SetFocus();
        TbDesco->SetSelStart(0);
        break;
    case 1: // "&Borrar"
        TbDesco->SetText(EscaleraVacia());
        TbFactores->SetText(QString());
        TbDesco->SetFocus();
        break;
    case 2: { // "&Ver solución": the exercise is no longer counted
        const std::optional<std::int16_t> v = LeeValor();
        if (!v)
            return;
        Valor = *v;
        TbDesco->SetText(Solucion(Valor));
        LeeDescomposicion();
        TbFactores->SetSelStart(0);
        TbFactores->SetSelLength(int(TbFactores->Text().size()));
        Contador.TerminaEjercicio();
        TbDesco->SetFocus();
        break;
    }
    default:
        break;
    }
}

void Form6::Aplica(const Tecleo& t)
{
    if (t.pitido)
        kv::Beep();
    if (!t.Cambia())
        return;
    TbDesco->SetSelStart(t.inicio);
    TbDesco->SetSelLength(t.largo);
    TbDesco->SetSelText(t.por);
    TbDesco->SetSelStart(t.caret);
}

void Form6::PegaTecla(int& KeyAscii)
{
    // A pasted line break is a blank, as in every answer box.
    const QChar tecla = KeyAscii == kv::ascii::Return ? QChar(u' ') : kv::CharOfAscii(KeyAscii);
    KeyAscii = 0;
    if (tecla.isNull())
        return;
    Tecleo t = Teclea(TbDesco->Text(), TbDesco->SelStart(), tecla);
    t.pitido = false;
    Aplica(t);
}

void Form6::TbDesco_KeyPress(int& KeyAscii)
{
    if (std::exchange(rechazaRetroceso_, false)) {
        KeyAscii = 0;
        return;
    }
    // Copy goes to the box.
    if (KeyAscii == 3)
        return;
    // Every other control character (cut, undo, redo) changes nothing.
    if (KeyAscii < 32 && KeyAscii != kv::ascii::Back && KeyAscii != kv::ascii::Return) {
        KeyAscii = 0;
        return;
    }
    const QChar tecla = KeyAscii == kv::ascii::Back ? QChar(u'\b') : KeyAscii == kv::ascii::Return ? QChar(u'\r')
                                                                                                  : kv::CharOfAscii(KeyAscii);
    KeyAscii = 0;
    if (tecla.isNull())
        return;
    Aplica(Teclea(TbDesco->Text(), TbDesco->SelStart(), tecla));
}

void Form6::TbDesco_KeyDown(int& KeyCode, int Shift)
{
    const bool ctrlOAlt = Shift & (kv::CtrlMask | kv::AltMask);
    switch (KeyCode) {
    case kv::keys::Delete:
        // Ctrl+Delete would delete a word: refused.
        if (!ctrlOAlt)
            Aplica(Suprime(TbDesco->Text(), TbDesco->SelStart()));
        KeyCode = 0;
        break;
    case kv::keys::Back:
        // Ctrl+Backspace would delete a word and Alt+Backspace undo.
        if (ctrlOAlt) {
            rechazaRetroceso_ = !(Shift & kv::AltMask);
            KeyCode = 0;
        }
        break;
    default:
        // The box's own Ctrl+letter commands (cut, undo, redo, word
        // deletion) never run: the character of a Ctrl+letter still comes
        // to TbDesco_KeyPress, which refuses it. Pasting is the box's.
        if ((Shift & kv::CtrlMask) && KeyCode >= kv::keys::A && KeyCode <= kv::keys::Z)
            KeyCode = 0;
        break;
    }
}

void Form6::MnuOpcValLis_Click(int Index)
{
    MnuOpcValLis.CheckOnly(Index);
    IndiceValor = Index;
}

void Form6::MnuOpcInt_Click()
{
    const double v = kv::Val(kv::InputBox(QStringLiteral("Introduzca valor a descomponer: "),
                                          QStringLiteral("Introducir valor")));
    if (v == 0 || std::fabs(v) > kMaximoIntroducido)
        return;
    Valor = std::int16_t(std::nearbyint(std::fabs(v)));
    TbValor->SetText(QString::number(Valor));
    TbDesco->SetText(EscaleraVacia());
}

void Form6::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form6::TbValor_GotFocus()
{
    TbValor->SetSelStart(0);
    TbValor->SetSelLength(int(TbValor->Text().size()));
}

void Form6::TbDesco_Validate(bool&)
{
    LeeDescomposicion();
}

void Form6::Text1_Validate(bool&)
{
    const double v = kv::Val(Text1->Text());
    if (v > 1 && v < 2000)
        Valor = std::int16_t(std::nearbyint(v));
    else
        Text1->SetText(QString::number(Valor));
}

} // namespace kalvori4
