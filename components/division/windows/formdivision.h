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
// dividend has decimals gives the design its own measures (DisenoDivision)
// and menu (DisenaMenu), the grid a shape of its own (Forma; the comma
// column follows row 0), and overrides the handlers and the check it does
// differently.

#include "common/core/contadores.h"
#include "common/exercise.h"
#include "common/form.h"
#include "components/division/core/division.h"
#include "components/division/windows/rejillatexto.h"

#include <QPointer>
#include <cstdint>

namespace kv::division {

// What the design of a variant changes; the defaults are kalvori3's.
struct DisenoDivision {
    int anchoCliente = 5385;
    int altoCliente = 7305;
    int altoRejilla = 6675;
    // The largest division the menus offer (six digits with five quotient
    // decimals): the grid and the window grow so that its whole written
    // solution, subtractions included, shows.
    FormaDivision mayor{6, 0, 5};
    bool cocienteMultilinea = false;
    // Text4's width: it grows rightwards, from the design's left edge.
    int anchoMensaje = 2000;
    QString nombreContador = QStringLiteral("TbResultados");
    // Wide enough for three-digit counts ("Ejercicios:250; Errores:250"),
    // grown evenly about the design's centre.
    SitioBoton contador{2900, 6700, 2200, 500, 8};
    // The load handler colours the standard buttons.
    bool colores = true;
    // Items of the "digits" lists, and digits of a typed number.
    int maxCifras = 6;
};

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
    // Whole numbers here; a dividend with decimals in a variant.
    double Dividendo = 0;
    double Divisor = 0;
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
    virtual void MnuOpcRes_Click();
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
    explicit FormDivision(Program& program, DisenoDivision diseno = {});

    void Design() override;
    // The grid as tall as the largest division's written solution needs,
    // and the window as much taller as the grid grows, as far as the
    // screen's work area holds it; the grid's scroll bar shows the rows
    // that a smaller screen leaves out.
    void DaAlturaALaRejilla();
    // The options menu (kalvori3's: digits of both numbers, quotient
    // decimals, the two toggles, typed numbers, "&Salir").
    virtual void DisenaMenu();
    // One list of the options menu: its submenu item and the design's item
    // 0, whose clicks go to `click`.
    void NuevaLista(QPointer<MenuItem>& item, MenuArray& lista, const QString& nombre, const QString& caption,
                    const QString& primero, std::function<void(int)> click);
    // The items that follow the lists: typed dividend (F2), typed divisor
    // (F3), "&Salir (Alt - F4)".
    void ItemsFinales();
    // The shape of the grid for the current settings.
    virtual FormaDivision Forma() const;
    // Sets AnchoFila from the settings, sizes the grid so that its right
    // edge stands 5 twips left of the divisor (a grid too wide for that
    // starts at the window's left edge and the divisor's corner moves right
    // of it), and finds the comma column in row 0.
    void ColocaRejilla();
    // The grid with the dividend in row 0 and empty work rows.
    virtual QString RejillaNueva() const;
    // Shows the division drawn: the grid, the divisor, an empty quotient and
    // the operation in the message box.
    void MuestraDivision();
    // The verdict of "&Hecho": the message, the focus, the counts.
    void MuestraVeredicto(bool correcto);
    const DisenoDivision& Diseno() const { return diseno_; }

    // The comma column of the grid (none for a whole dividend).
    ColumnaComa Coma;

private:
    // The largest number that can be typed in: as many nines as the lists
    // have digits.
    std::int32_t MayorIntroducido() const;

    DisenoDivision diseno_;
};

} // namespace kv::division
