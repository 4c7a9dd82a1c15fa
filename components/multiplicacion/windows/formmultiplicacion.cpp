#include "components/multiplicacion/windows/formmultiplicacion.h"

#include "common/exercise.h"
#include "common/keys.h"
#include "components/multiplicacion/core/escritura.h"
#include "components/multiplicacion/core/factor_introducido.h"
#include "components/multiplicacion/core/selector_cifras.h"
#include "components/multiplicacion/windows/dialogotablas.h"

#include <limits>

namespace kv::multiplicacion {

namespace {

const QString kTitulo = QStringLiteral("Multiplicaciones");

QFont FuenteNumeros()
{
    return DesignFont(QStringLiteral("Courier New"), 15.75);
}

} // namespace

FormMultiplicacion::FormMultiplicacion(Program& program, OpcionesMultiplicacion inicio)
    : Form(program), Opciones(inicio), inicio_(std::move(inicio))
{
}

// ------------------------------------------------------------------ design

void FormMultiplicacion::Design()
{
    SetCaption(kTitulo);
    // No control box: the window closes through its menu or Alt+F4, which
    // it handles itself (it sees every key first).
    SetControlBox(false);
    KeyPreview = true;

    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    DisenaMenusCifras();
    MnuOpcSel = NewItem(MnuOpc, QStringLiteral("MnuOpcSel"), QStringLiteral("&Selección de cifras factor2"));
    MnuOpcSelLis.Name = QStringLiteral("MnuOpcSelLis");
    MnuOpcSelLis.Add(0, MnuOpcSel, QStringLiteral("&Cualquiera"))->SetChecked(true);
    MnuOpcSelLis.Add(1, MnuOpcSel, QStringLiteral("&Seleccionar ()..."));
    MnuOpcSelLis.Click = [this](int i) { MnuOpcSelLis_Click(i); };
    MnuOpcOcu = NewItem(MnuOpc, QStringLiteral("MnuOpcOcu"), QStringLiteral("&Ocultar ceros intermedios (No)"));
    MnuOpcOcu->Click = [this] { MnuOpcOcu_Click(); };
    MnuOpcIn1 = NewItem(MnuOpc, QStringLiteral("MnuOpcIn1"), QStringLiteral("I&ntroducir factor 1"), QStringLiteral("F2"));
    MnuOpcIn1->Click = [this] { MnuOpcIn1_Click(); };
    MnuOpcIn2 = NewItem(MnuOpc, QStringLiteral("MnuOpcIn2"), QStringLiteral("In&troducir factor 2"), QStringLiteral("F3"));
    MnuOpcIn2->Click = [this] { MnuOpcIn2_Click(); };
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("S&alir (Alt-F4)"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };

    SetClientSize(10800, 7800);
    SetWindowState(Maximized);

    TbTítulo = New<TextBox>(QStringLiteral("TbTítulo"), 475, 785, 4050, 400);
    TbTítulo->SetLocked(true);
    TbTítulo->SetAlignment(AlignCenter);
    TbTítulo->SetFont(DesignFont(QStringLiteral("MS Sans Serif"), 11.25, true));
    TbTítulo->SetText(QStringLiteral("Realiza la siguiente operación"));
    TbTítulo->TabIndex = 0;

    for (int i = 0; i < 2; ++i) {
        TextBox* f = TbFactor.Add(i, New<TextBox>(QStringLiteral("TbFactor"), 1250, 1600 + 500 * i, 3000, 500));
        f->SetLocked(true);
        f->SetAlignment(AlignRight);
        f->SetFont(FuenteNumeros());
        f->TabIndex = 1 + i;
    }
    TbFactor.KeyPress = [this](int i, int& k) { TbFactor_KeyPress(i, k); };

    // The sign is written in the second factor's box.
    LabX = New<Label>(QStringLiteral("LabX"), 750, 2100, 500, 500);
    LabX->SetCaption(QStringLiteral("&X"));
    LabX->SetVisible(false);

    Line1 = New<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->SetBorderWidth(5);
    Line1->SetPoints(500, 2600, 4000, 2600);

    TextBox* fila = TbParcial.Add(0, New<TextBox>(QStringLiteral("TbParcial"), FilasLeft, FilasTop, FilasWidth, 500));
    fila->SetAlignment(AlignRight);
    fila->SetFont(FuenteNumeros());
    fila->TabIndex = 3;
    TbParcial.KeyDown = [this](int i, int& k, int s) { TbParcial_KeyDown(i, k, s); };
    TbParcial.KeyPress = [this](int i, int& k) { TbParcial_KeyPress(i, k); };
    TbParcial.KeyUp = [this](int i, int& k, int s) { TbParcial_KeyUp(i, k, s); };
    TbParcial.Change = [this](int i) { TbParcial_Change(i); };

    const int y = FilasTop + 500;
    Line2 = New<Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
    Line2->SetBorderWidth(5);
    Line2->SetPoints(500, y, 3500, y);

    labIgual = New<Label>(QStringLiteral("labIgual"), 500, y, 250, 500);
    labIgual->SetCaption(QStringLiteral("="));
    labIgual->SetForeColor(colors::ButtonFace);
    labIgual->TabIndex = 4;

    TBResultado = New<TextBox>(QStringLiteral("TBResultado"), FilasLeft, y, FilasWidth, 500);
    TBResultado->SetAlignment(AlignRight);
    TBResultado->SetFont(FuenteNumeros());
    TBResultado->TabIndex = 5;
    TBResultado->KeyUp = [this](int& k, int s) { TBResultado_KeyUp(k, s); };
    TBResultado->Change = [this] { TBResultado_Change(); };

    Command1 = CreaBotonHecho(*this, {8250, 1100, 1500, 495, 6});
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<TextBox>(QStringLiteral("Text1"), 7500, 1600, 3000, 500);
    EstiloRespuesta(Text1);
    Text1->TabIndex = 7;

    CreaBotonesEjercicio(*this, Command2,
                         {{0, {8250, 2100, 1500, 500, 8}}, {1, {7500, 2600, 1500, 500, 9}}, {2, {9000, 2600, 1500, 500, 10}}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    Text2 = New<TextBox>(QStringLiteral("Text2"), 5000, 7000, 3000, 495);
    Text2->SetLocked(true);
    Text2->SetText(ContadorRelleno(0, 0));
    Text2->TabIndex = 11;

    // Lines and labels lie beneath the boxes they touch.
    for (Control* c : std::initializer_list<Control*>{LabX, Line1, Line2, labIgual})
        c->ZOrder(1);
}

void FormMultiplicacion::DisenaMenusCifras()
{
    const struct {
        QPointer<MenuItem>& item;
        MenuArray& lista;
        const char* name;
        QString caption;
        void (FormMultiplicacion::*click)(int);
    } menus[2] = {
        {MnuOpcCi1, MnuOpcCi1Lis, "MnuOpcCi1", QStringLiteral("&Cifras factor 1"), &FormMultiplicacion::MnuOpcCi1Lis_Click},
        {MnuOpcCi2, MnuOpcCi2Lis, "MnuOpcCi2", QStringLiteral("C&ifras factor 2"), &FormMultiplicacion::MnuOpcCi2Lis_Click},
    };
    for (const auto& m : menus) {
        m.item = NewItem(MnuOpc, QString::fromLatin1(m.name), m.caption);
        m.lista.Name = QString::fromLatin1(m.name) + QStringLiteral("Lis");
        m.lista.Add(0, m.item, QStringLiteral("&1"));
        m.lista.Click = [this, click = m.click](int i) { (this->*click)(i); };
    }
}

// ------------------------------------------------------------- exercise

void FormMultiplicacion::Form_Load()
{
    Contador = ContadorEjercicios();
    for (int i = 1; i <= 9; ++i) {
        const QString caption = QStringLiteral("&") + QString::number(i + 1);
        if (MenuItem* m = MnuOpcCi1Lis.Load(i))
            m->SetCaption(caption);
        if (MenuItem* m = MnuOpcCi2Lis.Load(i))
            m->SetCaption(caption);
    }
    // Every setting starts again except the digits picked in the dialog.
    // Zeros are shown, as the menu's design caption says.
    const QString elegidas = Opciones.CifrasElegidas;
    Opciones = inicio_;
    Opciones.CifrasElegidas = elegidas;
    MarcaSolo(MnuOpcCi1Lis, Opciones.CifrasFactor1 - 1);
    MarcaSolo(MnuOpcCi2Lis, Opciones.CifrasFactor2 - 1);
    Randomize(ClockSeed(Time()));
    ColoreaBotones(Command1, Command2);
    GeneraMultiplicacion();
}

void FormMultiplicacion::GeneraMultiplicacion()
{
    Ejercicio = Multiplicacion::Sortea(CurrentRandom(), Opciones);
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
}

void FormMultiplicacion::PreparaMultiplicacion()
{
    const int n = Ejercicio.NumeroFilas();
    for (int i = TbParcial.UBound(); i >= n && i > 0; --i)
        TbParcial.Unload(i);
    for (int i = TbParcial.Count(); i < n; ++i)
        TbParcial.Load(i);
    if (TbParcial.Count() != n)
        MsgBox(QStringLiteral("desajuste"), mb::OKOnly);

    for (int i : TbParcial.Indexes()) {
        TextBox* fila = TbParcial[i];
        fila->Move(FilasLeft, FilasTop + 500 * i, FilasWidth, 500);
        fila->SetVisible(true);
        fila->SetEnabled(true);
        fila->SetText(QString());
        fila->SetForeColor(colors::WindowText);
    }

    const int y = FilasTop + 500 * (TbParcial.UBound() + 1);
    Line2->SetY1(y);
    Line2->SetY2(y);
    TBResultado->SetTop(y);
    TBResultado->SetLeft(FilasLeft);
    TBResultado->SetWidth(FilasWidth);
    TBResultado->SetText(QString());
    TBResultado->SetForeColor(colors::WindowText);
    labIgual->SetTop(y);

    MueveAlFinalDelOrden({labIgual, TBResultado, Command1, Text1, Command2[0], Command2[1], Command2[2], Text2});
}

void FormMultiplicacion::EscribeFactores()
{
    const QString textos[2] = {Ejercicio.TextoFactor1(), Ejercicio.TextoFactor2()};
    for (int i = 0; i < 2; ++i) {
        if (TextBox* f = TbFactor[i]) {
            f->SetText(textos[i]);
            f->Highlight();
        }
    }
}

QStringList FormMultiplicacion::TextosFilas() const
{
    QStringList textos;
    for (int i = 0; i <= TbParcial.UBound(); ++i)
        textos << (TbParcial[i] ? TbParcial[i]->Text() : QString());
    return textos;
}

void FormMultiplicacion::MueveAlFinalDelOrden(std::initializer_list<Control*> ultimos)
{
    for (Control* c : ultimos)
        if (c)
            c->SetTabIndex(std::numeric_limits<int>::max());
}

void FormMultiplicacion::MarcaSolo(const MenuArray& lista, int indice)
{
    for (int i = lista.LBound(); i <= lista.UBound(); ++i)
        if (MenuItem* m = lista[i])
            m->SetChecked(i == indice);
}

// ------------------------------------------------------------------ keys

void FormMultiplicacion::Form_KeyDown(int& KeyCode, int Shift)
{
    if (EsAltF4(KeyCode, Shift))
        Unload();
}

void FormMultiplicacion::TbParcial_KeyDown(int Index, int& KeyCode, int)
{
    if (KeyCode != keys::Shift)
        return;
    if (TextBox* fila = TbParcial[Index])
        MuestraAyuda(fila->SelStart(), Index);
}

void FormMultiplicacion::TbParcial_KeyPress(int, int& KeyAscii)
{
    TeclaSinEfecto(KeyAscii);
}

void FormMultiplicacion::TbParcial_KeyUp(int Index, int& KeyCode, int Shift)
{
    if (EsAltF4(KeyCode, Shift)) {
        Unload();
        return;
    }
    TextBox* fila = TbParcial[Index];
    if (!fila)
        return;
    const int cursor = CursorTrasTeclaFila(fila->SelStart(), KeyCode);
    if (cursor != fila->SelStart())
        fila->SetSelStart(cursor);
}

void FormMultiplicacion::TbParcial_Change(int Index)
{
    // With one digit in the second factor its row is also the result.
    if (Index == 0 && Ejercicio.CopiaFilaEnResultado() && TbParcial[0] && TBResultado)
        TBResultado->SetText(TbParcial[0]->Text());
}

void FormMultiplicacion::TBResultado_KeyUp(int& KeyCode, int Shift)
{
    if (EsAltF4(KeyCode, Shift)) {
        Unload();
        return;
    }
    const int cursor = CursorTrasTeclaResultado(TBResultado->SelStart(), KeyCode);
    if (cursor != TBResultado->SelStart())
        TBResultado->SetSelStart(cursor);
}

void FormMultiplicacion::TBResultado_Change()
{
    TBResultado->SetAlignment(AlignRight);
}

void FormMultiplicacion::TbFactor_KeyPress(int, int&)
{
    if (TbParcial[0])
        TbParcial[0]->SetFocus();
}

void FormMultiplicacion::MuestraAyuda(int cursor, int fila)
{
    TextBox* caja = TbParcial[fila];
    if (!caja)
        return;
    if (const std::optional<QString> ayuda = Ejercicio.Ayuda(fila, caja->Text(), cursor))
        Text1->SetText(*ayuda);
}

// --------------------------------------------------------------- buttons

void FormMultiplicacion::Command1_Click()
{
    const ComprobacionMultiplicacion r = Ejercicio.Comprueba(TBResultado->Text(), TextosFilas());
    Text1->SetText(VeredictoMultiplicacion(Opciones.Tipo, r.correcto, Text1->Text()));
    if (r.correcto) {
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        if (!Contador.AciertoCabe()) {
            // The count of exercises is full: the check ends here and the
            // pupil is asked for the result again.
            MsgBox(QStringLiteral("el dato introducido  no es válido"), mb::OKOnly);
            TBResultado->SetText(QString());
            TBResultado->SetFocus();
            return;
        }
        Contador.Acierto();
    } else {
        Command2[2]->SetEnabled(true);
        TBResultado->SetForeColor(colors::Red);
        // Rows that match keep their colour: red from an earlier check stays.
        for (int i : r.filasErroneas)
            if (TextBox* fila = TbParcial[i])
                fila->SetForeColor(colors::Red);
        Contador.Fallo();
    }
    Text2->SetText(ContadorRelleno(Contador));
}

void FormMultiplicacion::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        GeneraMultiplicacion();
        Contador.NuevoEjercicio();
        TbParcial[0]->SetFocus();
        break;
    case 1: // "&Borrar"
        for (int i : TbParcial.Indexes()) {
            TbParcial[i]->SetText(QString());
            TbParcial[i]->SetForeColor(colors::WindowText);
        }
        TBResultado->SetText(QString());
        TBResultado->SetForeColor(colors::WindowText);
        TbParcial[0]->SetFocus();
        break;
    case 2: // "&Ver solución"
        TBResultado->SetText(Ejercicio.TextoSolucion());
        for (int i = 0; i < int(Ejercicio.Filas().size()); ++i)
            if (TextBox* fila = TbParcial[i])
                fila->SetText(Ejercicio.TextoFila(i));
        Command2[0]->SetEnabled(true);
        Command2[0]->SetFocus();
        Contador.TerminaEjercicio();
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------- menus

void FormMultiplicacion::MnuOpcCi1Lis_Click(int Index)
{
    MarcaSolo(MnuOpcCi1Lis, Index);
    Opciones.CifrasFactor1 = Index + 1;
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcCi2Lis_Click(int Index)
{
    MarcaSolo(MnuOpcCi2Lis, Index);
    Opciones.CifrasFactor2 = Index + 1;
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcSelLis_Click(int Index)
{
    if (Index == 1) {
        DialogoTablas& dialogo = DialogoCifras();
        dialogo.Show(Modal);
        if (!IsLoaded())
            return;
        AplicaSeleccionCifras(Opciones, 1, dialogo.TablasSeleccionadas());
    } else if (Index == 0) {
        AplicaSeleccionCifras(Opciones, 0, {});
    } else {
        return;
    }
    MnuOpcSelLis[0]->SetChecked(Opciones.CualquierCifra);
    MnuOpcSelLis[1]->SetChecked(!Opciones.CualquierCifra);
    MnuOpcSelLis[1]->SetCaption(TextoMenuSeleccionar(Opciones.CifrasElegidas));
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcOcu_Click()
{
    Opciones.OcultarCeros = !Opciones.OcultarCeros;
    MnuOpcOcu->SetCaption(TextoMenuOcultarCeros(Opciones.OcultarCeros));
    GeneraMultiplicacion();
}

void FormMultiplicacion::MnuOpcIn1_Click()
{
    const FactorIntroducido x =
        LeeFactorIntroducido(InputBox(QStringLiteral("Introduzca el primer factor de la multiplicación:"), kTitulo));
    if (!IsLoaded() || x.resultado == FactorIntroducido::Estado::Ignorado)
        return;
    if (x.resultado == FactorIntroducido::Estado::DemasiadoGrande) {
        MsgBox(MensajeFactorDemasiadoGrande(), mb::OKOnly);
        return;
    }
    Ejercicio = Multiplicacion(Opciones, x.valor, Ejercicio.Factor2());
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
    Command2[2]->SetEnabled(false);
}

void FormMultiplicacion::MnuOpcIn2_Click()
{
    const FactorIntroducido x =
        LeeFactorIntroducido(InputBox(QStringLiteral("Introduzca el segundo factor de la multiplicación:"), kTitulo));
    if (!IsLoaded() || x.resultado == FactorIntroducido::Estado::Ignorado)
        return;
    if (x.resultado == FactorIntroducido::Estado::DemasiadoGrande) {
        MsgBox(MensajeFactorDemasiadoGrande(), mb::OKOnly);
        return;
    }
    // A typed second factor is any number again, of its own length.
    MnuOpcSelLis[0]->SetChecked(true);
    MnuOpcSelLis[1]->SetChecked(false);
    Opciones.CualquierCifra = true;
    MarcaSolo(MnuOpcCi2Lis, x.cifras - 1);
    Opciones.CifrasFactor2 = x.cifras;
    Ejercicio = Multiplicacion(Opciones, Ejercicio.Factor1(), x.valor);
    PreparaMultiplicacion();
    EscribeFactores();
    Text1->SetText(QString());
}

void FormMultiplicacion::MnuOpcSal_Click()
{
    Salir(*this);
}

} // namespace kv::multiplicacion
