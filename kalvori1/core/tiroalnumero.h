#pragma once
// The target game, without windows: the speeds of the two timers, the turn
// (four digits, their words, four shuffled targets and the right one), and
// the flight of the targets in two lanes along a wavy path, with the rules
// of launching them and of moving the focus onto them. The window maps the
// targets onto its text boxes and the lanes onto its two timers.

#include "common/core/random.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kalvori1 {

// ------------------------------------------------------------ intervals
// Both timers start at 40 ms.
inline constexpr int IntervaloInicial = 40;
// A timer interval never goes above this.
inline constexpr int IntervaloMaximo = 65535;

// An interval times a factor, rounded half to even, and kept at most
// IntervaloMaximo.
int EscalaIntervalo(int intervalo, double factor);
// The speed-up of each new turn: Timer1 x 0.95, Timer2 x 0.99.
int AceleraTimer1(int intervalo);
int AceleraTimer2(int intervalo);
// A speed key on a target: the key code 189 (the main keyboard's "-") with
// Ctrl gives Timer1's new interval, x 1.2 without Shift (slower) or x 0.9
// with Shift (faster, staying at 4 ms); Timer2 then takes it too. Any other
// key, or no Ctrl, changes nothing.
std::optional<int> IntervaloPorTecla(int intervalo, int KeyCode, int Shift);

// ------------------------------------------------------------------ turn
struct Tirada {
    std::array<int, 4> cifras{}; // a, b, c, d, after the 1-to-8 rule
    double numero = 0;           // 1000a + 100b + 10c + d
    QString palabras;            // the number in words
    QString textoCorrecto;       // the digits joined by blanks, "0 " cut to " "
    std::array<QString, 4> dianas; // what each target shows
    int DianaCorrecta = 0;
};

// The digits joined by single blanks; a leading "0 " becomes " ".
QString TextoDiana(const std::array<int, 4>& cifras);

// A new turn's draws, in order: the digits a, b, c, d, each Int(Rnd * 10),
// drawn again all four while they are all 0 or all 9; four equal digits 1
// to 8 become a, a + 1, a, a - 1. Then, for each target, 500 passes of six
// swaps of the digit order (carried over from target to target), each swap
// with a fresh Rnd and made when it is below its probability (a-b 0.05,
// b-c 0.75, c-d 0.75, d-a 0.75, a-c 0.05, b-d 0.75); a target equal to the
// previous one is shuffled again. Last, DianaCorrecta = Int(Rnd * 4) gets
// the right text.
Tirada SorteaTirada(kv::RandomSource& rnd);

// ------------------------------------------------------------------ flight
// The path: Periodo = 12000 / (7 pi), Amplitud = Periodo / 2.
double PeriodoCamino();
double AmplitudCamino();

// The four targets and the two lanes. Lane 1 is Carriles[0] (Timer1), lane
// 2 is Carriles[1] (Timer2).
class Vuelo {
public:
    struct Diana {
        int Left = 0, Top = 0;
        bool Visible = false;
    };
    struct Carril {
        std::int16_t PosX = 0, PosY = 0, DianaCarril = 0;
        bool Enabled = false; // the lane's timer
    };
    // What a step asks of the window: the target that takes the focus, and
    // whether the feedback box is emptied.
    struct Foco {
        int diana = -1;
        bool vaciaText3 = false;
    };

    std::array<Diana, 4> Dianas;
    std::array<Carril, 2> Carriles;
    std::int16_t DianaLanzada = -1;
    std::int16_t DianaEnfocada = -1;
    double Periodo = PeriodoCamino();
    double Amplitud = AmplitudCamino();

    // As the window loads: every target hidden, no target launched or
    // focused, both timers off.
    void Inicia();
    // Launches the next target (0, 1, 2, 3, 0, ...): even ones in lane 1,
    // odd ones in lane 2, from the right edge.
    void LanzaDiana();
    // One tick of lane 1 or 2, moving the target it holds.
    Foco MueveDiana(int carril);
    // A shot: every target hidden, both timers off.
    void Detiene();
};

} // namespace kalvori1
