/*
 * Builds and runs the shopping game's window. Design lays out the information panel, the street of
 * shop buttons and the hidden shop frame. Form_Load names and colours the shops, loads the
 * catalogue and starts a round. Each act of the pupil goes to Juego, the Compra object holding the
 * game's state. The window then redraws from what Juego returns: the list, the basket, the money,
 * the time, or a PasoCaja step that says which checkout view comes next. Frame2 and Frame3 share
 * one place, and only one of them is shown at a time.
 */
#include "kalvori5/lacompra.h"

#include "kalvori5/productos.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/core/random.h"
#include "common/core/text.h"
#include "common/program.h"
#include "common/services.h"

#include <QDir>

#include <algorithm>

namespace kalvori5 {

namespace {

// Where the shops stand in the street, in twips inside Frame2.
struct Sitio {
    int left, top;
};
// Ten buttons, 1500 twips square, ring the street: three along the top, two down the right at left
// 6000, three along the bottom and two down the left at left 0. The right ones end at 6000 + 1500
// = 7500, the width of Frame2.
constexpr Sitio SitiosTiendas[NumTiendas] = {{1500, 500},  {3000, 500},  {4500, 500}, {6000, 2000}, {6000, 3500},
                                             {4500, 5000}, {3000, 5000}, {1500, 5000}, {0, 3500},   {0, 2000}};

// The bottom edge of the amount column, and the highest its top may go.
constexpr int FondoColumna = 7540;
// The top limit leaves room for the shop's name (Label3, 300 high). The bottom, 7540, ends just
// above the rule at 7545 and the answer box at 7550.
constexpr int TechoColumna = 350;
// The height that each line of amounts takes in the column.
constexpr int AltoLinea = 285;

// Title of the warning boxes that the checkout raises.
const QString Error = QStringLiteral("Error");

} // namespace

Form7::Form7(kv::Program& program) : Form(program) {}

void Form7::Design()
{
    using kv::DesignFont, kv::Rgb;
    SetCaption(QStringLiteral("La compra"));
    SetClientSize(11880, 8295);
    SetFont(DesignFont(QStringLiteral("Verdana"), 9.75));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcNum = NewItem(MnuOpc, QStringLiteral("MnuOpcNum"), QStringLiteral("&Número de productos"));
    MnuOpcUni = NewItem(MnuOpc, QStringLiteral("MnuOpcUni"), QStringLiteral("Nú&mero de unidades"));
    MnuOpcPro = NewItem(MnuOpc, QStringLiteral("MnuOpcPro"), QStringLiteral("&Productos..."), QStringLiteral("F3"));
    MnuOpcAdd = NewItem(MnuOpc, QStringLiteral("MnuOpcAdd"), QStringLiteral("&Añadir producto"), QStringLiteral("F2"));
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - f4)"));
    MnuOpcNum->Click = [this] { MnuOpcNum_Click(); };
    MnuOpcPro->Click = [this] { MnuOpcPro_Click(); };
    MnuOpcAdd->Click = [this] { MnuOpcAdd_Click(); };
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Each control takes the next tab index as it is built, so the tab order follows the order
    // below.
    int tab = 0;
    // The information panel, always shown.
    Frame1 = New<kv::PictureBox>(QStringLiteral("Frame1"), 50, 0, 4000, 8000);
    Frame1->SetBorderStyle(0);
    const QString titulos[3] = {QStringLiteral("&Lista de la compra"), QStringLiteral("&Tiempo disponible"),
                                QStringLiteral("&Dinero disponible")};
    // Adds caption i to Label1 at the given top, across the panel's full 4000 twips.
    auto titulo = [&](int i, int top) {
        auto* l = Label1.Add(i, NewIn<kv::Label>(Frame1, QStringLiteral("Label1"), 0, top, 4000, 300));
        l->SetCaption(titulos[i]);
        l->SetAlignment(kv::AlignCenter);
        l->TabIndex = tab++;
    };
    titulo(0, 0);
    List1 = NewIn<kv::ListBox>(Frame1, QStringLiteral("List1"), 0, 300, 4000, 1500);
    List1->TabIndex = tab++;
    titulo(1, 2000);
    TBTiempo = NewIn<kv::TextBox>(Frame1, QStringLiteral("TBTiempo"), 0, 2300, 4000, 400);
    TBTiempo->SetLocked(true);
    TBTiempo->SetAlignment(kv::AlignCenter);
    TBTiempo->TabIndex = tab++;
    titulo(2, 3000);
    TBDinero = NewIn<kv::TextBox>(Frame1, QStringLiteral("TBDinero"), 0, 3300, 4000, 400);
    TBDinero->SetLocked(true);
    TBDinero->SetAlignment(kv::AlignCenter);
    TBDinero->TabIndex = tab++;
    CBVolver = NewIn<kv::CommandButton>(Frame1, QStringLiteral("CBVolver"), 100, 4000, 3800, 400);
    CBVolver->SetCaption(QStringLiteral("&Volver a casa"));
    CBVolver->TabIndex = tab++;
    CBVolver->Click = [this] { CBVolver_Click(); };

    // The street.
    Frame2 = New<kv::Frame>(QStringLiteral("Frame2"), 4300, 0, 7500, 8000);
    // As wide as the street that it names: a label wider than its frame
    // would run past the frame's edge.
    Label2 = NewIn<kv::Label>(Frame2, QStringLiteral("Label2"), 0, 0, 7500, 300);
    Label2->SetCaption(QStringLiteral("&El centro comercial"));
    Label2->TabIndex = tab++;
    // Shop i stands at SitiosTiendas[i]; Form_Load gives it its name and colour.
    for (int i = 0; i < NumTiendas; ++i) {
        auto* b = CBTienda.Add(i, NewIn<kv::CommandButton>(Frame2, QStringLiteral("CBTienda"), SitiosTiendas[i].left,
                                                           SitiosTiendas[i].top, 1500, 1500));
        b->SetStyle(1); // graphical, so that its colour shows
        b->TabIndex = tab++;
    }
    // One handler serves every shop button and gets the button's index.
    CBTienda.Click = [this](int Index) { CBTienda_Click(Index); };

    // Inside a shop.
    // Taller than the street by the foot of "&Continuar" (7770 + 300), which
    // would otherwise be cut off at the frame's edge.
    Frame3 = New<kv::Frame>(QStringLiteral("Frame3"), 4300, 0, 7500, 8100);
    // Shares Frame2's place and starts hidden; CBTienda_Click and SalALaCalle swap the two.
    Frame3->SetVisible(false);
    Label3 = NewIn<kv::Label>(Frame3, QStringLiteral("Label3"), 0, 0, 7500, 300);
    Label3->TabIndex = tab++;
    LBDisponibles = NewIn<kv::Frame>(Frame3, QStringLiteral("LBDisponibles"), 50, 350, 3200, 3650);
    LBDisponibles->SetCaption(QStringLiteral("&Productos disponibles"));
    LBDisponibles->SetBackColor(Rgb(224, 255, 255));
    LBDisponibles->TabIndex = tab++;
    LIDisponibles = NewIn<kv::ListBox>(Frame3, QStringLiteral("LIDisponibles"), 100, 650, 3100, 3300);
    // Sorted, so a row's position need not match the product's catalogue index; CBTienda_Click
    // keeps that index in each row's ItemData.
    LIDisponibles->Sorted = true;
    LIDisponibles->TabIndex = tab++;
    LIDisponibles->DblClick = [this] { LIDisponibles_DblClick(); };
    LIDisponibles->KeyDown = [this](int& KeyCode, int Shift) { LIDisponibles_KeyDown(KeyCode, Shift); };
    LbCesta = NewIn<kv::Frame>(Frame3, QStringLiteral("LbCesta"), 3250, 350, 4200, 3650);
    LbCesta->SetCaption(QStringLiteral("C&esta de la compra"));
    LbCesta->SetBackColor(Rgb(255, 224, 255));
    LbCesta->TabIndex = tab++;
    LICesta = NewIn<kv::ListBox>(Frame3, QStringLiteral("LICesta"), 3300, 650, 4100, 3300);
    LICesta->TabIndex = tab++;
    LICesta->DblClick = [this] { LICesta_DblClick(); };
    LICesta->KeyDown = [this](int& KeyCode, int Shift) { LICesta_KeyDown(KeyCode, Shift); };

    // The column, its rule and the answer box are right-aligned: grown
    // leftwards, they hold sums of four whole digits.
    const QFont columna = DesignFont(QStringLiteral("Courier New"), 11.25, true);
    TBCantidades = NewIn<kv::TextBox>(Frame3, QStringLiteral("TBCantidades"), 1400, 4100, 1400, 600, true);
    TBCantidades->SetLocked(true);
    TBCantidades->SetTabStop(false);
    TBCantidades->SetAlignment(kv::AlignRight);
    TBCantidades->SetFont(columna);
    TBCantidades->SetVisible(false);
    TBCantidades->TabIndex = tab++;
    // The rule stands between the column and the answer box.
    Line1 = NewIn<kv::Line>(Frame3, QStringLiteral("Line1"), 0, 0, 0, 0);
    // Horizontal from 1400 to 2800, the edges of the column and the answer box, at 7545, between
    // the column's bottom and the answer box's top.
    Line1->SetPoints(1400, 7545, 2800, 7545);
    Line1->SetVisible(false);
    TbResultado = NewIn<kv::TextBox>(Frame3, QStringLiteral("TbResultado"), 1400, 7550, 1400, 400);
    TbResultado->SetAlignment(kv::AlignRight);
    TbResultado->SetFont(columna);
    TbResultado->SetVisible(false);
    TbResultado->TabIndex = tab++;
    TbResultado->KeyPress = [this](int& KeyAscii) { TbResultado_KeyPress(KeyAscii); };
    TbInstrucciones = NewIn<kv::TextBox>(Frame3, QStringLiteral("TbInstrucciones"), 4500, 4100, 3000, 3300, true);
    TbInstrucciones->SetLocked(true);
    TbInstrucciones->SetAlignment(kv::AlignCenter);
    TbInstrucciones->SetBorderStyle(0);
    TbInstrucciones->SetFont(DesignFont(QStringLiteral("Verdana"), 8.25));
    TbInstrucciones->TabIndex = tab++;
    CbContinuar = NewIn<kv::CommandButton>(Frame3, QStringLiteral("CbContinuar"), 4550, 7770, 2900, 300);
    CbContinuar->SetCaption(QStringLiteral("&Continuar"));
    CbContinuar->SetStyle(1);
    CbContinuar->SetBackColor(kv::colors::Yellow);
    CbContinuar->TabIndex = tab++;
    CbContinuar->Click = [this] { CbContinuar_Click(); };

    // Ticks once a second and starts off; NuevaCompra switches it on or off as
    // Juego.TemporizadorActivo says.
    Timer1 = NewTimer(QStringLiteral("Timer1"), 1000, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void Form7::Form_Load()
{
    SetWindowState(kv::Maximized);
    for (int i = 0; i < NumTiendas; ++i) {
        const ColorTienda c = ColorDeTienda(i);
        CBTienda[i]->SetCaption(NombreTienda(i));
        CBTienda[i]->SetBackColor(kv::Rgb(c.rojo, c.verde, c.azul));
    }
    // A catalogue of one default Producto stands until CargaProductos, which assigns whatever the
    // file gave.
    Juego.Productos = Catalogo{Producto{}};
    Juego.Cesta.clear();
    Juego.ListaCompra.clear();
    CargaProductos();
    // A round starts with four products on the list; MnuOpcNum changes this.
    Juego.NumProductos = 4;
    NuevaCompra();
}

void Form7::CargaProductos()
{
    // The catalogue file sits in the program's data folder; the path is kept for the product
    // editor.
    RutaProductos = QDir(program().DataFolder()).filePath(QStringLiteral("productos.dat"));
    const LecturaProductos lectura = kalvori5::CargaProductos(RutaProductos);
    Juego.Productos = lectura.Productos;
    // Kept so that NuevaCompra adds no second message to the one shown here.
    lecturaFallida_ = !lectura.Completa();
    if (lecturaFallida_)
        kv::MsgBox(lectura.Mensaje);
}

void Form7::NuevaCompra()
{
    // Reseeded from the clock each round, before the game draws its list.
    kv::Randomize(kv::ClockSeed(kv::Time()));
    const bool hayProductos = Juego.NuevaCompra(kv::CurrentRandom());
    LlenaLista();
    TBDinero->SetText(kv::FormatoEurosEnteros(Juego.Dinero));
    TBTiempo->SetText(Juego.TextoTiempo());
    Timer1->SetEnabled(Juego.TemporizadorActivo);
    if (List1->ListCount() > 0)
        List1->SetListIndex(0);
    // An unreadable file has already said why; an empty one says so here.
    if (!hayProductos && !lecturaFallida_)
        kv::MsgBox(QStringLiteral("No hay productos en el catálogo."));
}

void Form7::LlenaLista()
{
    List1->Clear();
    for (const Articulo& a : Juego.ListaCompra)
        List1->AddItem(LineaListaCompra(a));
}

void Form7::LlenaCesta(int seleccion)
{
    LICesta->Clear();
    for (const Articulo& a : Juego.Cesta)
        LICesta->AddItem(LineaCesta(a));
    // A returned index out of range, such as -1, leaves the basket with no row selected.
    if (seleccion >= 0 && seleccion < LICesta->ListCount())
        LICesta->SetListIndex(seleccion);
}

void Form7::MuestraEleccion(bool si)
{
    // Each of the four is hidden and disabled together, so the hidden lists also leave the tab
    // order.
    for (kv::Control* c : {static_cast<kv::Control*>(LBDisponibles.data()), static_cast<kv::Control*>(LIDisponibles.data()),
                           static_cast<kv::Control*>(LbCesta.data()), static_cast<kv::Control*>(LICesta.data())}) {
        c->SetVisible(si);
        c->SetEnabled(si);
    }
}

void Form7::MuestraCaja(bool si)
{
    TBCantidades->SetVisible(si);
    TbResultado->SetVisible(si);
    Line1->SetVisible(si);
}

void Form7::SalALaCalle()
{
    Frame3->SetVisible(false);
    Frame2->SetVisible(true);
    MuestraCaja(false);
}

void Form7::ColocaColumna(const QStringList& lineas)
{
    TBCantidades->SetText(lineas.join(QStringLiteral("\r\n")));
    // A column taller than the room above the answer box keeps its top under
    // the shop's name and shows its last lines; its scroll bar shows the
    // others.
    const qint64 alto = qint64(lineas.size()) * AltoLinea;
    // The column grows with its lines up to the room between the limits, 7540 - 350 = 7190. Ten
    // lines take 2850 and get no scroll bar. Thirty lines would take 8550, so the box stops at
    // 7190 with its top at 350 and a vertical scroll bar (2).
    const int altura = int(std::min<qint64>(alto, FondoColumna - TechoColumna));
    TBCantidades->SetScrollBars(alto > altura ? 2 : 0);
    TBCantidades->SetHeight(altura);
    // The bottom stays fixed, so the column grows upwards.
    TBCantidades->SetTop(FondoColumna - altura);
    // A caret at the end scrolls the box to the last lines.
    TBCantidades->SetSelStart(int(TBCantidades->Text().size()));
}

void Form7::CBTienda_Click(int Index)
{
    // The shop is named by its button's caption. Juego.EntraEnTienda takes that name and gives the
    // catalogue indices of the products the shop sells.
    const QString tienda = CBTienda[Index]->Caption();
    Label3->SetCaption(tienda);
    MuestraEleccion(true);
    LIDisponibles->Clear();
    for (int i : Juego.EntraEnTienda(tienda)) {
        LIDisponibles->AddItem(kv::Trim(Juego.Productos[i].TextoNombre()).toString());
        // NewIndex is where the sorted list put the new row; its ItemData keeps the catalogue
        // index.
        LIDisponibles->SetItemData(LIDisponibles->NewIndex(), i);
    }
    LICesta->Clear();
    MuestraCaja(false);
    // Back from &Salir, which the summary step sets.
    CbContinuar->SetCaption(QStringLiteral("&Continuar"));
    Frame2->SetVisible(false);
    TbInstrucciones->SetText(QStringLiteral(
        "Coloque en la cesta los productos que necesite de esta tienda y pulse el botón de continuar"));
    TbInstrucciones->Highlight();
    Frame3->SetVisible(true);
    LIDisponibles->SetFocus();
}

void Form7::LIDisponibles_DblClick()
{
    const int i = LIDisponibles->ListIndex();
    // With nothing selected there is a beep and no change.
    if (i < 0) {
        kv::Beep();
        return;
    }
    // The game adds the catalogue index kept in the row; the basket is redrawn with the row it
    // returns selected.
    LlenaCesta(Juego.AnadeACesta(LIDisponibles->ItemData(i)));
}

void Form7::LIDisponibles_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // Enter works as a double click.
    if (KeyCode == kv::keys::Return)
        LIDisponibles_DblClick();
}

void Form7::LICesta_DblClick()
{
    const int p = LICesta->ListIndex();
    // With nothing selected nothing happens, and there is no beep.
    if (p < 0)
        return;
    // Removes by basket position p, then redraws with the returned row selected.
    LlenaCesta(Juego.QuitaDeCesta(p));
}

void Form7::LICesta_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // Enter and Delete both take the selected row out.
    if (KeyCode == kv::keys::Return || KeyCode == kv::keys::Delete)
        LICesta_DblClick();
}

void Form7::CBVolver_Click()
{
    const std::optional<QString> veredicto = Juego.VuelveACasa();
    // No verdict means the round is not over; the pupil stays in the street and the clock keeps
    // running.
    if (!veredicto) {
        kv::MsgBox(QStringLiteral("Aún puedes comprar algún producto más"), kv::mb::OKOnly,
                   QStringLiteral("Todavía no has terminado tu tarea"));
        return;
    }
    // The clock stops before the verdict is shown.
    Timer1->SetEnabled(false);
    kv::MsgBox(*veredicto, kv::mb::OKOnly, QStringLiteral("Vuelves a casa con tu compra"));
    if (kv::MsgBox(QStringLiteral("¿Deseas realizar de nuevo la actividad?"), kv::mb::YesNo,
                   QStringLiteral("Actividad terminada"))
        == kv::mb::Yes) {
        // Yes starts a new round at once; No closes the window.
        NuevaCompra();
        List1->SetFocus();
    } else {
        Unload();
    }
}

void Form7::Timer1_Timer()
{
    // Each tick, once a second, Juego moves its time on and the time box is rewritten.
    Juego.Tick();
    TBTiempo->SetText(Juego.TextoTiempo());
}

void Form7::CbContinuar_Click()
{
    // The typed answer goes to the game, which returns warnings, instructions and the next view.
    const PasoCaja paso = Juego.Continuar(TbResultado->Text());
    for (const QString& aviso : paso.avisos)
        kv::MsgBox(aviso, kv::mb::OKOnly, Error);
    // The warnings are modal; if the window is no longer loaded once they close, nothing more is
    // drawn.
    if (!IsLoaded())
        return;
    // Empty instructions leave the current ones on screen.
    if (!paso.instrucciones.isEmpty()) {
        TbInstrucciones->SetText(paso.instrucciones);
        TbInstrucciones->Highlight();
    }
    switch (paso.vista) {
    case PasoCaja::Nada:
        break;
    case PasoCaja::Calle:
        SalALaCalle();
        break;
    case PasoCaja::Eleccion:
        MuestraEleccion(true);
        MuestraCaja(false);
        LICesta->SetFocus();
        break;
    case PasoCaja::Suma:
    case PasoCaja::Cambio:
        // Suma also hides the product lists, while Cambio leaves them as they are. Both show the
        // column of amounts with an empty, focused answer box.
        if (paso.vista == PasoCaja::Suma)
            MuestraEleccion(false);
        MuestraCaja(true);
        ColocaColumna(paso.columna);
        TbResultado->SetText(QString());
        TbResultado->SetFocus();
        break;
    case PasoCaja::Resumen:
        CbContinuar->SetCaption(QStringLiteral("&Salir"));
        CbContinuar->SetFocus();
        break;
    case PasoCaja::Salida:
        // Back to the street, with the list and the money redrawn and the button reading
        // &Continuar again.
        CbContinuar->SetCaption(QStringLiteral("&Continuar"));
        SalALaCalle();
        LlenaLista();
        if (List1->ListCount() > 0) {
            List1->SetListIndex(0);
            List1->SetFocus();
        }
        TBDinero->SetText(kv::StrSingle(Juego.Dinero) + QStringLiteral(" €"));
        // When the step reports the round finished, the pupil is told to go home.
        if (paso.terminada)
            kv::MsgBox(QStringLiteral("Pulse el botón Volver a casa"), kv::mb::OKOnly,
                       QStringLiteral("Compra terminada"));
        break;
    }
}

void Form7::TbResultado_KeyPress(int& KeyAscii)
{
    Q_UNUSED(KeyAscii);
    // Amounts are typed from right to left, units first: each key lands in
    // front of the ones already typed.
    const int caret = TbResultado->SelStart();
    // The caret moves one place left before the key lands, so each digit goes in front of the
    // earlier ones: typing 4, 2, 1 gives 124.
    if (caret > 0)
        TbResultado->SetSelStart(caret - 1);
}

void Form7::MnuOpcNum_Click()
{
    const QString respuesta = kv::InputBox(QStringLiteral("Número de productos a mostrar (1 - 10):"),
                                           QStringLiteral("¿Cuántos productos incluir en la lista?"),
                                           QString::number(Juego.NumProductos));
    // When LeeNumProductos gives no value, the count and the round stay as they were; otherwise a
    // new round starts with the new count.
    if (const std::optional<std::int16_t> n = LeeNumProductos(respuesta)) {
        Juego.NumProductos = *n;
        NuevaCompra();
    }
}

void Form7::MnuOpcAdd_Click()
{
    // Each question from AnadeProducto is asked in an input box titled TituloAnadir; its message,
    // when it has one, is shown.
    const ResultadoAnadir r = AnadeProducto(Juego.Productos, [](const QString& prompt) {
        return kv::InputBox(prompt, TituloAnadir);
    });
    if (!r.Mensaje.isEmpty())
        kv::MsgBox(r.Mensaje);
}

void Form7::MnuOpcPro_Click()
{
    // The shop closes; the editor brings it back, loaded afresh, when it
    // closes (both ways modally, so nothing is left to do here).
    const QString ruta = RutaProductos;
    Unload();
    // If the window is still loaded, the unload did not take place and the editor is not opened.
    if (IsLoaded())
        return;
    auto& editor = program().Get<DLGProductos>();
    editor.Ruta = ruta;
    editor.Show(kv::Modal);
}

void Form7::MnuOpcSal_Click()
{
    Unload();
}

} // namespace kalvori5
