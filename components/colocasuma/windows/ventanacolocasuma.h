#pragma once
// The column-addition window, "COLOCA Y SUMA": the addends on one line, the
// pupil writes them one under the other in rows typed in overwrite mode and
// their sum in the result row under a line. "&Hecho" checks only the sum;
// nothing is counted. The options menu chooses how many addends (2 to 6) and
// how many digits they may have (2 to 5); the rows and their signs are
// created as they are first needed and afterwards only hidden.
//
// A program derives its own FormColoSuma from this window and gives it the
// kind of number (Clase): whole numbers, or decimals placed with their
// commas in one column. Everything that depends on the kind is in the core
// (colocacion.h, sobrescritura.h).

#include "common/form.h"
#include "components/colocasuma/core/colocacion.h"

#include <QPointer>
#include <cstdint>
#include <vector>

namespace kv::colocasuma {

class VentanaColocaSuma : public Form {
    Q_OBJECT
public:
    // Controls.
    QPointer<TextBox> TBInstruc;                                         // the instruction
    QPointer<TextBox> TBDatos;                                           // the addends on one line
    ControlArray<TextBox> TbSumando{this, QStringLiteral("TbSumando")};  // addend rows
    ControlArray<Label> LBSigno{this, QStringLiteral("LBSigno")};        // "+" and "="
    QPointer<Line> Line1;                                                // above the result
    QPointer<TextBox> TbResultado;                                       // the sum
    QPointer<Frame> Frame1;                                              // holds the buttons
    QPointer<CommandButton> Command1;                                    // "&Hecho"
    QPointer<TextBox> Text1;                                             // feedback
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución

    // Menus.
    QPointer<MenuItem> MnuOpc, MnuOpcSum, MnuOpcCif, MnuOpcSal;
    MenuArray MnuOpcSumLis{this}, MnuOpcCifLis{this};

    // State; Form_Load sets it again.
    std::int16_t NumSumandos = 4;
    std::int16_t MaxCifras = 3;
    std::vector<double> Sumandos;
    double Total = 0;

    // Handlers.
    void Form_Load() override;
    void MnuOpcSumLis_Click(int Index);
    void MnuOpcCifLis_Click(int Index);
    void MnuOpcSal_Click();
    void Command1_Click();
    void Command2_Click(int Index);
    void TbSumando_KeyPress(int Index, int& KeyAscii);
    void TbResultado_KeyPress(int& KeyAscii);
    void TbSumando_KeyDown(int Index, int& KeyCode, int Shift);
    void TbResultado_KeyDown(int& KeyCode, int Shift);

    // Draws a new exercise and lays its rows out.
    void NuevaColocacion();

    Clase ClaseDeNumero() const { return clase_; }
    // How many characters the rows of the current exercise hold.
    const LongitudFilas& Longitud() const { return longitud_; }

protected:
    VentanaColocaSuma(Program& program, Clase clase);
    void Design() override;

private:
    // Overwrite typing and the Delete key in one row.
    // A key typed into a row by the overwrite rule; a pasted character
    // follows the same rule without the beep.
    void Teclea(TextBox* fila, int& KeyAscii, bool conPitido = true);
    void Pega(TextBox* fila, int& KeyAscii);
    void BorraConSupr(TextBox* fila, int& KeyCode);

    Clase clase_;
    LongitudFilas longitud_;
};

} // namespace kv::colocasuma
