/*
 * FRMCombi shows an expression drawn by Combinada and checks the typed value against its
 * Resultado. Form_Load seeds the random source, colours the buttons, fills Signos from
 * SignosCombinadas and draws the first expression. GeneraCombinada writes the expression both into
 * the locked TBOperación and into TBCálculos, which the player can edit. Command1 writes only a
 * verdict, with no counters kept. Command2 draws again, clears the answer or shows it.
 */
#include "kalvori3/operacionescombinadas.h"

#include "common/core/numbers.h"
#include "common/exercise.h"

namespace kalvori3 {

FRMCombi::FRMCombi(kv::Program& program) : Form(program) {}

void FRMCombi::Design()
{
    SetCaption(QStringLiteral("Operaciones combinadas "));
    // Wide enough for the instruction box (7600 twips).
    SetClientSize(7600, 6090);
    SetFont(kv::DesignFont(QStringLiteral("Arial"), 14.25));
    const QFont courier = kv::DesignFont(QStringLiteral("Courier New"), 14.25, true);

    TBInfo = New<kv::TextBox>(QStringLiteral("TBInfo"), 0, 25, 7600, 465);
    kv::EstiloInstrucciones(TBInfo);
    TBInfo->SetFont(kv::DesignFont(QStringLiteral("Arial Narrow"), 14.25, true));
    TBInfo->SetText(QStringLiteral("Resuelva la operación siguiendo las reglas de precedencia"));
    TBInfo->TabIndex = 0;

    TBOperación = New<kv::TextBox>(QStringLiteral("TBOperación"), 800, 700, 6000, 465);
    TBOperación->SetLocked(true);
    TBOperación->SetAlignment(kv::AlignCenter);
    TBOperación->SetFont(courier);
    TBOperación->SetToolTipText(QStringLiteral("Operación a realizar"));
    TBOperación->TabIndex = 1;

    Label1 = New<kv::Label>(QStringLiteral("Label1"), 3300, 1400, 1000, 400);
    Label1->SetCaption(QStringLiteral("&Resultado"));
    Label1->SetAlignment(kv::AlignCenter);
    Label1->SetFont(kv::DesignFont(QStringLiteral("Arial Narrow"), 12, true));
    Label1->TabIndex = 2;

    TBResultado = New<kv::TextBox>(QStringLiteral("TBResultado"), 3300, 1800, 1000, 800);
    TBResultado->SetAlignment(kv::AlignCenter);
    TBResultado->SetFont(kv::DesignFont(QStringLiteral("Courier New"), 15.75, true));
    TBResultado->SetToolTipText(QStringLiteral("Operación a realizar"));
    TBResultado->TabIndex = 3;

    Command1 = kv::CreaBotonHecho(*this, {2800, 3300, 2000, 495, 4});
    Command1->Click = [this] { Command1_Click(); };

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 2300, 4000, 3000, 500);
    kv::EstiloRespuesta(Text1);
    Text1->TabIndex = 5;

    // Index 1, Borrar, sits on the left, 0, Continuar, in the middle and 2 on the right, with its
    // caption given here as "&Ver Solución".
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{1, {400, 4700, 2000, 500, 6}},
                              {0, {2800, 4700, 2000, 500, 7}},
                              {2, {5200, 4700, 2000, 500, 8}, QStringLiteral("&Ver Solución")}});
    Command2.Click = [this](int i) { Command2_Click(i); };

    // As wide as the expression above it, so that the longest one fits.
    TBCálculos = New<kv::TextBox>(QStringLiteral("TBCálculos"), 800, 5600, 6000, 465);
    TBCálculos->SetAlignment(kv::AlignCenter);
    TBCálculos->SetFont(courier);
    TBCálculos->SetToolTipText(QStringLiteral("Haga aquí sus cálculos"));
    TBCálculos->TabIndex = 9;
}

void FRMCombi::Form_Load()
{
    kv::Randomize(kv::TimerSeconds());
    kv::ColoreaBotones(Command1, Command2);
    // Signos is emptied before it is refilled, so loading the window again doesn't append the
    // signs twice.
    Signos.clear();
    for (const std::string& s : SignosCombinadas)
        Signos << QString::fromStdString(s);
    GeneraCombinada();
}

void FRMCombi::GeneraCombinada()
{
    Ejercicio = Combinada::Sortea(kv::CurrentRandom());
    const QString texto = QString::fromStdString(Ejercicio.Texto());
    TBOperación->SetText(texto);
    // The scratch box starts as a copy of the expression, so the player can edit it while
    // TBOperación stays intact.
    TBCálculos->SetText(texto);
}

void FRMCombi::Command1_Click()
{
    // The typed text goes through kv::Val and is compared with Resultado, for example "12" against
    // 12 gives the right answer.
    Text1->SetText(kv::Val(TBResultado->Text()) == Resultado() ? QStringLiteral("Resultado correcto")
                                                              : QStringLiteral("Resultado incorrecto"));
}

void FRMCombi::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar": the answer and the verdict stay until changed
        GeneraCombinada();
        break;
    case 1: // "&Borrar"
        TBResultado->SetText(QString());
        break;
    case 2: // "&Ver Solución"
        // Only the answer box is filled; the verdict in Text1 stays as it was.
        TBResultado->SetText(QString::number(Resultado()));
        break;
    default:
        break;
    }
}

} // namespace kalvori3
