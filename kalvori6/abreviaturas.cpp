/*
 * Form2 is a drill where the pupil types the abbreviation of a unit's full name, or the full name
 * of an abbreviation. The question is shown in Text2 and the answer is typed in Text3. Form_Load
 * loads the units and adds the three loaded magnitude items. It then seeds the random source,
 * fills the pool ListaUnidades and draws the first question. GeneraAbreviatura takes a code from
 * that pool, splits it into magnitude and unit, and stores the form not shown in
 * RespuestaEsperada. Command1_Click judges the answer against it. Changing a magnitude rebuilds
 * the pool before the next draw, while changing the direction only relabels the window and draws
 * again.
 */
#include "kalvori6/abreviaturas.h"

#include "common/exercise.h"
#include "common/services.h"
#include "common/core/text.h"

namespace kalvori6 {

namespace {
// Time has no abbreviations of its own: four magnitudes are offered.
constexpr int MagnitudesOfrecidas = 4;
// Shared by Design and MnuOpcDirLis_Click, so direction 0 shows the same instruction at startup
// and after switching back.
const QString InstruccionAbreviatura = QStringLiteral("Introduzca la abreviatura correspondiente a esta unidad");
} // namespace

Form2::Form2(kv::Program& program) : VentanaUnidades(program)
{
    MnuOpcDirLis.Name = QStringLiteral("MnuOpcDirLis");
}

void Form2::Design()
{
    DisenaMenuTrabajar();
    // Only the first magnitude item is designed here; Form_Load loads indexes 1 to 3 for the other
    // magnitudes.
    MnuOpcTraLis.Add(0, MnuOpcTra, QStringLiteral("&Longitud"))->SetChecked(true);
    MnuOpcTraLis.Click = [this](int Index) { MnuOpcTraLis_Click(Index); };
    MnuOpcDir = NewItem(MnuOpc, QStringLiteral("MnuOpcDir"), QStringLiteral("&Dirección"));
    // Index 0 starts checked, matching the initial true of PideAbreviatura.
    MnuOpcDirLis.Add(0, MnuOpcDir, QStringLiteral("&De nombre completo a abreviatura"))->SetChecked(true);
    MnuOpcDirLis.Add(1, MnuOpcDir, QStringLiteral("D&e abreviatura a nombre completo"));
    MnuOpcDirLis.Click = [this](int Index) { MnuOpcDirLis_Click(Index); };
    DisenaSalir();

    DisenaControles(QStringLiteral("Abreviaturas"), InstruccionAbreviatura, QStringLiteral("Texto completo"),
                    QStringLiteral("&Abreviatura"));
    Text2->KeyPress = [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); };
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };
    Text3->KeyDown = [this](int& KeyCode, int Shift) { Text3_KeyDown(KeyCode, Shift); };
    Command1->Click = [this] { Command1_Click(); };
    Command2.Click = [this](int Index) { Command2_Click(Index); };
}

void Form2::Form_Load()
{
    CargaUnidades();
    // Direction 0 is checked in Design, so the flag is set to match it.
    PideAbreviatura = true;
    Contador.PonACero();
    Contador.NuevoEjercicio();
    const QString nombres[] = {QStringLiteral("Capacidad"), QStringLiteral("Masa"), QStringLiteral("Superficie")};
    for (int i = 1; i <= 3; ++i)
        if (kv::MenuItem* item = MnuOpcTraLis.Load(i)) {
            item->SetCaption(u'&' + nombres[i - 1]);
            item->SetChecked(true);
            item->SetVisible(true);
            item->SetEnabled(true);
        }
    // Index 3 starts unchecked, so the first pool holds only the first three magnitudes.
    MnuOpcTraLis[3]->SetChecked(false);
    // Seeded before the pool is prepared, so both the pool order and every later draw follow this
    // seed.
    kv::Randomize(kv::ProductSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    PreparaListaUnidades();
    GeneraAbreviatura();
}

void Form2::PreparaListaUnidades()
{
    // The pool reflects the marks of the first MagnitudesOfrecidas items only when it is built, so
    // every change of marks must call this again.
    ListaUnidades.Prepara(Marcadas(MagnitudesOfrecidas), kv::CurrentRandom());
}

void Form2::GeneraAbreviatura()
{
    Text4->SetText(QString());
    const auto codigo = ListaUnidades.Toma(Marcadas(MagnitudesOfrecidas), kv::CurrentRandom());
    // No code comes out of the pool, so the message asks for a magnitude; Text2 and
    // RespuestaEsperada keep the previous question.
    if (!codigo) {
        kv::MsgBox(QStringLiteral("Debe seleccionar al menos una de las magnitudes a trabajar"), kv::mb::OKOnly,
                   program().Title());
        return;
    }
    const int m = MagnitudDe(*codigo), u = UnidadDe(*codigo);
    // 1 - pregunta is taken as the other of the two forms, so the shown text and the expected
    // answer are always opposite forms of the same unit.
    const int pregunta = PideAbreviatura ? NombreCompleto : Abreviatura;
    Text2->SetText(NombreUnidad(m, pregunta, u));
    RespuestaEsperada = NombreUnidad(m, 1 - pregunta, u);
    kv::Resalta(Text2);
}

void Form2::Command1_Click()
{
    // Only the answer is trimmed, and both sides are normalised and uppercased; for example, " km
    // " and "KM" compare equal.
    const QString respuesta = NormalizaTexto(kv::Trim(Text3->Text()).toString()).toUpper();
    QString esperada = NormalizaTexto(RespuestaEsperada).toUpper();
    // "gr" is taken for the gram, and becomes the answer shown from then on.
    if (esperada == QStringLiteral("G") && respuesta == QStringLiteral("GR")) {
        // Storing the accepted spelling makes "Ver solución" show "gr" for the rest of this
        // question.
        RespuestaEsperada = QStringLiteral("gr");
        esperada = RespuestaEsperada.toUpper();
    }
    Juzga(respuesta == esperada);
}

void Form2::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        GeneraAbreviatura();
        Text3->SetText(QString());
        Text3->SetFocus();
        Contador.NuevoEjercicio();
        break;
    case 1:
        Text3->SetText(QString());
        break;
    // Shows the expected answer and closes the exercise in Contador; case 0 opens the next one.
    case 2:
        Text3->SetText(RespuestaEsperada);
        Contador.TerminaEjercicio();
        break;
    }
}

void Form2::MnuOpcTraLis_Click(int Index)
{
    // Index is looked up before toggling, so a click on an index with no item only rebuilds the
    // pool.
    if (kv::MenuItem* item = MnuOpcTraLis[Index])
        item->SetChecked(!item->Checked());
    PreparaListaUnidades();
    GeneraAbreviatura();
}

void Form2::MnuOpcDirLis_Click(int Index)
{
    // CheckOnly keeps the two direction items exclusive; index 0 shows the full name and asks for
    // the abbreviation.
    MnuOpcDirLis.CheckOnly(Index);
    PideAbreviatura = Index == 0;
    if (PideAbreviatura) {
        Text1->SetText(InstruccionAbreviatura);
        Label1->SetCaption(QStringLiteral("&Texto completo"));
        Label2->SetCaption(QStringLiteral("&Abreviatura"));
    } else {
        Text1->SetText(QStringLiteral("Introduzca el texto correspondiente a esta abreviatura"));
        Label1->SetCaption(QStringLiteral("&Abreviatura"));
        Label2->SetCaption(QStringLiteral("&Texto completo"));
    }
    // The magnitudes are unchanged, so the pool is reused and only a new question is drawn.
    GeneraAbreviatura();
}

void Form2::Text2_KeyPress(int& KeyAscii)
{
    // The question box is read-only: the key goes nowhere.
    KeyAscii = 0;
    // Focus goes to the answer box, with a beep for the discarded key.
    Text3->SetFocus();
    kv::Beep();
}

void Form2::Text3_KeyPress(int& KeyAscii)
{
    // Enter in the answer box judges just as the "Hecho" button does.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

void Form2::Text3_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // Only the key code is handed to TeclaSinEfecto.
    kv::TeclaSinEfecto(KeyCode);
}

} // namespace kalvori6
