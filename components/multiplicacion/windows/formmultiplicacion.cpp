/*
 * Runs the long multiplication exercise window: it draws two factors from Opciones, shows one row
 * box for each row of the exercise above a result box, checks what the pupil typed and keeps count
 * of hits and misses. Design builds the controls and menus once. Form_Load then restores the
 * starting settings and draws the first exercise. Every later change (menus, typed factors,
 * "&Continuar") goes through a new Ejercicio, PreparaMultiplicacion and EscribeFactores. Opciones
 * and Ejercicio are the state all handlers share. FormMultiplicacionDecimal adds decimal-place
 * menus, typed decimal factors and its own way of showing the solution.
 */
#include "components/multiplicacion/windows/formmultiplicacion.h"

#include "common/exercise.h"
#include "common/keys.h"
#include "components/multiplicacion/core/escritura.h"
#include "components/multiplicacion/core/factor_introducido.h"
#include "components/multiplicacion/core/selector_cifras.h"
#include "components/multiplicacion/windows/dialogotablas.h"

#include <algorithm>

namespace kv::multiplicacion {

namespace {

// The same title serves as the window caption and as the title of both factor input boxes.
const QString kTitulo = QStringLiteral("Multiplicaciones");

QFont FuenteNumeros(const DisenoMultiplicacion& d)
{
    return DesignFont(QStringLiteral("Courier New"), d.puntosNumeros);
}

} // namespace

// Opciones is the working copy that the menus change. inicio_ keeps the starting settings, which
// Form_Load puts back on every load.
FormMultiplicacion::FormMultiplicacion(Program& program, OpcionesMultiplicacion inicio, DisenoMultiplicacion diseno)
    : Form(program), Opciones(inicio), inicio_(std::move(inicio)), diseno_(std::move(diseno))
{
}

// ------------------------------------------------------------------ design

void FormMultiplicacion::Design()
{
    const DisenoMultiplicacion& d = diseno_;
    SetCaption(kTitulo);
    // Without a control box the window closes through its menu or Alt+F4,
    // which it handles itself (it sees every key first).
    SetControlBox(!d.cierraConAltF4);
    KeyPreview = d.cierraConAltF4;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    DisenaMenusCifras();
    MnuOpcSel = NewItem(MnuOpc, QStringLiteral("MnuOpcSel"), QStringLiteral("&Selección de cifras factor2"));
    MnuOpcSelLis.Name = QStringLiteral("MnuOpcSelLis");
    // Item 0 stands for any digit and item 1 for the dialog's pick. MnuOpcSelLis_Click rewrites
    // item 1's caption with the picked digits.
    MnuOpcSelLis.Add(0, MnuOpcSel, QStringLiteral("&Cualquiera"))->SetChecked(true);
    MnuOpcSelLis.Add(1, MnuOpcSel, QStringLiteral("&Seleccionar ()..."));
    MnuOpcSelLis.Click = [this](int i) { MnuOpcSelLis_Click(i); };
    MnuOpcOcu = NewItem(MnuOpc, QStringLiteral("MnuOpcOcu"), QStringLiteral("&Ocultar ceros intermedios (No)"));
    MnuOpcOcu->Click = [this] { MnuOpcOcu_Click(); };
    // F2 and F3 open the boxes where the pupil types the first or the second factor.
    MnuOpcIn1 = NewItem(MnuOpc, QStringLiteral("MnuOpcIn1"), d.textoEntrada1, QStringLiteral("F2"));
    MnuOpcIn1->Click = [this] { MnuOpcIn1_Click(); };
    MnuOpcIn2 = NewItem(MnuOpc, QStringLiteral("MnuOpcIn2"), d.textoEntrada2, QStringLiteral("F3"));
    MnuOpcIn2->Click = [this] { MnuOpcIn2_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("S&alir (Alt-F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    SetClientSize(10800, d.altoCliente);
    SetWindowState(Maximized);

    TbTítulo = New<TextBox>(QStringLiteral("TbTítulo"), 475, d.tituloTop, 4050, 400);
    TbTítulo->SetLocked(true);
    TbTítulo->SetAlignment(AlignCenter);
    TbTítulo->SetFont(DesignFont(QStringLiteral("MS Sans Serif"), 11.25, true));
    TbTítulo->SetText(QStringLiteral("Realiza la siguiente operación"));
    TbTítulo->TabIndex = 0;

    // The two factor boxes sit 500 apart and are locked. TbFactor_KeyPress only moves the focus on
    // to the first row.
    for (int i = 0; i < 2; ++i) {
        TextBox* f = TbFactor.Add(i, New<TextBox>(QStringLiteral("TbFactor"), d.factoresLeft, d.factoresTop + 500 * i,
                                                                   d.factoresWidth, 500));
        f->SetLocked(true);
        f->SetAlignment(AlignRight);
        f->SetFont(FuenteNumeros(d));
        f->TabIndex = 1 + i;
    }
    TbFactor.KeyPress = [this](int i, int& k) { TbFactor_KeyPress(i, k); };

    // Whole factors write the sign in the second factor's box; decimal
    // factors show it in the label.
    LabX = New<Label>(QStringLiteral("LabX"), 750, d.factoresTop + 500, 500, 500);
    LabX->SetCaption(QStringLiteral("&X"));
    LabX->SetVisible(Decimal());
    // Its key reaches the second factor, the box it stands beside.
    PlaceLabelBefore(LabX, TbFactor[1]);

    // FilasTop gives the top of row 0. Line1 is drawn at that height, right above the rows.
    const int regla = FilasTop();
    Line1 = New<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->SetBorderWidth(5);
    Line1->SetPoints(500, regla, 4000, regla);

    // Only row 0 is created here. PreparaMultiplicacion loads the other rows for each exercise and
    // places them 500 apart under this one.
    TextBox* fila = TbParcial.Add(0, New<TextBox>(QStringLiteral("TbParcial"), d.filasLeft, regla, d.filasWidth, 500));
    fila->SetAlignment(AlignRight);
    fila->SetFont(FuenteNumeros(d));
    fila->TabIndex = 3;
    // The rows of decimal factors have no key-down handler: no hint.
    if (!Decimal())
        TbParcial.KeyDown = [this](int i, int& k, int s) { TbParcial_KeyDown(i, k, s); };
    TbParcial.KeyPress = [this](int i, int& k) { TbParcial_KeyPress(i, k); };
    TbParcial.KeyUp = [this](int i, int& k, int s) { TbParcial_KeyUp(i, k, s); };
    TbParcial.Change = [this](int i) { TbParcial_Change(i); };

    // Line2, "=" and the result box start one row below row 0. PreparaMultiplicacion moves them
    // below the last row each time.
    const int y = regla + 500;
    Line2 = New<Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
    Line2->SetBorderWidth(5);
    Line2->SetPoints(500, y, 3500, y);

    labIgual = New<Label>(QStringLiteral("labIgual"), 500, y, 250, 500);
    labIgual->SetCaption(QStringLiteral("="));
    labIgual->SetForeColor(colors::ButtonFace);
    labIgual->TabIndex = 4;

    CajaResultado = New<TextBox>(d.nombreResultado, d.filasLeft, y, d.filasWidth, 500);
    CajaResultado->SetAlignment(AlignRight);
    CajaResultado->SetFont(FuenteNumeros(d));
    CajaResultado->TabIndex = 5;
    CajaResultado->KeyUp = [this](int& k, int s) { Resultado_KeyUp(k, s); };
    CajaResultado->Change = [this] { Resultado_Change(); };

    const int x = d.botonesLeft;
    Command1 = CreaBotonHecho(*this, {x + 750, 1100, 1500, 495, 6});
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<TextBox>(QStringLiteral("Text1"), x, 1600, 3000, 500);
    EstiloRespuesta(Text1);
    // With decimals a repeated verdict is made to differ, to be heard again.
    Text1->SetSpoken(Decimal());
    Text1->TabIndex = 7;

    // Command2 index 0 is "&Continuar" (top), 1 is "&Borrar" and 2 is "&Ver solución" (below).
    // Command2_Click switches on these indexes.
    CreaBotonesEjercicio(*this, Command2,
                         {{0, {x + 750, 2100, 1500, 500, 8}}, {1, {x, 2600, 1500, 500, 9}}, {2, {x + 1500, 2600, 1500, 500, 10}}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    CajaContadores = New<TextBox>(d.nombreContador, 5000, d.contadorTop, 3000, 495);
    CajaContadores->SetLocked(true);
    CajaContadores->SetText(ContadorRelleno(0, 0));
    if (d.contadorCentrado)
        CajaContadores->SetAlignment(AlignCenter);
    CajaContadores->TabIndex = 11;

    // Lines and labels lie beneath the boxes they touch.
    for (Control* c : std::initializer_list<Control*>{LabX, Line1, Line2, labIgual})
        c->ZOrder(1);
}

// A single table drives both digit-count menus, so they get the same shape. Each list starts with
// item "&1" at index 0, and Form_Load adds "&2" to "&10", so item i always stands for i + 1
// digits.
void FormMultiplicacion::DisenaMenusCifras()
{
    const struct {
        QPointer<MenuItem>& item;
        MenuArray& lista;
        const char* name;
        QString caption;
        void (FormMultiplicacion::*click)(int);
    } menus[2] = {
        {MnuOpcCi1, MnuOpcCi1Lis, "MnuOpcCi1", QStringLiteral("&Cifras factor 1"), &FormMultiplicacion::MnuOpcCi1Lis_Click},
        {MnuOpcCi2, MnuOpcCi2Lis, "MnuOpcCi2", QStringLiteral("C&ifras factor 2"), &FormMultiplicacion::MnuOpcCi2Lis_Click},
    };
    for (const auto& m : menus) {
        m.item = NewItem(MnuOpc, QString::fromLatin1(m.name), m.caption);
        m.lista.Name = QString::fromLatin1(m.name) + QStringLiteral("Lis");
        m.lista.Add(0, m.item, QStringLiteral("&1"));
        // The member pointer is captured by value because m does not outlive the loop.
        m.lista.Click = [this, click = m.click](int i) { (this->*click)(i); };
    }
}

// ------------------------------------------------------------- exercise

void FormMultiplicacion::Form_Load()
{
    // The hit and miss count starts afresh on every load.
    Contador = ContadorEjercicios();
    for (int i = 1; i <= 9; ++i) {
        const QString caption = QStringLiteral("&") + QString::number(i + 1);
        // When Load yields no item, its caption is left as it is.
        if (MenuItem* m = MnuOpcCi1Lis.Load(i))
            m->SetCaption(caption);
        if (MenuItem* m = MnuOpcCi2Lis.Load(i))
            m->SetCaption(caption);
    }
    // Every setting starts again except the digits picked in the dialog.
    // Zeros are shown, as the menu's design caption says.
    const QString elegidas = Opciones.CifrasElegidas;
    // Restoring inicio_ also resets CualquierCifra and the digit counts. Only the picked digit
    // string is copied back over it.
    Opciones = inicio_;
    Opciones.CifrasElegidas = elegidas;
    // A menu index is the digit count minus 1: 3 digits checks "&3" at index 2.
    MnuOpcCi1Lis.CheckOnly(Opciones.CifrasFactor1 - 1);
    MnuOpcCi2Lis.CheckOnly(Opciones.CifrasFactor2 - 1);
    // Seeded from the clock before the first draw, so each load starts a different series.
    // GeneraMultiplicacion then draws from CurrentRandom.
    Randomize(ClockSeed(Time()));
    ColoreaBotones(Command1, Command2);
    GeneraMultiplicacion();
}

void FormMultiplicacion::GeneraMultiplicacion()
{
    // Sortea draws the first factor and then the second from the same source, as the sorting test
    // checks.
    Ejercicio = Multiplicacion::Sortea(CurrentRandom(), Opciones);
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
}

void FormMultiplicacion::PreparaMultiplicacion()
{
    const int n = Ejercicio.NumeroFilas();
    // Unloads from the top down to index n but never row 0. With 4 rows and n = 2, rows 3 and 2
    // go.
    for (int i = TbParcial.UBound(); i >= n && i > 0; --i)
        TbParcial.Unload(i);
    {
        // The new rows, and the controls that follow them, put the focus
        // chain in order once, when the batch ends.
        LoadBatch lote(*this);
        // Loads indexes Count() to n - 1, so with 2 rows and n = 5 it adds rows 2, 3 and 4.
        for (int i = TbParcial.Count(); i < n; ++i)
            TbParcial.Load(i);
        // Decimal factors leave the counter box where it stands in the tab order.
        std::vector<Control*> ultimos{labIgual, CajaResultado, Command1, Text1, Command2[0], Command2[1], Command2[2]};
        if (!Decimal())
            ultimos.push_back(CajaContadores);
        // These controls move to the end of the tab order in the listed sequence. Tab then runs
        // through every row before the result and the buttons.
        MoveToEndOfTabOrder(ultimos);
    }
    // Reached when n is below 1, since row 0 is always kept, or when a load did not take.
    if (TbParcial.Count() != n)
        MsgBox(QStringLiteral("desajuste"), mb::OKOnly);

    // Every row is reset for the new exercise: its place, visibility, text and colour. This clears
    // the red left by an earlier check.
    for (int i : TbParcial.Indexes()) {
        TextBox* fila = TbParcial[i];
        fila->SetTop(FilasTop() + 500 * i);
        fila->SetVisible(true);
        fila->SetEnabled(true);
        fila->SetText(QString());
        fila->SetForeColor(colors::WindowText);
    }

    // With three rows (UBound 2) the line, "=" and the result box move to FilasTop() + 1500.
    const int y = FilasTop() + 500 * (TbParcial.UBound() + 1);
    Line2->SetY1(y);
    Line2->SetY2(y);
    CajaResultado->SetTop(y);
    CajaResultado->SetText(QString());
    CajaResultado->SetForeColor(colors::WindowText);
    labIgual->SetTop(y);
    AjustaColumna();
}

void FormMultiplicacion::AjustaColumna()
{
    const DisenoMultiplicacion& d = diseno_;
    // Boxes grow leftwards from a fixed right edge. A width is never below the design width and
    // never beyond the right edge coordinate. With left 1000 and width 2000 (right 3000), a need
    // of 3500 is cut to 3000 and the box starts at 0.
    auto ancho = [&](int caracteres, int diseno, int derecha) {
        return std::min(derecha, std::max(diseno, AnchoCajaCourier(caracteres, d.puntosNumeros)));
    };
    const int derechaFactores = d.factoresLeft + d.factoresWidth;
    // Both factor boxes take the width of the longer factor text, so their right ends line up.
    const int factores = ancho(int(std::max(Ejercicio.TextoFactor1().size(), Ejercicio.TextoFactor2().size())),
                               d.factoresWidth, derechaFactores);
    for (int i = 0; i < 2; ++i)
        if (TextBox* f = TbFactor[i])
            f->Move(derechaFactores - factores, f->Top(), factores, 500);

    const int derecha = d.filasLeft + d.filasWidth;
    const int filas = ancho(CaracteresFilas(Ejercicio), d.filasWidth, derecha);
    for (int i : TbParcial.Indexes())
        TbParcial[i]->Move(derecha - filas, TbParcial[i]->Top(), filas, 500);
    CajaResultado->Move(derecha - filas, CajaResultado->Top(), filas, 500);
    // A smaller font is used only when the design provides one and the solution text would be
    // wider than the rows' box at the numbers' size.
    const bool menor = d.puntosResultado > 0
                    && AnchoCajaCourier(int(Ejercicio.TextoSolucion().size()), d.puntosNumeros) > filas;
    CajaResultado->SetFont(menor ? DesignFont(QStringLiteral("Courier New"), d.puntosResultado) : FuenteNumeros(d));
}

void FormMultiplicacion::EscribeFactores()
{
    const QString textos[2] = {Ejercicio.TextoFactor1(), Ejercicio.TextoFactor2()};
    for (int i = 0; i < 2; ++i) {
        if (TextBox* f = TbFactor[i]) {
            f->SetText(textos[i]);
            f->Highlight();
        }
    }
}

QStringList FormMultiplicacion::TextosFilas() const
{
    QStringList textos;
    // A missing row box gives an empty string, so list positions still match row indexes when
    // Comprueba reads them.
    for (int i = 0; i <= TbParcial.UBound(); ++i)
        textos << (TbParcial[i] ? TbParcial[i]->Text() : QString());
    return textos;
}

// ------------------------------------------------------------------ keys

void FormMultiplicacion::Form_KeyDown(int& KeyCode, int Shift)
{
    // The window has no control box in this case. KeyPreview, set from the same flag, lets this
    // handler see Alt+F4 before any box does.
    if (diseno_.cierraConAltF4 && EsAltF4(KeyCode, Shift))
        Unload();
}

void FormMultiplicacion::TbParcial_KeyDown(int Index, int& KeyCode, int)
{
    // Only the Shift key asks for a hint, given for the cursor's place in that row.
    if (KeyCode != keys::Shift)
        return;
    if (TextBox* fila = TbParcial[Index])
        MuestraAyuda(fila->SelStart(), Index);
}

void FormMultiplicacion::TbParcial_KeyPress(int, int& KeyAscii)
{
    TeclaSinEfecto(KeyAscii);
}

void FormMultiplicacion::TbParcial_KeyUp(int Index, int& KeyCode, int Shift)
{
    // Alt+F4 is also caught on key-up in the rows. The return after Unload keeps the row from
    // being touched afterwards.
    if (diseno_.cierraConAltF4 && EsAltF4(KeyCode, Shift)) {
        Unload();
        return;
    }
    TextBox* fila = TbParcial[Index];
    if (!fila)
        return;
    // The cursor is written back only when the rule moved it.
    const int cursor = CursorTrasTeclaFila(fila->SelStart(), KeyCode);
    if (cursor != fila->SelStart())
        fila->SetSelStart(cursor);
}

void FormMultiplicacion::TbParcial_Change(int Index)
{
    // With one digit in the second factor its row is also the result.
    if (Index == 0 && Ejercicio.CopiaFilaEnResultado() && TbParcial[0] && CajaResultado)
        CajaResultado->SetText(TbParcial[0]->Text());
}

void FormMultiplicacion::Resultado_KeyUp(int& KeyCode, int Shift)
{
    if (diseno_.cierraConAltF4 && EsAltF4(KeyCode, Shift)) {
        Unload();
        return;
    }
    const int cursor = CursorTrasTeclaResultado(CajaResultado->SelStart(), KeyCode);
    if (cursor != CajaResultado->SelStart())
        CajaResultado->SetSelStart(cursor);
}

void FormMultiplicacion::Resultado_Change()
{
    CajaResultado->SetAlignment(AlignRight);
}

void FormMultiplicacion::TbFactor_KeyPress(int, int&)
{
    // The factors are locked, so any key typed in them sends the focus to the first row.
    if (TbParcial[0])
        TbParcial[0]->SetFocus();
}

void FormMultiplicacion::MuestraAyuda(int cursor, int fila)
{
    TextBox* caja = TbParcial[fila];
    if (!caja)
        return;
    // When Ayuda gives no hint, Text1 keeps what it showed.
    if (const std::optional<QString> ayuda = Ejercicio.Ayuda(fila, caja->Text(), cursor))
        Text1->SetText(*ayuda);
}

// --------------------------------------------------------------- buttons

void FormMultiplicacion::Command1_Click()
{
    // Decimal factors never enable or disable a button and paint nothing.
    const ComprobacionMultiplicacion r = Ejercicio.Comprueba(CajaResultado->Text(), TextosFilas());
    // The current verdict text is passed in so that a repeated verdict can be made to differ.
    Text1->SetText(VeredictoMultiplicacion(Opciones.Tipo, r.correcto, Text1->Text()));
    if (r.correcto) {
        if (!Decimal())
            Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        // When the counter cannot take another hit, the check stops before Acierto and before the
        // counter box is refreshed. The pupil types the result again.
        if (!Contador.AciertoCabe()) {
            // The count of exercises is full: the check ends here and the
            // pupil is asked for the result again.
            MsgBox(QStringLiteral("el dato introducido  no es válido"), mb::OKOnly);
            CajaResultado->SetText(QString());
            CajaResultado->SetFocus();
            return;
        }
        Contador.Acierto();
    } else if (Decimal()) {
        Contador.Fallo();
        TbParcial[0]->SetFocus();
    } else {
        Command2[2]->SetEnabled(true);
        CajaResultado->SetForeColor(colors::Red);
        // Rows that match keep their colour: red from an earlier check stays.
        for (int i : r.filasErroneas)
            if (TextBox* fila = TbParcial[i])
                fila->SetForeColor(colors::Red);
        Contador.Fallo();
    }
    // The counter box is refreshed after every check that was counted.
    CajaContadores->SetText(ContadorRelleno(Contador));
}

void FormMultiplicacion::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // The new exercise is drawn and laid out before the counter moves on to it.
        GeneraMultiplicacion();
        Contador.NuevoEjercicio();
        TbParcial[0]->SetFocus();
        break;
    case 1: // "&Borrar"
        // "&Borrar" clears the pupil's rows and result and resets their colour, but keeps the same
        // factors.
        for (int i : TbParcial.Indexes()) {
            TbParcial[i]->SetText(QString());
            TbParcial[i]->SetForeColor(colors::WindowText);
        }
        CajaResultado->SetText(QString());
        CajaResultado->SetForeColor(colors::WindowText);
        TbParcial[0]->SetFocus();
        break;
    case 2: // "&Ver solución"
        CajaResultado->SetText(Ejercicio.TextoSolucion());
        // Rows are filled up to the exercise's row count, and a missing box is skipped.
        for (int i = 0; i < int(Ejercicio.Filas().size()); ++i)
            if (TextBox* fila = TbParcial[i])
                fila->SetText(Ejercicio.TextoFila(i));
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        // Showing the solution closes the exercise in the counter. "&Continuar" is enabled so the
        // pupil can go on.
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------- menus

void FormMultiplicacion::MnuOpcCi1Lis_Click(int Index)
{
    // Index i means i + 1 digits. Any change of setting draws a new exercise at once.
    MnuOpcCi1Lis.CheckOnly(Index);
    Opciones.CifrasFactor1 = Index + 1;
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcCi2Lis_Click(int Index)
{
    MnuOpcCi2Lis.CheckOnly(Index);
    Opciones.CifrasFactor2 = Index + 1;
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcSelLis_Click(int Index)
{
    if (Index == 1) {
        // Show(Modal) returns once the dialog is hidden. If this form was unloaded in the
        // meantime, the handler stops before touching anything.
        DialogoTablas& dialogo = DialogoCifras();
        dialogo.Show(Modal);
        if (!IsLoaded())
            return;
        // Mode 1 applies the dialog's digits. Mode 0 with no digits goes back to any digit.
        AplicaSeleccionCifras(Opciones, 1, dialogo.TablasSeleccionadas());
    } else if (Index == 0) {
        AplicaSeleccionCifras(Opciones, 0, {});
    } else {
        return;
    }
    // The checks follow CualquierCifra as AplicaSeleccionCifras left it, not the index that was
    // clicked.
    MnuOpcSelLis[0]->SetChecked(Opciones.CualquierCifra);
    MnuOpcSelLis[1]->SetChecked(!Opciones.CualquierCifra);
    MnuOpcSelLis[1]->SetCaption(TextoMenuSeleccionar(Opciones.CifrasElegidas));
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcOcu_Click()
{
    // Each click flips the setting, rewrites the item's caption to match and draws a new exercise.
    Opciones.OcultarCeros = !Opciones.OcultarCeros;
    MnuOpcOcu->SetCaption(TextoMenuOcultarCeros(Opciones.OcultarCeros));
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcIn1_Click()
{
    const FactorIntroducido x =
        LeeFactorIntroducido(InputBox(QStringLiteral("Introduzca el primer factor de la multiplicación:"), kTitulo));
    // IsLoaded is tested first because the form may close while the input box is open. Ignorado
    // leaves the exercise as it was, with no message.
    if (!IsLoaded() || x.resultado == FactorIntroducido::Estado::Ignorado)
        return;
    if (x.resultado == FactorIntroducido::Estado::DemasiadoGrande) {
        MsgBox(MensajeFactorDemasiadoGrande(), mb::OKOnly);
        return;
    }
    // The typed first factor is paired with the current second factor, and "&Ver solución" is
    // disabled for it.
    Ejercicio = Multiplicacion(Opciones, x.valor, Ejercicio.Factor2());
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
    Command2[2]->SetEnabled(false);
}

void FormMultiplicacion::MnuOpcIn2_Click()
{
    const FactorIntroducido x =
        LeeFactorIntroducido(InputBox(QStringLiteral("Introduzca el segundo factor de la multiplicación:"), kTitulo));
    if (!IsLoaded() || x.resultado == FactorIntroducido::Estado::Ignorado)
        return;
    if (x.resultado == FactorIntroducido::Estado::DemasiadoGrande) {
        MsgBox(MensajeFactorDemasiadoGrande(), mb::OKOnly);
        return;
    }
    // A typed second factor is any number again, of its own length.
    MnuOpcSelLis[0]->SetChecked(true);
    MnuOpcSelLis[1]->SetChecked(false);
    Opciones.CualquierCifra = true;
    // The digit-count menu and option follow the typed number's length: 407 gives 3 digits and
    // checks index 2.
    MnuOpcCi2Lis.CheckOnly(x.cifras - 1);
    Opciones.CifrasFactor2 = x.cifras;
    Ejercicio = Multiplicacion(Opciones, Ejercicio.Factor1(), x.valor);
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
}

void FormMultiplicacion::MnuOpcSal_Click()
{
    Salir(*this);
}

// ================================================== FormMultiplicacionDecimal

FormMultiplicacionDecimal::FormMultiplicacionDecimal(Program& program, DisenoMultiplicacion diseno)
    : FormMultiplicacion(program, OpcionesMultiplicacion::Decimales(), std::move(diseno))
{
    // The lists are named here, before Design's DisenaMenusCifras adds their first items.
    MnuOpcDe1Lis.Name = QStringLiteral("MnuOpcDe1Lis");
    MnuOpcDe2Lis.Name = QStringLiteral("MnuOpcDe2Lis");
}

void FormMultiplicacionDecimal::DisenaMenusCifras()
{
    // The base adds the two digit-count menus first, and the decimal menus follow them in
    // "&Opciones".
    FormMultiplicacion::DisenaMenusCifras();
    MnuOpcDe1 = NewItem(MnuOpc, QStringLiteral("MnuOpcDe1"), QStringLiteral("&Decimales factor 1"));
    MnuOpcDe1Lis.Add(0, MnuOpcDe1, QStringLiteral("&0"));
    MnuOpcDe1Lis.Click = [this](int i) { MnuOpcDe1Lis_Click(i); };
    MnuOpcDe2 = NewItem(MnuOpc, QStringLiteral("MnuOpcDe2"), QStringLiteral("D&ecimales factor 2"));
    MnuOpcDe2Lis.Add(0, MnuOpcDe2, QStringLiteral("&0"));
    MnuOpcDe2Lis.Click = [this](int i) { MnuOpcDe2Lis_Click(i); };
}

void FormMultiplicacionDecimal::Form_Load()
{
    FormMultiplicacion::Form_Load();
    // Items 1 to 5 are added after item "&0", so each list covers 0 to 5 decimals.
    for (int i = 1; i <= 5; ++i) {
        const QString caption = QStringLiteral("&") + QString::number(i);
        if (MenuItem* m = MnuOpcDe1Lis.Load(i))
            m->SetCaption(caption);
        if (MenuItem* m = MnuOpcDe2Lis.Load(i))
            m->SetCaption(caption);
    }
    // Unlike the digit menus, a decimal menu index equals the decimal count, with no offset.
    MnuOpcDe1Lis.CheckOnly(Opciones.DecimalesFactor1);
    MnuOpcDe2Lis.CheckOnly(Opciones.DecimalesFactor2);
}

void FormMultiplicacionDecimal::MnuOpcDe1Lis_Click(int Index)
{
    // Index 3 means 3 decimals in the first factor. The new setting draws a new exercise.
    MnuOpcDe1Lis.CheckOnly(Index);
    Opciones.DecimalesFactor1 = Index;
    GeneraMultiplicacion();
}

void FormMultiplicacionDecimal::MnuOpcDe2Lis_Click(int Index)
{
    MnuOpcDe2Lis.CheckOnly(Index);
    Opciones.DecimalesFactor2 = Index;
    GeneraMultiplicacion();
}

void FormMultiplicacionDecimal::Command2_Click(int Index)
{
    // "&Continuar" and "&Borrar" behave as in the base form.
    if (Index != 2) {
        FormMultiplicacion::Command2_Click(Index);
        return;
    }
    // "&Ver solución": the rows and the exact product; the focus stays and
    // the result stands out from its second character on. The rows come
    // first: with one position in the second factor row 0 is copied into
    // the result box as it changes, and that copy has no comma.
    for (int i = 0; i < int(Ejercicio.Filas().size()); ++i)
        if (TextBox* fila = TbParcial[i])
            fila->SetText(Ejercicio.TextoFila(i));
    CajaResultado->SetText(Ejercicio.TextoSolucion());
    Contador.TerminaEjercicio();
    // The selection stays visible while another control has the focus. For "12,34", start 1 and
    // length 4 select "2,34".
    CajaResultado->SetHideSelection(false);
    CajaResultado->SetSelStart(1);
    // The max keeps the length at 0 when the result text is empty.
    CajaResultado->SetSelLength(std::max(0, int(CajaResultado->Text().size()) - 1));
}

void FormMultiplicacionDecimal::MnuOpcIn1_Click()
{
    IntroduceFactor(true);
}

void FormMultiplicacionDecimal::MnuOpcIn2_Click()
{
    IntroduceFactor(false);
}

void FormMultiplicacionDecimal::IntroduceFactor(bool primero)
{
    const FactorDecimalIntroducido x = LeeFactorDecimal(InputBox(
        QStringLiteral("Escriba el nuevo valor:"),
        primero ? QStringLiteral("Introducir primer factor") : QStringLiteral("Introducir segundo factor")));
    // The form may close while the input box is open, so that is checked before the reply is read.
    if (!IsLoaded())
        return;
    switch (x.resultado) {
    case FactorDecimalIntroducido::Estado::Ignorado:
        return;
    case FactorDecimalIntroducido::Estado::DemasiadoGrande:
        MsgBox(MensajeFactorDemasiadoGrande(), mb::OKOnly);
        return;
    case FactorDecimalIntroducido::Estado::NoValido:
        MsgBox(MensajeDatoNoValido(), mb::OKOnly);
        return;
    case FactorDecimalIntroducido::Estado::Aceptado:
        break;
    }
    // The factor's items follow its text; the digit selection and "&Ver
    // solución" stay as they are.
    (primero ? Opciones.CifrasFactor1 : Opciones.CifrasFactor2) = x.cifras;
    (primero ? Opciones.DecimalesFactor1 : Opciones.DecimalesFactor2) = x.decimales;
    (primero ? MnuOpcCi1Lis : MnuOpcCi2Lis).CheckOnly(x.cifras - 1);
    (primero ? MnuOpcDe1Lis : MnuOpcDe2Lis).CheckOnly(x.decimales);
    // The other factor goes in as its text, so its decimals stay as they are written.
    Ejercicio = primero ? Multiplicacion(Opciones, x.texto, Ejercicio.Factor2Texto())
                        : Multiplicacion(Opciones, Ejercicio.Factor1Texto(), x.texto);
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
}

} // namespace kv::multiplicacion
