#pragma once
// "Triángulos": a triangle drawn with three lines, named by its sides or by
// its angles; the sound point runs round it, the base first, with a beep at
// each corner.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "kalvori7/core/triangulos.h"
#include "kalvori7/recorridosonoro.h"

#include <cstdint>

namespace kalvori7 {

class Form3 : public VentanaFigura {
    Q_OBJECT
public:
    explicit Form3(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text2, tbEjercicios;
    QPointer<kv::Line> Line1, Line2, Line3;
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<kv::CommandButton> Command2;
    QPointer<kv::Timer> Timer1;
    QPointer<kv::MenuItem> MnuOpc, MnuOpcCla, MnuOpcSal;
    kv::MenuArray MnuOpcClaLis{this};

    std::int16_t ModoClasificacion = PorLados;
    std::int16_t TipoTriangulo = 0;
    VerticesTriangulo Vertices{};
    // The tour: the side being run and the sound point (32-bit, see
    // AvanzaTriangulo).
    std::int16_t LadoActual = 1;
    std::int32_t PosX = 0, PosY = 0;
    // NumEjercicios, NumErrores, EjercicioActivo: only the first answer counts.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::PrimeraRespuesta};

    void Form_Load() override;
    void Command1_Click(int Index);
    void Command2_Click();
    void MnuOpcClaLis_Click(int Index);
    void Timer1_Timer();
    void MnuOpcSal_Click();
    double CRad(std::int16_t grados) const;

    void GeneraTriangulo();
    void ActualizaSonido(bool inicio);

protected:
    void Design() override;
};

} // namespace kalvori7
