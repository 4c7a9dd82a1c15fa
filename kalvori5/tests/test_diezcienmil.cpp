// The window that multiplies and divides by 10, 100 and 1000 (FrmUnidad):
// what it shows, its menus, the answer box's keys, the check and the
// factors typed in.

#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/diezcienmil.h"

#include <QApplication>
#include <QTest>

using kalvori5::App;
using kalvori5::FrmUnidad;

namespace {

// Returns true only when the selection starts at 0 and spans the whole text; an empty box with the
// caret at 0 also passes.
bool Resaltado(const kv::TextBox* t)
{
    return t->SelStart() == 0 && t->SelLength() == t->Text().size();
}

// Joins the four operation boxes in index order with no separator, so each expected string carries
// whatever spacing the boxes themselves hold.
QString Operacion(const FrmUnidad& f)
{
    QString s;
    for (int i = 0; i < 4; ++i)
        s += f.TBDatos[i]->Text();
    return s;
}

} // namespace

class TestDiezCienMil : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    // The base class starts the program through App and provides the seams that queue random draws
    // and answer the dialog boxes.
    TestDiezCienMil() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private slots:
    // The four queued draws are taken by the exercise drawn when the window first shows; the
    // remaining checks cover the window's starting state.
    void opensWithADrawnExercise()
    {
        // Two digits: x = 33, one decimal, 10^3, then "÷".
        seams->random.Push({0.32, 0.4, 0.9, 0.5});
        FrmUnidad& f = App().Get<FrmUnidad>();
        f.Show(kv::Modal);

        // Showing seeds the random source exactly once, and the seam records that single seed.
        QCOMPARE(seams->random.seeds, std::vector<double>{10.0 * 3600 + 20 * 60 + 30});
        QCOMPARE(f.Caption(), QStringLiteral("multiplicar y dividir por 10, 100, 1000"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        QCOMPARE(f.TBInstruc->Text(), QStringLiteral("Resuelve la operación"));
        QCOMPARE(Operacion(f), QStringLiteral("3,3 ÷ 1000="));
        QCOMPARE(f.Factor1, 3.3);
        QCOMPARE(f.Factor2, 1000.0);
        QCOMPARE(f.ValorResultado, 3.3 / 1000);
        for (int i = 0; i < 4; ++i)
            QVERIFY(Resaltado(f.TBDatos[i]));
        QCOMPARE(f.TBRespuesta->Text(), QString());
        QCOMPARE(f.TbResultado->Text(), QString());
        // Before any check the verdict box keeps the highlight colour, the check button is yellow
        // and Command2[2] is red.
        QCOMPARE(f.TbResultado->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);

        // Starting options: two digits for the first factor and a highest exponent of 3. The
        // checked menu items below must agree with these values.
        QCOMPARE(f.CifrasFactor1, 2);
        QCOMPARE(f.ExponenteMaximo, 3);
        QCOMPARE(f.MnuOpcCi1->Caption(), QStringLiteral("&Cifras factor 1"));
        QCOMPARE(f.MnuOpcCi2->Caption(), QStringLiteral("&Cifras factor 2"));
        // Item i of the second list is captioned i+2 because it counts the digits of the power:
        // item 2 reads "&4", which is exponent 3, which is 1000.
        for (int i = 0; i <= 3; ++i) {
            QCOMPARE(f.MnuOpcCi1Lis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            QCOMPARE(f.MnuOpcCi1Lis[i]->Checked(), i == 1);
            QVERIFY(f.MnuOpcCi1Lis[i]->Visible());
            QCOMPARE(f.MnuOpcCi2Lis[i]->Caption(), QStringLiteral("&%1").arg(i + 2));
            QCOMPARE(f.MnuOpcCi2Lis[i]->Checked(), i == 2);
        }
        QCOMPARE(f.MnuOpcIn1->Caption(), QStringLiteral("&Insertar factor 1..."));
        QCOMPARE(f.MnuOpcIn2->Caption(), QStringLiteral("&Insertar factor 2 ..."));
        QCOMPARE(f.MnuOpcIn1->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(f.MnuOpcIn2->action()->shortcut(), QKeySequence(QStringLiteral("F3")));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt + F4"));
    }

    // cifras is a menu index, so the first factor gets cifras+1 digits. producto and cociente are
    // the queued draws that give each row's operation.
    void checksTheAnswer_data()
    {
        QTest::addColumn<int>("cifras"); // item of "&Cifras factor 1"
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcto");

        const QList<double> producto = {0.3245, 0.5, 0.4, 0.2}, cociente = {0.65, 0.99, 0.9, 0.5};
        QTest::newRow("325") << 2 << producto << "3,25 × 100=" << "325" << true;
        QTest::newRow("325,0") << 2 << producto << "3,25 × 100=" << "325,0" << true;
        QTest::newRow("32,5") << 2 << producto << "3,25 × 100=" << "32,5" << false;
        QTest::newRow("0,0007") << 0 << cociente << "0,7 ÷ 1000=" << "0,0007" << true;
        QTest::newRow("0.0007") << 0 << cociente << "0,7 ÷ 1000=" << "0.0007" << true;
        QTest::newRow("empty") << 0 << cociente << "0,7 ÷ 1000=" << "" << false;
        QTest::newRow("1.250,5") << 0 << cociente << "0,7 ÷ 1000=" << "1.250,5" << false;
        // With one digit 10 becomes 2.
        QTest::newRow("10 becomes 2") << 0 << QList<double>{0.95, 0.0, 0.0, 0.1} << "0,2 × 10=" << "2" << true;
    }
    // The draws are queued after the window is shown, so the show's own draw does not use them;
    // pressing the digits item redraws and takes them.
    void checksTheAnswer()
    {
        QFETCH(int, cifras);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, operacion);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcto);

        FrmUnidad& f = App().Get<FrmUnidad>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        for (double r : rnd)
            seams->random.Push(r);
        // Pressing a digits item redraws the exercise at once, so Operacion must already match the
        // row's operation.
        f.MnuOpcCi1Lis[cifras]->Press();
        QCOMPARE(f.CifrasFactor1, cifras + 1);
        QCOMPARE(Operacion(f), operacion);

        f.TBRespuesta->SetText(respuesta);
        f.Command1->Press();
        QCOMPARE(f.TbResultado->Text(),
                 correcto ? QStringLiteral("Resultado correcto ") : QStringLiteral("Resultado incorrecto "));
        // A right answer moves focus to Command2[0] for the next exercise; a wrong one returns it
        // to the answer box for another try.
        QCOMPARE(f.ActiveControl(), correcto ? static_cast<kv::Control*>(f.Command2[0])
                                             : static_cast<kv::Control*>(f.TBRespuesta));
        // The same check again writes the same text.
        f.Command1->Press();
        QCOMPARE(f.TbResultado->Text(),
                 correcto ? QStringLiteral("Resultado correcto ") : QStringLiteral("Resultado incorrecto "));
    }

    // The solution button writes 0,01 ÷ 1000 as "1E-05", and the check must still accept that
    // form.
    void solutionInExponentFormIsRight()
    {
        FrmUnidad& f = App().Get<FrmUnidad>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // 0,01 ÷ 1000.
        seams->random.Push({0.0, 0.9, 0.9, 0.9});
        // Command2[0] draws a new exercise from the queued values and puts the caret in the answer
        // box.
        f.Command2[0]->Press();
        QCOMPARE(Operacion(f), QStringLiteral("0,01 ÷ 1000="));
        QCOMPARE(f.ActiveControl(), f.TBRespuesta.data());
        f.Command2[2]->Press();
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("1E-05"));
        QVERIFY(Resaltado(f.TBRespuesta));
        f.Command1->Press();
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("Resultado correcto "));
        // Command2[1] only empties the answer box.
        f.Command2[1]->Press();
        QCOMPARE(f.TBRespuesta->Text(), QString());
    }

    void answerBoxKeys()
    {
        FrmUnidad& f = App().Get<FrmUnidad>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        QCOMPARE(f.ActiveControl(), f.TBRespuesta.data());
        seams->random.Push({0.3245, 0.5, 0.4, 0.2});
        // Item 2 gives three digits, so the draw makes 3,25 × 100. Checking the still-empty answer
        // then leaves an "incorrecto" verdict that the next key can be seen to clear.
        f.MnuOpcCi1Lis[2]->Press(); // 3,25 × 100
        f.Command1->Press();
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("Resultado incorrecto "));

        // Every key empties the verdict first.
        kv::testing::PressKey(f.TBRespuesta, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        QCOMPARE(f.TbResultado->Text(), QString());
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("25"));
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("325"));
        // Enter presses "&Hecho" and leaves no character.
        kv::testing::PressKey(f.TBRespuesta, Qt::Key_Return);
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("325"));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));

        // Tab goes round the answer, the buttons and the operation line; the
        // instruction and the verdict are no tab stops.
        f.TBRespuesta->SetFocus();
        QStringList visitados;
        // Nine Tabs from the answer box pass the eight other stops and wrap back to it, which
        // fixes the cycle at exactly nine.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visitados << f.ActiveControl()->widget()->objectName();
        }
        QCOMPARE(visitados, (QStringList{"Command1", "Command2(0)", "Command2(1)", "Command2(2)", "TBDatos(0)",
                                         "TBDatos(1)", "TBDatos(2)", "TBDatos(3)", "TBRespuesta"}));
    }

    // cual 0 types the first factor and 1 types the second. An empty mensaje means no message box
    // is expected.
    void typedFactors_data()
    {
        QTest::addColumn<int>("cual");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("correcta"); // an answer judged right afterwards

        // From 3,25 × 100 (0,7 ÷ 1000 for the rows on division).
        QTest::newRow("seven digits") << 0 << "9.876.543,21" << "9876543,21 × 100=" << "" << "987654321";
        QTest::newRow("second factor") << 1 << "1000" << "3,25 × 1000=" << "" << "3250";
        QTest::newRow("cancel") << 0 << "" << "3,25 × 100=" << "" << "325";
        QTest::newRow("not a number") << 1 << "cien" << "3,25 × 100=" << "" << "325";
        QTest::newRow("too large") << 0 << "1E307" << "3,25 × 100="
                                   << "El valor introducido es demasiado grande." << "325";
        QTest::newRow("divided by 0") << 1 << "0" << "0,7 ÷ 1000=" << "El dato introducido no es válido"
                                      << "0,0007";
        QTest::newRow("divided by 10") << 1 << "10" << "0,7 ÷ 10=" << "" << "0,07";
    }
    // Each row types one factor through its menu item and checks the input box, any message, the
    // operation shown and whether the new value is used in the check.
    void typedFactors()
    {
        QFETCH(int, cual);
        QFETCH(QString, respuesta);
        QFETCH(QString, operacion);
        QFETCH(QString, mensaje);
        QFETCH(QString, correcta);

        FrmUnidad& f = App().Get<FrmUnidad>();
        f.Show(kv::Modal);
        // Division rows start from 0,7 ÷ 1000 with one digit; all other rows start from 3,25 × 100
        // with three digits.
        if (operacion.contains(u'÷')) {
            seams->random.Push({0.65, 0.99, 0.9, 0.5});
            f.MnuOpcCi1Lis[0]->Press();
        } else {
            seams->random.Push({0.3245, 0.5, 0.4, 0.2});
            f.MnuOpcCi1Lis[2]->Press();
        }
        // The input box must offer the current factor as its default: box 0 holds the first factor
        // and box 2 the second.
        const QString defecto = f.TBDatos[cual == 0 ? 0 : 2]->Text();
        // An answer is checked first so there is a verdict that can be seen to survive the typed
        // factor.
        f.TBRespuesta->SetText(QStringLiteral("1"));
        f.Command1->Press();

        seams->dialogs.inputAnswers = {respuesta};
        (cual == 0 ? f.MnuOpcIn1 : f.MnuOpcIn2)->Press();

        QCOMPARE(seams->dialogs.inputs.size(), 1);
        const kv::testing::Shown& in = seams->dialogs.inputs.first();
        // Both operations use the multiplication wording in the prompt.
        QCOMPARE(in.prompt, cual == 0 ? QStringLiteral("Introduzca el primer factor de la multiplicación:")
                                      : QStringLiteral("Introduzca el segundo factor de la multiplicación:"));
        QCOMPARE(in.title, cual == 0 ? QStringLiteral("Insertar factor 1") : QStringLiteral("Insertar factor 2"));
        QCOMPARE(in.defaultText, defecto);
        QCOMPARE(seams->dialogs.lastMessage(), mensaje);
        if (!mensaje.isEmpty()) {
            QCOMPARE(seams->dialogs.messages.first().title, QStringLiteral("kalvori5"));
            QCOMPARE(seams->dialogs.messages.first().buttons, kv::mb::OKOnly);
        }
        QCOMPARE(Operacion(f), operacion);
        // The answer and the verdict stay.
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("1"));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("Resultado incorrecto "));
        // Checking correcta proves the stored factors changed or stayed as the row expects, not
        // only the text shown.
        f.TBRespuesta->SetText(correcta);
        f.Command1->Press();
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("Resultado correcto "));
    }

    // Covers the highest-power menu and shows that options last only while the window is loaded.
    void largestPowerMenu()
    {
        FrmUnidad& f = App().Get<FrmUnidad>();
        f.Show(kv::Modal);
        // Item 0 sets exponent 1, so 10 is the only power left. Twenty redraws must all show 10.
        f.MnuOpcCi2Lis[0]->Press();
        QCOMPARE(f.ExponenteMaximo, 1);
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(f.MnuOpcCi2Lis[i]->Checked(), i == 0);
        for (int i = 0; i < 20; ++i) {
            f.Command2[0]->Press();
            QCOMPARE(f.TBDatos[2]->Text(), QStringLiteral("10"));
        }
        // "&5": up to 10 000.
        seams->random.Push({0.5, 0.5, 0.99, 0.1});
        // Item 3 sets exponent 4; the queued 0.99 draw then picks the top power.
        f.MnuOpcCi2Lis[3]->Press();
        QCOMPARE(f.TBDatos[2]->Text(), QStringLiteral("10000"));

        // Opening again starts from 2 digits and 10^3.
        f.MnuOpcCi1Lis[0]->Press();
        // Salir unloads the window, so the next Show starts again from the defaults checked below.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        f.Show(kv::Modal);
        QCOMPARE(f.CifrasFactor1, 2);
        QCOMPARE(f.ExponenteMaximo, 3);
        QVERIFY(f.MnuOpcCi2Lis[2]->Checked() && !f.MnuOpcCi2Lis[3]->Checked());
        QVERIFY(f.MnuOpcCi1Lis[1]->Checked() && !f.MnuOpcCi1Lis[0]->Checked());
    }
};

// Builds the application and runs each private slot in turn; every _data slot feeds the test of
// the same name one row at a time.
QTEST_MAIN(TestDiezCienMil)
#include "test_diezcienmil.moc"
