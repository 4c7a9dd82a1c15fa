#pragma once
// "&Rellena el hueco": a sum or a difference with one operand missing, which
// the pupil types.

#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori2/core/rellenaelhueco.h"

namespace kalvori2 {

// The exercise (Operacion, a, b, c, Hueco) and the counts are kept for the
// program's run: the load handler resets neither.
class Form8 : public kv::Form, public HuecoSumaResta {
    Q_OBJECT
public:
    explicit Form8(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TBInstruc;
    kv::ControlArray<kv::TextBox> TBDatos{this, QStringLiteral("TBDatos")}; // a, sign, b, "= c"
    QPointer<kv::CommandButton> Command1;                                   // "&Hecho"
    QPointer<kv::TextBox> Text1;                                            // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, ver solución
    QPointer<kv::TextBox> Text2;                                            // counters

    // NumEjercicios, NumErrores, EjercicioActivo; every wrong try counts.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::CadaFallo};

    void NuevoHueco();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void TBDatos_Change(int Index);
    void TBDatos_KeyPress(int Index, int& KeyAscii);

protected:
    void Design() override;

private:
    // The box of the missing operand.
    kv::TextBox* CajaHueco() const { return TBDatos[Hueco == 1 ? 0 : 2]; }
};

} // namespace kalvori2
