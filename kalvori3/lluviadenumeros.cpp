/*
 * Form5 is the window side of the falling-numbers game. Design builds the controls and the menu.
 * Form_Load resets the LluviaDeNumeros in Juego to phase 1 and picks the first difficulty. The
 * button, menu and timer handlers pass clicks and ticks to Juego, which calls back through the
 * PantallaLluvia methods below to write points, lives and phase text, show, move or hide a slot's
 * button, stop the timer or ask the player. Slot buttons after the design one are loaded together
 * by CargaNaves before any of them is used.
 */
#include "kalvori3/lluviadenumeros.h"

#include "common/exercise.h"

namespace kalvori3 {

namespace {
constexpr kv::OleColor Cielo = 0xFFBF00; // sky blue
}

// AlturaVentana reads Height at each call rather than once, so each tick uses the window's height
// at that moment, maximised or not.
Form5::Form5(kv::Program& program) : Form(program), AlturaVentana([this] { return Height(); }) {}

void Form5::Design()
{
    SetCaption(QStringLiteral("Lluvia de números - Fase 1"));
    // Maximised, without minimise and maximise buttons.
    SetMinButton(false);
    SetMaxButton(false);
    SetBackColor(Cielo);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcMod.Name = QStringLiteral("MnuOpcMod");
    MnuOpcMod.Add(0, MnuOpc, QStringLiteral("&Fácil"));
    MnuOpcMod.Add(1, MnuOpc, QStringLiteral("&Normal"));
    MnuOpcMod.Add(2, MnuOpc, QStringLiteral("&Difícil"));
    // The menu index goes straight to MnuOpcMod_Click, which indexes Dificultades with it, so
    // items 0 to 2 must match that table's order.
    MnuOpcMod.Click = [this](int i) { MnuOpcMod_Click(i); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    SetClientSize(12000, 9000);
    SetWindowState(kv::Maximized);

    CbEmpezar = New<kv::CommandButton>(QStringLiteral("CbEmpezar"), 1500, 3960, 2000, 495);
    CbEmpezar->SetCaption(QStringLiteral("&EMPEZAR"));
    CbEmpezar->SetStyle(1);
    CbEmpezar->SetBackColor(kv::colors::Green);
    CbEmpezar->TabIndex = 0;
    CbEmpezar->Click = [this] { CbEmpezar_Click(); };

    const QFont courier = kv::DesignFont(QStringLiteral("Courier New"), 12);
    // Wide enough for the first phase's instruction, the longest one.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 0, 0, 11000, 390);
    // Text2(0) shows the points and Text2(1) the lives, side by side at lefts 0 and 2500.
    for (int i = 0; i < 2; ++i)
        Text2.Add(i, New<kv::TextBox>(QStringLiteral("Text2"), 2500 * i, 390, 2500, 390));
    int tab = 1;
    // Tab indexes run 1 to 3 for these boxes, then 4 for PbFoco and 5 for CbNave(0), with tab
    // counting on.
    for (kv::TextBox* t : {Text1.data(), Text2[0], Text2[1]}) {
        kv::EstiloRespuesta(t);
        t->SetFont(courier);
        t->TabIndex = tab++;
    }

    // A small picture box that only receives the focus when FocoFuera moves it off a number's
    // button.
    PbFoco = New<kv::PictureBox>(QStringLiteral("PbFoco"), 5000, 390, 100, 390);
    PbFoco->TabIndex = tab++;

    // Only index 0 exists at design time; it stays hidden and disabled until MuestraNumero gives
    // it a slot's value.
    kv::CommandButton* nave = CbNave.Add(0, New<kv::CommandButton>(QStringLiteral("CbNave"), 1800, 1320, AnchoNumero, 495));
    nave->SetCaption(QStringLiteral("88"));
    nave->SetStyle(1);
    nave->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 14.25, true));
    nave->SetVisible(false);
    nave->SetEnabled(false);
    nave->TabIndex = tab++;
    CbNave.Click = [this](int i) { CbNave_Click(i); };

    // The timer is created disabled with the first difficulty's interval; Form_Load sets the
    // interval again through MnuOpcMod_Click(0), and CbEmpezar_Click enables it.
    Timer1 = NewTimer(QStringLiteral("Timer1"), Dificultades[0].intervalo, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void Form5::Form_Load()
{
    // Reinicia runs first, and fase is set to 1 before PreparaFase; the difficulty is chosen next
    // and the clock seed is set last.
    Juego.Reinicia();
    Juego.fase = 1;
    Juego.PreparaFase();
    MnuOpcMod_Click(0);
    kv::Randomize(kv::ClockSeed(kv::Time()));
}

void Form5::MnuOpcMod_Click(int Index)
{
    // The same index sets the checked item, the tick interval and the game's own difficulty, so
    // all three stay in step.
    MnuOpcMod.CheckOnly(Index);
    Timer1->SetInterval(Dificultades[std::size_t(Index)].intervalo);
    Juego.EligeDificultad(Index);
}

void Form5::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form5::CargaNaves()
{
    // Once all NumRanuras buttons exist this returns at once, so the calls from MuestraNumero and
    // ColocaNumero cost nothing after the first.
    if (CbNave.Count() == NumRanuras)
        return;
    // The falling numbers' buttons put the focus chain in order once, and
    // stay out of sight until their numbers fall.
    kv::LoadBatch lote(*this);
    // Index 0 is the design button, so loading starts at 1, and each new button is hidden and
    // disabled at once by QuitaNumero.
    for (int i = 1; i < NumRanuras; ++i) {
        CbNave.Load(i);
        QuitaNumero(i);
    }
}

void Form5::CbEmpezar_Click()
{
    // Every slot gets its button before the timer starts. The start button is then hidden and
    // disabled so it can't be pressed twice.
    CargaNaves();
    Text1->SetSelLength(1);
    CbEmpezar->SetVisible(false);
    CbEmpezar->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void Form5::CbNave_Click(int Index)
{
    // Clicks and ticks that arrive after the window has unloaded are dropped instead of reaching
    // Juego.
    if (IsLoaded())
        Juego.Clic(Index);
}

void Form5::Timer1_Timer()
{
    // Juego receives the current random source and the bounds as {height, width}, the height
    // coming from AlturaVentana.
    if (IsLoaded())
        Juego.Tick(kv::CurrentRandom(), {AlturaVentana(), ScaleWidth()});
}

// ------------------------------------------------------------ the screen

bool Form5::Abierta() const
{
    return IsLoaded();
}

void Form5::Cierra()
{
    Unload();
}

void Form5::ParaReloj()
{
    // Timer1 is a QPointer, so this check covers a call made after the timer is gone.
    if (Timer1)
        Timer1->SetEnabled(false);
}

void Form5::Pitido()
{
    kv::Beep();
}

void Form5::Aviso(const std::string& texto, const std::string& titulo)
{
    kv::MsgBox(QString::fromStdString(texto), kv::mb::OKOnly, QString::fromStdString(titulo));
}

bool Form5::Pregunta(const std::string& texto, const std::string& titulo)
{
    // True only for a Yes answer; No gives false.
    return kv::MsgBox(QString::fromStdString(texto), kv::mb::YesNo, QString::fromStdString(titulo)) == kv::mb::Yes;
}

void Form5::EscribePuntos(const std::string& texto)
{
    Text2[0]->SetText(QString::fromStdString(texto));
}

void Form5::EscribeVidas(const std::string& texto)
{
    Text2[1]->SetText(QString::fromStdString(texto));
}

void Form5::EscribeFase(const std::string& titulo, const std::string& instruccion)
{
    SetCaption(QString::fromStdString(titulo));
    Text1->SetText(QString::fromStdString(instruccion));
    Text1->Highlight();
}

void Form5::MuestraNumero(int ranura)
{
    CargaNaves();
    // The button takes the slot's value as caption, its place from Left and Top, and a back colour
    // chosen by the slot's velocidad in ColoresVelocidad, then gets the focus.
    const Ranura& r = Juego.ranuras[std::size_t(ranura)];
    kv::CommandButton* b = CbNave[ranura];
    b->SetCaption(QString::number(r.valor));
    b->Move(r.Left(), r.Top());
    b->SetBackColor(ColoresVelocidad[std::size_t(r.velocidad)]);
    b->SetVisible(true);
    b->SetEnabled(true);
    b->SetFocus();
}

void Form5::ColocaNumero(int ranura)
{
    CargaNaves();
    const Ranura& r = Juego.ranuras[std::size_t(ranura)];
    // Only the position changes; caption, colour and visibility stay as MuestraNumero set them.
    CbNave[ranura]->Move(r.Left(), r.Top());
}

void Form5::QuitaNumero(int ranura)
{
    // A button not made yet is hidden and disabled already.
    kv::CommandButton* b = CbNave[ranura];
    if (!b)
        return;
    b->SetEnabled(false);
    b->SetVisible(false);
}

void Form5::FocoFuera()
{
    // Takes the focus off any number's button.
    PbFoco->SetFocus();
}

void Form5::Espera()
{
    // The start button comes back enabled and focused, so the next game starts with another
    // CbEmpezar_Click.
    CbEmpezar->SetEnabled(true);
    CbEmpezar->SetVisible(true);
    CbEmpezar->SetFocus();
}

} // namespace kalvori3
