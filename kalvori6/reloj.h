#pragma once
// "El reloj": a clock face drawn with lines and labels. Until the pupil
// starts an exercise it follows the time of day; then it either shows a
// time on its hands for the pupil to type as hh:mm, or shows a time as text
// for the pupil to set with the hand buttons. The geometry and the rules
// live in kalvori6/core/reloj.h.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/menu.h"
#include "kalvori6/core/reloj.h"

#include <cstdint>

namespace kalvori6 {

class Form5 : public kv::Form {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program);

    // The states of the window (Estado).
    static constexpr int LeerHora = 0;
    static constexpr int RepresentarHora = 1;
    static constexpr int Inactivo = 2;

    // The dial: ticks, hour numbers, minute numbers and the two hands.
    kv::ControlArray<kv::Line> LineHoras{this, QStringLiteral("LineHoras")};
    kv::ControlArray<kv::Label> LbHoras{this, QStringLiteral("LbHoras")};
    kv::ControlArray<kv::Label> LbMins{this, QStringLiteral("LbMins")};
    QPointer<kv::Line> ManHoras, ManMinutos;
    // The hands' time as text, drawn in the background colour.
    QPointer<kv::Label> Label1;
    QPointer<kv::TextBox> Text1, Text2;
    kv::ControlArray<kv::CommandButton> CbHoras{this, QStringLiteral("CbHoras")};
    kv::ControlArray<kv::CommandButton> CbMins{this, QStringLiteral("CbMins")};
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::Label> Label2, Label3;
    QPointer<kv::Timer> Timer1;

    QPointer<kv::MenuItem> MnuOpc, MnuOpcHor, MnuOpcMin, MnuOpcAct, MnuOpcCol, MnuOpcColHor, MnuOpcColMin, MnuOpcSal;
    kv::MenuArray MnuOpcHorLis{this}, MnuOpcMinLis{this}, MnuOpcActLis{this};
    kv::MenuArray MnuOpcColHorLis{this}, MnuOpcColMinLis{this};

    double Pi = 0;
    int HoraObjetivo = 0, MinutoObjetivo = 0;
    int OpcionHoras = 1, OpcionMinutos = 1;
    int HoraManecillas = 0, MinutoManecillas = 0;
    int Estado = Inactivo;
    std::int16_t NumEjercicios = 0, NumErrores = 0;
    bool SolucionVista = false;

    // The point of the dial at an angle and a distance from the centre.
    Punto CalculaPunto(int angle, int radius) const;
    // Places both hands at h:m, with HoraManecillas, MinutoManecillas and
    // Label1.
    void ColocaManecillas(int h, int m);
    void GeneraHora();

    void Form_Load() override;
    void Timer1_Timer();
    void MnuOpcHorLis_Click(int Index);
    void MnuOpcMinLis_Click(int Index);
    void MnuOpcColHorLis_Click(int Index);
    void MnuOpcColMinLis_Click(int Index);
    void MnuOpcActLis_Click(int Index);
    void MnuOpcSal_Click();
    void CbHoras_Click(int Index);
    void CbMins_Click(int Index);
    void Command1_Click();
    void Command2_Click(int Index);
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_KeyPress(int& KeyAscii);

protected:
    void Design() override;

private:
    static QFont FuenteNumeros();
    // A number of the dial, element i of `lista`, as the design makes it.
    kv::Label* NuevoNumero(kv::ControlArray<kv::Label>& lista, int i, const QString& texto, const QFont& font);
    void EntraLeer();
    void EntraRepresentar();
    void EscribeLabel1();
    void MueveManecilla(kv::Line* mano, Punto fin);
    void MuestraNumeros(kv::ControlArray<kv::Label>& numeros, int opcion);
    void PintaManecilla(kv::Line* mano, kv::ControlArray<kv::CommandButton>& botones, int indice);
    // The typing rules for a key (`codigo` as the rules take it); drops
    // `tecla` when they say so. A pasted character (`pegada`) follows the
    // same rules in silence and is written here, where the box would take
    // it, so that a pasted line ends as the same line typed.
    void Teclea(int& tecla, int codigo, bool pegada = false);
};

} // namespace kalvori6
