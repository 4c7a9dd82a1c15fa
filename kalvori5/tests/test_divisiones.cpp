// kalvori5's long division with a decimal dividend (Form5), worked through
// the window: the load, the grid with its comma column, the solution, the
// check, typing around the comma, F5, typed numbers and the options.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "common/core/numbers.h"
#include "components/division/core/rejilla.h"
#include "kalvori5/app.h"
#include "kalvori5/divisiones.h"

#include <QScrollBar>
#include <QTest>
#include <cmath>

using kalvori5::App;
using kalvori5::Form5;
using kv::testing::PressKey;
using kv::testing::TypeText;

namespace {

// The rows of the grid down to the last one that is not blank, trailing
// blanks dropped.
QStringList Filas(const Form5& f)
{
    QStringList filas;
    const QString t = f.Text1->Text();
    for (int i = 0; i * f.AnchoFila < t.size(); ++i) {
        QString fila = kv::division::FilaRejilla(t, f.AnchoFila, i);
        while (fila.endsWith(u' '))
            fila.chop(1);
        filas << fila;
    }
    while (!filas.isEmpty() && filas.last().isEmpty())
        filas.removeLast();
    return filas;
}

bool Cerca(int twips, int esperado)
{
    return std::abs(twips - esperado) < kv::TwipsPerPixel;
}

} // namespace

class TestDivisiones5 : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestDivisiones5() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    Form5& Abre()
    {
        Form5& f = App().Get<Form5>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // Draws `x` (whole digits, decimals) / `divisor` through the option lists.
    void Pon(Form5& f, int cifras, int decimales, double x, int divisor)
    {
        f.MnuOpcDivLis[cifras - 1]->Press();
        f.MnuOpcDeDLis[decimales]->Press();
        const int cifrasDivisor = int(QString::number(divisor).size());
        seams->random.Push({kv::testing::RndParaCifras(x, cifras + decimales), kv::testing::RndParaCifras(divisor, cifrasDivisor)});
        f.MnuOpcDisLis[cifrasDivisor - 1]->Press();
        QCOMPARE(f.Dividendo, x / std::pow(10.0, decimales));
        QCOMPARE(f.Divisor, double(divisor));
    }

    static void Escribe(Form5& f, int fila, int columna, const QString& texto)
    {
        f.Text1->SetSelStart(fila * f.AnchoFila + columna);
        TypeText(f.Text1, texto);
    }

private slots:
    // The window asked to close while F2's or F3's box is up stays, and the
    // divisor typed goes into its box.
    void cerrarDuranteF2YF3()
    {
        Form5& f = Abre();
        QStringList log;
        kv::testing::CloseDuringEveryBox(seams->dialogs, f, log);
        seams->dialogs.inputAnswers = {QStringLiteral("84"), QStringLiteral("7")};
        QTest::keyClick(f.window(), Qt::Key_F2);
        QTest::keyClick(f.window(), Qt::Key_F3);
        QCOMPARE(seams->dialogs.inputs.size(), 2);
        QCOMPARE(log, (QStringList{"Introducir dividendo: stays", "Introducir divisor: stays"}));
        QVERIFY(f.IsLoaded());
        QCOMPARE(f.Text2->Text(), QStringLiteral("7"));
    }

    void carga()
    {
        seams->random.Push({kv::testing::RndParaCifras(1234, 4), kv::testing::RndParaCifras(5, 1)});
        Form5& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("DIVISIONES"));
        QCOMPARE(f.ScaleWidth(), 5640);
        // Taller than the design's 8010 for the largest division's rows
        // (solucionEnteraALaVista).
        QVERIFY(f.ScaleHeight() > 8010);
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QVERIFY(f.KeyPreview);

        // 12,34 / 5: W = 2 + 4 + 2, the comma in column 3.
        QCOMPARE(f.CifrasDividendo, 2);
        QCOMPARE(f.DecimalesDividendo, 2);
        QCOMPARE(f.CifrasDivisor, 1);
        QCOMPARE(Filas(f), QStringList{" 12,34"});
        QVERIFY(f.Text1->Text().endsWith(QString(kv::division::kBlancosFinales, u' ')));
        QCOMPARE(f.AnchoFila, 8);
        QCOMPARE(f.ColumnaComa(), 3);
        QCOMPARE(f.Text2->Text(), QStringLiteral("5"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("12,34 ÷ 5"));
        QVERIFY(f.Text4->Locked());
        QVERIFY(f.Text3->MultiLine());
        QVERIFY(f.Text1->Height() > 7000);
        QVERIFY(Cerca(f.Text1->Left(), 2600 - 8 * 165 - 5));

        // The counter box and the buttons in the system's colours.
        QCOMPARE(f.tbResultados->Name, QStringLiteral("tbResultados"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QVERIFY(Cerca(f.tbResultados->Left(), 2700) && Cerca(f.tbResultados->Top(), 7500));
        QCOMPARE(f.Command1->BackColor(), kv::colors::ButtonFace);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::ButtonFace);
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver solucióm"));

        // Menus: nine digits, five decimals; the quotient's list greyed.
        QCOMPARE(f.MnuOpcDivLis.Count(), 9);
        QCOMPARE(f.MnuOpcDisLis.Count(), 9);
        QCOMPARE(f.MnuOpcDeDLis.Count(), 6);
        QCOMPARE(f.MnuOpcDeCLis.Count(), 6);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f.MnuOpcDivLis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            QCOMPARE(f.MnuOpcDivLis[i]->Checked(), i == 1);
            QCOMPARE(f.MnuOpcDisLis[i]->Checked(), i == 0);
        }
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.MnuOpcDeDLis[i]->Caption(), QStringLiteral("&%1").arg(i));
            QCOMPARE(f.MnuOpcDeDLis[i]->Checked(), i == 2);
            QCOMPARE(f.MnuOpcDeCLis[i]->Checked(), i == 0);
        }
        QCOMPARE(f.MnuOpcDeD->Caption(), QStringLiteral("&Decimales del dividendo"));
        QCOMPARE(f.MnuOpcDeC->Caption(), QStringLiteral("&Decimales del cociente"));
        QVERIFY(!f.MnuOpcDeC->Enabled());
        QVERIFY(!f.MnuOpcFor && !f.MnuOpcDec);
        QCOMPARE(f.MnuOpcRes->Caption(), QStringLiteral("&Restas intermedias (No)"));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));
        QCOMPARE(f.MnuOpcInt->action()->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(f.MnuOpcInd->action()->shortcut(), QKeySequence(Qt::Key_F3));
    }

    void soluciones_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<bool>("restas");
        QTest::addColumn<QString>("cociente");
        QTest::addColumn<QStringList>("filas");

        QTest::newRow("12,34 / 5") << 2 << 2 << 1234.0 << 5 << false << "2,46"
                                   << QStringList{" 12,34", "  2 3", "    34", "     4"};
        QTest::newRow("12,34 / 5 with products")
            << 2 << 2 << 1234.0 << 5 << true << "2,46"
            << QStringList{" 12,34", "-10", "  2 3", " -2 0", "    34", "  - 30", "     4"};
        QTest::newRow("1,234 / 50") << 1 << 3 << 1234.0 << 50 << false << "0,024"
                                    << QStringList{" 1,234", "   234", "    34"};
        QTest::newRow("1,005 / 50") << 1 << 3 << 1005.0 << 50 << false << "0,020"
                                    << QStringList{" 1,005", "    05"};
    }
    void soluciones()
    {
        QFETCH(int, cifras);
        QFETCH(int, decimales);
        QFETCH(double, x);
        QFETCH(int, divisor);
        QFETCH(bool, restas);
        QFETCH(QString, cociente);
        QFETCH(QStringList, filas);

        Form5& f = Abre();
        if (restas) {
            f.MnuOpcRes->Press();
            QCOMPARE(f.MnuOpcRes->Caption(), QStringLiteral("Restas intermedias (Si)"));
            QVERIFY(!f.MnuOpcRes->Checked());
        }
        Pon(f, cifras, decimales, x, divisor);
        f.Text3->SetFocus();
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), cociente);
        QCOMPARE(Filas(f), filas);
        QCOMPARE(f.Text4->Text(), QString());
        QVERIFY(!f.Contador.EjercicioActivo());
        // The focus stays where it was.
        QVERIFY(f.Text3->HasFocus());
        // The solution is right by the window's own check.
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));

        // Then a division without decimals: nothing moves (7425 / 6).
        Pon(f, 4, 0, 7425, 6);
        QCOMPARE(f.ColumnaComa(), -1);
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("1237"));
        const QStringList obra = restas ? QStringList{" 7425", "-6", " 14", "-12", "  22", " -18", "   45", "  -42", "    3"}
                                        : QStringList{" 7425", " 14", "  22", "   45", "    3"};
        QCOMPARE(Filas(f), obra);
    }

    void comprueba()
    {
        Form5& f = Abre();
        Pon(f, 2, 2, 1234, 5);

        // Nothing written: R is the dividend.
        f.Text3->SetText(QStringLiteral("2,444"));
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));

        // Typed over the comma column, the 3 lands right of it.
        Escribe(f, 1, 2, "2");
        Escribe(f, 1, 3, "3");
        QCOMPARE(Filas(f).at(1), QStringLiteral("  2 3"));
        Escribe(f, 2, 4, "34");
        Escribe(f, 3, 5, "40");
        f.Text3->SetText(QStringLiteral("2,46"));
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Resultado incorrecto"));

        // Enter in the grid types a blank; in the quotient box it checks.
        Escribe(f, 3, 6, "\r");
        QCOMPARE(Filas(f).at(3), QStringLiteral("     4"));
        f.Text3->SetFocus();
        f.Text3->SetSelStart(4);
        PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("2,46"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        QVERIFY(f.Command2[0]->HasFocus());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        // "&Borrar" empties the work and the quotient; the focus stays.
        f.Command2[1]->Press();
        QCOMPARE(Filas(f), QStringList{" 12,34"});
        QCOMPARE(f.Text3->Text(), QString());
        QVERIFY(f.Command2[0]->HasFocus());

        // "&Continuar" draws again and puts the focus in the grid.
        f.Command2[0]->Press();
        QVERIFY(f.Text1->HasFocus());
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.Text4->Text(), kv::division::TextoOperacion(f.Dividendo, f.Divisor));
    }

    void tecleo()
    {
        Form5& f = Abre();
        Pon(f, 2, 2, 1234, 5);
        f.Text1->SetFocus();

        // Row 0 takes nothing.
        f.Text1->SetSelStart(2);
        TypeText(f.Text1, "9");
        QCOMPARE(Filas(f), QStringList{" 12,34"});

        // The arrows step over the comma column, both ways.
        f.Text1->SetSelStart(8 + 2);
        PressKey(f.Text1, Qt::Key_Right);
        QCOMPARE(f.Text1->SelStart(), 8 + 4);
        PressKey(f.Text1, Qt::Key_Left);
        QCOMPARE(f.Text1->SelStart(), 8 + 2);
        PressKey(f.Text1, Qt::Key_Left);
        QCOMPARE(f.Text1->SelStart(), 8 + 1);

        // Delete erases nothing; Backspace and "." type a blank.
        Escribe(f, 1, 1, "789");
        QCOMPARE(Filas(f).at(1), QStringLiteral(" 78 9"));
        f.Text1->SetSelStart(8 + 1);
        PressKey(f.Text1, Qt::Key_Delete);
        QCOMPARE(Filas(f).at(1), QStringLiteral(" 78 9"));
        PressKey(f.Text1, Qt::Key_Backspace);
        TypeText(f.Text1, ".");
        QCOMPARE(Filas(f).at(1), QStringLiteral("    9"));
        QCOMPARE(f.Text1->Text().size(), 1 + 5 + kv::division::kBlancosFinales);

        // F5: the row width and the caret's place.
        f.Text1->SetSelStart(19);
        PressKey(f.Text1, Qt::Key_F5);
        QCOMPARE(f.Text4->Text(), QStringLiteral("8 / 19"));
    }

    void numerosIntroducidos()
    {
        Form5& f = Abre();
        Pon(f, 2, 2, 1234, 5);

        // The offered default is the dividend with its comma; the typed
        // "12,34" is read up to its comma: 12, two digits, no comma column.
        seams->dialogs.inputAnswers = {QStringLiteral("12,34")};
        f.MnuOpcInt->Press();
        QCOMPARE(seams->dialogs.inputs.last().defaultText, QStringLiteral("12,34"));
        QCOMPARE(seams->dialogs.inputs.last().title, QStringLiteral("Introducir dividendo"));
        QCOMPARE(f.Dividendo, 12.0);
        QCOMPARE(f.CifrasDividendo, 2);
        QCOMPARE(f.AnchoFila, 8);
        QCOMPARE(f.ColumnaComa(), -1);
        QCOMPARE(Filas(f), QStringList{" 12"});
        QCOMPARE(f.Text4->Text(), QStringLiteral("12 ÷ 5"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("2,40"));
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));

        // Nine digits at most; a divisor of nine digits.
        seams->dialogs.inputAnswers = {QStringLiteral("1000000000")};
        f.MnuOpcInt->Press();
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("El valor introducido es demasiado grande."));
        QCOMPARE(f.Dividendo, 12.0);
        seams->dialogs.inputAnswers = {QStringLiteral("987654321")};
        f.MnuOpcInd->Press();
        QCOMPARE(f.Divisor, 987654321.0);
        QCOMPARE(f.CifrasDivisor, 9);
        QVERIFY(f.MnuOpcDisLis[8]->Checked());
        QCOMPARE(f.Text2->Text(), QStringLiteral("987654321"));
    }

    // Every value of every option that shapes the division, each from the
    // start settings (2 digits and 2 decimals over 1 digit), over a few
    // seeded draws: the shown solution passes "&Hecho".
    void solucionMostradaEsCorrecta_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<int>("cifrasDivisor");
        QTest::addColumn<bool>("restas");

        for (int c = 1; c <= 9; ++c) {
            QTest::addRow("Cifras del dividendo = %d", c) << c << 2 << 1 << false;
            QTest::addRow("Cifras del divisor = %d", c) << 2 << 2 << c << false;
        }
        for (int d = 0; d <= 5; ++d)
            QTest::addRow("Decimales del dividendo = %d", d) << 2 << d << 1 << false;
        QTest::newRow("Restas intermedias") << 2 << 2 << 1 << true;
        QTest::newRow("Restas intermedias, widest") << 9 << 5 << 3 << true;
    }
    void solucionMostradaEsCorrecta()
    {
        QFETCH(int, cifras);
        QFETCH(int, decimales);
        QFETCH(int, cifrasDivisor);
        QFETCH(bool, restas);

        Form5& f = Abre();
        f.MnuOpcDivLis[cifras - 1]->Press();
        f.MnuOpcDeDLis[decimales]->Press();
        f.MnuOpcDisLis[cifrasDivisor - 1]->Press();
        if (restas)
            f.MnuOpcRes->Press();
        for (int semilla : {1, 2, 3}) {
            kv::testing::Siembra(seams->random, semilla);
            f.Command2[0]->Press();
            f.Command2[2]->Press();
            const QString operacion = f.Text1->Text().left(f.AnchoFila) + QStringLiteral(" / ") + f.Text2->Text()
                                    + QStringLiteral(" = ") + f.Text3->Text();
            f.Command1->Press();
            QVERIFY2(f.Text4->Text() == QStringLiteral("resultado correcto"), qPrintable(operacion));
        }
    }

    // A divisor typed after a shown solution that makes every quotient digit
    // 0: the next solution writes no work row, and the earlier division's
    // rows are gone.
    void solucionSinFilasBorraLasAnteriores()
    {
        Form5& f = Abre();
        Pon(f, 2, 2, 1234, 5);
        f.Command2[2]->Press();
        QCOMPARE(Filas(f).size(), 4);
        seams->dialogs.inputAnswers = {QStringLiteral("999999999")};
        f.MnuOpcInd->Press();
        QCOMPARE(f.Divisor, 999999999.0);
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("0,00"));
        QCOMPARE(Filas(f), QStringList{" 12,34"});
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));

        // The same with a typed dividend of 12.
        seams->dialogs.inputAnswers = {QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("999999999")};
        f.MnuOpcInt->Press();
        f.MnuOpcInd->Press();
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("2,40"));
        QVERIFY(Filas(f).size() > 1);
        f.MnuOpcInd->Press();
        f.Command2[2]->Press();
        QCOMPARE(Filas(f), QStringList{" 12"});
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
    }

    // Nine digits and five decimals over one digit, the subtractions
    // written: the largest division the menus offer, over seeded draws.
    // After "&Ver solucióm" every row of the written division shows in the
    // grid, the window grown taller for it; a screen too small for that
    // window (none from 1024x768 up) gets the grid's scroll bar, which
    // scrolls to the last row.
    void solucionEnteraALaVista()
    {
        Form5& f = Abre();
        QVERIFY(f.Height() > 8010 + kv::FrameHeightTwips + kv::MenuBarTwips);
        // 29 rows (the dividend, then a product and a remainder for each of
        // fourteen steps) fit a 1024x768 screen with the title and menu bars.
        QVERIFY(f.Text1->Top() + f.Text1->AltoParaFilas(29) + 130 + kv::FrameHeightTwips + kv::MenuBarTwips
                <= 768 * kv::TwipsPerPixel);
        const bool cabe = f.Height() <= f.ScreenWorkHeight();
        if (cabe)
            QVERIFY(f.Text1->FilasVisibles() >= 29);
        QVERIFY(f.Text1->Top() + f.Text1->Height() <= f.ScaleHeight());
        QVERIFY(Cerca(f.tbResultados->Top(), 7500));

        f.MnuOpcRes->Press();
        f.MnuOpcDivLis[8]->Press();
        f.MnuOpcDeDLis[5]->Press();
        auto mira = [&](const QString& cual) {
            QTest::mouseClick(f.Command2[2]->widget(), Qt::LeftButton);
            const int filas = int(Filas(f).size());
            QVERIFY2(filas <= 29, qPrintable(cual));
            if (cabe) {
                QVERIFY2(filas <= f.Text1->FilasVisibles() && !f.Text1->HayBarra(), qPrintable(cual));
                return;
            }
            QVERIFY2(filas <= f.Text1->FilasVisibles() || f.Text1->HayBarra(), qPrintable(cual));
            // The bar's far end shows the last row.
            if (auto* barra = f.Text1->widget()->findChild<QScrollBar*>(); barra && barra->isVisible()) {
                barra->setValue(barra->maximum());
                QVERIFY2(f.Text1->PrimeraFilaVisible() + f.Text1->FilasVisibles() >= filas, qPrintable(cual));
            }
        };
        for (int semilla = 1; semilla <= 8; ++semilla) {
            kv::testing::Siembra(seams->random, semilla);
            f.MnuOpcDisLis[0]->Press();
            mira(QStringLiteral("seed %1: %2 / %3").arg(semilla).arg(f.Dividendo).arg(f.Divisor));
        }
        // The seeded values left over go first.
        kv::testing::Vacia(seams->random);
        Pon(f, 9, 5, 99999999999999.0, 2);
        mira(QStringLiteral("999999999,99999 / 2"));
        QCOMPARE(Filas(f).size(), 29);
    }

    void anchoMaximo()
    {
        // Nine digits and five decimals: W = 18; the grid stays inside the
        // window.
        Form5& f = Abre();
        Pon(f, 9, 5, 12345678912345.0, 7);
        QCOMPARE(f.AnchoFila, 18);
        QCOMPARE(Filas(f), QStringList{" 123456789,12345"});
        QCOMPARE(f.Text1->Left(), 0);
        QVERIFY(f.Text2->Left() >= f.Text1->Left() + f.Text1->Width());
        QCOMPARE(f.Text3->Left(), f.Text2->Left());
        QCOMPARE(f.Line1->X1(), 18 * 165 + 5);
        f.Command2[2]->Press();
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
    }
};

QTEST_MAIN(TestDivisiones5)
#include "test_divisiones.moc"
