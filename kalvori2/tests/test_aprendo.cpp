// The learning windows (FormSumar, FormRestar): what the screen reader hears
// at each key, the sounds played, the finished box, the option menus, the
// keyboard-only path and the shipped sound files.

#include "common/keys.h"
#include "common/sound_sdl.h"
#include "common/testing/testkit.h"
#include "kalvori2/app.h"
#include "kalvori2/aprendoarestar.h"
#include "kalvori2/aprendoasumar.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <SDL_mixer.h>

using kalvori2::App;
using kalvori2::FormRestar;
using kalvori2::FormSumar;
using kalvori2::VentanaAprendo;

namespace {

// The data folder given to ProgramSeams in init; Path joins a file name onto it, so the expected
// Open calls name the same folder.
const QString Datos = QStringLiteral("/datos/kalvori2");

// Int(1000 * r) + 1 gives n.
double Saca(int n, int cifras = 3)
{
    // tope becomes 10 raised to cifras: 1000 for the default three digits, 10 for Saca(n, 1).
    double tope = 1;
    for (int i = 0; i < cifras; ++i)
        tope *= 10;
    // Returns the middle of the interval that maps to n, so rounding cannot tip it into a
    // neighbour: Saca(45) = 44.5 / 1000 = 0.0445, and Int(1000 * 0.0445) + 1 = 44 + 1 = 45;
    // Saca(9, 1) = 0.85 gives Int(8.5) + 1 = 9.
    return (n - 0.5) / tope;
}

// Both windows come back as their shared VentanaAprendo base, so one test body can run against
// either, chosen by resta.
VentanaAprendo& Ventana(bool resta)
{
    if (resta)
        return App().Get<FormRestar>();
    return App().Get<FormSumar>();
}

// Left-pads the digits to 15 characters, the width of the answer row: Fila("68") is 13 blanks then
// "68", as Text4 holds it and as Up reads it after the operation.
QString Fila(const QString& digitos)
{
    return QString(15 - digitos.size(), u' ') + digitos;
}

// Reads the box through the accessibility layer, via the interface of its focus widget, so a test
// can check that a screen reader gets what Text() holds; without an interface or a text interface
// it returns a marker, so the comparison fails with a readable value.
QString AccessibleText(kv::TextBox* box)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->focusWidget());
    if (!a || !a->textInterface())
        return QStringLiteral("<no accessible text>");
    // Asking from 0 to characterCount returns the whole text, leading and trailing blanks
    // included, which the readings depend on.
    return a->textInterface()->text(0, a->textInterface()->characterCount());
}

} // namespace

// Each test drives a window through ProgramSeams, which takes queued random values and input
// answers and records seeds, player calls, message boxes, input boxes and beeps; init and cleanup
// give every test its own seams.
class TestAprendo : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;

    // Opens the window with an operation drawn from the two numbers given.
    VentanaAprendo& Abre(bool resta, int n1, int n2)
    {
        // Pushed before Show because opening the window draws its first operation from these two
        // values, in this order.
        seams->random.Push({Saca(n1), Saca(n2)});
        VentanaAprendo& f = Ventana(resta);
        f.Show(kv::Modal);
        return f;
    }
    // Keys go to Picture1, the working area, which handles the arrows, the digits and Space.
    void Tecla(VentanaAprendo& f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        kv::testing::PressKey(f.Picture1, key, mods);
    }
    QString Path(const QString& archivo) const { return Datos + u'/' + archivo; }
    // Every sound shows as Stop then Open of its file in Datos; adding these lists gives the
    // expected calls for several sounds in order.
    QStringList Suena(const QString& archivo) const { return {QStringLiteral("Stop"), QStringLiteral("Open(") + Path(archivo) + u')'}; }

private slots:
    void init()
    {
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), Datos);
    }
    void cleanup()
    {
        seams.reset();
    }

    void opensWithTheOperationAnnounced_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::newRow("sumar") << false;
        QTest::newRow("restar") << true;
    }
    void opensWithTheOperationAnnounced()
    {
        QFETCH(bool, resta);
        VentanaAprendo& f = Abre(resta, 45, 123); // the larger goes first
        // The expected single seed is 10:20:30 as seconds: 10 * 3600 + 20 * 60 + 30 = 37230.
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30});
        QCOMPARE(f.Caption(), resta ? QStringLiteral("Aprendo a restar") : QStringLiteral("Aprendo a sumar"));
        QCOMPARE(f.Numero1, 123);
        QCOMPARE(f.Numero2, 45);
        QCOMPARE(f.ValorResultado, resta ? 78 : 168);
        QCOMPARE(f.Text1->Text(), QStringLiteral("123"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("45"));
        QCOMPARE(f.Text3->Text(), resta ? QStringLiteral("-") : QStringLiteral("+"));
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(f.MaxCifras, 3);
        // Columns count from 0 for the units down to -6 for the millions; the cursor starts at 1 -
        // MaxCifras, here -2 for the hundreds, while the digit expected first is the units, at 0.
        QCOMPARE(f.Columna, -2);
        QCOMPARE(f.ColumnaEsperada, 0);
        // Index 6 names the column the cursor reaches at -6, as the leftmost reading in
        // sameSentenceAlternatesItsLeadingBlank shows.
        QCOMPARE(f.NombreColumna[6], QStringLiteral("Unidades de millón"));
        QCOMPARE(f.TBMens->Text(), (resta ? QStringLiteral("123 - 45 =") : QStringLiteral("123 + 45 =")) + QString(16, u' '));
        QCOMPARE(AccessibleText(f.TBMens), f.TBMens->Text());
        QVERIFY(seams->playerCalls().isEmpty());

        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.MnuOpcNue->Caption(), QStringLiteral("&Nueva operación"));
        QCOMPARE(f.MnuOpcNue->action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        // The opening caption has a dot and a trailing blank; a value chosen from the menu reads
        // "Max cifras = 4" without them, as digitsMenu checks.
        QCOMPARE(f.MnuOpcMax->Caption(), QStringLiteral("Max. cifras = 3 "));
        QCOMPARE(f.MnuOpcInt->Caption(), QStringLiteral("&Introducir operación"));
        QCOMPARE(f.MnuOpcInt->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(f.MnuOpcAyu->Caption(), QStringLiteral("&Ayuda..."));

        // Press goes through the menu item, covering its wiring as well as its handler.
        f.MnuOpcAyu->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown ayuda = seams->dialogs.messages.last();
        QCOMPARE(ayuda.title, f.Caption());
        QCOMPARE(ayuda.buttons, kv::mb::OKOnly);
        QCOMPARE(ayuda.prompt.split(QStringLiteral("\r\n")),
                 (QStringList{QStringLiteral("Utiliza las siguientes teclas: "),
                              QStringLiteral("- Flecha arriba: lee la operación completa."),
                              QStringLiteral("- Flecha abajo = Lee la columna actual."),
                              QStringLiteral("- Flechas izquierda y derecha = Cambian a otras columnas."),
                              QStringLiteral("- Teclas con números: Escriben el resultado.")}));
    }

    // 123 + 45 worked through: the readings, the hints, the sounds and the box.
    void sumWorkedColumnByColumn()
    {
        VentanaAprendo& f = Abre(false, 123, 45);
        // 45 has no hundreds, so the column reads its digit as 0.
        Tecla(f, Qt::Key_Down);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("Centenas 1 + 0 =  "));
        QCOMPARE(AccessibleText(f.TBMens), QStringLiteral("Centenas 1 + 0 =  "));
        // A digit out of turn.
        Tecla(f, Qt::Key_1);
        // The message names the column due, the units; the digit is not written into Text4, and
        // Boing.wav plays.
        QCOMPARE(f.TBMens->Text(), QStringLiteral("no, ahora debes sumar las Unidades"));
        QCOMPARE(seams->playerCalls(), Suena(QStringLiteral("Boing.wav")));
        QCOMPARE(f.Text4->Text(), QString());

        // Two steps right take the cursor from the hundreds, at -2, to the units, at 0.
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("Unidades 3 + 5 =  "));
        QCOMPARE(seams->dialogs.beeps, 0);
        // Right of the units: a beep and the same column again, now with a
        // leading blank so that it is spoken again.
        Tecla(f, Qt::Key_Right);
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(f.Columna, 0);
        QCOMPARE(f.TBMens->Text(), QStringLiteral(" Unidades 3 + 5 =  "));

        seams->playerCalls().clear();
        // With KeypadModifier, 8 is taken as a digit, not an arrow: the right units digit of 3 + 5
        // goes into the row, the column due moves to the tens at -1, and Cling.wav plays.
        Tecla(f, Qt::Key_8, Qt::KeypadModifier); // right, on the keypad: nothing said
        QCOMPARE(f.TBMens->Text(), QStringLiteral(" Unidades 3 + 5 =  "));
        QCOMPARE(f.Text4->Text(), Fila(QStringLiteral("8")));
        QCOMPARE(f.ColumnaEsperada, -1);
        QCOMPARE(seams->playerCalls(), Suena(QStringLiteral("Cling.wav")));
        // Space reads the current column again, now with its answered digit.
        Tecla(f, Qt::Key_Space);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("Unidades 3 + 5 = 8"));
        // A second right digit in the same column is out of turn.
        Tecla(f, Qt::Key_8);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("no, ahora debes sumar las Decenas"));

        Tecla(f, Qt::Key_Left);
        seams->playerCalls().clear();
        Tecla(f, Qt::Key_5); // one short, but 3 + 5 carries nothing
        // A plain wrong digit (2 + 4 = 6 is due) draws the general reproach and Error.mp3, unlike
        // a forgotten carry, which plays Boing.wav.
        QCOMPARE(f.TBMens->Text(), QStringLiteral("¡No!, fíjate mejor en la operación!"));
        QCOMPARE(seams->playerCalls(), Suena(QStringLiteral("Error.mp3")));
        Tecla(f, Qt::Key_6);
        Tecla(f, Qt::Key_Up);
        // Up reads the whole operation with the row as written so far, padded as Fila pads it.
        QCOMPARE(f.TBMens->Text(), QStringLiteral("123 + 45 = ") + Fila(QStringLiteral("68")));

        // The last digit: "Correcto.mp3" cuts "Cling.wav" and plays under the
        // box; the next operation comes only after the box is answered.
        Tecla(f, Qt::Key_Left);
        seams->playerCalls().clear();
        // Queued before the last digit, since answering it draws the next operation, 7 + 2.
        seams->random.Push({Saca(7), Saca(2)});
        QString enLaCaja;
        // Runs while the box is up, catching the reading at that moment.
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) { enLaCaja = f.TBMens->Text(); };
        Tecla(f, Qt::Key_1);
        QCOMPARE(seams->playerCalls(), Suena(QStringLiteral("Cling.wav")) + Suena(QStringLiteral("Correcto.mp3")));
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown caja = seams->dialogs.messages.last();
        QCOMPARE(caja.title, QStringLiteral("Aprendo a sumar"));
        QCOMPARE(caja.buttons, kv::mb::OKOnly);
        // The box sets the operands and the result right-aligned under one another, its lines
        // joined by CR LF.
        QCOMPARE(caja.prompt, QStringLiteral("¡Respuesta correcta!.\r\n"
                                             "               123\r\n"
                                             "+               45\r\n"
                                             "=              168\r\n"
                                             "Pulsa aceptar para hacer otra operación"));
        // While the box is up the reading is still the hundreds line from before the last digit;
        // only after it does the next operation replace it.
        QCOMPARE(enLaCaja, QStringLiteral("Centenas 1 + 0 =  "));
        QCOMPARE(f.TBMens->Text(), QStringLiteral("7 + 2 =") + QString(16, u' '));
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(f.ColumnaEsperada, 0);
        // The new operation has one digit, yet the cursor starts at the hundreds again, since
        // MaxCifras is still 3.
        QCOMPARE(f.Columna, -2);
    }

    // Every sound of one operation, 9 + 5, in order: nothing but Stop then
    // Open of a file of the data folder, and nothing at all for the keys
    // that only read.
    void soundsOfOneOperation()
    {
        // 5 and 9 give 9 + 5 = 14: a units digit of 4 with a carry of 1 into the tens.
        VentanaAprendo& f = Abre(false, 5, 9);
        Tecla(f, Qt::Key_1); // out of turn on the hundreds
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right); // beeps; the player is not involved
        Tecla(f, Qt::Key_3);     // wrong
        Tecla(f, Qt::Key_4);     // right
        Tecla(f, Qt::Key_Left);
        // 0 in the tens leaves out the carry of 1: that plays Boing.wav, like a digit out of turn,
        // while the plain wrong 3 played Error.mp3.
        Tecla(f, Qt::Key_0);     // the carry forgotten
        Tecla(f, Qt::Key_Up);
        Tecla(f, Qt::Key_1);     // right, and finished
        QCOMPARE(seams->playerCalls(), Suena(QStringLiteral("Boing.wav")) + Suena(QStringLiteral("Error.mp3"))
                                           + Suena(QStringLiteral("Cling.wav")) + Suena(QStringLiteral("Boing.wav"))
                                           + Suena(QStringLiteral("Cling.wav")) + Suena(QStringLiteral("Correcto.mp3")));
        // The single beep comes from the Right past the units, not from the player.
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(seams->dialogs.messages.size(), 1);
    }

    void subtractionHintsAndOneDigitResult()
    {
        // 52 - 17 = 35: the units need a borrow, 12 - 7 = 5, which takes 1 from the tens.
        VentanaAprendo& f = Abre(true, 17, 52);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_5);
        Tecla(f, Qt::Key_Left);
        // The reading shows the tens digits as they stand, 5 and 1, without the borrow.
        QCOMPARE(f.TBMens->Text(), QStringLiteral("Decenas 5 - 1 =  "));
        seams->playerCalls().clear();
        Tecla(f, Qt::Key_4); // the borrow forgotten
        // 5 - 1 = 4 ignores the borrow; like a forgotten carry in a sum, it plays Boing.wav, here
        // with its own hint.
        QCOMPARE(f.TBMens->Text(), QStringLiteral("¿no te estás olvidando algo?"));
        QCOMPARE(seams->playerCalls(), Suena(QStringLiteral("Boing.wav")));
        Tecla(f, Qt::Key_Left);
        // At the hundreds while the tens are due, even the 0 that the hundreds of 35 would be is
        // out of turn.
        Tecla(f, Qt::Key_0);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("no, ahora debes restar  las Decenas"));

        // 9 - 4 = 5: one right digit finishes it.
        f.MnuOpcMax_Click(); // Cancel: a new operation all the same
        // The prompt names the window's operation, "restar" here and "sumar" in the sum window.
        QCOMPARE(seams->dialogs.inputs.last().prompt, QStringLiteral("Máximo número de cifras a restar?:"));
        QCOMPARE(seams->dialogs.inputs.last().title, QStringLiteral("Aprendo a restar"));
        seams->dialogs.inputAnswers = {QStringLiteral("1")};
        // With one digit, Saca(4, 1) = 0.35 and Saca(9, 1) = 0.85 draw 4 and 9, and the larger
        // goes first: 9 - 4.
        seams->random.Push({Saca(4, 1), Saca(9, 1)});
        f.MnuOpcMax_Click();
        QCOMPARE(f.MaxCifras, 1);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("9 - 4 =") + QString(16, u' '));
        // With MaxCifras 1, 1 - 1 = 0: the cursor starts on the units, so no arrow is needed
        // before the digit.
        QCOMPARE(f.Columna, 0);
        Tecla(f, Qt::Key_5);
        QCOMPARE(seams->dialogs.messages.last().prompt, QStringLiteral("¡Respuesta correcta!.\r\n"
                                                                       "                 9\r\n"
                                                                       "-                4\r\n"
                                                                       "=                5\r\n"
                                                                       "Pulsa aceptar para hacer otra operación"));
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("Aprendo a restar"));
    }

    // A result of 0: the empty row already reads as 0, yet only the right
    // digit finishes the operation.
    void zeroResultFinishesOnlyOnTheRightDigit()
    {
        VentanaAprendo& f = Abre(true, 77, 77);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        // 5 in the units is wrong for 77 - 77 = 0: the reproach, no box and no Correcto.mp3.
        Tecla(f, Qt::Key_5);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("¡No!, fíjate mejor en la operación!"));
        QVERIFY(seams->dialogs.messages.isEmpty());
        QVERIFY(!seams->playerCalls().contains(QStringLiteral("Open(") + Path(QStringLiteral("Correcto.mp3")) + u')'));
        // A single 0 in the units finishes it; no tens or hundreds digit is asked for.
        Tecla(f, Qt::Key_0);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QVERIFY(seams->dialogs.messages.last().prompt.contains(QStringLiteral("\r\n=                0\r\n")));
    }

    void sameSentenceAlternatesItsLeadingBlank()
    {
        VentanaAprendo& f = Abre(false, 123, 45);
        const QString c = QStringLiteral("Centenas 1 + 0 =  ");
        QStringList heard;
        for (int i = 0; i < 3; ++i) {
            Tecla(f, Qt::Key_Space);
            heard << f.TBMens->Text();
            QCOMPARE(AccessibleText(f.TBMens), f.TBMens->Text());
        }
        // The opening reading was the operation, so the first Space reads the hundreds plain; each
        // repeat of the shown sentence then adds or drops one leading blank: the second gets it,
        // the third loses it again.
        QCOMPARE(heard, (QStringList{c, u' ' + c, c}));
        // At the leftmost column Left beeps and reads again.
        for (int i = 0; i < 4; ++i)
            Tecla(f, Qt::Key_Left);
        // Four steps left from the hundreds, -2, reach the millions, -6, without a beep.
        QCOMPARE(f.Columna, -6);
        QCOMPARE(seams->dialogs.beeps, 0);
        Tecla(f, Qt::Key_Left);
        QCOMPARE(seams->dialogs.beeps, 1);
        // The fifth step beeps and stays at -6; its reading repeats the one shown, so it gains the
        // leading blank.
        QCOMPARE(f.TBMens->Text(), QStringLiteral(" Unidades de millón 0 + 0 =  "));
    }

    void digitsMenu_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("cifras");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("operacion"); // drawn from Rnd 0.4995 and 0.0325
        // 4996 and 326 come from the same draws scaled by 10000 instead of 1000: Int(10000 *
        // 0.4995) + 1 and Int(10000 * 0.0325) + 1.
        QTest::newRow("4") << "4" << 4 << "Max cifras = 4" << "4996 + 326";
        // 7, 0, text and an empty answer are all refused, leaving three digits and the opening
        // caption.
        QTest::newRow("7") << "7" << 3 << "Max. cifras = 3 " << "500 + 33";
        QTest::newRow("0") << "0" << 3 << "Max. cifras = 3 " << "500 + 33";
        QTest::newRow("abc") << "abc" << 3 << "Max. cifras = 3 " << "500 + 33";
        QTest::newRow("empty") << "" << 3 << "Max. cifras = 3 " << "500 + 33";
    }
    void digitsMenu()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, cifras);
        QFETCH(QString, caption);
        QFETCH(QString, operacion);
        VentanaAprendo& f = Abre(false, 123, 45);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        // A digit is written first, so the test shows the menu discards it with the old operation.
        Tecla(f, Qt::Key_8);
        seams->dialogs.inputAnswers = {respuesta};
        seams->random.Push({0.4995, 0.0325});
        // The answer is queued before Press, since the menu asks for it at once; the default it
        // offers is the current 3.
        f.MnuOpcMax->Press();
        const kv::testing::Shown pregunta = seams->dialogs.inputs.last();
        QCOMPARE(pregunta.prompt, QStringLiteral("Máximo número de cifras a sumar?:"));
        QCOMPARE(pregunta.title, QStringLiteral("Aprendo a sumar"));
        QCOMPARE(pregunta.defaultText, QStringLiteral("3"));
        QCOMPARE(f.MaxCifras, cifras);
        QCOMPARE(f.MnuOpcMax->Caption(), caption);
        // A new operation in every case.
        QCOMPARE(f.Columna, 1 - cifras);
        QCOMPARE(f.ColumnaEsperada, 0);
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(f.TBMens->Text(), operacion + QStringLiteral(" =") + QString(16, u' '));
    }

    void typedOperation()
    {
        VentanaAprendo& f = Abre(true, 123, 45);
        // Answered in prompt order: 15 for the minuend, then 40 for the subtrahend.
        seams->dialogs.inputAnswers = {QStringLiteral("15"), QStringLiteral("40")};
        f.MnuOpcInt->Press();
        QCOMPARE(seams->dialogs.inputs.size(), 2);
        QCOMPARE(seams->dialogs.inputs[0].prompt, QStringLiteral("Introduzca el minuendo :"));
        QCOMPARE(seams->dialogs.inputs[1].prompt, QStringLiteral("Introduzca el sustraendo:"));
        QCOMPARE(seams->dialogs.inputs[0].title, QStringLiteral("Introducir operación"));
        QCOMPARE(seams->dialogs.inputs[0].defaultText, QString());
        // The window puts the larger number first, so 40 - 15 = 25.
        QCOMPARE(f.Numero1, 40);
        QCOMPARE(f.Numero2, 15);
        QCOMPARE(f.ValorResultado, 25);
        QCOMPARE(f.MaxCifras, 3); // unchanged, and so is the start column
        QCOMPARE(f.Columna, -2);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("40 - 15 =") + QString(16, u' '));

        // Cancel at the second prompt keeps the operation and its digits.
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_5);
        // One answer queued: the second prompt finds none and is taken as Cancel, which keeps 40 -
        // 15 and the units digit 5 already written.
        seams->dialogs.inputAnswers = {QStringLiteral("7")};
        f.MnuOpcInt_Click();
        QCOMPARE(f.Numero1, 40);
        QCOMPARE(f.ColumnaEsperada, -1);
        QCOMPARE(f.Text4->Text(), Fila(QStringLiteral("5")));
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    void typedOperationRefused_data()
    {
        QTest::addColumn<bool>("resta");
        QTest::addColumn<QStringList>("respuestas");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QString>("aviso");
        const QString noValido = QStringLiteral("El valor introducido no es válido.");
        const QString grande = QStringLiteral("El valor introducido es demasiado grande.");
        // A refused answer ends the entry at the prompt where it is typed, so "-3" at the first
        // prompt means one question, "abc" at the second two.
        QTest::newRow("-3") << false << QStringList{"-3"} << 1 << noValido;
        QTest::newRow("abc second") << false << QStringList{"12", "abc"} << 2 << noValido;
        // Eight digits are too large for an operand and 1e12 exceeds 32 bits; 5000000 + 5000000 =
        // 10000000 is refused too, as the sum would have eight digits.
        QTest::newRow("eight digits") << true << QStringList{"12345678"} << 1 << grande;
        QTest::newRow("beyond 32 bits") << true << QStringList{"1", "1e12"} << 2 << grande;
        QTest::newRow("eight-digit sum") << false << QStringList{"5000000", "5000000"} << 2 << grande;
        // An empty first answer ends the entry with no message and no second prompt.
        QTest::newRow("empty first") << false << QStringList{""} << 1 << QString();
    }
    void typedOperationRefused()
    {
        QFETCH(bool, resta);
        QFETCH(QStringList, respuestas);
        QFETCH(int, preguntas);
        QFETCH(QString, aviso);
        VentanaAprendo& f = Abre(resta, 123, 45);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_8); // the units of 168 and of 78
        const QString antes = f.TBMens->Text();
        for (const QString& r : respuestas)
            seams->dialogs.inputAnswers.push_back(r);
        f.MnuOpcInt_Click();
        QCOMPARE(seams->dialogs.inputs.size(), preguntas);
        if (aviso.isEmpty()) {
            QVERIFY(seams->dialogs.messages.isEmpty());
        } else {
            QCOMPARE(seams->dialogs.messages.size(), 1);
            QCOMPARE(seams->dialogs.messages[0].prompt, aviso);
            QCOMPARE(seams->dialogs.messages[0].title, QStringLiteral("Introducir operación"));
            QCOMPARE(seams->dialogs.messages[0].buttons, kv::mb::OKOnly);
        }
        // A refused entry keeps the old operation, 123 with 45, and the digit already written in
        // it.
        QCOMPARE(f.Numero1, 123);
        QCOMPARE(f.Numero2, 45);
        QCOMPARE(f.ColumnaEsperada, -1);
        QCOMPARE(f.TBMens->Text(), antes);
    }

    void newOperationMenu()
    {
        VentanaAprendo& f = Abre(false, 123, 45);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_8);
        // Saca(1000) = 0.9995 draws Int(999.5) + 1 = 1000, four digits with MaxCifras 3, and
        // Saca(999) draws 999.
        seams->random.Push({Saca(1000), Saca(999)});
        f.MnuOpcNue->Press();
        QCOMPARE(f.Numero1, 1000); // one digit more than asked can come up
        QCOMPARE(f.TBMens->Text(), QStringLiteral("1000 + 999 =") + QString(16, u' '));
        QCOMPARE(f.ColumnaEsperada, 0);
        QCOMPARE(f.Text4->Text(), QString());
    }

    // A pupil with the keyboard alone: Tab from the first box reaches the
    // working area, whose keys do the exercise.
    void keyboardAlone()
    {
        // Queued before ShowAndActivate, which opens the window and so draws the operation.
        seams->random.Push({Saca(7), Saca(2)});
        VentanaAprendo& f = App().Get<FormSumar>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text1.data()));
        // The Tab order from Text1: Text2, Text3, Text4, Picture1, TBMens, and back round to
        // Text1.
        const kv::Control* orden[] = {f.Text2, f.Text3, f.Text4, f.Picture1, f.TBMens, f.Text1};
        for (const kv::Control* c : orden) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(f.ActiveControl() ? f.ActiveControl()->Name : QString(), c->Name);
        }
        // Two steps back from Text1 go through TBMens to Picture1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Picture1.data()));
        // Keys typed in another box do nothing.
        QTest::keyClick(f.Text1->focusWidget(), Qt::Key_Up);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("7 + 2 =") + QString(16, u' '));

        // 7 + 2 still starts at the hundreds, so two Rights reach its units.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("Unidades 7 + 2 =  "));
        seams->random.Push({Saca(5), Saca(3)});
        // 9 finishes: the box, then the queued 5 + 3, with the focus kept on Picture1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("5 + 3 =") + QString(16, u' '));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Picture1.data()));
        // The menu's shortcut from the working area.
        seams->random.Push({Saca(6), Saca(4)});
        // Ctrl+N, the shortcut of "&Nueva operación", works while Picture1 has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.TBMens->Text(), QStringLiteral("6 + 4 =") + QString(16, u' '));
    }

    void loadingAgainResetsEverything()
    {
        VentanaAprendo& f = Abre(false, 123, 45);
        seams->dialogs.inputAnswers = {QStringLiteral("5")};
        // Values for the new operation the menu draws after accepting 5.
        seams->random.Push({0.5, 0.5});
        f.MnuOpcMax_Click();
        QCOMPARE(f.MnuOpcMax->Caption(), QStringLiteral("Max cifras = 5"));
        // Unload then Show loads the window again, which puts back MaxCifras 3, its caption and
        // the start column.
        f.Unload();
        f.Show(kv::Modal);
        QCOMPARE(f.MaxCifras, 3);
        QCOMPARE(f.MnuOpcMax->Caption(), QStringLiteral("Max. cifras = 3 "));
        QCOMPARE(f.Columna, -2);
    }

    // The shipped sounds through the real player (dummy audio driver); a
    // missing file plays nothing and the exercise goes on.
    void shippedSoundsPlay()
    {
        // The seams' player factory is emptied, so MPlayer1 plays through kv::sdl, whose channel
        // the test reads.
        kv::SetPlayerFactory({});
        App().SetDataFolder(QStringLiteral(KV_RECURSOS));
        // 58 + 34 = 92: units 8 + 4 = 12, so 2 with a carry, then tens 5 + 3 + 1 = 9.
        VentanaAprendo& f = Abre(false, 58, 34);
        const int canal = kv::sdl::ChannelOf(*f.MPlayer1);
        QVERIFY(canal > 0);
        // True while the window's mixer channel is playing.
        auto suena = [&] { return Mix_Playing(canal) != 0; };
        Tecla(f, Qt::Key_5); // out of turn: Boing.wav
        QVERIFY(kv::sdl::AudioOpened());
        QVERIFY(suena());
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_Right);
        Tecla(f, Qt::Key_2); // Cling.wav
        QVERIFY(suena());
        Tecla(f, Qt::Key_Left);
        // 7 is neither the 9 due nor the 8 of a forgotten carry, hence Error.mp3 rather than
        // Boing.wav.
        Tecla(f, Qt::Key_7); // Error.mp3
        QVERIFY(suena());
        bool sonabaConLaCaja = false;
        // Checked from inside the box: the sound must still be playing while it is up.
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) { sonabaConLaCaja = suena(); };
        Tecla(f, Qt::Key_9); // Correcto.mp3 under the box
        QVERIFY(sonabaConLaCaja);

        QTemporaryDir vacia;
        App().SetDataFolder(vacia.path());
        // Stopped first, so a sound still playing from before cannot pass for a new one.
        f.MPlayer1->Stop();
        // With no sound files in the folder nothing plays, yet the key is still handled and its
        // message written.
        Tecla(f, Qt::Key_5);
        QVERIFY(!suena());
        QCOMPARE(f.TBMens->Text(), QStringLiteral("no, ahora debes sumar las Unidades"));
    }
};

// Builds the application object the windows need and runs each private slot as a test.
QTEST_MAIN(TestAprendo)
#include "test_aprendo.moc"
