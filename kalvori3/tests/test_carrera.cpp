// kalvori3's race worked through its windows: the options dialog, a race
// with recorded message boxes and the timer handlers called directly, the
// keypad and the pictures.

#include "common/keys.h"
#include "common/testing/testkit.h"
#include "kalvori3/app.h"
#include "kalvori3/carrera.h"
#include "kalvori3/menuprincipal.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using kalvori3::App;
using kalvori3::DlgCarrera;
using kalvori3::FrmCarrera;

namespace {

// The Rnd value that Int(Rnd * 9) + 2 turns into n.
double Num(int n) { return (n - 2 + 0.5) / 9; }

// Twips placed to the nearest pixel.
bool Cerca(int twips, int esperado) { return std::abs(twips - esperado) <= kv::TwipsPerPixel; }

// Folder holding the car pictures, found through one of them with QFINDTESTDATA so the test finds
// it relative to its source or build directory; ProgramSeams takes it as the data folder.
QString Recursos()
{
    return QFileInfo(QFINDTESTDATA("../Recursos/01 _ Swift rojo.jpg")).absolutePath();
}

// Chooses in the dialog and presses "Aceptar".
std::function<void(kv::Form&)> Elige(int personaje, int rival, int tipo)
{
    // Captures the three indices by value so they outlive Elige's call. It runs as the modal hook
    // when "DlgCarrera" is shown. Pressing "Aceptar" hides the dialog, which returns control so
    // FrmCarrera can start its race.
    return [=](kv::Form& f) {
        // The cast is valid only because Abre and the tests register this hook under the
        // "DlgCarrera" key.
        auto& d = static_cast<DlgCarrera&>(f);
        d.List1->SetListIndex(personaje);
        d.List2->SetListIndex(rival);
        d.List3->SetListIndex(tipo);
        d.OKButton->Press();
    };
}

} // namespace

// Each slot gets fresh ProgramSeams in init. These hold the modal hooks, the scripted random
// values and the recorded message boxes and beeps. cleanup drops them so nothing leaks into the
// next slot.
class TestCarrera : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;

    // The hook must be in place before the form is shown, because loading FrmCarrera first shows
    // DlgCarrera modally; modalShown records "DlgCarrera" before "FrmCarrera".
    FrmCarrera& Abre(int personaje = 0, int rival = 0, int tipo = 0)
    {
        seams->onModal["DlgCarrera"] = Elige(personaje, rival, tipo);
        FrmCarrera& f = App().Get<FrmCarrera>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // Only Return makes the form check the answer; SetText alone types no key.
    static void Responde(FrmCarrera& f, const QString& texto)
    {
        f.TBResultado->SetText(texto);
        kv::testing::PressKey(f.TBResultado, Qt::Key_Return);
    }
    // Uses the form's own Resultado, so the answer is right whatever operation was drawn.
    static void Acierta(FrmCarrera& f) { Responde(f, QString::number(f.Resultado)); }
    // Resultado + 1 never equals Resultado, so this is always a wrong answer.
    static void Falla(FrmCarrera& f) { Responde(f, QString::number(f.Resultado + 1)); }

    // Position of a car image in twips; index 0 is the player's car and 1 the rival's, which
    // Timer2 moves.
    static int Left(FrmCarrera& f, int coche) { return f.Image1[coche]->Left(); }
    // Timer1 counts the race seconds and Timer2 moves the rival; both run only between the first
    // right answer and the end of the race.
    static bool RelojesParados(FrmCarrera& f) { return !f.Timer1->Enabled() && !f.Timer2->Enabled(); }

private slots:
    // Rebuilt before every slot, so hooks and queued random values set in one slot never reach
    // another.
    void init() { seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos()); }
    void cleanup() { seams.reset(); }

    void opensWithTheDialogThenARace()
    {
        FrmCarrera& f = Abre();
        QCOMPARE(seams->modalShown, (QStringList{"DlgCarrera", "FrmCarrera"}));
        QCOMPARE(f.Caption(), QStringLiteral("La gran carrera"));
        // The random source is seeded once when the race opens, with 31 × 21 × 11 = 7161.
        QCOMPARE(seams->random.seeds, std::vector<double>{31.0 * 21 * 11});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resuelve la operación para avanzar"));
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.Command1[1]->Caption(), QStringLiteral("&Repetir carrera"));
        QCOMPARE(f.Command1[0]->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command1[1]->BackColor(), kv::colors::Cyan);
        QVERIFY(f.TBOperación->Text().endsWith(QStringLiteral(" =")));
        QVERIFY(f.TBResultado->HasFocus());
        // Both cars at the start, 1000 high with their proportions (2:1).
        for (int i = 0; i < 2; ++i) {
            // The control keeps whole pixels, so 9500 twips come back as 9495, while PosicionCoche
            // keeps the exact 9500.0.
            QCOMPARE(Left(f, i), 9495); // 9500 twips to the nearest pixel
            QCOMPARE(f.PosicionCoche[std::size_t(i)], 9500.0);
            // 1000 by 2000 twips rounded to pixels the same way; the 2:1 shape comes from the
            // picture's proportions.
            QCOMPARE(f.Image1[i]->Height(), 1005);
            QCOMPARE(f.Image1[i]->Width(), 1995);
            QVERIFY(f.Image1[i]->Stretch());
            QCOMPARE(f.LongitudPista[std::size_t(i)], 9500.0);
        }
        // The two lanes are 1200 twips apart.
        QCOMPARE(f.Image1[0]->Top(), 105);
        QCOMPARE(f.Image1[1]->Top(), 1305);
        // With both cars at item 0 the rival steps every 1950 ms; the chosen rival sets this
        // interval (620 for item 9, 1860 for item 1 in the tests below).
        QCOMPARE(f.Timer2->Interval(), 1950);
        // One tick per second feeds Estado.Segundos, the time given in the winning message.
        QCOMPARE(f.Timer1->Interval(), 1000);
        QVERIFY(RelojesParados(f));
        QCOMPARE(f.Estado.Segundos, 0);
    }

    void theMenuOpensTheRace()
    {
        seams->onModal["DlgCarrera"] = Elige(0, 0, 0);
        auto& menu = App().Get<kalvori3::Form1>();
        menu.Show();
        QCOMPARE(menu.Command1[10]->Caption(), QStringLiteral("&La gran carrera"));
        // Button 10 of the main menu opens the race. The dialog hook was set first, because the
        // press shows DlgCarrera before FrmCarrera.
        menu.Command1[10]->Press();
        QCOMPARE(seams->modalShown, (QStringList{"DlgCarrera", "FrmCarrera"}));
        QVERIFY(App().Get<FrmCarrera>().IsModal());
    }

    void choicesSetTheRace()
    {
        // Num(3) is 1.5 / 9, so Int(Rnd * 9) + 2 gives Int(1.5) + 2 = 3; likewise Num(7) gives 7.
        seams->random.Push({Num(3), Num(7)});
        // Type 1 writes the product 21 as the dividend and 3 as the divisor, so the answer is the
        // other operand, 7.
        FrmCarrera& f = Abre(4, 9, 1);
        QCOMPARE(f.Tipo, 1);
        QCOMPARE(f.TBOperación->Text(), QStringLiteral("21 ÷ 3 ="));
        QCOMPARE(f.Resultado, 7);
        QCOMPARE(f.Timer2->Interval(), 620);
        QVERIFY(!f.Image1[0]->Picture().isNull());
    }

    void wrongAnswersBeforeTheFirstRightMoveNothing()
    {
        FrmCarrera& f = Abre();
        // A wrong answer before the race starts beeps, shows "Error" and empties the answer box,
        // but starts neither timer.
        Falla(f);
        QCOMPARE(f.Text4->Text(), QStringLiteral("Error"));
        QCOMPARE(f.TBResultado->Text(), QString());
        QCOMPARE(seams->dialogs.beeps, 1);
        // Text with no leading number is also wrong and beeps again.
        Responde(f, QStringLiteral("abc"));
        QCOMPARE(seams->dialogs.beeps, 2);
        QVERIFY(RelojesParados(f));
        QCOMPARE(f.Estado.Aciertos, 0);
        QCOMPARE(f.PosicionCoche[0], 9500.0);
        QCOMPARE(f.PosicionCoche[1], 9500.0);
    }

    void anyTextReadsAsItsLeadingNumber()
    {
        seams->random.Push({Num(3), Num(4)});
        FrmCarrera& f = Abre();
        // With 3 and 4 drawn the answer is 12, and "12abc" reads as its leading 12, so it counts
        // as right.
        Responde(f, QStringLiteral("12abc"));
        QCOMPARE(f.Estado.Aciertos, 1);
        // A run of 100000 nines overflows to infinity, which equals no result, so the answer is
        // wrong. The error text may carry the alternating blank in front, hence startsWith.
        Responde(f, QString(100000, u'9')); // reads as infinity: simply wrong
        QCOMPARE(f.Estado.Aciertos, 1);
        QVERIFY(f.Text4->Text().startsWith(QStringLiteral("Error")));
    }

    void fifteenRightAnswersWin()
    {
        FrmCarrera& f = Abre();
        bool parados = false;
        // Records the timers' state at the moment the message box appears, proving they are
        // stopped before the box is shown.
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) { parados = RelojesParados(f); };
        // The first right answer starts both timers and moves the player by one fifteenth of 9500
        // twips.
        Acierta(f);
        QVERIFY(f.Timer1->Enabled() && f.Timer2->Enabled());
        QCOMPARE(f.Text4->Text(), QStringLiteral("Correcto "));
        QCOMPARE(f.PosicionCoche[0], 9500 - 9500.0 / 15);
        // Seven direct Timer1 ticks make the "7 segundos" of the winning message.
        for (int s = 0; s < 7; ++s)
            f.Timer1_Timer();
        for (int i = 2; i <= 15; ++i) {
            QVERIFY(seams->dialogs.messages.isEmpty());
            Acierta(f);
        }
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const auto m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("Has ganado la carrera. Has tardado 7 segundos."));
        QCOMPARE(m.title, QStringLiteral("La gran carrera"));
        QCOMPARE(m.buttons, kv::mb::OKOnly);
        QVERIFY(parados);
        // After 15 steps of 9500 / 15 the player's car sits exactly at 0.
        QCOMPARE(Left(f, 0), 0);
        QCOMPARE(f.Text4->Text(), QString());
        QVERIFY(!f.TBResultado->Enabled());
        QVERIFY(!f.TBOperación->Text().isEmpty()); // the next operation is already written

        // Ended: the keypad's digits, "B" and "E" change nothing.
        const QString antes = f.TBResultado->Text();
        // Keypad 1 is a digit, 10 is "B" and 12 is "E"; after the end, none of them types, erases
        // or checks.
        for (int k : {1, 10, 12})
            f.CBCalcu_Click(k);
        QCOMPARE(f.TBResultado->Text(), antes);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(f.Estado.Aciertos, 15);

        // "&Repetir carrera": same choices, both cars back, a new race waiting.
        f.Command1[1]->Press();
        // "&Repetir carrera" reuses the stored choices, so DlgCarrera is still counted only once.
        QVERIFY(f.TBResultado->Enabled());
        QVERIFY(f.TBResultado->HasFocus());
        QCOMPARE(f.Estado.Aciertos, 0);
        QCOMPARE(f.Estado.Segundos, 0);
        QCOMPARE(Left(f, 0), 9495);
        QVERIFY(RelojesParados(f));
        QCOMPARE(seams->modalShown.count(QStringLiteral("DlgCarrera")), 1);
    }

    void theRivalWinsAtSixtySteps()
    {
        FrmCarrera& f = Abre(0, 9, 0);
        Acierta(f);
        bool parados = false;
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) { parados = RelojesParados(f); };
        // Each Timer2 tick moves the rival by 9500 / 60; after 59 ticks it is one step short, and
        // no box has appeared.
        for (int i = 1; i < 60; ++i)
            f.Timer2_Timer();
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(f.PosicionCoche[1], 9500 - 9500.0 / 60 * 59);
        // One Timer1 tick gives the "1 segundos" of the rival's message.
        f.Timer1_Timer();
        f.Timer2_Timer();
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("tu adversario ha ganado la carrera. Ha tardado 1 segundos."));
        QVERIFY(parados);
        QCOMPARE(Left(f, 1), 0);
        QVERIFY(!f.TBResultado->Enabled());
        QCOMPARE(f.Text4->Text(), QString());

        // "&Opciones" shows the dialog again and races with the new choices.
        seams->onModal["DlgCarrera"] = Elige(0, 1, 3);
        // "&Opciones" shows the dialog again through the new hook. The race is rebuilt with rival
        // 1 (interval 1860), PasosRival at 0 and the rival back at 9500.
        f.Command1[0]->Press();
        QCOMPARE(seams->modalShown.count(QStringLiteral("DlgCarrera")), 2);
        QCOMPARE(f.Timer2->Interval(), 1860);
        QCOMPARE(f.Estado.PasosRival, 0);
        QVERIFY(f.TBResultado->Enabled());
        QCOMPARE(f.PosicionCoche[1], 9500.0);
    }

    // Each key typed into TBResultado, Return included, flips the blank before "Error"; SetText
    // flips nothing. With "5", the 5 and the Return make two flips, so the second "Error" matches
    // the first; with no keys only the Return flips it.
    void theBlankAlternates_data()
    {
        QTest::addColumn<QString>("entre"); // keys typed between two wrong answers
        QTest::addColumn<bool>("difieren");
        QTest::newRow("none") << "" << true;
        QTest::newRow("one") << "5" << false;
        QTest::newRow("two") << "56" << true;
        QTest::newRow("three") << "5x6" << false;
    }
    void theBlankAlternates()
    {
        QFETCH(QString, entre);
        QFETCH(bool, difieren);
        FrmCarrera& f = Abre();
        Falla(f);
        const QString primero = f.Text4->Text();
        QCOMPARE(primero, QStringLiteral("Error"));
        kv::testing::TypeText(f.TBResultado, entre);
        f.TBResultado->SetText(QStringLiteral("-1"));
        kv::testing::PressKey(f.TBResultado, Qt::Key_Return);
        QCOMPARE(f.Text4->Text() != primero, difieren);
        // A right answer takes the blank too.
        Acierta(f);
        QVERIFY(f.Text4->Text().startsWith(QStringLiteral("Correcto ")));
    }

    void ctrlTwiceRestoresTheOperation()
    {
        FrmCarrera& f = Abre();
        const QString texto = f.TBOperación->Text();
        // Ctrl toggles one leading blank on the operation text.
        kv::testing::PressKey(f.TBResultado, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(f.TBOperación->Text(), QStringLiteral(" ") + texto);
        // Ctrl pressed on another control toggles it back, so the key is handled at form level,
        // not only by TBResultado.
        kv::testing::PressKey(f.Command1[0], Qt::Key_Control, Qt::ControlModifier); // wherever the focus is
        QCOMPARE(f.TBOperación->Text(), texto);
    }

    void keypad()
    {
        // Num(2) twice draws 2 × 2, so the keypad's answer is 4.
        seams->random.Push({Num(2), Num(2)}); // 2 × 2 =
        FrmCarrera& f = Abre();
        QVERIFY(f.CBConmutar->Visible());
        QVERIFY(!f.PBTeclado->Visible());
        // Index 0 is "x", which closes the keypad; 1 to 9 are digits, 10 is "B", 11 is "0" and 12
        // is "E".
        QCOMPARE(f.CBCalcu.Count(), 13);
        const QStringList captions = {"x", "1", "2", "3", "4", "5", "6", "7", "8", "9", "B", "0", "E"};
        for (int i = 1; i <= 12; ++i) {
            kv::CommandButton* b = f.CBCalcu[i];
            QCOMPARE(b->Caption(), captions.at(i));
            QCOMPARE(b->BackColor(), i == 10 ? kv::colors::Red : i == 12 ? kv::colors::Green : kv::OleColor(0xDEC4B0));
            // Three columns 400 twips apart, rows starting at 400: for example, button 10 ("B") is
            // at column 0, top 1600.
            QVERIFY(Cerca(b->Left(), ((i - 1) % 3) * 400));
            QVERIFY(Cerca(b->Top(), ((i - 1) / 3) * 400 + 400));
        }
        QVERIFY(Cerca(f.CBCalcu[0]->Left(), 800));
        // The keypad's "x" lies on CBConmutar's spot.
        QVERIFY(Cerca(f.PBTeclado->Left() + f.CBCalcu[0]->Left(), f.CBConmutar->Left()));

        f.CBConmutar->Press();
        QVERIFY(f.PBTeclado->Visible());
        QVERIFY(!f.CBConmutar->Visible());
        // Typing 1 and 2, then "B", then 4 leaves "4", so "B" empties the whole answer rather than
        // one digit.
        for (int k : {1, 2, 10, 4})
            f.CBCalcu[k]->Press();
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("4"));
        QCOMPARE(f.Blanco, QString()); // digits do not switch the blank
        // "E" checks like Return: 4 is right for 2 × 2, and it flips the blank once.
        f.CBCalcu[12]->Press();
        QCOMPARE(f.Estado.Aciertos, 1);
        QCOMPARE(f.Text4->Text(), QStringLiteral("Correcto "));
        QCOMPARE(f.Blanco, QStringLiteral(" ")); // "E" switched it once
        f.CBCalcu[11]->Press();
        // "x" hides the keypad and shows CBConmutar again; the "0" typed before it stays in the
        // box.
        f.CBCalcu[0]->Press();
        QVERIFY(!f.PBTeclado->Visible());
        QVERIFY(f.CBConmutar->Visible());
        QCOMPARE(f.TBResultado->Text(), QStringLiteral("0"));
    }

    void tabOrder()
    {
        FrmCarrera& f = Abre();
        QCOMPARE(kv::testing::TabOrder(f.Text4),
                 (QStringList{"Text4", "Command1(0)", "Command1(1)", "TBOperación", "TBResultado", "CBConmutar"}));
        f.CBConmutar->Press();
        QStringList teclado{"TBResultado"};
        for (int i = 0; i <= 12; ++i)
            teclado << QStringLiteral("CBCalcu(%1)").arg(i);
        // With the keypad shown, its 13 buttons follow TBResultado in the tab order, before Text4.
        QCOMPARE(kv::testing::TabOrder(f.TBResultado).mid(0, 15), teclado << "Text4");
        auto& d = App().Get<DlgCarrera>();
        // Without its hook, the dialog stays open so its tab order can be read.
        seams->onModal.erase(QStringLiteral("DlgCarrera"));
        d.Show(kv::Modal);
        QCOMPARE(kv::testing::TabOrder(d.List1), (QStringList{"List1", "List2", "List3", "OKButton"}));
    }

    void closingStopsTheRaceAndReopeningAsksAgain()
    {
        FrmCarrera& f = Abre();
        Acierta(f);
        // QPointer because the timers may be destroyed with the form; the checks below accept
        // either destroyed or disabled.
        QPointer<kv::Timer> reloj = f.Timer1.data(), rival = f.Timer2.data();
        QVERIFY(App().Get<DlgCarrera>().IsLoaded());
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QVERIFY(!App().Get<DlgCarrera>().IsLoaded());
        QVERIFY(!reloj || !reloj->Enabled());
        QVERIFY(!rival || !rival->Enabled());
        // Rival ticks after unloading never reach a result box.
        for (int i = 0; i < 60; ++i)
            f.Timer2_Timer();
        QVERIFY(seams->dialogs.messages.isEmpty());

        // Reopening shows the dialog again and starts from zero answers with both timers stopped.
        Abre();
        QCOMPARE(seams->modalShown.count(QStringLiteral("DlgCarrera")), 2);
        QCOMPARE(f.Estado.Aciertos, 0);
        QVERIFY(RelojesParados(f));
    }

    void anEmptyDataFolderRacesWithEmptyCars()
    {
        QTemporaryDir vacia;
        // With no pictures found, each car keeps its 1000 twips (1005 after pixel rounding) in
        // both sides, so it is square. The race still works.
        App().SetDataFolder(vacia.path());
        FrmCarrera& f = Abre();
        for (int i = 0; i < 2; ++i) {
            QVERIFY(f.Image1[i]->Picture().isNull());
            QCOMPARE(f.Image1[i]->Width(), 1005);
            QCOMPARE(f.Image1[i]->Height(), 1005);
        }
        QCOMPARE(f.Image1[1]->Top(), 1305);
        Acierta(f);
        QCOMPARE(f.Estado.Aciertos, 1);
        QCOMPARE(f.PosicionCoche[0], 9500 - 9500.0 / 15);
        auto& d = App().Get<DlgCarrera>();
        d.Show(kv::Modal);
        QVERIFY(d.Image1->Picture().isNull() && d.Image2->Picture().isNull());
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    // ------------------------------------------------------------ dialog

    void dialogFirstOpening()
    {
        auto& d = App().Get<DlgCarrera>();
        d.Show(kv::Modal);
        QCOMPARE(d.Caption(), QStringLiteral("Opciones"));
        QCOMPARE(d.Label1->Caption(), QStringLiteral("Selecciona tu &coche"));
        QCOMPARE(d.Label2->Caption(), QStringLiteral("Selecciona el coche de tu rival"));
        QCOMPARE(d.Label3->Caption(), QStringLiteral("Selecciona el &tipo de carrera"));
        // The dialog has no cancel button, so the close box is the only other way out.
        QVERIFY(!d.CancelButton);
        QCOMPARE(d.List1->ListCount(), 10);
        for (int i = 0; i < 10; ++i) {
            // Both lists are filled from Coches() in the same order.
            QCOMPARE(d.List1->List(i), kalvori3::Coches()[std::size_t(i)].Texto);
            QCOMPARE(d.List2->List(i), d.List1->List(i));
        }
        QCOMPARE(d.List1->List(9), QStringLiteral("Fórmula 1"));
        QCOMPARE(d.List3->ListCount(), 4);
        QCOMPARE(d.List3->List(2), QStringLiteral("Combinaciones x+-"));
        QCOMPARE(d.List3->List(3), QStringLiteral("Combinaciones /+-"));
        for (kv::ListBox* l : {d.List1.data(), d.List2.data(), d.List3.data()}) {
            QCOMPARE(l->ListIndex(), 0);
            QCOMPARE(l->Height(), 330);
        }
        QVERIFY(d.OKButton->Default);
        // Both previews show the first car whole, stretched to 540 x 540.
        for (kv::Image* vista : {d.Image1.data(), d.Image2.data()}) {
            QVERIFY(!vista->Picture().isNull());
            QCOMPARE(vista->Width(), 540);
            QCOMPARE(vista->Height(), 540);
            // The pixmap is exactly the box's size, so the picture is scaled into the box, not
            // drawn at its own size.
            QCOMPARE(vista->pixmap().size(), vista->size());
        }

        // "Aceptar" hides the dialog but keeps it loaded; Personaje, Rival and Tipo then report
        // the accepted items.
        d.OKButton->Press();
        QVERIFY(!d.Visible() && d.IsLoaded());
        QCOMPARE(d.Personaje(), 0);
        QCOMPARE(d.Rival(), 0);
        QCOMPARE(d.Tipo(), 0);
    }

    void dialogEnterAcceptsAndTheCloseBoxKeeps()
    {
        auto& d = App().Get<DlgCarrera>();
        kv::testing::ShowAndActivate(d, kv::Modal);
        d.List2->SetListIndex(9);
        d.List2->SetFocus();
        // Return in a list accepts like "Aceptar", since OKButton is the default button.
        kv::testing::PressKey(d.List2, Qt::Key_Return);
        QVERIFY(!d.Visible());
        QCOMPARE(d.Rival(), 9);

        // Shown again: the lists as they were left.
        d.Show(kv::Modal);
        QCOMPARE(d.List2->ListIndex(), 9);
        d.List2->SetListIndex(3);
        d.List3->SetListIndex(2);
        // The close box unloads the dialog and keeps the values last accepted: Rival stays 9 and
        // Tipo 0, not the 3 and 2 left in the lists.
        d.window()->close();
        QVERIFY(!d.IsLoaded());
        QCOMPARE(d.Rival(), 9);
        QCOMPARE(d.Tipo(), 0);
        // Loaded again: item 0 everywhere, values unchanged until "Aceptar".
        d.Show(kv::Modal);
        QCOMPARE(d.List2->ListIndex(), 0);
        QCOMPARE(d.Rival(), 9);
    }

    void previewsShowTheWholePictureInTheirBoxes_data()
    {
        QTest::addColumn<QSize>("tamano");
        // One picture taller than wide and one much wider. A picture kept in proportion would
        // leave margins, so blue at the right edge and red at the left edge show it filled the
        // whole box.
        QTest::newRow("narrow") << QSize(20, 40);
        QTest::newRow("wide") << QSize(200, 40);
    }

    void previewsShowTheWholePictureInTheirBoxes()
    {
        // Whatever the picture's own size, each preview stays 540 x 540 and
        // draws the whole picture scaled to it, never a part of it: a red
        // picture with a blue right half shows blue at the box's right edge.
        QFETCH(QSize, tamano);
        QTemporaryDir carpeta;
        QImage dibujo(tamano, QImage::Format_RGB32);
        dibujo.fill(Qt::red);
        for (int x = tamano.width() / 2; x < tamano.width(); ++x)
            for (int y = 0; y < tamano.height(); ++y)
                dibujo.setPixelColor(x, y, Qt::blue);
        // Saved under the first car's file name, so the dialog's default item 0 loads it; quality
        // 100 keeps the colours near pure.
        QVERIFY(dibujo.save(QDir(carpeta.path()).filePath(kalvori3::Coches()[0].Archivo), "JPG", 100));
        App().SetDataFolder(carpeta.path());
        auto& d = App().Get<DlgCarrera>();
        d.Show(kv::Modal);
        for (kv::Image* vista : {d.Image1.data(), d.Image2.data()}) {
            QCOMPARE(vista->Width(), 540);
            QCOMPARE(vista->Height(), 540);
            const QImage mostrada = vista->pixmap().toImage();
            QCOMPARE(mostrada.size(), vista->size());
            // Sampled a pixel in from each edge on the middle row; the loose thresholds allow for
            // JPEG and scaling blur.
            const QColor derecha = mostrada.pixelColor(mostrada.width() - 2, mostrada.height() / 2);
            const QColor izquierda = mostrada.pixelColor(1, mostrada.height() / 2);
            QVERIFY2(derecha.blue() > 200 && derecha.red() < 60, qPrintable(derecha.name()));
            QVERIFY2(izquierda.red() > 200 && izquierda.blue() < 60, qPrintable(izquierda.name()));
        }
    }

    void aListNeverLosesItsSelection()
    {
        auto& d = App().Get<DlgCarrera>();
        kv::testing::ShowAndActivate(d, kv::Modal);
        d.List2->SetListIndex(4);
        const QRect r = d.List2->visualItemRect(d.List2->item(4));
        // A Ctrl+click on the selected item could toggle it off in a list widget; here item 4
        // stays selected and is what "Aceptar" reports.
        QTest::mouseClick(d.List2->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
        QVERIFY(d.List2->item(4)->isSelected());
        d.OKButton->Press();
        QCOMPARE(d.Rival(), 4);
    }

    // ----------------------------------------------------------- pictures

    void everyCarPictureLoads()
    {
        for (const auto& coche : kalvori3::Coches()) {
            QImage imagen(QDir(Recursos()).filePath(coche.Archivo));
            QVERIFY2(!imagen.isNull(), qPrintable(coche.Archivo));
            // Every car picture is wider than tall, the shape the track's 2:1 images expect.
            QVERIFY(imagen.width() > imagen.height());
        }
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestCarrera)
#include "test_carrera.moc"
