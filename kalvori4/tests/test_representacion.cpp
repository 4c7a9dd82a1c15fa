/*
 * Tests the window that shows a fraction and asks for it to be drawn as coloured parts. Each slot
 * queues two draws on the random seam and opens the form. It then types a number of parts, presses
 * parts, buttons or menu items, and reads back texts, colours, geometry and the exercise counters.
 * The helpers scan the ten-part control array CbParte to find which parts are visible, which are
 * red and where each one sits in the picture. The form's exercise counters, the Coloreadas count
 * and the colours of the parts persist from one action to the next within a slot. Closing the
 * window and opening it again resets them.
 */
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/menuprincipal.h"
#include "kalvori4/representacion.h"

#include <QTest>

using kalvori4::App;
using kalvori4::Form7;
using kv::testing::RndPara;

class TestRepresentacion : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestRepresentacion() : kv::testing::ProgramTest(App) {}

private:
    // Opens the window on the fraction a over b (a drawn first).
    Form7& Abre(int a, int b)
    {
        // Both draws are queued before the form is fetched, so it takes them when it loads; carga
        // shows that the smaller value goes on top, so Abre(9, 3) gives 3 over 9.
        seams->random.Push({RndPara(a, 10, 1), RndPara(b, 9, 2)});
        auto& f = App().Get<Form7>();
        f.Show();
        return f;
    }
    static QStringList Visibles(const Form7& f)
    {
        QStringList out;
        // Captions of the visible parts, in index order.
        for (int i = 0; i < 10; ++i)
            if (f.CbParte[i]->Visible())
                out << f.CbParte[i]->Caption();
        return out;
    }
    static QStringList Rojas(const Form7& f)
    {
        QStringList out;
        // 1-based numbers of the red parts; only the colour is checked, not whether the part is
        // visible.
        for (int i = 0; i < 10; ++i)
            if (f.CbParte[i]->BackColor() == kv::colors::Red)
                out << QString::number(i + 1);
        return out;
    }
    // "left,top,width,height" of a visible part, in twips within the picture.
    static QString Sitio(const kv::Control* c)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
    }

private slots:
    void carga()
    {
        Form7& f = Abre(9, 3);
        QCOMPARE(f.Caption(), QStringLiteral("Representación gráfica de fracciones"));
        // The form seeds the random source once, and the seam records the seed: 11 * 21 * 31 =
        // 7161.
        QCOMPARE(seams->random.seeds, (std::vector<double>{11.0 * 21 * 31}));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Escribe el número de partes a realizar y colorea las \r\n"
                                                 "partes necesarias haciendo click en ellas."));
        // The smaller draw over the larger one.
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("3"));
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("9"));
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral("tres"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral("novenos"));
        QCOMPARE(f.Label1[0]->Caption(), QStringLiteral("&Partes en total:"));
        QCOMPARE(f.Label1[1]->Caption(), QStringLiteral("P&artes coloreadas:"));
        QCOMPARE(f.Text4[0]->Text(), QString());
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("0"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.MnuOpcLee->Caption(), QStringLiteral("&Leer fracción"));
        QCOMPARE(f.MnuOpcLee->action()->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt-F4"));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        // Ten parts in two columns of five, the odd ones coloured.
        QCOMPARE(Visibles(f), (QStringList{"1 - rojo", "2 - verde", "3 - rojo", "4 - verde", "5 - rojo", "6 - verde",
                                           "7 - rojo", "8 - verde", "9 - rojo", "10 - verde"}));
        QCOMPARE(Rojas(f), (QStringList{"1", "3", "5", "7", "9"}));
        // Two columns of five parts, each 480 twips tall: part 6 starts the second column at left
        // 1995, part 10 sits at top 4 * 480 = 1920, and the widths 1995 + 2010 add up to the full
        // 4005.
        QCOMPARE(Sitio(f.CbParte[0]), QStringLiteral("0,0,1995,480"));
        QCOMPARE(Sitio(f.CbParte[5]), QStringLiteral("1995,0,2010,480"));
        QCOMPARE(Sitio(f.CbParte[9]), QStringLiteral("1995,1920,2010,480"));
        QCOMPARE(f.Coloreadas, 0);
        // The parts before the buttons.
        QCOMPARE(kv::testing::TabOrder(f.Text4[0]),
                 (QStringList{"Text4(0)", "CbParte(0)", "CbParte(1)", "CbParte(2)", "CbParte(3)", "CbParte(4)",
                              "CbParte(5)", "CbParte(6)", "CbParte(7)", "CbParte(8)", "CbParte(9)", "Command1", "Text5",
                              "Command2(0)", "Command2(1)", "Command2(2)", "TBResultados", "Text1", "Text2(0)",
                              "Text2(1)", "Text3(0)", "Text3(1)", "Text4(1)"}));
    }

    void accesoDeLasEtiquetas()
    {
        Form7& f = Abre(3, 4);
        // Shown modal and active so the Alt key presses below go through the window.
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // Alt+P is the mnemonic of "&Partes en total:" and moves focus to Text4[0]; Alt+A, from
        // "P&artes coloreadas:", moves it to Text4[1].
        kv::testing::PressKey(f.Command1, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text4[0]));
        kv::testing::PressKey(f.Text4[0], Qt::Key_A, Qt::AltModifier);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text4[1]));
    }

    // A number of parts out of range is corrected with one beep; the
    // corrected text lays the parts out.
    void numeroCorregido()
    {
        Form7& f = Abre(3, 4);
        // 12 is more than ten parts, so the text is corrected to 10 with one beep; the new layout
        // shows all ten parts and none of them red.
        kv::testing::TypeText(f.Text4[0], QStringLiteral("12"));
        QCOMPARE(f.Text4[0]->Text(), QStringLiteral("10"));
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(Visibles(f).size(), 10);
        QCOMPARE(Rojas(f), QStringList());
        // -3 is raised to 1 with a second beep; the one part fills the picture, 4005 wide and 5 *
        // 480 = 2400 tall.
        f.Text4[0]->SetText(QStringLiteral("-3"));
        QCOMPARE(f.Text4[0]->Text(), QStringLiteral("1"));
        QCOMPARE(seams->dialogs.beeps, 2);
        QCOMPARE(Visibles(f), QStringList{"1 - verde"});
        QCOMPARE(Sitio(f.CbParte[0]), QStringLiteral("0,0,4005,2400"));
        // Corrections are not counted as exercises.
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    // Parts of 1333.33 twips meet at whole pixels and fill the rectangle.
    void nuevePartes()
    {
        Form7& f = Abre(3, 4);
        f.Text4[0]->SetText(QStringLiteral("9"));
        QCOMPARE(Visibles(f).size(), 9);
        const QRect todo(0, 0, f.Picture1->widget()->width(), f.Picture1->widget()->height());
        int area = 0;
        // Nine parts make three columns of three: k % 3 < 2 has a part below it and k < 6 has a
        // part to its right; each neighbour must start one pixel past the edge, and the areas must
        // add up to the whole picture, so there is no gap or overlap.
        for (int k = 0; k < 9; ++k) {
            const QRect r = f.CbParte[k]->widget()->geometry();
            QVERIFY(todo.contains(r));
            area += r.width() * r.height();
            if (k % 3 < 2)
                QCOMPARE(f.CbParte[k + 1]->widget()->geometry().top(), r.bottom() + 1);
            if (k < 6)
                QCOMPARE(f.CbParte[k + 3]->widget()->geometry().left(), r.right() + 1);
        }
        QCOMPARE(area, todo.width() * todo.height());
        // Text that is not a whole number leaves no part visible.
        f.Text4[0]->SetText(QStringLiteral("0.3"));
        QCOMPARE(Visibles(f), QStringList());
        f.Text4[0]->SetText(QStringLiteral("abc"));
        QCOMPARE(Visibles(f), QStringList());
    }

    // Which parts are coloured does not matter; a right answer counts once.
    void tresCuartos()
    {
        Form7& f = Abre(3, 4);
        // Typing a number lays the parts out again, all green.
        kv::testing::TypeText(f.Text4[0], QStringLiteral("4"));
        QCOMPARE(Visibles(f), (QStringList{"1 - verde", "2 - verde", "3 - verde", "4 - verde"}));
        for (int i : {0, 1, 3})
            f.CbParte[i]->Press();
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("3"));
        QCOMPARE(Rojas(f), (QStringList{"1", "2", "4"}));
        // Any three of the four parts are right for 3/4, and the exercise is counted.
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
        // A second check repeats the verdict with a leading blank and does not count again.
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral(" Respuesta correcta"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
    }

    // Right after load five parts are red while the count shows 0: a click
    // counts the coloured parts.
    void clicTrasLaCarga()
    {
        Form7& f = Abre(3, 4);
        f.CbParte[1]->Press();
        // Pressing green part 2 gives 6, not 1: the count is taken from the colours of all ten
        // parts, five of which were already red.
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("6"));
        f.CbParte[0]->Press();
        f.CbParte[1]->Press();
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("4"));
        QCOMPARE(f.Coloreadas, 4);
    }

    void verSolucionYClic()
    {
        Form7& f = Abre(2, 5);
        // Ver solución for 2/5 sets the parts text to 5, lays out five parts with the first two
        // red, sets the count to 2 and selects the one-character text.
        f.Command2[2]->Press();
        QCOMPARE(f.Text4[0]->Text(), QStringLiteral("5"));
        QCOMPARE(Visibles(f), (QStringList{"1 - rojo", "2 - rojo", "3 - verde", "4 - verde", "5 - verde"}));
        // Five parts fill one column, so the last one sits at top 1920 and spans the full width
        // 4005.
        QCOMPARE(Sitio(f.CbParte[4]), QStringLiteral("0,1920,4005,480"));
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("2"));
        QCOMPARE(f.Text4[0]->SelLength(), 1);
        // Parts still toggle after the solution has been shown; the second press turns part 3 back
        // to green.
        f.CbParte[2]->Press();
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("3"));
        f.CbParte[2]->Press();
        // Right, but no longer counted.
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    void borrarYClic()
    {
        Form7& f = Abre(2, 5);
        f.Text4[0]->SetText(QStringLiteral("6"));
        f.CbParte[0]->Press();
        f.CbParte[1]->Press();
        f.Command1->Press();
        // Borrar clears both texts and the colours but leaves six parts visible and the previous
        // verdict.
        f.Command2[1]->Press();
        QCOMPARE(f.Text4[0]->Text(), QString());
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("0"));
        QCOMPARE(Rojas(f), QStringList());
        // The layout and the feedback stay.
        QCOMPARE(Visibles(f).size(), 6);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Respuesta incorrecta"));
        // After Borrar the count starts again from zero, so a single press gives 1.
        f.CbParte[4]->Press();
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("1"));
    }

    // Every wrong check counts while the exercise is active; the verdict
    // alternates a leading blank.
    void veredictoAlterno()
    {
        Form7& f = Abre(2, 5);
        const QString textos[3] = {QStringLiteral("Respuesta incorrecta"), QStringLiteral(" Respuesta incorrecta"),
                                   QStringLiteral("Respuesta incorrecta")};
        // With no parts entered each check is wrong and each is counted; the verdict gains a
        // leading blank, then loses it.
        for (const QString& t : textos) {
            f.Command1->Press();
            QCOMPARE(f.Text5->Text(), t);
        }
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  3"));
        f.Text4[0]->SetText(QStringLiteral("5"));
        f.CbParte[0]->Press();
        f.CbParte[1]->Press();
        // Two red parts out of five is right for 2/5: one more exercise, no more errors, and focus
        // moves to Command2[0].
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  4; Errores:  3"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));

        // "&Continuar": a new fraction, the parts as they were.
        seams->random.Push({RndPara(7, 10, 1), RndPara(8, 9, 2)});
        // Continuar takes two new draws, 7 over 8, and clears the verdict and both texts, while
        // parts 1 and 2 keep their colour.
        f.Command2[0]->Press();
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("7"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral("octavos"));
        QCOMPARE(f.Text5->Text(), QString());
        QCOMPARE(f.Text4[0]->Text(), QString());
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("0"));
        QCOMPARE(Rojas(f), (QStringList{"1", "2"}));
        // The new exercise is active, so the wrong check counts again: 5 exercises and 4 errors.
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  5; Errores:  4"));
    }

    void leerFraccion()
    {
        Form7& f = Abre(1, 2);
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral("un"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral("medio"));
        // Each reading toggles a leading blank on both words, so the text changes every time.
        f.MnuOpcLee->Press();
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral(" un"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral(" medio"));
        f.MnuOpcLee->Press();
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral("un"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral("medio"));
        f.MnuOpcLee->Press();
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral(" un"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral(" medio"));
    }

    // Closed and opened again from the menu, the window starts afresh.
    void reabierta()
    {
        auto& menu = App().Get<kalvori4::Form1>();
        menu.Show();
        seams->random.Push({RndPara(3, 10, 1), RndPara(4, 9, 2)});
        // The first menu button opens Form7 as a modal window, as the seam records.
        menu.Command1[0]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form7")});
        Form7& f = App().Get<Form7>();
        f.Command1->Press();
        f.CbParte[1]->Press();
        // Salir unloads the form after a wrong check and a click have changed its state.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        // Reopening reloads the form: the counters, Coloreadas, the count and the alternating red
        // parts are back to their state after the first load, so the same click again gives 6.
        menu.Command1[0]->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Coloreadas, 0);
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("0"));
        QCOMPARE(Rojas(f), (QStringList{"1", "3", "5", "7", "9"}));
        f.CbParte[1]->Press();
        QCOMPARE(f.Text4[1]->Text(), QStringLiteral("6"));
    }
};

QTEST_MAIN(TestRepresentacion)
#include "test_representacion.moc"
