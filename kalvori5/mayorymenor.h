#pragma once
// The greatest and the smallest number ("&Mayor y menor"): six buttons with
// the same whole digit and the same three decimal digits in the six orders;
// the pupil clicks the greatest or the smallest. A wrong number disappears,
// the right one starts the next round. The counts last while the program
// runs.

#include "common/form.h"

#include <QPointer>
#include <cstdint>

namespace kalvori5 {

class Form6 : public kv::Form {
    Q_OBJECT
public:
    explicit Form6(kv::Program& program);

    // Controls.
    QPointer<kv::TextBox> Text1; // instruction
    kv::ControlArray<kv::CommandButton> CbNúmero{this, QStringLiteral("CbNúmero")};
    QPointer<kv::TextBox> Text3; // verdict
    QPointer<kv::TextBox> Text2; // counters

    // State; the load handler resets none of it.
    std::int16_t IndiceCorrecto = 0;
    std::int16_t NumAciertos = 0;
    std::int16_t NumErrores = 0;

    // Handlers.
    void Form_Load() override;
    void CbNúmero_Click(int Index);

protected:
    void Design() override;

private:
    void NuevaRonda();
};

} // namespace kalvori5
