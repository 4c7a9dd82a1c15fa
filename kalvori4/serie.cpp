/*
 * Builds and runs the series window. Design lays out eight fraction columns and the lower
 * controls. Form_Load seeds the random source, fills the difficulty menu and draws the first
 * series. Each new series passes through EligeTipoSerie, GeneraSerie and then MuestraSerie, which
 * shows the given terms locked and one empty, editable column after them. Command1_Click compares
 * the typed term at PosicionHueco with the presented one and updates the counters, while the
 * Change handlers hold the given terms at their stored values.
 */
#include "kalvori4/serie.h"

#include "common/core/contadores.h"
#include "common/exercise.h"
#include "common/fonts.h"

namespace kalvori4 {

namespace {
// The bar sits 50 below the numerator box's bottom edge (1000 + 600 = 1600) and 50 above the
// denominator box.
constexpr int kTopNumerador = 1000, kTopBarra = 1650, kTopDenominador = 1700, kAltoCaja = 600;
// Tab positions: the term boxes in pairs, then the lower controls.
constexpr int kTabHecho = 2 * TerminosSerie;
} // namespace

Form9::Form9(kv::Program& program) : Form(program)
{
    // Both menu arrays are built with only their owner, so their names are set here.
    MnuOpcDifLis.Name = QStringLiteral("MnuOpcDifLis");
    MnuOpcTipLis.Name = QStringLiteral("MnuOpcTipLis");
}

void Form9::Design()
{
    SetCaption(QStringLiteral("Completa la serie"));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcDif = NewItem(MnuOpc, QStringLiteral("MnuOpcDif"), QStringLiteral("&Dificultad"));
    // Only level 0 is added here, checked; Form_Load loads the other levels as further items of
    // this array.
    MnuOpcDifLis.Add(0, MnuOpcDif, CaptionNivel(0))->SetChecked(true);
    MnuOpcDifLis.Click = [this](int Index) { MnuOpcDifLis_Click(Index); };
    MnuOpcTip = NewItem(MnuOpc, QStringLiteral("MnuOpcTip"), QStringLiteral("&Tipos de serie"));
    MnuOpcTipLis.Add(0, MnuOpcTip, QStringLiteral("&Seleccionado"))->SetChecked(true);
    MnuOpcTipLis.Add(1, MnuOpcTip, QStringLiteral("Seleccionado e &inferiores"));
    MnuOpcTipLis.Click = [this](int Index) { MnuOpcTipLis_Click(Index); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt - F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };
    // Below the menu bar; tall enough for the counter box at 5300 (495 high).
    SetClientSize(11880, 5900);

    TbInstruc = New<kv::TextBox>(QStringLiteral("TbInstruc"), 3500, 200, 5000, 465);
    kv::EstiloInstrucciones(TbInstruc);
    TbInstruc->SetFont(kv::DesignFont(QStringLiteral("Verdana"), 14.25, true));
    TbInstruc->SetText(QStringLiteral("Completa la serie"));
    TbInstruc->SetTabStop(false);
    TbInstruc->TabIndex = kTabHecho + 6;

    // The eight columns: two thirds of the outer width for the eight boxes
    // of a row, one third for the nine gaps. All are made here, as the
    // series shows up to eight terms; making them once, in place, costs
    // less than copying the first column seven times at load.
    const QFont fuente = kv::Arial(12, true);
    // For W = 11880, w = 990 and g = 440. Column 0 then starts at 440, and column 7 starts at
    // 8·440 + 7·990 = 10450 and ends at 11440, which leaves a last gap of 440.
    const double W = Width();
    const double w = W / 12;
    const double g = W / 27;
    for (int i = 0; i < TerminosSerie; ++i) {
        // Column i follows i + 1 gaps and i boxes.
        const double left = (i + 1) * g + i * w;
        // Each box is made with zero width and then placed by Move at the computed left and width.
        kv::TextBox* n = Text1.Add(i, New<kv::TextBox>(Text1.Name(), 0, kTopNumerador, 0, kAltoCaja));
        n->Move(left, kTopNumerador, w, kAltoCaja);
        n->SetFont(fuente);
        n->SetAlignment(kv::AlignCenter);
        n->TabIndex = 2 * i;
        kv::Line* l = Line1.Add(i, New<kv::Line>(Line1.Name(), 0, 0, 0, 0));
        l->SetBorderWidth(5);
        // The bar spans exactly the width of its column's boxes.
        l->SetPoints(left, kTopBarra, left + w, kTopBarra);
        kv::TextBox* d = Text2.Add(i, New<kv::TextBox>(Text2.Name(), 0, kTopDenominador, 0, kAltoCaja));
        d->Move(left, kTopDenominador, w, kAltoCaja);
        d->SetFont(fuente);
        d->SetAlignment(kv::AlignCenter);
        d->TabIndex = 2 * i + 1;
    }
    Text1.Change = [this](int Index) { Text1_Change(Index); };
    Text2.Change = [this](int Index) { Text2_Change(Index); };
    Text1.KeyPress = [this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); };
    Text2.KeyPress = [this](int Index, int& KeyAscii) { Text2_KeyPress(Index, KeyAscii); };
    // Only a paste into a numerator box clears the verdict; a paste into a denominator box does
    // not.
    Text1.Pasted = [this](int) { BorraVeredicto(); };

    Command1 = kv::CreaBotonHecho(*this, {5250, 2800, 1500, 495, kTabHecho});
    Command1->Click = [this] { Command1_Click(); };

    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 4500, 3450, 3000, 500);
    kv::EstiloRespuesta(Text3);
    Text3->TabIndex = kTabHecho + 1;

    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {5250, 4100, 1500, 500, kTabHecho + 2}},
                              {1, {3600, 4100, 1500, 500, kTabHecho + 3}},
                              {2, {6900, 4100, 1500, 500, kTabHecho + 4}}});
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    TBResultados = New<kv::TextBox>(QStringLiteral("TBResultados"), 0, 5300, 3000, 495);
    TBResultados->SetLocked(true);
    // This text is written only here; every later check writes the counters with
    // ContadorRellenoPunto instead.
    TBResultados->SetText(kv::ContadorDosBlancos(0, 0));
    TBResultados->TabIndex = kTabHecho + 5;
}

void Form9::MuestraColumna(int i, bool visible)
{
    Text1[i]->SetVisible(visible);
    Line1[i]->SetVisible(visible);
    Text2[i]->SetVisible(visible);
}

void Form9::Form_Load()
{
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    // Item 0 already exists from Design. Each further level in Niveles is loaded, captioned and
    // left unchecked, and a load that yields no item is skipped.
    for (int k = 1; k < int(Niveles.size()); ++k)
        if (kv::MenuItem* m = MnuOpcDifLis.Load(k)) {
            m->SetCaption(CaptionNivel(k));
            m->SetChecked(false);
            m->SetVisible(true);
        }
    // Every load starts from zero counts, the first level and the selected type only, then draws a
    // series.
    NumEjercicios = 0;
    NumErrores = 0;
    SolucionVista = false;
    Nivel = Niveles[0];
    SoloSeleccionado = true;
    EligeTipoSerie();
}

void Form9::EligeTipoSerie()
{
    // The namespace function picks the type and its subnivel from Nivel and SoloSeleccionado; this
    // member only passes the result on.
    const TipoSerie t = kalvori4::EligeTipoSerie(Nivel, SoloSeleccionado, kv::CurrentRandom());
    GeneraSerie(t.tipo, t.subnivel);
}

void Form9::GeneraSerie(int tipo, int subnivel)
{
    const SerieFracciones s = kalvori4::GeneraSerie(tipo, kv::CurrentRandom());
    // The series as drawn is kept apart from the presented terms, and only the presented terms are
    // shown and checked.
    SerieNumeradores = s.Numeradores;
    SerieDenominadores = s.Denominadores;
    MuestraSerie(subnivel);
}

void Form9::MuestraSerie(int subnivel)
{
    // Hiding all columns first keeps columns past a new, earlier gap from staying visible after
    // the previous series.
    for (int i = 0; i < TerminosSerie; ++i)
        MuestraColumna(i, false);
    // Presenta transforms the drawn series by a mode drawn for subnivel, so Numeradores and
    // Denominadores hold what the pupil sees and what Command1_Click compares against.
    const SerieFracciones p = Presenta({SerieNumeradores, SerieDenominadores}, SorteaModo(subnivel, kv::CurrentRandom()));
    Numeradores = p.Numeradores;
    Denominadores = p.Denominadores;
    // The change guard rewrites a given term with the value just stored, so
    // writing the new terms is never undone. The term to find is left
    // empty at once rather than written and emptied: its position is set
    // first, so that the guard leaves it alone.
    PosicionHueco = kalvori4::PosicionHueco(Nivel);
    // Every term is written, including those after the gap, which stay hidden.
    for (int i = 0; i < TerminosSerie; ++i) {
        const bool hueco = i == PosicionHueco;
        Text1[i]->SetText(hueco ? QString() : QString::number(Numeradores[std::size_t(i)]));
        Text2[i]->SetText(hueco ? QString() : QString::number(Denominadores[std::size_t(i)]));
    }
    // With PosicionHueco 5, columns 0 to 4 are shown locked, column 5 is shown empty and editable,
    // and columns 6 and 7 stay hidden.
    for (int i = 0; i <= PosicionHueco; ++i) {
        MuestraColumna(i, true);
        Text1[i]->SetLocked(i < PosicionHueco);
        Text2[i]->SetLocked(i < PosicionHueco);
    }
    for (int i = 0; i < PosicionHueco; ++i)
        for (kv::TextBox* b : {Text1[i], Text2[i]}) {
            b->SetSelStart(0);
            b->SetSelLength(int(b->Text().size()));
        }
}

void Form9::Command1_Click()
{
    // Compares the typed numerator and denominator text with the presented term at the gap.
    const bool bien = CompruebaTermino({Numeradores, Denominadores}, PosicionHueco, Text1[PosicionHueco]->Text(),
                                       Text2[PosicionHueco]->Text());
    if (bien) {
        Text3->SetText(QStringLiteral("Respuesta correcta"));
        // After "&Ver solución" a right answer adds nothing, while every wrong answer adds an
        // error.
        if (!SolucionVista)
            kv::Incrementa(NumEjercicios);
        Command2[0]->SetFocus();
    } else {
        Text3->SetText(QStringLiteral("Respuesta incorrecta"));
        kv::Incrementa(NumErrores);
    }
    TBResultados->SetText(kv::ContadorRellenoPunto(NumEjercicios, NumErrores));
}

void Form9::Command2_Click(int Index)
{
    // Any other index returns before the focus moves and changes nothing.
    switch (Index) {
    case 0: // "&Continuar"
        Text3->SetText(QString());
        SolucionVista = false;
        EligeTipoSerie();
        break;
    case 1: // "&Borrar"
        Text1[PosicionHueco]->SetText(QString());
        Text2[PosicionHueco]->SetText(QString());
        break;
    case 2: // "&Ver solución"
        Text3->SetText(QString());
        // Writing the solution raises Change for the gap column, and the guard leaves it because
        // Index equals PosicionHueco.
        Text1[PosicionHueco]->SetText(QString::number(Numeradores[std::size_t(PosicionHueco)]));
        Text2[PosicionHueco]->SetText(QString::number(Denominadores[std::size_t(PosicionHueco)]));
        SolucionVista = true;
        break;
    default:
        return;
    }
    Text1[PosicionHueco]->SetFocus();
}

void Form9::MnuOpcDifLis_Click(int Index)
{
    // An index outside Niveles is ignored, and the checks stay as they were.
    if (Index < 0 || Index >= int(Niveles.size()))
        return;
    MnuOpcDifLis.CheckOnly(Index);
    Nivel = Niveles[std::size_t(Index)];
    SolucionVista = false;
    EligeTipoSerie();
    Text1[PosicionHueco]->SetFocus();
}

void Form9::MnuOpcTipLis_Click(int Index)
{
    // Any index other than 0 is treated as 1, both for the check and for SoloSeleccionado.
    MnuOpcTipLis.CheckOnly(Index == 0 ? 0 : 1);
    SoloSeleccionado = Index == 0;
    SolucionVista = false;
    EligeTipoSerie();
    Text1[PosicionHueco]->SetFocus();
}

void Form9::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form9::Text1_Change(int Index)
{
    // A given term that is edited is written back from the stored presented value. The gap box and
    // the hidden boxes after it are left to the pupil.
    if (Index < PosicionHueco)
        Text1[Index]->SetText(QString::number(Numeradores[std::size_t(Index)]));
}

void Form9::Text2_Change(int Index)
{
    if (Index < PosicionHueco)
        Text2[Index]->SetText(QString::number(Denominadores[std::size_t(Index)]));
}

void Form9::BorraVeredicto()
{
    Text3->SetText(QString());
}

void Form9::Text1_KeyPress(int, int& KeyAscii)
{
    // Only numerator keys clear the verdict; each key is then handed to EnterPulsaHecho with
    // Command1_Click as its action.
    BorraVeredicto();
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void Form9::Text2_KeyPress(int, int& KeyAscii)
{
    // Denominator keys keep the verdict and are only passed to EnterPulsaHecho.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori4
