/*
 * Tests the measure-conversion form Form3. Three menu lists choose what to practise
 * (MnuOpcTraLis), full names or abbreviations (MnuOpcTexLis), and the largest step between units
 * (MnuOpcDifLis). Each exercise shows a quantity in Text2 and the target unit in Label2. Veredicto
 * types into Text3, presses Command1 and reads Text4, while Text5 keeps the counts of exercises
 * and errors. Random values are queued before the press that consumes them, and PoolEnOrden is
 * queued first wherever the unit order matters.
 */
#include "common/core/numbers.h"
#include "common/testing/programtest.h"
#include "kalvori6/app.h"
#include "kalvori6/conversionmedidas.h"
#include "kalvori6/menuprincipal.h"

#include <QTest>
#include <set>

using kalvori6::App;
using kalvori6::Form3;

class TestConversionMedidas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestConversionMedidas() : kv::testing::ProgramTest(App) {}

private:
    Form3& Abre()
    {
        auto& f = App().Get<Form3>();
        f.Show();
        return f;
    }
    // A pool rebuilt with its order kept: 5000 draws that swap the same pair.
    void PoolEnOrden()
    {
        for (int i = 0; i < 5000; ++i)
            seams->random.Push(0.0);
    }
    QString Veredicto(Form3& f, const QString& respuesta)
    {
        // The verdict is read from Text4 and the counts from Text5, so callers can check either.
        f.Text3->SetText(respuesta);
        f.Command1->Press();
        return f.Text4->Text();
    }

private slots:
    void tiempoDeMayorAMenor()
    {
        Form3& f = Abre();
        for (int i : {0, 1, 2})
            f.MnuOpcTraLis[i]->Press();
        PoolEnOrden();
        // semana (the last but one of 40..45); d = 2 down; n = 3.
        seams->random.Push({0.4, 0.1, 0.25});
        // Pressing item 4 (Tiempo) also draws an exercise at once, consuming the queued values. 3
        // semanas in hours is 3 × 7 × 24 = 504.
        f.MnuOpcTraLis[4]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("3semanas"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Unidad:horas"));
        QCOMPARE(f.ValorEsperado, 504.0);
        QCOMPARE(Veredicto(f, QStringLiteral("504")), QStringLiteral("Respuesta correcta"));
        // Abbreviations: the same draw written short.
        seams->random.Push({0.4, 0.9, 0.0});
        // Item 1 of the text list switches to abbreviations and draws again, so both the quantity
        // and the label change form.
        f.MnuOpcTexLis[1]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("1mes(28d)"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Unidad:día"));
    }

    void diferenciaUnoDelMilimetro()
    {
        Form3& f = Abre();
        // Item 0 sets DiferenciaMaxima to 1, so source and target units are at most one step
        // apart.
        f.MnuOpcDifLis[0]->Press();
        QCOMPARE(f.DiferenciaMaxima, 1);
        for (int i : {1, 2, 0})
            f.MnuOpcTraLis[i]->Press();
        PoolEnOrden();
        seams->random.Push({0.0, 0.1, 0.0}); // hectómetro, one step down
        f.MnuOpcTraLis[0]->Press();
        // Each press of Command2[0] draws a new exercise from the same queued values. After these
        // four presses the next exercise starts from milímetro.
        for (int i = 0; i < 4; ++i) {
            seams->random.Push({0.0, 0.1, 0.0});
            f.Command2[0]->Press();
        }
        // milímetro: the step down is drawn again until the step up comes.
        seams->random.Push({0.0, 0.1, 0.0, 0.2, 0.0, 0.9, 0.75});
        f.Command2[0]->Press();
        // 7 milímetros one step up is centímetros, so the solution shown is 0,7.
        QCOMPARE(f.Text2->Text(), QStringLiteral("7milímetros"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Unidad:centímetros"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("0,7"));
    }

    void juicio_data()
    {
        QTest::addColumn<double>("esperado");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        // An answer of 0 is accepted for a tiny expected value such as 9e-10.
        QTest::newRow("9 mm2 en hm2") << 9e-10 << "0" << true;
        QTest::newRow("nueve millones") << 9e6 << "9000000" << true;
        // Dots group thousands, so 9.000.000 is nine million, and 0.5 is not taken as a half.
        QTest::newRow("agrupado") << 9e6 << "9.000.000" << true;
        QTest::newRow("exponente") << 1e-12 << "1E-12" << true;
        QTest::newRow("medio") << 0.5 << "0,5" << true;
        QTest::newRow("punto de miles") << 0.5 << "0.5" << false;
        // 1e400 overflows a double and is judged wrong rather than matched.
        QTest::newRow("desborda") << 9e6 << "1e400" << false;
    }
    void juicio()
    {
        QFETCH(double, esperado);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        Form3& f = Abre();
        // Sets the expected value directly instead of drawing an exercise.
        f.ValorEsperado = esperado;
        QCOMPARE(Veredicto(f, respuesta), correcta ? QStringLiteral("Respuesta correcta") : QStringLiteral("Respuesta incorrecta"));
    }

    void verSolucionSeJuzgaBien()
    {
        Form3& f = Abre();
        // For large, tiny, integer and fractional values, Command2[2] writes kv::Str of the
        // expected value into Text3, and Command1 must accept that same text.
        for (double v : {9e6, 1e-12, 504.0, 0.001}) {
            f.ValorEsperado = v;
            f.Command2[2]->Press();
            QCOMPARE(f.Text3->Text(), kv::Str(v));
            f.Command1->Press();
            QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta correcta"));
        }
    }

    void cuentas()
    {
        Form3& f = Abre();
        // A wrong answer, a wrong answer sent with Enter, and the right one give 3 exercises and 2
        // errors, so Enter checks too.
        Veredicto(f, QStringLiteral("x"));
        f.Text3->SetText(QStringLiteral("x"));
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        Veredicto(f, kv::Str(f.ValorEsperado));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 3; Errores : 2"));
        // After a new exercise and its shown solution, a wrong answer changes neither count.
        f.Command2[0]->Press();
        f.Command2[2]->Press();
        Veredicto(f, QStringLiteral("x"));
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 3; Errores : 2"));
    }

    void controlAEnLaRespuesta()
    {
        Form3& f = Abre();
        f.window()->activateWindow();
        // Keys sent through the window system reach the shortcuts only while the window is active.
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        f.Text3->SetFocus();
        QVERIFY(f.MnuOpcTraLis[1]->Checked());
        // Through the window system, as a key the pupil presses, so that the
        // shortcuts are looked up.
        QTest::keyClick(f.window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A reaches item 1's shortcut even with focus in the answer box, and unticks it.
        QVERIFY(!f.MnuOpcTraLis[1]->Checked());
    }

    void arranque()
    {
        Form3& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Conversión de medidas"));
        QCOMPARE(f.MnuOpcDifLis[5]->Caption(), QStringLiteral("&6"));
        // Item 2, captioned &3, is ticked by design, and DiferenciaMaxima is 3 to match.
        QVERIFY(f.MnuOpcDifLis[2]->Checked());
        QCOMPARE(f.DiferenciaMaxima, 3);
        QVERIFY(!f.MnuOpcTraLis[4]->Checked());
        // Opening already draws an exercise.
        QVERIFY(!f.Text2->Text().isEmpty());
    }

    // Whatever was chosen before the window closed, it opens again with the
    // design's ticks, the ones the pupil sees are the lists' own, and the
    // exercise runs with the values they show.
    void reabiertaMarcaLoQueRige_data()
    {
        QTest::addColumn<int>("lista"); // 0 Trabajar, 1 Texto de unidades, 2 Diferencia máxima
        QTest::addColumn<int>("indice");
        QTest::newRow("con Tiempo") << 0 << 4;
        QTest::newRow("sin Longitud") << 0 << 0;
        QTest::newRow("abreviaturas") << 1 << 1;
        QTest::newRow("diferencia 6") << 2 << 5;
        QTest::newRow("diferencia 1") << 2 << 0;
    }
    void reabiertaMarcaLoQueRige()
    {
        QFETCH(int, lista);
        QFETCH(int, indice);
        auto& menu = App().Get<kalvori6::Form1>();
        menu.Show();
        // Command1[1] of the main menu opens Form3.
        menu.Command1[1]->Press();
        Form3& f = App().Get<Form3>();
        kv::MenuArray* listas[] = {&f.MnuOpcTraLis, &f.MnuOpcTexLis, &f.MnuOpcDifLis};
        (*listas[lista])[indice]->Press();
        // MnuOpcSal unloads the form; the second press loads it again.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        menu.Command1[1]->Press();
        QVERIFY(f.IsLoaded());

        // The design's ticks are items 0–2 of the work list, full names, and a difference of 3.
        const struct {
            kv::MenuItem* padre;
            const kv::MenuArray& lista;
            QList<bool> marcas;
        } menus[] = {
            {f.MnuOpcTra, f.MnuOpcTraLis, {true, true, true, false, false}},
            {f.MnuOpcTex, f.MnuOpcTexLis, {true, false}},
            {f.MnuOpcDif, f.MnuOpcDifLis, {false, false, true, false, false, false}},
        };
        for (const auto& m : menus) {
            // Both the ticks the menu displays and the lists' own flags must match.
            QCOMPARE(kv::testing::VisibleTicks(m.padre), m.marcas);
            QCOMPARE(kv::testing::Ticks(m.lista), m.marcas);
        }
        QCOMPARE(f.DiferenciaMaxima, 3);
        // The unit codes in ListaUnidades must cover exactly magnitudes 0, 1 and 2, the three
        // ticked items.
        std::set<int> magnitudes;
        for (std::int16_t codigo : f.ListaUnidades.Codigos())
            magnitudes.insert(kalvori6::MagnitudDe(codigo));
        QCOMPARE(magnitudes, (std::set<int>{0, 1, 2}));
        QStringList destinos;
        // Label2 must be a plural full unit name of one of those magnitudes, at any of the scales
        // t = 0..6.
        for (int m : magnitudes)
            for (int t = 0; t <= 6; ++t)
                destinos << QStringLiteral("Unidad:")
                                + kalvori6::PluralUnidad(kalvori6::NombreUnidad(m, kalvori6::NombreCompleto, t), 2);
        QVERIFY2(destinos.contains(f.Label2->Caption()), qPrintable(f.Label2->Caption()));
    }
};

QTEST_MAIN(TestConversionMedidas)
#include "test_conversionmedidas.moc"
