#pragma once
// "&Lluvia de números": numbers fall as coloured buttons; click those of the
// phase before they escape. The game itself is kalvori3/core's
// LluviaDeNumeros; this window maps its slots to the buttons CbNave(0) to
// (19) and shows its messages.

#include "common/form.h"
#include "kalvori3/core/lluviadenumeros.h"

#include <functional>

namespace kalvori3 {

class Form5 : public kv::Form, private PantallaLluvia {
    Q_OBJECT
public:
    explicit Form5(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1;                                        // the instruction
    kv::ControlArray<kv::TextBox> Text2{this, QStringLiteral("Text2")}; // points, lives
    QPointer<kv::PictureBox> PbFoco;                                    // takes the focus from a clicked number
    QPointer<kv::CommandButton> CbEmpezar;
    // The falling numbers: the design one, and the others loaded when the
    // first game starts (until then nothing shows them).
    kv::ControlArray<kv::CommandButton> CbNave{this, QStringLiteral("CbNave")};
    QPointer<kv::Timer> Timer1;

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuOpcSal;
    kv::MenuArray MnuOpcMod{this};

    // The game; its state lasts while the program runs.
    LluviaDeNumeros Juego{*this};
    // The window's outer height in twips, below which numbers escape (the
    // size of a maximised window depends on the screen; tests set it).
    std::function<int()> AlturaVentana;

    // Handlers.
    void Form_Load() override;
    void MnuOpcMod_Click(int Index);
    void MnuOpcSal_Click();
    void CbEmpezar_Click();
    void CbNave_Click(int Index);
    void Timer1_Timer();

protected:
    void Design() override;

private:
    // Loads the falling numbers' buttons not loaded yet, all together.
    void CargaNaves();
    // What the game asks of the window.
    bool Abierta() const override;
    void Cierra() override;
    void ParaReloj() override;
    void Pitido() override;
    void Aviso(const std::string& texto, const std::string& titulo) override;
    bool Pregunta(const std::string& texto, const std::string& titulo) override;
    void EscribePuntos(const std::string& texto) override;
    void EscribeVidas(const std::string& texto) override;
    void EscribeFase(const std::string& titulo, const std::string& instruccion) override;
    void MuestraNumero(int ranura) override;
    void ColocaNumero(int ranura) override;
    void QuitaNumero(int ranura) override;
    void FocoFuera() override;
    void Espera() override;
};

} // namespace kalvori3
