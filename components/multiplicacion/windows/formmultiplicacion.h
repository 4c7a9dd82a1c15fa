#pragma once
// The long multiplication window: the two factors one above the other, one
// row per digit of the second factor for its partial product, the result
// row, the check that paints wrong rows red, the digit hint on Shift, the
// counters, "&Continuar", "&Borrar", "&Ver solución" and the option menus
// (digits of each factor, the digit picker, hiding zero digits, factors typed
// on F2 and F3).
//
// A program derives its own window from FormMultiplicacion, passing the
// settings its window starts with and naming the digit picker it shows. The
// kind of number (TipoMultiplicacion) decides the drawing, the rows, the
// hint, the check and the shown solution; a window whose layout, menus or
// handlers differ overrides Design, DisenaMenusCifras and the virtual
// handlers.

#include "common/core/contadores.h"
#include "common/form.h"
#include "components/multiplicacion/core/multiplicacion.h"

#include <QPointer>
#include <QStringList>

namespace kv::multiplicacion {

class DialogoTablas;

class FormMultiplicacion : public Form {
    Q_OBJECT
public:
    // Controls.
    QPointer<TextBox> TbTítulo;
    ControlArray<TextBox> TbFactor{this, QStringLiteral("TbFactor")};
    QPointer<Label> LabX;
    QPointer<Line> Line1;
    ControlArray<TextBox> TbParcial{this, QStringLiteral("TbParcial")}; // one per row, top row 0
    QPointer<Line> Line2;
    QPointer<Label> labIgual;
    QPointer<TextBox> TBResultado;
    QPointer<CommandButton> Command1;                                     // "&Hecho"
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<TextBox> Text1;                                              // verdict and hint
    QPointer<TextBox> Text2;                                              // counters

    // Menus.
    QPointer<MenuItem> MnuOpc, MnuOpcCi1, MnuOpcCi2, MnuOpcSel, MnuOpcOcu, MnuOpcIn1, MnuOpcIn2, MnuOpcSal;
    MenuArray MnuOpcCi1Lis{this}, MnuOpcCi2Lis{this}, MnuOpcSelLis{this};

    // State, kept while the window lives.
    OpcionesMultiplicacion Opciones; // CifrasFactor1/2, CualquierCifra, CifrasElegidas, OcultarCeros
    ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo
    Multiplicacion Ejercicio;        // the factors, ValorProducto and the rows
    double Factor1() const { return Ejercicio.Factor1(); }
    double Factor2() const { return Ejercicio.Factor2(); }
    double ValorProducto() const { return Ejercicio.ValorProducto(); }

    // Draws a new exercise with the current options and lays it out.
    void GeneraMultiplicacion();
    // Brings the rows to the exercise's count and empties them, then places
    // the rule and the result row under them.
    virtual void PreparaMultiplicacion();
    // Writes the hint for the caret position `cursor` of row `fila`.
    void MuestraAyuda(int cursor, int fila);

    // Handlers.
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    virtual void Command1_Click();
    virtual void Command2_Click(int Index);
    void TbParcial_KeyDown(int Index, int& KeyCode, int Shift);
    void TbParcial_KeyPress(int Index, int& KeyAscii);
    void TbParcial_KeyUp(int Index, int& KeyCode, int Shift);
    void TbParcial_Change(int Index);
    void TBResultado_KeyUp(int& KeyCode, int Shift);
    void TBResultado_Change();
    void TbFactor_KeyPress(int Index, int& KeyAscii);
    void MnuOpcCi1Lis_Click(int Index);
    void MnuOpcCi2Lis_Click(int Index);
    void MnuOpcSelLis_Click(int Index);
    void MnuOpcOcu_Click();
    virtual void MnuOpcIn1_Click();
    virtual void MnuOpcIn2_Click();
    void MnuOpcSal_Click();

protected:
    // `inicio`: the settings Form_Load starts from (the picked digits carry
    // on from earlier visits instead).
    FormMultiplicacion(Program& program, OpcionesMultiplicacion inicio);

    void Design() override;
    // The two "digits of a factor" lists of the options menu.
    virtual void DisenaMenusCifras();
    // The program's digit picker.
    virtual DialogoTablas& DialogoCifras() = 0;

    // Where the rows stand: row i at Top FilasTop + 500 i.
    int FilasLeft = 1250;
    int FilasTop = 2600;
    int FilasWidth = 3000;

    // The factor boxes written from the exercise, each text selected.
    void EscribeFactores();
    // The texts of the rows, top row first.
    QStringList TextosFilas() const;
    // Moves `ultimos` to the end of the tab order, in the order given.
    void MueveAlFinalDelOrden(std::initializer_list<Control*> ultimos);

private:
    static void MarcaSolo(const MenuArray& lista, int indice);

    OpcionesMultiplicacion inicio_;
};

} // namespace kv::multiplicacion
