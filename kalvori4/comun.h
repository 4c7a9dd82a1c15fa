#pragma once
// "&Conversión al mismo denominador": two fractions with different
// denominators rewritten over the product of the denominators, with work
// boxes for the multiplications; only the final fractions are checked.

#include "common/form.h"
#include "kalvori4/core/comun.h"

#include <cstdint>

namespace kalvori4 {

// The fractions drawn are the window's fields Numerador1, Denominador1,
// Numerador2 and Denominador2.
class FrmComun : public kv::Form, public FraccionesComun {
    Q_OBJECT
public:
    explicit FrmComun(kv::Program& program);

    // Controls. Each frame holds four boxes: 0 and 1 the numerators of the
    // first and second fraction, 2 and 3 their denominators.
    QPointer<kv::TextBox> TBInstruc;
    QPointer<kv::Frame> Frame1, Frame2, Frame3; // "Iniciales", "Intermedios", "Finales"
    kv::ControlArray<kv::TextBox> TBIni{this, QStringLiteral("TBIni")};   // the fractions drawn
    kv::ControlArray<kv::TextBox> TBMedi{this, QStringLiteral("TBMedi")}; // work boxes, never read
    kv::ControlArray<kv::TextBox> TBFin{this, QStringLiteral("TBFin")};   // the pupil's answer
    kv::ControlArray<kv::Line> Line1{this, QStringLiteral("Line1")};
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> TBMensajes;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TBResultados;

    // Every "&Hecho" counts an exercise, a wrong one an error too.
    std::int16_t NumEjercicios = 0;
    std::int16_t NumErrores = 0;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void GeneraFracciones();

protected:
    void Design() override;

private:
    void VaciaCajas();
};

} // namespace kalvori4
