#pragma once
// "&Ordenar fracciones": four fractions with a common numerator or a common
// denominator, put in order from the smallest to the largest by clicking a
// fraction to move it one place to the left.

#include "common/form.h"
#include "kalvori4/core/ordenar.h"

namespace kalvori4 {

// The fractions on show are the window's fields ComunDenominador,
// Numeradores and Denominadores.
class FRMComparaFrac : public kv::Form, public FraccionesOrdenar {
    Q_OBJECT
public:
    explicit FRMComparaFrac(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1; // instruction
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")}; // the four fractions
    kv::ControlArray<kv::CommandButton> CBHecho{this, QStringLiteral("CBHecho")};   // "&Hecho", element 4
    QPointer<kv::TextBox> TBMensajes;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TBResultados; // never updated: this window keeps no count

    void Form_Load() override;
    void NuevasFracciones();
    void MuestraFracciones();
    bool EstanOrdenadas() const;
    void Command1_Click(int Index);
    void CBHecho_Click(int Index);
    void Command2_Click(int Index);

protected:
    void Design() override;
};

} // namespace kalvori4
