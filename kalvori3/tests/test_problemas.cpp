// kalvori3's word problems: the player, the bank editor and the selection
// dialog over a small bank in a temporary data folder.

#include "common/testing/programtest.h"
#include "common/testing/answerbudget.h"
#include "components/problemas/testing/lineaslargas.h"
#include "kalvori3/app.h"
#include "kalvori3/menuprincipal.h"
#include "kalvori3/problemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kalvori3;
using namespace kv::problemas::testing;

namespace {

// Windows-1252 bytes, CR LF. Lines 1 and 3 draw fixed data.
const QByteArray Linea0 = "Ana tiene [2_9] cromos y gana [3_5]. \xBF" "Cu\xE1" "ntos tiene?|{&1+&2}|cromos|+";
// Each line has four fields split by '|': statement, result expression, unit and the operation
// types; ranges such as [4_4] have equal bounds, so the drawn datum is fixed.
const QByteArray Linea1 = "Hay [4_4] cajas de [5_5] l\xE1" "pices|{&1*&2}|l\xE1" "pices|*";
const QByteArray Linea2 = "Reparte [10_10] entre (1+1)|{&1/2}|caramelos|/";
const QByteArray Linea3 = "Quedan [9_9] menos [4_4]|{&1-&2}|euros|-";
// Carries two type marks, "*+", so a selection of either operation counts it, and one that demands
// both counts only this line.
const QByteArray Linea4 = "Compra [3_3] de [2_2] y [1_1] m\xE1" "s|{&1*&2+&3}|bolsas|*+";

// Ends every line, the last one included, with CR LF; an empty list gives an empty bank.
QByteArray Banco(const QList<QByteArray>& lineas)
{
    QByteArray b;
    for (const QByteArray& l : lineas)
        b += l + "\r\n";
    return b;
}

} // namespace

// Each slot writes the bank with Escribe before opening a form and reads it back with Lee, both on
// Problemas3.dat in the fixture's data folder; Ruta gives paths in that same folder.
class TestProblemas : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestProblemas() : kv::testing::DataFileTest(App, QStringLiteral("Problemas3.dat")) {}

private:
    const QList<QByteArray> Todas{Linea0, Linea1, Linea2, Linea3, Linea4};

private slots:
    // ----------------------------------------------------------- player

    void playerDrawsChecksAndCounts()
    {
        // The player opens modeless, draws a line at once and marks it used; the status line
        // starts with blank counts.
        Escribe(Banco(Todas));
        seams->random.Push({0.3, 0.0, 0.0}); // line Int(0.3 * 5) = 1, then its two data
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        QCOMPARE(f.Caption(), QStringLiteral("Problemas"));
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Hay 4 cajas de 5 lápices"));
        QCOMPARE(f.LBUnidad->Caption(), QStringLiteral("lápices"));
        QCOMPARE(f.ResultadoProblema, 20);
        QVERIFY(f.ProblemaUsado(1));
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios:   Errores:   "));
        QCOMPARE(f.Command1->BackColor(), kv::ColorHecho);

        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("7"));
        // A wrong answer is counted as an exercise and an error, and the answer box is emptied for
        // another try.
        f.Command1_Click();
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.TBRespuesta->Text(), QString());
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 1 Errores: 1"));

        // Enter in the answer box presses "&Hecho".
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("20"));
        kv::testing::PressKey(f.TBRespuesta, Qt::Key_Return);
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 2 Errores: 1"));
        // After the right answer the same exercise is closed, so checking again adds nothing.
        f.Command1_Click(); // a right answer counts once
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 2 Errores: 1"));

        // "&Ver solución" then "&Hecho" counts nothing.
        seams->random.Push({0.7, 0.0}); // line 3: 9 - 4
        // "&Continuar" draws the next line, Int(0.7 * 5) = 3, and clears the previous verdict.
        f.Command2[0]->Press();
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Quedan 9 menos 4"));
        QCOMPARE(f.TBCorrecto->Text(), QString());
        // The solution 9 - 4 = 5 is written into the answer box, and the check that follows shows
        // the verdict but adds no count.
        f.Command2[2]->Press();
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("5"));
        f.Command1_Click();
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 2 Errores: 1"));
        // Command2[1] clears the answer box.
        f.Command2[1]->Press();
        QCOMPARE(f.TBRespuesta->Text(), QString());
    }

    void reopenedPlayerCarriesItsCounters()
    {
        // kalvori3's player keeps its counters and types from one opening
        // to the next (kalvori7's starts afresh).
        Escribe(Banco(Todas));
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        // -1 never matches 4 x 5 = 20, so this check leaves 1 exercise and 1 error.
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("-1"));
        f.Command1_Click();
        // Mode 1 with mask 8 selects lines marked "-" alone, as TipoSeleccionado shows after
        // reopening.
        f.CargaDatos(1, 8);
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        f.Show(kv::Modeless);
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(1));
        QCOMPARE(f.Contador.NumErrores(), std::int16_t(1));
        QCOMPARE(f.ModoSeleccion, 0);
        QCOMPARE(f.TipoSeleccionado, (kv::problemas::TiposProblema{false, false, false, true}));
    }

    void playerSkipsFailingLines()
    {
        // Line 0 has "&" without a digit inside braces: its expansion fails.
        Escribe(Banco({"Mal {&x} datos|1|u|*", "Bien [3_3]|{&1}|u|*"}));
        // Int(0.1 * 2) = 0 picks the failing line, Int(0.9 * 2) = 1 the good one, and 0.0 is its
        // datum; the failure is skipped without a message box.
        seams->random.Push({0.1, 0.9, 0.0}); // line 0 fails, then line 1
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Bien 3"));
        QVERIFY(seams->dialogs.messages.isEmpty());
        // The failed line never comes back, even after the reset of the flags.
        for (int i = 0; i < 5; ++i) {
            f.Command2_Click(0);
            QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Bien 3"));
        }
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    // Four banks leave nothing to draw: no bytes, blank lines only, lines whose expansion fails,
    // and a line of type "*" against a selection of "-" alone.
    void playerNothingToDraw_data()
    {
        QTest::addColumn<QByteArray>("banco");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("mascara");
        QTest::newRow("empty file") << QByteArray() << 0 << 0;
        QTest::newRow("only blank lines") << QByteArray("\r\n\r\n") << 0 << 0;
        QTest::newRow("every line fails") << Banco({"Mal {&x}|1|u|*", "Mal [9_1000000]|1|u|*"}) << 0 << 0;
        QTest::newRow("no line of the selection") << Banco({Linea1}) << 1 << 8;
    }
    // The statement is set to "antes" and the message list cleared, so the check sees one message
    // from this draw alone and a statement left as it was.
    void playerNothingToDraw()
    {
        QFETCH(QByteArray, banco);
        QFETCH(int, modo);
        QFETCH(int, mascara);
        Escribe(banco);
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        f.CargaDatos(std::int16_t(modo), std::uint8_t(mascara));
        f.TBEnunciado->SetText(QStringLiteral("antes"));
        seams->dialogs.messages.clear();
        f.Command2_Click(0);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        // Compared by its start, since the message can go on with the list of lines set aside.
        QVERIFY(seams->dialogs.lastMessage().startsWith(QStringLiteral("No hay problemas disponibles para mostrar")));
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::OKOnly));
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("antes"));
    }

    // With no bank file the player opens without a message and with no statement; the checks below
    // find no problem to act on.
    void playerMissingBankIsSilent()
    {
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(f.TBEnunciado->Text(), QString());
        // No problem on screen: "&Hecho" and "&Ver solución" do nothing.
        f.Command1_Click();
        f.Command2_Click(2);
        QCOMPARE(f.TBCorrecto->Text(), QString());
        QCOMPARE(f.TBRespuesta->Text(), QString());
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(0));
        f.Command2_Click(0);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("No hay problemas disponibles para mostrar"));
    }

    // The player sets a line past the bound aside at once, with its reason,
    // and shows one at the bound; painted, without hanging either way (the
    // time it takes is a measure of scripts/bench.sh).
    void playerLongLines_data()
    {
        // Lines built by the lineaslargas helpers: two pass the bound and must be set aside, one
        // sits exactly at it and must be shown.
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<bool>("apartada");
        QTest::newRow("a megabyte without a blank") << LineaDeUnMega() << true;
        QTest::newRow("64.000 computed values") << LineaDePlantillas() << true;
        QTest::newRow("at the bound") << LineaEnElLimite() << false;
    }
    void playerLongLines()
    {
        QFETCH(QByteArray, linea);
        QFETCH(bool, apartada);
        Escribe(Banco({linea}));
        auto& f = App().Get<FormProblemas>();
        // Cronometra measures the Show call; it has to finish within AnswerBudgetMs.
        const qint64 ms = Cronometra(f, [&] { f.Show(kv::Modeless); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        if (!apartada) {
            // A line at the bound is shown whole: its statement is every byte before the first
            // '|'.
            QCOMPARE(f.TBEnunciado->Text(), QString::fromLatin1(linea.first(linea.indexOf('|'))));
            QVERIFY(seams->dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(f.TBEnunciado->Text(), QString());
        // The message is the empty-pool heading, a blank line, the number of lines set aside and
        // each one by its 1-based position with its reason.
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("No hay problemas disponibles para mostrar\r\n\r\nSe ha apartado 1 problema que no se "
                                "puede preparar:\r\nProblema 1: ")
                     + kv::problemas::MotivoLineaLarga());
        QVERIFY(kv::problemas::MotivoLineaLarga().startsWith(QStringLiteral("la línea es demasiado larga")));
    }

    // ------------------------------------------------ main menu wiring

    void problemasTwiceGivesOneWindow()
    {
        // Command1[7] opens the player modeless; a second press reuses the loaded form instead of
        // loading it again, so the menu and the player are the two loaded forms.
        Escribe(Banco(Todas));
        auto& menu = App().Get<Form1>();
        menu.Show();
        menu.Command1[7]->Press();
        auto& f = App().Get<FormProblemas>();
        QVERIFY(f.Visible());
        QVERIFY(!f.IsModal());
        f.TBEnunciado->SetText(QStringLiteral("marca"));
        menu.Command1[7]->Press();
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("marca")); // not loaded again
        QCOMPARE(App().LoadedForms().size(), 2);
        // A hidden player is shown again.
        f.Hide();
        menu.Command1[7]->Press();
        QVERIFY(f.Visible());
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("marca"));
    }

    void closingTheMenuLeavesThePlayer()
    {
        // The menu's close box unloads it without ending the program while the player is still
        // loaded; seams->quits counts the end, which comes when the player's "&Salir" unloads the
        // last form.
        Escribe(Banco(Todas));
        auto& menu = App().Get<Form1>();
        menu.Show();
        menu.Command1[7]->Press();
        auto& f = App().Get<FormProblemas>();
        QVERIFY(menu.Unload(kv::FormControlMenu)); // the close box
        QVERIFY(f.IsLoaded());
        QCOMPARE(seams->quits, 0);
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(seams->quits, 1);
    }

    void editorCancelAsTheLastWindowShowsThePlayer()
    {
        // Problemas, the editor, the player again from the menu; the player
        // and the menu closed with their close boxes: the editor is left
        // alone, and its Cancel unloads it before it shows the player.
        Escribe(Banco(Todas));
        // The editor is opened from the player, which hides the player; pressing the menu button
        // again shows the player while the editor stays loaded.
        auto& menu = App().Get<Form1>();
        menu.Show();
        menu.Command1[7]->Press();
        auto& f = App().Get<FormProblemas>();
        f.MnuOpcGes->Press();
        auto& d = App().Get<DLGProblemas>();
        menu.Command1[7]->Press();
        QVERIFY(f.Visible());
        f.window()->close();
        menu.window()->close();
        QVERIFY(d.IsLoaded());
        // After both close boxes the editor is the one loaded form, so its Cancel decides whether
        // the program ends.
        QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&d});
        d.CancelButton->Press();
        QCOMPARE(seams->quits, 0);
        QVERIFY(!d.IsLoaded());
        QVERIFY(f.Visible());
        f.MnuOpcSal->Press();
        QCOMPARE(seams->quits, 1);
    }

    void playerControlsTakeTheWindowFont()
    {
        // Every listed control's focus widget has the window's font, with the family mapped
        // through FontFamilyFor and 14.25 points, while Command1 keeps a smaller face of 9.75.
        Escribe(Banco(Todas));
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        for (kv::Control* c : std::initializer_list<kv::Control*>{f.TBEnunciado, f.TBRespuesta, f.LBUnidad,
                                                                  f.LBInstruc, f.LBEstado}) {
            QCOMPARE(c->focusWidget()->font().family(), kv::FontFamilyFor(QStringLiteral("Arial")));
            QCOMPARE(c->focusWidget()->font().pointSizeF(), 14.25);
        }
        QCOMPARE(f.Command1->Font().pointSizeF(), 9.75);
    }

    void lastButtonLeavesTheEditorOpen()
    {
        // "&Salir" unloads the player, the other activities and the menu,
        // but not the bank editor: the teacher's unsaved edits stay on
        // screen, and the program ends when the last window is closed.
        Escribe(Banco(Todas));
        // The exit button is the last element of Command1, found by UBound; unsaved text is put in
        // the editor to see that it stays.
        auto& menu = App().Get<Form1>();
        menu.Show();
        menu.Command1[7]->Press();
        App().Get<FormProblemas>().MnuOpcGes->Press();
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(d.Visible());
        d.Text1->SetText(QStringLiteral("sin guardar"));

        menu.Command1[menu.Command1.UBound()]->Press();
        QVERIFY(!menu.IsLoaded());
        QVERIFY(!App().Get<FormProblemas>().IsLoaded());
        QVERIFY(d.IsLoaded());
        QCOMPARE(d.Text1->Text(), QStringLiteral("sin guardar"));
        QCOMPARE(seams->quits, 0);

        d.Unload();
        QCOMPARE(seams->quits, 1);
    }

    void editorCloseBoxActsAsCancelar()
    {
        // The player is hidden while its editor is open: closing the editor
        // with its close box shows it again, so no invisible program is left.
        Escribe(Banco(Todas));
        // Opening the editor hides the player; closing the editor by its close box unloads it,
        // shows the player again and writes nothing.
        auto& menu = App().Get<Form1>();
        menu.Show();
        menu.Command1[7]->Press();
        auto& f = App().Get<FormProblemas>();
        f.MnuOpcGes->Press();
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(!f.Visible());

        d.window()->close();
        QVERIFY(!d.IsLoaded());
        QVERIFY(f.Visible());
        QCOMPARE(Lee(), Banco(Todas)); // nothing saved

        menu.window()->close();
        QCOMPARE(seams->quits, 0);
        f.window()->close();
        QCOMPARE(seams->quits, 1);
    }

    // ----------------------------------------------------------- editor

    void editorOpensFromThePlayer()
    {
        // The list holds the five lines plus "(Nuevo)", which is selected, so the delete button
        // CBAccion[2] is disabled.
        Escribe(Banco(Todas));
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        f.MnuOpcGes_Click();
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(!f.Visible());
        QVERIFY(d.Visible());
        QCOMPARE(d.Caption(), QStringLiteral("Gestión de problemas"));
        QCOMPARE(d.List1->ListCount(), 6);
        QCOMPARE(d.List1->List(5), QStringLiteral("(Nuevo)"));
        QCOMPARE(d.List1->ListIndex(), 5);
        QVERIFY(!d.CBAccion[2]->isEnabled());
        d.CancelButton_Click();
        QVERIFY(!d.IsLoaded());
        QVERIFY(f.Visible());
    }

    void editorSelectsStoresAndSavesWithBackup()
    {
        const QByteArray original = Banco(Todas);
        Escribe(original);
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);

        // Selecting a line splits it into the three boxes and the four operation boxes; "*+" sets
        // 0 and 2, the same positions as mask 5 in the selection slots.
        d.List1->SetListIndex(4);
        QCOMPARE(d.Text1->Text(), QStringLiteral("Compra [3_3] de [2_2] y [1_1] más"));
        QCOMPARE(d.Text2->Text(), QStringLiteral("{&1*&2+&3}"));
        QCOMPARE(d.Text3->Text(), QStringLiteral("bolsas"));
        const int marcas[] = {1, 0, 1, 0};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.CHOpera[i]->Value(), marcas[i]);
        QVERIFY(d.CBAccion[2]->isEnabled());

        // Over an existing line: replaced in place, selection to "(Nuevo)".
        d.List1->SetListIndex(3);
        // The surrounding spaces are dropped when stored, and the line is replaced at its place in
        // the list; the selection then moves to "(Nuevo)" and the boxes are emptied.
        d.Text3->SetText(QStringLiteral(" monedas "));
        d.CBAccion_Click(0);
        QCOMPARE(d.List1->List(3), QStringLiteral("Quedan [9_9] menos [4_4]|{&1-&2}|monedas|-"));
        QCOMPARE(d.List1->ListIndex(), 5);
        QCOMPARE(d.Text1->Text(), QString());

        // Into "(Nuevo)": appended, with a new "(Nuevo)" after it.
        d.Text1->SetText(QStringLiteral("Quedan [1_2] - 1"));
        d.Text2->SetText(QStringLiteral("{&1}"));
        d.Text3->SetText(QStringLiteral("u"));
        d.CBAccion_Click(0); // the statement's rule marks "-" (the focus is in Text1)
        // Storing into "(Nuevo)" appends the line and adds a fresh "(Nuevo)", so the list grows
        // from 6 to 7.
        QCOMPARE(d.List1->ListCount(), 7);
        QCOMPARE(d.List1->List(5), QStringLiteral("Quedan [1_2] - 1|{&1}|u|-"));
        QCOMPARE(d.List1->List(6), QStringLiteral("(Nuevo)"));

        // Delete line 1, then save: the untouched lines keep their bytes.
        d.List1->SetListIndex(1);
        // Deleting leaves no selection and 6 entries; OK saves the lines in list order, the
        // untouched ones with their original bytes, and Problemas3.bak holds the bank as it was
        // read.
        d.CBAccion_Click(2);
        QCOMPARE(d.List1->ListIndex(), -1);
        QCOMPARE(d.List1->ListCount(), 6);
        d.OKButton_Click();
        QVERIFY(!d.IsLoaded());
        QCOMPARE(Lee(), Banco({Linea0, Linea2, "Quedan [9_9] menos [4_4]|{&1-&2}|monedas|-", Linea4,
                               "Quedan [1_2] - 1|{&1}|u|-"}));
        QCOMPARE(Lee(QStringLiteral("Problemas3.bak")), original);
    }

    // A field pasted with characters that no key types (DEL, C1 controls of
    // a mis-decoded text) saves the bytes of the same field typed without
    // them.
    void editorSavesAPastedFieldAsTyped_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("enunciado") << 1 << "Hay [4_4] cajas de [5_5] cubos";
        QTest::newRow("resultado") << 2 << "{&1*&1*&1}";
        QTest::newRow("unidad") << 3 << "cm";
    }
    void editorSavesAPastedFieldAsTyped()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QList<QByteArray> guardados;
        // The same edit is made twice on a fresh bank, typed and then pasted with DEL and C1
        // characters appended; the pasted box must show only the text, and both saves must produce
        // the same bytes.
        for (const bool pegado : {false, true}) {
            Escribe(Banco({Linea1, Linea3}));
            auto& d = App().Get<DLGProblemas>();
            QVERIFY(kv::testing::ShowAndActivate(d));
            kv::testing::ClickItem(d.List1, 0);
            kv::TextBox* caja = campo == 1 ? d.Text1 : campo == 2 ? d.Text2 : d.Text3;
            caja->SetFocus();
            caja->SetSelLength(int(caja->Text().size()));
            if (pegado)
                kv::testing::PasteBy(caja, kv::testing::PasteWay::CtrlV,
                                     texto + QChar(0x7F) + QChar(0x81) + QChar(0x8D) + QChar(0x90));
            else
                kv::testing::TypeText(caja, texto);
            QCOMPARE(caja->Text(), texto);
            kv::testing::MouseClick(d.CBAccion[0]);
            kv::testing::MouseClick(d.OKButton);
            QVERIFY(!d.IsLoaded());
            guardados << Lee();
        }
        QCOMPARE(guardados[1], guardados[0]);
        // The field is followed by '|' in the file, since each of the three edited fields comes
        // before another field.
        QVERIFY(guardados[0].contains(texto.toLatin1() + '|'));
    }

    void editorGuardarWithoutSelectionAppends()
    {
        Escribe(Banco({Linea1, Linea3}));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        d.List1->SetListIndex(0);
        d.CBAccion_Click(2); // deleting leaves no selection and the boxes full
        QCOMPARE(d.List1->ListIndex(), -1);
        QCOMPARE(d.Text3->Text(), QStringLiteral("lápices"));
        d.CBAccion_Click(0);
        QCOMPARE(d.NumLineas(), 2);
        QCOMPARE(d.LineasProblema.at(0).Texto(), QString::fromLatin1(Linea3));
        QCOMPARE(d.List1->List(1), QStringLiteral("Hay [4_4] cajas de [5_5] lápices|{&1*&2}|lápices|*"));
        QCOMPARE(d.List1->List(2), QStringLiteral("(Nuevo)"));
    }

    void editorMissingBankCreatesFile()
    {
        // With no bank file the list holds "(Nuevo)" alone with no selection; storing without an
        // operation ticked is refused with a message and stores nothing.
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        QCOMPARE(d.List1->ListCount(), 1);
        QCOMPARE(d.List1->ListIndex(), -1);
        d.Text1->SetText(QStringLiteral("Uno [1_1]"));
        d.Text2->SetText(QStringLiteral("{&1}"));
        d.CBAccion_Click(0);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Marque al menos una de las 4 operaciones"));
        QCOMPARE(d.NumLineas(), 0);
        // Ticking box 2 gives the "+" type; the empty unit is saved as an empty field between two
        // bars, and with no earlier file no backup is made.
        d.CHOpera[2]->SetValue(1);
        d.CBAccion_Click(0);
        QCOMPARE(d.NumLineas(), 1);
        d.OKButton_Click();
        QCOMPARE(Lee(), QByteArray("Uno [1_1]|{&1}||+\r\n"));
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Problemas3.bak"))));
    }

    void editorSaveFailureKeepsEdits()
    {
        const QByteArray original = Banco({Linea1});
        Escribe(original);
        // A folder with the backup's name makes the backup impossible: OK shows one exclamation
        // box, keeps the editor loaded with the deletion still in place, and leaves the bank's
        // bytes as they were.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Problemas3.bak"))); // the backup cannot be written
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        d.List1->SetListIndex(0);
        d.CBAccion_Click(2);
        d.OKButton_Click();
        QVERIFY(d.IsLoaded());
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::OKOnly | kv::mb::Exclamation));
        QCOMPARE(d.NumLineas(), 0); // the edit is still there
        QCOMPARE(Lee(), original);
    }

    void editorNeverOverwritesAnUnreadableBank()
    {
        // The bank path is a folder: opening reports it once, OK reports it again, and neither the
        // bank nor a backup is written.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Problemas3.dat"))); // exists, cannot be read
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(d.List1->ListCount(), 1);
        d.OKButton_Click();
        QVERIFY(d.IsLoaded());
        QCOMPARE(seams->dialogs.messages.size(), 2);
        QVERIFY(QFileInfo(Ruta(QStringLiteral("Problemas3.dat"))).isDir());
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Problemas3.bak"))));
    }

    void editorRefusesFieldSeparators()
    {
        Escribe(Banco({Linea1}));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        // Typed '|' characters are dropped and Enter adds no line break, so the fields cannot be
        // split through the keyboard.
        kv::testing::TypeText(d.Text1, QStringLiteral("a|b"));
        QCOMPARE(d.Text1->Text(), QStringLiteral("ab"));
        kv::testing::PressKey(d.Text1, Qt::Key_Return);
        QVERIFY(!d.Text1->Text().contains(u'\n'));
        kv::testing::TypeText(d.Text3, QStringLiteral("x|y"));
        QCOMPARE(d.Text3->Text(), QStringLiteral("xy"));

        // A separator that reached a box another way is refused on storing.
        d.Text3->SetText(QStringLiteral("x|y"));
        d.CHOpera[0]->SetValue(1);
        seams->dialogs.messages.clear();
        // SetText bypasses the key filter, so storing checks the fields again: one message, and
        // the bank stays at one line plus "(Nuevo)".
        d.CBAccion_Click(0);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(d.NumLineas(), 1);
        QCOMPARE(d.List1->ListCount(), 2);
    }

    // A field holding a character no key types, however it came there, is
    // refused on "&Guardar" with a message naming the field, and never
    // reaches the file; a line break keeps its own message.
    void editorRefusesWhatNoKeyTypes_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        const QString control = QStringLiteral("El campo «%1» contiene caracteres de control, que no se pueden "
                                               "guardar en el archivo de problemas.");
        QTest::newRow("control en el enunciado")
            << 1 << QStringLiteral("Hay [4_4] cajas\u0001") << control.arg(QStringLiteral("Enunciado"));
        QTest::newRow("DEL en el resultado") << 2 << QStringLiteral("{&1*&2}\u007F")
                                             << control.arg(QStringLiteral("Resultado"));
        QTest::newRow("C1 en la unidad") << 3 << QStringLiteral("l\u0085pices")
                                         << control.arg(QStringLiteral("Unidad"));
        QTest::newRow("tabulador en la unidad") << 3 << QStringLiteral("cajas\tde lápices")
                                                << control.arg(QStringLiteral("Unidad"));
        QTest::newRow("salto de línea y control") << 1 << QStringLiteral("Hay [4_4]\ncajas\u0001")
                                                  << QStringLiteral("El campo «Enunciado» debe ocupar una sola línea.");
    }
    void editorRefusesWhatNoKeyTypes()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        const QByteArray original = Banco({Linea1, Linea3});
        Escribe(original);
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(kv::testing::ShowAndActivate(d));
        kv::testing::ClickItem(d.List1, 0);
        // SetText puts the character in place without the keyboard; the store is refused with the
        // message naming the field, the list keeps its two lines plus "(Nuevo)", and OK writes the
        // bank unchanged.
        kv::TextBox* caja = campo == 1 ? d.Text1 : campo == 2 ? d.Text2 : d.Text3;
        caja->SetText(texto);
        seams->dialogs.messages.clear();
        kv::testing::MouseClick(d.CBAccion[0]);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), motivo);
        QCOMPARE(d.List1->ListCount(), 3);
        QCOMPARE(d.LineasProblema.at(0).Texto(), QString::fromLatin1(Linea1));
        kv::testing::MouseClick(d.OKButton);
        QVERIFY(!d.IsLoaded());
        QCOMPARE(Lee(), original);
    }

    // A line read with bytes no key types is saved back as it was read
    // while another line is edited; only storing it from the boxes is
    // refused.
    void editorKeepsAReadLineItWouldNotStore()
    {
        // Holds a C0 control, DEL and a C1 byte in the statement; reading keeps them in the box,
        // so storing that line from the boxes is refused.
        const QByteArray rara = "Hay\x01 [4_4] cajas\x7f de [5_5] l\xE1" "pices\x81|{&1*&2}|cajas|*";
        Escribe(Banco({rara, Linea3}));
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(kv::testing::ShowAndActivate(d));
        kv::testing::ClickItem(d.List1, 0);
        QVERIFY(d.Text1->Text().contains(QChar(0x01)));
        seams->dialogs.messages.clear();
        kv::testing::MouseClick(d.CBAccion[0]);
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("El campo «Enunciado» contiene caracteres de control, que no se pueden guardar en el "
                                "archivo de problemas."));

        kv::testing::ClickItem(d.List1, 1);
        d.Text3->SetFocus();
        d.Text3->SetSelLength(int(d.Text3->Text().size()));
        kv::testing::TypeText(d.Text3, QStringLiteral("monedas"));
        seams->dialogs.messages.clear();
        kv::testing::MouseClick(d.CBAccion[0]);
        kv::testing::MouseClick(d.OKButton);
        QVERIFY2(seams->dialogs.messages.isEmpty(), qPrintable(seams->dialogs.lastMessage()));
        QVERIFY(!d.IsLoaded());
        QCOMPARE(Lee(), Banco({rara, "Quedan [9_9] menos [4_4]|{&1-&2}|monedas|-"}));
    }

    void editorValidateRules()
    {
        Escribe(Banco({Linea1}));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        // A space between '&' and its number fails the result box's rule: cancel is set, the
        // message explains it, and the '*' in the expression ticks box 0.
        d.Text2->SetText(QStringLiteral("{& 1*2}"));
        bool cancel = false;
        d.Text2_Validate(cancel);
        QVERIFY(cancel);
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("Hay una expresión incorrecta en el resultado. No debe dejar espacios entre el "
                                "signo & y el número que lo sigue. "));
        QCOMPARE(d.CHOpera[0]->Value(), 1);

        // The statement's rules tick boxes 1, 2 and 3 from this statement and accept it, so cancel
        // stays false.
        d.Text1->SetText(QStringLiteral("Reparte (3+4) - 1"));
        d.CHOpera[1]->SetValue(0);
        cancel = false;
        d.Text1_Validate(cancel);
        QVERIFY(!cancel);
        QCOMPARE(d.CHOpera[1]->Value(), 1);
        QCOMPARE(d.CHOpera[2]->Value(), 1);
        QCOMPARE(d.CHOpera[3]->Value(), 1);
    }

    // Alt+D, the key of "Problemas &disponibles", takes the focus into the
    // list: Enter there saves nothing and leaves the editor open, whatever
    // was deleted meanwhile.
    void editorListKeyReachesTheList()
    {
        const QByteArray original = Banco(Todas);
        Escribe(original);
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(kv::testing::ShowAndActivate(d));
        d.List1->SetListIndex(1);
        d.CBAccion[2]->Press();
        QCOMPARE(d.NumLineas(), 4);
        d.Text1->SetFocus();
        QTRY_COMPARE(d.ActiveControl(), static_cast<kv::Control*>(d.Text1.data()));
        kv::testing::PressKey(d.ActiveControl(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(d.ActiveControl(), static_cast<kv::Control*>(d.List1.data()));
        kv::testing::PressKey(d.ActiveControl(), Qt::Key_Return);
        QVERIFY(d.IsLoaded());
        QCOMPARE(Lee(), original);
    }

    void editorAccessKeyRunsValidateFirst()
    {
        Escribe(Banco({Linea1}));
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(kv::testing::ShowAndActivate(d));
        // The result "{& 1}" breaks the rule on '&' followed by a space, so leaving Text2 is
        // refused.
        d.Text1->SetText(QStringLiteral("Hay [1_2] y &1"));
        d.Text2->SetText(QStringLiteral("{& 1}"));
        d.Text2->SetFocus();
        QTRY_COMPARE(d.ActiveControl(), static_cast<kv::Control*>(d.Text2.data()));
        seams->dialogs.messages.clear();
        // Alt+G moves the focus to "&Guardar": the box's rules refuse, once,
        // the focus stays in the box and nothing is saved.
        QTest::keyClick(d.Text2->focusWidget(), Qt::Key_G, Qt::AltModifier);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QVERIFY(seams->dialogs.lastMessage().startsWith(QStringLiteral("Hay una expresión incorrecta en el resultado")));
        QTRY_COMPARE(d.ActiveControl(), static_cast<kv::Control*>(d.Text2.data()));
        QCOMPARE(d.NumLineas(), 1);
        QCOMPARE(d.List1->ListCount(), 2);
        // Pressed by code the button leaves the focus in the box: saving
        // runs the box's rules itself.
        seams->dialogs.messages.clear();
        // With the focus still in Text2 no validation runs on leaving it, so "&Guardar" applies
        // the same rule itself: one message and no new line.
        d.CBAccion[0]->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(d.NumLineas(), 1);
    }

    // The editor lists a line past the bound by its start alone, keeps it
    // out of the boxes and saves it back untouched; a line at the bound
    // shows whole. Opening, selecting and painting do not hang.
    void editorLongLines_data() { playerLongLines_data(); }
    // The list holds the one line plus "(Nuevo)"; opening and selecting are each timed against
    // AnswerBudgetMs, and the delete button is enabled for the long line too.
    void editorLongLines()
    {
        QFETCH(QByteArray, linea);
        QFETCH(bool, apartada);
        const QByteArray original = Banco({linea});
        Escribe(original);
        auto& d = App().Get<DLGProblemas>();
        qint64 ms = Cronometra(d, [&] { d.Show(kv::Modeless); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        QCOMPARE(d.List1->ListCount(), 2);
        ms = Cronometra(d, [&] { d.List1->SetListIndex(0); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        QVERIFY(d.CBAccion[2]->isEnabled());
        if (apartada) {
            // A line past the bound is listed by its first 60 bytes, an ellipsis and the reason,
            // and its fields are not put in the boxes.
            QCOMPARE(d.List1->List(0),
                     QString::fromLatin1(linea.first(60)) + QStringLiteral("… (la línea es demasiado larga)"));
            for (kv::TextBox* t : {d.Text1.data(), d.Text2.data(), d.Text3.data()})
                QCOMPARE(t->Text(), QString());
        } else {
            QCOMPARE(d.List1->List(0), QString::fromLatin1(linea));
            QCOMPARE(d.Text1->Text(), QString::fromLatin1(linea.first(linea.indexOf('|'))));
        }
        QVERIFY(seams->dialogs.messages.isEmpty());
        // OK writes the bank back with the long line's bytes unchanged and raises no message.
        d.OKButton_Click();
        QVERIFY(!d.IsLoaded());
        QCOMPARE(Lee(), original);
    }

    // A line typed past the bound is neither tried nor stored, with the
    // reason; one that passes it only once expanded is not tried.
    void editorRefusesLongLines()
    {
        Escribe(Banco({Linea1}));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        d.CHOpera[0]->SetValue(1);
        const QString motivo = kv::problemas::MotivoLineaLarga();
        // The statement alone is as long as the bound, so the whole line with its separators and
        // fields passes it; "Probar" and "&Guardar" each refuse with their own prefix and the
        // reason.
        d.Text1->SetText(QString(kv::problemas::LongitudMaximaLinea, u'a'));
        d.Text2->SetText(QStringLiteral("1"));
        qint64 ms = Cronometra(d, [&] { d.CBProbar_Click(); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("No se puede desarrollar el problema: ") + motivo);
        d.CBAccion_Click(0);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("No se puede guardar el problema: ") + motivo);
        QCOMPARE(d.NumLineas(), 1);
        QCOMPARE(d.List1->ListCount(), 2);

        d.Text1->SetText(QStringLiteral("[-32768]"));
        // Each "{&1}" has four characters, so the raw result is about four fifths of the bound and
        // only its expansion can pass it; "Probar" has to refuse within the time budget.
        d.Text2->SetText(QStringLiteral("{&1}").repeated(kv::problemas::LongitudMaximaLinea / 5));
        ms = Cronometra(d, [&] { d.CBProbar_Click(); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("No se puede desarrollar el problema: ") + motivo);
    }

    // The editor asked to close during each of its boxes stays: what the
    // teacher answered goes into the statement and the result, and the bank
    // is not written.
    void editorStaysThroughItsBoxes()
    {
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        const QByteArray banco = Lee();
        QStringList log;
        // CloseDuringEveryBox hooks seams->dialogs so a close is asked for during each message and
        // input box, logging the outcome of each attempt.
        kv::testing::CloseDuringEveryBox(seams->dialogs, d, log);
        d.Text1->SetText(QString());
        d.Text2->SetText(QString());
        // Answers are taken in order: 3 and 9 by Command1 for a data template, "&1 + 2" by
        // Command4 for the result; "Probar" then shows at least one message.
        seams->dialogs.inputAnswers = {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("&1 + 2")};
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        QTest::mouseClick(d.CBProbar, Qt::LeftButton);
        QVERIFY(seams->dialogs.inputs.size() == 3 && !seams->dialogs.messages.isEmpty());
        // One log entry per box shown, every one ending ": stays", so no close request got
        // through.
        QCOMPARE(log.size(), seams->dialogs.inputs.size() + seams->dialogs.messages.size());
        for (const QString& l : log)
            QVERIFY2(l.endsWith(QStringLiteral(": stays")), qPrintable(l));
        QVERIFY(d.IsLoaded());
        QCOMPARE(d.Text1->Text(), QStringLiteral("[3_9]"));
        QCOMPARE(d.Text2->Text(), QStringLiteral("{&1 + 2}"));
        QCOMPARE(Lee(), banco);
        // The hooks are cleared so the final Unload is not intercepted.
        seams->dialogs.onMessage = nullptr;
        seams->dialogs.onInput = nullptr;
        d.Unload();
        QVERIFY(!d.IsLoaded());
    }

    void editorInsertsTemplates()
    {
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        d.Text1->SetText(QStringLiteral("ab"));
        d.Text1->SetSelStart(1);
        // The template goes in at the caret, after "a"; " 3 " is trimmed, and the caret ends after
        // the five characters of "[3_9]", at 1 + 5 = 6.
        seams->dialogs.inputAnswers = {QStringLiteral(" 3 "), QStringLiteral("9")};
        d.Command1_Click();
        QCOMPARE(d.Text1->Text(), QStringLiteral("a[3_9]b"));
        QCOMPARE(d.Text1->SelStart(), 6);
        QCOMPARE(seams->dialogs.inputs.first().title, QStringLiteral("Insertar dato variable"));

        seams->dialogs.inputAnswers = {QStringLiteral("&1 * &2")};
        d.Command4_Click();
        QCOMPARE(d.Text2->Text(), QStringLiteral("{&1 * &2}"));
        // "& 1" fails the result rule: a Critical box titled "Error" is shown and Text2 keeps its
        // earlier value.
        seams->dialogs.inputAnswers = {QStringLiteral("& 1")};
        d.Command4_Click();
        QCOMPARE(d.Text2->Text(), QStringLiteral("{&1 * &2}"));
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::OKOnly | kv::mb::Critical));
    }

    void editorProbar_data()
    {
        QTest::addColumn<QString>("enunciado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("esperado");
        // The empty case shows the headings alone; in the second, "(2*3)" in the statement is
        // worked out to 6 and the result {&1*2} gives 4 x 2 = 8.
        QTest::newRow("empty") << QString() << QString() << QStringLiteral("Enunciado \r\n\r\nRespuesta\r\n\r\n");
        QTest::newRow("data then result") << QStringLiteral("Hay [4_4] y (2*3)") << QStringLiteral("{&1*2}")
                                          << QStringLiteral("Enunciado \r\nHay 4 y 6\r\nRespuesta\r\n8\r\n");
        QTest::newRow("bad reference") << QStringLiteral("Mal") << QStringLiteral("{&x}")
                                       << QStringLiteral("No se puede desarrollar el problema: ");
        QTest::newRow("prose in parentheses") << QStringLiteral("Hay (siete) cosas") << QString()
                                              << QStringLiteral("No se puede desarrollar el problema: ");
    }
    void editorProbar()
    {
        QFETCH(QString, enunciado);
        QFETCH(QString, resultado);
        QFETCH(QString, esperado);
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        d.Text1->SetText(enunciado);
        d.Text2->SetText(resultado);
        d.CBProbar_Click();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        // Failures are matched by their prefix, and the message must go on past it with a reason.
        if (esperado.startsWith(QStringLiteral("No se puede"))) {
            QVERIFY(seams->dialogs.lastMessage().startsWith(esperado));
            QVERIFY(seams->dialogs.lastMessage().size() > esperado.size());
        } else {
            QCOMPARE(seams->dialogs.lastMessage(), esperado);
        }
    }

    // -------------------------------------------------------- selection

    void selectionCounts_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("mascara");
        QTest::addColumn<int>("cuenta");
        QTest::newRow("all") << 0 << 0 << 5;
        QTest::newRow("all, types ignored") << 0 << 5 << 5;
        QTest::newRow("any of none") << 1 << 0 << 0;
        QTest::newRow("all of none") << 2 << 0 << 5;
        QTest::newRow("any of * +") << 1 << 5 << 3;
        QTest::newRow("all of * +") << 2 << 5 << 1;
        QTest::newRow("any of -") << 1 << 8 << 1;
    }
    void selectionCounts()
    {
        QFETCH(int, modo);
        QFETCH(int, mascara);
        QFETCH(int, cuenta);
        Escribe(Banco(Todas));
        auto& s = App().Get<DLGSelProb>();
        s.Show(kv::Modal);
        QCOMPARE(s.Caption(), QStringLiteral("Selección de problemas"));
        QVERIFY(s.Option1[0]->Value());
        QCOMPARE(s.Text1->Text(), QStringLiteral("5 enunciados disponibles"));
        s.Option1[modo]->SetValue(true);
        for (int i = 0; i < 4; ++i)
            s.Check1[i]->SetValue(mascara >> i & 1);
        QCOMPARE(s.Text1->Text(), QStringLiteral("%1 enunciados disponibles").arg(cuenta));
        // OK is enabled exactly when the count is above zero.
        QCOMPARE(s.OKButton->isEnabled(), cuenta > 0);
    }

    void selectionLongLines_data() { playerLongLines_data(); }
    void selectionLongLines()
    {
        QFETCH(QByteArray, linea);
        Escribe(Banco({linea}));
        auto& s = App().Get<DLGSelProb>();
        qint64 ms = Cronometra(s, [&] { s.Show(kv::Modal); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        // Opening, and the change to mode 1 with box 0 ticked, are each timed; the long line still
        // counts as 1.
        QCOMPARE(s.Text1->Text(), QStringLiteral("1 enunciados disponibles"));
        ms = Cronometra(s, [&] {
            s.Option1[1]->SetValue(true);
            s.Check1[0]->SetValue(1);
        });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        QCOMPARE(s.Text1->Text(), QStringLiteral("1 enunciados disponibles"));
    }

    void selectionModesOnOneLine()
    {
        // Each mode's caption shows on one line in the dialog's own face,
        // inside its frame, left of the types' frame.
        auto& s = App().Get<DLGSelProb>();
        s.Show(kv::Modal);
        for (int i = 0; i < 3; ++i) {
            const kv::CaptionFit c = s.Option1[i]->CaptionShown();
            QVERIFY2(c.ownFace && c.needs <= c.has,
                     qPrintable(QStringLiteral("%1: needs %2 px, has %3").arg(s.Option1[i]->Caption()).arg(c.needs).arg(c.has)));
            QVERIFY(s.Frame1->widget()->rect().contains(s.Option1[i]->widget()->geometry()));
        }
        QVERIFY(s.Frame1->widget()->geometry().right() < s.Frame2->widget()->geometry().left());
        QVERIFY(kv::testing::TextsCut(s).isEmpty());
    }

    void selectionEmptyBankCountsOne()
    {
        auto& s = App().Get<DLGSelProb>();
        // With no bank file mode 0 reports 1, while mode 1 with no types ticked reports 0.
        s.Show(kv::Modal);
        QCOMPARE(s.Text1->Text(), QStringLiteral("1 enunciados disponibles"));
        s.Option1[1]->SetValue(true);
        QCOMPARE(s.Text1->Text(), QStringLiteral("0 enunciados disponibles"));
    }

    void selectionReachesThePlayer()
    {
        Escribe(Banco(Todas));
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        // onModal runs when DLGSelProb is shown modal: mode 1 with box 3 ticked selects "-" lines
        // alone, and OK closes the dialog.
        seams->onModal[QStringLiteral("DLGSelProb")] = [](kv::Form& form) {
            auto& s = static_cast<DLGSelProb&>(form);
            s.Option1[1]->SetValue(true);
            s.Check1[3]->SetValue(1);
            s.OKButton->Press();
        };
        for (int i = 0; i < 4; ++i) {
            f.MnuOpcSel->Press();
            QCOMPARE(f.ModoSeleccion, 1);
            QCOMPARE(f.TipoSeleccionado, (kv::problemas::TiposProblema{false, false, false, true}));
            QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Quedan 9 menos 4"));
            QVERIFY(!App().Get<DLGSelProb>().IsLoaded());
        }
        // The type field after the last '|' decides: "-" matches the selection, "*+" does not, and
        // ExtraeTipos returns that field.
        QVERIFY(f.CumpleSeleccion(QStringLiteral("a|1|u|-")));
        QVERIFY(!f.CumpleSeleccion(QStringLiteral("a|1|u|*+")));
        QCOMPARE(f.ExtraeTipos(QStringLiteral("a|1|u|*+")), QStringLiteral("*+"));

        // Cancel keeps the selection; CargaDatos draws nothing.
        seams->onModal[QStringLiteral("DLGSelProb")] = [](kv::Form& form) {
            static_cast<DLGSelProb&>(form).CancelButton_Click();
        };
        f.MnuOpcSel->Press();
        QCOMPARE(f.ModoSeleccion, 1);
        // Cancel keeps mode 1; CargaDatos(2, 5) then sets the types from mask 5, boxes 0 and 2,
        // without drawing a new line.
        f.CargaDatos(2, 5);
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Quedan 9 menos 4"));
        QCOMPARE(f.TipoSeleccionado, (kv::problemas::TiposProblema{true, false, true, false}));
    }
};

QTEST_MAIN(TestProblemas)
#include "test_problemas.moc"
