// The reading and writing window: both checks, the draws it shows, the
// counting, the focus and the colours.

#include "common/core/letras.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/lecturaescritura.h"
#include "kalvori1/menuprincipal.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form2;
using kv::testing::RndPara;
using kv::testing::RndParaCifras;

namespace {
// The Rnd values that draw 19 digits one by one.
QList<double> Cifras19(const QString& digitos)
{
    // One value per digit, in order; the first digit's value is built with other RndPara arguments
    // than the rest.
    QList<double> r{RndPara(digitos[0].digitValue(), 9, 1)};
    for (int i = 1; i < digitos.size(); ++i)
        r << RndPara(digitos[i].digitValue(), 10, 0);
    return r;
}
} // namespace

// Runs against the App under the ProgramTest harness; its seams queue Rnd values, record seeds and
// message boxes, and list the modal windows shown.
class TestLecturaEscritura : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestLecturaEscritura() : kv::testing::ProgramTest(App) {}

private:
    Form2& Abre()
    {
        auto& f = App().Get<Form2>();
        // Shown without ShowAndActivate, so tests that need focus open the window themselves.
        f.Show();
        return f;
    }
    // Chooses `cifras` digits, then draws `numero` with them in the mode
    // asked for.
    void Muestra(Form2& f, int cifras, double numero, bool lectura)
    {
        // The first press only sets the digit count; its draw takes whatever the queue holds,
        // which is why the value is pushed after it.
        f.MnuOpcCifLis[cifras - 1]->Press();
        seams->random.Push(RndParaCifras(numero, cifras));
        // Both the digit item and the mode switch draw a number. When the mode already matches, a
        // second press of the same item consumes the queued value; otherwise switching mode does.
        // For lectura true on a form in reading mode, the item is pressed twice.
        if (f.LecturaANumero == lectura)
            f.MnuOpcCifLis[cifras - 1]->Press();
        else
            f.MnuOpcPas->Press();
        // Numero is an unsigned 64-bit integer, so the double is converted for the comparison.
        QCOMPARE(f.Numero, std::uint64_t(numero));
    }

private slots:
    // The pupil writes in the answer box alone, in either mode: the box that
    // shows the exercise takes no typed character and no paste.
    void soloSeEscribeEnLaRespuesta_data()
    {
        QTest::addColumn<bool>("lectura");
        QTest::newRow("lectura") << true;
        QTest::newRow("escritura") << false;
    }
    void soloSeEscribeEnLaRespuesta()
    {
        QFETCH(bool, lectura);
        seams->random.Push(RndParaCifras(2345, 4));
        Form2& f = Abre();
        Muestra(f, 4, 2345, lectura);
        // In reading mode Text2 shows the words and Text3 takes the answer; in writing mode Text3
        // shows the number and Text2 takes the answer.
        kv::TextBox* mostrada = lectura ? f.Text2 : f.Text3;
        kv::TextBox* respuesta = lectura ? f.Text3 : f.Text2;
        const QString pregunta = mostrada->Text();
        for (kv::TextBox* caja : {mostrada, respuesta}) {
            caja->SetSelStart(0);
            caja->SetSelLength(0);
            // With the caret at 0, the typed 7 goes first and the paste lands after it, giving
            // "79" in the answer box.
            kv::testing::TypeText(caja, QStringLiteral("7"));
            kv::testing::PasteBy(caja, kv::testing::PasteWay::ShiftInsert, QStringLiteral("9"));
        }
        QCOMPARE(mostrada->Text(), pregunta);
        QCOMPARE(respuesta->Text(), QStringLiteral("79"));
        QVERIFY(f.Text5->Locked());
    }

    // A paste is one act in the answer box of either mode, by every way in:
    // 250 lines of «uno» (their line breaks as blanks) or of digits come in
    // as text, up to a paste's first characters; Enter's "Hecho" is not
    // pressed, the counters, the verdict and the focus stay.
    void pegarVariasLineas_data()
    {
        QTest::addColumn<bool>("lectura");
        QTest::addColumn<int>("way");
        // Dropping is left out; every other paste way gets one row per mode.
        for (const auto& [name, way] : kv::testing::PasteWays())
            if (way != kv::testing::PasteWay::Drop) {
                QTest::addRow("lectura, %s", name) << true << int(way);
                QTest::addRow("escritura, %s", name) << false << int(way);
            }
    }
    void pegarVariasLineas()
    {
        QFETCH(bool, lectura);
        QFETCH(int, way);
        seams->random.Push(RndParaCifras(2345, 4));
        auto& f = App().Get<Form2>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        Muestra(f, 4, 2345, lectura);
        kv::TextBox* respuesta = lectura ? f.Text3 : f.Text2;
        // The answer fits the mode: in reading mode the pupil writes the number, in writing mode
        // the words.
        const QString linea = lectura ? QStringLiteral("2.345") : QStringLiteral("uno");
        const QString contadores = f.Text5->Text();
        const QString veredicto = f.Text4->Text();
        respuesta->SetFocus();
        kv::testing::PasteBy(respuesta, kv::testing::PasteWay(way), QString(linea + u'\n').repeated(250));
        // Each "\n" arrives as a blank, so the expected text is 250 copies of the line plus a
        // blank, cut to kMaxPasted characters.
        QCOMPARE(respuesta->Text(), QString(linea + u' ').repeated(250).left(kv::Control::kMaxPasted));
        QCOMPARE(f.Text5->Text(), contadores);
        QCOMPARE(f.Text4->Text(), veredicto);
        QVERIFY(seams->dialogs.messages.isEmpty());
        QVERIFY(respuesta->HasFocus());
    }

    void arranque()
    {
        seams->random.Push(RndParaCifras(2345, 4));
        Form2& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("LECTURA Y ESCRITURA DE NÚMEROS"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Rellena la casilla vacía y pulsa el botón \"Hecho\""));
        // In reading mode the words for the drawn 2345 are shown and the answer box starts empty.
        QCOMPARE(f.Text2->Text(), QStringLiteral("dos mil trescientos cuarenta y cinco"));
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        // Tab goes from the shown box to the answer, then to "HECHO", the verdict and the buttons,
        // with "&borrar" before "&Continuar".
        QCOMPARE(kv::testing::TabOrder(f.Text2),
                 (QStringList{"Text2", "Text3", "Command1", "Text4", "Command2(1)", "Command2(0)", "Command2(2)",
                              "Text5"}));
        QVERIFY(f.Text2->MultiLine());
        QVERIFY(!f.Text1->TabStop());
        QVERIFY(!f.Text2->HideSelection() && !f.Text3->HideSelection() && !f.Text4->HideSelection());
        QCOMPARE(f.Text2->Font().pointSizeF(), 14.25);
        QCOMPARE(f.Text3->Font().pointSizeF(), 15.75);
        // Opening seeds the generator once with this recorded value.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});

        const QStringList captions{f.Command1->Caption(), f.Command2[0]->Caption(), f.Command2[1]->Caption(),
                                   f.Command2[2]->Caption()};
        QCOMPARE(captions, (QStringList{"&HECHO", "&Continuar", "&borrar", "&Ver solución"}));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);

        QCOMPARE(f.MnuOpcCifLis.Count(), 19);
        QCOMPARE(f.MnuOpcCifLis[0]->Caption(), QStringLiteral("&1"));
        // Only the first digit item has an access key; the others show just their number.
        QCOMPARE(f.MnuOpcCifLis[1]->Caption(), QStringLiteral("2"));
        QCOMPARE(f.MnuOpcCifLis[18]->Caption(), QStringLiteral("19"));
        // Only the item for four digits, index 3, is checked.
        for (int i = 0; i < 19; ++i)
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 3);
        // The mode item starts checked in reading mode and, as focoYSeleccion shows, stays checked
        // after switching; only its caption changes.
        QVERIFY(f.MnuOpcPas->Checked());
        QCOMPARE(f.MnuOpcPas->Caption(), QStringLiteral("&Pasar de lectura a número"));
        // Forced zeros start off.
        QVERIFY(!f.MnuOpcFor->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt-F4)"));
    }

    void escritura_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("veredicto");
        const QString error = QStringLiteral("Hay un error en el texto a partir  de: ");
        // Writing mode ignores case and blanks: "Dos Mil" and "dosmil" both match "dos mil".
        QTest::newRow("dos mil") << 4 << 2000.0 << "dos mil" << "Valor correcto ";
        QTest::newRow("Dos Mil") << 4 << 2000.0 << "Dos Mil" << "Valor correcto ";
        QTest::newRow("dosmil") << 4 << 2000.0 << "dosmil" << "Valor correcto ";
        QTest::newRow("veintidos") << 2 << 22.0 << "veintidos" << "Valor correcto ";
        // An accented "ó" does not match; the error tail starts at the first differing character,
        // here "ós".
        QTest::newRow("veintidós") << 2 << 22.0 << "veintidós" << error + "ós";
        // An answer that stops short gives the error text with an empty tail.
        QTest::newRow("ciento veinti") << 3 << 125.0 << "ciento veinti" << error;
        // "trecientos" first differs from "trescientos" at its "c", and the tail shown is the
        // seven characters "cientos".
        QTest::newRow("trecientos") << 4 << 2345.0 << "dos mil trecientos cuarenta y cinco" << error + "cientos";
        // The answer runs past the end of "dos mil", so its extra "quinientos" is cut to seven
        // characters, "quinien".
        QTest::newRow("más larga") << 4 << 2000.0 << "dos mil quinientos" << error + "quinien";
    }
    void escritura()
    {
        QFETCH(int, cifras);
        QFETCH(double, numero);
        QFETCH(QString, respuesta);
        QFETCH(QString, veredicto);
        Form2& f = Abre();
        Muestra(f, cifras, numero, false);
        // In writing mode Text3 shows the number with dot separators and Text2 waits empty for the
        // words.
        QCOMPARE(f.Text3->Text(), kv::FormateaNumero(numero));
        QCOMPARE(f.Text2->Text(), QString());
        f.Text2->SetText(respuesta);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), veredicto);
    }

    void lectura_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("2345") << "2345" << true;
        // Dots, blanks and leading zeros are all accepted; a comma is not.
        QTest::newRow("2.345") << "2.345" << true;
        QTest::newRow("2 345") << "2 345" << true;
        QTest::newRow("0002345") << "0002345" << true;
        QTest::newRow("2,345") << "2,345" << false;
    }
    void lectura()
    {
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        Form2& f = Abre();
        Muestra(f, 4, 2345, true);
        f.Text3->SetText(respuesta);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), correcta ? QStringLiteral("Valor correcto") : QStringLiteral("valor incorrecto"));
        // After a check the count reads "errores" in lower case, unlike the opening "Errores".
        QCOMPARE(f.Text5->Text(), correcta ? QStringLiteral("Ejercicios:  1; errores:  0")
                                           : QStringLiteral("Ejercicios:  1; errores:  1"));
    }

    void diecinueveCifras()
    {
        Form2& f = Abre();
        // Switches to writing mode before the 19 digits are queued, so the switch's own draw does
        // not take them.
        f.MnuOpcPas->Press();
        for (double v : Cifras19(QStringLiteral("9876543210987654321")))
            seams->random.Push(v);
        // The 19-digit item consumes one queued value per digit.
        f.MnuOpcCifLis[18]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("9.876.543.210.987.654.321"));
        // Numbers beyond 2^53 are held exactly as 64-bit integers, so the words are compared with
        // the spelling of that exact integer.
        QCOMPARE(f.Palabras, kv::ConvierteEnLetras(std::uint64_t{9876543210987654321u}));

        for (double v : Cifras19(QStringLiteral("1000000000000000001")))
            seams->random.Push(v);
        // Switching back to reading mode draws the second 19-digit number from the queue.
        f.MnuOpcPas->Press();
        QCOMPARE(f.Numero, std::uint64_t{1000000000000000001u});
        // A neighbouring number, an answer 25 digits long and the dotted form are checked in turn,
        // giving two errors in three exercises.
        for (const auto& [respuesta, veredicto] :
             {std::pair{"1000000000000000002", "valor incorrecto"}, std::pair{"1000000000000000001000000", "valor incorrecto"},
              std::pair{"1.000.000.000.000.000.001", "Valor correcto"}}) {
            f.Text3->SetText(QString::fromLatin1(respuesta));
            f.Command1->Press();
            QCOMPARE(f.Text4->Text(), QString::fromLatin1(veredicto));
        }
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; errores:  2"));
    }

    void demasiadoGrande()
    {
        Form2& f = Abre();
        f.Text3->SetText(QStringLiteral("1"));
        // A first check opens the count at one exercise, which the unreadable answer below must
        // leave unchanged.
        f.Command1->Press();
        const QString veredicto = f.Text4->Text(), cuenta = f.Text5->Text();
        f.Text3->SetText(QStringLiteral("1e999"));
        // Enter in the answer box checks it, and "1e999" cannot be read as a number.
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("El valor introducido no es válido."));
        // One OK-only message titled with the program name is shown.
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori1"));
        // The unreadable answer is cleared, while the verdict and the count stay as before and the
        // exercise stays open.
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text4->Text(), veredicto);
        QCOMPARE(f.Text5->Text(), cuenta);
        QCOMPARE(f.Contador.NumEjercicios(), 1);
        QVERIFY(f.Contador.EjercicioActivo());
    }

    void sorteosEnPantalla()
    {
        Form2& f = Abre();
        // One digit can give 10.
        seams->random.Push(RndParaCifras(10, 1));
        f.MnuOpcCifLis[0]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("diez"));
        // Two digits: 9 is drawn again.
        seams->random.Push({RndParaCifras(9, 2), RndParaCifras(57, 2)});
        f.MnuOpcCifLis[1]->Press();
        QCOMPARE(f.Numero, std::uint64_t{57});
        // Forced zeros: the number shown stays, the next draw has its zero.
        const QString antes = f.Text2->Text();
        // Turning forced zeros on checks the item and leaves the shown number as it was.
        f.MnuOpcFor->Press();
        QVERIFY(f.FuerzaCeros && f.MnuOpcFor->Checked());
        QCOMPARE(f.Text2->Text(), antes);
        // The second value chooses which digit is forced to zero: the 5 of 40758 becomes 0, giving
        // 40708.
        seams->random.Push({RndParaCifras(40758, 5), RndPara(2, 3, 2)});
        f.MnuOpcCifLis[4]->Press();
        QCOMPARE(f.Numero, std::uint64_t{40708});
        QCOMPARE(f.Text2->Text(), QStringLiteral("cuarenta mil setecientos ocho"));
        // Turning forced zeros off clears both the field and the check mark.
        f.MnuOpcFor->Press();
        QVERIFY(!f.FuerzaCeros && !f.MnuOpcFor->Checked());
        // Every queued value was used, so none is left over.
        QCOMPARE(seams->random.Remaining(), std::size_t{0});
    }

    void cuenta()
    {
        Form2& f = Abre();
        Muestra(f, 4, 2345, true);
        // Three checks, two of them wrong.
        for (const char* respuesta : {"1", "2", "2345"}) {
            f.Text3->SetText(QString::fromLatin1(respuesta));
            f.Command1->Press();
        }
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; errores:  2"));
        // A new number from the menu does not count until "&Continuar".
        Muestra(f, 4, 1111, true);
        f.Text3->SetText(QStringLiteral("5"));
        // These two checks fall on a number drawn from the menu, so neither counts.
        f.Command1->Press();
        f.Text3->SetText(QStringLiteral("1111"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; errores:  2"));
        // "&Continuar" opens a counted exercise; the wrong "no" brings the count to 4 with 3
        // errors.
        f.Command2[0]->Press();
        f.Text3->SetText(QStringLiteral("no"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  4; errores:  3"));
        // The solution ends the exercise: checking it counts nothing.
        for (bool lectura : {true, false}) {
            // Brings the form to the mode under test before starting.
            if (f.LecturaANumero != lectura)
                f.MnuOpcPas->Press();
            // A new exercise is opened first, so the solution ends a live one.
            f.Command2[0]->Press();
            f.Command2[2]->Press();
            const kv::TextBox* respuesta = lectura ? f.Text3 : f.Text2;
            // The solution fills the answer box, with the dotted number in reading mode or the
            // words in writing mode, fully selected.
            QCOMPARE(respuesta->Text(), lectura ? kv::FormateaNumero(f.Numero) : f.Palabras);
            QCOMPARE(respuesta->SelLength(), respuesta->Text().size());
            f.Command1->Press();
            // The writing-mode verdict carries a trailing blank that the reading-mode one lacks.
            QCOMPARE(f.Text4->Text(), lectura ? QStringLiteral("Valor correcto") : QStringLiteral("Valor correcto "));
            QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  4; errores:  3"));
        }
    }

    void focoYSeleccion()
    {
        Form2& f = App().Get<Form2>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // The labels' access keys reach the boxes below them.
        QVERIFY(f.AccessKey(u'L'));
        QCOMPARE(f.ActiveControl(), f.Text2.data());
        QVERIFY(f.AccessKey(u'E'));
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        f.Text3->SetText(QStringLiteral("no"));
        // Enter in the reading answer box checks it: the wrong text stays, the focus moves to
        // "&Continuar" and the verdict is selected.
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("no"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        QCOMPARE(f.Text4->SelStart(), 0);
        QCOMPARE(f.Text4->SelLength(), f.Text4->Text().size());

        // "&Continuar" returns the focus to the answer box and selects all of the new words in
        // Text2.
        f.Command2[0]->Press();
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        QVERIFY(f.Text2->SelLength() > 0);

        f.Text3->SetText(QStringLiteral("12"));
        // "&borrar" empties the answer and puts the focus back in it.
        f.Command2[1]->Press();
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.ActiveControl(), f.Text3.data());

        f.Command2[2]->SetFocus();
        // "Ver solución" keeps the focus on its own button.
        f.Command2[2]->Press();
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[2]));

        // Writing mode: the answer box is Text2, where Enter checks; in the
        // shown Text3 it passes.
        f.MnuOpcPas->Press();
        QCOMPARE(f.MnuOpcPas->Caption(), QStringLiteral("&Pasar de número a lectura"));
        QVERIFY(f.MnuOpcPas->Checked());
        QCOMPARE(f.ActiveControl(), f.Text2.data());
        // After switching, the number in Text3 is fully selected while the focus goes to Text2.
        QCOMPARE(f.Text3->SelLength(), f.Text3->Text().size());
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text4->Text(), QString());
        f.Text2->SetText(QStringLiteral("nada"));
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        QCOMPARE(f.Text2->Text(), QStringLiteral("nada"));
        QVERIFY(f.Text4->Text().startsWith(QStringLiteral("Hay un error")));

        // Reading mode again: Enter in the shown multi-line Text2, which is
        // locked, changes nothing and checks nothing.
        f.MnuOpcPas->Press();
        const QString palabras = f.Text2->Text();
        f.Text2->SetFocus();
        f.Text2->SetSelStart(palabras.size());
        f.Text2->SetSelLength(0);
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        QCOMPARE(f.Text2->Text(), palabras);
        QCOMPARE(f.Text4->Text(), QString());
    }

    void colores()
    {
        Form2& f = Abre();
        // In reading mode both the instruction and the words box are highlighted.
        for (kv::TextBox* caja : {f.Text1.data(), f.Text2.data()}) {
            QCOMPARE(caja->BackColor(), kv::colors::Highlight);
            QCOMPARE(caja->ForeColor(), kv::colors::HighlightText);
        }
        f.MnuOpcPas->Press();
        // In writing mode Text2 gets window colours at once, but Text1 keeps its highlight.
        QCOMPARE(f.Text2->BackColor(), kv::colors::WindowBackground);
        QCOMPARE(f.Text2->ForeColor(), kv::colors::WindowText);
        QCOMPARE(f.Text1->BackColor(), kv::colors::Highlight);
        // Text1 loses its highlight only after a check.
        f.Command1->Press();
        QCOMPARE(f.Text1->BackColor(), kv::colors::WindowBackground);
        QCOMPARE(f.Text1->ForeColor(), kv::colors::WindowText);
    }

    void reabierta()
    {
        auto& menu = App().Get<kalvori1::Form1>();
        menu.Show();
        // The menu's first button opens this window modally, as the seams record.
        menu.Command1[0]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form2")});
        Form2& f = App().Get<Form2>();
        f.Text3->SetText(QStringLiteral("no"));
        f.Command1->Press();
        // Digit count, forced zeros and mode are all changed so that reopening can show they were
        // reset.
        f.MnuOpcCifLis[6]->Press();
        f.MnuOpcFor->Press();
        f.MnuOpcPas->Press();
        // "Salir" unloads the window and resets both counters.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QCOMPARE(f.Contador.NumErrores(), 0);

        // Opening again from the menu reloads the form with its starting settings.
        menu.Command1[0]->Press();
        QVERIFY(f.IsLoaded());
        QCOMPARE(f.Cifras, 4);
        QVERIFY(f.LecturaANumero);
        QVERIFY(!f.FuerzaCeros && !f.MnuOpcFor->Checked());
        // There are still nineteen digit items, so reloading does not add another set.
        QCOMPARE(f.MnuOpcCifLis.Count(), 19);
        QVERIFY(f.MnuOpcCifLis[3]->Checked() && !f.MnuOpcCifLis[6]->Checked());
        QCOMPARE(f.MnuOpcPas->Caption(), QStringLiteral("&Pasar de lectura a número"));
        // The new four-digit number is drawn afresh and is only checked to lie from 1000 to 10000.
        QVERIFY(f.Numero >= 1000 && f.Numero <= 10000);
        QCOMPARE(f.Text2->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Text4->Text(), QString());
        f.Text3->SetText(kv::FormateaNumero(f.Numero));
        f.Command1->Press();
        // A right answer after reopening counts from zero: one exercise, no errors.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; errores:  0"));
    }
};

QTEST_MAIN(TestLecturaEscritura)
#include "test_lecturaescritura.moc"
