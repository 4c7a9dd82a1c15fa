#pragma once
// The window of an operation with two fractions, worked from the keyboard
// and heard through a screen reader: two fractions drawn at random, the
// operator and "=", the pupil's result typed into two boxes and checked by
// value, the counters, and the reading box `TBMensajes` that gets the
// operation, the fraction with the focus or the shown solution in words.
// Form2 (sumadefracciones.h), Form3 (diferenciadefracciones.h), Form4
// (productodefracciones.h) and Form5 (cocientedefracciones.h) are this
// window given their operation.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"
#include "kalvori4/core/operacionesfracciones.h"

#include <QPointer>
#include <cstdint>

namespace kalvori4 {

class VentanaOperacion : public kv::Form {
    Q_OBJECT
public:
    // Controls.
    // (0) and (1) the first fraction, (2) and (3) the second, locked; (4)
    // and (5) the pupil's result.
    kv::ControlArray<kv::TextBox> Text1{this, QStringLiteral("Text1")};
    kv::ControlArray<kv::TextBox> Text2{this, QStringLiteral("Text2")}; // the operator, "="
    kv::ControlArray<kv::Line> Line1{this, QStringLiteral("Line1")}; // the fraction bars
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> Text3; // the verdict
    QPointer<kv::TextBox> TBMensajes; // what the screen reader speaks
    QPointer<kv::TextBox> TBResultados; // the counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcCan, MnuOpcDen, MnuOpcTec, MnuOpcSal;
    kv::MenuArray MnuOpcCanLis{this};
    kv::MenuArray MnuOpcDenLis{this};

    // State; Form_Load sets it afresh.
    std::int16_t IndiceCantidad = 0; // the largest term is 10, 20 or 100
    bool MismoDenominador = true;
    SolucionFraccion Solucion{};
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    const VarianteOperacion& Descripcion() const { return variante_; }

    // Handlers.
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click();
    void Command2_Click(int Index);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void MnuOpcCanLis_Click(int Index);
    void MnuOpcDenLis_Click(int Index);
    void MnuOpcTec_Click();
    void MnuOpcSal_Click();

    // Procedures.
    void GeneraOperacionFracciones();
    void CalculaSolucion();
    void LeeOperacion();
    // The words of fraction k (0 the first, 1 the second, 2 the result); for
    // -1, writes the words of the fraction with the focus into the reading
    // box and gives "".
    QString LeeFraccion(int k);

protected:
    VentanaOperacion(kv::Program& program, Operacion operacion);
    void Design() override;

private:
    // Ctrl+Right and Ctrl+Left: the focus to the next fraction that way, read.
    void MueveFraccion(bool derecha);
    // Where the window's keys do so (the variant says), empties the verdict
    // on the old answer: every key typed into a fraction box does, and every
    // paste that changes one's text.
    void BorraVeredicto();
    const VarianteOperacion& variante_;
};

} // namespace kalvori4
