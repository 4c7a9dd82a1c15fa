#pragma once
// "&Producto de fracciones": the product of two fractions, read aloud.

#include "kalvori4/operacionesfracciones.h"

namespace kalvori4 {

class Form4 : public VentanaOperacion {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program) : VentanaOperacion(program, Operacion::Producto) {}
};

} // namespace kalvori4
