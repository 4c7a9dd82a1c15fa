#pragma once
// "Polígonos": a regular polygon of 3 to 100 sides and four names to choose
// from; the sound point runs along each side in turn with a beep at every
// corner, so that the corners can be counted by ear.

#include "common/controlarray.h"
#include "common/controls.h"
#include "common/core/contadores.h"
#include "kalvori7/core/poligonos.h"
#include "kalvori7/recorridosonoro.h"

#include <array>
#include <cstdint>

namespace kalvori7 {

class Form4 : public VentanaFigura {
    Q_OBJECT
public:
    explicit Form4(kv::Program& program);

    QPointer<kv::TextBox> TbInstruc, Text2, TbEjercicios;
    // The sides: element 0 is designed, the others are loaded at run time
    // so that the array holds exactly NumLados lines.
    kv::ControlArray<kv::Line> Lado{this, QStringLiteral("Lado")};
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<kv::CommandButton> Command2;
    QPointer<kv::Timer> Timer1;
    QPointer<kv::MenuItem> MnuOpc, MnuOpcNum, MnuOpcRep, MnuOpcSal;
    kv::MenuArray MnuOpcNumLis{this};
    // "&Especificar": a list of one element, index 3.
    kv::MenuArray MnuOpcNumEsp{this};

    std::int16_t MaxLados = 10;
    std::int16_t NumLados = 0;
    std::int16_t Radio = RadioPoligono;
    std::int16_t BotonCorrecto = 0;
    // The name tables (index 1 up).
    const std::array<QString, 21>& NombresPoligono = kalvori7::NombresPoligono;
    const std::array<QString, 10>& PrefijosDecenas = kalvori7::PrefijosDecenas;
    const std::array<QString, 10>& PrefijosSimples = kalvori7::PrefijosSimples;
    // The tour: the side being run, the sound point, its move per step and
    // the step (1 to 21).
    std::int16_t LadoActual = 0;
    std::int16_t PosX = 0, PosY = 0;
    double IncX = 0, IncY = 0;
    std::int16_t Paso = 1;
    // The data folder with its separator, kept at load.
    QString RutaRecursos;
    // NumEjercicios, NumErrores, EjercicioActivo: only the first answer counts.
    kv::ContadorEjercicios Contador{kv::ReglaCuenta::PrimeraRespuesta};

    void Form_Load() override;
    void Command1_Click(int Index);
    void Command2_Click();
    void MnuOpcNumLis_Click(int Index);
    void MnuOpcNumEsp_Click();
    void MnuOpcRep_Click();
    void MnuOpcSon_Click() override;
    void MnuOpcSal_Click();
    void Timer1_Timer();

    // lados above 2 gives the polygon of that many sides; otherwise (−1)
    // the count is drawn at random from 3 to MaxLados.
    void NuevoPoligono(double lados);
    void DibujaPoligono();
    QString NombrePoligono(std::int16_t n) const;
    void GeneraOpciones();
    void RecorreLado(bool reinicio);

protected:
    void Design() override;

private:
    // Side i, as the design makes the first one: hidden until drawn.
    kv::Line* NuevoLado(int i);
};

} // namespace kalvori7
