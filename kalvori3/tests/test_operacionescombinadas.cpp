// "&Operaciones combinadas" (FRMCombi): the expression on screen and in the
// scratch box, the verdicts, and what "&Continuar" leaves in place.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/operacionescombinadas.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::FRMCombi;

// Operands and operators are queued in seams->random before FRMCombi is shown, so the expression
// and its result are known in advance.
class TestOperacionesCombinadas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestOperacionesCombinadas() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // All operand draws are queued before the operator draws, in list order; the operators index
    // Signos, where entries 1 to 4 are " + ", " - ", " x " and " ÷ ".
    void Guion(std::initializer_list<int> operandos, std::initializer_list<int> operadores)
    {
        for (int x : operandos)
            seams->random.Push(kv::testing::RndPara(x, 8, 2));
        for (int op : operadores)
            seams->random.Push(kv::testing::RndPara(op, 4, 1));
    }

private slots:
    void ejercicioYVeredictos()
    {
        // Operators 2, 3, 4 give " - ", " x ", " ÷ "; the expression (7 - 2) + 6 x 3 - 24 ÷ 8
        // works out as 5 + 18 - 3 = 20, the value Resultado reports.
        Guion({2, 7, 6, 3, 3, 8}, {2, 3, 4});
        FRMCombi& f = App().Get<FRMCombi>();
        f.Show(kv::Modal);
        QCOMPARE(f.Caption(), QStringLiteral("Operaciones combinadas "));
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30});
        // Only entries 1 to 4 are compared; entry 0 is not used by the operator draws.
        QCOMPARE(f.Signos.mid(1), (QStringList{" + ", " - ", " x ", QString::fromUtf8(" ÷ ")}));
        const QString texto = QString::fromUtf8("(7 - 2) + 6 x 3 - 24 ÷ 8");
        QCOMPARE(f.TBOperación->Text(), texto);
        QCOMPARE(f.TBCálculos->Text(), texto);
        QCOMPARE(f.Resultado(), 20);
        QCOMPARE(f.TBOperación->ToolTipText(), QStringLiteral("Operación a realizar"));
        QCOMPARE(f.TBCálculos->ToolTipText(), QStringLiteral("Haga aquí sus cálculos"));
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver Solución"));
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        QVERIFY(!f.TBCálculos->Locked());

        // The form was shown without being activated; the access-key and focus checks need it
        // active.
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // The label's access key leads to the answer box.
        kv::testing::PressKey(f.TBInfo, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBResultado));
        f.TBResultado->SetText(QStringLiteral("21"));
        // 21 is one off and judged wrong; 20 matches Resultado and is judged right.
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));
        f.TBResultado->SetText(QStringLiteral("20"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        // Nothing counted, the focus unmoved.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBResultado));

        // "&Continuar": a new expression in both boxes; the scratch work is
        // replaced, the answer and the verdict stay.
        f.TBCálculos->SetText(QStringLiteral("5 + 18 - 3"));
        // Operators 2, 3, 1 give " - ", " x ", " + "; the new expression (5 - 5) + 9 x 9 - (2 + 3)
        // is 0 + 81 - 5 = 76.
        Guion({5, 5, 9, 9, 2, 3}, {2, 3, 1});
        f.Command2[0]->Press();
        QCOMPARE(f.TBOperación->Text(), QStringLiteral("(5 - 5) + 9 x 9 - (2 + 3)"));
        QCOMPARE(f.TBCálculos->Text(), f.TBOperación->Text());
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("20"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));

        // "&Ver Solución" writes 76, the result of the new expression, and Command2[1] then clears
        // the answer box.
        f.Command2[2]->Press();
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("76"));
        f.Command2[1]->Press();
        QCOMPARE(f.TBResultado->Text(), QString());
    }
};

QTEST_MAIN(TestOperacionesCombinadas)
#include "test_operacionescombinadas.moc"
