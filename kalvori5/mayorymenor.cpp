/*
 * Runs the "MAYOR Y MENOR" window. Design lays out an instruction box, six number buttons in one
 * control array, a verdict box and a counters box. Form_Load seeds the random generator from the
 * clock and starts the first round. NuevaRonda shows and enables the six buttons, draws a round
 * with SorteaRondaMayorMenor and keeps its right index in IndiceCorrecto. CbNúmero_Click compares
 * the clicked index with IndiceCorrecto: a wrong button is hidden and counted in NumErrores, while
 * the right one is counted in NumAciertos and starts the next round.
 */
#include "kalvori5/mayorymenor.h"

#include "common/core/contadores.h"
#include "common/fonts.h"
#include "common/services.h"
#include "kalvori5/core/mayorymenor.h"

namespace kalvori5 {

namespace {

constexpr kv::OleColor Naranja = 0x004080FF;

} // namespace

Form6::Form6(kv::Program& program) : Form(program) {}

void Form6::Design()
{
    SetCaption(QStringLiteral("MAYOR Y MENOR"));
    // As wide as the counter box, which spans the window: the right column
    // of numbers and the counters lie whole inside.
    SetClientSize(6000, 4995);

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1000, 100, 4000, 500);
    Text1->SetText(QStringLiteral("Pulsa sobre el número MAYOR"));
    Text1->SetAlignment(kv::AlignCenter);
    Text1->SetBorderStyle(0);
    Text1->SetLocked(true);
    Text1->SetBackColor(kv::colors::Highlight);
    Text1->SetForeColor(kv::colors::HighlightText);
    Text1->SetFont(kv::Arial(12));
    Text1->TabIndex = 0;

    // Three columns of two: 0, 2 and 4 above, 1, 3 and 5 below.
    for (int i = 0; i < 6; ++i) {
        // Column i / 2 and row i % 2: button 3, for example, goes to left 100 + 2000 = 2100 and
        // top 1000 + 1000 = 2000, under button 2.
        auto* b = CbNúmero.Add(i, New<kv::CommandButton>(QStringLiteral("CbNúmero"), 100 + 2000 * (i / 2),
                                                         1000 + 1000 * (i % 2), 1800, 500));
        b->SetCaption(QStringLiteral("1,320"));
        b->SetStyle(1);
        b->SetBackColor(Naranja);
        b->SetFont(kv::DesignFont(QStringLiteral("Courier"), 15, true));
        b->TabIndex = 1 + i;
    }
    // The array reports the clicked button as Index, 0 to 5.
    CbNúmero.Click = [this](int Index) { CbNúmero_Click(Index); };

    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 2000, 3000, 2000, 500);
    Text3->SetAlignment(kv::AlignCenter);
    Text3->SetLocked(true);
    Text3->SetBackColor(kv::colors::Highlight);
    Text3->SetForeColor(kv::colors::HighlightText);
    Text3->SetFont(kv::Arial(12));
    Text3->TabIndex = 7;

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 0, 4500, 6000, 500);
    Text2->SetText(QStringLiteral("Aciertos: 0;  Errores: 0."));
    Text2->SetAlignment(kv::AlignCenter);
    Text2->SetLocked(true);
    Text2->TabIndex = 8;
}

void Form6::Form_Load()
{
    kv::Randomize(kv::ClockSeed(kv::Time()));
    NuevaRonda();
}

void Form6::NuevaRonda()
{
    // Buttons hidden by wrong clicks in the last round come back before the new numbers are
    // written.
    for (int i = 0; i < 6; ++i) {
        CbNúmero[i]->SetVisible(true);
        CbNúmero[i]->SetEnabled(true);
    }
    const RondaMayorMenor ronda = SorteaRondaMayorMenor(kv::CurrentRandom());
    Text1->SetText(InstruccionMayorMenor(ronda.mayor));
    for (int i = 0; i < 6; ++i)
        CbNúmero[i]->SetCaption(ronda.captions[std::size_t(i)]);
    IndiceCorrecto = std::int16_t(ronda.IndiceCorrecto);
    // SetFocus is called only when CanTakeFocus allows it.
    if (CbNúmero[0]->CanTakeFocus())
        CbNúmero[0]->SetFocus();
}

void Form6::CbNúmero_Click(int Index)
{
    if (Index != IndiceCorrecto) {
        Text3->SetText(QStringLiteral("ERROR"));
        // The button is touched only when the array returns a non-null pointer for Index.
        if (kv::CommandButton* b = CbNúmero[Index]) {
            b->SetVisible(false);
            b->SetEnabled(false);
        }
        kv::Incrementa(NumErrores);
        Text2->SetText(kv::ContadorAciertos(NumAciertos, NumErrores));
        // The round goes on, and the pupil can still click the buttons left visible.
        return;
    }
    Text3->SetText(QStringLiteral("CORRECTO"));
    kv::Incrementa(NumAciertos);
    Text2->SetText(kv::ContadorAciertos(NumAciertos, NumErrores));
    NuevaRonda();
}

} // namespace kalvori5
