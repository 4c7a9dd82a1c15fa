/*
 * Runs the long-division exercise window. Design lays out the grid (Text1), the divisor and
 * quotient boxes with their corner lines, the buttons, the message box and the counter. Form_Load
 * fills the digit lists, resets the settings and draws the first division. Every setting change
 * ends in GeneraDivision, which draws the operands and hands them to MuestraDivision.
 * MuestraDivision writes a new grid, and ColocaRejilla then derives AnchoFila and Coma from
 * Forma() and from row 0. Those two values are read by the key filter, the solver,
 * EscribeEnPosicion and the check, so ColocaRejilla must follow every new grid text and come
 * before them.
 */
#include "components/division/windows/formdivision.h"

#include "common/core/contadores.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/keys.h"
#include "components/division/core/entrada.h"

namespace kv::division {

namespace {

const QString kTitulo = QStringLiteral("DIVISIONES");
const QString kDividendo = QStringLiteral("Dividendo");
const QString kVerSolucion = QStringLiteral("&Ver solucióm");

// The divisor's box and the corner lines around it.
constexpr int kDivisorLeft = 2600;
constexpr int kDivisorTop = 500;
constexpr int kCocienteTop = 935;
constexpr int kCajaWidth = 2250; // a quotient of six digits and five decimals
constexpr int kCajaHeight = 435;
// Room left under a grid that the window grows for.
constexpr int kMargenBajoRejilla = 130;

QFont FuenteNumeros()
{
    return DesignFont(QStringLiteral("Courier New"), 14.25);
}

} // namespace

// The design is kept for the window's life; Design, DaAlturaALaRejilla, Form_Load and
// MayorIntroducido all read it.
FormDivision::FormDivision(Program& program, DisenoDivision diseno) : Form(program), diseno_(std::move(diseno)) {}

// ------------------------------------------------------------------ design

void FormDivision::NuevaLista(QPointer<MenuItem>& item, MenuArray& lista, const QString& nombre,
                              const QString& caption, const QString& primero, std::function<void(int)> click)
{
    // Only item 0 exists after this, captioned `primero`; Form_Load loads the further items and
    // gives them their captions.
    item = NewItem(MnuOpc, nombre, caption);
    // The list is named after its submenu item plus "Lis".
    lista.Name = nombre + QStringLiteral("Lis");
    lista.Add(0, item, primero);
    // The click receives the item's index, which the handlers turn into digits (index + 1) or
    // decimals (index).
    lista.Click = std::move(click);
}

void FormDivision::ItemsFinales()
{
    // The items are created only after the three lists and the two toggles that DisenaMenu makes
    // first.
    MnuOpcInt = NewItem(MnuOpc, QStringLiteral("MnuOpcInt"), QStringLiteral("I&ntroducir dividendo"), QStringLiteral("F2"));
    MnuOpcInt->Click = [this] { MnuOpcInt_Click(); };
    MnuOpcInd = NewItem(MnuOpc, QStringLiteral("MnuOpcInd"), QStringLiteral("In&troducir divisor"), QStringLiteral("F3"));
    MnuOpcInd->Click = [this] { MnuOpcInd_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };
}

void FormDivision::DisenaMenu()
{
    NuevaLista(MnuOpcDiv, MnuOpcDivLis, QStringLiteral("MnuOpcDiv"), QStringLiteral("&Cifras del dividendo"),
               QStringLiteral("&1"), [this](int i) { MnuOpcDivLis_Click(i); });
    NuevaLista(MnuOpcDis, MnuOpcDisLis, QStringLiteral("MnuOpcDis"), QStringLiteral("C&ifras del divisor"),
               QStringLiteral("&1"), [this](int i) { MnuOpcDisLis_Click(i); });
    NuevaLista(MnuOpcDec, MnuOpcDecLis, QStringLiteral("MnuOpcDec"), QStringLiteral("&Decimales del cociente"),
               QStringLiteral("&0"), [this](int i) { MnuOpcDecLis_Click(i); });
    MnuOpcRes = NewItem(MnuOpc, QStringLiteral("MnuOpcRes"), QStringLiteral("&Restas intermedias"));
    MnuOpcRes->Click = [this] { MnuOpcRes_Click(); };
    MnuOpcFor = NewItem(MnuOpc, QStringLiteral("MnuOpcFor"), QStringLiteral("&Forzar ceros en el cociente"));
    MnuOpcFor->Click = [this] { MnuOpcFor_Click(); };
    ItemsFinales();
}

void FormDivision::Design()
{
    SetCaption(kTitulo);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    DisenaMenu();
    // This is the design's size; DaAlturaALaRejilla, called below once the grid exists, may make
    // the window taller.
    SetClientSize(diseno_.anchoCliente, diseno_.altoCliente);

    // The grid's width and left edge follow the division (ColocaRejilla).
    Text1 = New<RejillaTexto>(QStringLiteral("Text1"), 0, kDivisorTop, 0, diseno_.altoRejilla);
    Text1->TabIndex = 0;
    Text1->GotFocus = [this] { Text1_GotFocus(); };
    Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
    Text1->KeyPress = [this](int& k) { Text1_KeyPress(k); };
    // The grid's keys only say which cell a character may fill and what it
    // writes there: pasted characters follow the same rule, cell by cell.
    Text1->PasteFilter = [this](int& k) { Text1_KeyPress(k); };
    // This needs Text1 to exist, since it measures rows with the grid's own font.
    DaAlturaALaRejilla();

    Text2 = New<TextBox>(QStringLiteral("Text2"), kDivisorLeft, kDivisorTop, kCajaWidth, kCajaHeight, true);
    // The divisor changes only through the digit list or a typed divisor (F3), never by editing
    // this box.
    Text2->SetLocked(true);
    Text2->SetFont(FuenteNumeros());
    Text2->TabIndex = 1;
    Text2->GotFocus = [this] { Text2_GotFocus(); };

    Text3 = New<TextBox>(QStringLiteral("Text3"), kDivisorLeft, kCocienteTop, kCajaWidth, kCajaHeight,
                         diseno_.cocienteMultilinea);
    Text3->SetFont(FuenteNumeros());
    Text3->TabIndex = 2;
    Text3->GotFocus = [this] { Text3_GotFocus(); };
    Text3->KeyPress = [this](int& k) { Text3_KeyPress(k); };

    // The lines start empty and get their real points here; ColocaRejilla moves them again
    // whenever the corner shifts.
    Line1 = New<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->SetPoints(kDivisorLeft, kDivisorTop, kDivisorLeft, kCocienteTop);
    Line2 = New<Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
    Line2->SetPoints(kDivisorLeft, kCocienteTop, kDivisorLeft + kCajaWidth, kCocienteTop);

    Command1 = CreaBotonHecho(*this, {3000, 2000, 2000, 495, 3});
    Command1->Click = [this] { Command1_Click(); };

    Text4 = New<TextBox>(QStringLiteral("Text4"), 3000, 2500, diseno_.anchoMensaje, 495);
    EstiloRespuesta(Text4);
    Text4->SetLocked(true);
    Text4->SetSpoken(true);
    Text4->TabIndex = 4;
    Text4->SetTabStop(false);

    CreaBotonesEjercicio(*this, Command2,
                         {{0, {3000, 3000, 2000, 495, 5}},
                          {1, {3000, 3500, 2000, 495, 6}},
                          {2, {3000, 4000, 2000, 495, 7}, kVerSolucion}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    const SitioBoton& c = diseno_.contador;
    TbResultados = New<TextBox>(diseno_.nombreContador, c.Left, c.Top, c.Width, c.Height);
    TbResultados->SetLocked(true);
    TbResultados->SetAlignment(AlignCenter);
    // The counter shows zero exercises and zero errors until the first verdict.
    TbResultados->SetText(ContadorRelleno(0, 0));
    TbResultados->TabIndex = c.TabIndex;
    TbResultados->SetTabStop(false);

    // The corner lines lie beneath the boxes they touch.
    Line1->ZOrder(1);
    Line2->ZOrder(1);
}

void FormDivision::DaAlturaALaRejilla()
{
    // The height is for the largest division's full solution, subtractions included
    // (FilasSolucion(true)), whatever the current settings are.
    const int necesaria = Text1->AltoParaFilas(diseno_.mayor.FilasSolucion(true));
    int cliente = std::max(diseno_.altoCliente, kDivisorTop + necesaria + kMargenBajoRejilla);
    // A screen height of 0 or less means it is unknown, and then the window is not capped.
    if (const int pantalla = ScreenWorkHeight(); pantalla > 0)
        cliente = std::min(cliente, std::max(diseno_.altoCliente, pantalla - FrameHeightTwips - MenuBarTwips));
    // Example: altoCliente 7305, altoRejilla 6675, necesaria 8000 and a usable screen of 7500 give
    // cliente = min(8630, 7500) = 7500 and rejilla = max(6675, min(8000, 6870)) = 6870; the scroll
    // bar covers the rest.
    const int rejilla = std::max(diseno_.altoRejilla, std::min(necesaria, cliente - kDivisorTop - kMargenBajoRejilla));
    SetClientSize(diseno_.anchoCliente, cliente);
    Text1->SetHeight(rejilla);
}

// ------------------------------------------------------------- exercise

void FormDivision::Form_Load()
{
    Contador.PonACero();
    Contador.NuevoEjercicio();
    // Item 0 already exists from NuevaLista. Items 1 to maxCifras − 1 get the captions "&2" to
    // "&6" by default, so item i always means i + 1 digits.
    for (int i = 1; i < diseno_.maxCifras; ++i) {
        if (MenuItem* m = MnuOpcDivLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
        if (MenuItem* m = MnuOpcDisLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
    }
    // Decimal items 1 to 5 are captioned with their own index, because item i means i decimals.
    for (int i = 1; i <= 5; ++i)
        if (MenuItem* m = MnuOpcDecLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i));
    // The checked indexes match the values set just below: item 1 for a 2-digit dividend, item 0
    // for a 1-digit divisor and for no decimals.
    MnuOpcDivLis.CheckOnly(1);
    MnuOpcDisLis.CheckOnly(0);
    MnuOpcDecLis.CheckOnly(0);
    CifrasDividendo = 2;
    CifrasDivisor = 1;
    DecimalesCociente = 0;
    RestasIntermedias = false;
    ForzarCeros = false;
    MnuOpcRes->SetChecked(false);
    MnuOpcFor->SetChecked(false);
    // The clock seeds the generator, so each opening draws different divisions.
    Randomize(ClockSeed(Time()));
    if (diseno_.colores)
        ColoreaBotones(Command1, Command2);
    // The division is drawn last, once every setting it reads is in place.
    GeneraDivision();
}

FormaDivision FormDivision::Forma() const
{
    // The middle field stays 0 here, as in DisenoDivision::mayor; variants override Forma to set
    // it.
    return FormaDivision{CifrasDividendo, 0, DecimalesCociente};
}

QString FormDivision::RejillaNueva() const
{
    return RejillaInicial(Str(Dividendo));
}

void FormDivision::ColocaRejilla()
{
    // AnchoFila depends only on the dividend's digits and the quotient's decimals. Changing the
    // divisor therefore never moves the grid.
    AnchoFila = std::int16_t(Forma().AnchoFila());
    const int ancho = AnchoFila * RejillaTexto::kAnchoCeldaTwips;
    Text1->SetAncho(AnchoFila);
    Text1->SetWidth(ancho);
    // The widest grids (nine digits and five decimals) would start left of
    // the window: they start at its edge, and the divisor's corner moves
    // right so that it hides none of the dividend.
    const int esquina = std::max(kDivisorLeft, ancho + 5);
    const int cajas = esquina == kDivisorLeft ? kCajaWidth : std::max(kCajaWidth, ScaleWidth() - esquina);
    Text1->SetLeft(esquina - ancho - 5);
    Text2->Move(esquina, kDivisorTop, cajas, kCajaHeight);
    Text3->Move(esquina, kCocienteTop, cajas, kCajaHeight);
    Line1->SetPoints(esquina, kDivisorTop, esquina, kCocienteTop);
    Line2->SetPoints(esquina, kCocienteTop, esquina + cajas, kCocienteTop);
    // Coma is read from the grid's current text, so the new grid must already be written, as
    // MuestraDivision and IntroduceDividendo do.
    Coma.Columna = ColumnaDeLaComa(Text1->Text(), AnchoFila);
}

void FormDivision::MuestraDivision()
{
    // The text goes in before ColocaRejilla, which reads row 0 to find the comma column.
    Text1->SetText(RejillaNueva());
    ColocaRejilla();
    Text2->SetText(Str(Divisor));
    Text3->SetText(QString());
    Text4->SetText(TextoOperacion(Dividendo, Divisor));
}

void FormDivision::GeneraDivision()
{
    // DecimalesCociente and RestasIntermedias play no part in the draw. Their menus still call
    // this so that the grid reshapes and a fresh exercise starts.
    const Operandos o = SorteaDivision(CurrentRandom(), CifrasDividendo, CifrasDivisor, ForzarCeros);
    Dividendo = o.Dividendo;
    Divisor = o.Divisor;
    MuestraDivision();
}

void FormDivision::ResuelveDivision()
{
    // The solver fills a copy of the grid and returns only the quotient's digits.
    QString rejilla = Text1->Text();
    const QString cociente =
        division::ResuelveDivision(rejilla, Forma(), std::int64_t(Divisor), RestasIntermedias, Coma);
    Text1->SetText(rejilla);
    // The digits are appended to Text3, so the caller must empty it first for the box to hold just
    // this quotient, as "&Ver solucióm" does.
    Text3->SetText(Text3->Text() + cociente);
}

void FormDivision::EscribeEnPosicion(const QString& texto, int columna, int fila)
{
    QString rejilla = Text1->Text();
    // The core routine works on a copy using the current AnchoFila and Coma, and the result
    // replaces the grid text as a whole.
    division::EscribeEnPosicion(rejilla, AnchoFila, texto, columna, fila, Coma);
    Text1->SetText(rejilla);
}

// ------------------------------------------------------------ typed numbers

std::int32_t FormDivision::MayorIntroducido() const
{
    // With maxCifras 6 this is 10^6 − 1 = 999999.
    return std::int32_t(PowerOfTen(diseno_.maxCifras) - 1);
}

void FormDivision::IntroduceDividendo()
{
    const QString respuesta = InputBox(QString(), QStringLiteral("Introducir dividendo"), Str(Dividendo));
    // The window may have closed while the input box was open. In that case no control is touched.
    if (!IsLoaded())
        return;
    const NumeroIntroducido n = LeeNumeroIntroducido(respuesta, MayorIntroducido());
    // Only a number that is too large gets a message; every other state that is not accepted
    // returns silently.
    if (n.Resultado == NumeroIntroducido::Estado::DemasiadoGrande)
        MsgBox(MensajeDemasiadoGrande(), mb::OKOnly);
    if (n.Resultado != NumeroIntroducido::Estado::Aceptado)
        return;
    Dividendo = n.Valor;
    // A typed dividend replaces the grid and may change its digit count. The grid is rewritten
    // before ColocaRejilla, and the list check follows the new count.
    Text1->SetText(RejillaNueva());
    CifrasDividendo = std::int16_t(n.Cifras);
    MnuOpcDivLis.CheckOnly(CifrasDividendo - 1);
    ColocaRejilla();
    Text4->SetText(TextoOperacion(Dividendo, Divisor));
}

void FormDivision::IntroduceDivisor()
{
    const QString respuesta = InputBox(QString(), QStringLiteral("Introducir divisor"), Str(Divisor));
    if (!IsLoaded())
        return;
    const NumeroIntroducido n = LeeNumeroIntroducido(respuesta, MayorIntroducido());
    if (n.Resultado == NumeroIntroducido::Estado::DemasiadoGrande)
        MsgBox(MensajeDemasiadoGrande(), mb::OKOnly);
    if (n.Resultado != NumeroIntroducido::Estado::Aceptado)
        return;
    Divisor = n.Valor;
    // Only the box and the message change, because the divisor leaves the grid's shape and the
    // comma column as they were.
    Text2->SetText(Str(Divisor));
    CifrasDivisor = std::int16_t(n.Cifras);
    MnuOpcDisLis.CheckOnly(CifrasDivisor - 1);
    Text4->SetText(TextoOperacion(Dividendo, Divisor));
}

// --------------------------------------------------------------- buttons

void FormDivision::Command1_Click()
{
    const Veredicto v = CompruebaDivision(Text1->Text(), AnchoFila, Text3->Text(), std::int64_t(Dividendo),
                                          std::int64_t(Divisor), DecimalesCociente);
    // A quotient short of decimals is reported without a verdict, so it counts neither as a hit
    // nor as an error.
    if (v == Veredicto::FaltanDecimales) {
        MsgBox(MensajeFaltanDecimales(DecimalesCociente), mb::OKOnly | mb::Information, QStringLiteral("Atención"));
        return;
    }
    MuestraVeredicto(v == Veredicto::Correcto);
}

void FormDivision::MuestraVeredicto(bool correcto)
{
    if (correcto) {
        Text4->SetText(QStringLiteral("resultado correcto"));
        // After a correct answer the focus goes to "&Continuar", ready for the next division.
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        Text4->SetText(QStringLiteral("Resultado incorrecto"));
        Contador.Fallo();
    }
    // Both branches refresh the counter from Contador after it has been updated.
    TbResultados->SetText(ContadorRelleno(Contador));
}

void FormDivision::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // The draw comes before NuevoEjercicio, so the new exercise starts with the new operands
        // already shown.
        GeneraDivision();
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        // "&Borrar" keeps the same division, empties the quotient and the work rows, and puts the
        // cursor in the quotient.
        Text3->SetText(QString());
        Text1->SetText(RejillaNueva());
        Text3->SetFocus();
        break;
    case 2: // "&Ver solucióm"
        // The work rows are emptied first, as "&Borrar" does: a solution
        // whose quotient digits are all 0 writes no row, and the rows of an
        // earlier division would stand as its remainder.
        Text3->SetText(QString());
        Text4->SetText(QString());
        Text1->SetText(RejillaNueva());
        ResuelveDivision();
        // Showing the solution ends the exercise through Contador, without a verdict.
        Contador.TerminaEjercicio();
        Text1->SetFocus();
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------- menus

void FormDivision::MnuOpcDivLis_Click(int Index)
{
    MnuOpcDivLis.CheckOnly(Index);
    // List index i stands for i + 1 digits.
    CifrasDividendo = std::int16_t(Index + 1);
    GeneraDivision();
}

void FormDivision::MnuOpcDisLis_Click(int Index)
{
    MnuOpcDisLis.CheckOnly(Index);
    CifrasDivisor = std::int16_t(Index + 1);
    GeneraDivision();
}

void FormDivision::MnuOpcDecLis_Click(int Index)
{
    MnuOpcDecLis.CheckOnly(Index);
    // Here the index is the number of decimals itself, from 0 to 5.
    DecimalesCociente = std::int16_t(Index);
    GeneraDivision();
}

void FormDivision::MnuOpcRes_Click()
{
    // Each click flips the option and redraws, so a new division starts with it.
    RestasIntermedias = !RestasIntermedias;
    MnuOpcRes->SetChecked(RestasIntermedias);
    GeneraDivision();
}

void FormDivision::MnuOpcFor_Click()
{
    ForzarCeros = !ForzarCeros;
    MnuOpcFor->SetChecked(ForzarCeros);
    GeneraDivision();
}

void FormDivision::MnuOpcSal_Click()
{
    Salir(*this);
}

// ----------------------------------------------------------- focus and keys

void FormDivision::Text1_GotFocus()
{
    // While the box shows the operation nothing changes; otherwise the
    // message always differs from what was there, so that it is read out.
    if (Text4->Text().contains(u'÷'))
        return;
    // Alternating between "Dividendo" and " Dividendo" is what makes the text change each time.
    Text4->SetText(Text4->Text() == kDividendo ? QStringLiteral(" ") + kDividendo : kDividendo);
    Text4->Highlight();
}

void FormDivision::Text1_KeyDown(int& KeyCode, int)
{
    // Delete then erases nothing; Enter and Backspace type a blank.
    if (KeyCode == keys::Return || KeyCode == keys::Delete || KeyCode == keys::Back)
        KeyCode = keys::Space;
}

void FormDivision::Text1_KeyPress(int& KeyAscii)
{
    // The dividend's row cannot be changed.
    if (Text1->SelStart() < AnchoFila) {
        KeyAscii = 0;
        return;
    }
    // A point types a blank as well, so it cannot be written into the work rows.
    if (KeyAscii == ascii::Return || KeyAscii == '.' || KeyAscii == ascii::Back)
        KeyAscii = ' ';
}

void FormDivision::Text2_GotFocus()
{
    Text4->SetText(QStringLiteral("Divisor"));
}

void FormDivision::Text3_GotFocus()
{
    Text4->SetText(QStringLiteral("Cociente"));
}

void FormDivision::Text3_KeyPress(int& KeyAscii)
{
    // Enter in the quotient box runs the same check as "&Hecho".
    EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kv::division
