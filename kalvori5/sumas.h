#pragma once
// Sums with decimals ("&Sumas"): two numbers with a chosen number of whole
// digits and of decimals, their commas lined up, the sum typed from right
// to left.

#include "components/sumas/windows/ventanacuenta.h"

namespace kalvori5 {

class Form2 : public kv::sumas::VentanaCuentaDecimal {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program);

    QPointer<kv::MenuItem> MnuOpcIn1, MnuOpcIn2;

    void GeneraSuma() { NuevaCuenta(); }
    void MnuOpcIn1_Click() { IntroduceOperando(kv::sumas::CualOperando::Primero); }
    void MnuOpcIn2_Click() { IntroduceOperando(kv::sumas::CualOperando::Segundo); }

protected:
    void Design() override;
};

} // namespace kalvori5
