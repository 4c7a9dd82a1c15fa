// kalvori3's main menu: layout, colours, About box and program end.

#include "common/testing/testkit.h"
#include "kalvori3/app.h"
#include "kalvori3/menuprincipal.h"
#include "kalvori3/tablasdemultiplicar.h"

#include <QTest>

using namespace kalvori3;

class TestForm1 : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;

private slots:
    void init()
    {
        seams = std::make_unique<kv::testing::ProgramSeams>(App());
    }
    void cleanup()
    {
        seams.reset();
    }

    void twoColumnLayout_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("h");
        QTest::newRow("12 buttons, 6 rows") << 12 << 1332.0; // 7995 / 6 = 1332.5, halves to even
        QTest::newRow("13 buttons, 7 rows") << 13 << 1142.0;
    }
    void twoColumnLayout()
    {
        QFETCH(int, n);
        QFETCH(double, h);
        const auto l = kv::DosColumnasPorFilas(8700 - kv::FrameHeightTwips - kv::MenuBarTwips, n);
        QCOMPARE(int(l.size()), n);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(l[i].Left, i % 2 ? 5500.0 : 500.0);
            QCOMPARE(l[i].Top, (i / 2) * h + h / 10);
            QCOMPARE(l[i].Height, 0.8 * h);
            QCOMPARE(l[i].Width, 5000.0);
        }
        if (n % 2)
            QCOMPARE(l[n - 1].Left, 500.0); // the odd last button stands alone on the left
    }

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
        QVERIFY(std::abs(f.Command1[1]->Left() - 5500) < kv::TwipsPerPixel);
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
        QCOMPARE(m.prompt.split(QStringLiteral("\r\n")).size(), 2);
    }

    void buttonsOpenTheirActivity_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closedByLast"); // in the last button's close order
        QTest::newRow("&Suma repetida") << 0 << "Form4" << true;
        QTest::newRow("&Tablas de multiplicar") << 1 << "Form2" << true;
        QTest::newRow("T&ablas rápidas") << 2 << "Form8" << true;
        QTest::newRow("&Completa el hueco") << 3 << "FrmMultHuecos" << false;
        QTest::newRow("&Múltiplos y divisores") << 4 << "FrmMultidivi" << false;
        QTest::newRow("&Multiplicaciones") << 5 << "Form3" << true;
        QTest::newRow("&Divisiones") << 6 << "Form6" << true;
        QTest::newRow("&Operaciones combinadas") << 8 << "FRMCombi" << false;
        QTest::newRow("&Lluvia de números") << 9 << "Form5" << true;
    }
    void buttonsOpenTheirActivity()
    {
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(bool, closedByLast);
        DeclareWindows();
        Form1& f = App().Get<Form1>();
        f.Show();
        f.Command1[index]->Press();
        QCOMPARE(seams->modalShown, QStringList{window});
        kv::Form* activity = App().WindowByName(window);
        QVERIFY(activity && activity->IsLoaded() && activity->IsModal());
        // The last button closes it with the menu (the others are closed by
        // the pupil first: they are modal).
        if (!closedByLast)
            activity->Unload();
        f.Command1[11]->Press();
        QVERIFY(!activity->IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void lastButtonEndsTheProgram()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        f.Command1[11]->Press();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxClosesTheTablesWindow()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        f.Command1[1]->Press();
        QVERIFY(App().Get<Form2>().IsLoaded());
        f.window()->close();
        QVERIFY(!App().Get<Form2>().IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxEndsTheProgramToo()
    {
        Form1& f = App().Get<Form1>();
        f.Show();
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
