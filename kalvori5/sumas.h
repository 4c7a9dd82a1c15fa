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

    void GeneraSuma() { NuevaCuenta(); }
};

} // namespace kalvori5
