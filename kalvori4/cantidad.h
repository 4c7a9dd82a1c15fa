#pragma once
// "Fracción de una cantidad": a fraction of a whole quantity, in figures and
// as a sentence; the pupil types the result. The sentence, check and
// solution are in kalvori4/core/cantidad.h.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"

#include <cstdint>

namespace kalvori4 {

class Form8 : public kv::Form {
    Q_OBJECT
public:
    explicit Form8(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text3, Text5, Text6, TbTexto, Text7, TBResultados;
    kv::ControlArray<kv::TextBox> Text2{this, QStringLiteral("Text2")};
    QPointer<kv::Line> Line1;
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::MenuItem> MnuOpc, MnuOpcDen, MnuOpcLee, MnuOpcFrac, MnuOpcCan, MnuOpcSal;
    kv::MenuArray MnuOpcDenLis{this};

    std::int16_t Numerador = 1, Denominador = 2, Cantidad = 2;
    std::int16_t IndiceDenominador = 0; // 0: up to 10, 1: up to 20
    // NumEjercicios, NumErrores, EjercicioActivo; every wrong check counts.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::CadaFallo};

    void Form_Load() override;
    void GeneraFraccionCantidad();
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcDenLis_Click(int Index);
    void MnuOpcLee_Click();
    void MnuOpcCan_Click();
    void MnuOpcFrac_Click();
    void MnuOpcSal_Click();
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Text6_KeyPress(int& KeyAscii);
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

protected:
    void Design() override;

private:
    // Asks for a value through an input box; false when nothing is to change
    // (the box answered empty, below `minimo`, or too large after saying so).
    bool PideValor(const QString& titulo, const QString& pregunta, int actual, int minimo, std::int16_t& valor);
    // The question asked before an inexact division; true for Yes.
    bool AceptaDivisionInexacta();
    // Empties the verdict on the old answer: every key typed into the answer
    // box does, and every paste that changes its text.
    void BorraVeredicto();
    bool teclaConsumida_ = false;
};

} // namespace kalvori4
