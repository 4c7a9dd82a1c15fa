/*
 * Builds and runs the digit-picker dialog. Design lays out nine numbered check boxes and two
 * buttons. Both buttons only hide the form, so the boxes keep their state from one showing to the
 * next. "&Aceptar" turns the checked boxes into the stored digit string through
 * TablasDesdeCasillas, and "Cancelar" leaves the stored string as it was.
 */
#include "components/multiplicacion/windows/dialogotablas.h"

#include "components/multiplicacion/core/selector_cifras.h"

#include <array>

namespace kv::multiplicacion {

DialogoTablas::DialogoTablas(Program& program) : Form(program) {}

void DialogoTablas::Design()
{
    SetCaption(QStringLiteral("Tablas a usar"));
    // A fixed dialog frame: no maximise or minimise button.
    SetBorderStyle(BorderFixedDialog);
    SetClientSize(3600, 1710);

    // Three rows of three boxes: 1 2 3 / 4 5 6 / 7 8 9.
    for (int i = 0; i < 9; ++i) {
        // Box i sits in column i % 3 and row i / 3, so i = 4 (the digit 5) gets left 120 + 700 =
        // 820 and top 120 + 475 = 595.
        const int left = 120 + (i % 3) * 700;
        const int top = 120 + (i / 3) * 475;
        CheckBox* c = Check1.Add(i, New<CheckBox>(QStringLiteral("Check1"), left, top, 600, 375));
        c->SetCaption(QString::number(i + 1));
        c->TabIndex = i;
    }

    OKButton = New<CommandButton>(QStringLiteral("OKButton"), 2220, 350, 1215, 375);
    OKButton->SetCaption(QStringLiteral("&Aceptar"));
    OKButton->Default = true;
    OKButton->TabIndex = 9;
    OKButton->Click = [this] { OKButton_Click(); };

    CancelButton = New<CommandButton>(QStringLiteral("CancelButton"), 2220, 1210, 1215, 375);
    CancelButton->SetCaption(QStringLiteral("Cancelar"));
    CancelButton->Cancel = true;
    CancelButton->TabIndex = 10;
    CancelButton->Click = [this] { CancelButton_Click(); };
}

void DialogoTablas::OKButton_Click()
{
    std::array<bool, 9> marcadas{};
    for (int i = 0; i < 9; ++i)
        marcadas[std::size_t(i)] = Check1[i] && Check1[i]->Value() == 1;
    TablasSeleccionadas_ = TablasDesdeCasillas(marcadas);
    Hide();
}

void DialogoTablas::CancelButton_Click()
{
    Hide();
}

} // namespace kv::multiplicacion
