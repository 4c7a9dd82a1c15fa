// kalvori2's race worked through its windows: the dialog with its cancel
// button and scrolling lists, a race with recorded message boxes and the
// timer handlers called directly, the five boxes, and the pictures.

#include "common/keys.h"
#include "common/testing/testkit.h"
#include "kalvori2/app.h"
#include "kalvori2/carrera.h"
#include "kalvori2/menuprincipal.h"

#include <QDir>
#include <QImageReader>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using kalvori2::App;
using kalvori2::Dialog;
using kalvori2::Form6;

namespace {

// Finds Chico.jpg among the test data and returns the absolute path of its folder; the seams use
// it as the data folder, and the picture tests read files from it directly.
QString Recursos()
{
    return QFileInfo(QFINDTESTDATA("../Recursos/Chico.jpg")).absolutePath();
}

// Builds a handler for the modal "Dialog": it sets the character, rival and race type, then
// presses OK, so the dialog is answered as soon as it is shown. The lambda captures by value, so
// it can run after Elige returns.
std::function<void(kv::Form&)> Elige(int personaje, int rival, int tipo)
{
    return [=](kv::Form& f) {
        // The handler is only installed under the "Dialog" key, so the form it receives is taken
        // to be a Dialog.
        auto& d = static_cast<Dialog&>(f);
        d.List1->SetListIndex(personaje);
        d.List2->SetListIndex(rival);
        d.List3->SetListIndex(tipo);
        d.OKButton->Press();
    };
}

} // namespace

class TestCarrera2 : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;

    // The handler must be installed before Form6 is shown, because showing Form6 first shows the
    // Dialog modally (see theMenuOpensTheRace). The default type 2 is the one the other race tests
    // use.
    Form6& Abre(int personaje = 0, int rival = 0, int tipo = 2)
    {
        seams->onModal["Dialog"] = Elige(personaje, rival, tipo);
        Form6& f = App().Get<Form6>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }
    // Return in the answer box Text2[4] is the key that checks the answer.
    static void Responde(Form6& f, const QString& texto)
    {
        f.Text2[4]->SetText(texto);
        kv::testing::PressKey(f.Text2[4], Qt::Key_Return);
    }
    // Answers with f.Resultado, the value the form expects, so the answer is always right.
    static void Acierta(Form6& f) { Responde(f, QString::number(f.Resultado)); }
    // Parados and Corren are not opposites: one timer on and the other off satisfies neither.
    static bool Parados(Form6& f) { return !f.Timer1->Enabled() && !f.Timer2->Enabled(); }
    static bool Corren(Form6& f) { return f.Timer1->Enabled() && f.Timer2->Enabled(); }

private slots:
    // Each test gets new seams built on the app and the resources folder. cleanup destroys them,
    // so recorded messages, beeps and modal handlers never carry over between tests.
    void init() { seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos()); }
    void cleanup() { seams.reset(); }

    // Command1[10] on the main menu opens the race. The recorded order shows the Dialog is shown
    // before Form6. Timer2's interval follows the choice made: 544 here, 3000 in aRaceStarts and
    // 2278 after options.
    void theMenuOpensTheRace()
    {
        seams->onModal["Dialog"] = Elige(1, 17, 0);
        auto& menu = App().Get<kalvori2::Form1>();
        menu.Show();
        menu.Command1[10]->Press();
        QCOMPARE(seams->modalShown, (QStringList{"Dialog", "Form6"}));
        Form6& f = App().Get<Form6>();
        QCOMPARE(f.Caption(), QStringLiteral("La gran carrera"));
        QCOMPARE(f.Timer2->Interval(), 544);
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("0"));
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("+"));
        QVERIFY(!f.KeyPreview);
    }

    // A race opened with the defaults waits, with both timers off, until the first right answer.
    void aRaceStarts()
    {
        Form6& f = Abre();
        QCOMPARE(f.Text3[0]->Text(), QStringLiteral("S\r\nA\r\nL\r\nI\r\nD\r\nA"));
        QCOMPARE(f.Text3[1]->Text(), QStringLiteral(" \r\nM\r\nE\r\nT\r\nA\r\n "));
        QCOMPARE(f.Picture1->BackColor(), kv::OleColor(0x00FC7C));
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.Text2[i]->Locked());
        QCOMPARE(f.Text2[3]->Text(), QStringLiteral("="));
        QCOMPARE(f.Text2[4]->BorderStyle(), 1);
        QCOMPARE(f.Text2[0]->BorderStyle(), 0);
        // Pictures of 2:1 fitted into 2000 x 1000 from the left, each running
        // the track's width less its own.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(f.Coche[std::size_t(i)].Ancho, 2000.0);
            QCOMPARE(f.Coche[std::size_t(i)].Alto, 1000.0);
            // 8490 is the track length, the room left for a 2000-wide picture, so the track itself
            // is 10490 wide.
            QCOMPARE(f.LongitudPista[std::size_t(i)], 8490.0);
            QCOMPARE(f.Image1[i]->Left(), 0);
        }
        // The two lanes are 1200 apart.
        QCOMPARE(f.Image1[0]->Top(), 105);
        QCOMPARE(f.Image1[1]->Top(), 1305);
        QCOMPARE(f.Timer2->Interval(), 3000);
        QVERIFY(Parados(f));
        QVERIFY(f.Text2[4]->HasFocus());
        // The operation stands out.
        QCOMPARE(f.Text2[0]->SelLength(), f.Text2[0]->Text().size());
    }

    // A wrong answer shows "ERROR", empties the answer box without a beep and leaves the race
    // unstarted.
    void wrongAnswersStartNothing()
    {
        Form6& f = Abre();
        Responde(f, QString::number(f.Resultado + 1));
        QCOMPARE(f.Text4->Text(), QStringLiteral("ERROR"));
        QCOMPARE(f.Text2[4]->Text(), QString());
        QCOMPARE(seams->dialogs.beeps, 0);
        QVERIFY(Parados(f));
        // Every key in the five boxes empties the verdict.
        kv::testing::TypeText(f.Text2[4], QStringLiteral("3"));
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(f.Text2[4]->Text(), QStringLiteral("3"));
        Responde(f, QString::number(f.Resultado + 1));
        // Text2[1] is locked, so the typed 7 still clears the verdict but leaves "+" in place.
        kv::testing::TypeText(f.Text2[1], QStringLiteral("7"));
        QCOMPARE(f.Text4->Text(), QString());
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("+")); // the operation cannot be rewritten
    }

    // Each right answer moves the player 8490 / 15 = 566. The first one starts both timers, and
    // the fifteenth wins.
    void fifteenRightAnswersWinThenThePictureArrives()
    {
        Form6& f = Abre();
        Acierta(f);
        QCOMPARE(f.Text4->Text(), QStringLiteral("CORRECTO"));
        QVERIFY(Corren(f));
        QCOMPARE(f.PosicionCoche[0], 8490.0 / 15);
        // One direct tick of Timer1 accounts for the "1 segundos" in the winning message.
        f.Timer1_Timer();
        for (int i = 2; i < 15; ++i)
            Acierta(f);
        double enElMensaje = -1;
        bool parados = false;
        // The hook records the state at the moment the message box appears. It shows the timers
        // already stopped and the car still at 14 steps (7924). The car reaches 8490 only after
        // the message.
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) {
            parados = Parados(f);
            enElMensaje = f.PosicionCoche[0];
        };
        Acierta(f);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Has ganado la carrera. Has tardado 1 segundos."));
        QVERIFY(parados);
        QCOMPARE(enElMensaje, 8490.0 / 15 * 14); // not there yet while the message shows
        QCOMPARE(f.PosicionCoche[0], 8490.0);
        QCOMPARE(f.Image1[0]->Left(), 8490);
        QVERIFY(f.Estado.Terminada);
        QCOMPARE(f.Text4->Text(), QString());

        // Ended: a typed digit shows the race-over message and is dropped;
        // a keypad digit still appends; "E" shows the message.
        seams->dialogs.onMessage = nullptr;
        // Once the race is over, the title checked below is the race's own caption.
        const auto terminada = QStringLiteral("La carrera ha terminado. Pulsa en uno de los botones inferiores.");
        f.Text2[4]->SetText(QString());
        kv::testing::TypeText(f.Text2[4], QStringLiteral("5"));
        QCOMPARE(seams->dialogs.lastMessage(), terminada);
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("La gran carrera"));
        QCOMPARE(f.Text2[4]->Text(), QString());
        // Keypad key 7 still writes into the ended race, and key 12 adds exactly one race-over
        // message. The right-answer count stays at 15.
        f.CBCalcu_Click(7);
        QCOMPARE(f.Text2[4]->Text(), QStringLiteral("7"));
        const int antes = int(seams->dialogs.messages.size());
        f.CBCalcu_Click(12);
        QCOMPARE(seams->dialogs.messages.size(), antes + 1);
        QCOMPARE(seams->dialogs.lastMessage(), terminada);
        QCOMPARE(f.Estado.Aciertos, 15);
    }

    // With rival 17, sixty ticks of Timer2 put the animal at the finish without any message, and
    // the sixty-first declares its win. Timer1 never ticks, which gives "0 segundos".
    void theAnimalArrivesAtSixtyAndWinsAtSixtyOne()
    {
        Form6& f = Abre(0, 17, 2);
        Acierta(f);
        for (int i = 0; i < 60; ++i)
            f.Timer2_Timer();
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(f.PosicionCoche[1], 8490.0);
        bool parados = false;
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) { parados = Parados(f); };
        f.Timer2_Timer();
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("tu adversario ha ganado la carrera. Ha tardado 0 segundos."));
        QVERIFY(parados);
        QCOMPARE(f.PosicionCoche[1], 8490.0);
        QVERIFY(f.Estado.Terminada);
    }

    // Command1[1] in mid-race resets the counts and both positions but does not stop the timers.
    void repeatMidRaceKeepsTheTimersRunning()
    {
        Form6& f = Abre();
        Acierta(f);
        Acierta(f);
        f.Timer1_Timer();
        f.Timer2_Timer();
        f.Command1[1]->Press();
        QVERIFY(Corren(f));
        QCOMPARE(f.Estado.Aciertos, 0);
        QCOMPARE(f.Estado.Segundos, 0);
        QCOMPARE(f.Estado.PasosRival, 0);
        QCOMPARE(f.PosicionCoche[0], 0.0);
        QCOMPARE(f.PosicionCoche[1], 0.0);
    }

    // Command1[0] opens the options. Before the race starts, it leaves the timers off.
    void optionsMidRacePausesTheRace()
    {
        Form6& f = Abre();
        // Before the first right answer the timers stay off.
        f.Command1[0]->Press();
        QVERIFY(Parados(f));
        Acierta(f);
        f.Timer1_Timer();
        bool pausados = false;
        // This handler checks that the race is paused while the dialog is up. It then picks rival
        // 5 and type 3, which give interval 2278 and the "-" operation.
        seams->onModal["Dialog"] = [&](kv::Form& d) {
            pausados = Parados(f);
            Elige(1, 5, 3)(d);
        };
        f.Command1[0]->Press();
        QVERIFY(pausados);
        QVERIFY(Corren(f));
        QCOMPARE(f.Estado.Aciertos, 0);
        QCOMPARE(f.Estado.Segundos, 0);
        QCOMPARE(f.Timer2->Interval(), 2278);
        QCOMPARE(f.Text2[1]->Text(), QStringLiteral("-"));
    }

    // Closing unloads the Dialog and either destroys Timer1 (the QPointer becomes null) or
    // disables it.
    void closingStopsEverything()
    {
        Form6& f = Abre();
        Acierta(f);
        QPointer<kv::Timer> reloj = f.Timer1.data();
        f.window()->close();
        QVERIFY(!App().Get<Dialog>().IsLoaded());
        QVERIFY(!reloj || !reloj->Enabled());
        // Sixty-one ticks are enough for the rival to win an open race; after closing, they show
        // nothing.
        for (int i = 0; i < 61; ++i)
            f.Timer2_Timer();
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    // The keypad's keys are built after the dialog: whichever way it is
    // left, the race starts with the keypad ready to type.
    void theKeypadIsReadyHoweverTheDialogIsLeft_data()
    {
        // Each row leaves the dialog one way: 0 presses OK, 1 presses Cancel and 2 closes the
        // window.
        QTest::addColumn<int>("salida");
        QTest::newRow("Aceptar") << 0;
        QTest::newRow("Cancelar") << 1;
        QTest::newRow("close box") << 2;
    }
    void theKeypadIsReadyHoweverTheDialogIsLeft()
    {
        QFETCH(int, salida);
        seams->onModal["Dialog"] = [salida](kv::Form& d) {
            auto& dialogo = static_cast<Dialog&>(d);
            if (salida == 0)
                dialogo.OKButton->Press();
            else if (salida == 1)
                dialogo.CancelButton->Press();
            else
                dialogo.window()->close();
        };
        Form6& f = App().Get<Form6>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        QVERIFY(f.IsLoaded());
        // There are 13 keypad keys, and CBConmutar shows the keypad panel. Key 7 types "7" and key
        // 11 types "0", giving "70".
        QCOMPARE(f.CBCalcu.Count(), 13);
        f.CBConmutar->Press();
        QVERIFY(f.PBTeclado->Visible());
        for (int k : {7, 11})
            f.CBCalcu[k]->Press();
        QCOMPARE(f.Text2[4]->Text(), QStringLiteral("70"));
        QVERIFY(f.CBCalcu[7]->Visible());
        f.window()->close();
    }

    // When no pictures are found, each image keeps a 1995 x 1005 box and the track length stays
    // 8490, so the race still runs at 566 per answer.
    void anEmptyDataFolderRacesWithEmptyPictures()
    {
        QTemporaryDir vacia;
        App().SetDataFolder(vacia.path());
        Form6& f = Abre();
        for (int i = 0; i < 2; ++i) {
            QVERIFY(f.Image1[i]->Picture().isNull());
            QCOMPARE(f.Image1[i]->Width(), 1995);
            QCOMPARE(f.Image1[i]->Height(), 1005);
            QCOMPARE(f.LongitudPista[std::size_t(i)], 8490.0);
        }
        Acierta(f);
        QCOMPARE(f.PosicionCoche[0], 8490.0 / 15);
        auto& d = App().Get<Dialog>();
        // The handler is removed so that the Show below is not answered by Elige.
        seams->onModal.erase(QStringLiteral("Dialog"));
        d.Show(kv::Modal);
        QVERIFY(d.Image1->Picture().isNull());
        QCOMPARE(d.Image1->Width(), 1005); // the whole 1000 x 540 box, blank
        QCOMPARE(d.Image1->Height(), 540);
    }

    // ------------------------------------------------------------ dialog

    void dialog()
    {
        // OK keeps the chosen rival. Cancel throws away the list changes made since opening, so
        // the rival stays 17 and the type stays 0.
        auto& d = App().Get<Dialog>();
        d.Show(kv::Modal);
        QCOMPARE(d.Label1->Caption(), QStringLiteral("Selecciona tu &personaje"));
        QCOMPARE(d.Label2->Caption(), QStringLiteral("Selecciona tu rival"));
        QCOMPARE(d.List1->ListCount(), 2);
        QCOMPARE(d.List2->ListCount(), 18);
        QCOMPARE(d.List2->List(17), QStringLiteral("Águila"));
        QCOMPARE(d.List3->List(4), QStringLiteral("Sumas y restas"));
        QCOMPARE(d.CancelButton->Caption(), QStringLiteral("Cancelar"));
        // Previews fitted into 1000 x 540: a 2:1 picture shows 1000 x 500.
        QVERIFY(!d.Image1->Picture().isNull() && !d.Image2->Picture().isNull());
        // The size reads 1005 x 495 rather than 1000 x 500 because it comes back through whole
        // pixels.
        QCOMPARE(d.Image1->Width(), 1005);
        QCOMPARE(d.Image1->Height(), 495);
        QVERIFY(d.Image2->Stretch());

        d.List2->SetListIndex(17);
        d.OKButton->Press();
        QCOMPARE(d.Rival(), 17);
        d.Show(kv::Modal);
        d.List2->SetListIndex(3);
        d.List3->SetListIndex(4);
        d.CancelButton->Press();
        QVERIFY(!d.Visible());
        QCOMPARE(d.Rival(), 17);
        QCOMPARE(d.Tipo(), 0);
    }

    // One scroll-bar step moves List2 from its first entry to index 1, and the preview follows the
    // selection without a click.
    void scrollingSelects()
    {
        auto& d = App().Get<Dialog>();
        d.Show(kv::Modal);
        const QPixmap tortuga = d.Image2->Picture();
        d.List2->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(d.List2->ListIndex(), 1);
        QCOMPARE(d.List2->List(1), QStringLiteral("Cerdo"));
        QVERIFY(d.Image2->Picture().toImage() != tortuga.toImage());
        // The pig's picture, decoded at the size the preview shows it.
        const QImage mostrada = d.Image2->Picture().toImage();
        // Cerdo.jpg is decoded at the size shown, so the comparison is exact and does not depend
        // on how the preview scaled it.
        QImageReader cerdo(QDir(Recursos()).filePath(QStringLiteral("Cerdo.jpg")));
        cerdo.setScaledSize(mostrada.size());
        QVERIFY(mostrada == cerdo.read().convertToFormat(mostrada.format()));
    }

    void aPictureChangedOnDiskShowsAtTheNextOpening()
    {
        // Pictures are kept between openings; one replaced in the data
        // folder shows as it now is.
        QTemporaryDir carpeta;
        const QString chico = QDir(carpeta.path()).filePath(QStringLiteral("Chico.jpg"));
        // Writes a 240 x 120 image of one colour, then gives the file its own modification time.
        // The two writes differ in time as well as in content.
        auto guarda = [&](Qt::GlobalColor color, int segundos) {
            QImage dibujo(240, 120, QImage::Format_RGB32);
            dibujo.fill(color);
            QVERIFY(dibujo.save(chico, "JPG"));
            QFile archivo(chico);
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            QVERIFY(archivo.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000 + segundos),
                                        QFileDevice::FileModificationTime));
        };
        // Samples the centre pixel of the picture. A null picture gives an invalid colour, which
        // fails both colour checks below.
        auto color = [](kv::Image* vista) {
            const QImage i = vista->Picture().toImage();
            return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
        };
        App().SetDataFolder(carpeta.path());
        auto& d = App().Get<Dialog>();
        for (const auto& [relleno, segundos] : {std::pair{Qt::red, 0}, std::pair{Qt::blue, 60}}) {
            guarda(relleno, segundos);
            d.Show(kv::Modal);
            const QColor visto = color(d.Image1);
            // The 200 threshold allows for JPEG loss: red must be strong only for the red file,
            // and blue only for the blue one.
            QVERIFY2((visto.red() > 200) == (relleno == Qt::red) && (visto.blue() > 200) == (relleno == Qt::blue),
                     qPrintable(visto.name()));
            QCOMPARE(d.Image1->Width(), 1005);
            QCOMPARE(d.Image1->Height(), 495);
            // Unloading between the two openings means the second Show loads the form anew.
            d.Unload();
        }
    }

    // Twenty files fill the dialog's 2 + 18 entries. Each must load and be wider than tall, as the
    // 2:1 fitting expects.
    void everyPictureLoads()
    {
        QStringList archivos;
        for (const auto& p : kalvori2::Personajes())
            archivos << p.Archivo;
        for (const auto& p : kalvori2::Animales())
            archivos << p.Archivo;
        QCOMPARE(archivos.size(), 20);
        // Checks that a file name with an accented letter is among those listed.
        QVERIFY(archivos.contains(QStringLiteral("Hipopótamo.jpg")));
        for (const QString& a : archivos) {
            QImage imagen(QDir(Recursos()).filePath(a));
            QVERIFY2(!imagen.isNull(), qPrintable(a));
            QVERIFY(imagen.width() > imagen.height());
        }
    }
};

// Generates main(), which runs every private slot with init and cleanup around it.
QTEST_MAIN(TestCarrera2)
#include "test_carrera.moc"
