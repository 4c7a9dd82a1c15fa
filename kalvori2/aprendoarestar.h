#pragma once
// "&Aprendo a restar": column subtraction by ear and with the keyboard alone.

#include "kalvori2/ventanaaprendo.h"

namespace kalvori2 {

class FormRestar : public VentanaAprendo {
    Q_OBJECT
public:
    explicit FormRestar(kv::Program& program) : VentanaAprendo(program, kv::sumas::Cuenta::Resta) {}
};

} // namespace kalvori2
