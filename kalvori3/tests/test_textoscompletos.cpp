// Every number, word and caption of every activity window of kalvori3 shows
// whole, at each option's widest choices: the window is worked from its
// menus as the pupil does, the widest cases are drawn with seeded numbers,
// "&Ver solución" is pressed where there is one, and the test kit's
// whole-text check looks at every visible control.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori3/app.h"
#include "kalvori3/carrera.h"
#include "kalvori3/completaelhueco.h"
#include "kalvori3/divisiones.h"
#include "kalvori3/lluviadenumeros.h"
#include "kalvori3/menuprincipal.h"
#include "kalvori3/multiplicaciones.h"
#include "kalvori3/multiplosydivisores.h"
#include "kalvori3/operacionescombinadas.h"
#include "kalvori3/problemas.h"
#include "kalvori3/sumarepetida.h"
#include "kalvori3/tablasdemultiplicar.h"
#include "kalvori3/tablasrapidas.h"

#include <QSet>
#include <QTest>

using kalvori3::App;

namespace {

// Collects what the whole-text check finds in a window, once per line.
struct Cortes {
    QStringList lista;
    QSet<QString> vistos;
    void Mira(kv::Form& form, const QString& cuando)
    {
        for (const QString& c : kv::testing::TextsCut(form))
            if (!vistos.contains(c)) {
                vistos.insert(c);
                lista << c + QStringLiteral(" (") + cuando + QLatin1Char(')');
            }
    }
};

void Pulsa(kv::CommandButton* b)
{
    QTest::mouseClick(b->widget(), Qt::LeftButton);
}

// "&Ver solución" of an exercise window; where it waits for a first answer,
// an empty answer is checked first.
template <class F>
void VerSolucion(F& f)
{
    if (!f.Command2[2]->Enabled())
        Pulsa(f.Command1);
    QVERIFY(f.Command2[2]->Enabled());
    Pulsa(f.Command2[2]);
}

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private slots:
    // Every window as it opens.
    void alAbrir()
    {
        kalvori3::DeclareWindows();
        Cortes cortes;
        for (const QString& name : App().WindowNames()) {
            kv::Form* form = App().WindowByName(name);
            if (!form)
                continue;
            form->Show();
            if (!form->IsLoaded())
                continue;
            cortes.Mira(*form, QStringLiteral("at opening"));
            form->Destroy();
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The windows whose exercises are drawn at one size: a few seeded
    // draws each, as drawn and after "&Ver solución".
    void ejerciciosSorteados()
    {
        Cortes cortes;
        auto repite = [&](auto& f, const char* nombre) {
            f.Show(kv::Modal);
            for (int semilla = 1; semilla <= 8; ++semilla) {
                kv::testing::Siembra(seams->random, semilla);
                Pulsa(f.Command2[0]);
                cortes.Mira(f, QStringLiteral("%1, seed %2").arg(QLatin1String(nombre)).arg(semilla));
                VerSolucion(f);
                cortes.Mira(f, QStringLiteral("%1, seed %2, solution").arg(QLatin1String(nombre)).arg(semilla));
            }
            f.Unload();
        };
        repite(App().Get<kalvori3::Form4>(), "Suma repetida");
        repite(App().Get<kalvori3::FrmMultHuecos>(), "Completa el hueco");
        repite(App().Get<kalvori3::FrmMultidivi>(), "Múltiplos y divisores");
        repite(App().Get<kalvori3::FRMCombi>(), "Operaciones combinadas");
        repite(App().Get<kalvori3::FormProblemas>(), "Problemas");
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every table, in every activity, and its solution.
    void tablas()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori3::Form2>();
        f.Show(kv::Modal);
        for (int a = f.MnuOpcActLis.LBound(); a <= f.MnuOpcActLis.UBound(); ++a) {
            f.MnuOpcActLis[a]->Press();
            for (int t = 0; t < 10; ++t) {
                f.MnuOpcTabLis[t]->Press();
                cortes.Mira(f, QStringLiteral("activity %1, table %2").arg(a).arg(f.MnuOpcTabLis[t]->Caption()));
                if (f.Command2[2]->Visible() && f.Command2[2]->Enabled()) {
                    Pulsa(f.Command2[2]);
                    cortes.Mira(f, QStringLiteral("activity %1, table %2, solution").arg(a).arg(f.MnuOpcTabLis[t]->Caption()));
                }
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Factors of 10 and 10 digits, drawn and picked, with the solution.
    void multiplicaciones()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori3::Form3>();
        f.Show(kv::Modal);
        f.MnuOpcCi1Lis[9]->Press();
        f.MnuOpcCi2Lis[9]->Press();
        for (bool ocultar : {false, true}) {
            if (ocultar)
                f.MnuOpcOcu->Press();
            for (int semilla = 1; semilla <= 4; ++semilla) {
                kv::testing::Siembra(seams->random, semilla);
                Pulsa(f.Command2[0]);
                VerSolucion(f);
                cortes.Mira(f, QStringLiteral("10 x 10 digits, seed %1").arg(semilla));
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The largest dividend and divisor with every count of quotient
    // decimals, with and without the subtractions, and the solution.
    void divisiones()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori3::Form6>();
        f.Show(kv::Modal);
        f.MnuOpcDivLis[f.MnuOpcDivLis.UBound()]->Press();
        for (int divisor = 0; divisor <= f.MnuOpcDisLis.UBound(); ++divisor) {
            f.MnuOpcDisLis[divisor]->Press();
            for (int decimales = 0; decimales <= f.MnuOpcDecLis.UBound(); ++decimales) {
                f.MnuOpcDecLis[decimales]->Press();
                for (bool restas : {false, true}) {
                    if (f.MnuOpcRes->Checked() != restas)
                        f.MnuOpcRes->Press();
                    kv::testing::Siembra(seams->random, 10 * divisor + decimales);
                    Pulsa(f.Command2[0]);
                    cortes.Mira(f, QStringLiteral("divisor %1, %2 decimals").arg(divisor + 1).arg(decimales));
                    VerSolucion(f);
                    cortes.Mira(f, QStringLiteral("divisor %1, %2 decimals, solution").arg(divisor + 1).arg(decimales));
                }
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Each kind of limit of the quick tables.
    void tablasRapidas()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori3::Form8>();
        f.Show(kv::Modal);
        for (int i : f.Option1.Indexes()) {
            f.Option1[i]->SetValue(true);
            cortes.Mira(f, QStringLiteral("option %1").arg(i));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
