// kalvori5's long multiplication with decimal factors (Form4): its layout
// and menus, the draw, typed factors, the exact check and the shown
// solution, worked through the window.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori5/app.h"
#include "kalvori5/multiplicaciones.h"

#include <QTest>

using kalvori5::App;
using kalvori5::Dialog;
using kalvori5::Form4;

namespace {

// Collects each row's text in the order Indexes() yields, so comparing the result with a
// QStringList checks the number of rows and their contents together. An empty array gives an empty
// list.
QStringList Textos(const kv::ControlArray<kv::TextBox>& filas)
{
    QStringList r;
    for (int i : filas.Indexes())
        r << filas[i]->Text();
    return r;
}

// Scans from LBound to UBound and returns the index of the first checked item, or -1 when none is
// checked. For the digit lists, index 0 is 1 digit. For the decimal lists, the index equals the
// number of decimals.
int Marcado(const kv::MenuArray& lista)
{
    for (int i = lista.LBound(); i <= lista.UBound(); ++i)
        if (lista[i]->Checked())
            return i;
    return -1;
}

} // namespace

// Each slot drives Form4 through the seams that ProgramTest provides: queued input answers, pushed
// or seeded random values and modal hooks. This makes draws, typed factors and dialogs repeatable.
class TestForm4 : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestForm4() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Random values pushed before this call are the ones the form's load draws from. carga relies
    // on that order: push first, then open.
    Form4& Abre()
    {
        Form4& f = App().Get<Form4>();
        f.Show(kv::Modal);
        return f;
    }

    // Types both factors through F2 and F3.
    void Pon(Form4& f, const QString& f1, const QString& f2)
    {
        // Answers are consumed in order, so F2 takes f1 and F3 takes f2. The two checks that
        // follow only pass for factors the form keeps exactly as typed, so Pon suits valid entries
        // only.
        seams->dialogs.inputAnswers = {f1, f2};
        f.MnuOpcIn1->Press();
        f.MnuOpcIn2->Press();
        QCOMPARE(f.TbFactor[0]->Text(), f1);
        QCOMPARE(f.TbFactor[1]->Text(), f2);
    }

private slots:
    void textosCompletosEnLasMayoresCifras()
    {
        // 10 digits and 5 decimals in each factor, the menus' largest
        // choices, drawn and picked: factors, every row of the staircase
        // and the result of 31 characters show whole after "&Ver
        // solución".
        Form4& f = Abre();
        // Index 9 of a digit list is 10 digits, and index 5 of a decimal list is 5 decimals.
        f.MnuOpcCi1Lis[9]->Press();
        f.MnuOpcDe1Lis[5]->Press();
        f.MnuOpcCi2Lis[9]->Press();
        for (int semilla : {1, 2}) {
            kv::testing::Siembra(seams->random, semilla);
            // Pressing the last option inside the loop makes a new draw with each seed. The second
            // factor then has 10 + 5 positions, one row per position, hence 15 rows.
            f.MnuOpcDe2Lis[5]->Press();
            QCOMPARE(f.TbParcial.Count(), 15);
            // Command2[2] is the "&Ver solución" button. TextsCut then reports any box whose text
            // does not fit.
            QTest::mouseClick(f.Command2[2]->widget(), Qt::LeftButton);
            const QStringList cortados = kv::testing::TextsCut(f);
            QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join('\n')));
            // The rows grew leftwards to the window's edge, ending under the
            // factors; the result alone takes a smaller size.
            for (kv::TextBox* t : {f.TbFactor[0], f.TbFactor[1], f.TbParcial[14], f.TbResultado.data()})
                QCOMPARE(t->widget()->geometry().right(), f.TbParcial[0]->widget()->geometry().right());
            // The widest row starts on the window, never at a negative left, and left of the
            // design's column at 750.
            QVERIFY(f.TbParcial[0]->Left() >= 0 && f.TbParcial[0]->Left() < 750);
            QCOMPARE(f.TbResultado->Font().pointSizeF(), 9.75);
            QCOMPARE(f.TbParcial[0]->Font().pointSizeF(), 11.25);
        }
        // Back to the first settings: the design's column and size.
        f.MnuOpcCi1Lis[0]->Press();
        // Index 1 of the decimal lists is one decimal, so these four presses restore the start
        // settings.
        f.MnuOpcDe1Lis[1]->Press();
        f.MnuOpcCi2Lis[0]->Press();
        f.MnuOpcDe2Lis[1]->Press();
        QCOMPARE(f.TbResultado->Left(), kv::Tw(kv::Px(750)));
        QCOMPARE(f.TbResultado->Font().pointSizeF(), 11.25);
    }

    // The window asked to close while F2's or F3's box is up stays, and the
    // factor typed goes into its box.
    void cerrarDuranteF2YF3()
    {
        // Opens with ShowAndActivate instead of Abre, so the key clicks below reach an active
        // window.
        Form4& f = App().Get<Form4>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        QStringList log;
        // Each input or message box shown from now on asks the form to close and adds one line to
        // log telling what happened.
        kv::testing::CloseDuringEveryBox(seams->dialogs, f, log);
        // The second answer has 13 digits, beyond the 10-digit limit of the menus, so F3 is
        // refused with a message instead of filling the box.
        seams->dialogs.inputAnswers = {QStringLiteral("2,5"), QStringLiteral("1234567890123")};
        QTest::keyClick(f.window(), Qt::Key_F2);
        QTest::keyClick(f.window(), Qt::Key_F3);
        QCOMPARE(seams->dialogs.inputs.size(), 2);
        QVERIFY(!seams->dialogs.messages.isEmpty()); // the second factor is too large
        // One log line per box shown: two input boxes plus every message box.
        QCOMPARE(log.size(), seams->dialogs.inputs.size() + seams->dialogs.messages.size());
        for (const QString& l : log)
            QVERIFY2(l.endsWith(QStringLiteral(": stays")), qPrintable(l));
        QVERIFY(f.IsLoaded());
        QCOMPARE(f.TbFactor[0]->Text(), QStringLiteral("2,5"));
    }

    void carga()
    {
        // Int(100 * Rnd) + 1: 6 is drawn again, then 12 and 34.
        seams->random.Push({0.05, 0.115, 0.335});
        Form4& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Multiplicaciones"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        QVERIFY(f.ControlBox());
        QVERIFY(!f.KeyPreview);
        // The generator is seeded once on load, with 11 * 21 * 31 = 7161.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});

        // The drawn 12 and 34, with one decimal each, read as 1,2 and 3,4: the last digit goes
        // after the comma.
        QCOMPARE(f.TbFactor[0]->Text(), QStringLiteral("1,2"));
        QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("3,4"));
        QCOMPARE(f.Factor1(), 1.2);
        QCOMPARE(f.Factor2(), 3.4);
        QCOMPARE(f.ValorProducto(), 1.2 * 3.4);
        // One row for each digit of the second factor, 3,4.
        QCOMPARE(f.TbParcial.Count(), 2);
        QVERIFY(f.LabX->Visible());
        QCOMPARE(f.LabX->Caption(), QStringLiteral("&X"));

        // The layout, in twips (controls sit on whole pixels).
        auto en = [](kv::Control* c, int left, int top, int width) {
            return c->Left() == kv::Tw(kv::Px(left)) && c->Top() == kv::Tw(kv::Px(top))
                && c->Width() == kv::Tw(kv::Px(width));
        };
        QVERIFY(en(f.TbTítulo, 475, 50, 4050));
        QVERIFY(en(f.TbFactor[0], 1250, 600, 3000));
        QVERIFY(en(f.TbFactor[1], 1250, 1100, 3000));
        QVERIFY(en(f.LabX, 750, 1100, 500));
        QVERIFY(en(f.TbParcial[0], 750, 1600, 3500));
        QVERIFY(en(f.TbParcial[1], 750, 2100, 3500));
        QVERIFY(en(f.TbResultado, 750, 2600, 3500));
        QVERIFY(en(f.Command1, 5750, 1100, 1500));
        QVERIFY(en(f.Command2[0], 5750, 2100, 1500));
        QVERIFY(en(f.Command2[1], 5000, 2600, 1500));
        QVERIFY(en(f.Command2[2], 6500, 2600, 1500));
        QVERIFY(en(f.Text1, 5000, 1600, 3000));
        QVERIFY(en(f.tbResultados, 5000, 3600, 3000));
        // Y1 is compared with the raw numbers 1600 and 2600, the tops of row 0 and of the result
        // in the layout above.
        QCOMPARE(f.Line1->Y1(), 1600);
        QCOMPARE(f.Line2->Y1(), 2600);
        for (kv::TextBox* t : {f.TbFactor[0], f.TbFactor[1], f.TbParcial[0], f.TbResultado.data()}) {
            QCOMPARE(t->Font().family(), kv::FontFamilyFor(QStringLiteral("Courier New")));
            QCOMPARE(t->Font().pointSizeF(), 11.25);
        }
        QCOMPARE(f.TbResultado->Name, QStringLiteral("TbResultado"));
        QCOMPARE(f.tbResultados->Name, QStringLiteral("tbResultados"));
        // Each count is preceded by two spaces.
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.tbResultados->Alignment(), int(kv::AlignCenter));

        // The menus in their order, the four lists on "&1".
        QStringList menu;
        for (QAction* a : f.MnuOpc->submenu()->actions())
            menu << a->text();
        // The list holds the submenu's actions in their order, as their texts, with the
        // accelerator ampersands.
        QCOMPARE(menu, (QStringList{"&Cifras factor 1", "C&ifras factor 2", "&Decimales factor 1",
                                    "D&ecimales factor 2", "&Selección de cifras factor2",
                                    "&Ocultar ceros intermedios (No)", "&Introducir Primer factor",
                                    "I&ntroducir segundo factor", "S&alir (Alt-F4)"}));
        QCOMPARE(f.MnuOpcIn1->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(f.MnuOpcIn2->action()->shortcut(), QKeySequence(QStringLiteral("F3")));
        QCOMPARE(f.MnuOpcCi1Lis.Count(), 10);
        QCOMPARE(f.MnuOpcDe1Lis.Count(), 6);
        QCOMPARE(f.MnuOpcDe2Lis.Count(), 6);
        // The captions run from "&0" to "&5", so a decimal list's index is the decimals it stands
        // for.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(f.MnuOpcDe2Lis[i]->Caption(), QStringLiteral("&%1").arg(i));
        QCOMPARE(Marcado(f.MnuOpcCi1Lis), 0);
        QCOMPARE(Marcado(f.MnuOpcCi2Lis), 0);
        QCOMPARE(Marcado(f.MnuOpcDe1Lis), 1);
        QCOMPARE(Marcado(f.MnuOpcDe2Lis), 1);
        QCOMPARE(f.DecimalesFactor1(), 1);
        QCOMPARE(f.DecimalesFactor2(), 1);

        // The tab order ends with the result and the buttons; the counter
        // box keeps its place before them.
        QStringList orden;
        // Control arrays name their members as "Command2(0)", so the expected names follow that
        // form.
        for (kv::Control* c : f.TabOrder())
            orden << c->widget()->objectName();
        QCOMPARE(orden.mid(orden.indexOf("labIgual")),
                 (QStringList{"labIgual", "TbResultado", "Command1", "Text1", "Command2(0)", "Command2(1)",
                              "Command2(2)"}));
        QVERIFY(orden.indexOf("tbResultados") < orden.indexOf("labIgual"));
    }

    void drawsDecimalFactors()
    {
        Form4& f = Abre();
        // The start settings: 1,1 to 9,9, never ",0".
        for (int i = 0; i < 200; ++i) {
            f.Command2[0]->Press();
            for (int k = 0; k < 2; ++k) {
                const QString t = f.TbFactor[k]->Text();
                QVERIFY2(t.size() == 3 && t[1] == u',' && t[0] != u'0' && t[2] != u'0', qPrintable(t));
            }
        }
        // Only the digit 5 picked: the second factor is always 5,5; a
        // trailing 0 is drawn again from the pool.
        seams->onModal["Dialog"] = [](kv::Form& form) {
            auto& d = static_cast<Dialog&>(form);
            d.Check1[4]->SetValue(1);
            d.OKButton->Press();
        };
        // MnuOpcSelLis[1] opens the dialog; afterwards its caption lists the picked digits.
        f.MnuOpcSelLis[1]->Press();
        QCOMPARE(f.MnuOpcSelLis[1]->Caption(), QStringLiteral("&Seleccionar (5) ..."));
        seams->random.Push({0.5, 0.5, 0.9, 0.1}); // 5,1; then 5, 0 drawn again, 5
        f.Command2[0]->Press();
        QCOMPARE(f.TbFactor[0]->Text(), QStringLiteral("5,1"));
        QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("5,5"));
        // With 5 as the only picked digit and a trailing 0 drawn again, no later draw can give
        // anything other than 5,5.
        for (int i = 0; i < 50; ++i) {
            f.Command2[0]->Press();
            QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("5,5"));
        }
        // Two decimals for the first factor, none for the second.
        f.MnuOpcDe1Lis[2]->Press();
        f.MnuOpcDe2Lis[0]->Press();
        QCOMPARE(Marcado(f.MnuOpcDe1Lis), 2);
        QCOMPARE(Marcado(f.MnuOpcDe2Lis), 0);
        QCOMPARE(f.TbFactor[0]->Text().size(), 4);
        QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("5"));
        QCOMPARE(f.TbParcial.Count(), 1);
    }

    void checksExactlyAndCounts()
    {
        Form4& f = Abre();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // 999,99 x 99,99 = 99999 - 9,9999 = 99989,0001. The second factor has four digits, hence
        // four rows.
        Pon(f, QStringLiteral("999,99"), QStringLiteral("99,99"));
        QCOMPARE(f.TbParcial.Count(), 4);

        const struct {
            const char* respuesta;
            const char* veredicto;
            const char* contador;
        } pasos[] = {
            {"99989,0002", "resultado incorrecto", "Ejercicios:  1; Errores:  1"},
            {"99989", " resultado incorrecto", "Ejercicios:  2; Errores:  2"},
            {"99989,0001", "Resultado correcto ", "Ejercicios:  3; Errores:  2"},
            {"99989.0001", " Resultado correcto ", "Ejercicios:  3; Errores:  2"},
            {"099989,00010", "Resultado correcto ", "Ejercicios:  3; Errores:  2"},
        };
        // The steps trace the counter. Each wrong answer on an unsolved exercise counts one
        // exercise and one error. The first right answer counts the exercise alone, and later
        // presses add nothing. Repeated verdicts alternate between the plain text and one padded
        // with a leading space. A point as the decimal sign, and leading or trailing zeros, still
        // match the exact value. 99989,0002, which differs only in the fourth decimal, is still
        // wrong.
        for (const auto& p : pasos) {
            f.TbResultado->SetText(QString::fromUtf8(p.respuesta));
            f.Command1->Press();
            QCOMPARE(f.Text1->Text(), QString::fromUtf8(p.veredicto));
            QCOMPARE(f.tbResultados->Text(), QString::fromUtf8(p.contador));
            // Only the "Resultado correcto" verdicts hold a capital R. A right answer moves the
            // focus to the new-exercise button; a wrong one moves it to row 0.
            const bool correcto = QString::fromUtf8(p.veredicto).contains(u'R');
            QCOMPARE(f.ActiveControl(), correcto ? static_cast<kv::Control*>(f.Command2[0])
                                                 : static_cast<kv::Control*>(f.TbParcial[0]));
            // Nothing is painted, enabled or disabled.
            QCOMPARE(f.TbResultado->ForeColor(), kv::colors::WindowText);
            QCOMPARE(f.TbParcial[0]->ForeColor(), kv::colors::WindowText);
            for (int i = 0; i < 3; ++i)
                QVERIFY(f.Command2[i]->Enabled());
        }
        // The pupil's text stays in the box.
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("099989,00010"));
    }

    void showsTheExactSolution_data()
    {
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f2");
        QTest::addColumn<QString>("solucion");
        QTest::addColumn<QStringList>("filas");

        // Rows run from the last digit of the second factor: 8 x 125 = 1000, then 0 x 125 shifted
        // one place with a trailing space. Together the factors have two decimals, so 1000 reads
        // 10,00, keeping its zeros.
        QTest::newRow("12,5 x 0,8") << "12,5" << "0,8" << "10,00" << QStringList{"1000", "0 "};
        // 4 x 12 = 48 and 3 x 12 = 36 (shifted). Their sum, 408, with two decimals is 4,08.
        QTest::newRow("1,2 x 3,4") << "1,2" << "3,4" << "4,08" << QStringList{"48", "36 "};
        // One position in the second factor: its row is copied into the
        // result as it is written, so the result is written last.
        QTest::newRow("5,8 x 9") << "5,8" << "9" << "52,2" << QStringList{"522"};
        // 999999999999999 squared is 10^30 - 2*10^15 + 1. That is thirty digits, far beyond a
        // double's precision, so the string must be exact. Ten decimals leave 20 digits before the
        // comma.
        QTest::newRow("thirty digits") << "9999999999,99999" << "9999999999,99999"
                                       << "99999999999999800000,0000000001"
                                       << QStringList(15, QString()); // checked below
    }
    void showsTheExactSolution()
    {
        QFETCH(QString, f1);
        QFETCH(QString, f2);
        QFETCH(QString, solucion);
        QFETCH(QStringList, filas);

        Form4& f = Abre();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Pon(f, f1, f2);
        f.TbParcial[0]->SetFocus();
        f.Command2[2]->Press();
        QCOMPARE(f.TbResultado->Text(), solucion);
        // An empty first row marks the thirty-digit case. Its rows are all 9 x 999999999999999 =
        // 8999999999999991, with row i padded by i spaces.
        if (filas.first().isEmpty()) {
            QCOMPARE(f.TbParcial.Count(), 15);
            for (int i = 0; i < 15; ++i)
                QCOMPARE(f.TbParcial[i]->Text(), QStringLiteral("8999999999999991") + QString(i, u' '));
        } else {
            QCOMPARE(Textos(f.TbParcial), filas);
        }
        // Selected from its second character; the focus does not move.
        QCOMPARE(f.TbResultado->SelStart(), 1);
        QCOMPARE(f.TbResultado->SelLength(), solucion.size() - 1);
        QVERIFY(!f.TbResultado->HideSelection());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbParcial[0]));
        // After the solution is shown the exercise is no longer active, which is why the next
        // "&Hecho" counts nothing.
        QVERIFY(!f.Contador.EjercicioActivo());

        // The shown solution is judged right and counts nothing.
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    // Every value of every option that shapes the exercise, each from the
    // start settings (1 digit and 1 decimal for each factor), over a few
    // seeded draws: the shown solution passes "&Hecho".
    void shownSolutionIsRight_data()
    {
        QTest::addColumn<int>("cifras1");
        QTest::addColumn<int>("cifras2");
        QTest::addColumn<int>("decimales1");
        QTest::addColumn<int>("decimales2");
        QTest::addColumn<QString>("elegidas"); // digits picked for the second factor
        QTest::addColumn<bool>("ocultar");

        for (int c = 1; c <= 10; ++c) {
            QTest::addRow("Cifras factor 1 = %d", c) << c << 1 << 1 << 1 << "" << false;
            QTest::addRow("Cifras factor 2 = %d", c) << 1 << c << 1 << 1 << "" << false;
        }
        for (int d = 0; d <= 5; ++d) {
            QTest::addRow("Decimales factor 1 = %d", d) << 1 << 1 << d << 1 << "" << false;
            QTest::addRow("Decimales factor 2 = %d", d) << 1 << 1 << 1 << d << "" << false;
        }
        QTest::newRow("digits picked 5") << 1 << 1 << 1 << 1 << "5" << false;
        QTest::newRow("digits picked 258, whole") << 2 << 3 << 0 << 0 << "258" << false;
        QTest::newRow("digits picked 7, one position") << 3 << 1 << 2 << 0 << "7" << false;
        // Zeros come often from a single picked digit: the pool is 7 and 0.
        QTest::newRow("zeros hidden") << 3 << 4 << 1 << 2 << "7" << true;
        QTest::newRow("zeros hidden, any digit") << 2 << 5 << 2 << 0 << "" << true;
        QTest::newRow("widest") << 10 << 10 << 5 << 5 << "" << false;
    }
    void shownSolutionIsRight()
    {
        QFETCH(int, cifras1);
        QFETCH(int, cifras2);
        QFETCH(int, decimales1);
        QFETCH(int, decimales2);
        QFETCH(QString, elegidas);
        QFETCH(bool, ocultar);

        Form4& f = Abre();
        // Digit lists are indexed by digits - 1, and decimal lists by the decimals themselves.
        f.MnuOpcCi1Lis[cifras1 - 1]->Press();
        f.MnuOpcCi2Lis[cifras2 - 1]->Press();
        f.MnuOpcDe1Lis[decimales1]->Press();
        f.MnuOpcDe2Lis[decimales2]->Press();
        if (!elegidas.isEmpty()) {
            // Every one of the nine boxes is set, so digits missing from elegidas are cleared and
            // not left from an earlier state.
            seams->onModal["Dialog"] = [elegidas](kv::Form& form) {
                auto& d = static_cast<Dialog&>(form);
                for (int i = 0; i < 9; ++i)
                    d.Check1[i]->SetValue(elegidas.contains(QChar(u'1' + i)) ? 1 : 0);
                d.OKButton->Press();
            };
            f.MnuOpcSelLis[1]->Press();
            QVERIFY(f.MnuOpcSelLis[1]->Checked());
        }
        // Pressed once from the start state, whose caption reads "(No)".
        if (ocultar)
            f.MnuOpcOcu->Press();

        // Each seed makes a fresh draw, shows its solution and presses "&Hecho". operacion only
        // serves as the failure text.
        for (int semilla : {1, 2, 3}) {
            kv::testing::Siembra(seams->random, semilla);
            f.Command2[0]->Press();
            f.Command2[2]->Press();
            const QString operacion = f.TbFactor[0]->Text() + QStringLiteral(" x ") + f.TbFactor[1]->Text()
                                    + QStringLiteral(" shown as ") + f.TbResultado->Text();
            f.Command1->Press();
            QVERIFY2(f.Text1->Text() == QStringLiteral("Resultado correcto "), qPrintable(operacion));
        }
    }

    void typedFactors_data()
    {
        QTest::addColumn<bool>("primero");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("texto");   // the factor box afterwards
        QTest::addColumn<int>("cifras");      // the checked items afterwards
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("mensaje");

        const QString grande = QStringLiteral("El valor introducido es demasiado grande.");
        const QString invalido = QStringLiteral("El dato introducido no es válido");
        // From 1,2 x 3,4.
        QTest::newRow("3,75") << true << "3,75" << "3,75" << 0 << 2 << "";
        // The leading 0 counts as the single digit, and the factor has five decimals.
        QTest::newRow("0,00001") << false << "0,00001" << "0,00001" << 0 << 5 << "";
        // The points are thousands separators and are dropped, leaving ten digits (index 9) and no
        // decimals.
        QTest::newRow("ten digits") << false << "1.234.567.890" << "1234567890" << 9 << 0 << "";
        // Eleven digits are refused with "too large", and the box keeps 1,2.
        QTest::newRow("12345678901") << true << "12345678901" << "1,2" << 0 << 1 << grande;
        // Six decimals exceed the menu's five and are refused as invalid.
        QTest::newRow("0,123456") << false << "0,123456" << "3,4" << 0 << 1 << invalido;
        // A negative number, text or an empty answer is dropped without any message, and the
        // factors stay as they were.
        QTest::newRow("-2") << true << "-2" << "1,2" << 0 << 1 << "";
        QTest::newRow("abc") << false << "abc" << "3,4" << 0 << 1 << "";
        QTest::newRow("empty") << true << "" << "1,2" << 0 << 1 << "";
    }
    void typedFactors()
    {
        QFETCH(bool, primero);
        QFETCH(QString, respuesta);
        QFETCH(QString, texto);
        QFETCH(int, cifras);
        QFETCH(int, decimales);
        QFETCH(QString, mensaje);

        Form4& f = Abre();
        Pon(f, QStringLiteral("1,2"), QStringLiteral("3,4"));
        // A digit selection that an entry keeps.
        seams->onModal["Dialog"] = [](kv::Form& form) {
            // Box 6 picks the digit 7. The second Pon then redraws nothing but checks that the
            // selection survives typed factors.
            static_cast<Dialog&>(form).Check1[6]->SetValue(1);
            static_cast<Dialog&>(form).OKButton->Press();
        };
        f.MnuOpcSelLis[1]->Press();
        Pon(f, QStringLiteral("1,2"), QStringLiteral("3,4"));
        f.Text1->SetText(QStringLiteral("resultado incorrecto"));
        // Clearing the recorded inputs makes inputs.first() below the box this case opens.
        seams->dialogs.inputs.clear();

        seams->dialogs.inputAnswers = {respuesta};
        (primero ? f.MnuOpcIn1 : f.MnuOpcIn2)->Press();

        const kv::testing::Shown& in = seams->dialogs.inputs.first();
        QCOMPARE(in.prompt, QStringLiteral("Escriba el nuevo valor:"));
        QCOMPARE(in.title, primero ? QStringLiteral("Introducir primer factor")
                                   : QStringLiteral("Introducir segundo factor"));
        QCOMPARE(in.defaultText, QString());
        // In the rows that expect no message, the expected text is empty.
        QCOMPARE(seams->dialogs.lastMessage(), mensaje);
        QCOMPARE(f.TbFactor[primero ? 0 : 1]->Text(), texto);
        QCOMPARE(Marcado(primero ? f.MnuOpcCi1Lis : f.MnuOpcCi2Lis), cifras);
        QCOMPARE(Marcado(primero ? f.MnuOpcDe1Lis : f.MnuOpcDe2Lis), decimales);
        QVERIFY(f.MnuOpcSelLis[1]->Checked());
        QVERIFY(f.Command2[2]->Enabled());
        // An accepted entry clears the verdict in Text1, while a refused or dropped one leaves it
        // in place.
        const bool guardado = texto != (primero ? u"1,2" : u"3,4");
        QCOMPARE(f.Text1->Text(), guardado ? QString() : QStringLiteral("resultado incorrecto"));
        if (guardado) {
            // The rows follow the new factor and the solution is right.
            QCOMPARE(f.TbParcial.Count(), int(f.TbFactor[1]->Text().remove(u',').size()));
            f.Command2[2]->Press();
            f.Command1->Press();
            QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
        }
    }

    void rowsAndResultBox()
    {
        Form4& f = Abre();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Pon(f, QStringLiteral("1,2"), QStringLiteral("3,4"));

        // Shift in a row shows no hint.
        f.Text1->SetText(QString());
        // A Shift press in a row leaves Text1 empty.
        kv::testing::PressKey(f.TbParcial[0], Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(f.Text1->Text(), QString());
        // The result is typed from right to left, the comma included.
        for (const char* k : {"8", "0", ",", "4"})
            kv::testing::PressKey(f.TbResultado, k[0] == ',' ? Qt::Key_Comma : Qt::Key(k[0]), Qt::NoModifier,
                                  QString::fromLatin1(k));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("4,08"));
        f.TbParcial[1]->SetText(QStringLiteral("36 "));
        // Command2[1] empties every row and the result and puts the focus on row 0.
        f.Command2[1]->Press();
        QCOMPARE(Textos(f.TbParcial), (QStringList{"", ""}));
        QCOMPARE(f.TbResultado->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbParcial[0]));

        // A one-digit second factor without decimals: row 0 is copied into
        // the result, without a comma.
        seams->dialogs.inputAnswers = {QStringLiteral("7")};
        f.MnuOpcIn2->Press();
        QCOMPARE(f.TbParcial.Count(), 1);
        f.TbParcial[0]->SetText(QStringLiteral("84"));
        QCOMPARE(f.TbResultado->Text(), QStringLiteral("84"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("resultado incorrecto"));
        f.TbResultado->SetText(QStringLiteral("8,4"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));

        // Alt+F4 is the system's close, and closes the window.
        kv::testing::PressKey(f.TbResultado, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!f.IsLoaded());
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestForm4)
#include "test_multiplicaciones.moc"
