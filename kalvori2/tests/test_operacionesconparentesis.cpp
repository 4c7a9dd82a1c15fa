// "&Operaciones con paréntesiss" (Form9): the design, expressions drawn for
// three and four values, every wrong try counted, "&ver solución", Enter on
// key down, and each opening starting afresh.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori2/app.h"
#include "kalvori2/operacionesconparentesis.h"

#include <QTest>

using kalvori2::App;
using kalvori2::Form9;
using kv::testing::RndPara;

// Each test opens Form9 with a queued list of random values, so every drawn expression is known
// before it is shown.
class TestOperacionesConParentesis : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestOperacionesConParentesis() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // The four values as drawn, then the template.
    void Empuja(const QList<int>& valores, int k)
    {
        for (int v : valores)
            seams->random.Push(RndPara(v, 10, 1));
        seams->random.Push(RndPara(k, 8, 1));
    }

    // The queue is filled before Get and Show because loading draws the first expression; the
    // defaults give "7 + (5 + 3) =", worth 15.
    Form9& Abre(const QList<int>& valores = {7, 2, 5, 3}, int k = 1)
    {
        Empuja(valores, k);
        Form9& f = App().Get<Form9>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    static void Responde(Form9& f, const QString& texto)
    {
        // Command1 checks the answer, so Responde is one try at whatever text is set.
        f.TBResult->SetText(texto);
        f.Command1->Press();
    }

private slots:
    void design()
    {
        Form9& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Operaciones con paréntesis "));
        // Loading seeds the generator once, with 11 * 21 * 31 = 7161.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.TBInstruc->Text(), QStringLiteral("Resuelve esta operación"));
        QVERIFY(f.TBInstruc->Locked());
        QCOMPARE(f.TBInstruc->BackColor(), kv::colors::Highlight);
        QCOMPARE(f.TBOperac->Text(), QStringLiteral("7 + (5 + 3) ="));
        // After each draw the whole expression is selected: SelLength equals its length.
        QCOMPARE(f.TBOperac->SelLength(), int(f.TBOperac->Text().size()));
        QVERIFY(f.TBOperac->Locked());
        QCOMPARE(f.TBResult->Text(), QString());
        QCOMPARE(f.TBResult->font().pointSizeF(), 15.75);
        QVERIFY(f.TBResult->font().bold());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 0  Errores: 0"));

        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.MnuOpcNum->Caption(), QStringLiteral("&Número de valores"));
        QCOMPARE(f.MnuOpcNumLis[0]->Caption(), QStringLiteral("&Tres valores"));
        QCOMPARE(f.MnuOpcNumLis[1]->Caption(), QStringLiteral("&Cuatro valores"));
        QVERIFY(f.MnuOpcNumLis[0]->Checked() && !f.MnuOpcNumLis[1]->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt - F4"));

        const QStringList captions{"&Continuar", "&Borrar", "&ver solución"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.Command2[i]->Caption(), captions[i]);
            QCOMPARE(f.Command2[i]->BackColor(), kv::colors::ButtonFace);
        }
        // Tab order: the instruction, the answer, the buttons and boxes
        // below, and the expression last.
        const std::vector<kv::Control*> orden{f.TBInstruc, f.TBResult, f.Command1, f.Text1, f.Command2[0],
                                              f.Command2[1], f.Command2[2], f.Text2, f.TBOperac};
        for (std::size_t i = 0; i < orden.size(); ++i)
            QCOMPARE(orden[i]->TabIndex, int(i));
        // Besides the TabIndex values, walks Qt's real focus chain from the instruction, skipping
        // hidden and NoFocus widgets, and expects each next stop to be the next control in orden.
        QWidget* w = f.TBInstruc->focusWidget();
        for (std::size_t i = 1; i < orden.size(); ++i) {
            w = w->nextInFocusChain();
            while (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            QCOMPARE(w, orden[i]->focusWidget());
        }
    }

    // The drawn expression and its value, typed as the answer.
    void expressions_data()
    {
        QTest::addColumn<QList<int>>("valores");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("cuatro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("respuesta");
        // Worked example: {4, 2, 9, 6} with template 3 shows "16 - (9 + 6) =", and 16 - 15 = 1 is
        // the answer typed; four-value texts end in "= " with a space, three-value ones in " =".
        QTest::newRow("three values, raised") << QList<int>{4, 2, 9, 6} << 3 << false << "16 - (9 + 6) =" << "1";
        QTest::newRow("four values, raised") << QList<int>{5, 5, 3, 1} << 7 << true << "(11 - 5) - (3 + 1) = " << "2";
        // (6 - 6) + (2 - 2) is 0, and an empty answer is taken as right; the row after shows " 1
        // 0" accepted for (7 - 2) + 5 = 10, so spaces in the answer do not matter.
        QTest::newRow("zero, empty answer") << QList<int>{6, 6, 2, 2} << 6 << true << "(6 - 6) + (2 - 2) = " << "";
        QTest::newRow("three values, swapped") << QList<int>{2, 7, 5, 3} << 6 << false << "(7 - 2) + 5 =" << " 1 0";
        QTest::newRow("four values") << QList<int>{7, 2, 5, 3} << 2 << true << "(7 + 2) + (5 - 3) = " << "11";
    }
    void expressions()
    {
        QFETCH(QList<int>, valores);
        QFETCH(int, k);
        QFETCH(bool, cuatro);
        QFETCH(QString, respuesta);
        Form9& f = Abre();
        // Abre draws one expression with the defaults; the values queued here are the ones the
        // menu press uses, since choosing either number of values draws afresh.
        Empuja(valores, k);
        f.MnuOpcNumLis[cuatro ? 1 : 0]->Press();
        QCOMPARE(f.CuatroValores, cuatro);
        QCOMPARE(f.MnuOpcNumLis[1]->Checked(), cuatro);
        QTEST(f.TBOperac->Text(), "texto");
        QCOMPARE(f.TBOperac->SelLength(), int(f.TBOperac->Text().size()));
        Responde(f, respuesta);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1  Errores: 0"));
        // A right answer moves the focus to "&Continuar".
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
    }

    void everyWrongTryCounts()
    {
        Form9& f = Abre({7, 2, 5, 3}, 1); // 7 + (5 + 3) = 15
        // 14 against 15 is counted wrong, the answer box is emptied and gets the focus back; the
        // empty answer next is another wrong try, then 15 is right: 3 exercises, 2 errors.
        Responde(f, QStringLiteral("14"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.TBResult->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBResult));
        Responde(f, QString());
        Responde(f, QStringLiteral("15"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 2"));
        // A second check of the same right answer adds nothing.
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 2"));

        // "&ver solución" ends the counting of the exercise's right answer;
        // a wrong try still counts.
        Empuja({4, 2, 9, 6}, 3);
        f.Command2[0]->Press();
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBResult));
        // "&ver solución" writes 16 - 15 = 1 into the answer box and keeps the focus there,
        // without changing the counts.
        f.Command2[2]->Press();
        QCOMPARE(f.TBResult->Text(), QStringLiteral("1"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBResult));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 2"));
        // After the solution was shown the right answer is still reported but not counted, while
        // the wrong "2" counts as an exercise and an error.
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3  Errores: 2"));
        Responde(f, QStringLiteral("2"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 4  Errores: 3"));

        f.TBResult->SetText(QStringLiteral("7"));
        f.Command2[1]->Press(); // "&Borrar"
        QCOMPARE(f.TBResult->Text(), QString());
    }

    void enterOnKeyDown()
    {
        Form9& f = Abre({7, 2, 5, 3}, 1);
        f.TBResult->SetFocus();
        // The carriage return triggers the check on key down and does not stay in the box.
        kv::testing::TypeText(f.TBResult, QStringLiteral("15\r"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.TBResult->Text(), QStringLiteral("15"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1  Errores: 0"));
    }

    // A change of the number of values keeps the counts; opening the window
    // again starts with three values and fresh counts.
    void numberOfValuesAndReopening()
    {
        Form9& f = Abre();
        // "1" against 15 makes 1 exercise and 1 error; switching to four values redraws (7 + 2) +
        // (5 + 3), worth 17, but leaves the old verdict shown.
        Responde(f, QStringLiteral("1"));
        Empuja({7, 2, 5, 3}, 1);
        f.MnuOpcNumLis[1]->Press();
        QCOMPARE(f.TBOperac->Text(), QStringLiteral("(7 + 2) + (5 + 3) = "));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Respuesta incorrecta"));
        Responde(f, QStringLiteral("17"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2  Errores: 1"));
        // The flag is not set again by the change: this right answer does
        // not count.
        Empuja({7, 2, 5, 3}, 1);
        f.MnuOpcNumLis[0]->Press();
        Responde(f, QStringLiteral("15"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2  Errores: 1"));

        // Four values are left checked before "&Salir" so the reopening can show the choice going
        // back to three values.
        f.MnuOpcNumLis[1]->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        f.Show(kv::Modal);
        QVERIFY(!f.CuatroValores);
        QVERIFY(f.MnuOpcNumLis[0]->Checked() && !f.MnuOpcNumLis[1]->Checked());
        QVERIFY(f.TBOperac->Text().endsWith(QStringLiteral(" =")));
        // After the reopening Contador starts at zero with its exercise active again.
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(0));
        QCOMPARE(f.Contador.NumErrores(), std::int16_t(0));
        QVERIFY(f.Contador.EjercicioActivo());
    }
};

QTEST_MAIN(TestOperacionesConParentesis)
#include "test_operacionesconparentesis.moc"
