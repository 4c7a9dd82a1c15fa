#pragma once
// "&Completa la serie": the first terms of a series of eight fractions, and
// the next one to find, at eight levels of difficulty.

#include "common/form.h"
#include "common/menu.h"
#include "kalvori4/core/serie.h"

#include <cstdint>

namespace kalvori4 {

class Form9 : public kv::Form {
    Q_OBJECT
public:
    explicit Form9(kv::Program& program);

    // Controls. The three column arrays hold eight elements each.
    QPointer<kv::TextBox> TbInstruc;
    kv::ControlArray<kv::TextBox> Text1{this, QStringLiteral("Text1")}; // numerators
    kv::ControlArray<kv::Line> Line1{this, QStringLiteral("Line1")};    // fraction bars
    kv::ControlArray<kv::TextBox> Text2{this, QStringLiteral("Text2")}; // denominators
    QPointer<kv::CommandButton> Command1;                               // "&Hecho"
    QPointer<kv::TextBox> Text3;                                        // feedback
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TBResultados;

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcDif, MnuOpcTip, MnuOpcSal;
    kv::MenuArray MnuOpcDifLis{this};
    kv::MenuArray MnuOpcTipLis{this};

    // The two series as drawn, and the terms as presented (the check
    // compares with these).
    Terminos SerieNumeradores{}, SerieDenominadores{};
    Terminos Numeradores{}, Denominadores{};
    // 11, 12, 21, 22, 31, 32, 41 or 42: the level number and its letter.
    int Nivel = 11;
    // True: each series takes the chosen level; false: it may take a lower one.
    bool SoloSeleccionado = true;
    // The index of the term to find, 4 to 7.
    int PosicionHueco = 4;
    std::int16_t NumEjercicios = 0;
    std::int16_t NumErrores = 0;
    // Set by "&Ver solución" until the next series: a right answer then
    // does not count.
    bool SolucionVista = false;

    void Form_Load() override;
    void EligeTipoSerie();
    void GeneraSerie(int tipo, int subnivel);
    void MuestraSerie(int subnivel);
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcDifLis_Click(int Index);
    void MnuOpcTipLis_Click(int Index);
    void MnuOpcSal_Click();
    void Text1_Change(int Index);
    void Text2_Change(int Index);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text2_KeyPress(int Index, int& KeyAscii);

protected:
    void Design() override;

private:
    void MuestraColumna(int i, bool visible);
    // Empties the verdict on the old answer: every key typed into a
    // numerator box does, and every paste that changes one. The denominator
    // boxes leave it.
    void BorraVeredicto();
};

} // namespace kalvori4
