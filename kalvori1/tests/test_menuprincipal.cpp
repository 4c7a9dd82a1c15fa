/*
 * Checks the main menu window (Form1) through the MainMenuTest fixture, which is given the App
 * accessor and the window declarations. Each slot gets Form1 from App, shows it, presses a
 * control, then reads what the fakes in `seams` recorded: modal windows shown, message boxes and
 * quit requests. Together the slots cover the one-column layout, what each of the eight buttons
 * opens, the two ways of ending the program, and the about box.
 */
#include "common/exercise.h"
#include "common/mainmenu.h"
#include "common/testing/programtest.h"
#include "kalvori1/app.h"
#include "kalvori1/menuprincipal.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form1;

namespace {

// Expected Command1 captions in index order, the ampersand marking the access key; only the last,
// "&Salir", is expected red.
const QStringList kCaptions = {
    QStringLiteral("&Lectura y escritura de números"),
    QStringLiteral("&Aproximación de números"),
    QStringLiteral("&Descomposición de números"),
    QStringLiteral("&Comparaciones"),
    QStringLiteral("&Números romanos"),
    QStringLiteral("&Ordenar números"),
    QStringLiteral("&Tiro al número"),
    QStringLiteral("&Salir"),
};

} // namespace

class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori1::DeclareWindows) {}

private slots:
    void menuIsLaidOutInOneColumn()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 1"));
        QCOMPARE(f.MnuAce->Caption(), QStringLiteral("Acerca de..."));
        QCOMPARE(f.Height(), 8700);
        // The width may differ from 4875 twips by less than one pixel's worth of twips.
        QVERIFY(std::abs(f.ScaleWidth() - 4875) < kv::TwipsPerPixel);
        QCOMPARE(f.Command1.Count(), 8);
        // Both values are in twips, and button i is expected at top0 + 2*i*h, so each gap equals
        // one button height. For example, button 1 is at 953 + 906 = 1859.
        const int top0 = 953, h = 453;
        for (int i = 0; i <= f.Command1.UBound(); ++i) {
            kv::CommandButton* b = f.Command1[i];
            QCOMPARE(b->Caption(), kCaptions[i]);
            QCOMPARE(b->Style(), 1);
            QCOMPARE(b->TabIndex, i);
            QCOMPARE(b->font().pointSizeF(), 12.0);
            // Controls sit on whole pixels: compare with the twips rounded there.
            QCOMPARE(b->Top(), kv::Tw(kv::Px(top0 + 2 * i * h)));
            QCOMPARE(b->Height(), kv::Tw(kv::Px(h)));
            QCOMPARE(b->Left(), kv::Tw(kv::Px(1000)));
            QCOMPARE(b->BackColor(), i == f.Command1.UBound() ? kv::colors::Red : kv::colors::Green);
        }
        // 953 + 2*7*453 = 7295, which pins the spacing formula at the last button.
        QCOMPARE(f.Command1[7]->Top(), kv::Tw(kv::Px(7295)));
    }

    // A built activity opens its window modally, by the name of its row; a
    // pending one opens nothing.
    void activityButtonsOpenTheirWindows()
    {
        kalvori1::DeclareWindows();
        auto& f = App().Get<Form1>();
        f.Show();
        for (int i = 0; i < 7; ++i) {
            const kv::Actividad& a = Form1::Tabla().botones[std::size_t(i)].abre;
            // Cleared on every pass so the comparison sees only this press.
            seams->modalShown.clear();
            f.Command1[i]->Press();
            if (!a.Construida()) {
                QVERIFY(seams->modalShown.isEmpty());
                QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&f});
                continue;
            }
            QCOMPARE(seams->modalShown, QStringList{a.ventana});
            // Found through the first class entry of the row; unloading it leaves only the menu
            // loaded, which the next pass and the final check rely on.
            kv::Form* w = a.clases.front().existente(App());
            QVERIFY(w && w->IsLoaded() && w->IsModal());
            QVERIFY(w->Unload());
        }
        QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&f});
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(seams->quits, 0);
    }

    void salirEndsTheProgramOnce()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        f.Command1[7]->Press();
        QVERIFY(!f.IsLoaded());
        QVERIFY(App().LoadedForms().isEmpty());
        // Exactly one quit request, even though the form is also unloaded.
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxEndsTheProgramToo()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void aboutBox()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        f.MnuAce->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, kv::TextoAcercaDe());
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori1"));
        // The about box leaves the menu loaded.
        QVERIFY(f.IsLoaded());
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
