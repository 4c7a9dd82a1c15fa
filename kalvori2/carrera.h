#pragma once
// kalvori2's "La gran carrera": a boy or a girl against one of eighteen
// animals, with series, sums and subtractions written into five boxes, its
// options dialog and the on-screen keypad.

#include "components/carrera/windows/dialogocarrera.h"
#include "components/carrera/windows/ventanacarrera.h"
#include "kalvori2/core/cuentascarrera.h"

#include <vector>

namespace kalvori2 {

// "Chico" and "Chica", and the eighteen animals from the slowest.
const std::vector<kv::carrera::Participante>& Personajes();
const std::vector<kv::carrera::Participante>& Animales();

// Reads ahead the pictures the options dialog shows when it opens.
void PrecargaDialogo(const kv::Program& program);

class Dialog : public kv::carrera::DialogoCarrera {
    Q_OBJECT
public:
    explicit Dialog(kv::Program& program);
};

class Form6 : public kv::carrera::VentanaCarrera {
    Q_OBJECT
public:
    explicit Form6(kv::Program& program);

    // (0) first number, (1) sign, (2) second number, (3) "=", (4) the answer.
    kv::ControlArray<kv::TextBox> Text2{this, QStringLiteral("Text2")};
    // The words SALIDA and META standing at the track's ends.
    kv::ControlArray<kv::TextBox> Text3{this, QStringLiteral("Text3")};

    // The series state and the operations of the race.
    CuentasCarrera Cuentas;

    void Form_Load() override;
    void Text2_KeyPress(int Index, int& KeyAscii);
    void NuevaCuenta() override;
    void EscribeOperacion(const Operacion& operacion);
    void SeleccionaCasillas(bool seleccionar);

protected:
    kv::carrera::DialogoCarrera& Dialogo() override;
    void DisenaOperacion() override;
    kv::TextBox* CajaRespuesta() const override { return Text2[4]; }
    void IntroEnRespuesta() override;
    void ReiniciaCuentas() override;

private:
    // Empties the verdict on the old answer: every key typed into the
    // operation's boxes does while the race goes on, and every paste that
    // changes the answer.
    void BorraVeredicto();
};

} // namespace kalvori2
