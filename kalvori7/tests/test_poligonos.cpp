#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori7/app.h"
#include "kalvori7/poligonos.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using kalvori7::App;
using kalvori7::Form4;
using kv::testing::RndPara;

class TestPoligonos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestPoligonos() : kv::testing::ProgramTest(App) {}

private:
    QStringList& calls() { return seams->playerCalls(); }
    int beeps() const { return seams->dialogs.beeps; }
    QString Abre() const { return "Open(" + QDir(dir->path()).filePath(QStringLiteral("bola04.wav")) + ")"; }
    // The next polygon of `lados` sides drawn from 3 to `max`, right on
    // button `boton`, the wrong options 3, 5 and 6 (or the next counts).
    void Siguiente(int lados, int boton = 1, int max = 10)
    {
        seams->random.Push({RndPara(lados, max - 2, 3), RndPara(boton, 4, 0)});
        PushErroneas(lados, max);
    }
    void PushErroneas(int lados, int max = 10)
    {
        for (int n = 3, k = 0; k < 3; ++n)
            if (n != lados) {
                seams->random.Push(RndPara(n, max - 2, 3));
                ++k;
            }
    }
    Form4& AbreCuadrado(int boton = 1)
    {
        Siguiente(4, boton);
        auto& f = App().Get<Form4>();
        f.Show();
        return f;
    }
    QStringList Opciones(const Form4& f) const
    {
        QStringList o;
        for (int i = 0; i < 4; ++i)
            o << f.Command1[i]->Caption();
        return o;
    }
    // The ticks until the tour stops.
    static int Recorre(Form4& f)
    {
        int ticks = 0;
        for (; ticks < 100000 && f.Timer1->Enabled(); ++ticks)
            f.Timer1_Timer();
        return ticks;
    }

private slots:
    void layout()
    {
        auto& f = AbreCuadrado();
        QCOMPARE(f.Caption(), QStringLiteral("Polígonos"));
        QCOMPARE(f.ScaleWidth(), 5910);
        QCOMPARE(f.ScaleHeight(), 8010);
        QCOMPARE(f.Font().pointSizeF(), 14.25);
        QCOMPARE(f.TbInstruc->Text(), QStringLiteral("Indica el nombre de este polígono"));
        QCOMPARE(f.TbInstruc->Font().pointSizeF(), 12.75);
        QVERIFY(f.TbInstruc->Locked() && f.Text2->Locked() && f.TbEjercicios->Locked());
        QCOMPARE(f.Text2->Font().pointSizeF(), 9.0);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.Command1[i]->BackColor(), kv::OleColor(4227327));
            QCOMPARE(f.Command1[i]->Style(), 1);
            QCOMPARE(f.Command1[i]->Width(), kv::Tw(kv::Px(2800)));
        }
        QCOMPARE(f.Command2->Caption(), QStringLiteral("&Continuar"));
        QCOMPARE(f.Command2->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Timer1->Interval(), 50);

        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.MnuOpcNum->Caption(), QStringLiteral("&Número de lados"));
        QCOMPARE(f.MnuOpcNumLis[0]->Caption(), QStringLiteral("&Hasta 10"));
        QCOMPARE(f.MnuOpcNumLis[1]->Caption(), QStringLiteral("H&asta 20"));
        QCOMPARE(f.MnuOpcNumLis[2]->Caption(), QStringLiteral("Ha&sta cien"));
        QVERIFY(f.MnuOpcNumLis[0]->Checked() && !f.MnuOpcNumLis[1]->Checked() && !f.MnuOpcNumLis[2]->Checked());
        QCOMPARE(f.MnuOpcNumEsp[3]->Caption(), QStringLiteral("&Especificar"));
        QCOMPARE(f.MnuOpcNumEsp[3]->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(f.MnuOpcSon->Caption(), QStringLiteral("&Sonido"));
        QVERIFY(f.MnuOpcSon->Checked());
        QCOMPARE(f.MnuOpcRep->Caption(), QStringLiteral("&Repetir sonido"));
        QCOMPARE(f.MnuOpcRep->action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QVERIFY(f.MnuOpcRep->Enabled());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt - F4"));

        QCOMPARE(kv::testing::TabOrder(f.TbInstruc),
                 (QStringList{"TbInstruc", "Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Text2",
                              "Command2", "TbEjercicios"}));
        // Loading draws from the generator as it stands.
        QVERIFY(seams->random.seeds.empty());
    }

    // The square: four lines 2 pixels wide, bottom side first from right to
    // left, and four different names with the right one on its button.
    void square()
    {
        auto& f = AbreCuadrado(2);
        QCOMPARE(f.NumLados, 4);
        QCOMPARE(f.Lado.Count(), 4);
        QCOMPARE(f.BotonCorrecto, 2);
        QCOMPARE(Opciones(f), (QStringList{"pentágono", "triángulo", "cuadrilátero", "hexágono"}));
        const double v[4][2] = {{4414.2, 4414.2}, {1585.8, 4414.2}, {1585.8, 1585.8}, {4414.2, 1585.8}};
        for (int i = 0; i < 4; ++i) {
            const kv::Line* l = f.Lado[i];
            QVERIFY(l->Visible());
            QVERIFY(std::abs(l->X1() - v[i][0]) < 0.05 && std::abs(l->Y1() - v[i][1]) < 0.05);
        }
        QVERIFY(f.Lado[0]->X2() < f.Lado[0]->X1());
        QCOMPARE(f.NombresPoligono[4], QStringLiteral("cuadrilátero"));
        QCOMPARE(f.PrefijosDecenas[3], QStringLiteral("triaconta"));
        QCOMPARE(f.PrefijosSimples[9], QStringLiteral("noná"));
        QCOMPARE(f.NombrePoligono(57), QStringLiteral("pentacontakaiheptágono"));
    }

    // The array holds exactly the polygon's lines, loaded and unloaded as
    // the count changes.
    void linesFollowTheCount()
    {
        auto& f = AbreCuadrado();
        seams->random.Push({0.5, RndPara(1, 4, 0)});
        PushErroneas(100);
        seams->dialogs.inputAnswers.push_back(QStringLiteral("100"));
        f.MnuOpcNumEsp[3]->Press();
        QCOMPARE(f.NumLados, 100);
        QCOMPARE(f.Lado.Count(), 100);
        QCOMPARE(f.Lado.UBound(), 99);
        seams->random.Push({0.5, RndPara(1, 4, 0)});
        PushErroneas(3);
        seams->dialogs.inputAnswers.push_back(QStringLiteral("3"));
        f.MnuOpcNumEsp[3]->Press();
        QCOMPARE(f.NumLados, 3);
        QCOMPARE(f.Lado.Count(), 3);
        QCOMPARE(f.Lado.UBound(), 2);
        QApplication::processEvents();
        QCOMPARE(f.client()->findChildren<kv::Line*>().size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.Lado[i]->Visible());
        QVERIFY(std::abs(f.Lado[1]->X2() - 3000) < 0.05 && std::abs(f.Lado[1]->Y2() - 1000) < 0.05);
    }

    // "&Especificar" 57 with up to 10: the right name and three wrong ones
    // from 3 to 10; the input box as designed.
    void typedSides()
    {
        auto& f = AbreCuadrado();
        f.Command1[0]->Press();
        const QString veredicto = f.Text2->Text();
        seams->dialogs.inputAnswers.push_back(QStringLiteral("57"));
        seams->random.Push({0.5, RndPara(3, 4, 0), 0.0, 0.99, 0.5});
        f.MnuOpcNumEsp[3]->Press();
        const kv::testing::Shown& q = seams->dialogs.inputs.last();
        QCOMPARE(q.prompt, QStringLiteral("Indique el número de lados que desea que tenga el polígono (3 - 100):"));
        QCOMPARE(q.title, QStringLiteral("Seleccionar polígono a mostrar"));
        QCOMPARE(q.defaultText, QString());
        QCOMPARE(f.NumLados, 57);
        QCOMPARE(f.MaxLados, 10);
        QCOMPARE(f.BotonCorrecto, 3);
        QCOMPARE(Opciones(f), (QStringList{"heptágono", "triángulo", "decágono", "pentacontakaiheptágono"}));
        // The feedback and the exercise are left as they were.
        QCOMPARE(f.Text2->Text(), veredicto);
        QVERIFY(!f.Contador.EjercicioActivo());
    }

    // Answers that give no count from 3 to 100 change nothing and show
    // nothing.
    void refusedSides_data()
    {
        QTest::addColumn<QString>("respuesta");
        for (const char* r : {"99999", "1e999", "-7", "2", "101", "2.4", "100.6", "cincuenta", "2.5"})
            QTest::newRow(r) << QString::fromUtf8(r);
        QTest::newRow("cancel") << QString();
    }
    void refusedSides()
    {
        QFETCH(QString, respuesta);
        auto& f = AbreCuadrado();
        const QStringList opciones = Opciones(f);
        seams->dialogs.inputAnswers.push_back(respuesta);
        const std::size_t quedan = seams->random.Remaining();
        f.MnuOpcNumEsp[3]->Press();
        QCOMPARE(seams->dialogs.inputs.size(), 1);
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(seams->random.Remaining(), quedan);
        QCOMPARE(f.NumLados, 4);
        QCOMPARE(f.Lado.Count(), 4);
        QCOMPARE(Opciones(f), opciones);
        QCOMPARE(f.MaxLados, 10);
    }

    // "100,5" is read up to the comma: the hectagon.
    void sidesReadUpToTheComma()
    {
        auto& f = AbreCuadrado();
        seams->dialogs.inputAnswers.push_back(QStringLiteral("100,5"));
        seams->random.Push({0.5, RndPara(0, 4, 0)});
        PushErroneas(100);
        f.MnuOpcNumEsp[3]->Press();
        QCOMPARE(f.NumLados, 100);
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("hectágono"));
    }

    // The limits move the check mark, set MaxLados and draw a new polygon,
    // leaving the feedback and the exercise as they are.
    void limits()
    {
        auto& f = AbreCuadrado();
        f.Command1[1]->Press();
        Siguiente(17, 0, 20);
        f.MnuOpcNumLis[1]->Press();
        QVERIFY(!f.MnuOpcNumLis[0]->Checked() && f.MnuOpcNumLis[1]->Checked());
        QCOMPARE(f.MaxLados, 20);
        QCOMPARE(f.NumLados, 17);
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("heptadecágono"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        QVERIFY(!f.Contador.EjercicioActivo());
        Siguiente(99, 0, 100);
        f.MnuOpcNumLis[2]->Press();
        QVERIFY(!f.MnuOpcNumLis[1]->Checked() && f.MnuOpcNumLis[2]->Checked());
        QCOMPARE(f.MaxLados, 100);
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("eneacontakainonágono"));
    }

    // A square toured by ear: per side Balance, Volume (factor 0.5), Open,
    // then 20 moves with Balance and Volume (factor 0.1); a beep at each
    // corner, the last back at the start, then Stop; 21 ticks a side.
    void squareTour()
    {
        auto& f = AbreCuadrado();
        QVERIFY(f.Timer1->Enabled());
        QCOMPARE(f.LadoActual, 0);
        QCOMPARE(f.Paso, 1);
        QCOMPARE(calls().mid(0, 3), (QStringList{"Balance = -943", "Volume = -293", Abre()}));
        QCOMPARE(Recorre(f), 84);
        QCOMPARE(beeps(), 4);
        QCOMPARE(calls().count(Abre()), 4);
        QCOMPARE(calls().size(), 4 * (3 + 2 * 20) + 1);
        QCOMPARE(calls().last(), QStringLiteral("Stop"));
        for (int lado = 0; lado < 4; ++lado) {
            const QStringList c = calls().mid(lado * 43, 43);
            QVERIFY(c[0].startsWith("Balance") && c[1].startsWith("Volume") && c[2] == Abre());
            for (int i = 3; i < 43; i += 2)
                QVERIFY(c[i].startsWith("Balance") && c[i + 1].startsWith("Volume"));
        }
        // Rounded at every move, the point goes 141 twips a step and ends
        // the bottom side at (1594, 4414), 8 twips short of the corner.
        QCOMPARE(calls()[41], QStringLiteral("Balance = 937"));
        QCOMPARE(calls()[42], QStringLiteral("Volume = -59"));
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(f.LadoActual, 4);

        // "&Repetir sonido" tours it again, from the first side.
        calls().clear();
        f.MnuOpcRep->Press();
        QCOMPARE(calls(), (QStringList{"Balance = -943", "Volume = -293", Abre()}));
        QCOMPARE(Recorre(f), 84);
        QCOMPARE(beeps(), 8);
    }

    // An answer in mid-side stops the sound and the tour.
    void answerStopsTheTour()
    {
        auto& f = AbreCuadrado();
        for (int i = 0; i < 30; ++i)
            f.Timer1_Timer();
        QCOMPARE(f.LadoActual, 1);
        calls().clear();
        f.Command1[3]->Press();
        QCOMPARE(calls(), QStringList{"Stop"});
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(beeps(), 1);
    }

    // The sound switched off in mid-side: the side plays to its end, then
    // the player stops, with no beep; "&Repetir sonido" is disabled while the
    // sound is off.
    void soundOffInMidSide()
    {
        auto& f = AbreCuadrado();
        for (int i = 0; i < 25; ++i)
            f.Timer1_Timer();
        f.MnuOpcSon->Press();
        QVERIFY(!f.SonidoActivo && !f.MnuOpcSon->Checked());
        QVERIFY(!f.MnuOpcRep->Enabled());
        calls().clear();
        QCOMPARE(Recorre(f), 17);
        QCOMPARE(calls().last(), QStringLiteral("Stop"));
        QCOMPARE(calls().count(QStringLiteral("Stop")), 1);
        QVERIFY(!calls().contains(Abre()));
        QCOMPARE(beeps(), 1);
        // A new polygon with the sound off: Stop only, no tour.
        calls().clear();
        Siguiente(5);
        f.Command2->Press();
        QCOMPARE(calls(), QStringList{"Stop"});
        QVERIFY(!f.Timer1->Enabled());
        f.MnuOpcSon->Press();
        QVERIFY(f.SonidoActivo && f.MnuOpcRep->Enabled());
    }

    // Only the first answer to a polygon counts; "&Continuar" draws a new
    // one, empties the verdict and focuses the first option.
    void counting()
    {
        auto& f = AbreCuadrado(1);
        f.Command1[0]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: El polígono es un cuadrilátero"));
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        f.Command1[1]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text2->SelStart(), 0);
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        for (int i = 0; i < 4; ++i) {
            Siguiente(6, 2);
            f.Command2->Press();
            QCOMPARE(f.Text2->Text(), QString());
            QCOMPARE(f.ActiveControl(), f.Command1[0]);
            QCOMPARE(f.Command1[2]->Caption(), QStringLiteral("hexágono"));
            f.Command1[2]->Press();
            f.Command1[0]->Press();
        }
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios:  5; Errores:  1"));

        // Closed and opened again: the counters start at 0, the limits and
        // the sound at their defaults.
        f.MnuOpcSon->Press();
        Siguiente(17, 0, 20);
        f.MnuOpcNumLis[1]->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        Siguiente(4);
        f.Show();
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QCOMPARE(f.Contador.NumErrores(), 0);
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.TbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.MaxLados, 10);
        QVERIFY(f.MnuOpcNumLis[0]->Checked());
        QVERIFY(f.SonidoActivo && f.MnuOpcRep->Enabled());
        QCOMPARE(f.Lado.Count(), 4);
        QVERIFY(f.Timer1->Enabled());
    }

    // By keyboard: F2 asks for the sides, Ctrl+R replays the tour, Tab and
    // Space answer.
    void keyboard()
    {
        auto& f = AbreCuadrado(1);
        QVERIFY(kv::testing::ShowAndActivate(f));
        seams->dialogs.inputAnswers.push_back(QStringLiteral("8"));
        Siguiente(8, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(seams->dialogs.inputs.size(), 1);
        QCOMPARE(f.NumLados, 8);
        Recorre(f);
        calls().clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(calls().size(), 3);
        f.Command1[0]->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Command1[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
    }
};

QTEST_MAIN(TestPoligonos)
#include "test_poligonos.moc"
