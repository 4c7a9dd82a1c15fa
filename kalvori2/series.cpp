#include "kalvori2/series.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/fonts.h"

namespace kalvori2 {

namespace {

const QString kSerieTerminada = QStringLiteral("Serie terminada");

} // namespace

Form4::Form4(kv::Program& program) : Form(program) {}

void Form4::Design()
{
    SetCaption(QStringLiteral("Series"));
    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcIncr = NewItem(MnuOpc, QStringLiteral("MnuOpcIncr"), QStringLiteral("&Incremento"));
    MnuOpcIncrLis.Name = QStringLiteral("MnuOpcIncrLis");
    MnuOpcIncrLis.Add(0, MnuOpcIncr, QStringLiteral("&1"));
    MnuOpcIncrLis.Click = [this](int i) { MnuOpcIncrLis_Click(i); };
    MnuOpcSer = NewItem(MnuOpc, QStringLiteral("MnuOpcSer"), QStringLiteral("&Serie ascendente"));
    MnuOpcSer->SetChecked(true);
    MnuOpcSer->Click = [this] { MnuOpcSer_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    // The inner area, below the menu; 240 twips wider than designed, as the
    // answer box and its label end at 4500 twips.
    SetClientSize(4620, 7890);

    // The window's font is Arial 12; the boxes of numbers use 15.75.
    SetFont(kv::Arial(12));
    const QFont numeros = kv::Arial(15.75);
    int tab = 0;
    const auto caja = [&](const char* name, int left, int top, int width, int height, const QString& texto,
                          bool multiLine = false) {
        auto* t = New<kv::TextBox>(QString::fromLatin1(name), left, top, width, height, multiLine);
        t->SetText(texto);
        t->TabIndex = tab++;
        return t;
    };
    const auto etiqueta = [&](const char* name, int left, int top, int width, const QString& caption,
                              int height = 500) {
        auto* l = New<kv::Label>(QString::fromLatin1(name), left, top, width, height);
        l->SetWordWrap(true);
        l->SetCaption(caption);
        l->TabIndex = tab++;
        return l;
    };

    Text1 = caja("Text1", 500, 500, 3500, 495, QStringLiteral("Continúa la serie"));
    Text1->SetFont(kv::Arial(14.25));
    kv::EstiloInstrucciones(Text1);
    // The labels over the three boxes take two lines of the window's font,
    // which need 570 twips: they grow upwards from their designed top
    // (1500), their bottoms on the boxes. The boxes are 1000 twips wide as
    // designed, a few pixels short of the five digits of the largest start
    // value and current value (32767) and of the increment's sign and four
    // digits (+2184): they grow rightwards into the gaps between them.
    constexpr int TopEtiquetas = 1430, AltoEtiquetas = 570;
    Label1 = etiqueta("Label1", 450, TopEtiquetas, 1000, QStringLiteral("&Valor inicial"), AltoEtiquetas);
    Text2 = caja("Text2", 450, 2000, 1035, 495, QStringLiteral("0"));
    Text2->SetFont(numeros);
    Text2->Validate = [this](bool& cancel) { Text2_Validate(cancel); };
    Label4 = etiqueta("Label4", 1500, TopEtiquetas, 1000, QStringLiteral("Valor &Actual"), AltoEtiquetas);
    Text7 = caja("Text7", 1500, 2000, 1035, 495, QStringLiteral("0"));
    Text7->SetFont(numeros);
    Text7->SetLocked(true);
    Label2 = etiqueta("Label2", 2600, TopEtiquetas, 1000, QStringLiteral("&Incremento"), AltoEtiquetas);
    Label2->SetFont(kv::Arial(9.75));
    Text3 = caja("Text3", 2600, 2000, 1065, 495, QStringLiteral("+5"));
    Text3->SetFont(numeros);
    Text3->Validate = [this](bool& cancel) { Text3_Validate(cancel); };
    Label3 = etiqueta("Label3", 1500, 2850, 3000, QStringLiteral("&Siguiente valor"));
    Text5 = caja("Text5", 1500, 3350, 3000, 495, QString());
    Text5->SetFont(numeros);
    Text5->SetAlignment(kv::AlignCenter);
    Text5->KeyDown = [this](int& k, int s) { Text5_KeyDown(k, s); };
    Text5->KeyPress = [this](int& k) { Text5_KeyPress(k); };
    Text5->Pasted = [this] { BorraVeredicto(); };
    // Fifteen terms of five digits take five lines: the box grows by 170
    // twips, 80 upwards and 90 downwards, clear of the answer box above and
    // "&Hecho" below.
    Text4 = caja("Text4", 500, 3920, 3500, 1470, QString(), true);
    Text4->SetLocked(true);
    Text4->KeyDown = [this](int& k, int s) { Text4_KeyDown(k, s); };

    Command1 = kv::CreaBotonHecho(*this, {1500, 5500, 1500, 300, tab++});
    Command1->Click = [this] { Command1_Click(); };
    Text6 = caja("Text6", 500, 6000, 3500, 495, QString());
    kv::EstiloRespuesta(Text6);
    Text6->SetSpoken(true);
    // The captions of the three lower buttons wrap onto two lines, which
    // need 570 twips of height (500 designed): the row grows downwards.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {250, 6700, 1000, 570, tab}, kv::CaptionBorrar},
                              {1, {1500, 6700, 1000, 570, tab + 1}, kv::CaptionVerSolucion},
                              {2, {2750, 6700, 1000, 570, tab + 2}, QStringLiteral("&Nueva serie")}},
                             kv::Arial(9.75));
    tab += 3;
    Command2.Click = [this](int i) { Command2_Click(i); };
    tbResultados = caja("tbResultados", 750, 7500, 3000, 390, kv::ContadorRelleno(0, 0));
    tbResultados->SetLocked(true);
    tbResultados->SetBorderStyle(0);
}

void Form4::Form_Load()
{
    const QString aleatorios[3] = {QStringLiteral("&Aleatorio 1 - 10"), QStringLiteral("A&leatorio 11 - 20"),
                                   QStringLiteral("Al&eatorio 25, 50, 75...")};
    for (int i = 1; i <= IndiceAleatorio25; ++i)
        if (kv::MenuItem* m = MnuOpcIncrLis.Load(i))
            m->SetCaption(i < IndiceAleatorio1a10 ? QStringLiteral("&%1").arg(i + 1)
                                                  : aleatorios[i - IndiceAleatorio1a10]);
    MnuOpcIncrLis[IndiceAleatorio1a10]->SetChecked(true);

    static_cast<Serie&>(*this) = Serie();
    Contador.PonACero();
    kv::Randomize(kv::ClockSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    Command2_Click(2);
}

void Form4::MuestraComienzo()
{
    Text2->SetText(QString::number(ValorInicial));
    Text3->SetText(TextoIncremento(Incremento));
    Text7->SetText(QString::number(ValorActual));
    Text4->SetText(QString::number(ValorInicial) + QStringLiteral(" - "));
    Text5->SetText(QString());
    Text6->SetText(QString());
}

void Form4::Command1_Click()
{
    if (Terminada()) {
        kv::Beep();
        Text6->SetText(kSerieTerminada + u'.');
        Text5->SetFocus();
        return;
    }
    const int esperado = Siguiente();
    if (kv::Val(Text5->Text()) != esperado) {
        Text6->SetText(QStringLiteral("Valor incorrecto"));
        Text5->SetText(QString());
        Contador.Fallo();
    } else {
        Text6->SetText(QStringLiteral("Valor correcto"));
        Text4->SetText(Text4->Text() + QString::number(esperado) + QStringLiteral(" - "));
        Avanza();
        Text7->SetText(QString::number(ValorActual));
        Text5->SetText(QString());
        Contador.Acierto();
        if (Terminada())
            Text6->SetText(kSerieTerminada);
    }
    tbResultados->SetText(kv::ContadorRelleno(Contador));
    Text5->SetFocus();
}

void Form4::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Borrar"
        Text5->SetText(QString());
        Text5->SetFocus();
        break;
    case 1: // "&Ver solución": the series does not move on and nothing is counted
        if (Siguiente() < 0)
            Text6->SetText(kSerieTerminada);
        else
            Text5->SetText(QString::number(Siguiente()));
        break;
    case 2: // "&Nueva serie"
        Nueva(kv::CurrentRandom());
        MuestraComienzo();
        Text2->SetFocus();
        Contador.NuevoEjercicio();
        break;
    default:
        break;
    }
}

void Form4::MnuOpcIncrLis_Click(int Index)
{
    MnuOpcIncrLis.CheckOnly(Index);
    IndiceIncremento = std::int16_t(Index);
    Command2_Click(2);
}

void Form4::MnuOpcSer_Click()
{
    SerieAscendente = !SerieAscendente;
    MuestraDireccion();
    Command2_Click(2);
}

void Form4::MuestraDireccion()
{
    // The check mark stays whatever the caption says.
    MnuOpcSer->SetCaption(SerieAscendente ? QStringLiteral("&Ascendente") : QStringLiteral("&Descendente"));
}

void Form4::Reanuda(Tecleo tecleo)
{
    if (tecleo == Tecleo::Corregido)
        Text2->SetText(QString::number(ValorInicial));
    Text7->SetText(QString::number(ValorActual));
    Text4->SetText(QString::number(ValorInicial) + QStringLiteral(" - "));
    Text6->SetText(QString());
    Text5->SetFocus();
}

// A refused value: the message, the box's value again, and the focus stays.
// The message box takes the focus from the window while it is open; the flag
// keeps a validation from starting inside another one.
void Form4::Rechaza(kv::TextBox* caja, const QString& anterior, bool& Cancel)
{
    validando_ = true;
    kv::MsgBox(QStringLiteral("valor incorrecto"), kv::mb::OKOnly);
    validando_ = false;
    caja->SetText(anterior);
    Cancel = true;
}

void Form4::Text2_Validate(bool& Cancel)
{
    if (validando_)
        return;
    const Tecleo tecleo = TecleaValorInicial(kv::Val(Text2->Text()));
    if (tecleo == Tecleo::SinCambio)
        return;
    if (tecleo == Tecleo::Incorrecto) {
        Rechaza(Text2, QString::number(ValorInicial), Cancel);
        return;
    }
    Reanuda(tecleo);
}

void Form4::Text3_Validate(bool& Cancel)
{
    if (validando_)
        return;
    const Tecleo tecleo = TecleaIncremento(kv::Val(Text3->Text()));
    if (tecleo == Tecleo::SinCambio)
        return;
    if (tecleo == Tecleo::Incorrecto) {
        Rechaza(Text3, TextoIncremento(Incremento), Cancel);
        return;
    }
    Text3->SetText(TextoIncremento(Incremento));
    Reanuda(tecleo);
    MuestraDireccion();
}

void Form4::Text4_KeyDown(int&, int)
{
    Text5->SetFocus();
}

void Form4::Text5_KeyDown(int&, int)
{
    BorraVeredicto();
}

void Form4::BorraVeredicto()
{
    Text6->SetText(QString());
}

void Form4::Text5_KeyPress(int& KeyAscii)
{
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void Form4::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori2
