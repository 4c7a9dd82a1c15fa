/*
 * Runs the quadrilateral window: it draws one of six quadrilateral types as four lines, moves a
 * sound round the outline with a beep at each corner, and checks the pressed button against the
 * type. GeneraCuadrilatero takes the shape from SorteaCuadrilatero and keeps its vertices, tour
 * points and base line. Timer2 then calls AvanzaCuadrilatero on each tick, and LadoActual, PosX,
 * PosY and Incremento carry the tour from one tick to the next. RecorreContorno starts or
 * continues the sound through VentanaFigura's helpers. Contador tallies the answers, which
 * TbEjercicios shows.
 */
#include "kalvori7/cuadrilateros.h"

#include "common/core/keycodes.h"
#include "common/exercise.h"
#include "common/services.h"

namespace kalvori7 {

namespace {
// The tick period of the tour in milliseconds; each replay restores it.
constexpr int IntervaloRecorrido = 125;
} // namespace

Form5::Form5(kv::Program& program) : VentanaFigura(program) {}

void Form5::Design()
{
    SetCaption(QStringLiteral("Cuadriláteros"));
    // Tall enough for the counter box, which ends at 7095, and wide enough
    // for the right column of answer buttons, which ends at 5900.
    SetClientSize(5900, 7095);
    SetFont(Arial(14.25));
    // This lets Form_KeyDown see F2, F3, F5 and F6 before the focused control does.
    KeyPreview = true;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    // DisenaSonido creates the media player, and here puts the sound item ahead of "Salir".
    DisenaSonido(MnuOpc);
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The four sides, under the other controls.
    for (int i = 0; i < 4; ++i)
        Line1.Add(i, New<kv::Line>(QStringLiteral("Line1"), 0, 0, 0, 0));

    // The font before the text: it is laid out once, in its font.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1000, 200, 4000, 495);
    Text1->SetFont(kv::DesignFont());
    Text1->SetText(QStringLiteral("Indica el nombre de este cuadrilátero"));
    Text1->SetLocked(true);
    Text1->TabIndex = 0;

    const QString nombres[] = {QStringLiteral("C&uadrado"), QStringLiteral("&Rectángulo"),
                               QStringLiteral("R&ombo"),    QStringLiteral("Ro&mboide"),
                               QStringLiteral("&Trapecio"), QStringLiteral("Tr&apezoide")};
    // The buttons form three columns of two: i / 2 picks x = 100, 2100 or 4100, and odd indices
    // take the lower row. A button's index is the type number that Command1_Click compares.
    for (int i = 0; i < 6; ++i)
        NuevoBotonRespuesta(Command1, i, nombres[i], 100 + 2000 * (i / 2), i % 2 ? 3825 : 3325, 1800, 450)
            ->TabIndex = 1 + i;
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 250, 4600, 5500, 495);
    Text2->SetLocked(true);
    Text2->SetAlignment(kv::AlignCenter);
    Text2->SetFont(Arial(9.75));
    Text2->TabIndex = 7;

    Command2 = NuevoContinuar(2000, 5600, 2000, 495);
    Command2->TabIndex = 8;
    Command2->Click = [this] { Command2_Click(); };

    TbEjercicios = NuevoContador(QStringLiteral("TbEjercicios"), 1000, 6600, 4000, 495);
    TbEjercicios->TabIndex = 9;

    // The timer starts disabled; RecorreContorno enables it when a tour starts.
    Timer2 = NewTimer(QStringLiteral("Timer2"), IntervaloRecorrido, false);
    Timer2->Tick = [this] { Timer2_Timer(); };
}

void Form5::Form_Load()
{
    kv::Randomize(kv::ProductSeed(kv::Time()));
    // The type is reset before the first draw, which receives it.
    TipoCuadrilatero = 0;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    CargaSonido();
    GeneraCuadrilatero();
}

void Form5::GeneraCuadrilatero()
{
    // The draw receives the current type, and its result replaces that type.
    const Cuadrilatero c = SorteaCuadrilatero(kv::CurrentRandom(), TipoCuadrilatero);
    TipoCuadrilatero = std::int16_t(c.tipo);
    VerticesRelativos = c.V;
    const auto lados = c.Lados();
    for (int i = 0; i < 4; ++i) {
        const auto& l = lados[std::size_t(i)];
        Line1[i]->SetPoints(l[0].x, l[0].y, l[1].x, l[1].y);
    }
    Recorrido = c.Recorrido();
    LineaBase = std::int16_t(c.LineaBase());
    // Each new shape starts its tour at once.
    RecorreContorno(true);
}

void Form5::RecorreContorno(bool inicio)
{
    // With the sound off, SigueSonido stops the player and returns false. With inicio set, the
    // lambda resets the tour and enables the timer before the sound file opens.
    const bool sigue = SigueSonido(inicio, [this] {
        PosX = Recorrido[0].x;
        PosY = Recorrido[0].y;
        LadoActual = 1;
        Incremento = IncrementoLado(Recorrido[0], Recorrido[1]);
        Timer2->SetInterval(IntervaloRecorrido);
        Timer2->SetEnabled(true);
    });
    // A volume the player refuses is ignored.
    if (sigue)
        ColocaSonido(PosX, PosY, {KCuadrilateros, double(LineaBase), FCuadrilateros});
}

void Form5::Timer2_Timer()
{
    // The sound moves to the moved point first. At a corner it beeps and then jumps to the corner
    // point, and only after that do the side and its increment change for the next tick.
    const PasoCuadrilatero p = AvanzaCuadrilatero(Recorrido, LadoActual, PosX, PosY, Incremento);
    PosX = p.movidoX;
    PosY = p.movidoY;
    RecorreContorno(false);
    if (p.esquina) {
        kv::Beep();
        PosX = p.PosX;
        PosY = p.PosY;
        RecorreContorno(false);
    }
    LadoActual = std::int16_t(p.LadoActual);
    Incremento = p.inc;
    // At the end of the tour, both the player and the timer stop.
    if (p.fin) {
        MPlayer1->Stop();
        Timer2->SetEnabled(false);
    }
}

void Form5::Command1_Click(int Index)
{
    // A wrong answer names the right type and counts a failure. A right answer moves the focus to
    // Continuar.
    if (Index != TipoCuadrilatero) {
        Text2->SetText(QStringLiteral("Respuesta incorrecta: El cuadrilátero es un ")
                       + NombreCuadrilatero(TipoCuadrilatero));
        Contador.Fallo();
    } else {
        Text2->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
        Command2->SetFocus();
    }
    kv::Resalta(Text2);
    TbEjercicios->SetText(kv::ContadorRellenoMinuscula(Contador));
}

void Form5::Command2_Click()
{
    // The verdict is cleared before the new shape is drawn and counted as a new exercise.
    Text2->SetText(QString());
    GeneraCuadrilatero();
    Contador.NuevoEjercicio();
    Command1[0]->SetFocus();
}

void Form5::Form_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    switch (KeyCode) {
    case kv::keys::F2:
        // F2 replays the tour from its start.
        RecorreContorno(true);
        break;
    case kv::keys::F3: {
        QString texto;
        for (int i = 0; i < 4; ++i) {
            const PuntoEntero v = VerticesRelativos[std::size_t(i)];
            texto += QStringLiteral("vert%1: %2, %3\r\n").arg(i + 1).arg(v.x).arg(v.y);
        }
        kv::MsgBox(texto, kv::mb::OKOnly, program().Title());
        break;
    }
    case kv::keys::F5: {
        QString texto = QStringLiteral("Puntos: ");
        for (int i = 0; i < 4; ++i) {
            // Only the first four of the five tour points are listed.
            const PuntoEntero p = Recorrido[std::size_t(i)];
            texto += QStringLiteral("%1º %2, %3; \r\n").arg(i + 1).arg(p.x).arg(p.y);
        }
        kv::MsgBox(texto, kv::mb::OKOnly, program().Title());
        break;
    }
    case kv::keys::F6:
        Text2->SetText(QString::number(MPlayer1->Balance()));
        kv::Resalta(Text2);
        break;
    default:
        break;
    }
}

void Form5::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori7
