// The greatest and smallest number window (Form6): a round as drawn, wrong
// and right clicks, and the counts that outlive the window.

#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/mayorymenor.h"

#include <QTest>

using kalvori5::App;
using kalvori5::Form6;

namespace {

// Digits 1, 2, 9, 4 with repeats and empty positions in between.
const QList<double> kCifras = {0.0, 0.0, 0.85, 0.95, 0.1, 0.75, 0.3};

// Queues the seven digit draws in kCifras first and then r, the draw that chooses between MAYOR
// and MENOR.
void Ronda(kv::testing::ProgramSeams& seams, double r)
{
    for (double v : kCifras)
        seams.random.Push(v);
    seams.random.Push(r);
}

// Captions of the six number buttons, in index order.
QStringList Captions(const Form6& f)
{
    QStringList c;
    for (int i = 0; i < 6; ++i)
        c << f.CbNúmero[i]->Caption();
    return c;
}

} // namespace

class TestMayorMenor : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestMayorMenor() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private slots:
    void roundAsDrawn_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("instruccion");
        QTest::addColumn<int>("indice");
        QTest::newRow("MAYOR") << 0.1 << "Pulsa sobre el número MAYOR" << 3;
        QTest::newRow("MENOR") << 0.7 << "Pulsa sobre el número MENOR" << 1;
    }
    void roundAsDrawn()
    {
        QFETCH(double, r);
        QFETCH(QString, instruccion);
        QFETCH(int, indice);
        Ronda(*seams, r);
        Form6& f = App().Get<Form6>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));

        // Exactly one seed is recorded, 11 × 21 × 31 = 7161.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.Caption(), QStringLiteral("MAYOR Y MENOR"));
        QCOMPARE(f.Text1->Text(), instruccion);
        // From these captions, 1,942 at index 3 is the greatest and 1,249 at index 1 the smallest,
        // which match the indices expected for MAYOR and MENOR.
        QCOMPARE(Captions(f), (QStringList{"1,294", "1,249", "1,924", "1,942", "1,429", "1,492"}));
        QCOMPARE(f.IndiceCorrecto, indice);
        // The text before any click has two spaces after the semicolon, while the text after a
        // click has three.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Aciertos: 0;  Errores: 0."));
        QCOMPARE(f.Text3->Text(), QString());
        for (int i = 0; i < 6; ++i) {
            kv::CommandButton* b = f.CbNúmero[i];
            QCOMPARE(b->BackColor(), kv::OleColor(0x004080FF));
            QCOMPARE(b->Style(), 1);
            QVERIFY(b->Font().bold());
            QCOMPARE(b->Font().pointSizeF(), 15.0);
            // Three columns of two.
            QCOMPARE(b->Left(), kv::Tw(kv::Px(100 + 2000 * (i / 2))));
            QCOMPARE(b->Top(), kv::Tw(kv::Px(1000 + 1000 * (i % 2))));
        }
    }

    void wrongNumbersDisappear()
    {
        Ronda(*seams, 0.1); // MAYOR: button 3
        Form6& f = App().Get<Form6>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        for (int i : {0, 1, 2, 4, 5}) {
            f.CbNúmero[i]->Press();
            QCOMPARE(f.Text3->Text(), QStringLiteral("ERROR"));
            QVERIFY(!f.CbNúmero[i]->Visible());
            QVERIFY(!f.CbNúmero[i]->Enabled());
        }
        QCOMPARE(f.Text2->Text(), QStringLiteral("Aciertos: 0;   Errores: 5."));
        QVERIFY(f.CbNúmero[3]->Visible());

        // The draws for the next round are queued before the right click, because that click deals
        // a new round, here MENOR with index 1.
        Ronda(*seams, 0.7); // then MENOR
        f.CbNúmero[3]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("CORRECTO"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Aciertos: 1;   Errores: 5."));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Pulsa sobre el número MENOR"));
        QCOMPARE(f.IndiceCorrecto, 1);
        for (int i = 0; i < 6; ++i)
            QVERIFY(f.CbNúmero[i]->Visible() && f.CbNúmero[i]->Enabled());
        // The focus goes to the first number.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.CbNúmero[0]));
    }

    // The right column of numbers and the counter box, which spans the
    // window, lie whole inside the client area, borders included.
    void controlsLieInsideTheWindow()
    {
        Ronda(*seams, 0.1);
        Form6& f = App().Get<Form6>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // Each control's widget rectangle must fit inside the client rectangle, and a failure
        // names the control and its index.
        const QRect cliente = f.client()->rect();
        for (kv::Control* c : f.Controls())
            QVERIFY2(cliente.contains(c->widget()->geometry()),
                     qPrintable(QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index)));
    }

    void countsOutliveTheWindow()
    {
        Ronda(*seams, 0.1);
        Form6& f = App().Get<Form6>();
        f.Show(kv::Modal);
        f.CbNúmero[0]->Press();
        f.CbNúmero[1]->Press();
        f.CbNúmero[3]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Aciertos: 1;   Errores: 2."));

        // Before unloading there were 1 right and 2 wrong. After the window is shown again, button
        // 5 is wrong in a MAYOR round whose answer is button 3, so the counts become 1 and 3.
        f.Unload();
        Ronda(*seams, 0.1);
        f.Show(kv::Modal);
        // The design text until the next click; the counts carry on.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Aciertos: 0;  Errores: 0."));
        QCOMPARE(f.Text3->Text(), QString());
        f.CbNúmero[5]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Aciertos: 1;   Errores: 3."));
    }
};

QTEST_MAIN(TestMayorMenor)
#include "test_mayorymenor.moc"
