#pragma once
// The digit picker ("Tablas a usar"): nine check boxes for the digits 1 to 9
// that may appear in the second factor of the long multiplication. "&Aceptar"
// keeps the checked digits, in ascending order, as TablasSeleccionadas;
// "Cancelar" keeps the earlier ones. Both only hide the dialog, so the boxes
// keep their state between openings for as long as it stays loaded.

#include "common/form.h"

#include <QPointer>
#include <QString>

namespace kv::multiplicacion {

class DialogoTablas : public Form {
    Q_OBJECT
public:
    explicit DialogoTablas(Program& program);

    // Check1(i) stands for the digit i + 1.
    ControlArray<CheckBox> Check1{this, QStringLiteral("Check1")};
    QPointer<CommandButton> OKButton;
    QPointer<CommandButton> CancelButton;

    // The digits picked with the last "&Aceptar": "258", or "" for none.
    const QString& TablasSeleccionadas() const { return TablasSeleccionadas_; }
    void SetTablasSeleccionadas(const QString& tablas) { TablasSeleccionadas_ = tablas; }

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void Design() override;

private:
    QString TablasSeleccionadas_;
};

} // namespace kv::multiplicacion
