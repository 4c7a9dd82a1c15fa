#pragma once
// "Abreviaturas": the full name of a unit and its abbreviation to type, or
// the other way round.

#include "kalvori6/ejerciciounidades.h"

namespace kalvori6 {

class Form2 : public VentanaUnidades {
    Q_OBJECT
public:
    explicit Form2(kv::Program& program);

    QPointer<kv::MenuItem> MnuOpcDir;
    kv::MenuArray MnuOpcDirLis{this};

    bool PideAbreviatura = true;
    BolsaUnidades ListaUnidades{5}; // the pool of unit codes, swapped five apart
    QString RespuestaEsperada;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcTraLis_Click(int Index);
    void MnuOpcDirLis_Click(int Index);
    void Text2_KeyPress(int& KeyAscii);
    void Text3_KeyPress(int& KeyAscii);
    void Text3_KeyDown(int& KeyCode, int Shift);

    void PreparaListaUnidades();
    void GeneraAbreviatura();

protected:
    void Design() override;
};

} // namespace kalvori6
