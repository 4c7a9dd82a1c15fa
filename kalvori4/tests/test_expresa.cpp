/*
 * Drives the "Expresa con fracciones" window (FRExpresa) through the test harness. Each case
 * queues the random draws for a grid of tokens, opens the window, then checks the colours drawn,
 * the layout, the six answer boxes and the exercise and error counters. Each opening and each new
 * exercise takes four queued values: columns, rows, then the Rnd values for reds and for yellows,
 * so Prepara runs before each of them. Fichas and Cajas turn the visible tokens and the answer
 * boxes into strings, so that one comparison checks a whole screen.
 */
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/expresa.h"
#include "kalvori4/menuprincipal.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using kalvori4::App;
using kalvori4::FRExpresa;
using kv::testing::RndPara;

class TestExpresa : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    // ProgramTest is given the program's App. The cases reach its windows through App().Get and
    // the recorded effects, such as random draws and modal shows, through seams.
    TestExpresa() : kv::testing::ProgramTest(App) {}

private:
    // The draws of a grid of columnas × filas with the Rnd values of the
    // reds' and the yellows' draws.
    void Prepara(int columnas, int filas, double rojas = 0.0, double amarillas = 0.0)
    {
        // Columns and rows go through RndPara with the same arguments 5 and 1, while the two
        // colour values are queued unchanged. For 4 × 5 with 0.5 and 0.5, the window turns the
        // last two values into 10 reds and 5 yellows.
        seams->random.Push({RndPara(columnas, 5, 1), RndPara(filas, 5, 1), rojas, amarillas});
    }
    // The draws are queued before Show, so the opening finds them waiting.
    FRExpresa& Abre(int columnas, int filas, double rojas = 0.0, double amarillas = 0.0)
    {
        Prepara(columnas, filas, rojas, amarillas);
        auto& f = App().Get<FRExpresa>();
        f.Show();
        return f;
    }
    static void Responde(FRExpresa& f, const QStringList& valores)
    {
        // Fills all six boxes, in the order red numerator, red denominator, then yellow, then
        // green. QStringList::value returns an empty string past the end of the list, so {"1",
        // "3"} sets red to 1/3 and clears the other four boxes.
        for (int i = 0; i < 6; ++i)
            f.TBFrac[i]->SetText(valores.value(i));
    }
    static QStringList Cajas(const FRExpresa& f)
    {
        QStringList out;
        // Reads the boxes back in the same order that Responde writes them.
        for (int i = 0; i < 6; ++i)
            out << f.TBFrac[i]->Text();
        return out;
    }
    // The shown tokens as their letters or "-" for none, with their colour's initial in brackets.
    static QString Fichas(const FRExpresa& f)
    {
        QString out;
        // Walks all 25 token buttons but skips the hidden ones. A 1 × 3 grid therefore yields
        // three entries, "r-a-v-", or "rRaAvV" while letters are shown.
        for (int i = 0; i < 25; ++i) {
            const kv::CommandButton* b = f.CBFicha[i];
            if (!b->Visible())
                continue;
            // Any colour other than the three token colours shows as '?', which no expected string
            // contains, so a wrong colour fails the comparison.
            const QChar color = b->BackColor() == kv::colors::Red      ? u'r'
                                : b->BackColor() == kv::colors::Yellow ? u'a'
                                : b->BackColor() == kv::colors::Green  ? u'v'
                                                                       : u'?';
            out += color;
            out += b->Caption().isEmpty() ? QStringLiteral("-") : b->Caption();
        }
        return out;
    }

private slots:
    // 1 × 2 is drawn again; 1 × 3 has one token of each colour.
    void carga()
    {
        // Only the two grid values are queued for 1 × 2, which the window rejects and draws again.
        // The 1 × 3 values that Abre queues come next.
        seams->random.Push({RndPara(1, 5, 1), RndPara(2, 5, 1)});
        FRExpresa& f = Abre(1, 3);
        QCOMPARE(f.Caption(), QStringLiteral("Expresa con fracciones"));
        // Exactly one seed is recorded for the whole opening, redraw included: 37230 seconds, that
        // is 10 h 20 min 30 s.
        QCOMPARE(seams->random.seeds, (std::vector<double>{10.0 * 3600 + 20 * 60 + 30}));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Expresa con una fracción la parte que representa cada color\r\n"));
        QCOMPARE(f.Frame1[0]->Caption(), QStringLiteral("ROJO"));
        QCOMPARE(f.Frame1[1]->Caption(), QStringLiteral("AMARILLO"));
        QCOMPARE(f.Frame1[2]->Caption(), QStringLiteral("VERDE"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 0. Errores: 0."));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command2[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command2[2]->BackColor(), kv::colors::Red);
        QCOMPARE(f.Columnas, 1);
        QCOMPARE(f.Filas, 3);
        // Worked through: reds Int(0·1) + 1 = 1, yellows Int(0·(3 − 1 − 1)) + 1 = 1, and the one
        // token left over is green.
        QCOMPARE(Fichas(f), QStringLiteral("r-a-v-"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("Rojas: 1; Amarillas: 1; Verdes: 1; Total: 3."));
        QCOMPARE(f.Label1->ForeColor(), kv::colors::ButtonFace);
        // The token array always holds 25 buttons, enough for the largest 5 × 5 grid; a smaller
        // grid uses the first Total of them.
        QCOMPARE(f.CBFicha.Count(), 25);
        // Three rows filling the area inside the border.
        const QRect dentro = f.Picture1->contentsRect();
        // Token 0 starts at the inner corner and token 2, the last of the single column, ends at
        // the opposite inner corner, so the three rows share the inner height with no gap.
        QCOMPARE(f.CBFicha[0]->widget()->geometry().topLeft(), dentro.topLeft());
        QCOMPARE(f.CBFicha[2]->widget()->geometry().bottomRight(), dentro.bottomRight());
        QCOMPARE(f.CBFicha[1]->widget()->geometry().top(), f.CBFicha[0]->widget()->geometry().bottom() + 1);
        // Hidden, disabled and at the box's outer corner.
        const kv::CommandButton* oculta = f.CBFicha[3];
        QVERIFY(!oculta->Visible() && !oculta->Enabled());
        // An unused token is parked at Picture1's width and height, just past the box's visible
        // area.
        QCOMPARE(oculta->Left(), f.Picture1->Width());
        QCOMPARE(oculta->Top(), f.Picture1->Height());
        // Only the three visible tokens enter the tab order, after the buttons. The locked
        // instruction box comes last, even though it holds the focus on opening.
        QCOMPARE(kv::testing::TabOrder(f.TBFrac[0]),
                 (QStringList{"TBFrac(0)", "TBFrac(1)", "TBFrac(2)", "TBFrac(3)", "TBFrac(4)", "TBFrac(5)", "Command1",
                              "Command2(0)", "Command2(1)", "Command2(2)", "CBFicha(0)", "CBFicha(1)", "CBFicha(2)",
                              "Text1"}));
    }

    // The window opens with the focus in the instruction box, for a screen
    // reader to read it first; no key, paste or cut changes the instruction.
    void instruccion()
    {
        using kv::testing::PressKey;
        // Only the draws are queued here, because ShowAndActivate must both show and activate the
        // window.
        Prepara(1, 3);
        FRExpresa& f = App().Get<FRExpresa>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text1));
        QVERIFY(f.Text1->Locked());
        const QString texto = f.Text1->Text();
        // Typing over a selection of three characters must still leave the text as it was.
        f.Text1->SetSelStart(8);
        f.Text1->SetSelLength(3);
        kv::testing::TypeText(f.Text1, QStringLiteral("abc"));
        PressKey(f.Text1, Qt::Key_Return);
        PressKey(f.Text1, Qt::Key_Delete);
        PressKey(f.Text1, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        // Ctrl+V as the system sends it, with its control character.
        PressKey(f.Text1, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        // Shift+Insert is the other paste shortcut; with "xyz" on the clipboard it must insert
        // nothing.
        PressKey(f.Text1, Qt::Key_Insert, Qt::ShiftModifier);
        f.Text1->SetSelStart(0);
        f.Text1->SetSelLength(7);
        // Both cut shortcuts, Ctrl+X and Shift+Delete, are tried over the first seven characters.
        PressKey(f.Text1, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
        PressKey(f.Text1, Qt::Key_Delete, Qt::ShiftModifier);
        // The text still equals the copy taken before any key, and the focus never left the box.
        QCOMPARE(f.Text1->Text(), texto);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text1));
    }

    // A 4 × 5 grid fills row by row; tokens 20 to 24 stay hidden.
    void rejilla()
    {
        // Rojas Int(0.5·18) + 1 = 10, Amarillas Int(0.5·9) + 1 = 5.
        FRExpresa& f = Abre(4, 5, 0.5, 0.5);
        // Total is columns × rows: 4 · 5 = 20.
        QCOMPARE(f.Total, 20);
        // Colours come in blocks: reds fill tokens 0 to 9, yellows 10 to 14, and greens the
        // remaining 20 − 10 − 5 = 5.
        QCOMPARE(Fichas(f), QStringLiteral("r-r-r-r-r-r-r-r-r-r-a-a-a-a-a-v-v-v-v-v-"));
        for (int i = 20; i < 25; ++i)
            QVERIFY(!f.CBFicha[i]->Visible());
        const QRect dentro = f.Picture1->contentsRect();
        // Tokens run left to right within a row, so token 4, the fifth, starts the second row at
        // the inner left edge.
        QCOMPARE(f.CBFicha[1]->widget()->geometry().left(), f.CBFicha[0]->widget()->geometry().right() + 1);
        QCOMPARE(f.CBFicha[4]->widget()->geometry().left(), dentro.left());
        QCOMPARE(f.CBFicha[4]->widget()->geometry().top(), f.CBFicha[0]->widget()->geometry().bottom() + 1);
        QCOMPARE(f.CBFicha[19]->widget()->geometry().bottomRight(), dentro.bottomRight());
    }

    void comprobacion_data()
    {
        // The values fill the boxes in Responde's order; a shorter list leaves the remaining boxes
        // empty.
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        // 2 red, 1 yellow and 1 green of 4 (a 2 × 2 grid).
        QTest::newRow("all six") << QStringList{"2", "4", "1", "4", "1", "4"} << "Respuesta correcta";
        // Red is right, yellow 1/3 is wrong and green is empty, so the verdict is the partial one
        // rather than the wrong one.
        QTest::newRow("some") << QStringList{"2", "4", "1", "3"} << "Hay algunos valores incorrectos en la respuesta ";
        // An empty list clears all six boxes and gets the plain wrong verdict.
        QTest::newRow("none") << QStringList{} << "Respuesta incorrecta";
        // 1/2 has the value of 2/4 yet is refused, so this window accepts only the counts over the
        // total, not an equal fraction.
        QTest::newRow("1/2 for 2/4") << QStringList{"1", "2", "1", "4", "1", "4"}
                                     << "Hay algunos valores incorrectos en la respuesta ";
    }
    void comprobacion()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        // Rojas Int(0.5·2) + 1 = 2, Amarillas 1.
        FRExpresa& f = Abre(2, 2, 0.5, 0.0);
        QCOMPARE(f.Label1->Caption(), QStringLiteral("Rojas: 2; Amarillas: 1; Verdes: 1; Total: 4."));
        Responde(f, valores);
        f.Command1->Press();
        QCOMPARE(f.TBResultado->Text(), mensaje);
        // Only the full verdict counts as solved; each of the other three rows counts one exercise
        // and one error.
        const bool bien = mensaje == QStringLiteral("Respuesta correcta");
        QCOMPARE(f.Label2->Caption(), bien ? QStringLiteral("Ejercicios: 1. Errores: 0.")
                                           : QStringLiteral("Ejercicios: 1. Errores: 1."));
        QCOMPARE(f.Resuelto, bien);
    }

    void cuentas()
    {
        FRExpresa& f = Abre(1, 3);
        const QString parcial = QStringLiteral("Hay algunos valores incorrectos en la respuesta ");
        // Red is right as 1/3 and the rest are empty: a partial answer.
        Responde(f, {"1", "3"});
        // Repeating the same partial answer alternates a leading blank on the verdict (plain,
        // blank, plain), so the box text changes on each press.
        const QString textos[3] = {parcial, u' ' + parcial, parcial};
        for (const QString& t : textos) {
            f.Command1->Press();
            QCOMPARE(f.TBResultado->Text(), t);
        }
        Responde(f, {"1", "3", "1", "3", "1", "3"});
        f.Command1->Press();
        // The three wrong presses counted three exercises and three errors; the right one adds an
        // exercise but no error, giving 4 and 3.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 4. Errores: 3."));
        // After a right answer the focus goes to Command2[0], the first of the three lower
        // buttons.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        // Pressing again on a solved exercise counts nothing.
        f.Command1->Press();
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 4. Errores: 3."));

        // L redraws the same tokens with their letters: the same answer
        // counts again, and the boxes keep it.
        kv::testing::PressKey(f.Command1, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QVERIFY(f.MuestraLetras);
        QCOMPARE(Fichas(f), QStringLiteral("rRaAvV"));
        f.Command1->Press();
        // The right answer still in the boxes counts a fifth exercise once the tokens are redrawn.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 5. Errores: 3."));
        QCOMPARE(Cajas(f), (QStringList{"1", "3", "1", "3", "1", "3"}));

        // After "&Ver solución" a wrong answer counts an error but no exercise.
        f.Command2[2]->Press();
        // Green becomes 1/4 instead of 1/3, after the solution has been shown.
        f.TBFrac[5]->SetText(QStringLiteral("4"));
        f.Command1->Press();
        // The error counts, taking errors to 4, but exercises stay at 5.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 5. Errores: 4."));
    }

    // The L key, with any modifiers, toggles the letters and is consumed.
    void teclaL()
    {
        FRExpresa& f = Abre(1, 3);
        // Shown modal and activated, so the key presses below reach the focused box as real
        // events.
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // Command2[1] empties the boxes and puts the focus in the first one, where the keys below
        // go.
        f.Command2[1]->Press();
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBFrac[0]));
        kv::testing::TypeText(f.TBFrac[0], QStringLiteral("4"));
        // A plain l turns letters on, and the Shift+L that follows turns them off again.
        kv::testing::PressKey(f.TBFrac[0], Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QCOMPARE(Fichas(f), QStringLiteral("rRaAvV"));
        kv::testing::PressKey(f.TBFrac[0], Qt::Key_L, Qt::ShiftModifier, QStringLiteral("L"));
        QCOMPARE(Fichas(f), QStringLiteral("r-a-v-"));
        // Ctrl+L and Alt+L toggle twice more, which ends back at off.
        kv::testing::PressKey(f.TBFrac[0], Qt::Key_L, Qt::ControlModifier);
        kv::testing::PressKey(f.TBFrac[0], Qt::Key_L, Qt::AltModifier);
        QCOMPARE(Fichas(f), QStringLiteral("r-a-v-"));
        // None of the four L presses reached the box: it still holds only "4".
        QCOMPARE(f.TBFrac[0]->Text(), QStringLiteral("4"));
        kv::testing::TypeText(f.TBFrac[0], QStringLiteral("k"));
        // Other letters still type normally.
        QCOMPARE(f.TBFrac[0]->Text(), QStringLiteral("4k"));
    }

    void botones()
    {
        FRExpresa& f = Abre(1, 3);
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        // Command2[2] fills in the solution, 1/3 for each colour, and focuses the first box.
        f.Command2[2]->Press();
        QCOMPARE(Cajas(f), (QStringList{"1", "3", "1", "3", "1", "3"}));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBFrac[0]));
        // Checking the shown solution gives the right verdict but counts neither an exercise nor
        // an error.
        f.Command1->Press();
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 0. Errores: 0."));
        f.Command2[1]->Press();
        // Command2[1] empties all six boxes.
        QCOMPARE(Cajas(f), QStringList(6, QString()));
        f.Command2[2]->Press();
        // The new exercise, a 3 × 1 grid, needs its draws queued before Command2[0] asks for them.
        Prepara(3, 1, 0.0, 0.0);
        f.Command2[0]->Press();
        QCOMPARE(Cajas(f), QStringList(6, QString()));
        QCOMPARE(f.Columnas, 3);
        QCOMPARE(f.Filas, 1);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBFrac[0]));
        // The feedback box keeps its text; the new exercise counts again.
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("Respuesta correcta"));
        // With empty boxes, the new exercise counts one exercise and one error.
        f.Command1->Press();
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 1. Errores: 1."));
    }

    // The counters start at 0 at every opening.
    void reabierta()
    {
        // The window is opened through the main menu button, which shows it modally.
        auto& menu = App().Get<kalvori4::Form1>();
        menu.Show();
        // Each opening draws, so the draws are queued before every press of the menu button.
        Prepara(1, 3);
        menu.Command1[1]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("FRExpresa")});
        FRExpresa& f = App().Get<FRExpresa>();
        // One wrong check and the L key give the window counts and letters that the reopening must
        // reset.
        f.Command1->Press();
        kv::testing::PressKey(f.Command1, Qt::Key_L);
        // Unloaded and opened again, the same FRExpresa object must come back with zero counters
        // and letters off.
        f.Unload();
        Prepara(1, 3);
        menu.Command1[1]->Press();
        QCOMPARE(f.NumEjercicios, 0);
        QCOMPARE(f.NumErrores, 0);
        QVERIFY(!f.MuestraLetras);
        f.Command1->Press();
        // Counting starts over: empty boxes count 1 exercise and 1 error.
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Ejercicios: 1. Errores: 1."));
    }
};

QTEST_MAIN(TestExpresa)
#include "test_expresa.moc"
