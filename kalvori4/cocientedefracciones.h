#pragma once
// "&Cociente de fracciones": the quotient of two fractions, read aloud.

#include "kalvori4/operacionesfracciones.h"

namespace kalvori4 {

class Form5 : public VentanaOperacion {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program) : VentanaOperacion(program, Operacion::Cociente) {}
};

} // namespace kalvori4
