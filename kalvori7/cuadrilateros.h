#pragma once
// "Cuadriláteros": one of six quadrilaterals drawn with four lines, to be
// named; the sound point runs round it from the bottom-left corner with a
// beep at each corner. F2 replays the tour, F3, F5 and F6 show its numbers.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "kalvori7/core/cuadrilateros.h"
#include "kalvori7/recorridosonoro.h"

#include <array>
#include <cstdint>

namespace kalvori7 {

class Form5 : public VentanaFigura {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text2, TbEjercicios;
    kv::ControlArray<kv::Line> Line1{this, QStringLiteral("Line1")};
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<kv::CommandButton> Command2;
    QPointer<kv::Timer> Timer2;
    QPointer<kv::MenuItem> MnuOpc, MnuOpcSal;

    std::int16_t TipoCuadrilatero = 0;
    std::array<PuntoEntero, 4> VerticesRelativos{};
    std::array<PuntoEntero, 5> Recorrido{};
    std::int16_t LineaBase = 0;
    std::int16_t LadoActual = 1;
    double PosX = 0, PosY = 0;
    kalvori7::Incremento Incremento{};
    // NumEjercicios, NumErrores, EjercicioActivo: every wrong answer counts
    // until the right one.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::PrimerAcierto};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click(int Index);
    void Command2_Click();
    void Timer2_Timer();
    void MnuOpcSal_Click();

    void GeneraCuadrilatero();
    void RecorreContorno(bool inicio);

protected:
    void Design() override;
};

} // namespace kalvori7
