#pragma once
// "Tiro al número": a number written in words, and four targets of four
// digits flying across the window; the pupil shoots the one whose digits
// make the number, by mouse or with Enter when it has the focus.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/form.h"
#include "kalvori1/core/tiroalnumero.h"

#include <QPointer>
#include <cstdint>

namespace kalvori1 {

class Form7 : public kv::Form {
    Q_OBJECT
public:
    explicit Form7(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1; // instruction
    QPointer<kv::TextBox> Text2; // the number in words
    QPointer<kv::TextBox> Text3; // "Correcto" or "Error"
    QPointer<kv::TextBox> Text4; // score
    kv::ControlArray<kv::TextBox> tbDiana{this, QStringLiteral("tbDiana")};
    QPointer<kv::Timer> Timer1, Timer2; // lane 1, lane 2

    // State: the lanes and targets (DianaLanzada, DianaEnfocada, Periodo,
    // Amplitud, and each lane's PosX, PosY, DianaCarril), the turn, the score.
    Vuelo Juego;
    std::int16_t DianaCorrecta = 0;
    QString TextoCorrecto;
    std::int16_t Aciertos = 0;
    std::int16_t Fallos = 0;

    void NuevaTirada();
    void LanzaDiana();
    void MueveDiana(int carril);
    void CompruebaDisparo(int diana);

    // Handlers.
    void Form_Load() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void tbDiana_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void tbDiana_KeyPress(int Index, int& KeyAscii);
    void tbDiana_KeyDown(int Index, int& KeyCode, int Shift);

protected:
    void Design() override;

private:
    // Puts the targets and the timers where the game has them.
    void Sincroniza();
};

} // namespace kalvori1
