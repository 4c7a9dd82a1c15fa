#pragma once
// kalvori3's "La gran carrera": the pupil's car against a rival car, with
// multiplications, divisions and the two mixed kinds, its options dialog and
// the on-screen keypad.

#include "components/carrera/windows/dialogocarrera.h"
#include "components/carrera/windows/ventanacarrera.h"

#include <vector>

namespace kalvori3 {

// The ten cars, slowest first, with their pictures.
const std::vector<kv::carrera::Participante>& Coches();

// Reads ahead the pictures the options dialog shows when it opens.
void PrecargaDialogo(const kv::Program& program);

class DlgCarrera : public kv::carrera::DialogoCarrera {
    Q_OBJECT
public:
    explicit DlgCarrera(kv::Program& program);
};

class FrmCarrera : public kv::carrera::VentanaCarrera {
    Q_OBJECT
public:
    explicit FrmCarrera(kv::Program& program);

    QPointer<kv::TextBox> TBOperación;
    QPointer<kv::TextBox> TBResultado;

    // The operation's numbers; A and B are never drawn twice in a row.
    std::int16_t A = 0, B = 0, C = 0;

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void TBResultado_KeyPress(int& KeyAscii);
    void NuevaCuenta() override;

protected:
    kv::carrera::DialogoCarrera& Dialogo() override;
    void DisenaOperacion() override;
    kv::TextBox* CajaRespuesta() const override { return TBResultado; }
    void IntroEnRespuesta() override;
};

} // namespace kalvori3
