#pragma once
// "&Operaciones con paréntesiss": the value of an expression of additions
// and subtractions with parentheses.

#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori2/core/operacionesconparentesis.h"

namespace kalvori2 {

// The exercise (Valor1 to Valor4, SumaAB, RestaAB, SumaCD, RestaCD,
// ValorResultado, TextoOperacion), the number of values and the counts; the
// load handler starts each opening with three values and fresh counts.
class Form9 : public kv::Form, public OperacionParentesis {
    Q_OBJECT
public:
    explicit Form9(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TBInstruc;
    QPointer<kv::TextBox> TBOperac;   // the expression
    QPointer<kv::TextBox> TBResult;   // the pupil's answer
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> Text1;      // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, ver solución
    QPointer<kv::TextBox> Text2;      // counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcNum, MnuOpcSal;
    kv::MenuArray MnuOpcNumLis{this};

    bool CuatroValores = false;
    // NumEjercicios, NumErrores, EjercicioActivo; every wrong try counts.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::CadaFallo};

    // Handlers and procedures.
    void Form_Load() override;
    void MnuOpcNumLis_Click(int Index);
    void MnuOpcSal_Click();
    void Command1_Click();
    void Command2_Click(int Index);
    void TBResult_KeyDown(int& KeyCode, int Shift);
    void NuevaOperacionParentesis();
    void SorteaValores();
    void OperacionTresValores();
    void OperacionCuatroValores();

protected:
    void Design() override;
};

} // namespace kalvori2
