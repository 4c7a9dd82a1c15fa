// The long multiplication window of kalvori3 and its digit picker, worked
// through the window: menus, keys, buttons and the scripted random source.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/keys.h"
#include "kalvori3/app.h"
#include "kalvori3/menuprincipal.h"
#include "kalvori3/multiplicaciones.h"

#include <QTest>
#include <cmath>

using kalvori3::App;
using kalvori3::Dialog;
using kalvori3::Form3;

namespace {

// Counts the decimal digits of x by truncating it to a 64-bit integer and measuring its text. For
// example, 9876543219.0 gives 10 and 45.0 gives 2, while 0 gives 1.
int Cifras(double x)
{
    return int(QString::number(qint64(x)).size());
}

// Gathers the texts of a control array in index order, so that a set of rows can be compared
// against a list such as {"615", "492 "}.
QStringList Textos(const kv::ControlArray<kv::TextBox>& filas)
{
    QStringList r;
    for (int i : filas.Indexes())
        r << filas[i]->Text();
    return r;
}

// The controls in the window's focus chain, from `desde` on, by name.
QStringList OrdenDeTabulacion(kv::Control* desde)
{
    QStringList r;
    // Starts at the focus widget of desde and follows nextInFocusChain until the walk comes back
    // round. The list therefore begins with desde and covers the chain once.
    QWidget* w = desde->focusWidget();
    do {
        // Only widgets that are the focus widget of a Control and that take Tab focus are kept.
        // Inner child widgets and controls that Tab skips stay out of the list.
        if (kv::Control* c = kv::Control::Of(w); c && c->focusWidget() == w && (w->focusPolicy() & Qt::TabFocus))
            r << c->widget()->objectName();
        w = w->nextInFocusChain();
    } while (w && w != desde->focusWidget());
    return r;
}

// Ticks the given digits in the picker and presses one of its buttons.
std::function<void(kv::Form&)> Elige(QList<int> digitos, bool aceptar = true)
{
    // The digits and the choice of button are captured by value, because the handler runs later,
    // when the form shows the picker modally through seams->onModal.
    return [digitos, aceptar](kv::Form& form) {
        auto& d = static_cast<Dialog&>(form);
        // All nine boxes are cleared first, because the picker keeps its ticks between showings
        // (selectorDeCifras reads them back). Without this, earlier ticks would join the new set.
        for (int i = 0; i < 9; ++i)
            d.Check1[i]->SetValue(0);
        // Check1 is indexed from 0 for digit 1, so picking 5 ticks Check1[4]. A digit of 0 or
        // above 9 would fall outside the array.
        for (int digito : digitos)
            d.Check1[digito - 1]->SetValue(1);
        (aceptar ? d.OKButton : d.CancelButton)->Press();
    };
}

} // namespace

// The slots drive Form3 as a pupil would, with presses, keys and clicks. Each random draw is
// scripted through seams->random, and each input box, message box or modal picker is answered
// through seams->dialogs and seams->onModal.
class TestForm3 : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestForm3() : kv::testing::ProgramTest(App) {}

private:
    // Looks the form up again on every call, so lambdas written before Abre still reach the live
    // form.
    Form3& f3() { return App().Get<Form3>(); }
    // Opening already draws an exercise: carga finds 4-by-2-digit factors right after this. Tests
    // that script the draws therefore push their values after Abre.
    Form3& Abre()
    {
        Form3& f = App().Get<Form3>();
        f.Show(kv::Modal);
        return f;
    }

    // The exercise f1 x f2 drawn through the digit menus.
    void Pon(Form3& f, double f1, double f2)
    {
        // The first-factor menu press draws a pair of its own, from the unscripted source. Only
        // the two values pushed next decide the factors, once the second-factor press draws again,
        // first factor first. For example, Pon(f, 123, 45) presses the 3-digit item, pushes the
        // draws for 123 and 45, then presses the 2-digit item.
        f.MnuOpcCi1Lis[Cifras(f1) - 1]->Press();
        seams->random.Push({kv::testing::RndParaCifras(f1, Cifras(f1)), kv::testing::RndParaCifras(f2, Cifras(f2))});
        f.MnuOpcCi2Lis[Cifras(f2) - 1]->Press();
        // Checking the factors here means a change in the order of draws fails at this point
        // instead of showing up later as wrong rows.
        QCOMPARE(f.Factor1(), f1);
        QCOMPARE(f.Factor2(), f2);
    }

private slots:
    void carga()
    {
        Form3& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Multiplicaciones"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        // The maximised window has no close button, so closing goes through the menu or Alt+F4, as
        // altF4Cierra exercises.
        QVERIFY(!(f.window()->windowFlags() & Qt::WindowCloseButtonHint));
        // Showing the form is recorded once, by name, as a modal showing.
        QCOMPARE(seams->modalShown, QStringList{"Form3"});
        // On load, the random source is seeded exactly once, with 11 × 21 × 31.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.TbTítulo->Text(), QStringLiteral("Realiza la siguiente operación"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        // 4 and 2 digits: 1001..9999 times 11..99, two empty rows.
        QVERIFY(f.Factor1() > 1000 && f.Factor1() < 10000);
        QVERIFY(f.Factor2() > 10 && f.Factor2() < 100);
        QCOMPARE(f.TbFactor[0]->Text(), kv::Str(f.Factor1()));
        // The second factor is shown after a multiplication "x" and five blanks.
        QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("x     ") + kv::Str(f.Factor2()));
        // There is one partial-product row for each digit of the second factor.
        QCOMPARE(f.TbParcial.Count(), 2);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.MnuOpcCi1Lis[i]->Caption(), QStringLiteral("&%1").arg(i + 1));
            // Menu index i stands for i + 1 digits. Index 3 of the first list is therefore the
            // default of 4 digits, and index 1 of the second list is 2 digits.
            QCOMPARE(f.MnuOpcCi1Lis[i]->Checked(), i == 3);
            QCOMPARE(f.MnuOpcCi2Lis[i]->Checked(), i == 1);
        }
        QVERIFY(f.MnuOpcSelLis[0]->Checked());
        QCOMPARE(f.MnuOpcIn1->action()->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(f.MnuOpcIn2->action()->shortcut(), QKeySequence(Qt::Key_F3));
    }

    void recargaMuestraCeros()
    {
        // Zeros hidden and digits picked, then the window is closed and
        // opened again: the counts and the zeros start again, the picked
        // digits carry on (the item shows its design caption).
        Form3& f = Abre();
        // The picker will be answered by ticking 5 and accepting, so the second factor is made
        // from 5 and 0.
        seams->onModal["Dialog"] = Elige({5});
        f.MnuOpcSelLis[1]->Press();
        f.MnuOpcOcu->Press();
        QVERIFY(f.Opciones.OcultarCeros);
        QCOMPARE(f.MnuOpcOcu->Caption(), QStringLiteral("&Ocultar ceros intermedios (Si)"));
        // Pressing "Hecho" with nothing written counts one exercise and one error.
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        // The exit item unloads the form, and the reload below starts from the Load path again.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());

        Abre();
        // After reopening, zero hiding is off and the counters are back at zero, but the choice of
        // 5 survives in Opciones.
        QVERIFY(!f.Opciones.OcultarCeros);
        QCOMPARE(f.MnuOpcOcu->Caption(), QStringLiteral("&Ocultar ceros intermedios (No)"));
        QVERIFY(f.Opciones.CualquierCifra);
        QCOMPARE(f.Opciones.CifrasElegidas, QStringLiteral("5"));
        // The picker item shows its design caption with empty brackets, although 5 is still the
        // picked digit.
        QCOMPARE(f.MnuOpcSelLis[1]->Caption(), QStringLiteral("&Seleccionar ()..."));
        QCOMPARE(f.Contador.NumEjercicios(), 0);
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        f.MnuOpcOcu->Press();
        QCOMPARE(f.MnuOpcOcu->Caption(), QStringLiteral("&Ocultar ceros intermedios (Si)"));
        f.MnuOpcOcu->Press();
        // Toggling back off gives a caption ending in lowercase "(no)", different from the "(No)"
        // shown after loading.
        QCOMPARE(f.MnuOpcOcu->Caption(), QStringLiteral("&Ocultar ceros intermedios (no)"));
    }

    void filas_data()
    {
        QTest::addColumn<double>("f2");
        QTest::addColumn<bool>("ocultar");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QString>("resultado");

        // Rows are the products of 123 by each digit of the second factor, units digit first, each
        // followed by one blank per place of shift: 123 × 5 = 615, then 123 × 4 = 492 written "492
        // ".
        QTest::newRow("123x45") << 45.0 << false << QStringList{"615", "492 "} << "5535";
        QTest::newRow("123x45 ocultos") << 45.0 << true << QStringList{"615", "492 "} << "5535";
        // A 0 digit in the middle gets its own row, "0 ", shifted one place.
        QTest::newRow("123x305") << 305.0 << false << QStringList{"615", "0 ", "369  "} << "37515";
        // With zeros hidden, the 0 digit has no row, and 369 (123 × 3) carries two shift blanks so
        // it still sits under the hundreds.
        QTest::newRow("123x305 ocultos") << 305.0 << true << QStringList{"615", "369  "} << "37515";
    }

    void filas()
    {
        QFETCH(double, f2);
        QFETCH(bool, ocultar);
        QFETCH(QStringList, filas);
        QFETCH(QString, resultado);

        Form3& f = Abre();
        if (ocultar)
            f.MnuOpcOcu->Press();
        Pon(f, 123, f2);
        // The row count must equal the number of expected rows: 2 for 45, 3 for 305, and 2 for 305
        // with zeros hidden.
        const int n = int(filas.size());
        QCOMPARE(f.TbParcial.Count(), n);
        QCOMPARE(f.ValorProducto(), 123 * f2);
        // Rows 500 twips apart from 2600, the rule and the result under them;
        // rows, result and factors end on one right edge.
        for (int i = 0; i < n; ++i) {
            // Row i lies at 2600 + 500 × i twips, converted to pixels. With two rows, they are at
            // 2600 and 3100, and the result goes at 3600.
            QCOMPARE(f.TbParcial[i]->widget()->y(), kv::Px(2600 + 500 * i));
            QCOMPARE(f.TbParcial[i]->widget()->x(), kv::Px(1250));
            QCOMPARE(f.TbParcial[i]->widget()->geometry().right(), f.TbFactor[1]->widget()->geometry().right());
            QVERIFY(f.TbParcial[i]->Visible());
            QCOMPARE(f.TbParcial[i]->Text(), QString());
        }
        QCOMPARE(f.TBResultado->widget()->y(), kv::Px(2600 + 500 * n));
        // The result box is the first row's rectangle moved down by n row steps, so it keeps the
        // same width and right edge.
        QCOMPARE(f.TBResultado->widget()->geometry(), f.TbParcial[0]->widget()->geometry().translated(0, kv::Px(2600 + 500 * n) - kv::Px(2600)));
        QCOMPARE(f.labIgual->widget()->y(), kv::Px(2600 + 500 * n));
        // The rule is a line whose ends are compared in twips, not pixels.
        QCOMPARE(f.Line2->Y1(), 2600 + 500 * n);
        QCOMPARE(f.Line2->Y2(), 2600 + 500 * n);
        // Tab runs through the rows, then the result, the buttons and the
        // counters.
        QStringList orden;
        for (kv::Control* c : f.TabOrder())
            orden << c->widget()->objectName();
        const QStringList cola{"labIgual", "TBResultado", "Command1", "Text1", "Command2(0)", "Command2(1)",
                               "Command2(2)", "Text2"};
        // Only the tail of the tab order is pinned. Of the earlier part, only the last row's place
        // just before labIgual is checked.
        QCOMPARE(orden.mid(orden.size() - cola.size()), cola);
        QCOMPARE(orden.at(orden.size() - cola.size() - 1), QStringLiteral("TbParcial(%1)").arg(n - 1));

        // "&Ver solución" writes what the check expects.
        f.Command2[2]->Press();
        QCOMPARE(Textos(f.TbParcial), filas);
        QCOMPARE(f.TBResultado->Text(), resultado);
        // After the shown solution, "Hecho" reports a right result but the counters stay at zero,
        // so a shown solution is never counted.
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    // Each key goes in at the caret and the caret then steps left. Typing "294" into row 0 of 123
    // × 4 therefore reads "492". The list of hints has one more entry than teclas: one read before
    // typing and one after each key.
    void escrituraYAyuda_data()
    {
        QTest::addColumn<double>("f2");
        QTest::addColumn<bool>("ocultar");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("teclas");  // typed one by one, Shift after each
        QTest::addColumn<QStringList>("ayudas"); // Text1 after Shift: first on the empty row
        QTest::addColumn<QString>("texto");

        // One row of 123 × 4 is built as 2, then 9, then 4, each new digit placed left of the one
        // before.
        QTest::newRow("123x4") << 4.0 << false << 0 << "294" << QStringList{"3 × 4", "3 × 4", "2 × 4", "1 × 4"}
                               << "492";
        // The hint ignores the shift blanks: it stays as it was among them.
        QTest::newRow("123x45 fila 1") << 45.0 << false << 1 << " 29"
                                       << QStringList{"", "", "3 × 4", "2 × 4"} << "92 ";
        // With zeros hidden, row 1 belongs to the 3 of 305 and takes two shift blanks before its
        // digit.
        QTest::newRow("123x305 ocultos") << 305.0 << true << 1 << "  9"
                                         << QStringList{"", "", "", "3 × 3"} << "9  ";
        // With zeros shown, row 1 belongs to the 0 digit: a blank then 0 gives "0 ", and the hint
        // names 3 × 0.
        QTest::newRow("123x305 cero") << 305.0 << false << 1 << " 0" << QStringList{"", "", "3 × 0"} << "0 ";
        // A letter steps left like a digit.
        QTest::newRow("letra") << 4.0 << false << 0 << "2a" << QStringList{"3 × 4", "3 × 4", "2 × 4"} << "a2";
    }

    void escrituraYAyuda()
    {
        QFETCH(double, f2);
        QFETCH(bool, ocultar);
        QFETCH(int, fila);
        QFETCH(QString, teclas);
        QFETCH(QStringList, ayudas);
        QFETCH(QString, texto);

        Form3& f = Abre();
        if (ocultar)
            f.MnuOpcOcu->Press();
        Pon(f, 123, f2);
        kv::TextBox* caja = f.TbParcial[fila];
        QStringList vistas;
        // The hint is read after a Shift press, so Text1 is sampled after a key event has reached
        // the row and not right after the typing.
        kv::testing::PressKey(caja, Qt::Key_Shift);
        vistas << f.Text1->Text();
        for (QChar c : teclas) {
            kv::testing::TypeText(caja, QString(c));
            kv::testing::PressKey(caja, Qt::Key_Shift);
            vistas << f.Text1->Text();
        }
        QCOMPARE(vistas, ayudas);
        QCOMPARE(caja->Text(), texto);
        // After the whole entry, the caret rests at position 0 because every key moved it one
        // place left.
        QCOMPARE(caja->SelStart(), 0);
        // With a one-digit second factor the row is also the result.
        QCOMPARE(f.TBResultado->Text(), f2 < 10 ? texto : QString());
    }

    void resultadoDeDerechaAIzquierda()
    {
        Form3& f = Abre();
        Pon(f, 123, 45);
        // Digits typed left to right come out reversed: 5, 3, 5, 5 reads "5535", the product of
        // 123 × 45.
        kv::testing::TypeText(f.TBResultado, "5355"); // units first
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("5535"));
        // A blank or a letter does not move the caret in the result box.
        kv::testing::PressKey(f.TBResultado, Qt::Key_Home);
        // After Home, the caret is at 0. A typed blank leaves it at 1, the ordinary editor step,
        // and not the leftward step a digit gets.
        kv::testing::TypeText(f.TBResultado, " ");
        QCOMPARE(f.TBResultado->SelStart(), 1);
        // The keypad digits and the comma key do.
        f.TBResultado->SetText({});
        // A keypad 5 and then a comma both step left, so the box reads ",5" with the caret back at
        // 0.
        kv::testing::PressKey(f.TBResultado, Qt::Key_5, Qt::KeypadModifier, "5");
        kv::testing::PressKey(f.TBResultado, Qt::Key_Comma, Qt::NoModifier, ",");
        QCOMPARE(f.TBResultado->Text(), QStringLiteral(",5"));
        QCOMPARE(f.TBResultado->SelStart(), 0);
    }

    void productoDeDiezPorDiezCifras()
    {
        // 9876543219 x 9999999999 = 98765432180123456781, twenty digits:
        // beyond a double's precision, so the check and the solution go
        // digit by digit. The pupil types the product units first.
        const QString producto = QStringLiteral("98765432180123456781");
        // What the result box holds after the typing, and the verdict.
        const auto Escribe = [&](const QString& texto) {
            // Focuses the result box, reverses the wanted text because the box fills from the
            // right, types it, then clicks "Hecho" with a real mouse click. The box text and the
            // verdict are joined with '|' so that one comparison checks both.
            f3().TBResultado->SetFocus();
            QString alReves = texto;
            std::reverse(alReves.begin(), alReves.end());
            kv::testing::TypeText(f3().TBResultado, alReves);
            const QString escrito = f3().TBResultado->Text();
            QTest::mouseClick(f3().Command1->widget(), Qt::LeftButton);
            return escrito + QLatin1Char('|') + f3().Text1->Text();
        };
        Form3& f = Abre();
        Pon(f, 9876543219.0, 9999999999.0);
        QCOMPARE(Escribe(producto), producto + QStringLiteral("|Resultado correcto "));
        // These answers differ from the product only in the units digit, one below and one above.
        // Both must be rejected, which a comparison made after converting to double could not tell
        // apart.
        for (const QString& fuera : {QStringLiteral("98765432180123456780"), QStringLiteral("98765432180123456782")}) {
            // "Borrar" empties the box before each new attempt, so Escribe types into an empty
            // result.
            QTest::mouseClick(f.Command2[1]->widget(), Qt::LeftButton); // "&Borrar"
            QCOMPARE(Escribe(fuera), fuera + QStringLiteral("|resultado incorrecto"));
        }
        // "&Ver solución" writes every digit, and "&Hecho" takes it.
        QTest::mouseClick(f.Command2[2]->widget(), Qt::LeftButton);
        // The shown solution holds all twenty digits, and the next click accepts it as right.
        QCOMPARE(f.TBResultado->Text(), producto);
        QTest::mouseClick(f.Command1->widget(), Qt::LeftButton);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
    }

    void textosCompletosEnLasMayoresCifras()
    {
        // 10 x 10 digits, the menus' largest choice, with a second factor
        // of nines and of picked digits: factors, sign, every row of the
        // staircase and the twenty-digit result show whole after "&Ver
        // solución", each row's last digit under its column.
        Form3& f = Abre();
        // Index 9 is 10 digits, the largest the first-factor menu offers.
        f.MnuOpcCi1Lis[9]->Press();
        for (int semilla : {1, 2}) {
            // Each seed makes the scripted source give a different pair of draws that can be
            // repeated, so two distinct 10-digit second factors are tried.
            kv::testing::Siembra(seams->random, semilla);
            // This press draws both factors again, building a 10-row staircase.
            f.MnuOpcCi2Lis[9]->Press();
            QTest::mouseClick(f.Command2[2]->widget(), Qt::LeftButton);
            // TextsCut lists every text that does not fit its box. The failure message joins them
            // so the cut ones can be seen.
            const QStringList cortados = kv::testing::TextsCut(f);
            QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join('\n')));
            // The column grew leftwards: every box ends where it was designed to.
            QVERIFY(f.TbParcial[0]->Left() < 1250);
            // TBResultado is held through a wrapper, and data() gives the plain pointer the list
            // needs. Every box must share the first row's right edge.
            for (kv::TextBox* t : {f.TbFactor[0], f.TbFactor[1], f.TbParcial[9], f.TBResultado.data()})
                QCOMPARE(t->widget()->geometry().right(), f.TbParcial[0]->widget()->geometry().right());
            // The result keeps 15.75 pt while holding twenty digits, so the fit comes from
            // widening leftwards and not from a smaller font.
            QCOMPARE(f.TBResultado->Font().pointSizeF(), 15.75);
        }
        // Back to small factors, the design's column again.
        f.MnuOpcCi1Lis[3]->Press();
        // Going back to 4 × 2 digits must put the rows and factors back at the design column.
        f.MnuOpcCi2Lis[1]->Press();
        // The left edge is compared after a round trip through pixels, because the design value is
        // rounded to a whole pixel.
        QCOMPARE(f.TbParcial[0]->Left(), kv::Tw(kv::Px(1250)));
        QCOMPARE(f.TbFactor[1]->Left(), kv::Tw(kv::Px(1250)));
    }

    void comprobacion_data()
    {
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<bool>("correcto");
        // rojas lists the rows expected to turn red after "Hecho".
        QTest::addColumn<QList<int>>("rojas");

        // 123 x 45 = 5535; rows 615 and "492 ".
        QTest::newRow("right, rows empty") << "5535" << QStringList{"", "x"} << true << QList<int>{};
        // Blanks around the result are ignored, and a right result leaves the rows alone whatever
        // they hold.
        QTest::newRow("right, blanks around") << " 5535 " << QStringList{"", ""} << true << QList<int>{};
        // Right rows do not save a wrong result, and right rows stay black.
        QTest::newRow("rows right, result wrong") << "5536" << QStringList{"615", "492 "} << false << QList<int>{};
        // A blank ahead of a row's digits is not marked red.
        QTest::newRow("leading blank") << "0" << QStringList{" 615", "492 "} << false << QList<int>{};
        // A zero ahead of the digits is marked red.
        QTest::newRow("leading zero") << "0" << QStringList{"0615", "492 "} << false << QList<int>{0};
        // A row missing its shift blank, "492" where "492 " is expected, turns red.
        QTest::newRow("shift blank missing") << "0" << QStringList{"615", "492"} << false << QList<int>{1};
        // A point in the result is not accepted. When the result is wrong, empty rows are marked
        // red as well, unlike the first row of data.
        QTest::newRow("point") << "5.535" << QStringList{"", ""} << false << QList<int>{0, 1};
    }

    void comprobacion()
    {
        QFETCH(QString, resultado);
        QFETCH(QStringList, filas);
        QFETCH(bool, correcto);
        QFETCH(QList<int>, rojas);

        Form3& f = Abre();
        Pon(f, 123, 45);
        // "Ver solución" starts disabled, so the check below shows that a wrong answer enables it
        // and a right one leaves it off.
        f.Command2[2]->SetEnabled(false);
        f.TbParcial[0]->SetText(filas[0]);
        // The rows are set directly, bypassing the right-to-left typing, so their text is exactly
        // what the data gives.
        f.TbParcial[1]->SetText(filas[1]);
        f.TBResultado->SetText(resultado);
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), correcto ? QStringLiteral("Resultado correcto ") : QStringLiteral("resultado incorrecto"));
        // The result box turns red only on a wrong verdict.
        QCOMPARE(f.TBResultado->ForeColor(), correcto ? kv::colors::WindowText : kv::colors::Red);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(f.TbParcial[i]->ForeColor(), rojas.contains(i) ? kv::colors::Red : kv::colors::WindowText);
        QCOMPARE(f.Command2[2]->Enabled(), !correcto);
        // Here every check counts one exercise, and a wrong one also adds an error.
        QCOMPARE(f.Text2->Text(), correcto ? QStringLiteral("Ejercicios:  1; Errores:  0")
                                           : QStringLiteral("Ejercicios:  1; Errores:  1"));
    }

    void rojoHastaBorrarOTrazar()
    {
        Form3& f = Abre();
        // The window is made active as well, so ActiveControl follows real focus when it is read
        // below.
        kv::testing::ShowAndActivate(f, kv::Modal);
        Pon(f, 123, 45);
        f.TbParcial[0]->SetText(QStringLiteral("1"));
        // With an empty result and "1" in row 0, the answer is wrong and row 0 is marked red.
        f.Command1->Press();
        QCOMPARE(f.TbParcial[0]->ForeColor(), kv::colors::Red);
        // Corrected, the row stays red; a right result paints nothing back.
        f.TbParcial[0]->SetText(QStringLiteral("615"));
        // Correcting the row and checking again leaves it red, because the colour set by a failed
        // check is not cleared by a later check.
        f.Command1->Press();
        QCOMPARE(f.TbParcial[0]->ForeColor(), kv::colors::Red);
        f.TBResultado->SetText(QStringLiteral("5535"));
        // Now the result is right, yet both the row and the result, red from the earlier checks,
        // stay red.
        f.Command1->Press();
        QCOMPARE(f.TbParcial[0]->ForeColor(), kv::colors::Red);
        QCOMPARE(f.TBResultado->ForeColor(), kv::colors::Red);
        // After a right answer, focus moves to "Continuar".
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));

        // "Borrar" empties the rows and the result, restores the text colour and puts focus on the
        // first row.
        f.Command2[1]->Press(); // "&Borrar"
        QCOMPARE(Textos(f.TbParcial), (QStringList{"", ""}));
        QCOMPARE(f.TBResultado->Text(), QString());
        QCOMPARE(f.TbParcial[0]->ForeColor(), kv::colors::WindowText);
        QCOMPARE(f.TBResultado->ForeColor(), kv::colors::WindowText);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbParcial[0]));

        // Checking empty boxes marks row 1 red.
        f.Command1->Press();
        QCOMPARE(f.TbParcial[1]->ForeColor(), kv::colors::Red);
        // "Continuar" draws a new exercise. It resets the colours and focus just as "Borrar" does.
        f.Command2[0]->Press(); // "&Continuar": a new layout
        QCOMPARE(f.TbParcial[1]->ForeColor(), kv::colors::WindowText);
        QCOMPARE(f.TBResultado->ForeColor(), kv::colors::WindowText);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbParcial[0]));
    }

    void contadores_data()
    {
        // Each character is one action applied in order to the same form.
        QTest::addColumn<QString>("sucesos"); // A right, E wrong, S solution, C continue
        QTest::addColumn<QString>("texto");

        // Each check made before the right answer counts: two wrong and one right give 3 exercises
        // with 2 errors.
        QTest::newRow("wrong, wrong, right") << "EEA" << "Ejercicios:  3; Errores:  2";
        // Once an exercise is right, further checks of it are not counted.
        QTest::newRow("right twice") << "AA" << "Ejercicios:  1; Errores:  0";
        // A wrong check after a right one is not counted either.
        QTest::newRow("wrong after right") << "AE" << "Ejercicios:  1; Errores:  0";
        // After the solution is shown, nothing more is counted for that exercise: only the first
        // wrong check counts.
        QTest::newRow("after the solution") << "ESEA" << "Ejercicios:  1; Errores:  1";
        // A right answer counts one exercise. "Continuar" opens another, where a wrong check
        // counts both an exercise and an error. After the next "Continuar", the right answer
        // counts one more: 3 and 1.
        QTest::newRow("continue") << "ACECA" << "Ejercicios:  3; Errores:  1";
        // The counts are right-aligned in three places after the colon, "  0" becoming " 12". A
        // 32767 in contadorLlenoRechazaElAcierto overruns that width.
        QTest::newRow("two digits") << QString(12, u'E') << "Ejercicios: 12; Errores: 12";
        // Ten right answers, each followed by "Continuar", reach the two-digit width with no
        // errors.
        QTest::newRow("ten right") << QString("AC").repeated(10) << "Ejercicios: 10; Errores:  0";
    }

    void contadores()
    {
        QFETCH(QString, sucesos);
        QFETCH(QString, texto);

        Form3& f = Abre();
        for (QChar s : sucesos) {
            switch (s.toLatin1()) {
            case 'A':
                // 'A' writes the true product as text.
                f.TBResultado->SetText(kv::Str(f.ValorProducto()));
                f.Command1->Press();
                break;
            case 'E':
                // 'E' writes 1, which can never be the product of the default factors, each above
                // 10.
                f.TBResultado->SetText(QStringLiteral("1"));
                f.Command1->Press();
                break;
            case 'S': f.Command2[2]->Press(); break;
            case 'C': f.Command2[0]->Press(); break;
            }
        }
        QCOMPARE(f.Text2->Text(), texto);
    }

    void factoresResaltadosAlAbrir()
    {
        Form3& f = App().Get<Form3>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // A short wait lets the events queued by showing run before the selections are read.
        QTest::qWait(20);
        for (int i = 0; i < 2; ++i) {
            kv::TextBox* t = f.TbFactor[i];
            QCOMPARE(t->SelStart(), 0);
            QCOMPARE(t->SelLength(), int(t->Text().size()));
            // HideSelection is off, so each factor stays highlighted while focus is elsewhere.
            QVERIFY(!t->HideSelection()); // shown without the focus
        }
    }

    void contadorLlenoRechazaElAcierto()
    {
        Form3& f = App().Get<Form3>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // The exercise count is set to 32767, the top of its int16_t type, so counting one more
        // exercise would overflow it.
        f.Contador.Fija(32767, 5);
        // Text2 is set by hand to match the counter, as the form would show it.
        f.Text2->SetText(kv::ContadorRelleno(f.Contador));
        // A right answer at the top of the count is turned away with a message box.
        f.TBResultado->SetText(kv::Str(f.ValorProducto()));
        f.Command1->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("el dato introducido  no es válido"));
        QCOMPARE(seams->dialogs.messages.last().buttons, kv::mb::OKOnly);
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("kalvori3"));
        // The rejected answer is wiped, focus returns to the result box, the count stays at 32767
        // and the exercise remains open.
        QCOMPARE(f.TBResultado->Text(), QString());
        QCOMPARE(f.ActiveControl(), f.TBResultado.data());
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(32767));
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios:32767; Errores:  5"));
        // A wrong answer still counts (the count stays at its top).
        f.TBResultado->SetText(QStringLiteral("1"));
        // A wrong answer at the top count raises no message box. It adds an error, from 5 to 6,
        // while the exercise count stays put.
        f.Command1->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(f.Contador.NumErrores(), std::int16_t(6));
    }

    void sorteos_data()
    {
        QTest::addColumn<int>("cifras2");
        QTest::addColumn<QList<int>>("elegidas"); // none: any digit
        // These values feed only the second factor, after the first factor's scripted draw.
        QTest::addColumn<QList<double>>("rnd");   // for the second factor
        QTest::addColumn<double>("factor2");

        // 1 and 10 are not drawn with one digit, 10 not with two.
        QTest::newRow("1 digit") << 1 << QList<int>{} << QList<double>{0.0, 0.95, 0.15} << 2.0;
        // Only one value is needed for the top single digit.
        QTest::newRow("1 digit, top") << 1 << QList<int>{} << QList<double>{0.85} << 9.0;
        // The first value is rejected, and the second gives 11.
        QTest::newRow("2 digits") << 2 << QList<int>{} << QList<double>{0.09, 0.1} << 11.0;
        // Picked 5: the first digit is 5, the others 5 or 0.
        QTest::newRow("5 -> 500") << 3 << QList<int>{5} << QList<double>{0.9, 0.5, 0.99} << 500.0;
        // With 5 picked, one value is used for each of the three digits. The first digit comes out
        // 5, and the others 5 or 0 depending on their values.
        QTest::newRow("5 -> 505") << 3 << QList<int>{5} << QList<double>{0.0, 0.6, 0.2} << 505.0;
        QTest::newRow("5 -> 550") << 3 << QList<int>{5} << QList<double>{0.3, 0.49, 0.5} << 550.0;
        QTest::newRow("5 -> 555") << 3 << QList<int>{5} << QList<double>{0.7, 0.0, 0.4} << 555.0;
        // 2, 5, 8 and 0: each a quarter.
        QTest::newRow("258 -> 820") << 3 << QList<int>{8, 2, 5} << QList<double>{0.7, 0.1, 0.8} << 820.0;
    }

    void sorteos()
    {
        QFETCH(int, cifras2);
        QFETCH(QList<int>, elegidas);
        QFETCH(QList<double>, rnd);
        QFETCH(double, factor2);

        Form3& f = Abre();
        if (!elegidas.isEmpty()) {
            seams->onModal["Dialog"] = Elige(elegidas);
            f.MnuOpcSelLis[1]->Press();
        }
        // The second-factor press draws both factors, first factor first, so 1234 is pushed ahead
        // of the values for the second.
        seams->random.Push(kv::testing::RndParaCifras(1234, 4));
        for (double r : rnd)
            seams->random.Push(r);
        f.MnuOpcCi2Lis[cifras2 - 1]->Press();
        QCOMPARE(f.Factor1(), 1234.0);
        QCOMPARE(f.Factor2(), factor2);
        // An empty queue shows that exactly the listed values were used. One retry more or fewer
        // would leave a value over or run short.
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
    }

    void cadaOpcionSortea_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");

        // Each option redraws both factors. Here the first factor goes to 3 digits (index 2),
        // giving 567 with a 2-digit 89.
        QTest::newRow("digits of factor 1") << "Ci1" << 567.0 << 89.0;
        // The second factor goes to 3 digits, giving 901, while the first keeps 4.
        QTest::newRow("digits of factor 2") << "Ci2" << 5678.0 << 901.0;
        QTest::newRow("any digit") << "Sel0" << 5678.0 << 12.0;
        QTest::newRow("picker, cancelled") << "Sel1" << 5678.0 << 34.0;
        QTest::newRow("hide zeros") << "Ocu" << 5678.0 << 56.0;
        QTest::newRow("continue") << "Continuar" << 5678.0 << 78.0;
    }

    void cadaOpcionSortea()
    {
        QFETCH(QString, opcion);
        QFETCH(double, f1);
        QFETCH(double, f2);

        Form3& f = Abre();
        // Two draws are pushed before the option is used, first factor then second. Every option
        // must take exactly these.
        seams->random.Push({kv::testing::RndParaCifras(f1, Cifras(f1)), kv::testing::RndParaCifras(f2, Cifras(f2))});
        if (opcion == u"Ci1")
            f.MnuOpcCi1Lis[2]->Press();
        else if (opcion == u"Ci2")
            f.MnuOpcCi2Lis[2]->Press();
        else if (opcion == u"Sel0")
            f.MnuOpcSelLis[0]->Press();
        else if (opcion == u"Sel1")
            f.MnuOpcSelLis[1]->Press(); // no pupil: the dialog answers nothing
        else if (opcion == u"Ocu")
            f.MnuOpcOcu->Press();
        else
            f.Command2[0]->Press();
        // The cancelled picker still redraws, with any digit allowed, giving 5678 × 34.
        QCOMPARE(f.Factor1(), f1);
        QCOMPARE(f.Factor2(), f2);
        QCOMPARE(f.TbFactor[0]->Text(), kv::Str(f1));
        QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("x     ") + kv::Str(f2));
        // The number of rows follows the digits of the new second factor.
        QCOMPARE(f.TbParcial.Count(), Cifras(f2));
    }

    // Every value of every option that shapes the exercise, each from the
    // start settings (4 and 2 digits), over a few seeded draws: the shown
    // solution passes "&Hecho", up to the largest factors.
    void solucionMostradaEsCorrecta_data()
    {
        // Each row sets both digit menus, an optional set of picked digits, and zero hiding.
        QTest::addColumn<int>("cifras1");
        QTest::addColumn<int>("cifras2");
        QTest::addColumn<QList<int>>("elegidas"); // digits picked for the second factor
        QTest::addColumn<bool>("ocultar");

        // Each digit count from 1 to 10 is tried for one factor while the other keeps its start
        // value.
        for (int c = 1; c <= 10; ++c) {
            QTest::addRow("Cifras factor 1 = %d", c) << c << 2 << QList<int>{} << false;
            QTest::addRow("Cifras factor 2 = %d", c) << 4 << c << QList<int>{} << false;
        }
        // The largest factors on both sides together give the twenty-digit product.
        QTest::newRow("10 x 10 digits") << 10 << 10 << QList<int>{} << false;
        QTest::newRow("digits picked 258") << 4 << 3 << QList<int>{2, 5, 8} << false;
        QTest::newRow("digit picked 7, one digit") << 4 << 1 << QList<int>{7} << false;
        // With 7 picked, the second factor's digits are 7 or 0, so some zero rows get hidden.
        QTest::newRow("zeros hidden") << 4 << 5 << QList<int>{7} << true;
        QTest::newRow("zeros hidden, any digit") << 4 << 5 << QList<int>{} << true;
    }
    void solucionMostradaEsCorrecta()
    {
        QFETCH(int, cifras1);
        QFETCH(int, cifras2);
        QFETCH(QList<int>, elegidas);
        QFETCH(bool, ocultar);

        Form3& f = Abre();
        // The digit menus come first, then the picker, then zero hiding. Each step redraws, and
        // the seeded draws below set the final factors.
        f.MnuOpcCi1Lis[cifras1 - 1]->Press();
        f.MnuOpcCi2Lis[cifras2 - 1]->Press();
        if (!elegidas.isEmpty()) {
            seams->onModal["Dialog"] = Elige(elegidas);
            f.MnuOpcSelLis[1]->Press();
            QVERIFY(f.MnuOpcSelLis[1]->Checked());
        }
        if (ocultar)
            f.MnuOpcOcu->Press();

        for (int semilla : {1, 2, 3}) {
            // Each seed gives a different draw that can be repeated, so a failure can be
            // reproduced.
            kv::testing::Siembra(seams->random, semilla);
            // "Continuar" draws the exercise the seed leads to.
            f.Command2[0]->Press();
            f.Command2[2]->Press();
            // The failure message records the factors and the shown result, so the exercise that
            // went wrong can be seen.
            const QString operacion = f.TbFactor[0]->Text() + QLatin1Char(' ') + f.TbFactor[1]->Text()
                                    + QStringLiteral(" shown as ") + f.TBResultado->Text();
            f.Command1->Press();
            QVERIFY2(f.Text1->Text() == QStringLiteral("Resultado correcto "), qPrintable(operacion));
        }
    }

    void selectorDeCifras()
    {
        Form3& f = Abre();
        // The digits are picked out of order, as 8, 2, 5.
        seams->onModal["Dialog"] = Elige({8, 2, 5});
        f.MnuOpcSelLis[1]->Press();
        QVERIFY(seams->modalShown.contains("Dialog"));
        Dialog& d = App().Get<Dialog>();
        QCOMPARE(d.Caption(), QStringLiteral("Tablas a usar"));
        // After OK, the picker is hidden but still loaded, so its boxes and its list of digits can
        // be read.
        QVERIFY(!d.Visible());
        // The picked digits come back in ascending order, "258".
        QCOMPARE(d.TablasSeleccionadas(), QStringLiteral("258"));
        QCOMPARE(f.Opciones.CifrasElegidas, QStringLiteral("258"));
        QVERIFY(!f.Opciones.CualquierCifra);
        QVERIFY(!f.MnuOpcSelLis[0]->Checked());
        QVERIFY(f.MnuOpcSelLis[1]->Checked());
        // With digits picked, the caption carries them in brackets, with a blank before the dots.
        QCOMPARE(f.MnuOpcSelLis[1]->Caption(), QStringLiteral("&Seleccionar (258) ..."));

        // The boxes keep their state; Cancel keeps the earlier digits.
        QList<int> vistas;
        // This handler records which boxes are ticked when the picker opens, then cancels.
        seams->onModal["Dialog"] = [&](kv::Form&) {
            for (int i = 0; i < 9; ++i)
                if (d.Check1[i]->Value() == 1)
                    vistas << i + 1;
            Elige({}, false)(d);
        };
        f.MnuOpcSelLis[1]->Press();
        // The boxes still show 2, 5 and 8 from the last acceptance, because the handler only read
        // them.
        QCOMPARE(vistas, (QList<int>{2, 5, 8}));
        QCOMPARE(f.Opciones.CifrasElegidas, QStringLiteral("258"));
        QVERIFY(f.MnuOpcSelLis[1]->Checked());

        // "&Cualquiera" keeps the digits in the caption of the other item.
        f.MnuOpcSelLis[0]->Press();
        // The "any digit" item switches the mode but leaves the picked digits in the other item's
        // caption.
        QVERIFY(f.Opciones.CualquierCifra);
        QVERIFY(f.MnuOpcSelLis[0]->Checked());
        QVERIFY(!f.MnuOpcSelLis[1]->Checked());
        QCOMPARE(f.MnuOpcSelLis[1]->Caption(), QStringLiteral("&Seleccionar (258) ..."));

        // "&Aceptar" with no box ticked: any digit, empty brackets.
        seams->onModal["Dialog"] = Elige({});
        // Accepting with no box ticked returns to any digit.
        f.MnuOpcSelLis[1]->Press();
        QCOMPARE(d.TablasSeleccionadas(), QString());
        QVERIFY(f.Opciones.CualquierCifra);
        QVERIFY(f.MnuOpcSelLis[0]->Checked());
        // The caption then shows empty brackets, in the same form as with digits.
        QCOMPARE(f.MnuOpcSelLis[1]->Caption(), QStringLiteral("&Seleccionar () ..."));
    }

    void teclasDelSelector()
    {
        // Enter accepts, Escape cancels.
        Dialog& d = App().Get<Dialog>();
        // The picker is shown directly, with no handler, so the keys below close it.
        d.Show(kv::Modal);
        d.Check1[8]->SetValue(1);
        // Return on a checkbox counts as OK, taking the ticked 9.
        kv::testing::PressKey(d.Check1[0], Qt::Key_Return);
        QCOMPARE(d.TablasSeleccionadas(), QStringLiteral("9"));
        QVERIFY(!d.Visible());
        d.Show(kv::Modal);
        d.Check1[0]->SetValue(1);
        // Escape cancels, so the new tick on 1 is dropped and "9" remains.
        kv::testing::PressKey(d.Check1[0], Qt::Key_Escape);
        QCOMPARE(d.TablasSeleccionadas(), QStringLiteral("9"));
        QVERIFY(!d.Visible());
    }

    void factorIntroducido_data()
    {
        // A factor of 1 is the F2 item and 2 is the F3 item. Rows where the factors stay at 123
        // and 50 are entries that were refused. The fraction row expects 2,7 to set the first
        // factor to 2.
        QTest::addColumn<int>("factor"); // 1: F2, 2: F3
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("ocultar");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("mensaje");

        // Before: 123 x 50, the digit 5 picked for the second factor.
        QTest::newRow("F2 fraction") << 1 << "2,7" << false << 2.0 << 50.0 << 2 << "";
        // Zero is taken as the first factor.
        QTest::newRow("F2 zero") << 1 << "0" << false << 0.0 << 50.0 << 2 << "";
        // A negative entry leaves the exercise as it was, with no message.
        QTest::newRow("F2 negative") << 1 << "-5" << false << 123.0 << 50.0 << 2 << "";
        // Text that is not a number is ignored quietly as well.
        QTest::newRow("F2 not a number") << 1 << "doce" << false << 123.0 << 50.0 << 2 << "";
        // An empty answer, which a cancelled input box gives, changes nothing.
        QTest::newRow("F2 cancelled") << 1 << "" << false << 123.0 << 50.0 << 2 << "";
        // An 11-digit first factor is refused with the "too large" message.
        QTest::newRow("F2 too large") << 1 << "10000000000" << false << 123.0 << 50.0 << 2
                                      << "El valor introducido es demasiado grande.";
        QTest::newRow("F3 5 digits") << 2 << "12345" << false << 123.0 << 12345.0 << 5 << "";
        // Dots used as thousands separators are accepted, giving the largest 10-digit second
        // factor.
        QTest::newRow("F3 largest") << 2 << "9.999.999.999" << false << 123.0 << 9999999999.0 << 10 << "";
        // A number in exponent form beyond the limit is refused with the message.
        QTest::newRow("F3 too large") << 2 << "1E+300" << false << 123.0 << 50.0 << 2
                                      << "El valor introducido es demasiado grande.";
        QTest::newRow("F3 negative") << 2 << "-12" << false << 123.0 << 50.0 << 2 << "";
        // A second factor of 0 with zeros hidden still leaves one row.
        QTest::newRow("F3 zero, zeros hidden") << 2 << "0" << true << 123.0 << 0.0 << 1 << "";
        // With zeros hidden, 3005 gets only two rows, one for each non-zero digit.
        QTest::newRow("F3 zeros hidden") << 2 << "3005" << true << 123.0 << 3005.0 << 2 << "";
    }

    void factorIntroducido()
    {
        QFETCH(int, factor);
        QFETCH(QString, respuesta);
        QFETCH(bool, ocultar);
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(int, filas);
        QFETCH(QString, mensaje);

        Form3& f = Abre();
        if (ocultar)
            f.MnuOpcOcu->Press();
        Pon(f, 123, 45);
        // The digit 5 picked: 123 x 50.
        seams->onModal["Dialog"] = Elige({5});
        // The picker press redraws, taking 123 for the first factor and then two values for a
        // 2-digit second factor built from 5 and 0. The test needs it to be 50.
        seams->random.Push({kv::testing::RndParaCifras(123, 3), 0.0, 0.7});
        f.MnuOpcSelLis[1]->Press();
        QCOMPARE(f.Factor2(), 50.0);
        // A verdict is placed in Text1 to see whether entering a factor clears it.
        f.Text1->SetText(QStringLiteral("resultado incorrecto"));
        const QString texto1 = f.Text1->Text();

        // The answer is queued before the press so that the input box gets it.
        seams->dialogs.inputAnswers.push_back(respuesta);
        (factor == 1 ? f.MnuOpcIn1 : f.MnuOpcIn2)->Press();
        // Both the wording and the title of the input box are pinned.
        QCOMPARE(seams->dialogs.inputs.last().prompt,
                 factor == 1 ? QStringLiteral("Introduzca el primer factor de la multiplicación:")
                             : QStringLiteral("Introduzca el segundo factor de la multiplicación:"));
        QCOMPARE(seams->dialogs.inputs.last().title, QStringLiteral("Multiplicaciones"));
        // Only the "too large" rows expect a message, and the rest expect none.
        QCOMPARE(seams->dialogs.lastMessage(), mensaje);
        QCOMPARE(f.Factor1(), f1);
        QCOMPARE(f.Factor2(), f2);
        QCOMPARE(f.ValorProducto(), f1 * f2);
        QCOMPARE(f.TbParcial.Count(), filas);
        QCOMPARE(f.TbFactor[0]->Text(), kv::Str(f1));
        QCOMPARE(f.TbFactor[1]->Text(), QStringLiteral("x     ") + kv::Str(f2));

        // Whether the entry was taken is judged by whether either factor moved away from 123 × 50.
        const bool cambia = f1 != 123.0 || f2 != 50.0;
        QCOMPARE(f.Text1->Text(), cambia ? QString() : texto1);
        // The first factor disables "&Ver solución"; the second keeps it.
        QCOMPARE(f.Command2[2]->Enabled(), !(cambia && factor == 1));
        // An accepted second factor sets the digit count to its own length, checks the matching
        // menu item and goes back to any digit.
        if (factor == 2 && cambia) {
            const int cifras = Cifras(f2);
            QCOMPARE(f.Opciones.CifrasFactor2, cifras);
            for (int i = 0; i < 10; ++i)
                QCOMPARE(f.MnuOpcCi2Lis[i]->Checked(), i == cifras - 1);
            QVERIFY(f.Opciones.CualquierCifra);
            QVERIFY(f.MnuOpcSelLis[0]->Checked());
            QVERIFY(!f.MnuOpcSelLis[1]->Checked());
        } else {
            QVERIFY(f.MnuOpcSelLis[1]->Checked());
            QVERIFY(f.MnuOpcCi2Lis[1]->Checked());
        }
        // The first-factor digit menu keeps 3 digits even after an entered first factor such as 2
        // or 0.
        QVERIFY(f.MnuOpcCi1Lis[2]->Checked());

        // Every row that exists can be hinted, checked and solved.
        for (int i : f.TbParcial.Indexes())
            f.MuestraAyuda(0, i);
        // After a hint has been asked for on each row, a check and a shown solution must still
        // work for every row count the entries produce.
        f.Command1->Press();
        // "Ver solución" is turned back on because an entered first factor turns it off.
        f.Command2[2]->SetEnabled(true);
        f.Command2[2]->Press();
        // The shown solution equals the product's text, including for 0 and for a ten-digit second
        // factor.
        QCOMPARE(f.TBResultado->Text(), kv::Str(f1 * f2));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto "));
    }

    void filasCrecenYMenguan()
    {
        Form3& f = Abre();
        // Index 3 of the second-factor menu makes four rows.
        f.MnuOpcCi2Lis[3]->Press();
        QCOMPARE(f.TbParcial.Count(), 4);
        // Row 3 is given text and red, so the regrowth below shows whether either survives.
        f.TbParcial[3]->SetText(QStringLiteral("7"));
        f.TbParcial[3]->SetForeColor(kv::colors::Red);
        // Going down to two rows destroys rows 2 and 3 rather than hiding them.
        f.MnuOpcCi2Lis[1]->Press();
        QCOMPARE(f.TbParcial.Count(), 2);
        QVERIFY(!f.TbParcial.Exists(2));
        QVERIFY(!f.TbParcial.Exists(3));
        f.TbParcial[0]->SetForeColor(kv::colors::Red);
        // Growing again gives empty rows in the normal text colour. Row 0's red is reset as well.
        f.MnuOpcCi2Lis[3]->Press();
        QCOMPARE(f.TbParcial.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f.TbParcial[i]->Visible());
            QCOMPARE(f.TbParcial[i]->Text(), QString());
            QCOMPARE(f.TbParcial[i]->ForeColor(), kv::colors::WindowText);
        }
        // New rows join the tab chain before the result box. The chain then wraps through the
        // title and the factors back to the first row.
        QCOMPARE(OrdenDeTabulacion(f.TbParcial[0]),
                 (QStringList{"TbParcial(0)", "TbParcial(1)", "TbParcial(2)", "TbParcial(3)", "TBResultado",
                              "Command1", "Text1", "Command2(0)", "Command2(1)", "Command2(2)", "Text2",
                              "TbTítulo", "TbFactor(0)", "TbFactor(1)"}));
    }

    void teclasDeLosFactores()
    {
        Form3& f = Abre();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // The factor text is saved so it can be compared after a key is typed.
        const QString antes = f.TbFactor[0]->Text();
        f.TbFactor[0]->SetFocus();
        // A digit typed into a factor box changes nothing.
        kv::testing::TypeText(f.TbFactor[0], "7");
        QCOMPARE(f.TbFactor[0]->Text(), antes);
        // Focus is passed on to the first row.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbParcial[0]));
    }

    void altF4Cierra_data()
    {
        QTest::addColumn<QString>("donde");
        QTest::newRow("row") << "TbParcial";
        QTest::newRow("result") << "TBResultado";
        QTest::newRow("factor") << "TbFactor";
        QTest::newRow("menu") << "MnuOpcSal";
    }

    void altF4Cierra()
    {
        QFETCH(QString, donde);
        Form3& f = Abre();
        if (donde == u"MnuOpcSal") {
            f.MnuOpcSal->Press();
        } else {
            kv::Control* c = donde == u"TbParcial" ? static_cast<kv::Control*>(f.TbParcial[0])
                : donde == u"TBResultado"          ? static_cast<kv::Control*>(f.TBResultado)
                                                   : static_cast<kv::Control*>(f.TbFactor[1]);
            // Alt+F4 in any of these boxes closes the window, just as the exit item does.
            kv::testing::PressKey(c, Qt::Key_F4, Qt::AltModifier);
        }
        QVERIFY(!f.IsLoaded());
        // Closing the window also ends the program, exactly once.
        QCOMPARE(seams->quits, 1);
        // F4 alone does nothing.
        Abre();
        // F4 without Alt leaves the window open.
        kv::testing::PressKey(f.TbParcial[0], Qt::Key_F4);
        QVERIFY(f.IsLoaded());
    }

    void menuPrincipal()
    {
        auto& menu = App().Get<kalvori3::Form1>();
        menu.Show();
        // Button 5 of the main menu opens the multiplication window modally.
        menu.Command1[5]->Press();
        QCOMPARE(seams->modalShown, QStringList{"Form3"});
        Form3& f = App().Get<Form3>();
        QVERIFY(f.IsLoaded());
        // No onModal handler is set, so the picker is left open and loaded.
        f.MnuOpcSelLis[1]->Press(); // the picker stays open: nobody answers it
        QVERIFY(App().Get<Dialog>().IsLoaded());

        // The close box of the menu unloads the picker and the window too.
        menu.window()->close();
        // Closing the menu unloads the menu, the window and the open picker, and ends the program
        // once.
        QVERIFY(!menu.IsLoaded());
        QVERIFY(!f.IsLoaded());
        QVERIFY(!App().Get<Dialog>().IsLoaded());
        QCOMPARE(seams->quits, 1);

        // So does its last button.
        menu.Show();
        menu.Command1[5]->Press();
        // UBound is the menu's last index, its exit button, pressed while the window is open.
        menu.Command1[menu.Command1.UBound()]->Press();
        QVERIFY(!f.IsLoaded());
        QVERIFY(!menu.IsLoaded());
        // The exit button ends the program a second time, counted on top of the close-box quit
        // above.
        QCOMPARE(seams->quits, 2);
    }
};

QTEST_MAIN(TestForm3)
#include "test_multiplicaciones.moc"
