#pragma once
// "&Divisiones": long division whose dividend has decimals. The dividend
// stands with its comma in row 0 of the grid; the work rows keep the
// comma's column blank (the arrows and typing step over it), the quotient
// gets as many decimals as the dividend, and F5 shows the row width and the
// caret's place.

#include "components/division/windows/formdivision.h"

namespace kalvori5 {

class Form5 : public kv::division::FormDivision {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program);

    // The counter box, under its design name.
    QPointer<kv::TextBox>& tbResultados = TbResultados;
    // Menus of this window.
    QPointer<kv::MenuItem> MnuOpcDeD, MnuOpcDeC;
    kv::MenuArray MnuOpcDeDLis{this}, MnuOpcDeCLis{this};

    // Decimals of a drawn dividend, 0 to 5.
    std::int16_t DecimalesDividendo = 2;
    // M: the comma's column in row 0, -1 without one.
    int ColumnaComa() const { return Coma.Columna; }
    bool DesplazaComa() const { return Coma.DesplazaComa; }

    // The value of a text whose first "," is its decimal mark.
    static double ValorConComa(const QString& texto);
    // Result = the greater of a and b (a when they are equal).
    static void Maximo(std::int16_t a, std::int16_t b, std::int16_t& result);

    void GeneraDivision() override;

    // Handlers.
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click() override;
    void Command2_Click(int Index) override;
    void MnuOpcDeDLis_Click(int Index);
    void MnuOpcRes_Click() override;
    void Text1_GotFocus() override {}
    void Text1_KeyDown(int& KeyCode, int Shift) override;
    void Text1_KeyPress(int& KeyAscii) override;

protected:
    void DisenaMenu() override;
    kv::division::FormaDivision Forma() const override;

private:
    // The caret's column in the grid.
    int Columna(int posicion) const { return posicion % AnchoFila; }
};

} // namespace kalvori5
