#pragma once
// "Ordenar números": five different numbers on five buttons, put in order
// by moving them to the left one place at a time.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"
#include "kalvori1/core/ordenarnumeros.h"

namespace kalvori1 {

class Form8 : public kv::Form {
    Q_OBJECT
public:
    explicit Form8(kv::Program& program);

    QPointer<kv::Label> Label1, Label2;
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<kv::CommandButton> Command3;
    kv::ControlArray<kv::CommandButton> Command4{this, QStringLiteral("Command4")};
    QPointer<kv::TextBox> Text1, Text2;
    QPointer<kv::MenuItem> MnuOpc, MnuOpcCif, MnuOpcMay, MnuOpcSal;
    kv::MenuArray MnuOpcCifLis{this};

    Serie5 Serie{};
    int Cifras = 1;
    bool DeMayorAMenor = true;
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::CadaFallo}; // NumEjercicios, NumErrores, EjercicioActivo

    void Form_Load() override;
    void Command1_Click(int Index);
    void Command3_Click();
    void Command4_Click(int Index);
    void MnuOpcCifLis_Click(int Index);
    void MnuOpcMay_Click();
    void MnuOpcSal_Click();

    void NuevaSerie();
    bool CompruebaOrden() const;
    static void IntercambiaNumeros(std::int16_t& x, std::int16_t& y);
    void MuestraSolucion();

protected:
    void Design() override;

private:
    void EscribeSerie();
};

} // namespace kalvori1
