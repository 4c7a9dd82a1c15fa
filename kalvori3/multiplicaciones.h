#pragma once
// kalvori3's long multiplication of whole numbers ("&Multiplicaciones") and
// the digit picker it opens ("Tablas a usar").

#include "components/multiplicacion/windows/dialogotablas.h"
#include "components/multiplicacion/windows/formmultiplicacion.h"

namespace kalvori3 {

class Dialog : public kv::multiplicacion::DialogoTablas {
    Q_OBJECT
public:
    using DialogoTablas::DialogoTablas;
};

// Starts with factors of 4 and 2 digits; its digit picker is Dialog.
class Form3 : public kv::multiplicacion::FormMultiplicacion {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program);

protected:
    kv::multiplicacion::DialogoTablas& DialogoCifras() override;
};

} // namespace kalvori3
