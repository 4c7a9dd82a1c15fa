// "&Completa el hueco" (FrmMultHuecos): the exercise, every wrong try
// counted, the verdict texts, Enter, and counts kept across visits.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/completaelhueco.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::FrmMultHuecos;

class TestCompletaElHueco : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    // The base class builds the seams for App with the default data folder before each test slot.
    TestCompletaElHueco() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Queues one scripted random value per factor, built by RndPara from x, 9 and 2, in the order
    // given.
    void Pares(std::initializer_list<int> factores)
    {
        for (int x : factores)
            seams->random.Push(kv::testing::RndPara(x, 9, 2));
    }

    // The values are queued before the form is shown because the form draws its exercise when it
    // loads. activa is needed where a test reads the focus or ActiveControl.
    FrmMultHuecos& Abre(int a, int b, bool activa = false)
    {
        Pares({a, b});
        FrmMultHuecos& f = App().Get<FrmMultHuecos>();
        if (activa)
            kv::testing::ShowAndActivate(f, kv::Modal);
        else
            f.Show(kv::Modal);
        return f;
    }

    // TbTermin[1] is the only unlocked box, the blank the pupil fills; Command1 checks it.
    static void Responde(FrmMultHuecos& f, const QString& texto)
    {
        f.TbTermin[1]->SetText(texto);
        f.Command1->Press();
    }

private slots:
    void carga()
    {
        FrmMultHuecos& f = Abre(7, 3);
        QCOMPARE(f.Caption(), QStringLiteral("Completa el hueco"));
        // Seeded once on load with 37230, that is 10 × 3600 + 20 × 60 + 30.
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30});
        QCOMPARE(f.TbInstruc->Text(), QStringLiteral("Completa el Cuadro vacío "));
        QCOMPARE(f.a, 3);
        QCOMPARE(f.b, 7);
        const QStringList textos{f.TbTermin[0]->Text(), f.TbSignos[0]->Text(), f.TbTermin[1]->Text(),
                                 f.TbSignos[1]->Text(), f.TbTermin[2]->Text()};
        QCOMPARE(textos, (QStringList{"3", "x", "", "=", "21"}));
        for (kv::TextBox* t : {f.TbTermin[0], f.TbSignos[0], f.TbSignos[1], f.TbTermin[2]}) {
            // The locked boxes start with their whole text selected.
            QCOMPARE(t->SelLength(), int(t->Text().size()));
            QVERIFY(t->Locked());
        }
        QVERIFY(!f.TbTermin[1]->Locked());
        QCOMPARE(f.TbTermin[1]->font().family(), kv::FontFamilyFor(QStringLiteral("Courier New")));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 0 Errores: 0"));
        // The buttons keep their design colour.
        QCOMPARE(f.Command1->BackColor(), kv::colors::ButtonFace);
    }

    void cadaFalloCuenta()
    {
        FrmMultHuecos& f = Abre(3, 7, true);
        // Every check counts as an exercise and every wrong one as an error. The first wrong try
        // of an exercise has no leading blank; the later ones, the empty answer included, have
        // one.
        Responde(f, "8");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.TbTermin[1]->Text(), QString());
        Responde(f, "");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral(" Respuesta incorrecta"));
        Responde(f, "6");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral(" Respuesta incorrecta"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 3 Errores: 3"));
        Responde(f, "7");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("Respuesta correcta "));
        // A right answer moves the focus to "&Continuar".
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 4 Errores: 3"));
        // A wrong try after the right answer still counts.
        Responde(f, "9");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral(" Respuesta incorrecta"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 5 Errores: 4"));
        // A second right answer to the same exercise counts nothing: the counts stay 5 and 4.
        Responde(f, "7");
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 5 Errores: 4"));

        // "&Continuar": 3 x 8 and 4 x 7 are drawn again, 4 x 9 stays.
        Pares({3, 8, 4, 7, 9, 4});
        // "&Continuar" draws the next pair, empties the verdict and returns the focus to the
        // blank.
        f.Command2[0]->Press();
        QCOMPARE(f.a, 4);
        QCOMPARE(f.b, 9);
        QCOMPARE(f.TbTermin[2]->Text(), QStringLiteral("36"));
        QCOMPARE(f.TBResultado->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbTermin[1]));
        Responde(f, "1");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 6 Errores: 5"));
    }

    void verSolucionYHecho()
    {
        FrmMultHuecos& f = Abre(3, 7, true);
        f.Command2[2]->Press();
        QCOMPARE(f.TbTermin[1]->Text(), QStringLiteral("7"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        // "&Ver solución" wrote the 7 without counting an error, and checking it counts one right
        // exercise.
        f.Command1->Press(); // the shown answer counts as right
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 1 Errores: 0"));
        // The second button empties the blank and gives it the focus again.
        f.Command2[1]->Press();
        QCOMPARE(f.TbTermin[1]->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbTermin[1]));
    }

    void enterComprueba()
    {
        FrmMultHuecos& f = Abre(3, 7, true);
        f.TbTermin[1]->SetFocus();
        // The Return typed after the 7 checks the answer and leaves no character in the box.
        kv::testing::TypeText(f.TbTermin[1], QStringLiteral("7\r"));
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("Respuesta correcta "));
        QCOMPARE(f.TbTermin[1]->Text(), QStringLiteral("7"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 1 Errores: 0"));
    }

    void cuentasDeUnaVisitaALaOtra()
    {
        FrmMultHuecos& f = Abre(3, 7);
        Responde(f, "1");
        Responde(f, "7");
        // Unloading keeps the counters, the last pair and the right-answer flag for the next
        // visit.
        f.Unload();
        // The pair of the last visit still counts: 3 x 5 is drawn again.
        Pares({3, 5, 4, 5});
        f.Show(kv::Modal);
        QCOMPARE(f.a, 4);
        QCOMPARE(f.b, 5);
        // Only the label starts at 0 again. The counters carry 2 tries and 1 error from the last
        // visit, so one wrong try below shows 3 and 2.
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 0 Errores: 0"));
        Responde(f, "0");
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 3 Errores: 2"));
        // The flag carries over too: the exercise answered right last time
        // keeps the next right answer from counting until "&Continuar".
        Responde(f, "5");
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios: 3 Errores: 2"));
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestCompletaElHueco)
#include "test_completaelhueco.moc"
