/*
 * Sets up the shared integer column-operation window for sums; Design runs the base design, then
 * takes its two entry items and routes their clicks to IntroduceOperando.
 */
#pragma once
// Sums written in columns, with the column hint.

#include "components/sumas/windows/ventanacuenta.h"

namespace kalvori2 {

class Form2 : public kv::sumas::VentanaCuentaEntera {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program);

    QPointer<kv::MenuItem> MnuOpcPri, MnuOpcSeg;

    void NuevaSuma() { NuevaCuenta(); }
    void MnuOpcPri_Click() { IntroduceOperando(kv::sumas::CualOperando::Primero); }
    void MnuOpcSeg_Click() { IntroduceOperando(kv::sumas::CualOperando::Segundo); }

protected:
    void Design() override;
};

} // namespace kalvori2
