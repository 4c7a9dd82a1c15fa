#include "kalvori1/descomposicionnumeros.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "kalvori1/core/descomposicion.h"
#include "kalvori1/respuesta.h"

namespace kalvori1 {

namespace {

constexpr int Filas = Lugares;
constexpr int AltoFila = 390;
constexpr int DerechaFilas = 5000 + 1300; // the right edge of the answer boxes
constexpr int AnchoNumero = 1920;
constexpr int AnchoInstruccion = 3840;

int TopFila(int i)
{
    return 1200 + 500 * i;
}

} // namespace

Form3::Form3(kv::Program& program) : Form(program)
{
    MnuOpcCifLis.Name = QStringLiteral("MnuOpcCifLis");
}

void Form3::Design()
{
    SetCaption(QStringLiteral("Descomposición de números"));
    SetClientSize(9300, 6600);
    KeyPreview = true;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCif = NewItem(MnuOpc, QStringLiteral("MnuOpcCif"), QStringLiteral("&Cifras"));
    MnuOpcCifLis.Add(0, MnuOpcCif, QStringLiteral("&1"));
    MnuOpcCifLis.Click = [this](int Index) { MnuOpcCifLis_Click(Index); };
    MnuOpcFor = NewItem(MnuOpc, QStringLiteral("MnuOpcFor"), QStringLiteral("&Forma simple"));
    MnuOpcFor->SetChecked(true);
    MnuOpcFor->Click = [this] { MnuOpcFor_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt- F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The instruction is read, not visited: Tab goes from the number to the rows.
    // The complex form's example wraps: five lines of this font, the
    // descender of the "j" included, need 1920 twips. The box grows upwards
    // from its designed top (500), so that its bottom stays clear of
    // "&Hecho" below it. It ends short of the number box, which needs the
    // room (see Text2); its longest line still fits on one line.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 500, 140, AnchoInstruccion, 1920, true);
    Text1->SetText(QStringLiteral("Realiza la descomposición\r\n"
                                  " del siguiente número \r\n"
                                  "de forma simple.\r\n"
                                  "Ej. 83 = 80 + 3.\r\n"));
    Text1->SetFont(kv::Arial(15.75));
    Text1->SetLocked(true);
    Text1->SetHideSelection(false);
    Text1->SetTabStop(false);
    Text1->TabIndex = 0;

    // The number of nine digits with its group marks (999.999.999) needs
    // more than the rows' width: the box reaches further left, and its
    // right edge stays over the rows' so that the units stand over the units.
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), DerechaFilas - AnchoNumero, 500, AnchoNumero, AltoFila);
    Text2->SetLocked(true);
    Text2->SetAlignment(kv::AlignRight);
    Text2->SetFont(kv::Arial(15.75));
    Text2->SetHideSelection(false);
    Text2->TabIndex = 1;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 6500, 500, 200, AltoFila);
    Label1->SetCaption(QStringLiteral("="));
    Label1->SetAlignment(kv::AlignCenter);
    Label1->TabIndex = 2;

    // Rows 0 and 1; CreaFilas adds the others at load.
    for (int i = 0; i < 2; ++i) {
        NuevaFila(i);
        Label2[i]->SetVisible(i > 0);
        for (QStringView nombre : NombresLugares)
            Combo1[i]->AddItem(nombre.toString());
    }

    Command1 = kv::CreaBotonHecho(*this, {1500, 2200, 2000, 600, 9});
    Command1->Click = [this] { Command1_Click(); };
    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), 500, 3300, 4000, AltoFila);
    Text4->SetLocked(true);
    Text4->SetHideSelection(false);
    Text4->TabIndex = 10;
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {1700, 4200, 1600, 495, 11}},
                              {1, {500, 4800, 1600, 495, 12}},
                              {2, {2900, 4800, 1600, 495, 13}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), 5400, 5900, 3000, 495);
    Text5->SetText(kv::ContadorDosBlancos(0, 0));
    Text5->SetLocked(true);
    Text5->SetAlignment(kv::AlignCenter);
    Text5->TabIndex = 14;
}

void Form3::NuevaFila(int i)
{
    kv::Label* mas = Label2.Add(i, New<kv::Label>(QStringLiteral("Label2"), 4800, TopFila(i), 200, AltoFila));
    mas->SetCaption(QStringLiteral("+"));
    mas->TabIndex = 3 + 3 * i;
    kv::TextBox* caja = Text3.Add(i, New<kv::TextBox>(QStringLiteral("Text3"), 5000, TopFila(i), 1300, AltoFila));
    caja->SetAlignment(kv::AlignRight);
    caja->TabIndex = 4 + 3 * i;
    kv::ComboBox* lugar = Combo1.Add(i, New<kv::ComboBox>(QStringLiteral("Combo1"), 6500, TopFila(i), 2500, AltoFila));
    lugar->TabIndex = 5 + 3 * i;
}

void Form3::CreaFilas()
{
    // Each row is made as the designed ones are, in its place in the Tab
    // order, rather than copied from row 0 and moved: a copy would put the
    // focus chain in order again for every control loaded and every
    // button moved after the rows, where once is enough.
    for (int i = 2; i < Filas; ++i) {
        NuevaFila(i);
        Label2[i]->SetVisible(true);
        kv::ComboBox* lugar = Combo1[i];
        for (int k = 0; k < Combo1[0]->ListCount(); ++k)
            lugar->AddItem(Combo1[0]->List(k));
        // Row 0's tab stop, set anew as on a copy of it: the wheel then
        // leaves the focus where it is over the rows made at load.
        lugar->SetTabStop(Combo1[0]->TabStop());
        Text3[i]->SetVisible(true);
        Text3[i]->SetEnabled(true);
        lugar->SetVisible(true);
        lugar->SetEnabled(true);
    }
    // The buttons, the verdict and the counters come after the rows.
    int tab = 3 + 3 * Filas;
    for (kv::Control* c : {static_cast<kv::Control*>(Command1), static_cast<kv::Control*>(Text4),
                           static_cast<kv::Control*>(Command2[0]), static_cast<kv::Control*>(Command2[1]),
                           static_cast<kv::Control*>(Command2[2]), static_cast<kv::Control*>(Text5)})
        c->TabIndex = tab++;
    ApplyTabOrder();

    for (int i = 1; i < Filas; ++i)
        if (kv::MenuItem* m = MnuOpcCifLis.Load(i)) {
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
            m->SetVisible(true);
        }
    MnuOpcCifLis.CheckOnly(3);
}

void Form3::Form_Load()
{
    kv::ColoreaBotones(Command1, Command2);
    CreaFilas();
    FormaSimple = true;
    Cifras = 4;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    kv::Randomize(kv::ClockSeed(kv::Time()));
    NuevaDescomposicion();
}

double Form3::SorteaNumero(int cifras)
{
    return kalvori1::SorteaNumero(kv::CurrentRandom(), cifras);
}

void Form3::DescomponeNumero()
{
    const Descomposicion d = kalvori1::DescomponeNumero(Numero);
    Terminos = d.Terminos;
    Digitos = d.Digitos;
}

void Form3::NuevaDescomposicion()
{
    Numero = SorteaNumero(Cifras);
    Text2->SetText(kv::FormateaNumero(Numero));
    kv::Resalta(Text2);
    Text4->SetText(QString());
    for (int i = 0; i < Filas; ++i) {
        kv::ComboBox* lugar = Combo1[i];
        lugar->SetVisible(!FormaSimple);
        lugar->SetEnabled(!FormaSimple);
        if (!FormaSimple)
            lugar->SetListIndex(i);
        Text3[i]->SetText(QString());
    }
    Terminos = {};
    Digitos = {};
    DescomponeNumero();
    Command2[0]->SetEnabled(true);
}

void Form3::Command1_Click()
{
    // The rows are read as the leading number of their text ("4.000" is 4);
    // in the complex form only the rows with a place chosen count.
    std::vector<kv::TextBox*> cajas;
    std::vector<int> lugares;
    for (int i = 0; i < Filas; ++i) {
        const int lugar = FormaSimple ? -1 : Combo1[i]->ListIndex();
        if (FormaSimple || lugar >= 0) {
            cajas.push_back(Text3[i]);
            lugares.push_back(lugar);
        }
    }
    const std::optional<std::vector<double>> valores = LeeRespuestas(cajas, Lector::Val);
    if (!valores)
        return;
    const Descomposicion d{Terminos, Digitos};
    bool correcta = false;
    if (FormaSimple) {
        correcta = CompruebaFormaSimple(*valores, d);
    } else {
        std::vector<FilaCompleja> filas;
        for (std::size_t i = 0; i < valores->size(); ++i)
            filas.push_back({lugares[i], (*valores)[i]});
        correcta = CompruebaFormaCompleja(filas, d);
    }
    if (correcta) {
        Text4->SetText(QStringLiteral("Respuesta correcta"));
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        Text4->SetText(QStringLiteral("Respuesta incorrecta"));
        Command2[0]->SetEnabled(false);
        Contador.Fallo();
    }
    kv::Resalta(Text4);
    Text5->SetText(kv::ContadorDosBlancos(Contador));
}

void Form3::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevaDescomposicion();
        Text2->SetFocus();
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        for (int i = 0; i < Filas; ++i) {
            Text3[i]->SetText(QString());
            Combo1[i]->SetListIndex(-1);
        }
        break;
    case 2: { // "&Ver solución"
        // As many rows as the number has digits: 10 with one digit fills two.
        const int cifras = CuentaCifras(Numero);
        for (int i = 0; i < Filas; ++i) {
            const std::size_t k = std::size_t(i);
            if (FormaSimple) {
                Text3[i]->SetText(Terminos[k] != 0 ? kv::Str(Terminos[k]) : QString());
            } else if (i < cifras) {
                Text3[i]->SetText(kv::Str(Digitos[k]));
                Combo1[i]->SetListIndex(i);
            } else {
                Text3[i]->SetText(QString());
                Combo1[i]->SetListIndex(-1);
            }
        }
        Command2[0]->SetEnabled(true);
        Contador.TerminaEjercicio();
        break;
    }
    default:
        break;
    }
}

void Form3::MnuOpcCifLis_Click(int Index)
{
    if (Index < 0 || Index >= Filas)
        return;
    MnuOpcCifLis.CheckOnly(Index);
    Cifras = std::int16_t(Index + 1);
    NuevaDescomposicion();
}

void Form3::MnuOpcFor_Click()
{
    FormaSimple = !FormaSimple;
    MnuOpcFor->SetCaption(FormaSimple ? QStringLiteral("&Forma simple") : QStringLiteral("&Forma compleja"));
    Text1->SetText(QStringLiteral("Realiza la descomposición\r\ndel siguiente número\r\n")
                   + (FormaSimple ? QStringLiteral("de forma simple\r\nEj. 83 = 80 + 3")
                                  : QStringLiteral("de forma compleja\r\nEj. 83 = 8 decenas  + 3 unidades")));
    NuevaDescomposicion();
}

void Form3::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form3::Form_KeyDown(int& KeyCode, int Shift)
{
    // Alt+N: back to the number, wherever the focus was.
    if (KeyCode == 'N' && (Shift & kv::AltMask))
        Text2->SetFocus();
}

void Form3::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    Q_UNUSED(Cancel);
    Q_UNUSED(UnloadMode);
    Contador.PonACero();
}

} // namespace kalvori1
