#pragma once
// kalvori5's long multiplication with decimal factors ("&Multiplicaciones")
// and the digit picker it opens ("Tablas a usar").

#include "components/multiplicacion/windows/dialogotablas.h"
#include "components/multiplicacion/windows/formmultiplicacion.h"

namespace kalvori5 {

class Dialog : public kv::multiplicacion::DialogoTablas {
    Q_OBJECT
public:
    using DialogoTablas::DialogoTablas;
};

// Starts with factors of 1 digit and 1 decimal; the partial products are
// written as for whole numbers and only the result, with its comma, is
// checked.
class Form4 : public kv::multiplicacion::FormMultiplicacionDecimal {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program);

    QPointer<kv::TextBox> TbResultado;  // the result
    QPointer<kv::TextBox> tbResultados; // counters

    void TbResultado_KeyUp(int& KeyCode, int Shift) { Resultado_KeyUp(KeyCode, Shift); }
    void TbResultado_Change() { Resultado_Change(); }

protected:
    void Design() override;
    kv::multiplicacion::DialogoTablas& DialogoCifras() override;
};

} // namespace kalvori5
