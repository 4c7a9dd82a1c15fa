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

    QPointer<kv::TextBox> TBResultado; // the result
    QPointer<kv::TextBox> Text2;       // counters

    void TBResultado_KeyUp(int& KeyCode, int Shift) { Resultado_KeyUp(KeyCode, Shift); }
    void TBResultado_Change() { Resultado_Change(); }

protected:
    void Design() override;
    kv::multiplicacion::DialogoTablas& DialogoCifras() override;
};

} // namespace kalvori3
