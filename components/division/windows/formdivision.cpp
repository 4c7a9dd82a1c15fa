#include "components/division/windows/formdivision.h"

#include "common/core/contadores.h"
#include "common/exercise.h"
#include "common/keys.h"
#include "components/division/core/entrada.h"

namespace kv::division {

namespace {

const QString kTitulo = QStringLiteral("DIVISIONES");
const QString kDividendo = QStringLiteral("Dividendo");
const QString kVerSolucion = QStringLiteral("&Ver solucióm");

// The divisor's box and the corner lines around it.
constexpr int kDivisorLeft = 2600;
constexpr int kDivisorTop = 500;
constexpr int kCocienteTop = 935;
constexpr int kCajaWidth = 2100;
constexpr int kCajaHeight = 435;

QFont FuenteNumeros()
{
    return DesignFont(QStringLiteral("Courier New"), 14.25);
}

} // namespace

FormDivision::FormDivision(Program& program) : Form(program) {}

// ------------------------------------------------------------------ design

void FormDivision::Design()
{
    SetCaption(kTitulo);

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    const struct {
        QPointer<MenuItem>& item;
        MenuArray& lista;
        const char* name;
        QString caption;
        QString primero;
        void (FormDivision::*click)(int);
    } listas[3] = {
        {MnuOpcDiv, MnuOpcDivLis, "MnuOpcDiv", QStringLiteral("&Cifras del dividendo"), QStringLiteral("&1"),
         &FormDivision::MnuOpcDivLis_Click},
        {MnuOpcDis, MnuOpcDisLis, "MnuOpcDis", QStringLiteral("C&ifras del divisor"), QStringLiteral("&1"),
         &FormDivision::MnuOpcDisLis_Click},
        {MnuOpcDec, MnuOpcDecLis, "MnuOpcDec", QStringLiteral("&Decimales del cociente"), QStringLiteral("&0"),
         &FormDivision::MnuOpcDecLis_Click},
    };
    for (const auto& l : listas) {
        l.item = NewItem(MnuOpc, QString::fromLatin1(l.name), l.caption);
        l.lista.Name = QString::fromLatin1(l.name) + QStringLiteral("Lis");
        l.lista.Add(0, l.item, l.primero);
        l.lista.Click = [this, click = l.click](int i) { (this->*click)(i); };
    }
    MnuOpcRes = NewItem(MnuOpc, QStringLiteral("MnuOpcRes"), QStringLiteral("&Restas intermedias"));
    MnuOpcRes->Click = [this] { MnuOpcRes_Click(); };
    MnuOpcFor = NewItem(MnuOpc, QStringLiteral("MnuOpcFor"), QStringLiteral("&Forzar ceros en el cociente"));
    MnuOpcFor->Click = [this] { MnuOpcFor_Click(); };
    MnuOpcInt = NewItem(MnuOpc, QStringLiteral("MnuOpcInt"), QStringLiteral("I&ntroducir dividendo"), QStringLiteral("F2"));
    MnuOpcInt->Click = [this] { MnuOpcInt_Click(); };
    MnuOpcInd = NewItem(MnuOpc, QStringLiteral("MnuOpcInd"), QStringLiteral("In&troducir divisor"), QStringLiteral("F3"));
    MnuOpcInd->Click = [this] { MnuOpcInd_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir (Alt - F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };
    SetClientSize(5385, 7305);

    // The grid's width and left edge follow the division (ColocaRejilla).
    Text1 = New<RejillaTexto>(QStringLiteral("Text1"), 0, kDivisorTop, 0, 6675);
    Text1->TabIndex = 0;
    Text1->GotFocus = [this] { Text1_GotFocus(); };
    Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
    Text1->KeyPress = [this](int& k) { Text1_KeyPress(k); };

    Text2 = New<TextBox>(QStringLiteral("Text2"), kDivisorLeft, kDivisorTop, kCajaWidth, kCajaHeight, true);
    Text2->SetLocked(true);
    Text2->SetFont(FuenteNumeros());
    Text2->TabIndex = 1;
    Text2->GotFocus = [this] { Text2_GotFocus(); };

    Text3 = New<TextBox>(QStringLiteral("Text3"), kDivisorLeft, kCocienteTop, kCajaWidth, kCajaHeight);
    Text3->SetFont(FuenteNumeros());
    Text3->TabIndex = 2;
    Text3->GotFocus = [this] { Text3_GotFocus(); };
    Text3->KeyPress = [this](int& k) { Text3_KeyPress(k); };

    Line1 = New<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->SetPoints(kDivisorLeft, kDivisorTop, kDivisorLeft, kCocienteTop);
    Line2 = New<Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
    Line2->SetPoints(kDivisorLeft, kCocienteTop, kDivisorLeft + kCajaWidth, kCocienteTop);

    Command1 = CreaBotonHecho(*this, {3000, 2000, 2000, 495, 3});
    Command1->Click = [this] { Command1_Click(); };

    Text4 = New<TextBox>(QStringLiteral("Text4"), 3000, 2500, 2000, 495);
    EstiloRespuesta(Text4);
    Text4->TabIndex = 4;
    Text4->SetTabStop(false);

    CreaBotonesEjercicio(*this, Command2,
                         {{0, {3000, 3000, 2000, 495, 5}},
                          {1, {3000, 3500, 2000, 495, 6}},
                          {2, {3000, 4000, 2000, 495, 7}, kVerSolucion}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    TbResultados = New<TextBox>(QStringLiteral("TbResultados"), 3000, 6700, 2000, 500);
    TbResultados->SetLocked(true);
    TbResultados->SetAlignment(AlignCenter);
    TbResultados->SetText(ContadorRelleno(0, 0));
    TbResultados->TabIndex = 8;
    TbResultados->SetTabStop(false);

    // The corner lines lie beneath the boxes they touch.
    Line1->ZOrder(1);
    Line2->ZOrder(1);
}

// ------------------------------------------------------------- exercise

void FormDivision::Form_Load()
{
    Contador.PonACero();
    Contador.NuevoEjercicio();
    for (int i = 1; i < MaxCifras; ++i) {
        if (MenuItem* m = MnuOpcDivLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
        if (MenuItem* m = MnuOpcDisLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i + 1));
    }
    for (int i = 1; i <= 5; ++i)
        if (MenuItem* m = MnuOpcDecLis.Load(i))
            m->SetCaption(QStringLiteral("&%1").arg(i));
    MarcaSolo(MnuOpcDivLis, 1);
    MarcaSolo(MnuOpcDisLis, 0);
    MarcaSolo(MnuOpcDecLis, 0);
    CifrasDividendo = 2;
    CifrasDivisor = 1;
    DecimalesCociente = 0;
    RestasIntermedias = false;
    ForzarCeros = false;
    MnuOpcRes->SetChecked(false);
    MnuOpcFor->SetChecked(false);
    Randomize(ClockSeed(Time()));
    ColoreaBotones(Command1, Command2);
    GeneraDivision();
}

FormaDivision FormDivision::Forma() const
{
    return FormaDivision{CifrasDividendo, 0, DecimalesCociente};
}

QString FormDivision::RejillaNueva() const
{
    return RejillaInicial(QString::number(Dividendo));
}

void FormDivision::ColocaRejilla()
{
    AnchoFila = std::int16_t(Forma().AnchoFila());
    const int ancho = AnchoFila * RejillaTexto::kAnchoCeldaTwips;
    Text1->SetAncho(AnchoFila);
    Text1->SetWidth(ancho);
    Text1->SetLeft(kDivisorLeft - ancho - 5);
}

void FormDivision::GeneraDivision()
{
    const Operandos o = SorteaDivision(CurrentRandom(), CifrasDividendo, CifrasDivisor, ForzarCeros);
    Dividendo = o.Dividendo;
    Divisor = o.Divisor;
    Text1->SetText(RejillaNueva());
    ColocaRejilla();
    Text2->SetText(QString::number(Divisor));
    Text3->SetText(QString());
    Text4->SetText(TextoOperacion(Dividendo, Divisor));
}

void FormDivision::ResuelveDivision()
{
    QString rejilla = Text1->Text();
    const QString cociente = division::ResuelveDivision(rejilla, Forma(), Divisor, RestasIntermedias, Coma);
    Text1->SetText(rejilla);
    Text3->SetText(Text3->Text() + cociente);
}

void FormDivision::EscribeEnPosicion(const QString& texto, int columna, int fila)
{
    QString rejilla = Text1->Text();
    division::EscribeEnPosicion(rejilla, AnchoFila, texto, columna, fila, Coma);
    Text1->SetText(rejilla);
}

// ------------------------------------------------------------ typed numbers

void FormDivision::IntroduceDividendo()
{
    const QString respuesta = InputBox(QString(), QStringLiteral("Introducir dividendo"), QString::number(Dividendo));
    if (!IsLoaded())
        return;
    const NumeroIntroducido n = LeeNumeroIntroducido(respuesta);
    if (n.Resultado == NumeroIntroducido::Estado::DemasiadoGrande)
        MsgBox(MensajeDemasiadoGrande(), mb::OKOnly);
    if (n.Resultado != NumeroIntroducido::Estado::Aceptado)
        return;
    Dividendo = n.Valor;
    Text1->SetText(RejillaNueva());
    CifrasDividendo = std::int16_t(n.Cifras);
    MarcaSolo(MnuOpcDivLis, CifrasDividendo - 1);
    ColocaRejilla();
    Text4->SetText(TextoOperacion(Dividendo, Divisor));
}

void FormDivision::IntroduceDivisor()
{
    const QString respuesta = InputBox(QString(), QStringLiteral("Introducir divisor"), QString::number(Divisor));
    if (!IsLoaded())
        return;
    const NumeroIntroducido n = LeeNumeroIntroducido(respuesta);
    if (n.Resultado == NumeroIntroducido::Estado::DemasiadoGrande)
        MsgBox(MensajeDemasiadoGrande(), mb::OKOnly);
    if (n.Resultado != NumeroIntroducido::Estado::Aceptado)
        return;
    Divisor = n.Valor;
    Text2->SetText(QString::number(Divisor));
    CifrasDivisor = std::int16_t(n.Cifras);
    MarcaSolo(MnuOpcDisLis, CifrasDivisor - 1);
    Text4->SetText(TextoOperacion(Dividendo, Divisor));
}

// --------------------------------------------------------------- buttons

void FormDivision::Command1_Click()
{
    const Veredicto v =
        CompruebaDivision(Text1->Text(), AnchoFila, Text3->Text(), Dividendo, Divisor, DecimalesCociente);
    if (v == Veredicto::FaltanDecimales) {
        MsgBox(MensajeFaltanDecimales(DecimalesCociente), mb::OKOnly | mb::Information, QStringLiteral("Atención"));
        return;
    }
    if (v == Veredicto::Correcto) {
        Text4->SetText(QStringLiteral("resultado correcto"));
        Command2[0]->SetFocus();
        Contador.Acierto();
    } else {
        Text4->SetText(QStringLiteral("Resultado incorrecto"));
        Contador.Fallo();
    }
    TbResultados->SetText(ContadorRelleno(Contador));
}

void FormDivision::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        GeneraDivision();
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        Text3->SetText(QString());
        Text1->SetText(RejillaNueva());
        Text3->SetFocus();
        break;
    case 2: // "&Ver solucióm"
        Text3->SetText(QString());
        Text4->SetText(QString());
        ResuelveDivision();
        Contador.TerminaEjercicio();
        Text1->SetFocus();
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------- menus

void FormDivision::MarcaSolo(const MenuArray& lista, int indice)
{
    for (int i = lista.LBound(); i <= lista.UBound(); ++i)
        if (MenuItem* m = lista[i])
            m->SetChecked(i == indice);
}

void FormDivision::MnuOpcDivLis_Click(int Index)
{
    MarcaSolo(MnuOpcDivLis, Index);
    CifrasDividendo = std::int16_t(Index + 1);
    GeneraDivision();
}

void FormDivision::MnuOpcDisLis_Click(int Index)
{
    MarcaSolo(MnuOpcDisLis, Index);
    CifrasDivisor = std::int16_t(Index + 1);
    GeneraDivision();
}

void FormDivision::MnuOpcDecLis_Click(int Index)
{
    MarcaSolo(MnuOpcDecLis, Index);
    DecimalesCociente = std::int16_t(Index);
    GeneraDivision();
}

void FormDivision::MnuOpcRes_Click()
{
    RestasIntermedias = !RestasIntermedias;
    MnuOpcRes->SetChecked(RestasIntermedias);
    GeneraDivision();
}

void FormDivision::MnuOpcFor_Click()
{
    ForzarCeros = !ForzarCeros;
    MnuOpcFor->SetChecked(ForzarCeros);
    GeneraDivision();
}

void FormDivision::MnuOpcSal_Click()
{
    Salir(*this);
}

// ----------------------------------------------------------- focus and keys

void FormDivision::Text1_GotFocus()
{
    // While the box shows the operation nothing changes; otherwise the
    // message always differs from what was there, so that it is read out.
    if (Text4->Text().contains(u'÷'))
        return;
    Text4->SetText(Text4->Text() == kDividendo ? QStringLiteral(" ") + kDividendo : kDividendo);
    Text4->Highlight();
}

void FormDivision::Text1_KeyDown(int& KeyCode, int)
{
    // Delete then erases nothing; Enter and Backspace type a blank.
    if (KeyCode == keys::Return || KeyCode == keys::Delete || KeyCode == keys::Back)
        KeyCode = keys::Space;
}

void FormDivision::Text1_KeyPress(int& KeyAscii)
{
    // The dividend's row cannot be changed.
    if (Text1->SelStart() < AnchoFila) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == ascii::Return || KeyAscii == '.' || KeyAscii == ascii::Back)
        KeyAscii = ' ';
}

void FormDivision::Text2_GotFocus()
{
    Text4->SetText(QStringLiteral("Divisor"));
}

void FormDivision::Text3_GotFocus()
{
    Text4->SetText(QStringLiteral("Cociente"));
}

void FormDivision::Text3_KeyPress(int& KeyAscii)
{
    EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kv::division
