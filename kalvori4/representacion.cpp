/*
 * A window where the pupil draws a fraction shown in figures and words. The pupil types the total
 * number of parts and clicks parts to colour them. The parts are MaxPartes buttons inside
 * Picture1, all made in Design. DistribuyePartes shows the first n of them and lays them out from
 * DistribucionPartes. Each part's caption records whether it is coloured, and ParteColoreada reads
 * that back, so clicks and the coloured count (Text4(1)) both go through captions. "&Hecho" checks
 * the two counts against Numerador and Denominador.
 */
#include "kalvori4/representacion.h"

#include "common/core/letras.h"
#include "common/core/text.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "common/services.h"
#include "kalvori4/core/representacion.h"
#include "kalvori4/piezas.h"

#include <vector>

namespace kalvori4 {

namespace {
// The size of Picture1, which DistribuyePartes reads back to tile the parts.
constexpr int AnchoRectangulo = 4000, AltoRectangulo = 2400;
} // namespace

Form7::Form7(kv::Program& program) : Form(program) {}

void Form7::Design()
{
    SetCaption(QStringLiteral("Representación gráfica de fracciones"));
    SetClientSize(6375, 8190);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcLee = NewItem(MnuOpc, QStringLiteral("MnuOpcLee"), QStringLiteral("&Leer fracción"), QStringLiteral("F3"));
    MnuOpcLee->Click = [this] { MnuOpcLee_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt-F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Incremented with every control made, so the tab order follows the order of creation below.
    int tab = 0;
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 250, 100, 6000, 700, true);
    // The alignment before the text: the box lays its lines out once.
    kv::EstiloInstrucciones(Text1);
    Text1->SetText(QStringLiteral("Escribe el número de partes a realizar y colorea las \r\n"
                                  "partes necesarias haciendo click en ellas."));
    Text1->TabIndex = tab++;

    // The fraction in figures holds two digits (10), centred where the
    // design puts it.
    for (int i = 0; i < 2; ++i) {
        // The numerator at 900 and the denominator at 1500, with the bar at 1450 between them.
        kv::TextBox* t = Text2.Add(i, New<kv::TextBox>(QStringLiteral("Text2"), 1700, 900 + 600 * i, 600, 500));
        t->SetLocked(true);
        t->SetAlignment(kv::AlignCenter);
        t->SetFont(kv::Arial(20.25));
        t->TabIndex = tab++;
    }
    Line1 = New<kv::Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->SetPoints(1700, 1450, 2300, 1450);
    for (int i = 0; i < 2; ++i) {
        kv::TextBox* t = Text3.Add(i, New<kv::TextBox>(QStringLiteral("Text3"), 2750, 900 + 600 * i, 2000, 500));
        t->SetLocked(true);
        t->SetAlignment(kv::AlignCenter);
        t->SetBackColor(kv::colors::Highlight);
        t->SetForeColor(kv::colors::HighlightText);
        t->SetFont(kv::Arial(15.75));
        t->SetSpoken(true);
        t->TabIndex = tab++;
    }

    // Each label's access key gives the focus to the box after it.
    const QString etiquetas[2] = {QStringLiteral("&Partes en total:"), QStringLiteral("P&artes coloreadas:")};
    // Index 1 (the coloured count, top row at 2100) is made first, so the pairs go top to bottom
    // in the tab order. Each label's tab stop is just before its box's.
    for (int i : {1, 0}) {
        const int top = i == 1 ? 2100 : 2600;
        kv::Label* l = Label1.Add(i, New<kv::Label>(QStringLiteral("Label1"), 1250, top, 3285, 405));
        l->SetCaption(etiquetas[i]);
        l->SetFont(kv::Arial(18));
        l->TabIndex = tab++;
        kv::TextBox* t = Text4.Add(i, New<kv::TextBox>(QStringLiteral("Text4"), 4535, top, 715, 405));
        t->SetAlignment(kv::AlignCenter);
        // The coloured count is locked; only clicks on the parts change it.
        t->SetLocked(i == 1);
        t->TabIndex = tab++;
    }
    Text4[1]->SetText(QStringLiteral("0"));
    Text4.Change = [this](int Index) { Text4_Change(Index); };

    // No border: the parts cover the whole box.
    Picture1 = New<kv::PictureBox>(QStringLiteral("Picture1"), 1250, 3100, AnchoRectangulo, AltoRectangulo);
    Picture1->SetBorderStyle(0);
    Picture1->TabIndex = tab++;
    // The parts start at the picture's corner with a placeholder size; DistribuyePartes moves and
    // sizes them.
    kv::CommandButton* parte = CbParte.Add(0, NewIn<kv::CommandButton>(Picture1, QStringLiteral("CbParte"), 0, 0, 1215, 495));
    parte->SetCaption(QStringLiteral("1"));
    parte->SetStyle(1);
    parte->TabIndex = tab++;
    // The other parts, made here rather than copied from the first at load
    // (a copy costs more than a new button), so that they come before the
    // buttons in the tab order; PintaPartes gives each its caption and colour.
    for (int i = 1; i < MaxPartes; ++i) {
        kv::CommandButton* otra =
            CbParte.Add(i, NewIn<kv::CommandButton>(Picture1, QStringLiteral("CbParte"), 0, 0, 1215, 495));
        otra->SetCaption(QStringLiteral("1"));
        otra->SetStyle(1);
        otra->TabIndex = tab++;
    }
    CbParte.Click = [this](int Index) { CbParte_Click(Index); };

    // "&Hecho" takes the next tab stop after the last part.
    Command1 = kv::CreaBotonHecho(*this, {2500, 5500, 1500, 495, tab++});
    Command1->Click = [this] { Command1_Click(); };

    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 2250, 6100, 2000, 500);
    Text5->SetLocked(true);
    Text5->SetAlignment(kv::AlignCenter);
    Text5->SetBackColor(kv::colors::Highlight);
    Text5->SetForeColor(kv::colors::HighlightText);
    Text5->SetFont(kv::Arial(9.75));
    Text5->SetSpoken(true);
    Text5->TabIndex = tab++;

    // Continuar (index 0, middle) gets tab, Borrar tab+1, and Ver solución tab+2, so the tab order
    // differs from left to right.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {500, 6700, 1500, 500, tab + 1}},
                              {0, {2500, 6700, 1500, 500, tab}},
                              {2, {4500, 6700, 1500, 500, tab + 2}}});
    tab += 3;
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 1750, 7500, 3000, 495);
    TBResultados->SetText(kv::ContadorRelleno(0, 0));
    TBResultados->SetLocked(true);
    TBResultados->SetAlignment(kv::AlignCenter);
    TBResultados->TabIndex = tab++;
}

void Form7::Form_Load()
{
    Contador.PonACero();
    Contador.NuevoEjercicio();
    Coloreadas = 0;
    // Seeded before the first fraction is drawn.
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    kv::CargaPalabras();
    GeneraFraccion();
    PintaPartes();
    // Starts with every part shown, coloured alternately by PintaPartes, until a total is typed.
    DistribuyePartes(MaxPartes);
}

void Form7::GeneraFraccion()
{
    const int a = kv::Draw(kv::CurrentRandom(), 10, 1);
    const int b = kv::Draw(kv::CurrentRandom(), 9, 2);
    // OrdenaFraccion turns the two draws into the fraction shown.
    const FraccionDibujada f = OrdenaFraccion(a, b);
    Numerador = f.Numerador;
    Denominador = f.Denominador;
    Text2[0]->SetText(QString::number(Numerador));
    Text2[1]->SetText(QString::number(Denominador));
    Text3[0]->SetText(PalabrasNumerador(Numerador));
    Text3[1]->SetText(PalabrasDenominador(Numerador, Denominador));
}

void Form7::PintaPartes()
{
    for (int k = 1; k <= MaxPartes; ++k)
        PintaParte(k, k % 2 == 1);
}

void Form7::DistribuyePartes(int n)
{
    for (int k = 1; k <= MaxPartes; ++k)
        CbParte[k - 1]->SetVisible(k <= n);
    const std::vector<Rectangulo> partes = DistribucionPartes(n, Picture1->Width(), Picture1->Height());
    for (std::size_t i = 0; i < partes.size(); ++i)
        ColocaPieza(*CbParte[int(i)], partes[i]);
}

void Form7::PintaParte(int k, bool coloreada)
{
    // k counts from 1, so part k is the button at index k-1.
    kv::CommandButton* parte = CbParte[k - 1];
    parte->SetCaption(CaptionParte(k, coloreada));
    parte->SetBackColor(coloreada ? kv::colors::Red : kv::colors::Green);
}

void Form7::DescoloreaPartes()
{
    for (int k = 1; k <= MaxPartes; ++k)
        PintaParte(k, false);
    // Every part, hidden or not, is uncoloured, and the count returns to zero.
    Coloreadas = 0;
}

void Form7::CbParte_Click(int Index)
{
    kv::CommandButton* parte = CbParte[Index];
    // A missing button at that index is ignored.
    if (!parte)
        return;
    // The new state is the opposite of the one the caption records.
    PintaParte(Index + 1, !ParteColoreada(parte->Caption()));
    // The count is that of the coloured parts, so that the parts coloured
    // at load count too.
    int coloreadas = 0;
    for (int k = 0; k < MaxPartes; ++k)
        if (ParteColoreada(CbParte[k]->Caption()))
            ++coloreadas;
    Coloreadas = std::int16_t(coloreadas);
    Text4[1]->SetText(QString::number(Coloreadas));
}

void Form7::Text4_Change(int Index)
{
    // Only the total box, index 0, drives the layout.
    if (Index != 0)
        return;
    const CambioPartes cambio = InterpretaPartes(Text4[0]->Text());
    switch (cambio.tipo) {
    case CambioPartes::Nada:
        return;
    case CambioPartes::Corrige:
        // The new text runs this handler again, which lays the parts out.
        Text4[0]->SetText(cambio.texto);
        kv::Beep();
        return;
    case CambioPartes::Distribuye:
        DescoloreaPartes();
        Text4[1]->SetText(QStringLiteral("0"));
        DistribuyePartes(cambio.partes);
        return;
    }
}

void Form7::Command1_Click()
{
    QString mensaje;
    // The texts of both count boxes are compared with the fraction drawn.
    if (RepresentacionCorrecta(Text4[0]->Text(), Text4[1]->Text(), Numerador, Denominador)) {
        mensaje = QStringLiteral("Respuesta correcta");
        Contador.Acierto();
        TBResultados->SetText(kv::ContadorRelleno(Contador));
        // The focus moves to "&Continuar" only after a right answer.
        Command2[0]->SetFocus();
    } else {
        mensaje = QStringLiteral("Respuesta incorrecta");
        Contador.Fallo();
        TBResultados->SetText(kv::ContadorRelleno(Contador));
    }
    Text5->SetText(kv::MensajeAlterno(Text5->Text(), mensaje));
}

void Form7::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        Contador.NuevoEjercicio();
        Text5->SetText(QString());
        // The count is reset before the total is emptied; then a new fraction is drawn.
        Text4[1]->SetText(QStringLiteral("0"));
        Text4[0]->SetText(QString());
        Text4[0]->SetFocus();
        GeneraFraccion();
        break;
    case 1:
        Text4[0]->SetText(QString());
        Text4[1]->SetText(QStringLiteral("0"));
        DescoloreaPartes();
        Text4[0]->SetFocus();
        break;
    case 2:
        // Setting the total first lets whatever Text4_Change does with it happen before the
        // colouring below.
        Text4[0]->SetText(QString::number(Denominador));
        DescoloreaPartes();
        // The first Numerador parts are coloured, stopping at MaxPartes if the numerator is
        // larger.
        for (int k = 1; k <= Numerador && k <= MaxPartes; ++k)
            PintaParte(k, true);
        Text4[1]->SetText(QString::number(Numerador));
        Coloreadas = Numerador;
        kv::Resalta(Text4[0]);
        kv::Resalta(Text4[1]);
        // Showing the solution closes the exercise without counting a right or wrong answer.
        Contador.TerminaEjercicio();
        Text4[0]->SetFocus();
        break;
    }
}

void Form7::MnuOpcLee_Click()
{
    // Both word boxes are rewritten with the same fraction's words, passing the current text along
    // with the words.
    Text3[0]->SetText(kv::MensajeAlterno(Text3[0]->Text(), PalabrasNumerador(Numerador)));
    Text3[1]->SetText(kv::MensajeAlterno(Text3[1]->Text(), PalabrasDenominador(Numerador, Denominador)));
}

void Form7::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori4
