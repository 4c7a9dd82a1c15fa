#pragma once
// What the abbreviation and conversion windows share: their controls, the
// "&Opciones" menu's check list of magnitudes and "&Salir Alt-F4", and the
// bookkeeping of "&Hecho" once the answer is judged.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "common/menu.h"
#include "kalvori6/core/unidades.h"

namespace kalvori6 {

class VentanaUnidades : public kv::Form {
    Q_OBJECT
public:
    QPointer<kv::TextBox> Text1, Text2, Text3, Text4, Text5;
    QPointer<kv::Label> Label1, Label2;
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::MenuItem> MnuOpc, MnuOpcTra, MnuOpcSal;
    kv::MenuArray MnuOpcTraLis{this};
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo

    void MnuOpcSal_Click();

protected:
    explicit VentanaUnidades(kv::Program& program);
    // The menu "&Opciones" with "&Trabajar" (its first magnitude item only)
    // and then the window's own submenus before "&Salir Alt-F4".
    void DisenaMenuTrabajar();
    void DisenaSalir();
    // The controls top to bottom, with the design's texts.
    void DisenaControles(const QString& caption, const QString& texto1, const QString& label1, const QString& label2);
    // The checks of the magnitude list, in order.
    BolsaUnidades::Marcas Marcadas(int cuantas) const;
    // "&Hecho" after judging: the verdict, the counts, the focus.
    void Juzga(bool correcta);
};

} // namespace kalvori6
