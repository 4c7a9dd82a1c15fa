/*
 * Drives a timed drill of single products. Empezar reads the chosen end condition, and each
 * operation then has ten seconds, counted down by Timer1, before it counts as wrong. Answers
 * arrive on Enter and go to RespuestaBien or RespuestaMal, which tally hits and errors per number,
 * paint the verdict patch and draw the next product through NuevaOperacion. ModoFin, Limite and
 * Progreso decide the end: operations, errors or minutes advance Progreso, and reaching Limite
 * calls Termina, which shows the statistics and unloads the window, so each caller checks IsLoaded
 * afterwards.
 */
#include "kalvori3/tablasrapidas.h"

#include "common/core/contadores.h"
#include "common/core/numbers.h"
#include "common/exercise.h"

namespace kalvori3 {

namespace {

// Command1_Click tells start from stop by comparing Command1's caption with this text, so the
// caption set here and the one compared must match.
const QString CaptionEmpezar = QStringLiteral("&Empezar");
const QString CaptionSalir = QStringLiteral("&Salir");

} // namespace

Form8::Form8(kv::Program& program) : Form(program) {}

void Form8::Design()
{
    SetCaption(QStringLiteral("TABLAS RÁPIDAS"));
    // Wide enough for the instruction box (6000 twips).
    SetClientSize(6000, 6600);

    TbInstruc = New<kv::TextBox>(QStringLiteral("TbInstruc"), 0, 0, 6000, 495);
    kv::EstiloInstrucciones(TbInstruc);
    TbInstruc->SetText(QStringLiteral("Escribe el resultado correcto y pulsa enter "));
    TbInstruc->TabIndex = 0;

    const QFont courier = kv::DesignFont(QStringLiteral("Courier"), 15, true);
    const QString textos[5] = {QString(), QStringLiteral("x"), QString(), QStringLiteral("="), QString()};
    for (int i = 0; i < 5; ++i) {
        kv::TextBox* t = TbDatos.Add(i, New<kv::TextBox>(QStringLiteral("TbDatos"), 400 + 1100 * i, 1000, 800, 495));
        t->SetFont(courier);
        t->SetAlignment(kv::AlignCenter);
        // Only box 4, the answer, accepts typing.
        t->SetLocked(i < 4);
        t->SetText(textos[i]);
        t->TabIndex = 1 + i;
    }
    TbDatos.KeyPress = [this](int i, int& k) { TbDatos_KeyPress(i, k); };

    TBResul = New<kv::TextBox>(QStringLiteral("TBResul"), 2500, 1850, 1000, 300);
    TBResul->SetLocked(true);
    TBResul->SetAlignment(kv::AlignCenter);
    // TBResul is the verdict patch that is spoken; Veredicto is what writes it.
    TBResul->SetSpoken(true);
    TBResul->TabIndex = 6;

    Command1 = New<kv::CommandButton>(QStringLiteral("Command1"), 2000, 2500, 2000, 495);
    Command1->SetCaption(CaptionEmpezar);
    Command1->SetFont(kv::DesignFont(QStringLiteral("Verdana"), 12, true));
    Command1->TabIndex = 7;
    Command1->Click = [this] { Command1_Click(); };

    Frame1 = New<kv::Frame>(QStringLiteral("Frame1"), 500, 3000, 5000, 2500);
    Frame1->SetCaption(QStringLiteral("Acabar la actividad"));
    const struct {
        int left, top;
        const char* caption;
    } opciones[4] = {{300, 300, "Al pulsar Salir"}, {2700, 300, "Tiempo"}, {300, 1000, "Operaciones"}, {2700, 1000, "Errores"}};
    for (int i = 0; i < 4; ++i) {
        kv::OptionButton* o = Option1.Add(
            i, NewIn<kv::OptionButton>(Frame1, QStringLiteral("Option1"), opciones[i].left, opciones[i].top, 2000, 400));
        o->SetCaption(QString::fromLatin1(opciones[i].caption));
        o->TabIndex = 8 + i;
    }

    Label1 = NewIn<kv::Label>(Frame1, QStringLiteral("Label1"), 1500, 1800, 1000, 400);
    Label1->SetEnabled(false);
    Text1 = NewIn<kv::TextBox>(Frame1, QStringLiteral("Text1"), 2500, 1800, 1000, 400);
    Text1->SetEnabled(false);
    Text1->TabIndex = 12;

    // The option array keeps its handler from an earlier load, so checking
    // the first option runs it: the controls it sets exist by now, and it
    // leaves them as designed.
    Option1[0]->SetValue(true);
    Option1.Click = [this](int i) { Option1_Click(i); };

    const QFont courier12 = kv::DesignFont(QStringLiteral("Courier"), 12, true);
    LBOperación = New<kv::Label>(QStringLiteral("LBOperación"), 1000, 6000, 5000, 495);
    LBOperación->SetBackColor(kv::colors::Highlight);
    LBOperación->SetForeColor(kv::colors::HighlightText);
    LBOperación->SetFont(courier12);
    LBOperación->SetAlignment(kv::AlignCenter);
    LBTiempo = New<kv::Label>(QStringLiteral("LBTiempo"), 0, 6000, 800, 495);
    LBTiempo->SetFont(courier12);
    LBTiempo->SetAlignment(kv::AlignCenter);

    Timer1 = NewTimer(QStringLiteral("Timer1"), 1000, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = NewTimer(QStringLiteral("Timer2"), 1000, false);
    Timer2->Tick = [this] { Timer2_Timer(); };
}

void Form8::Form_Load()
{
    kv::Randomize(kv::ClockSeed(kv::Time()));
    // Every counter restarts at each load, so the statistics cover one session of the window.
    NumOperaciones = NumErrores = ErroresTiempo = 0;
    AciertosNumero.fill(0);
    ErroresNumero.fill(0);
    Progreso = 0;
    Segundos = 0;
    ModoFin = AlPulsarSalir;
    for (int i = 0; i < 5; ++i)
        TbDatos[i]->SetEnabled(false);
}

void Form8::Option1_Click(int Index)
{
    // The option index becomes the end mode itself, and nombres gives its label by the same index.
    ModoFin = std::int16_t(Index);
    static const char* const nombres[4] = {"", "Mihnutos: ", "Operaciones: ", "Errores: "};
    const bool limite = Index != AlPulsarSalir;
    Label1->SetCaption(QString::fromLatin1(nombres[Index]));
    Label1->SetEnabled(limite);
    if (!limite)
        Text1->SetText(QString());
    Text1->SetEnabled(limite);
}

void Form8::Command1_Click()
{
    if (Command1->Caption() == CaptionEmpezar)
        Empieza();
    else
        Termina();
}

void Form8::Empieza()
{
    // Limite takes the returned value even when it is refused; ModoFin then falls back to
    // AlPulsarSalir, a mode in which Limite is never compared.
    const LimiteLeido leido = CompruebaLimite(ModoFin, kv::Val(Text1->Text()));
    Limite = leido.valor;
    if (leido.estado != Limite::Aceptado) {
        const QString cuanto = leido.estado == Limite::DemasiadoGrande ? QStringLiteral("grande") : QStringLiteral("pequeño");
        kv::MsgBox(QStringLiteral("Ha especificado un valor demasiado %1. La actividad continuará hasta   que se pulse  "
                                  "el botón salir")
                       .arg(cuanto),
                   kv::mb::Exclamation);
        if (!IsLoaded())
            return;
        ModoFin = AlPulsarSalir;
    }
    Command1->SetCaption(CaptionSalir);
    Frame1->SetVisible(false);
    for (int i = 0; i < 5; ++i)
        TbDatos[i]->SetEnabled(true);
    NuevaOperacion();
    // With an operations limit that the first NuevaOperacion already reaches, the window is closed
    // here.
    if (!IsLoaded())
        return;
    TbDatos[4]->SetFocus();
    Cuenta = 10;
    Timer1->SetEnabled(true);
    // Timer2 counts minutes only when the limit is in minutes; in the other modes it never runs.
    if (ModoFin == PorMinutos)
        Timer2->SetEnabled(true);
}

void Form8::NuevaOperacion()
{
    // With Limite 3, the first two calls show operations and the third calls Termina before
    // drawing.
    if (ModoFin == PorOperaciones) {
        // The operation about to be shown counts toward the limit.
        kv::Incrementa(Progreso);
        if (Progreso >= Limite) {
            Termina();
            return;
        }
    }
    // The previous pair goes in with the draw; Producto is kept for the check on Enter.
    const OperacionRapida op = SorteaOperacion(kv::CurrentRandom(), {FactorA, FactorB});
    FactorA = std::int16_t(op.FactorA);
    FactorB = std::int16_t(op.FactorB);
    Producto = std::int16_t(FactorA * FactorB);
    TbDatos[0]->SetText(QString::number(FactorA));
    TbDatos[2]->SetText(QString::number(FactorB));
    TbDatos[4]->SetText(QString());
    LBOperación->SetCaption(QStringLiteral("%1 x %2 = ").arg(FactorA).arg(FactorB));
    // Every new operation restarts the countdown display and Cuenta at 10.
    LBTiempo->SetCaption(QStringLiteral("10/"));
    Cuenta = 10;
}

void Form8::Veredicto(const QString& texto, kv::OleColor color)
{
    // A plain patch of colour: the text is there for a screen reader.
    TBResul->SetText(QString());
    TBResul->SetBackColor(color);
    TBResul->SetForeColor(color);
    TBResul->SetText(texto);
}

void Form8::RespuestaBien()
{
    // Hits are counted for both factors, so 4 x 4 adds two to AciertosNumero[4].
    kv::Incrementa(AciertosNumero[std::size_t(FactorA)]);
    kv::Incrementa(AciertosNumero[std::size_t(FactorB)]);
    Veredicto(QStringLiteral("BIEN"), kv::colors::Green);
    NuevaOperacion();
}

void Form8::RespuestaMal()
{
    kv::Beep();
    kv::Incrementa(NumErrores);
    kv::Incrementa(ErroresNumero[std::size_t(FactorA)]);
    kv::Incrementa(ErroresNumero[std::size_t(FactorB)]);
    Veredicto(QStringLiteral("MAL"), kv::colors::Red);
    // Only in the errors mode does a wrong answer advance Progreso; reaching Limite ends the
    // activity before another draw.
    if (ModoFin == PorErrores) {
        kv::Incrementa(Progreso);
        if (Progreso >= Limite) {
            Termina();
            return;
        }
    }
    NuevaOperacion();
}

void Form8::TbDatos_KeyPress(int, int& KeyAscii)
{
    // Only Enter answers; KeyAscii is set to 0 so the Enter is not passed on to the box.
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    // Every Enter counts as an operation, right or wrong; time-outs do not pass through here.
    kv::Incrementa(NumOperaciones);
    if (kv::Val(TbDatos[4]->Text()) == Producto)
        RespuestaBien();
    else
        RespuestaMal();
}

void Form8::Timer1_Timer()
{
    if (!IsLoaded())
        return;
    --Cuenta;
    // Cuenta from 9 to 1 updates the label and its colour once a second; the first tick after a
    // new operation shows 9/.
    if (Cuenta >= 1) {
        const ColorCuenta color = ColorDeCuenta(Cuenta);
        LBTiempo->SetCaption(QStringLiteral("%1/").arg(Cuenta));
        LBTiempo->SetBackColor(kv::Rgb(color.rojo, color.verde, 0));
        return;
    }
    // Time is out: an error, and one by time-out, even when it ends the
    // activity; then another operation replaces the one just drawn.
    kv::Incrementa(ErroresTiempo);
    // RespuestaMal draws an operation itself unless it ended the activity; the second draw below
    // replaces it, and in operations mode Progreso advances once for each draw.
    RespuestaMal();
    if (!IsLoaded())
        return;
    Timer1->SetEnabled(false);
    NuevaOperacion();
    if (!IsLoaded())
        return;
    Timer1->SetEnabled(true);
}

void Form8::Timer2_Timer()
{
    if (!IsLoaded())
        return;
    // Timer2 ticks every 1000 ms, so Progreso counts minutes: with Limite 2 the activity ends on
    // the 120th tick.
    if (++Segundos < 60)
        return;
    Segundos = 0;
    kv::Incrementa(Progreso);
    if (Progreso >= Limite)
        Termina();
}

void Form8::Termina()
{
    // Both timers are stopped first, so no countdown or minute tick runs while the statistics are
    // shown.
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    kv::MsgBox(QString::fromStdString(
        TextoEstadisticas(NumOperaciones, NumErrores, AciertosNumero, ErroresNumero, ErroresTiempo)));
    Unload();
}

} // namespace kalvori3
