#pragma once
// "&Coloca y suma": whole numbers placed one under the other and added.

#include "components/colocasuma/windows/ventanacolocasuma.h"

namespace kalvori2 {

class FormColoSuma : public kv::colocasuma::VentanaColocaSuma {
    Q_OBJECT
public:
    explicit FormColoSuma(kv::Program& program)
        : VentanaColocaSuma(program, kv::colocasuma::Clase::Entera)
    {
    }
};

} // namespace kalvori2
