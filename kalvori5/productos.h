#pragma once
// "Productos": the teacher's catalogue editor, opened from the shop's
// "&Productos...". The editing rules live in kalvori5/core/editorproductos.h;
// this dialog shows them and reads and saves the file at Ruta.

#include "common/controls.h"
#include "common/form.h"
#include "kalvori5/core/editorproductos.h"

namespace kalvori5 {

class DLGProductos : public kv::Form {
    Q_OBJECT
public:
    explicit DLGProductos(kv::Program& program);

    QPointer<kv::Label> Label1;
    QPointer<kv::ListBox> List1;
    kv::ControlArray<kv::Label> LBDatos{this, QStringLiteral("LBDatos")};
    kv::ControlArray<kv::TextBox> TBDatos{this, QStringLiteral("TBDatos")};
    QPointer<kv::CommandButton> CBAdd, CBModif, CBElim, OKButton, CancelButton;

    // The catalogue file; kept across openings, set by the shop.
    QString Ruta;
    EditorProductos Editor;

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void CargaProductos();
    void LlenaLista();
    void List1_Click();
    void CBAdd_Click();
    void CBModif_Click();
    void CBElim_Click();
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void Design() override;

private:
    // Puts the editor's list, selection and boxes on screen without
    // running List1_Click.
    void Muestra();
    // The list and its selection only: the boxes keep their text and
    // their history.
    void MuestraLista();
    void TomaCajas();
    void VuelveALaTienda();
    bool mostrando_ = false;
    bool lecturaCompleta_ = true;
};

} // namespace kalvori5
