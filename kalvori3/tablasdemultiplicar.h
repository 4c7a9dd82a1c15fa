#pragma once
// "&Tablas de multiplicar": one table at a time, viewed in two columns or
// reviewed question by question, in order or shuffled.

#include "common/form.h"

#include <array>
#include <cstdint>
#include <map>

namespace kalvori3 {

class Form2 : public kv::Form {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TbTabla1, TbTabla2;                                       // lines 1-5 and 6-10
    kv::ControlArray<kv::TextBox> TBOperación{this, QStringLiteral("TBOperación")}; // n, "×", i, "=", answer
    QPointer<kv::CommandButton> Command1;                                           // "&Hecho"
    QPointer<kv::TextBox> Text1;                                                    // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    kv::ControlArray<kv::CommandButton> Command3{this, QStringLiteral("Command3")}; // next activity, next table

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcTab, MnuOpcAct, MnuOpcSal;
    kv::MenuArray MnuOpcTabLis{this}, MnuOpcActLis{this};

    // State, kept while the program runs.
    std::array<std::int16_t, 10> Tablas{};
    int IndiceTabla = 0;
    int Actividad = 0;
    std::array<int, 11> Orden{}; // positions 1 to 10
    int Pregunta = 1;
    std::int16_t ErroresRepaso = 0;

    void MuestraTabla();
    void PreparaRepaso();
    void FinRepaso();

    // Handlers.
    void Form_Load() override;
    void MnuOpcTabLis_Click(int Index);
    void MnuOpcActLis_Click(int Index);
    void MnuOpcSal_Click();
    void Command1_Click();
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void TBOperación_KeyDown(int Index, int& KeyCode, int Shift);
    void TBOperación_KeyPress(int Index, int& KeyAscii);

protected:
    void Design() override;

private:
    int Tabla() const { return Tablas[std::size_t(IndiceTabla)]; }
    void EscribeTitulo();
    // Boxes 0 to 3 of the question, selected whole or not.
    void ResaltaPregunta(bool resaltar);
    void MuestraPregunta();
    // Moves a control to `left` twips, kept exactly so that moves back and
    // forth do not gather the rounding to whole pixels.
    int Izquierda(kv::Control* c) const;
    void PonIzquierda(kv::Control* c, int left);
    std::map<const kv::Control*, int> izquierdas_;
};

} // namespace kalvori3
