// Every text of every activity window shows whole at every option: the
// widest exercises drawn, their solutions and verdicts, the right answers
// typed key by key and the counters at three digits, measured in each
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

// What a one-line box holds replaced by `texto`, typed as the pupil types
// it: the old text selected from its end with Shift+Home, then the keys.
void Teclea(kv::TextBox* caja, const QString& texto)
{
    kv::testing::PressKey(caja, Qt::Key_End);
    kv::testing::PressKey(caja, Qt::Key_Home, Qt::ShiftModifier);
    kv::testing::TypeText(caja, texto);
}

// The right answer typed: "&Ver solución" shows it in the answer box,
// "&Borrar" empties the box and the pupil types the text again; the window
// is looked at with the answer typed, before "&Hecho".
template <class F> void TecleaSolucion(Cortes& cortes, F& f, kv::TextBox* caja)
{
    Clic(f.Command2[2]);
    const QString solucion = caja->Text();
    Clic(f.Command2[1]);
    Teclea(caja, solucion);
    QCOMPARE(caja->Text(), solucion);
    cortes.Mira(f, QStringLiteral("answer typed"));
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

    // The right answer typed key by key into the answer box of every
    // activity, over seeded draws at the widest options, each looked at
    // before "&Hecho": the abbreviations and names of the units, the
    // conversions, the lengths in one unit, the story problems, the value
    // of the pieces and the time read on the dial.
    void respuestasTecleadas()
    {
        Cortes cortes;

        auto& abreviaturas = App().Get<kalvori6::Form2>();
        abreviaturas.Show();
        Siembra(seams->random, 61);
        abreviaturas.MnuOpcTraLis[3]->Press();
        for (int direccion : {0, 1}) {
            abreviaturas.MnuOpcDirLis[direccion]->Press();
            for (int i = 0; i < 30; ++i) {
                Clic(abreviaturas.Command2[0]);
                TecleaSolucion(cortes, abreviaturas, abreviaturas.Text3);
            }
        }

        auto& conversion = App().Get<kalvori6::Form3>();
        conversion.Show();
        Siembra(seams->random, 62);
        conversion.MnuOpcTraLis[3]->Press();
        conversion.MnuOpcTraLis[4]->Press();
        conversion.MnuOpcDifLis[5]->Press();
        for (int i = 0; i < 60; ++i) {
            Clic(conversion.Command2[0]);
            TecleaSolucion(cortes, conversion, conversion.Text3);
        }

        auto& compleja = App().Get<kalvori6::FormComplej>();
        compleja.Show();
        for (int forma : {0, 1}) {
            compleja.MnuOpcFor[forma]->Press();
            for (int x : {10000, 9999})
                for (int d : {4, 5})
                    for (int u = 0; u < kalvori6::NumEscalas; ++u) {
                        seams->random.Push({RndPara(x, 10000, 1), RndPara(d, 3, 4), RndPara(u, 7, 0)});
                        Clic(compleja.Command2[0]);
                        TecleaSolucion(cortes, compleja, compleja.Text2);
                    }
        }

        auto& problemas = App().Get<kalvori6::Form4>();
        problemas.Show();
        Siembra(seams->random, 63);
        problemas.MnuOpcTipLis[3]->Press();
        problemas.MnuOpcTipLis[4]->Press();
        for (int i = 0; i < 120; ++i) {
            Clic(problemas.Command2[0]);
            TecleaSolucion(cortes, problemas, problemas.tbRespuesta);
        }
        // Each magnitude with every draw of its problem at the top of its range.
        for (int tipo = 0; tipo < 5; ++tipo) {
            Siembra(seams->random, 65, 0);
            seams->random.Push(RndPara(tipo, 5, 0));
            for (int dato = 0; dato < 30; ++dato)
                seams->random.Push(0.9999999);
            Clic(problemas.Command2[0]);
            TecleaSolucion(cortes, problemas, problemas.tbRespuesta);
        }

        // The value of the pieces shown, in euros with their cents.
        auto& billetes = App().Get<kalvori6::FormBilletes>();
        billetes.Show();
        seams->random.Push({0.1, 0.9999999});
        billetes.MnuActCal->Press();
        for (int maximo = 0; maximo < 5; ++maximo) {
            seams->random.Push(maximo == 0 ? std::initializer_list<double>{0.1, 0.9999999}
                                           : std::initializer_list<double>{0.9999999});
            billetes.MnuCanMax[maximo]->Press();
            const QString valor = QString::number(billetes.TotalSeleccion / 100.0, 'f', 2).replace(u'.', u',');
            Teclea(billetes.Text1, valor);
            QCOMPARE(billetes.Text1->Text(), valor);
            cortes.Mira(billetes, QStringLiteral("value typed"));
            Clic(billetes.Command1);
            QCOMPARE(billetes.Text2->Text().trimmed(), QStringLiteral("Resultado correcto"));
        }

        // The time read: its digits typed over "00:00" from the start, the
        // caret moved past the colon that no key may replace.
        auto& reloj = App().Get<kalvori6::Form5>();
        reloj.Show();
        Siembra(seams->random, 64);
        reloj.MnuOpcHorLis[0]->Press();
        reloj.MnuOpcMinLis[0]->Press();
        reloj.MnuOpcActLis[0]->Press();
        for (int i = 0; i < 30; ++i) {
            Clic(reloj.Command2[0]);
            Clic(reloj.Command2[2]);
            const QString hora = reloj.Text1->Text();
            Clic(reloj.Command2[1]);
            kv::testing::PressKey(reloj.Text1, Qt::Key_Home);
            kv::testing::TypeText(reloj.Text1, hora.section(u':', 0, 0));
            kv::testing::PressKey(reloj.Text1, Qt::Key_Right);
            kv::testing::TypeText(reloj.Text1, hora.section(u':', 1));
            QCOMPARE(reloj.Text1->Text(), hora);
            cortes.Mira(reloj, QStringLiteral("time typed"));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The counters at three digits in the windows that keep them (the
    // clock's are in reloj below): each brought to 998 exercises and 998
    // errors, then one wrong "&Hecho" shows 999 of each.
    void contadoresDeTresCifras()
    {
        Cortes cortes;
        const QString cuando = QStringLiteral("999 exercises and errors");
        auto tresNueves = [](const QString& contador) { return contador.count(QStringLiteral("999")) == 2; };

        for (kalvori6::VentanaUnidades* f : std::initializer_list<kalvori6::VentanaUnidades*>{
                 &App().Get<kalvori6::Form2>(), &App().Get<kalvori6::Form3>()}) {
            f->Show();
            f->Contador.Fija(998, 998);
            Clic(f->Command1);
            QVERIFY2(tresNueves(f->Text5->Text()), qPrintable(f->Text5->Text()));
            cortes.Mira(*f, cuando);
        }

        auto& problemas = App().Get<kalvori6::Form4>();
        problemas.Show();
        problemas.NumEjercicios = problemas.NumErrores = 998;
        Clic(problemas.Command1);
        QVERIFY2(tresNueves(problemas.tbResultados->Text()), qPrintable(problemas.tbResultados->Text()));
        cortes.Mira(problemas, cuando);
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
