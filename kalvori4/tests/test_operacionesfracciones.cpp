// The four fraction operation windows: sum (Form2), difference (Form3),
// product (Form4) and quotient (Form5), worked as a pupil with a screen
// reader works them.

#include "common/core/contadores.h"
#include "common/exercise.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/cocientedefracciones.h"
#include "kalvori4/diferenciadefracciones.h"
#include "kalvori4/menuprincipal.h"
#include "kalvori4/productodefracciones.h"
#include "kalvori4/sumadefracciones.h"

#include <QTest>

using namespace kalvori4;
using kv::testing::PressKey;
using kv::testing::RndPara;

// Registers Operacion with Qt's metatype system, so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(kalvori4::Operacion)

class TestOperacionesFracciones : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestOperacionesFracciones() : kv::testing::ProgramTest(App) {}

private:
    // The draws of the next exercise: four numbers between 2 and `maximo`.
    void Sortea(std::initializer_list<int> numeros, int maximo = 10)
    {
        // With maximo 100, as in opciones, a draw of 19 is accepted; at the default 10, only 2 to
        // 10 are.
        for (int n : numeros)
            seams->random.Push(RndPara(n, maximo - 1, 2));
    }

    // Opens the window of an operation with its first exercise drawn from
    // these four numbers (at "Hasta &10": 2 to 10).
    VentanaOperacion& Abre(Operacion op, std::initializer_list<int> numeros)
    {
        // The draws are queued before Show, which takes the first exercise from them.
        Sortea(numeros);
        VentanaOperacion* f = nullptr;
        // Each operation has its own form class. All four share VentanaOperacion, so the cases
        // below run unchanged for any of them.
        switch (op) {
        case Operacion::Suma: f = &App().Get<Form2>(); break;
        case Operacion::Diferencia: f = &App().Get<Form3>(); break;
        case Operacion::Producto: f = &App().Get<Form4>(); break;
        case Operacion::Cociente: f = &App().Get<Form5>(); break;
        }
        f->Show();
        return *f;
    }

    // The operands as they stand in the boxes.
    static QStringList Operandos(VentanaOperacion& f)
    {
        QStringList t;
        // Boxes 0 to 3 hold the two operands, each as numerator then denominator; boxes 4 and 5
        // hold the result the pupil types.
        for (int i = 0; i < 4; ++i)
            t << f.Text1[i]->Text();
        return t;
    }

    // Sets the result's numerator and denominator, boxes 4 and 5.
    static void Responde(VentanaOperacion& f, const QString& n, const QString& d)
    {
        f.Text1[4]->SetText(n);
        f.Text1[5]->SetText(d);
    }

    static kv::Control* Foco(VentanaOperacion& f) { return f.ActiveControl(); }
    // Casts to the base Control pointer, so both sides of QCOMPARE have the same type as
    // ActiveControl's result.
    static kv::Control* C(kv::Control* c) { return c; }

    // The shared data column for the cases that run once per operation.
    static void Operaciones()
    {
        QTest::addColumn<Operacion>("op");
        QTest::newRow("suma") << Operacion::Suma;
        QTest::newRow("diferencia") << Operacion::Diferencia;
        QTest::newRow("producto") << Operacion::Producto;
        QTest::newRow("cociente") << Operacion::Cociente;
    }

private slots:
    void diseno_data()
    {
        QTest::addColumn<Operacion>("op");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("signo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<bool>("denominador");
        // The product and the quotient have no denominator menu, and the quotient's key-help
        // caption has no ellipsis.
        QTest::newRow("suma") << Operacion::Suma << "SUMA DE FRACCIONES" << "+" << "&Combinaciones de teclas..." << true;
        QTest::newRow("diferencia") << Operacion::Diferencia << "DIFERENCIA DE FRACCIONES" << "-"
                                    << "&Combinaciones de teclas..." << true;
        QTest::newRow("producto") << Operacion::Producto << "PRODUCTO DE FRACCIONES" << "x"
                                  << "&Combinaciones de teclas..." << false;
        QTest::newRow("cociente") << Operacion::Cociente << "COCIENTE DE FRACCIONES" << "÷"
                                  << "&Combinaciones de teclas" << false;
    }
    void diseno()
    {
        QFETCH(Operacion, op);
        QFETCH(QString, caption);
        QFETCH(QString, signo);
        QFETCH(QString, teclas);
        QFETCH(bool, denominador);
        VentanaOperacion& f = Abre(op, {3, 7, 5, 9});
        QCOMPARE(f.Caption(), caption);
        QCOMPARE(f.Text2[0]->Text(), signo);
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("="));
        QVERIFY(f.KeyPreview);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        for (int i = 0; i < 6; ++i) {
            // Operand boxes 0 to 3 are locked; only the two result boxes take typing.
            QCOMPARE(f.Text1[i]->Locked(), i < 4);
            QVERIFY(f.Text1[i]->Font().bold());
            QCOMPARE(f.Text1[i]->Alignment(), int(kv::AlignCenter));
        }
        QCOMPARE(f.TBMensajes->MultiLine(), true);
        QCOMPARE(f.TBMensajes->Locked(), true);
        QCOMPARE(f.TBMensajes->Font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(f.TBMensajes->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Text3->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.Command1->BackColor(), kv::ColorHecho);
        QCOMPARE(f.Command2[0]->BackColor(), kv::ColorContinuar);
        QCOMPARE(f.Command2[1]->BackColor(), kv::ColorBorrar);
        QCOMPARE(f.Command2[2]->BackColor(), kv::ColorVerSolucion);
        QCOMPARE(f.Line1.Count(), 3);

        // Menus.
        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.MnuOpcCanLis[0]->Caption(), QStringLiteral("Hasta &10"));
        QCOMPARE(f.MnuOpcCanLis[2]->Caption(), QStringLiteral("Hasta &100"));
        QVERIFY(f.MnuOpcCanLis[0]->Checked() && !f.MnuOpcCanLis[1]->Checked());
        // MnuOpcDen is null in a window with no denominator option.
        QCOMPARE(bool(f.MnuOpcDen), denominador);
        if (denominador) {
            QCOMPARE(f.MnuOpcDenLis[1]->Caption(), QStringLiteral("&Distinto denominador "));
            QVERIFY(f.MnuOpcDenLis[0]->Checked());
        }
        QCOMPARE(f.MnuOpcTec->Caption(), teclas);
        QCOMPARE(f.MnuOpcTec->action()->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));

        // Tab order, and no box past the client area or over another.
        const std::vector<kv::Control*> orden = f.TabOrder();
        // The tab order follows the operation as it is read: first fraction, sign, second
        // fraction, equals, result. Then come the check button, the verdict, the three buttons and
        // the two text boxes.
        const std::vector<kv::Control*> esperado = {
            f.Text1[0], f.Text1[1], f.Text2[0], f.Text1[2], f.Text1[3],  f.Text2[1],  f.Text1[4],    f.Text1[5],
            f.Command1, f.Text3,    f.Command2[0], f.Command2[1], f.Command2[2], f.TBMensajes, f.TBResultados};
        QCOMPARE(orden, esperado);
        // Each tab-order control must lie inside the client rectangle and must not overlap any
        // other; every pair is tried both ways, and each failure message names the control and its
        // geometry.
        for (kv::Control* a : orden) {
            const QRect ra = a->widget()->geometry();
            QVERIFY2(f.client()->rect().contains(ra),
                     qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7").arg(a->Name).arg(ra.x()).arg(ra.y()).arg(ra.width()).arg(ra.height()).arg(f.client()->width()).arg(f.client()->height())));
            for (kv::Control* b : orden)
                QVERIFY2(a == b || !ra.intersects(b->widget()->geometry()), qPrintable(a->Name + u'/' + b->Name));
        }

        // The key help.
        f.MnuOpcTec->Press();
        // Exactly one message box, OK only, holding TextoTeclas.
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.messages[0].title, QStringLiteral("Combinaciones de teclas"));
        QCOMPARE(seams->dialogs.messages[0].prompt, TextoTeclas());
        QCOMPARE(seams->dialogs.messages[0].buttons, kv::mb::OKOnly);

        // Salir unloads the window.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
    }

    // The first exercise on screen and in the reading box.
    void primeraOperacion_data()
    {
        QTest::addColumn<Operacion>("op");
        QTest::addColumn<QStringList>("operandos");
        QTest::addColumn<QString>("lectura");
        // With the same-denominator option on by default, the sum takes the first denominator for
        // both: draws 3, 7, 5, 9 give 3/7 + 5/7, while the product and the quotient keep 5/9.
        QTest::newRow("suma") << Operacion::Suma << QStringList{"3", "7", "5", "7"}
                              << " tres séptimos+cinco séptimos=";
        QTest::newRow("diferencia ordenada") << Operacion::Diferencia << QStringList{"5", "7", "2", "7"}
                                             << " cinco séptimos-dos séptimos=";
        QTest::newRow("producto") << Operacion::Producto << QStringList{"3", "7", "5", "9"}
                                  << " tres séptimos por cinco novenos=";
        // Only the quotient's opening reading has no leading blank.
        QTest::newRow("cociente") << Operacion::Cociente << QStringList{"3", "7", "5", "9"}
                                  << "tres séptimos÷cinco novenos=";
    }
    void primeraOperacion()
    {
        QFETCH(Operacion, op);
        QFETCH(QStringList, operandos);
        QFETCH(QString, lectura);
        VentanaOperacion& f = Abre(op, {3, 7, 5, 9});
        QCOMPARE(Operandos(f), operandos);
        QCOMPARE(f.Text1[4]->Text(), QString());
        QCOMPARE(f.TBMensajes->Text(), lectura);
    }

    void fallos_data()
    {
        Operaciones();
    }
    // Wrong, wrong, right in one exercise; then another right counts nothing.
    void fallos()
    {
        QFETCH(Operacion, op);
        VentanaOperacion& f = Abre(op, {3, 7, 5, 9});
        const VarianteOperacion& v = f.Descripcion();
        // Focus is put on the result's denominator, so the case can see where each window moves it
        // after a wrong answer.
        f.Text1[5]->SetFocus();
        Responde(f, QStringLiteral("1"), QStringLiteral("2"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), v.incorrecto);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        // Only the difference empties the result boxes after a wrong answer.
        const bool vacia = op == Operacion::Diferencia;
        QCOMPARE(f.Text1[4]->Text(), vacia ? QString() : QStringLiteral("1"));
        QCOMPARE(f.Text1[5]->Text(), vacia ? QString() : QStringLiteral("2"));
        // The sum leaves the focus where it was; the others move it to the result's numerator.
        QCOMPARE(Foco(f), C(op == Operacion::Suma ? f.Text1[5] : f.Text1[4]));

        Responde(f, QStringLiteral("1"), QStringLiteral("2"));
        f.Command1->Press();
        // The same verdict a second time gets a leading blank, so the box changes. Each wrong
        // check on an open exercise counts one exercise and one error.
        QCOMPARE(f.Text3->Text(), u' ' + v.incorrecto);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));

        // CalculaSolucion fills Solucion, read here as numerator [0] and denominator [1].
        f.CalculaSolucion();
        const SolucionFraccion s = f.Solucion;
        // An equal fraction, twice the solution.
        Responde(f, QString::number(2 * s[0]), QString::number(2 * s[1]));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        // A right answer ends the exercise and moves the focus to Command2[0], "&Continuar".
        QCOMPARE(Foco(f), C(f.Command2[0]));
        QVERIFY(!f.Contador.EjercicioActivo());

        // Further checks on the ended exercise alternate the blank and count nothing.
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral(" Resultado correcto "));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado correcto "));

        // A wrong answer after the exercise ended counts nothing either.
        Responde(f, QStringLiteral("0"), QStringLiteral("0"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), v.incorrecto);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        // "&Continuar": a new exercise that counts, the verdict kept.
        Sortea({4, 5, 6, 7});
        f.Command2[0]->Press();
        QCOMPARE(Foco(f), C(f.Text1[4]));
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.Text3->Text(), v.incorrecto);
        QCOMPARE(f.Text1[4]->Text(), QString());
    }

    void verSolucion_data()
    {
        Operaciones();
    }
    // "&Ver solución", then "&Hecho" on what it shows; "&Borrar".
    void verSolucion()
    {
        QFETCH(Operacion, op);
        VentanaOperacion& f = Abre(op, {3, 7, 5, 9});
        // The quotient leaves the focus on the button pressed; the other windows move it to the
        // result's numerator.
        const bool mueve = op != Operacion::Cociente;
        f.Command2[2]->SetFocus();
        // Fills the result with the solution, reads it into TBMensajes and ends the exercise
        // without counting it.
        f.Command2[2]->Press();
        f.CalculaSolucion();
        QCOMPARE(f.Text1[4]->Text(), QString::number(f.Solucion[0]));
        QCOMPARE(f.Text1[5]->Text(), QString::number(f.Solucion[1]));
        QCOMPARE(f.TBMensajes->Text(), f.LeeFraccion(2));
        QCOMPARE(Foco(f), mueve ? C(f.Text1[4]) : C(f.Command2[2]));
        QVERIFY(!f.Contador.EjercicioActivo());

        // Checking the shown solution says correct but counts nothing: still 0 and 0.
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        f.Command2[1]->SetFocus();
        // Command2[1] clears only the result boxes; the counts stay.
        f.Command2[1]->Press();
        QCOMPARE(f.Text1[4]->Text(), QString());
        QCOMPARE(f.Text1[5]->Text(), QString());
        QCOMPARE(Foco(f), mueve ? C(f.Text1[4]) : C(f.Command2[1]));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    // Answers that are not fractions equal to the result.
    void respuestasRaras()
    {
        VentanaOperacion& f = Abre(Operacion::Suma, {5, 6, 3, 9}); // 5/6 + 3/6
        // 0/0, letters and 1e999 are all wrong, and each one counts: 3 exercises and 3 errors. The
        // verdict text goes plain, blank, plain as it repeats.
        Responde(f, QStringLiteral("0"), QStringLiteral("0"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado incorrecto"));
        Responde(f, QStringLiteral("a"), QStringLiteral("b"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral(" Resultado incorrecto"));
        Responde(f, QStringLiteral("1e999"), QStringLiteral("1e999"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  3"));
        // Any fraction equal in value, 4 over 3 for 8/6.
        Responde(f, QStringLiteral("4"), QStringLiteral("3"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado correcto "));
        // The overflowing number is read in figures, and nothing breaks.
        Responde(f, QStringLiteral("1e999"), QStringLiteral("2"));
        // F3 reads the whole operation with the typed result. Only its start and the word for the
        // denominator 2 are checked.
        PressKey(f.Text1[4], Qt::Key_F3);
        QVERIFY(f.TBMensajes->Text().contains(QStringLiteral("cinco Sextos+tres Sextos=")));
        QVERIFY(f.TBMensajes->Text().endsWith(QStringLiteral(" medios")));

        // The difference 10/7 - 10/7: 0 over any denominator but 0.
        VentanaOperacion& d = Abre(Operacion::Diferencia, {10, 7, 10, 3});
        QCOMPARE(Operandos(d), (QStringList{"10", "7", "10", "7"}));
        // 0/5 is worth 0 and is accepted.
        Responde(d, QStringLiteral("0"), QStringLiteral("5"));
        d.Command1->Press();
        QCOMPARE(d.Text3->Text(), QStringLiteral("Resultado correcto "));
    }

    void desbordamiento_data()
    {
        QTest::addColumn<Operacion>("op");
        QTest::addColumn<QList<int>>("sorteo");
        QTest::addColumn<QStringList>("operandos");
        QTest::addColumn<QString>("incorrecto");
        QTest::addColumn<bool>("vacia");
        // Only the sum's wrong verdict lacks the trailing blank, and only the difference empties
        // its boxes; the difference's draws 9, 7, 4, 2 give 9/7 − 3/7.
        QTest::newRow("suma 5/6 + 3/6") << Operacion::Suma << QList<int>{5, 6, 3, 9}
                                        << QStringList{"5", "6", "3", "6"} << "Resultado incorrecto" << false;
        QTest::newRow("diferencia 9/7 - 3/7") << Operacion::Diferencia << QList<int>{9, 7, 4, 2}
                                              << QStringList{"9", "7", "3", "7"} << "Resultado incorrecto " << true;
        QTest::newRow("producto 5/6 x 3/9") << Operacion::Producto << QList<int>{5, 6, 3, 9}
                                            << QStringList{"5", "6", "3", "9"} << "Resultado incorrecto " << false;
        QTest::newRow("cociente 5/6 ÷ 3/9") << Operacion::Cociente << QList<int>{5, 6, 3, 9}
                                            << QStringList{"5", "6", "3", "9"} << "Resultado incorrecto " << false;
    }
    // 1e308 over 1e308: both sides of the check overflow a double, yet the
    // answer is wrong and is counted as every wrong answer is.
    void desbordamiento()
    {
        QFETCH(Operacion, op);
        QFETCH(QList<int>, sorteo);
        QFETCH(QStringList, operandos);
        QFETCH(QString, incorrecto);
        QFETCH(bool, vacia);
        // The QList from the data column is spread into the initializer list that Abre takes.
        VentanaOperacion& f = Abre(op, {sorteo[0], sorteo[1], sorteo[2], sorteo[3]});
        QCOMPARE(Operandos(f), operandos);
        f.Text1[5]->SetFocus();
        // Each 1e308 fits in a double, but products of it with the other terms do not.
        Responde(f, QStringLiteral("1e308"), QStringLiteral("1e308"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), incorrecto);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        // A wrong answer leaves the exercise open.
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.Text1[4]->Text(), vacia ? QString() : QStringLiteral("1e308"));
        QCOMPARE(f.Text1[5]->Text(), vacia ? QString() : QStringLiteral("1e308"));
        QCOMPARE(Foco(f), C(op == Operacion::Suma ? f.Text1[5] : f.Text1[4]));

        // The exercise still counts: a right answer now ends it.
        f.CalculaSolucion();
        // A right answer then ends the exercise: 2 exercises, still 1 error.
        Responde(f, QString::number(f.Solucion[0]), QString::number(f.Solucion[1]));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  1"));
    }

    // The options take effect at the next "&Continuar".
    void opciones()
    {
        VentanaOperacion& f = Abre(Operacion::Suma, {3, 7, 5, 9});
        // Hasta 100 and different denominators: the menu checks move at once, but the operands
        // stay 3/7 + 5/7 until Continuar.
        f.MnuOpcCanLis[2]->Press();
        f.MnuOpcDenLis[1]->Press();
        QVERIFY(f.MnuOpcCanLis[2]->Checked() && !f.MnuOpcCanLis[0]->Checked());
        QVERIFY(f.MnuOpcDenLis[1]->Checked() && !f.MnuOpcDenLis[0]->Checked());
        QCOMPARE(Operandos(f), (QStringList{"3", "7", "5", "7"}));
        // The draws for the new exercise use maximo 100, so 19 is a valid draw.
        Sortea({2, 19, 3, 19}, 100);
        f.Command2[0]->Press();
        // The fourth draw equal to the denominator 19 becomes 18.
        QCOMPARE(Operandos(f), (QStringList{"2", "19", "3", "18"}));

        // Loaded again, the window starts from its design.
        f.MnuOpcSal->Press();
        // Abre queues draws and shows again. App().Get returns the same object, reset to its
        // design: the first quantity item and the same denominator.
        VentanaOperacion& g = Abre(Operacion::Suma, {3, 7, 5, 9});
        QCOMPARE(&g, &f);
        QCOMPARE(int(g.IndiceCantidad), 0);
        QVERIFY(g.MismoDenominador);
        QVERIFY(g.MnuOpcCanLis[0]->Checked() && !g.MnuOpcCanLis[2]->Checked());
        QCOMPARE(Operandos(g), (QStringList{"3", "7", "5", "7"}));
    }

    void f3DosVeces_data()
    {
        Operaciones();
    }
    void f3DosVeces()
    {
        QFETCH(Operacion, op);
        // Draws 3, 4, 2, 4, with both denominators drawn as 4.
        VentanaOperacion& f = Abre(op, {3, 4, 2, 4});
        f.Text1[4]->SetFocus();
        // The first reading is the one made on opening; F3 repeats it, and Ctrl+Down repeats it
        // once more.
        const QString primera = f.TBMensajes->Text();
        PressKey(f.Text1[4], Qt::Key_F3);
        const QString segunda = f.TBMensajes->Text();
        PressKey(f.Text1[4], Qt::Key_Down, Qt::ControlModifier);
        const QString tercera = f.TBMensajes->Text();
        // The quotient repeats its reading unchanged; the others drop and restore the leading
        // blank, so the text changes with each read.
        if (op == Operacion::Cociente) {
            QCOMPARE(segunda, primera);
            QCOMPARE(tercera, primera);
            QVERIFY(!primera.startsWith(u' '));
        } else {
            QCOMPARE(segunda, primera.mid(1));
            QCOMPARE(tercera, primera);
            QVERIFY(primera.startsWith(u' '));
        }
        // With a result typed it is read too; a result reading 0 is not.
        Responde(f, QStringLiteral("0"), QString());
        PressKey(f.Text1[4], Qt::Key_F3);
        QVERIFY(f.TBMensajes->Text().endsWith(u'='));
        Responde(f, QStringLiteral("5"), QStringLiteral("4"));
        // Shift+F3 reads like F3 and now adds 5/4 after the equals sign.
        PressKey(f.Text1[4], Qt::Key_F3, Qt::ShiftModifier);
        QVERIFY2(f.TBMensajes->Text().endsWith(QStringLiteral("=cinco cuartos")), qPrintable(f.TBMensajes->Text()));
    }

    void lecturaDeFracciones()
    {
        VentanaOperacion& f = Abre(Operacion::Suma, {3, 4, 2, 5}); // 3/4 + 2/4
        // F2 three times on one box.
        f.Text1[1]->SetFocus();
        // F2 reads the fraction of the focused box; box 1, the first denominator, gives the first
        // fraction.
        PressKey(f.Text1[1], Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres cuartos"));
        // Repeating it alternates the leading blank.
        PressKey(f.Text1[1], Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" tres cuartos"));
        PressKey(f.Text1[1], Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres cuartos"));
        // Ctrl+Shift+Up and Shift+F2 read like Ctrl+Up and F2.
        PressKey(f.Text1[1], Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" tres cuartos"));
        PressKey(f.Text1[1], Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres cuartos"));
        // Up alone reads nothing.
        PressKey(f.Text1[1], Qt::Key_Up);
        // The text is unchanged: Up without Ctrl left the last reading as it was.
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres cuartos"));

        // F2 off the fractions, twice.
        f.Command1->SetFocus();
        // Off a fraction box, F2 gives a fixed message that gets no alternating blank when
        // repeated.
        PressKey(f.Command1, Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("No hay ninguna fracción seleccionada"));
        PressKey(f.Command1, Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("No hay ninguna fracción seleccionada"));
        // Ctrl+arrows off the fractions and the signs move nothing.
        f.Text3->SetFocus();
        // Ctrl+Right and Ctrl+Left from the verdict box leave the focus there and read nothing
        // new.
        PressKey(f.Text3, Qt::Key_Right, Qt::ControlModifier);
        PressKey(f.Text3, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(Foco(f), C(f.Text3));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("No hay ninguna fracción seleccionada"));
    }

    void movimientos_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("derecha");
        QTest::addColumn<int>("llega");
        QTest::addColumn<QString>("lectura");
        // 3/4 + 2/4 = 5/6 typed.
        QTest::newRow("Ctrl+Right from the result's denominator") << "Text1" << 5 << true << 1 << "tres cuartos";
        // From the first fraction, moving left wraps to the result, at its numerator.
        QTest::newRow("Ctrl+Left from the first numerator") << "Text1" << 0 << false << 4 << "cinco Sextos";
        QTest::newRow("Ctrl+Right from the first denominator") << "Text1" << 1 << true << 3 << "dos cuartos";
        QTest::newRow("Ctrl+Left from the second numerator") << "Text1" << 2 << false << 0 << "tres cuartos";
        // From a sign the move lands on a numerator. The = sign goes right to the result or left
        // to the second fraction; + goes right to the second fraction or left to the first.
        QTest::newRow("Ctrl+Right from =") << "Text2" << 1 << true << 4 << "cinco Sextos";
        QTest::newRow("Ctrl+Left from =") << "Text2" << 1 << false << 2 << "dos cuartos";
        QTest::newRow("Ctrl+Right from +") << "Text2" << 0 << true << 2 << "dos cuartos";
        QTest::newRow("Ctrl+Left from +") << "Text2" << 0 << false << 0 << "tres cuartos";
    }
    void movimientos()
    {
        QFETCH(QString, desde);
        QFETCH(int, indice);
        QFETCH(bool, derecha);
        QFETCH(int, llega);
        QFETCH(QString, lectura);
        VentanaOperacion& f = Abre(Operacion::Suma, {3, 4, 2, 5});
        Responde(f, QStringLiteral("5"), QStringLiteral("6"));
        kv::TextBox* origen = desde == QStringLiteral("Text1") ? f.Text1[indice] : f.Text2[indice];
        origen->SetFocus();
        // Ctrl+Shift+arrows focus the target box and read its fraction, as Ctrl+arrows do.
        PressKey(origen, derecha ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Foco(f), C(f.Text1[llega]));
        QCOMPARE(f.TBMensajes->Text(), lectura);
    }

    // The product: every typed key empties the verdict first, so Enter never
    // gives the leading blank; Enter checks only in the result's boxes.
    void enterDelProducto()
    {
        VentanaOperacion& f = Abre(Operacion::Producto, {2, 3, 3, 5});
        // The product's opening reading starts with a blank and reads x as "por".
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" dos tercios por tres quintos="));
        f.Text1[5]->SetFocus();
        Responde(f, QStringLiteral("1"), QStringLiteral("2"));
        // Enter in the result's denominator checks the answer and moves the focus to the
        // numerator.
        PressKey(f.Text1[5], Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado incorrecto "));
        QCOMPARE(Foco(f), C(f.Text1[4]));
        // A second check on the same answer counts again, giving 2 exercises and 2 errors, and the
        // verdict reads exactly as before.
        PressKey(f.Text1[4], Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado incorrecto "));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        // Enter leaves the typed numerator as it was.
        QCOMPARE(f.Text1[4]->Text(), QStringLiteral("1"));
        // A digit empties the verdict; Enter in an operand only empties it.
        f.Command1->Press();
        PressKey(f.Text1[4], Qt::Key_7);
        QCOMPARE(f.Text3->Text(), QString());
        // The digit is typed as well: "1" becomes two characters.
        QCOMPARE(f.Text1[4]->Text().size(), 2);
        // Another check refills Text3, and its counts are kept for comparison.
        f.Command1->Press();
        const QString cuentas = f.TBResultados->Text();
        f.Text1[0]->SetFocus();
        // Enter on a locked operand empties the verdict and counts nothing.
        PressKey(f.Text1[0], Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.TBResultados->Text(), cuentas);

        // In the other windows Enter checks from any fraction box.
        VentanaOperacion& s = Abre(Operacion::Suma, {2, 3, 3, 5});
        // In the sum, Enter on an operand box checks, and a repeated verdict alternates its blank.
        s.Text1[0]->SetFocus();
        PressKey(s.Text1[0], Qt::Key_Return);
        QCOMPARE(s.Text3->Text(), QStringLiteral("Resultado incorrecto"));
        PressKey(s.Text1[0], Qt::Key_Return);
        QCOMPARE(s.Text3->Text(), QStringLiteral(" Resultado incorrecto"));
    }

    // The difference 3/10 - 1/3: a negative result, read with "menos".
    void diferenciaNegativa()
    {
        VentanaOperacion& f = Abre(Operacion::Diferencia, {3, 10, 2, 3});
        // Different denominators take effect at Continuar, which draws 3/10 − 1/3 from the queued
        // values.
        f.MnuOpcDenLis[1]->Press();
        Sortea({3, 10, 2, 3});
        f.Command2[0]->Press();
        QCOMPARE(Operandos(f), (QStringList{"3", "10", "1", "3"}));
        // The reading alternates its leading blank: the first one had it.
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres décimos-un tercio="));
        // The solution is −1/30: the sign sits in the numerator box, and the reading starts with
        // "menos".
        f.Command2[2]->Press();
        QCOMPARE(f.Text1[4]->Text(), QStringLiteral("-1"));
        QCOMPARE(f.Text1[5]->Text(), QStringLiteral("30"));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("menos un treintaavo"));
        f.Text1[4]->SetFocus();
        // F2 on the result repeats its reading with the leading blank.
        PressKey(f.Text1[4], Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" menos un treintaavo"));
        // F3 joins the operation and the negative result after =.
        PressKey(f.Text1[4], Qt::Key_F3);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres décimos-un tercio=menos un treintaavo"));
    }

    // A pupil with a screen reader, with the keyboard alone: hears the
    // operation, reads each fraction, moves to the result, types it, hears
    // the verdict and the whole operation with its result.
    void conElTecladoSolo()
    {
        VentanaOperacion& f = Abre(Operacion::Suma, {3, 7, 5, 9});
        // Opening seeds the random generator exactly once, from the test clock's time through
        // TimerSeed.
        QCOMPARE(seams->random.seeds, (std::vector<double>{kv::TimerSeed(seams->clock.now.time())}));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" tres séptimos+cinco séptimos="));
        // The window opens with the focus on the first fraction.
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QCOMPARE(Foco(f), C(f.Text1[0]));
        PressKey(f.Text1[0], Qt::Key_F2);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("tres séptimos"));
        // Ctrl+Right from the first fraction lands on the second and reads it; from the second it
        // reaches the result.
        PressKey(f.Text1[0], Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("cinco séptimos"));
        PressKey(f.Text1[2], Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(Foco(f), C(f.Text1[4]));
        // Empty result boxes are read as zero over zero.
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("cero ceros"));
        kv::testing::TypeText(f.Text1[4], QStringLiteral("8"));
        PressKey(f.Text1[4], Qt::Key_Tab);
        QCOMPARE(Foco(f), C(f.Text1[5]));
        // The carriage return is not kept in the box; it checks the answer, 8/7 for 3/7 + 5/7.
        kv::testing::TypeText(f.Text1[5], QStringLiteral("7\r"));
        QCOMPARE(f.Text1[5]->Text(), QStringLiteral("7"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(Foco(f), C(f.Command2[0]));
        // F3 now reads the operation followed by the answer typed.
        PressKey(f.Command2[0], Qt::Key_F3);
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" tres séptimos+cinco séptimos=ocho séptimos"));
        // One right answer: 1 exercise, 0 errors.
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
    }

    // From the menu: the sum and the difference modeless and raised when
    // pressed again, the product and the quotient modal.
    void desdeElMenu()
    {
        auto& menu = App().Get<Form1>();
        menu.Show();
        Sortea({3, 7, 5, 9});
        // Button 6 opens the sum modelessly from the queued draws.
        menu.Command1[6]->Press();
        auto& suma = App().Get<Form2>();
        QVERIFY(suma.IsLoaded() && !suma.IsModal());
        suma.Text1[4]->SetText(QStringLiteral("8"));
        // Pressed again, the sum keeps the typed 8, so it was not reloaded.
        menu.Command1[6]->Press();
        QCOMPARE(suma.Text1[4]->Text(), QStringLiteral("8"));
        Sortea({3, 7, 5, 9});
        menu.Command1[7]->Press();
        QVERIFY(App().Get<Form3>().IsLoaded());
        // Buttons 8 and 9 are shown modally, recorded in that order.
        menu.Command1[8]->Press();
        menu.Command1[9]->Press();
        QCOMPARE(seams->modalShown, (QStringList{QStringLiteral("Form4"), QStringLiteral("Form5")}));
    }
};

QTEST_MAIN(TestOperacionesFracciones)
#include "test_operacionesfracciones.moc"
