#pragma once
// Number rain: numbers fall in twenty slots; the pupil clicks those of the
// phase (odd, even, then the multiples of the phase's number) before they
// escape past the bottom of the window, earning and losing points and lives.
//
// The game is plain code: it draws from the given random source, takes the
// window's height at each tick, and tells its screen (the window, or a
// recorder in tests) what to show, when to stop the clock and which
// message boxes to show.

#include "common/core/random.h"

#include <array>
#include <string>
#include <vector>

namespace kalvori3 {

// One falling number. Its button stands at Left = column x 500 and
// Top = row x 500 + 780 twips.
struct Ranura {
    bool libre = true;
    int velocidad = 0;      // 1 to 5
    int cuenta = 0;         // ticks left before the next row
    int direccion = 0;      // -1 left, +1 right, 0 before any sideways move
    int pasosLaterales = 0; // steps left in the sideways move, 0 to 5
    int columna = 0;
    int fila = 0;
    int valor = 0;
    int Left() const { return columna * 500; }
    int Top() const { return fila * 500 + 780; }
};
inline constexpr int NumRanuras = 20;
// A falling number's button is this wide (twips).
inline constexpr int AnchoNumero = 1215;

// The play area a tick sees, in twips: the window's outer height, below
// which numbers escape, and the width of its client area, beyond which no
// number may drift.
struct AreaJuego {
    int altura = 0;
    int ancho = 0;
    // The last column whose button lies wholly inside the width (at least 1).
    int UltimaColumna() const;
};

// The button colours by speed 1 to 5 (0 unused): red, yellow, orange,
// green, blue.
inline constexpr std::array<unsigned, 6> ColoresVelocidad = {0, 0x0000FF, 0x00FFFF, 42495, 0x00FF00, 0xFF0000};

struct Dificultad {
    int intervalo, penalizacionEscape, penalizacionClic;
};
// "&Fácil", "&Normal", "&Difícil".
inline constexpr std::array<Dificultad, 3> Dificultades = {{{800, 5, 1}, {500, 5, 10}, {300, 40, 10}}};

// A phase: the numbers to click and the others, both ascending, the
// window's caption and the instruction.
struct FaseLluvia {
    std::vector<int> objetivos, otros;
    std::string titulo, instruccion;
};
FaseLluvia DatosFase(int fase);

// What the game asks of its window.
class PantallaLluvia {
public:
    virtual ~PantallaLluvia() = default;
    // False once the window has been closed (by a message box's answer or
    // meanwhile): the game then touches nothing more.
    virtual bool Abierta() const = 0;
    virtual void Cierra() = 0;
    virtual void ParaReloj() = 0;
    virtual void Pitido() = 0;
    // Message boxes: OK only, or Yes and No (true for Yes); no icon.
    virtual void Aviso(const std::string& texto, const std::string& titulo) = 0;
    virtual bool Pregunta(const std::string& texto, const std::string& titulo) = 0;
    virtual void EscribePuntos(const std::string& texto) = 0;
    virtual void EscribeVidas(const std::string& texto) = 0;
    // The caption and the instruction, selected whole.
    virtual void EscribeFase(const std::string& titulo, const std::string& instruccion) = 0;
    // A number fell in the slot: caption, place, colour, shown, enabled, focused.
    virtual void MuestraNumero(int ranura) = 0;
    // The number of the slot moved.
    virtual void ColocaNumero(int ranura) = 0;
    // The slot's button is hidden and disabled.
    virtual void QuitaNumero(int ranura) = 0;
    // The focus leaves the clicked number.
    virtual void FocoFuera() = 0;
    // "&EMPEZAR" enabled, shown and focused.
    virtual void Espera() = 0;
};

class LluviaDeNumeros {
public:
    explicit LluviaDeNumeros(PantallaLluvia& pantalla) : pantalla_(pantalla) {}

    int fase = 1;
    int puntos = 100;
    int total = 0; // stops at 32767
    int vidas = 3;
    int eliminados = 0;
    int penalizacionEscape = Dificultades[0].penalizacionEscape;
    int penalizacionClic = Dificultades[0].penalizacionClic;
    int ticks = 0;
    std::vector<int> objetivos, otros;
    std::array<Ranura, NumRanuras> ranuras{};

    // Empties every slot (buttons untouched) and the tick counter: the load.
    void Reinicia();
    // Lists, caption and instruction of the current phase.
    void PreparaFase();
    // The penalties of the difficulty, then a new game.
    void EligeDificultad(int indice);
    // Phase 1, 100 points, total 0, 3 lives, no number left, the clock
    // stopped and "&EMPEZAR" waiting.
    void NuevaPartida();

    // A tick of the clock: the numbers move, and every sixth tick one falls
    // in.
    void Tick(kv::RandomSource& rnd, const AreaJuego& area);
    void MueveNumeros(kv::RandomSource& rnd, const AreaJuego& area);
    // A number falls in the lowest free slot, if any.
    void CaeNumero(kv::RandomSource& rnd);
    // The pupil clicked the number of the slot.
    void Clic(int ranura);
    void PierdeVida(int ranura, bool escape);
    void FaseSuperada();
    bool EsObjetivo(int valor) const;

private:
    void QuitaTodos();
    void EscribePuntos();
    PantallaLluvia& pantalla_;
};

} // namespace kalvori3
