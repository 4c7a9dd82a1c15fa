#pragma once
// The main menu windows: one large button per activity in a control array
// `Command1`, the last one ending the program, and "Acerca de...". The
// layouts are plain functions of the window height and the button count.

#include "common/exercise.h"
#include "common/form.h"

#include <vector>

namespace kv {

// A button's place in twips.
struct Lugar {
    double Left, Top, Width, Height;
};

// Two columns from the inner height: rows of h = inner / rows, buttons
// 0.8 h high, 5000 wide, at (i mod 2) * 5000 + 500 and (i \ 2) * h + h / 10.
std::vector<Lugar> DosColumnasPorFilas(int innerHeight, int n);
// Two columns from the outer height: h = (outer - 1000) / (2n + 1), rows
// 2 h apart from h + 500, 4000 wide at (i mod 2) * 6000 + 1000.
std::vector<Lugar> DosColumnasPorAltura(int outerHeight, int n);
// One column: h = (outer - 1000) / (2n + 1), Top = 2 i h + h + 500,
// Height = h, Left = 1000; width unchanged (negative here).
std::vector<Lugar> UnaColumna(int outerHeight, int n);

// Green buttons and a red last one.
void ColoreaMenu(const ControlArray<CommandButton>& botones);

class MenuPrincipal : public Form {
    Q_OBJECT
public:
    ControlArray<CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<MenuItem> MnuAce;

    virtual void Command1_Click(int Index) = 0;
    void MnuAce_Click();

protected:
    struct Boton {
        QString caption;
    };
    MenuPrincipal(Program& program, QString caption, int innerWidth, int innerHeight,
                  std::vector<QString> captions, double fontSize, int buttonWidth);
    void Design() override;
    // Places the buttons (after the window height is set).
    void Coloca(const std::vector<Lugar>& lugares);
    const std::vector<QString>& Captions() const { return captions_; }

private:
    QString caption_;
    int innerWidth_, innerHeight_;
    std::vector<QString> captions_;
    double fontSize_;
    int buttonWidth_;
};

} // namespace kv
