/*
 * Builds and runs the common-denominator window. The form is itself a FraccionesComun, so the
 * drawn fractions are its own fields. GeneraFracciones overwrites them and writes them into the
 * Iniciales boxes, Command1_Click checks the Finales boxes against them with CompruebaFinales, and
 * Ver solución fills the Intermedios and Finales boxes from Multiplicaciones and Finales. Design
 * builds the three frames with one local helper that gives each frame four boxes and two fraction
 * bars and hands out tab indices in creation order. NumEjercicios and NumErrores only grow while
 * the window is open and are reset in Form_Load.
 */
#include "kalvori4/comun.h"

#include "common/core/contadores.h"
#include "common/exercise.h"

namespace kalvori4 {

namespace {
// Where the four boxes of a frame stand, in the frame's coordinates, and
// the left end of the two fraction bars at height 1400.
struct Sitios {
    // Left edges of the first and second fraction's columns, and the width shared by their boxes
    // and bars.
    int izquierda, derecha, ancho;
};
constexpr Sitios kFraccion{600, 2100, 800}; // "Iniciales" and "Finales"
constexpr Sitios kTrabajo{800, 3000, 1200}; // "Intermedios"
// Numerators span 400 to 1200, the bar sits at 1400 and denominators span 1600 to 2400, the
// frame's full height.
constexpr int kArriba = 400, kAbajo = 1600, kAlto = 800, kBarra = 1400;
} // namespace

FrmComun::FrmComun(kv::Program& program) : Form(program) {}

void FrmComun::Design()
{
    SetCaption(QStringLiteral("Convertir a común denominador"));
    SetClientSize(12000, 7485);

    TBInstruc = New<kv::TextBox>(QStringLiteral("TBInstruc"), 0, 0, 12120, 800, true);
    TBInstruc->SetLocked(true);
    TBInstruc->SetAlignment(kv::AlignCenter);
    TBInstruc->SetFont(kv::DesignFont(QStringLiteral("Arial"), 12, true));
    TBInstruc->SetText(QStringLiteral("Convierte estas fracciones al mismo denominador.\r\n"
                                      "Escribe primero los cálculos intermedios. "));
    // Read first, not visited: Tab goes round the fractions and the buttons.
    TBInstruc->SetTabStop(false);
    TBInstruc->TabIndex = 0;

    // Running tab index: frames and their boxes take 1 to 15 in creation order, Command1 takes 16,
    // TBMensajes 17, the three Command2 buttons 18 to 20 and TBResultados 21.
    int tab = 1;
    const QFont courier = kv::DesignFont(QStringLiteral("Courier New"), 14.25, true);
    const QFont arial = kv::DesignFont(QStringLiteral("Arial"), 14.25, true);
    // Builds one frame: boxes 0 and 2 go in the left column and 1 and 3 in the right, top row
    // first. The frame's two bars take Line1 indices primeraBarra and primeraBarra + 1, so the
    // three frames use 0-1, 2-3 and 4-5.
    auto marco = [&](const char* nombre, const QString& caption, int left, int width,
                     kv::ControlArray<kv::TextBox>& cajas, const Sitios& s, const QFont& fuente, int primeraBarra) {
        kv::Frame* f = New<kv::Frame>(QString::fromLatin1(nombre), left, 1500, width, 2400);
        f->SetCaption(caption);
        // tab is captured by reference, so each frame continues the numbering of the one before.
        f->TabIndex = tab++;
        const int lefts[4] = {s.izquierda, s.derecha, s.izquierda, s.derecha};
        for (int i = 0; i < 4; ++i) {
            kv::TextBox* b = cajas.Add(i, NewIn<kv::TextBox>(f, cajas.Name(), lefts[i], i < 2 ? kArriba : kAbajo,
                                                             s.ancho, kAlto));
            b->SetAlignment(kv::AlignCenter);
            b->SetFont(fuente);
            b->TabIndex = tab++;
        }
        for (int k = 0; k < 2; ++k) {
            const int x = k == 0 ? s.izquierda : s.derecha;
            kv::Line* l = Line1.Add(primeraBarra + k, NewIn<kv::Line>(f, Line1.Name(), 0, 0, 0, 0));
            l->SetPoints(x, kBarra, x + s.ancho, kBarra);
        }
        return f;
    };
    Frame1 = marco("Frame1", QStringLiteral("Iniciales"), 0, 3500, TBIni, kFraccion, courier, 0);
    // The fractions drawn are read; the pupil writes in the other two frames.
    for (int i = 0; i < 4; ++i)
        TBIni[i]->SetLocked(true);
    Frame2 = marco("Frame2", QStringLiteral("Intermedios"), 3500, 5000, TBMedi, kTrabajo, arial, 2);
    Frame3 = marco("Frame3", QStringLiteral("Finales"), 8500, 3500, TBFin, kFraccion, courier, 4);

    Command1 = New<kv::CommandButton>(QStringLiteral("Command1"), 5000, 4900, 2000, 400);
    Command1->SetCaption(kv::CaptionHecho);
    Command1->TabIndex = tab++;
    Command1->Click = [this] { Command1_Click(); };

    TBMensajes = New<kv::TextBox>(QStringLiteral("TBMensajes"), 4000, 5500, 4000, 400);
    TBMensajes->SetLocked(true);
    TBMensajes->SetBackColor(kv::colors::Highlight);
    TBMensajes->SetForeColor(kv::colors::HighlightText);
    TBMensajes->TabIndex = tab++;

    // "&Ver solución" mirrors "&Borrar" about the centre, clear of "&Continuar".
    const struct {
        int index, left;
        const QString& caption;
    } botones[3] = {{1, 2500, kv::CaptionBorrar}, {0, 5000, kv::CaptionContinuar}, {2, 7500, kv::CaptionVerSolucion}};
    for (const auto& b : botones) {
        kv::CommandButton* c = Command2.Add(b.index, New<kv::CommandButton>(Command2.Name(), b.left, 6100, 2000, 400));
        c->SetCaption(b.caption);
        c->TabIndex = tab++;
    }
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 0, 6800, 12000, 400);
    TBResultados->SetLocked(true);
    TBResultados->SetAlignment(kv::AlignCenter);
    TBResultados->SetText(kv::ContadorSimple(0, 0));
    TBResultados->TabIndex = tab++;
}

void FrmComun::Form_Load()
{
    // Counts restart each time the window loads.
    NumEjercicios = 0;
    NumErrores = 0;
    // Seeded before the first draw.
    kv::Randomize(kv::TimerSeconds());
    GeneraFracciones();
}

void FrmComun::VaciaCajas()
{
    for (int i = 0; i < 4; ++i) {
        TBMedi[i]->SetText(QString());
        TBFin[i]->SetText(QString());
    }
}

void FrmComun::GeneraFracciones()
{
    // The free function is qualified with kalvori4:: because, inside this member, the unqualified
    // name would find the member itself. Assigning through the base reference replaces only the
    // four drawn terms.
    static_cast<FraccionesComun&>(*this) = kalvori4::GeneraFracciones(kv::CurrentRandom());
    // This order matches the box layout: numerators in boxes 0 and 1, denominators in boxes 2 and
    // 3.
    const std::int16_t terminos[4] = {Numerador1, Numerador2, Denominador1, Denominador2};
    for (int i = 0; i < 4; ++i)
        TBIni[i]->SetText(QString::number(terminos[i]));
    // The boxes of a window being loaded come empty from its design, and
    // emptying a box again still moves its cursor.
    if (!Loading())
        VaciaCajas();
}

void FrmComun::Command1_Click()
{
    // The Finales boxes are passed in box order, the same order Finales(*this) returns.
    const bool bien = CompruebaFinales(*this, {TBFin[0]->Text(), TBFin[1]->Text(), TBFin[2]->Text(), TBFin[3]->Text()});
    // Every press counts, so pressing Hecho twice on the same fractions counts two exercises.
    kv::Incrementa(NumEjercicios);
    if (bien) {
        TBMensajes->SetText(QStringLiteral("Resultado correcto"));
        // A right answer moves focus to Continuar; a wrong one leaves focus and the boxes as they
        // were.
        Command2[0]->SetFocus();
    } else {
        kv::Incrementa(NumErrores);
        TBMensajes->SetText(QStringLiteral("Resultado incorrecto"));
    }
    TBResultados->SetText(kv::ContadorSimple(NumEjercicios, NumErrores));
}

void FrmComun::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // Continuar draws new fractions; the message and the counts stay until the next Hecho.
        GeneraFracciones();
        break;
    case 1: // "&Borrar"
        VaciaCajas();
        break;
    case 2: { // "&Ver solución"
        // Showing the solution writes all eight work and final boxes and changes no count.
        const std::array<QString, 4> medios = Multiplicaciones(*this);
        const std::array<int, 4> finales = Finales(*this);
        for (int i = 0; i < 4; ++i) {
            TBMedi[i]->SetText(medios[std::size_t(i)]);
            TBFin[i]->SetText(QString::number(finales[std::size_t(i)]));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace kalvori4
