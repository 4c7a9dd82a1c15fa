#pragma once
// "Ángulos": an angle drawn as two arms from a vertex, the moving arm
// turning one degree per tick up to the measure, heard as it turns; the
// pupil names its type or types a measure to see and hear it.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "kalvori7/recorridosonoro.h"

#include <cstdint>

namespace kalvori7 {

class Form2 : public VentanaFigura {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text2, Text3, tbEjercicios;
    QPointer<kv::Line> Line1, Line2;
    QPointer<kv::Label> Label1;
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<kv::CommandButton> Command2;
    QPointer<kv::Timer> Timer1;
    QPointer<kv::MenuItem> MnuOpc, MnuOpcMos, MnuOpcSal;

    std::int16_t Grados = 0;
    std::int16_t TipoAngulo = 0;
    std::int16_t GradoActual = 0;
    bool MostrarGrados = true;
    // NumEjercicios, NumErrores, EjercicioActivo: only the first answer counts.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::PrimeraRespuesta};

    void Form_Load() override;
    void Command1_Click(int Index);
    void Command2_Click();
    void Text2_KeyPress(int& KeyAscii);
    void Text2_KeyDown(int& KeyCode, int Shift);
    void Timer1_Timer();
    void MnuOpcMos_Click();
    void MnuOpcSal_Click();

    void NuevoAngulo();
    void GiraLado(bool continuar);
    void MuestraCoordenadas();
    void ActualizaSonido(bool inicio);

protected:
    void Design() override;
};

} // namespace kalvori7
