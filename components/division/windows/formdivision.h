#pragma once
// The long division window: the dividend at the top of a character grid,
// the divisor to its right inside a corner of two lines, the quotient typed
// under the divisor and the work typed into the grid under the dividend.
// "&Hecho" checks the quotient and the last written row, "&Ver solucióm"
// writes the whole work into the grid, and the option menu chooses the
// digits of both numbers, the quotient's decimals, the subtracted products
// of the solution, quotients with zeros, and typed numbers (F2, F3).
//
// A program derives its own window from FormDivision. A variant whose
// dividend has decimals gives the grid a comma column (Coma) and a shape of
// its own (Forma), and overrides the design, the handlers and the check it
// does differently.

#include "common/core/contadores.h"
#include "common/form.h"
#include "components/division/core/division.h"
#include "components/division/windows/rejillatexto.h"

#include <QPointer>
#include <cstdint>

namespace kv::division {

class FormDivision : public Form {
    Q_OBJECT
public:
    // Controls.
    QPointer<RejillaTexto> Text1; // the grid: dividend and work
    QPointer<TextBox> Text2;      // the divisor
    QPointer<TextBox> Text3;      // the quotient
    QPointer<Line> Line1, Line2;
    QPointer<CommandButton> Command1;                                      // "&Hecho"
    QPointer<TextBox> Text4;                                               // operation, focus messages, verdict
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solucióm
    QPointer<TextBox> TbResultados;                                        // counters

    // Menus.
    QPointer<MenuItem> MnuOpc, MnuOpcDiv, MnuOpcDis, MnuOpcDec, MnuOpcRes, MnuOpcFor, MnuOpcInt, MnuOpcInd, MnuOpcSal;
    MenuArray MnuOpcDivLis{this}, MnuOpcDisLis{this}, MnuOpcDecLis{this};

    // State, kept while the window lives; Form_Load starts it again.
    std::int16_t CifrasDividendo = 2;
    std::int16_t CifrasDivisor = 1;
    std::int16_t DecimalesCociente = 0;
    bool RestasIntermedias = false;
    bool ForzarCeros = false;
    std::int32_t Dividendo = 0;
    std::int32_t Divisor = 0;
    std::int16_t AnchoFila = 0;
    ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    // Draws a new division and shows it; the counters stay.
    virtual void GeneraDivision();
    // Writes the quotient into Text3 and the work under the dividend.
    void ResuelveDivision();
    // Writes `texto` into the grid so that it ends at `columna` of `fila`;
    // everything after it becomes blank.
    void EscribeEnPosicion(const QString& texto, int columna, int fila);
    void IntroduceDividendo();
    void IntroduceDivisor();

    // Handlers.
    void Form_Load() override;
    virtual void Command1_Click();
    virtual void Command2_Click(int Index);
    void MnuOpcDivLis_Click(int Index);
    void MnuOpcDisLis_Click(int Index);
    void MnuOpcDecLis_Click(int Index);
    void MnuOpcRes_Click();
    void MnuOpcFor_Click();
    void MnuOpcInt_Click() { IntroduceDividendo(); }
    void MnuOpcInd_Click() { IntroduceDivisor(); }
    void MnuOpcSal_Click();
    virtual void Text1_GotFocus();
    virtual void Text1_KeyDown(int& KeyCode, int Shift);
    virtual void Text1_KeyPress(int& KeyAscii);
    void Text2_GotFocus();
    void Text3_GotFocus();
    void Text3_KeyPress(int& KeyAscii);

protected:
    explicit FormDivision(Program& program);

    void Design() override;
    // The shape of the grid for the current settings.
    virtual FormaDivision Forma() const;
    // Sets AnchoFila from the settings and sizes the grid so that its right
    // edge stands 5 twips left of the divisor.
    void ColocaRejilla();
    // The grid with the dividend in row 0 and empty work rows.
    virtual QString RejillaNueva() const;

    // The comma column of the grid (none for a whole dividend).
    ColumnaComa Coma;
    // Items in each "digits" list.
    int MaxCifras = 6;

private:
    static void MarcaSolo(const MenuArray& lista, int indice);
};

} // namespace kv::division
