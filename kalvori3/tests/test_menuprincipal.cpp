// kalvori3's main menu: layout, colours, About box and program end.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/menuprincipal.h"

#include <QTest>

using namespace kalvori3;

// Each slot gets Form1 through App().Get and shows it before checking, then reads what the form
// did from seams: the message boxes it raised and how many times the program was asked to end.
class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori3::DeclareWindows, kv::testing::DataFolder::Default) {}

private slots:
    void menuWindow()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 3"));
        QCOMPARE(f.Height(), 8700);
        QCOMPARE(f.Command1.Count(), 12);
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("&Suma repetida"));
        QCOMPARE(f.Command1[11]->Caption(), QStringLiteral("&Salir"));
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(f.Command1[i]->BackColor(), i == 11 ? kv::colors::Red : kv::colors::Green);
            QCOMPARE(f.Command1[i]->font().pointSizeF(), 12.0);
            QCOMPARE(f.Command1[i]->TabIndex, i);
        }
        // Buttons 0 and 1 share a row; the right column starts at 5500.
        QCOMPARE(f.Command1[0]->Top(), f.Command1[1]->Top());
        // Positions are checked to within one pixel's worth of twips rather than exactly, which
        // allows for the rounding between twips and screen pixels.
        QVERIFY(std::abs(f.Command1[1]->Left() - 5500) < kv::TwipsPerPixel);
        // The third button begins the next row down. Its top is compared against a fixed twip
        // value, with the same one-pixel tolerance.
        QVERIFY(std::abs(f.Command1[2]->Top() - (1332 + 133)) < kv::TwipsPerPixel);
        // Both columns fit in the window.
        QVERIFY(f.ScaleWidth() >= 10500);
    }

    void aboutBox()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        f.MnuAce->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const auto& m = seams->dialogs.messages.first();
        QCOMPARE(m.buttons, kv::mb::OKOnly);
        QCOMPARE(m.title, QStringLiteral("kalvori3"));
        // Only the shape of the About prompt is pinned: exactly two lines split on CRLF. The
        // wording is left free.
        QCOMPARE(m.prompt.split(QStringLiteral("\r\n")).size(), 2);
    }

    void lastButtonEndsTheProgram()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        f.Command1[11]->Press();
        QVERIFY(!f.IsLoaded());
        // Pressing the last button unloads Form1 and also asks the program to end, once.
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxEndsTheProgramToo()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        // Closing the window through its close box must end up where the last button does: Form1
        // unloaded and exactly one quit.
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
