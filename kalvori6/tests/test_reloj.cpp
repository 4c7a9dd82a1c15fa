/*
 * Exercises the clock window Form5 end to end through the program's test harness. Each slot opens
 * the window at a fake time with Abre and queues the next exercise's hour and minute with Sortea.
 * It then presses buttons, menu items and keys, and checks captions, hand end points, counters,
 * focus and undo. The harness seams are shared state: the fake clock must be set before the window
 * is shown or ticked, and draws must be queued before "Continuar" (Command2[0]) or an activity
 * menu item asks for a new time. Extremo and Visibles turn hands and number labels into values the
 * checks can compare.
 */
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori6/app.h"
#include "kalvori6/menuprincipal.h"
#include "kalvori6/reloj.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QTest>

using kalvori6::App;
using kalvori6::Form5;
using kalvori6::Punto;
using kv::testing::RndPara;

namespace {

// Tip of a line (for the hands, the end away from the centre) as whole twips; the int conversion
// truncates, so expected points are written as integers.
Punto Extremo(const kv::Line* l)
{
    return {int(l->X2()), int(l->Y2())};
}

// Presses `teclas` in `caja` as the pupil does: characters typed, "\b"
// Backspace, "\x7f" Delete, "<" the left arrow and "\x16" Ctrl+V.
void Pulsa(kv::TextBox* caja, const QString& teclas)
{
    // "<" always becomes the left arrow, so this helper cannot type a literal "<" into the box.
    for (QChar c : teclas) {
        if (c == u'\b')
            kv::testing::PressKey(caja, Qt::Key_Backspace);
        else if (c == u'\x7f')
            kv::testing::PressKey(caja, Qt::Key_Delete);
        else if (c == u'<')
            kv::testing::PressKey(caja, Qt::Key_Left);
        else if (c == u'\x16')
            kv::testing::PressKey(caja, Qt::Key_V, Qt::ControlModifier, QString(c));
        else
            kv::testing::TypeText(caja, QString(c));
    }
}

// Captions of the labels shown, in index order. isVisibleTo the parent keeps the answer
// independent of whether the top window itself is on screen. With hour labels every three hours,
// indices 0, 3, 6 and 9 give {"12", "3", "6", "9"}.
QStringList Visibles(const kv::ControlArray<kv::Label>& numeros)
{
    QStringList v;
    // Reads exactly twelve entries, so the array must hold at least twelve labels.
    for (int i = 0; i < 12; ++i)
        if (numeros[i]->isVisibleTo(numeros[i]->parentWidget()))
            v << numeros[i]->Caption();
    return v;
}

} // namespace

class TestReloj : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestReloj() : kv::testing::ProgramTest(App) {}

private:
    // The clock is set before Show because the window reads it on opening: at 15:07 the answer box
    // already reads "03:07" when this returns. The date is fixed so that only the time varies
    // between tests.
    Form5& Abre(QTime hora)
    {
        seams->clock.now = QDateTime(QDate(2026, 12, 14), hora);
        auto& f = App().Get<Form5>();
        f.Show();
        return f;
    }
    // The next exercise's time, as GeneraHora draws it.
    void Sortea(int h, int m)
    {
        // Pushed in the order they are drawn, hour first. The minute goes in as its index on the
        // dial, so 35 becomes 7, and a minute that is not a multiple of five loses its remainder.
        seams->random.Push({RndPara(h, 12, 1), RndPara(m / 5, 12, 0)});
    }
    static void Escribe(Form5& f, const QString& hora)
    {
        // Sets the text directly, bypassing the key filtering that tecleo checks, then presses
        // Command1 to check it.
        f.Text1->SetText(hora);
        f.Command1->Press();
    }

private slots:
    void esfera()
    {
        Form5& f = Abre(QTime(15, 7, 20));
        QCOMPARE(f.Caption(), QStringLiteral("EL RELOJ"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        // The single seed expected is 16 * 8 * 21 = 2688: the hour, minute and second of 15:07:20,
        // each plus one, multiplied together.
        QCOMPARE(seams->random.seeds, std::vector<double>{16.0 * 8 * 21});
        for (int i = 0; i < 12; ++i) {
            const kv::Line* l = f.LineHoras[i];
            QVERIFY(l && l->isVisibleTo(f.client()));
            // Tick i sits at 450 - 30 * i degrees between radii 1500 and 2000. i = 0 gives 450,
            // the same as 90, the top; i = 3 gives 360, the right. The angles fall as i rises, so
            // the ticks run clockwise.
            QCOMPARE((Punto{int(l->X1()), int(l->Y1())}), f.CalculaPunto(450 - 30 * i, 1500));
            QCOMPARE(Extremo(l), f.CalculaPunto(450 - 30 * i, 2000));
            QCOMPARE(f.LbHoras[i]->Caption(), QString::number(i == 0 ? 12 : i));
            QCOMPARE(f.LbMins[i]->Caption(), QString::number(i == 0 ? 60 : 5 * i));
            QCOMPARE(f.LbMins[i]->Width(), kv::Tw(kv::Px(500)));
        }
        QCOMPARE(f.LbHoras[0]->Left(), kv::Tw(kv::Px(4250)));
        QCOMPARE(f.LbHoras[0]->Top(), kv::Tw(kv::Px(500)));
        QCOMPARE(f.LbMins[3]->Left(), kv::Tw(kv::Px(7000)));
        QCOMPARE(f.LbMins[3]->Top(), kv::Tw(kv::Px(2750)));
        // 3:07: the hour hand exactly on the 3, the minute hand 42 degrees on.
        QCOMPARE((Punto{int(f.ManHoras->X1()), int(f.ManHoras->Y1())}), (Punto{4500, 3000}));
        // The hour hand is 750 long from the centre (4500, 3000). The minute hand, 1500 long, at
        // 42 degrees from the top ends about 1500·sin 42° ≈ 1004 right and 1500·cos 42° ≈ 1115 up,
        // at (5504, 1885).
        QCOMPARE(Extremo(f.ManHoras), (Punto{5250, 3000}));
        QCOMPARE(Extremo(f.ManMinutos), (Punto{5504, 1885}));
        QCOMPARE(f.ManHoras->BorderColor(), kv::colors::Red);
        QCOMPARE(f.ManMinutos->BorderColor(), kv::colors::Black);
        // The caption carries the hands' time in twelve-hour form; drawn in the background colour,
        // it stays unseen on the form while the tests can still read it.
        QCOMPARE(f.Label1->Caption(), QStringLiteral("03:07"));
        QCOMPARE(f.Label1->ForeColor(), f.BackColor());
        QCOMPARE(f.Text1->Text(), QStringLiteral("03:07"));
        QCOMPARE(f.Text1->MaxLength(), 5);
        // The counters carry no full stop until an exercise is checked; compare the captions in
        // leerLaHora.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Label3->Caption(), QStringLiteral("Pulse el botón de Continuar para empezar"));
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QVERIFY(f.Timer1->Enabled());
        // The half-second tick is what keeps the idle dial on the live time, as relojEnVivo shows.
        QCOMPARE(f.Timer1->Interval(), 500);
        // Walks the tab chain starting from the first hour button.
        QCOMPARE(kv::testing::TabOrder(f.CbHoras[0]),
                 (QStringList{"CbHoras(0)", "CbHoras(1)", "CbMins(0)", "CbMins(1)", "Text1", "Command1", "Text2",
                              "Command2(0)", "Command2(1)", "Command2(2)"}));
        // The controls at the foot lie inside the designed client area.
        QVERIFY(f.Label2->Top() + f.Label2->Height() <= kv::Tw(kv::Px(8800)));
    }

    void relojEnVivo()
    {
        Form5& f = Abre(QTime(12, 40));
        // Noon is shown as hour 00, not 12.
        QCOMPARE(f.Text1->Text(), QStringLiteral("00:40"));
        // Unloaded and reopened so that the window reads the new time as it is shown.
        f.Unload();
        Abre(QTime(15, 7));
        // Still minute 7: a tick within the same minute leaves the box as it was.
        seams->clock.now.setTime(QTime(15, 7, 59));
        f.Timer1_Timer();
        QCOMPARE(f.Text1->Text(), QStringLiteral("03:07"));
        // The hand buttons work while idle; the next minute puts the hands
        // back on the time.
        f.CbHoras[0]->Press();
        QCOMPARE(f.Label1->Caption(), QStringLiteral("04:07"));
        // Same minute, so the tick keeps the hands where the button moved them.
        f.Timer1_Timer();
        QCOMPARE(f.Label1->Caption(), QStringLiteral("04:07"));
        // A new minute puts hands, box and both targets back on the clock.
        seams->clock.now.setTime(QTime(15, 8, 0));
        f.Timer1_Timer();
        QCOMPARE(f.Text1->Text(), QStringLiteral("03:08"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("03:08"));
        QCOMPARE(Extremo(f.ManHoras), kalvori6::ExtremoHoras(3));
        QCOMPARE(Extremo(f.ManMinutos), kalvori6::ExtremoMinutos(8));
        QCOMPARE(f.HoraObjetivo, 3);
        QCOMPARE(f.MinutoObjetivo, 8);

        Sortea(7, 35);
        f.Command2[0]->Press();
        // Starting an exercise stops the timer. The handler is still called directly below, and it
        // leaves the exercise's hands at 07:35 and the box at 00:00.
        QVERIFY(!f.Timer1->Enabled());
        seams->clock.now.setTime(QTime(16, 30));
        f.Timer1_Timer();
        QCOMPARE(f.Label1->Caption(), QStringLiteral("07:35"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("00:00"));
    }

    void opciones()
    {
        Form5& f = Abre(QTime(9, 0));
        // Option 1, the default on both menus, shows every third number.
        QCOMPARE(Visibles(f.LbHoras), (QStringList{"12", "3", "6", "9"}));
        QCOMPARE(Visibles(f.LbMins), (QStringList{"60", "15", "30", "45"}));
        QVERIFY(f.MnuOpcHorLis[1]->Checked() && f.MnuOpcMinLis[1]->Checked());
        // Option 2 keeps only the 12, option 3 on the minutes hides them all, and option 0 shows
        // all twelve; the tick lines stay whatever the option.
        f.MnuOpcHorLis[2]->Press();
        QCOMPARE(Visibles(f.LbHoras), QStringList{"12"});
        QVERIFY(!f.MnuOpcHorLis[1]->Checked() && f.MnuOpcHorLis[2]->Checked());
        QCOMPARE(f.OpcionHoras, 2);
        f.MnuOpcMinLis[3]->Press();
        QCOMPARE(Visibles(f.LbMins), QStringList{});
        f.MnuOpcHorLis[0]->Press();
        QCOMPARE(Visibles(f.LbHoras).size(), 12);
        for (int i = 0; i < 12; ++i)
            QVERIFY(f.LineHoras[i]->isVisibleTo(f.client()));

        // The colour menus: items 1 to 5 loaded, red and black checked.
        const QStringList colores = {"&Negro", "&Rojo", "&naranja", "&Amarillo", "&Verde", "&Azul"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.MnuOpcColHorLis[i]->Caption(), colores[i]);
            QCOMPARE(f.MnuOpcColMinLis[i]->Caption(), colores[i]);
            // The hour hand defaults to red (item 1) and the minute hand to black (item 0).
            QCOMPARE(f.MnuOpcColHorLis[i]->Checked(), i == 1);
            QCOMPARE(f.MnuOpcColMinLis[i]->Checked(), i == 0);
        }
        QCOMPARE(f.CbHoras[0]->BackColor(), kv::colors::Red);
        // A colour other than black paints the hand and both of its buttons, while black restores
        // the buttons to ButtonFace; that is why the hour buttons start red.
        f.MnuOpcColMinLis[4]->Press();
        QCOMPARE(f.ManMinutos->BorderColor(), kv::colors::Green);
        QCOMPARE(f.CbMins[0]->BackColor(), kv::colors::Green);
        QCOMPARE(f.CbMins[1]->BackColor(), kv::colors::Green);
        f.MnuOpcColMinLis[0]->Press();
        QCOMPARE(f.ManMinutos->BorderColor(), kv::colors::Black);
        QCOMPARE(f.CbMins[0]->BackColor(), kv::colors::ButtonFace);
        QCOMPARE(f.CbMins[1]->BackColor(), kv::colors::ButtonFace);
        f.MnuOpcColHorLis[2]->Press();
        // The orange item's colour is compared as the raw OLE value.
        QCOMPARE(f.ManHoras->BorderColor(), kv::OleColor(42495));
        QCOMPARE(f.CbHoras[1]->BackColor(), kv::OleColor(42495));
        QVERIFY(f.MnuOpcColHorLis[2]->Checked() && !f.MnuOpcColHorLis[1]->Checked());
    }

    void manecillasPintadas()
    {
        Form5& f = Abre(QTime(15, 0));
        // At 15:00 the hour hand runs from (4500, 3000) to (5250, 3000), so x = 4875 is its
        // midpoint, converted to pixels for the grab.
        const QPoint mitad(kv::Px(4875), kv::Px(3000));
        QCOMPARE(f.client()->grab().toImage().pixelColor(mitad), QColor(Qt::red));
        // Switching to setting the time and pressing "Borrar" (Command2[1]) puts the hands at
        // 00:00, pointing up, so the point becomes background.
        f.MnuOpcActLis[1]->Press();
        f.Command2[1]->Press();
        QCOMPARE(f.client()->grab().toImage().pixelColor(mitad), kv::ToQColor(f.BackColor()));
    }

    void leerLaHora()
    {
        Form5& f = Abre(QTime(10, 0));
        // "Hecho" while idle only prompts, with the prompt wholly selected, and counts nothing.
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Pulse en Continuar para empezar"));
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        QCOMPARE(f.NumEjercicios, 0);
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        Sortea(7, 35);
        f.Command2[0]->Press();
        // Sortea(7, 35), queued above, makes this exercise's hands read 07:35.
        QCOMPARE(f.Estado, Form5::LeerHora);
        QCOMPARE(f.Label1->Caption(), QStringLiteral("07:35"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("00:00"));
        QVERIFY(!f.Text1->Locked());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text1));
        QCOMPARE(f.Label3->Caption(), QStringLiteral("Escribe la hora representada en el reloj"));
        // While the pupil reads the time, the four hand buttons are both hidden and disabled, so
        // the hands cannot be moved to match the answer.
        for (auto* b : {f.CbHoras[0], f.CbHoras[1], f.CbMins[0], f.CbMins[1]})
            QVERIFY(!b->isVisibleTo(f.client()) && !b->Enabled());

        Escribe(f, QStringLiteral("07:35"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  1; Errores:  0."));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        // The 24-hour form of the same time is accepted, since 19 is 7 in twelve-hour form.
        Escribe(f, QStringLiteral("19:35"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  2; Errores:  0."));
        // A wrong answer counts in both totals: exercises go from 2 to 3 and errors from 0 to 1.
        Escribe(f, QStringLiteral("70:00"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  3; Errores:  1."));

        // After the solution a right answer counts nothing, a wrong one both.
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("07:35"));
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  3; Errores:  1."));
        Escribe(f, QStringLiteral("07:30"));
        // 3 and 1 become 4 and 2, because "07:30" is five minutes off the hands.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  4; Errores:  2."));
        f.Command2[1]->Press();
        // "Borrar" sets the box back to its template "00:00".
        QCOMPARE(f.Text1->Text(), QStringLiteral("00:00"));

        // Hour 12 on the hands: both writings are right, and the solution
        // writes it as 12. The last answer and the verdict stay in place.
        Sortea(12, 35);
        f.Text1->SetText(QStringLiteral("01:00"));
        f.Command2[0]->Press();
        QCOMPARE(f.HoraManecillas, 12);
        QCOMPARE(f.Text1->Text(), QStringLiteral("01:00"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta"));
        // A new exercise clears the solution flag, so its answers count again.
        QVERIFY(!f.SolucionVista);
        Escribe(f, QStringLiteral("00:35"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        Escribe(f, QStringLiteral("12:35"));
        // From 4 and 2, "00:35" and "12:35" each add an exercise and no error.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  6; Errores:  2."));
        f.Command2[2]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("12:35"));
    }

    void representarLaHora()
    {
        Form5& f = Abre(QTime(15, 7));
        Sortea(12, 0);
        // Item 1 switches to setting the time and draws a target at once, taking the queued 12:00.
        f.MnuOpcActLis[1]->Press();
        QVERIFY(!f.MnuOpcActLis[0]->Checked() && f.MnuOpcActLis[1]->Checked());
        QCOMPARE(f.Estado, Form5::RepresentarHora);
        QVERIFY(f.Timer1->Enabled()); // left running; it does nothing now
        QVERIFY(f.Text1->Locked());
        QCOMPARE(f.Text1->Text(), QStringLiteral("12:00"));
        QCOMPARE(f.Text1->SelLength(), 5);
        QCOMPARE(f.Label1->Caption(), QStringLiteral("03:07")); // the hands stay
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.CbHoras[0]));
        QCOMPARE(f.Label3->Caption(), QStringLiteral("Representa en el reloj la hora indicada"));
        seams->clock.now.setTime(QTime(16, 0));
        // An hour later the tick still leaves the hands at 03:07.
        f.Timer1_Timer();
        QCOMPARE(f.Label1->Caption(), QStringLiteral("03:07"));

        // Target 12:00 is met with both hands up.
        f.Command2[1]->Press();
        // "Borrar" in this activity puts the hands at 00:00, with the hour tip 750 above the
        // centre and the minute tip 1500 above it.
        QCOMPARE(f.Label1->Caption(), QStringLiteral("00:00"));
        QCOMPARE(Extremo(f.ManHoras), (Punto{4500, 2250}));
        QCOMPARE(Extremo(f.ManMinutos), (Punto{4500, 1500}));
        QCOMPARE(f.HoraObjetivo, 12);
        // Hour 0 on the hands matches target 12.
        f.Command1->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));

        // "&Continuar" draws the next target; the hands stay where they were.
        Sortea(2, 10);
        f.Command2[0]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("02:10"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("00:00"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.CbHoras[0]));
        // Each hour press adds one hour and each minute press one minute: 0 → 2 and 0 → 10.
        f.CbHoras[0]->Press();
        f.CbHoras[0]->Press();
        for (int i = 0; i < 10; ++i)
            f.CbMins[0]->Press();
        QCOMPARE(f.Label1->Caption(), QStringLiteral("02:10"));
        f.Command1->Press();
        // Both exercises of this activity so far were right.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  2; Errores:  0."));

        // "&Borrar" then "&Ver solución" puts the hands on the target.
        f.Command2[1]->Press();
        f.Command2[2]->Press();
        QCOMPARE(f.Label1->Caption(), QStringLiteral("02:10"));
        QCOMPARE(Extremo(f.ManHoras), kalvori6::ExtremoHoras(2));
        QCOMPARE(Extremo(f.ManMinutos), kalvori6::ExtremoMinutos(10));
        // Checked after the solution was shown, so it counts nothing and the totals stay.
        f.Command1->Press();
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios:  2; Errores:  0."));

        // Back to reading from the menu: the buttons go, the box opens.
        Sortea(5, 5);
        // Going back to reading draws a new exercise at once, taking the queued 05:05.
        f.MnuOpcActLis[0]->Press();
        QCOMPARE(f.Estado, Form5::LeerHora);
        QVERIFY(!f.Text1->Locked());
        QVERIFY(!f.CbMins[1]->isVisibleTo(f.client()));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("05:05"));
    }

    void botonesDeManecillas()
    {
        Form5& f = Abre(QTime(11, 59));
        // Hour hand tip at 11, kept to show that minute presses never carry into the hour.
        const Punto horas = Extremo(f.ManHoras);
        // One minute on wraps 59 to 0 without the hour changing.
        f.CbMins[0]->Press();
        QCOMPARE(f.MinutoManecillas, 0);
        QCOMPARE(Extremo(f.ManHoras), horas); // the hour hand does not move
        QCOMPARE(Extremo(f.ManMinutos), (Punto{4500, 1500}));
        // One minute back wraps 0 to 59.
        f.CbMins[1]->Press();
        QCOMPARE(f.MinutoManecillas, 59);
        // One hour on wraps 11 to 0, and one hour back returns 0 to 11, the starting tip.
        f.CbHoras[0]->Press();
        QCOMPARE(f.HoraManecillas, 0);
        QCOMPARE(f.Label1->Caption(), QStringLiteral("00:59"));
        f.CbHoras[1]->Press();
        QCOMPARE(f.HoraManecillas, 11);
        QCOMPARE(Extremo(f.ManHoras), horas);
    }

    void tecleo()
    {
        Form5& f = Abre(QTime(10, 0));
        Sortea(1, 5);
        // The new exercise leaves "00:00" in the box, which has the focus.
        f.Command2[0]->Press();
        auto* t = f.Text1.data();
        t->SetSelStart(0);
        // A digit overwrites the template digit under the caret and moves the caret on.
        kv::testing::PressKey(t, Qt::Key_7);
        QCOMPARE(t->Text(), QStringLiteral("70:00"));
        QCOMPARE(t->SelStart(), 1);
        kv::testing::PressKey(t, Qt::Key_0);
        QCOMPARE(t->SelStart(), 2); // a digit over the same digit moves on
        // At position 2 the caret is on the colon; the 5 and the Delete leave the text as it was,
        // and by now two beeps have sounded.
        kv::testing::PressKey(t, Qt::Key_5);
        kv::testing::PressKey(t, Qt::Key_Delete);
        QCOMPARE(t->Text(), QStringLiteral("70:00"));
        QCOMPARE(seams->dialogs.beeps, 2);

        // After a Backspace the digit goes in once.
        t->SetText(QStringLiteral("2:34"));
        t->SetSelStart(0);
        kv::testing::PressKey(t, Qt::Key_1);
        QCOMPARE(t->Text(), QStringLiteral("1:34"));
        t->SetSelStart(4);
        // Backspace removes the last digit, and the beep count goes to three.
        kv::testing::PressKey(t, Qt::Key_Backspace);
        QCOMPARE(t->Text(), QStringLiteral("1:3"));
        QCOMPARE(seams->dialogs.beeps, 3);
        // A letter still goes in, with a beep.
        kv::testing::PressKey(t, Qt::Key_A);
        QCOMPARE(t->Text(), QStringLiteral("1:3a"));
        QCOMPARE(seams->dialogs.beeps, 4);
        t->SetText(QStringLiteral("01:05"));
        // Return checks the answer as "Hecho" does, and 01:05 matches the drawn time.
        kv::testing::PressKey(t, Qt::Key_Return);
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));

        // Setting the time: the target cannot be typed over; Enter checks.
        Sortea(9, 15);
        // While the pupil sets the time, the box is locked: keys neither change the target nor
        // beep, and Return checks the hands, still at 01:05, against 09:15.
        f.MnuOpcActLis[1]->Press();
        t->SetSelStart(0);
        const int pitidos = seams->dialogs.beeps;
        kv::testing::PressKey(t, Qt::Key_4);
        kv::testing::PressKey(t, Qt::Key_Delete);
        QCOMPARE(t->Text(), QStringLiteral("09:15"));
        QCOMPARE(seams->dialogs.beeps, pitidos);
        kv::testing::PressKey(t, Qt::Key_Return);
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta"));
    }

    // Whether the window writes the key into the answer box (a digit over
    // the template, a paste, "12" on the clipboard) or the box takes it
    // (Delete, Backspace), it is the pupil's edit: Ctrl+Z gives the box as
    // the keys before left it, caret included, Ctrl+Y as the key left it,
    // and the edit menu offers "&Deshacer".
    void deshacerLaRespuesta_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("texto1");
        QTest::addColumn<int>("caret1");
        QTest::addColumn<QString>("texto2");
        QTest::addColumn<int>("caret2");
        QTest::newRow("cifra") << "7" << "5" << "70:00" << 1 << "75:00" << 2;
        // "<" moves the caret back before the 7, so Delete removes it.
        QTest::newRow("Supr") << "7<" << "\x7f" << "70:00" << 0 << "0:00" << 0;
        QTest::newRow("retroceso") << "7" << "\b" << "70:00" << 1 << "0:00" << 0;
        // The clipboard's "12" overwrites the first two template digits and leaves the caret at 2.
        QTest::newRow("Ctrl+V") << "" << "\x16" << "00:00" << 0 << "12:00" << 2;
    }
    void deshacerLaRespuesta()
    {
        QFETCH(QString, antes);
        QFETCH(QString, tecla);
        QFETCH(QString, texto1);
        QFETCH(int, caret1);
        QFETCH(QString, texto2);
        QFETCH(int, caret2);
        Form5& f = Abre(QTime(10, 0));
        // Real key and mouse events need the window shown and active.
        QVERIFY(kv::testing::ShowAndActivate(f));
        Sortea(1, 5);
        kv::testing::MouseClick(f.Command2[0]->widget());
        // Set after the click, so that the paste in the Ctrl+V row reads "12".
        QApplication::clipboard()->setText(QStringLiteral("12"));
        auto* t = f.Text1.data();
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(t));
        t->SetSelStart(0);
        Pulsa(t, antes);
        QCOMPARE(t->Text(), texto1);
        QCOMPARE(t->SelStart(), caret1);
        Pulsa(t, tecla);
        QCOMPARE(t->Text(), texto2);
        QCOMPARE(t->SelStart(), caret2);

        // The context menu is closed again so that it does not take the keys pressed next.
        QMenu* menu = kv::testing::RightClick(t);
        QVERIFY(menu);
        QCOMPARE(kv::testing::MenuEntries(menu).value(0), QStringLiteral("&Deshacer"));
        kv::testing::Dismiss(menu);

        // The text each event carries is the control code of its Ctrl+letter, the letter's place
        // in the alphabet: Z is 26, Y is 25, and V is 22, written as "\x16" in Pulsa.
        kv::testing::PressKey(t, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(t->Text(), texto1);
        QCOMPARE(t->SelStart(), caret1);
        // The caret comes back with no selection.
        QCOMPARE(t->SelLength(), 0);
        kv::testing::PressKey(t, Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
        QCOMPARE(t->Text(), texto2);
        QCOMPARE(t->SelStart(), caret2);
        QCOMPARE(t->SelLength(), 0);
    }

    // "&Borrar" and "&Ver solución", clicked with the mouse after the pupil
    // typed two digits (each a step of its own, so that a step kept would
    // take the box back to «70:00», unlike either button), give the answer
    // box a new text with nothing to take back: Ctrl+Z leaves it as it is.
    void deshacerNoVuelveAtras_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<QString>("texto");
        QTest::newRow("&Borrar") << 1 << "00:00";
        QTest::newRow("&Ver solución") << 2 << "01:05";
    }
    void deshacerNoVuelveAtras()
    {
        QFETCH(int, boton);
        QFETCH(QString, texto);
        Form5& f = Abre(QTime(10, 0));
        QVERIFY(kv::testing::ShowAndActivate(f));
        Sortea(1, 5);
        kv::testing::MouseClick(f.Command2[0]->widget());
        auto* t = f.Text1.data();
        t->SetSelStart(0);
        kv::testing::TypeText(t, QStringLiteral("75"));
        QCOMPARE(t->Text(), QStringLiteral("75:00"));
        // The click moves the focus to the button, hence the SetFocus before Ctrl+Z.
        kv::testing::MouseClick(f.Command2[boton]->widget());
        QCOMPARE(t->Text(), texto);
        // The button's new text leaves the box with no undo step.
        QVERIFY(!t->CanUndo());
        t->SetFocus();
        kv::testing::PressKey(t, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(t->Text(), texto);
    }

    void desdeElMenu()
    {
        // The clock is set directly because the window is reached from the main menu Form1, not
        // through Abre.
        seams->clock.now = QDateTime(QDate(2026, 12, 14), QTime(8, 30));
        auto& menu = App().Get<kalvori6::Form1>();
        menu.Show();
        // Button 5 of the main menu opens the clock window modally, and the harness records it in
        // modalShown.
        menu.Command1[5]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form5")});
        Form5& f = App().Get<Form5>();
        QVERIFY(f.IsLoaded());
        Sortea(3, 0);
        f.Command2[0]->Press();
        // An answer that is not a time is checked, so there are counts to lose when the window
        // closes.
        f.Text1->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        // The exit menu item unloads the window.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        menu.Command1[5]->Press();
        // Reopened, the window starts again from idle: no counts, the timer running, the box on
        // the clock's 08:30 and the hand buttons shown.
        Form5& g = App().Get<Form5>();
        QCOMPARE(g.Estado, Form5::Inactivo);
        QCOMPARE(g.NumEjercicios, 0);
        QVERIFY(g.Timer1->Enabled());
        QCOMPARE(g.Text1->Text(), QStringLiteral("08:30"));
        QVERIFY(g.CbHoras[0]->isVisibleTo(g.client()));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestReloj)
#include "test_reloj.moc"
