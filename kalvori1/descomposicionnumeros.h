#pragma once
// "Descomposición de números": a number to write as a sum of terms
// (80 + 3) or as counts of places (8 decenas + 3 unidades).

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"

#include <QPointer>
#include <array>
#include <cstdint>

namespace kalvori1 {

class Form3 : public kv::Form {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program);

    // Controls. Row i (0 to 8) is Label2(i) "+", Text3(i) and Combo1(i).
    QPointer<kv::TextBox> Text1; // instruction
    QPointer<kv::TextBox> Text2; // the number
    QPointer<kv::Label> Label1;  // "="
    kv::ControlArray<kv::Label> Label2{this, QStringLiteral("Label2")};
    kv::ControlArray<kv::TextBox> Text3{this, QStringLiteral("Text3")};
    kv::ControlArray<kv::ComboBox> Combo1{this, QStringLiteral("Combo1")};
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> Text4;          // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::TextBox> Text5; // counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcCif, MnuOpcFor, MnuOpcSal;
    kv::MenuArray MnuOpcCifLis{this};

    // State.
    double Numero = 0.0;
    std::int16_t Cifras = 4;
    bool FormaSimple = true;
    std::array<double, 10> Terminos{};
    std::array<double, 10> Digitos{};
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    void CreaFilas();
    // Row i's three controls, as designed, in their places.
    void NuevaFila(int i);
    double SorteaNumero(int cifras);
    void NuevaDescomposicion();
    void DescomponeNumero();

    // Handlers.
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcCifLis_Click(int Index);
    void MnuOpcFor_Click();
    void MnuOpcSal_Click();

protected:
    void Design() override;
};

} // namespace kalvori1
