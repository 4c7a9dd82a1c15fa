// "&Rellena el hueco" (Form8): the exercise on screen, every wrong try
// counted, the verdict emptied by any change, and counts kept from one
// opening to the next.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori2/app.h"
#include "kalvori2/rellenaelhueco.h"

#include <QTest>

using kalvori2::App;
using kalvori2::Form8;
using kv::testing::RndPara;

namespace {

// Rnd for a sum (1) or a difference (2), its two operands and the gap.
QList<double> Ejercicio(int operacion, int a, int b, int hueco)
{
    // Exercises the fill-the-gap form (Form8), which draws an operation, two operands and which
    // operand to hide, then checks the typed operand against the shown result. Tests queue the
    // four random values before the form loads. They read the four boxes TBDatos (operand, sign,
    // operand, "= result") and press buttons directly or through Responde. The shared state is the
    // counter Contador and the verdict box Text1. Each wrong check adds an exercise and an error,
    // a right answer counts once, and any edit or new draw empties the verdict. Counts and the
    // exercise's flag survive an Unload and a later opening.
    const int tope = operacion == 1 ? 10 : 100;
    // The operation and the gap each come from two values starting at 1. The operands run from 1
    // to tope, which is 10 for a sum and 100 for a difference.
    return {RndPara(operacion, 2, 1), RndPara(a, tope, 1), RndPara(b, tope, 1), RndPara(hueco, 2, 1)};
}

QStringList Textos(const Form8& f)
{
    // Reads the four boxes in screen order.
    QStringList textos;
    for (int i = 0; i < 4; ++i)
        textos << f.TBDatos[i]->Text();
    return textos;
}

} // namespace

class TestRellenaElHueco : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestRellenaElHueco() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // The draws are queued before Get because loading the form takes them. activa chooses
    // ShowAndActivate, used where focus is checked, or a plain modal Show.
    Form8& Abre(const QList<double>& rnd, bool activa = true)
    {
        for (double r : rnd)
            seams->random.Push(r);
        Form8& f = App().Get<Form8>();
        if (activa)
            kv::testing::ShowAndActivate(f, kv::Modal);
        else
            f.Show(kv::Modal);
        return f;
    }

    static void Responde(Form8& f, const QString& texto)
    {
        // Gap 1 hides TBDatos[0] and any other gap hides TBDatos[2]. Pressing Command1 ("&Hecho")
        // checks the answer.
        kv::TextBox* hueco = f.TBDatos[f.Hueco == 1 ? 0 : 2];
        hueco->SetText(texto);
        f.Command1->Press();
    }

private slots:
    void design()
    {
        Form8& f = Abre(Ejercicio(1, 7, 5, 1), false);
        QCOMPARE(f.Caption(), QStringLiteral("Rellena el hueco"));
        // Exactly one seed is recorded as the form loads.
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30});
        QCOMPARE(f.TBInstruc->Text(), QStringLiteral("Rellena el hueco que hay en esta operación "));
        QVERIFY(f.TBInstruc->Locked());
        for (int i = 0; i < 4; ++i) {
            const QFont font = f.TBDatos[i]->font();
            QCOMPARE(font.family(), kv::FontFamilyFor(QStringLiteral("Arial")));
            QVERIFY(font.bold());
            QCOMPARE(font.pointSizeF(), 18.0);
            QVERIFY(!f.TBDatos[i]->HideSelection());
        }
        // Only the two operand boxes limit input, to 3 characters, enough for 100. The sign and
        // result boxes are locked.
        QCOMPARE(f.TBDatos[0]->MaxLength(), 3);
        QCOMPARE(f.TBDatos[2]->MaxLength(), 3);
        QVERIFY(f.TBDatos[1]->Locked() && f.TBDatos[3]->Locked());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 0  Errores: 0"));
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        const QStringList captions{QStringLiteral("&Continuar"), QStringLiteral("&Borrar"),
                                   QStringLiteral("&ver solución")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.Command2[i]->Caption(), captions[i]);
            QCOMPARE(f.Command2[i]->BackColor(), kv::colors::ButtonFace);
        }
        QCOMPARE(f.Command1->BackColor(), kv::colors::ButtonFace);
    }

    // The drawn exercise on screen; the missing operand typed in is right.
    void exercise_data()
    {
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<int>("hueco");
        QTest::addColumn<QString>("tecleado");
        // Sum 7 + 5 with gap 1: the first box is empty, the result is 12, and 7 is typed.
        QTest::newRow("sum, gap 1") << Ejercicio(1, 7, 5, 1) << QStringList{"", "+", "5", "= 12"} << 0 << "7";
        // The larger operand is shown first, so 35 and 80 appear as 80 - __ = 45 and the hidden 35
        // is typed. No negative result appears.
        QTest::newRow("difference swapped, gap 2")
            << Ejercicio(2, 35, 80, 2) << QStringList{"80", "-", "", "= 45"} << 2 << "35";
        // Equal operands give a result of 0.
        QTest::newRow("equal operands") << Ejercicio(2, 42, 42, 1) << QStringList{"", "-", "42", "= 0"} << 0 << "42";
        QTest::newRow("a of 100, gap 1") << Ejercicio(2, 100, 3, 1) << QStringList{"", "-", "3", "= 97"} << 0 << "100";
    }
    void exercise()
    {
        QFETCH(QList<double>, rnd);
        QFETCH(int, hueco);
        QFETCH(QString, tecleado);
        Form8& f = Abre(rnd);
        QTEST(Textos(f), "textos");
        for (int i = 0; i < 4; ++i) {
            // Every box starts with its whole text selected, from 0 to its length, and only the
            // gap is unlocked.
            QCOMPARE(f.TBDatos[i]->SelStart(), 0);
            QCOMPARE(f.TBDatos[i]->SelLength(), int(f.TBDatos[i]->Text().size()));
            QCOMPARE(f.TBDatos[i]->Locked(), i != hueco);
        }
        f.TBDatos[hueco]->SetFocus();
        // The trailing CR is Enter, which checks without a button press. Afterwards the focus is
        // on "&Continuar".
        kv::testing::TypeText(f.TBDatos[hueco], tecleado + u'\r');
        QCOMPARE(f.TBDatos[hueco]->Text(), tecleado);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1  Errores: 0"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
    }

    // Wrong, right, wrong: 3 exercises and 2 errors. A right answer counts
    // once; a repeated verdict is the same text.
    void everyWrongTryCounts()
    {
        Form8& f = Abre(Ejercicio(1, 7, 5, 1));
        // 6 against 7 is wrong: the text is kept and the counts are 1 and 1.
        Responde(f, QStringLiteral("6"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(f.TBDatos[0]->Text(), QStringLiteral("6"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1  Errores: 1"));
        Responde(f, QStringLiteral("7"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2  Errores: 1"));
        // Checking again after the right answer changes nothing: the counts stay 2 and 1.
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2  Errores: 1"));
        // An empty answer is wrong, giving 3 and 2. Checking it again adds one of each, giving 4
        // and 3.
        Responde(f, QString());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 2"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 4  Errores: 3"));
    }

    void anyChangeEmptiesTheVerdict()
    {
        Form8& f = Abre(Ejercicio(2, 35, 80, 2));
        Responde(f, QStringLiteral("3"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));
        f.TBDatos[2]->SetFocus();
        kv::testing::TypeText(f.TBDatos[2], QStringLiteral("5"));
        QCOMPARE(f.Text1->Text(), QString());

        // This check must be wrong for the count to read 3 and 3 before "&ver solución". So the
        // typed 5 did not join the 3 into the right 35: this check gives 2 and 2, and the empty
        // check after "&Borrar" gives 3 and 3.
        f.Command1->Press();
        f.Command2[1]->Press(); // "&Borrar"
        QCOMPARE(f.TBDatos[2]->Text(), QString());
        QCOMPARE(f.Text1->Text(), QString());

        // "&ver solución" writes the answer, which empties the verdict; the
        // shown answer still counts as right.
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 3"));
        // The shown 35 leaves the counts and EjercicioActivo as they were, so the check after it
        // counts as right: 4 and 3.
        f.Command2[2]->Press();
        QCOMPARE(f.TBDatos[2]->Text(), QStringLiteral("35"));
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 3"));
        QVERIFY(f.Contador.EjercicioActivo());
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 4  Errores: 3"));

        // "&Continuar" draws, empties the verdict and goes to the gap.
        for (double r : Ejercicio(1, 3, 9, 2))
            seams->random.Push(r);
        // The queued draws make 3 + __ = 12 with gap 2. The new exercise is active again although
        // the last one was counted.
        f.Command2[0]->Press();
        QCOMPARE(Textos(f), (QStringList{"3", "+", "", "= 12"}));
        QCOMPARE(f.Text1->Text(), QString());
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBDatos[2]));
    }

    // The counts and the exercise's flag carry on from the last opening,
    // while the counter box shows its design text until the next check.
    void countsCarryOver()
    {
        // Wrong 1, then right 7, gives 2 and 1, and the right answer closes the exercise.
        Form8& f = Abre(Ejercicio(1, 7, 5, 1), false);
        Responde(f, QStringLiteral("1"));
        Responde(f, QStringLiteral("7"));
        // f is used again after the next Abre, as the reopened form.
        f.Unload();
        Abre(Ejercicio(1, 2, 2, 2), false);
        // The box shows its design text of zeros, though the counts are 2 and 1.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 0  Errores: 0"));
        // 2 is right for 2 + __ = 4, but the carried flag marks the exercise as already counted,
        // so the counts stay 2 and 1.
        Responde(f, QStringLiteral("2"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2  Errores: 1"));
    }
};

QTEST_MAIN(TestRellenaElHueco)
#include "test_rellenaelhueco.moc"
