// "T&ablas rápidas" (Form8): starting with each end condition, answers and
// time-outs with the timer handlers called directly, the countdown colour,
// the endings and their statistics.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/tablasrapidas.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::Form8;

// Each slot drives one Form8 through the App object and the seams of ProgramTest, whose random
// queue, message log and beep count stand in for the window's draws, message boxes and sound.
class TestTablasRapidas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTablasRapidas() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // The next operations drawn, as pairs of factors.
    void Operaciones(std::initializer_list<std::pair<int, int>> pares)
    {
        // Each pair queues two values, one per factor, each built by RndPara with the same extra
        // arguments 10 and 1; the form's next draws take them in queue order.
        for (auto [a, b] : pares)
            seams->random.Push({kv::testing::RndPara(a, 10, 1), kv::testing::RndPara(b, 10, 1)});
    }

    // App().Get returns the same Form8 each time, so a test that calls Abre again keeps using the
    // reference from its first call and sees that window reloaded.
    Form8& Abre()
    {
        Form8& f = App().Get<Form8>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // Chooses the end condition, types the limit and presses "&Empezar".
    static void Empieza(Form8& f, int modo, const QString& limite = {})
    {
        // The option is set before the limit because choosing an option rewrites Text1: option 0
        // clears and disables it, as cargaYOpciones checks.
        f.Option1[modo]->SetValue(true);
        f.Text1->SetText(limite);
        f.Command1->Press();
    }

    // Types an answer and presses Enter in the answer box.
    static void Responde(Form8& f, int valor)
    {
        // The answer is only taken on Enter in TbDatos[4]; setting the text alone checks nothing.
        f.TbDatos[4]->SetText(QString::number(valor));
        kv::testing::PressKey(f.TbDatos[4], Qt::Key_Return);
    }

private slots:
    void cargaYOpciones()
    {
        Form8& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("TABLAS RÁPIDAS"));
        // The random source is seeded once at load, with 11 * 21 * 31 = 7161.
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.TbInstruc->Text(), QStringLiteral("Escribe el resultado correcto y pulsa enter "));
        QCOMPARE(f.Frame1->Caption(), QStringLiteral("Acabar la actividad"));
        QVERIFY(f.Option1[0]->Value());
        QVERIFY(!f.TbDatos[4]->Enabled());
        QVERIFY(!f.Text1->Enabled());
        QVERIFY(!f.Timer1->Enabled() && !f.Timer2->Enabled());
        const QStringList nombres{"Mihnutos: ", "Operaciones: ", "Errores: "};
        // Options 1 to 3 each set ModoFin to their own index and name the limit in Label1; option
        // 0 leaves the label empty.
        for (int i = 1; i <= 3; ++i) {
            f.Option1[i]->SetValue(true);
            QCOMPARE(int(f.ModoFin), i);
            QCOMPARE(f.Label1->Caption(), nombres[i - 1]);
            QVERIFY(f.Label1->Enabled() && f.Text1->Enabled());
        }
        // A limit typed under another option does not survive a switch back to option 0.
        f.Text1->SetText(QStringLiteral("5"));
        f.Option1[0]->SetValue(true);
        QCOMPARE(f.Label1->Caption(), QString());
        QCOMPARE(f.Text1->Text(), QString());
        QVERIFY(!f.Label1->Enabled() && !f.Text1->Enabled());
    }

    // A second load builds the design again with the handlers of the first
    // one still attached.
    void reabreTrasCerrar()
    {
        Form8& f = Abre();
        Operaciones({{2, 3}});
        Empieza(f, 2, QStringLiteral("5"));
        QVERIFY(f.Unload());
        // The controls of the first load are gone, as they are once the
        // event loop has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.Label1);
        // The first run left ModoFin at 2 and "&Salir" on the button; the checks below show the
        // reload restores every default instead.
        Abre();
        QVERIFY(f.IsLoaded());
        QVERIFY(f.Option1[0]->Value());
        QCOMPARE(int(f.ModoFin), 0);
        QCOMPARE(f.Label1->Caption(), QString());
        QVERIFY(!f.Label1->Enabled() && !f.Text1->Enabled());
        QCOMPARE(f.Text1->Text(), QString());
        QVERIFY(f.Frame1->Visible());
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Empezar"));
    }

    void respuestasYCuentaAtras()
    {
        Form8& f = Abre();
        // 1 x 6 adds to 7 and is drawn again; 1 x 7 is shown.
        Operaciones({{1, 6}, {1, 7}});
        Empieza(f, 0);
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Salir"));
        QVERIFY(!f.Frame1->Visible());
        // TbDatos[0] and TbDatos[2] hold the two factors of the operation on screen.
        QCOMPARE(f.TbDatos[0]->Text(), QStringLiteral("1"));
        QCOMPARE(f.TbDatos[2]->Text(), QStringLiteral("7"));
        QCOMPARE(f.LBOperación->Caption(), QStringLiteral("1 x 7 = "));
        // The countdown starts at 10 for each operation.
        QCOMPARE(f.LBTiempo->Caption(), QStringLiteral("10/"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbDatos[4]));
        QVERIFY(f.Timer1->Enabled());
        QVERIFY(!f.Timer2->Enabled());

        // Right: a green patch; the same pair is drawn again, then 2 x 6.
        Operaciones({{1, 7}, {2, 6}});
        Responde(f, 7);
        QCOMPARE(f.TBResul->Text(), QStringLiteral("BIEN"));
        QCOMPARE(f.TBResul->BackColor(), kv::colors::Green);
        QCOMPARE(f.TBResul->ForeColor(), kv::colors::Green);
        QCOMPARE(f.LBOperación->Caption(), QStringLiteral("2 x 6 = "));
        QCOMPARE(f.TbDatos[4]->Text(), QString()); // Enter left nothing behind

        // Wrong: a red patch and a beep; its mirror 6 x 2 may come.
        Operaciones({{6, 2}});
        Responde(f, 13);
        QCOMPARE(f.TBResul->Text(), QStringLiteral("MAL"));
        QCOMPARE(f.TBResul->BackColor(), kv::colors::Red);
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(f.LBOperación->Caption(), QStringLiteral("6 x 2 = "));
        // 12 is right for 6 x 2, so this is the third operation answered, and 7 x 4 comes up.
        Operaciones({{7, 4}});
        Responde(f, 12);

        // Only counts 9, 5 and 1 are checked: red rises from 25 to 230 and green falls from 230 to
        // 26 as time runs out, while blue stays 0.
        const struct {
            int cuenta, rojo, verde;
        } colores[3] = {{9, 25, 230}, {5, 128, 128}, {1, 230, 26}};
        // Each call of Timer1_Timer lowers the count by one, and the caption shows the new count.
        for (int s = 9; s >= 1; --s) {
            f.Timer1_Timer();
            for (const auto& c : colores)
                if (c.cuenta == s) {
                    QCOMPARE(f.LBTiempo->Caption(), QStringLiteral("%1/").arg(s));
                    QCOMPARE(f.LBTiempo->BackColor(), kv::Rgb(c.rojo, c.verde, 0));
                }
        }
        // The tenth tick is a time-out: an error for 7 and 4, then two
        // operations are drawn and the second one stays.
        Operaciones({{3, 5}, {5, 3}});
        f.Timer1_Timer();
        QCOMPARE(seams->dialogs.beeps, 2);
        QCOMPARE(f.LBOperación->Caption(), QStringLiteral("5 x 3 = "));
        QCOMPARE(f.LBTiempo->Caption(), QStringLiteral("10/"));
        // The count goes back to 10 for the new operation, and Timer1 keeps running.
        QCOMPARE(int(f.Cuenta), 10);
        QVERIFY(f.Timer1->Enabled());
        // The time-out adds an error but not an operation: three were answered (1 x 7, 2 x 6, 6 x
        // 2), and the two errors are 2 x 6 and the time-out on 7 x 4.
        QCOMPARE(int(f.NumOperaciones), 3);
        QCOMPARE(int(f.NumErrores), 2);
        QCOMPARE(int(f.ErroresTiempo), 1);

        // "&Salir": the statistics with the timers off, then the window closes.
        bool relojesParados = false;
        // The hook runs while the message is shown, so it records the timers as they are at that
        // moment, before the window closes.
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) {
            relojesParados = !f.Timer1->Enabled() && !f.Timer2->Enabled();
        };
        f.Command1->Press();
        QVERIFY(relojesParados);
        QVERIFY(!f.IsLoaded());
        // A percentage is errors over the operations a number appeared in: 7 was in 1 x 7 and 7 x
        // 4 with one error, 50 %; 4 was only in 7 x 4, 100 %; 3 and 5, seen only in the unanswered
        // 5 x 3, get no percentage.
        const QString esperado = QString::fromUtf8(
            "Número de operaciones: 3. Número total de errores: 2.\r\n"
            "Errores cometidos al usar cada número y porcentaje: \r\n"
            "número 1: 0 errores. (0 %)\r\n"
            "número 2: 1 errores. (50 %)\r\n"
            "número 3: 0 errores.\r\n"
            "número 4: 1 errores. (100 %)\r\n"
            "número 5: 0 errores.\r\n"
            "número 6: 1 errores. (50 %)\r\n"
            "número 7: 1 errores. (50 %)\r\n"
            "número 8: 0 errores.\r\n"
            "número 9: 0 errores.\r\n"
            "número 10: 0 errores.\r\n"
            "Errores por tiempo: 1.");
        QCOMPARE(seams->dialogs.lastMessage(), esperado);
        QCOMPARE(seams->dialogs.messages.last().buttons, kv::mb::OKOnly);
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("kalvori3"));

        // Opened again: zero statistics and "Al pulsar Salir".
        Abre();
        QCOMPARE(int(f.NumOperaciones), 0);
        // Number 4 had one error in the previous run, so a zero here shows the counts are reset on
        // load.
        QCOMPARE(int(f.ErroresNumero[4]), 0);
        QCOMPARE(int(f.ModoFin), 0);
        QVERIFY(f.Option1[0]->Value());
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Empezar"));
    }

    void finPorOperaciones()
    {
        Form8& f = Abre();
        // With a limit of 10 operations, the window is expected to close on the ninth right
        // answer.
        Empieza(f, 2, QStringLiteral("10"));
        for (int k = 1; k <= 9; ++k) {
            QVERIFY(f.IsLoaded());
            // Producto is the right result of the operation on screen, so every answer counts as
            // right.
            Responde(f, f.Producto);
        }
        QVERIFY(!f.IsLoaded());
        QVERIFY(seams->dialogs.lastMessage().startsWith(QString::fromUtf8("Número de operaciones: 9. ")));
        // The ending inside Enter touches nothing more.
        QVERIFY(!f.Timer1 || !f.Timer1->Enabled());
    }

    void finPorErroresConTiempoAgotado()
    {
        Form8& f = Abre();
        Empieza(f, 3, QStringLiteral("3"));
        // Two wrong answers make two errors; the third comes from the time-out ten ticks later.
        Responde(f, 0);
        Responde(f, 0);
        for (int s = 0; s < 9; ++s)
            f.Timer1_Timer();
        QVERIFY(f.IsLoaded());
        f.Timer1_Timer(); // the third error
        QVERIFY(!f.IsLoaded());
        // The message counts only the two answered operations, while the time-out error shows in
        // the totals.
        QVERIFY(seams->dialogs.lastMessage().endsWith(QStringLiteral("Errores por tiempo: 1.")));
        QVERIFY(seams->dialogs.lastMessage().startsWith(
            QString::fromUtf8("Número de operaciones: 2. Número total de errores: 3.")));
        f.Timer1_Timer(); // a late call does nothing
        QVERIFY(!f.IsLoaded());
    }

    void finPorMinutos()
    {
        Form8& f = Abre();
        // A limit of 2 minutes ends after 120 calls of Timer2_Timer, with Progreso at 1 after 119.
        Empieza(f, 1, QStringLiteral("2"));
        QVERIFY(f.Timer2->Enabled());
        for (int s = 0; s < 119; ++s)
            f.Timer2_Timer();
        QCOMPARE(int(f.Progreso), 1);
        QVERIFY(f.IsLoaded());
        f.Timer2_Timer();
        QVERIFY(!f.IsLoaded());
    }

    void limitesRechazados_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("cuanto");
        // Zero, empty and negative limits are "pequeño"; 70 minutes and 40000 errors are "grande".
        QTest::newRow("0 operations") << 2 << "0" << QString::fromUtf8("pequeño");
        QTest::newRow("empty errors") << 3 << "" << QString::fromUtf8("pequeño");
        QTest::newRow("70 minutes") << 1 << "70" << "grande";
        QTest::newRow("40000 errors") << 3 << "40000" << "grande";
        QTest::newRow("-99999 minutes") << 1 << "-99999" << QString::fromUtf8("pequeño");
    }
    void limitesRechazados()
    {
        QFETCH(int, modo);
        QFETCH(QString, limite);
        QFETCH(QString, cuanto);
        Form8& f = Abre();
        Empieza(f, modo, limite);
        // A rejected limit shows one exclamation message and nothing else.
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("Ha especificado un valor demasiado %1. La actividad "
                                                              "continuará hasta   que se pulse  el botón salir")
                                                   .arg(cuanto));
        QCOMPARE(seams->dialogs.messages.first().buttons, kv::mb::Exclamation);
        // A rejected limit falls back to option 0: ModoFin is 0 and Timer2 stays off.
        QCOMPARE(int(f.ModoFin), 0);
        QVERIFY(!f.Timer2->Enabled());
        // It runs until "&Salir": errors, operations and minutes go by.
        for (int k = 0; k < 5; ++k)
            Responde(f, 0);
        // Ten ticks add one error by time; with ModoFin 0, no count closes the window.
        for (int s = 0; s < 10; ++s)
            f.Timer1_Timer();
        QVERIFY(f.IsLoaded());
        f.Command1->Press();
        QVERIFY(!f.IsLoaded());
    }
};

QTEST_MAIN(TestTablasRapidas)
#include "test_tablasrapidas.moc"
