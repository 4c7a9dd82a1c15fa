// "&Suma repetida" (Form4): the check, its counts, "&Continuar" held back
// after a wrong answer, the solution, Enter and the counter's limit.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/sumarepetida.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::Form4;

// Each slot opens Form4 through Abre, which queues the random values it will draw. Most slots
// start from the sum 7 + 7 + 7, whose expected factors are 7 and 3 in either order.
class TestSumaRepetida : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestSumaRepetida() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Opens the window on the sum of `terminos` addends `sumando`.
    Form4& Abre(int sumando, int terminos, bool activa = false)
    {
        // The two values are queued in the order the form draws them on load: the first yields the
        // addend and the second the number of terms. Abre(7, 3) therefore shows "7 + 7 + 7".
        seams->random.Push({kv::testing::RndPara(sumando, 10, 1), kv::testing::RndPara(terminos, 9, 2)});
        Form4& f = App().Get<Form4>();
        // Activation is needed only by slots that check ActiveControl or send keys. The others
        // just show the window modally.
        if (activa)
            kv::testing::ShowAndActivate(f, kv::Modal);
        else
            f.Show(kv::Modal);
        return f;
    }

    // Only boxes 0 and 2 hold the factors. Box 1 keeps its "X" sign, and pressing Command1 runs
    // the check.
    static void Responde(Form4& f, const QString& x, const QString& y)
    {
        f.Text3[0]->SetText(x);
        f.Text3[2]->SetText(y);
        f.Command1->Press();
    }

private slots:
    void carga()
    {
        Form4& f = Abre(7, 3);
        QCOMPARE(f.Caption(), QStringLiteral("SUMA REPETIDA"));
        // Loading seeds the generator exactly once, and with this single value.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.TbSuma->Text(), QStringLiteral("7 + 7 + 7"));
        QCOMPARE(f.TbMensaje->Text(), QStringLiteral("Escribe esta suma en forma de multiplicación."));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral("X"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        QCOMPARE(f.Command2[0]->Caption(), QStringLiteral("&Continuar"));
    }

    void dosErroresYUnAcierto()
    {
        Form4& f = Abre(7, 3, true);
        // "7" by "7" is a wrong answer, so the verdict is set and "&Continuar" is disabled.
        Responde(f, "7", "7");
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta incorrecta"));
        QVERIFY(!f.Command2[0]->Enabled());
        // 21 by 1 has the right product but is still an error. The check wants the factors 7 and
        // 3, not their product, which gives two exercises and two errors.
        Responde(f, "21", "1");
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        QVERIFY(!f.Command2[0]->Enabled());
        // The factors in reverse order, 3 by 7, are accepted.
        Responde(f, "3", "7");
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        QVERIFY(f.Command2[0]->Enabled());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        // Checked again: nothing more is counted.
        f.Command1->Press();
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        // "&Continuar": a new sum, the boxes emptied, the focus to the first.
        seams->random.Push({kv::testing::RndPara(1, 10, 1), kv::testing::RndPara(2, 9, 2)});
        // The queued values give the addend 1 and two terms.
        f.Command2[0]->Press();
        QCOMPARE(f.TbSuma->Text(), QStringLiteral("1 + 1"));
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.Text3[0]->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3[0]));
        // "2" by "1" is the reverse order for 1 + 1 and counts as right, which adds one exercise
        // and no error.
        Responde(f, "2", "1");
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  4; Errores:  2"));
    }

    void verSolucion()
    {
        Form4& f = Abre(7, 3);
        Responde(f, "1", "1");
        QVERIFY(!f.Command2[0]->Enabled());
        // The solution button writes the verdict and both factors, and enables "&Continuar" even
        // after a wrong answer.
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("7 por 3"));
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral("7"));
        QCOMPARE(f.Text3[2]->Text(), QStringLiteral("3"));
        QVERIFY(f.Command2[0]->Enabled());
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
        // Only the earlier wrong answer is counted. Checking the shown solution adds nothing.
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        f.Command2[1]->Press(); // "&Borrar"
        QCOMPARE(f.Text3[0]->Text(), QString());
        QCOMPARE(f.Text3[2]->Text(), QString());
    }

    void enterEnCadaCaja_data()
    {
        QTest::addColumn<int>("caja");
        QTest::newRow("first factor") << 0;
        QTest::newRow("the sign") << 1;
        QTest::newRow("second factor") << 2;
    }
    // Enter in any of the three boxes, the sign box included, runs the same check as Command1.
    void enterEnCadaCaja()
    {
        QFETCH(int, caja);
        Form4& f = Abre(7, 3, true);
        f.Text3[0]->SetText(QStringLiteral("3"));
        f.Text3[2]->SetText(QStringLiteral("7"));
        f.Text3[caja]->SetFocus();
        // The box's text is kept so the test can show that Enter adds no character to it.
        const QString antes = f.Text3[caja]->Text();
        kv::testing::PressKey(f.Text3[caja], Qt::Key_Return);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
        // The text must be unchanged, so the key produces no line break or other character.
        QCOMPARE(f.Text3[caja]->Text(), antes);
    }

    void cuentasAlLimite_data()
    {
        QTest::addColumn<int>("ejercicios");
        QTest::addColumn<int>("errores");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("right at the exercise limit") << 32767 << 0 << true;
        QTest::newRow("wrong at the exercise limit") << 32767 << 5 << false;
        QTest::newRow("wrong at the error limit") << 100 << 32767 << false;
    }
    // 32767 is the largest std::int16_t. In every row, either count at that limit makes the check
    // refuse the answer, right or wrong. The boxes are emptied and both counts are left unchanged.
    void cuentasAlLimite()
    {
        QFETCH(int, ejercicios);
        QFETCH(int, errores);
        QFETCH(bool, correcta);
        // The counts are forced straight into Contador before answering, rather than by answering
        // 32767 times.
        Form4& f = Abre(7, 3);
        f.Contador.Fija(std::int16_t(ejercicios), std::int16_t(errores));
        // "7" by "3" is right for 7 + 7 + 7, and "8" by "3" is wrong.
        Responde(f, correcta ? "7" : "8", "3");
        QCOMPARE(f.Text1->Text(), QStringLiteral("Datos no válidos"));
        QCOMPARE(f.Text3[0]->Text(), QString());
        QCOMPARE(f.Text3[2]->Text(), QString());
        QCOMPARE(int(f.Contador.NumEjercicios()), ejercicios);
        QCOMPARE(int(f.Contador.NumErrores()), errores);
        // Nothing to count once the exercise is solved: a plain verdict.
        f.Command2[2]->Press();
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
    }

    void cuentasDesdeCeroAlVolver()
    {
        // The wrong answer leaves counts of 1 and 1, and a disabled "&Continuar", before the
        // window is unloaded.
        Form4& f = Abre(7, 3);
        Responde(f, "1", "1");
        f.Unload();
        // Get returns the same Form4, so `f` still refers to the reopened window. Reopening resets
        // both counts and enables "&Continuar" again.
        Abre(2, 2);
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(int(f.Contador.NumErrores()), 0);
        QVERIFY(f.Command2[0]->Enabled());
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in turn.
QTEST_MAIN(TestSumaRepetida)
#include "test_sumarepetida.moc"
