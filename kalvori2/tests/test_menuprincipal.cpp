// kalvori2's main menu: its two-column layout, colours, the activities it
// opens, the About box and "&Salir" ending the program at once.

#include "common/mainmenu.h"
#include "common/testing/programtest.h"
#include "kalvori2/app.h"
#include "kalvori2/aprendoarestar.h"
#include "kalvori2/aprendoasumar.h"
#include "kalvori2/menuprincipal.h"
#include "kalvori2/sumas.h"
#include "kalvori2/problemas.h"
#include "kalvori2/restas.h"

#include <QTest>

using kalvori2::App;
using kalvori2::Form1;

// Runs the menu tests through MainMenuTest, built from App, kalvori2::DeclareWindows and the
// default data folder; seams records modal shows, quits and message boxes for the checks below.
class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori2::DeclareWindows, kv::testing::DataFolder::Default) {}

private slots:
    void menuWindow()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 2"));
        // The height 8700 is the same value given to DosColumnasPorAltura below, so the expected
        // button places hold only while the designed height stays at 8700.
        QCOMPARE(f.Height(), 8700);
        // The designed width shows both columns (the right one ends at 11000).
        QVERIFY(f.ScaleWidth() >= 11000);
        QCOMPARE(f.MnuAce->Caption(), QStringLiteral("Acerca de..."));

        const QStringList captions = {
            QStringLiteral("&Aprendo a sumar"), QStringLiteral("&Sumas"),
            QStringLiteral("&Aprendo a restar"), QStringLiteral("&Restas"),
            QStringLiteral("&Rellena el hueco"), QStringLiteral("&Series"),
            QStringLiteral("&Más o menos"), QStringLiteral("&Problemas"),
            QStringLiteral("&Operaciones con paréntesiss"), QStringLiteral("&Coloca y suma"),
            QStringLiteral("&La gran carrera"), QStringLiteral("&Salir")};
        QCOMPARE(f.Command1.Count(), captions.size());
        // One Left/Top place for each of the 12 buttons, worked out from the height 8700; each is
        // turned to pixels with kv::Px and compared with the button's geometry, as is the fixed
        // 4000 by 308 size.
        const auto lugares = kv::DosColumnasPorAltura(8700, 12);
        for (int i = 0; i < 12; ++i) {
            kv::CommandButton* b = f.Command1[i];
            QCOMPARE(b->Caption(), captions[i]);
            // Only the last button, index 11 ("&Salir"), is red; every other button is green.
            QCOMPARE(b->BackColor(), i == 11 ? kv::colors::Red : kv::colors::Green);
            QCOMPARE(b->Style(), 1);
            QCOMPARE(b->font().pointSizeF(), 9.75);
            // TabIndex equals the array index, so Tab walks the buttons in caption order.
            QCOMPARE(b->TabIndex, i);
            // Placed to the nearest pixel.
            const QRect g = b->geometry();
            QCOMPARE(g.left(), kv::Px(lugares[i].Left));
            QCOMPARE(g.top(), kv::Px(lugares[i].Top));
            QCOMPARE(g.width(), kv::Px(4000));
            QCOMPARE(g.height(), kv::Px(308));
        }
    }

    // Each row pairs a button index with the form names the press should record as modal shows;
    // the row names are the button captions.
    void buttonsOpenTheirActivities_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("&Sumas") << 1 << QStringList{QStringLiteral("Form2")};
        QTest::newRow("&Restas") << 3 << QStringList{QStringLiteral("Form3")};
        QTest::newRow("&Rellena el hueco") << 4 << QStringList{QStringLiteral("Form8")};
        QTest::newRow("&Series") << 5 << QStringList{QStringLiteral("Form4")};
        QTest::newRow("&Más o menos") << 6 << QStringList{QStringLiteral("Form5")};
        QTest::newRow("&Aprendo a sumar") << 0 << QStringList{QStringLiteral("FormSumar")};
        QTest::newRow("&Aprendo a restar") << 2 << QStringList{QStringLiteral("FormRestar")};
        QTest::newRow("&Operaciones con paréntesiss") << 8 << QStringList{QStringLiteral("Form9")};
        QTest::newRow("&Coloca y suma") << 9 << QStringList{QStringLiteral("FormColoSuma")};
        // A modeless window is not recorded as a modal show.
        QTest::newRow("&Problemas") << 7 << QStringList{};
    }
    void buttonsOpenTheirActivities()
    {
        QFETCH(int, index);
        QFETCH(QStringList, shown);

        Form1& f = App().Get<Form1>();
        f.Show();
        f.Command1[index]->Press();
        QCOMPARE(seams->modalShown, shown);
        // Only these indices get a second check that the opened form is loaded; for "&Problemas",
        // shown modeless, the check is that Form7 is visible.
        if (index == 1)
            QVERIFY(App().Get<kalvori2::Form2>().IsLoaded());
        if (index == 3)
            QVERIFY(App().Get<kalvori2::Form3>().IsLoaded());
        if (index == 7)
            QVERIFY(App().Get<kalvori2::Form7>().Visible());
        if (index == 0)
            QVERIFY(App().Get<kalvori2::FormSumar>().IsLoaded());
        if (index == 2)
            QVERIFY(App().Get<kalvori2::FormRestar>().IsLoaded());
        // Opening any activity leaves the menu loaded and records no quit.
        QVERIFY(f.IsLoaded());
        QCOMPARE(seams->quits, 0);
    }

    void aboutBox()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        f.MnuAce->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const auto& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, kv::TextoAcercaDe());
        QCOMPARE(m.buttons, kv::mb::OKOnly);
        QCOMPARE(m.title, QStringLiteral("kalvori2"));
    }

    void salirEndsAtOnceWithoutClosingHandlers()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        auto& otra = App().Get<kv::testing::ClosingProbe>();
        otra.Show();
        // A modal Form2 and an extra probe window are open when "&Salir" is pressed, yet the
        // program still quits once and no form stays loaded.
        App().Get<kalvori2::Form2>().Show(kv::Modal);

        f.Command1[11]->Press();

        QCOMPARE(seams->quits, 1);
        QVERIFY(App().LoadedForms().isEmpty());
        // The probe's counters stay at 0: the program ends without running any form's query-unload
        // or unload handler.
        QCOMPARE(otra.queryUnloads, 0);
        QCOMPARE(otra.unloads, 0);
    }

    void closeBoxUnloadsOnlyTheMenu()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        auto& otra = App().Get<kv::testing::ClosingProbe>();
        otra.Show();

        // Closing the menu's window unloads the menu but not the probe, and records no quit; the
        // quit comes only when the probe, the last loaded form, is unloaded at the end.
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QVERIFY(otra.IsLoaded());
        QCOMPARE(seams->quits, 0);

        otra.Unload();
        QCOMPARE(seams->quits, 1);
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
