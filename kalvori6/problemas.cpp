/*
 * Runs the story-problem window. Design lays out the controls and the type menu, Form_Load resets
 * the counters and shows a first problem, and each problem comes from GeneraProblema. The problem
 * on display is kept as plain fields; ProblemaActual packs them back into a Problema for the
 * check, the expected answer and the F5 message. EjercicioActivo decides whether Hecho counts:
 * Continuar sets it and Ver solución clears it.
 */
#include "kalvori6/problemas.h"

#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"
#include "common/services.h"
#include "kalvori6/core/unidades.h"

#include <algorithm>

namespace kalvori6 {

namespace {

// The window opens maximised; it is laid out for a screen of 800 x 600
// pixels: the problem across the top, the answer with its units below it,
// the scratch box on the left and the buttons, the verdict and the counters
// on the right.
constexpr int ClientWidth = 11880, ClientHeight = 7700;
constexpr int Margen = 300;
// The width is 11280, so the instruction and the problem span the client area between the 300
// margins.
constexpr int Ancho = ClientWidth - 2 * Margen;
// The right column starts at 8200 and is 3380 wide, ending at the right margin.
constexpr int Derecha = 8200, AnchoDerecha = ClientWidth - Margen - Derecha;

} // namespace

Form4::Form4(kv::Program& program) : Form(program)
{
    MnuOpcTipLis.Name = QStringLiteral("MnuOpcTipLis");
}

void Form4::Design()
{
    SetCaption(QStringLiteral("Problemas"));
    SetClientSize(ClientWidth, ClientHeight);
    // F5 reaches the window before the focused box.
    KeyPreview = true;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcTip = NewItem(MnuOpc, QStringLiteral("MnuOpcTip"), QStringLiteral("&Tipo de problemas"));
    const QString tipos[] = {QStringLiteral("&Longitud"), QStringLiteral("&Capacidad"), QStringLiteral("&Masa"),
                             QStringLiteral("&Superficie"), QStringLiteral("&Tiempo")};
    for (int i = 0; i < 5; ++i)
        MnuOpcTipLis.Add(i, MnuOpcTip, tipos[i])->SetChecked(i < 3);
    MnuOpcTipLis.Click = [this](int Index) { MnuOpcTipLis_Click(Index); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt-F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), Margen, 100, Ancho, 400);
    kv::EstiloInstrucciones(Text1);
    Text1->SetBorderStyle(0);
    Text1->SetFont(kv::Arial(12, true));
    Text1->SetText(QStringLiteral("Resuelve este problema"));
    Text1->SetTabStop(false);
    Text1->TabIndex = 0;

    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), Margen, 600, Ancho, 1500, true);
    Text2->SetLocked(true);
    Text2->SetFont(kv::Arial(14.25));
    Text2->SetScrollBars(2);
    Text2->TabIndex = 1;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), Margen, 2300, 4500, 350);
    Label1->SetCaption(QStringLiteral("Hectogramos"));
    Label1->SetFont(kv::Arial(12, true));
    Label1->TabIndex = 2;
    tbRespuesta = New<kv::TextBox>(QStringLiteral("tbRespuesta"), Margen, 2700, 3000, 450);
    tbRespuesta->SetFont(kv::Arial(14.25));
    tbRespuesta->SetAlignment(kv::AlignRight);
    tbRespuesta->TabIndex = 3;
    tbRespuesta->KeyPress = [this](int& KeyAscii) { tbRespuesta_KeyPress(KeyAscii); };
    lbRespuesta = New<kv::Label>(QStringLiteral("lbRespuesta"), Margen + 3100, 2750, 4500, 400);
    lbRespuesta->SetCaption(QStringLiteral("Kilómetros"));
    lbRespuesta->SetFont(kv::Arial(14.25));
    lbRespuesta->TabIndex = 4;

    Command1 = kv::CreaBotonHecho(*this, {Derecha, 2700, AnchoDerecha, 450, 5}, kv::Arial(12));
    Command1->Click = [this] { Command1_Click(); };
    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), Derecha, 3350, AnchoDerecha, 450);
    kv::EstiloRespuesta(Text4);
    Text4->SetFont(kv::Arial(12, true));
    Text4->SetTabStop(false);
    Text4->TabIndex = 6;
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {Derecha, 4100, AnchoDerecha, 450, 7}},
                              {1, {Derecha, 4700, AnchoDerecha, 450, 8}},
                              {2, {Derecha, 5300, AnchoDerecha, 450, 9}}},
                             kv::Arial(12));
    Command2.Click = [this](int Index) { Command2_Click(Index); };
    tbResultados = New<kv::TextBox>(QStringLiteral("tbResultados"), Derecha, 6100, AnchoDerecha, 450);
    tbResultados->SetText(kv::ContadorDosBlancos(0, 0));
    tbResultados->SetLocked(true);
    tbResultados->SetAlignment(kv::AlignCenter);
    tbResultados->SetFont(kv::Arial(12));
    tbResultados->SetTabStop(false);
    tbResultados->TabIndex = 10;

    // The scratch box fills the left column below the answer: 7600 wide and 4150 high, ending 200
    // above the foot.
    TbNotas = New<kv::TextBox>(QStringLiteral("TbNotas"), Margen, 3350, Derecha - Margen - 300,
                               ClientHeight - 3350 - 200, true);
    TbNotas->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 12));
    TbNotas->SetScrollBars(3);
    TbNotas->SetText(QStringLiteral("Realice aquí las operaciones\r\n"));
    TbNotas->TabIndex = 11;
}

void Form4::Form_Load()
{
    SetWindowState(kv::Maximized);
    // The unit tables are filled before the first problem is generated.
    CargaUnidades();
    kv::Randomize(kv::ProductSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    NumEjercicios = NumErrores = 0;
    EjercicioActivo = true;
    // Only the types and counters are reset here; UltimoEnunciado keeps its value.
    TiposActivos = {true, true, true, false, false};
    NuevoProblema();
}

void Form4::NuevoProblema()
{
    kv::RandomSource& rnd = kv::CurrentRandom();
    int k;
    // Draws a type from 0 to 4 until an enabled one comes up. MnuOpcTipLis_Click keeps at least
    // one type enabled, so the loop ends.
    do
        k = kv::Draw(rnd, 5, 0);
    while (!TiposActivos[std::size_t(k)]);
    // The generator gets the last template number and the problem on display, and its result then
    // replaces all of them.
    const Problema p = GeneraProblema(k, rnd, UltimoEnunciado, ProblemaActual());
    DatoA = p.DatoA;
    DatoB = p.DatoB;
    UnidadDatoA = p.UnidadDatoA;
    UnidadDatoB = p.UnidadDatoB;
    UnidadPregunta = p.UnidadPregunta;
    RespuestaBase = p.RespuestaBase;
    Magnitud = p.Magnitud;
    UnidadRespuesta = p.UnidadRespuesta;
    UnidadCuenta = p.UnidadCuenta;
    CosaContada = p.CosaContada;
    UltimoEnunciado = p.Enunciado;
    lbRespuesta->SetCaption(p.Etiqueta);
    // Both labels show the unit of the answer.
    Label1->SetCaption(lbRespuesta->Caption());
    Text2->SetText(p.Texto);
}

Problema Form4::ProblemaActual() const
{
    Problema p;
    p.DatoA = DatoA;
    p.DatoB = DatoB;
    p.UnidadDatoA = UnidadDatoA;
    p.UnidadDatoB = UnidadDatoB;
    p.UnidadPregunta = UnidadPregunta;
    p.RespuestaBase = RespuestaBase;
    p.Magnitud = Magnitud;
    p.UnidadRespuesta = UnidadRespuesta;
    p.UnidadCuenta = UnidadCuenta;
    p.CosaContada = CosaContada;
    p.Enunciado = UltimoEnunciado;
    return p;
}

void Form4::Command1_Click()
{
    // A right answer leaves the exercise active: every further "&Hecho"
    // counts it again.
    if (RespuestaCorrecta(ProblemaActual(), tbRespuesta->Text())) {
        Text4->SetText(QStringLiteral("Respuesta correcta"));
        kv::Resalta(Text4);
        // After Ver solución, EjercicioActivo is false, so Hecho shows the verdict without
        // counting it.
        if (EjercicioActivo)
            kv::Incrementa(NumEjercicios);
        MuestraContadores();
        Command2[0]->SetFocus();
    } else {
        Text4->SetText(QStringLiteral("Respuesta incorrecta"));
        kv::Resalta(Text4);
        // A wrong answer is wiped, and the focus stays where it was.
        tbRespuesta->SetText(QString());
        if (EjercicioActivo) {
            kv::Incrementa(NumEjercicios);
            kv::Incrementa(NumErrores);
        }
        MuestraContadores();
    }
}

void Form4::MuestraContadores()
{
    tbResultados->SetText(kv::ContadorPuntoComa(NumEjercicios, NumErrores));
}

void Form4::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        // A new problem counts again. The answer, the verdict and the scratch box are cleared, and
        // the focus goes to the problem.
        EjercicioActivo = true;
        NuevoProblema();
        tbRespuesta->SetText(QString());
        Text4->SetText(QString());
        TbNotas->SetText(QString());
        Text2->SetFocus();
        kv::Resalta(Text2);
        break;
    case 1: // "&Borrar"
        tbRespuesta->SetText(QString());
        TbNotas->SetText(QString());
        break;
    case 2: // "&Ver solución"
        tbRespuesta->SetText(kv::Str(RespuestaEsperada(ProblemaActual())));
        tbRespuesta->SetFocus();
        // From here until Continuar, Hecho does not count.
        EjercicioActivo = false;
        break;
    default:
        break;
    }
}

void Form4::Form_KeyDown(int& KeyCode, int)
{
    // KeyPreview lets F5 arrive here from any box. Unlike Ver solución, it leaves EjercicioActivo
    // as it is, so the next Hecho still counts.
    if (KeyCode == kv::keys::F5)
        kv::MsgBox(MensajeSolucion(ProblemaActual()), kv::mb::OKOnly, program().Title());
}

void Form4::MnuOpcTipLis_Click(int Index)
{
    kv::MenuItem* item = MnuOpcTipLis[Index];
    if (!item)
        return;
    const auto i = std::size_t(Index);
    // Flips the type and its check, then undoes the change if no type would be left. E.g. with
    // only Masa on, clicking Masa turns it off and straight back on.
    TiposActivos[i] = !TiposActivos[i];
    item->SetChecked(TiposActivos[i]);
    // The last enabled type cannot be switched off.
    if (std::none_of(TiposActivos.begin(), TiposActivos.end(), [](bool b) { return b; })) {
        TiposActivos[i] = true;
        item->SetChecked(true);
    }
}

void Form4::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

void Form4::tbRespuesta_KeyPress(int& KeyAscii)
{
    // The key and Command1_Click are both handed to kv::EnterPulsaHecho, which decides whether
    // this key acts as Hecho.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori6
