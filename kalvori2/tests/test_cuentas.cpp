// The sums (Form2) and subtractions (Form3) windows: what they show, the
// digits menu, right-to-left typing, the column hint, checking and counting,
// and operands typed in through the options menu.

#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/testing/programtest.h"
#include "kalvori2/app.h"
#include "kalvori2/sumas.h"
#include "kalvori2/restas.h"

#include <QApplication>
#include <QTest>

using kalvori2::App;
using kalvori2::Form2;
using kalvori2::Form3;
using kv::sumas::VentanaCuentaEntera;

namespace {

// Returns either window through the shared VentanaCuentaEntera base, so each data-driven test runs
// the same steps on the sums window and on the subtractions window; resta true picks Form3.
VentanaCuentaEntera& Ventana(bool resta)
{
    if (resta)
        return App().Get<Form3>();
    return App().Get<Form2>();
}

// The options item that types the first (F2) or second (F3) operand.
kv::MenuItem* Entrada(bool resta, int cual)
{
    // cual 0 picks the first operand's item and any other value picks the second; subtractions
    // name them minuend and subtrahend, sums first and second addend.
    if (resta)
        return cual == 0 ? App().Get<Form3>().MnuOpcMin : App().Get<Form3>().MnuOpcSus;
    return cual == 0 ? App().Get<Form2>().MnuOpcPri : App().Get<Form2>().MnuOpcSeg;
}

// Both operands are widened to 64 bits before adding or subtracting, so the expected result cannot
// wrap at the 32-bit limit: 2147483647 + 1 gives 2147483648 here, not a negative number.
std::int64_t Resultado(const VentanaCuentaEntera& f, bool resta)
{
    return resta ? std::int64_t(f.Operando1) - f.Operando2 : std::int64_t(f.Operando1) + f.Operando2;
}

// True when the selection starts at 0 and covers the whole text; an empty box also passes, since a
// length of 0 matches an empty text.
bool Resaltado(const kv::TextBox* t)
{
    return t->SelStart() == 0 && t->SelLength() == t->Text().size();
}

} // namespace

// Each slot with a matching _data slot is data-driven: the _data slot declares typed columns and
// named rows, and QFETCH reads the current row's values, so the slot runs once per row.
class TestCuentas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    // Hands the application and the default data folder to the shared test base, whose seams the
    // tests use to queue random values and dialog answers and to read seeds, dialogs and beeps.
    TestCuentas() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private slots:
    void opensWithADrawnExercise_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::newRow("sumas") << false;
        QTest::newRow("restas") << true;
    }
    void opensWithADrawnExercise()
    {
        QFETCH(bool, resta);
        seams->random.Push({0.12335, 0.45675}); // 1234 and 4568
        VentanaCuentaEntera& f = Ventana(resta);
        f.Show(kv::Modal);

        // The comparison is against a one-element vector, so showing the window must seed exactly
        // once.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31}); // 10:20:30
        QCOMPARE(f.Caption(), resta ? QStringLiteral("RESTAS") : QStringLiteral("SUMAS"));
        QCOMPARE(f.Text1->Text(),
                 resta ? QStringLiteral("Realiza la siguiente resta") : QStringLiteral("Realiza la siguiente suma"));
        QCOMPARE(f.Label1->Caption(), resta ? QStringLiteral("-") : QStringLiteral("+"));
        QCOMPARE(f.Text1->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Text1->ForeColor(), kv::colors::HighlightText);
        QVERIFY(f.Text1->Locked());

        // A subtraction puts the greater operand on top.
        QCOMPARE(f.Operando1, resta ? 4568 : 1234);
        QCOMPARE(f.Operando2, resta ? 1234 : 4568);
        // Operands are shown with a point between each group of three digits, so 4568 reads
        // "4.568".
        QCOMPARE(f.Text2[0]->Text(), resta ? QStringLiteral("4.568") : QStringLiteral("1.234"));
        QCOMPARE(f.Text2[1]->Text(), resta ? QStringLiteral("1.234") : QStringLiteral("4.568"));
        // Both drawn operands start fully selected.
        QVERIFY(Resaltado(f.Text2[0]) && Resaltado(f.Text2[1]));
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text4->Text(), QString());
        // The counter text has two spaces before each number.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        // The ampersand in each caption marks its access key.
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        const QString captions[3] = {QStringLiteral("&Continuar"), QStringLiteral("&Borrar"),
                                     QStringLiteral("&Ver solución")};
        const kv::OleColor colores[3] = {kv::colors::Cyan, kv::colors::Green, kv::colors::Red};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.Command2[i]->Caption(), captions[i]);
            QCOMPARE(f.Command2[i]->BackColor(), colores[i]);
        }

        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.MnuOpcCif->Caption(), QStringLiteral("&Cifras"));
        // Seven digit choices, one to seven, with the fourth checked to match the starting
        // NumCifras of 4.
        QCOMPARE(f.MnuOpcCifLis.Count(), 7);
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(f.MnuOpcCifLis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 3);
        }
        QCOMPARE(f.NumCifras, 4);
        QCOMPARE(Entrada(resta, 0)->Caption(),
                 resta ? QStringLiteral("&Introducir minuendo") : QStringLiteral("&Introducir primer sumando"));
        QCOMPARE(Entrada(resta, 1)->Caption(),
                 resta ? QStringLiteral("I&ntroducir sustraendo") : QStringLiteral("I&ntroducir Segundo sumando"));
        QCOMPARE(Entrada(resta, 0)->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(Entrada(resta, 1)->action()->shortcut(), QKeySequence(QStringLiteral("F3")));
        // The two windows write "Alt-F4" with different spacing, and each caption is compared
        // exactly.
        QCOMPARE(f.MnuOpcSal->Caption(),
                 resta ? QStringLiteral("&Salir (Alt-F4)") : QStringLiteral("&Salir (Alt - F4)"));
    }

    void instructionBoxHasTheFocusAndPassesKeysOn()
    {
        seams->random.Push({0.12335, 0.45675});
        Form2& f = App().Get<Form2>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // The instruction box holds the focus when the window opens.
        QCOMPARE(f.ActiveControl(), f.Text1.data());

        // A digit moves the focus to the answer and is lost.
        kv::testing::PressKey(f.Text1, Qt::Key_7);
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la siguiente suma"));

        // Delete cannot edit the instruction either.
        f.Text1->SetSelStart(0);
        // With the caret at 0, an editable box would lose its first letter here; the text staying
        // whole shows the lock holds.
        kv::testing::PressKey(f.Text1, Qt::Key_Delete);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la siguiente suma"));

        // Enter in an operand box checks the (empty, wrong) answer.
        kv::testing::PressKey(f.Text2[0], Qt::Key_Return);
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado incorrecto"));
        // The check leaves the operand box as drawn.
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("1.234"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));

        // Enter in the answer checks once and leaves no character.
        f.Text3->SetText(QStringLiteral("5.802"));
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("5.802"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  2; Errores:  1"));
    }

    void digitsMenuDrawsAgain_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("texto1");
        QTest::addColumn<QString>("texto2");
        // One digit: 1 to 10, the top value included.
        QTest::newRow("&1, sumas") << false << 0 << QList<double>{0.95, 0.0} << "10" << "1";
        // For subtractions the same values come in the other order, giving 1 and then 10, and the
        // greater is still put on top.
        QTest::newRow("&1, restas") << true << 0 << QList<double>{0.0, 0.95} << "10" << "1";
        // Below 10^(n-1) is drawn again.
        QTest::newRow("&2 redraws") << false << 1 << QList<double>{0.05, 0.555, 0.995} << "56" << "100";
        // At seven digits the top value makes the eight-digit 10.000.000, the same top-value rule
        // as with one digit.
        QTest::newRow("&7") << false << 6 << QList<double>{0.99999995, 0.12345675}
                            << "10.000.000" << "1.234.568";
    }
    void digitsMenuDrawsAgain()
    {
        QFETCH(bool, resta);
        QFETCH(int, index);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, texto1);
        QFETCH(QString, texto2);

        seams->random.Push({0.12335, 0.45675});
        VentanaCuentaEntera& f = Ventana(resta);
        f.Show(kv::Modal);
        f.Command1_Click(); // a wrong check: counted, "&Continuar" disabled
        // Kept to show the redraw leaves the counters as they were.
        const QString contador = f.Text5->Text();

        // Queued after the window is shown, so these values feed only the draw from the menu.
        for (double r : rnd)
            seams->random.Push(r);
        // One press both changes NumCifras and draws new operands.
        f.MnuOpcCifLis[index]->Press();
        QCOMPARE(f.NumCifras, index + 1);
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == index);
        QCOMPARE(f.Text2[0]->Text(), texto1);
        QCOMPARE(f.Text2[1]->Text(), texto2);
        // "&Continuar", disabled by the wrong check, is enabled again by the redraw.
        QVERIFY(f.Command2[0]->Enabled());
        // The exercise still counts; the counters stay.
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.Text5->Text(), contador);
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado incorrecto"));
    }

    void typesRightToLeft_data()
    {
        // Each row types teclas into the answer of the sums window and gives the text and caret
        // expected after; for "092.1", 0 gives "0", 9 goes in at caret 0 for "90", then 2 gives
        // "290", the point ".290" and 1 "1.290", the caret staying at 0.
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("caret");
        // Digits of the main row.
        QTest::newRow("5 3 2") << "532" << "235" << 0;
        // K marks a keypad key: keypad 5, 3, 2.
        QTest::newRow("keypad") << "K5K3K2" << "235" << 0;
        // The full stop steps left too, so the group points go in their places.
        QTest::newRow("full stop") << "092.1" << "1.290" << 0;
        // Other keys do not move the caret.
        QTest::newRow("comma") << "5,3" << ",35" << 1;
        // As with the comma, where 5 gives "5", the comma goes in at 0 and the caret moves to 1,
        // and 3 lands there for ",35": a key that does not step left leaves the caret after what
        // it typed.
        QTest::newRow("minus") << "3-" << "-3" << 1;
        QTest::newRow("blank") << "3 " << " 3" << 1;
        // With the keypad modifier the point is among the keys that do not step left, unlike the
        // full stop of the main row.
        QTest::newRow("keypad point") << "3K." << ".3" << 1;
        QTest::newRow("letter") << "3a" << "a3" << 1;
    }
    void typesRightToLeft()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QFETCH(int, caret);

        Form2& f = App().Get<Form2>();
        f.Show(kv::Modal);
        for (int i = 0; i < teclas.size(); ++i) {
            Qt::KeyboardModifiers mods = Qt::NoModifier;
            // A K is not typed itself: it sets the keypad modifier and skips to the character that
            // is pressed.
            if (teclas[i] == u'K') {
                mods = Qt::KeypadModifier;
                ++i;
            }
            const QChar c = teclas[i];
            // Digits and letters use the key code of their upper-case character; the four
            // punctuation keys need their own codes. The character itself is sent as the event's
            // text.
            const Qt::Key key = c == u'.' ? Qt::Key_Period
                                : c == u',' ? Qt::Key_Comma
                                : c == u'-' ? Qt::Key_Minus
                                : c == u' ' ? Qt::Key_Space
                                            : Qt::Key(c.toUpper().unicode());
            kv::testing::PressKey(f.Text3, key, mods, QString(c));
        }
        QCOMPARE(f.Text3->Text(), texto);
        QCOMPARE(f.Text3->SelStart(), caret);
    }

    // Ctrl+Z takes back the last digits one by one, and Ctrl+Y (with the
    // key's character or without it) or Ctrl+Shift+Z brings them again with
    // the caret where the window moved it after each, left of the digit:
    // the digit typed next goes left of them, as when typed straight (3, 4,
    // 5, 6 gives «6543»).
    void typingOnAfterUndoAndRedo_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<int>("pasos");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("caracter");
        // The character a Ctrl+Y or Ctrl+Z press carries with its key code; one row sends Ctrl+Y
        // with no text at all, and the redo must work both ways.
        const QString ctrlY(QChar(25)), ctrlZ(QChar(26));
        // Kept as ints to fit the data column; the test turns them back into KeyboardModifiers.
        const int ctrl = int(Qt::ControlModifier), ctrlMayus = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("sumas, Ctrl+Y") << false << 1 << ctrl << ctrlY;
        QTest::newRow("restas, Ctrl+Y") << true << 1 << ctrl << ctrlY;
        QTest::newRow("sumas, Ctrl+Y sin carácter") << false << 1 << ctrl << QString();
        QTest::newRow("restas, Ctrl+Mayús+Z") << true << 1 << ctrlMayus << ctrlZ;
        // With two steps, two digits are undone and then redone in turn.
        QTest::newRow("sumas, dos pasos") << false << 2 << ctrl << ctrlY;
        QTest::newRow("restas, dos pasos, Ctrl+Mayús+Z") << true << 2 << ctrlMayus << ctrlZ;
    }
    void typingOnAfterUndoAndRedo()
    {
        QFETCH(bool, resta);
        QFETCH(int, pasos);
        QFETCH(int, modificadores);
        QFETCH(QString, caracter);
        VentanaCuentaEntera& f = Ventana(resta);
        QVERIFY(kv::testing::ShowAndActivate(f));
        f.Text3->SetFocus();
        // Typed right to left, 3, 4 and 5 read "543".
        kv::testing::TypeText(f.Text3, QStringLiteral("345"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("543"));
        for (int i = 0; i < pasos; ++i)
            kv::testing::PressKey(f.Text3, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(f.Text3->Text(), QStringLiteral("543").right(3 - pasos));
        QCOMPARE(f.Text3->SelStart(), 0);
        // The Shift bit marks the Ctrl+Shift+Z rows, which redo with Z; the other rows use Y.
        const Qt::Key rehacer = modificadores & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
        for (int i = 0; i < pasos; ++i)
            kv::testing::PressKey(f.Text3, rehacer, Qt::KeyboardModifiers(modificadores), caracter);
        QCOMPARE(f.Text3->Text(), QStringLiteral("543"));
        QCOMPARE(f.Text3->SelStart(), 0);
        // A selection left after redo would be replaced by the next digit instead of having it put
        // in front.
        QCOMPARE(f.Text3->SelLength(), 0);
        kv::testing::TypeText(f.Text3, QStringLiteral("6"));
        // The new digit goes to the left of the redone ones.
        QCOMPARE(f.Text3->Text(), QStringLiteral("6543"));
        QCOMPARE(f.Text3->SelStart(), 0);
    }

    void columnHint_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<QString>("operando1");
        QTest::addColumn<QString>("operando2");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("pista");

        // For 1234 + 56 with the answer "1.290", Shift shows the column of the character at the
        // caret; at caret 0 that is the thousands, where only the first operand and the answer
        // have a digit, 1.
        QTest::newRow("Shift at the start") << false << "1234" << "56" << "1.290" << 0 << false << "1 +  = 1";
        // Ctrl shows the column left of the caret; left of caret 0 lies beyond every number, so
        // all three places are empty.
        QTest::newRow("Ctrl at the start") << false << "1234" << "56" << "1.290" << 0 << true << " +  = ";
        // Past the last character both keys give the units column: 4, 6 and 0.
        QTest::newRow("Shift at the end") << false << "1234" << "56" << "1.290" << 5 << false << "4 + 6 = 0";
        QTest::newRow("Ctrl at the end") << false << "1234" << "56" << "1.290" << 5 << true << "4 + 6 = 0";
        // A group point gets a column of its own, filled from the first operand and the answer.
        QTest::newRow("Shift on the point") << false << "1234" << "56" << "1.290" << 1 << false << ". +  = .";
        // Caret 3 is before the "9", so Ctrl shows the hundreds: 2 above and 2 in the answer,
        // nothing from 56.
        QTest::newRow("Ctrl in the middle") << false << "1234" << "56" << "1.290" << 3 << true << "2 +  = 2";
        // Columns count from the right: left of caret 0 in "90" is the hundreds, with 2 above and
        // nothing below or in the answer.
        QTest::newRow("Ctrl: next column") << false << "1234" << "56" << "90" << 0 << true << "2 +  = ";
        // With no answer, the hint gives the units column and nothing after the equals sign.
        QTest::newRow("empty answer") << false << "1234" << "56" << "" << 0 << false << "4 + 6 = ";
        QTest::newRow("subtraction") << true << "1000" << "1" << "" << 0 << false << "0 - 1 = ";
    }
    void columnHint()
    {
        QFETCH(bool, resta);
        QFETCH(QString, operando1);
        QFETCH(QString, operando2);
        QFETCH(QString, respuesta);
        QFETCH(int, caret);
        QFETCH(bool, control);
        QFETCH(QString, pista);

        VentanaCuentaEntera& f = Ventana(resta);
        f.Show(kv::Modal);
        // Queued answers go to the dialogs in the order they open, and the second operand's item
        // is pressed first, so its answer comes first.
        seams->dialogs.inputAnswers = {operando2, operando1};
        Entrada(resta, 1)->Press();
        Entrada(resta, 0)->Press();
        // Set directly, since typing would put the characters right to left.
        f.Text3->SetText(respuesta);
        f.Text3->SetSelStart(caret);

        // A bare Ctrl or Shift press, with no other key, asks for the hint.
        if (control)
            kv::testing::PressKey(f.Text3, Qt::Key_Control, Qt::ControlModifier);
        else
            kv::testing::PressKey(f.Text3, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(f.Text4->Text(), pista);
        // The hint is left selected, like the verdicts.
        QVERIFY(Resaltado(f.Text4));
        QCOMPARE(f.Text3->Text(), respuesta);
        // Asking for a hint neither checks nor counts.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    void checksAndCounts_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<QString>("pasos"); // w wrong, r right, s solution, c "&Continuar"
        QTest::addColumn<QString>("contador");
        QTest::addColumn<QString>("veredicto");
        QTest::addColumn<bool>("continuar");

        QTest::newRow("wrong") << false << "w" << "Ejercicios:  1; Errores:  1" << "resultado incorrecto" << false;
        // Each wrong check counts an exercise and an error, so two wrong tries give 2 and 2.
        QTest::newRow("every wrong try counts") << true << "ww" << "Ejercicios:  2; Errores:  2"
                                                << "resultado incorrecto" << false;
        // A right check after two wrong ones adds an exercise but no error and enables
        // "&Continuar".
        QTest::newRow("then right") << false << "wwr" << "Ejercicios:  3; Errores:  2" << "resultado correcto"
                                    << true;
        // Once the answer is right, checking again adds nothing.
        QTest::newRow("right again counts nothing") << true << "wwrr" << "Ejercicios:  3; Errores:  2"
                                                    << "resultado correcto" << true;
        // "&Continuar" is still disabled after the wrong try, so the press draws nothing and the
        // right answer counts on the same exercise: 2 exercises, 1 error.
        QTest::newRow("disabled continuar keeps the exercise")
            << false << "wcr" << "Ejercicios:  2; Errores:  1" << "resultado correcto" << true;
        // After a right answer "&Continuar" draws a new exercise, whose wrong check counts again:
        // 2 exercises, 1 error.
        QTest::newRow("next exercise counts again") << true << "rcw" << "Ejercicios:  2; Errores:  1"
                                                    << "resultado incorrecto" << false;
        // Once the solution is shown, checks still give a verdict but count nothing.
        QTest::newRow("solution, then right") << false << "sr" << "Ejercicios:  0; Errores:  0"
                                              << "resultado correcto" << true;
        QTest::newRow("solution, then wrong") << true << "sw" << "Ejercicios:  0; Errores:  0"
                                              << "resultado incorrecto" << false;
        // Showing the solution after a wrong try enables "&Continuar" while the wrong verdict
        // stays.
        QTest::newRow("wrong, solution enables continuar")
            << false << "ws" << "Ejercicios:  1; Errores:  1" << "resultado incorrecto" << true;
    }
    void checksAndCounts()
    {
        QFETCH(bool, resta);
        QFETCH(QString, pasos);
        QFETCH(QString, contador);
        QFETCH(QString, veredicto);
        QFETCH(bool, continuar);

        VentanaCuentaEntera& f = Ventana(resta);
        QVERIFY(kv::testing::ShowAndActivate(f));
        // Read before any check, for the colour comparison at the end.
        const kv::OleColor fondo = f.Text5->BackColor();
        for (QChar p : pasos) {
            switch (p.unicode()) {
            case u'w':
            case u'r':
                // A wrong answer is the right result plus one, written with group points like the
                // window's numbers; for 1234 + 4568 that is "5.803" wrong and "5.802" right.
                f.Text3->SetText(kv::FormateaNumero(double(Resultado(f, resta) + (p == u'w' ? 1 : 0))));
                f.Command1->Press();
                // A wrong check returns the focus to the answer; a right one moves it to
                // "&Continuar".
                QCOMPARE(f.ActiveControl(), p == u'w' ? static_cast<kv::Control*>(f.Text3)
                                                      : static_cast<kv::Control*>(f.Command2[0]));
                break;
            case u's':
                f.Command2[2]->Press();
                // The solution replaces the answer, selected, and the focus goes to "&Continuar".
                QCOMPARE(f.Text3->Text(), kv::FormateaNumero(double(Resultado(f, resta))));
                QVERIFY(Resaltado(f.Text3));
                QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
                break;
            case u'c':
                f.Command2[0]->Press();
                break;
            }
        }
        QCOMPARE(f.Text5->Text(), contador);
        QCOMPARE(f.Text4->Text(), veredicto);
        QVERIFY(Resaltado(f.Text4));
        QCOMPARE(f.Command2[0]->Enabled(), continuar);
        // The instruction took the counter box's colours at the first check.
        if (pasos.contains(u'w') || pasos.contains(u'r')) {
            QCOMPARE(f.Text1->BackColor(), fondo);
            QCOMPARE(f.Text1->ForeColor(), f.Text5->ForeColor());
        }
    }

    void continuarAndBorrar()
    {
        Form2& f = App().Get<Form2>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // "&Borrar" empties the answer and gives it the focus.
        f.Text3->SetText(QStringLiteral("12"));
        f.Command2[1]->Press();
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.ActiveControl(), f.Text3.data());

        f.Command1->Press(); // wrong: the verdict stays through "&Continuar"
        // Showing the solution enables "&Continuar", so the next press draws.
        f.Command2[2]->Press();
        // Queued only now, so these values feed the draw made by "&Continuar".
        seams->random.Push({0.12335, 0.45675});
        f.Command2[0]->Press();
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("1.234"));
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("4.568"));
        QCOMPARE(f.Text3->Text(), QString());
        // The wrong verdict survives the new draw, and the new exercise is already active.
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado incorrecto"));
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.ActiveControl(), f.Text3.data());
    }

    void typedOperands_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<int>("cual");
        QTest::addColumn<int>("antes1");
        QTest::addColumn<int>("antes2");
        QTest::addColumn<QStringList>("respuestas");
        QTest::addColumn<QList<int>>("botones");
        QTest::addColumn<int>("despues1");
        QTest::addColumn<int>("despues2");
        QTest::addColumn<QStringList>("mensajes"); // "title: prompt"
        QTest::addColumn<int>("pitidos");

        // Each expected message is written as its title and prompt joined by ": ", matching how
        // the test builds them from the dialogs.
        const QString grande = QStringLiteral("Sumas: El número es demasiado grande");
        const QString grandeResta = QStringLiteral("kalvori2: El número introducido es demasiado grande");
        const QString minuendo = QStringLiteral("Restas: Ha introducido un minuendo menor que el sustraendo. "
                                                "¿Desea continuar con estos datos?");
        const QString sustraendo = QStringLiteral("Restas: Ha introducido un sustraendo mayor que el minuendo. "
                                                  "¿Desea continuar con estos datos?");
        // Message-box answers are stored as ints in the botones column.
        const int si = kv::mb::Yes, no = kv::mb::No;

        QTest::newRow("first addend") << false << 0 << 100 << 200 << QStringList{"1234"} << QList<int>{}
                                      << 1234 << 200 << QStringList{} << 0;
        QTest::newRow("second addend, grouped") << false << 1 << 100 << 200 << QStringList{"1.234.567"}
                                                << QList<int>{} << 100 << 1234567 << QStringList{} << 0;
        // An empty answer stands for Cancel: no change and no message.
        QTest::newRow("sums: cancel") << false << 0 << 100 << 200 << QStringList{""} << QList<int>{} << 100
                                      << 200 << QStringList{} << 0;
        // Text that is not a number makes the sums window beep once and keep both operands;
        // subtractions stay silent.
        QTest::newRow("sums: not a number beeps") << false << 0 << 100 << 200 << QStringList{"abc"}
                                                  << QList<int>{} << 100 << 200 << QStringList{} << 1;
        // The sign is dropped, so "-12" stores 12.
        QTest::newRow("negative taken as positive") << false << 0 << 100 << 200 << QStringList{"-12"}
                                                    << QList<int>{} << 12 << 200 << QStringList{} << 0;
        // The decimal comma is read and the value rounded half to even: 2,5 gives 2 and 3,5 gives
        // 4.
        QTest::newRow("half to even, down") << false << 0 << 100 << 200 << QStringList{"2,5"} << QList<int>{}
                                            << 2 << 200 << QStringList{} << 0;
        QTest::newRow("half to even, up") << false << 1 << 100 << 200 << QStringList{"3,5"} << QList<int>{}
                                          << 100 << 4 << QStringList{} << 0;
        // -2147483648 fits in 32 bits but its absolute value 2147483648 does not, so it is refused
        // as too big.
        QTest::newRow("-2147483648 has no absolute value")
            << false << 0 << 100 << 200 << QStringList{"-2147483648"} << QList<int>{} << 100 << 200
            << QStringList{grande} << 0;
        QTest::newRow("beyond 32 bits") << false << 1 << 100 << 200 << QStringList{"3000000000"} << QList<int>{}
                                        << 100 << 200 << QStringList{grande} << 0;
        // With the first operand at 1, 2147483647 would make the sum 2147483648, one past the
        // 32-bit limit, so it is refused with its own message.
        QTest::newRow("sum beyond 32 bits")
            << false << 1 << 1 << 200 << QStringList{"2147483647"} << QList<int>{} << 1 << 200
            << QStringList{QStringLiteral("kalvori2: La suma de los valores actuales produce un resultado "
                                          "demasiado grande")}
            << 0;
        // 1 + 2147483646 is exactly 2147483647 and is accepted.
        QTest::newRow("sum at the limit") << false << 1 << 1 << 200 << QStringList{"2147483646"} << QList<int>{}
                                          << 1 << 2147483646 << QStringList{} << 0;

        QTest::newRow("subtractions: not a number is silent")
            << true << 0 << 10 << 8 << QStringList{"abc"} << QList<int>{} << 10 << 8 << QStringList{} << 0;
        QTest::newRow("subtractions: cancel") << true << 1 << 10 << 8 << QStringList{""} << QList<int>{} << 10
                                              << 8 << QStringList{} << 0;
        QTest::newRow("subtractions: beyond 32 bits") << true << 0 << 10 << 8 << QStringList{"3000000000"}
                                                      << QList<int>{} << 10 << 8 << QStringList{grandeResta} << 0;
        QTest::newRow("subtractions: -2147483648") << true << 1 << 10 << 8 << QStringList{"-2147483648"}
                                                   << QList<int>{} << 10 << 8 << QStringList{grandeResta} << 0;
        // A minuend below the subtrahend brings a question first; Yes stores 5 above 8.
        QTest::newRow("small minuend, Yes") << true << 0 << 10 << 8 << QStringList{"5"} << QList<int>{si} << 5
                                            << 8 << QStringList{minuendo} << 0;
        // No asks for the number again, and the empty second answer cancels, keeping 10.
        QTest::newRow("small minuend, No, Cancel")
            << true << 0 << 10 << 8 << QStringList{"5", ""} << QList<int>{no} << 10 << 8
            << QStringList{minuendo} << 0;
        // 5 and 7 are below 8 and refused with No; 9 is not, so it is stored with no third
        // question.
        QTest::newRow("small minuend, No, No, another")
            << true << 0 << 10 << 8 << QStringList{"5", "7", "9"} << QList<int>{no, no} << 9 << 8
            << QStringList{minuendo, minuendo} << 0;
        // A subtrahend above the minuend brings its own question; Yes stores 12 under 10.
        QTest::newRow("large subtrahend, Yes") << true << 1 << 10 << 8 << QStringList{"12"} << QList<int>{si}
                                               << 10 << 12 << QStringList{sustraendo} << 0;
        // Equal operands raise no question, so 10 goes in at once.
        QTest::newRow("equal operands, no question") << true << 1 << 10 << 8 << QStringList{"10"}
                                                     << QList<int>{} << 10 << 10 << QStringList{} << 0;
        // The largest 32-bit value is taken as minuend with no message.
        QTest::newRow("largest minuend") << true << 0 << 10 << 8 << QStringList{"2147483647"} << QList<int>{}
                                         << 2147483647 << 8 << QStringList{} << 0;
    }
    void typedOperands()
    {
        QFETCH(bool, resta);
        QFETCH(int, cual);
        QFETCH(int, antes1);
        QFETCH(int, antes2);
        QFETCH(QStringList, respuestas);
        QFETCH(QList<int>, botones);
        QFETCH(int, despues1);
        QFETCH(int, despues2);
        QFETCH(QStringList, mensajes);
        QFETCH(int, pitidos);

        VentanaCuentaEntera& f = Ventana(resta);
        f.Show(kv::Modal);
        // Set directly, so each row starts from known values while the boxes still show the drawn
        // numbers.
        f.Operando1 = antes1;
        f.Operando2 = antes2;
        // The other box's text, which entering this operand must leave alone.
        const QString textoOtro = f.Text2[1 - cual]->Text();
        f.Text3->SetText(QStringLiteral("99"));
        f.Command1_Click(); // wrong: "&Continuar" disabled, counted once
        const QString contador = f.Text5->Text();
        // Every dialog opens inside the press, so all answers must be queued before it.
        for (const QString& r : respuestas)
            seams->dialogs.inputAnswers.push_back(r);
        for (int b : botones)
            seams->dialogs.msgAnswers.push_back(b);

        Entrada(resta, cual)->Press();

        QCOMPARE(f.Operando1, despues1);
        QCOMPARE(f.Operando2, despues2);
        // One input dialog per queued answer; the No rows ask again and use them all.
        QCOMPARE(seams->dialogs.inputs.size(), respuestas.size());
        // Sums use one title for both operands; subtractions name the operand asked for.
        const QString titulo = !resta ? QStringLiteral("Sumas")
                               : cual == 0 ? QStringLiteral("Introducir minuendo")
                                           : QStringLiteral("Introducir sustraendo");
        for (const auto& in : seams->dialogs.inputs) {
            QCOMPARE(in.prompt, QStringLiteral("Introduzca el nuevo valor:"));
            QCOMPARE(in.title, titulo);
            QCOMPARE(in.defaultText, QString());
        }
        QStringList vistos;
        for (const auto& m : seams->dialogs.messages) {
            vistos << m.title + QStringLiteral(": ") + m.prompt;
            // Only the subtraction questions, titled "Restas", offer Yes and No; every other
            // message has OK only.
            QCOMPARE(m.buttons, m.title == u"Restas" ? kv::mb::YesNo : kv::mb::OKOnly);
        }
        QCOMPARE(vistos, mensajes);
        QCOMPARE(seams->dialogs.beeps, pitidos);

        // Stored means either operand changed; each row that stores a value changes one.
        const bool guardado = despues1 != antes1 || despues2 != antes2;
        kv::TextBox* caja = f.Text2[cual];
        if (guardado) {
            // A stored operand is shown grouped and selected, the answer is cleared and
            // "&Continuar" enabled.
            QCOMPARE(caja->Text(), kv::FormateaNumero(cual == 0 ? despues1 : despues2));
            QVERIFY(Resaltado(caja));
            QCOMPARE(f.Text3->Text(), QString());
            QVERIFY(f.Command2[0]->Enabled());
        } else {
            // A refused or cancelled entry leaves the wrong answer and the disabled "&Continuar".
            QCOMPARE(f.Text3->Text(), QStringLiteral("99"));
            QVERIFY(!f.Command2[0]->Enabled());
        }
        // Neither the other operand's box, nor the verdict, nor the counters change.
        QCOMPARE(f.Text2[1 - cual]->Text(), textoOtro);
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado incorrecto"));
        QCOMPARE(f.Text5->Text(), contador);
        QVERIFY(f.Contador.EjercicioActivo());
    }

    void negativeDifferences()
    {
        Form3& f = App().Get<Form3>();
        f.Show(kv::Modal);
        // Taken in call order: 8 as subtrahend, then 5 as minuend.
        seams->dialogs.inputAnswers = {QStringLiteral("8"), QStringLiteral("5")};
        f.MnuOpcSus_Click();
        f.MnuOpcMin_Click(); // "Yes" to the question
        QCOMPARE(f.Operando1, 5);
        QCOMPARE(f.Operando2, 8);

        // The minus key does not move the caret: typed after the digits it lands in front.
        kv::testing::PressKey(f.Text3, Qt::Key_3);
        kv::testing::PressKey(f.Text3, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("-3"));
        // 5 - 8 is -3, so this check is right.
        f.Command1_Click();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));

        // The solution keeps its sign in front of the grouped digits.
        seams->dialogs.inputAnswers = {QStringLiteral("1"), QStringLiteral("1235")};
        f.MnuOpcMin_Click();
        f.MnuOpcSus_Click();
        // Index 2 is "&Ver solución".
        f.Command2_Click(2);
        QCOMPARE(f.Text3->Text(), QStringLiteral("-1.234"));
        f.Command1_Click();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
    }

    void keyboardOnlyPupil_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::newRow("sumas") << false;
        QTest::newRow("restas") << true;
    }
    void keyboardOnlyPupil()
    {
        QFETCH(bool, resta);
        VentanaCuentaEntera& f = Ventana(resta);
        QVERIFY(kv::testing::ShowAndActivate(f));
        // A short wait lets pending events run before the focus checks.
        QTest::qWait(20);
        // The drawn operands stand out from the start.
        QVERIFY(Resaltado(f.Text2[0]) && Resaltado(f.Text2[1]));
        // Tab and Shift+Tab go round the tab stops, wrapping at both ends.
        f.Text5->SetFocus();
        // Tab from the counter box wraps to the instruction box, and the next Tab passes over the
        // operand boxes to the answer.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Text1.data());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Two Shift+Tabs go back through the instruction box and wrap to the counter box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.ActiveControl(), f.Text5.data());
        // Moving the focus leaves the operand selections in place.
        QVERIFY(Resaltado(f.Text2[0]) && Resaltado(f.Text2[1]));
    }

    void clickQueuedBehindACloseDoesNothing_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::newRow("sumas") << false;
        QTest::newRow("restas") << true;
    }
    void clickQueuedBehindACloseDoesNothing()
    {
        QFETCH(bool, resta);
        VentanaCuentaEntera& f = Ventana(resta);
        f.Show(kv::Modal);
        // A QPointer turns null when its widget is deleted, so the check after the close shows the
        // buttons still exist.
        QPointer<kv::CommandButton> verSolucion = f.Command2[2];
        QPointer<kv::CommandButton> hecho = f.Command1.data();
        f.window()->close(); // the close box; the widgets go later
        QVERIFY(!f.IsLoaded());
        QVERIFY(verSolucion && hecho);
        // Clicks arriving after the close must not count an exercise or load the window again.
        verSolucion->click();
        hecho->click();
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QVERIFY(!f.IsLoaded());
    }

    void reopeningStartsAfresh()
    {
        Form2& f = App().Get<Form2>();
        f.Show(kv::Modal);
        // Two digits and a counted error give the reopening something to undo.
        f.MnuOpcCifLis[1]->Press();
        f.Command1_Click();
        QCOMPARE(f.Contador.NumErrores(), 1);

        // "&Salir" unloads the window.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        f.Show(kv::Modal);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QCOMPARE(f.Contador.NumErrores(), 0);
        QCOMPARE(f.NumCifras, 4);
        QCOMPARE(f.Text1->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Text4->Text(), QString());
        // Reloading must not add to the seven digit items.
        QCOMPARE(f.MnuOpcCifLis.Count(), 7);
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 3);
        // The first digit item still draws after reopening: 0.95 and 0.0 give 10 on top, as in the
        // one-digit case.
        seams->random.Push({0.95, 0.0});
        f.MnuOpcCifLis[0]->Press();
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("10"));
    }
};

QTEST_MAIN(TestCuentas)
#include "test_cuentas.moc"
