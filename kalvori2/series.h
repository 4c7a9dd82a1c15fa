#pragma once
// "&Series": the pupil continues an arithmetic series term by term.

#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori2/core/series.h"

namespace kalvori2 {

// The series's fields (Incremento, IndiceIncremento, ValorInicial,
// ValorActual, SerieAscendente, NumTerminos) and the counts start again at
// every opening.
class Form4 : public kv::Form, public Serie {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1;  // instruction
    QPointer<kv::Label> Label1;
    QPointer<kv::TextBox> Text2;  // start value
    QPointer<kv::Label> Label4;
    QPointer<kv::TextBox> Text7;  // current value
    QPointer<kv::Label> Label2;
    QPointer<kv::TextBox> Text3;  // increment
    QPointer<kv::Label> Label3;
    QPointer<kv::TextBox> Text5;  // the pupil's next term
    QPointer<kv::TextBox> Text4;  // the series so far
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> Text6;  // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Borrar, Ver solución, Nueva serie
    QPointer<kv::TextBox> tbResultados; // counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcIncr, MnuOpcSer, MnuOpcSal;
    kv::MenuArray MnuOpcIncrLis{this};

    // NumEjercicios, NumErrores, EjercicioActivo: one series is one exercise.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::PrimerAcierto};

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcIncrLis_Click(int Index);
    void MnuOpcSer_Click();
    void Text2_Validate(bool& Cancel);
    void Text3_Validate(bool& Cancel);
    void Text4_KeyDown(int& KeyCode, int Shift);
    void Text5_KeyDown(int& KeyCode, int Shift);
    void Text5_KeyPress(int& KeyAscii);
    void MnuOpcSal_Click();

protected:
    void Design() override;

private:
    // Writes the series, from its start value, into the boxes.
    void MuestraComienzo();
    // After a typed start value or increment: the series starts again from
    // its start value, keeping its increment, direction and flag.
    void Reanuda(Tecleo tecleo);
    void MuestraDireccion();
    void Rechaza(kv::TextBox* caja, const QString& anterior, bool& Cancel);
    // Empties the verdict on the old answer: every key pressed in the answer
    // box does, and every paste that changes its text.
    void BorraVeredicto();
    bool validando_ = false;
};

} // namespace kalvori2
