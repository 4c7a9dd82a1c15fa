#pragma once
// "Expresa con fracciones": red, yellow and green tokens in a grid; the
// pupil writes the fraction of all tokens that each colour has. The draw,
// layout and check are in kalvori4/core/expresa.h.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/form.h"
#include "kalvori4/core/expresa.h"

#include <cstdint>

namespace kalvori4 {

class FRExpresa : public kv::Form {
    Q_OBJECT
public:
    explicit FRExpresa(kv::Program& program);

    QPointer<kv::TextBox> Text1, TBResultado;
    kv::ControlArray<kv::Frame> Frame1{this, QStringLiteral("Frame1")};
    kv::ControlArray<kv::TextBox> TBFrac{this, QStringLiteral("TBFrac")};
    kv::ControlArray<kv::Line> Line1{this, QStringLiteral("Line1")};
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::PictureBox> Picture1;
    kv::ControlArray<kv::CommandButton> CBFicha{this, QStringLiteral("CBFicha")};
    QPointer<kv::Label> Label1, Label2;

    std::int16_t Columnas = 1, Filas = 3, Total = 3;
    std::int16_t Rojas = 1, Amarillas = 1, Verdes = 1;
    bool MuestraLetras = false;
    std::int16_t NumEjercicios = 0, NumErrores = 0;
    bool Resuelto = false;

    void Form_Load() override;
    void DibujaFicha(bool nuevo);
    void Command1_Click();
    void Command2_Click(int Index);
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

protected:
    void Design() override;

private:
    Fichas Actuales() const;
    void VaciaCajas();
    bool teclaConsumida_ = false;
};

} // namespace kalvori4
