/*
 * Runs the long division with a decimal dividend on top of FormDivision. DisenoDecimal sizes the
 * window and grid, DisenaMenu and Form_Load build and check the option lists, and GeneraDivision
 * draws the operands through the core and shows them. Command1_Click hands the typed grid and
 * Text3 to the core checker. Command2_Click goes to the next exercise, clears the work or shows
 * the solution. The key handlers keep the caret out of the dividend's row and step over the
 * comma's column.
 */
#include "kalvori5/divisiones.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"

namespace kalvori5 {

namespace {

kv::division::DisenoDivision DisenoDecimal()
{
    kv::division::DisenoDivision d;
    // Wide enough for the quotient of nine digits and five decimals beside
    // the widest grid (its box runs from the corner to the window's edge).
    d.anchoCliente = 5640;
    d.altoCliente = 8010;
    d.altoRejilla = 7000;
    // Nine digits and five decimals, worked to five decimal steps.
    d.mayor = {9, 5, 0};
    d.cocienteMultilinea = true;
    // The operation of nine digits and five decimals over nine digits.
    d.anchoMensaje = 2520;
    d.nombreContador = QStringLiteral("tbResultados");
    d.contador = {2700, 7500, 2800, 495, 8};
    d.colores = false;
    // The digit menus likewise stop at 9: Form_Load captions their items &1 to &9.
    d.maxCifras = 9;
    return d;
}

QString CaptionRestas(bool on)
{
    return on ? QStringLiteral("Restas intermedias (Si)") : QStringLiteral("Restas intermedias (No)");
}

} // namespace

Form5::Form5(kv::Program& program) : FormDivision(program, DisenoDecimal())
{
    // The window sees every key first (F5).
    KeyPreview = true;
}

void Form5::DisenaMenu()
{
    // NuevaLista gives each list only its first item, with the caption passed here; Form_Load
    // loads the rest.
    NuevaLista(MnuOpcDiv, MnuOpcDivLis, QStringLiteral("MnuOpcDiv"), QStringLiteral("&Cifras del dividendo"),
               QStringLiteral("&1"), [this](int i) { MnuOpcDivLis_Click(i); });
    NuevaLista(MnuOpcDeD, MnuOpcDeDLis, QStringLiteral("MnuOpcDeD"), QStringLiteral("&Decimales del dividendo"),
               QStringLiteral("&0"), [this](int i) { MnuOpcDeDLis_Click(i); });
    NuevaLista(MnuOpcDis, MnuOpcDisLis, QStringLiteral("MnuOpcDis"), QStringLiteral("C&ifras del divisor"),
               QStringLiteral("&1"), [this](int i) { MnuOpcDisLis_Click(i); });
    // The quotient's decimals follow the dividend's: the list is shown
    // greyed and cannot be used.
    NuevaLista(MnuOpcDeC, MnuOpcDeCLis, QStringLiteral("MnuOpcDeC"), QStringLiteral("&Decimales del cociente"),
               QStringLiteral("&0"), [](int) {});
    MnuOpcDeC->SetEnabled(false);
    MnuOpcRes = NewItem(MnuOpc, QStringLiteral("MnuOpcRes"), QStringLiteral("&Restas intermedias (No)"));
    MnuOpcRes->Click = [this] { MnuOpcRes_Click(); };
    ItemsFinales();
}

kv::division::FormaDivision Form5::Forma() const
{
    // Form_Load sets DecimalesCociente to 0, and its list is greyed, so nothing on this window
    // changes it.
    return {CifrasDividendo, DecimalesDividendo, DecimalesCociente};
}

double Form5::ValorConComa(const QString& texto)
{
    return kv::ValorConComa(texto);
}

void Form5::Maximo(std::int16_t a, std::int16_t b, std::int16_t& result)
{
    // Example: a = 2, b = 0 gives 2; a = b = 3 gives a.
    result = b > a ? b : a;
}

// ------------------------------------------------------------- exercise

void Form5::Form_Load()
{
    // Items 1 to 8 follow item 0 in each digit list, so the captions run &1 to &9 and item i means
    // i + 1 digits. In the decimals lists item i means i decimals, 0 to 5.
    for (int i = 1; i <= 8; ++i) {
        if (kv::MenuItem* m = MnuOpcDivLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
        if (kv::MenuItem* m = MnuOpcDisLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
    }
    for (int i = 1; i <= 5; ++i) {
        if (kv::MenuItem* m = MnuOpcDeDLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i));
        if (kv::MenuItem* m = MnuOpcDeCLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i));
    }
    // These checks match the values set below: dividend item 1 is 2 digits, divisor item 0 is 1
    // digit, decimals item 2 is 2 decimals.
    MnuOpcDivLis.CheckOnly(1);
    MnuOpcDisLis.CheckOnly(0);
    MnuOpcDeDLis.CheckOnly(2);
    MnuOpcDeCLis.CheckOnly(0);
    Contador.PonACero();
    Contador.NuevoEjercicio();
    CifrasDividendo = 2;
    DecimalesDividendo = 2;
    CifrasDivisor = 1;
    DecimalesCociente = 0;
    RestasIntermedias = false;
    // Seeded from the clock before the first draw, so the series depends on the time of the start.
    kv::Randomize(kv::ClockSeed(kv::Time()));
    GeneraDivision();
}

void Form5::GeneraDivision()
{
    // The divisor comes back whole and is kept as a double; Command1_Click turns it back into an
    // integer for the check.
    const kv::division::OperandosDecimales o =
        kv::division::SorteaDivisionDecimal(kv::CurrentRandom(), CifrasDividendo, DecimalesDividendo, CifrasDivisor);
    Dividendo = o.Dividendo;
    Divisor = double(o.Divisor);
    MuestraDivision();
}

void Form5::Command1_Click()
{
    std::int16_t m = 0;
    // The quotient is checked to the larger decimal count: 2 dividend decimals against
    // DecimalesCociente 0 gives m = 2.
    Maximo(DecimalesDividendo, DecimalesCociente, m);
    MuestraVeredicto(kv::division::CompruebaDivisionDecimal(Text1->Text(), AnchoFila, Text3->Text(), Dividendo, m,
                                                            std::int64_t(Divisor)));
}

void Form5::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        GeneraDivision();
        Contador.NuevoEjercicio();
        Text1->SetFocus();
        break;
    case 1: // "&Borrar": the focus stays
        Text3->SetText(QString());
        Text1->SetText(RejillaNueva());
        break;
    case 2: // "&Ver solucióm": the work rows emptied first; the focus stays
        Text3->SetText(QString());
        Text4->SetText(QString());
        Text1->SetText(RejillaNueva());
        // The rows are emptied before the core fills in the solution, so none of the pupil's work
        // stays beside it; the exercise then counts as finished.
        ResuelveDivision();
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------- menus

void Form5::MnuOpcDeDLis_Click(int Index)
{
    MnuOpcDeDLis.CheckOnly(Index);
    // Item i of this list reads &i, so the index is the decimal count itself.
    DecimalesDividendo = std::int16_t(Index);
    GeneraDivision();
}

void Form5::MnuOpcRes_Click()
{
    RestasIntermedias = !RestasIntermedias;
    MnuOpcRes->SetCaption(CaptionRestas(RestasIntermedias));
    GeneraDivision();
}

// ------------------------------------------------------------------ keys

void Form5::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode == kv::keys::F5)
        Text4->SetText(QStringLiteral("%1 / %2").arg(AnchoFila).arg(Text1->SelStart()));
}

void Form5::Text1_KeyDown(int& KeyCode, int)
{
    // M is -1 without a comma, and no column equals it, so the skips below do nothing.
    const int M = ColumnaComa();
    switch (KeyCode) {
    case kv::keys::Delete:
    case kv::keys::Back:
    case kv::keys::Return:
        // Delete erases nothing; Backspace and Enter type a blank.
        KeyCode = kv::keys::Space;
        break;
    case kv::keys::Right: {
        // One step right, plus one more when that lands on the comma's column. With rows 10 wide,
        // the comma in column 3 and the caret at 12, the caret goes to 14. Zeroing KeyCode drops
        // the key, so the box adds no step of its own.
        int p = Text1->SelStart() + 1;
        if (M >= 0 && Columna(p) == M)
            ++p;
        Text1->SetSelStart(p);
        KeyCode = 0;
        break;
    }
    case kv::keys::Left: {
        // At position 0 the key is left as it is. Otherwise the caret steps left, and once more
        // past the comma's column, never below 0: caret 14 with the comma in column 3 goes to 12.
        int p = Text1->SelStart();
        if (p == 0)
            break;
        --p;
        if (M >= 0 && Columna(p) == M && p > 0)
            --p;
        Text1->SetSelStart(p);
        KeyCode = 0;
        break;
    }
    default:
        break;
    }
}

void Form5::Text1_KeyPress(int& KeyAscii)
{
    // The dividend's row cannot be changed.
    if (Text1->SelStart() < AnchoFila) {
        // Positions 0 to AnchoFila - 1 are row 0; a zero KeyAscii drops the typed character.
        KeyAscii = 0;
        return;
    }
    const int M = ColumnaComa();
    // A caret on the comma's column moves one place right first, so the character lands after it
    // and the column stays blank.
    if (M >= 0 && Columna(Text1->SelStart()) == M)
        Text1->SetSelStart(Text1->SelStart() + 1);
    // A point, Backspace or Enter types a blank instead.
    if (KeyAscii == '.' || KeyAscii == kv::ascii::Back || KeyAscii == kv::ascii::Return)
        KeyAscii = ' ';
}

} // namespace kalvori5
