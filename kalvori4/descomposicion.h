#pragma once
// "D&escomposición en factores primos": a whole number split into its prime
// factors on a division ladder typed over a row template whose bars are
// protected; "&Hecho" checks the product and the primes, in any order.

#include "common/core/contadores.h"
#include "common/form.h"
#include "kalvori4/core/descomposicion.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kalvori4 {

class Form6 : public kv::Form {
    Q_OBJECT
public:
    explicit Form6(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> TBInstruc;
    QPointer<kv::TextBox> TbValor;    // the number to factorise
    QPointer<kv::TextBox> TbDesco;    // the ladder
    QPointer<kv::Label> LbFactores;
    QPointer<kv::TextBox> TbFactores; // the product line
    QPointer<kv::CommandButton> Command1; // "&Hecho"
    QPointer<kv::TextBox> Text1;      // feedback
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")}; // Continuar, Borrar, Ver solución
    QPointer<kv::TextBox> TBResultados; // counters

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcVal, MnuOpcInt, MnuOpcSal;
    kv::MenuArray MnuOpcValLis{this};

    // The primes below 1000 that the trial division starts from.
    static const std::vector<int>& Primos() { return kalvori4::Primos(); }
    // The number as last read.
    std::int16_t Valor = 0;
    // The range of "&Continuar": 0 to 3 for up to 10, 20, 100, 1000.
    int IndiceValor = 2;
    // Entries 1 to 15 at indexes 0 to 14: the factors of the ladder's rows
    // (0 where a row gives none), with the right primes written over the
    // first entries by "&Hecho".
    std::array<double, FilasEscalera> Factores{};
    // The pupil's factors, copied from Factores by "&Hecho", those of the
    // product sorted.
    std::array<double, FilasEscalera> FactoresCalculados{};
    // NumEjercicios, NumErrores, EjercicioActivo (the first right answer).
    kv::ContadorEjercicios Contador;

    // Handlers.
    void Form_Load() override;
    void TbDesco_KeyPress(int& KeyAscii);
    void TbDesco_KeyDown(int& KeyCode, int Shift);
    void Command1_Click();
    void Command2_Click(int Index);
    void MnuOpcValLis_Click(int Index);
    void MnuOpcInt_Click();
    void MnuOpcSal_Click();
    void TbValor_GotFocus();
    void TbDesco_Validate(bool& Cancel);
    void Text1_Validate(bool& Cancel);

    // Reads the ladder into Factores and rewrites the product line.
    void LeeDescomposicion();

protected:
    void Design() override;

private:
    // The number of TbValor rounded to a whole number, or nothing (after
    // the message) when it does not fit.
    std::optional<std::int16_t> LeeValor();
    void EscribeContador();
    void Veredicto(const QString& texto);
    void Aplica(const Tecleo& t);
    // A pasted character written over the ladder as typing writes it, in
    // silence: one the template refuses is left out.
    void PegaTecla(int& KeyAscii);
    // Ctrl+Backspace deletes a word in the box: its character is refused.
    bool rechazaRetroceso_ = false;
};

} // namespace kalvori4
