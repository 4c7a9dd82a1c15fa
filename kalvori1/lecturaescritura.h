#pragma once
// "Lectura y escritura de números": the words of a number to write in
// digits, or a number in digits to write in words.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"

#include <cstdint>

namespace kalvori1 {

class Form2 : public kv::Form {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text2, Text3, Text4, Text5;
    QPointer<kv::Label> Label1, Label2;
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::MenuItem> MnuOpc, MnuOpcCif, MnuOpcPas, MnuOpcFor, MnuOpcSal;
    kv::MenuArray MnuOpcCifLis{this};

    std::uint64_t Numero = 0; // exact: up to 19 digits
    QString Palabras;
    int Cifras = 4;
    bool LecturaANumero = true;
    bool FuerzaCeros = false;
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcCifLis_Click(int Index);
    void MnuOpcPas_Click();
    void MnuOpcFor_Click();
    void MnuOpcSal_Click();
    void Text2_KeyPress(int& KeyAscii);
    void Text3_KeyPress(int& KeyAscii);

    std::uint64_t GeneraNumero(int cifras);
    void NuevoEjercicio();

    // The box the pupil answers in, and the one that shows the exercise.
    kv::TextBox* CajaRespuesta() const;
    kv::TextBox* CajaMostrada() const;

protected:
    void Design() override;

private:
    void EligeCaja();
};

} // namespace kalvori1
