#pragma once
// "Billetes y monedas": the euro notes and coins drawn as coloured
// rectangles and gold circles. "&Elegir billetes": click pieces until they
// add up to an amount. "&Calcular valor": type the value of the pieces
// shown. No counters; Enter checks nothing.

#include "common/form.h"
#include "kalvori6/core/billetesymonedas.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvori6 {

class FormBilletes : public kv::Form {
    Q_OBJECT
public:
    explicit FormBilletes(kv::Program& program);

    // The palette of notes and coins.
    QPointer<kv::PictureBox> Picture1;
    kv::ControlArray<kv::Shape> Shape1{this, QStringLiteral("Shape1")};
    kv::ControlArray<kv::Label> Label1{this, QStringLiteral("Label1")};
    kv::ControlArray<kv::Shape> Shape2{this, QStringLiteral("Shape2")};
    kv::ControlArray<kv::Label> Label2{this, QStringLiteral("Label2")};
    // The pieces shown, one shape and one label each.
    QPointer<kv::PictureBox> Picture2;
    kv::ControlArray<kv::Shape> Shape3{this, QStringLiteral("Shape3")};
    kv::ControlArray<kv::Label> Label3{this, QStringLiteral("Label3")};
    // The instruction, the amount or answer, and the buttons.
    QPointer<kv::PictureBox> Picture3;
    QPointer<kv::TextBox> TBInstruc;
    QPointer<kv::TextBox> Text1;
    QPointer<kv::CommandButton> Command1;
    QPointer<kv::TextBox> Text2; // the verdict
    kv::ControlArray<kv::CommandButton> Command2{this, QStringLiteral("Command2")};

    // Menus.
    QPointer<kv::MenuItem> MnuOpc, MnuActEle, MnuActCal, MnuOpcCant, MnuOpcSal;
    kv::MenuArray MnuCanMax{this};

    // The pieces.
    std::array<kv::OleColor, NumBilletes> ColorBillete{};
    std::array<std::int32_t, NumBilletes> ValorBillete{};
    std::array<std::int32_t, NumMonedas> ValorMoneda{};
    std::array<QString, NumMonedas> NombreMoneda;
    // How many pieces of each kind are chosen or shown, and their kinds in
    // display order.
    CuentaPiezas CuentaPieza{};
    std::vector<std::int16_t> SeleccionPieza;
    std::int64_t TotalSeleccion = 0; // cents
    std::int32_t Importe = 0;        // the amount of the exercise, cents
    // The value typed in "Calcular valor", in cents, kept apart from the
    // amount; nothing when it does not fit.
    std::optional<std::int32_t> ValorTecleado;
    std::int16_t Modo = 1; // 1 choose the pieces, 2 compute the value
    std::int16_t CantidadMaxima = 0;

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void Label1_Click(int Index);
    void Label2_Click(int Index);
    void Label3_Click(int Index);
    void MnuActEle_Click();
    void MnuActCal_Click();
    void MnuCanMax_Click(int Index);
    void MnuOpcSal_Click();

    // Recomputes the total and redraws the pieces shown.
    void DibujaSeleccion();
    // Draws a new amount and starts the exercise of the activity.
    void GeneraCantidad();

protected:
    void Design() override;

private:
    // Piece i of a row after the designed first one, as the design makes
    // that one; its shape and label take the tab positions after `tab`.
    void NuevaPieza(kv::ControlArray<kv::Shape>& formas, kv::ControlArray<kv::Label>& etiquetas, QWidget* panel,
                    int i, int& tab);
    void CambiaActividad(std::int16_t modo);
};

} // namespace kalvori6
