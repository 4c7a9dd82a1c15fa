#pragma once
// The window in which the pupil works a sum or a subtraction written in
// columns: two operands one under the other, the result typed from right to
// left, "&Hecho" to check it, the counters, the standard buttons and an
// options menu with the number of digits and the entry of either operand.
//
// VentanaCuenta holds what does not depend on the kind of number: the
// controls, the menus, the counters and the flow of the exercise. The number
// itself (drawing, texts, check, solution, typed operands) and the key-down
// handler of the answer box are left to a derived class: VentanaCuentaEntera
// for whole numbers, VentanaCuentaDecimal for numbers with decimals. A
// program derives its own window class from one of them and passes a
// DisenoCuenta with its captions.

#include "common/core/contadores.h"
#include "common/form.h"
#include "components/sumas/core/cuenta.h"

#include <QPointer>
#include <QString>
#include <cstdint>

namespace kv::sumas {

// What one window of the family shows of its own: the operation, the
// window's caption and its options menu.
struct DisenoCuenta {
    Cuenta cuenta = Cuenta::Suma;
    QString caption;         // "SUMAS"
    // The two items that let the pupil type an operand (F2, F3).
    QString nombreEntrada1;  // "MnuOpcPri"
    QString textoEntrada1;   // "&Introducir primer sumando"
    QString nombreEntrada2;  // "MnuOpcSeg"
    QString textoEntrada2;   // "I&ntroducir Segundo sumando"
    QString textoSalir;      // "&Salir (Alt - F4)"
    int clientWidth = 4875;
    int clientHeight = 7890;
    int cifrasIniciales = 4; // digits of each drawn operand at load, 1 to 7
    // The operand boxes' font.
    QString fuenteOperandos = QStringLiteral("Arial");
    double puntosOperandos = 15.75;
    // The left edge of the operand and answer boxes, whose right edge stays
    // at 3500: a variant with wider numbers grows them leftwards, up to the
    // sign's label, which then is as wide as the sign.
    int izquierdaCifras = 1500;
    int anchoSigno = 500;
    // The counter box's name.
    QString nombreContador = QStringLiteral("Text5");
    // What the kind of number sets (VentanaCuentaEntera keeps these, and
    // VentanaCuentaDecimal clears them): the instruction in highlight
    // colours until the first check, which gives it the counter box's; a
    // wrong check disables "&Continuar".
    bool instruccionResaltada = true;
    bool falloDesactivaContinuar = true;
};

class VentanaCuenta : public Form {
    Q_OBJECT
public:
    // Controls.
    QPointer<TextBox> Text1;                                      // instruction
    ControlArray<TextBox> Text2{this, QStringLiteral("Text2")};   // the operands
    QPointer<Label> Label1;                                       // "+" or "-"
    QPointer<TextBox> Text3;                                      // the answer
    QPointer<CommandButton> Command1;                             // "&Hecho"
    QPointer<TextBox> Text4;                                      // verdict and column hint
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")};

    // Menus.
    QPointer<MenuItem> MnuOpc, MnuOpcCif, MnuOpcSal;
    MenuArray MnuOpcCifLis{this};

    // State; every field is set again by Form_Load.
    std::int16_t NumCifras = 4;
    ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    // Handlers.
    void Form_Load() override;
    void MnuOpcCifLis_Click(int Index);
    void MnuOpcSal_Click();
    void Command1_Click();
    void Command2_Click(int Index);
    void Text1_KeyPress(int& KeyAscii);
    void Text2_KeyPress(int Index, int& KeyAscii);
    // Enter presses "&Hecho" and leaves no character.
    virtual void Text3_KeyPress(int& KeyAscii);
    virtual void Text3_KeyDown(int& KeyCode, int Shift) = 0;
    // Right-to-left typing: after the keys that RetrocedeConTecla names the
    // caret steps one place to the left unless it is at the start.
    void Text3_KeyUp(int& KeyCode, int Shift);

    const DisenoCuenta& Diseno() const { return diseno_; }

protected:
    VentanaCuenta(Program& program, DisenoCuenta diseno);
    void Design() override;

    // The menu items of the kind of number, after "&Cifras".
    virtual void DisenaMenusNumero() {}
    // What the load handler sets for the kind of number, just before the
    // first exercise is drawn.
    virtual void CargaNumero() {}

    // The counter box (Text5 or tbResultados).
    TextBox* CajaContadores() const { return contadores_; }
    // The menu items that type the first and the second operand.
    MenuItem* ItemEntrada(CualOperando cual) const;
    // The operand box of the first or the second operand.
    TextBox* CajaOperando(CualOperando cual) const { return Text2[cual == CualOperando::Primero ? 0 : 1]; }

    // A new exercise: draws it, empties the answer, shows both operands
    // highlighted and enables "&Continuar". The verdict box keeps its text and
    // EjercicioActivo is left to the caller.
    void NuevaCuenta();
    // Shows one operand highlighted after the pupil typed it in, empties the
    // answer and enables "&Continuar".
    void MuestraOperandoIntroducido(CualOperando cual);

    // The number behind the window.
    virtual void SorteaOperandos() = 0;
    virtual QString TextoOperando(CualOperando cual) const = 0;
    virtual bool RespuestaCorrecta(const QString& respuesta) const = 0;
    virtual QString TextoSolucion() const = 0;
    // Shows the input box and carries out what the reply leads to.
    virtual void IntroduceOperando(CualOperando cual) = 0;
    // The keys (key codes) after which the caret of the answer steps left.
    virtual bool RetrocedeConTecla(int KeyCode) const = 0;

private:
    void EscribeContadores();

    DisenoCuenta diseno_;
    QPointer<MenuItem> entrada1_, entrada2_;
    QPointer<TextBox> contadores_;
};

// Whole numbers: operands of up to seven digits grouped in thousands, the
// exact check, and the column hint on Shift and Ctrl.
class VentanaCuentaEntera : public VentanaCuenta {
    Q_OBJECT
public:
    QPointer<TextBox> Text5; // counters

    std::int32_t Operando1 = 0;
    std::int32_t Operando2 = 0;

    // Shift shows the column at the caret, Ctrl the one left of it.
    void Text3_KeyDown(int& KeyCode, int Shift) override;
    // Writes the digits of one column, and the answer's, into Text4.
    void MuestraColumna(int Posicion);

protected:
    using VentanaCuenta::VentanaCuenta;

    void Design() override;
    void SorteaOperandos() override;
    QString TextoOperando(CualOperando cual) const override;
    bool RespuestaCorrecta(const QString& respuesta) const override;
    QString TextoSolucion() const override;
    void IntroduceOperando(CualOperando cual) override;
    bool RetrocedeConTecla(int KeyCode) const override;

private:
    OperandosEnteros Operandos() const { return {Operando1, Operando2}; }
};

// Numbers with decimals: operands with a chosen number of whole digits and
// of decimals, written with a decimal comma and their commas lined up in
// fixed-pitch boxes; the check within ToleranciaCuenta; Enter checks from
// the key-down handler and no column hint. The instruction keeps its
// ordinary colours and "&Continuar" is never disabled.
class VentanaCuentaDecimal : public VentanaCuenta {
    Q_OBJECT
public:
    QPointer<TextBox> tbResultados; // counters
    QPointer<MenuItem> MnuOpcDec;
    MenuArray MnuOpcDeCLis{this};
    // The items that type the first and the second operand (F2, F3).
    QPointer<MenuItem> MnuOpcIn1, MnuOpcIn2;

    std::int16_t NumDecimales = 2;
    double Operando1 = 0.0;
    double Operando2 = 0.0;

    void MnuOpcDeCLis_Click(int Index);
    void MnuOpcIn1_Click() { IntroduceOperando(CualOperando::Primero); }
    void MnuOpcIn2_Click() { IntroduceOperando(CualOperando::Segundo); }
    // Enter presses "&Hecho"; the key goes on to the box.
    void Text3_KeyDown(int& KeyCode, int Shift) override;
    // Does nothing: keys typed elsewhere only move the focus to the answer.
    void Text3_KeyPress(int& KeyAscii) override;

protected:
    // Sets what the kind of number decides in `diseno` (see DisenoCuenta).
    VentanaCuentaDecimal(Program& program, DisenoCuenta diseno);

    void Design() override;
    void DisenaMenusNumero() override;
    void CargaNumero() override;
    void SorteaOperandos() override;
    QString TextoOperando(CualOperando cual) const override;
    bool RespuestaCorrecta(const QString& respuesta) const override;
    QString TextoSolucion() const override;
    void IntroduceOperando(CualOperando cual) override;
    bool RetrocedeConTecla(int KeyCode) const override;

private:
    OperandosDecimales Operandos() const { return {Operando1, Operando2}; }
};

} // namespace kv::sumas
