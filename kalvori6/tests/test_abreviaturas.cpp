/*
 * Tests the abbreviations window (Form2) through the ProgramTest harness, whose seams record
 * message boxes, beeps and modal windows instead of showing them. Each slot opens the window,
 * either with Abre or through the main menu's first button. It then drives the window by pressing
 * buttons, menu items and keys, and checks the boxes, the counts, the menu ticks and the focus.
 * Each slot with a _data partner runs once per row that the partner adds.
 */
#include "common/testing/programtest.h"
#include "kalvori6/abreviaturas.h"
#include "kalvori6/app.h"
#include "kalvori6/menuprincipal.h"

#include <QTest>
#include <set>

using kalvori6::App;
using kalvori6::Form2;

class TestAbreviaturas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestAbreviaturas() : kv::testing::ProgramTest(App) {}

private:
    // Shows the program's single Form2 and hands back that same instance, so a slot reads and sets
    // the window's members directly.
    Form2& Abre()
    {
        auto& f = App().Get<Form2>();
        f.Show();
        return f;
    }

private slots:
    void aceptacion_data()
    {
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        // Together these rows give the answer rule: case, accents, outer blanks and one final dot
        // are ignored. An inner dot, a doubled blank or a superscript digit make an answer wrong,
        // and "gr" in any case counts for "g".
        QTest::newRow("sin acento") << "milímetro" << "milimetro" << true;
        QTest::newRow("mayúsculas") << "milímetro" << "MILÍMETRO" << true;
        QTest::newRow("blancos") << "milímetro" << " Milímetro " << true;
        QTest::newRow("punto final") << "km" << "km." << true;
        QTest::newRow("punto dentro") << "km" << "k.m" << false;
        QTest::newRow("dos blancos") << "metro cuadrado" << "metro  cuadrado" << false;
        QTest::newRow("superíndice") << "m2" << "m²" << false;
        QTest::newRow("gr") << "g" << "gr" << true;
        QTest::newRow("GR") << "g" << "GR" << true;
    }
    void aceptacion()
    {
        QFETCH(QString, esperada);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        Form2& f = Abre();
        f.RespuestaEsperada = esperada;
        f.Text3->SetText(respuesta);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), correcta ? QStringLiteral("Respuesta correcta") : QStringLiteral("Respuesta incorrecta"));
        // When the expected answer is "g", Command2[2] must write "gr" into the answer box, not
        // the "g" that RespuestaEsperada holds.
        if (esperada == QStringLiteral("g")) {
            f.Command2[2]->Press();
            QCOMPARE(f.Text3->Text(), QStringLiteral("gr"));
        }
    }

    void cuentaYFoco()
    {
        Form2& f = Abre();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 0; Errores : 0"));
        f.Text3->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QString());
        f.Text3->SetText(QStringLiteral("nada"));
        // Return in the answer box checks like Command1, so this second wrong try brings both
        // counts to 2.
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 2; Errores : 2"));
        f.Text3->SetText(f.RespuestaEsperada);
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 3; Errores : 2"));
        // A right answer moves the focus to Command2[0], so the pupil can go on at once.
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        // After a new question and Command2[2], neither the right check nor the wrong one that
        // follows moves the counts from 3 and 2.
        f.Command2[0]->Press();
        f.Command2[2]->Press();
        f.Command1->Press();
        f.Text3->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 3; Errores : 2"));
    }

    void arranque()
    {
        Form2& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Abreviaturas"));
        QVERIFY(f.MnuOpcTraLis[0]->Checked() && f.MnuOpcTraLis[1]->Checked() && f.MnuOpcTraLis[2]->Checked());
        QVERIFY(!f.MnuOpcTraLis[3]->Checked());
        QCOMPARE(f.MnuOpcTraLis[3]->Caption(), QStringLiteral("&Superficie"));
        QVERIFY(!f.Text2->Text().isEmpty());
        QCOMPARE(f.ListaUnidades.Codigos().size(), 21u - 1);
    }

    void sinMagnitudes()
    {
        Form2& f = Abre();
        for (int i = 0; i < 3; ++i)
            f.MnuOpcTraLis[i]->Press();
        // The three presses untick every magnitude and give exactly one message in all.
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("Debe seleccionar al menos una de las magnitudes a trabajar"));
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori6"));
        const QString pregunta = f.Text2->Text(), esperada = f.RespuestaEsperada;
        // With no magnitude ticked, asking for a new question shows the message again and leaves
        // the old question and its expected answer in force.
        f.Command2[0]->Press();
        QCOMPARE(seams->dialogs.messages.size(), 2);
        QCOMPARE(f.Text2->Text(), pregunta);
        f.Text3->SetText(esperada);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta correcta"));
    }

    void direccion()
    {
        Form2& f = Abre();
        f.MnuOpcDirLis[1]->Press();
        QVERIFY(!f.MnuOpcDirLis[0]->Checked() && f.MnuOpcDirLis[1]->Checked());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Introduzca el texto correspondiente a esta abreviatura"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("&Abreviatura"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("&Texto completo"));
        // In this direction the question is the abbreviation and the answer is the full name, so
        // the expected answer is the longer string.
        QVERIFY(f.RespuestaEsperada.size() > f.Text2->Text().size());
    }

    void teclaEnLaPregunta()
    {
        Form2& f = Abre();
        f.Text2->SetFocus();
        // A letter typed in the question box only beeps. It is not carried into the answer box,
        // but the focus moves there.
        kv::testing::PressKey(f.Text2, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3));
    }

    void reabiertaEmpiezaDeNuevo()
    {
        auto& menu = App().Get<kalvori6::Form1>();
        menu.Show();
        menu.Command1[0]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form2")});
        Form2& f = App().Get<Form2>();
        f.Text3->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        // A wrong check and an extra ticked magnitude are left behind on purpose, so the reopened
        // window must show that neither survived the unload.
        f.MnuOpcTraLis[3]->Press();
        f.Unload();
        menu.Command1[0]->Press();
        Form2& g = App().Get<Form2>();
        QCOMPARE(g.Text5->Text(), QStringLiteral("Ejercicios : 0; Errores : 0"));
        QCOMPARE(g.Contador.NumEjercicios(), 0);
        QVERIFY(!g.MnuOpcTraLis[3]->Checked());
        QVERIFY(!g.Text2->Text().isEmpty());
    }

    // Whatever was chosen before the window closed, it opens again with the
    // design's ticks, the ones the pupil sees are the lists' own, and the
    // exercise runs with the values they show.
    void reabiertaMarcaLoQueRige_data()
    {
        QTest::addColumn<int>("lista"); // 0 Trabajar, 1 Dirección
        QTest::addColumn<int>("indice");
        QTest::newRow("con Superficie") << 0 << 3;
        QTest::newRow("sin Longitud") << 0 << 0;
        QTest::newRow("de abreviatura a nombre") << 1 << 1;
    }
    void reabiertaMarcaLoQueRige()
    {
        QFETCH(int, lista);
        QFETCH(int, indice);
        auto& menu = App().Get<kalvori6::Form1>();
        menu.Show();
        menu.Command1[0]->Press();
        Form2& f = App().Get<Form2>();
        kv::MenuArray* listas[] = {&f.MnuOpcTraLis, &f.MnuOpcDirLis};
        (*listas[lista])[indice]->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        menu.Command1[0]->Press();
        QVERIFY(f.IsLoaded());

        // Each menu's design ticks are checked twice: as the pupil sees them under the parent
        // item, and as the list itself holds them.
        const struct {
            kv::MenuItem* padre;
            const kv::MenuArray& lista;
            QList<bool> marcas;
        } menus[] = {
            {f.MnuOpcTra, f.MnuOpcTraLis, {true, true, true, false}},
            {f.MnuOpcDir, f.MnuOpcDirLis, {true, false}},
        };
        for (const auto& m : menus) {
            QCOMPARE(kv::testing::VisibleTicks(m.padre), m.marcas);
            QCOMPARE(kv::testing::Ticks(m.lista), m.marcas);
        }
        // The codes of the running exercise must cover exactly magnitudes 0, 1 and 2. This shows
        // the ticks shown are also the ones in force.
        std::set<int> magnitudes;
        for (std::int16_t codigo : f.ListaUnidades.Codigos())
            magnitudes.insert(kalvori6::MagnitudDe(codigo));
        QCOMPARE(magnitudes, (std::set<int>{0, 1, 2}));
        QVERIFY(f.PideAbreviatura);
        QCOMPARE(f.Label2->Caption(), QStringLiteral("&Abreviatura"));
    }

    // A label's access key takes the focus to the box under it, wherever the
    // focus was, and the letters typed next go into that box.
    void teclaDeEtiqueta_data()
    {
        QTest::addColumn<int>("direccion");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("respuesta"); // the answer box, or the question box
        QTest::newRow("Abreviatura") << 0 << int(Qt::Key_A) << true;
        QTest::newRow("Texto completo, pregunta") << 0 << int(Qt::Key_T) << false;
        QTest::newRow("Texto completo, respuesta") << 1 << int(Qt::Key_T) << true;
        QTest::newRow("Abreviatura, pregunta") << 1 << int(Qt::Key_A) << false;
    }
    void teclaDeEtiqueta()
    {
        QFETCH(int, direccion);
        QFETCH(int, tecla);
        QFETCH(bool, respuesta);
        Form2& f = Abre();
        // Choosing the direction writes both captions with their keys.
        f.MnuOpcDirLis[direccion]->Press();
        // From each of four starting controls the same Alt key must land on the same box.
        // Direction 0 sends A to the answer box and T to the question box, and direction 1 swaps
        // them.
        for (kv::Control* desde : std::initializer_list<kv::Control*>{f.Command1, f.Text2, f.Text3, f.Command2[2]}) {
            desde->SetFocus();
            kv::testing::PressKey(desde, Qt::Key(tecla), Qt::AltModifier);
            kv::Control* caja = respuesta ? static_cast<kv::Control*>(f.Text3) : f.Text2;
            QCOMPARE(f.ActiveControl(), caja);
        }
        // Only the answer box is typed into here; typing in the question box is covered by
        // teclaEnLaPregunta.
        if (!respuesta)
            return;
        f.Text3->SetText(QString());
        // The key goes to whichever control holds the focus, so a "k" reaching Text3 with no beep
        // shows that the focus really moved there.
        kv::testing::PressKey(f.ActiveControl(), Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("k"));
        QCOMPARE(seams->dialogs.beeps, 0);
    }
};

// QTEST_MAIN builds the main function that runs every slot, and the .moc include supplies the
// meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(TestAbreviaturas)
#include "test_abreviaturas.moc"
