/*
 * Exercises the word-problem form Form4. Opening draws a problem type and template from queued
 * values. Hecho answers through tbRespuesta and Command1 and reads Text4, while Pon overwrites the
 * fields a generator fills, so an answer of known value can be judged. EjercicioActivo decides
 * whether a check adds to the counts in tbResultados. Command2[0] draws the next problem,
 * Command2[1] clears the boxes, and Command2[2] shows the solution and stops counting. The slots
 * check layout, counting, focus and selection, the F5 message, the type menu, and a long run of
 * generated problems.
 */
#include "common/core/numbers.h"
#include "common/exercise.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori6/app.h"
#include "kalvori6/core/unidades.h"
#include "kalvori6/problemas.h"

#include <QTest>

using kalvori6::App;
using kalvori6::Form4;
using kv::testing::RndPara;

class TestProblemas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestProblemas() : kv::testing::ProgramTest(App) {}

private:
    Form4& Abre()
    {
        auto& f = App().Get<Form4>();
        f.Show();
        return f;
    }
    QString Hecho(Form4& f, const QString& respuesta)
    {
        f.tbRespuesta->SetText(respuesta);
        f.Command1->Press();
        return f.Text4->Text();
    }
    // A problem of the given answer, as a generator would leave it.
    static void Pon(Form4& f, int magnitud, int unidad, double base, const QString& cuenta = {},
                    const QString& cosa = {})
    {
        // The answer is judged as RespuestaBase divided by the factor of UnidadRespuesta in
        // Magnitud, as focoYSeleccion computes it.
        f.Magnitud = std::int16_t(magnitud);
        f.UnidadRespuesta = std::int16_t(unidad);
        f.RespuestaBase = base;
        f.UnidadCuenta = cuenta;
        f.CosaContada = cosa;
    }

private slots:
    void arranque()
    {
        // Type Masa (2 of 0..4), then its template 1 and its data.
        seams->random.Push({RndPara(2, 5, 0), RndPara(1, 5, 1), RndPara(70, 50, 30), RndPara(60, 40, 30),
                            RndPara(5, 2, 5), RndPara(6, 2, 5), RndPara(6, 2, 5)});
        Form4& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Problemas"));
        QCOMPARE(f.WindowState(), kv::Maximized);
        // Seeded once, through kv::ProductSeed of the harness clock.
        QCOMPARE(seams->random.seeds, std::vector<double>{kv::ProductSeed(seams->clock.now.time())});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resuelve este problema"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Una piedra pesa 70 hectogramos, y una barra de hierro 6 kilogramos. "
                                                 "¿Cuántos kilogramos pesarán las dos  cosas juntas?"));
        QCOMPARE(f.lbRespuesta->Caption(), QStringLiteral(" kilogramos"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral(" kilogramos"));
        // UltimoEnunciado holds the template just used; corrida relies on it changing on every
        // draw.
        QCOMPARE(f.UltimoEnunciado, 1);
        // Before any check the counter text reads "Ejercicios:  0; Errores:  0", which is spaced
        // differently from the " : " form written after a check.
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.TbNotas->Text(), QStringLiteral("Realice aquí las operaciones\r\n"));
        QVERIFY(f.TbNotas->MultiLine());
        QVERIFY(f.Text2->MultiLine() && f.Text2->Locked());
        // Types 0–2 start active, matching the ticks of the type menu.
        QCOMPARE((std::array<bool, 5>{true, true, true, false, false}), f.TiposActivos);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.MnuOpcTipLis[i]->Checked(), i < 3);
        QVERIFY(f.EjercicioActivo);
        QCOMPARE(f.Command1->BackColor(), kv::ColorHecho);
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver solución"));
        QCOMPARE(f.Command2[2]->BackColor(), kv::ColorVerSolucion);
        QCOMPARE(kv::testing::TabOrder(f.Text2), (QStringList{"Text2", "tbRespuesta", "Command1", "Command2(0)",
                                                               "Command2(1)", "Command2(2)", "TbNotas"}));
    }

    void cuentas()
    {
        Form4& f = Abre();
        // Magnitud 0, unit 3 (metres, as the F5 row shows), with base 250, so the expected answer
        // is 250.
        Pon(f, 0, 3, 250);
        // A right answer counts every time: the exercise stays active.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Hecho(f, QStringLiteral("250")), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios : 3; Errores : 0"));
        // A wrong answer also clears the answer box.
        QCOMPARE(Hecho(f, QStringLiteral("25")), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.tbRespuesta->Text(), QString());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios : 4; Errores : 1"));
        // Enter in the answer box is "&Hecho", and the box gets no character.
        f.tbRespuesta->SetText(QStringLiteral("250"));
        // Enter acts as the check button and adds one exercise.
        kv::testing::PressKey(f.tbRespuesta, Qt::Key_Return);
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios : 5; Errores : 1"));
        QCOMPARE(f.tbRespuesta->Text(), QStringLiteral("250"));
        // After "&Ver solución" nothing counts, right or wrong.
        f.Command2[2]->Press();
        QCOMPARE(f.tbRespuesta->Text(), QStringLiteral("250"));
        QVERIFY(!f.EjercicioActivo);
        QCOMPARE(Hecho(f, QStringLiteral("250")), QStringLiteral("Respuesta correcta"));
        QCOMPARE(Hecho(f, QStringLiteral("x")), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios : 5; Errores : 1"));
        // "&Continuar" makes the next problem count again.
        f.Command2[0]->Press();
        QVERIFY(f.EjercicioActivo);
        Hecho(f, QStringLiteral("x"));
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios : 6; Errores : 2"));
    }

    void focoYSeleccion()
    {
        auto& f = App().Get<Form4>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        f.tbRespuesta->SetFocus();
        Hecho(f, QStringLiteral("no"));
        QVERIFY(f.tbRespuesta->HasFocus());
        QCOMPARE(f.Text4->SelLength(), f.Text4->Text().size());
        // Builds the right answer the way the form judges it: RespuestaBase divided by
        // FactorUnidad, written with kv::Str.
        Hecho(f, kv::Str(f.RespuestaBase / kalvori6::FactorUnidad(f.Magnitud, f.UnidadRespuesta)));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text4->SelLength(), f.Text4->Text().size());
        // After a correct answer, focus moves to the Continuar button.
        QVERIFY(f.Command2[0]->HasFocus());
        f.TbNotas->SetText(QStringLiteral("12 + 5"));
        // Continuar clears the verdict, notes and answer, focuses Text2 and selects its whole
        // statement.
        f.Command2[0]->Press();
        QVERIFY(f.Text2->HasFocus());
        QCOMPARE(f.Text2->SelStart(), 0);
        QCOMPARE(f.Text2->SelLength(), f.Text2->Text().size());
        QVERIFY(f.Text4->Text().isEmpty() && f.TbNotas->Text().isEmpty() && f.tbRespuesta->Text().isEmpty());
        f.tbRespuesta->SetText(QStringLiteral("3"));
        f.TbNotas->SetText(QStringLiteral("3 x 4"));
        // Command2[1] clears the notes and the answer.
        f.Command2[1]->Press();
        QVERIFY(f.TbNotas->Text().isEmpty() && f.tbRespuesta->Text().isEmpty());
        // Ver solución puts focus in the answer box.
        f.Command2[2]->Press();
        QVERIFY(f.tbRespuesta->HasFocus());
    }

    void f5_data()
    {
        QTest::addColumn<int>("magnitud");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<double>("base");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("cosa");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("mensaje");
        // A unit name gives two spaces. A UnidadCuenta gains an s ("cartele" becomes "carteles"),
        // and a CosaContada is used as it stands.
        QTest::newRow("metros") << 0 << 3 << 250.0 << "" << "" << 0 << "250  metros. ";
        QTest::newRow("carteles, con mayúsculas") << 0 << 8 << 7.0 << "cartele" << "" << int(Qt::ShiftModifier)
                                                  << "7 carteles. ";
        QTest::newRow("botellas, con Ctrl") << 1 << 3 << 12.0 << "" << "botellas" << int(Qt::ControlModifier)
                                            << "12 botellas. ";
        // Magnitud 3, unit 4: 25000 / 100 gives 250 decámetros cuadrados.
        QTest::newRow("superficie") << 3 << 4 << 25000.0 << "" << "" << 0 << "250  decámetros cuadrados. ";
    }
    void f5()
    {
        QFETCH(int, magnitud);
        QFETCH(int, unidad);
        QFETCH(double, base);
        QFETCH(QString, cuenta);
        QFETCH(QString, cosa);
        QFETCH(int, shift);
        QFETCH(QString, mensaje);
        auto& f = App().Get<Form4>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        f.tbRespuesta->SetFocus();
        Pon(f, magnitud, unidad, base, cuenta, cosa);
        // A check first, so the saved counter text can show that F5 adds nothing.
        Hecho(f, QStringLiteral("1"));
        const QString contadores = f.tbResultados->Text();
        // Any of the modifiers still gives exactly one OK-only message, titled with App().Title().
        kv::testing::PressKey(f.tbRespuesta, Qt::Key_F5, Qt::KeyboardModifiers(shift));
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QCOMPARE(seams->dialogs.lastMessage(), mensaje);
        QCOMPARE(seams->dialogs.messages.last().buttons, kv::mb::OKOnly);
        QCOMPARE(seams->dialogs.messages.last().title, App().Title());
        QCOMPARE(f.tbResultados->Text(), contadores);
        QVERIFY(f.EjercicioActivo);
    }

    void tipos()
    {
        Form4& f = Abre();
        const QString problema = f.Text2->Text();
        for (int i : {0, 1, 2})
            f.MnuOpcTipLis[i]->Press();
        // Masa is the last one checked and stays so.
        QVERIFY(!f.MnuOpcTipLis[0]->Checked() && !f.MnuOpcTipLis[1]->Checked());
        QVERIFY(f.MnuOpcTipLis[2]->Checked());
        QCOMPARE((std::array<bool, 5>{false, false, true, false, false}), f.TiposActivos);
        // The change applies from the next "&Continuar".
        QCOMPARE(f.Text2->Text(), problema);
        // Ticking 4 and then unticking 2 leaves only type 4, so every Continuar draws Magnitud 4.
        f.MnuOpcTipLis[4]->Press();
        f.MnuOpcTipLis[2]->Press();
        for (int i = 0; i < 20; ++i) {
            f.Command2[0]->Press();
            QCOMPARE(f.Magnitud, 4);
        }
    }

    // Many problems of every type: each "&Ver solución" text is judged
    // right, and two problems in a row never share a template number, not
    // even across a close and a reopen of the window.
    void corrida()
    {
        Form4& f = Abre();
        // Ticks types 3 and 4, so all five types are active.
        for (int i : {3, 4})
            f.MnuOpcTipLis[i]->Press();
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            for (int i = 0; i < 500; ++i) {
                const std::int16_t antes = f.UltimoEnunciado;
                f.Command2[0]->Press();
                QVERIFY(f.UltimoEnunciado != antes);
                // The solution text is sent straight back. On failure, the statement and the
                // solution are printed.
                f.Command2[2]->Press();
                const QString solucion = f.tbRespuesta->Text();
                f.Command1->Press();
                QVERIFY2(f.Text4->Text() == QStringLiteral("Respuesta correcta"),
                         qPrintable(f.Text2->Text() + " | " + solucion));
            }
            const std::int16_t antes = f.UltimoEnunciado;
            // Unload and Show restart the counters at zero, and the loop presses types 3 and 4
            // again after each reopen.
            QVERIFY(f.Unload());
            f.Show();
            QVERIFY(f.UltimoEnunciado != antes);
            QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
            for (int i : {3, 4})
                f.MnuOpcTipLis[i]->Press();
        }
    }

    void cercaDeLaSolucion()
    {
        Form4& f = Abre();
        // The merry-go-round: 8 turns of 25 seconds, in minutes.
        Pon(f, 4, 1, 8 * 25.0 / 3600);
        QCOMPARE(Hecho(f, QStringLiteral("3,3333333")), QStringLiteral("Respuesta incorrecta"));
        QCOMPARE(Hecho(f, QStringLiteral("3,33333333")), QStringLiteral("Respuesta correcta"));
        Pon(f, 0, 3, 1000.5);
        // Dots group thousands and the comma marks decimals, so 1.000,5 is 1000.5.
        QCOMPARE(Hecho(f, QStringLiteral("1.000,5")), QStringLiteral("Respuesta correcta"));
    }
};

QTEST_MAIN(TestProblemas)
#include "test_problemas.moc"
