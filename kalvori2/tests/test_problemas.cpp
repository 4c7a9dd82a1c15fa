// kalvori2's word problems: the player and the bank editor over a small
// Windows-1252 bank without operation types, in a temporary data folder.

#include "common/testing/programtest.h"
#include "common/testing/answerbudget.h"
#include "components/problemas/testing/lineaslargas.h"
#include "kalvori2/app.h"
#include "kalvori2/menuprincipal.h"
#include "kalvori2/problemas.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kalvori2;

namespace {

// Line 0: the answer is the random datum. Line 1: parentheses are text.
// Line 2: a fourth field, which is part of the unit.
const QByteArray Linea0 = "Juan tiene [1_5] euros|{&1}|euros";
// Drives the word-problem player (Form7) and the bank editor (DLGProblemas) through their controls
// and click handlers. Each test writes the bank as raw bytes before a form is shown and reads the
// file back after the editor saves. Each test also queues the random values the player will draw,
// in order: first the pick of a line, then one per bracketed datum. The two forms share the data
// file but not its lines in memory: the player keeps the lines it read until its editor menu item
// makes it read them again. Message boxes, beeps and random draws go through the seams object, so
// tests check the messages a form would have shown.
const QByteArray Linea1 = "Hay [3_3] (tres) cajas y [2_2] m\xE1s|{&1+&2}|cajas";
// The fourth field "*" is not split off, so the unit label is expected to read "lápices|*". The
// datum is fixed at 9, so {&1-4} gives 5.
const QByteArray Linea2 = "Quedan [9_9] l\xE1pices|{&1-4}|l\xE1pices|*";
constexpr double Primera = 0.1, Segunda = 0.5, Tercera = 0.9; // line Int(r * 3)

// Ends every line with CR LF, the last one included. An empty list therefore gives an empty bank,
// and the bytes match what the editor writes back.
QByteArray Banco(const QList<QByteArray>& lineas)
{
    QByteArray b;
    for (const QByteArray& l : lineas)
        b += l + "\r\n";
    return b;
}

// The message the player shows when it has no line to draw from. The long-line test expects it as
// the head of a longer message.
const QString SinProblemas = QStringLiteral("No hay problemas disponibles para mostrar");

} // namespace

class TestProblemas2 : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    // The base class is given the app and the data file name. Escribe, Lee and Ruta below work on
    // that file in the test's data folder.
    TestProblemas2() : kv::testing::DataFileTest(App, QStringLiteral("Problemas.dat")) {}

private slots:
    // ----------------------------------------------------------- player

    void playerShowsLinesAsWritten_data()
    {
        QTest::addColumn<QList<double>>("aleatorios");
        QTest::addColumn<QString>("enunciado");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<int>("resultado");
        QTest::newRow("random answer") << QList<double>{Primera, 0.5} << QStringLiteral("Juan tiene 3 euros")
                                       << QStringLiteral("euros") << 3;
        QTest::newRow("parentheses as text") << QList<double>{Segunda, 0.0, 0.0}
                                             << QStringLiteral("Hay 3 (tres) cajas y 2 más") << QStringLiteral("cajas")
                                             << 5;
        QTest::newRow("fourth field in the unit") << QList<double>{Tercera, 0.0} << QStringLiteral("Quedan 9 lápices")
                                                  << QStringLiteral("lápices|*") << 5;
    }
    void playerShowsLinesAsWritten()
    {
        QFETCH(QList<double>, aleatorios);
        QFETCH(QString, enunciado);
        QFETCH(QString, unidad);
        QFETCH(int, resultado);
        // The bank is written before Show because the form reads it and draws a problem while it
        // loads.
        Escribe(Banco({Linea0, Linea1, Linea2}));
        for (double v : aleatorios)
            seams->random.Push(v);
        auto& f = App().Get<Form7>();
        f.Show(kv::Modeless);
        QCOMPARE(f.Caption(), QStringLiteral("Problemas"));
        QCOMPARE(f.TBEnunciado->Text(), enunciado);
        QCOMPARE(f.LBUnidad->Caption(), unidad);
        kv::testing::TypeText(f.TBRespuesta, QString::number(resultado));
        // One right answer gives one exercise and no error, and no message box opens.
        f.Command1_Click();
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 1 Errores: 0"));
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    // Lines past the bound of a line, without types: the player sets them
    // aside with the reason, the editor lists their start and saves them
    // back untouched, each without hanging.
    void longLines_data()
    {
        QTest::addColumn<QByteArray>("linea");
        // Both rows end with "|1|u", so each line has an answer and a unit and is set aside for
        // its length alone.
        QTest::newRow("a megabyte without a blank") << kv::problemas::testing::LineaDeUnMega("|1|u");
        QTest::newRow("64.000 computed values") << kv::problemas::testing::LineaDePlantillas("|1|u");
    }
    void longLines()
    {
        QFETCH(QByteArray, linea);
        using kv::problemas::testing::Cronometra;
        // Kept to compare, byte for byte, with what the editor saves.
        const QByteArray original = Banco({linea});
        Escribe(original);
        auto& f = App().Get<Form7>();
        // Cronometra times the player's load against the shared answer budget, and the elapsed
        // milliseconds are printed on failure.
        qint64 ms = Cronometra(f, [&] { f.Show(kv::Modeless); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        // With its only line set aside, the player has nothing to show. Its single message is the
        // no-problems text, a blank line and the numbered set-aside lines with their reason.
        QCOMPARE(seams->dialogs.lastMessage(),
                 SinProblemas + QStringLiteral("\r\n\r\nSe ha apartado 1 problema que no se puede preparar:\r\n"
                                               "Problema 1: ")
                     + kv::problemas::MotivoLineaLarga());

        auto& d = App().Get<DLGProblemas>();
        // Opening the editor from the player's menu and selecting the long line are timed together
        // against the same budget.
        ms = Cronometra(d, [&] {
            f.MnuOpcGes_Click();
            d.List1->SetListIndex(0);
        });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        // The list shows only the first 60 bytes, read as Latin-1, followed by the marker. The
        // statement box stays empty.
        QCOMPARE(d.List1->List(0), QString::fromLatin1(linea.first(60)) + QStringLiteral("… (la línea es demasiado larga)"));
        QCOMPARE(d.Text1->Text(), QString());
        // Accepting without edits must write the long line back unchanged.
        d.OKButton_Click();
        QCOMPARE(Lee(), original);
    }

    void playerMenuAndWrongAnswer()
    {
        // With one line, Int(0.0 * 1) = 0 picks it, and 0.5 again gives the datum 3.
        Escribe(Banco({Linea0}));
        seams->random.Push({0.0, 0.5});
        auto& f = App().Get<Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        QCOMPARE(f.WindowState(), kv::Maximized);
        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        // The Opciones menu holds exactly two items, and MnuOpcSel is null in this program.
        QCOMPARE(f.MnuOpc->submenu()->actions().size(), 2);
        QCOMPARE(f.MnuOpcGes->Caption(), QStringLiteral("&Gestión de problemas..."));
        QCOMPARE(f.MnuOpcGes->action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt + F4"));
        QVERIFY(!f.MnuOpcSel);

        // A wrong answer stays in its box, which takes the focus; every
        // wrong try counts.
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("4"));
        // 4 is wrong against 3 and stays in the box. QTRY_COMPARE polls until the focus reaches
        // the answer box.
        f.Command1->Press();
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("4"));
        QTRY_COMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBRespuesta.data()));
        // Enter in the answer box checks the same wrong 4 again, so the counts reach 2 exercises
        // and 2 errors.
        kv::testing::PressKey(f.TBRespuesta, Qt::Key_Return);
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("4"));
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 2 Errores: 2"));
    }

    void noProblemOnScreenChecksNothing()
    {
        // A first visit leaves an answer of 3; with the bank gone the next
        // load says so at once, and "&Hecho" and "&Ver solución" do nothing,
        // neither with an empty answer nor with the earlier one.
        Escribe(Banco({Linea0}));
        seams->random.Push({0.0, 0.5});
        auto& f = App().Get<Form7>();
        f.Show(kv::Modeless);
        // ResultadoProblema holds 3 after the first load, and the loop below tries 3 as the
        // answer.
        QCOMPARE(f.ResultadoProblema, 3);
        // Unload must succeed so that the next Show loads the form again and reads the now missing
        // file.
        QVERIFY(f.Unload());
        QVERIFY(QFile::remove(Ruta(QStringLiteral("Problemas.dat"))));

        f.Show(kv::Modeless);
        // Exactly one OK-only message, with no set-aside list, since there were no lines at all.
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), SinProblemas);
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::OKOnly));
        QCOMPARE(f.TBEnunciado->Text(), QString());
        // Command1_Click is "&Hecho" and Command2_Click(2) is "&Ver solución". Neither changes the
        // answer, the verdict or the blank counts.
        for (const QString& respuesta : {QString(), QStringLiteral("3")}) {
            f.TBRespuesta->SetText(respuesta);
            f.Command1_Click();
            f.Command2_Click(2);
            QCOMPARE(f.TBRespuesta->Text(), respuesta);
            QCOMPARE(f.TBCorrecto->Text(), QString());
            QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios:   Errores:   "));
        }
        // Neither pass counted an exercise.
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(0));
        // Command2_Click(0) still reacts with no problem on screen: it opens a second message box.
        f.Command2_Click(0);
        QCOMPARE(seams->dialogs.messages.size(), 2);
    }

    void playerStaysVisibleBesideTheEditor()
    {
        Escribe(Banco({Linea0}));
        auto& f = App().Get<Form7>();
        f.Show(kv::Modeless);
        // The bank changes on disk: the editor's item reads it again at once.
        Escribe(Banco({Linea0, Linea1}));
        // The player loaded with one line, and pressing the item makes it read the two now on
        // disk.
        f.MnuOpcGes->Press();
        auto& d = App().Get<DLGProblemas>();
        QVERIFY(f.Visible());
        QVERIFY(d.Visible());
        QVERIFY(!d.IsModal());
        QCOMPARE(f.LineasProblema().size(), 2);

        // A saved edit reaches the player at its next reading only.
        d.List1->SetListIndex(0);
        d.CBAccion_Click(2);
        d.OKButton_Click();
        QVERIFY(!d.IsLoaded());
        QVERIFY(f.Visible());
        QCOMPARE(Lee(), Banco({Linea1}));
        // The player still holds the 2 lines it read before the save. Only the next menu press
        // reads the 1 line left.
        QCOMPARE(f.LineasProblema().size(), 2);
        f.MnuOpcGes->Press();
        QCOMPARE(f.LineasProblema().size(), 1);
        // Cancel unloads the editor and leaves the player shown.
        d.CancelButton_Click();
        QVERIFY(!d.IsLoaded());
        QVERIFY(f.Visible());

        // "&Salir" unloads the editor, then the player.
        f.MnuOpcGes->Press();
        QVERIFY(d.IsLoaded());
        // Salir on the player unloads the open editor as well as the player itself.
        f.MnuOpcSal->Press();
        QVERIFY(!d.IsLoaded());
        QVERIFY(!f.IsLoaded());
    }

    void menuOpensThePlayerModeless()
    {
        Escribe(Banco({Linea0}));
        auto& menu = App().Get<Form1>();
        // Form1 is the main menu, whose Command1[7] opens the player.
        menu.Show();
        menu.Command1[7]->Press();
        auto& f = App().Get<Form7>();
        QVERIFY(f.Visible());
        QVERIFY(!f.IsModal());
        // modalShown stays empty, so nothing was shown modally.
        QVERIFY(seams->modalShown.isEmpty());
        f.TBEnunciado->SetText(QStringLiteral("marca"));
        // The marker text survives, so the second press did not load the form again.
        menu.Command1[7]->Press(); // raised, not loaded again
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("marca"));
    }

    // ----------------------------------------------------------- editor

    void editorDesignAndFields()
    {
        Escribe(Banco({Linea0, Linea2}));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        QCOMPARE(d.Caption(), QStringLiteral("Gestión de problemas"));
        QCOMPARE(d.ScaleWidth(), 8910);
        QCOMPARE(d.ScaleHeight(), 5625);
        // CHOpera has no members, since the bank has no operation types.
        QCOMPARE(d.CHOpera.Count(), 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(d.CBAccion[i]->Top(), 4500);
        QCOMPARE(d.CancelButton->Caption(), QStringLiteral("Cancelar"));

        // The whole rest of a line after its second "|" is the unit.
        d.List1->SetListIndex(1);
        // Index 1 is Linea2, and the text after its second "|" goes whole into Text3.
        QCOMPARE(d.Text1->Text(), QStringLiteral("Quedan [9_9] lápices"));
        QCOMPARE(d.Text2->Text(), QStringLiteral("{&1-4}"));
        QCOMPARE(d.Text3->Text(), QStringLiteral("lápices|*"));

        // Leaving a box checks only "& ".
        d.Text1->SetText(QStringLiteral("Hay (3 + 4) - 1"));
        // Parentheses and operators in the statement pass, and no message opens.
        bool cancel = false;
        d.Text1_Validate(cancel);
        QVERIFY(!cancel);
        QVERIFY(seams->dialogs.messages.isEmpty());
        d.Text2->SetText(QStringLiteral("{& 1}"));
        // "{& 1}" sets cancel and shows one message.
        d.Text2_Validate(cancel);
        QVERIFY(cancel);
        QCOMPARE(seams->dialogs.messages.size(), 1);

        // "&Guardar" into "(Nuevo)": three trimmed fields, nothing after the
        // unit, no type asked for.
        d.List1->SetListIndex(2);
        // Index 2 is "(Nuevo)", the entry after the two bank lines. The blanks around each field
        // are trimmed on save.
        d.Text1->SetText(QStringLiteral("  Ana tiene [2_4] (dos) "));
        d.Text2->SetText(QStringLiteral(" {&1} "));
        d.Text3->SetText(QStringLiteral(" cromos  "));
        // Action index 0 saves. The message count stays at 1, so nothing is asked. The saved line
        // replaces "(Nuevo)", and a fresh "(Nuevo)" follows at index 3.
        d.CBAccion_Click(0);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(d.List1->List(2), QStringLiteral("Ana tiene [2_4] (dos)|{&1}|cromos"));
        QCOMPARE(d.List1->List(3), QStringLiteral("(Nuevo)"));

        // "&Probar " expands in two passes: the parentheses stay.
        d.Text1->SetText(QStringLiteral("Hay [4_4] y (2*3)"));
        // [4_4] expands to 4 and {&1*2} to 8, while "(2*3)" in the statement is left as written.
        d.Text2->SetText(QStringLiteral("{&1*2}"));
        d.Text3->SetText(QStringLiteral("u"));
        d.CBProbar_Click();
        // The message puts "Enunciado ", the statement, "Respuesta", the answer and the unit on
        // lines split by CR LF.
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Enunciado \r\nHay 4 y (2*3)\r\nRespuesta\r\n8\r\nu"));
    }

    void editorCreatesTheBankThenBacksItUp()
    {
        // Nothing was written, so the file does not exist and the list holds only "(Nuevo)".
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modeless);
        QCOMPARE(d.List1->ListCount(), 1);
        d.Text1->SetText(QStringLiteral("Uno [1_1] más"));
        d.Text2->SetText(QStringLiteral("{&1+1}"));
        d.Text3->SetText(QStringLiteral("euros"));
        d.CBAccion_Click(0);
        // OK writes the file and unloads the editor.
        d.OKButton_Click();
        QVERIFY(!d.IsLoaded());
        // The statement's á is stored as the single Windows-1252 byte 0xE1, and the line ends with
        // CR LF.
        const QByteArray primero("Uno [1_1] m\xE1s|{&1+1}|euros\r\n");
        QCOMPARE(Lee(), primero);
        // The first save makes no backup, as there was no earlier file to copy.
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Problemas.bak"))));
        // Aceptar showed the player, which now draws from the new bank.
        auto& f = App().Get<Form7>();
        QVERIFY(f.Visible());
        // No draw was queued, yet [1_1] still gives 1.
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Uno 1 más"));

        d.Show(kv::Modeless);
        d.List1->SetListIndex(0);
        d.Text3->SetText(QStringLiteral("monedas"));
        d.CBAccion_Click(0);
        // The second save leaves the previous bytes in Problemas.bak and the new unit in the bank.
        d.OKButton_Click();
        QCOMPARE(Lee(), QByteArray("Uno [1_1] m\xE1s|{&1+1}|monedas\r\n"));
        QCOMPARE(Lee(QStringLiteral("Problemas.bak")), primero);
    }
};

QTEST_MAIN(TestProblemas2)
#include "test_problemas.moc"
