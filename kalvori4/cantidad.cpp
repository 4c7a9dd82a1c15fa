/*
 * Runs the fraction-of-a-quantity exercise window. Design lays out the fraction, the quantity, the
 * answer box, the buttons and the Opciones menu, and wires their handlers. Form_Load seeds the
 * random source, starts the counter and draws the first exercise. Numerador, Denominador and
 * Cantidad are the shared state: GeneraFraccionCantidad and the two Introducir menu items write
 * them and refresh the boxes and the sentence, while the check and the solution read them.
 * Contador records checks, new exercises and shown solutions, and TBResultados shows it after each
 * check; Form_KeyDown and Form_KeyPress share teclaConsumida_ so a shortcut's character is
 * dropped.
 */
#include "kalvori4/cantidad.h"

#include "common/core/keycodes.h"
#include "common/core/letras.h"
#include "common/core/text.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "common/services.h"
#include "kalvori4/core/cantidad.h"

namespace kalvori4 {

namespace {
// Key code that Form_KeyDown compares, with Ctrl or Alt held, to move focus to the answer box.
constexpr int TeclaR = 82;
} // namespace

Form8::Form8(kv::Program& program) : Form(program)
{
    // The menu array gets its object name in the constructor; its items are only added in Design.
    MnuOpcDenLis.Name = QStringLiteral("MnuOpcDenLis");
}

void Form8::Design()
{
    SetCaption(QStringLiteral("Fracción de una cantidad"));
    // As wide as the answer box needs (below).
    SetClientSize(6250, 7800);
    // The form previews keys, which Form_KeyDown and Form_KeyPress act on.
    KeyPreview = true;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcDen = NewItem(MnuOpc, QStringLiteral("MnuOpcDen"), QStringLiteral("Denominador"));
    // Item 0 starts checked, matching IndiceDenominador = 0 as set in Form_Load.
    MnuOpcDenLis.Add(0, MnuOpcDen, QStringLiteral("&Hasta 10"))->SetChecked(true);
    MnuOpcDenLis.Add(1, MnuOpcDen, QStringLiteral("&Hasta 20"));
    MnuOpcDenLis.Click = [this](int Index) { MnuOpcDenLis_Click(Index); };
    MnuOpcLee = NewItem(MnuOpc, QStringLiteral("MnuOpcLee"), QStringLiteral("&Leer fracción"), QStringLiteral("F1"));
    MnuOpcLee->Click = [this] { MnuOpcLee_Click(); };
    MnuOpcFrac = NewItem(MnuOpc, QStringLiteral("MnuOpcFrac"), QStringLiteral("Introducir &fracción"), QStringLiteral("F2"));
    MnuOpcFrac->Click = [this] { MnuOpcFrac_Click(); };
    MnuOpcCan = NewItem(MnuOpc, QStringLiteral("MnuOpcCan"), QStringLiteral("Introducir cantidad"), QStringLiteral("F3"));
    MnuOpcCan->Click = [this] { MnuOpcCan_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt-F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1000, 100, 3000, 500);
    Text1->SetText(QStringLiteral("CALCULA"));
    Text1->SetLocked(true);
    Text1->SetAlignment(kv::AlignCenter);
    Text1->SetTabStop(false);
    Text1->SetFont(kv::Arial(18, true));
    Text1->TabIndex = 0;

    // The tab order: numerator, denominator, "de", quantity, "=", answer.
    // The three boxes hold the five digits of the largest value the input
    // boxes take (32767), centred where the design puts them, between "de"
    // and "=" for the quantity.
    constexpr int ancho = 1160;
    const struct {
        int left, top, height;
    } cajas[3] = {{700 - ancho / 2, 900, 500}, {700 - ancho / 2, 1430, 525}, {2500 - ancho / 2, 1165, 525}};
    // Worked centres: left = 700 - 580 = 120, so the numerator and denominator span 120 to 1280,
    // and the quantity spans 1920 to 3080, just left of "=" at 3100.
    for (int i = 0; i < 3; ++i) {
        kv::TextBox* t = Text2.Add(i, New<kv::TextBox>(QStringLiteral("Text2"), cajas[i].left, cajas[i].top, ancho,
                                                       cajas[i].height));
        t->SetAlignment(kv::AlignCenter);
        t->SetFont(kv::Arial(18));
        t->SetLocked(true);
    }
    Text2[0]->TabIndex = 1;
    Text2[1]->TabIndex = 2;
    Line1 = New<kv::Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    // The bar lies at 1425, between the numerator's bottom (900 + 500 = 1400) and the
    // denominator's top at 1430, and is as wide as both boxes.
    Line1->SetPoints(cajas[0].left, 1425, cajas[0].left + ancho, 1425);
    Line1->SetBorderWidth(5);
    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 1300, 1165, 600, 495);
    Text3->SetText(QStringLiteral("de"));
    Text3->SetLocked(true);
    Text3->SetAlignment(kv::AlignCenter);
    Text3->TabIndex = 3;
    // The quantity gets tab index 4 only after "de" takes 3, so it follows "de" in the order.
    Text2[2]->TabIndex = 4;
    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 3100, 1165, 600, 525);
    Text5->SetText(QStringLiteral("="));
    Text5->SetLocked(true);
    Text5->SetAlignment(kv::AlignCenter);
    Text5->TabIndex = 5;
    // The answer box holds the widest solution "&Ver solución" writes: the
    // nine digits of 32767 × 32767 ÷ 2, with typed values at their largest.
    Text6 = New<kv::TextBox>(QStringLiteral("Text6"), 4000, 1165, 1965, 525);
    Text6->SetFont(kv::Arial(18));
    Text6->TabIndex = 6;
    // Text6_KeyPress also lets Enter run the check.
    Text6->KeyPress = [this](int& KeyAscii) { Text6_KeyPress(KeyAscii); };
    Text6->Pasted = [this] { BorraVeredicto(); };

    // The sentence of typed values at their largest takes three lines.
    TbTexto = New<kv::TextBox>(QStringLiteral("TbTexto"), 500, 2500, 5250, 645, true);
    TbTexto->SetLocked(true);
    TbTexto->SetBackColor(kv::colors::Highlight);
    TbTexto->SetForeColor(kv::colors::HighlightText);
    TbTexto->SetTabStop(false);
    TbTexto->SetSpoken(true);

    // Command1 is the check button; Enter in the answer box reaches the same Command1_Click.
    Command1 = kv::CreaBotonHecho(*this, {1750, 3200, 1500, 495, 7});
    Command1->Click = [this] { Command1_Click(); };

    Text7 = New<kv::TextBox>(QStringLiteral("Text7"), 1500, 3900, 2000, 495);
    kv::EstiloRespuesta(Text7);
    Text7->SetTabStop(false);

    // Command2 index 0 draws a new exercise, 1 empties the answer and 2 shows the solution (see
    // Command2_Click); left to right on screen the indices run 1, 0, 2.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {125, 4600, 1500, 500, 9}},
                              {0, {1750, 4600, 1500, 500, 8}},
                              {2, {3375, 4600, 1500, 500, 10}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 1000, 7000, 3000, 495);
    // Starts at zero exercises and zero errors, before Form_Load opens the first exercise.
    TBResultados->SetText(kv::ContadorRelleno(0, 0));
    TBResultados->SetLocked(true);
    TBResultados->SetAlignment(kv::AlignCenter);
    TBResultados->SetTabStop(false);
    TBResultados->TabIndex = 11;
    TbTexto->TabIndex = 12;
    Text7->TabIndex = 13;
}

void Form8::Form_Load()
{
    // Seeded from the clock before GeneraFraccionCantidad makes the first draw.
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    Contador.NuevoEjercicio();
    // Each load starts with denominators up to 10.
    IndiceDenominador = 0;
    // Loaded before GeneraFraccionCantidad builds the first sentence in words.
    kv::CargaPalabras();
    GeneraFraccionCantidad();
}

void Form8::GeneraFraccionCantidad()
{
    kv::RandomSource& rnd = kv::CurrentRandom();
    Numerador = std::int16_t(kv::Draw(rnd, 10, 1));
    Denominador = std::int16_t(IndiceDenominador == 0 ? kv::Draw(rnd, 9, 2) : kv::Draw(rnd, 19, 2));
    Cantidad = std::int16_t(kv::Draw(rnd, 10, 1) * Denominador);
    Text2[0]->SetText(QString::number(Numerador));
    Text2[1]->SetText(QString::number(Denominador));
    Text2[2]->SetText(QString::number(Cantidad));
    TbTexto->SetText(FraseCantidad(Numerador, Denominador, Cantidad));
}

void Form8::Command1_Click()
{
    // The expected value is computed afresh from the current fields, so menu edits made since the
    // draw are taken into account.
    if (CantidadCorrecta(Text6->Text(), SolucionCantidad(Cantidad, Numerador, Denominador))) {
        Text7->SetText(QStringLiteral("resultado correcto"));
        Contador.Acierto();
        TBResultados->SetText(kv::ContadorRelleno(Contador));
        // A right answer moves focus to the new-exercise button; a wrong one leaves focus in the
        // highlighted answer box for another try.
        Command2[0]->SetFocus();
    } else {
        Text7->SetText(QStringLiteral("Resultado incorrecto"));
        Contador.Fallo();
        TBResultados->SetText(kv::ContadorRelleno(Contador));
        kv::Resalta(Text6);
        Text6->SetFocus();
    }
}

void Form8::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        // Empties the answer and the verdict, draws, then opens a new exercise in the counter.
        Text6->SetText(QString());
        Text7->SetText(QString());
        GeneraFraccionCantidad();
        Text6->SetFocus();
        Contador.NuevoEjercicio();
        break;
    case 1:
        Text6->SetText(QString());
        Text7->SetText(QString());
        Text6->SetFocus();
        break;
    case 2:
        // Shows the truncated text of the solution, then ends the exercise in the counter;
        // CantidadCorrecta accepts that same text if it is checked.
        Text6->SetText(TextoSolucionCantidad(SolucionCantidad(Cantidad, Numerador, Denominador)));
        Contador.TerminaEjercicio();
        kv::Resalta(Text6);
        Text6->SetFocus();
        break;
    }
}

void Form8::MnuOpcDenLis_Click(int Index)
{
    if (Index != IndiceDenominador) {
        // With two items, an Index that differs from the current choice can only be the other one,
        // so 1 - IndiceDenominador equals Index.
        IndiceDenominador = std::int16_t(1 - IndiceDenominador);
        MnuOpcDenLis.CheckOnly(Index);
    }
    // A new exercise is drawn even when the choice is unchanged.
    Command2_Click(0);
}

void Form8::MnuOpcLee_Click()
{
    // kv::MensajeAlterno receives the text now shown and the current sentence, and its result
    // replaces the text.
    TbTexto->SetText(kv::MensajeAlterno(TbTexto->Text(), FraseCantidad(Numerador, Denominador, Cantidad)));
}

bool Form8::PideValor(const QString& titulo, const QString& pregunta, int actual, int minimo, std::int16_t& valor)
{
    // The input box opens showing the current value, and LeeValorIntroducido reads the answer
    // against the given minimum.
    const ValorIntroducido v = LeeValorIntroducido(kv::InputBox(pregunta, titulo, QString::number(actual)), minimo);
    // Only a too-large value is explained; empty, cancelled or too-small answers return false
    // silently.
    if (v.estado == ValorIntroducido::DemasiadoGrande)
        kv::MsgBox(QStringLiteral("El valor introducido es demasiado grande."), kv::mb::OKOnly);
    if (v.estado != ValorIntroducido::Valido)
        return false;
    valor = v.valor;
    return true;
}

bool Form8::AceptaDivisionInexacta()
{
    return kv::MsgBox(QStringLiteral("La división de la cantidad entre el denominador no es exacta ¿desea continuar?"),
                      kv::mb::YesNo | kv::mb::Exclamation)
           == kv::mb::Yes;
}

void Form8::MnuOpcCan_Click()
{
    std::int16_t q = 0;
    if (!PideValor(QStringLiteral("Introducir cantidad"), QStringLiteral("Introduzca la cantidad:"), Cantidad, 0, q))
        return;
    // Denominador is never below 2 (drawn from 2, typed with minimum 2), so the remainder never
    // divides by zero. A quantity of 30 over 4 leaves 2, so the user is asked first.
    if (q % Denominador > 0 && !AceptaDivisionInexacta())
        return;
    // The answer box and the verdict are left as they are; the next check uses the new quantity.
    Cantidad = q;
    Text2[2]->SetText(QString::number(Cantidad));
    TbTexto->SetText(FraseCantidad(Numerador, Denominador, Cantidad));
}

void Form8::MnuOpcFrac_Click()
{
    const QString titulo = QStringLiteral("Introducir fracción");
    std::int16_t n = 0, d = 0;
    // Both terms are asked before either changes, so cancelling at the denominator also keeps the
    // old numerator.
    if (!PideValor(titulo, QStringLiteral("Introduzca el numerador de la fracción:"), Numerador, 0, n))
        return;
    if (!PideValor(titulo, QStringLiteral("Introduzca el denominador de la fracción:"), Denominador, 2, d))
        return;
    // Exactness is tested with the new denominator d against the current quantity.
    if (Cantidad % d > 0 && !AceptaDivisionInexacta())
        return;
    Numerador = n;
    Denominador = d;
    Text2[0]->SetText(QString::number(Numerador));
    Text2[1]->SetText(QString::number(Denominador));
    TbTexto->SetText(FraseCantidad(Numerador, Denominador, Cantidad));
}

void Form8::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form8::Form_KeyDown(int& KeyCode, int Shift)
{
    // Cleared on every key down, so a flag from an earlier key never eats a later character.
    teclaConsumida_ = false;
    // Ctrl+R or Alt+R (either modifier, with others allowed) moves focus to the answer box.
    if (KeyCode == TeclaR && (Shift & (kv::CtrlMask | kv::AltMask))) {
        Text6->SetFocus();
        KeyCode = 0;
        // Its character (Ctrl+R) goes nowhere either.
        teclaConsumida_ = true;
    }
}

void Form8::Form_KeyPress(int& KeyAscii)
{
    // Drops the character that follows a consumed shortcut, then clears the flag for the next key.
    if (teclaConsumida_)
        KeyAscii = 0;
    teclaConsumida_ = false;
}

void Form8::BorraVeredicto()
{
    Text7->SetText(QString());
}

void Form8::Text6_KeyPress(int& KeyAscii)
{
    BorraVeredicto();
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void Form8::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    Q_UNUSED(Cancel);
    Q_UNUSED(UnloadMode);
    // Cancel is left untouched, so closing is never refused; only the counter is reset.
    Contador.PonACero();
}

} // namespace kalvori4
