/*
 * A window where four fractions are put in order from smallest to largest. The fractions
 * themselves live in the FraccionesOrdenar base that the window inherits. Design builds one button
 * per fraction, "&Hecho", a message box and three exercise buttons. Form_Load seeds the generator
 * and draws a set. Each click on a fraction moves it one place to the left, and "&Hecho" checks
 * the order. After any change to the base, MuestraFracciones rewrites the four captions from
 * Numeradores and Denominadores. No handler updates the counters.
 */
#include "kalvori4/ordenar.h"

#include "common/core/contadores.h"
#include "common/core/text.h"
#include "common/exercise.h"

namespace kalvori4 {

FRMComparaFrac::FRMComparaFrac(kv::Program& program) : Form(program) {}

void FRMComparaFrac::Design()
{
    SetCaption(QStringLiteral("Ordenar fracciones"));
    SetClientSize(5880, 5490);

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 0, 0, 6000, 800, true);
    Text1->SetLocked(true);
    Text1->SetFont(kv::DesignFont(QStringLiteral("Arial Narrow"), 12, true));
    Text1->SetText(QStringLiteral("Ordena estas fracciones de menor a mayor\r\n"
                                  "Pulsa sobre una fracción para moverla hacia la izquierda \r\n"));
    Text1->SetTabStop(false);
    Text1->TabIndex = 8;

    const QFont courier = kv::DesignFont(QStringLiteral("Courier New"), 14.25, true);
    for (int i = 0; i < 4; ++i) {
        // Square buttons 1000 twips wide, 1400 apart: lefts at 400, 1800, 3200 and 4600. Their tab
        // stops 0 to 3 follow that order.
        kv::CommandButton* b = Command1.Add(i, New<kv::CommandButton>(Command1.Name(), 400 + 1400 * i, 1200, 1000, 1000));
        b->SetStyle(1);
        b->SetBackColor(kv::colors::Yellow);
        b->SetFont(courier);
        b->TabIndex = i;
    }
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    // "&Hecho" is element 4 of its own array; CBHecho_Click ignores the index.
    kv::CommandButton* hecho = CBHecho.Add(4, New<kv::CommandButton>(CBHecho.Name(), 2000, 2600, 2000, 405));
    hecho->SetCaption(kv::CaptionHecho);
    hecho->TabIndex = 4;
    CBHecho.Click = [this](int Index) { CBHecho_Click(Index); };

    TBMensajes = New<kv::TextBox>(QStringLiteral("TBMensajes"), 1500, 3300, 3000, 500);
    TBMensajes->SetLocked(true);
    TBMensajes->SetBackColor(kv::colors::Highlight);
    TBMensajes->SetForeColor(kv::colors::HighlightText);
    TBMensajes->SetTabStop(false);
    TBMensajes->SetSpoken(true);
    TBMensajes->TabIndex = 9;

    const struct {
        int index, left, tab;
        const QString& caption;
    } botones[3] = {{0, 2250, 5, kv::CaptionContinuar}, {1, 500, 6, kv::CaptionBorrar}, {2, 4000, 7, kv::CaptionVerSolucion}};
    for (const auto& b : botones) {
        kv::CommandButton* c = Command2.Add(b.index, New<kv::CommandButton>(Command2.Name(), b.left, 4100, 1500, 400));
        c->SetCaption(b.caption);
        c->TabIndex = b.tab;
    }
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 0, 4800, 6000, 420);
    TBResultados->SetLocked(true);
    TBResultados->SetText(kv::ContadorSimple(0, 0));
    TBResultados->SetTabStop(false);
    TBResultados->TabIndex = 10;
}

void FRMComparaFrac::Form_Load()
{
    kv::Randomize(kv::TimerSeconds());
    NuevasFracciones();
}

void FRMComparaFrac::NuevasFracciones()
{
    // Only the FraccionesOrdenar part of the window is assigned, so the controls are untouched
    // while every fraction is replaced.
    static_cast<FraccionesOrdenar&>(*this) = kalvori4::NuevasFracciones(kv::CurrentRandom());
    MuestraFracciones();
    // While the window loads the focus stays where it is.
    if (Visible())
        Command1[0]->SetFocus();
}

void FRMComparaFrac::MuestraFracciones()
{
    for (int k = 0; k < 4; ++k)
        Command1[k]->SetCaption(QStringLiteral("%1\n-\n%2")
                                    .arg(Numeradores[std::size_t(k)])
                                    .arg(Denominadores[std::size_t(k)]));
}

bool FRMComparaFrac::EstanOrdenadas() const
{
    return kalvori4::EstanOrdenadas(*this);
}

void FRMComparaFrac::Command1_Click(int Index)
{
    // When MueveIzquierda refuses the move, the window beeps and the captions stay as they were.
    if (!MueveIzquierda(*this, Index)) {
        kv::Beep();
        return;
    }
    MuestraFracciones();
}

void FRMComparaFrac::CBHecho_Click(int)
{
    // A right order sends the focus to "&Continuar"; a wrong one returns it to the first fraction
    // to keep sorting.
    if (EstanOrdenadas()) {
        TBMensajes->SetText(kv::MensajeAlterno(TBMensajes->Text(), QStringLiteral(" Resultado correcto")));
        Command2[0]->SetFocus();
    } else {
        TBMensajes->SetText(kv::MensajeAlterno(TBMensajes->Text(), QStringLiteral("Resultado incorrecto")));
        Command1[0]->SetFocus();
    }
}

void FRMComparaFrac::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevasFracciones();
        break;
    case 1: // "&Borrar": the same set mixed again
        Mezcla(*this, kv::CurrentRandom());
        MuestraFracciones();
        break;
    case 2: // "&Ver solución"
        // The sorted order is shown as the solution.
        Ordena(*this);
        MuestraFracciones();
        break;
    default:
        break;
    }
}

} // namespace kalvori4
