#pragma once
// "Conversión de medidas": a quantity of 1 to 9 of a unit to express in
// another unit of the same magnitude.

#include "kalvori6/ejerciciounidades.h"

namespace kalvori6 {

class Form3 : public VentanaUnidades {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program);

    QPointer<kv::MenuItem> MnuOpcTex, MnuOpcDif;
    kv::MenuArray MnuOpcTexLis{this}, MnuOpcDifLis{this};

    BolsaUnidades ListaUnidades{1}; // the pool of unit codes, swapped with neighbours
    std::int16_t DiferenciaMaxima = 3;
    double ValorEsperado = 0;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcTraLis_Click(int Index);
    void MnuOpcTexLis_Click(int Index);
    void MnuOpcDifLis_Click(int Index);
    void Text3_KeyPress(int& KeyAscii);

    void PreparaListaConversion();
    void GeneraConversion();

protected:
    void Design() override;
};

} // namespace kalvori6
