#pragma once
// "&Operaciones combinadas": the value of three groups joined by + and -,
// worked out by the rules of precedence, with a scratch copy to work in.

#include "common/form.h"
#include "kalvori3/core/operacionescombinadas.h"

#include <QStringList>

namespace kalvori3 {

class FRMCombi : public kv::Form {
    Q_OBJECT
public:
    explicit FRMCombi(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TBInfo;
    QPointer<kv::TextBox> TBOperación;
    QPointer<kv::Label> Label1;
    QPointer<kv::TextBox> TBResultado;
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> Text1;          // verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver Solución
    QPointer<kv::TextBox> TBCálculos;

    // State: the signs (1 to 4) and the expression on screen.
    QStringList Signos;
    Combinada Ejercicio;
    int Resultado() const { return Ejercicio.Resultado; }

    void GeneraCombinada();

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);

protected:
    void Design() override;
};

} // namespace kalvori3
