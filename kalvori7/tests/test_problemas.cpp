// kalvori7's word problems on perimeter, area and volume: the player, the
// bank editor and the selection dialog over a small bank in a temporary
// data folder.

#include "common/core/windows1252.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "common/testing/answerbudget.h"
#include "components/problemas/testing/lineaslargas.h"
#include "kalvori7/app.h"
#include "kalvori7/menuprincipal.h"
#include "kalvori7/problemas.h"

#include <QTest>

using namespace kalvori7;

namespace {

// The fixture's lines draw fixed data.
const QString Perimetro = QStringLiteral("Un cuadrado tiene [7_7] m de lado. ¿Cuál es su perímetro?|{4*&1}|m|*");
// Area: 5*3 = 15, the ResultadoProblema that editorIsModalOverTheVisiblePlayer expects; "/" is the
// area mark.
const QString Area = QStringLiteral("Un salón mide [5_5] m por [3_3] m. ¿Cuál es su área?|{&1*&2}|m²|/");
// Volumen: 40*40*40 = 64000, which is above 32767, so it cannot fit in 16 bits; "+" is the volume
// mark.
const QString Volumen = QStringLiteral("Un cubo tiene [40_40] cm de arista. ¿Cuál es su volumen?|{&1*&1*&1}|cm³|+");
const QString Ambos = QStringLiteral("Un cuadrado tiene un área de {&1*&1} m². ¿Cuál es su perímetro?|{4*[6_6]}|m|*/");
// Tests pick lines by position in this list: 0 perimeter, 1 area, 2 volume, 3 both. Reproductor(n)
// and the editor's list indexes depend on this order.
const QStringList Todas{Perimetro, Area, Volumen, Ambos};

// Windows-1252 bytes, CR LF.
QByteArray Banco(const QStringList& lineas)
{
    // Bytes are appended line by line, so the last line also ends in CR LF. That is the form Lee()
    // must match after the editor saves.
    QByteArray b;
    for (const QString& l : lineas)
        b += kv::cp1252::Encode(l).value() + "\r\n";
    return b;
}

// `n` lines without templates; line i is "Línea i" with answer i, marked
// "/" when i is in `areas`, "+" otherwise.
QStringList Lineas(int n, const QList<int>& areas)
{
    // For example, Lineas(3, {1}) gives "Línea 0|0|u|+", "Línea 1|1|u|/" and "Línea 2|2|u|+". %1
    // is used twice for i, and %2 is the mark.
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Línea %1|%1|u|%2").arg(i).arg(areas.contains(i) ? QStringLiteral("/") : QStringLiteral("+"));
    return l;
}

} // namespace

// Each slot works on the data file named in the constructor. Escribe and Lee write and read it, or
// another file when a name is passed. seams supplies queued random values, recorded message and
// input dialogs, and hooks for modal forms.
class TestProblemas7 : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestProblemas7() : kv::testing::DataFileTest(App, QStringLiteral("Problemas7.dat")) {}

private:
    // The player shown over the fixture, on the line of index `linea`.
    FormProblemas& Reproductor(int linea, int lineas = 4)
    {
        // The random value is queued before Show because showing the player draws its first
        // problem. The draw then lands on `linea` out of `lineas`.
        seams->random.Push(kv::testing::RndPara(linea, lineas, 0));
        auto& f = App().Get<FormProblemas>();
        // The player is shown modeless, as it is from the menu.
        f.Show(kv::Modeless);
        return f;
    }

private slots:
    // ----------------------------------------------------------- player

    // Lines past the bound of a line: the player sets them aside with the
    // reason, the editor lists their start and saves them back untouched,
    // and the selection counts them, each without hanging.
    void longLines_data()
    {
        // Each row is one oversized line. Writing it as the whole bank makes the player find
        // nothing to show.
        QTest::addColumn<QByteArray>("linea");
        QTest::newRow("a megabyte without a blank") << kv::problemas::testing::LineaDeUnMega();
        QTest::newRow("64.000 computed values") << kv::problemas::testing::LineaDePlantillas();
    }
    void longLines()
    {
        QFETCH(QByteArray, linea);
        using kv::problemas::testing::Cronometra;
        // The CR LF is kept so that the file read back after OK can be compared byte for byte.
        const QByteArray original = linea + "\r\n";
        Escribe(original);
        auto& f = App().Get<FormProblemas>();
        // Cronometra returns the lambda's duration in ms. The check below bounds it by
        // AnswerBudgetMs, so slow handling of the line fails the row instead of passing late.
        qint64 ms = Cronometra(f, [&] { f.Show(kv::Modeless); });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        // The single message both reports an empty bank and names the set-aside problem by its
        // 1-based number and MotivoLineaLarga's reason.
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("No hay problemas disponibles para mostrar\r\n\r\nSe ha apartado 1 problema que no se "
                                "puede preparar:\r\nProblema 1: ")
                     + kv::problemas::MotivoLineaLarga());

        auto& s = App().Get<DLGSelProb>();
        ms = Cronometra(s, [&] {
            s.Show(kv::Modal);
            // Ticking the first box makes the dialog count. The count of 1 shows that the line the
            // player set aside is still counted here.
            s.Check1[0]->SetValue(1);
        });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        QCOMPARE(s.Text1->Text(), QStringLiteral("1 enunciados disponibles"));
        s.CancelButton_Click();

        auto& d = App().Get<DLGProblemas>();
        ms = Cronometra(d, [&] {
            d.Show(kv::Modal);
            d.List1->SetListIndex(0);
        });
        QVERIFY2(ms < kv::testing::AnswerBudgetMs, qPrintable(QString::number(ms)));
        // The list entry is the first 60 bytes read as Latin-1 plus a marker, while Text1 stays
        // empty: the line is not split into the boxes.
        QCOMPARE(d.List1->List(0), QString::fromLatin1(linea.first(60)) + QStringLiteral("… (la línea es demasiado larga)"));
        QCOMPARE(d.Text1->Text(), QString());
        d.OKButton_Click();
        // OK writes the bank back, and the long line must come out byte-identical.
        QCOMPARE(Lee(), original);
    }

    void menuOpensOnePlayer()
    {
        Escribe(Banco(Todas));
        auto& menu = App().Get<Form1>();
        menu.Show();
        // Command1[4] opens the player. The second press further down must raise the same form
        // rather than load a new one.
        menu.Command1[4]->Press();
        auto& f = App().Get<FormProblemas>();
        QVERIFY(f.Visible());
        QVERIFY(!f.IsModal());
        QCOMPARE(f.Caption(), QStringLiteral("Problemas"));
        QCOMPARE(f.MnuOpcGes->Caption(), QStringLiteral("&Gestión de problemas..."));
        QCOMPARE(f.MnuOpcSel->Caption(), QStringLiteral("&Seleccionar problemas..."));
        f.TBEnunciado->SetText(QStringLiteral("marca"));
        menu.Command1[4]->Press();
        // The typed mark survives, which shows the form was not loaded again.
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("marca")); // raised, not loaded again
        // Only the menu and the player are loaded.
        QCOMPARE(App().LoadedForms().size(), 2);
    }

    void volumeBeyond16BitsIsAnswered()
    {
        Escribe(Banco(Todas));
        auto& f = Reproductor(2);
        // Reproductor(2) selects Volumen. The datum 40 replaces [40_40] in the shown statement.
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Un cubo tiene 40 cm de arista. ¿Cuál es su volumen?"));
        QCOMPARE(f.LBUnidad->Caption(), QStringLiteral("cm³"));
        // 64000 is the 16-bit overflow case this test exists for.
        QCOMPARE(f.ResultadoProblema, 64000);
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("64000"));
        // Return in the answer box submits the answer, as Command1_Click does elsewhere.
        kv::testing::PressKey(f.TBRespuesta, Qt::Key_Return);
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 1 Errores: 0"));
        // A right answer raises no message box.
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    void verSolucionSelectsTheAnswer()
    {
        Escribe(Banco(Todas));
        auto& f = Reproductor(3);
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Un cuadrado tiene un área de 36 m². ¿Cuál es su perímetro?"));
        // Command2[2] shows the solution: "24" is written with its two characters selected, and
        // the problem stops being active.
        f.Command2[2]->Press();
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("24"));
        QCOMPARE(f.TBRespuesta->SelStart(), 0);
        QCOMPARE(f.TBRespuesta->SelLength(), 2);
        QVERIFY(!f.Contador.EjercicioActivo());
        // Checking after the solution still reports correct but adds no exercise, so NumEjercicios
        // stays 0.
        f.Command1_Click();
        QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(0));
    }

    // Every opening starts afresh: counters at 0, the first problem counts,
    // every type selectable.
    void reopeningStartsAfresh()
    {
        Escribe(Banco(Todas));
        auto& f = Reproductor(0);
        // The answer 1 is wrong against 28, and showing the solution then leaves the counters
        // dirty before closing.
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("1"));
        f.Command1_Click();
        f.Command2_Click(2);
        f.CargaDatos(1, 4);
        // The error count is 1 here, so the zeros after reopening prove the counters were reset.
        QCOMPARE(f.Contador.NumErrores(), std::int16_t(1));
        // This menu entry unloads the player, and the next Show loads it afresh.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());

        seams->random.Push(kv::testing::RndPara(0, 4, 0)); // a perimeter line: every type is drawn again
        f.Show(kv::Modeless);
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(0));
        QCOMPARE(f.Contador.NumErrores(), std::int16_t(0));
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.ModoSeleccion, 0);
        QCOMPARE(f.TipoSeleccionado, (kv::problemas::TiposProblema{}));
        // Before any answer the caption shows blanks where the counts go.
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios:   Errores:   "));
        // 28 is 4*7 from Perimetro, the line RndPara(0, 4, 0) selects.
        QCOMPARE(f.ResultadoProblema, 28);
        kv::testing::TypeText(f.TBRespuesta, QStringLiteral("28"));
        f.Command1_Click();
        QCOMPARE(f.LBEstado->Caption(), QStringLiteral("Ejercicios: 1 Errores: 0"));
    }

    void theDrawCycle_data()
    {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<QList<int>>("areas");
        QTest::addColumn<QList<int>>("vistas"); // the lines shown by two draws
        // 0/11 left below a tenth: the flags are cleared and the line comes again.
        QTest::newRow("11 lines, 1 match") << 11 << QList<int>{6} << QList<int>{6, 6};
        // 1/10 left is not below a tenth: the other match comes next.
        QTest::newRow("10 lines, 2 matches") << 10 << QList<int>{3, 7} << QList<int>{3, 7};
    }
    void theDrawCycle()
    {
        QFETCH(int, lineas);
        QFETCH(QList<int>, areas);
        QFETCH(QList<int>, vistas);
        Escribe(Banco(Lineas(lineas, areas)));
        seams->random.Push(kv::testing::RndPara(0, lineas, 0)); // the first problem is no match
        auto& f = App().Get<FormProblemas>();
        f.Show(kv::Modeless);
        // After this call, the loop's draws show only lines marked "/".
        f.CargaDatos(1, 2);
        for (int vista : vistas) {
            // Each draw's first try falls on the first match.
            seams->random.Push(kv::testing::RndPara(areas.first(), lineas, 0));
            f.Command2_Click(0);
            // Tracing the 10-line row: the first draw shows 3, the second finds 3 used and shows
            // 7.
            QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Línea %1").arg(vista));
        }
        // No message appears, so neither row ever reports the bank as exhausted.
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    void editorIsModalOverTheVisiblePlayer_data()
    {
        QTest::addColumn<bool>("acepta");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Aceptar") << true;
    }
    void editorIsModalOverTheVisiblePlayer()
    {
        QFETCH(bool, acepta);
        Escribe(Banco(Todas));
        auto& f = Reproductor(1);
        f.Command2_Click(2); // shows the solution: the problem no longer counts
        QVERIFY(!f.Contador.EjercicioActivo());
        bool visible = false;
        seams->onModal[QStringLiteral("DLGProblemas")] = [&](kv::Form& form) {
            auto& d = static_cast<DLGProblemas&>(form);
            visible = f.Visible() && d.Visible();
            d.List1->SetListIndex(0);
            d.CBAccion_Click(2); // the perimeter line goes
            if (acepta) {
                d.OKButton->Press();
            } else {
                // The file changes behind the editor's back: Cancel saves
                // nothing, and the player still reads the file again.
                Escribe(Banco({Volumen}));
                d.CancelButton->Press();
            }
        };
        f.MnuOpcGes->Press();
        // Exactly one modal form was shown, and it is unloaded once the menu call returns.
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("DLGProblemas")});
        QVERIFY(visible);
        QVERIFY(!App().Get<DLGProblemas>().IsLoaded());
        QVERIFY(f.Visible());
        // Accepting removes Perimetro. Cancelling leaves the bank the hook wrote behind the
        // editor, which only Volumen makes up.
        const QStringList esperadas = acepta ? QStringList{Area, Volumen, Ambos} : QStringList{Volumen};
        QCOMPARE(f.LineasProblema(), esperadas);
        QCOMPARE(Lee(), Banco(esperadas));
        // Each used flag is cleared, because the player reads the bank again.
        for (int i = 0; i < esperadas.size(); ++i)
            QVERIFY(!f.ProblemaUsado(i));
        // The problem on display, its answer and its state stay.
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Un salón mide 5 m por 3 m. ¿Cuál es su área?"));
        QCOMPARE(f.ResultadoProblema, 15);
        QVERIFY(!f.Contador.EjercicioActivo());
        // The next draw comes from the bank as it now stands.
        seams->random.Push(0.0);
        f.Command2_Click(0);
        QCOMPARE(f.TBEnunciado->Text(), acepta ? QStringLiteral("Un salón mide 5 m por 3 m. ¿Cuál es su área?")
                                               : QStringLiteral("Un cubo tiene 40 cm de arista. ¿Cuál es su volumen?"));
    }

    // ----------------------------------------------------------- editor

    void editorLayoutAndTypes()
    {
        Escribe(Banco(Todas));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        QCOMPARE(d.Caption(), QStringLiteral("Gestión de problemas"));
        // The editor has three type boxes, in the order of the type marks * / +.
        QCOMPARE(d.CHOpera.Count(), 3);
        const QStringList nombres = {QStringLiteral("Perímetro"), QStringLiteral("Área"), QStringLiteral("Volumen")};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(d.CHOpera[i]->Caption(), nombres[i]);
        // Four lines plus one more entry, shown as "(Nuevo)" in editorBorrarThenGuardarAppends.
        QCOMPARE(d.List1->ListCount(), 5);
        d.List1->SetListIndex(3);
        QCOMPARE(d.Text1->Text(), QStringLiteral("Un cuadrado tiene un área de {&1*&1} m². ¿Cuál es su perímetro?"));
        QCOMPARE(d.Text2->Text(), QStringLiteral("{4*[6_6]}"));
        QCOMPARE(d.CHOpera[0]->Value(), 1);
        QCOMPARE(d.CHOpera[1]->Value(), 1);
        QCOMPARE(d.CHOpera[2]->Value(), 0);
    }

    void editorStatementSetsTheTypes()
    {
        Escribe(Banco(Todas));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        d.List1->SetListIndex(2); // volume
        // The hand tick on the area box must not survive validating the statement.
        d.CHOpera[1]->SetValue(1); // ticked by hand
        d.Text1->SetText(QStringLiteral("Una valla rodea un patio. ¿Cuál es su perímetro?"));
        bool cancel = false;
        // The word perímetro in the statement ticks only box 0, clearing the types ticked by hand
        // or from the line.
        d.Text1_Validate(cancel);
        QVERIFY(!cancel);
        QCOMPARE(d.CHOpera[0]->Value(), 1);
        QCOMPARE(d.CHOpera[1]->Value(), 0);
        QCOMPARE(d.CHOpera[2]->Value(), 0);

        // "& " is refused first, and the types are still set.
        d.Text1->SetText(QStringLiteral("Un prisma de {& 1} cm. ¿Su volumen?"));
        d.Text1_Validate(cancel);
        // The refusal sets cancel, so focus would stay in the statement box.
        QVERIFY(cancel);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Hay una expresión incorrecta en el enunciado. No debe dejar "
                                                              "espacios entre el signo & y el número que lo sigue."));
        // The word volumen ticked box 2 even though validation failed.
        QCOMPARE(d.CHOpera[0]->Value(), 0);
        QCOMPARE(d.CHOpera[2]->Value(), 1);

        // Leaving the result ticks nothing.
        d.Text2->SetText(QStringLiteral("{&1*&2}"));
        cancel = false;
        // cancel is reset first, because it was left true above.
        d.Text2_Validate(cancel);
        QVERIFY(!cancel);
        QCOMPARE(d.CHOpera[0]->Value(), 0);
        QCOMPARE(d.CHOpera[1]->Value(), 0);
        QCOMPARE(d.CHOpera[2]->Value(), 1);
    }

    void editorGuardarNeedsAType()
    {
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        d.Text1->SetText(QStringLiteral("Un cubo de [2_5] cm"));
        d.Text2->SetText(QStringLiteral("{&1*&1*&1}"));
        d.Text3->SetFocus(); // the statement's words tick nothing either way
        d.CBAccion_Click(0);
        // The message is OK-only, and nothing is added while no type is ticked.
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Marque al menos uno de los tres  tipos"));
        QCOMPARE(seams->dialogs.messages.last().buttons, int(kv::mb::OKOnly));
        QCOMPARE(d.NumLineas(), 0);
        d.CHOpera[2]->SetValue(1);
        d.CBAccion_Click(0);
        QCOMPARE(d.NumLineas(), 1);
        // The saved line has an empty unit field, and "+" comes from the volume box.
        QCOMPARE(d.List1->List(0), QStringLiteral("Un cubo de [2_5] cm|{&1*&1*&1}||+"));
    }

    void editorCaretAfterAComputedDatum()
    {
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        // Both boxes take a computed datum through an input box. Command2 serves the statement and
        // Command4 the result.
        for (kv::TextBox* box : {d.Text1.data(), d.Text2.data()}) {
            box->SetText(QStringLiteral("ab"));
            box->SetSelStart(1);
            seams->dialogs.inputAnswers = {QStringLiteral("&1*&2")};
            if (box == d.Text1)
                d.Command2_Click();
            else
                d.Command4_Click();
            QCOMPARE(box->Text(), QStringLiteral("a{&1*&2}b"));
            // The caret lands after the insert: 1 for "a" plus 7 for "{&1*&2}" gives 8.
            QCOMPARE(box->SelStart(), 8);
            QCOMPARE(seams->dialogs.inputs.last().title, QStringLiteral("Reinsertar dato variable"));
        }
        // A variable datum keeps its own caret rules.
        d.Text1->SetSelStart(1);
        seams->dialogs.inputAnswers = {QStringLiteral("2"), QStringLiteral("9")};
        // Two inputs give the bounds of the datum [2_9]. In the statement the caret ends after it
        // at 1 + 5 = 6.
        d.Command1_Click();
        QCOMPARE(d.Text1->Text(), QStringLiteral("a[2_9]{&1*&2}b"));
        QCOMPARE(d.Text1->SelStart(), 6);
        d.Text2->SetSelStart(1);
        seams->dialogs.inputAnswers = {QStringLiteral("2"), QStringLiteral("9")};
        d.Command3_Click();
        QCOMPARE(d.Text2->Text(), QStringLiteral("a[2_9]{&1*&2}b"));
        // In the result box the same insert leaves the caret at 0.
        QCOMPARE(d.Text2->SelStart(), 0);
    }

    void editorBorrarThenGuardarAppends()
    {
        Escribe(Banco({Perimetro, Area}));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        d.List1->SetListIndex(0);
        // Deleting clears the list selection but keeps the boxes filled.
        d.CBAccion_Click(2);
        QCOMPARE(d.List1->ListIndex(), -1);
        // With no selection, Guardar appends the boxes' line after Area.
        d.CBAccion_Click(0); // the deleted perimeter problem, still in the boxes
        QCOMPARE(d.NumLineas(), 2);
        QCOMPARE(d.LineasProblema.at(0).Texto(), Area);
        QCOMPARE(d.LineasProblema.at(1).Texto(), Perimetro);
        QCOMPARE(d.List1->List(2), QStringLiteral("(Nuevo)"));
    }

    void editorAceptarKeepsTheOldBank()
    {
        const QByteArray original = Banco(Todas);
        Escribe(original);
        // The old backup content must be replaced by the bank as it stood before saving.
        Escribe("viejo\r\n", QStringLiteral("Problemas7.bak"));
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        d.List1->SetListIndex(0);
        d.Text3->SetText(QStringLiteral("metros"));
        d.CBAccion_Click(0);
        d.OKButton_Click();
        QVERIFY(!d.IsLoaded());
        QCOMPARE(Lee(QStringLiteral("Problemas7.bak")), original);
        QCOMPARE(Lee(), Banco({QStringLiteral("Un cuadrado tiene [7_7] m de lado. ¿Cuál es su perímetro?|{4*&1}|metros|*"),
                               Area, Volumen, Ambos}));
    }

    void editorProbarBeyond32Bits()
    {
        auto& d = App().Get<DLGProblemas>();
        d.Show(kv::Modal);
        d.Text1->SetText(QStringLiteral("Un cubo de [40_40] cm"));
        d.Text2->SetText(QStringLiteral("{&1*&1*&1}"));
        d.Text3->SetText(QStringLiteral("cm³"));
        // Probar shows the developed statement with 40 and the answer 64000.
        d.CBProbar_Click();
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("Enunciado \r\nUn cubo de 40 cm\r\nRespuesta\r\n64000\r\ncm³"));
        // 40^6 = 4096000000 exceeds 2147483647, so Probar reports the range instead of an answer.
        d.Text2->SetText(QStringLiteral("{&1*&1*&1*&1*&1*&1}"));
        d.CBProbar_Click();
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("No se puede desarrollar el problema: El valor de {&1*&1*&1*&1*&1*&1} (4096000000) no "
                                "está entre -2147483648 y 2147483647."));
    }

    // -------------------------------------------------------- selection

    void selectionCounts()
    {
        const QStringList masAreas = {QStringLiteral("Área de un patio de [4_9] m de lado|{&1*&1}|m²|/"),
                                      QStringLiteral("Área de un mantel de [2_3] m de lado|{&1*&1}|m²|/"),
                                      QStringLiteral("Área de una baldosa de [2_3] dm de lado|{&1*&1}|dm²|/")};
        // The bank now has seven lines, five of them marked for area: Area, Ambos and these three.
        Escribe(Banco(Todas + masAreas));
        auto& s = App().Get<DLGSelProb>();
        s.Show(kv::Modal);
        QCOMPARE(s.Caption(), QStringLiteral("Selección de problemas"));
        // The selection dialog has no Frame1 and no Option1 controls.
        QVERIFY(!s.Frame1);
        QCOMPARE(s.Option1.Count(), 0);
        QCOMPARE(s.Frame2->Caption(), QStringLiteral("&Calcular"));
        const QStringList nombres = {QStringLiteral("&Perímetros"), QStringLiteral("&Áreas"), QStringLiteral("&Volúmenes")};
        QCOMPARE(s.Check1.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s.Check1[i]->Caption(), nombres[i]);
            QCOMPARE(s.Check1[i]->Value(), 0);
        }
        QCOMPARE(s.Text1->Text(), QStringLiteral("0 tipos seleccionados"));
        QVERIFY(!s.OKButton->isEnabled());

        struct Paso {
            int casilla, valor;
            QString texto;
        };
        // Each step changes one box, then checks the running count. Areas give 5. Adding
        // perimeters gives 5 + Perimetro = 6. Dropping areas leaves Perimetro and Ambos, 2.
        // Dropping perimeters gives 0. Volumes give Volumen, 1.
        const Paso pasos[] = {
            {1, 1, QStringLiteral("5 enunciados disponibles")},
            {0, 1, QStringLiteral("6 enunciados disponibles")}, // the «*/» line counts once
            {1, 0, QStringLiteral("2 enunciados disponibles")},
            {0, 0, QStringLiteral("0 enunciados disponibles")},
            {2, 1, QStringLiteral("1 enunciados disponibles")},
        };
        for (const Paso& p : pasos) {
            s.Check1[p.casilla]->SetValue(p.valor);
            QCOMPARE(s.Text1->Text(), p.texto);
            // OK is enabled only while the count is not 0.
            QCOMPARE(s.OKButton->isEnabled(), !p.texto.startsWith(u'0'));
        }
        // The tab order starts at the first box and ends at the count text.
        QCOMPARE(kv::testing::TabOrder(s.Check1[0]),
                 (QStringList{QStringLiteral("Check1(0)"), QStringLiteral("Check1(1)"), QStringLiteral("Check1(2)"),
                              QStringLiteral("OKButton"), QStringLiteral("CancelButton"), QStringLiteral("Text1")}));
    }

    void selectionReachesThePlayer()
    {
        Escribe(Banco(Todas));
        auto& f = Reproductor(0);
        // The hook ticks volumes and accepts.
        seams->onModal[QStringLiteral("DLGSelProb")] = [](kv::Form& form) {
            auto& s = static_cast<DLGSelProb&>(form);
            s.Check1[2]->SetValue(1);
            s.OKButton->Press();
        };
        f.MnuOpcSel->Press();
        QCOMPARE(f.ModoSeleccion, 1);
        // The third field is the volume type; the other three stay false.
        QCOMPARE(f.TipoSeleccionado, (kv::problemas::TiposProblema{false, false, true, false}));
        // Only Volumen matches, so every one of the four draws shows it.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Un cubo tiene 40 cm de arista. ¿Cuál es su volumen?"));
            f.Command2_Click(0);
        }

        // "Cancelar" keeps the selection and draws under it.
        seams->onModal[QStringLiteral("DLGSelProb")] = [](kv::Form& form) {
            auto& s = static_cast<DLGSelProb&>(form);
            s.Check1[0]->SetValue(1); // ticked, then dropped
            s.CancelButton->Press();
        };
        // Two values are queued for the draws that follow the cancelled dialog.
        seams->random.Push({0.0, 0.0});
        f.MnuOpcSel->Press();
        QVERIFY(!App().Get<DLGSelProb>().IsLoaded());
        QCOMPARE(f.TipoSeleccionado, (kv::problemas::TiposProblema{false, false, true, false}));
        QCOMPARE(f.TBEnunciado->Text(), QStringLiteral("Un cubo tiene 40 cm de arista. ¿Cuál es su volumen?"));
        // The new draw clears the answer box.
        QCOMPARE(f.TBRespuesta->Text(), QString());
    }
};

// QTEST_MAIN supplies main, which builds the application and runs each private slot.
QTEST_MAIN(TestProblemas7)
#include "test_problemas.moc"
