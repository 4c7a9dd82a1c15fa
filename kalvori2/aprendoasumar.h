#pragma once
// "&Aprendo a sumar": column addition by ear and with the keyboard alone.

#include "kalvori2/ventanaaprendo.h"

namespace kalvori2 {

class FormSumar : public VentanaAprendo {
    Q_OBJECT
public:
    explicit FormSumar(kv::Program& program) : VentanaAprendo(program, kv::sumas::Cuenta::Suma) {}
};

} // namespace kalvori2
