// "&Series" (Form4): the load, new series by menu item and direction, a
// series typed to its end, the keys of the answer and series boxes, and the
// typed start value and increment.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori2/app.h"
#include "kalvori2/series.h"

#include <QTest>

using kalvori2::App;
using kalvori2::Form4;
using kv::testing::RndPara;

namespace {

// Rnd of a start value s for an increment n (ascending: 0 to n - 1,
// descending: 15n to 16n - 1).
double Inicio(int s, int n, bool ascendente = true)
{
    // Exercises the number-series form (Form4), where the pupil types each next term of a series
    // given by a start value and an increment. The increment comes from the menu or is typed into
    // Text3, and the start is drawn or typed into Text2. Queued random values decide the increment
    // for the random menu items and the start of each new series. Text7 holds the current value,
    // Text4 the series so far and Text6 the verdict. Contador counts one exercise per series:
    // wrong tries count until the first right term, and later terms count nothing. Typed start
    // values and increments are validated when the focus leaves their box, so tests move the focus
    // instead of calling handlers.
    return RndPara(s, n, ascendente ? 0 : 15 * n);
}

} // namespace

class TestSeries : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestSeries() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Queues draws for the next load or menu press.
    void Empuja(std::initializer_list<double> rnd) { seams->random.Push(rnd); }

    // Opens the window on a series of increment 3 from `inicio`, with "&3"
    // chosen in the menu.
    Form4& AbreConTres(int inicio, bool activa = true)
    {
        Form4& f = App().Get<Form4>();
        if (activa)
            kv::testing::ShowAndActivate(f, kv::Modal);
        else
            f.Show(kv::Modal);
        // Queued only after Show, so it is the draw taken by the "&3" press, which puts the start
        // from 0 to 2.
        Empuja({Inicio(inicio, 3)});
        f.MnuOpcIncrLis[2]->Press();
        return f;
    }

    static void Teclea(Form4& f, const QString& texto)
    {
        f.Text5->SetFocus();
        // Text5 is the answer box, and the CR is Enter, which checks the typed term.
        kv::testing::TypeText(f.Text5, texto + u'\r');
    }

    // Types `texto` into a box and moves the focus on to `siguiente`, which
    // runs the box's validation.
    static void Escribe(kv::TextBox* caja, const QString& texto, kv::Control* siguiente)
    {
        caja->SetFocus();
        // Waiting for the focus makes the later move to siguiente a real leave of caja, which runs
        // its validation.
        QTRY_VERIFY(caja->HasFocus());
        caja->SetText(texto);
        siguiente->SetFocus();
    }

private slots:
    void load()
    {
        // The load draws twice for the default item "&Aleatorio 1 - 10". RndPara(4, 9, 2) picks
        // the increment 4 from the nine values 2 to 10, then Inicio(1, 4) picks the start 1.
        Empuja({RndPara(4, 9, 2), Inicio(1, 4)});
        Form4& f = App().Get<Form4>();
        f.Show(kv::Modal);
        QCOMPARE(f.Caption(), QStringLiteral("Series"));
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});

        // There are 13 items: ten fixed increments and three random ranges. Index 10 is checked on
        // load.
        QCOMPARE(f.MnuOpcIncrLis.Count(), 13);
        QStringList captions;
        for (int i = 0; i <= 12; ++i) {
            captions << f.MnuOpcIncrLis[i]->Caption();
            QCOMPARE(f.MnuOpcIncrLis[i]->Checked(), i == 10);
        }
        QCOMPARE(captions, (QStringList{"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "&10",
                                        "&Aleatorio 1 - 10", "A&leatorio 11 - 20", "Al&eatorio 25, 50, 75..."}));
        QCOMPARE(f.MnuOpcSer->Caption(), QStringLiteral("&Serie ascendente"));
        QVERIFY(f.MnuOpcSer->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));

        // Coloured by index: "&Borrar" cyan, "&Ver solución" green.
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        const QStringList botones{"&Borrar", "&Ver solución", "&Nueva serie"};
        const kv::OleColor colores[3] = {kv::colors::Cyan, kv::colors::Green, kv::colors::Red};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.Command2[i]->Caption(), botones[i]);
            QCOMPARE(f.Command2[i]->BackColor(), colores[i]);
        }
        QCOMPARE(f.Text1->Text(), QStringLiteral("Continúa la serie"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("&Valor inicial"));
        QCOMPARE(f.Label4->Caption(), QStringLiteral("Valor &Actual"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("&Incremento"));
        QCOMPARE(f.Label3->Caption(), QStringLiteral("&Siguiente valor"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));

        // The first series: increment 4 from 1.
        QCOMPARE(f.Incremento, std::int16_t(4));
        // Text2 shows the start, Text3 the signed increment, Text7 the current value, and Text4
        // the series with a trailing " - ".
        QCOMPARE(f.Text2->Text(), QStringLiteral("1"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("+4"));
        QCOMPARE(f.Text7->Text(), QStringLiteral("1"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("1 - "));
        // A new series starts an active exercise.
        QVERIFY(f.Contador.EjercicioActivo());
    }

    // A new series by menu item and direction.
    void newSeries_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("ascendente");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QStringList>("textos"); // Text2, Text3, Text7, Text4
        // Item 2 is "&3", and an ascending start lies from 0 to 2: draw 0.0 gives 0 and 0.9999
        // gives 2.
        QTest::newRow("&3 up, from 0") << 2 << true << QList<double>{0.0} << QStringList{"0", "+3", "0", "0 - "};
        QTest::newRow("&3 up, from 2") << 2 << true << QList<double>{0.9999} << QStringList{"2", "+3", "2", "2 - "};
        // Descending with increment 5, the start runs from 15 * 5 = 75 to 16 * 5 - 1 = 79, so 15
        // steps down stay at or above 0.
        QTest::newRow("&5 down, from 75") << 4 << false << QList<double>{0.0} << QStringList{"75", "-5", "75", "75 - "};
        QTest::newRow("&5 down, from 79") << 4 << false << QList<double>{0.9999} << QStringList{"79", "-5", "79", "79 - "};
        // For random items, the first draw picks the increment and the second the start. For item
        // 10, 0.0 gives 2 and 0.9999 gives 10.
        QTest::newRow("random 1-10, 2") << 10 << true << QList<double>{0.0, 0.0} << QStringList{"0", "+2", "0", "0 - "};
        QTest::newRow("random 1-10, 10") << 10 << true << QList<double>{0.9999, 0.0} << QStringList{"0", "+10", "0", "0 - "};
        QTest::newRow("random 11-20, 11") << 11 << true << QList<double>{0.0, 0.0} << QStringList{"0", "+11", "0", "0 - "};
        // Item 11 draws from 11 to 20. Descending with 20 and draw 0.0, the start is 15 * 20 =
        // 300.
        QTest::newRow("random 11-20, 20") << 11 << false << QList<double>{0.9999, 0.0} << QStringList{"300", "-20", "300", "300 - "};
        // Item 12 draws a multiple of 25, from 25 to 200.
        QTest::newRow("random 25..200, 25") << 12 << true << QList<double>{0.0, 0.0} << QStringList{"0", "+25", "0", "0 - "};
        QTest::newRow("random 25..200, 200") << 12 << true << QList<double>{0.9999, 0.0} << QStringList{"0", "+200", "0", "0 - "};
    }
    void newSeries()
    {
        QFETCH(int, item);
        QFETCH(bool, ascendente);
        QFETCH(QList<double>, rnd);
        Form4& f = App().Get<Form4>();
        f.Show(kv::Modal);
        if (!ascendente) {
            f.MnuOpcSer->Press();
            QCOMPARE(f.MnuOpcSer->Caption(), QStringLiteral("&Descendente"));
            QVERIFY(f.MnuOpcSer->Checked());
        }
        // The verdict and answer are filled first, to show that a new series empties both.
        f.Text6->SetText(QStringLiteral("Valor correcto"));
        f.Text5->SetText(QStringLiteral("12"));
        for (double r : rnd)
            seams->random.Push(r);
        f.MnuOpcIncrLis[item]->Press();
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(f.MnuOpcIncrLis[i]->Checked(), i == item);
        QCOMPARE(f.IndiceIncremento, std::int16_t(item));
        // QFETCH declares a local variable, so it runs inside a lambda that yields the expected
        // list within the comparison.
        QCOMPARE((QStringList{f.Text2->Text(), f.Text3->Text(), f.Text7->Text(), f.Text4->Text()}),
                 [] { QFETCH(QStringList, textos); return textos; }());
        QCOMPARE(f.Text5->Text(), QString());
        QCOMPARE(f.Text6->Text(), QString());
        // The start value is the only term so far.
        QCOMPARE(f.NumTerminos, std::int16_t(1));
    }

    // One series is one exercise: two wrong terms and the first right one
    // count 3 and 2; later terms count nothing, right or wrong. Right terms
    // join the series as numbers; the 14th ends it.
    void aSeriesToItsEnd()
    {
        // Increment 3 from 1, so the next term is 4.
        Form4& f = AbreConTres(1);
        // 5 is wrong: the answer box empties and both counts rise, to 1 and 1.
        Teclea(f, QStringLiteral("5"));
        QCOMPARE(f.Text6->Text(), QStringLiteral("Valor incorrecto"));
        QCOMPARE(f.Text5->Text(), QString());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        // An empty answer is a wrong try too, giving 2 and 2.
        Teclea(f, QString());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
        // "04" is compared as a number and joins the series as 4. This first right term counts the
        // exercise, giving 3 and 2.
        Teclea(f, QStringLiteral("04"));
        QCOMPARE(f.Text6->Text(), QStringLiteral("Valor correcto"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("1 - 4 - "));
        QCOMPARE(f.Text7->Text(), QStringLiteral("4"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        // After the first right term, a wrong 8 counts nothing.
        Teclea(f, QStringLiteral("8"));
        QCOMPARE(f.Text6->Text(), QStringLiteral("Valor incorrecto"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        QString serie = QStringLiteral("1 - 4 - ");
        // Terms 7 to 43 are 13 more right terms, 14 typed with the 4 and 15 in all with the start.
        // The focus stays in the answer box after each one.
        for (int termino = 7; termino <= 43; termino += 3) {
            Teclea(f, QString::number(termino));
            serie += QString::number(termino) + QStringLiteral(" - ");
            QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text5));
        }
        QCOMPARE(f.Text4->Text(), serie);
        QCOMPARE(f.Text6->Text(), QStringLiteral("Serie terminada"));
        QCOMPARE(f.NumTerminos, std::int16_t(15));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        // Past the end: a beep, the text with its full stop, and the counter
        // box is not written.
        f.tbResultados->SetText(QStringLiteral("sin tocar"));
        // 46 is the right next term, but the series is over. The marker written just above shows
        // that this check writes nothing to the counter box.
        Teclea(f, QStringLiteral("46"));
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(f.Text6->Text(), QStringLiteral("Serie terminada."));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("sin tocar"));
        QCOMPARE(f.Text4->Text(), serie);

        // A new series may be counted again.
        Empuja({Inicio(0, 3)});
        // "&Nueva serie" draws the start 0 and puts the focus on the start box. The typed 1 is
        // wrong against 3 and is counted, giving 4 and 3.
        f.Command2[2]->Press();
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        Teclea(f, QStringLiteral("1"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  4; Errores:  3"));

        // Opening the window again starts the counts again.
        f.Unload();
        // Unload followed by Show resets both counts and the checked item to index 10.
        f.Show(kv::Modal);
        QCOMPARE(f.Contador.NumEjercicios(), std::int16_t(0));
        QCOMPARE(f.Contador.NumErrores(), std::int16_t(0));
        QCOMPARE(f.MnuOpcIncrLis[10]->Checked(), true);
    }

    void showTheNextTerm()
    {
        // Increment 3 from 2, so the next term is 5.
        Form4& f = AbreConTres(2);
        // The 5 goes into the answer box while the current value stays 2.
        f.Command2[1]->Press(); // "&Ver solución"
        QCOMPARE(f.Text5->Text(), QStringLiteral("5"));
        QCOMPARE(f.Text7->Text(), QStringLiteral("2"));
        QVERIFY(f.Contador.EjercicioActivo());
        // The pupil must still type it; it counts as a first right term.
        f.Command1->Press();
        // Checking the shown 5 takes it as the first right term, giving 1 and 0.
        QCOMPARE(f.Text7->Text(), QStringLiteral("5"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
        f.Text5->SetText(QStringLiteral("9"));
        // "&Borrar" empties the answer box and gives it the focus.
        f.Command2[0]->Press(); // "&Borrar"
        QCOMPARE(f.Text5->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text5));
    }

    void keys()
    {
        // Increment 3 from 0, so 1 is wrong and 3 is right.
        Form4& f = AbreConTres(0);
        // A key in the answer box empties the verdict before Enter checks,
        // so the new verdict stays.
        Teclea(f, QStringLiteral("1"));
        QCOMPARE(f.Text6->Text(), QStringLiteral("Valor incorrecto"));
        f.Text5->SetFocus();
        kv::testing::TypeText(f.Text5, QStringLiteral("3"));
        QCOMPARE(f.Text6->Text(), QString());
        kv::testing::PressKey(f.Text5, Qt::Key_Return);
        QCOMPARE(f.Text6->Text(), QStringLiteral("Valor correcto"));
        // A right term leaves the answer box empty for the next one.
        QCOMPARE(f.Text5->Text(), QString());

        // Any key in the series box sends the focus to the answer box.
        f.Text4->SetFocus();
        QTRY_VERIFY(f.Text4->HasFocus());
        // The series text stays "0 - 3 - " after the key.
        kv::testing::PressKey(f.Text4, Qt::Key_Down);
        QTRY_VERIFY(f.Text5->HasFocus());
        QCOMPARE(f.Text4->Text(), QStringLiteral("0 - 3 - "));
    }

    // A typed start value, taken when the focus leaves its box.
    void typedStartValue_data()
    {
        QTest::addColumn<bool>("descendente");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("rechazado");
        QTest::addColumn<QString>("queda");
        // Descending from 77 with increment 5, the typed 12 brings no message. The box then holds
        // 75, the lowest descending start Inicio gives for 5.
        QTest::newRow("below 0 when descending") << true << "12" << false << "75";
        QTest::newRow("ascending") << false << "12" << false << "12";
        // -3, 40000 and 32767 are refused, and the box returns to the start 1. 32767 fits 16 bits,
        // but its next term, 32767 + 5, does not.
        QTest::newRow("negative") << false << "-3" << true << "1";
        QTest::newRow("beyond 16 bits") << false << "40000" << true << "1";
        QTest::newRow("its series beyond 16 bits") << false << "32767" << true << "1";
    }
    void typedStartValue()
    {
        QFETCH(bool, descendente);
        QFETCH(QString, tecleado);
        QFETCH(bool, rechazado);
        QFETCH(QString, queda);
        Form4& f = App().Get<Form4>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        if (descendente) {
            f.MnuOpcSer->Press();
            // The start draw is queued before the "&5" press, which takes it.
            Empuja({Inicio(77, 5, false)});
        } else {
            Empuja({Inicio(1, 5)});
        }
        f.MnuOpcIncrLis[4]->Press();
        // One right term comes first, so NumTerminos is 2 and the exercise is already counted.
        Teclea(f, descendente ? QStringLiteral("72") : QStringLiteral("6"));
        QCOMPARE(f.NumTerminos, std::int16_t(2));

        // Moving the focus to Text7 runs the start box's validation.
        Escribe(f.Text2, tecleado, f.Text7);
        if (rechazado) {
            QCOMPARE(seams->dialogs.messages.size(), 1);
            const kv::testing::Shown& m = seams->dialogs.messages.first();
            QCOMPARE(m.prompt, QStringLiteral("valor incorrecto"));
            QCOMPARE(m.buttons, kv::mb::OKOnly);
            QCOMPARE(m.title, QStringLiteral("kalvori2"));
            QTRY_VERIFY(f.Text2->HasFocus());
            QCOMPARE(f.Text2->Text(), queda);
            // A refused start leaves the series as it was.
            QCOMPARE(f.NumTerminos, std::int16_t(2));
            return;
        }
        QVERIFY(seams->dialogs.messages.isEmpty());
        QCOMPARE(f.Text2->Text(), queda);
        QCOMPARE(f.Text7->Text(), queda);
        QCOMPARE(f.Text4->Text(), queda + QStringLiteral(" - "));
        // An accepted start restarts the series with one term, and the focus goes to the answer
        // box.
        QCOMPARE(f.NumTerminos, std::int16_t(1));
        QCOMPARE(f.Text3->Text(), descendente ? QStringLiteral("-5") : QStringLiteral("+5"));
        QTRY_VERIFY(f.Text5->HasFocus());
        // The exercise was counted already: the restarted series is not.
        QVERIFY(!f.Contador.EjercicioActivo());
    }

    // A typed increment, taken when the focus leaves its box.
    void typedIncrement_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("rechazado");
        QTest::addColumn<QString>("texto3");
        QTest::addColumn<QString>("texto2");
        QTest::addColumn<QString>("direccion");
        // A negative increment turns the series descending and restarts it from 15 * 3 = 45, and
        // the caption becomes "&Descendente".
        QTest::newRow("turns descending") << "-3" << false << "-3" << "45" << "&Descendente";
        // " 2.5" is trimmed and rounded half to even, to 2. The caption becomes "&Ascendente",
        // unlike the load's "&Serie ascendente".
        QTest::newRow("rounded, halves to even") << " 2.5" << false << "+2" << "1" << "&Ascendente";
        // 3000 is refused: Text3 returns to +5 and the caption stays as it was.
        QTest::newRow("too large") << "3000" << true << "+5" << "1" << "&Serie ascendente";
        // "+5" equals the current increment, so nothing restarts.
        QTest::newRow("unchanged") << "+5" << false << "+5" << "1" << "&Serie ascendente";
    }
    void typedIncrement()
    {
        QFETCH(QString, tecleado);
        QFETCH(bool, rechazado);
        Form4& f = App().Get<Form4>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        Empuja({Inicio(1, 5)});
        f.MnuOpcIncrLis[4]->Press();
        // 6 is the first right term, so Text4 reads "1 - 6 - " unless a new increment restarts the
        // series.
        Teclea(f, QStringLiteral("6"));

        Escribe(f.Text3, tecleado, f.Text7);
        QTEST(f.Text3->Text(), "texto3");
        QTEST(f.Text2->Text(), "texto2");
        QTEST(f.MnuOpcSer->Caption(), "direccion");
        QCOMPARE(seams->dialogs.messages.size(), rechazado ? 1 : 0);
        if (rechazado) {
            QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("valor incorrecto"));
            QTRY_VERIFY(f.Text3->HasFocus());
            QCOMPARE(f.Incremento, std::int16_t(5));
        }
        // A series restarts only for a new increment.
        const bool nuevo = !rechazado && tecleado != QStringLiteral("+5");
        QCOMPARE(f.Text4->Text(), nuevo ? f.Text2->Text() + QStringLiteral(" - ") : QStringLiteral("1 - 6 - "));
        // Incremento follows the shown increment in every row, the rounded +2 included.
        QCOMPARE(f.Incremento, std::int16_t(f.Text3->Text().toInt()));
    }

    // While the refusal's message box is open the focus may move about; the
    // box's validation does not start again.
    void theMessageDoesNotValidateAgain()
    {
        Form4& f = AbreConTres(1);
        int mensajes = 0;
        // The hook runs while the message box would be open. It moves the focus into and out of
        // Text2 and processes events, the moves that could start a second validation.
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) {
            ++mensajes;
            f.Text2->SetFocus();
            f.Text7->SetFocus();
            QCoreApplication::processEvents();
        };
        // -1 is refused. The hook sees exactly one message, and Text2 returns to 1 and keeps the
        // focus.
        Escribe(f.Text2, QStringLiteral("-1"), f.Text5);
        QTRY_VERIFY(f.Text2->HasFocus());
        QCOMPARE(mensajes, 1);
        QCOMPARE(f.Text2->Text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestSeries)
#include "test_series.moc"
