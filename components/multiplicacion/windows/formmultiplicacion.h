#pragma once
// The long multiplication window: the two factors one above the other, one
// row per digit of the second factor for its partial product, the result
// row, the check that paints wrong rows red, the digit hint on Shift, the
// counters, "&Continuar", "&Borrar", "&Ver solución" and the option menus
// (digits of each factor, the digit picker, hiding zero digits, factors typed
// on F2 and F3).
//
// A program derives its own window from FormMultiplicacion (whole factors)
// or FormMultiplicacionDecimal (decimal factors), passing the settings its
// window starts with and a DisenoMultiplicacion with its layout and names,
// and naming the digit picker it shows. The kind of number
// (TipoMultiplicacion) decides the drawing, the rows, the hint, the check
// and the shown solution.

#include "common/core/contadores.h"
#include "common/form.h"
#include "components/multiplicacion/core/multiplicacion.h"

#include <QPointer>
#include <QStringList>
#include <vector>

namespace kv::multiplicacion {

class DialogoTablas;

// What one window of the family lays out of its own, in twips. The defaults
// are those of the whole-number window.
//
// The number boxes are right-aligned on one right edge (the rows' design
// right edge), so that each digit stands under its column. Where an
// exercise's texts need more room than the design gives (from about 8 x 8
// digits on), the factor boxes, and the rows with the result, grow
// leftwards from that edge as far as they need, up to the window's left
// edge.
struct DisenoMultiplicacion {
    int tituloTop = 785;      // TbTítulo
    int factoresTop = 1600;   // TbFactor(0); TbFactor(1) and LabX 500 below, the rule 1000 below
    int factoresLeft = 1250;  // TbFactor(0) and (1), as designed
    int factoresWidth = 3000;
    double puntosNumeros = 15.75; // the number boxes, in "Courier New"
    // The result box alone, for a result that does not fit at puntosNumeros
    // even at the column's widest (0: never smaller).
    double puntosResultado = 0;
    int filasLeft = 1250;     // the rows and the result, as designed
    int filasWidth = 3000;
    int altoCliente = 8200;   // room for the rows of the largest second factor and the result
    int botonesLeft = 7500;   // "&Borrar" and Text1; "&Hecho" and "&Continuar" 750 to the right,
                              // "&Ver solución" 1500
    int contadorTop = 7000;   // the counter box, Left 5000, 3000 x 495
    bool contadorCentrado = false;
    QString nombreResultado = QStringLiteral("TBResultado");
    QString nombreContador = QStringLiteral("Text2");
    QString textoEntrada1 = QStringLiteral("I&ntroducir factor 1"); // F2
    QString textoEntrada2 = QStringLiteral("In&troducir factor 2"); // F3
    // The window closes itself on Alt+F4 (it sees every key first) and has
    // no control box; otherwise the system's close does it.
    bool cierraConAltF4 = true;
};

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
    QPointer<CommandButton> Command1;                                     // "&Hecho"
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<TextBox> Text1;                                              // verdict and hint
    // The result box and the counter box carry each window's own names.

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
    // The result box's handlers.
    void Resultado_KeyUp(int& KeyCode, int Shift);
    void Resultado_Change();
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
    FormMultiplicacion(Program& program, OpcionesMultiplicacion inicio, DisenoMultiplicacion diseno = {});

    void Design() override;
    // The two "digits of a factor" lists of the options menu.
    virtual void DisenaMenusCifras();
    // The program's digit picker.
    virtual DialogoTablas& DialogoCifras() = 0;

    const DisenoMultiplicacion& Diseno() const { return diseno_; }
    bool Decimal() const { return Opciones.Tipo == TipoMultiplicacion::Decimales; }
    // Row i stands at Top FilasTop() + 500 i, under the rule.
    int FilasTop() const { return diseno_.factoresTop + 1000; }

    // The result box and the counter box.
    QPointer<TextBox> CajaResultado;
    QPointer<TextBox> CajaContadores;

    // The factor boxes written from the exercise, each text selected.
    void EscribeFactores();
    // The texts of the rows, top row first.
    QStringList TextosFilas() const;
    // Widens the factor boxes, the rows and the result leftwards as the
    // exercise's texts need, and gives the result its size of face.
    void AjustaColumna();

    // Checks item `indice` of a list and unchecks the others.

private:
    OpcionesMultiplicacion inicio_;
    DisenoMultiplicacion diseno_;
};

// Decimal factors: two more lists in the options menu for the decimals of
// each factor, the exact check of the result alone, no hint, no painting and
// no button enabled or disabled; the factors typed in keep their decimals.
class FormMultiplicacionDecimal : public FormMultiplicacion {
    Q_OBJECT
public:
    QPointer<MenuItem> MnuOpcDe1, MnuOpcDe2;
    MenuArray MnuOpcDe1Lis{this}, MnuOpcDe2Lis{this};

    int DecimalesFactor1() const { return Opciones.DecimalesFactor1; }
    int DecimalesFactor2() const { return Opciones.DecimalesFactor2; }

    void Form_Load() override;
    void Command2_Click(int Index) override;
    void MnuOpcDe1Lis_Click(int Index);
    void MnuOpcDe2Lis_Click(int Index);
    void MnuOpcIn1_Click() override;
    void MnuOpcIn2_Click() override;

protected:
    FormMultiplicacionDecimal(Program& program, DisenoMultiplicacion diseno);
    void DisenaMenusCifras() override;

private:
    // Shows the input box for one factor and takes a valid reply.
    void IntroduceFactor(bool primero);
};

} // namespace kv::multiplicacion
