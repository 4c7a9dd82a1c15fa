#pragma once
// "&Completa el hueco": the missing factor of a x b = c.

#include "common/core/contadores.h"
#include "common/form.h"

namespace kalvori3 {

class FrmMultHuecos : public kv::Form {
    Q_OBJECT
public:
    explicit FrmMultHuecos(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TbInstruc;
    kv::ControlArray<kv::TextBox> TbTermin{this, QStringLiteral("TbTermin")}; // a, the gap, c
    kv::ControlArray<kv::TextBox> TbSignos{this, QStringLiteral("TbSignos")}; // "x", "="
    QPointer<kv::CommandButton> Command1;                                     // "&Hecho"
    QPointer<kv::TextBox> TBResultado;                                        // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TbEjercicios;                                       // counters

    // State, kept while the program runs (the counts too: the load handler
    // does not reset them).
    int a = 0, b = 0, c = 0;
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::CadaFallo}; // NumEjercicios, NumErrores, EjercicioActivo

    void NuevoHueco();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void TbTermin_KeyPress(int Index, int& KeyAscii);

protected:
    void Design() override;
};

} // namespace kalvori3
