#pragma once
// "APROXIMACIONES": a whole number to round to the tens, hundreds,
// thousands or tens of thousands.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"

#include <QPointer>
#include <cstdint>

namespace kalvori1 {

class Form5 : public kv::Form {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1; // instruction
    QPointer<kv::Label> Label1, Label2;
    QPointer<kv::TextBox> Text2; // the number
    QPointer<kv::TextBox> Text3; // the answer
    QPointer<kv::TextBox> Text4; // verdict
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::TextBox> Text5; // counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, Mnuopcapr, MnuOpcSal;
    kv::MenuArray MnuOpcAprLis{this};

    // State.
    double Numero = 0.0;
    std::int16_t Orden = 1;
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    double SorteaCantidad();
    void NuevaAproximacion();
    double CalculaAproximacion() const;

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcAprLis_Click(int Index);
    void MnuOpcSal_Click();
    void Text3_KeyPress(int& KeyAscii);

protected:
    void Design() override;
};

} // namespace kalvori1
