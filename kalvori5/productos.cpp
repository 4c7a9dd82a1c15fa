/*
 * Shows and drives the teacher's catalogue editor, and keeps every editing rule in Editor. Each
 * action copies the three boxes into Editor.Cajas with TomaCajas and asks Editor to act. It then
 * redraws with Muestra, which puts back the list, the selection and the boxes, and only after that
 * shows any warning the editor returned. Form_Load fills in a default path, reads the file into
 * Editor.Productos and fills the list. "Aceptar" writes the boxes back and saves before it returns
 * to the shop, while "Cancelar" and the close box return without saving.
 */
#include "kalvori5/productos.h"

#include "common/program.h"
#include "common/services.h"
#include "kalvori5/lacompra.h"

#include <QDir>

namespace kalvori5 {

DLGProductos::DLGProductos(kv::Program& program) : Form(program) {}

void DLGProductos::Design()
{
    using kv::DesignFont;
    SetCaption(QStringLiteral("Productos"));
    SetBorderStyle(kv::BorderFixedDialog);
    // Wide enough for the third column of fields, which ends at 8950, and
    // for the list, whose scroll bar would lose its right edge at 9000.
    SetClientSize(9000, 6630);
    SetFont(DesignFont(QStringLiteral("Verdana")));

    int tab = 0;
    Label1 = New<kv::Label>(QStringLiteral("Label1"), 0, 0, 9000, 300);
    Label1->SetCaption(QStringLiteral("&Productos"));
    Label1->TabIndex = tab++;
    List1 = New<kv::ListBox>(QStringLiteral("List1"), 0, 300, 9000, 1950);
    List1->Sorted = true;
    List1->SetFont(DesignFont(QStringLiteral("Courier New"), 12));
    List1->TabIndex = tab++;
    List1->Click = [this] { List1_Click(); };

    const QString titulos[3] = {QStringLiteral("&Tienda"), QStringLiteral("&Nombre"), QStringLiteral("Precio")};
    // The shop and name boxes take their MaxLength from LongitudTienda and LongitudNombre; the
    // price box gets 0.
    const int maximos[3] = {int(LongitudTienda), int(LongitudNombre), 0};
    for (int i = 0; i < 3; ++i) {
        auto* l = LBDatos.Add(i, New<kv::Label>(QStringLiteral("LBDatos"), 50 + 3000 * i, 2500, 2900, 300));
        l->SetCaption(titulos[i]);
        l->TabIndex = tab++;
        auto* t = TBDatos.Add(i, New<kv::TextBox>(QStringLiteral("TBDatos"), 50 + 3000 * i, 2800, 2900, 400));
        t->SetAlignment(kv::AlignCenter);
        t->SetMaxLength(maximos[i]);
        t->TabIndex = tab++;
    }

    // tab keeps counting after the labels and boxes, so the buttons take TabIndex 8 to 12 in
    // creation order: Añadir 8, Modificar 9, Eliminar 10, Aceptar 11, Cancelar 12.
    auto boton = [&](const QString& nombre, const QString& caption, int left, int top) {
        auto* b = New<kv::CommandButton>(nombre, left, top, 2000, 400);
        b->SetCaption(caption);
        b->TabIndex = tab++;
        return b;
    };
    CBAdd = boton(QStringLiteral("CBAdd"), QStringLiteral("&Añadir"), 500, 3500);
    CBModif = boton(QStringLiteral("CBModif"), QStringLiteral("&Modificar"), 3500, 3500);
    CBElim = boton(QStringLiteral("CBElim"), QStringLiteral("&Eliminar"), 6500, 3500);
    OKButton = boton(QStringLiteral("OKButton"), QStringLiteral("Aceptar"), 2000, 4200);
    CancelButton = boton(QStringLiteral("CancelButton"), QStringLiteral("Cancelar"), 5000, 4200);
    OKButton->SetFont(DesignFont(QStringLiteral("MS Sans Serif")));
    CancelButton->SetFont(DesignFont(QStringLiteral("MS Sans Serif")));
    CancelButton->Cancel = true;
    CBAdd->Click = [this] { CBAdd_Click(); };
    CBModif->Click = [this] { CBModif_Click(); };
    CBElim->Click = [this] { CBElim_Click(); };
    OKButton->Click = [this] { OKButton_Click(); };
    CancelButton->Click = [this] { CancelButton_Click(); };
}

void DLGProductos::Form_Load()
{
    // The shop that opened the editor has already closed: centre on screen.
    CenterOnScreen();
    // Only an empty path gets the default productos.dat in the data folder, so a path the shop set
    // stays and is reused on the next opening.
    if (Ruta.isEmpty())
        Ruta = QDir(program().DataFolder()).filePath(QStringLiteral("productos.dat"));
    CargaProductos();
    LlenaLista();
}

void DLGProductos::CargaProductos()
{
    const LecturaProductos lectura = kalvori5::CargaProductos(Ruta);
    Editor.Productos = lectura.Productos;
    // Editor takes the products read even when the read is incomplete, and in that case the
    // reading's message is shown.
    lecturaCompleta_ = lectura.Completa();
    if (!lecturaCompleta_)
        kv::MsgBox(lectura.Mensaje);
}

void DLGProductos::LlenaLista()
{
    Editor.LlenaLista();
    Muestra();
}

void DLGProductos::Muestra()
{
    MuestraLista();
    for (int i = 0; i < 3; ++i)
        TBDatos[i]->SetText(Editor.Cajas[i]);
}

void DLGProductos::MuestraLista()
{
    // mostrando_ makes List1_Click ignore the clicks that this refill and SetListIndex may raise.
    mostrando_ = true;
    // The list is rebuilt only when its length differs. Otherwise each changed row is rewritten in
    // place, and every row's item data is set again.
    if (List1->ListCount() != Editor.Lista.size()) {
        List1->Clear();
        for (int i = 0; i < Editor.Lista.size(); ++i) {
            List1->AddItem(Editor.Lista[i].Texto, i);
            List1->SetItemData(i, Editor.Lista[i].Dato);
        }
    } else {
        for (int i = 0; i < Editor.Lista.size(); ++i) {
            if (List1->List(i) != Editor.Lista[i].Texto)
                List1->SetList(i, Editor.Lista[i].Texto);
            List1->SetItemData(i, Editor.Lista[i].Dato);
        }
    }
    List1->SetListIndex(Editor.Seleccion);
    mostrando_ = false;
}

void DLGProductos::TomaCajas()
{
    for (int i = 0; i < 3; ++i)
        Editor.Cajas[i] = TBDatos[i]->Text();
}

void DLGProductos::List1_Click()
{
    // Clicks raised while redrawing, or made with nothing selected, do nothing.
    if (mostrando_ || List1->ListIndex() < 0)
        return;
    // The boxes are read first so that the editor sees what was typed before the selection moves.
    TomaCajas();
    const QString aviso = Editor.Selecciona(List1->ListIndex());
    Muestra();
    if (!aviso.isEmpty())
        kv::MsgBox(aviso);
}

void DLGProductos::CBAdd_Click()
{
    TomaCajas();
    // The editor's prompts are answered through InputBox with the title TituloAnadir.
    const ResultadoAnadir r =
        Editor.Anade([](const QString& prompt) { return kv::InputBox(prompt, TituloAnadir); });
    Muestra();
    if (!r.Mensaje.isEmpty())
        kv::MsgBox(r.Mensaje);
    // The list takes the focus only when a product was added.
    if (r.Anadido)
        List1->SetFocus();
}

void DLGProductos::CBModif_Click()
{
    // Modificar does nothing without a selected row.
    if (List1->ListIndex() < 0)
        return;
    TomaCajas();
    const QString aviso = Editor.Modifica([](const QString& prompt, const QString& valor) {
        return kv::InputBox(prompt, QStringLiteral("Modificar producto"), valor);
    });
    Muestra();
    if (!aviso.isEmpty())
        kv::MsgBox(aviso);
}

void DLGProductos::CBElim_Click()
{
    TomaCajas();
    // When Elimina refuses, the dialog beeps and nothing is redrawn.
    if (!Editor.Elimina()) {
        kv::Beep();
        return;
    }
    Muestra();
}

void DLGProductos::OKButton_Click()
{
    TomaCajas();
    const QString aviso = Editor.EscribeCajas();
    // Writing the boxes back changes no box: they stay as the teacher left
    // them, so that after a refusal Ctrl+Z still takes the typing back.
    MuestraLista();
    // A refused box leaves the file unsaved and the dialog open.
    if (!aviso.isEmpty()) {
        kv::MsgBox(aviso);
        return;
    }
    const GuardadoProductos r = GuardaProductos(Ruta, Editor.Productos);
    if (!r.Guardado) {
        // The editor stays open with every change.
        kv::MsgBox(r.Mensaje);
        return;
    }
    // The shop is shown modally again once this dialog has unloaded.
    Unload();
    VuelveALaTienda();
}

void DLGProductos::CancelButton_Click()
{
    Unload();
    VuelveALaTienda();
}

void DLGProductos::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box acts as "Cancelar".
    if (UnloadMode != kv::FormControlMenu)
        return;
    // The close is cancelled, and Cancelar's path unloads the dialog and reopens the shop instead.
    Cancel = 1;
    CancelButton_Click();
}

void DLGProductos::VuelveALaTienda()
{
    program().Get<Form7>().Show(kv::Modal);
}

} // namespace kalvori5
