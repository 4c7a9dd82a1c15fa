/*
 * Runs the multiplication-table window. One of ten tables, chosen from the menu, is either shown
 * whole in two locked boxes or reviewed ten questions at a time, in order or shuffled. Both
 * layouts share the window: changing activity slides each set of controls across Margen and parks
 * the unused set on the right, disabled, with every move recorded through PonIzquierda.
 * IndiceTabla and Actividad hold the choice. PreparaRepaso draws Orden, MuestraPregunta shows
 * Orden[Pregunta], and Command1_Click checks the answer and calls FinRepaso to advance or end the
 * round.
 */
#include "kalvori3/tablasdemultiplicar.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/keys.h"
#include "kalvori3/core/tablasdemultiplicar.h"

#include <tuple>
#include <utility>
#include <vector>

namespace kalvori3 {

namespace {

// Controls of the layout not in use stand to the right of this line.
constexpr int Margen = 5900;
// How far the table boxes and the question boxes move between the two
// layouts, and the review's buttons and verdict box.
constexpr int DesplazaCajas = 5500;
// With these values the question boxes, designed at 6000 to 9000, come to 500 to 3500 in review,
// and the tables at 500 and 2500 go to 6000 and 8000, so each set crosses Margen, which is what
// the layout switch tests.
constexpr int DesplazaBotones = 6000;

} // namespace

Form2::Form2(kv::Program& program) : Form(program) {}

void Form2::Design()
{
    SetCaption(QStringLiteral("Tabla del 1 - Ver tabla"));
    // Design creates the controls anew, so the recorded positions start empty; Izquierda falls
    // back to Left() only for a control never placed through PonIzquierda.
    izquierdas_.clear();
    SetFont(kv::DesignFont(QStringLiteral("Arial"), 12));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcTab = NewItem(MnuOpc, QStringLiteral("MnuOpcTab"), QStringLiteral("&Tabla"));
    MnuOpcTabLis.Name = QStringLiteral("MnuOpcTabLis");
    // Only item 0 exists here; Form_Load loads items 1 to 9 and writes every caption from Tablas.
    MnuOpcTabLis.Add(0, MnuOpcTab, QStringLiteral("&1"));
    MnuOpcTabLis.Click = [this](int i) { MnuOpcTabLis_Click(i); };
    MnuOpcAct = NewItem(MnuOpc, QStringLiteral("MnuOpcAct"), QStringLiteral("&Actividad"));
    MnuOpcActLis.Name = QStringLiteral("MnuOpcActLis");
    MnuOpcActLis.Add(0, MnuOpcAct, QStringLiteral("&Ver tabla"), QStringLiteral("F2"))->SetChecked(true);
    MnuOpcActLis.Add(1, MnuOpcAct, QStringLiteral("&Repasar tabla en orden"), QStringLiteral("F3"));
    MnuOpcActLis.Add(2, MnuOpcAct, QStringLiteral("&Repasar tabla salteada"), QStringLiteral("F4"));
    MnuOpcActLis.Click = [this](int i) { MnuOpcActLis_Click(i); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // Tall enough for the two "Siguiente" buttons, whose captions take two
    // lines at the window's font.
    SetClientSize(4875, 5745);

    const QFont courier = kv::DesignFont(QStringLiteral("Courier"), 15);
    for (auto [caja, nombre, left] : {std::tuple{&TbTabla1, "TbTabla1", 500}, std::tuple{&TbTabla2, "TbTabla2", 2500}}) {
        *caja = New<kv::TextBox>(QString::fromLatin1(nombre), left, 500, 2000, 2000, true);
        // Recorded as well as set, so later slides start from the exact designed twips.
        PonIzquierda(*caja, left);
        (*caja)->SetLocked(true);
        (*caja)->SetFont(courier);
    }
    TbTabla1->TabIndex = 0;
    TbTabla2->TabIndex = 1;

    const int lefts[5] = {6000, 7000, 7500, 8500, 9000};
    const int widths[5] = {1000, 500, 1000, 500, 1000};
    const QString textos[5] = {QString(), QStringLiteral("×"), QString(), QStringLiteral("="), QString()};
    for (int i = 0; i < 5; ++i) {
        // The question boxes are designed right of Margen, where the review layout is parked; only
        // box 4, the answer, stays unlocked, and box 0 keeps the default alignment.
        kv::TextBox* t = TBOperación.Add(i, New<kv::TextBox>(QStringLiteral("TBOperación"), lefts[i], 500, widths[i], 500));
        PonIzquierda(t, lefts[i]);
        t->SetBorderStyle(0);
        t->SetText(textos[i]);
        t->TabIndex = 2 + i;
        if (i < 4) {
            t->SetLocked(true);
            // Keeps the selection of boxes 0 to 3 visible while the focus is in the answer box,
            // which is how ResaltaPregunta marks the question.
            t->SetHideSelection(false);
        }
        if (i > 0)
            t->SetAlignment(kv::AlignCenter);
    }
    TBOperación.KeyDown = [this](int i, int& k, int s) { TBOperación_KeyDown(i, k, s); };
    TBOperación.KeyPress = [this](int i, int& k) { TBOperación_KeyPress(i, k); };

    Command1 = kv::CreaBotonHecho(*this, {1750, 1750, 1500, 500, 7});
    // Command1, Text1 and Command2 are designed at the left, inside the review layout; the
    // MnuOpcActLis_Click(0) in Form_Load slides them right by DesplazaBotones.
    PonIzquierda(Command1, 1750);
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1500, 2750, 2000, 500);
    PonIzquierda(Text1, 1500);
    kv::EstiloRespuesta(Text1);
    Text1->SetFont(kv::DesignFont(QStringLiteral("Arial"), 9.75));
    Text1->TabIndex = 8;

    // Placed by index, so Borrar (1) ends up leftmost and Continuar (0) in the middle, the same
    // lefts recorded below.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {625, 3750, 1250, 500, 9}}, {0, {1875, 3750, 1250, 500, 10}}, {2, {3125, 3750, 1500, 500, 11}}});
    const int izquierdas[3] = {1875, 625, 3125}; // by index: Continuar, Borrar, Ver solución
    for (int i = 0; i < 3; ++i)
        PonIzquierda(Command2[i], izquierdas[i]);
    Command2.Click = [this](int i) { Command2_Click(i); };

    // Command3 is not in the list MnuOpcActLis_Click moves, so these buttons stay put in both
    // layouts.
    const QString siguientes[2] = {QStringLiteral("Siguiente &actividad"), QStringLiteral("Siguiente &tabla")};
    for (int i = 0; i < 2; ++i) {
        kv::CommandButton* b =
            Command3.Add(i, New<kv::CommandButton>(QStringLiteral("Command3"), 1000 + 2000 * i, 4750, 1250, 800));
        b->SetCaption(siguientes[i]);
        b->SetStyle(1);
        b->SetBackColor(kv::Rgb(255, 128, 64));
        b->TabIndex = 12 + i;
    }
    Command3.Click = [this](int i) { Command3_Click(i); };
}

void Form2::Form_Load()
{
    // The ten menu entries line up with the ten places of Tablas, so a menu index is a table
    // index.
    for (int i = 1; i <= 9; ++i)
        MnuOpcTabLis.Load(i);
    for (int i = 0; i < 10; ++i) {
        Tablas[std::size_t(i)] = std::int16_t(TablasEnOrden[std::size_t(i)]);
        MnuOpcTabLis[i]->SetCaption(u'&' + QString::number(Tablas[std::size_t(i)]));
    }
    MnuOpcTabLis[0]->SetChecked(true);
    IndiceTabla = 0;
    Actividad = 0;
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    // Sets the view layout before MuestraTabla fills the boxes, and parks the review controls that
    // Design left inside the window.
    MnuOpcActLis_Click(0);
    MuestraTabla();
}

void Form2::EscribeTitulo()
{
    SetCaption(QString::fromStdString(TituloTablas(Tabla(), Actividad)));
}

void Form2::MuestraTabla()
{
    const TextoTabla t = EscribeTabla(Tabla());
    TbTabla1->SetText(QString::fromStdString(t.primera));
    TbTabla2->SetText(QString::fromStdString(t.segunda));
}

void Form2::MnuOpcTabLis_Click(int Index)
{
    MnuOpcTabLis.CheckOnly(Index);
    IndiceTabla = Index;
    MuestraTabla();
    EscribeTitulo();
    // In a review, a new table restarts the round from question 1 with a fresh Orden and no
    // errors.
    if (Actividad == VerTabla)
        TbTabla1->SetFocus();
    else
        PreparaRepaso();
}

void Form2::MnuOpcActLis_Click(int Index)
{
    Actividad = Index;
    // The review's controls and how far each moves.
    std::vector<std::pair<kv::Control*, int>> repaso;
    for (int i = 0; i < 5; ++i)
        repaso.emplace_back(TBOperación[i], DesplazaCajas);
    for (kv::Control* c : std::initializer_list<kv::Control*>{Command1, Text1, Command2[0], Command2[1], Command2[2]})
        repaso.emplace_back(c, DesplazaBotones);
    const bool ver = Actividad == VerTabla;
    // The controls of the other layout go to the right and are disabled;
    // those of this one come back to the left and are enabled.
    for (kv::TextBox* tabla : {TbTabla1.data(), TbTabla2.data()}) {
        // A table moves only when it is on the wrong side of Margen, so choosing the same activity
        // again leaves it where it is; TbTabla1 at 6000 in review returns to 500 in view.
        if (ver && Izquierda(tabla) > Margen)
            PonIzquierda(tabla, Izquierda(tabla) - DesplazaCajas);
        else if (!ver && Izquierda(tabla) < Margen)
            PonIzquierda(tabla, Izquierda(tabla) + DesplazaCajas);
        tabla->SetEnabled(ver);
    }
    for (auto [c, desplaza] : repaso) {
        // In view every review control is disabled whether it moves or not; in review only a
        // control brought back across Margen is enabled again.
        if (ver) {
            if (Izquierda(c) < Margen)
                PonIzquierda(c, Izquierda(c) + desplaza);
            c->SetEnabled(false);
        } else if (Izquierda(c) > Margen) {
            PonIzquierda(c, Izquierda(c) - desplaza);
            c->SetEnabled(true);
        }
    }
    EscribeTitulo();
    if (!ver)
        PreparaRepaso();
}

int Form2::Izquierda(kv::Control* c) const
{
    const auto it = izquierdas_.find(c);
    // A control never recorded falls back to its own Left().
    return it != izquierdas_.end() ? it->second : c->Left();
}

void Form2::PonIzquierda(kv::Control* c, int left)
{
    izquierdas_[c] = left;
    c->SetLeft(left);
}

void Form2::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form2::PreparaRepaso()
{
    // Pregunta must be 1 before MuestraPregunta reads Orden[Pregunta]; the error count is reset
    // for the new round.
    Pregunta = 1;
    Orden = OrdenRepaso(Actividad == RepasoSalteado, kv::CurrentRandom());
    MuestraPregunta();
    ErroresRepaso = 0;
}

void Form2::MuestraPregunta()
{
    TBOperación[0]->SetText(QString::number(Tabla()));
    // Orden[Pregunta] is the multiplier: with table 7 and Orden[3] = 4 the boxes read 7 × 4 = and
    // the expected answer is 28.
    TBOperación[2]->SetText(QString::number(Orden[std::size_t(Pregunta)]));
    TBOperación[4]->SetText(QString());
    TBOperación[4]->SetFocus();
    ResaltaPregunta(true);
    // Ver solución is offered only after a wrong answer to the question shown.
    Command2[2]->SetEnabled(false);
}

void Form2::ResaltaPregunta(bool resaltar)
{
    for (int i = 0; i < 4; ++i) {
        kv::TextBox* t = TBOperación[i];
        if (resaltar)
            t->Highlight();
        else
            t->SetSelLength(0);
    }
}

void Form2::FinRepaso()
{
    ++Pregunta;
    // Pregunta runs from 1 to 10; after the tenth answer it becomes 11 and the round ends with the
    // error count.
    if (Pregunta < 11) {
        MuestraPregunta();
        return;
    }
    const int respuesta =
        kv::MsgBox(QStringLiteral("Has cometido %1 errores. ¿Deseas volver a realizar esta actividad?").arg(ErroresRepaso),
                   kv::mb::YesNo, QStringLiteral("Repaso terminado"));
    // The window may have been closed while the message box waited, so none of its controls are
    // touched then.
    if (!IsLoaded())
        return;
    if (respuesta == kv::mb::Yes)
        PreparaRepaso();
    else
        Command3_Click(0);
}

void Form2::Command1_Click()
{
    Text1->SetSelLength(0);
    if (kv::Val(TBOperación[4]->Text()) == double(Orden[std::size_t(Pregunta)]) * Tabla()) {
        Text1->SetText(QStringLiteral("Resultado correcto"));
        FinRepaso();
        // A right answer may end the round and close the window through FinRepaso, in which case
        // Resalta is skipped.
        if (!IsLoaded())
            return;
    } else {
        Text1->SetText(QStringLiteral("resultado incorrecto "));
        // Every wrong try counts, so one question can add several errors; the answer is cleared
        // for another try.
        kv::Incrementa(ErroresRepaso);
        TBOperación[4]->SetText(QString());
        Command2[2]->SetEnabled(true);
    }
    kv::Resalta(Text1);
}

void Form2::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // Checks the answer exactly as Hecho does, then returns the focus to the answer box if the
        // window is still loaded.
        Command1_Click();
        if (IsLoaded())
            TBOperación[4]->SetFocus();
        break;
    case 1: // "&Borrar"
        TBOperación[4]->SetText(QString());
        TBOperación[4]->SetFocus();
        break;
    case 2: // "&Ver solución": confirmed with "&Hecho", no error counted
        // The solution is only written; pressing Hecho afterwards checks it like any answer, so it
        // counts as right and advances, while the earlier wrong try stays counted.
        TBOperación[4]->SetText(QString::number(Orden[std::size_t(Pregunta)] * Tabla()));
        TBOperación[4]->Highlight();
        TBOperación[4]->SetFocus();
        break;
    default:
        break;
    }
}

void Form2::Command3_Click(int Index)
{
    Text1->SetText(QString());
    if (Index == 0)
        MnuOpcActLis_Click((Actividad + 1) % 3);
    else if (Index == 1)
        MnuOpcTabLis_Click((IndiceTabla + 1) % 10);
}

void Form2::TBOperación_KeyDown(int Index, int& KeyCode, int)
{
    if (Index != 4)
        return;
    constexpr int F5 = kv::keys::F1 + 4;
    ResaltaPregunta(KeyCode == F5); // F5 shows the question again, any other key hides it
}

void Form2::TBOperación_KeyPress(int Index, int& KeyAscii)
{
    if (Index == 4)
        kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori3
