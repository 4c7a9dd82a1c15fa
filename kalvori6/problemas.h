#pragma once
// "Problemas": story problems about lengths, capacities, masses, surfaces
// and times in mixed units, worked out in a scratch box and answered in the
// unit named beside the answer. The templates are kalvori6/core's.

#include "common/form.h"
#include "kalvori6/core/problemas.h"

#include <QPointer>
#include <array>
#include <cstdint>

namespace kalvori6 {

class Form4 : public kv::Form {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1;       // the instruction
    QPointer<kv::TextBox> Text2;       // the problem (the pupil may type in it)
    QPointer<kv::Label> Label1;        // the unit of the answer, above it
    QPointer<kv::TextBox> tbRespuesta; // the answer
    QPointer<kv::Label> lbRespuesta;   // the unit of the answer, beside it
    QPointer<kv::CommandButton> Command1;
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<kv::TextBox> Text4;        // the verdict
    QPointer<kv::TextBox> tbResultados; // the counters
    QPointer<kv::TextBox> TbNotas;      // the scratch box

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcTip, MnuOpcSal;
    kv::MenuArray MnuOpcTipLis{this};

    // The problem on display, as its generator left it.
    double DatoA = 0, DatoB = 0;
    std::int16_t UnidadDatoA = 0, UnidadDatoB = 0, UnidadPregunta = 0;
    double RespuestaBase = 0;
    std::int16_t Magnitud = 0, UnidadRespuesta = 0;
    QString UnidadCuenta;
    QString CosaContada; // "botellas", "viajes", "vueltas" or empty
    // The problem types enabled: Longitud, Capacidad, Masa, Superficie, Tiempo.
    std::array<bool, 5> TiposActivos{true, true, true, false, false};
    // The template number of the problem before, whatever its magnitude. The
    // load handler leaves it as it is, so it carries over a close and a
    // reopen of the window.
    std::int16_t UltimoEnunciado = 0;
    std::int16_t NumEjercicios = 0, NumErrores = 0;
    bool EjercicioActivo = true;

    // Handlers.
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcTipLis_Click(int Index);
    void MnuOpcSal_Click();
    void tbRespuesta_KeyPress(int& KeyAscii);

    // Draws an enabled type and shows a problem of it.
    void NuevoProblema();
    // The problem on display, from the fields above.
    Problema ProblemaActual() const;

protected:
    void Design() override;

private:
    void MuestraContadores();
};

} // namespace kalvori6
