/*
 * Checks kalvori5's main menu window, Form1, under the main-menu fixture built from App and
 * kalvori5::DeclareWindows. It covers the layout of the nine buttons in one column, the last
 * button ending the program at once, the close box unloading only the menu, the activity buttons
 * opening their windows modally, and the about box. A ClosingProbe form records whether closing
 * reaches other windows. The seams record quits, modal windows shown and messages, and they let a
 * handler close each modal window as it opens.
 */
#include "common/exercise.h"
#include "common/mainmenu.h"
#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/lacompra.h"
#include "kalvori5/menuprincipal.h"

#include <QTest>

using kalvori5::App;
using kalvori5::Form1;

namespace {

// Button captions in index order; the last one exits the program.
const QStringList kCaptions = {
    QStringLiteral("&Sumas"),        QStringLiteral("&Restas"),       QStringLiteral("&Multiplicaciones"),
    QStringLiteral("&Divisiones"),   QStringLiteral("&Mayor y menor"), QStringLiteral("&10, 100, 1000"),
    QStringLiteral("&Coloca y suma"), QStringLiteral("&La compra"),   QStringLiteral("S&alir")};

} // namespace

class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori5::DeclareWindows) {}

private slots:
    void menuIsLaidOutInOneColumn()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 5"));
        QCOMPARE(f.MnuAce->Caption(), QStringLiteral("&Acerca de..."));
        QCOMPARE(f.Height(), 8700);
        QCOMPARE(f.Command1.Count(), 9);
        // Button i's top is at 905 + 2·i·405 twips, rounded to whole pixels, so each gap is as
        // tall as a button; button 8 sits at 7385.
        const int top0 = 905, h = 405;
        for (int i = 0; i <= f.Command1.UBound(); ++i) {
            kv::CommandButton* b = f.Command1[i];
            QCOMPARE(b->Caption(), kCaptions[i]);
            QCOMPARE(b->Style(), 1);
            QCOMPARE(b->TabIndex, i);
            QCOMPARE(b->font().pointSizeF(), 14.25);
            // Controls sit on whole pixels: compare with the twips rounded there.
            QCOMPARE(b->Top(), kv::Tw(kv::Px(top0 + 2 * i * h)));
            QCOMPARE(b->Height(), kv::Tw(kv::Px(h)));
            QCOMPARE(b->Left(), kv::Tw(kv::Px(1000)));
            QCOMPARE(b->Width(), 3000);
            // Only the last button, at UBound, is red.
            QCOMPARE(b->BackColor(), i == f.Command1.UBound() ? kv::colors::Red : kv::colors::Green);
        }
    }

    void lastButtonEndsProgramAtOnce()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        // The program quits once and every form is gone, yet the probe saw no QueryUnload or
        // Unload, so this exit skips the other windows' closing events.
        f.Command1[8]->Press();

        QCOMPARE(seams->quits, 1);
        QVERIFY(App().LoadedForms().isEmpty());
        QCOMPARE(vigia.queryUnloads, 0);
        QCOMPARE(vigia.unloads, 0);
    }

    void closeBoxUnloadsOnlyTheMenu()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        // Closing the menu does not quit while the probe is still loaded; the quit comes only when
        // the probe, the last window, unloads.
        f.window()->close();

        QVERIFY(!f.IsLoaded());
        QVERIFY(vigia.IsLoaded());
        QCOMPARE(seams->quits, 0);
        QVERIFY(vigia.Unload());
        QCOMPARE(seams->quits, 1);
    }

    void activityButtonsOpenTheirWindowsModally()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // Each window is closed as the pupil would, so that the menu is the
        // only window left between presses ("&La compra" below).
        for (const char* nombre : {"Form2", "Form3", "Form4", "Form5", "Form6", "FrmUnidad", "FormColoSuma"})
            seams->onModal[QString::fromLatin1(nombre)] = [](kv::Form& w) { w.Unload(); };
        // Buttons 0 to 6 open these seven windows in order, with no message shown, and the menu is
        // the only form left afterwards.
        for (int i = 0; i < 7; ++i)
            f.Command1[i]->Press();
        QCOMPARE(seams->modalShown,
                 (QStringList{"Form2", "Form3", "Form4", "Form5", "Form6", "FrmUnidad", "FormColoSuma"}));
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&f});
        QCOMPARE(seams->quits, 0);
    }

    void laCompraOpensModally()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // No close handler is set for Form7, so it stays loaded after its modal show.
        f.Command1[7]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form7")});
        QVERIFY(App().Get<kalvori5::Form7>().IsLoaded());
    }

    void aboutBox()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // The about box is a single OK-only message titled kalvori5, and the menu stays loaded
        // afterwards.
        f.MnuAce->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, kv::TextoAcercaDe());
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori5"));
        QVERIFY(f.IsLoaded());
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
