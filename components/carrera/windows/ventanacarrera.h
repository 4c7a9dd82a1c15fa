#pragma once
// The race window: the pupil's car against a rival car across a track. Each
// right answer moves the pupil's car one step of fifteen; the rival moves one
// step at every tick of its timer; a clock counts the seconds from the first
// right answer. "&Opciones" and "&Repetir carrera" start a new race, and an
// on-screen keypad types answers with the mouse.
//
// A program derives its window from VentanaCarrera with its configuration
// and supplies the operation: the boxes it is written into (DisenaOperacion),
// the answer box, the generator (NuevaCuenta) and the answer box's Enter
// handling (IntroEnRespuesta), which runs the shared check CompruebaRespuesta.

#include "common/form.h"
#include "components/carrera/windows/configuracion.h"
#include "components/carrera/windows/teclado.h"

#include <array>
#include <cstdint>

namespace kv::carrera {

class DialogoCarrera;

class VentanaCarrera : public Form {
    Q_OBJECT
public:
    QPointer<TextBox> Text1;    // the instruction
    QPointer<PictureBox> Picture1; // the track
    ControlArray<Image> Image1{this, QStringLiteral("Image1")}; // (0) the pupil, (1) the rival
    QPointer<TextBox> Text4;    // the verdict
    ControlArray<CommandButton> Command1{this, QStringLiteral("Command1")}; // "&Opciones", "&Repetir carrera"
    QPointer<Timer> Timer1;     // the race clock
    QPointer<Timer> Timer2;     // the rival

private:
    Teclado teclado_;

public:
    // The keypad's controls.
    QPointer<CommandButton>& CBConmutar = teclado_.CBConmutar;
    QPointer<PictureBox>& PBTeclado = teclado_.PBTeclado;
    ControlArray<CommandButton>& CBCalcu = teclado_.CBCalcu;

    // State of the window, reset by every load.
    bool Activada = false;         // the window has been activated once
    std::int16_t Tipo = 0;         // the kind of race, read at each start
    std::int16_t Resultado = 0;    // the right answer of the operation shown
    Marcador Estado;               // right answers, seconds, rival steps, ended
    std::array<double, 2> LongitudPista{}; // the run of each car
    std::array<Medida, 2> Coche{};         // each car's size on the track
    std::array<double, 2> PosicionCoche{}; // each car's Left, kept with its fractions
    QString Blanco;                // "" or " ", added to the verdicts

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Command1_Click(int Index);
    void Timer1_Timer();
    void Timer2_Timer();
    void CBConmutar_Click() { teclado_.CBConmutar_Click(); }
    void CBCalcu_Click(int Index) { teclado_.CBCalcu_Click(Index); }
    void CreaTeclado() { teclado_.CreaTeclado(); }

    // Starts a race with the dialog's choices.
    void CargaPersonajes();
    // Writes the next operation, empties the answer box and gives it the focus.
    virtual void NuevaCuenta() = 0;

    const ConfigVentana& config() const { return config_; }

protected:
    VentanaCarrera(Program& program, ConfigVentana config);
    void Design() override;

    // The program's options dialog.
    virtual DialogoCarrera& Dialogo() = 0;
    // The boxes that show the operation and take the answer.
    virtual void DisenaOperacion() = 0;
    virtual TextBox* CajaRespuesta() const = 0;
    // The answer box's key handling with the Enter key (the keypad's "E").
    virtual void IntroEnRespuesta() = 0;
    // Resets the operations at the start of a race, after Tipo is read.
    virtual void ReiniciaCuentas() {}

    // The check of the answer box against Resultado, with its verdict, the
    // car's step, the start of the timers and the end of the race.
    void CompruebaRespuesta();
    // "" <-> " ".
    void AlternaBlanco();

private:
    void MueveCoche(int coche, int pasos, int paso);
    void Termina(const QString& mensaje);
    void ParaRelojes();

    ConfigVentana config_;
};

} // namespace kv::carrera
