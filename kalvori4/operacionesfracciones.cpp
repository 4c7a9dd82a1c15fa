/*
 * A window for one operation on two fractions, worked from the keyboard and read aloud, whose
 * behaviour the variant looked up from the operation chooses. Design builds the boxes, bars,
 * buttons and menu. Form_Load resets the state and draws the first operation. Each operation is
 * drawn into Text1(0) to (3), and the result's boxes (4) and (5) are emptied. "&Hecho" recomputes
 * the solution from the operand boxes and compares it with what the pupil typed, updating the
 * verdict and the counters. The function keys and Ctrl+arrows read a fraction or the whole
 * operation into TBMensajes, or move the focus between fractions.
 */
#include "kalvori4/operacionesfracciones.h"

#include "common/core/keycodes.h"
#include "common/core/letras.h"
#include "common/core/numbers.h"
#include "common/core/text.h"
#include "common/exercise.h"
#include "common/services.h"

namespace kalvori4 {

namespace {
// The three fractions' columns (left edge and width) and the sign boxes
// between them, in twips. An operand's boxes hold its three digits ("100")
// and stand centred on the design's columns; the result's hold five digits
// and a sign (the largest sum is 19900, a difference can be negative, and
// the pupil may type an equal fraction with larger terms): they keep their
// left edge beside "=" and grow rightwards, and the window with them.
struct Columna {
    int left, width;
};
constexpr Columna ColumnaFraccion[3] = {{400, 800}, {2355, 800}, {4210, 1290}};
// Each sign box starts 200 twips past the right edge of the fraction before it: 400+800+200 = 1400
// and 2355+800+200 = 3355.
constexpr int ColumnaSigno[2] = {1400, 3355};
// The height of each fraction box, equal to a sign box's side, so a numerator at 500 ends at 1055,
// just above the bar at 1075.
constexpr int AltoCaja = 555;
} // namespace

// The variant is looked up once here. The two menu arrays get their names so that Design can fill
// them.
VentanaOperacion::VentanaOperacion(kv::Program& program, Operacion operacion)
    : Form(program), variante_(Variante(operacion))
{
    MnuOpcCanLis.Name = QStringLiteral("MnuOpcCanLis");
    MnuOpcDenLis.Name = QStringLiteral("MnuOpcDenLis");
}

void VentanaOperacion::Design()
{
    SetCaption(variante_.caption);
    KeyPreview = true;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCan = NewItem(MnuOpc, QStringLiteral("MnuOpcCan"), QStringLiteral("&Cantidades"));
    // "Hasta 10" starts checked to match IndiceCantidad = 0, which Form_Load sets.
    MnuOpcCanLis.Add(0, MnuOpcCan, QStringLiteral("Hasta &10"))->SetChecked(true);
    MnuOpcCanLis.Add(1, MnuOpcCan, QStringLiteral("Hasta &20"));
    MnuOpcCanLis.Add(2, MnuOpcCan, QStringLiteral("Hasta &100"));
    MnuOpcCanLis.Click = [this](int Index) { MnuOpcCanLis_Click(Index); };
    // The denominator submenu exists only where the variant asks for it. Without it,
    // MismoDenominador keeps the true that Form_Load gives it.
    if (variante_.menuDenominador) {
        MnuOpcDen = NewItem(MnuOpc, QStringLiteral("MnuOpcDen"), QStringLiteral("&Denominador"));
        // "El mismo denominador" starts checked to match MismoDenominador = true from Form_Load.
        MnuOpcDenLis.Add(0, MnuOpcDen, QStringLiteral("El &mismo denominador"))->SetChecked(true);
        MnuOpcDenLis.Add(1, MnuOpcDen, QStringLiteral("&Distinto denominador "));
        MnuOpcDenLis.Click = [this](int Index) { MnuOpcDenLis_Click(Index); };
    }
    MnuOpcTec = NewItem(MnuOpc, QStringLiteral("MnuOpcTec"), variante_.captionTeclas, QStringLiteral("F1"));
    MnuOpcTec->Click = [this] { MnuOpcTec_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Below the menu bar. The boxes stand one below the other in tab order:
    // the operation, "&Hecho", the verdict, the lower buttons, the reading
    // box and the counters.
    SetClientSize(5610, 5190);

    // The fractions: numerators at 500, denominators at 1100, the bar
    // between them; the operands are locked but take the focus.
    const QFont fraccion = kv::DesignFont(QStringLiteral("Arial"), 18, true);
    for (int f = 0; f < 3; ++f) {
        for (int fila = 0; fila < 2; ++fila) {
            // Box i is fraction f's numerator when fila is 0 and its denominator when fila is 1;
            // for example, f = 1 and fila = 1 give i = 3.
            const int i = 2 * f + fila;
            kv::TextBox* t = Text1.Add(i, New<kv::TextBox>(Text1.Name(), ColumnaFraccion[f].left,
                                                           fila == 0 ? 500 : 1100, ColumnaFraccion[f].width, AltoCaja));
            t->SetFont(fraccion);
            t->SetAlignment(kv::AlignCenter);
            // Only (4) and (5), the result, are editable; the operands are locked.
            t->SetLocked(i < 4);
            // Tab order: the first fraction, the operator, the second, "=",
            // the result.
            t->TabIndex = i + (i >= 2) + (i >= 4);
        }
        kv::Line* barra = Line1.Add(f, New<kv::Line>(Line1.Name(), 0, 0, 0, 0));
        barra->SetBorderWidth(5);
        // The bar is drawn across the full width of its fraction's column, at y 1075, between the
        // numerator (500 to 1055) and the denominator (from 1100).
        barra->SetPoints(ColumnaFraccion[f].left, 1075, ColumnaFraccion[f].left + ColumnaFraccion[f].width, 1075);
    }
    const QString signos[2] = {variante_.signo, QStringLiteral("=")};
    for (int s = 0; s < 2; ++s) {
        kv::TextBox* t = Text2.Add(s, New<kv::TextBox>(Text2.Name(), ColumnaSigno[s], 800, 555, 555));
        t->SetFont(kv::DesignFont(QStringLiteral("Arial"), 18));
        t->SetAlignment(kv::AlignCenter);
        t->SetLocked(true);
        t->SetText(signos[s]);
        // Tab stops 2 and 5 fill the gaps the fraction boxes leave: those take 0 and 1, then 3 and
        // 4, then 6 and 7.
        t->TabIndex = s == 0 ? 2 : 5;
    }
    Text1.KeyPress = [this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); };
    Text1.Pasted = [this](int) { BorraVeredicto(); };

    // "&Hecho" gets tab stop 8, straight after the result's denominator at 7.
    Command1 = kv::CreaBotonHecho(*this, {1650, 2100, 1500, 495, 8});
    Command1->Click = [this] { Command1_Click(); };

    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 900, 2700, 3000, 500);
    kv::EstiloRespuesta(Text3);
    Text3->SetSpoken(true);
    Text3->TabIndex = 9;

    // Continuar sits in the middle, Borrar on the left and Ver solución on the right, but the tab
    // order runs 10, 11, 12 in that index order.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {1650, 3300, 1500, 500, 10}},
                              {1, {75, 3300, 1500, 500, 11}},
                              {2, {3225, 3300, 1500, 500, 12}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    // Three lines: the operation read with a typed result of five figures
    // and a sign over five figures and a sign takes them in the
    // difference's words.
    TBMensajes = NewIn<kv::TextBox>(nullptr, QStringLiteral("TBMensajes"), 0, 3900, 4800, 570, true);
    TBMensajes->SetLocked(true);
    TBMensajes->SetBackColor(kv::colors::Highlight);
    TBMensajes->SetForeColor(kv::colors::HighlightText);
    TBMensajes->SetFont(kv::DesignFont(QStringLiteral("MS Serif"), 6.75));
    TBMensajes->SetSpoken(true);
    TBMensajes->TabIndex = 13;

    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 900, 4500, 3000, 495);
    TBResultados->SetLocked(true);
    // The counters show zero exercises and zero errors until the first check.
    TBResultados->SetText(kv::ContadorRelleno(0, 0));
    TBResultados->TabIndex = 14;
}

void VentanaOperacion::Form_Load()
{
    // The menu choices go back to their defaults; the checks set in Design show the same values.
    IndiceCantidad = 0;
    MismoDenominador = true;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    // Seeded before the first operation is drawn, so each run gets different operands.
    kv::Randomize(kv::TimerSeconds());
    kv::ColoreaBotones(Command1, Command2);
    kv::CargaPalabras();
    // Runs last, after the words are loaded, because it also reads the new operation into
    // TBMensajes.
    GeneraOperacionFracciones();
}

void VentanaOperacion::GeneraOperacionFracciones()
{
    // The largest term follows the "Cantidades" menu through IndiceCantidad. A menu change
    // therefore only shows in the next operation drawn.
    const Operandos o = SorteaOperandos(variante_.operacion, MayorTermino(IndiceCantidad), MismoDenominador,
                                        kv::CurrentRandom());
    const int valores[4] = {o.a, o.b, o.c, o.d};
    for (int i = 0; i < 4; ++i)
        Text1[i]->SetText(QString::number(valores[i]));
    // The result boxes are emptied so that the old answer is not kept with new operands.
    Text1[4]->SetText(QString());
    Text1[5]->SetText(QString());
    LeeOperacion();
}

void VentanaOperacion::CalculaSolucion()
{
    // The operands are read back from the boxes rather than kept from the draw, so the solution
    // always matches what is on screen.
    const auto v = [this](int i) { return kv::Val(Text1[i]->Text()); };
    Solucion = kalvori4::CalculaSolucion(variante_.operacion, v(0), v(1), v(2), v(3));
}

void VentanaOperacion::Command1_Click()
{
    CalculaSolucion();
    // RespuestaCorrecta receives the typed numerator and denominator and the computed solution. On
    // success the early return skips the failure path below.
    if (RespuestaCorrecta(Text1[4]->Text(), Text1[5]->Text(), Solucion)) {
        Text3->SetText(kv::MensajeAlterno(Text3->Text(), TextoCorrecto));
        Contador.Acierto();
        TBResultados->SetText(kv::ContadorRelleno(Contador));
        // After a right answer the focus goes to "&Continuar", ready for the next operation.
        Command2[0]->SetFocus();
        return;
    }
    // Whether a wrong answer is wiped, and whether the focus returns to the result, depend on the
    // variant.
    if (variante_.vaciaAlFallar) {
        Text1[4]->SetText(QString());
        Text1[5]->SetText(QString());
    }
    Text3->SetText(kv::MensajeAlterno(Text3->Text(), variante_.incorrecto));
    Contador.Fallo();
    TBResultados->SetText(kv::ContadorRelleno(Contador));
    if (variante_.focoAlFallar)
        Text1[4]->SetFocus();
}

void VentanaOperacion::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // A new operation is drawn and read, the focus goes back to the result's numerator, and
        // only then does the counter open a new exercise.
        GeneraOperacionFracciones();
        Text1[4]->SetFocus();
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        Text1[4]->SetText(QString());
        Text1[5]->SetText(QString());
        if (variante_.botonesMuevenFoco)
            Text1[4]->SetFocus();
        break;
    case 2: // "&Ver solución"
        // In variants whose buttons move the focus, the numerator box is emptied and focused
        // first; the solution then overwrites it.
        if (variante_.botonesMuevenFoco) {
            Text1[4]->SetText(QString());
            Text1[4]->SetFocus();
        }
        CalculaSolucion();
        // Solucion[0] is the numerator and Solucion[1] the denominator of the solution shown.
        Text1[4]->SetText(QString::number(Solucion[0]));
        Text1[5]->SetText(QString::number(Solucion[1]));
        // Fraction 2 is the result, now filled with the solution, so its words go to the reading
        // box.
        TBMensajes->SetText(LeeFraccion(2));
        // Showing the solution closes the exercise in the counter without counting a right or
        // wrong answer.
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

void VentanaOperacion::BorraVeredicto()
{
    if (variante_.teclaVaciaVeredicto)
        Text3->SetText(QString());
}

void VentanaOperacion::Text1_KeyPress(int Index, int& KeyAscii)
{
    BorraVeredicto();
    // Where keys empty the verdict, Enter checks only in the result's boxes.
    if (!variante_.teclaVaciaVeredicto || Index >= 4)
        kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void VentanaOperacion::MnuOpcCanLis_Click(int Index)
{
    MnuOpcCanLis.CheckOnly(Index);
    // The menu index (0, 1 or 2) is stored as IndiceCantidad, which MayorTermino turns into the
    // largest term at the next draw.
    IndiceCantidad = std::int16_t(Index);
}

void VentanaOperacion::MnuOpcDenLis_Click(int Index)
{
    MnuOpcDenLis.CheckOnly(Index);
    // Only index 0 means the same denominator; any other index asks for different ones.
    MismoDenominador = Index == 0;
}

void VentanaOperacion::MnuOpcTec_Click()
{
    kv::MsgBox(TextoTeclas(), kv::mb::OKOnly, TituloTeclas);
}

void VentanaOperacion::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void VentanaOperacion::LeeOperacion()
{
    // The result's words are read only when at least one result box has a nonzero value.
    const bool conResultado = kv::Val(Text1[4]->Text()) != 0 || kv::Val(Text1[5]->Text()) != 0;
    TBMensajes->SetText(LecturaOperacion(variante_, TBMensajes->Text(), LeeFraccion(0), Text2[0]->Text(),
                                         LeeFraccion(1), Text2[1]->Text(), conResultado ? LeeFraccion(2) : QString()));
}

QString VentanaOperacion::LeeFraccion(int k)
{
    // Fraction k takes boxes 2k and 2k+1; for example, k = 2 reads (4) and (5), the result.
    if (k >= 0 && k <= 2)
        return PalabrasCajas(Text1[2 * k]->Text(), Text1[2 * k + 1]->Text(), variante_.palabras);
    // An index outside 0 to 2 that is not -1 gives an empty string and writes nothing.
    if (k != -1)
        return {};
    const kv::Control* activo = ActiveControl();
    for (int i = 0; i < 6; ++i)
        if (activo == Text1[i]) {
            TBMensajes->SetText(kv::MensajeAlterno(TBMensajes->Text(), LeeFraccion(i / 2)));
            return {};
        }
    // The focus is on none of the six boxes, such as a button, so the reading box says so instead.
    TBMensajes->SetText(SinFraccion);
    return {};
}

void VentanaOperacion::MueveFraccion(bool derecha)
{
    const kv::Control* activo = ActiveControl();
    int destino = -1;
    for (int i = 0; i < 6; ++i)
        if (activo == Text1[i])
            destino = derecha ? FraccionDerecha(i) : FraccionIzquierda(i);
    for (int s = 0; s < 2; ++s)
        if (activo == Text2[s])
            destino = derecha ? DesdeSignoDerecha(s) : DesdeSignoIzquierda(s);
    if (destino < 0)
        return;
    // The focus must move before LeeFraccion(-1), which finds the fraction to read through
    // ActiveControl.
    Text1[destino]->SetFocus();
    LeeFraccion(-1);
}

void VentanaOperacion::Form_KeyDown(int& KeyCode, int Shift)
{
    // Every key goes on to the control with the focus.
    const bool ctrl = Shift & kv::CtrlMask;
    // F2 and Ctrl+Up read the focused fraction; F3 and Ctrl+Down read the whole operation;
    // Ctrl+Right and Ctrl+Left move between fractions.
    if (KeyCode == kv::keys::F2 || (KeyCode == kv::keys::Up && ctrl))
        LeeFraccion(-1);
    else if (KeyCode == kv::keys::F3 || (KeyCode == kv::keys::Down && ctrl))
        LeeOperacion();
    else if (KeyCode == kv::keys::Right && ctrl)
        MueveFraccion(true);
    else if (KeyCode == kv::keys::Left && ctrl)
        MueveFraccion(false);
}

} // namespace kalvori4
