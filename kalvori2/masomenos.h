#pragma once
// "Más o menos": a short story and the choice of the operation that solves
// it, "&SUMAR" or "&RESTAR". Only the choice is judged.

#include "common/controls.h"
#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori2/core/historias.h"

#include <array>
#include <cstdint>

namespace kalvori2 {

class Form5 : public kv::Form {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program);

    QPointer<kv::TextBox> Text1, Text2, Text3, tbResultados;
    kv::ControlArray<kv::CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<kv::CommandButton> Command2;

    // The right answer of the story on screen: 0 "&SUMAR", 1 "&RESTAR".
    std::int16_t TipoProblema = HistoriaSuma;
    kv::ContadorEjercicios Contador; // NumEjercicios, NumErrores, EjercicioActivo
    // The story maker keeps the last template of each kind for the whole
    // run of the program: a new load does not reset it.
    Historias Generador;
    const std::array<std::int16_t, 2>& UltimaPlantilla() const { return Generador.UltimaPlantilla; }
    bool LugarMasculino() const { return Generador.LugarMasculino; }

    void Form_Load() override;
    void Command1_Click(int Index);
    void Command2_Click();
    // A new story of a kind drawn at random, and its right answer.
    void GeneraHistoria();
    // A story of one kind (TipoProblema is left as it is).
    void ProblemaSuma();
    void ProblemaResta();

protected:
    void Design() override;
};

} // namespace kalvori2
