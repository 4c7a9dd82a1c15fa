#include "components/carrera/windows/ventanacarrera.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/program.h"
#include "components/carrera/windows/dialogocarrera.h"
#include "components/carrera/windows/imagen.h"

#include <algorithm>
#include <cmath>

namespace kv::carrera {

namespace {
const QString Titulo = QStringLiteral("La gran carrera");
constexpr int Opciones = 0;
} // namespace

VentanaCarrera::VentanaCarrera(Program& program, ConfigVentana config)
    : Form(program),
      teclado_(*this, [this] { return CajaRespuesta(); }, [this] { IntroEnRespuesta(); }),
      Estado(config.Meta),
      config_(std::move(config))
{
}

// ------------------------------------------------------------------ design

void VentanaCarrera::Design()
{
    SetCaption(Titulo);
    // Wide enough for the whole track, finish included, where the track
    // reaches past the design's 11880.
    SetClientSize(std::max(11880, config_.PistaLeft + config_.PistaAncho), 7290);

    Text1 = New<TextBox>(QStringLiteral("Text1"), 3000, 200, 6000, 500);
    EstiloInstrucciones(Text1);
    Text1->SetBorderStyle(0);
    Text1->SetTabStop(false);
    Text1->SetFont(DesignFont(QStringLiteral("Arial"), 15.75));
    Text1->SetText(QStringLiteral("Resuelve la operación para avanzar"));
    Text1->TabIndex = 0;

    Picture1 = New<PictureBox>(QStringLiteral("Picture1"), config_.PistaLeft, config_.PistaTop, config_.PistaAncho,
                               config_.PistaAlto);
    Picture1->SetBackColor(config_.PistaColor);
    Picture1->TabIndex = 6;
    for (int i = 0; i < 2; ++i) {
        Image* coche = Image1.Add(i, NewIn<Image>(Picture1, QStringLiteral("Image1"), 0, 100 + 1100 * i, 1000, 1000));
        coche->SetStretch(true);
    }

    Text4 = New<TextBox>(QStringLiteral("Text4"), 5000, 5400, 2000, 495);
    EstiloRespuesta(Text4);
    if (!config_.RespuestaCentrada)
        Text4->SetAlignment(AlignLeft);
    Text4->SetFont(DesignFont(QStringLiteral("Arial"), 12));
    // A verdict that alternates its blank is there to be heard again.
    Text4->SetSpoken(config_.BlancoAlterno);
    Text4->TabIndex = 7;

    const QString captions[2] = {QStringLiteral("&Opciones"), QStringLiteral("&Repetir carrera")};
    for (int i = 0; i < 2; ++i) {
        CommandButton* b = Command1.Add(i, New<CommandButton>(QStringLiteral("Command1"), 3000 + 4000 * i, 6400, 2000, 495));
        b->SetCaption(captions[i]);
        b->SetStyle(1);
        b->TabIndex = 8 + i;
    }
    Command1.Click = [this](int i) { Command1_Click(i); };

    teclado_.Disena(12);

    Timer1 = NewTimer(QStringLiteral("Timer1"), 1000, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = NewTimer(QStringLiteral("Timer2"), 0, false);
    Timer2->Tick = [this] { Timer2_Timer(); };

    DisenaOperacion();
}

// ------------------------------------------------------------------- race

void VentanaCarrera::Form_Load()
{
    Activada = false;
    Tipo = 0;
    Resultado = 0;
    Estado.Reinicia();
    LongitudPista = {};
    Coche = {};
    PosicionCoche = {};
    Blanco.clear();
    ParaRelojes();
    Randomize(ClockSeed(Time()));
    Command1[0]->SetBackColor(colors::Yellow);
    Command1[1]->SetBackColor(colors::Cyan);
}

void VentanaCarrera::Form_Activate()
{
    if (Activada)
        return;
    Activada = true;
    Dialogo().Show(Modal);
    if (!IsLoaded())
        return;
    // The keypad's keys are built once the race is chosen: until then the
    // dialog stands modal over the window and nobody can open the keypad,
    // and the window and its dialog reach the screen without twelve hidden
    // buttons to build first.
    CreaTeclado();
    CargaPersonajes();
}

void VentanaCarrera::Form_QueryUnload(int&, int)
{
    Dialogo().Unload();
}

void VentanaCarrera::CargaPersonajes()
{
    const DialogoCarrera& d = Dialogo();
    Estado.Terminada = false;
    Tipo = d.Tipo();
    const int personaje = IndiceValido(d.Personaje(), int(config_.Personajes.size()));
    const int rival = IndiceValido(d.Rival(), int(config_.Rivales.size()));
    const QString archivos[2] = {
        config_.Personajes.empty() ? QString() : config_.Personajes[std::size_t(personaje)].Archivo,
        config_.Rivales.empty() ? QString() : config_.Rivales[std::size_t(rival)].Archivo,
    };
    for (int i = 0; i < 2; ++i) {
        // Sized from the picture's own size and stretched to it. A picture
        // that cannot be read leaves the car empty.
        Image* coche = Image1[i];
        coche->SetVisible(false);
        Coche[std::size_t(i)] = CargaEstirada(*coche, program().DataPath(archivos[i]), config_.Ajusta);
        coche->SetVisible(true);
    }
    Timer2->SetInterval(config_.IntervaloRival(Tipo, rival));
    for (int i = 0; i < 2; ++i) {
        const auto n = std::size_t(i);
        Image1[i]->SetTop(int(std::lround(Carril(config_.PistaAlto, Coche[n].Alto, i))));
        LongitudPista[n] = config_.Longitud(config_.PistaAncho, Coche[n].Ancho);
        MueveCoche(i, 1, 0);
    }
    ReiniciaCuentas();
    NuevaCuenta();
}

void VentanaCarrera::CompruebaRespuesta()
{
    TextBox* caja = CajaRespuesta();
    if (!caja)
        return;
    // Any text reads as its leading number; only an equal number is right.
    if (Val(caja->Text()) != Resultado) {
        caja->SetText(QString());
        Text4->SetText(config_.TextoError + Blanco);
        if (config_.PitaAlFallar)
            Beep();
        return;
    }
    Text4->SetText(config_.TextoCorrecto + Blanco);
    NuevaCuenta();
    // The clock and the rival start with the first right answer of a race.
    if (!Timer1->Enabled())
        Timer1->SetEnabled(true);
    if (!Timer2->Enabled())
        Timer2->SetEnabled(true);
    const bool gana = Estado.Acierta();
    const int meta = Estado.reglas().AciertosMeta;
    if (!config_.AvanzaTrasMensaje)
        MueveCoche(0, meta, Estado.Aciertos);
    if (gana) {
        Termina(MensajeVictoria(Estado.Segundos));
        if (!IsLoaded())
            return;
    }
    if (config_.AvanzaTrasMensaje)
        MueveCoche(0, meta, Estado.Aciertos);
}

void VentanaCarrera::Timer1_Timer()
{
    if (IsLoaded())
        Estado.CuentaSegundo();
}

void VentanaCarrera::Timer2_Timer()
{
    if (!IsLoaded())
        return;
    const bool gana = Estado.AvanzaRival();
    if (Estado.RivalSeMueve())
        MueveCoche(1, Estado.reglas().PasosRival, Estado.PasosRival);
    if (gana)
        Termina(MensajeDerrota(Estado.Segundos));
}

void VentanaCarrera::Command1_Click(int Index)
{
    if (config_.BotonesParanRelojes)
        ParaRelojes();
    Estado.Reinicia();
    if (config_.FinDesactivaRespuesta)
        if (TextBox* caja = CajaRespuesta()) {
            caja->SetEnabled(true);
            caja->SetFocus();
        }
    if (Index == Opciones) {
        // Nothing runs behind the dialog: the timers pause while it is open,
        // the new race starts from 0 and they go on as they were.
        const bool reloj = Timer1->Enabled(), rival = Timer2->Enabled();
        ParaRelojes();
        Dialogo().Show(Modal);
        if (!IsLoaded())
            return;
        Estado.Reinicia();
        CargaPersonajes();
        Timer1->SetEnabled(reloj);
        Timer2->SetEnabled(rival);
        return;
    }
    CargaPersonajes();
}

void VentanaCarrera::AlternaBlanco()
{
    Blanco = Blanco.isEmpty() ? QStringLiteral(" ") : QString();
}

// The clock stops before the message shows, so no tick arrives while it is
// on screen.
void VentanaCarrera::Termina(const QString& mensaje)
{
    ParaRelojes();
    MsgBox(mensaje, mb::OKOnly, Titulo);
    if (!IsLoaded())
        return;
    Text4->SetText(QString());
    Estado.Terminada = true;
    if (config_.FinDesactivaRespuesta)
        if (TextBox* caja = CajaRespuesta())
            caja->SetEnabled(false);
}

void VentanaCarrera::ParaRelojes()
{
    if (Timer1)
        Timer1->SetEnabled(false);
    if (Timer2)
        Timer2->SetEnabled(false);
}

void VentanaCarrera::MueveCoche(int coche, int pasos, int paso)
{
    const auto n = std::size_t(coche);
    PosicionCoche[n] = Posicion(config_.Salida, config_.Sentido, LongitudPista[n], pasos, paso);
    if (Image* imagen = Image1[coche])
        imagen->SetLeft(int(std::lround(PosicionCoche[n])));
}

} // namespace kv::carrera
