// Every text of every activity window shows whole at every option: the
// widest exercises drawn, their solutions and verdicts, measured in each
// control's own font against the room it has.

#include "common/core/numbers.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori6/abreviaturas.h"
#include "kalvori6/app.h"
#include "kalvori6/billetesymonedas.h"
#include "kalvori6/complejaoincompleja.h"
#include "kalvori6/conversionmedidas.h"
#include "kalvori6/core/complejaoincompleja.h"
#include "kalvori6/core/unidades.h"
#include "kalvori6/problemas.h"
#include "kalvori6/reloj.h"

#include <QTest>

using kalvori6::App;
using kv::testing::RndPara;
using kv::testing::Siembra;

namespace {

using Cortes = kv::testing::TextosCortados;

void Clic(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// A new exercise ("&Continuar"), the empty answer checked ("&Hecho") and
// the solution ("&Ver solución"), each looked at as it stands.
template <class F> void NuevaMalYSolucion(Cortes& cortes, F& f)
{
    Clic(f.Command2[0]);
    cortes.Mira(f, QStringLiteral("new"));
    Clic(f.Command1);
    cortes.Mira(f, QStringLiteral("wrong"));
    Clic(f.Command2[2]);
    cortes.Mira(f, QStringLiteral("solution"));
}

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App) {}

private slots:
    // Every unit of the four magnitudes, asked both ways: the question, the
    // solution and the verdicts.
    void abreviaturas()
    {
        auto& f = App().Get<kalvori6::Form2>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 6103);
        f.MnuOpcTraLis[3]->Press(); // "&Superficie" as well
        for (int direccion : {0, 1}) {
            f.MnuOpcDirLis[direccion]->Press();
            for (int i = 0; i < 30; ++i) {
                NuevaMalYSolucion(cortes, f);
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The five magnitudes at the largest distance between units, with full
    // names and with abbreviations; every quantity in every pair of units
    // that the draw can give, as the answer box shows it.
    void conversion()
    {
        auto& f = App().Get<kalvori6::Form3>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 6104);
        f.MnuOpcTraLis[3]->Press();
        f.MnuOpcTraLis[4]->Press();
        f.MnuOpcDifLis[5]->Press();
        for (int texto : {0, 1}) {
            f.MnuOpcTexLis[texto]->Press();
            for (int i = 0; i < 60; ++i) {
                Clic(f.Command2[0]);
                cortes.Mira(f, QStringLiteral("new"));
                Clic(f.Command2[2]);
                cortes.Mira(f, QStringLiteral("solution"));
            }
        }
        kalvori6::CargaUnidades();
        for (int m = 0; m < kalvori6::NumMagnitudes; ++m)
            for (int u = 0; u < 7; ++u)
                for (int t = 0; t < 7; ++t)
                    if (!kalvori6::NombreUnidad(m, 0, u).isEmpty() && !kalvori6::NombreUnidad(m, 0, t).isEmpty())
                        for (int n = 1; n <= 9; ++n)
                            cortes.Mide(f.Text3,
                                        kv::Str(kalvori6::FactorUnidad(m, u) / kalvori6::FactorUnidad(m, t) * n));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The longest lengths (10000 and 9999 whole units of ten or of a hundred
    // millimetres) asked in every unit, in both forms of the menu.
    void complejaOIncompleja()
    {
        auto& f = App().Get<kalvori6::FormComplej>();
        f.Show();
        Cortes cortes;
        for (int forma : {0, 1}) {
            Siembra(seams->random, 6109 + forma);
            f.MnuOpcFor[forma]->Press();
            for (int x : {10000, 9999})
                for (int d : {4, 5})
                    for (int u = 0; u < kalvori6::NumEscalas; ++u) {
                        seams->random.Push({RndPara(x, 10000, 1), RndPara(d, 3, 4), RndPara(u, 7, 0)});
                        Clic(f.Command2[0]);
                        cortes.Mira(f, QStringLiteral("new"));
                        Clic(f.Command2[2]);
                        cortes.Mira(f, QStringLiteral("solution"));
                        Clic(f.Command1);
                        cortes.Mira(f, QStringLiteral("checked"));
                    }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Problems of the five magnitudes, their solutions and verdicts.
    void problemas()
    {
        auto& f = App().Get<kalvori6::Form4>();
        f.Show();
        QApplication::processEvents();
        Cortes cortes;
        Siembra(seams->random, 6105);
        f.MnuOpcTipLis[3]->Press();
        f.MnuOpcTipLis[4]->Press();
        for (int i = 0; i < 120; ++i) {
            NuevaMalYSolucion(cortes, f);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The largest amount of every "&Cantidad máxima" in both activities, with
    // its pieces shown by "&Ver solución"; the pupil's answer as long as the
    // amounts are.
    void billetesYMonedas()
    {
        auto& f = App().Get<kalvori6::FormBilletes>();
        f.Show();
        Cortes cortes;
        cortes.Mira(f, QStringLiteral("open"));
        for (bool calcular : {false, true}) {
            seams->random.Push({0.1, 0.9999999});
            (calcular ? f.MnuActCal : f.MnuActEle)->Press();
            for (int maximo = 0; maximo < 5; ++maximo) {
                seams->random.Push(maximo == 0 ? std::initializer_list<double>{0.1, 0.9999999}
                                               : std::initializer_list<double>{0.9999999});
                f.MnuCanMax[maximo]->Press();
                cortes.Mira(f, QStringLiteral("new"));
                Clic(f.Command2[2]);
                cortes.Mira(f, QStringLiteral("solution"));
                if (calcular)
                    f.Text1->SetText(QStringLiteral("1000,01"));
                Clic(f.Command1);
                cortes.Mira(f, QStringLiteral("checked"));
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Every number of the dial, both activities, the verdicts and the
    // counters at three digits.
    void reloj()
    {
        auto& f = App().Get<kalvori6::Form5>();
        f.Show();
        Cortes cortes;
        f.MnuOpcHorLis[0]->Press();
        f.MnuOpcMinLis[0]->Press();
        cortes.Mira(f, QStringLiteral("idle"));
        Clic(f.Command1);
        cortes.Mira(f, QStringLiteral("idle, checked"));
        Siembra(seams->random, 6108);
        for (int actividad : {1, 0}) {
            f.MnuOpcActLis[actividad]->Press();
            cortes.Mira(f, QStringLiteral("new"));
            Clic(f.Command2[2]);
            cortes.Mira(f, QStringLiteral("solution"));
        }
        // 999 wrong answers.
        f.Text1->SetText(QStringLiteral("99:99"));
        for (int i = 0; i < 999; ++i)
            f.Command1->Press();
        QCOMPARE(f.NumErrores, 999);
        cortes.Mira(f, QStringLiteral("999 errors"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
