/*
 * Builds and drives the column exercise window for a sum or a subtraction. VentanaCuenta::Design
 * creates the menu and controls and binds each event to a handler. Form_Load seeds the random
 * generator, fills the digits menu, lets the derived class set its own number options through
 * CargaNumero, and draws the first exercise with NuevaCuenta. Drawing, formatting, checking, the
 * solution and operand entry are virtual: VentanaCuentaEntera works with 32-bit whole numbers and
 * VentanaCuentaDecimal with doubles. Operand entry passes the typed reply to DecideEntrada, and
 * the window carries out the action it returns. Contador is updated by the check and the exercise
 * buttons and shown in the counter box.
 */
#include "components/sumas/windows/ventanacuenta.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "common/keys.h"
#include "common/program.h"
#include "components/sumas/core/columna.h"
#include "components/sumas/core/entrada.h"

namespace kv::sumas {

// ============================================================ VentanaCuenta

VentanaCuenta::VentanaCuenta(Program& program, DisenoCuenta diseno)
    : Form(program), diseno_(std::move(diseno))
{
    // The array is constructed without a name, so it is named here, before Design adds its first
    // item.
    MnuOpcCifLis.Name = QStringLiteral("MnuOpcCifLis");
}

void VentanaCuenta::Design()
{
    SetCaption(diseno_.caption);

    // The menu first, so that the inner area is measured below it.
    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCif = NewItem(MnuOpc, QStringLiteral("MnuOpcCif"), QStringLiteral("&Cifras"));
    // Only index 0 (one digit) exists after design. Form_Load loads indices 1 to 6, so index i
    // means i + 1 digits.
    MnuOpcCifLis.Add(0, MnuOpcCif, QStringLiteral("&1"));
    MnuOpcCifLis.Click = [this](int Index) { MnuOpcCifLis_Click(Index); };
    // Hook for the kind of number. VentanaCuentaDecimal adds its "&Decimales" submenu here, so
    // that submenu sits between "&Cifras" and the entry items.
    DisenaMenusNumero();
    // Both entry items are kept privately and handed to derived classes through ItemEntrada.
    // VentanaCuentaDecimal replaces these Click handlers after this Design returns.
    entrada1_ = NewItem(MnuOpc, diseno_.nombreEntrada1, diseno_.textoEntrada1, QStringLiteral("F2"));
    entrada1_->Click = [this] { IntroduceOperando(CualOperando::Primero); };
    entrada2_ = NewItem(MnuOpc, diseno_.nombreEntrada2, diseno_.textoEntrada2, QStringLiteral("F3"));
    entrada2_->Click = [this] { IntroduceOperando(CualOperando::Segundo); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), diseno_.textoSalir);
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    SetClientSize(diseno_.clientWidth, diseno_.clientHeight);

    // The instruction box discards every key it gets (Text1_KeyPress); it is
    // read-only so that keys that type nothing (Delete) cannot edit it either.
    // Its font and alignment come before its text, which is laid out once.
    Text1 = New<TextBox>(QStringLiteral("Text1"), 500, 500, 4000, 495);
    Text1->SetLocked(true);
    Text1->SetAlignment(AlignCenter);
    Text1->SetBorderStyle(0);
    if (diseno_.instruccionResaltada) {
        Text1->SetBackColor(colors::Highlight);
        Text1->SetForeColor(colors::HighlightText);
    }
    Text1->SetFont(Arial(14.25));
    Text1->SetText(InstruccionCuenta(diseno_.cuenta));
    Text1->TabIndex = 0;
    Text1->KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };

    // Text2[0] goes at top 1500 and Text2[1] at 2000. The width 3500 - izquierdaCifras keeps the
    // right edge at 3500; with the default left edge of 1500 the boxes are 2000 wide. That way the
    // digits of both operands and of the answer line up on the right.
    for (int i = 0; i < 2; ++i) {
        TextBox* t = Text2.Add(i, New<TextBox>(QStringLiteral("Text2"), diseno_.izquierdaCifras, 1500 + 500 * i,
                                                          3500 - diseno_.izquierdaCifras, 495));
        t->SetAlignment(AlignRight);
        t->SetLocked(true);
        // Tab skips the operand boxes, and any key typed in them is passed on by Text2_KeyPress to
        // the answer box's rule.
        t->SetTabStop(false);
        t->SetHideSelection(false);
        t->SetFont(DesignFont(diseno_.fuenteOperandos, diseno_.puntosOperandos));
        t->TabIndex = 1 + i;
    }
    Text2.KeyPress = [this](int Index, int& KeyAscii) { Text2_KeyPress(Index, KeyAscii); };

    // With the defaults, the sign spans 1000 to 1500 and ends where the digit boxes start.
    Label1 = New<Label>(QStringLiteral("Label1"), 1000, 2000, diseno_.anchoSigno, 495);
    Label1->SetCaption(SignoCuenta(diseno_.cuenta));
    Label1->SetFont(Arial(12));

    // It has the same left edge and width as the operand boxes and sits under them at 2500, so the
    // answer's columns fall under the operands' columns.
    Text3 = New<TextBox>(QStringLiteral("Text3"), diseno_.izquierdaCifras, 2500, 3500 - diseno_.izquierdaCifras, 495);
    Text3->SetAlignment(AlignRight);
    Text3->SetHideSelection(false);
    Text3->SetFont(Arial(12));
    Text3->TabIndex = 3;
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };
    Text3->KeyDown = [this](int& KeyCode, int Shift) { Text3_KeyDown(KeyCode, Shift); };
    Text3->KeyUp = [this](int& KeyCode, int Shift) { Text3_KeyUp(KeyCode, Shift); };

    // The last value of each rectangle continues the TabIndex sequence: the check button is 4, the
    // verdict box 5, the three exercise buttons 6 to 8 and the counter box 9.
    Command1 = CreaBotonHecho(*this, {1750, 3500, 1500, 495, 4}, Arial(9.75));
    Command1->Click = [this] { Command1_Click(); };

    Text4 = New<TextBox>(QStringLiteral("Text4"), 1500, 4000, 2000, 495);
    Text4->SetLocked(true);
    Text4->SetAlignment(AlignCenter);
    Text4->SetBorderStyle(0);
    Text4->SetHideSelection(false);
    Text4->SetFont(Arial(9.75));
    Text4->TabIndex = 5;

    // Index 0 is "&Continuar", 1 is "&Borrar" and 2 is "&Ver solución", as Command2_Click handles
    // them.
    CreaBotonesEjercicio(*this, Command2,
                         {{0, {1750, 4500, 1500, 495, 6}}, {1, {1750, 5000, 1500, 495, 7}}, {2, {1750, 5500, 1500, 495, 8}}},
                         Arial(9.75));
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    // Its name comes from the design, so it appears as Text5 or tbResultados. The zero counters
    // shown here are written again only after the first check.
    contadores_ = New<TextBox>(diseno_.nombreContador, 1000, 6500, 3000, 495);
    contadores_->SetLocked(true);
    contadores_->SetAlignment(AlignCenter);
    contadores_->SetBorderStyle(0);
    contadores_->SetFont(Arial(12));
    contadores_->SetText(ContadorRelleno(0, 0));
    contadores_->TabIndex = 9;
}

// Reads through the QPointer, so it yields null once the item has been destroyed.
MenuItem* VentanaCuenta::ItemEntrada(CualOperando cual) const
{
    return cual == CualOperando::Primero ? entrada1_.data() : entrada2_.data();
}

void VentanaCuenta::Form_Load()
{
    // Seeded before anything is drawn, so the first exercise already uses the clock-based seed.
    Randomize(ClockSeed(Time()));
    ColoreaBotones(Command1, Command2);
    // Index i gets caption i + 1, so items "&2" to "&7" join the "&1" made in Design. Load may
    // return null, and such an index is left without a caption.
    for (int i = 1; i <= 6; ++i) {
        if (MenuItem* item = MnuOpcCifLis.Load(i))
            item->SetCaption(QStringLiteral("&%1").arg(i + 1));
    }
    // cifrasIniciales must lie in 1 to 7, since it picks item NumCifras - 1. With the default 4,
    // item 3 ("&4") is checked.
    NumCifras = std::int16_t(diseno_.cifrasIniciales);
    MnuOpcCifLis[NumCifras - 1]->SetChecked(true);
    Contador.PonACero();
    Contador.NuevoEjercicio();
    // CargaNumero runs before NuevaCuenta, so the decimal variant has its decimals menu and count
    // set before the first draw reads them.
    CargaNumero();
    NuevaCuenta();
}

// Index 0 to 6 stands for 1 to 7 digits. The new size takes effect at once with a fresh exercise,
// and the counter is not told of a new exercise.
void VentanaCuenta::MnuOpcCifLis_Click(int Index)
{
    MnuOpcCifLis.CheckOnly(Index);
    NumCifras = std::int16_t(Index + 1);
    NuevaCuenta();
}

void VentanaCuenta::MnuOpcSal_Click()
{
    Salir(*this);
}

void VentanaCuenta::NuevaCuenta()
{
    // SorteaOperandos must run before TextoOperando, which formats the freshly drawn values.
    SorteaOperandos();
    Text3->SetText(QString());
    Text2[0]->SetText(TextoOperando(CualOperando::Primero));
    Text2[1]->SetText(TextoOperando(CualOperando::Segundo));
    Command2[0]->SetEnabled(true);
    Resalta(Text2[0]);
    Resalta(Text2[1]);
}

void VentanaCuenta::MuestraOperandoIntroducido(CualOperando cual)
{
    Text3->SetText(QString());
    // Only the typed operand's box is rewritten; the verdict box keeps its text.
    TextBox* caja = CajaOperando(cual);
    caja->SetText(TextoOperando(cual));
    Resalta(caja);
    Command2[0]->SetEnabled(true);
}

void VentanaCuenta::Command1_Click()
{
    // The instruction loses its highlight colours at the first check.
    if (diseno_.instruccionResaltada) {
        Text1->SetBackColor(contadores_->BackColor());
        Text1->SetForeColor(contadores_->ForeColor());
    }

    // A right answer enables and focuses "&Continuar" and counts a hit. A wrong one counts a miss
    // and returns the focus to the answer. Where the design asks for it, a wrong answer also
    // disables "&Continuar", which a later right answer or "&Ver solución" enables again.
    const bool correcto = RespuestaCorrecta(Text3->Text());
    Text4->SetText(VeredictoCuenta(correcto));
    Resalta(Text4);
    if (correcto) {
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        if (diseno_.falloDesactivaContinuar)
            Command2[0]->SetEnabled(false);
        Contador.Fallo();
        Text3->SetFocus();
    }
    // Written after either outcome, so the box shows the counts just updated.
    EscribeContadores();
}

void VentanaCuenta::EscribeContadores()
{
    contadores_->SetText(ContadorRelleno(Contador));
}

void VentanaCuenta::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // The counter registers a new exercise here, after the new operands are shown. Changing
        // the digit count draws a new exercise without this call.
        NuevaCuenta();
        Text3->SetFocus();
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        Text3->SetText(QString());
        Text3->SetFocus();
        break;
    case 2: // "&Ver solución"
        // Shows the solution in the answer box and re-enables "&Continuar" even if a wrong check
        // disabled it. It then tells the counter the exercise is over.
        Text3->SetText(TextoSolucion());
        Resalta(Text3);
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        Contador.TerminaEjercicio();
        break;
    // Any other index is ignored.
    default:
        break;
    }
}

void VentanaCuenta::Text1_KeyPress(int& KeyAscii)
{
    // The key goes to the answer box's rule (Enter checks) and is dropped.
    Text3->SetFocus();
    Text3_KeyPress(KeyAscii);
    // The key is cleared only after Text3_KeyPress has seen it, so Enter still checks the answer.
    KeyAscii = 0;
}

void VentanaCuenta::Text2_KeyPress(int, int& KeyAscii)
{
    // The operand boxes route their keys exactly as the instruction box does, so the box index is
    // not needed.
    Text1_KeyPress(KeyAscii);
}

void VentanaCuenta::Text3_KeyPress(int& KeyAscii)
{
    // VentanaCuentaDecimal overrides this to do nothing. In that case, keys typed in the
    // instruction or operand boxes only move the focus.
    EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void VentanaCuenta::Text3_KeyUp(int& KeyCode, int)
{
    if (RetrocedeConTecla(KeyCode) && Text3->SelStart() > 0)
        Text3->SetSelStart(Text3->SelStart() - 1);
}

// ====================================================== VentanaCuentaEntera

void VentanaCuentaEntera::Design()
{
    VentanaCuenta::Design();
    // Taken after the base Design, which creates the counter box.
    Text5 = CajaContadores();
}

void VentanaCuentaEntera::SorteaOperandos()
{
    // Draws from the generator seeded in Form_Load, with NumCifras digits per operand.
    const OperandosEnteros o = SorteaCuenta(CurrentRandom(), Diseno().cuenta, NumCifras);
    Operando1 = o.Operando1;
    Operando2 = o.Operando2;
}

QString VentanaCuentaEntera::TextoOperando(CualOperando cual) const
{
    // Formatted from the stored integer. MuestraColumna later reads these texts back from the
    // boxes.
    return FormateaNumero(cual == CualOperando::Primero ? Operando1 : Operando2);
}

bool VentanaCuentaEntera::RespuestaCorrecta(const QString& respuesta) const
{
    return EsResultadoCorrecto(Diseno().cuenta, Operandos(), respuesta);
}

QString VentanaCuentaEntera::TextoSolucion() const
{
    return sumas::TextoSolucion(Diseno().cuenta, Operandos());
}

bool VentanaCuentaEntera::RetrocedeConTecla(int KeyCode) const
{
    return TeclaRetrocedeCursor(KeyCode, false);
}

void VentanaCuentaEntera::IntroduceOperando(CualOperando cual)
{
    const Cuenta cuenta = Diseno().cuenta;
    // A subtraction asks again when the pupil does not confirm a minuend
    // below the subtrahend.
    for (;;) {
        const QString respuesta = InputBox(PeticionEntrada(), TituloEntrada(cuenta, cual, false));
        // InputBox waits for the reply, and the window may have been closed in the meantime.
        // Nothing is touched once the window is unloaded.
        if (!IsLoaded())
            return;
        // Decided against the current operands. An empty reply gives Nada, and a non-numeric one
        // gives Pitido for a sum and Nada for a subtraction. A value out of range, or an
        // overflowing sum, gives Aviso.
        const DecisionEntera d = DecideEntrada(cuenta, cual, Operandos(), respuesta);
        switch (d.accion) {
        case AccionEntrada::Nada:
            return;
        case AccionEntrada::Pitido:
            Beep();
            return;
        case AccionEntrada::Aviso:
            MsgBox(d.texto, mb::OKOnly, d.titulo);
            return;
        case AccionEntrada::Pregunta:
            // "No" goes back to the input box. "Yes" stores the reply once the window is known to
            // be still loaded; the decision already holds the typed value in nuevos.
            if (MsgBox(d.texto, mb::YesNo, d.titulo) != mb::Yes)
                continue;
            if (!IsLoaded())
                return;
            break;
        case AccionEntrada::Guarda:
            break;
        }
        // Only Guarda and a confirmed Pregunta reach this point.
        Operando1 = d.nuevos.Operando1;
        Operando2 = d.nuevos.Operando2;
        MuestraOperandoIntroducido(cual);
        return;
    }
}

void VentanaCuentaEntera::Text3_KeyDown(int& KeyCode, int)
{
    if (KeyCode == keys::Shift)
        MuestraColumna(PosicionPista(TeclaPista::Mayusculas, Text3->SelStart()));
    else if (KeyCode == keys::Control)
        MuestraColumna(PosicionPista(TeclaPista::Control, Text3->SelStart()));
}

void VentanaCuentaEntera::MuestraColumna(int Posicion)
{
    // The hint is built from the texts shown in the boxes, so it depends on how TextoOperando
    // formatted them rather than on Operando1 and Operando2.
    Text4->SetText(TextoPista(Diseno().cuenta, Text2[0]->Text(), Text2[1]->Text(), Text3->Text(), Posicion));
    Resalta(Text4);
}

// ===================================================== VentanaCuentaDecimal

namespace {

// Applied to the design before the base constructor stores it. Design and Command1_Click therefore
// see these flags cleared, whatever the program passed.
DisenoCuenta ConNumeroDecimal(DisenoCuenta diseno)
{
    diseno.instruccionResaltada = false;
    diseno.falloDesactivaContinuar = false;
    return diseno;
}

} // namespace

VentanaCuentaDecimal::VentanaCuentaDecimal(Program& program, DisenoCuenta diseno)
    : VentanaCuenta(program, ConNumeroDecimal(std::move(diseno)))
{
    // Named here as well, before DisenaMenusNumero adds its first item during Design.
    MnuOpcDeCLis.Name = QStringLiteral("MnuOpcDeCLis");
}

void VentanaCuentaDecimal::Design()
{
    VentanaCuenta::Design();
    tbResultados = CajaContadores();
    // Design has bound F2 and F3 to IntroduceOperando. Here the items are exposed under these
    // names, and their Click handlers are rebound to the named slots, which make the same call.
    MnuOpcIn1 = ItemEntrada(CualOperando::Primero);
    MnuOpcIn2 = ItemEntrada(CualOperando::Segundo);
    MnuOpcIn1->Click = [this] { MnuOpcIn1_Click(); };
    MnuOpcIn2->Click = [this] { MnuOpcIn2_Click(); };
}

void VentanaCuentaDecimal::DisenaMenusNumero()
{
    MnuOpcDec = NewItem(MnuOpc, QStringLiteral("MnuOpcDec"), QStringLiteral("&Decimales"));
    // Only index 0 (no decimals) exists after design; CargaNumero loads the rest.
    MnuOpcDeCLis.Add(0, MnuOpcDec, QStringLiteral("&0"));
    MnuOpcDeCLis.Click = [this](int Index) { MnuOpcDeCLis_Click(Index); };
}

void VentanaCuentaDecimal::CargaNumero()
{
    // Indices 1 to 6 get captions "&1" to "&6", so an index is the number of decimals itself,
    // unlike in the digits menu.
    for (int i = 1; i <= 6; ++i) {
        if (MenuItem* item = MnuOpcDeCLis.Load(i))
            item->SetCaption(QStringLiteral("&%1").arg(i));
    }
    // Every load starts at two decimals, whatever was checked before, and checks item "&2".
    NumDecimales = 2;
    MnuOpcDeCLis[NumDecimales]->SetChecked(true);
}

void VentanaCuentaDecimal::MnuOpcDeCLis_Click(int Index)
{
    MnuOpcDeCLis.CheckOnly(Index);
    // The index is the decimal count directly, and the new exercise uses it at once.
    NumDecimales = std::int16_t(Index);
    NuevaCuenta();
}

void VentanaCuentaDecimal::SorteaOperandos()
{
    const OperandosDecimales o = SorteaCuentaDecimal(CurrentRandom(), Diseno().cuenta, NumCifras, NumDecimales);
    Operando1 = o.Operando1;
    Operando2 = o.Operando2;
}

QString VentanaCuentaDecimal::TextoOperando(CualOperando cual) const
{
    // Both texts come from one call because the comma alignment depends on both operands; the one
    // not asked for is dropped.
    const TextosOperandos t = TextosCuenta(Operandos());
    return cual == CualOperando::Primero ? t.Operando1 : t.Operando2;
}

bool VentanaCuentaDecimal::RespuestaCorrecta(const QString& respuesta) const
{
    return EsResultadoCorrecto(Diseno().cuenta, Operandos(), respuesta);
}

QString VentanaCuentaDecimal::TextoSolucion() const
{
    return sumas::TextoSolucion(Diseno().cuenta, Operandos());
}

bool VentanaCuentaDecimal::RetrocedeConTecla(int KeyCode) const
{
    return TeclaRetrocedeCursor(KeyCode, true);
}

void VentanaCuentaDecimal::IntroduceOperando(CualOperando cual)
{
    const Cuenta cuenta = Diseno().cuenta;
    // The reply is asked for only once, since nothing here loops back to the input box. With the
    // decimal flag set, the title is the operation's name.
    const QString respuesta = InputBox(PeticionEntrada(), TituloEntrada(cuenta, cual, true));
    if (!IsLoaded())
        return;
    // In a subtraction, a typed value that would leave the minuend smaller is stored with the
    // operands swapped. For example, 1 typed as minuend against 5.5 and 2.25 gives 2.25 and 1.
    const DecisionDecimal d = DecideEntrada(cuenta, cual, Operandos(), respuesta);
    switch (d.accion) {
    case AccionEntrada::Aviso:
        MsgBox(d.texto, mb::OKOnly, d.titulo);
        return;
    case AccionEntrada::Guarda:
        break;
    case AccionEntrada::Nada:
    case AccionEntrada::Pitido:
    case AccionEntrada::Pregunta: // decimal entries neither beep nor ask
        return;
    }
    // A subtraction may have swapped its operands, and the comma alignment
    // depends on both: both boxes are written again.
    Operando1 = d.nuevos.Operando1;
    Operando2 = d.nuevos.Operando2;
    // Besides the answer, this also empties the verdict box. Unlike MuestraOperandoIntroducido, it
    // leaves "&Continuar" as it is.
    Text3->SetText(QString());
    for (CualOperando c : {CualOperando::Primero, CualOperando::Segundo})
        CajaOperando(c)->SetText(TextoOperando(c));
    Resalta(Text2[0]);
    Resalta(Text2[1]);
    Text4->SetText(QString());
}

void VentanaCuentaDecimal::Text3_KeyDown(int& KeyCode, int)
{
    // Enter is caught on key-down here, because this class's Text3_KeyPress does nothing.
    EnterPulsaHechoAbajo(KeyCode, [this] { Command1_Click(); });
}

void VentanaCuentaDecimal::Text3_KeyPress(int& KeyAscii)
{
    TeclaSinEfecto(KeyAscii);
}

} // namespace kv::sumas
