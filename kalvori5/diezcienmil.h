#pragma once
// Multiplying and dividing by 10, 100 and 1000 ("&10, 100, 1000"): a
// decimal number times or divided by a power of ten, the result typed by
// the pupil and compared with the exact value. Nothing is counted.

#include "common/form.h"
#include "kalvori5/core/diezcienmil.h"

#include <QPointer>
#include <cstdint>

namespace kalvori5 {

class FrmUnidad : public kv::Form {
    Q_OBJECT
public:
    explicit FrmUnidad(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TBInstruc;
    kv::ControlArray<kv::TextBox> TBDatos{this, QStringLiteral("TBDatos")}; // Factor1, operator, Factor2, "="
    QPointer<kv::TextBox> TBRespuesta;
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> TbResultado;    // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcCi1, MnuOpcCi2, MnuOpcIn1, MnuOpcIn2, MnuOpcSal;
    kv::MenuArray MnuOpcCi1Lis{this}, MnuOpcCi2Lis{this};

    // State.
    double Factor1 = 0.0;
    double Factor2 = 10.0;
    double ValorResultado = 0.0;
    std::int16_t CifrasFactor1 = 2;
    std::int16_t ExponenteMaximo = 3;

    void NuevaOperacionPotencia();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcCi1Lis_Click(int Index);
    // Sets the largest power of ten: item i draws up to 10^(i + 1).
    void MnuOpcCi2Lis_Click(int Index);
    void MnuOpcIn1_Click();
    void MnuOpcIn2_Click();
    void MnuOpcSal_Click();
    // Every key empties the verdict; Enter presses "&Hecho" and is dropped.
    void TBRespuesta_KeyPress(int& KeyAscii);

protected:
    void Design() override;

private:
    // The exercise on screen, with the operation the operator box shows.
    OperacionPotencia Operacion() const;
    // Empties the verdict on the old answer: every key typed into the answer
    // box does, and every paste that changes its text.
    void BorraVeredicto();
    void IntroduceFactor(CualFactor cual);
};

} // namespace kalvori5
