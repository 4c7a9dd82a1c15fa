#include "kalvori7/poligonos.h"

#include "common/exercise.h"
#include "common/services.h"

namespace kalvori7 {

namespace {
constexpr int IntervaloPaso = 50;
constexpr int GrosorLado = 2;
constexpr std::int16_t MaximosLados[] = {10, 20, 100};
} // namespace

Form4::Form4(kv::Program& program) : VentanaFigura(program)
{
    MnuOpcNumLis.Name = QStringLiteral("MnuOpcNumLis");
    MnuOpcNumEsp.Name = QStringLiteral("MnuOpcNumEsp");
}

void Form4::Design()
{
    SetCaption(QStringLiteral("Polígonos"));
    SetFont(Arial(14.25));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcNum = NewItem(MnuOpc, QStringLiteral("MnuOpcNum"), QStringLiteral("&Número de lados"));
    MnuOpcNumLis.Add(0, MnuOpcNum, QStringLiteral("&Hasta 10"))->SetChecked(true);
    MnuOpcNumLis.Add(1, MnuOpcNum, QStringLiteral("H&asta 20"));
    MnuOpcNumLis.Add(2, MnuOpcNum, QStringLiteral("Ha&sta cien"));
    MnuOpcNumLis.Click = [this](int Index) { MnuOpcNumLis_Click(Index); };
    MnuOpcNumEsp.Add(3, MnuOpcNum, QStringLiteral("&Especificar"), QStringLiteral("F2"));
    MnuOpcNumEsp.Click = [this](int) { MnuOpcNumEsp_Click(); };
    DisenaSonido(MnuOpc);
    MnuOpcRep = NewItem(MnuOpc, QStringLiteral("MnuOpcRep"), QStringLiteral("&Repetir sonido"),
                        QStringLiteral("Ctrl+R"));
    MnuOpcRep->Click = [this] { MnuOpcRep_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt - F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };
    // After the menu, so that the client area leaves it room.
    // Wide enough for the right column of answers, which ends at 5900
    // (394 pixels).
    SetClientSize(5910, 8010);

    // The first side; it and the sides loaded after it lie under the other
    // controls.
    NuevoLado(0);

    // The font before the text: it is laid out once, in its font.
    TbInstruc = New<kv::TextBox>(QStringLiteral("TbInstruc"), 1000, 200, 4000, 500);
    TbInstruc->SetFont(Arial(12.75));
    TbInstruc->SetText(QStringLiteral("Indica el nombre de este polígono"));
    kv::EstiloInstrucciones(TbInstruc);
    TbInstruc->TabIndex = 0;

    // No access keys: the captions are names set at run time, reached with
    // Tab and pressed with Space.
    const int sitios[4][2] = {{100, 5300}, {3100, 5300}, {100, 5850}, {3100, 5850}};
    // Arial 12 (the window's 14.25 as designed): the longest names up to a
    // hundred sides ("pentacontakaipentágono") fit the buttons, which cannot
    // grow beside each other.
    for (int i = 0; i < 4; ++i) {
        kv::CommandButton* b = NuevoBotonRespuesta(Command1, i, QString(), sitios[i][0], sitios[i][1], 2800, 400);
        b->SetFont(Arial(12));
        b->TabIndex = 1 + i;
    }
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 0, 6400, 6000, 400);
    Text2->SetLocked(true);
    Text2->SetAlignment(kv::AlignCenter);
    Text2->SetFont(Arial(9));
    Text2->TabIndex = 5;

    Command2 = NuevoContinuar(2000, 6950, 2000, 400);
    Command2->TabIndex = 6;
    Command2->Click = [this] { Command2_Click(); };

    TbEjercicios = NuevoContador(QStringLiteral("TbEjercicios"), 1000, 7500, 4000, 450);
    TbEjercicios->TabIndex = 7;

    Timer1 = NewTimer(QStringLiteral("Timer1"), IntervaloPaso, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void Form4::Form_Load()
{
    Timer1->SetEnabled(false);
    MaxLados = 10;
    Radio = RadioPoligono;
    RutaRecursos = CarpetaRecursos();
    CargaSonido();
    Contador.PonACero();
    Contador.NuevoEjercicio();
    TbEjercicios->SetText(kv::ContadorRelleno(Contador));
    // The generator goes on from wherever it stands: no seeding here.
    NuevoPoligono(-1);
}

kv::Line* Form4::NuevoLado(int i)
{
    auto* lado = Lado.Add(i, New<kv::Line>(QStringLiteral("Lado"), 0, 0, 0, 0));
    lado->SetBorderWidth(GrosorLado);
    lado->SetVisible(false);
    return lado;
}

void Form4::NuevoPoligono(double lados)
{
    NumLados = std::int16_t(SorteaLados(kv::CurrentRandom(), MaxLados));
    if (lados > 2)
        NumLados = std::int16_t(lados);
    // The sides the polygon lacks are made as the designed first one is,
    // not copied from it (a copy sets every property twice and scans every
    // control for its tab position); each takes the next tab position, as a
    // loaded element would.
    if (Lado.UBound() < NumLados - 1) {
        int tab = HighestTabIndex();
        while (Lado.UBound() < NumLados - 1)
            NuevoLado(Lado.UBound() + 1)->TabIndex = ++tab;
    }
    while (Lado.UBound() > NumLados - 1)
        Lado.Unload(Lado.UBound());
    for (int i : Lado.Indexes())
        Lado[i]->SetVisible(false);
    DibujaPoligono();
    GeneraOpciones();
}

void Form4::DibujaPoligono()
{
    const std::vector<LadoPoligono> lados = LadosPoligono(NumLados, Radio);
    for (int i = 0; i < NumLados; ++i) {
        const LadoPoligono& l = lados[std::size_t(i)];
        Lado[i]->SetPoints(l.X1, l.Y1, l.X2, l.Y2);
        Lado[i]->SetVisible(true);
    }
    RecorreLado(true);
}

QString Form4::NombrePoligono(std::int16_t n) const
{
    return kalvori7::NombrePoligono(n);
}

void Form4::GeneraOpciones()
{
    const OpcionesPoligono o = kalvori7::GeneraOpciones(kv::CurrentRandom(), NumLados, MaxLados);
    BotonCorrecto = std::int16_t(o.BotonCorrecto);
    for (int i = 0; i < 4; ++i)
        Command1[i]->SetCaption(NombrePoligono(std::int16_t(o.lados[std::size_t(i)])));
}

void Form4::RecorreLado(bool reinicio)
{
    if (!SonidoActivo) {
        MPlayer1->Stop();
        return;
    }
    if (reinicio)
        LadoActual = -1;
    else
        kv::Beep();
    ++LadoActual;
    if (LadoActual >= NumLados) {
        MPlayer1->Stop();
        return;
    }
    const kv::Line* lado = Lado[LadoActual];
    const PuntoLado p = EmpiezaLado({lado->X1(), lado->Y1(), lado->X2(), lado->Y2()});
    PosX = p.PosX;
    PosY = p.PosY;
    IncX = p.IncX;
    IncY = p.IncY;
    Paso = 1;
    ColocaSonido(PosX, PosY, {KPoligonos, Y0Poligonos, FPoligonosLado});
    AbreSonido(RutaRecursos + ArchivoSonido);
    Timer1->SetEnabled(true);
}

void Form4::Timer1_Timer()
{
    if (Paso < PasosLado + 1) {
        PosX = AvanzaCoordenada(PosX, IncX);
        PosY = AvanzaCoordenada(PosY, IncY);
        ColocaSonido(PosX, PosY, {KPoligonos, Y0Poligonos, FPoligonosPaso});
        ++Paso;
    } else {
        Timer1->SetEnabled(false);
        RecorreLado(false);
    }
}

void Form4::Command1_Click(int Index)
{
    MPlayer1->Stop();
    Timer1->SetEnabled(false);
    if (Index != BotonCorrecto) {
        Text2->SetText(QStringLiteral("Respuesta incorrecta: El polígono es un ") + Command1[BotonCorrecto]->Caption());
        Contador.Fallo();
    } else {
        Text2->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
    }
    kv::Resalta(Text2);
    TbEjercicios->SetText(kv::ContadorRelleno(Contador));
}

void Form4::Command2_Click()
{
    Contador.NuevoEjercicio();
    Text2->SetText(QString());
    NuevoPoligono(-1);
    Command1[0]->SetFocus();
}

void Form4::MnuOpcNumLis_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    MnuOpcNumLis.CheckOnly(Index);
    MaxLados = MaximosLados[Index];
    NuevoPoligono(-1);
}

void Form4::MnuOpcNumEsp_Click()
{
    const QString respuesta =
        kv::InputBox(QStringLiteral("Indique el número de lados que desea que tenga el polígono (3 - 100):"),
                     QStringLiteral("Seleccionar polígono a mostrar"));
    if (const std::optional<std::int16_t> n = LeeNumLados(respuesta))
        NuevoPoligono(*n);
}

void Form4::MnuOpcRep_Click()
{
    RecorreLado(true);
}

void Form4::MnuOpcSon_Click()
{
    VentanaFigura::MnuOpcSon_Click();
    MnuOpcRep->SetEnabled(SonidoActivo);
}

void Form4::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori7
