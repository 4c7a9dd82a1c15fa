// "Números romanos" (Form4): both directions, the numeral box's keys, the
// "&Continuar" rule of each direction, a value too large to read, and a
// window opened again.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/numerosromanos.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form4;
using kv::testing::RndPara;

// Each slot opens Form4 through Abre, which scripts the value drawn on load. ARomano then scripts
// the two draws needed to reach decimal-to-Roman at "Hasta 3999".
class TestNumerosRomanos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestNumerosRomanos() : kv::testing::ProgramTest(App) {}

private:
    // The window opened with `valor` drawn up to 99.
    Form4& Abre(int valor)
    {
        // Must be pushed before the window loads, because loading draws the first value (24 gives
        // "X X I V ").
        seams->random.Push(RndPara(valor, 100, 1));
        auto& f = App().Get<Form4>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }
    // Switches to decimal to Roman "Hasta 3999" with `valor` drawn.
    void ARomano(Form4& f, int valor)
    {
        // The first value goes to the "Hasta 3999" choice, so the direction switch draws `valor`,
        // as the closing check confirms.
        seams->random.Push({RndPara(1, 4000, 1), RndPara(valor, 4000, 1)});
        f.MnuOpcValLis[3]->Press();
        f.MnuOpcPas->Press();
        QCOMPARE(f.Valor, valor);
    }

private slots:
    // The pupil writes in the answer box alone, in either direction: the box
    // that shows the exercise takes no typed character and no paste.
    void onlyTheAnswerBoxTakesText_data()
    {
        QTest::addColumn<bool>("aRomano");
        QTest::newRow("Roman to decimal") << false;
        QTest::newRow("decimal to Roman") << true;
    }
    void onlyTheAnswerBoxTakesText()
    {
        QFETCH(bool, aRomano);
        Form4& f = Abre(24);
        if (aRomano)
            ARomano(f, 1994);
        // Roman to decimal shows the numeral in Text2 and takes the answer in Text3; decimal to
        // Roman swaps the two boxes.
        kv::TextBox* mostrada = aRomano ? f.Text3 : f.Text2;
        kv::TextBox* respuesta = aRomano ? f.Text2 : f.Text3;
        const QString pregunta = mostrada->Text();
        // A character that the answer box of each direction accepts.
        const QString letra = aRomano ? QStringLiteral("M") : QStringLiteral("7");
        for (kv::TextBox* caja : {mostrada, respuesta}) {
            caja->SetSelStart(0);
            caja->SetSelLength(0);
            kv::testing::TypeText(caja, letra);
            kv::testing::PasteBy(caja, kv::testing::PasteWay::ShiftInsert, letra);
        }
        QCOMPARE(mostrada->Text(), pregunta);
        // The answer box takes the letter once by typing and once by Shift+Insert paste.
        QCOMPARE(respuesta->Text(), letra + letra);
        // The verdict box and the counters box are read-only in both directions.
        for (kv::TextBox* caja : {f.Text4.data(), f.Text5.data()})
            QVERIFY(caja->Locked());
    }

    void opensRomanToDecimal()
    {
        Form4& f = Abre(24);
        QCOMPARE(f.Caption(), QStringLiteral("Números romanos"));
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Escribe la cantidad representada por el \r\n"
                                                 "número romano utilizando cifras decimales\r\n"));
        // The shown numeral has a blank after each letter: "XXIV" becomes "X X I V ".
        QCOMPARE(f.Text2->Text(), QStringLiteral("X X I V "));
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.MnuOpcPas->Caption(), QStringLiteral("&Pasar de número romano a decimal"));
        QVERIFY(f.MnuOpcPas->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("Salir (Alt - f4)"));
        const QStringList valores = {"Hasta 9", "Hasta 99", "Hasta 999", "Hasta 3999"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.MnuOpcValLis[i]->Caption(), valores[i]);
            // Only "Hasta 99" (index 1) starts checked, matching the 1..99 draw that Abre scripts.
            QCOMPARE(f.MnuOpcValLis[i]->Checked(), i == 1);
        }
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
    }

    void romanToDecimal_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("24") << "24" << true;
        QTest::newRow("024") << "024" << true;
        // The dot is taken as a group mark, so "2.4" reads as 24, not 2.4.
        QTest::newRow("2.4 reads as 24") << "2.4" << true;
        QTest::newRow("25") << "25" << false;
        QTest::newRow("empty") << "" << false;
    }
    void romanToDecimal()
    {
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        Form4& f = Abre(24);
        f.Text3->SetText(respuesta);
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), respuesta); // Enter never reaches the box
        QCOMPARE(f.Text4->Text(), correcta ? QStringLiteral("Valor correcto") : QStringLiteral("Valor incorrecto"));
        // The whole verdict is selected.
        QCOMPARE(f.Text4->SelLength(), f.Text4->Text().size());
        // Wrong: the answer box keeps the focus and "&Continuar" waits.
        QCOMPARE(f.Command2[0]->Enabled(), correcta);
        // A right answer moves the focus to "&Continuar".
        QCOMPARE(f.ActiveControl(), correcta ? static_cast<kv::Control*>(f.Command2[0]) : f.Text3.data());
        QCOMPARE(f.Text5->Text(), correcta ? QStringLiteral("Ejercicios:  1; Errores:  0")
                                           : QStringLiteral("Ejercicios:  1; Errores:  1"));
    }

    void continuarRuleFollowsTheDirection()
    {
        Form4& f = Abre(24);
        f.Text3->SetText(QStringLiteral("3"));
        f.Command1->Press();
        QVERIFY(!f.Command2[0]->Enabled());
        f.Command2[2]->Press(); // the solution lets the pupil go on
        QCOMPARE(f.Text3->Text(), QStringLiteral("24"));
        QVERIFY(f.Command2[0]->Enabled());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3));
        // A check made after the solution adds neither an exercise nor an error.
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));

        ARomano(f, 4);
        // The switch shows the decimal value and empties the numeral answer box.
        QCOMPARE(f.Text3->Text(), QStringLiteral("4"));
        QCOMPARE(f.Text2->Text(), QString());
        f.Text2->SetText(QStringLiteral("IIII"));
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Valor incorrecto"));
        // Unlike the wrong "3" earlier, "&Continuar" stays enabled after this wrong check.
        QVERIFY(f.Command2[0]->Enabled());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        // The solution ended the exercise: switching the direction does not
        // start a new one, so nothing more is counted.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        f.Command2[2]->Press();
        // The solution writes the numeral without the blanks used in the shown form.
        QCOMPARE(f.Text2->Text(), QStringLiteral("IV"));
    }

    // Pasted text goes through the numeral box's rule of accepted
    // characters whichever way it comes: letters turn upper case, the blank
    // and the digit are dropped. The box takes no drops.
    void pastingANumeral_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("expected");
        for (const auto& [name, way] : kv::testing::PasteWays())
            QTest::newRow(name) << int(way) << (way == kv::testing::PasteWay::Drop ? QString() : QStringLiteral("MCX"));
    }
    void pastingANumeral()
    {
        QFETCH(int, way);
        QFETCH(QString, expected);
        Form4& f = Abre(24);
        ARomano(f, 1110);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        QCOMPARE(f.Text2->Text(), QString());
        // "mc 7x" gives "MCX": m and c are upper-cased, the blank and the 7 are dropped, and x
        // becomes X.
        kv::testing::PasteBy(f.Text2, kv::testing::PasteWay(way), QStringLiteral("mc 7x"));
        QCOMPARE(f.Text2->Text(), expected);
        // Pasting neither checks nor counts anything.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    void typingANumeral()
    {
        Form4& f = Abre(24);
        ARomano(f, 1994);
        // 1994 is shown with its group mark as "1.994".
        QCOMPARE(f.Text3->Text(), QStringLiteral("1.994"));
        QCOMPARE(f.Text1->Text(),
                 QStringLiteral("Escribe en números romanos la cantidad representada con cifras decimales"));
        QCOMPARE(f.MnuOpcPas->Caption(), QStringLiteral("&Pasar de número decimal a romano"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        // The digit, the blanks, '-', '.' and 'ñ' are all refused, leaving "MCMXCIV".
        kv::testing::TypeText(f.Text2, QStringLiteral("m c1 mxc-iv.ñ"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("MCMXCIV"));
        f.Text2->PasteText(QStringLiteral("x 9"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("MCMXCIVX"));
        // Backspace removes the pasted X, and Enter then checks MCMXCIV against 1994.
        kv::testing::PressKey(f.Text2, Qt::Key_Backspace);
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        QCOMPARE(f.Text2->Text(), QStringLiteral("MCMXCIV"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Valor correcto"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
        // Enter in the value box checks too.
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("1.994"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Valor correcto"));
    }

    void aRepeatedValueIsDrawnAgain()
    {
        Form4& f = Abre(24);
        // 24 repeats the value on screen and 100 is also passed over, so 57 is the value kept.
        seams->random.Push({RndPara(24, 100, 1), RndPara(100, 100, 1), RndPara(57, 100, 1)});
        f.Command2[0]->Press();
        QCOMPARE(f.Valor, 57);
        QCOMPARE(f.Text2->Text(), QStringLiteral("L V I I "));
        // The new exercise is fully selected and the focus goes to the answer box.
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3));
    }

    void tooLargeANumber()
    {
        Form4& f = Abre(24);
        f.Text3->SetText(QStringLiteral("3"));
        // A wrong "3" counts 1 exercise and 1 error before the oversized value is tried.
        f.Command1->Press();
        f.Text3->SetText(QStringLiteral("1e999"));
        f.Command1->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("El valor introducido no es válido."));
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text4->Text(), QStringLiteral("Valor incorrecto"));
        QVERIFY(!f.Command2[0]->Enabled());
        // The rejected value counts nothing more; the box is emptied and the exercise stays open
        // for another answer.
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        QVERIFY(f.Contador.EjercicioActivo());
    }

    void reopenedWindowAsksRomanToDecimal()
    {
        Form4& f = Abre(24);
        ARomano(f, 1994);
        f.Text2->SetText(QStringLiteral("I"));
        f.Command1->Press();
        f.MnuOpcSal->Press();
        // "Salir" unloads the window; the reopening below draws 40 from the pushed value.
        QVERIFY(!f.IsLoaded());
        seams->random.Push(RndPara(40, 100, 1));
        kv::testing::ShowAndActivate(f, kv::Modal);
        // Reloading resets the direction to Roman to decimal and the counters to zero, whatever
        // was chosen before leaving.
        QVERIFY(!f.DecimalARomano);
        QCOMPARE(f.IndiceLimite, 2);
        QCOMPARE(f.MnuOpcPas->Caption(), QStringLiteral("&Pasar de número romano a decimal"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("X L "));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QVERIFY(f.Contador.EjercicioActivo());
    }
};

QTEST_MAIN(TestNumerosRomanos)
#include "test_numerosromanos.moc"
