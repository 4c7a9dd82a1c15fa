#include "common/exercise.h"
#include "common/testing/programtest.h"
#include "kalvori6/app.h"
#include "kalvori6/billetesymonedas.h"

#include <QTest>

using kalvori6::App;
using kalvori6::FormBilletes;

class TestBilletesYMonedas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestBilletesYMonedas() : kv::testing::ProgramTest(App) {}

private:
    // Opens on 7,35 €: the small range, then 734 / 1000 + 1 rounded.
    FormBilletes& Abre()
    {
        seams->random.Push({0.7, 0.7342});
        auto& f = App().Get<FormBilletes>();
        f.Show();
        return f;
    }
    static QString Hecho(FormBilletes& f)
    {
        f.Command1->Press();
        return f.Text2->Text();
    }
    // The shown pieces: kind, left and top of each, and whether it shows.
    static QStringList Mostradas(FormBilletes& f)
    {
        QStringList r;
        for (int i : f.Shape3.Indexes())
            if (f.Shape3[i]->Visible())
                r << QStringLiteral("%1@%2,%3").arg(f.Label3[i]->Caption().mid(2)).arg(f.Shape3[i]->Left()).arg(
                         f.Shape3[i]->Top());
        return r;
    }
    static QString En(int left, int top)
    {
        return QStringLiteral("@%1,%2").arg(kv::Tw(kv::Px(left))).arg(kv::Tw(kv::Px(top)));
    }

private slots:
    void arranque()
    {
        FormBilletes& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Billetes y monedas"));
        QCOMPARE(seams->random.seeds, std::vector<double>{kv::TimerSeed(seams->clock.now.time())});
        QCOMPARE(f.Importe, 735);
        QCOMPARE(f.Text1->Text(), QStringLiteral("7,35 €"));
        QCOMPARE(f.Text1->SelLength(), f.Text1->Text().size());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(f.Modo, 1);
        QVERIFY(f.MnuActEle->Checked() && !f.MnuActCal->Checked() && f.MnuCanMax[0]->Checked());
        QVERIFY(f.TBInstruc->Text().startsWith(QStringLiteral("Selecciona los billetes")));
        // The palette: notes in two rows, coins in a third.
        QCOMPARE(f.Shape1.Count(), 7);
        QCOMPARE(f.Shape2.Count(), 8);
        QCOMPARE(f.Label1[0]->Caption(), QStringLiteral("\r\n500 €"));
        QCOMPARE(f.Label2[7]->Caption(), QStringLiteral("\r\n1 Cts"));
        QCOMPARE(f.Shape1[0]->FillColor(), kv::OleColor(15631086));
        QCOMPARE(f.Shape1[6]->BackColor(), kv::OleColor(10025880));
        QCOMPARE(f.Shape2[3]->FillColor(), kv::OleColor(55295));
        QCOMPARE(f.Shape1[2]->Left(), kv::Tw(kv::Px(2 * 8000.0 / 3)));
        QCOMPARE(f.Shape1[4]->Left(), kv::Tw(kv::Px(2000)));
        QCOMPARE(f.Shape1[4]->Top(), kv::Tw(kv::Px(1000)));
        QCOMPARE(f.Shape2[5]->Left(), kv::Tw(kv::Px(5000)));
        QCOMPARE(f.Shape2[5]->Top(), kv::Tw(kv::Px(2000)));
        QCOMPARE(f.ValorMoneda[7], 1);
        QCOMPARE(f.NombreMoneda[2], QStringLiteral("50 Cts"));
        // No piece chosen yet.
        QCOMPARE(f.Shape3.Count(), 1);
        QVERIFY(!f.Shape3[0]->Visible() && !f.Label3[0]->Visible());
        QCOMPARE(f.TotalSeleccion, 0);
        QCOMPARE(f.Command1->BackColor(), kv::ColorHecho);
        QCOMPARE(f.Command2[0]->BackColor(), kv::ColorContinuar);
        QCOMPARE(kv::testing::TabOrder(f.Text1),
                 (QStringList{"Text1", "Command1", "Text2", "Command2(0)", "Command2(1)", "Command2(2)"}));

        // Opened again after some pieces were chosen: the palette once, no
        // piece shown, the first activity with no limit.
        f.MnuActCal->Press();
        f.MnuCanMax[2]->Press();
        QVERIFY(f.Unload());
        f.Show();
        QCOMPARE(f.Shape1.Count(), 7);
        QCOMPARE(f.Label2.Count(), 8);
        QCOMPARE(f.Shape3.Count(), 1);
        QVERIFY(!f.Shape3[0]->Visible());
        QCOMPARE(f.Modo, 1);
        QCOMPARE(f.CantidadMaxima, 0);
        QVERIFY(f.MnuActEle->Checked() && !f.MnuActCal->Checked() && f.MnuCanMax[0]->Checked());
    }

    void elegir()
    {
        FormBilletes& f = Abre();
        // A wrong first check: the box already says "Resultado incorrecto".
        QCOMPARE(Hecho(f), QStringLiteral(" Resultado incorrecto"));
        QCOMPARE(Hecho(f), QStringLiteral("Resultado incorrecto"));
        for (int i = 0; i < 3; ++i)
            f.Label1[3]->RaiseClick(); // 50 €
        QCOMPARE(Mostradas(f), (QStringList{"50 €" + En(0, 0), "50 €" + En(2005, 0), "50 €" + En(4010, 0)}));
        f.Label1_Click(3);
        QCOMPARE(Mostradas(f).last(), "50 €" + En(0, 1005));
        QCOMPARE(f.TotalSeleccion, 20000);
        // A shown piece clicked goes away.
        f.Label3[1]->RaiseClick();
        QCOMPARE(f.Shape3.Count(), 3);
        QCOMPARE(f.TotalSeleccion, 15000);
        f.Command2[1]->Press();
        QCOMPARE(f.Shape3.Count(), 1);
        QVERIFY(!f.Shape3[0]->Visible());
        // 5 €, 2 €, 20, 10 and 5 cents, in any order of clicks.
        for (int k : {12, 7, 10, 11})
            f.Label2_Click(k - 7);
        f.Label1_Click(6);
        QCOMPARE(f.TotalSeleccion, 735);
        QCOMPARE(Hecho(f), QStringLiteral("Resultado correcto"));
        QCOMPARE(Hecho(f), QStringLiteral(" Resultado correcto"));
        QCOMPARE(Mostradas(f), (QStringList{"5 €" + En(0, 0), "2 €" + En(2005, 0), "20 Cts" + En(3010, 0),
                                            "10 Cts" + En(4015, 0), "5 Cts" + En(5020, 0)}));
        // Any pieces with the right total are right.
        f.Command2[1]->Press();
        for (int i = 0; i < 7; ++i)
            f.Label2_Click(1);
        for (int k : {10, 11, 12})
            f.Label2_Click(k - 7);
        QCOMPARE(Hecho(f), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.Shape3.Count(), 10);
    }

    // The 20 € note's text reads in white on its dark blue, in the palette
    // and wherever the note is shown; the other pieces keep the button
    // text colour, also in a shown piece that held a 20 € note before.
    void textoBlancoSobreElBilleteAzul()
    {
        FormBilletes& f = Abre();
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f.Label1[i]->ForeColor(), i == 4 ? kv::colors::White : kv::colors::ButtonText);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(f.Label2[i]->ForeColor(), kv::colors::ButtonText);
        for (int i : {4, 5}) // 20 € and 10 €
            QTest::mouseClick(f.Label1[i], Qt::LeftButton);
        QCOMPARE(Mostradas(f), (QStringList{"20 €" + En(0, 0), "10 €" + En(2005, 0)}));
        QCOMPARE(f.Label3[0]->ForeColor(), kv::colors::White);
        QCOMPARE(f.Label3[1]->ForeColor(), kv::colors::ButtonText);
        // The first shown piece now a coin.
        f.Command2[1]->Press();
        QTest::mouseClick(f.Label2[7], Qt::LeftButton);
        QCOMPARE(Mostradas(f), QStringList{"1 Cts" + En(0, 0)});
        QCOMPARE(f.Label3[0]->ForeColor(), kv::colors::ButtonText);
    }

    void verSolucion()
    {
        FormBilletes& f = Abre();
        f.Command2[2]->Press();
        QCOMPARE(Mostradas(f), (QStringList{"5 €" + En(0, 0), "2 €" + En(2005, 0), "20 Cts" + En(3010, 0),
                                            "10 Cts" + En(4015, 0), "5 Cts" + En(5020, 0)}));
        QCOMPARE(Hecho(f), QStringLiteral("Resultado correcto"));
        // 1000,01 €, with no limit and the large range.
        seams->random.Push({0.2, 0.99999});
        f.Command2[0]->Press();
        QCOMPARE(f.Importe, 100000);
        QCOMPARE(f.Text1->Text(), QStringLiteral("1000 €"));
        QCOMPARE(f.Shape3.Count(), 1);
        f.Command2[2]->Press();
        QCOMPARE(Mostradas(f), (QStringList{"500 €" + En(0, 0), "500 €" + En(2672, 0)}));
    }

    void foco()
    {
        seams->random.Push({0.7, 0.7342});
        auto& f = App().Get<FormBilletes>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        f.Command2[2]->Press();
        QCOMPARE(Hecho(f), QStringLiteral("Resultado correcto"));
        QVERIFY(f.Command2[0]->HasFocus());
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        f.Command2[1]->Press();
        QCOMPARE(Hecho(f), QStringLiteral("Resultado incorrecto"));
        QVERIFY(f.Command2[0]->HasFocus());
        f.MnuActCal->Press();
        QVERIFY(f.Text1->HasFocus());
    }

    void calcular()
    {
        FormBilletes& f = Abre();
        // "&10 Cent.": 1 to 11 cents; here 0,7 * 10 + 1 = 8.
        seams->random.Push(0.7);
        f.MnuCanMax[4]->Press();
        QVERIFY(f.MnuCanMax[4]->Checked() && !f.MnuCanMax[0]->Checked());
        QCOMPARE(f.Importe, 8);
        QCOMPARE(f.Text1->Text(), QStringLiteral("0,08 €"));
        // Calcular valor: the pieces of the amount are shown, the box empty.
        seams->random.Push(0.25); // 3,5 to even: 4 cents
        f.MnuActCal->Press();
        QVERIFY(f.MnuActCal->Checked() && !f.MnuActEle->Checked());
        QCOMPARE(f.Modo, 2);
        QVERIFY(f.TBInstruc->Text().startsWith(QStringLiteral("Calcula el valor")));
        QCOMPARE(f.Importe, 4);
        QVERIFY(f.Text1->Text().isEmpty());
        QCOMPARE(Mostradas(f), (QStringList{"2 Cts" + En(0, 0), "2 Cts" + En(1005, 0)}));
        // Clicks change nothing here.
        f.Label1_Click(0);
        f.Label2[7]->RaiseClick();
        f.Label3_Click(0);
        QCOMPARE(f.TotalSeleccion, 4);
        QCOMPARE(f.Shape3.Count(), 2);
        // A wrong answer, then the solution: the exercise's pieces, and the
        // wrong value is still wrong.
        f.Text1->SetText(QStringLiteral("0,05"));
        QCOMPARE(Hecho(f), QStringLiteral(" Resultado incorrecto"));
        f.Command2[2]->Press();
        QCOMPARE(f.TotalSeleccion, 4);
        QCOMPARE(f.Importe, 4);
        QCOMPARE(Hecho(f), QStringLiteral("Resultado incorrecto"));
        f.Text1->SetText(QStringLiteral("0.04"));
        QCOMPARE(Hecho(f), QStringLiteral("Resultado correcto"));
        // After "&Borrar" nothing is shown and 0 is right, or no number.
        f.Command2[1]->Press();
        f.Text1->SetText(QStringLiteral("0"));
        QCOMPARE(Hecho(f), QStringLiteral(" Resultado correcto"));
        f.Text1->SetText(QStringLiteral("nada"));
        QCOMPARE(Hecho(f), QStringLiteral("Resultado correcto"));
        // A value whose cents do not fit is wrong.
        f.Text1->SetText(QStringLiteral("99999999999"));
        QCOMPARE(Hecho(f), QStringLiteral("Resultado incorrecto"));
        // Back to choosing.
        seams->random.Push(0.0);
        f.MnuActEle->Press();
        QCOMPARE(f.Modo, 1);
        QCOMPARE(f.Text1->Text(), QStringLiteral("0,01 €"));
    }
};

QTEST_MAIN(TestBilletesYMonedas)
#include "test_billetesymonedas.moc"
