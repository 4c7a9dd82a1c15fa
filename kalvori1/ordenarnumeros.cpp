/*
 * Runs the window where five different numbers are put in order. Five buttons show a series drawn
 * by kalvori1::NuevaSerie with Cifras digits. A click on any button but the first swaps its number
 * with the one on its left. Serie, Cifras and DeMayorAMenor are shared by every handler, and each
 * change to Serie is followed by EscribeSerie so that the captions match it. "&HECHO" judges the
 * order through kalvori1::CompruebaOrden and counts the result, and Command4 either draws a new
 * series or shows the solution.
 */
#include "kalvori1/ordenarnumeros.h"

#include "common/exercise.h"
#include "common/fonts.h"
#include "common/services.h"

#include <utility>

namespace kalvori1 {

namespace {
const QString TareaMayor = QStringLiteral("Ordena los números de mayor a menor");
const QString TareaMenor = QStringLiteral("Ordena los números de menor a mayor");

} // namespace

Form8::Form8(kv::Program& program) : Form(program)
{
    // The menu array is built with its owner only, so its name is given here.
    MnuOpcCifLis.Name = QStringLiteral("MnuOpcCifLis");
}

void Form8::Design()
{
    SetCaption(QStringLiteral("Ordenar números"));
    SetClientSize(8000, 5900);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCif = NewItem(MnuOpc, QStringLiteral("MnuOpcCif"), QStringLiteral("&Número de cifras"));
    // Only item 0 ("&1") exists at design time; Form_Load loads items 1 to 3.
    MnuOpcCifLis.Add(0, MnuOpcCif, QStringLiteral("&1"));
    MnuOpcCifLis.Click = [this](int Index) { MnuOpcCifLis_Click(Index); };
    MnuOpcMay = NewItem(MnuOpc, QStringLiteral("MnuOpcMay"), QStringLiteral("&De mayor a menor"));
    // Starts checked to match DeMayorAMenor = true and the TareaMayor caption of Label1.
    MnuOpcMay->SetChecked(true);
    MnuOpcMay->Click = [this] { MnuOpcMay_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt-F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 100, 200, 7800, 450);
    Label1->SetCaption(TareaMayor);
    Label1->SetAlignment(kv::AlignCenter);
    Label1->SetFont(kv::Arial(14.25));
    Label2 = New<kv::Label>(QStringLiteral("Label2"), 100, 750, 7800, 400);
    Label2->SetCaption(QStringLiteral("Pulsa sobre un número para moverlo hacia su izquierda"));
    Label2->SetAlignment(kv::AlignCenter);
    Label2->SetFont(kv::Arial(12));

    // Lefts are 100 + 1600 * i: 100, 1700, 3300, 4900 and 6500. The last button is 1400 wide and
    // ends at 7900, inside the client width of 8000. TabIndex i makes Tab go from left to right.
    for (int i = 0; i < 5; ++i) {
        auto* b = New<kv::CommandButton>(QStringLiteral("Command1"), 100 + 1600 * i, 1300, 1400, 600);
        b->SetFont(kv::Arial(15.75));
        b->TabIndex = i;
        Command1.Add(i, b);
    }
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    Command3 = New<kv::CommandButton>(QStringLiteral("Command3"), 3000, 2300, 2000, 600);
    Command3->SetCaption(QStringLiteral("&HECHO"));
    Command3->SetStyle(1);
    Command3->TabIndex = 5;
    Command3->SetBackColor(kv::colors::Yellow);
    Command3->Click = [this] { Command3_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 2000, 3200, 4000, 500);
    Text1->SetLocked(true);
    Text1->SetAlignment(kv::AlignCenter);
    Text1->SetHideSelection(false);
    Text1->SetFont(kv::Arial(12));
    Text1->TabIndex = 6;

    // Index 1 alone gets its caption here; indices 0 and 2 get only their geometry, with tab
    // indices running from 7 to 9.
    kv::CreaBotonesEjercicio(*this, Command4,
                             {{0, {1500, 4000, 1600, 600, 7}},
                              {1, {3200, 4000, 1600, 600, 8}, QStringLiteral("&borrar")},
                              {2, {4900, 4000, 1600, 600, 9}}});
    // Black on pure blue can hardly be read: "&Continuar" writes in white.
    Command4[0]->SetBackColor(kv::colors::Blue);
    Command4[0]->SetForeColor(kv::colors::White);
    Command4[1]->SetBackColor(kv::colors::Green);
    Command4[2]->SetBackColor(kv::colors::Red);
    Command4.Click = [this](int Index) { Command4_Click(Index); };

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 2000, 4900, 4000, 450);
    Text2->SetLocked(true);
    Text2->SetAlignment(kv::AlignCenter);
    // The font before the text: it is laid out once, in its font.
    Text2->SetFont(kv::Arial(12));
    Text2->SetText(kv::ContadorTresBlancos(0, 0));
    Text2->TabIndex = 10;
}

void Form8::Form_Load()
{
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::ClockSeed(kv::Time()));
    Cifras = 1;
    // Items 1 to 3 are captioned "&2" to "&4", so the menu offers 1 to 4 digits. An item is set up
    // only when Load gives one back.
    for (int k = 1; k <= 3; ++k)
        if (kv::MenuItem* item = MnuOpcCifLis.Load(k)) {
            item->SetCaption(u'&' + QString::number(k + 1));
            item->SetEnabled(true);
            item->SetVisible(true);
        }
    // Digits and direction go back to their starting values before NuevaSerie draws with them.
    DeMayorAMenor = true;
    NuevaSerie();
}

void Form8::EscribeSerie()
{
    for (int i = 0; i < 5; ++i)
        Command1[i]->SetCaption(QString::number(Serie[std::size_t(i)]));
}

void Form8::NuevaSerie()
{
    Serie = kalvori1::NuevaSerie(Cifras, kv::CurrentRandom());
    EscribeSerie();
    Contador.NuevoEjercicio();
}

bool Form8::CompruebaOrden() const
{
    return kalvori1::CompruebaOrden(Serie, DeMayorAMenor);
}

void Form8::IntercambiaNumeros(std::int16_t& x, std::int16_t& y)
{
    std::swap(x, y);
}

void Form8::MuestraSolucion()
{
    // Works on Serie in the current direction; EscribeSerie then puts the result on the buttons.
    kalvori1::MuestraSolucion(Serie, DeMayorAMenor);
    EscribeSerie();
}

void Form8::Command1_Click(int Index)
{
    Text1->SetText(QString());
    // The first button has nothing on its left, so it only beeps. Otherwise, with 3 8 1 5 9 shown,
    // a click on index 1 swaps positions 1 and 0 and gives 8 3 1 5 9.
    if (Index <= 0) {
        kv::Beep();
        return;
    }
    IntercambiaNumeros(Serie[std::size_t(Index)], Serie[std::size_t(Index - 1)]);
    EscribeSerie();
}

void Form8::Command3_Click()
{
    if (CompruebaOrden()) {
        Text1->SetText(QStringLiteral("Correcto"));
        Contador.Acierto();
    } else {
        Text1->SetText(QStringLiteral("Incorrecto"));
        Contador.Fallo();
    }
    // The verdict is highlighted, and the counter text is refreshed after Acierto or Fallo has
    // counted.
    kv::Resalta(Text1);
    Text2->SetText(kv::ContadorTresBlancos(Contador));
}

void Form8::Command4_Click(int Index)
{
    switch (Index) {
    case 0:
        NuevaSerie();
        break;
    case 2:
        MuestraSolucion();
        break;
    default: // "&borrar" does nothing here
        break;
    }
}

void Form8::MnuOpcCifLis_Click(int Index)
{
    // Only the chosen item stays checked. Item Index means Index + 1 digits, so item 2 ("&3")
    // draws three-digit numbers, and a new series starts at once.
    MnuOpcCifLis.CheckOnly(Index);
    Cifras = Index + 1;
    NuevaSerie();
}

void Form8::MnuOpcMay_Click()
{
    // The check is toggled first and the direction is read back from it, so the menu mark, the
    // label and the new series all agree.
    MnuOpcMay->SetChecked(!MnuOpcMay->Checked());
    DeMayorAMenor = MnuOpcMay->Checked();
    Label1->SetCaption(DeMayorAMenor ? TareaMayor : TareaMenor);
    NuevaSerie();
}

void Form8::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori1
