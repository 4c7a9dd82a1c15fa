#pragma once
// The race's on-screen keypad: twelve buttons that type digits into an
// answer box, empty it ("B") and answer it ("E"), opened and closed from one
// spot at the window's top right. The answer box and its Enter handling are
// given by the window that owns the keypad.

#include "common/form.h"

#include <functional>

namespace kv::carrera {

class Teclado {
public:
    Teclado(Form& ventana, std::function<TextBox*()> caja, std::function<void()> intro);

    QPointer<CommandButton> CBConmutar; // "x": opens the keypad
    QPointer<PictureBox> PBTeclado;     // the keypad's frame
    ControlArray<CommandButton> CBCalcu; // (0) "x" closes it; (1) to (12) the keys

    // The design controls, at the tab positions from `tab` on.
    void Disena(int tab);
    // Creates keys 1 to 12 inside the frame (once per load).
    void CreaTeclado();
    void CBConmutar_Click();
    void CBCalcu_Click(int Index);

private:
    Form& ventana_;
    std::function<TextBox*()> caja_;
    std::function<void()> intro_;
};

} // namespace kv::carrera
