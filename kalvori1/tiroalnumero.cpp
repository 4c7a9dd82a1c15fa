/*
 * Runs the "Tiro al número" window. Design builds four text boxes, four hidden target boxes and
 * two disabled timers, and Form_Load starts the Vuelo game, seeds the random source, loads the
 * words, draws a turn and launches a target. Each timer tick moves its lane inside Juego, and
 * Sincroniza then copies the game's target positions, visibility and lane switches onto the boxes
 * and timers, so the controls only follow Juego. A click or Enter on a target scores the shot, and
 * every shot ends with a new turn and a new launch.
 */
#include "kalvori1/tiroalnumero.h"

#include "common/core/contadores.h"
#include "common/core/letras.h"
#include "common/services.h"

namespace kalvori1 {

namespace {
constexpr int AltoTexto = 400;
constexpr int AnchoDiana = 800, AltoDiana = 465;

void ColoresResaltados(kv::TextBox* t)
{
    t->SetBackColor(kv::colors::Highlight);
    t->SetForeColor(kv::colors::HighlightText);
}
} // namespace

Form7::Form7(kv::Program& program) : Form(program) {}

void Form7::Design()
{
    SetCaption(QStringLiteral("Tiro al número"));
    // The path runs from 12000 down to -800: the window shows the whole width.
    SetClientSize(12000, 4200);

    // Text1 to Text3 start in the highlight colours; CompruebaDisparo later gives Text1 the plain
    // colours of Text4.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1000, 200, 10000, AltoTexto);
    Text1->SetText(QStringLiteral("Haz click o pulsa enter sobre el número correcto (r para releer)"));
    Text1->SetLocked(true);
    ColoresResaltados(Text1);
    Text1->TabIndex = 0;

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 3000, 900, 6000, AltoTexto);
    Text2->SetLocked(true);
    ColoresResaltados(Text2);
    Text2->SetSpoken(true);
    Text2->TabIndex = 1;

    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 3000, 2700, 6000, AltoTexto);
    Text3->SetLocked(true);
    ColoresResaltados(Text3);
    Text3->TabIndex = 2;

    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), 3000, 3300, 6000, AltoTexto);
    Text4->SetText(QStringLiteral("Aciertos: 0 Fallos : 0 "));
    Text4->SetLocked(true);
    Text4->TabIndex = 3;

    // The targets are locked: nothing typed, deleted, cut or dropped changes
    // the text a shot compares, and they still take the focus and the keys.
    for (int i = 0; i < 4; ++i) {
        // All four targets are created at the same point and hidden; Sincroniza moves them and
        // shows them from Juego.Dianas.
        kv::TextBox* t = tbDiana.Add(i, New<kv::TextBox>(QStringLiteral("tbDiana"), 12000, 2200, AnchoDiana, AltoDiana));
        t->SetLocked(true);
        t->SetAlignment(kv::AlignCenter);
        t->SetVisible(false);
        // The targets take tab indexes 4 to 7, after the four fixed text boxes.
        t->TabIndex = 4 + i;
    }
    tbDiana.MouseDown = [this](int Index, int Button, int Shift, double X, double Y) {
        tbDiana_MouseDown(Index, Button, Shift, X, Y);
    };
    tbDiana.KeyPress = [this](int Index, int& KeyAscii) { tbDiana_KeyPress(Index, KeyAscii); };
    tbDiana.KeyDown = [this](int Index, int& KeyCode, int Shift) { tbDiana_KeyDown(Index, KeyCode, Shift); };

    // Both timers start disabled; Sincroniza switches them on from Juego.Carriles[0] and [1].
    Timer1 = NewTimer(QStringLiteral("Timer1"), IntervaloInicial, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = NewTimer(QStringLiteral("Timer2"), IntervaloInicial, false);
    Timer2->Tick = [this] { Timer2_Timer(); };
}

void Form7::Form_Load()
{
    Juego.Inicia();
    Sincroniza();
    Aciertos = 0;
    Fallos = 0;
    // The source is seeded before NuevaTirada draws from kv::CurrentRandom, so the turns depend on
    // the time of the run.
    kv::Randomize(kv::ProductSeed(kv::Time()));
    kv::CargaPalabras();
    NuevaTirada();
    LanzaDiana();
}

void Form7::Sincroniza()
{
    for (int i = 0; i < 4; ++i) {
        const Vuelo::Diana& d = Juego.Dianas[std::size_t(i)];
        tbDiana[i]->Move(d.Left, d.Top);
        tbDiana[i]->SetVisible(d.Visible);
    }
    Timer1->SetEnabled(Juego.Carriles[0].Enabled);
    Timer2->SetEnabled(Juego.Carriles[1].Enabled);
}

void Form7::NuevaTirada()
{
    // Each new turn first passes both lane intervals through AceleraTimer1 and AceleraTimer2, then
    // draws the words and the four targets.
    Timer1->SetInterval(AceleraTimer1(Timer1->Interval()));
    Timer2->SetInterval(AceleraTimer2(Timer2->Interval()));
    const Tirada t = SorteaTirada(kv::CurrentRandom());
    Text2->SetText(t.palabras);
    TextoCorrecto = t.textoCorrecto;
    for (int i = 0; i < 4; ++i)
        tbDiana[i]->SetText(t.dianas[std::size_t(i)]);
    DianaCorrecta = std::int16_t(t.DianaCorrecta);
}

void Form7::LanzaDiana()
{
    Juego.LanzaDiana();
    Sincroniza();
}

void Form7::MueveDiana(int carril)
{
    const Vuelo::Foco foco = Juego.MueveDiana(carril);
    Sincroniza();
    // A negative target index means the move leaves no target to focus.
    if (foco.diana < 0)
        return;
    if (foco.vaciaText3)
        Text3->SetText(QString());
    // The moving target takes the focus so that Enter and "r" reach it through tbDiana_KeyPress.
    tbDiana[foco.diana]->SetFocus();
}

void Form7::Timer1_Timer()
{
    MueveDiana(1);
}

void Form7::Timer2_Timer()
{
    MueveDiana(2);
}

void Form7::CompruebaDisparo(int diana)
{
    // The first shot drops the instruction's highlight by copying Text4's colours.
    Text1->SetBackColor(Text4->BackColor());
    Text1->SetForeColor(Text4->ForeColor());
    // A shot also counts as right when another target shows the same digits as the correct one.
    if (diana == DianaCorrecta || tbDiana[diana]->Text() == tbDiana[DianaCorrecta]->Text()) {
        kv::Incrementa(Aciertos);
        Text3->SetText(QStringLiteral("Correcto"));
    } else {
        kv::Incrementa(Fallos);
        Text3->SetText(QStringLiteral("Error"));
    }
    Text4->SetText(kv::ContadorFallos(Aciertos, Fallos));
    // The game state changes first and is mirrored onto the controls before a new turn is drawn
    // and a target launched.
    Juego.Detiene();
    Sincroniza();
    NuevaTirada();
    LanzaDiana();
}

void Form7::tbDiana_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    CompruebaDisparo(Index);
}

void Form7::tbDiana_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 'r') {
        // The text changes on every press, so that a screen reader reads it again.
        const QString palabras = Text2->Text();
        // Adding or removing a leading blank: "siete" becomes " siete", and the next press gives
        // "siete" again.
        Text2->SetText(palabras.startsWith(u' ') ? palabras.mid(1) : u' ' + palabras);
    } else if (KeyAscii == 13) {
        CompruebaDisparo(Index);
    }
    // Every key is swallowed, so nothing typed reaches the target's text.
    KeyAscii = 0;
}

void Form7::tbDiana_KeyDown(int Index, int& KeyCode, int Shift)
{
    Q_UNUSED(Index);
    // Lane 2 copies lane 1's new interval, so both lanes keep the same speed after a key change.
    if (const std::optional<int> intervalo = IntervaloPorTecla(Timer1->Interval(), KeyCode, Shift)) {
        Timer1->SetInterval(*intervalo);
        Timer2->SetInterval(Timer1->Interval());
    }
}

} // namespace kalvori1
