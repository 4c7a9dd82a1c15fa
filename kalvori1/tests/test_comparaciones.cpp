// The comparisons window: the draw on screen, the keys and guards of the
// boxes, the check and its counting, the solution and reopening.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/comparaciones.h"
#include "kalvori1/menuprincipal.h"

#include <QMenuBar>
#include <QTest>

using kalvori1::App;
using kalvori1::Form6;
using kv::testing::RndPara;

class TestComparaciones : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestComparaciones() : kv::testing::ProgramTest(App) {}

private:
    // The Rnd values of a comparison: the empty box (1 to 5), the relation,
    // a and b.
    void Prepara(int casilla, int relacion, int a, int b)
    {
        // The four values are pushed in the order given: empty box, relation, a, b.
        seams->random.Push({RndPara(casilla, 5, 1), RndPara(relacion, 3, 0), RndPara(a, 30, 1), RndPara(b, 30, 1)});
    }
    Form6& Abre(int casilla, int relacion, int a, int b)
    {
        Prepara(casilla, relacion, a, b);
        auto& f = App().Get<Form6>();
        // QVERIFY returns from the function it is in, which must give void. The lambda keeps that
        // return out of Abre, which returns the form.
        [&] { QVERIFY(kv::testing::ShowAndActivate(f)); }();
        return f;
    }
    // The three boxes, from left to right.
    static QStringList Cajas(const Form6& f)
    {
        return {f.Text1->Text(), f.Text2->Text(), f.Text3->Text()};
    }
    // Types into a box as the pupil does, the caret at `pos`.
    static void Teclea(kv::TextBox* caja, int pos, const QString& texto)
    {
        // The focus comes first, then the caret at pos with nothing selected, so the typed text is
        // inserted instead of replacing a selection.
        caja->SetFocus();
        caja->SetSelStart(pos);
        caja->SetSelLength(0);
        kv::testing::TypeText(caja, texto);
    }

private slots:
    void arranque()
    {
        // Box 5 is the right-hand one, Text3. With Igual the drawn b = 30 is not used, and both
        // numbers are 12.
        Form6& f = Abre(5, kalvori1::Igual, 12, 30);
        QCOMPARE(f.Caption(), QStringLiteral("COMPARACIONES"));
        // This window has no menu.
        QVERIFY(f.MenuBar()->actions().isEmpty());
        QCOMPARE(f.TbInstruc->Text(), QStringLiteral("Completa el cuadro vacío con <, >, = o un número."));
        QVERIFY(f.TbInstruc->Locked());
        QCOMPARE(Cajas(f), (QStringList{"12", "=", ""}));
        QCOMPARE(f.CasillaVacia(), 5);
        QCOMPARE(f.Relacion(), int(kalvori1::Igual));
        QCOMPARE(f.Numeros(), (std::array<std::int16_t, 2>{12, 12}));
        QVERIFY(f.ComparacionLista);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(seams->random.seeds, std::vector<double>{10.0 * 20 * 30});
        const int lefts[] = {2250, 3150, 4050};
        int i = 0;
        for (kv::TextBox* caja : {f.Text1.data(), f.Text2.data(), f.Text3.data()}) {
            // The three boxes share a top, and their lefts step by 900: 2250, 3150, 4050.
            QCOMPARE(caja->Left(), kv::Tw(kv::Px(lefts[i++])));
            QCOMPARE(caja->Top(), kv::Tw(kv::Px(2500)));
            QCOMPARE(caja->MaxLength(), 3);
            QCOMPARE(caja->Alignment(), int(kv::AlignCenter));
            const bool vacia = caja == f.Text3;
            // Only the empty box has the normal window colours; the shown boxes are highlighted.
            QCOMPARE(caja->BackColor(), vacia ? kv::colors::WindowBackground : kv::colors::Highlight);
            QCOMPARE(caja->ForeColor(), vacia ? kv::colors::WindowText : kv::colors::HighlightText);
        }
        const QStringList captions{f.Command1->Caption(), f.Command2[0]->Caption(), f.Command2[1]->Caption(),
                                   f.Command2[2]->Caption()};
        QCOMPARE(captions, (QStringList{"&HECHO", "&Continuar", "&borrar", "&Ver solución"}));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        // Tab from Text1 visits the three boxes, then "&HECHO", the verdict, the three Command2
        // buttons and the counter.
        QCOMPARE(kv::testing::TabOrder(f.Text1),
                 (QStringList{"Text1", "Text2", "Text3", "Command1", "Text4", "Command2(0)", "Command2(1)",
                              "Command2(2)", "Text5"}));
    }

    void comprueba_data()
    {
        QTest::addColumn<int>("casilla");
        QTest::addColumn<int>("relacion");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("correcta");
        // Relation 0 is "<". With b = 1 in the right box, the left box needs a number below 1, so
        // 0 is right.
        QTest::newRow("izquierda, 0 < 1") << 1 << 0 << 9 << 1 << "0" << true;
        // An empty left box is wrong; it is not taken as 0.
        QTest::newRow("izquierda vacía") << 1 << 0 << 9 << 1 << "" << false;
        // Boxes 2, 3 and 4 all leave the sign box, Text2, empty.
        QTest::newRow("12 = 12") << 2 << 1 << 12 << 30 << "=" << true;
        QTest::newRow("12 < 12") << 3 << 1 << 12 << 30 << "<" << false;
        // The sign is judged against the numbers shown, 20 and 7, not against the relation drawn.
        QTest::newRow("20 > 7 aunque salió <") << 4 << 0 << 20 << 7 << ">" << true;
        QTest::newRow("20 < 7") << 4 << 0 << 20 << 7 << "<" << false;
        // "<=" typed in the sign box is accepted as "<" for 3 and 5.
        QTest::newRow("<= es <") << 2 << 0 << 3 << 5 << "<=" << true;
        QTest::newRow("signo vacío") << 2 << 0 << 3 << 5 << "" << false;
        // Relation 2 is ">": 1 > 0, so 0 in the right box is right.
        QTest::newRow("derecha, 1 > 0") << 5 << 2 << 1 << 9 << "0" << true;
    }
    void comprueba()
    {
        QFETCH(int, casilla);
        QFETCH(int, relacion);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, texto);
        QFETCH(bool, correcta);
        Form6& f = Abre(casilla, relacion, a, b);
        kv::TextBox* vacia = f.CajaVacia();
        Teclea(vacia, 0, texto);
        QCOMPARE(vacia->Text(), texto);
        kv::testing::PressKey(vacia, Qt::Key_Return);
        QCOMPARE(vacia->Text(), texto);
        QCOMPARE(f.Text4->Text(), correcta ? QStringLiteral("Respuesta correcta") : QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.Text5->Text(), correcta ? QStringLiteral("Ejercicios:  1; Errores:  0")
                                           : QStringLiteral("Ejercicios:  1; Errores:  1"));
        // After a wrong answer the focus goes to the sign box, Text2, whichever box was empty.
        QCOMPARE(f.ActiveControl(), correcta ? static_cast<kv::Control*>(f.Command2[0]) : f.Text2.data());
    }

    void cadaFalloCuenta()
    {
        Form6& f = Abre(5, 0, 20, 7);
        f.Text3->SetText(QStringLiteral("3"));
        // 20 < 3 is false, and each press on the wrong answer counts an exercise and an error.
        f.Command1->Press();
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        QCOMPARE(f.ActiveControl(), f.Text2.data());
        f.Text3->SetText(QStringLiteral("21"));
        // 20 < 21 holds, and a second press on the same right answer counts nothing more.
        f.Command1->Press();
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        f.Text3->SetText(QStringLiteral("2"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  4; Errores:  3"));
    }

    void teclas()
    {
        Form6& f = Abre(1, 0, 9, 20);
        // The number box keeps only the digits of what is typed.
        Teclea(f.Text1, 0, QStringLiteral("1a<x2"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("12"));
        kv::testing::PressKey(f.Text1, Qt::Key_Backspace);
        QCOMPARE(f.Text1->Text(), QStringLiteral("1"));
        // The pasted text is filtered down to "56" and inserted after "1".
        f.Text1->PasteText(QStringLiteral("5 b6"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("156"));
        // "156" already fills MaxLength 3, so a fourth digit is refused. Typing also leaves the
        // verdict empty.
        Teclea(f.Text1, 3, QStringLiteral("7"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("156"));
        QCOMPARE(f.Text4->Text(), QString());

        // "&Continuar" is pressed with the focus on it, as a pupil does. The new comparison then
        // puts the focus in its empty sign box.
        f.Command2[0]->SetFocus();
        Prepara(3, 0, 4, 5);
        f.Command2[0]->Press();
        QCOMPARE(f.ActiveControl(), f.Text2.data());
        // The sign box keeps only "<", "=" and ">", and pasting "=x>" brings it to three signs.
        Teclea(f.Text2, 0, QStringLiteral("a1<"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("<"));
        f.Text2->PasteText(QStringLiteral("=x>"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("<=>"));
    }

    // Pasted text goes through the box's rule of accepted characters
    // whichever way it comes: only digits reach a number box, only "<", "="
    // and ">" the sign box. The boxes take no drops.
    void pegado_data()
    {
        QTest::addColumn<int>("casilla");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QStringList>("cajas");
        for (const auto& [name, way] : kv::testing::PasteWays()) {
            const bool soltar = way == kv::testing::PasteWay::Drop;
            // A drop leaves the empty box empty. Every other way puts in the filtered text: "1",
            // ">" or "25".
            QTest::addRow("izquierda, %s", name) << 1 << int(way) << QStringLiteral("a1b")
                                                 << QStringList{soltar ? "" : "1", "<", "20"};
            QTest::addRow("signo, %s", name) << 3 << int(way) << QStringLiteral("x>y")
                                             << QStringList{"9", soltar ? "" : ">", "20"};
            QTest::addRow("derecha, %s", name) << 5 << int(way) << QStringLiteral("2 x5")
                                               << QStringList{"9", "<", soltar ? "" : "25"};
        }
    }
    void pegado()
    {
        QFETCH(int, casilla);
        QFETCH(int, way);
        QFETCH(QString, pegado);
        QFETCH(QStringList, cajas);
        Form6& f = Abre(casilla, kalvori1::Menor, 9, 20);
        // Boxes 2 to 4 all mean the sign box.
        kv::TextBox* vacia = casilla == 1 ? f.Text1.data() : casilla == 5 ? f.Text3.data() : f.Text2.data();
        vacia->SetFocus();
        kv::testing::PasteBy(vacia, kv::testing::PasteWay(way), pegado);
        QCOMPARE(Cajas(f), cajas);
        QCOMPARE(f.Text4->Text(), QString());
    }

    void guardas()
    {
        Form6& f = Abre(3, 0, 12, 13);
        QCOMPARE(Cajas(f), (QStringList{"12", "", "13"}));
        // The shown boxes are locked: nothing typed reaches them.
        Teclea(f.Text1, 0, QStringLiteral("0"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("12"));
        Teclea(f.Text1, 2, QStringLiteral("4"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("12"));
        // Even with the whole text selected, a typed digit does not replace it.
        f.Text1->SetSelStart(0);
        f.Text1->SetSelLength(2);
        kv::testing::TypeText(f.Text1, QStringLiteral("4"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("12"));
        // Another number written into them is undone.
        f.Text1->SetText(QString());
        QCOMPARE(f.Text1->Text(), QStringLiteral("12"));
        // Text3 is guarded the same way.
        Teclea(f.Text3, 0, QStringLiteral("0"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("13"));
        // The empty box is free.
        Teclea(f.Text2, 0, QStringLiteral(">"));
        QCOMPARE(f.Text2->Text(), QStringLiteral(">"));

        // Now the left box is empty, and the shown ">" is locked: no sign can be typed after it,
        // and Backspace cannot delete it.
        Prepara(1, 2, 5, 6);
        f.Command2[0]->Press();
        QCOMPARE(Cajas(f), (QStringList{"", ">", "6"}));
        Teclea(f.Text2, 1, QStringLiteral("="));
        QCOMPARE(f.Text2->Text(), QStringLiteral(">"));
        f.Text2->SetSelStart(0);
        f.Text2->SetSelLength(1);
        kv::testing::PressKey(f.Text2, Qt::Key_Backspace);
        QCOMPARE(f.Text2->Text(), QStringLiteral(">"));
    }

    void botones()
    {
        Form6& f = Abre(1, 0, 9, 20);
        f.Text1->SetText(QStringLiteral("50"));
        f.Command1->Press();
        QVERIFY(!f.Text4->Text().isEmpty());
        // "&borrar" empties the answer box and puts the focus there, but it keeps the verdict.
        f.Command2[1]->Press();
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.ActiveControl(), f.Text1.data());
        QVERIFY(!f.Text4->Text().isEmpty());

        Prepara(5, 2, 8, 3);
        // "&Continuar" clears the verdict and shows the new comparison. It also moves the focus
        // and the plain colours to the new empty box, Text3.
        f.Command2[0]->Press();
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(Cajas(f), (QStringList{"8", ">", ""}));
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        QCOMPARE(f.Text3->BackColor(), kv::colors::WindowBackground);
        QCOMPARE(f.Text1->BackColor(), kv::colors::Highlight);
    }

    void verSolucion()
    {
        // "<" with a = 15 and b = 10: the left box needs 9 or less.
        Form6& f = Abre(1, 0, 15, 10);
        // For "<" with b = 10 the solution writes 9, the largest number that holds. A check made
        // after it is right but counts nothing.
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("9"));
        QCOMPARE(f.ActiveControl(), f.Text1.data());
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        // A right answer stays in force; a wrong one puts the drawn number back.
        Prepara(1, 0, 15, 10);
        f.Command2[0]->Press();
        f.Text1->SetText(QStringLiteral("3"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
        // 3 < 10 holds, so the solution leaves it; 20 < 10 does not, so that answer is replaced
        // with 9.
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("3"));
        f.Text1->SetText(QStringLiteral("20"));
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  2; Errores:  1"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("9"));

        // The sign box shows the sign that holds.
        Prepara(4, 0, 20, 7);
        f.Command2[0]->Press();
        // With 20 and 7 the sign that holds is ">", even though the relation drawn was "<".
        f.Command2[2]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral(">"));
    }

    void reabierta()
    {
        auto& menu = App().Get<kalvori1::Form1>();
        menu.Show();
        // Item 3 of the main menu opens Form6 modally, as the seam records.
        menu.Command1[3]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form6")});
        Form6& f = App().Get<Form6>();
        f.CajaVacia()->SetText(QStringLiteral("99"));
        f.Command1->Press();
        f.Command1->Press();
        // Closing the window unloads it after two counted wrong answers.
        f.window()->close();
        QVERIFY(!f.IsLoaded());

        // The sign box is empty between 4 and 4. Reopening starts the counter and the verdict
        // afresh, and "=" counts as the first exercise.
        Prepara(2, 1, 4, 4);
        menu.Command1[3]->Press();
        QVERIFY(f.IsLoaded());
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(Cajas(f), (QStringList{"4", "", "4"}));
        f.Text2->SetText(QStringLiteral("="));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
    }
};

QTEST_MAIN(TestComparaciones)
#include "test_comparaciones.moc"
