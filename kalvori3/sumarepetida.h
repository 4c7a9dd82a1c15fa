#pragma once
// "&Suma repetida": a sum of equal addends to be written as a product.

#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori3/core/sumarepetida.h"

namespace kalvori3 {

class Form4 : public kv::Form {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TbMensaje;                                    // instruction
    QPointer<kv::TextBox> TbSuma;                                       // the sum
    kv::ControlArray<kv::TextBox> Text3{this, QStringLiteral("Text3")}; // factor, "X", factor
    QPointer<kv::CommandButton> Command1;                               // "&Hecho"
    QPointer<kv::TextBox> Text1;                                        // verdict and solution
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TbResultados;                                 // counters

    // State, kept while the program runs.
    SumaRepetida Suma;
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo; reset at load

    void GeneraSumaRepetida();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void Text3_KeyPress(int Index, int& KeyAscii);

protected:
    void Design() override;
};

} // namespace kalvori3
