#pragma once
// The main menu of kalvori3: eleven activities and "&Salir", in two columns.

#include "common/mainmenu.h"

namespace kalvori3 {

class Form1 : public kv::MenuPrincipal {
    Q_OBJECT
public:
    explicit Form1(kv::Program& program);

    void Form_Load() override;
    void Command1_Click(int Index) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

} // namespace kalvori3
