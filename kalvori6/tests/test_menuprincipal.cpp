#include "common/mainmenu.h"
#include "common/testing/testkit.h"
#include "kalvori6/app.h"
#include "kalvori6/menuprincipal.h"

#include <QTemporaryDir>
#include <QTest>

using kalvori6::App;
using kalvori6::Form1;

class TestForm1 : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;
    QTemporaryDir dir;

private slots:
    void init()
    {
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), dir.path());
    }
    void cleanup()
    {
        seams.reset();
    }

    void everyCaptionShowsWhole()
    {
        kalvori6::DeclareWindows();
        QCOMPARE(kv::testing::CutCaptions(App()), QStringList());
    }

    void openingTable()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 6"));
        QCOMPARE(f.MnuAce->Caption(), QStringLiteral("Acerca de..."));
        QCOMPARE(f.Height(), 8700);
        const QStringList captions = {QStringLiteral("&Abreviaturas"),         QStringLiteral("&Conversión de medidas"),
                                      QStringLiteral("&Compleja o incompleja"), QStringLiteral("&Problemas"),
                                      QStringLiteral("&billetes y monedas"),    QStringLiteral("&El reloj"),
                                      QStringLiteral("&Salir")};
        const QList<int> modos = {kv::Modal, kv::Modal, kv::Modeless, kv::Modeless, kv::Modeless, kv::Modal};
        QCOMPARE(f.Command1.Count(), 7);
        const int top0 = 1013, h = 513;
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(f.Command1[i]->Caption(), captions[i]);
            QCOMPARE(f.Command1[i]->Top(), kv::Tw(kv::Px(top0 + 2 * i * h)));
            if (i < 6)
                QCOMPARE(Form1::Tabla().botones[std::size_t(i)].modo, modos[i]);
        }
    }

    void lastButtonUnloadsThenEnds()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        f.Command1[f.Command1.UBound()]->Press();

        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxUnloadsOnlyTheMenu()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        f.window()->close();

        QVERIFY(!f.IsLoaded());
        QVERIFY(vigia.IsLoaded());
        QCOMPARE(seams->quits, 0);
        QVERIFY(vigia.Unload());
    }

    void pendingButtonsOpenNothing()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        for (int i : {2, 3, 4})
            f.Command1[i]->Press();
        QVERIFY(seams->modalShown.isEmpty());
        QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&f});
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
