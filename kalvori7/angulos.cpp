/*
 * Form2 runs the angle exercise: Design builds the menu, the two arms, the degrees box, five
 * answer buttons, the verdict, continue and counter boxes and the timer, and Form_Load resets the
 * state and draws the first angle. NuevoAngulo draws an angle of a type other than the last, lays
 * Line2 back on Line1 and calls GiraLado, which the timer then calls once per tick to turn Line2
 * one degree until GradoActual passes Grados. Grados, TipoAngulo and GradoActual are shared by the
 * draw, the turn, the answer check and the typed measure. Contador records each answer and is
 * shown in tbEjercicios.
 */
#include "kalvori7/angulos.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/services.h"
#include "kalvori7/core/angulos.h"

#include <cmath>

namespace kalvori7 {

namespace {
// The vertex of both arms and their length in twips; VerticeY is also the reference line of
// SonidoAngulos, so the horizontal arm's end is heard at volume 0.
constexpr int VerticeX = 3000, VerticeY = 3500, Brazo = 2500;
// 180 degrees in about four seconds.
const int Intervalo = int(std::nearbyint(4000.0 / 180));
const QString Instruccion = QStringLiteral("Indica de qué tipo es el ángulo ");
} // namespace

// The constructor only forwards the program; every control is made in Design.
Form2::Form2(kv::Program& program) : VentanaFigura(program) {}

void Form2::Design()
{
    SetCaption(QStringLiteral("Ángulos"));
    // Tall enough for the counter box, which ends at 8050 (537 pixels), and
    // wide enough for the right answer button, which ends at 5900.
    SetClientSize(5900, 8055);
    SetFont(Arial(14.25));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcMos = NewItem(MnuOpc, QStringLiteral("MnuOpcMos"), QStringLiteral("&Mostrar grados"));
    // Checked to match the default of MostrarGrados; Form_Load sets both again.
    MnuOpcMos->SetChecked(true);
    MnuOpcMos->Click = [this] { MnuOpcMos_Click(); };
    DisenaSonido(MnuOpc);
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt - F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The arms first: lines lie under the other controls.
    Line1 = New<kv::Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    // Both arms start as the same horizontal segment from the vertex to (5500, 3500); only Line2's
    // free end moves later.
    Line1->SetPoints(VerticeX, VerticeY, VerticeX + Brazo, VerticeY);
    Line1->SetBorderWidth(5);
    Line2 = New<kv::Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
    Line2->SetPoints(VerticeX, VerticeY, VerticeX + Brazo, VerticeY);
    Line2->SetBorderWidth(5);

    // 4200 wide (4000 as designed), grown on both sides so that the centred
    // instruction stays where it was: it shows whole in the window's font.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 900, 250, 4200, 495);
    Text1->SetText(Instruccion);
    kv::EstiloInstrucciones(Text1);
    Text1->SetTabStop(false);
    // Not a tab stop, and last in the tab order after the counter box (8).
    Text1->TabIndex = 9;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 2000, 4000, 1000, 500);
    Label1->SetCaption(QStringLiteral("Grados"));

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 3000, 4000, 1000, 500);
    Text2->SetText(QStringLiteral("0"));
    Text2->SetAlignment(kv::AlignCenter);
    // First in the tab order, so the degrees box is where typing lands, and Command2_Click returns
    // the focus to it.
    Text2->TabIndex = 0;
    Text2->KeyPress = [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); };
    Text2->KeyDown = [this](int& KeyCode, int Shift) { Text2_KeyDown(KeyCode, Shift); };

    // The answer buttons in their zigzag.
    const QString tipos[] = {QStringLiteral("&Nulo"), QStringLiteral("&Agudo"), QStringLiteral("&Recto"),
                             QStringLiteral("&Obtuso"), QStringLiteral("&Llano")};
    // Index i is the TipoAngulo value of its label (Nulo 0 to Llano 4), so Command1_Click compares
    // it directly. The x steps by 1000 for buttons 1800 wide, and the y alternates (even 5325, odd
    // 4825) so neighbours do not overlap; the last, at 4100, ends at 5900, the client width.
    for (int i = 0; i < 5; ++i)
        NuevoBotonRespuesta(Command1, i, tipos[i], 100 + 1000 * i, i % 2 ? 4825 : 5325, 1800, 450)->TabIndex = 1 + i;
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    Text3 = NuevoVeredicto(QStringLiteral("Text3"), 500, 6300, 5000, 500);
    Text3->TabIndex = 6;

    Command2 = NuevoContinuar(2000, 7000, 2000, 400);
    Command2->TabIndex = 7;
    Command2->Click = [this] { Command2_Click(); };

    tbEjercicios = NuevoContador(QStringLiteral("tbEjercicios"), 1000, 7600, 4000, 450);
    tbEjercicios->TabIndex = 8;

    // Created with false; GiraLado turns it on when a turn starts.
    Timer1 = NewTimer(QStringLiteral("Timer1"), Intervalo, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void Form2::Form_Load()
{
    Timer1->SetInterval(Intervalo);
    kv::Randomize(kv::ProductSeed(kv::Time()));
    MostrarGrados = true;
    MnuOpcMos->SetChecked(true);
    CargaSonido();
    // Zero before the draw, so the first angle can never be null: SorteaAngulo redraws any type
    // equal to the previous one.
    TipoAngulo = 0;
    GradoActual = 0;
    Contador.PonACero();
    // Opens the first exercise before the counter is shown and the angle drawn.
    Contador.NuevoEjercicio();
    tbEjercicios->SetText(kv::ContadorRelleno(Contador));
    NuevoAngulo();
}

void Form2::NuevoAngulo()
{
    // The previous type goes in, so two exercises in a row never share a type.
    const Angulo a = SorteaAngulo(kv::CurrentRandom(), TipoAngulo);
    TipoAngulo = std::int16_t(a.tipo);
    Grados = std::int16_t(a.grados);
    if (MostrarGrados) {
        Text2->SetText(QString::number(Grados));
        kv::Resalta(Text2);
    } else {
        // With the measure hidden, the box is left empty rather than showing the new value.
        Text2->SetText(QString());
    }
    // Line2 is laid back on Line1 so the turn restarts from the fixed arm whatever the last angle
    // was.
    Line2->SetPoints(Line1->X1(), Line1->Y1(), Line1->X2(), Line1->Y2());
    GiraLado(false);
}

void Form2::GiraLado(bool continuar)
{
    // A new turn starts at 0 degrees; each tick adds one.
    GradoActual = continuar ? std::int16_t(GradoActual + 1) : std::int16_t(0);
    // For Grados 45 the arm is placed at 0 to 45 degrees; the tick that makes GradoActual 46 stops
    // the timer and the player. A null angle shows one position and stops on the next tick.
    if (GradoActual <= Grados) {
        // Turned from Line2's start, the vertex: at 90 degrees the end is (3000, 3500 − 2500) =
        // (3000, 1000).
        const PuntoSimple fin = ExtremoBrazo(Line2->X1(), Line2->Y1(), GradoActual, Brazo);
        Line2->SetX2(fin.x);
        Line2->SetY2(fin.y);
        // A timer already running is left as it is.
        if (!Timer1->Enabled())
            Timer1->SetEnabled(true);
        // inicio is true only on the first position of a turn.
        ActualizaSonido(!continuar);
    } else {
        Timer1->SetEnabled(false);
        // The sound stops together with the turn.
        MPlayer1->Stop();
    }
}

void Form2::ActualizaSonido(bool inicio)
{
    // When SigueSonido(inicio) is false the point is not moved.
    if (!SigueSonido(inicio))
        return;
    // The sound point is the arm's end, rounded to whole twips.
    const auto x = kv::CInt(Line2->X2()), y = kv::CInt(Line2->Y2());
    // The test is that both conversions succeeded, not that they are nonzero. With SonidoAngulos
    // the end at 0 degrees, (5500, 3500), gives balance 2500 × 5/3 × 0.4 = 1667 and volume 0; at
    // 90 degrees, (3000, 1000), balance 0 and volume −1250.
    if (x && y)
        ColocaSonido(*x, *y, SonidoAngulos);
}

void Form2::Timer1_Timer()
{
    GiraLado(true);
}

void Form2::Command1_Click(int Index)
{
    // Index is the button's TipoAngulo value; a wrong answer names the right type. Contador's rule
    // decides how repeated answers on one exercise count.
    if (Index != TipoAngulo) {
        Text3->SetText(QStringLiteral("Respuesta incorrecta: el ángulo es ") + NombreTipoAngulo(TipoAngulo) + u'.');
        Contador.Fallo();
    } else {
        Text3->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
    }
    tbEjercicios->SetText(kv::ContadorRelleno(Contador));
}

void Form2::Command2_Click()
{
    Text3->SetText(QString());
    // A new exercise is opened before the new angle is drawn.
    Contador.NuevoEjercicio();
    NuevoAngulo();
    Text2->SetFocus();
}

void Form2::Text2_KeyPress(int& KeyAscii)
{
    // Only Enter is handled; any other key reaches the box untouched.
    if (KeyAscii != kv::ascii::Return)
        return;
    // Zeroing KeyAscii swallows the Enter.
    KeyAscii = 0;
    // LeeGrados refuses any measure outside 0 to 180 and leaves the current angle and its turn as
    // they are.
    const std::optional<int> v = LeeGrados(Text2->Text());
    if (!v) {
        Text3->SetText(QStringLiteral("Dato no válido"));
        return;
    }
    // The typed angle becomes the right answer of the exercise in progress.
    Grados = std::int16_t(*v);
    // For example 135 becomes an obtuse angle (3), so the buttons are checked against the typed
    // measure.
    TipoAngulo = std::int16_t(TipoDeGrados(*v));
    // Line2's start is still the vertex, so the turn restarts from the fixed arm.
    GiraLado(false);
    // With the measure hidden, the box shows "-" instead of the typed value.
    if (!MostrarGrados)
        Text2->SetText(QStringLiteral("-"));
}

void Form2::Text2_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // F5 in the degrees box shows both arms' coordinates.
    if (KeyCode == kv::keys::F5)
        MuestraCoordenadas();
}

void Form2::MuestraCoordenadas()
{
    // Formats one arm as "De x1, y1 hasta x2, y2".
    const auto lado = [](const kv::Line& l) {
        return QStringLiteral("De ") + kv::StrSingle(l.X1()) + QStringLiteral(", ") + kv::StrSingle(l.Y1())
               + QStringLiteral(" hasta ") + kv::StrSingle(l.X2()) + QStringLiteral(", ") + kv::StrSingle(l.Y2());
    };
    kv::MsgBox(QStringLiteral("Lado 1:\r\n") + lado(*Line1) + QStringLiteral("\r\n Lado 2: \r\n") + lado(*Line2),
               kv::mb::OKOnly, program().Title());
}

void Form2::MnuOpcMos_Click()
{
    MnuOpcMos->SetChecked(!MnuOpcMos->Checked());
    // Only NuevoAngulo and Text2_KeyPress read the flag, so the change shows on the next angle or
    // typed measure.
    MostrarGrados = MnuOpcMos->Checked();
}

void Form2::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori7
