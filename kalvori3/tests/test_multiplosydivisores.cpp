// "&Múltiplos y divisores" (FrmMultidivi): the two kinds of exercise, the
// refused answers, the alternating verdicts, the solution and the counts.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/multiplosydivisores.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::FrmMultidivi;

// Every slot queues its random draws on seams->random before opening FrmMultidivi, so the exercise
// type and the given number are fixed in advance; the counts and verdicts read back depend on that
// order.
class TestMultiplosYDivisores : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestMultiplosYDivisores() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Queues 0.25 and then the draw for n; the multiplos slot shows that this pair opens exercise
    // type 1 with n as the given number.
    void Multiplos(int n) { seams->random.Push({0.25, kv::testing::RndPara(n, 9, 2)}); }
    // Queues 0.75 and then three factor draws; with factors 1, 4, 6 the form gives 24, and with 1,
    // 2, 3 it gives 6, their product.
    void Divisores(int f0, int f1, int f2)
    {
        seams->random.Push({0.75, kv::testing::RndPara(f0, 10, 1), kv::testing::RndPara(f1, 10, 1), kv::testing::RndPara(f2, 10, 1)});
    }

    // With activa false the form is only shown modal, not activated, so state can be read before
    // focus matters; callers that check ActiveControl activate it themselves.
    FrmMultidivi& Abre(bool activa = true)
    {
        FrmMultidivi& f = App().Get<FrmMultidivi>();
        if (activa)
            kv::testing::ShowAndActivate(f, kv::Modal);
        else
            f.Show(kv::Modal);
        return f;
    }

    // Fills the three answer boxes in order and presses Command1, the check button; every verdict
    // in these slots is reached this way.
    static void Responde(FrmMultidivi& f, const QString& a, const QString& b, const QString& c)
    {
        f.Text3[0]->SetText(a);
        f.Text3[1]->SetText(b);
        f.Text3[2]->SetText(c);
        f.Command1->Press();
    }

private slots:
    void multiplos()
    {
        Multiplos(4);
        FrmMultidivi& f = Abre(false);
        QCOMPARE(f.Caption(), QStringLiteral("Múltiplos y divisores"));
        // One seed is recorded when the form loads, before any exercise is drawn.
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30});
        QCOMPARE(f.TipoEjercicio(), 1);
        QCOMPARE(f.NumeroDado(), 4);
        QCOMPARE(f.Text2->Text(), QStringLiteral("4"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Introduzca tres múltiplos diferentes del número indicado"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::ButtonFace);
        QVERIFY(!f.window()->menuWidget()); // no "&Salir" item

        // Abre(false) left the form unactivated, and the ActiveControl comparisons below need it
        // active.
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // Right three times: the verdict changes each time.
        const QStringList veredictos{"Resultado correcto", "Resultado correcto ", "Resultado correcto"};
        // The same right answer is checked three times: the text alternates between a version
        // without and one with a trailing space, so two identical verdicts in a row still change
        // on screen.
        for (const QString& v : veredictos) {
            Responde(f, "8", "12", "16");
            QCOMPARE(f.TBMensajes->Text(), v);
            QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        }
        // Three checks of one exercise count it once: the first right answer closes the count for
        // that exercise.
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 1; Errores: 0"));
        // 4 is the given number itself and is judged wrong; the next answer repeats 8, which
        // breaks the "different" rule, and the alternation gives the form with a trailing space.
        Responde(f, "4", "8", "12");
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
        Responde(f, "8", "8", "12");
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto "));
        // After a wrong verdict the focus goes back to the first answer box.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3[0]));
        // After a right answer nothing more is counted for this exercise.
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 1; Errores: 0"));

        // Command2[2] fills in a solution, here 12, 16, 20 for n = 4, and leaves the last verdict
        // as it was.
        f.Command2[2]->Press();
        QCOMPARE((QStringList{f.Text3[0]->Text(), f.Text3[1]->Text(), f.Text3[2]->Text()}),
                 (QStringList{"12", "16", "20"}));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto "));
    }

    // Three answers that are not accepted as whole numbers: an empty box, a decimal fraction and a
    // word.
    void rechazados_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::newRow("empty") << "";
        QTest::newRow("0.5") << "0.5";
        QTest::newRow("letters") << "seis";
    }
    // A refused answer raises one OK-only error box, leaves the verdict blank and the counts at
    // zero, and keeps the typed text so it can be corrected.
    void rechazados()
    {
        QFETCH(QString, respuesta);
        Divisores(1, 4, 6);
        FrmMultidivi& f = Abre(false);
        Responde(f, "2", respuesta, "3");
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const auto& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("Los datos introducidos no son válidos"));
        QCOMPARE(m.buttons, kv::mb::OKOnly);
        QCOMPARE(m.title, QStringLiteral("error"));
        QCOMPARE(f.TBMensajes->Text(), QString());
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
        QCOMPARE(f.Text3[1]->Text(), respuesta);
    }

    void divisoresYCuentas()
    {
        Divisores(1, 4, 6);
        FrmMultidivi& f = Abre();
        QCOMPARE(f.TipoEjercicio(), 2);
        QCOMPARE(f.NumeroDado(), 24);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Introduzca tres divisores diferentes del número indicado.\r\n"
                                                 "No puede usar el 1 ni el número que se proporciona"));
        // For 24 = 1 x 4 x 6: the number itself is refused by the instructions, and an
        // eleven-digit value is judged wrong rather than raising the error box; both count as
        // errors. The third answer is judged right, giving 3 exercises and 2 errors.
        Responde(f, "24", "2", "3");
        Responde(f, "99999999999", "2", "3");
        Responde(f, "1.2", "2", "3");
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 3; Errores: 2"));

        // "&Continuar" opens the count again; "&Ver solución" ends it, and
        // the solution, a factor 1 shown as 2, passes the check.
        Divisores(1, 2, 3);
        // "&Continuar" draws 1 x 2 x 3 = 6, clears the answers and puts the focus in Text2.
        f.Command2[0]->Press();
        QCOMPARE(f.NumeroDado(), 6);
        QCOMPARE(f.Text3[0]->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        f.Command2[2]->Press();
        QCOMPARE((QStringList{f.Text3[0]->Text(), f.Text3[1]->Text(), f.Text3[2]->Text()}),
                 (QStringList{"2", "2", "3"}));
        // The shown solution passes the check; the verdict alternates to its trailing-space form,
        // and nothing is counted.
        f.Command1->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 3; Errores: 2"));

        // Enter in an answer box does not check.
        f.Text3[0]->SetFocus();
        // Enter reaches only the focused box, not Command1, so the counts stay at 3 and 2.
        kv::testing::PressKey(f.Text3[0], Qt::Key_Return);
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 3; Errores: 2"));

        // Opened again, the counts start from zero.
        f.Unload();
        Multiplos(5);
        Abre(false);
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
        Responde(f, "5", "10", "15");
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios: 1; Errores: 1"));
    }

    // Walks Qt's focus chain once round from Text2's focus widget, keeping only widgets that are a
    // control's own focus widget and accept Tab; array members report names such as "Text3(0)".
    void ordenDeTabulacion()
    {
        Multiplos(3);
        FrmMultidivi& f = Abre();
        QStringList orden;
        QWidget* w = f.Text2->focusWidget();
        do {
            if (kv::Control* c = kv::Control::Of(w); c && c->focusWidget() == w && (w->focusPolicy() & Qt::TabFocus))
                orden << c->widget()->objectName();
            w = w->nextInFocusChain();
        } while (w && w != f.Text2->focusWidget());
        QCOMPARE(orden, (QStringList{"Text2", "Text3(0)", "Text3(1)", "Text3(2)", "Command1", "Command2(0)",
                                     "Command2(1)", "Command2(2)"}));
    }
};

QTEST_MAIN(TestMultiplosYDivisores)
#include "test_multiplosydivisores.moc"
