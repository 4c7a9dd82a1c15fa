#pragma once
// "La compra": the shopping game's window. The street of ten shops, the
// shopping list, the time and the money on the left, and inside a shop the
// available products, the basket and the checkout. The game itself lives in
// kalvori5/core/compra.h; this window shows it and passes the pupil's acts.

#include "common/controls.h"
#include "common/form.h"
#include "kalvori5/core/compra.h"

namespace kalvori5 {

class Form7 : public kv::Form {
    Q_OBJECT
public:
    explicit Form7(kv::Program& program);

    QPointer<kv::PictureBox> Frame1;
    QPointer<kv::Frame> Frame2, Frame3;
    kv::ControlArray<kv::Label> Label1{this, QStringLiteral("Label1")};
    QPointer<kv::ListBox> List1, LIDisponibles, LICesta;
    QPointer<kv::TextBox> TBTiempo, TBDinero, TBCantidades, TbResultado, TbInstrucciones;
    QPointer<kv::CommandButton> CBVolver, CbContinuar;
    QPointer<kv::Label> Label2, Label3;
    kv::ControlArray<kv::CommandButton> CBTienda{this, QStringLiteral("CBTienda")};
    QPointer<kv::Frame> LBDisponibles, LbCesta;
    QPointer<kv::Line> Line1;
    QPointer<kv::Timer> Timer1;
    kv::MenuItem *MnuOpc = nullptr, *MnuOpcNum = nullptr, *MnuOpcUni = nullptr, *MnuOpcPro = nullptr,
                 *MnuOpcAdd = nullptr, *MnuOpcSal = nullptr;

    // The game: catalogue, list, basket, money, time and checkout step.
    Compra Juego;
    QString RutaProductos;

    void Form_Load() override;
    void CargaProductos();
    void NuevaCompra();
    void CBTienda_Click(int Index);
    void LIDisponibles_DblClick();
    void LIDisponibles_KeyDown(int& KeyCode, int Shift);
    void LICesta_DblClick();
    void LICesta_KeyDown(int& KeyCode, int Shift);
    void CBVolver_Click();
    void Timer1_Timer();
    void CbContinuar_Click();
    void TbResultado_KeyPress(int& KeyAscii);
    void MnuOpcNum_Click();
    void MnuOpcAdd_Click();
    void MnuOpcPro_Click();
    void MnuOpcSal_Click();

protected:
    void Design() override;

private:
    void LlenaLista();
    void LlenaCesta(int seleccion);
    void MuestraEleccion(bool si);
    void MuestraCaja(bool si);
    void SalALaCalle();
    void ColocaColumna(const QStringList& lineas);
    bool lecturaFallida_ = false;
};

} // namespace kalvori5
