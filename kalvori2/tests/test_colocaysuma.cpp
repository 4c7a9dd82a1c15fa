// kalvori2's "Coloca y suma" (FormColoSuma) worked through the window: the
// load, the rows and signs after each option, overwrite typing, the check,
// "&Borrar", "&Ver solución" and the tab order.

#include "common/keys.h"
#include "common/testing/programtest.h"
#include "kalvori2/app.h"
#include "kalvori2/colocaysuma.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <cmath>

using kalvori2::App;
using kalvori2::FormColoSuma;
using kv::testing::PressKey;
using kv::testing::TypeText;

namespace {

// The Rnd value that Int(Rnd * k) turns into i.
double Rnd(int i, int k)
{
    return (i + 0.5) / k;
}

// Rnd values that draw the whole number x as an addend of up to `cifras`
// digits (x must have d digits, or be 10^d).
QList<double> Sumando(int d, int x, int cifras)
{
    int p = 1;
    for (int i = 0; i < d; ++i)
        p *= 10;
    return {Rnd(d - 1, cifras), Rnd(x - 1, p)};
}

// Twips read back from pixels: within one pixel.
bool Cerca(double twips, double esperado)
{
    return std::abs(twips - esperado) < kv::TwipsPerPixel;
}

// Presses `teclas` in `fila` as the pupil does: characters typed, "\b"
// Backspace, "\x7f" Delete, "<" the left arrow and "\x16" Ctrl+V.
void Pulsa(kv::TextBox* fila, const QString& teclas)
{
    for (QChar c : teclas) {
        if (c == u'\b')
            PressKey(fila, Qt::Key_Backspace);
        else if (c == u'\x7f')
            PressKey(fila, Qt::Key_Delete);
        else if (c == u'<')
            PressKey(fila, Qt::Key_Left);
        else if (c == u'\x16')
            PressKey(fila, Qt::Key_V, Qt::ControlModifier, QString(c));
        else
            TypeText(fila, QString(c));
    }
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

class TestColocaYSuma : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestColocaYSuma() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    FormColoSuma& Abre()
    {
        FormColoSuma& f = App().Get<FormColoSuma>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // Draws 5 + 1000 + 42 through the "three addends" item.
    void Pon(const QList<double>& valores)
    {
        for (double v : valores)
            seams->random.Push(v);
    }

    void TresSumandos(FormColoSuma& f)
    {
        Pon(Sumando(1, 5, 3));
        Pon(Sumando(3, 1000, 3));
        Pon(Sumando(2, 42, 3));
        f.MnuOpcSumLis[1]->Press();
        QCOMPARE(f.TBDatos->Text(), QStringLiteral("5 + 1000 + 42"));
    }

private slots:
    void carga()
    {
        for (auto [d, x] : {std::pair{3, 123}, {2, 45}, {3, 1000}, {3, 678}})
            Pon(Sumando(d, x, 3));
        FormColoSuma& f = Abre();
        QCOMPARE(seams->modalShown, QStringList{"FormColoSuma"});
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30}); // seconds since midnight
        QCOMPARE(f.Caption(), QStringLiteral("COLOCA Y SUMA"));
        QCOMPARE(f.ScaleWidth(), 11880);
        QCOMPARE(f.ScaleHeight(), 8190);
        QCOMPARE(f.TBInstruc->Text(), QStringLiteral("Coloca los números en vertical y súmalos"));

        // Options: four addends of up to three digits.
        QCOMPARE(f.NumSumandos, 4);
        QCOMPARE(f.MaxCifras, 3);
        QCOMPARE(f.MnuOpcSum->Caption(), QStringLiteral("Número de sumandos"));
        QCOMPARE(f.MnuOpcCif->Caption(), QStringLiteral("Máximo de cifras"));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt+F4"));
        QCOMPARE(f.MnuOpcSumLis.Count(), 5);
        QCOMPARE(f.MnuOpcCifLis.Count(), 4);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.MnuOpcSumLis[i]->Caption(), QStringLiteral("&%1").arg(i + 2));
            QCOMPARE(f.MnuOpcSumLis[i]->Checked(), i == 2);
        }
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.MnuOpcCifLis[i]->Caption(), QStringLiteral("&%1").arg(i + 2));
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 1);
        }

        const QString captions[3] = {"&Continuar", "&Borrar", "&Ver solución"};
        const kv::OleColor colores[3] = {kv::colors::Cyan, kv::colors::Green, kv::colors::Red};
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.Command2[i]->Caption(), captions[i]);
            QCOMPARE(f.Command2[i]->BackColor(), colores[i]);
            QCOMPARE(f.Command2[i]->widget()->parentWidget(), f.Frame1.data());
        }

        // The exercise: 123 + 45 + 1000 + 678 (45 is short, nothing drawn again).
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(f.TBDatos->Text(), QStringLiteral("123 + 45 + 1000 + 678"));
        QCOMPARE(f.Total, 1846.0);
        QCOMPARE(f.TBDatos->BackColor(), kv::colors::Highlight);
        QVERIFY(!f.TBDatos->HideSelection());
        QCOMPARE(Visibles(f.TbSumando), QStringList(4, "       "));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("       "));
        QCOMPARE(f.TbSumando[0]->BackColor(), kv::OleColor(0xF0FFF0));
        QCOMPARE(f.TbResultado->BackColor(), kv::OleColor(0xFFF080));

        // Rows at 1800, 3000, 4200 and 5400; the line at 6400, the result at 6800.
        for (int j = 0; j < 4; ++j)
            QVERIFY(Cerca(f.TbSumando[j]->Top(), 1800 + 1200 * j));
        QCOMPARE(f.Line1->Y1(), 6400.0);
        QCOMPARE(f.Line1->Y2(), 6400.0);
        QVERIFY(Cerca(f.TbResultado->Top(), 6800));
        for (int j = 0; j < 3; ++j) {
            QVERIFY(f.LBSigno[j]->Visible());
            QCOMPARE(f.LBSigno[j]->Caption(), QStringLiteral("+"));
            QCOMPARE(f.LBSigno[j]->Top(), f.TbSumando[j + 1]->Top());
        }
        QCOMPARE(f.LBSigno[3]->Caption(), QStringLiteral("="));
        QCOMPARE(f.LBSigno[3]->Top(), f.TbResultado->Top());
    }

    void opciones()
    {
        FormColoSuma& f = Abre();
        f.Text1->SetText(QStringLiteral("Resultado incorrecto"));
        f.MnuOpcSumLis[4]->Press();
        QCOMPARE(f.NumSumandos, 6);
        QCOMPARE(Visibles(f.TbSumando).size(), 6);
        QCOMPARE(f.TBDatos->Text().count(QStringLiteral(" + ")), 5);
        TypeText(f.TbSumando[5], "12");

        // Back to two: the other rows and signs are hidden and disabled.
        f.MnuOpcSumLis[0]->Press();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.MnuOpcSumLis[i]->Checked(), i == 0);
        QCOMPARE(f.TbSumando.Count(), 6);
        QCOMPARE(f.LBSigno.Count(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.TbSumando[i]->Visible(), i < 2);
            QCOMPARE(f.TbSumando[i]->Enabled(), i < 2);
            QCOMPARE(f.LBSigno[i]->Visible(), i < 2);
        }
        QCOMPARE(f.LBSigno[0]->Caption(), QStringLiteral("+"));
        QCOMPARE(f.LBSigno[0]->Top(), f.TbSumando[1]->Top());
        QCOMPARE(f.LBSigno[1]->Caption(), QStringLiteral("="));
        QCOMPARE(f.LBSigno[1]->Top(), f.TbResultado->Top());
        QVERIFY(Cerca(f.TbSumando[0]->Top(), 2200));
        QVERIFY(Cerca(f.TbResultado->Top(), 6400));
        // The feedback stays through an option change.
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));

        // "&Borrar" blanks the hidden rows too.
        QCOMPARE(f.TbSumando[5]->Text(), QStringLiteral("       "));
        f.TbSumando[5]->SetText(QStringLiteral("  9"));
        f.Command2[1]->Press();
        QCOMPARE(f.TbSumando[5]->Text(), QStringLiteral("       "));
        QVERIFY(f.TbSumando[0]->HasFocus());

        // Digits: only the item chosen is checked; a new exercise is drawn.
        seams->random.Push({Rnd(4, 5), Rnd(99998, 100000), Rnd(4, 5), Rnd(99999, 100000), Rnd(9999, 10000)});
        f.MnuOpcCifLis[3]->Press();
        QCOMPARE(f.MaxCifras, 5);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.MnuOpcCifLis[i]->Checked(), i == 3);
        QCOMPARE(f.TBDatos->Text(), QStringLiteral("99999 + 10000"));
        QCOMPARE(f.Total, 109999.0);

        // Tab runs through the rows, the result and the buttons.
        f.TbSumando[0]->SetFocus();
        QStringList orden;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            kv::Control* c = kv::Control::Of(w);
            orden << (c ? c->widget()->objectName() : QStringLiteral("?"));
        }
        QCOMPARE(orden, (QStringList{"TbSumando(1)", "TbResultado", "Command1", "Text1", "Command2(0)", "Command2(1)",
                                     "Command2(2)"}));
    }

    void tecleo()
    {
        FormColoSuma& f = Abre();
        kv::TextBox* fila = f.TbSumando[1];
        fila->SetFocus();
        fila->SetSelStart(3);
        TypeText(fila, "42");
        QCOMPARE(fila->Text(), QStringLiteral("   42  "));
        QCOMPARE(fila->SelStart(), 5);
        // Backspace blanks rightwards; Delete blanks and keeps the caret.
        fila->SetSelStart(3);
        PressKey(fila, Qt::Key_Backspace);
        QCOMPARE(fila->Text(), QStringLiteral("    2  "));
        QCOMPARE(fila->SelStart(), 4);
        PressKey(fila, Qt::Key_Delete);
        QCOMPARE(fila->Text(), QStringLiteral("       "));
        QCOMPARE(fila->SelStart(), 4);
        // At the end of a full row nothing more goes in.
        fila->SetSelStart(7);
        TypeText(fila, "8");
        PressKey(fila, Qt::Key_Delete);
        QCOMPARE(fila->Text(), QStringLiteral("       "));
        QCOMPARE(seams->dialogs.beeps, 0);

        // A letter beeps; in a full row it goes nowhere, over a selection it
        // is written.
        fila->SetSelStart(2);
        TypeText(fila, "a");
        QCOMPARE(fila->Text(), QStringLiteral("       "));
        fila->SetSelStart(2);
        fila->SetSelLength(2);
        TypeText(fila, "a");
        QCOMPARE(fila->Text(), QStringLiteral("  a   "));
        QCOMPARE(seams->dialogs.beeps, 2);

        // A paste is typed through the same rule.
        QApplication::clipboard()->setText(QStringLiteral("1234567890"));
        f.TbResultado->SetFocus();
        f.TbResultado->SetSelStart(1);
        PressKey(f.TbResultado, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral(" 123456"));
        QCOMPARE(seams->dialogs.beeps, 2);
    }

    // The window writes each key into the row itself, as the pupil's edit:
    // Ctrl+Z gives the row as the keys before left it, caret included, and
    // Ctrl+Y the row after the key again; the edit menu offers "&Deshacer".
    // A paste ("123" on the clipboard) is one edit, taken back whole.
    void deshacerYRehacer_data()
    {
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("fila1");
        QTest::addColumn<int>("caret1");
        QTest::addColumn<QString>("fila2");
        QTest::addColumn<int>("caret2");
        QTest::newRow("cifra") << false << "4" << "2" << "   4   " << 4 << "   42  " << 5;
        QTest::newRow("retroceso") << false << "42<<" << "\b" << "   42  " << 3 << "    2  " << 4;
        QTest::newRow("Supr") << false << "42<" << "\x7f" << "   42  " << 4 << "   4   " << 4;
        QTest::newRow("Ctrl+V") << true << "9" << "\x16" << "   9   " << 4 << "   9123" << 7;
    }
    void deshacerYRehacer()
    {
        QFETCH(bool, resultado);
        QFETCH(QString, antes);
        QFETCH(QString, tecla);
        QFETCH(QString, fila1);
        QFETCH(int, caret1);
        QFETCH(QString, fila2);
        QFETCH(int, caret2);
        FormColoSuma& f = Abre();
        kv::TextBox* fila = resultado ? f.TbResultado.data() : f.TbSumando[1];
        QApplication::clipboard()->setText(QStringLiteral("123"));
        fila->SetFocus();
        fila->SetSelStart(3);
        Pulsa(fila, antes);
        QCOMPARE(fila->Text(), fila1);
        QCOMPARE(fila->SelStart(), caret1);
        Pulsa(fila, tecla);
        QCOMPARE(fila->Text(), fila2);
        QCOMPARE(fila->SelStart(), caret2);

        QMenu* menu = kv::testing::RightClick(fila);
        QVERIFY(menu);
        QCOMPARE(kv::testing::MenuEntries(menu).value(0), QStringLiteral("&Deshacer"));
        kv::testing::Dismiss(menu);

        PressKey(fila, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(fila->Text(), fila1);
        QCOMPARE(fila->SelStart(), caret1);
        QCOMPARE(fila->SelLength(), 0);
        PressKey(fila, Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
        QCOMPARE(fila->Text(), fila2);
        QCOMPARE(fila->SelStart(), caret2);
        QCOMPARE(fila->SelLength(), 0);
    }

    // "&Continuar", "&Borrar" and "&Ver solución", clicked with the mouse
    // after the pupil wrote in the first row, give it a new text that Ctrl+Z
    // leaves as it is.
    void deshacerNoVuelveAtras_data()
    {
        QTest::addColumn<int>("boton");
        QTest::newRow("&Continuar") << 0;
        QTest::newRow("&Borrar") << 1;
        QTest::newRow("&Ver solución") << 2;
    }
    void deshacerNoVuelveAtras()
    {
        QFETCH(int, boton);
        FormColoSuma& f = Abre();
        TresSumandos(f);
        kv::TextBox* fila = f.TbSumando[0];
        fila->SetFocus();
        fila->SetSelStart(5);
        TypeText(fila, "42");
        QCOMPARE(fila->Text(), QStringLiteral("     42"));
        if (boton == 0)
            for (int x : {7, 8, 9})
                Pon(Sumando(1, x, 3));
        kv::testing::MouseClick(f.Command2[boton]->widget());
        const QString nueva = boton == 2 ? QStringLiteral("      5") : QStringLiteral("       ");
        QCOMPARE(fila->Text(), nueva);
        fila->SetFocus();
        PressKey(fila, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(fila->Text(), nueva);
        QVERIFY(!fila->CanUndo());
    }

    void comprueba()
    {
        FormColoSuma& f = Abre();
        TresSumandos(f);
        QCOMPARE(f.Total, 1047.0);

        // Only the sum counts: the addend rows are empty. The focus stays.
        f.TbSumando[0]->SetFocus();
        f.TbResultado->SetText(QStringLiteral("   1047"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.Text1->SelLength(), f.Text1->Text().size());
        QVERIFY(f.TbSumando[0]->HasFocus());
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral(" Resultado correcto "));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));

        f.TbResultado->SetText(QStringLiteral(" 10 47"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral(" Resultado correcto "));
        f.TbResultado->SetText(QStringLiteral("1046"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));

        // "&Ver solución" right-aligns every number in seven characters.
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(Visibles(f.TbSumando), (QStringList{"      5", "   1000", "     42"}));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("   1047"));
        QVERIFY(f.TbResultado->HasFocus());

        // "&Continuar" draws anew and puts the focus in the first row.
        f.Command2[0]->Press();
        QVERIFY(f.TbSumando[0]->HasFocus());
        QCOMPARE(Visibles(f.TbSumando), QStringList(3, "       "));
    }
};

QTEST_MAIN(TestColocaYSuma)
#include "test_colocaysuma.moc"
