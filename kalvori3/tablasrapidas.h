#pragma once
// "T&ablas rápidas": single products against the clock, ten seconds each,
// until "&Salir" or until the minutes, operations or errors chosen run out;
// then the statistics by number.

#include "common/form.h"
#include "kalvori3/core/tablasrapidas.h"

#include <cstdint>

namespace kalvori3 {

class Form8 : public kv::Form {
    Q_OBJECT
public:
    explicit Form8(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TbInstruc;
    kv::ControlArray<kv::TextBox> TbDatos{this, QStringLiteral("TbDatos")}; // a, "x", b, "=", answer
    QPointer<kv::TextBox> TBResul;                                          // "BIEN" / "MAL"
    QPointer<kv::CommandButton> Command1;                                   // "&Empezar", then "&Salir"
    QPointer<kv::Frame> Frame1;                                             // "Acabar la actividad"
    kv::ControlArray<kv::OptionButton> Option1{this, QStringLiteral("Option1")};
    QPointer<kv::Label> Label1;  // name of the limit
    QPointer<kv::TextBox> Text1; // the limit
    QPointer<kv::Label> LBOperación;
    QPointer<kv::Label> LBTiempo;
    QPointer<kv::Timer> Timer1; // the countdown
    QPointer<kv::Timer> Timer2; // the minutes

    // State.
    std::int16_t FactorA = 0, FactorB = 0, Producto = 0;
    std::int16_t Cuenta = 0;
    std::int16_t NumOperaciones = 0, NumErrores = 0, ErroresTiempo = 0;
    PorNumero AciertosNumero{}, ErroresNumero{}; // indexed 1 to 10
    std::int16_t ModoFin = AlPulsarSalir;
    std::int16_t Limite = 0;
    std::int16_t Progreso = 0;
    std::int32_t Segundos = 0;

    void NuevaOperacion();
    void RespuestaBien();
    void RespuestaMal();

    // Handlers.
    void Form_Load() override;
    void Option1_Click(int Index);
    void Command1_Click();
    void TbDatos_KeyPress(int Index, int& KeyAscii);
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void Design() override;

private:
    void Empieza();
    // Stops the clocks, shows the statistics and closes the window; the
    // caller does nothing more once the window is closed.
    void Termina();
    void Veredicto(const QString& texto, kv::OleColor color);
};

} // namespace kalvori3
