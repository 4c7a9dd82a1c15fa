// kalvori3's long division window, worked through the window: the grid,
// typing, focus messages, the check, the solution, typed numbers and the
// option menus, with the scripted random source and recorded boxes.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "common/core/numbers.h"
#include "common/keys.h"
#include "components/division/core/rejilla.h"
#include "kalvori3/app.h"
#include "kalvori3/divisiones.h"
#include "kalvori3/menuprincipal.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cmath>

using kalvori3::App;
using kalvori3::Form6;
using kv::testing::PressKey;
using kv::testing::TypeText;

namespace {

int Cifras(int x)
{
    return int(QString::number(x).size());
}

// The rows of the grid down to the last one that is not blank, trailing
// blanks dropped.
QStringList Filas(const Form6& f)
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

// The controls in the window's focus chain, from `desde` on, by name.
QStringList OrdenDeTabulacion(kv::Control* desde)
{
    QStringList r;
    QWidget* w = desde->focusWidget();
    do {
        if (kv::Control* c = kv::Control::Of(w); c && c->focusWidget() == w && (w->focusPolicy() & Qt::TabFocus))
            r << c->widget()->objectName();
        w = w->nextInFocusChain();
    } while (w && w != desde->focusWidget());
    return r;
}

} // namespace

class TestDivisiones : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestDivisiones() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    Form6& Abre()
    {
        Form6& f = App().Get<Form6>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // The division a / b drawn through the digit menus, with `decimales`
    // quotient decimals.
    void Pon(Form6& f, int a, int b, int decimales = 0)
    {
        f.MnuOpcDecLis[decimales]->Press();
        f.MnuOpcDivLis[Cifras(a) - 1]->Press();
        seams->random.Push({kv::testing::RndParaCifras(a, Cifras(a)), kv::testing::RndParaCifras(b, Cifras(b))});
        f.MnuOpcDisLis[Cifras(b) - 1]->Press();
        QCOMPARE(f.Dividendo, a);
        QCOMPARE(f.Divisor, b);
    }

    // Types `texto` into the grid from column `columna` of row `fila`.
    static void Escribe(Form6& f, int fila, int columna, const QString& texto)
    {
        f.Text1->SetSelStart(fila * f.AnchoFila + columna);
        TypeText(f.Text1, texto);
    }

private slots:
    void carga()
    {
        Form6& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("DIVISIONES"));
        QCOMPARE(f.ScaleWidth(), 5385);
        QCOMPARE(seams->modalShown, QStringList{"Form6"});
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver solucióm"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));
        QCOMPARE(f.MnuOpcInt->action()->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(f.MnuOpcInd->action()->shortcut(), QKeySequence(Qt::Key_F3));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.MnuOpcDivLis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            QCOMPARE(f.MnuOpcDisLis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            QCOMPARE(f.MnuOpcDecLis[i]->Caption(), QStringLiteral("&%1").arg(i));
            QCOMPARE(f.MnuOpcDivLis[i]->Checked(), i == 1);
            QCOMPARE(f.MnuOpcDisLis[i]->Checked(), i == 0);
            QCOMPARE(f.MnuOpcDecLis[i]->Checked(), i == 0);
        }
        QVERIFY(!f.MnuOpcRes->Checked() && !f.MnuOpcFor->Checked());

        // Two digits by one: the dividend in row 0 of a grid six cells wide
        // whose right edge stands 5 twips left of the divisor.
        QVERIFY(f.Dividendo >= 11 && f.Dividendo <= 99);
        QVERIFY(f.Divisor >= 2 && f.Divisor <= 9);
        QCOMPARE(Filas(f), QStringList{" " + QString::number(f.Dividendo)});
        QVERIFY(f.Text1->Text().endsWith(QString(kv::division::kBlancosFinales, u' ')));
        QCOMPARE(f.AnchoFila, 6);
        QCOMPARE(f.Text1->Ancho(), 6);
        QCOMPARE(f.Text1->Width(), 6 * 165);
        QVERIFY(std::abs(f.Text1->Left() - (2600 - 990 - 5)) < kv::TwipsPerPixel);
        QCOMPARE(f.Text2->Text(), QString::number(f.Divisor));
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text4->Text(), QStringLiteral("%1 ÷ %2").arg(f.Dividendo).arg(f.Divisor));
        QCOMPARE(OrdenDeTabulacion(f.Text1),
                 (QStringList{"Text1", "Text2", "Text3", "Command1", "Command2(0)", "Command2(1)", "Command2(2)"}));
    }

    void opcionesSortean()
    {
        // Every option draws anew and keeps the counters.
        Form6& f = Abre();
        f.Command1->Press();
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        Pon(f, 7425, 6);
        QCOMPARE(f.AnchoFila, 8);
        QCOMPARE(f.Text4->Text(), QStringLiteral("7425 ÷ 6"));
        QVERIFY(f.MnuOpcDivLis[3]->Checked() && !f.MnuOpcDivLis[1]->Checked());
        f.MnuOpcDecLis[2]->Press();
        QCOMPARE(f.AnchoFila, f.CifrasDividendo + 6);
        QVERIFY(f.MnuOpcDecLis[2]->Checked() && !f.MnuOpcDecLis[0]->Checked());

        // "Forzar ceros": 245 / 20 = 12,25 is drawn again, 241 / 20 = 12,05 stands.
        f.MnuOpcDivLis[2]->Press();
        f.MnuOpcDisLis[1]->Press();
        seams->random.Push({kv::testing::RndParaCifras(245, 3), kv::testing::RndParaCifras(20, 2), kv::testing::RndParaCifras(241, 3), kv::testing::RndParaCifras(20, 2)});
        f.MnuOpcFor->Press();
        QVERIFY(f.MnuOpcFor->Checked() && f.ForzarCeros);
        QCOMPARE(f.Dividendo, 241);
        QCOMPARE(f.Divisor, 20);
        f.MnuOpcRes->Press();
        QVERIFY(f.MnuOpcRes->Checked() && f.RestasIntermedias);
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        QVERIFY(f.Contador.EjercicioActivo());

        // Loading again starts every option and count afresh.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        Abre();
        QVERIFY(!f.ForzarCeros && !f.RestasIntermedias && f.DecimalesCociente == 0 && f.CifrasDividendo == 2);
        QVERIFY(!f.MnuOpcFor->Checked());
        QCOMPARE(f.Contador.NumEjercicios(), 0);
    }

    void compruebaEntero()
    {
        Form6& f = Abre();
        Pon(f, 7425, 6);
        Escribe(f, 1, 1, "14");
        Escribe(f, 2, 2, "22");
        Escribe(f, 3, 3, "45");
        QCOMPARE(Filas(f), (QStringList{" 7425", " 14", "  22", "   45"}));
        f.Text3->SetFocus();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Cociente"));
        TypeText(f.Text3, "1237");
        // Last row 45: wrong; Enter presses "&Hecho" and types nothing.
        PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("1237"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Resultado incorrecto"));
        f.Command1->Press();
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));

        Escribe(f, 4, 4, "3");
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        QVERIFY(f.Command2[0]->HasFocus());
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        f.Command1->Press();
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        f.Command2[0]->Press();
        QVERIFY(f.Contador.EjercicioActivo());
        QVERIFY(f.Command2[0]->HasFocus());
        QCOMPARE(f.Text4->Text(), QStringLiteral("%1 ÷ %2").arg(f.Dividendo).arg(f.Divisor));
    }

    void compruebaDecimales()
    {
        Form6& f = Abre();
        Pon(f, 7, 3, 2);
        Escribe(f, 1, 1, "1");
        Escribe(f, 2, 2, "1");
        Escribe(f, 3, 3, "1");
        f.Text3->SetText("2,3");
        f.Command1->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const auto& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("Debe sacar al menos 2 decimales."));
        QCOMPARE(m.title, QStringLiteral("Atención"));
        QCOMPARE(m.buttons, kv::mb::OKOnly | kv::mb::Information);
        QCOMPARE(f.Text4->Text(), QStringLiteral("7 ÷ 3"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        f.Text3->SetText("2,34");
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Resultado incorrecto"));
        f.Text3->SetText("2,33");
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  1"));
    }

    void verSolucion()
    {
        Form6& f = Abre();
        f.MnuOpcRes->Press();
        Pon(f, 7425, 6);
        Escribe(f, 12, 0, "99");
        f.Command2[2]->SetFocus();
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("1237"));
        QCOMPARE(Filas(f), (QStringList{" 7425", "-6", " 14", "-12", "  22", " -18", "   45", "  -42", "    3"}));
        QVERIFY(!f.Contador.EjercicioActivo());
        // The message box was emptied, then the grid took the focus.
        QVERIFY(f.Text1->HasFocus());
        QCOMPARE(f.Text4->Text(), QStringLiteral("Dividendo"));
        QCOMPARE(f.Text4->SelLength(), 9);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
        QCOMPARE(f.TbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        // "&Borrar" empties the quotient and the work rows.
        f.Command2[1]->Press();
        QCOMPARE(Filas(f), QStringList{" 7425"});
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text4->Text(), QStringLiteral("Cociente"));
    }

    // Six digits over one with five quotient decimals and the subtractions,
    // the largest division the menus offer, over seeded draws and the
    // 782403 / 9 that filled 22 rows: after "&Ver solucióm" every row of
    // the written division shows in the grid, the window grown taller for
    // it; a screen too small for that window (none from 1024x768 up) gets
    // the grid's scroll bar.
    void solucionEnteraALaVista()
    {
        Form6& f = Abre();
        QVERIFY(f.Height() > 7305 + kv::FrameHeightTwips + kv::MenuBarTwips);
        // 23 rows (the dividend, then a product and a remainder for each of
        // eleven steps) fit a 1024x768 screen with the title and menu bars.
        QVERIFY(f.Text1->Top() + f.Text1->AltoParaFilas(23) + 130 + kv::FrameHeightTwips + kv::MenuBarTwips
                <= 768 * kv::TwipsPerPixel);
        const bool cabe = f.Height() <= f.ScreenWorkHeight();
        if (cabe)
            QVERIFY(f.Text1->FilasVisibles() >= 23);
        QVERIFY(f.Text1->Top() + f.Text1->Height() <= f.ScaleHeight());
        QVERIFY(std::abs(f.TbResultados->Top() - 6700) < kv::TwipsPerPixel);

        f.MnuOpcRes->Press();
        f.MnuOpcDecLis[5]->Press();
        f.MnuOpcDivLis[5]->Press();
        auto mira = [&](const QString& cual) {
            QTest::mouseClick(f.Command2[2]->widget(), Qt::LeftButton);
            const int filas = int(Filas(f).size());
            QVERIFY2(filas <= 23, qPrintable(cual));
            if (cabe)
                QVERIFY2(filas <= f.Text1->FilasVisibles() && !f.Text1->HayBarra(), qPrintable(cual));
            else
                QVERIFY2(filas <= f.Text1->FilasVisibles() || f.Text1->HayBarra(), qPrintable(cual));
        };
        for (int semilla = 1; semilla <= 8; ++semilla) {
            kv::testing::Siembra(seams->random, semilla);
            f.MnuOpcDisLis[0]->Press();
            mira(QStringLiteral("seed %1: %2 / %3").arg(semilla).arg(f.Dividendo).arg(f.Divisor));
        }
        // The seeded values left over go first.
        kv::testing::Vacia(seams->random);
        Pon(f, 782403, 9, 5);
        mira(QStringLiteral("782403 / 9"));
        QCOMPARE(Filas(f).size(), 21);
        Pon(f, 333334, 3, 5);
        mira(QStringLiteral("333334 / 3"));
        QCOMPARE(Filas(f).size(), 23);
    }

    // Every value of every option that shapes the division, each from the
    // start settings (2 digits over 1 digit), over a few seeded draws: the
    // shown solution passes "&Hecho".
    void solucionMostradaEsCorrecta_data()
    {
        QTest::addColumn<int>("cifras");
        QTest::addColumn<int>("cifrasDivisor");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<bool>("restas");
        QTest::addColumn<bool>("ceros");

        for (int c = 1; c <= 6; ++c) {
            QTest::addRow("Cifras del dividendo = %d", c) << c << 1 << 0 << false << false;
            QTest::addRow("Cifras del divisor = %d", c) << 2 << c << 0 << false << false;
        }
        for (int d = 0; d <= 5; ++d)
            QTest::addRow("Decimales del cociente = %d", d) << 2 << 1 << d << false << false;
        QTest::newRow("Restas intermedias") << 2 << 1 << 0 << true << false;
        QTest::newRow("Forzar ceros") << 4 << 2 << 2 << false << true;
        QTest::newRow("widest, both toggles") << 6 << 3 << 5 << true << true;
    }
    void solucionMostradaEsCorrecta()
    {
        QFETCH(int, cifras);
        QFETCH(int, cifrasDivisor);
        QFETCH(int, decimales);
        QFETCH(bool, restas);
        QFETCH(bool, ceros);

        Form6& f = Abre();
        f.MnuOpcDivLis[cifras - 1]->Press();
        f.MnuOpcDisLis[cifrasDivisor - 1]->Press();
        f.MnuOpcDecLis[decimales]->Press();
        if (restas)
            f.MnuOpcRes->Press();
        if (ceros)
            f.MnuOpcFor->Press();
        for (int semilla : {1, 2, 3}) {
            kv::testing::Siembra(seams->random, semilla);
            f.Command2[0]->Press();
            f.Command2[2]->Press();
            const QString operacion =
                QStringLiteral("%1 / %2 = %3").arg(f.Dividendo).arg(f.Divisor).arg(f.Text3->Text());
            f.Command1->Press();
            QVERIFY2(f.Text4->Text() == QStringLiteral("resultado correcto"), qPrintable(operacion));
        }
    }

    // A divisor typed after a shown solution that makes every quotient digit
    // 0: the next solution writes no work row, and the earlier division's
    // rows are gone.
    void solucionSinFilasBorraLasAnteriores()
    {
        Form6& f = Abre();
        Pon(f, 12, 5, 2);
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("2,40"));
        QVERIFY(Filas(f).size() > 1);
        seams->dialogs.inputAnswers = {QStringLiteral("999999")};
        f.MnuOpcInd->Press();
        QCOMPARE(f.Divisor, 999999);
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("0,00"));
        QCOMPARE(Filas(f), QStringList{" 12"});
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("resultado correcto"));
    }

    // From the grid, "&Ver solucióm" by its access key works as with the
    // mouse: the button takes the focus, so the grid's return to the focus
    // writes "Dividendo" in the emptied message box.
    void verSolucionDesdeLaRejilla_data()
    {
        QTest::addColumn<bool>("conTecla");
        QTest::newRow("ratón") << false;
        QTest::newRow("Alt+V") << true;
    }
    void verSolucionDesdeLaRejilla()
    {
        QFETCH(bool, conTecla);
        Form6& f = Abre();
        Pon(f, 7425, 6);
        f.Text1->SetFocus();
        QTRY_VERIFY(f.Text1->HasFocus());
        QVERIFY(f.Text4->Text().contains(u'÷'));
        if (conTecla)
            QTest::keyClick(f.Text1, Qt::Key_V, Qt::AltModifier);
        else
            QTest::mouseClick(f.Command2[2], Qt::LeftButton);
        QCOMPARE(f.Text3->Text(), QStringLiteral("1237"));
        QTRY_VERIFY(f.Text1->HasFocus());
        QCOMPARE(f.Text4->Text(), QStringLiteral("Dividendo"));
        QCOMPARE(f.Text4->SelLength(), 9);
    }

    void mensajesDeFoco()
    {
        Form6& f = Abre();
        f.Text3->SetFocus();
        f.Text2->SetFocus();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Divisor"));
        f.Text1->SetFocus();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Dividendo"));
        f.Text2->SetFocus();
        f.Text4->SetText(QStringLiteral("Dividendo"));
        f.Text1->SetFocus();
        QCOMPARE(f.Text4->Text(), QStringLiteral(" Dividendo"));
        QCOMPARE(f.Text4->SelLength(), 10);
        // While the operation is shown the grid's focus writes nothing.
        f.Command2[0]->Press();
        f.Text1->SetFocus();
        QVERIFY(f.Text4->Text().contains(u'÷'));
    }

    void numerosIntroducidos_data()
    {
        QTest::addColumn<bool>("divisor");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("mensaje");
        QTest::newRow("cancel") << false << "" << false;
        QTest::newRow("zero") << false << "0" << false;
        QTest::newRow("negative") << false << "-5" << false;
        QTest::newRow("below one as divisor") << true << "0.5" << false;
        QTest::newRow("seven digits") << false << "1234567" << true;
        QTest::newRow("beyond a double") << true << "1e400" << true;
    }
    void numerosIntroducidos()
    {
        // Refused entries change nothing.
        QFETCH(bool, divisor);
        QFETCH(QString, respuesta);
        QFETCH(bool, mensaje);
        Form6& f = Abre();
        Pon(f, 85, 4);
        const QString rejilla = f.Text1->Text();
        seams->dialogs.inputAnswers.push_back(respuesta);
        (divisor ? f.MnuOpcInd : f.MnuOpcInt)->Press();
        QCOMPARE(seams->dialogs.inputs.size(), 1);
        QCOMPARE(seams->dialogs.inputs[0].title, divisor ? QStringLiteral("Introducir divisor")
                                                         : QStringLiteral("Introducir dividendo"));
        QCOMPARE(seams->dialogs.inputs[0].prompt, QString());
        QCOMPARE(seams->dialogs.inputs[0].defaultText, divisor ? QStringLiteral("4") : QStringLiteral("85"));
        QCOMPARE(seams->dialogs.lastMessage(),
                 mensaje ? QStringLiteral("El valor introducido es demasiado grande.") : QString());
        QCOMPARE(f.Dividendo, 85);
        QCOMPARE(f.Divisor, 4);
        QCOMPARE(f.CifrasDividendo, 2);
        QCOMPARE(f.CifrasDivisor, 1);
        QCOMPARE(f.Text1->Text(), rejilla);
        QCOMPARE(f.Text4->Text(), QStringLiteral("85 ÷ 4"));
    }

    void dividendoIntroducido()
    {
        // "007" is the dividend 7, of one digit: the check mark moves to "&1"
        // and the grid is 1 + 4 + decimals wide; the quotient stays.
        Form6& f = Abre();
        Pon(f, 85, 2, 1);
        f.Text3->SetText("4");
        seams->dialogs.inputAnswers = {"007", "12"};
        f.MnuOpcInt->Press();
        QCOMPARE(f.Dividendo, 7);
        QCOMPARE(f.CifrasDividendo, 1);
        QVERIFY(f.MnuOpcDivLis[0]->Checked() && !f.MnuOpcDivLis[1]->Checked() && !f.MnuOpcDivLis[2]->Checked());
        QCOMPARE(f.AnchoFila, 6);
        QCOMPARE(f.Text1->Width(), 6 * 165);
        QCOMPARE(Filas(f), QStringList{" 7"});
        QCOMPARE(f.Text3->Text(), QStringLiteral("4"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("7 ÷ 2"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("3,5"));

        // A divisor of two digits; the grid stays.
        f.MnuOpcInd->Press();
        QCOMPARE(f.Divisor, 12);
        QCOMPARE(f.Text2->Text(), QStringLiteral("12"));
        QVERIFY(f.MnuOpcDisLis[1]->Checked() && !f.MnuOpcDisLis[0]->Checked());
        QCOMPARE(f.Text4->Text(), QStringLiteral("7 ÷ 12"));
        QCOMPARE(Filas(f).size(), 3);
    }

    void teclado()
    {
        Form6& f = Abre();
        Pon(f, 85, 4);
        const qsizetype largo = f.Text1->Text().size();
        // Row 0 refuses every key, pasted text included.
        f.Text1->SetSelStart(2);
        TypeText(f.Text1, "7");
        QApplication::clipboard()->setText("12");
        PressKey(f.Text1, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCOMPARE(Filas(f), QStringList{" 85"});

        // A work row: typing overwrites and moves right; Delete does nothing;
        // Enter, "." and Backspace type a blank.
        Escribe(f, 1, 0, "1234");
        f.Text1->SetSelStart(6);
        PressKey(f.Text1, Qt::Key_Delete);
        QCOMPARE(Filas(f), (QStringList{" 85", "1234"}));
        PressKey(f.Text1, Qt::Key_Return);
        TypeText(f.Text1, ".");
        PressKey(f.Text1, Qt::Key_Backspace);
        QCOMPARE(Filas(f), (QStringList{" 85", "   4"}));
        QCOMPARE(f.Text1->SelStart(), 9);

        // A selection of several cells: one key overwrites one cell.
        f.Text1->SetSelStart(12);
        f.Text1->SetSelLength(5);
        TypeText(f.Text1, "9");
        QCOMPARE(Filas(f), (QStringList{" 85", "   4", "9"}));
        // Cut is refused; paste types each character at the caret.
        f.Text1->SetSelStart(12);
        f.Text1->SetSelLength(1);
        PressKey(f.Text1, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
        QCOMPARE(Filas(f), (QStringList{" 85", "   4", "9"}));
        f.Text1->SetSelStart(13);
        PressKey(f.Text1, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCOMPARE(Filas(f), (QStringList{" 85", "   4", "912"}));
        QCOMPARE(f.Text1->Text().size(), largo);

        // The arrows move by a cell and by a row.
        PressKey(f.Text1, Qt::Key_Up);
        PressKey(f.Text1, Qt::Key_Left);
        QCOMPARE(f.Text1->SelStart(), 15 - 6 - 1);
    }

    void cierreDelPrograma()
    {
        // The menu's last button closes the division window too.
        auto& menu = App().Get<kalvori3::Form1>();
        menu.Show();
        Form6& f = Abre();
        menu.Command1[11]->Press();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }
};

QTEST_MAIN(TestDivisiones)
#include "test_divisiones.moc"
