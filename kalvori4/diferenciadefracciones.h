#pragma once
// "&Diferencia de fracciones": the difference of two fractions, read aloud.

#include "kalvori4/operacionesfracciones.h"

namespace kalvori4 {

class Form3 : public VentanaOperacion {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program) : VentanaOperacion(program, Operacion::Diferencia) {}
};

} // namespace kalvori4
