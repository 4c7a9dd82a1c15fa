#pragma once
// "&Múltiplos y divisores": three different multiples of a number, or three
// of its divisors other than 1 and the number itself.

#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori3/core/multiplosydivisores.h"

#include <array>

namespace kalvori3 {

class FrmMultidivi : public kv::Form {
    Q_OBJECT
public:
    explicit FrmMultidivi(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1;                                        // instruction
    QPointer<kv::TextBox> Text2;                                        // the number
    kv::ControlArray<kv::TextBox> Text3{this, QStringLiteral("Text3")}; // the three answers
    QPointer<kv::CommandButton> Command1;                               // "&Hecho"
    QPointer<kv::TextBox> TBMensajes;                                   // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TbResultados;                                 // counters

    // The exercise on screen.
    EjercicioMultidivi Ejercicio;
    int TipoEjercicio() const { return Ejercicio.TipoEjercicio; }
    int NumeroDado() const { return Ejercicio.NumeroDado; }
    const std::array<int, 3>& Factores() const { return Ejercicio.Factores; }
    // Counters (first right answer), reset at load.
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    void GeneraEjercicio();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);

protected:
    void Design() override;

private:
    void EscribeContador();
};

} // namespace kalvori3
