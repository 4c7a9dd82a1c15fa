#pragma once
// The main menu of kalvori4: eleven activities and "&Salir" in two columns
// that fill the maximised window.

#include "common/mainmenu.h"

namespace kalvori4 {

class Form1 : public kv::MenuPrincipal {
    Q_OBJECT
public:
    explicit Form1(kv::Program& program);

    // The buttons of the menu, one row each (see menuprincipal.cpp).
    static const kv::TablaMenu& Tabla();

    void Form_Load() override;
    // Lays the buttons out again whenever the client area changes size:
    // the maximised size arrives after the window is shown.
    void Form_Resize() override;
    // Maximises the window and lays the buttons out.
    void ColocaBotones();

private:
    void ColocaEnArea();
};

} // namespace kalvori4
