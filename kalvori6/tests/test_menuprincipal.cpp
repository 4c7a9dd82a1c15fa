/*
 * Checks the main menu Form1 under MainMenuTest, which also receives the program's window
 * declarations. The tests cover its button layout and how each entry opens, what the last button
 * and the close box each end, and that modeless windows open only once. ClosingProbe is a second
 * window whose fate shows whether the program ended. seams->quits counts quit requests, and
 * seams->modalShown records each window shown modally.
 */
#include "common/mainmenu.h"
#include "common/testing/programtest.h"
#include "kalvori6/app.h"
#include "kalvori6/billetesymonedas.h"
#include "kalvori6/complejaoincompleja.h"
#include "kalvori6/menuprincipal.h"
#include "kalvori6/problemas.h"

#include <QTest>

using kalvori6::App;
using kalvori6::Form1;

class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori6::DeclareWindows) {}

private slots:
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
        // Modes are compared for the first six buttons only; Salir is skipped by the i < 6 test.
        const QList<int> modos = {kv::Modal, kv::Modal, kv::Modeless, kv::Modeless, kv::Modeless, kv::Modal};
        QCOMPARE(f.Command1.Count(), 7);
        const int top0 = 1013, h = 513;
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(f.Command1[i]->Caption(), captions[i]);
            // Top is 1013 + 2·i·513 passed through kv::Px and kv::Tw; for i = 2 that is 1013 +
            // 2052 = 3065.
            QCOMPARE(f.Command1[i]->Top(), kv::Tw(kv::Px(top0 + 2 * i * h)));
            // Widened in place: every caption shows in the buttons' own face
            // (everyCaptionShowsWhole).
            QCOMPARE(f.Command1[i]->Left(), kv::Tw(kv::Px(1000)));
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

        // UBound is the last index, the Salir button.
        f.Command1[f.Command1.UBound()]->Press();

        QVERIFY(!f.IsLoaded());
        // Salir unloads the menu and asks once to quit.
        QCOMPARE(seams->quits, 1);
    }

    void closeBoxUnloadsOnlyTheMenu()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        // Unlike Salir, the close box unloads the menu but leaves the probe loaded and asks for no
        // quit.
        f.window()->close();

        QVERIFY(!f.IsLoaded());
        QVERIFY(vigia.IsLoaded());
        QCOMPARE(seams->quits, 0);
        // The probe is still loaded here, so it is unloaded explicitly.
        QVERIFY(vigia.Unload());
    }

    void modelessWindowsOpenOnceAndEndWithSalir()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // Each modeless button is pressed twice. Four loaded forms (the menu and three windows)
        // show that the second press opens no second copy.
        for (int i : {3, 3, 2, 2, 4, 4})
            f.Command1[i]->Press();
        auto* problemas = App().Find<kalvori6::Form4>();
        auto* compleja = App().Find<kalvori6::FormComplej>();
        QVERIFY(problemas && problemas->IsLoaded() && problemas->Visible());
        QVERIFY(compleja && compleja->IsLoaded() && compleja->Visible());
        auto* billetes = App().Find<kalvori6::FormBilletes>();
        QVERIFY(billetes && billetes->IsLoaded() && billetes->Visible());
        QCOMPARE(App().LoadedForms().size(), 4);
        // Nothing here was shown modally.
        QVERIFY(seams->modalShown.isEmpty());

        // Salir unloads Form4 and FormComplej and ends the program.
        f.Command1[f.Command1.UBound()]->Press();
        QVERIFY(!problemas->IsLoaded());
        QVERIFY(!compleja->IsLoaded());
        // The notes and coins window is not unloaded: it ends with the program.
        QVERIFY(App().Ended());
        QVERIFY(!billetes->Visible());
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void clockOpensModally()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // Button 5, El reloj, shows Form5 modally.
        f.Command1[5]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form5")});
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
