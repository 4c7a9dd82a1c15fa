#pragma once
// "Comparaciones": fill the empty box of a comparison of two numbers with
// "<", "=", ">" or a number that makes it true.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori1/core/comparaciones.h"

namespace kalvori1 {

class Form6 : public kv::Form {
    Q_OBJECT
public:
    explicit Form6(kv::Program& program);

    QPointer<kv::TextBox> TbInstruc, Text1, Text2, Text3, Text4, Text5;
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};

    // The comparison shown (with a right answer in force), and as it was
    // drawn.
    Comparacion Actual;
    Comparacion Sorteada;
    int CasillaVacia() const { return Actual.CasillaVacia; }
    int Relacion() const { return Actual.Relacion; }
    const std::array<std::int16_t, 2>& Numeros() const { return Actual.Numeros; }
    bool ComparacionLista = false;
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::CadaFallo}; // NumEjercicios, NumErrores, EjercicioActivo

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void Text1_KeyPress(int& KeyAscii);
    void Text2_KeyPress(int& KeyAscii);
    void Text3_KeyPress(int& KeyAscii);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();

    void NuevaComparacion();
    void ColoreaCasillas(int box);
    // The box left empty: Text1, Text2 or Text3.
    kv::TextBox* CajaVacia() const;

protected:
    void Design() override;

private:
    // Enter checks; the characters of `permitidas` and Backspace pass.
    void Filtra(int& KeyAscii, QStringView permitidas);
};

} // namespace kalvori1
