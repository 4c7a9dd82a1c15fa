// "Descomposición de números" (Form3): the rows and their order, both forms
// checked on 4 307, the solution (10 with one digit too), "&Borrar", the
// "&Continuar" rule, Alt+N, a value too large to read, and a window opened
// again.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/descomposicionnumeros.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form3;
using kv::testing::RndParaCifras;

namespace {

// The nine place names, from units upward, that every row's place list must hold in this order;
// the place indices in complexForm count into this list, so index 2 is "centenas".
const QStringList kLugares = {"unidades",           "decenas",           "centenas",
                              "unidades de mil",    "decenas de mil",    "centenas de mil",
                              "unidades de millón", "decenas de millón", "centenas de millón"};

// Fills the rows from the top; "" leaves a row empty.
void Escribe(Form3& f, const QStringList& filas)
{
    // All nine rows are written, so rows past the given list are emptied and nothing from an
    // earlier fill survives.
    for (int i = 0; i < 9; ++i)
        f.Text3[i]->SetText(i < filas.size() ? filas[i] : QString());
}

} // namespace

// Each slot runs against the App under the ProgramTest harness, whose seams queue the values Rnd
// returns and record seeds and message boxes.
class TestDescomposicionNumeros : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestDescomposicionNumeros() : kv::testing::ProgramTest(App) {}

private:
    // The window opened on 4 307, in the simple form.
    Form3& Abre()
    {
        // Opening the form draws its number, so the value that gives 4307 with 4 digits must be
        // queued before Get and ShowAndActivate.
        seams->random.Push(RndParaCifras(4307, 4));
        auto& f = App().Get<Form3>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }
    // Switches to the complex form with 4 307 drawn again.
    void Compleja(Form3& f)
    {
        // Switching the form draws a new number too; without this push the draw would take an
        // unqueued value and Numero would no longer be 4307.
        seams->random.Push(RndParaCifras(4307, 4));
        f.MnuOpcFor->Press();
        QVERIFY(!f.FormaSimple);
    }
    // Presses "Hecho" and returns the verdict it writes into Text4.
    QString Verdicto(Form3& f)
    {
        f.Command1->Press();
        return f.Text4->Text();
    }

private slots:
    void opensWithNineRows()
    {
        Form3& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Descomposición de números"));
        // Opening seeds the generator exactly once, with this one recorded value.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la descomposición\r\n del siguiente número \r\n"
                                                 "de forma simple.\r\nEj. 83 = 80 + 3.\r\n"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("4.307"));
        // "4.307" is five characters long, so the whole number starts selected.
        QCOMPARE(f.Text2->SelLength(), 5);
        QCOMPARE(f.Numero, 4307.0);
        QCOMPARE(f.Cifras, 4);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Text3.Count(), 9);
        for (int i = 0; i < 9; ++i) {
            // Row 0 has no "+" before it; every later row shows one.
            QCOMPARE(f.Label2[i]->Visible(), i > 0);
            QCOMPARE(f.Label2[i]->Caption(), QStringLiteral("+"));
            // Rows stack 500 pixels apart from 1200: row 0 at 1200, row 2 at 2200, row 8 at 5200,
            // each converted to twips.
            QCOMPARE(f.Text3[i]->Top(), kv::Tw(kv::Px(1200 + 500 * i)));
            QCOMPARE(f.Text3[i]->Alignment(), int(kv::AlignRight));
            QVERIFY(f.Text3[i]->Visible());
            // In the simple form the place lists exist but are hidden and disabled.
            QVERIFY(!f.Combo1[i]->Visible() && !f.Combo1[i]->Enabled());
            QCOMPARE(f.Combo1[i]->ListCount(), 9);
            for (int k = 0; k < 9; ++k)
                QCOMPARE(f.Combo1[i]->List(k), kLugares[k]);
        }
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f.MnuOpcCifLis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            // Index 3 is the "&4" item, which matches the four digits drawn.
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 3);
        }
        QCOMPARE(f.MnuOpcFor->Caption(), QStringLiteral("&Forma simple"));
        QVERIFY(f.MnuOpcFor->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt- F4)"));
        // Terminos holds the nonzero terms of 4307 from the units up (7, 300, 4000) and leaves out
        // the zero tens; Digitos keeps every digit (7, 0, 3, 4), including the 0.
        QCOMPARE(f.Terminos, (std::array<double, 10>{7, 300, 4000}));
        QCOMPARE(f.Digitos, (std::array<double, 10>{7, 0, 3, 4}));
    }

    void tabGoesThroughTheRowsThenTheButtons()
    {
        Form3& f = Abre();
        Compleja(f);
        QStringList esperado = {"Text2"};
        for (int i = 0; i < 9; ++i)
            esperado << QStringLiteral("Text3(%1)").arg(i) << QStringLiteral("Combo1(%1)").arg(i);
        esperado << "Command1" << "Text4" << "Command2(0)" << "Command2(1)" << "Command2(2)" << "Text5";
        // In the complex form each row's box is followed by its place list before the next row,
        // and the buttons come after all nine rows.
        QCOMPARE(kv::testing::TabOrder(f.Text2), esperado);
    }

    void simpleForm_data()
    {
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<bool>("correcta");
        // Row order does not matter: the three terms in any order are accepted.
        QTest::newRow("any rows") << QStringList{"7", "4000", "300"} << true;
        // Empty rows and a "0" row are ignored, wherever they sit among the terms.
        QTest::newRow("0 and empty rows between") << QStringList{"", "300", "0", "", "7", "", "", "", "4000"} << true;
        // The whole number in one row is not a decomposition and is rejected.
        QTest::newRow("4307 alone") << QStringList{"4307"} << false;
        // A dot thousands separator inside a row makes the answer wrong.
        QTest::newRow("4.000") << QStringList{"4.000", "300", "7"} << false;
    }
    void simpleForm()
    {
        QFETCH(QStringList, filas);
        QFETCH(bool, correcta);
        Form3& f = Abre();
        Escribe(f, filas);
        QCOMPARE(Verdicto(f), correcta ? QStringLiteral("Respuesta correcta") : QStringLiteral("Respuesta incorrecta"));
        // The verdict is left fully selected.
        QCOMPARE(f.Text4->SelLength(), f.Text4->Text().size());
    }

    void complexForm_data()
    {
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QList<int>>("lugares"); // by row; rows left out keep their preselected place
        QTest::addColumn<bool>("correcta");
        // With the preselected places, row i is place i, so 7, 0, 3, 4 read as units, tens,
        // hundreds and thousands.
        QTest::newRow("7, 0, 3, 4") << QStringList{"7", "0", "3", "4"} << QList<int>{} << true;
        // An empty tens row counts the same as a 0 there.
        QTest::newRow("7, nothing, 3, 4") << QStringList{"7", "", "3", "4"} << QList<int>{} << true;
        // Row 1 is moved to centenas and row 2 to decenas, while row 3 stays unidades de mil: 30
        // hundreds is not 3 hundreds, so the answer fails.
        QTest::newRow("30 as centenas") << QStringList{"7", "30", "", "4"} << QList<int>{0, 2, 1} << false;
        // Rows 2 and 4 both name centenas; the 3 in row 4 overrides the 5 in row 2, which gives
        // 4307.
        QTest::newRow("the lower row wins") << QStringList{"7", "0", "5", "4", "3"} << QList<int>{0, 1, 2, 3, 2}
                                            << true;
        // Here the 5 in row 4 overrides the right 3 in row 2, so the answer fails.
        QTest::newRow("the lower row wins, wrongly")
            << QStringList{"7", "0", "3", "4", "5"} << QList<int>{0, 1, 2, 3, 2} << false;
    }
    void complexForm()
    {
        QFETCH(QStringList, filas);
        QFETCH(QList<int>, lugares);
        QFETCH(bool, correcta);
        Form3& f = Abre();
        Compleja(f);
        for (int i = 0; i < 9; ++i) {
            // Switching to the complex form shows and enables every place list, each preselected
            // on its own row's place.
            QVERIFY(f.Combo1[i]->Visible() && f.Combo1[i]->Enabled());
            QCOMPARE(f.Combo1[i]->ListIndex(), i);
        }
        for (int i = 0; i < lugares.size(); ++i)
            f.Combo1[i]->SetListIndex(lugares[i]);
        Escribe(f, filas);
        QCOMPARE(Verdicto(f), correcta ? QStringLiteral("Respuesta correcta") : QStringLiteral("Respuesta incorrecta"));
    }

    void borrarLeavesThePlacesToChooseAgain()
    {
        Form3& f = Abre();
        Compleja(f);
        // Rows 4 to 8 hold a wrong digit for their place; once cleared, only
        // the rows whose place is chosen again count.
        Escribe(f, {"1", "1", "1", "1", "1", "1", "1", "1", "1"});
        // "&Borrar" empties every row and leaves every place list with no selection, not back on
        // its preselection.
        f.Command2[1]->Press();
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f.Text3[i]->Text(), QString());
            QCOMPARE(f.Combo1[i]->ListIndex(), -1);
        }
        // Rows 4 and 5 hold 9 but have no place chosen, so they do not count; rows 0 to 2 get
        // unidades de mil, centenas and unidades, which make 4307.
        Escribe(f, {"4", "3", "7", "", "9", "9"});
        f.Combo1[0]->SetListIndex(3);
        f.Combo1[1]->SetListIndex(2);
        f.Combo1[2]->SetListIndex(0);
        QCOMPARE(Verdicto(f), QStringLiteral("Respuesta correcta"));
        // In the simple form too, the selection goes.
        f.MnuOpcFor->Press();
        f.Command2[1]->Press();
        QCOMPARE(f.Combo1[0]->ListIndex(), -1);
    }

    void solution_data()
    {
        QTest::addColumn<bool>("simple");
        QTest::addColumn<int>("cifras");
        QTest::addColumn<double>("numero");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("simple, 4 307") << true << 4 << 4307.0 << QStringList{"7", "300", "4000"};
        QTest::newRow("complex, 4 307") << false << 4 << 4307.0 << QStringList{"7", "0", "3", "4"};
        QTest::newRow("simple, 10") << true << 1 << 10.0 << QStringList{"10"};
        QTest::newRow("complex, 10") << false << 1 << 10.0 << QStringList{"0", "1"};
        QTest::newRow("complex, 10^8") << false << 8 << 1e8
                                       << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "1"};
    }
    void solution()
    {
        QFETCH(bool, simple);
        QFETCH(int, cifras);
        QFETCH(double, numero);
        QFETCH(QStringList, filas);
        Form3& f = Abre();
        if (!simple)
            Compleja(f);
        // Choosing a digit count draws again, so the number asked for is queued first.
        seams->random.Push(RndParaCifras(numero, cifras));
        f.MnuOpcCifLis[cifras - 1]->Press();
        QCOMPARE(f.Numero, numero);
        // A wrong answer is checked first, which counts one exercise with one error and disables
        // "&Continuar".
        Escribe(f, {"1", "2"});
        f.Command1->Press();
        QVERIFY(!f.Command2[0]->Enabled());
        // "Ver solución" enables "&Continuar" again and writes the solution into the rows.
        f.Command2[2]->Press();
        QVERIFY(f.Command2[0]->Enabled());
        for (int i = 0; i < 9; ++i) {
            // In the simple form 10 with one digit is written as one term, "10"; in the complex
            // form each digit gets its own row from the units, with its place preselected, and
            // unused rows are left without a place.
            QCOMPARE(f.Text3[i]->Text(), i < filas.size() ? filas[i] : QString());
            if (!simple)
                QCOMPARE(f.Combo1[i]->ListIndex(), i < filas.size() ? i : -1);
        }
        // Checking the shown solution gives a correct verdict but adds neither an exercise nor an
        // error, so the count stays at the one wrong check.
        QCOMPARE(Verdicto(f), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
    }

    void continuarRule()
    {
        Form3& f = Abre();
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        kv::testing::PressKey(f.Text2, Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3[0]));
        Escribe(f, {"4307"});
        // A wrong check keeps "&Continuar" disabled and leaves the focus on the first row.
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta incorrecta"));
        QVERIFY(!f.Command2[0]->Enabled());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3[0]));
        Escribe(f, {"4000", "307"});
        f.Command1->Press();
        // Each wrong check counts one exercise and one error.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        Escribe(f, {"4000", "300", "7"});
        f.Command1->Press();
        // Only a right answer enables "&Continuar" and moves the focus to it, adding an exercise
        // without an error.
        QVERIFY(f.Command2[0]->Enabled());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        // Enter does nothing in a row.
        kv::testing::PressKey(f.Text3[0], Qt::Key_Return);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        seams->random.Push(RndParaCifras(5123, 4));
        // "&Continuar" draws the next number, empties the rows, returns the focus to the number
        // and starts a new exercise.
        f.Command2[0]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("5.123"));
        QCOMPARE(f.Text3[0]->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        QVERIFY(f.Contador.EjercicioActivo());
        // Alt+N brings the focus back to the number from anywhere.
        f.Text3[5]->SetFocus();
        kv::testing::PressKey(f.Text3[5], Qt::Key_N, Qt::AltModifier);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
    }

    void complexTexts()
    {
        Form3& f = Abre();
        Compleja(f);
        // The same menu item stays checked in both forms; only its caption tells which form is on.
        QCOMPARE(f.MnuOpcFor->Caption(), QStringLiteral("&Forma compleja"));
        QVERIFY(f.MnuOpcFor->Checked());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la descomposición\r\ndel siguiente número\r\n"
                                                 "de forma compleja\r\nEj. 83 = 8 decenas  + 3 unidades"));
        // Switching back draws again, so the value is queued.
        seams->random.Push(RndParaCifras(4307, 4));
        f.MnuOpcFor->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la descomposición\r\ndel siguiente número\r\n"
                                                 "de forma simple\r\nEj. 83 = 80 + 3"));
        // Back in the simple form the place lists are hidden again.
        QVERIFY(!f.Combo1[4]->Visible());
    }

    void tooLargeANumber()
    {
        Form3& f = Abre();
        // 1e999 and 2e400 lie past the range of a double, so rows 1 and 3 cannot be read.
        Escribe(f, {"4000", "1e999", "7", "2e400"});
        f.Command1->Press();
        // One message is shown for the whole check, though two rows are bad.
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("El valor introducido no es válido."));
        // Only the unreadable rows are emptied; readable ones keep their text.
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral("4000"));
        QCOMPARE(f.Text3[1]->Text(), QString());
        QCOMPARE(f.Text3[2]->Text(), QStringLiteral("7"));
        QCOMPARE(f.Text3[3]->Text(), QString());
        // No verdict is written, nothing is counted and "&Continuar" stays enabled.
        QCOMPARE(f.Text4->Text(), QString());
        QVERIFY(f.Command2[0]->Enabled());
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Contador.NumEjercicios(), 0);
    }

    void reopenedWindowStartsAfresh()
    {
        Form3& f = Abre();
        Compleja(f);
        f.Command1->Press();
        // "Salir" unloads the form and resets its counter.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        seams->random.Push(RndParaCifras(1234, 4));
        // Reopening draws a number, so one is queued.
        kv::testing::ShowAndActivate(f, kv::Modal);
        // Reopening returns to the simple form with four digits, whatever form was on before.
        QVERIFY(f.FormaSimple);
        QCOMPARE(f.Cifras, 4);
        // There are still nine rows and nine digit items, so loading again does not add a second
        // set.
        QCOMPARE(f.Text3.Count(), 9);
        QCOMPARE(f.MnuOpcCifLis.Count(), 9);
        QVERIFY(!f.Combo1[8]->Visible());
        QCOMPARE(f.MnuOpcFor->Caption(), QStringLiteral("&Forma simple"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }
};

QTEST_MAIN(TestDescomposicionNumeros)
#include "test_descomposicionnumeros.moc"
