/*
 * Form3 asks the pupil to convert n of one unit into another unit of the same magnitude. Form_Load
 * loads the units and the difference items "&2" to "&6", and sets DiferenciaMaxima to 3. It then
 * seeds the random source, builds the pool from the checked magnitudes and draws. GeneraConversion
 * takes a code from the pool and draws a target unit at most DiferenciaMaxima steps away. It
 * stores ValorEsperado from the two unit factors, and Command1_Click accepts an answer within
 * Tolerancia of it. Magnitude changes rebuild the pool, while the text and difference menus only
 * draw again.
 */
#include "kalvori6/conversionmedidas.h"

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/services.h"

#include <cmath>
#include <limits>

namespace kalvori6 {

namespace {
// An absolute tolerance, so answers that differ from ValorEsperado only by rounding are still
// right.
constexpr double Tolerancia = 1e-7;
} // namespace

Form3::Form3(kv::Program& program) : VentanaUnidades(program)
{
    MnuOpcTexLis.Name = QStringLiteral("MnuOpcTexLis");
    MnuOpcDifLis.Name = QStringLiteral("MnuOpcDifLis");
}

void Form3::Design()
{
    DisenaMenuTrabajar();
    const QString magnitudes[] = {QStringLiteral("&Longitud"), QStringLiteral("&Capacidad"), QStringLiteral("&Masa"),
                                  QStringLiteral("&Superficie"), QStringLiteral("&Tiempo")};
    const QString atajos[] = {QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+M"),
                              QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+T")};
    for (int i = 0; i < NumMagnitudes; ++i)
        MnuOpcTraLis.Add(i, MnuOpcTra, magnitudes[i], atajos[i])->SetChecked(i < 3);
    MnuOpcTraLis.Click = [this](int Index) { MnuOpcTraLis_Click(Index); };
    MnuOpcTex = NewItem(MnuOpc, QStringLiteral("MnuOpcTex"), QStringLiteral("&Texto de unidades"));
    MnuOpcTexLis.Add(0, MnuOpcTex, QStringLiteral("&Nombre completo"))->SetChecked(true);
    MnuOpcTexLis.Add(1, MnuOpcTex, QStringLiteral("&Abreviatura"));
    MnuOpcTexLis.Click = [this](int Index) { MnuOpcTexLis_Click(Index); };
    MnuOpcDif = NewItem(MnuOpc, QStringLiteral("MnuOpcDif"), QStringLiteral("&Diferencia máxima unidades"));
    // Only "&1" is designed; Form_Load loads indexes 1 to 5 captioned "&2" to "&6", so index i
    // means a difference of i + 1.
    MnuOpcDifLis.Add(0, MnuOpcDif, QStringLiteral("&1"));
    MnuOpcDifLis.Click = [this](int Index) { MnuOpcDifLis_Click(Index); };
    DisenaSalir();

    DisenaControles(QStringLiteral("Conversión de medidas"), QStringLiteral("Convierta esta cantidad a la medida indicada"),
                    QStringLiteral("&Cantidad inicial"), QStringLiteral("&Unidad de destino"));
    Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };
    Command1->Click = [this] { Command1_Click(); };
    Command2.Click = [this](int Index) { Command2_Click(Index); };
}

void Form3::Form_Load()
{
    CargaUnidades();
    Contador.PonACero();
    Contador.NuevoEjercicio();
    for (int i = 1; i <= 5; ++i)
        if (kv::MenuItem* item = MnuOpcDifLis.Load(i))
            item->SetCaption(QStringLiteral("&%1").arg(i + 1));
    // Index 2 is "&3", matching the DiferenciaMaxima set on the next line.
    MnuOpcDifLis[2]->SetChecked(true);
    DiferenciaMaxima = 3;
    kv::Randomize(kv::ProductSeed(kv::Time()));
    kv::ColoreaBotones(Command1, Command2);
    PreparaListaConversion();
    GeneraConversion();
}

void Form3::PreparaListaConversion()
{
    ListaUnidades.Prepara(Marcadas(NumMagnitudes), kv::CurrentRandom());
}

void Form3::GeneraConversion()
{
    Text4->SetText(QString());
    Text2->SetText(QString());
    Label2->SetCaption(QString());
    // One reference serves the code, the distance, its sign and n, so all of them follow the seed
    // set in Form_Load.
    kv::RandomSource& rnd = kv::CurrentRandom();
    const auto codigo = ListaUnidades.Toma(Marcadas(NumMagnitudes), rnd);
    if (!codigo) {
        kv::MsgBox(QStringLiteral("Debe seleccionar al menos una de las magnitudes a trabajar"), kv::mb::OKOnly,
                   program().Title());
        return;
    }
    const int m = MagnitudDe(*codigo);
    std::int16_t u = std::int16_t(UnidadDe(*codigo)), t = 0;
    // The highest unit index of the magnitude, so target units run from 0 to tope.
    const int tope = m == Tiempo ? 5 : 6;
    // The loop redraws until u + d is a valid unit; for example, u = 5 with d = +3 gives 8, which
    // is redrawn, while d = -3 gives 2, which is kept.
    for (;;) {
        int d = kv::Draw(rnd, DiferenciaMaxima, 1);
        if (rnd.Rnd() < 0.5)
            d = -d;
        t = std::int16_t(u + d);
        if (t >= 0 && t <= tope)
            break;
    }
    // Time always goes from the larger unit to the smaller: whole answers.
    if (m == Tiempo && t > u)
        Intercambia(u, t);
    const int n = kv::Draw(rnd, 9, 1);
    // The value is the ratio of the two factors times n; for example, if u's factor is 1000 times
    // t's, then n = 4 expects 4000.
    ValorEsperado = FactorUnidad(m, u) / FactorUnidad(m, t) * n;
    const QString cuantos = QString::number(n);
    if (MnuOpcTexLis[0]->Checked()) {
        // The amount is pluralised for n, and the target unit is passed 2 so that it always reads
        // in the plural.
        Text2->SetText(cuantos + PluralUnidad(NombreUnidad(m, NombreCompleto, u), n));
        Label2->SetCaption(QStringLiteral("Unidad:") + PluralUnidad(NombreUnidad(m, NombreCompleto, t), 2));
    } else {
        // Abbreviations are written as they are, with no plural.
        Text2->SetText(cuantos + NombreUnidad(m, Abreviatura, u));
        Label2->SetCaption(QStringLiteral("Unidad:") + NombreUnidad(m, Abreviatura, t));
    }
    kv::Resalta(Text2);
}

void Form3::Command1_Click()
{
    bool desborda = false;
    // The overflow flag is set when the text holds a number too large for a double.
    double valor = kv::ConvierteNumero(Text3->Text(), &desborda);
    // A number beyond the doubles reads as infinity, and is never right.
    if (desborda)
        valor = std::numeric_limits<double>::infinity();
    // Infinity minus any finite value stays infinite, so an overflowing answer always fails.
    Juzga(std::fabs(valor - ValorEsperado) < Tolerancia);
}

void Form3::Command2_Click(int Index)
{
    switch (Index) {
    case 0:
        GeneraConversion();
        Text3->SetText(QString());
        Text3->SetFocus();
        Contador.NuevoEjercicio();
        break;
    case 1:
        Text3->SetText(QString());
        Text3->SetFocus();
        break;
    case 2:
        // Writes the expected value into the answer box and closes the exercise in Contador.
        Text3->SetText(kv::Str(ValorEsperado));
        Text3->SetFocus();
        Contador.TerminaEjercicio();
        break;
    }
}

void Form3::MnuOpcTraLis_Click(int Index)
{
    if (kv::MenuItem* item = MnuOpcTraLis[Index])
        item->SetChecked(!item->Checked());
    // The set of magnitudes has changed, so the pool is rebuilt before drawing.
    PreparaListaConversion();
    GeneraConversion();
}

void Form3::MnuOpcTexLis_Click(int Index)
{
    MnuOpcTexLis.CheckOnly(Index);
    GeneraConversion();
}

void Form3::MnuOpcDifLis_Click(int Index)
{
    MnuOpcDifLis.CheckOnly(Index);
    // Index i is the item captioned i + 1; for example, index 0 gives a difference of 1.
    DiferenciaMaxima = std::int16_t(Index + 1);
    GeneraConversion();
}

void Form3::Text3_KeyPress(int& KeyAscii)
{
    // Enter in the answer box judges just as the "Hecho" button does.
    kv::EnterPulsaHecho(KeyAscii, [this] { Command1_Click(); });
}

} // namespace kalvori6
