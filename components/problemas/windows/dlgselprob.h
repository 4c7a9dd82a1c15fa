#pragma once
// The selection of problem types for the player: a mode (where the program
// offers the choice), the types, the number of bank lines that match, and
// "Aceptar" only when some line does.

#include "common/controls.h"
#include "common/form.h"
#include "components/problemas/windows/configuracion.h"

#include <QStringList>

namespace kv::problemas {

class FormProblemas;

class DLGSelProb : public Form {
    Q_OBJECT
public:
    DLGSelProb(Program& program, ConfigVentanasProblemas config);

    // Frame1 and Option1 (the modes) exist only where the mode is chosen.
    QPointer<Frame> Frame1, Frame2;
    ControlArray<OptionButton> Option1{this, QStringLiteral("Option1")};
    ControlArray<CheckBox> Check1{this, QStringLiteral("Check1")};
    QPointer<TextBox> Text1;
    QPointer<CommandButton> OKButton, CancelButton;

    // The bank as the dialog read it at load.
    QStringList LineasProblema{QString()};

    void Form_Load() override;
    void Option1_Click(int Index);
    void Check1_Click(int Index);
    void CuentaDisponibles();
    void OKButton_Click();
    void CancelButton_Click();

    // The selected mode (-1 when no option is selected) and the mask of the
    // checked types.
    int Modo() const;
    int Mascara() const;

protected:
    void Design() override;
    virtual FormProblemas* Reproductor() = 0;

private:
    ConfigVentanasProblemas config_;
};

} // namespace kv::problemas
