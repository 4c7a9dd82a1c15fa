#pragma once
// "Números romanos": a Roman numeral to write in decimal digits, or a value
// in digits to write in Roman letters.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"

#include <QPointer>
#include <cstdint>

namespace kalvori1 {

class Form4 : public kv::Form {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1; // instruction
    QPointer<kv::Label> Label1, Label2;
    QPointer<kv::TextBox> Text2; // the Roman numeral
    QPointer<kv::TextBox> Text3; // the decimal value
    QPointer<kv::TextBox> Text4; // verdict
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::TextBox> Text5; // counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcVal, MnuOpcPas, MnuOpcSal;
    kv::MenuArray MnuOpcValLis{this};

    // State.
    std::int16_t Valor = 0;
    std::int16_t IndiceLimite = 2;
    bool DecimalARomano = false;
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    std::int16_t SorteaValor();
    void NuevoRomano();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcValLis_Click(int Index);
    void MnuOpcPas_Click();
    void MnuOpcSal_Click();
    void Text2_KeyPress(int& KeyAscii);
    void Text3_KeyPress(int& KeyAscii);

    // The box the pupil answers in, and the one that shows the exercise.
    kv::TextBox* CajaRespuesta() const;
    kv::TextBox* CajaMostrada() const;

protected:
    void Design() override;
};

} // namespace kalvori1
