// "APROXIMACIONES" (Form5): the draw by place, the check with grouped
// answers, the "&Continuar" rule, the solution, and a value too large to
// read.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/aproximaciones.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form5;
using kv::testing::RndParaCifras;

class TestAproximaciones : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestAproximaciones() : kv::testing::ProgramTest(App) {}

private:
    // The window opened on 347, to the tens.
    Form5& Abre()
    {
        // The pushed random values make the opening draw come out as 347.
        seams->random.Push(RndParaCifras(347, 3));
        auto& f = App().Get<Form5>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }
    // Rounds to the place of item `index` with `numero` drawn.
    void Lugar(Form5& f, int index, double numero)
    {
        // The values are built for index + 3, the count this helper pairs with item index.
        // Pressing the item draws, and Numero must then equal numero.
        seams->random.Push(RndParaCifras(numero, index + 3));
        f.MnuOpcAprLis[index]->Press();
        QCOMPARE(f.Numero, numero);
    }

private slots:
    void opensOnTheTens()
    {
        Form5& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("APROXIMACIONES"));
        // The window seeds the generator once as it opens, and the seam records that seed.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la aproximación de este número a las decenas"));
        QCOMPARE(f.Text1->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Text1->ForeColor(), kv::colors::HighlightText);
        QCOMPARE(f.Text2->Text(), QStringLiteral("347"));
        // The whole of "347" is selected.
        QCOMPARE(f.Text2->SelLength(), 3);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Mnuopcapr->Caption(), QStringLiteral("&Aproximar a:"));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));
        QVERIFY(f.MnuOpcAprLis[0]->Checked());
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
    }

    void check_data()
    {
        QTest::addColumn<int>("lugar");
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("347: 350") << 0 << 347.0 << "350" << true;
        QTest::newRow("347: 340") << 0 << 347.0 << "340" << false;
        // Place 2 is the thousands: 8764 rounds to 9000. The answer is also accepted when written
        // with "." as the group mark.
        QTest::newRow("8 764: 9000") << 2 << 8764.0 << "9000" << true;
        QTest::newRow("8 764: 9.000") << 2 << 8764.0 << "9.000" << true;
        QTest::newRow("8 764: 8.000") << 2 << 8764.0 << "8.000" << false;
        // 37 to the hundreds rounds to 0, and an empty answer is taken as 0 too.
        QTest::newRow("37 to the hundreds: 0") << 1 << 37.0 << "0" << true;
        QTest::newRow("37 to the hundreds: empty") << 1 << 37.0 << "" << true;
        QTest::newRow("37 to the hundreds: 100") << 1 << 37.0 << "100" << false;
        // 25001 is over 25000, so to the tens of thousands it rounds up to 30000.
        QTest::newRow("25 001: 30.000") << 3 << 25001.0 << "30.000" << true;
    }
    void check()
    {
        QFETCH(int, lugar);
        QFETCH(double, numero);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        Form5& f = Abre();
        Lugar(f, lugar, numero);
        // Choosing a place leaves the focus in the answer box.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3));
        f.Text3->SetText(respuesta);
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        // Judging leaves the answer as typed and selects the whole verdict.
        QCOMPARE(f.Text3->Text(), respuesta);
        QCOMPARE(f.Text4->Text(), correcta ? QStringLiteral("Valor correcto") : QStringLiteral("Valor incorrecto"));
        QCOMPARE(f.Text4->SelLength(), f.Text4->Text().size());
        QCOMPARE(f.Command2[0]->Enabled(), correcta);
        // A right answer enables "&Continuar" and moves the focus to it; a wrong one keeps the
        // focus in the answer box.
        QCOMPARE(f.ActiveControl(), correcta ? static_cast<kv::Control*>(f.Command2[0]) : f.Text3.data());
    }

    void placesAndTheirTexts()
    {
        Form5& f = Abre();
        const QStringList lugares = {"decenas", "centenas", "unidades de millar", "decenas de millar"};
        const QStringList items = {"Las &decenas", "Las &centenas", "Las &unidades de millar",
                                   "Las d&ecenas de millar"};
        const QList<double> numeros = {12, 1251, 8764, 25001};
        // Going from the last place down leaves the window on the tens, with 12 shown at the end.
        // Each time, only the chosen item is checked.
        for (int i = 3; i >= 0; --i) {
            Lugar(f, i, numeros[i]);
            QCOMPARE(f.Orden, i + 1);
            QCOMPARE(f.MnuOpcAprLis[i]->Caption(), items[i]);
            QCOMPARE(f.Text1->Text(), QStringLiteral("Realiza la aproximación de este número a las ") + lugares[i]);
            for (int j = 0; j < 4; ++j)
                QCOMPARE(f.MnuOpcAprLis[j]->Checked(), i == j);
        }
        QCOMPARE(f.Text2->Text(), QStringLiteral("12"));
    }

    void continuarWaitsForARightAnswerOrTheSolution()
    {
        Form5& f = Abre();
        Lugar(f, 2, 8764);
        f.Text3->SetText(QStringLiteral("8000"));
        // Each press on a wrong answer counts an exercise and an error, and "&Continuar" stays
        // off.
        f.Command1->Press();
        f.Command1->Press();
        QVERIFY(!f.Command2[0]->Enabled());
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        // The solution writes 9000 and enables "&Continuar". A check made after it says right but
        // counts nothing.
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("9000"));
        QVERIFY(f.Command2[0]->Enabled());
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Valor correcto"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        // A wrong answer, then a new number from the menu.
        f.Text3->SetText(QStringLiteral("1"));
        f.Command1->Press();
        QVERIFY(!f.Command2[0]->Enabled());
        // Choosing a place from the menu enables "&Continuar" again, even after a wrong answer.
        Lugar(f, 0, 347);
        QVERIFY(f.Command2[0]->Enabled());
        seams->random.Push(RndParaCifras(12, 3));
        f.Command2[0]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("12"));
        QCOMPARE(f.Text3->Text(), QString());
        f.Text3->SetText(QStringLiteral("10"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        // "&borrar" empties the answer box and puts the focus back in it.
        f.Command2[1]->Press();
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3));
    }

    void tooLargeANumber()
    {
        Form5& f = Abre();
        // 1e999 is beyond the range of a double. It gives one message, an emptied box, no verdict
        // and nothing counted.
        f.Text3->SetText(QStringLiteral("1e999"));
        f.Command1->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("El valor introducido no es válido."));
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text4->Text(), QString());
        QVERIFY(f.Command2[0]->Enabled());
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Contador.NumEjercicios(), 0);
    }

    void reopenedWindowStartsAfresh()
    {
        Form5& f = Abre();
        Lugar(f, 3, 25001);
        f.Text3->SetText(QStringLiteral("1"));
        f.Command1->Press();
        // Salir unloads the window. Showing it again loads it afresh on the tens, with the counter
        // at zero.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        seams->random.Push(RndParaCifras(347, 3));
        kv::testing::ShowAndActivate(f, kv::Modal);
        QCOMPARE(f.Orden, 1);
        QCOMPARE(f.Text2->Text(), QStringLiteral("347"));
        QVERIFY(f.MnuOpcAprLis[0]->Checked() && !f.MnuOpcAprLis[3]->Checked());
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QCOMPARE(f.Contador.NumErrores(), 0);
    }
};

QTEST_MAIN(TestAproximaciones)
#include "test_aproximaciones.moc"
