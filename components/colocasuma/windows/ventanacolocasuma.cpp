/*
 * Window for the column-addition exercise: it draws a Colocacion, shows its addends on one line,
 * and lays out one overwrite-mode row per addend plus a result row. It can then check the typed
 * sum or show the solution. NuevaColocacion is the hub: Form_Load, both option menus and
 * "&Continuar" call it, and it stores Sumandos, Total and longitud_, which the check, "&Borrar"
 * and "&Ver solución" read later. Each typed, pasted or deleted key in a row goes through Teclea
 * or BorraConSupr, which pass the row's text and selection to Sobrescribe or Suprime and write
 * back the result. The rows and their signs are control arrays whose element 0 is built in Design;
 * the others are loaded by NuevaColocacion.
 */
#include "components/colocasuma/windows/ventanacolocasuma.h"

#include "common/exercise.h"
#include "common/fonts.h"
#include "common/keys.h"
#include "components/colocasuma/core/disposicion.h"
#include "components/colocasuma/core/sobrescritura.h"

namespace kv::colocasuma {

namespace {

constexpr OleColor kVerdeClaro = 0xF0FFF0; // addend rows
constexpr OleColor kAzulClaro = 0xFFF080;  // result row

QFont Courier()
{
    return DesignFont(QStringLiteral("Courier New"), 14.25);
}

QString Blancos(int n)
{
    return QString(n, u' ');
}

} // namespace

VentanaColocaSuma::VentanaColocaSuma(Program& program, Clase clase) : Form(program), clase_(clase)
{
    MnuOpcSumLis.Name = QStringLiteral("MnuOpcSumLis");
    MnuOpcCifLis.Name = QStringLiteral("MnuOpcCifLis");
}

// ------------------------------------------------------------------ design

void VentanaColocaSuma::Design()
{
    SetCaption(QStringLiteral("COLOCA Y SUMA"));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcSum = NewItem(MnuOpc, QStringLiteral("MnuOpcSum"), QStringLiteral("Número de sumandos"));
    MnuOpcSumLis.Add(0, MnuOpcSum, QStringLiteral("&2"));
    MnuOpcSumLis.Click = [this](int Index) { MnuOpcSumLis_Click(Index); };
    MnuOpcCif = NewItem(MnuOpc, QStringLiteral("MnuOpcCif"), QStringLiteral("Máximo de cifras"));
    MnuOpcCifLis.Add(0, MnuOpcCif, QStringLiteral("&2"));
    MnuOpcCifLis.Click = [this](int Index) { MnuOpcCifLis_Click(Index); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt+F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };
    // The window is 8190 twips high; the layout tests check that the result row ends inside that
    // height.
    SetClientSize(11880, 8190);

    TBInstruc = New<TextBox>(QStringLiteral("TBInstruc"), 0, 0, 12000, 495);
    TBInstruc->SetText(QStringLiteral("Coloca los números en vertical y súmalos"));
    TBInstruc->SetAlignment(AlignCenter);
    TBInstruc->SetBorderStyle(0);
    TBInstruc->SetLocked(true);
    TBInstruc->SetFont(Arial(12));
    TBInstruc->TabIndex = 0;

    TBDatos = New<TextBox>(QStringLiteral("TBDatos"), 0, 500, 12000, 495);
    TBDatos->SetAlignment(AlignCenter);
    TBDatos->SetLocked(true);
    TBDatos->SetHideSelection(false);
    TBDatos->SetBackColor(colors::Highlight);
    TBDatos->SetForeColor(colors::HighlightText);
    TBDatos->SetFont(Arial(12));
    TBDatos->TabIndex = 1;

    // Rows 1 to 5 and their signs are loaded as copies of these.
    TextBox* fila = TbSumando.Add(0, New<TextBox>(QStringLiteral("TbSumando"), kIzquierdaFila, 1800, 5000, kAltoFila));
    fila->SetBackColor(kVerdeClaro);
    // Row 0 starts at 7 characters; each new exercise resets every row to its own length.
    fila->SetMaxLength(7);
    fila->SetFont(Courier());
    fila->TabIndex = 2;
    TbSumando.KeyPress = [this](int Index, int& KeyAscii) { TbSumando_KeyPress(Index, KeyAscii); };
    TbSumando.KeyDown = [this](int Index, int& KeyCode, int Shift) { TbSumando_KeyDown(Index, KeyCode, Shift); };
    // Pasted characters go through Pega one at a time, so they follow the overwrite rule too.
    TbSumando.PasteFilter = [this](int Index, int& KeyAscii) { Pega(TbSumando[Index], KeyAscii); };

    Label* signo = LBSigno.Add(0, New<Label>(QStringLiteral("LBSigno"), kIzquierdaSigno, 3000, 600, kAltoFila));
    signo->SetCaption(QStringLiteral("+"));
    signo->SetFont(Courier());
    signo->TabIndex = 10;

    // Its points are set by NuevaColocacion for each exercise.
    Line1 = New<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);

    TbResultado = New<TextBox>(QStringLiteral("TbResultado"), kIzquierdaFila, 6800, 5000, kAltoFila);
    TbResultado->SetBackColor(kAzulClaro);
    TbResultado->SetMaxLength(7);
    TbResultado->SetFont(Courier());
    TbResultado->SetText(Blancos(7));
    TbResultado->TabIndex = 3;
    TbResultado->KeyPress = [this](int& KeyAscii) { TbResultado_KeyPress(KeyAscii); };
    TbResultado->KeyDown = [this](int& KeyCode, int Shift) { TbResultado_KeyDown(KeyCode, Shift); };
    TbResultado->PasteFilter = [this](int& KeyAscii) { Pega(TbResultado, KeyAscii); };

    Frame1 = New<Frame>(QStringLiteral("Frame1"), 8500, 3840, 3000, 3100);
    Frame1->SetFont(Arial(9.75));
    Frame1->TabIndex = 4;

    Command1 = CreaBotonHecho(*this, {500, 100, 2000, 400, 5}, Arial(9.75), Frame1);
    Command1->Click = [this] { Command1_Click(); };

    Text1 = NewIn<TextBox>(Frame1, QStringLiteral("Text1"), 50, 700, 2900, 500);
    Text1->SetBorderStyle(0);
    Text1->SetLocked(true);
    Text1->SetHideSelection(false);
    Text1->SetFont(Arial(9.75));
    Text1->SetSpoken(true);
    Text1->TabIndex = 6;

    CreaBotonesEjercicio(*this, Command2,
                         {{0, {500, 1400, 2000, 400, 7}}, {1, {500, 2000, 2000, 400, 8}}, {2, {500, 2600, 2000, 400, 9}}},
                         Arial(9.75), Frame1);
    Command2.Click = [this](int Index) { Command2_Click(Index); };
}

// ------------------------------------------------------------- exercise

void VentanaColocaSuma::Form_Load()
{
    // Four addends and three digits match the items checked below: menu index plus 2 gives the
    // count, so index 2 is 4 addends and index 1 is 3 digits.
    NumSumandos = 4;
    MaxCifras = 3;
    Randomize(TimerSeconds());
    // Item 0 already reads "&2", so items 1 to 4 are loaded as "&3" to "&6"; the digits loop below
    // loads items 1 to 3 as "&3" to "&5".
    for (int i = 1; i <= kMaxSumandos - kMinSumandos; ++i)
        if (MenuItem* m = MnuOpcSumLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 2));
    MnuOpcSumLis.CheckOnly(2);
    for (int i = 1; i <= kMaxCifras - kMinCifras; ++i)
        if (MenuItem* m = MnuOpcCifLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 2));
    MnuOpcCifLis.CheckOnly(1);
    ColoreaBotones(Command1, Command2);
    NuevaColocacion();
}

void VentanaColocaSuma::NuevaColocacion()
{
    // Sumandos and Total are kept for the check and for "&Ver solución"; longitud_ is kept for
    // "&Borrar".
    const Colocacion c = SorteaColocacion(CurrentRandom(), clase_, NumSumandos, MaxCifras);
    Sumandos = c.Sumandos;
    Total = c.Total;
    TBDatos->SetText(LineaSumandos(c));
    longitud_ = Longitudes(clase_, c);

    const Disposicion d = Dispone(NumSumandos);
    // Every loaded row and sign is hidden first, so lowering the number of addends leaves no extra
    // rows showing.
    for (int i : TbSumando.Indexes()) {
        TbSumando[i]->SetVisible(false);
        TbSumando[i]->SetEnabled(false);
    }
    for (int i : LBSigno.Indexes()) {
        LBSigno[i]->SetVisible(false);
        LBSigno[i]->SetEnabled(false);
    }
    {
        // The focus chain is put in tab order once, when the rows are loaded
        // and the result and the buttons follow them again, not after each row.
        LoadBatch lote(*this);
        for (int j = 0; j < NumSumandos; ++j) {
            TbSumando.Load(j);
            LBSigno.Load(j);
            TextBox* fila = TbSumando[j];
            fila->SetEnabled(true);
            fila->SetVisible(true);
            fila->SetLeft(kIzquierdaFila);
            // The top keeps its fraction of a twip from Dispone.
            fila->SetTop(d.Filas[j]);
        }
        // Every row, the hidden ones too, is as long as this exercise needs, so
        // that "&Borrar" fills them alike.
        for (int i : TbSumando.Indexes()) {
            TbSumando[i]->SetMaxLength(longitud_.Sumando);
            TbSumando[i]->SetText(Blancos(longitud_.Sumando));
        }
        Line1->SetPoints(kLineaDesde, d.Linea, kLineaHasta, d.Linea);
        TbResultado->SetTop(d.Resultado);
        TbResultado->SetMaxLength(longitud_.Resultado);
        TbResultado->SetText(Blancos(longitud_.Resultado));

        // The rows loaded just now went to the end of the tab order: the result
        // and the buttons follow them again.
        MoveToEndOfTabOrder({TbResultado, Frame1, Command1, Text1, Command2[0], Command2[1], Command2[2]});
    }

    // Label i - 1 stands beside row i, so the "+" signs sit left of the second to last addends.
    // Label NumSumandos - 1 becomes "=" at the result row; with 4 addends, labels 0 to 2 are "+"
    // and label 3 is "=".
    for (int i = 1; i < NumSumandos; ++i) {
        Label* signo = LBSigno[i - 1];
        signo->SetEnabled(true);
        signo->SetVisible(true);
        signo->SetLeft(kIzquierdaSigno);
        signo->SetTop(d.Filas[i]);
        signo->SetCaption(QStringLiteral("+"));
    }
    Label* igual = LBSigno[NumSumandos - 1];
    igual->SetEnabled(true);
    igual->SetVisible(true);
    igual->SetCaption(QStringLiteral("="));
    igual->SetLeft(kIzquierdaSigno);
    igual->SetTop(d.Resultado);
}

// ----------------------------------------------------------------- menus

void VentanaColocaSuma::MnuOpcSumLis_Click(int Index)
{
    MnuOpcSumLis.CheckOnly(Index);
    // For example, item 3 gives 5 addends.
    NumSumandos = std::int16_t(Index + kMinSumandos);
    NuevaColocacion();
}

void VentanaColocaSuma::MnuOpcCifLis_Click(int Index)
{
    MnuOpcCifLis.CheckOnly(Index);
    MaxCifras = std::int16_t(Index + kMinCifras);
    NuevaColocacion();
}

void VentanaColocaSuma::MnuOpcSal_Click()
{
    Salir(*this);
}

// --------------------------------------------------------------- buttons

void VentanaColocaSuma::Command1_Click()
{
    // Only the sum is checked; the focus stays where it is.
    const bool correcto = SumaCorrecta(clase_, TbResultado->Text(), Total);
    Text1->SetText(Veredicto(correcto, Text1->Text()));
    Resalta(Text1);
}

void VentanaColocaSuma::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        NuevaColocacion();
        // Row 0 always exists, because there are at least two addends.
        TbSumando[0]->SetFocus();
        break;
    case 1: // "&Borrar": the hidden rows too
        for (int i : TbSumando.Indexes())
            TbSumando[i]->SetText(Blancos(longitud_.Sumando));
        TbResultado->SetText(Blancos(longitud_.Resultado));
        TbSumando[0]->SetFocus();
        break;
    case 2: { // "&Ver solución"
        // The last verdict is cleared.
        Text1->SetText(QString());
        // The solution is rebuilt from the stored addends and total, so it has NumSumandos + 1
        // rows with the total last.
        const std::vector<QString> filas = Solucion(clase_, Colocacion{Sumandos, Total});
        for (int i = 0; i + 1 < int(filas.size()); ++i)
            if (TextBox* fila = TbSumando[i])
                fila->SetText(filas[i]);
        TbResultado->SetText(filas.back());
        TbResultado->SetFocus();
        break;
    }
    default:
        break;
    }
}

// ------------------------------------------------------------------ typing

void VentanaColocaSuma::TbSumando_KeyPress(int Index, int& KeyAscii)
{
    Teclea(TbSumando[Index], KeyAscii);
}

void VentanaColocaSuma::TbResultado_KeyPress(int& KeyAscii)
{
    Teclea(TbResultado, KeyAscii);
}

void VentanaColocaSuma::TbSumando_KeyDown(int Index, int& KeyCode, int)
{
    BorraConSupr(TbSumando[Index], KeyCode);
}

void VentanaColocaSuma::TbResultado_KeyDown(int& KeyCode, int)
{
    BorraConSupr(TbResultado, KeyCode);
}

void VentanaColocaSuma::Pega(TextBox* fila, int& KeyAscii)
{
    // A pasted line break is a blank.
    if (KeyAscii == ascii::Return)
        KeyAscii = ' ';
    // Pasted characters never beep.
    Teclea(fila, KeyAscii, false);
}

void VentanaColocaSuma::Teclea(TextBox* fila, int& KeyAscii, bool conPitido)
{
    // A KeyAscii of 0 means the key is already cancelled.
    if (!fila || KeyAscii == 0)
        return;
    // Codes below 32 keep their value, so Sobrescribe sees Backspace as 8 and recognises the
    // editing keys; the other codes are converted by CharOfAscii.
    const QChar tecla = KeyAscii < 32 ? QChar(KeyAscii) : CharOfAscii(KeyAscii);
    const Pulsacion p = Sobrescribe(clase_, Fila{fila->Text(), fila->SelStart(), fila->SelLength()}, tecla,
                                    fila->MaxLength());
    // KeyAscii is left as it is, so the box carries out the editing key itself.
    if (p.ParaLaCaja)
        return;
    // The row is written here, so that it keeps its columns: the pupil's
    // edit all the same, which Ctrl+Z takes back.
    KeyAscii = 0;
    if (p.Pitido && conPitido)
        Beep();
    // The caret goes where Sobrescribe left it, with no selection.
    fila->SetTextAsTyped(p.Resultado.Texto, p.Resultado.SelStart);
}

void VentanaColocaSuma::BorraConSupr(TextBox* fila, int& KeyCode)
{
    // Only Delete is handled here; every other key passes through unchanged.
    if (!fila || KeyCode != keys::Delete)
        return;
    const Fila r = Suprime(Fila{fila->Text(), fila->SelStart(), fila->SelLength()}, fila->MaxLength());
    fila->SetTextAsTyped(r.Texto, r.SelStart);
    // Zeroing the code keeps the box from deleting the character itself, which would shorten the
    // row.
    KeyCode = 0;
}

} // namespace kv::colocasuma
