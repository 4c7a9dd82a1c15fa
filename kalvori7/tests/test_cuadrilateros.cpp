/*
 * Drives the quadrilaterals window (`Form5`) through the test harness. Each case queues the draws
 * for the figure's type and sizes, opens or advances the window, and ticks its tour timer by hand.
 * The player seam records the sound calls, and the dialog seam counts beeps and collects messages.
 * This lets a tour's corners, its sides and the key reports be checked exactly.
 */
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori7/app.h"
#include "kalvori7/cuadrilateros.h"

#include <QApplication>
#include <QTest>

using kalvori7::App;
using kalvori7::Form5;
using kv::testing::RndPara;

class TestCuadrilateros : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestCuadrilateros() : kv::testing::ProgramTest(App) {}

private:
    QStringList& calls() { return seams->playerCalls(); }
    // Beeps heard so far. Tests compare differences because earlier tours also beep.
    int beeps() const { return seams->dialogs.beeps; }
    // A rectangle 2000 × 1000 (the first draw is never a square).
    Form5& OpenRectangle()
    {
        // Type 1, the rectangle, then a width draw of 2000 and a height draw of 1000.
        seams->random.Push({RndPara(1, 6, 0), RndPara(2000, 1000, 1500), RndPara(1000, 1000, 1000)});
        auto& f = App().Get<Form5>();
        f.Show();
        return f;
    }
    // The square of side 2000 in place of the figure on screen.
    void NextSquare(Form5& f)
    {
        // Type 0 and a single size draw, because a square needs only one side.
        seams->random.Push({RndPara(0, 6, 0), RndPara(2000, 1000, 1500)});
        f.Command2->Press();
    }
    // Ticks until the window stops its timer and returns how many ticks that took. The 1000 cap
    // guards against a tour that never ends.
    static int Tour(Form5& f)
    {
        int ticks = 0;
        for (; ticks < 1000 && f.Timer2->Enabled(); ++ticks)
            f.Timer2_Timer();
        return ticks;
    }

private slots:
    void layout()
    {
        auto& f = OpenRectangle();
        QCOMPARE(f.Caption(), QStringLiteral("Cuadriláteros"));
        // The answer buttons lie wholly inside the window, their right
        // border included.
        for (int i = 0; i < 6; ++i)
            QVERIFY(f.Command1[i]->Left() + f.Command1[i]->Width() <= f.ScaleWidth());
        QVERIFY(f.KeyPreview);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Indica el nombre de este cuadrilátero"));
        const QStringList nombres = {"C&uadrado", "&Rectángulo", "R&ombo", "Ro&mboide", "&Trapecio", "Tr&apezoide"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.Command1[i]->Caption(), nombres[i]);
            // The buttons stand in columns of two: indices 0-1 at 100 pixels, 2-3 at 2100 and 4-5
            // at 4100.
            QCOMPARE(f.Command1[i]->Left(), kv::Tw(kv::Px(100 + 2000 * (i / 2))));
        }
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.TipoCuadrilatero, 1);
        QCOMPARE(f.Timer2->Interval(), 125);
        QCOMPARE(kv::testing::TabOrder(f.Text1),
                 (QStringList{"Text1", "Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                              "Command1(5)", "Text2", "Command2", "TbEjercicios"}));
    }

    // 21 ticks a side, a beep on each corner, Stop and the timer off.
    void squareTour()
    {
        auto& f = OpenRectangle();
        Tour(f);
        calls().clear();
        NextSquare(f);
        QCOMPARE(f.TipoCuadrilatero, 0);
        // The square's bottom lies at 3050 and its left side at 2000. Its corners are therefore
        // (2000, 3050), (4000, 3050), (4000, 1050) and (2000, 1050), as the F5 report lists them.
        QCOMPARE(f.LineaBase, 3050);
        QCOMPARE(f.Line1[1]->X1(), 4000.0f);
        QCOMPARE(f.Line1[1]->Y2(), 1050.0f);
        QCOMPARE(calls().mid(0, 3),
                 (QStringList{"Open(" + f.RutaSonido() + ")", "Balance = -667", "Volume = 0"}));
        const int antes = beeps();
        // 84 ticks: 21 per side for 4 sides.
        QCOMPARE(Tour(f), 84);
        QCOMPARE(beeps() - antes, 4);
        // The tour ends back on its first corner.
        QCOMPARE(f.PosX, 2000.0);
        QCOMPARE(f.PosY, 3050.0);
        QCOMPARE(f.LadoActual, 1);
        QCOMPARE(calls().last(), QStringLiteral("Stop"));
        // One update a tick and one more on each corner.
        QCOMPARE(calls().filter("Balance").size(), 1 + 84 + 4);
        QVERIFY(calls().contains("Volume = -600")); // the top side, 2000 above
    }

    void keys()
    {
        auto& f = OpenRectangle();
        NextSquare(f);
        Tour(f);
        // Whichever control has the focus.
        kv::testing::PressKey(f.Command1[3], Qt::Key_F3);
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("vert1: 0, 0\r\nvert2: 2000, 0\r\nvert3: 0, 2000\r\nvert4: 2000, 2000\r\n"));
        kv::testing::PressKey(f.Command2, Qt::Key_F5);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Puntos: 1º 2000, 3050; \r\n2º 4000, 3050; \r\n"
                                                              "3º 4000, 1050; \r\n4º 2000, 1050; \r\n"));
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("kalvori7"));
        // F6 writes the balance, -667, the same as at the first corner where the tour ended, and
        // selects it whole.
        kv::testing::PressKey(f.Command2, Qt::Key_F6);
        QCOMPARE(f.Text2->Text(), QStringLiteral("-667"));
        QCOMPARE(f.Text2->SelLength(), 4);
        // F2 replays the tour, only with the sound on.
        calls().clear();
        kv::testing::PressKey(f.Command2, Qt::Key_F2);
        QVERIFY(f.Timer2->Enabled());
        QCOMPARE(calls().first(), "Open(" + f.RutaSonido() + ")");
        Tour(f);
        f.MnuOpcSon->Press();
        calls().clear();
        const int antes = beeps();
        // With the sound off, F2 only stops the player: no tour and no beep.
        kv::testing::PressKey(f.Command2, Qt::Key_F2);
        QCOMPARE(calls(), QStringList{"Stop"});
        QVERIFY(!f.Timer2->Enabled());
        QCOMPARE(beeps(), antes);
    }

    // Every wrong answer counts until the right one, which moves the focus
    // to "&Continuar"; later answers count nothing.
    void counting()
    {
        auto& f = OpenRectangle();
        // Square, rhombus and trapezoid are all wrong for the rectangle, and each counts an error.
        for (int i : {0, 2, 5})
            f.Command1[i]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: El cuadrilátero es un rectángulo"));
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        // The right answer brings the count to 4 exercises with 3 errors. Later presses change no
        // count.
        f.Command1[1]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.ActiveControl(), f.Command2.data());
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("ejercicios:  4; Errores:  3"));
        f.Command1[2]->Press();
        f.Command1[1]->Press();
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("ejercicios:  4; Errores:  3"));
        NextSquare(f);
        // A new figure puts the focus on the first answer.
        QCOMPARE(f.ActiveControl(), f.Command1[0]);
        f.Command1[2]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: El cuadrilátero es un cuadrado"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("ejercicios:  5; Errores:  4"));
    }

    void reopeningStartsAfresh()
    {
        auto& f = OpenRectangle();
        f.Command1[0]->Press();
        f.MnuOpcSon->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        // The type starts at 0 again: a square first is drawn again.
        seams->random.Push({RndPara(0, 6, 0), RndPara(1, 6, 0), RndPara(2000, 1000, 1500), RndPara(1000, 1000, 1000)});
        f.Show();
        QCOMPARE(f.TipoCuadrilatero, 1);
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QVERIFY(f.SonidoActivo && f.Contador.EjercicioActivo());
        QCOMPARE(f.Contador.NumErrores(), 0);
    }

    // Alt+O belongs to "R&ombo" (the menu bar's "&Opciones" shares it).
    void altOPressesRombo()
    {
        auto& f = OpenRectangle();
        QVERIFY(kv::testing::ShowAndActivate(f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // A single Alt+O answers once, with rhombus, which counts as wrong.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: El cuadrilátero es un rectángulo"));
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("ejercicios:  1; Errores:  1"));
    }
};

QTEST_MAIN(TestCuadrilateros)
#include "test_cuadrilateros.moc"
