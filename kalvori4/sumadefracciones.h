#pragma once
// "&Suma de fracciones": the sum of two fractions, read aloud.

#include "kalvori4/operacionesfracciones.h"

namespace kalvori4 {

class Form2 : public VentanaOperacion {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program) : VentanaOperacion(program, Operacion::Suma) {}
};

} // namespace kalvori4
