#pragma once
// Subtractions with decimals ("&Restas"): two numbers with a chosen number
// of whole digits and of decimals, the greater on top, their commas lined
// up, the difference typed from right to left.

#include "components/sumas/windows/ventanacuenta.h"

namespace kalvori5 {

class Form3 : public kv::sumas::VentanaCuentaDecimal {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program);

    void GeneraResta() { NuevaCuenta(); }
};

} // namespace kalvori5
