// Every number, word and caption of every activity window of kalvori3 shows
// whole, at each option's widest choices: the window is worked from its
// menus as the pupil does, the widest cases are drawn with seeded numbers,
// "&Ver solución" is pressed where there is one, and the test kit's
// whole-text check looks at every visible control. The largest right
// answers are typed with real keys and looked at before "&Hecho", the
// input boxes take the largest numbers they accept, and the counters are
// brought to three digits by real presses of "&Hecho".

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

#include <QTest>
#include <algorithm>

using kalvori3::App;

namespace {

using Cortes = kv::testing::TextosCortados;

// Chooses the race `tipo` with the first car and the first rival.
void cortes_dialogo(kalvori3::DlgCarrera& d, int tipo)
{
    d.List1->SetListIndex(0);
    d.List2->SetListIndex(0);
    d.List3->SetListIndex(tipo);
    d.OKButton->Press();
}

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

// Types `texto` into `caja` as the pupil does, the focus in the box first.
void Teclea(kv::TextBox* caja, const QString& texto)
{
    caja->SetFocus();
    kv::testing::TypeText(caja, texto);
}

// Presses "&Hecho" (or any button) `veces` times with real clicks.
void PulsaVeces(kv::CommandButton* b, int veces)
{
    for (int i = 0; i < veces; ++i)
        Pulsa(b);
}

} // namespace

class TestTextosCompletos : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::DataFileTest(App, QStringLiteral("Problemas3.dat")) {}

private:
    // A bank of one problem whose answer is the largest a problem of
    // kalvori3 has (its values are 16-bit).
    void BancoDeRespuestaLarga() { Escribe("Hay [32767_32767] clavos|{&1}|clavos|+\r\n"); }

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

    // The largest right answer of each window typed into its answer boxes,
    // as the pupil types it, and looked at before "&Hecho".
    void respuestasTecleadas()
    {
        using kv::testing::RndPara;
        Cortes cortes;
        {
            // 10 added ten times: 10 x 10.
            auto& f = App().Get<kalvori3::Form4>();
            f.Show(kv::Modal);
            seams->random.Push({RndPara(10, 10, 1), RndPara(10, 9, 2)});
            Pulsa(f.Command2[0]);
            QCOMPARE(f.Suma.sumando, 10);
            Teclea(f.Text3[0], QStringLiteral("10"));
            Teclea(f.Text3[2], QStringLiteral("10"));
            cortes.Mira(f, QStringLiteral("Suma repetida, 10 x 10 typed"));
            f.Unload();
        }
        {
            // 10 x _ = 100.
            auto& f = App().Get<kalvori3::FrmMultHuecos>();
            f.Show(kv::Modal);
            // A draw that repeats a factor of the last one is drawn again.
            for (int i = 0; i < 20 && f.c != 100; ++i) {
                seams->random.Push({RndPara(10, 9, 2), RndPara(10, 9, 2)});
                Pulsa(f.Command2[0]);
            }
            QCOMPARE(f.c, 100);
            Teclea(f.TbTermin[1], QStringLiteral("10"));
            cortes.Mira(f, QStringLiteral("Completa el hueco, 10 typed"));
            f.Unload();
        }
        {
            // Five-digit multiples of 10, and the largest divisors of 720.
            auto& f = App().Get<kalvori3::FrmMultidivi>();
            f.Show(kv::Modal);
            seams->random.Push({0.1, RndPara(10, 9, 2)});
            Pulsa(f.Command2[0]);
            QCOMPARE(f.Ejercicio.NumeroDado, 10);
            for (int i = 0; i < 3; ++i)
                Teclea(f.Text3[i], QString::number(99990 - 10 * i));
            cortes.Mira(f, QStringLiteral("Múltiplos y divisores, multiples typed"));
            seams->random.Push({0.9, RndPara(10, 10, 1), RndPara(9, 10, 1), RndPara(8, 10, 1)});
            Pulsa(f.Command2[0]);
            QCOMPARE(f.Ejercicio.NumeroDado, 720);
            for (int i = 0; i < 3; ++i) {
                f.Text3[i]->SetText(QString());
                Teclea(f.Text3[i], QString::number(720 / (2 + i)));
            }
            cortes.Mira(f, QStringLiteral("Múltiplos y divisores, divisors typed"));
            f.Unload();
        }
        {
            // 9 + 9 + 7 x 9 + 9 x 9, the largest value three groups make.
            auto& f = App().Get<kalvori3::FRMCombi>();
            f.Show(kv::Modal);
            Teclea(f.TBResultado, QStringLiteral("162"));
            cortes.Mira(f, QStringLiteral("Operaciones combinadas, 162 typed"));
            f.Unload();
        }
        {
            // The table of 10's 10 x 10 in each activity that asks it.
            auto& f = App().Get<kalvori3::Form2>();
            f.Show(kv::Modal);
            f.MnuOpcTabLis[9]->Press();
            for (int a = f.MnuOpcActLis.LBound(); a <= f.MnuOpcActLis.UBound(); ++a) {
                f.MnuOpcActLis[a]->Press();
                kv::TextBox* caja = f.TBOperación[4];
                if (!caja || !caja->Visible() || !caja->Enabled() || caja->Locked())
                    continue;
                caja->SetText(QString());
                Teclea(caja, QStringLiteral("100"));
                cortes.Mira(f, QStringLiteral("Tablas, activity %1, 100 typed").arg(a));
            }
            f.Unload();
        }
        {
            // A problem's answer at the top of its range, and at the bottom.
            BancoDeRespuestaLarga();
            auto& f = App().Get<kalvori3::FormProblemas>();
            f.Show(kv::Modal);
            QVERIFY2(f.ResultadoProblema == 32767, qPrintable(seams->dialogs.lastMessage()));
            Teclea(f.TBRespuesta, QString::number(f.ResultadoProblema));
            cortes.Mira(f, QStringLiteral("Problemas, 32767 typed"));
            cortes.Mide(f.TBRespuesta, QStringLiteral("-32768"));
            f.Unload();
        }
        {
            // 10 x 10 against the clock.
            auto& f = App().Get<kalvori3::Form8>();
            kv::testing::ShowAndActivate(f, kv::Modal);
            Pulsa(f.Command1);
            Teclea(f.TbDatos[4], QStringLiteral("100"));
            cortes.Mira(f, QStringLiteral("Tablas rápidas, 100 typed"));
            f.Unload();
        }
        {
            // The largest factors the input boxes take; each row and the
            // result typed units first, as the solution writes them.
            auto& f = App().Get<kalvori3::Form3>();
            f.Show(kv::Modal);
            seams->dialogs.inputAnswers = {QStringLiteral("9999999999"), QStringLiteral("9999999999")};
            f.MnuOpcIn1->Press();
            f.MnuOpcIn2->Press();
            QCOMPARE(f.TbFactor[1]->Text().count(u'9'), 10);
            cortes.Mira(f, QStringLiteral("Multiplicaciones, typed factors"));
            Pulsa(f.Command2[2]);
            QStringList filas;
            for (int i : f.TbParcial.Indexes())
                filas << f.TbParcial[i]->Text();
            const QString resultado = f.TBResultado->Text();
            Pulsa(f.Command2[1]);
            auto alReves = [](QString t) {
                std::reverse(t.begin(), t.end());
                return t;
            };
            for (int i : f.TbParcial.Indexes())
                Teclea(f.TbParcial[i], alReves(filas[i].trimmed()));
            Teclea(f.TBResultado, alReves(resultado.trimmed()));
            QCOMPARE(f.TBResultado->Text().trimmed(), resultado.trimmed());
            cortes.Mira(f, QStringLiteral("Multiplicaciones, rows and result typed"));
            f.Unload();
        }
        {
            // The largest dividend and divisor the input boxes take, and the
            // longest quotient: 999999 / 1 to five decimals.
            auto& f = App().Get<kalvori3::Form6>();
            f.Show(kv::Modal);
            f.MnuOpcDecLis[5]->Press();
            seams->dialogs.inputAnswers = {QStringLiteral("999999"), QStringLiteral("999999")};
            f.MnuOpcInt->Press();
            f.MnuOpcInd->Press();
            QCOMPARE(f.Divisor, 999999.0);
            cortes.Mira(f, QStringLiteral("Divisiones, 999999 / 999999"));
            seams->dialogs.inputAnswers = {QStringLiteral("1")};
            f.MnuOpcInd->Press();
            Teclea(f.Text3, QStringLiteral("999999,00000"));
            cortes.Mira(f, QStringLiteral("Divisiones, 999999,00000 typed"));
            f.Unload();
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The counters at three digits: 250 wrong answers, each a real press of
    // "&Hecho", in every window that counts exercises and errors.
    void contadoresDeTresCifras()
    {
        Cortes cortes;
        auto cuenta = [&](auto& f, const char* nombre, auto&& respuestaMala) {
            f.Show(kv::Modal);
            respuestaMala(f);
            // From 0, whatever earlier cases left in the counts a window
            // keeps from visit to visit.
            f.Contador.Fija(0, 0);
            PulsaVeces(f.Command1, 250);
            QVERIFY2(f.Contador.NumEjercicios() == 250 && f.Contador.NumErrores() == 250,
                     qPrintable(QStringLiteral("%1: %2 %3").arg(QLatin1String(nombre)).arg(f.Contador.NumEjercicios()).arg(f.Contador.NumErrores())));
            cortes.Mira(f, QStringLiteral("%1, 250 exercises and 250 errors").arg(QLatin1String(nombre)));
            f.Unload();
        };
        auto vacia = [](auto&) {};
        cuenta(App().Get<kalvori3::Form4>(), "Suma repetida", vacia);
        cuenta(App().Get<kalvori3::FrmMultHuecos>(), "Completa el hueco", vacia);
        cuenta(App().Get<kalvori3::FrmMultidivi>(), "Múltiplos y divisores", [](kalvori3::FrmMultidivi& f) {
            for (int i = 0; i < 3; ++i)
                Teclea(f.Text3[i], QStringLiteral("1"));
        });
        BancoDeRespuestaLarga();
        cuenta(App().Get<kalvori3::FormProblemas>(), "Problemas", vacia);
        cuenta(App().Get<kalvori3::Form3>(), "Multiplicaciones", vacia);
        cuenta(App().Get<kalvori3::Form6>(), "Divisiones", vacia);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // Every kind of race with the largest numbers, the operation and a
    // wrong answer's verdict.
    void carrera()
    {
        Cortes cortes;
        for (int tipo = 0; tipo < 4; ++tipo) {
            seams->onModal["DlgCarrera"] = [tipo](kv::Form& form) {
                auto& d = static_cast<kalvori3::DlgCarrera&>(form);
                cortes_dialogo(d, tipo);
            };
            for (int i = 0; i < 40; ++i)
                seams->random.Push(0.99);
            auto& f = App().Get<kalvori3::FrmCarrera>();
            kv::testing::ShowAndActivate(f, kv::Modal);
            cortes.Mira(f, QStringLiteral("race %1").arg(tipo));
            Teclea(f.TBResultado, QString::number(f.Resultado));
            cortes.Mira(f, QStringLiteral("race %1, answer typed").arg(tipo));
            f.TBResultado->SetText(QString::number(f.Resultado + 1));
            kv::testing::PressKey(f.TBResultado, Qt::Key_Return);
            cortes.Mira(f, QStringLiteral("race %1, wrong answer").arg(tipo));
            f.Unload();
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }

    // The rain's phases up to phase 12, with their largest numbers falling.
    void lluvia()
    {
        Cortes cortes;
        auto& f = App().Get<kalvori3::Form5>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        f.AlturaVentana = [] { return 100000; };
        for (int fase = 1; fase <= 12; ++fase) {
            QCOMPARE(f.Juego.fase, fase);
            cortes.Mira(f, QStringLiteral("phase %1, waiting").arg(fase));
            Pulsa(f.CbEmpezar);
            // The largest target and the largest other number fall in; the
            // fifteenth target clicked passes the phase.
            f.Juego.eliminados = 14;
            f.Juego.ticks = 0;
            for (bool objetivo : {false, true}) {
                if (objetivo)
                    seams->random.Push(0.99); // the first number steps down without a sideways move
                for (int t = 0; t < 5; ++t)
                    f.Timer1_Timer();
                const int cuantos = int(objetivo ? f.Juego.objetivos.size() : f.Juego.otros.size());
                seams->random.Push({kv::testing::RndPara(objetivo ? 9 : 3, 19, 1), kv::testing::RndPara(1, 5, 1),
                                    objetivo ? 0.3 : 0.9, kv::testing::RndPara(cuantos - 1, cuantos, 0)});
                f.Timer1_Timer();
            }
            cortes.Mira(f, QStringLiteral("phase %1, playing").arg(fase));
            for (int i : f.CbNave.Indexes())
                if (f.CbNave[i]->Visible() && f.Juego.EsObjetivo(f.Juego.ranuras[std::size_t(i)].valor)) {
                    Pulsa(f.CbNave[i]);
                    break;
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
        // Each limit's name, with the largest limit it accepts typed in.
        const QString mayores[4] = {QString(), QStringLiteral("60"), QStringLiteral("500"), QStringLiteral("100")};
        for (int i : f.Option1.Indexes()) {
            QTest::mouseClick(f.Option1[i]->widget(), Qt::LeftButton, {}, QPoint(6, f.Option1[i]->widget()->height() / 2));
            QVERIFY(f.Option1[i]->Value());
            if (f.Text1->Enabled())
                kv::testing::TypeText(f.Text1, mayores[i]);
            cortes.Mira(f, QStringLiteral("option %1").arg(i));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
