#pragma once
// "Compleja o incompleja": a length shown one digit per unit, from the
// kilometre to the millimetre, to be written as one number in the unit of a
// drop-down list. No counters; Enter checks nothing.

#include "common/form.h"

#include <QPointer>
#include <cstdint>

namespace kalvori6 {

class FormComplej : public kv::Form {
    Q_OBJECT
public:
    explicit FormComplej(kv::Program& program);

    // Controls.
    kv::ControlArray<kv::Label> Label1{this, QStringLiteral("Label1")};     // the unit headings
    kv::ControlArray<kv::TextBox> Text1{this, QStringLiteral("Text1")};     // one digit per unit
    QPointer<kv::TextBox> Text2;                                            // the answer
    QPointer<kv::ComboBox> Combo1;                                          // the unit of the answer
    QPointer<kv::CommandButton> Command1;                                   // "&Hecho"
    QPointer<kv::TextBox> TbComprobación;                                   // the verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::Label> Label2; // the instruction

    // Menus.
    QPointer<kv::MenuItem> MnuOpc;
    kv::MenuArray MnuOpcFor{this};

    // The exercise: the length in millimetres and the unit asked for.
    std::int32_t Milimetros = 0;
    std::int16_t EscalaPedida = 0;

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcFor_Click(int Index);

    // Draws a new length and unit and shows them.
    void GeneraMedida();

protected:
    void Design() override;
};

} // namespace kalvori6
