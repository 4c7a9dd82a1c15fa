/*
 * Drives the angles window (`Form2`) through the test harness. Each case queues the generator
 * draws that pick the next angle, opens the window, and then presses its controls, keys or timer
 * by hand. The player seam records every Open, Balance, Volume and Stop as text, so the sound tour
 * is checked call by call. The dialog seam collects the message boxes. Timer ticks are called
 * directly rather than waited for, so a sweep runs the same way every time.
 */
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori7/angulos.h"
#include "kalvori7/app.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using kalvori7::App;
using kalvori7::Form2;
using kv::testing::RndPara;

class TestAngulos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestAngulos() : kv::testing::ProgramTest(App) {}

private:
    // The player's recorded calls, one string each, in order. Tests clear it so they look only at
    // the calls that follow.
    QStringList& calls() { return seams->playerCalls(); }
    // The Open entry expected when the window plays the sound file from the harness's data folder.
    QString Open() const { return "Open(" + QDir(dir->path()).filePath(QStringLiteral("bola04.wav")) + ")"; }
    // Draws of the next angle: its type, then its measure when it has one.
    void Next(std::initializer_list<double> rnd) { seams->random.Push(rnd); }
    // Opens the window on a right angle.
    Form2& OpenRight()
    {
        // Type 2 is the right angle, which takes no measure draw, so one draw is enough and the
        // angle is 90 degrees.
        Next({RndPara(2, 5, 0)});
        auto& f = App().Get<Form2>();
        f.Show();
        return f;
    }
    // Ticks the timer until the window turns it off. The 200 cap keeps a tour that never stops
    // from hanging the test, and the 91 positions of a right angle fit well within it.
    static void Sweep(Form2& f)
    {
        for (int i = 0; i < 200 && f.Timer1->Enabled(); ++i)
            f.Timer1_Timer();
    }

private slots:
    void layout()
    {
        auto& f = OpenRight();
        QCOMPARE(f.Caption(), QStringLiteral("Ángulos"));
        // The answer buttons lie wholly inside the window, their right
        // border included.
        for (int i = 0; i < 5; ++i)
            QVERIFY(f.Command1[i]->Left() + f.Command1[i]->Width() <= f.ScaleWidth());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Indica de qué tipo es el ángulo "));
        const QStringList tipos = {"&Nulo", "&Agudo", "&Recto", "&Obtuso", "&Llano"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.Command1[i]->Caption(), tipos[i]);
            QCOMPARE(f.Command1[i]->BackColor(), kv::OleColor(4227327));
            // The buttons alternate between two rows: even indices at 5325 pixels, odd ones at
            // 4825.
            QCOMPARE(f.Command1[i]->Top(), kv::Tw(kv::Px(i % 2 ? 4825 : 5325)));
        }
        QCOMPARE(f.Command2->Caption(), QStringLiteral("&Continuar"));
        QCOMPARE(f.Command2->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.MnuOpcMos->Caption(), QStringLiteral("&Mostrar grados"));
        QVERIFY(f.MnuOpcMos->Checked() && f.MnuOpcSon->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt - F4"));
        QCOMPARE(f.Timer1->Interval(), 22);
        // Tab order starts at the degrees box, then the five answers in index order, then the
        // verdict box, Continuar and the counter.
        QCOMPARE(kv::testing::TabOrder(f.Text2),
                 (QStringList{"Text2", "Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                              "Text3", "Command2", "tbEjercicios"}));
    }

    // The first angle is never null, and no type comes twice in a row.
    void drawsNeverRepeatAType()
    {
        // The first draw, null (0), is drawn again because the first angle may not be null. Then 1
        // gives acute, and its measure draw gives 37.
        Next({RndPara(0, 5, 0), RndPara(1, 5, 0), RndPara(37, 70, 10)});
        auto& f = App().Get<Form2>();
        f.Show();
        QCOMPARE(f.TipoAngulo, 1);
        QCOMPARE(f.Grados, 37);
        QCOMPARE(f.Text2->Text(), QStringLiteral("37"));
        // The shown measure is selected whole: two characters for 37.
        QCOMPARE(f.Text2->SelLength(), 2);
        // Type 1 again is skipped because a type may not repeat. Then 3 gives obtuse, with 100
        // degrees.
        Next({RndPara(1, 5, 0), RndPara(3, 5, 0), RndPara(100, 70, 100)});
        f.Command2->Press();
        QCOMPARE(f.TipoAngulo, 3);
        QCOMPARE(f.Grados, 100);
        // All five queued draws were used, so none of the redraws was skipped.
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
    }

    // Open at the first position, a balance and a volume at each of the 91,
    // then Stop with the timer off; the arm stays at the measure.
    void rightAngleSweep()
    {
        auto& f = OpenRight();
        QVERIFY(f.Timer1->Enabled());
        Sweep(f);
        QVERIFY(!f.Timer1->Enabled());
        // 184 calls: one Open, a Balance and a Volume for each position from 0 to 90 degrees, and
        // one Stop.
        QCOMPARE(calls().size(), 1 + 2 * 91 + 1);
        QCOMPARE(calls().first(), Open());
        // At 0 degrees, with the arm along side 1, the balance is 1667 and the volume 0. At 90
        // degrees they are 0 and -1250, and Stop follows.
        QCOMPARE(calls().mid(1, 2), (QStringList{"Balance = 1667", "Volume = 0"}));
        QCOMPARE(calls().mid(calls().size() - 3), (QStringList{"Balance = 0", "Volume = -1250", "Stop"}));
        QCOMPARE(calls().filter("Open").size(), 1);
        // GradoActual ends one past the measure, 90 + 1, when the tour is over.
        QCOMPARE(f.GradoActual, 91);
        // The arm ends straight up from the vertex (3000, 3500). Being 2500 long, it reaches
        // (3000, 1000).
        QCOMPARE(f.Line2->X2(), 3000.0f);
        QCOMPARE(f.Line2->Y2(), 1000.0f);
    }

    void soundOffTurnsSilently()
    {
        auto& f = OpenRight();
        f.MnuOpcSon->Press();
        QVERIFY(!f.SonidoActivo && !f.MnuOpcSon->Checked());
        calls().clear();
        // Type 4 is the straight angle, so its arm ends at x = 3000 - 2500 = 500.
        Next({RndPara(4, 5, 0)});
        f.Command2->Press();
        Sweep(f);
        QCOMPARE(f.Line2->X2(), 500.0f);
        QVERIFY(!calls().isEmpty());
        // With the sound off, each sound update only stops the player, so Stop is the only
        // recorded call.
        QCOMPARE(calls().filter("Stop").size(), calls().size());
    }

    void typedMeasures_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("grados");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("text3");
        QTest::newRow("45") << "45" << 45 << 1 << "";
        // 89.6 rounds to 90, a right angle. With a comma the reading stops at 89, an acute one.
        QTest::newRow("89.6") << "89.6" << 90 << 2 << "";
        QTest::newRow("89,6") << "89,6" << 89 << 1 << "";
        QTest::newRow("179.5") << "179.5" << 180 << 4 << "";
        // Values outside 0 to 180 are refused with "Dato no válido" and the angle stays 90. This
        // includes 180.4, which would round into range, and an overflowing 1e999.
        QTest::newRow("200") << "200" << 90 << 2 << "Dato no válido";
        QTest::newRow("-5") << "-5" << 90 << 2 << "Dato no válido";
        QTest::newRow("180.4") << "180.4" << 90 << 2 << "Dato no válido";
        QTest::newRow("1e999") << "1e999" << 90 << 2 << "Dato no válido";
        // Empty or non-numeric text reads as 0, a null angle, and shows no message.
        QTest::newRow("empty") << "" << 0 << 0 << "";
        QTest::newRow("abc") << "abc" << 0 << 0 << "";
    }
    // A typed measure becomes the answer in progress; the verdict and the
    // counting stay as they were. A refused one changes nothing else.
    void typedMeasures()
    {
        QFETCH(QString, texto);
        QFETCH(int, grados);
        QFETCH(int, tipo);
        QFETCH(QString, text3);
        auto& f = OpenRight();
        // The right angle's tour is swept to its end first, so an accepted measure has to start it
        // again.
        Sweep(f);
        calls().clear();
        f.Text2->SetText(texto);
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        QCOMPARE(f.Grados, grados);
        QCOMPARE(f.TipoAngulo, tipo);
        QCOMPARE(f.Text3->Text(), text3);
        QCOMPARE(f.Text2->Text(), texto); // Enter reaches no box
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        if (text3.isEmpty()) {
            // An accepted measure restarts the tour at position 0 and opens the sound again. The
            // tour then ends one past the new measure.
            QCOMPARE(f.GradoActual, 0);
            QCOMPARE(calls().first(), Open());
            Sweep(f);
            QCOMPARE(f.GradoActual, grados + 1);
        } else {
            // A refused measure neither plays the sound nor restarts the timer, which the earlier
            // sweep left off.
            QVERIFY(calls().isEmpty());
            QVERIFY(!f.Timer1->Enabled());
        }
    }

    void hiddenDegrees()
    {
        auto& f = OpenRight();
        f.MnuOpcMos->Press();
        QVERIFY(!f.MostrarGrados && !f.MnuOpcMos->Checked());
        QCOMPARE(f.Text2->Text(), QStringLiteral("90")); // until the next angle
        f.Text2->SetText(QStringLiteral("45"));
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        // With the degrees hidden, a typed measure shows a dash in place of the number.
        QCOMPARE(f.Text2->Text(), QStringLiteral("-"));
        Next({RndPara(4, 5, 0)});
        f.Command2->Press();
        // The next angle leaves the box empty.
        QCOMPARE(f.Text2->Text(), QString());
    }

    void coordinatesOnF5_data()
    {
        QTest::addColumn<QString>("medida");
        QTest::addColumn<QString>("lado2");
        QTest::newRow("90") << "90" << "De 3000, 3500 hasta 3000, 1000";
        // At 45 degrees, 2500 × cos 45° ≈ 1767.767, so the arm ends at (4767.767, 1732.233),
        // printed with decimal commas.
        QTest::newRow("45") << "45" << "De 3000, 3500 hasta 4767,767, 1732,233";
    }
    void coordinatesOnF5()
    {
        QFETCH(QString, medida);
        QFETCH(QString, lado2);
        auto& f = OpenRight();
        f.Text2->SetText(medida);
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        Sweep(f);
        kv::testing::PressKey(f.Text2, Qt::Key_F5);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(),
                 "Lado 1:\r\nDe 3000, 3500 hasta 5500, 3500\r\n Lado 2: \r\n" + lado2);
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("kalvori7"));
        // Only in the degrees box.
        kv::testing::PressKey(f.Command2, Qt::Key_F5);
        QCOMPARE(seams->dialogs.messages.size(), 1);
    }

    // Only the first answer counts; later ones only show their verdict.
    void onlyTheFirstAnswerCounts()
    {
        auto& f = OpenRight();
        // Obtuse on a right angle is wrong and counts one exercise and one error. The right answer
        // after it only shows its verdict.
        f.Command1[3]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta: el ángulo es recto."));
        f.Command1[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        Next({RndPara(4, 5, 0)});
        f.Command2->Press();
        QCOMPARE(f.Text3->Text(), QString());
        // A new angle puts the focus back on the degrees box.
        QCOMPARE(f.ActiveControl(), f.Text2.data());
        // Straight is right at the first try, so the count goes to 2 exercises with no new error.
        // The wrong answer after it is not counted.
        f.Command1[4]->Press();
        f.Command1[0]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta: el ángulo es llano."));
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  2; Errores:  1"));
    }

    // Counters, type and sound start afresh at each opening.
    void reopeningStartsAfresh()
    {
        auto& f = OpenRight();
        f.Command1[0]->Press();
        f.MnuOpcSon->Press();
        f.MnuOpcMos->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        Next({RndPara(0, 5, 0), RndPara(2, 5, 0)}); // null again is drawn again
        f.Show();
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QVERIFY(f.Contador.EjercicioActivo());
        // Sound and degrees were switched off before closing, and loading switches both on again.
        QVERIFY(f.SonidoActivo && f.MostrarGrados);
        QCOMPARE(f.TipoAngulo, 2);
    }

    // Alt+O belongs to "&Obtuso" (the menu bar's "&Opciones" shares it).
    void altOPressesObtusoOnce()
    {
        auto& f = OpenRight();
        QVERIFY(kv::testing::ShowAndActivate(f));
        // One key press gives one answer, not two, and does not open the Opciones menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta: el ángulo es recto."));
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        QVERIFY(!f.MnuOpc->submenu()->isVisible());
    }
};

QTEST_MAIN(TestAngulos)
#include "test_angulos.moc"
