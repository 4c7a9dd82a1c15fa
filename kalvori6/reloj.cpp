/*
 * Runs the clock window. The pupil either reads the time that the hands show or sets the hands to
 * a written time. Design and Form_Load build the dial, the menus and the buttons. Until the first
 * Continuar the window is Inactivo, and Timer1_Timer keeps the hands on the current time.
 * Continuar, or a choice under Actividad, moves to LeerHora or RepresentarHora. The hands' time
 * lives in HoraManecillas and MinutoManecillas and is mirrored as text in Label1; Command1_Click
 * compares Text1 with it, so both activities are checked the same way.
 */
#include "kalvori6/reloj.h"

#include "common/core/contadores.h"
#include "common/core/keycodes.h"
#include "common/exercise.h"
#include "common/services.h"

#include <cmath>

namespace kalvori6 {

namespace {
const QString PulseContinuar = QStringLiteral("Pulse el botón de Continuar para empezar");
const QString EscribeLaHora = QStringLiteral("Escribe la hora representada en el reloj");
const QString RepresentaLaHora = QStringLiteral("Representa en el reloj la hora indicada");
const QString HoraEnBlanco = QStringLiteral("00:00");
// Sets twelve ticks and twelve labels in each ring of numbers.
constexpr int NumMarcas = 12;
} // namespace

Form5::Form5(kv::Program& program) : Form(program)
{
    MnuOpcHorLis.Name = QStringLiteral("MnuOpcHorLis");
    MnuOpcMinLis.Name = QStringLiteral("MnuOpcMinLis");
    MnuOpcActLis.Name = QStringLiteral("MnuOpcActLis");
    MnuOpcColHorLis.Name = QStringLiteral("MnuOpcColHorLis");
    MnuOpcColMinLis.Name = QStringLiteral("MnuOpcColMinLis");
}

void Form5::Design()
{
    using kv::DesignFont;
    SetCaption(QStringLiteral("EL RELOJ"));
    // Tall enough for the counter line and the instruction at the foot.
    SetClientSize(8880, 8800);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcHor = NewItem(MnuOpc, QStringLiteral("MnuOpcHor"), QStringLiteral("Mostrar &horas"));
    // The hour and minute options are left unchecked here; Form_Load checks Cuatro for both.
    MnuOpcHorLis.Add(0, MnuOpcHor, QStringLiteral("&Todas"));
    MnuOpcHorLis.Add(1, MnuOpcHor, QStringLiteral("&Cuatro"));
    MnuOpcHorLis.Add(2, MnuOpcHor, QStringLiteral("&Una"));
    MnuOpcHorLis.Add(3, MnuOpcHor, QStringLiteral("&Ninguna"));
    MnuOpcHorLis.Click = [this](int Index) { MnuOpcHorLis_Click(Index); };
    MnuOpcMin = NewItem(MnuOpc, QStringLiteral("MnuOpcMin"), QStringLiteral("Mostrar &minutos"));
    MnuOpcMinLis.Add(0, MnuOpcMin, QStringLiteral("&Todos"));
    MnuOpcMinLis.Add(1, MnuOpcMin, QStringLiteral("&Cuatro"));
    MnuOpcMinLis.Add(2, MnuOpcMin, QStringLiteral("&Uno"));
    MnuOpcMinLis.Add(3, MnuOpcMin, QStringLiteral("&Ninguno"));
    MnuOpcMinLis.Click = [this](int Index) { MnuOpcMinLis_Click(Index); };
    MnuOpcAct = NewItem(MnuOpc, QStringLiteral("MnuOpcAct"), QStringLiteral("&Actividad"));
    // Leer la hora starts checked, and Continuar and GeneraHora read this item to choose the
    // activity.
    MnuOpcActLis.Add(0, MnuOpcAct, QStringLiteral("&Leer la hora"))->SetChecked(true);
    MnuOpcActLis.Add(1, MnuOpcAct, QStringLiteral("&Representar la hora"));
    MnuOpcActLis.Click = [this](int Index) { MnuOpcActLis_Click(Index); };
    MnuOpcCol = NewItem(MnuOpc, QStringLiteral("MnuOpcCol"), QStringLiteral("&Colores"));
    MnuOpcColHor = NewItem(MnuOpcCol, QStringLiteral("MnuOpcColHor"), QStringLiteral("Manecilla &horas"));
    // Only colour 0 is designed here. Form_Load loads colours 1 up to NumColores - 1 and checks 1
    // for the hour hand and 0 for the minute hand, which matches the colours set on the hands
    // below.
    MnuOpcColHorLis.Add(0, MnuOpcColHor, NombreColor(0));
    MnuOpcColHorLis.Click = [this](int Index) { MnuOpcColHorLis_Click(Index); };
    MnuOpcColMin = NewItem(MnuOpcCol, QStringLiteral("MnuOpcColMin"), QStringLiteral("Manecilla &minutos"));
    MnuOpcColMinLis.Add(0, MnuOpcColMin, NombreColor(0));
    MnuOpcColMinLis.Click = [this](int Index) { MnuOpcColMinLis_Click(Index); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The dial: element 0 of each array is designed, the load handler
    // places it and makes the other eleven the same way.
    LineHoras.Add(0, New<kv::Line>(QStringLiteral("LineHoras"), 0, 0, 0, 0));
    const QFont numeros = FuenteNumeros();
    NuevoNumero(LbHoras, 0, QStringLiteral("12"), numeros);
    NuevoNumero(LbMins, 0, QStringLiteral("60"), numeros);
    ManHoras = New<kv::Line>(QStringLiteral("ManHoras"), 0, 0, 0, 0);
    ManHoras->SetBorderWidth(5);
    ManHoras->SetBorderColor(ColorManecilla(1));
    ManHoras->SetPoints(Centro.x, Centro.y, Centro.x, Centro.y);
    ManMinutos = New<kv::Line>(QStringLiteral("ManMinutos"), 0, 0, 0, 0);
    ManMinutos->SetBorderWidth(2);
    ManMinutos->SetBorderColor(ColorManecilla(0));
    ManMinutos->SetPoints(Centro.x, Centro.y, Centro.x, Centro.y);

    // Label1 is transparent and drawn in the window's back colour. Its text, the time the hands
    // show, is kept but not seen; Text1 and Ver solución copy it.
    Label1 = New<kv::Label>(QStringLiteral("Label1"), 250, 7700, 500, 495);
    Label1->SetBackStyle(0);
    Label1->SetForeColor(BackColor());

    const QFont grande = DesignFont(QStringLiteral("Courier New"), 15, true);
    int tab = 0;
    // Each button takes the next tab index, so the four buttons get 0 to 3 and the controls after
    // them continue from there.
    const auto boton = [&](kv::ControlArray<kv::CommandButton>& lista, const QString& nombre, int i, int left,
                           int top, const QString& texto) {
        auto* b = lista.Add(i, New<kv::CommandButton>(nombre, left, top, 500, 500));
        b->SetCaption(texto);
        b->SetFont(grande);
        b->SetStyle(1); // graphical, so that the hand's colour shows
        b->TabIndex = tab++;
        return b;
    };
    // Only the hour buttons are coloured, to match the hour hand's colour 1. The minute buttons
    // keep their default, as PintaManecilla gives for colour 0.
    boton(CbHoras, QStringLiteral("CbHoras"), 0, 750, 5950, QStringLiteral("+"))->SetBackColor(ColorManecilla(1));
    boton(CbHoras, QStringLiteral("CbHoras"), 1, 750, 6450, QStringLiteral("-"))->SetBackColor(ColorManecilla(1));
    boton(CbMins, QStringLiteral("CbMins"), 0, 7750, 5950, QStringLiteral("+"));
    boton(CbMins, QStringLiteral("CbMins"), 1, 7750, 6450, QStringLiteral("-"));
    CbHoras.Click = [this](int Index) { CbHoras_Click(Index); };
    CbMins.Click = [this](int Index) { CbMins_Click(Index); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 3750, 6100, 1215, 500);
    Text1->SetFont(grande);
    Text1->SetAlignment(kv::AlignCenter);
    Text1->SetMaxLength(LargoRespuesta);
    // It shows the time until the pupil starts the reading exercise.
    Text1->SetLocked(true);
    Text1->TabIndex = tab++;
    Text1->KeyDown = [this](int& KeyCode, int Shift) { Text1_KeyDown(KeyCode, Shift); };
    Text1->KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
    // Pasted characters go one by one through Teclea with pegada set, so they follow the same
    // rules as typed keys.
    Text1->PasteFilter = [this](int& KeyAscii) { Teclea(KeyAscii, KeyAscii, true); };

    Command1 = kv::CreaBotonHecho(*this, {3750, 6700, 1500, 400, tab++});
    Command1->Click = [this] { Command1_Click(); };

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 2500, 7200, 4000, 400);
    Text2->SetLocked(true);
    Text2->SetAlignment(kv::AlignCenter);
    Text2->SetHideSelection(false);
    Text2->TabIndex = tab++;

    // The three exercise buttons take three consecutive tab indices, and the counter then moves
    // past them.
    const int t0 = tab;
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {2150, 7700, 1500, 400, t0}},
                              {1, {3750, 7700, 1500, 400, t0 + 1}},
                              {2, {5350, 7700, 1500, 400, t0 + 2}}});
    tab += 3;
    Command2.Click = [this](int Index) { Command2_Click(Index); };

    const QFont arial = DesignFont(QStringLiteral("Arial"), 9.75);
    Label2 = New<kv::Label>(QStringLiteral("Label2"), 495, 8295, 3000, 500);
    Label2->SetFont(arial);
    Label2->SetCaption(QStringLiteral("Ejercicios:  0; Errores:  0"));
    Label2->TabIndex = tab++;
    Label3 = New<kv::Label>(QStringLiteral("Label3"), 3500, 8300, 5000, 500);
    Label3->SetFont(arial);
    Label3->SetAlignment(kv::AlignCenter);
    Label3->SetCaption(PulseContinuar);
    Label3->TabIndex = tab++;

    Timer1 = NewTimer(QStringLiteral("Timer1"), 500, true);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

QFont Form5::FuenteNumeros()
{
    return kv::DesignFont(QStringLiteral("MS Sans Serif"), 12);
}

kv::Label* Form5::NuevoNumero(kv::ControlArray<kv::Label>& lista, int i, const QString& texto, const QFont& font)
{
    // Each number is a square label of side LadoNumero, named after its array, so all elements
    // share one name.
    auto* l = lista.Add(i, New<kv::Label>(lista.Name(), 0, 0, LadoNumero, LadoNumero));
    l->SetFont(font);
    l->SetAlignment(kv::AlignCenter);
    l->SetCaption(texto);
    return l;
}

Punto Form5::CalculaPunto(int angle, int radius) const
{
    return kalvori6::CalculaPunto(angle, radius);
}

void Form5::Form_Load()
{
    SetWindowState(kv::Maximized);
    // Sets Pi to 4 * atan(1), which is π to double precision.
    Pi = 4.0 * std::atan(1.0);
    const QTime ahora = kv::Time();
    kv::Randomize(kv::ClockSeed(ahora));
    kv::ColoreaBotones(Command1, Command2);

    for (int i = 1; i < NumColores; ++i)
        for (kv::MenuArray* lista : {&MnuOpcColHorLis, &MnuOpcColMinLis})
            if (kv::MenuItem* item = lista->Load(i)) {
                item->SetCaption(NombreColor(i));
                item->SetVisible(true);
                item->SetEnabled(true);
            }
    MnuOpcColHorLis.CheckOnly(1);
    MnuOpcColMinLis.CheckOnly(0);

    // Ticks and numbers 1 to 11 are made as the designed ones are, not
    // copied from them: a copy takes twice the work of a new control. Each
    // takes the next tab position, as a loaded element would.
    int tab = HighestTabIndex();
    const QFont numeros = FuenteNumeros();
    // For i = 0, the designed tick and numbers are only placed. For i = 1 to 11, each i adds a
    // tick and two numbers with three new tab indices. The labels read i and 5 * i, so i = 3 shows
    // 3 and 15, while element 0 keeps 12 and 60.
    for (int i = 0; i < NumMarcas; ++i) {
        if (i > 0) {
            LineHoras.Add(i, New<kv::Line>(QStringLiteral("LineHoras"), 0, 0, 0, 0))->TabIndex = ++tab;
            NuevoNumero(LbHoras, i, QString::number(i), numeros)->TabIndex = ++tab;
            NuevoNumero(LbMins, i, QString::number(5 * i), numeros)->TabIndex = ++tab;
        }
        // Each tick runs along the hour's angle, from RadioMarcaDentro out to RadioMarcaFuera.
        const Punto dentro = CalculaPunto(AnguloHora(i), RadioMarcaDentro);
        const Punto fuera = CalculaPunto(AnguloHora(i), RadioMarcaFuera);
        LineHoras[i]->SetPoints(dentro.x, dentro.y, fuera.x, fuera.y);
        LineHoras[i]->SetVisible(true);
        const Punto h = EsquinaNumero(i, RadioHoras), m = EsquinaNumero(i, RadioMinutos);
        LbHoras[i]->Move(h.x, h.y);
        LbHoras[i]->SetVisible(true);
        LbMins[i]->Move(m.x, m.y);
        LbMins[i]->SetVisible(true);
    }
    // The hands stay in front of the ticks loaded after them.
    ManHoras->ZOrder(0);
    ManMinutos->ZOrder(0);

    Estado = Inactivo;
    // The target is the current time on a 12-hour dial: 15:40 gives hour 3 and minute 40.
    HoraObjetivo = ahora.hour() % 12;
    MinutoObjetivo = ahora.minute();
    ColocaManecillas(HoraObjetivo, MinutoObjetivo);

    // Both rings start on option 1, Cuatro, and the call also checks that item.
    MnuOpcHorLis_Click(1);
    MnuOpcMinLis_Click(1);

    // Text1 is still locked and shows the time that ColocaManecillas wrote into Label1.
    Text1->SetText(Label1->Caption());
    NumEjercicios = 0;
    NumErrores = 0;
    SolucionVista = false;
}

void Form5::MueveManecilla(kv::Line* mano, Punto fin)
{
    // A hand that stays where it is is not drawn again.
    if (mano->X1() == Centro.x && mano->Y1() == Centro.y && mano->X2() == fin.x && mano->Y2() == fin.y)
        return;
    mano->SetPoints(Centro.x, Centro.y, fin.x, fin.y);
}

void Form5::ColocaManecillas(int h, int m)
{
    MueveManecilla(ManHoras, ExtremoHoras(h));
    MueveManecilla(ManMinutos, ExtremoMinutos(m));
    // The fields are set before EscribeLabel1 reads them, so Label1 matches the hands just drawn.
    HoraManecillas = h;
    MinutoManecillas = m;
    EscribeLabel1();
}

void Form5::EscribeLabel1()
{
    Label1->SetCaption(TextoHora(HoraManecillas, MinutoManecillas));
}

void Form5::Timer1_Timer()
{
    // Only the live clock moves the hands by itself; once an activity has started, ticks do
    // nothing.
    if (Estado != Inactivo)
        return;
    // Between changes of minute a tick only reads the clock.
    const QTime ahora = kv::Time();
    if (ahora.hour() % 12 == HoraObjetivo && ahora.minute() == MinutoObjetivo)
        return;
    // A new minute sets the target, the hands and Text1 to the clock time.
    HoraObjetivo = ahora.hour() % 12;
    MinutoObjetivo = ahora.minute();
    ColocaManecillas(HoraObjetivo, MinutoObjetivo);
    Text1->SetText(Label1->Caption());
}

void Form5::MuestraNumeros(kv::ControlArray<kv::Label>& numeros, int opcion)
{
    for (int i = 0; i < NumMarcas; ++i)
        if (kv::Label* l = numeros[i])
            l->SetVisible(NumeroVisible(opcion, i));
}

void Form5::MnuOpcHorLis_Click(int Index)
{
    OpcionHoras = Index;
    MnuOpcHorLis.CheckOnly(Index);
    MuestraNumeros(LbHoras, Index);
}

void Form5::MnuOpcMinLis_Click(int Index)
{
    OpcionMinutos = Index;
    MnuOpcMinLis.CheckOnly(Index);
    MuestraNumeros(LbMins, Index);
}

void Form5::PintaManecilla(kv::Line* mano, kv::ControlArray<kv::CommandButton>& botones, int indice)
{
    const kv::OleColor color = ColorManecilla(indice);
    mano->SetBorderColor(color);
    // Colour 0 leaves both buttons at the button face colour. Any other colour paints them like
    // the hand, and button 1 copies button 0.
    botones[0]->SetBackColor(indice == 0 ? kv::colors::ButtonFace : color);
    botones[1]->SetBackColor(botones[0]->BackColor());
}

void Form5::MnuOpcColHorLis_Click(int Index)
{
    MnuOpcColHorLis.CheckOnly(Index);
    PintaManecilla(ManHoras, CbHoras, Index);
}

void Form5::MnuOpcColMinLis_Click(int Index)
{
    MnuOpcColMinLis.CheckOnly(Index);
    PintaManecilla(ManMinutos, CbMins, Index);
}

void Form5::EntraLeer()
{
    // Reading hides and disables the four + and - buttons, then unlocks Text1 and blanks it to
    // 00:00.
    for (auto* lista : {&CbHoras, &CbMins})
        for (int i : {0, 1}) {
            (*lista)[i]->SetVisible(false);
            (*lista)[i]->SetEnabled(false);
        }
    Text1->SetLocked(false);
    Text1->SetText(HoraEnBlanco);
    Text1->SetFocus();
    Label3->SetCaption(EscribeLaHora);
    Estado = LeerHora;
}

void Form5::EntraRepresentar()
{
    for (auto* lista : {&CbHoras, &CbMins})
        for (int i : {0, 1}) {
            (*lista)[i]->SetVisible(true);
            (*lista)[i]->SetEnabled(true);
        }
    // Representing locks Text1, which then shows the target time, and puts the focus on the hour +
    // button.
    Text1->SetLocked(true);
    CbHoras[0]->SetFocus();
    Label3->SetCaption(RepresentaLaHora);
    Estado = RepresentarHora;
}

void Form5::GeneraHora()
{
    const Hora h = SorteaHora(kv::CurrentRandom());
    HoraObjetivo = h.hora;
    MinutoObjetivo = h.minuto;
    // In reading mode the hands show the target and the pupil types it. Otherwise the target is
    // written in Text1 and selected, and the pupil moves the hands.
    if (MnuOpcActLis[0]->Checked()) {
        ColocaManecillas(HoraObjetivo, MinutoObjetivo);
    } else {
        // The hands keep their last position.
        Text1->SetText(TextoHora(HoraObjetivo, MinutoObjetivo));
        Text1->Highlight();
    }
}

void Form5::CbHoras_Click(int Index)
{
    // Index 0 is the + button and index 1 the - button. Only the hour hand moves, and Label1
    // follows it.
    HoraManecillas = PasoHora(HoraManecillas, Index);
    MueveManecilla(ManHoras, ExtremoHoras(HoraManecillas));
    EscribeLabel1();
}

void Form5::CbMins_Click(int Index)
{
    MinutoManecillas = PasoMinuto(MinutoManecillas, Index);
    MueveManecilla(ManMinutos, ExtremoMinutos(MinutoManecillas));
    EscribeLabel1();
}

void Form5::Command1_Click()
{
    if (Estado == Inactivo) {
        Text2->SetText(QStringLiteral("Pulse en Continuar para empezar"));
        Text2->Highlight();
        return;
    }
    Text2->SetText(QString());
    // In reading mode the hands are at the target and Text1 holds the typed time. In representing
    // mode Text1 holds the target and the hands are where the pupil left them, so one comparison
    // serves both.
    if (HoraEnManecillas(Text1->Text(), HoraManecillas, MinutoManecillas)) {
        Text2->SetText(QStringLiteral("Respuesta correcta"));
        Text2->Highlight();
        // A right answer after Ver solución is not counted. A wrong one always counts as an
        // exercise and as an error.
        if (!SolucionVista)
            kv::Incrementa(NumEjercicios);
        Command2[0]->SetFocus();
    } else {
        Text2->SetText(QStringLiteral("Respuesta incorrecta"));
        Text2->Highlight();
        kv::Incrementa(NumEjercicios);
        kv::Incrementa(NumErrores);
    }
    // The counter line is rewritten after every judged answer.
    Label2->SetCaption(LineaContador(NumEjercicios, NumErrores));
}

void Form5::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        SolucionVista = false;
        // The first Continuar stops the live clock and enters the activity checked in the menu;
        // later ones only draw a new time.
        if (Estado == Inactivo) {
            Timer1->SetEnabled(false);
            if (MnuOpcActLis[0]->Checked())
                EntraLeer();
            else
                EntraRepresentar();
        }
        GeneraHora();
        if (Estado != LeerHora)
            CbHoras[0]->SetFocus();
        else
            Text1->SetFocus();
        break;
    case 1:
        // In reading mode Borrar blanks the answer to 00:00; while Inactivo it does nothing.
        if (Estado == LeerHora) {
            Text1->SetText(HoraEnBlanco);
            Text1->SetFocus();
        } else if (Estado == RepresentarHora) {
            ColocaManecillas(0, 0); // the target stays as drawn
        }
        break;
    case 2:
        SolucionVista = true;
        if (Estado == LeerHora) {
            // In reading mode the hands sit on the target, so Label1, rebuilt from them, is the
            // solution that Text1 receives.
            EscribeLabel1();
            Text1->SetText(Label1->Caption());
        } else if (Estado == RepresentarHora) {
            // In representing mode the hands jump to the target.
            ColocaManecillas(HoraObjetivo, MinutoObjetivo);
        }
        break;
    }
}

void Form5::MnuOpcActLis_Click(int Index)
{
    MnuOpcActLis.CheckOnly(Index);
    // Switching activity leaves Inactivo even before any Continuar. Timer1 stays enabled, but its
    // ticks then return at once.
    if (Index == 0)
        EntraLeer();
    else
        EntraRepresentar();
    // Clears the solution flag, then draws a fresh time for the new activity.
    SolucionVista = false;
    GeneraHora();
}

void Form5::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form5::Teclea(int& tecla, int codigo, bool pegada)
{
    const int antes = Text1->SelStart();
    // TecleaHora works out the new text and caret from the box's text, its selection, the key and
    // whether Text1 is locked.
    const Tecleo t = TecleaHora(Text1->Text(), antes, Text1->SelLength(), codigo, Text1->Locked());
    if (t.pitido && !pegada)
        kv::Beep();
    // A typed key that the rules leave to the box goes on to it; a pasted
    // one is written here as the box would write it, so that every pasted
    // character lands in its order and the line ends as it does typed.
    if (!t.descartada && !pegada)
        return;
    // Zeroing the key stops the box from writing it itself.
    tecla = 0;
    // A digit written in place moves the caret past it, even over the same
    // digit; a refused key leaves text and selection alone.
    // Written for the pupil: Ctrl+Z takes it back.
    if (t.texto != Text1->Text())
        Text1->SetTextAsTyped(t.texto, t.cursor);
    else if (t.cursor != antes)
        Text1->SetSelStart(t.cursor);
}

void Form5::Text1_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // Delete is taken here by its key code and passed to the rules as TeclaSuprimir. Teclea zeroes
    // KeyCode when the rules take the key over.
    if (KeyCode == kv::keys::Delete)
        Teclea(KeyCode, TeclaSuprimir);
}

void Form5::Text1_KeyPress(int& KeyAscii)
{
    if (KeyAscii == kv::ascii::Return) {
        Command1_Click(); // the key itself reaches the box, which ignores it
        return;
    }
    // Every other character goes through the rules of TecleaHora.
    Teclea(KeyAscii, KeyAscii);
}

} // namespace kalvori6
