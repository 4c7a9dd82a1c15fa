// "&Lluvia de números" (Form5): the window around the game, its buttons,
// clock, menus and message boxes.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/lluviadenumeros.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::Form5;

class TestLluviaDeNumeros : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestLluviaDeNumeros() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    Form5& Abre()
    {
        Form5& f = App().Get<Form5>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // Six ticks: the sixth lets a number fall in at `columna`.
    void Cae(Form5& f, int columna, int velocidad, bool objetivo, int entrada)
    {
        for (int t = 0; t < 5; ++t)
            f.Timer1_Timer();
        seams->random.Push({kv::testing::RndPara(columna, 19, 1), kv::testing::RndPara(velocidad, 5, 1), objetivo ? 0.3 : 0.9, kv::testing::RndPara(entrada, 10, 0)});
        f.Timer1_Timer();
    }

private slots:
    void cargaYEmpezar()
    {
        Form5& f = Abre();
        QCOMPARE(f.Caption(), QString::fromUtf8("Lluvia de números - Fase 1"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        QVERIFY(!f.MinButton() && !f.MaxButton() && f.ControlBox());
        QCOMPARE(f.BackColor(), kv::OleColor(0xFFBF00));
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        for (int i : f.CbNave.Indexes())
            QVERIFY(!f.CbNave[i]->Visible() && !f.CbNave[i]->Enabled());
        QCOMPARE(f.Text1->SelLength(), int(f.Text1->Text().size()));
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("100 puntos"));
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("Vidas : 3"));
        QVERIFY(f.MnuOpcMod[0]->Checked() && !f.MnuOpcMod[1]->Checked());
        QCOMPARE(f.Timer1->Interval(), 800);
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.CbEmpezar));

        f.CbEmpezar->Press();
        // The game has every falling number's button, each hidden until it falls.
        QCOMPARE(f.CbNave.Count(), 20);
        for (int i = 0; i < 20; ++i)
            QVERIFY(!f.CbNave[i]->Visible() && !f.CbNave[i]->Enabled());
        QCOMPARE(f.Text1->SelStart(), 0);
        QCOMPARE(f.Text1->SelLength(), 1);
        QVERIFY(!f.CbEmpezar->Visible() && !f.CbEmpezar->Enabled());
        QVERIFY(f.Timer1->Enabled());

        // A target of speed 4 falls in at column 7, then is clicked.
        Cae(f, 7, 4, true, 2);
        kv::CommandButton* b = f.CbNave[0];
        QVERIFY(b->Visible() && b->Enabled());
        QCOMPARE(b->Caption(), QStringLiteral("5"));
        QCOMPARE(b->BackColor(), kv::colors::Green);
        QCOMPARE(b->Top(), kv::Tw(kv::Px(780)));
        QCOMPARE(b->Left(), kv::Tw(kv::Px(3500)));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(b));
        b->Press();
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("140"));
        QVERIFY(!b->Visible());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.PbFoco));
    }

    void nuncaSaleDeLaVentana()
    {
        // A number of speed 5 falls in at column 19 and every sideways move
        // it starts goes right: its button turns back at the window's right
        // edge and stays wholly inside, where it can be clicked.
        Form5& f = Abre();
        f.AlturaVentana = [] { return 100000; };
        f.CbEmpezar->Press();
        Cae(f, 19, 5, true, 0);
        kv::CommandButton* b = f.CbNave[0];
        QVERIFY(b->Visible());
        const QRect cliente = b->widget()->parentWidget()->rect();
        int derecha = 0;
        for (int t = 0; t < 80; ++t) {
            f.Juego.ticks = 0; // no other number falls in
            if (f.Juego.ranuras[0].pasosLaterales == 0)
                seams->random.Push({0.1, 0.9});
            f.Timer1_Timer();
            // It falls on below the window's bottom (the height is raised);
            // sideways it stays inside.
            const QRect boton = b->widget()->geometry();
            QVERIFY2(boton.left() >= cliente.left() && boton.right() <= cliente.right(),
                     qPrintable(QStringLiteral("column %1: %2 to %3 px in a client of %4 px")
                                    .arg(f.Juego.ranuras[0].columna)
                                    .arg(boton.left())
                                    .arg(boton.right())
                                    .arg(cliente.width())));
            derecha = std::max(derecha, boton.right());
        }
        // It went as far right as a whole button fits.
        QVERIFY2(derecha + kv::Px(500) > cliente.right(), qPrintable(QStringLiteral("%1 of %2").arg(derecha).arg(cliente.right())));
        // Still a number the pupil can click: it goes, and counts.
        QTest::mouseClick(b->widget(), Qt::LeftButton);
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("150"));
        QVERIFY(!b->Visible());

        // One that drifts right to the edge still escapes at the bottom,
        // costing its points as the game says.
        f.Juego.ticks = 0;
        Cae(f, 19, 5, true, 0);
        for (int t = 0; t < 20; ++t) {
            f.Juego.ticks = 0;
            if (f.Juego.ranuras[0].pasosLaterales == 0)
                seams->random.Push({0.1, 0.9});
            f.Timer1_Timer();
        }
        QVERIFY(b->Visible());
        f.AlturaVentana = [] { return 780; };
        f.Juego.ticks = 0;
        seams->random.Push({0.99});
        f.Timer1_Timer();
        QVERIFY(!b->Visible());
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("125")); // 150 - 5 x 5
        QCOMPARE(seams->dialogs.beeps, 1);
    }

    void dificultad()
    {
        Form5& f = Abre();
        f.CbEmpezar->Press();
        f.Juego.fase = 4;
        f.MnuOpcMod[1]->Press();
        QVERIFY(f.MnuOpcMod[1]->Checked() && !f.MnuOpcMod[0]->Checked());
        QCOMPARE(f.Timer1->Interval(), 500);
        QVERIFY(!f.Timer1->Enabled());
        QVERIFY(f.CbEmpezar->Visible());
        QCOMPARE(f.Juego.fase, 1);
        QCOMPARE(f.Juego.penalizacionClic, 10);
        f.MnuOpcMod[2]->Press();
        QCOMPARE(f.Timer1->Interval(), 300);
        QCOMPARE(f.Juego.penalizacionEscape, 40);
    }

    void relojParadoEnCadaMensaje()
    {
        Form5& f = Abre();
        f.MnuOpcMod[2]->Press();
        f.CbEmpezar->Press();
        QList<bool> relojes;
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) { relojes << f.Timer1->Enabled(); };
        // A target of speed 5 escapes from a window 1500 twips high:
        // 100 - 200 points, a life lost.
        f.AlturaVentana = [] { return 1500; };
        Cae(f, 3, 5, true, 0);
        seams->random.Push({0.99, 0.99});
        f.Timer1_Timer();
        f.Timer1_Timer();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.messages.first().title, QString::fromUtf8("Lluvia de números"));
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("Vidas : 2"));
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("100"));
        QVERIFY(f.CbEmpezar->Visible());

        // The 15th target passes the phase.
        f.CbEmpezar->Press();
        f.AlturaVentana = [] { return 100000; };
        f.Juego.ticks = 0;
        f.Juego.eliminados = 14;
        Cae(f, 3, 1, true, 0);
        f.CbNave[0]->Press();
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("FASE SUPERADA"));
        QCOMPARE(f.Caption(), QString::fromUtf8("Lluvia de números - Fase 2"));
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("Vidas: 2"));
        QCOMPARE(relojes, (QList<bool>{false, false}));
    }

    void gameOverNoCierra()
    {
        Form5& f = Abre();
        f.CbEmpezar->Press();
        f.Juego.vidas = 1;
        f.Juego.puntos = 1;
        f.AlturaVentana = [] { return 1500; };
        Cae(f, 3, 5, true, 0);
        seams->dialogs.msgAnswers.push_back(kv::mb::No);
        seams->random.Push({0.99, 0.99});
        f.Timer1_Timer();
        f.Timer1_Timer(); // the number escapes: game over, No
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.messages.first().title, QStringLiteral("GAME OVER"));
        QCOMPARE(seams->dialogs.messages.first().buttons, kv::mb::YesNo);
        QVERIFY(!f.IsLoaded());
        f.Timer1_Timer(); // no tick after the window closed
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->dialogs.messages.size(), 1);
    }

    void salirParaElReloj()
    {
        Form5& f = Abre();
        f.CbEmpezar->Press();
        QPointer<kv::Timer> reloj = f.Timer1;
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        QVERIFY(!reloj || !reloj->Enabled());
    }
};

QTEST_MAIN(TestLluviaDeNumeros)
#include "test_lluviadenumeros.moc"
