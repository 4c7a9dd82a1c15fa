/*
 * Checks the program's main menu window (`Form1`). It covers its six buttons, the table that says
 * which window each of the first five opens and how, the about box, and how the program ends.
 * `MainMenuTest` receives the window declarations, and its seams record the windows shown modally,
 * the number of quits and the messages shown. The closing tests follow the order in which windows
 * unload and whether their handlers run.
 */
#include "common/mainmenu.h"
#include "common/testing/programtest.h"
#include "kalvori7/angulos.h"
#include "kalvori7/app.h"
#include "kalvori7/cuadrilateros.h"
#include "kalvori7/poligonos.h"
#include "kalvori7/triangulos.h"
#include "kalvori7/menuprincipal.h"

#include <QApplication>
#include <QTest>

using kalvori7::App;
using kalvori7::Form1;

class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori7::DeclareWindows) {}

private slots:
    void layout()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 7"));
        QCOMPARE(f.MnuAce->Caption(), QStringLiteral("Acerca de..."));
        QCOMPARE(f.Height(), 8700);
        QCOMPARE(f.ScaleWidth(), 4875);
        const QStringList captions = {QStringLiteral("&Ángulos"),   QStringLiteral("&Triángulos"),
                                      QStringLiteral("&Cuadriláteros"), QStringLiteral("&Polígonos"),
                                      QStringLiteral("&Problemas"), QStringLiteral("&Salir")};
        const QList<int> modos = {kv::Modal, kv::Modal, kv::Modeless, kv::Modal, kv::Modeless};
        QCOMPARE(f.Command1.Count(), 6);
        // The buttons are 592 pixels high and 1184 apart, so each leaves a 592-pixel gap before
        // the next.
        const int tops[] = {1092, 2276, 3460, 4644, 5828, 7012};
        for (int i = 0; i < 6; ++i) {
            auto* b = f.Command1[i];
            QCOMPARE(b->Caption(), captions[i]);
            QCOMPARE(b->Top(), kv::Tw(kv::Px(tops[i])));
            QCOMPARE(b->Left(), kv::Tw(kv::Px(1000)));
            QCOMPARE(b->Height(), kv::Tw(kv::Px(592)));
            QCOMPARE(b->Width(), kv::Tw(kv::Px(3000)));
            QCOMPARE(b->TabIndex, i);
            // The five window buttons are green, and Salir, the last, is red.
            QCOMPARE(b->BackColor(), i < 5 ? kv::colors::Green : kv::colors::Red);
            if (i < 5)
                QCOMPARE(Form1::Tabla().botones[std::size_t(i)].modo, modos[i]);
        }
    }

    // The last button and the close box both end the program once; the
    // windows still open then disappear without their closing handlers.
    void salirAndCloseBoxEndOnce_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Salir") << false;
        QTest::newRow("close box") << true;
    }
    void salirAndCloseBoxEndOnce()
    {
        QFETCH(bool, closeBox);
        auto& f = App().Get<Form1>();
        f.Show();
        // A probe window, open beside the menu, records its closing handlers.
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        if (closeBox)
            f.window()->close();
        else
            f.Command1[f.Command1.UBound()]->Press();

        QVERIFY(!f.IsLoaded());
        QVERIFY(!vigia.IsLoaded());
        // Ending this way closes the probe without calling its QueryUnload or Unload handlers.
        QCOMPARE(vigia.queryUnloads, 0);
        QCOMPARE(vigia.unloads, 0);
        // Counts program ends, so a second end through the other path would show here as 2.
        QCOMPARE(seams->quits, 1);
    }

    // The built windows open as their rows say; a modal one is recorded.
    void openingTable()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        f.Command1[0]->Press();
        f.Command1[1]->Press();
        // Modal windows are recorded by class name, in the order they were shown.
        QCOMPARE(seams->modalShown, (QStringList{QStringLiteral("Form2"), QStringLiteral("Form3")}));
        QVERIFY(App().Get<kalvori7::Form2>().IsLoaded());
        QVERIFY(App().Get<kalvori7::Form3>().IsLoaded());
        // The quadrilaterals stay beside the menu; pressed again, the same
        // window comes forward without loading again.
        f.Command1[2]->Press();
        auto& cuadrilateros = App().Get<kalvori7::Form5>();
        QVERIFY(cuadrilateros.IsLoaded() && !cuadrilateros.IsModal());
        cuadrilateros.Command1[0]->Press();
        // An answer changes the counter, so an unchanged text after the second press shows the
        // window was not loaded again.
        const QString cuenta = cuadrilateros.TbEjercicios->Text();
        f.Command1[2]->Press();
        QCOMPARE(cuadrilateros.TbEjercicios->Text(), cuenta);
        // The modeless window adds nothing to the modal record.
        QCOMPARE(seams->modalShown.size(), 2);
        // The polygons open modally.
        f.Command1[3]->Press();
        QCOMPARE(seams->modalShown.last(), QStringLiteral("Form4"));
        QVERIFY(App().Get<kalvori7::Form4>().IsLoaded());
    }

    // "&Salir" and the close box unload the open figure windows (their
    // handlers run) before the menu, then end the program once.
    void figureWindowsUnloadFirst_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Salir") << false;
        QTest::newRow("close box") << true;
    }
    void figureWindowsUnloadFirst()
    {
        QFETCH(bool, closeBox);
        auto& f = App().Get<Form1>();
        f.Show();
        QStringList cierres;
        // Shows a window and logs, when it closes, whether the program had ended and whether the
        // menu was still loaded.
        const auto vigila = [&](kv::Form& w, const QString& nombre) {
            w.Show();
            connect(&w, &kv::Form::Closed, this, [&, nombre] {
                cierres << QStringLiteral("%1 %2, menu %3")
                               .arg(nombre, App().Ended() ? "ended" : "unloaded", f.IsLoaded() ? "loaded" : "gone");
            });
        };
        vigila(App().Get<kalvori7::Form2>(), QStringLiteral("Form2"));
        vigila(App().Get<kalvori7::Form4>(), QStringLiteral("Form4"));
        vigila(App().Get<kalvori7::Form3>(), QStringLiteral("Form3"));
        vigila(App().Get<kalvori7::Form5>(), QStringLiteral("Form5"));
        if (closeBox)
            f.window()->close();
        else
            f.Command1[5]->Press();
        // The quadrilaterals end with the program, without their handlers.
        QCOMPARE(cierres, (QStringList{QStringLiteral("Form4 unloaded, menu loaded"),
                                       QStringLiteral("Form3 unloaded, menu loaded"),
                                       QStringLiteral("Form2 unloaded, menu loaded"),
                                       QStringLiteral("Form5 ended, menu gone")}));
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    // From the keyboard: the first button has the focus and Enter opens it;
    // Alt+Á does the same.
    void keyboardOpensTheAngles()
    {
        auto& f = App().Get<Form1>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        QCOMPARE(f.ActiveControl(), f.Command1[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Unloads the angles so the second key opens the window afresh and records it again.
        QVERIFY(App().Get<kalvori7::Form2>().Unload());
        QVERIFY(kv::testing::ShowAndActivate(f));
        // Alt+Á is the access key of "&Ángulos".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Aacute, Qt::AltModifier);
        QCOMPARE(seams->modalShown, (QStringList{QStringLiteral("Form2"), QStringLiteral("Form2")}));
    }

    void aboutBox()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        f.MnuAce->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        // The about box is a single OK message under the program's title, and the menu stays
        // loaded afterwards.
        QCOMPARE(m.prompt, kv::TextoAcercaDe());
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori7"));
        QVERIFY(f.IsLoaded());
    }

    void pendingButtonsOpenNothing()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        for (int i = 0; i < 5; ++i)
            if (!Form1::Tabla().botones[std::size_t(i)].abre.Construida())
                f.Command1[i]->Press();
        QVERIFY(seams->modalShown.isEmpty());
        QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&f});
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
