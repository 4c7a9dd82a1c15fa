#include "kalvori7/triangulos.h"

#include "common/exercise.h"
#include "common/services.h"

namespace kalvori7 {

Form3::Form3(kv::Program& program) : VentanaFigura(program)
{
    MnuOpcClaLis.Name = QStringLiteral("MnuOpcClaLis");
}

void Form3::Design()
{
    SetCaption(QStringLiteral("Triángulos"));
    // Tall enough for the counter box, which ends at 7150 (477 pixels), and
    // wide enough for the right answer button, which ends at 5900.
    SetClientSize(5900, 7155);
    SetFont(Arial(14.25));

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcCla = NewItem(MnuOpc, QStringLiteral("MnuOpcCla"), QStringLiteral("&Clasificar por"));
    MnuOpcClaLis.Add(0, MnuOpcCla, QStringLiteral("&Lados"))->SetChecked(true);
    MnuOpcClaLis.Add(1, MnuOpcCla, QStringLiteral("&Ángulos"));
    MnuOpcClaLis.Click = [this](int Index) { MnuOpcClaLis_Click(Index); };
    DisenaSonido(MnuOpc);
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The sides AB, BC and CA, under the other controls.
    Line1 = New<kv::Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line2 = New<kv::Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
    Line3 = New<kv::Line>(QStringLiteral("Line3"), 0, 0, 0, 0);

    // Its size at 13 points before its text, not at load: the text is laid
    // out once, in the size it shows in.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 1000, 200, 4000, 495);
    Text1->SetFontSize(13);
    Text1->SetText(QStringLiteral("Indica de qué tipo es el triángulo"));
    kv::EstiloInstrucciones(Text1);
    Text1->TabIndex = 0;

    const QStringList captions = BotonesTriangulo(PorLados);
    for (int i = 0; i < 3; ++i)
        NuevoBotonRespuesta(Command1, i, captions[i], 100 + 2000 * i, 4400, 1800, 500)->TabIndex = 1 + i;
    Command1.Click = [this](int Index) { Command1_Click(Index); };

    // 5300 wide (5000 as designed), grown on both sides so that the centred
    // verdict stays where it was: "Respuesta incorrecta: el triángulo es
    // obtusángulo." shows whole.
    Text2 = NuevoVeredicto(QStringLiteral("Text2"), 350, 5200, 5300, 495);
    Text2->TabIndex = 4;

    Command2 = NuevoContinuar(2000, 6200, 2000, 500);
    Command2->TabIndex = 5;
    Command2->Click = [this] { Command2_Click(); };

    tbEjercicios = NuevoContador(QStringLiteral("tbEjercicios"), 1000, 6700, 4000, 450);
    tbEjercicios->TabIndex = 6;

    Timer1 = NewTimer(QStringLiteral("Timer1"), IntervaloBase, false);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void Form3::Form_Load()
{
    ModoClasificacion = PorLados;
    kv::Randomize(kv::ProductSeed(kv::Time()));
    Contador.PonACero();
    Contador.NuevoEjercicio();
    tbEjercicios->SetText(kv::ContadorRelleno(Contador));
    CargaSonido();
    GeneraTriangulo();
}

double Form3::CRad(std::int16_t grados) const
{
    return kalvori7::CRad(grados);
}

void Form3::GeneraTriangulo()
{
    const Triangulo t = SorteaTriangulo(kv::CurrentRandom(), ModoClasificacion);
    TipoTriangulo = std::int16_t(t.tipo);
    Vertices = t.v;
    const VerticesTriangulo& v = Vertices;
    Line1->SetPoints(v.Ax, v.Ay, v.Bx, v.By);
    Line2->SetPoints(v.Bx, v.By, v.Cx, v.Cy);
    Line3->SetPoints(v.Cx, v.Cy, v.Ax, v.Ay);
    ActualizaSonido(true);
}

void Form3::ActualizaSonido(bool inicio)
{
    const bool sigue = SigueSonido(inicio, [this] {
        PosX = Vertices.Ax;
        PosY = Vertices.Ay;
        LadoActual = 1;
        Timer1->SetInterval(IntervaloBase);
        Timer1->SetEnabled(true);
    });
    // A volume the player refuses (the point below the reference line, or
    // far off on a steep side) is ignored.
    if (sigue)
        ColocaSonido(PosX, PosY, SonidoTriangulos);
}

void Form3::Timer1_Timer()
{
    const PasoTriangulo p = AvanzaTriangulo(Vertices, LadoActual, PosX, PosY);
    LadoActual = std::int16_t(p.LadoActual);
    PosX = p.PosX;
    PosY = p.PosY;
    ActualizaSonido(false);
    for (int i = 0; i < p.pitidos; ++i)
        kv::Beep();
    if (p.intervalo)
        Timer1->SetInterval(p.intervalo);
    if (p.fin) {
        Timer1->SetEnabled(false);
        MPlayer1->Stop();
    }
}

void Form3::Command1_Click(int Index)
{
    if (Index != TipoTriangulo) {
        Text2->SetText(QStringLiteral("Respuesta incorrecta: el triángulo es ")
                       + NombreTipoTriangulo(ModoClasificacion, TipoTriangulo));
        Contador.Fallo();
    } else {
        Text2->SetText(QStringLiteral("Respuesta correcta"));
        Contador.Acierto();
    }
    tbEjercicios->SetText(kv::ContadorRelleno(Contador));
}

void Form3::Command2_Click()
{
    Text2->SetText(QString());
    Contador.NuevoEjercicio();
    GeneraTriangulo();
    Command1[0]->SetFocus();
}

void Form3::MnuOpcClaLis_Click(int Index)
{
    ModoClasificacion = std::int16_t(Index);
    MnuOpcClaLis.CheckOnly(Index);
    const QStringList captions = BotonesTriangulo(Index);
    for (int i = 0; i < 3; ++i)
        Command1[i]->SetCaption(captions[i]);
    GeneraTriangulo();
}

void Form3::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori7
