/*
 * Derives from the shared integer column-operation window, adding two menu items whose handlers
 * ask for the first or the second operand; NuevaResta just forwards to NuevaCuenta.
 */
#pragma once
// Subtractions written in columns, with the column hint.

#include "components/sumas/windows/ventanacuenta.h"

namespace kalvori2 {

class Form3 : public kv::sumas::VentanaCuentaEntera {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program);

    QPointer<kv::MenuItem> MnuOpcMin, MnuOpcSus;

    void NuevaResta() { NuevaCuenta(); }
    void MnuOpcMin_Click() { IntroduceOperando(kv::sumas::CualOperando::Primero); }
    void MnuOpcSus_Click() { IntroduceOperando(kv::sumas::CualOperando::Segundo); }

protected:
    void Design() override;
};

} // namespace kalvori2
