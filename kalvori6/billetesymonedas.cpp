#include "kalvori6/billetesymonedas.h"

#include "common/exercise.h"
#include "common/services.h"

#include <algorithm>

namespace kalvori6 {

namespace {

// The width of the panel of pieces, which sets where its rows break.
constexpr double AnchoPanel = 8000;

const QString InstruccionElegir = QStringLiteral(
    "Selecciona los billetes y monedas necesarios para obtener la cantidad de dinero que se indica más abajo. "
    "Intenta usar el mínimo número de billetes y monedas.");
const QString InstruccionCalcular = QStringLiteral(
    "Calcula el valor de los billetes y monedas que aparecen en el recuadro inferior izquierdo de la pantalla");

// A piece of kind k: its shape filled with its colour, its text on a
// transparent label in front, which takes the clicks.
void PintaPieza(kv::Shape* forma, kv::Label* etiqueta, int k, double left, double top)
{
    const Tamano t = TamanoPieza(k);
    forma->SetShape(Pieza(k).esBillete ? kv::Shape::Rectangle : kv::Shape::Circle);
    forma->SetBackStyle(1);
    forma->SetFillStyle(0);
    forma->SetBackColor(Pieza(k).color);
    forma->SetFillColor(Pieza(k).color);
    forma->Move(left, top, t.ancho, t.alto);
    forma->SetVisible(true);
    etiqueta->SetCaption(TextoPieza(k));
    etiqueta->SetForeColor(Pieza(k).fondoOscuro ? kv::colors::White : kv::colors::ButtonText);
    etiqueta->Move(left, top, t.ancho, t.alto);
    etiqueta->SetVisible(true);
    etiqueta->ZOrder(0);
}

// The first element of a shape and label pair, as the design makes it.
void DisenaPieza(kv::Shape* forma, kv::Label* etiqueta)
{
    forma->SetBackStyle(1);
    forma->SetFillStyle(0);
    etiqueta->SetBackStyle(0);
    etiqueta->SetAlignment(kv::AlignCenter);
    etiqueta->SetWordWrap(true);
}

} // namespace

FormBilletes::FormBilletes(kv::Program& program) : Form(program)
{
    MnuCanMax.Name = QStringLiteral("MnuCanMax");
}

void FormBilletes::Design()
{
    SetCaption(QStringLiteral("Billetes y monedas"));
    // Wide enough for the right panel, which ends at 12000.
    SetClientSize(12000, 8190);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuActEle = NewItem(MnuOpc, QStringLiteral("MnuActEle"), QStringLiteral("&Elegir billetes"));
    MnuActEle->SetChecked(true);
    MnuActEle->Click = [this] { MnuActEle_Click(); };
    MnuActCal = NewItem(MnuOpc, QStringLiteral("MnuActCal"), QStringLiteral("&Calcular valor"));
    MnuActCal->Click = [this] { MnuActCal_Click(); };
    MnuOpcCant = NewItem(MnuOpc, QStringLiteral("MnuOpcCant"), QStringLiteral("&Cantidad máxima"));
    const QString maximos[] = {QStringLiteral("&Sin límite"), QStringLiteral("&100 Eur."), QStringLiteral("&10 Eur."),
                               QStringLiteral("&1 Eur."), QStringLiteral("&10 Cent.")};
    for (int i = 0; i < 5; ++i)
        MnuCanMax.Add(i, MnuOpcCant, maximos[i])->SetChecked(i == 0);
    MnuCanMax.Click = [this](int Index) { MnuCanMax_Click(Index); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt-F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The panel first in tab order: the window opens in the amount box.
    Picture3 = New<kv::PictureBox>(QStringLiteral("Picture3"), 8000, 0, 4000, 8000);
    Picture3->TabIndex = 0;
    Text1 = NewIn<kv::TextBox>(Picture3, QStringLiteral("Text1"), 1000, 900, 2000, 600);
    Text1->SetFont(kv::DesignFont(QStringLiteral("MS Sans Serif"), 12));
    Text1->SetAlignment(kv::AlignCenter);
    Text1->TabIndex = 1;
    Command1 = kv::CreaBotonHecho(*this, {1000, 2000, 2000, 495, 2}, std::nullopt, Picture3);
    Command1->Click = [this] { Command1_Click(); };
    Text2 = NewIn<kv::TextBox>(Picture3, QStringLiteral("Text2"), 500, 3000, 3000, 495);
    Text2->SetLocked(true);
    Text2->SetHideSelection(false);
    Text2->SetText(QStringLiteral("Resultado incorrecto"));
    Text2->SetSpoken(true);
    Text2->TabIndex = 3;
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {1000, 4000, 2000, 495, 4}}, {1, {1000, 4700, 2000, 495, 5}},
                              {2, {1000, 5400, 2000, 495, 6}}},
                             std::nullopt, Picture3);
    Command2.Click = [this](int Index) { Command2_Click(Index); };
    // Tall enough for the three lines of the first instruction (800 as
    // designed); it ends where the amount box begins.
    TBInstruc = NewIn<kv::TextBox>(Picture3, QStringLiteral("TBInstruc"), 50, 50, 3900, 850, true);
    TBInstruc->SetLocked(true);
    TBInstruc->SetAlignment(kv::AlignCenter);
    TBInstruc->SetText(InstruccionElegir);
    TBInstruc->SetTabStop(false);
    TBInstruc->TabIndex = 7;

    // Two pixels wider than the pieces it holds, so that the last note and
    // the last coin lie inside its border.
    Picture1 = New<kv::PictureBox>(QStringLiteral("Picture1"), 0, 0, 8025, 3000);
    Picture1->TabIndex = 8;
    DisenaPieza(Shape1.Add(0, NewIn<kv::Shape>(Picture1, QStringLiteral("Shape1"), 0, 0, 8000.0 / 3, 1000)),
                Label1.Add(0, NewIn<kv::Label>(Picture1, QStringLiteral("Label1"), 0, 0, 8000.0 / 3, 1000)));
    DisenaPieza(Shape2.Add(0, NewIn<kv::Shape>(Picture1, QStringLiteral("Shape2"), 0, 2000, 1000, 1000)),
                Label2.Add(0, NewIn<kv::Label>(Picture1, QStringLiteral("Label2"), 0, 2000, 1000, 1000)));
    Shape2[0]->SetShape(kv::Shape::Circle);
    Label1.Click = [this](int Index) { Label1_Click(Index); };
    Label2.Click = [this](int Index) { Label2_Click(Index); };

    Picture2 = New<kv::PictureBox>(QStringLiteral("Picture2"), 0, 3000, 8000, 5000);
    Picture2->TabIndex = 9;
    DisenaPieza(Shape3.Add(0, NewIn<kv::Shape>(Picture2, QStringLiteral("Shape3"), 0, 0, 1000, 1000)),
                Label3.Add(0, NewIn<kv::Label>(Picture2, QStringLiteral("Label3"), 0, 0, 1000, 1000)));
    Label3.Click = [this](int Index) { Label3_Click(Index); };
}

void FormBilletes::Form_Load()
{
    kv::Randomize(kv::TimerSeed(kv::Time()));
    for (int i = 0; i < NumBilletes; ++i) {
        ColorBillete[std::size_t(i)] = Pieza(i).color;
        ValorBillete[std::size_t(i)] = Pieza(i).valor;
    }
    for (int i = 0; i < NumMonedas; ++i) {
        ValorMoneda[std::size_t(i)] = Pieza(NumBilletes + i).valor;
        NombreMoneda[std::size_t(i)] = kalvori6::NombreMoneda(i);
    }
    // The notes: 500 €, 200 € and 100 € in the first row, the rest in the
    // second; the coins in the third. The pieces after the designed ones
    // are made as those are, not copied from them (a copy costs twice the
    // work), and take the next tab positions as loaded elements would.
    int tab = HighestTabIndex();
    for (int i = 0; i < NumBilletes; ++i) {
        if (i > 0)
            NuevaPieza(Shape1, Label1, Picture1, i, tab);
        const Tamano t = TamanoPieza(i);
        PintaPieza(Shape1[i], Label1[i], i, i < 3 ? i * t.ancho : (i - 3) * t.ancho, i < 3 ? 0 : 1000);
    }
    for (int i = 0; i < NumMonedas; ++i) {
        if (i > 0)
            NuevaPieza(Shape2, Label2, Picture1, i, tab);
        PintaPieza(Shape2[i], Label2[i], NumBilletes + i, i * 1000.0, 2000);
    }
    kv::ColoreaBotones(Command1, Command2);
    Modo = 1;
    TotalSeleccion = 0;
    CantidadMaxima = 0;
    GeneraCantidad();
}

void FormBilletes::NuevaPieza(kv::ControlArray<kv::Shape>& formas, kv::ControlArray<kv::Label>& etiquetas,
                              QWidget* panel, int i, int& tab)
{
    auto* forma = formas.Add(i, NewIn<kv::Shape>(panel, formas.Name(), 0, 0, 1000, 1000));
    auto* etiqueta = etiquetas.Add(i, NewIn<kv::Label>(panel, etiquetas.Name(), 0, 0, 1000, 1000));
    DisenaPieza(forma, etiqueta);
    forma->TabIndex = ++tab;
    etiqueta->TabIndex = ++tab;
}

void FormBilletes::GeneraCantidad()
{
    Importe = GeneraImporte(kv::CurrentRandom(), CantidadMaxima);
    ValorTecleado.reset();
    // The pupil types the amount in the second activity only.
    Text1->SetLocked(Modo == 1);
    if (Modo == 1) {
        Text1->SetText(TextoImporte(Importe));
        kv::Resalta(Text1);
        Command2_Click(1);
    } else {
        Text1->SetText(QString());
        Text1->SetFocus();
        Command2_Click(2);
    }
}

void FormBilletes::DibujaSeleccion()
{
    TotalSeleccion = TotalPiezas(CuentaPieza);
    const std::vector<int> piezas = PiezasEnOrden(CuentaPieza);
    const int n = int(piezas.size());
    SeleccionPieza.assign(std::size_t(n) + 1, 0);
    const int controles = std::max(n, 1);
    for (int i = 1; i < controles; ++i) {
        Shape3.Load(i);
        Label3.Load(i);
    }
    for (int i : Shape3.Indexes())
        if (i >= controles) {
            Shape3.Unload(i);
            Label3.Unload(i);
        }
    Shape3[0]->SetVisible(false);
    Label3[0]->SetVisible(false);
    std::vector<Tamano> tamanos;
    tamanos.reserve(piezas.size());
    for (int k : piezas)
        tamanos.push_back(TamanoPieza(k));
    const std::vector<Posicion> sitios = ColocaPiezas(tamanos, AnchoPanel);
    for (int p = 0; p < n; ++p) {
        SeleccionPieza[std::size_t(p)] = std::int16_t(piezas[std::size_t(p)]);
        PintaPieza(Shape3[p], Label3[p], piezas[std::size_t(p)], sitios[std::size_t(p)].left, sitios[std::size_t(p)].top);
    }
}

void FormBilletes::Command1_Click()
{
    bool correcto;
    if (Modo == 2) {
        // The typed value is compared with the pieces; the amount of the
        // exercise stays as drawn.
        ValorTecleado = LeeCentimos(Text1->Text());
        correcto = ValorTecleado && *ValorTecleado == TotalSeleccion;
    } else {
        correcto = TotalSeleccion == Importe;
    }
    const QString mensaje = correcto ? QStringLiteral("Resultado correcto") : QStringLiteral("Resultado incorrecto");
    Text2->SetText(Veredicto(mensaje, Text2->Text()));
    kv::Resalta(Text2);
    if (correcto)
        Command2[0]->SetFocus();
}

void FormBilletes::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        GeneraCantidad();
        break;
    case 1: // "&Borrar"
        CuentaPieza.fill(0);
        DibujaSeleccion();
        break;
    case 2: // "&Ver solución": the fewest pieces that make up the amount
        CuentaPieza = SolucionImporte(Importe);
        DibujaSeleccion();
        break;
    default:
        break;
    }
}

void FormBilletes::Label1_Click(int Index)
{
    if (Modo != 1)
        return;
    AnadePieza(CuentaPieza, Index);
    DibujaSeleccion();
}

void FormBilletes::Label2_Click(int Index)
{
    if (Modo != 1)
        return;
    AnadePieza(CuentaPieza, NumBilletes + Index);
    DibujaSeleccion();
}

void FormBilletes::Label3_Click(int Index)
{
    if (Modo != 1 || Index < 0 || std::size_t(Index) + 1 >= SeleccionPieza.size())
        return;
    QuitaPieza(CuentaPieza, SeleccionPieza[std::size_t(Index)]);
    DibujaSeleccion();
}

void FormBilletes::CambiaActividad(std::int16_t modo)
{
    Modo = modo;
    TBInstruc->SetText(modo == 1 ? InstruccionElegir : InstruccionCalcular);
    MnuActEle->SetChecked(modo == 1);
    MnuActCal->SetChecked(modo == 2);
    GeneraCantidad();
}

void FormBilletes::MnuActEle_Click()
{
    CambiaActividad(1);
}

void FormBilletes::MnuActCal_Click()
{
    CambiaActividad(2);
}

void FormBilletes::MnuCanMax_Click(int Index)
{
    MnuCanMax.CheckOnly(Index);
    CantidadMaxima = std::int16_t(Index);
    GeneraCantidad();
}

void FormBilletes::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori6
