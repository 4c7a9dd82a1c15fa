#include "kalvori4/expresa.h"

#include "common/exercise.h"
#include "common/services.h"
#include "common/core/text.h"
#include "kalvori4/piezas.h"

namespace kalvori4 {

namespace {
constexpr int TeclaL = 76;
QFont ArialNarrowNegrita()
{
    return kv::DesignFont(QStringLiteral("Arial Narrow"), 9.75, true);
}
kv::OleColor ColorDe(ColorFicha c)
{
    switch (c) {
    case ColorFicha::Roja: return kv::colors::Red;
    case ColorFicha::Amarilla: return kv::colors::Yellow;
    case ColorFicha::Verde: break;
    }
    return kv::colors::Green;
}
} // namespace

FRExpresa::FRExpresa(kv::Program& program) : Form(program) {}

void FRExpresa::Design()
{
    SetCaption(QStringLiteral("Expresa con fracciones"));
    // Wide enough for the counters' label, which ends at 9000.
    SetClientSize(9000, 8190);
    SetFont(kv::DesignFont(QStringLiteral("Comic Sans MS")));
    KeyPreview = true;

    int tab = 0;
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 250, 200, 4500, 800, true);
    // The size before the text: the box lays its lines out once.
    Text1->SetFontSize(12);
    Text1->SetText(QStringLiteral("Expresa con una fracción la parte que representa cada color\r\n"));
    // Read-only, first in the tab order: the window opens on the
    // instruction for a screen reader to read it, and no key changes it.
    Text1->SetLocked(true);
    Text1->TabIndex = tab++;

    const struct {
        const char* caption;
        kv::OleColor color;
    } marcos[3] = {{"ROJO", kv::colors::Red}, {"AMARILLO", kv::colors::Yellow}, {"VERDE", kv::colors::Green}};
    for (int k = 0; k < 3; ++k) {
        kv::Frame* marco = Frame1.Add(k, New<kv::Frame>(QStringLiteral("Frame1"), 250 + 1500 * k, 1200, 1500, 1500));
        marco->SetCaption(QString::fromLatin1(marcos[k].caption));
        marco->SetBackColor(marcos[k].color);
        // Small enough to stand above the numerator's box.
        marco->SetFontSize(6.75);
        marco->TabIndex = tab++;
        for (int j = 0; j < 2; ++j) {
            kv::TextBox* t =
                TBFrac.Add(2 * k + j, NewIn<kv::TextBox>(marco, QStringLiteral("TBFrac"), 100, 150 + 700 * j, 1300, 500));
            t->SetAlignment(kv::AlignCenter);
            t->SetFontSize(14.25);
            t->TabIndex = tab++;
        }
        kv::Line* barra = Line1.Add(k, NewIn<kv::Line>(marco, QStringLiteral("Line1"), 0, 0, 0, 0));
        barra->SetPoints(0, 745, 1500, 745);
    }

    Command1 = kv::CreaBotonHecho(*this, {1500, 3000, 2000, 350, tab++});
    Command1->Click = [this] { Command1_Click(); };
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {1750, 4100, 1500, 350, tab}},
                              {1, {250, 4100, 1500, 350, tab + 1}},
                              {2, {3250, 4100, 1500, 350, tab + 2}}});
    tab += 3;
    kv::ColoreaBotones(Command1, Command2);
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    Picture1 = New<kv::PictureBox>(QStringLiteral("Picture1"), 5100, 1200, 3800, 4800);
    Picture1->TabIndex = tab++;
    kv::CommandButton* ficha = CBFicha.Add(0, NewIn<kv::CommandButton>(Picture1, QStringLiteral("CBFicha"), 0, 0, 500, 500));
    ficha->SetStyle(1);
    ficha->TabIndex = tab++;

    TBResultado = New<kv::TextBox>(QStringLiteral("TBResultado"), 500, 3500, 4000, 400);
    kv::EstiloRespuesta(TBResultado);
    TBResultado->SetTabStop(false);
    TBResultado->SetFont(ArialNarrowNegrita());
    TBResultado->SetSpoken(true);
    TBResultado->TabIndex = tab++;

    // The counts, in the colour of the window's background.
    Label1 = New<kv::Label>(QStringLiteral("Label1"), 0, 7700, 4500, 400);
    Label1->SetForeColor(kv::colors::ButtonFace);
    Label1->TabIndex = tab++;
    Label2 = New<kv::Label>(QStringLiteral("Label2"), 4500, 7700, 4500, 400);
    Label2->SetCaption(ContadorExpresa(0, 0));
    Label2->SetForeColor(kv::colors::WindowText);
    Label2->SetFont(ArialNarrowNegrita());
    Label2->TabIndex = tab++;

    // The other tokens, each above the one before and after every other
    // control in the tab order. Made here rather than copied from the first
    // at load: a copy costs more than a new button. DibujaFicha shows those
    // the drawing uses.
    for (int i = 1; i < MaxFichas; ++i) {
        kv::CommandButton* otra =
            CBFicha.Add(i, NewIn<kv::CommandButton>(Picture1, QStringLiteral("CBFicha"), 0, 0, 500, 500));
        otra->SetStyle(1);
        otra->TabIndex = tab++;
    }
}

void FRExpresa::Form_Load()
{
    kv::Randomize(kv::TimerSeed(kv::Time()));
    NumEjercicios = 0;
    NumErrores = 0;
    MuestraLetras = false;
    DibujaFicha(true);
}

Fichas FRExpresa::Actuales() const
{
    return {Columnas, Filas, Total, Rojas, Amarillas, Verdes};
}

void FRExpresa::DibujaFicha(bool nuevo)
{
    Resuelto = false;
    if (nuevo) {
        const Fichas f = DibujaFichas(kv::CurrentRandom());
        Columnas = std::int16_t(f.Columnas);
        Filas = std::int16_t(f.Filas);
        Total = std::int16_t(f.Total);
        Rojas = std::int16_t(f.Rojas);
        Amarillas = std::int16_t(f.Amarillas);
        Verdes = std::int16_t(f.Verdes);
    }
    const Fichas f = Actuales();
    const double SW = Picture1->ScaleWidth(), SH = Picture1->ScaleHeight();
    // The tokens tile the area inside the picture box's border.
    const double borde = (Picture1->Width() - SW) / 2;
    for (int i = 0; i < MaxFichas; ++i) {
        kv::CommandButton* ficha = CBFicha[i];
        if (i >= Total) {
            ficha->SetVisible(false);
            ficha->SetEnabled(false);
            ficha->Move(Picture1->Width(), Picture1->Height());
            continue;
        }
        ficha->SetEnabled(true);
        ficha->SetVisible(true);
        ColocaPieza(*ficha, Celda(i, Columnas, Filas, SW, SH), borde);
        const ColorFicha color = ColorDeFicha(i, f);
        ficha->SetBackColor(ColorDe(color));
        ficha->SetCaption(MuestraLetras ? QString(LetraFicha(color)) : QString());
    }
    Label1->SetCaption(TextoCuentas(f));
}

void FRExpresa::Command1_Click()
{
    if (!Resuelto)
        kv::Incrementa(NumEjercicios);
    QStringList cajas;
    for (int i = 0; i < 6; ++i)
        cajas << TBFrac[i]->Text();
    const int correctos = ValoresCorrectos(cajas, Actuales());
    if (correctos < 6) {
        kv::Incrementa(NumErrores);
    } else {
        Resuelto = true;
        Command2[0]->SetFocus();
    }
    TBResultado->SetText(kv::MensajeAlterno(TBResultado->Text(), MensajeExpresa(correctos)));
    Label2->SetCaption(ContadorExpresa(NumEjercicios, NumErrores));
}

void FRExpresa::VaciaCajas()
{
    for (int i = 0; i < 6; ++i)
        TBFrac[i]->SetText(QString());
}

void FRExpresa::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        DibujaFicha(true);
        VaciaCajas();
        break;
    case 1:
        VaciaCajas();
        break;
    case 2: {
        const int valores[6] = {Rojas, Total, Amarillas, Total, Verdes, Total};
        for (int i = 0; i < 6; ++i)
            TBFrac[i]->SetText(QString::number(valores[i]));
        Resuelto = true;
        break;
    }
    }
    TBFrac[0]->SetFocus();
}

void FRExpresa::Form_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    teclaConsumida_ = false;
    if (KeyCode != TeclaL)
        return;
    MuestraLetras = !MuestraLetras;
    DibujaFicha(false);
    // Consumed, with its character: every button leaves the focus in the
    // red numerator, where an "l" would spoil the answer.
    KeyCode = 0;
    teclaConsumida_ = true;
}

void FRExpresa::Form_KeyPress(int& KeyAscii)
{
    if (teclaConsumida_)
        KeyAscii = 0;
    teclaConsumida_ = false;
}

} // namespace kalvori4
