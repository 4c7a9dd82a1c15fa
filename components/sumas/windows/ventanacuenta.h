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
// for whole numbers. A program derives its own window class from one of them
// and passes a DisenoCuenta with its captions.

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
    QPointer<TextBox> Text5;                                      // counters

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
};

// Whole numbers: operands of up to seven digits grouped in thousands, the
// exact check, and the column hint on Shift and Ctrl.
class VentanaCuentaEntera : public VentanaCuenta {
    Q_OBJECT
public:
    std::int32_t Operando1 = 0;
    std::int32_t Operando2 = 0;

    // Shift shows the column at the caret, Ctrl the one left of it.
    void Text3_KeyDown(int& KeyCode, int Shift) override;
    // Writes the digits of one column, and the answer's, into Text4.
    void MuestraColumna(int Posicion);

protected:
    using VentanaCuenta::VentanaCuenta;

    void SorteaOperandos() override;
    QString TextoOperando(CualOperando cual) const override;
    bool RespuestaCorrecta(const QString& respuesta) const override;
    QString TextoSolucion() const override;
    void IntroduceOperando(CualOperando cual) override;
    bool RetrocedeConTecla(int KeyCode) const override;

private:
    OperandosEnteros Operandos() const { return {Operando1, Operando2}; }
};

} // namespace kv::sumas
