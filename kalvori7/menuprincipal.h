#pragma once
// The main menu of kalvori7: five activities and "&Salir", in one column.

#include "common/mainmenu.h"

namespace kalvori7 {

class Form1 : public kv::MenuPrincipal {
    Q_OBJECT
public:
    explicit Form1(kv::Program& program);

    // The buttons of the menu, one row each (see menuprincipal.cpp).
    static const kv::TablaMenu& Tabla();

    void Form_Load() override;
    // The close box does what "&Salir" does.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

} // namespace kalvori7
