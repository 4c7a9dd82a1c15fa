#pragma once
// "Representación gráfica de fracciones": a fraction in figures and words;
// the pupil types into how many parts the rectangle is split and colours
// parts by clicking them. The layout, words and check are in
// kalvori4/core/representacion.h.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"

#include <cstdint>

namespace kalvori4 {

class Form7 : public kv::Form {
    Q_OBJECT
public:
    explicit Form7(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text5, TBResultados;
    kv::ControlArray<kv::TextBox> Text2{this, QStringLiteral("Text2")};
    kv::ControlArray<kv::TextBox> Text3{this, QStringLiteral("Text3")};
    kv::ControlArray<kv::TextBox> Text4{this, QStringLiteral("Text4")};
    kv::ControlArray<kv::Label> Label1{this, QStringLiteral("Label1")};
    QPointer<kv::Line> Line1;
    QPointer<kv::PictureBox> Picture1;
    kv::ControlArray<kv::CommandButton> CbParte{this, QStringLiteral("CbParte")};
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::MenuItem> MnuOpc, MnuOpcLee, MnuOpcSal;

    std::int16_t Numerador = 1, Denominador = 2;
    std::int16_t Coloreadas = 0; // the coloured parts
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    void Form_Load() override;
    void GeneraFraccion();
    void PintaPartes();
    void DistribuyePartes(int n);
    void CbParte_Click(int Index);
    void Text4_Change(int Index);
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcLee_Click();
    void MnuOpcSal_Click();

protected:
    void Design() override;

private:
    // Part k (1 to 10) coloured red or uncoloured green.
    void PintaParte(int k, bool coloreada);
    void DescoloreaPartes();
};

} // namespace kalvori4
