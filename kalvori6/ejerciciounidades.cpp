/*
 * Builds the parts that the unit windows share: the Opciones menu, a fixed column of controls and
 * the judging of an answer. DisenaSalir adds its item to the menu that DisenaMenuTrabajar creates,
 * so DisenaMenuTrabajar must run first. Marcadas reads the magnitude checks in the form a
 * BolsaUnidades takes. Juzga updates Contador, the verdict and the focus after Hecho.
 */
#include "kalvori6/ejerciciounidades.h"

#include "common/exercise.h"

namespace kalvori6 {

namespace {
constexpr int AnchoVentana = 6000;
constexpr int Margin = 500;
// Every box is 5000 wide, which leaves the 500 margin on both sides of the 6000-wide client area.
constexpr int BoxWidth = AnchoVentana - 2 * Margin;
} // namespace

VentanaUnidades::VentanaUnidades(kv::Program& program) : Form(program)
{
    MnuOpcTraLis.Name = QStringLiteral("MnuOpcTraLis");
}

void VentanaUnidades::DisenaMenuTrabajar()
{
    MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
    MnuOpcTra = NewItem(MnuOpc, QStringLiteral("MnuOpcTra"), QStringLiteral("&Trabajar"));
}

void VentanaUnidades::DisenaSalir()
{
    MnuOpcSal = NewItem(MnuOpc, QStringLiteral("MnuOpcSal"), QStringLiteral("&Salir Alt-F4"));
    MnuOpcSal->Click = [this] { MnuOpcSal_Click(); };
}

void VentanaUnidades::DisenaControles(const QString& caption, const QString& texto1, const QString& label1,
                                      const QString& label2)
{
    const auto Arial = [](double points) { return kv::DesignFont(QStringLiteral("Arial"), points); };
    SetCaption(caption);
    SetClientSize(AnchoVentana, 6000);

    // Tab indices run from 0 to 10, top to bottom, with the three exercise buttons at 6 to 8.
    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), Margin, 300, BoxWidth, 495);
    Text1->SetText(texto1);
    kv::EstiloInstrucciones(Text1);
    Text1->SetTabStop(false);
    Text1->SetFont(Arial(9.75));
    Text1->TabIndex = 0;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), Margin, 1000, BoxWidth, 300);
    Label1->SetCaption(label1);
    Label1->SetFont(Arial(9.75));
    // Each label stands just before its box in tab order: its access key
    // takes the focus there.
    Label1->TabIndex = 1;
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), Margin, 1300, BoxWidth, 495);
    Text2->SetLocked(true);
    // The box is locked, yet its selection stays visible when the focus moves on.
    Text2->SetHideSelection(false);
    Text2->SetFont(Arial(12));
    Text2->TabIndex = 2;

    Label2 = New<kv::Label>(QStringLiteral("Label2"), Margin, 2000, BoxWidth, 300);
    Label2->SetCaption(label2);
    Label2->SetFont(Arial(9.75));
    Label2->TabIndex = 3;
    Text3 = New<kv::TextBox>(QStringLiteral("Text3"), Margin, 2300, BoxWidth, 495);
    Text3->SetFont(Arial(12));
    Text3->TabIndex = 4;

    Command1 = kv::CreaBotonHecho(*this, {2000, 3000, 2000, 495, 5}, Arial(9.75));
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {Margin, 3700, 1600, 495, 6}},
                              {1, {2200, 3700, 1600, 495, 7}},
                              {2, {3900, 3700, 1600, 495, 8}}},
                             Arial(9.75));

    Text4 = New<kv::TextBox>(QStringLiteral("Text4"), Margin, 4400, BoxWidth, 495);
    kv::EstiloRespuesta(Text4);
    Text4->SetFont(Arial(12));
    Text4->TabIndex = 9;

    Text5 = New<kv::TextBox>(QStringLiteral("Text5"), Margin, 5100, BoxWidth, 495);
    Text5->SetText(kv::ContadorPuntoComa(0, 0));
    Text5->SetLocked(true);
    Text5->SetAlignment(kv::AlignCenter);
    Text5->SetFont(Arial(9.75));
    Text5->TabIndex = 10;
}

BolsaUnidades::Marcas VentanaUnidades::Marcadas(int cuantas) const
{
    BolsaUnidades::Marcas marcas;
    for (int i = 0; i < cuantas; ++i) {
        const kv::MenuItem* item = MnuOpcTraLis[i];
        // An index with no menu item counts as unchecked, so the result always has cuantas
        // entries.
        marcas.push_back(item && item->Checked());
    }
    return marcas;
}

void VentanaUnidades::Juzga(bool correcta)
{
    if (correcta) {
        Contador.Acierto();
        Text4->SetText(QStringLiteral("Respuesta correcta"));
        kv::Resalta(Text4);
        // A right answer sends the focus to the first exercise button. A wrong one empties the
        // answer box and returns the focus to it.
        Command2[0]->SetFocus();
    } else {
        Contador.Fallo();
        Text4->SetText(QStringLiteral("Respuesta incorrecta"));
        kv::Resalta(Text4);
        Text3->SetText(QString());
        Text3->SetFocus();
    }
    // The counter line is refreshed in both cases, after Contador has changed.
    Text5->SetText(kv::ContadorPuntoComa(Contador));
}

void VentanaUnidades::MnuOpcSal_Click()
{
    kv::Salir(*this);
}

} // namespace kalvori6
