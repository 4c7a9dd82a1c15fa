// kalvori5's "Coloca y suma" (FormColoSuma, decimals) worked through the
// window: the line of addends, the rows' lengths, the comma typed like a
// digit, the check with the decimal reader and the solution with the commas
// in one column. The load, menus, Delete keys and verdicts are the shared
// window's, tested with kalvori2's.

#include "common/testing/programtest.h"
#include "kalvori5/app.h"
#include "kalvori5/colocaysuma.h"
#include "kalvori5/menuprincipal.h"

#include <QMenu>
#include <QTest>

using kalvori5::App;
using kalvori5::FormColoSuma;
using kv::testing::TypeText;

namespace {

// The Rnd value that Int(Rnd * k) turns into i.
double Rnd(int i, int k)
{
    return (i + 0.5) / k;
}

QStringList Visibles(const kv::ControlArray<kv::TextBox>& filas)
{
    QStringList r;
    for (int i : filas.Indexes())
        if (filas[i]->Visible())
            r << filas[i]->Text();
    return r;
}

} // namespace

class TestColocaYSuma5 : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestColocaYSuma5() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    void Pon(std::initializer_list<double> valores)
    {
        for (double v : valores)
            seams->random.Push(v);
    }

private slots:
    void menuOpensIt()
    {
        kalvori5::Form1& menu = App().Get<kalvori5::Form1>();
        menu.Show();
        menu.Command1[6]->Press();
        QCOMPARE(seams->modalShown, QStringList{"FormColoSuma"});
        QVERIFY(App().Get<FormColoSuma>().IsLoaded());
        QCOMPARE(App().Get<FormColoSuma>().Caption(), QStringLiteral("COLOCA Y SUMA"));
    }

    void decimales()
    {
        FormColoSuma& f = App().Get<FormColoSuma>();
        kv::testing::ShowAndActivate(f, kv::Modal);

        // Three digits, three addends: 123 / 10, 5 / 10 and 123 / 10^0.
        Pon({Rnd(2, 3), Rnd(122, 1000), Rnd(1, 3), Rnd(0, 3), Rnd(4, 10), Rnd(2, 3), Rnd(122, 1000), Rnd(0, 3)});
        f.MnuOpcSumLis[1]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(f.TBDatos->Text(), QStringLiteral("12,3 + 0,5 + 123"));
        QCOMPARE(f.Total, 135.8);
        QCOMPARE(Visibles(f.TbSumando), QStringList(3, "        "));
        QCOMPARE(f.TbSumando[0]->MaxLength(), 8);
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("       "));

        // The comma overwrites like a digit; a full stop beeps.
        f.TbResultado->SetFocus();
        f.TbResultado->SetSelStart(1);
        TypeText(f.TbResultado, "135,8");
        QCOMPARE(f.TbResultado->Text(), QStringLiteral(" 135,8 "));
        QCOMPARE(seams->dialogs.beeps, 0);
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));

        const struct {
            const char* suma;
            const char* veredicto;
        } casos[] = {{" 135,80", " Resultado correcto "}, {"  135", "Resultado incorrecto"},
                     {"135.8", " Resultado incorrecto"}, {" 135,8", "Resultado correcto "}};
        for (const auto& c : casos) {
            f.TbResultado->SetText(QString::fromLatin1(c.suma));
            f.Command1->Press();
            QCOMPARE(f.Text1->Text(), QString::fromLatin1(c.veredicto));
        }

        // The commas stand in one column.
        f.Command2[2]->Press();
        QCOMPARE(Visibles(f.TbSumando), (QStringList{"  12,3", "   0,5", " 123"}));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral(" 135,8"));
        QCOMPARE(f.Text1->Text(), QString());

        // "&Borrar": 8 blanks in the addend rows, 7 in the result.
        f.Command2[1]->Press();
        QCOMPARE(Visibles(f.TbSumando), QStringList(3, "        "));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("       "));
    }

    // The comma, which the window writes into the row as it writes a digit,
    // is the pupil's edit: Ctrl+Z takes it back with the caret as it was,
    // Ctrl+Y brings it again, and the edit menu offers "&Deshacer".
    void deshacerLaComa()
    {
        FormColoSuma& f = App().Get<FormColoSuma>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        kv::TextBox* fila = f.TbResultado;
        fila->SetFocus();
        fila->SetSelStart(1);
        TypeText(fila, "5,");
        QCOMPARE(fila->Text(), QStringLiteral(" 5,    "));
        QCOMPARE(fila->SelStart(), 3);
        QMenu* menu = kv::testing::RightClick(fila);
        QVERIFY(menu);
        QCOMPARE(kv::testing::MenuEntries(menu).value(0), QStringLiteral("&Deshacer"));
        kv::testing::Dismiss(menu);
        kv::testing::PressKey(fila, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(fila->Text(), QStringLiteral(" 5     "));
        QCOMPARE(fila->SelStart(), 2);
        kv::testing::PressKey(fila, Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
        QCOMPARE(fila->Text(), QStringLiteral(" 5,    "));
        QCOMPARE(fila->SelStart(), 3);
    }

    void largos()
    {
        FormColoSuma& f = App().Get<FormColoSuma>();
        f.Show(kv::Modal);

        // Five digits, two addends: 99999 (k = 0) and 5 / 10.
        f.MnuOpcSumLis[0]->Press();
        Pon({Rnd(4, 5), Rnd(99998, 100000), Rnd(0, 5), Rnd(0, 5), Rnd(4, 10)});
        f.MnuOpcCifLis[3]->Press();
        QCOMPARE(f.TBDatos->Text(), QStringLiteral("99999 + 0,5"));
        QCOMPARE(f.Total, 99999.5);
        // A five-digit whole part puts every comma in column 6.
        f.Command2[2]->Press();
        QCOMPARE(Visibles(f.TbSumando), (QStringList{"99999", "    0,5"}));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("99999,5"));
        // The rows hold the numbers the solution writes.
        QCOMPARE(f.TbSumando[0]->MaxLength(), 8);
        QCOMPARE(f.TbResultado->MaxLength(), 7);

        // A whole total typed without a comma is right.
        Pon({Rnd(0, 5), Rnd(5, 10), Rnd(0, 5), Rnd(2, 10)});
        f.Command2[0]->Press();
        QCOMPARE(f.TBDatos->Text(), QStringLiteral("0,6 + 0,3"));
        f.TbResultado->SetText(QStringLiteral("  0,9"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
    }
};

QTEST_MAIN(TestColocaYSuma5)
#include "test_colocaysuma.moc"
