/*
 * Drives the "Fracción de una cantidad" window through ProgramTest's seams. The random draws a
 * window load takes are queued first, and the input and message boxes are answered from queued
 * lists and recorded. Each slot opens the window with Abre or through the main menu, presses menus
 * and buttons, and reads the boxes back. Together the slots cover the layout on load, the check of
 * typed answers, the quantity and fraction typed through the menus, the counters, the two
 * denominator ranges, the spoken reading, the R shortcuts and the reset on closing.
 */
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/cantidad.h"
#include "kalvori4/menuprincipal.h"

#include <QTest>

using kalvori4::App;
using kalvori4::Form8;
using kv::testing::RndPara;

namespace {
// This question is asked when the quantity is not a multiple of the denominator. Yes keeps the new
// value and No keeps the old one.
const QString Inexacta =
    QStringLiteral("La división de la cantidad entre el denominador no es exacta ¿desea continuar?");
// Shown with OK only, for a quantity of 40000 or a numerator of 1e999.
const QString DemasiadoGrande = QStringLiteral("El valor introducido es demasiado grande.");
} // namespace

class TestCantidad : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestCantidad() : kv::testing::ProgramTest(App) {}

private:
    // The draws of numerador/denominador of veces × denominador.
    void Prepara(int numerador, int denominador, int veces, int tope = 10)
    {
        // Prepara(3, 4, 3) gives "3/4 de 12" and Prepara(1, 17, 2, 20) gives "1/17 de 34"; tope is
        // 20 for the second denominator menu item.
        seams->random.Push(
            {RndPara(numerador, 10, 1), RndPara(denominador, tope - 1, 2), RndPara(veces, 10, 1)});
    }
    Form8& Abre(int numerador, int denominador, int veces)
    {
        // The draws are queued before the window is fetched and shown, so the exercise it makes on
        // load takes them.
        Prepara(numerador, denominador, veces);
        auto& f = App().Get<Form8>();
        f.Show();
        return f;
    }
    static QString Figuras(const Form8& f)
    {
        // Joins the three figure boxes as numerator/denominator "de" quantity, for example "3/4 de
        // 12".
        return f.Text2[0]->Text() + u'/' + f.Text2[1]->Text() + QStringLiteral(" de ") + f.Text2[2]->Text();
    }

private slots:
    void carga()
    {
        Form8& f = Abre(3, 4, 3);
        QCOMPARE(f.Caption(), QStringLiteral("Fracción de una cantidad"));
        // Exactly one seed is taken on load, and its value is pinned.
        QCOMPARE(seams->random.seeds, (std::vector<double>{11.0 * 21 * 31}));
        QCOMPARE(Figuras(f), QStringLiteral("3/4 de 12"));
        // This reading has two blanks before "de", whereas "cero cuarto de doce" in
        // fraccionIntroducida has one.
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("tres cuartos  de doce"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("CALCULA"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("de"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("="));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        QVERIFY(f.MnuOpcDenLis[0]->Checked() && !f.MnuOpcDenLis[1]->Checked());
        QCOMPARE(f.MnuOpcDenLis[0]->Caption(), QStringLiteral("&Hasta 10"));
        QCOMPARE(f.MnuOpcDenLis[1]->Caption(), QStringLiteral("&Hasta 20"));
        QCOMPARE(f.MnuOpcDen->Caption(), QStringLiteral("Denominador"));
        const struct {
            kv::MenuItem* item;
            const char* caption;
            Qt::Key tecla;
        } menus[] = {{f.MnuOpcLee, "&Leer fracción", Qt::Key_F1},
                     {f.MnuOpcFrac, "Introducir &fracción", Qt::Key_F2},
                     {f.MnuOpcCan, "Introducir cantidad", Qt::Key_F3}};
        for (const auto& m : menus) {
            QCOMPARE(m.item->Caption(), QString::fromUtf8(m.caption));
            QCOMPARE(m.item->action()->shortcut(), QKeySequence(m.tecla));
        }
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt-F4"));
        // The tab order starts at the numerator box and puts the answer box Text6 just before
        // Command1.
        QCOMPARE(kv::testing::TabOrder(f.Text2[0]),
                 (QStringList{"Text2(0)", "Text2(1)", "Text3", "Text2(2)", "Text5", "Text6", "Command1", "Command2(0)",
                              "Command2(1)", "Command2(2)"}));
    }

    // 3/4 of a typed 14 after Yes; a third of 10; a result of six digits.
    void comprobacion_data()
    {
        // A point and a comma are both accepted. For 10/3 = 3,333… three decimals are needed, so
        // "3,33" fails. 10/2 of 32000 gives six digits, and with a quantity of 0 an empty answer
        // is right. The solution is always written with a comma.
        QTest::addColumn<int>("numerador");
        QTest::addColumn<int>("denominador");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        QTest::addColumn<QString>("solucion");
        QTest::newRow("10.5") << 3 << 4 << 14 << "10.5" << true << "10,5";
        QTest::newRow("10,5") << 3 << 4 << 14 << "10,5" << true << "10,5";
        QTest::newRow("10") << 3 << 4 << 14 << "10" << false << "10,5";
        QTest::newRow("3,333") << 1 << 3 << 10 << "3,333" << true << "3,333";
        QTest::newRow("3,33") << 1 << 3 << 10 << "3,33" << false << "3,333";
        QTest::newRow("160000") << 10 << 2 << 32000 << "160000" << true << "160000";
        QTest::newRow("empty for 0") << 3 << 4 << 0 << "" << true << "0";
    }
    void comprobacion()
    {
        QFETCH(int, numerador);
        QFETCH(int, denominador);
        QFETCH(int, cantidad);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        QFETCH(QString, solucion);
        Form8& f = Abre(3, 4, 3);
        // The inputs answer the numerator, denominator and quantity prompts in that order. A Yes
        // answers the inexact-division question that the quantities 14 and 10 raise.
        seams->dialogs.inputAnswers = {QString::number(numerador), QString::number(denominador),
                                       QString::number(cantidad)};
        seams->dialogs.msgAnswers = {kv::mb::Yes, kv::mb::Yes};
        f.MnuOpcFrac->Press();
        f.MnuOpcCan->Press();
        QCOMPARE(Figuras(f), QStringLiteral("%1/%2 de %3").arg(numerador).arg(denominador).arg(cantidad));
        f.Text6->SetText(respuesta);
        f.Command1->Press();
        QCOMPARE(f.Text7->Text(), correcta ? QStringLiteral("resultado correcto") : QStringLiteral("Resultado incorrecto"));
        // "Ver solución" writes the solution and selects all of it.
        f.Command2[2]->Press();
        QCOMPARE(f.Text6->Text(), solucion);
        QCOMPARE(f.Text6->SelLength(), solucion.size());
        // The solution is always taken, though no longer counted.
        const QString cuenta = f.TBResultados->Text();
        f.Command1->Press();
        QCOMPARE(f.Text7->Text(), QStringLiteral("resultado correcto"));
        QCOMPARE(f.TBResultados->Text(), cuenta);
    }

    void cantidadIntroducida()
    {
        Form8& f = Abre(3, 4, 3);
        auto responde = [&](const QString& texto) {
            seams->dialogs.inputAnswers = {texto};
            f.MnuOpcCan->Press();
        };
        // An empty answer and a negative one both keep 12 and show no message, and each question
        // offers the current quantity as its default.
        responde(QString());
        responde(QStringLiteral("-3"));
        QCOMPARE(Figuras(f), QStringLiteral("3/4 de 12"));
        QCOMPARE(seams->dialogs.inputs.size(), 2);
        const kv::testing::Shown& pregunta = seams->dialogs.inputs.first();
        QCOMPARE(pregunta.title, QStringLiteral("Introducir cantidad"));
        QCOMPARE(pregunta.prompt, QStringLiteral("Introduzca la cantidad:"));
        QCOMPARE(pregunta.defaultText, QStringLiteral("12"));
        QVERIFY(seams->dialogs.messages.isEmpty());

        // Not a number: the quantity 0, a multiple of every denominator.
        responde(QStringLiteral("abc"));
        QCOMPARE(Figuras(f), QStringLiteral("3/4 de 0"));
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("tres cuartos  de cero"));
        QVERIFY(seams->dialogs.messages.isEmpty());

        // 40000 is refused although 32000 passes in comprobacion, and the quantity stays 0.
        responde(QStringLiteral("40000"));
        QCOMPARE(seams->dialogs.lastMessage(), DemasiadoGrande);
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::OKOnly));
        QCOMPARE(Figuras(f), QStringLiteral("3/4 de 0"));

        // Answering No to the inexact question keeps 0, which the next question then offers as its
        // default.
        seams->dialogs.msgAnswers = {kv::mb::No};
        responde(QStringLiteral("14"));
        QCOMPARE(seams->dialogs.lastMessage(), Inexacta);
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::YesNo | kv::mb::Exclamation));
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("kalvori4"));
        QCOMPARE(Figuras(f), QStringLiteral("3/4 de 0"));
        QCOMPARE(seams->dialogs.inputs.last().defaultText, QStringLiteral("0"));
    }

    void fraccionIntroducida()
    {
        Form8& f = Abre(3, 4, 3);
        f.Text6->SetText(QStringLiteral("9"));
        // A denominator that is not a number changes nothing, the numerator
        // included.
        seams->dialogs.inputAnswers = {QStringLiteral("5"), QStringLiteral("abc")};
        f.MnuOpcFrac->Press();
        QCOMPARE(Figuras(f), QStringLiteral("3/4 de 12"));
        // Each prompt offers the current numerator or denominator as its default.
        QCOMPARE(seams->dialogs.inputs[0].prompt, QStringLiteral("Introduzca el numerador de la fracción:"));
        QCOMPARE(seams->dialogs.inputs[0].defaultText, QStringLiteral("3"));
        QCOMPARE(seams->dialogs.inputs[1].title, QStringLiteral("Introducir fracción"));
        QCOMPARE(seams->dialogs.inputs[1].prompt, QStringLiteral("Introduzca el denominador de la fracción:"));
        QCOMPARE(seams->dialogs.inputs[1].defaultText, QStringLiteral("4"));

        // A numerator too large: said, and no second question.
        seams->dialogs.inputAnswers = {QStringLiteral("1e999")};
        f.MnuOpcFrac->Press();
        QCOMPARE(seams->dialogs.lastMessage(), DemasiadoGrande);
        // Three questions in all: the two earlier ones plus only the numerator question now.
        QCOMPARE(seams->dialogs.inputs.size(), 3);

        // A numerator of 0 is accepted, and its reading uses the singular "cuarto" with one blank.
        seams->dialogs.inputAnswers = {QStringLiteral("0"), QStringLiteral("4")};
        f.MnuOpcFrac->Press();
        QCOMPARE(Figuras(f), QStringLiteral("0/4 de 12"));
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("cero cuarto de doce"));
        // The answer and the exercise stay as they were.
        QCOMPARE(f.Text6->Text(), QStringLiteral("9"));

        // Denominator 25 lies outside both drawn ranges yet is taken once Yes answers the question
        // that 12/25 raises.
        seams->dialogs.inputAnswers = {QStringLiteral("2"), QStringLiteral("25")};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        f.MnuOpcFrac->Press();
        QCOMPARE(seams->dialogs.lastMessage(), Inexacta);
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("dos veinticincoavos  de doce"));
    }

    void cuentas()
    {
        // Here 3/4 of 12 = 9. Each check counts an exercise and each wrong one also an error: 8
        // gives 1 and 1, 7 gives 2 and 2, 9 gives 3 and 2. A second right check adds nothing, and
        // 1 then gives 4 and 3.
        Form8& f = Abre(3, 4, 3);
        kv::testing::TypeText(f.Text6, QStringLiteral("8"));
        f.Command1->Press();
        // A wrong answer is selected whole, and the focus stays in the answer box.
        QCOMPARE(f.Text6->SelLength(), 1);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text6));
        // A key typed into the answer empties the feedback; Enter checks.
        kv::testing::TypeText(f.Text6, QStringLiteral("7"));
        QCOMPARE(f.Text7->Text(), QString());
        kv::testing::PressKey(f.Text6, Qt::Key_Return);
        QCOMPARE(f.Text7->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(f.Text6->Text(), QStringLiteral("7"));
        f.Text6->SetText(QStringLiteral("9"));
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        // A right answer moves the focus to Continuar.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        // Wrong after right still counts.
        f.Text6->SetText(QStringLiteral("1"));
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  4; Errores:  3"));

        // Borrar empties the answer and the feedback but keeps the counts, since the next right
        // answer gives 5 and 3.
        f.Command2[1]->Press();
        QCOMPARE(f.Text6->Text(), QString());
        QCOMPARE(f.Text7->Text(), QString());
        // Continuar takes the queued draws: 7/2 of 5·2 = 10, whose answer is 35.
        Prepara(7, 2, 5);
        f.Command2[0]->Press();
        QCOMPARE(Figuras(f), QStringLiteral("7/2 de 10"));
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("siete medios  de diez"));
        f.Text6->SetText(QStringLiteral("35"));
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  5; Errores:  3"));
    }

    void denominadorHasta20()
    {
        Form8& f = Abre(3, 4, 3);
        // The draws with tope 20 are queued before item 1 is pressed, because pressing it makes a
        // new exercise.
        Prepara(1, 17, 2, 20);
        f.MnuOpcDenLis[1]->Press();
        QVERIFY(!f.MnuOpcDenLis[0]->Checked() && f.MnuOpcDenLis[1]->Checked());
        QCOMPARE(f.IndiceDenominador, 1);
        QCOMPARE(Figuras(f), QStringLiteral("1/17 de 34"));
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("un diecisieteavo  de treinta y cuatro"));
        // The checked item again: another exercise, the checks as they are.
        Prepara(2, 20, 1, 20);
        f.MnuOpcDenLis[1]->Press();
        QVERIFY(!f.MnuOpcDenLis[0]->Checked() && f.MnuOpcDenLis[1]->Checked());
        QCOMPARE(Figuras(f), QStringLiteral("2/20 de 20"));
        // Redrawing through the menu leaves the exercise active.
        QVERIFY(f.Contador.EjercicioActivo());
        Prepara(2, 10, 1);
        f.MnuOpcDenLis[0]->Press();
        QVERIFY(f.MnuOpcDenLis[0]->Checked() && !f.MnuOpcDenLis[1]->Checked());
        QCOMPARE(Figuras(f), QStringLiteral("2/10 de 10"));
    }

    void leerFraccion()
    {
        Form8& f = Abre(1, 2, 3);
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("un medio  de seis"));
        // Each reading toggles a leading blank, so two readings in a row differ in their text.
        f.MnuOpcLee->Press();
        QCOMPARE(f.TbTexto->Text(), QStringLiteral(" un medio  de seis"));
        f.MnuOpcLee->Press();
        QCOMPARE(f.TbTexto->Text(), QStringLiteral("un medio  de seis"));
    }

    void teclaR()
    {
        Form8& f = Abre(1, 2, 3);
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        f.Text6->SetText(QStringLiteral("1"));
        f.Command1->Press();
        f.Command2[1]->SetFocus();
        f.Text7->SetText(QStringLiteral("Resultado incorrecto"));
        // Ctrl+R from a button moves the focus to the answer box.
        kv::testing::PressKey(f.Command2[1], Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text6));
        kv::testing::PressKey(f.Text6, Qt::Key_R, Qt::ControlModifier);
        // In the answer box, Ctrl+R and Alt+R are consumed even when the key carries the text "r".
        kv::testing::PressKey(f.Text6, Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
        // Consumed: nothing typed, the feedback kept.
        QCOMPARE(f.Text6->Text(), QStringLiteral("1"));
        QCOMPARE(f.Text7->Text(), QStringLiteral("Resultado incorrecto"));
        f.Command1->SetFocus();
        // Alt+R from Command1 also moves the focus to the answer box.
        kv::testing::PressKey(f.Command1, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text6));
    }

    // Closing the window sets the counters to 0.
    void cierre()
    {
        auto& menu = App().Get<kalvori4::Form1>();
        menu.Show();
        Prepara(3, 4, 3);
        // The main menu's third button opens the window modally, as modalShown records.
        menu.Command1[2]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form8")});
        Form8& f = App().Get<Form8>();
        // Checking with no answer typed counts one error.
        f.Command1->Press();
        QCOMPARE(f.Contador.NumErrores(), 1);
        // Salir unloads the window and sets both counters to 0.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QCOMPARE(f.Contador.NumErrores(), 0);
        // After reopening, one wrong check shows 1 and 1 rather than 2 and 2.
        menu.Command1[2]->Press();
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
    }
};

QTEST_MAIN(TestCantidad)
#include "test_cantidad.moc"
