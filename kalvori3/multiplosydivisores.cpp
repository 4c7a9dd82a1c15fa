/*
 * FrmMultidivi asks for three different multiples of a number, or three of its divisors, from an
 * exercise drawn by EjercicioMultidivi. Form_Load seeds the random source, resets the counters and
 * draws the first exercise. Command1 reads the three answer boxes and lets Ejercicio judge them,
 * updating the verdict and the counters. Command2 draws the next exercise, clears the boxes or
 * shows a solution. Contador keeps the exercise and error counts until the next load.
 */
#include "kalvori3/multiplosydivisores.h"

#include "common/core/contadores.h"
#include "common/core/numbers.h"
#include "common/exercise.h"

namespace kalvori3 {

namespace {

// This window's own wording: "Ejercicios: N; Errores: M".
QString TextoContador(int ejercicios, int errores)
{
    // For example, TextoContador(3, 1) gives "Ejercicios: 3; Errores: 1".
    return QStringLiteral("Ejercicios: %1; Errores: %2").arg(ejercicios).arg(errores);
}

// The verdict, with a blank added when the box already shows it.
QString Alterna(const QString& veredicto, const QString& actual)
{
    // A repeated verdict toggles a trailing blank, so "Resultado correcto" becomes "Resultado
    // correcto " and then back, and the box's text changes each time.
    return actual == veredicto ? veredicto + u' ' : veredicto;
}

} // namespace

FrmMultidivi::FrmMultidivi(kv::Program& program) : Form(program) {}

void FrmMultidivi::Design()
{
    SetCaption(QStringLiteral("Múltiplos y divisores"));
    // Wide enough for the controls, which reach 6000 twips.
    SetClientSize(6000, 5490);
    const QFont doce = kv::DesignFont(QStringLiteral("MS Sans Serif"), 12);

    Text1 = New<kv::TextBox>(QStringLiteral("Text1"), 0, 0, 6000, 800, true);
    kv::EstiloRespuesta(Text1);
    Text1->SetFont(kv::DesignFont(QStringLiteral("Arial Narrow"), 9.75));
    Text1->SetTabStop(false);
    Text1->TabIndex = 0;

    // The given number is shown here, locked and without a border.
    Text2 = New<kv::TextBox>(QStringLiteral("Text2"), 3100, 900, 800, 800);
    Text2->SetLocked(true);
    Text2->SetAlignment(kv::AlignCenter);
    Text2->SetBorderStyle(0);
    Text2->SetFont(kv::DesignFont(QStringLiteral("Courier"), 12, true));
    Text2->TabIndex = 1;

    for (int i = 0; i < 3; ++i) {
        // The three answer boxes sit at lefts 1000, 2500 and 4000, with tab indexes 2 to 4.
        kv::TextBox* t = Text3.Add(i, New<kv::TextBox>(QStringLiteral("Text3"), 1000 + 1500 * i, 1800, 1000, 600));
        t->SetAlignment(kv::AlignCenter);
        t->SetFont(kv::DesignFont(QStringLiteral("Arial"), 12, true));
        t->TabIndex = 2 + i;
    }

    // The buttons keep the system's button colour.
    Command1 = kv::CreaBotonHecho(*this, {2000, 2600, 2000, 495, 5});
    Command1->Click = [this] { Command1_Click(); };

    TBMensajes = New<kv::TextBox>(QStringLiteral("TBMensajes"), 1500, 3300, 3000, 495);
    kv::EstiloRespuesta(TBMensajes);
    TBMensajes->SetFont(doce);
    TBMensajes->SetTabStop(false);
    TBMensajes->SetSpoken(true);
    TBMensajes->TabIndex = 6;

    // Index 0, Continuar, sits in the middle, 1, Borrar, on the left and 2, Ver solución, on the
    // right, with tab indexes 7 to 9.
    kv::CreaBotonesEjercicio(*this, Command2,
                             {{0, {2250, 4000, 1500, 400, 7}}, {1, {500, 4000, 1500, 400, 8}}, {2, {4500, 4000, 1500, 400, 9}}});
    Command2[0]->SetFont(kv::DesignFont(QStringLiteral("Arial Narrow"), 12));
    Command2.Click = [this](int i) { Command2_Click(i); };

    TbResultados = New<kv::TextBox>(QStringLiteral("TbResultados"), 0, 4700, 6000, 400);
    TbResultados->SetLocked(true);
    TbResultados->SetAlignment(kv::AlignCenter);
    TbResultados->SetBorderStyle(0);
    TbResultados->SetFont(doce);
    TbResultados->SetTabStop(false);
    TbResultados->SetText(TextoContador(0, 0));
    TbResultados->TabIndex = 10;
}

void FrmMultidivi::Form_Load()
{
    kv::Randomize(kv::TimerSeconds());
    // The counters are zeroed and an exercise is opened before the first draw, so the first answer
    // is counted.
    Contador.PonACero();
    Contador.NuevoEjercicio();
    GeneraEjercicio();
}

void FrmMultidivi::GeneraEjercicio()
{
    // The answer boxes are cleared first so old answers don't stay next to a new number.
    for (int i = 0; i < 3; ++i)
        Text3[i]->SetText(QString());
    Ejercicio = EjercicioMultidivi::Sortea(kv::CurrentRandom());
    Text1->SetText(Ejercicio.TipoEjercicio == Multiplos
                       ? QStringLiteral("Introduzca tres múltiplos diferentes del número indicado")
                       : QStringLiteral("Introduzca tres divisores diferentes del número indicado.\r\n"
                                        "No puede usar el 1 ni el número que se proporciona"));
    Text2->SetText(QString::number(Ejercicio.NumeroDado));
    // A screen reader reads the number; while loading no focus is set.
    Text2->SetFocus();
}

void FrmMultidivi::Command1_Click()
{
    // Each box is read with kv::Val into a double, and Comprueba judges all three together.
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i)
        v[i] = kv::Val(Text3[i]->Text());
    switch (Ejercicio.Comprueba(v)) {
    case VeredictoMultidivi::NoValidos:
        // Invalid data only shows a message; the verdict and counters stay as they were.
        kv::MsgBox(QStringLiteral("Los datos introducidos no son válidos"), kv::mb::OKOnly, QStringLiteral("error"));
        return;
    case VeredictoMultidivi::Correcto:
        TBMensajes->SetText(Alterna(QStringLiteral("Resultado correcto"), TBMensajes->Text()));
        Contador.Acierto();
        EscribeContador();
        // After a right answer the focus goes to Continuar; after a wrong one it goes back to the
        // first answer box.
        Command2[0]->SetFocus();
        return;
    case VeredictoMultidivi::Incorrecto:
        TBMensajes->SetText(Alterna(QStringLiteral("Resultado incorrecto"), TBMensajes->Text()));
        Contador.Fallo();
        EscribeContador();
        Text3[0]->SetFocus();
        return;
    }
}

void FrmMultidivi::Command2_Click(int Index)
{
    switch (Index) {
    case 0: // "&Continuar"
        GeneraEjercicio();
        // The draw comes before NuevoEjercicio, so the counter opens the exercise now on screen.
        Contador.NuevoEjercicio();
        break;
    case 1: // "&Borrar"
        for (int i = 0; i < 3; ++i)
            Text3[i]->SetText(QString());
        break;
    case 2: { // "&Ver solución": the exercise is no longer counted
        // Solucion gives three numbers, written one per box.
        const std::array<int, 3> s = Ejercicio.Solucion();
        for (int i = 0; i < 3; ++i)
            Text3[i]->SetText(QString::number(s[i]));
        Contador.TerminaEjercicio();
        break;
    }
    default:
        break;
    }
}

void FrmMultidivi::EscribeContador()
{
    // Rewrites the counter line from Contador after each verdict.
    TbResultados->SetText(TextoContador(Contador.NumEjercicios(), Contador.NumErrores()));
}

} // namespace kalvori3
