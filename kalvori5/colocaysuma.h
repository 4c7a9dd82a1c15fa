#pragma once
// "&Coloca y suma": decimal numbers placed one under the other, with their
// commas in one column, and added.

#include "components/colocasuma/windows/ventanacolocasuma.h"

namespace kalvori5 {

class FormColoSuma : public kv::colocasuma::VentanaColocaSuma {
    Q_OBJECT
public:
    explicit FormColoSuma(kv::Program& program)
        : VentanaColocaSuma(program, kv::colocasuma::Clase::Decimal)
    {
    }
};

} // namespace kalvori5
