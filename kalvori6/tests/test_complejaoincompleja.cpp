/*
 * Drives the "Compleja o incompleja" form through the program's test harness. Each slot queues
 * random draws, opens the form and checks its controls or verdicts. Abre fixes the drawn length,
 * so later checks can count on 123400 mm asked in metres. Hecho types an answer, presses the check
 * button and returns the verdict. The slots cover the initial layout, which answers are accepted
 * in which unit, and the buttons and menu items that draw a new length.
 */
#include "common/testing/programtest.h"
#include "kalvori6/app.h"
#include "kalvori6/complejaoincompleja.h"

#include <QTest>

using kalvori6::App;
using kalvori6::FormComplej;

class TestComplejaOIncompleja : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    // Passes the program's App function to the harness, so App().Get in each slot reaches this
    // program's forms.
    TestComplejaOIncompleja() : kv::testing::ProgramTest(App) {}

private:
    // 123400 mm asked in metres.
    FormComplej& Abre()
    {
        // The values must be queued before Get and Show, because the form has drawn its length by
        // the time Show returns. arranque reads the result back as Milimetros 123400 and
        // EscalaPedida 3.
        seams->random.Push({0.1233, 0, 0.45});
        auto& f = App().Get<FormComplej>();
        f.Show();
        return f;
    }
    // Answers as the pupil would. The text goes into Text2, Command1 judges it, and the verdict is
    // read from TbComprobación. The verdict stays there until the next check, which respuestas
    // relies on after pressing Enter.
    static QString Hecho(FormComplej& f, const QString& respuesta)
    {
        f.Text2->SetText(respuesta);
        f.Command1->Press();
        return f.TbComprobación->Text();
    }

private slots:
    void arranque()
    {
        FormComplej& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Compleja o incompleja"));
        QCOMPARE(f.ScaleWidth(), 7080);
        // The generator is seeded exactly once, from the harness clock through kv::TimerSeed. A
        // second seeding would show as a second element.
        QCOMPARE(seams->random.seeds, std::vector<double>{kv::TimerSeed(seams->clock.now.time())});
        QCOMPARE(f.Milimetros, 123400);
        QCOMPARE(f.EscalaPedida, 3);
        QStringList cifras, cabeceras, entradas;
        // The digits 0,1,2,3,4,0,0 under KMs…MMs spell 0 km 1 hm 2 dam 3 m 4 dm 0 cm 0 mm, which
        // is 123.4 m or 123400 mm.
        for (int i = 0; i < 7; ++i) {
            cifras << f.Text1[i]->Text();
            cabeceras << f.Label1[i]->Caption();
            entradas << f.Combo1->List(i);
        }
        QCOMPARE(cifras, (QStringList{"0", "1", "2", "3", "4", "0", "0"}));
        QCOMPARE(cabeceras, (QStringList{"KMs", "HMs", "DAM", "Mts", "DMs", "CMs", "MMs"}));
        QCOMPARE(entradas, (QStringList{" Km", " Hm", " Dam", " M", " Dm", " Cm", " Mm"}));
        QCOMPARE(f.Combo1->ListCount(), 7);
        // Index 3 is " M", the unit that EscalaPedida 3 asks for.
        QCOMPARE(f.Combo1->ListIndex(), 3);
        QCOMPARE(f.Text1[0]->MaxLength(), 0);
        // Text1[0] has MaxLength 0 (no limit), while Text1[1] takes a single digit.
        QCOMPARE(f.Text1[1]->MaxLength(), 1);
        QCOMPARE(f.Text2->Alignment(), int(kv::AlignRight));
        QVERIFY(f.TbComprobación->Locked());
        QCOMPARE(f.TbComprobación->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&VerSolución"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::ButtonFace);
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Expresa la medida en forma incompleja"));
        QVERIFY(f.MnuOpcFor[0]->Checked() && !f.MnuOpcFor[1]->Checked());
        QCOMPARE(kv::testing::TabOrder(f.Text2).mid(0, 8),
                 (QStringList{"Text2", "Combo1", "Command1", "TbComprobación", "Command2(1)", "Command2(0)",
                              "Command2(2)", "Text1(0)"}));
    }

    void respuestas()
    {
        FormComplej& f = Abre();
        // 123.4 m is accepted with either a decimal comma or a decimal point.
        QCOMPARE(Hecho(f, QStringLiteral("123,4")), QStringLiteral("Respuesta correcta"));
        QCOMPARE(Hecho(f, QStringLiteral("123.4")), QStringLiteral("Respuesta correcta"));
        // The rejected inputs are: empty, not numeric, very long, overflowing, and 0,1234, which
        // is the right length in km while metres are selected.
        for (const char* mal : {"", "abc", "99999999999", "1e400", "0,1234"})
            QCOMPARE(Hecho(f, QString::fromLatin1(mal)), QStringLiteral("Respuesta incorrecta"));
        // The unit selected now is the one checked.
        f.Combo1->SetListIndex(0);
        // With index 0 (" Km") selected, 0,1234 becomes right, so the answer is converted through
        // the selected unit.
        QCOMPARE(Hecho(f, QStringLiteral("0,1234")), QStringLiteral("Respuesta correcta"));
        f.Combo1->SetListIndex(6);
        // Index 6 is millimetres, where the same length is the integer 123400.
        QCOMPARE(Hecho(f, QStringLiteral("123400")), QStringLiteral("Respuesta correcta"));
        // The solution is in the unit asked for, selected again.
        f.Command2[2]->Press();
        // The shown solution uses a decimal comma, and sending it back through Hecho is judged
        // right.
        QCOMPARE(f.Text2->Text(), QStringLiteral("123,4"));
        QCOMPARE(f.Combo1->ListIndex(), 3);
        QCOMPARE(Hecho(f, f.Text2->Text()), QStringLiteral("Respuesta correcta"));
        // Enter checks nothing.
        f.Text2->SetText(QStringLiteral("1"));
        // The earlier verdict is left untouched, so Enter does not judge the "1".
        kv::testing::PressKey(f.Text2, Qt::Key_Return);
        QCOMPARE(f.TbComprobación->Text(), QStringLiteral("Respuesta correcta"));
    }

    void botones()
    {
        seams->random.Push({0.1233, 0, 0.45});
        auto& f = App().Get<FormComplej>();
        // Real activation is needed for the HasFocus checks below.
        QVERIFY(kv::testing::ShowAndActivate(f));
        QCOMPARE(Hecho(f, QStringLiteral("123,4")), QStringLiteral("Respuesta correcta"));
        QVERIFY(f.Command2[0]->HasFocus());
        f.Text2->SetText(QStringLiteral("5"));
        // Command2[1] clears Text2 and focuses it but keeps the verdict and the length; the
        // hectometre box Text1[1] still shows 1.
        f.Command2[1]->Press();
        QVERIFY(f.Text2->Text().isEmpty() && f.Text2->HasFocus());
        QCOMPARE(f.TbComprobación->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text1[1]->Text(), QStringLiteral("1"));
        // x = 5, d = 5 (tens of mm), millimetres.
        seams->random.Push({0.0004, 0.5, 0.9});
        // Command2[0] draws a new length, clears the verdict and focuses Text2. The 50 mm shows as
        // 5 in the centimetre box Text1[5], asked in mm (index 6).
        f.Command2[0]->Press();
        QVERIFY(f.TbComprobación->Text().isEmpty() && f.Text2->HasFocus());
        QCOMPARE(f.Milimetros, 50);
        QCOMPARE(f.Combo1->ListIndex(), 6);
        QCOMPARE(f.Text1[5]->Text(), QStringLiteral("5"));
        // Either menu item draws a new length and checks only itself.
        seams->random.Push({0.0004, 0.1, 0.0});
        f.MnuOpcFor[1]->Press();
        QVERIFY(!f.MnuOpcFor[0]->Checked() && f.MnuOpcFor[1]->Checked());
        // 500 mm asked in km (EscalaPedida 0) is 0.5 m, or 0,0005 km.
        QCOMPARE(f.Milimetros, 500);
        QCOMPARE(f.EscalaPedida, 0);
        QCOMPARE(Hecho(f, QStringLiteral("0,0005")), QStringLiteral("Respuesta correcta"));
    }
};

QTEST_MAIN(TestComplejaOIncompleja)
#include "test_complejaoincompleja.moc"
