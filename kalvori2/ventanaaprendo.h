#pragma once
// The window in which a pupil who uses a screen reader learns to add or to
// subtract column by column with the keyboard alone. The operation stands
// one number under the other with the result row below; every key of the
// working area (`Picture1`) is answered by a sentence in `TBMens`, which the
// screen reader speaks when its text changes, by a sound, or by both.
// FormSumar (aprendoasumar.h) and FormRestar (aprendoarestar.h) are this
// window given the operation.

#include "common/form.h"
#include "common/sound.h"
#include "kalvori2/core/aprendo.h"

#include <QPointer>
#include <array>
#include <cstdint>

namespace kalvori2 {

class VentanaAprendo : public kv::Form {
    Q_OBJECT
public:
    // Controls.
    QPointer<kv::TextBox> Text1;   // first number
    QPointer<kv::TextBox> Text3;   // the sign
    QPointer<kv::TextBox> Text2;   // second number
    QPointer<kv::Line> Line1;
    QPointer<kv::TextBox> Text4;   // result row
    QPointer<kv::PictureBox> Picture1; // takes the keys of the exercise
    QPointer<kv::TextBox> TBMens;  // what the screen reader speaks
    QPointer<kv::MediaPlayer> MPlayer1;

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcNue, MnuOpcMax, MnuOpcInt, MnuOpcAyu;

    // State; Form_Load sets all of it.
    std::int16_t MaxCifras = CifrasIniciales;
    std::int32_t Numero1 = 0;
    std::int32_t Numero2 = 0;
    std::int32_t ValorResultado = 0;
    QString Cadena1, Cadena2;
    QString FilaResultado;
    std::int16_t Columna = 0;         // 0 the units, -1 the tens ... -6
    std::int16_t ColumnaEsperada = 0; // the column whose digit is due
    std::array<QString, 7> NombreColumna;

    // Handlers.
    void Form_Load() override;
    void Picture1_KeyDown(int& KeyCode, int Shift);
    void MnuOpcNue_Click();
    void MnuOpcMax_Click();
    void MnuOpcInt_Click();
    void MnuOpcAyu_Click();

    // Procedures.
    void GeneraOperacion();
    void Anuncia(const QString& Mensaje);
    void LeeColumna();
    // The digit of a number at column c (0 the units), 0 where it has none.
    int DigitoColumna(std::int32_t Numero, int c) const;
    void CompruebaDigito(int Digito);

protected:
    VentanaAprendo(kv::Program& program, kv::sumas::Cuenta cuenta);
    void Design() override;

private:
    // Shows the two numbers, empties the result and announces the operation.
    void MuestraOperacion();
    // Stop, then Open of a sound file of the data folder.
    void Suena(const QString& archivo);
    // Whether a reply to a number prompt may be used; says why not.
    bool AceptaNumero(const NumeroLeido& n);
    QString TextoOperacionActual() const;

    kv::sumas::Cuenta cuenta_;
};

} // namespace kalvori2
