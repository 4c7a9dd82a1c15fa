// The sums (Form2) and subtractions (Form3) windows with decimals: what they
// show, the digit and decimal menus, right-to-left typing with the comma,
// Enter from the key-down handler, checking and counting, and operands typed
// in through the options menu.

#include "common/core/numbers.h"
#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/restas.h"
#include "kalvori5/sumas.h"

#include <QApplication>
#include <QTest>

using kalvori5::App;
using kalvori5::Form2;
using kalvori5::Form3;
using kv::sumas::VentanaCuentaDecimal;

namespace {

// Both windows share VentanaCuentaDecimal, so this flag lets one test body cover sums (Form2) and
// subtractions (Form3).
VentanaCuentaDecimal& Ventana(bool resta)
{
    if (resta)
        return App().Get<Form3>();
    return App().Get<Form2>();
}

// cual 0 is the first-operand entry (MnuOpcIn1), and any other value is the second (MnuOpcIn2).
kv::MenuItem* Entrada(bool resta, int cual)
{
    if (resta)
        return cual == 0 ? App().Get<Form3>().MnuOpcIn1 : App().Get<Form3>().MnuOpcIn2;
    return cual == 0 ? App().Get<Form2>().MnuOpcIn1 : App().Get<Form2>().MnuOpcIn2;
}

// True when the whole text is selected from the start; an empty box passes too, since 0 equals its
// size.
bool Resaltado(const kv::TextBox* t)
{
    return t->SelStart() == 0 && t->SelLength() == t->Text().size();
}

// Types keys into a box as the pupil would: digits of the main row, "," the
// comma key, "." the full stop.
void Teclea(kv::TextBox* caja, const QString& teclas)
{
    for (QChar c : teclas) {
        // The characters '0' to '9' share their codes with Qt::Key_0 to Qt::Key_9, so they cast
        // straight across, while the comma and the full stop need their own keys.
        const Qt::Key key = c == u'.' ? Qt::Key_Period : c == u',' ? Qt::Key_Comma : Qt::Key(c.unicode());
        kv::testing::PressKey(caja, key, Qt::NoModifier, QString(c));
    }
}

} // namespace

class TestCuentas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    // Each test starts from the program's App with the default data folder.
    TestCuentas() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private slots:
    void opensWithADrawnExercise_data()
    {
        QTest::addColumn<bool>("resta");
        // A test function with a _data twin runs once per row, so here it runs once for each
        // window.
        QTest::newRow("sumas") << false;
        QTest::newRow("restas") << true;
    }
    void opensWithADrawnExercise()
    {
        QFETCH(bool, resta);
        // Three digits and two decimals: Int(10^5 * Rnd) + 1 is 12346 and
        // 50001, that is 123,46 and 500,01.
        seams->random.Push({0.12345, 0.5});
        VentanaCuentaDecimal& f = Ventana(resta);
        f.Show(kv::Modal);

        // The expected seed is 11 × 21 × 31 = 7161, each factor one above the hour, minute and
        // second of the time in the trailing comment.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31}); // 10:20:30
        QCOMPARE(f.Caption(), resta ? QStringLiteral("RESTAS") : QStringLiteral("SUMAS"));
        QCOMPARE(f.ScaleHeight(), resta ? 6990 : 7695);
        QCOMPARE(f.ScaleWidth(), 4875);
        QCOMPARE(f.Text1->Text(),
                 resta ? QStringLiteral("Realiza la siguiente resta") : QStringLiteral("Realiza la siguiente suma"));
        QCOMPARE(f.Label1->Caption(), resta ? QStringLiteral("-") : QStringLiteral("+"));
        // Ordinary colours for the instruction.
        QCOMPARE(f.Text1->BackColor(), kv::colors::WindowBackground);
        QCOMPARE(f.Text1->ForeColor(), kv::colors::WindowText);

        // The subtraction puts the greater number on top, so 500,01 becomes Operando1, while the
        // sum keeps the order drawn.
        QCOMPARE(f.Operando1, resta ? 500.01 : 123.46);
        QCOMPARE(f.Operando2, resta ? 123.46 : 500.01);
        QCOMPARE(f.Text2[0]->Text(), resta ? QStringLiteral("500,01") : QStringLiteral("123,46"));
        QCOMPARE(f.Text2[1]->Text(), resta ? QStringLiteral("123,46") : QStringLiteral("500,01"));
        // Both operand boxes open fully selected.
        QVERIFY(Resaltado(f.Text2[0]) && Resaltado(f.Text2[1]));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(f.Text2[i]->Font().family(), kv::FontFamilyFor(QStringLiteral("Courier")));
            QCOMPARE(f.Text2[i]->Font().pointSizeF(), 11.25);
            QCOMPARE(f.Text2[i]->Alignment(), int(kv::AlignRight));
        }
        QCOMPARE(f.tbResultados->Name, QStringLiteral("tbResultados"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        // Each menu has seven entries, digits &1 to &7 and decimals &0 to &6. Entry 2 is checked
        // in both, matching NumCifras 3 and NumDecimales 2.
        QCOMPARE(f.MnuOpcCifLis.Count(), 7);
        QCOMPARE(f.MnuOpcDec->Caption(), QStringLiteral("&Decimales"));
        QCOMPARE(f.MnuOpcDeCLis.Count(), 7);
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(f.MnuOpcCifLis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 2);
            QCOMPARE(f.MnuOpcDeCLis[i]->Caption(), QStringLiteral("&%1").arg(i));
            QCOMPARE(f.MnuOpcDeCLis[i]->Checked(), i == 2);
        }
        QCOMPARE(f.NumCifras, 3);
        QCOMPARE(f.NumDecimales, 2);
        // The menu in its order: digits, decimals, the two entries, "&Salir".
        const QList<QAction*> items = f.MnuOpc->submenu()->actions();
        // The five actions are the digits submenu, the decimals submenu, the two entries and
        // Salir; items[1] confirms that the decimals come second.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[1], f.MnuOpcDec->action());
        QCOMPARE(Entrada(resta, 0)->Caption(),
                 resta ? QStringLiteral("&Introducir minuendo") : QStringLiteral("&Introducir primer sumando"));
        QCOMPARE(Entrada(resta, 1)->Caption(),
                 resta ? QStringLiteral("I&ntroducir sustraendo") : QStringLiteral("I&ntroducir segundo sumando"));
        // F2 and F3 open the first and second entries from the keyboard.
        QCOMPARE(Entrada(resta, 0)->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(Entrada(resta, 1)->action()->shortcut(), QKeySequence(QStringLiteral("F3")));
        // The two windows spell the exit caption with different spacing.
        QCOMPARE(f.MnuOpcSal->Caption(),
                 resta ? QStringLiteral("&Salir (Alt-F4)") : QStringLiteral("&Salir (Alt - F4)"));
    }

    void digitAndDecimalMenusDrawAgain_data()
    {
        // cifras and decimales are menu indexes: the digits entry at index i sets i + 1 digits,
        // and the decimals entry at index i sets i decimals.
        QTest::addColumn<int>("cifras");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("texto1");
        QTest::addColumn<QString>("texto2");
        // One digit, no decimals: 10 is drawn again.
        QTest::newRow("&1 &0") << 0 << 0 << QList<double>{0.95, 0.05, 0.85} << "1" << "9";
        // One decimal: a last 0 gets Int(Rnd * 9) + 1 added.
        QTest::newRow("&1 &1") << 0 << 1 << QList<double>{0.09, 0.5, 0.9} << "1,9" << "5,1";
        // Seven digits and six decimals make 13 digits. Int(10^13 × 0.1234567890123) + 1 =
        // 1234567890124 reads 1.234.567,890124, and 0.99999999999989 gives 9999999999998 + 1, that
        // is 9.999.999,999999.
        QTest::newRow("&7 &6") << 6 << 6 << QList<double>{0.1234567890123, 0.99999999999989}
                               << "1.234.567,890124" << "9.999.999,999999";
    }
    void digitAndDecimalMenusDrawAgain()
    {
        QFETCH(int, cifras);
        QFETCH(int, decimales);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, texto1);
        QFETCH(QString, texto2);

        Form2& f = App().Get<Form2>();
        f.Show(kv::Modal);
        // The wrong check made before the menus shows that changing digits or decimals keeps the
        // counters.
        f.Command1_Click(); // a wrong check, counted
        f.MnuOpcCifLis[cifras]->Press();
        // The values are queued after the digits menu, so they feed the draw made by the decimals
        // menu, and Remaining confirms that each one was used.
        for (double r : rnd)
            seams->random.Push(r);
        f.MnuOpcDeCLis[decimales]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(f.NumCifras, cifras + 1);
        QCOMPARE(f.NumDecimales, decimales);
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == cifras);
            QCOMPARE(f.MnuOpcDeCLis[i]->Checked(), i == decimales);
        }
        QCOMPARE(f.Text2[0]->Text(), texto1);
        QCOMPARE(f.Text2[1]->Text(), texto2);
        // Ejercicios 1 with Errores 1 is the wrong check made before the menus.
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
    }

    void typesRightToLeftWithTheComma()
    {
        Form2& f = App().Get<Form2>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // Each key goes in left of the last one, with the caret back at 0: 4, then 34, then ,34,
        // then 2,34, then 12,34.
        Teclea(f.Text3, QStringLiteral("43,21"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("12,34"));
        QCOMPARE(f.Text3->SelStart(), 0);
        // The full stop does not step left.
        f.Text3->SetText(QString());
        Teclea(f.Text3, QStringLiteral("5.3"));
        // 5 gives "5" with the caret at 0. The stop goes in there and the caret stays right of it,
        // at 1. Then 3 goes in at 1, giving ".35", and steps left to 1.
        QCOMPARE(f.Text3->Text(), QStringLiteral(".35"));
        QCOMPARE(f.Text3->SelStart(), 1);
        // Keypad digits step left too.
        f.Text3->SetText(QString());
        kv::testing::PressKey(f.Text3, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
        kv::testing::PressKey(f.Text3, Qt::Key_8, Qt::KeypadModifier, QStringLiteral("8"));
        // Each keypad digit also goes in left of the previous one.
        QCOMPARE(f.Text3->Text(), QStringLiteral("87"));
    }

    // Ctrl+Z takes back the last keys one by one, and Ctrl+Y or
    // Ctrl+Shift+Z brings them again with the caret where the window moved
    // it after each, left of the key: the digit typed next goes left of
    // them, as when typed straight (3, comma, 4, 5 gives «54,3»).
    void typingOnAfterUndoAndRedo_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<int>("pasos");
        QTest::addColumn<bool>("mayus");
        QTest::newRow("sumas, Ctrl+Y") << false << 1 << false;
        QTest::newRow("restas, Ctrl+Y") << true << 1 << false;
        QTest::newRow("sumas, Ctrl+Mayús+Z") << false << 1 << true;
        QTest::newRow("restas, dos pasos") << true << 2 << false;
    }
    void typingOnAfterUndoAndRedo()
    {
        QFETCH(bool, resta);
        QFETCH(int, pasos);
        QFETCH(bool, mayus);
        VentanaCuentaDecimal& f = Ventana(resta);
        QVERIFY(kv::testing::ShowAndActivate(f));
        f.Text3->SetFocus();
        Teclea(f.Text3, QStringLiteral("3,4"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("4,3"));
        // QChar(26) is the character a real Ctrl+Z key press carries.
        for (int i = 0; i < pasos; ++i)
            kv::testing::PressKey(f.Text3, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        // Each undo drops the newest key, which is the leftmost: one step leaves ",3" and two
        // leave "3".
        QCOMPARE(f.Text3->Text(), QStringLiteral("4,3").right(3 - pasos));
        for (int i = 0; i < pasos; ++i) {
            if (mayus)
                kv::testing::PressKey(f.Text3, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
                                      QString(QChar(26)));
            else
                kv::testing::PressKey(f.Text3, Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
        }
        QCOMPARE(f.Text3->Text(), QStringLiteral("4,3"));
        // After the redo the caret is back at 0 with nothing selected, as after straight typing.
        QCOMPARE(f.Text3->SelStart(), 0);
        QCOMPARE(f.Text3->SelLength(), 0);
        Teclea(f.Text3, QStringLiteral("5"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("54,3"));
        QCOMPARE(f.Text3->SelStart(), 0);
    }

    void enterChecksFromKeyDownOnly()
    {
        Form2& f = App().Get<Form2>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // The instruction box holds the focus when the window opens.
        QCOMPARE(f.ActiveControl(), f.Text1.data());

        // A digit in the instruction only moves the focus to the answer.
        kv::testing::PressKey(f.Text1, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        // The 7 is typed nowhere: the answer box stays empty and the instruction keeps its text.
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la siguiente suma"));
        // Enter there, or in an operand box, does not check.
        kv::testing::PressKey(f.Text1, Qt::Key_Return);
        kv::testing::PressKey(f.Text2[1], Qt::Key_Return);
        // An empty Text4 and unchanged counters show that neither Enter made a check.
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        // Enter in the answer checks once.
        f.Text3->SetText(kv::FormateaNumeroDecimal(f.Operando1 + f.Operando2));
        // The right answer is written with the window's own formatter, so only the check is under
        // test.
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
        // A right answer moves the focus to Command2[0].
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
    }

    void checksAndCounts_data()
    {
        QTest::addColumn<bool>("resta");
        // Each check counts an exercise, and a wrong one also counts an error, until the exercise
        // is answered right. After that nothing counts until Continuar draws the next exercise,
        // and an exercise shown with the solution button counts nothing. For example, "wwr" gives
        // 3 and 2, and "wcw" gives 2 and 2.
        QTest::addColumn<QString>("pasos"); // w wrong, r right, s solution, c "&Continuar"
        QTest::addColumn<QString>("contador");
        QTest::addColumn<QString>("veredicto");

        QTest::newRow("wrong") << false << "w" << "Ejercicios:  1; Errores:  1" << "resultado incorrecto";
        QTest::newRow("two wrong, then right") << true << "wwr" << "Ejercicios:  3; Errores:  2"
                                               << "resultado correcto";
        QTest::newRow("right again counts nothing") << false << "rr" << "Ejercicios:  1; Errores:  0"
                                                    << "resultado correcto";
        QTest::newRow("right, then wrong counts nothing") << true << "rw" << "Ejercicios:  1; Errores:  0"
                                                          << "resultado incorrecto";
        QTest::newRow("wrong, continue, wrong") << false << "wcw" << "Ejercicios:  2; Errores:  2"
                                                << "resultado incorrecto";
        QTest::newRow("solution is right, not counted") << true << "sr" << "Ejercicios:  0; Errores:  0"
                                                        << "resultado correcto";
    }
    void checksAndCounts()
    {
        QFETCH(bool, resta);
        QFETCH(QString, pasos);
        QFETCH(QString, contador);
        QFETCH(QString, veredicto);

        VentanaCuentaDecimal& f = Ventana(resta);
        QVERIFY(kv::testing::ShowAndActivate(f));
        for (QChar p : pasos) {
            // Worked out again at each step, because Continuar draws new operands.
            const double resultado = resta ? f.Operando1 - f.Operando2 : f.Operando1 + f.Operando2;
            switch (p.unicode()) {
            case u'w':
            case u'r':
                // A wrong answer is the right one plus 0.01.
                f.Text3->SetText(kv::FormateaNumeroDecimal(resultado + (p == u'w' ? 0.01 : 0.0)));
                f.Command1->Press();
                // A wrong answer leaves the focus in the answer box for another try, and a right
                // one moves it to Continuar.
                QCOMPARE(f.ActiveControl(), p == u'w' ? static_cast<kv::Control*>(f.Text3)
                                                      : static_cast<kv::Control*>(f.Command2[0]));
                break;
            case u's':
                f.Command2[2]->Press();
                QCOMPARE(f.Text3->Text(), kv::FormateaNumeroDecimal(resultado));
                // The solution fills in the exact result, fully selected.
                QVERIFY(Resaltado(f.Text3));
                QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
                break;
            case u'c':
                f.Command2[0]->Press();
                QCOMPARE(f.ActiveControl(), f.Text3.data());
                break;
            }
            // "&Continuar" is never disabled; the instruction keeps its colours.
            QVERIFY(f.Command2[0]->Enabled());
            QCOMPARE(f.Text1->BackColor(), kv::colors::WindowBackground);
        }
        QCOMPARE(f.tbResultados->Text(), contador);
        QCOMPARE(f.Text4->Text(), veredicto);
        // The verdict box ends fully selected.
        QVERIFY(Resaltado(f.Text4));
    }

    void typedOperands_data()
    {
        QTest::addColumn<bool>("resta");
        // The replies for the first and the second operand, in that order;
        // "-" skips one. Only the last one may be refused.
        QTest::addColumn<QStringList>("respuestas");
        QTest::addColumn<QString>("texto1");
        QTest::addColumn<QString>("texto2");
        QTest::addColumn<QString>("mensaje"); // "title: prompt" of the last reply

        // Both messages keep the double space before "produce".
        const QString suma = QStringLiteral("Error: La suma de los datos introducidos  produce un resultado "
                                            "demasiado grande");
        const QString diferencia = QStringLiteral("Error: La diferencia de los datos introducidos  produce un "
                                                  "resultado demasiado grande");
        // From 12,5 + 3,25.
        QTest::newRow("commas lined up") << false << QStringList{"12,5", "3,25"} << "12,5 " << " 3,25" << "";
        // A whole number gets blanks where the decimals would go, so "7  " and "2,5" are both 3
        // wide, with the units in one column.
        QTest::newRow("a whole number") << false << QStringList{"7", "2,5"} << "7  " << "2,5" << "";
        // Both rows are 8 wide with the comma at position 5: "1.234,5 " and "    0,25".
        QTest::newRow("grouped") << false << QStringList{"1.234,5", "0,25"} << "1.234,5 " << "    0,25" << "";
        QTest::newRow("negative kept") << false << QStringList{"-1,5", "3"} << "-1,5" << " 3  " << "";
        QTest::newRow("cancel") << false << QStringList{""} << "12,5 " << " 3,25" << "";
        // The first reply is skipped and "abc" is refused without a message, leaving both operands
        // as they were.
        QTest::newRow("not a number") << false << QStringList{"-", "abc"} << "12,5 " << " 3,25" << "";
        // The first 1,7E308 is stored. The second would make the sum overflow, so it is refused
        // with the message, and the second operand stays 3,25, padded to line its comma up with
        // "1,7E+308".
        QTest::newRow("sum too large") << false << QStringList{"1,7E308", "1,7E308"} << "1,7E+308"
                                       << "3,25    " << suma;
        // From 5,5 - 2,25.
        QTest::newRow("small minuend swaps") << true << QStringList{"1"} << "2,25" << "1   " << "";
        // 7,125 as the subtrahend is above 5,5, so it goes on top.
        QTest::newRow("large subtrahend swaps") << true << QStringList{"-", "7,125"} << "7,125" << "5,5  " << "";
        QTest::newRow("equal, no swap") << true << QStringList{"-", "5,5"} << "5,5" << "5,5" << "";
        // -1,7E308 as the subtrahend is stored, with 5,5 staying on top. 1,7E308 as the minuend
        // would make the difference overflow, so it is refused.
        QTest::newRow("difference too large") << true << QStringList{"-", "-1,7E308", "1,7E308"} << " 5,5     "
                                              << "-1,7E+308" << diferencia;
    }
    void typedOperands()
    {
        QFETCH(bool, resta);
        QFETCH(QStringList, respuestas);
        QFETCH(QString, texto1);
        QFETCH(QString, texto2);
        QFETCH(QString, mensaje);

        VentanaCuentaDecimal& f = Ventana(resta);
        f.Show(kv::Modal);
        // The second operand first, so that a subtraction does not swap.
        seams->dialogs.inputAnswers = {resta ? QStringLiteral("2,25") : QStringLiteral("3,25"),
                                       resta ? QStringLiteral("5,5") : QStringLiteral("12,5")};
        Entrada(resta, 1)->Press();
        Entrada(resta, 0)->Press();
        // Only the prompts of the row's own replies are checked below.
        seams->dialogs.inputs.clear();

        auto introduce = [&](int i) {
            if (respuestas[i] == u"-")
                return;
            seams->dialogs.inputAnswers = {respuestas[i]};
            Entrada(resta, i % 2)->Press();
        };
        // Every reply but the last goes in before the wrong check. The last comes after it, so
        // guardado can tell whether it was stored.
        for (int i = 0; i + 1 < respuestas.size(); ++i)
            introduce(i);
        f.Text3->SetText(QStringLiteral("99"));
        f.Command1_Click(); // a wrong check
        // Kept to show that the later reply changes no counter.
        const QString contador = f.tbResultados->Text();
        introduce(int(respuestas.size()) - 1);
        // A stored operand empties the answer box, while a refused or cancelled one leaves the
        // "99".
        const bool guardado = f.Text3->Text().isEmpty();

        QCOMPARE(f.Text2[0]->Text(), texto1);
        QCOMPARE(f.Text2[1]->Text(), texto2);
        for (const auto& in : seams->dialogs.inputs) {
            QCOMPARE(in.prompt, QStringLiteral("Introduzca el nuevo valor:"));
            QCOMPARE(in.title, resta ? QStringLiteral("Restas") : QStringLiteral("Sumas"));
            QCOMPARE(in.defaultText, QString());
        }
        QStringList vistos;
        for (const auto& m : seams->dialogs.messages) {
            vistos << m.title + QStringLiteral(": ") + m.prompt;
            QCOMPARE(m.buttons, kv::mb::OKOnly);
        }
        // At most one message, and only when the row expects it.
        QCOMPARE(vistos, mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(seams->dialogs.beeps, 0);
        // The counters never change.
        QCOMPARE(f.tbResultados->Text(), contador);
        if (guardado) {
            // Stored: the answer and the verdict are emptied, both operands
            // highlighted, and the check uses the new operands.
            QCOMPARE(f.Text3->Text(), QString());
            QCOMPARE(f.Text4->Text(), QString());
            QVERIFY(Resaltado(f.Text2[0]) && Resaltado(f.Text2[1]));
            // The check must now agree with the stored operands.
            f.Text3->SetText(kv::FormateaNumeroDecimal(resta ? f.Operando1 - f.Operando2 : f.Operando1 + f.Operando2));
            f.Command1_Click();
            QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        } else {
            // With nothing stored, the wrong verdict from before stays.
            QCOMPARE(f.Text4->Text(), QStringLiteral("resultado incorrecto"));
        }
    }

    void borrarAndReopening()
    {
        Form3& f = App().Get<Form3>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        f.Text3->SetText(QStringLiteral("12"));
        // Command2[1] empties the answer and puts the focus back in it.
        f.Command2[1]->Press();
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        // A check and new menu settings give the reopened window something to reset.
        f.Command1->Press();
        f.MnuOpcCifLis[0]->Press();
        f.MnuOpcDeCLis[5]->Press();

        // Closing and opening again starts from the load's settings and counts.
        f.MnuOpcSal->Press();
        // Salir unloads the window.
        QVERIFY(!f.IsLoaded());
        f.Show(kv::Modal);
        QCOMPARE(f.NumCifras, 3);
        QCOMPARE(f.NumDecimales, 2);
        QVERIFY(f.MnuOpcDeCLis[2]->Checked() && !f.MnuOpcDeCLis[5]->Checked());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        // A fresh draw still keeps the greater operand on top.
        QVERIFY(f.Operando1 >= f.Operando2);
    }
};

// Expands to a main() that runs every private slot of TestCuentas.
QTEST_MAIN(TestCuentas)
#include "test_cuentas.moc"
