// "D&escomposición en factores primos" (Form6): the design, the ladder typed
// over its template, the checks and their counting, the solution and the
// options.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/descomposicion.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

using kalvori4::App;
using kalvori4::Form6;
using kv::testing::PressKey;
using kv::testing::RndPara;

namespace {
// A ladder of the rows given, each ended by CR LF, then the template rows.
QString Escalera(const QStringList& filas)
{
    QString t;
    for (const QString& f : filas)
        t += f + QStringLiteral("\r\n");
    for (qsizetype i = filas.size(); i < kalvori4::FilasEscalera; ++i)
        t += kalvori4::FilaPlantilla() + QStringLiteral("\r\n");
    return t;
}

const QStringList k60Bien = {"   60|2", "   30|2", "   15|3", "    5|5"};
const QStringList k60Mal = {"   60|2", "   30|2", "   15|3"};
} // namespace

class TestForm6 : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestForm6() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Opens the window with the number `valor` drawn at load.
    Form6& Abre(int valor = 60)
    {
        seams->random.Push(RndPara(valor, 100, 1));
        Form6& f = App().Get<Form6>();
        kv::testing::ShowAndActivate(f);
        return f;
    }

    static void Comprueba(Form6& f, const QStringList& filas)
    {
        f.TbDesco->SetText(Escalera(filas));
        f.Command1->Press();
    }

private slots:
    void design()
    {
        Form6& f = Abre(37);
        QCOMPARE(f.Caption(), QStringLiteral("DESCOMPOSICIÓN EN FACTORES PRIMOS"));
        QCOMPARE(f.TBInstruc->Text(), QStringLiteral("Realiza la descomposición en factores primos"));
        QCOMPARE(f.LbFactores->Caption(), QStringLiteral("Factores primos"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.Command2[0]->Caption(), QStringLiteral("&Continuar"));
        QCOMPARE(f.Command2[1]->Caption(), QStringLiteral("&Borrar"));
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver solución"));
        QCOMPARE(f.Command1->BackColor(), kv::OleColor(65535));
        QCOMPARE(f.Command2[0]->BackColor(), kv::OleColor(0xFFFF00));
        QCOMPARE(f.Command2[1]->BackColor(), kv::OleColor(65280));
        QCOMPARE(f.Command2[2]->BackColor(), kv::OleColor(255));
        // The bars stand in one column: the ladder and the number in the
        // fixed-width stand-in for Courier New.
        const QString mono = kv::FontFamilyFor(QStringLiteral("Courier New"));
        QCOMPARE(f.TbDesco->focusWidget()->font().family(), mono);
        QCOMPARE(f.TbDesco->focusWidget()->font().pointSizeF(), 15.75);
        QCOMPARE(f.TbValor->focusWidget()->font().pointSizeF(), 14.25);
        QCOMPARE(f.TbDesco->Text(), QStringLiteral("     |    \r\n").repeated(15));
        QCOMPARE(f.TbValor->Text(), QStringLiteral("37"));
        QCOMPARE(f.Valor, 37);
        QCOMPARE(f.IndiceValor, 2);
        QCOMPARE(seams->random.seeds, std::vector<double>{10 * 3600 + 20 * 60 + 30});
        QCOMPARE(f.Primos().size(), std::size_t(168));

        QCOMPARE(f.MnuOpc->Caption(), QStringLiteral("&Opciones"));
        QCOMPARE(f.MnuOpcVal->Caption(), QStringLiteral("&Valores"));
        const QStringList valores = {"&Hasta 10", "&Hasta 20", "&Hasta 100", "&Hasta 1000"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.MnuOpcValLis[i]->Caption(), valores[i]);
            QCOMPARE(f.MnuOpcValLis[i]->Checked(), i == 2);
        }
        QCOMPARE(f.MnuOpcInt->Caption(), QStringLiteral("&Introducir valor..."));
        QCOMPARE(f.MnuOpcInt->action()->shortcut(), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt F4)"));

        QCOMPARE(kv::testing::TabOrder(f.TBInstruc),
                 (QStringList{"TBInstruc", "TbValor", "TbDesco", "TbFactores", "Command1", "Text1", "Command2(0)",
                              "Command2(1)", "Command2(2)", "TBResultados"}));
    }

    // Keys as the pupil types them over the template.
    void tecleoEnLaEscalera()
    {
        Form6& f = Abre();
        f.TbDesco->SetFocus();
        f.TbDesco->SetSelStart(0);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("   60"));
        QCOMPARE(f.TbDesco->SelStart(), 5);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("7")); // over the bar
        QCOMPARE(seams->dialogs.beeps, 1);
        f.TbDesco->SetSelStart(6);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("2"));
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("   60|2   \r\n     |    \r\n")));
        QCOMPARE(f.TbDesco->Text().size(), 15 * 12);

        // Backspace right of the bar and Delete left of it beep.
        f.TbDesco->SetSelStart(6);
        PressKey(f.TbDesco, Qt::Key_Backspace);
        f.TbDesco->SetSelStart(5);
        PressKey(f.TbDesco, Qt::Key_Delete);
        QCOMPARE(seams->dialogs.beeps, 3);
        // Delete blanks the character right of the caret, which stays.
        f.TbDesco->SetSelStart(4);
        PressKey(f.TbDesco, Qt::Key_Delete);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("   6 |2")));
        QCOMPARE(f.TbDesco->SelStart(), 4);
        // Backspace blanks the character left of the caret and moves onto it.
        PressKey(f.TbDesco, Qt::Key_Backspace);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("     |2")));
        QCOMPARE(f.TbDesco->SelStart(), 3);
        // Word deletion is refused.
        f.TbDesco->SetSelStart(7);
        PressKey(f.TbDesco, Qt::Key_Backspace, Qt::ControlModifier);
        PressKey(f.TbDesco, Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("     |2   \r\n")));
        QCOMPARE(f.TbDesco->Text().size(), 15 * 12);
        // Cut and undo change nothing.
        f.TbDesco->SetSelStart(0);
        f.TbDesco->SetSelLength(12);
        PressKey(f.TbDesco, Qt::Key_X, Qt::ControlModifier);
        PressKey(f.TbDesco, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("     |2   \r\n")));
        // "=" replaces a bar.
        f.TbDesco->SetSelStart(5);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("="));
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("     =2")));
        QCOMPARE(seams->dialogs.beeps, 3);
    }

    // The edit menu's entries that would take text out of the ladder, or
    // bring an earlier ladder back, go as their keys go, through the
    // ladder's key rules: "Cortar" and "Deshacer" leave the ladder as it was
    // (the ladder refuses Ctrl+X and Ctrl+Z); "Eliminar" does what Delete
    // does there: nothing on a bar, a blank for the first character
    // selected elsewhere. The ladder never loses a cell.
    void menuDeEdicionEnLaEscalera_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("fila"); // the first row afterwards
        QTest::newRow("Cortar") << "Cor&tar" << 3 << "   60|2   ";
        QTest::newRow("Deshacer") << "&Deshacer" << 3 << "   60|2   ";
        QTest::newRow("Eliminar desde la barra") << "&Eliminar" << 5 << "   60|2   ";
        QTest::newRow("Eliminar desde una cifra") << "&Eliminar" << 3 << "    0|2   ";
    }
    void menuDeEdicionEnLaEscalera()
    {
        QFETCH(QString, entrada);
        QFETCH(int, desde);
        QFETCH(QString, fila);
        Form6& f = Abre();
        f.TbDesco->SetFocus();
        f.TbDesco->SetSelStart(0);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("   60"));
        f.TbDesco->SetSelStart(6);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("2"));
        QCOMPARE(f.TbDesco->Text(), Escalera({"   60|2   "}));
        f.TbDesco->SetSelStart(desde);
        f.TbDesco->SetSelLength(2);
        QVERIFY(kv::testing::ChooseFromEditMenu(f.TbDesco, entrada));
        QCOMPARE(f.TbDesco->Text(), Escalera({fila}));
    }

    // The ladder holds more rows than it shows: a key typed on a low row
    // keeps the caret in view.
    void elCaretSigueALaVista()
    {
        Form6& f = Abre();
        f.TbDesco->SetFocus();
        f.TbDesco->SetSelStart(14 * 12 + 2);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("7"));
        auto* caja = qobject_cast<QPlainTextEdit*>(f.TbDesco->focusWidget());
        QVERIFY(caja);
        QVERIFY(caja->viewport()->rect().contains(caja->cursorRect()));
        QVERIFY(f.TbDesco->Text().endsWith(QStringLiteral("  7  |    \r\n")));
    }

    // With a selection a key overwrites one character at its start; Enter
    // breaks the row; a paste is written through the same rules, in silence,
    // its line break as a blank.
    void seleccionEnterYPegado()
    {
        Form6& f = Abre();
        f.TbDesco->SetFocus();
        f.TbDesco->SetSelStart(3);
        f.TbDesco->SetSelLength(8);
        kv::testing::TypeText(f.TbDesco, QStringLiteral("6"));
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("   6 |    \r\n")));
        QCOMPARE(f.TbDesco->SelStart(), 4);
        QCOMPARE(f.TbDesco->SelLength(), 0);

        f.TbDesco->SetSelStart(7);
        PressKey(f.TbDesco, Qt::Key_Return);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("   6 | \r\n  \r\n")));

        QApplication::clipboard()->setText(QStringLiteral("0|9\r\n"));
        f.TbDesco->SetText(Escalera({}));
        f.TbDesco->SetSelStart(4);
        // Ctrl+V as the system sends it, with its control character.
        PressKey(f.TbDesco, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        // "0" over a blank, "|" over the bar is left out, then "9" and the
        // line break meet the bar too.
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("    0|    \r\n")));
        QCOMPARE(seams->dialogs.beeps, 0);
        // Shift+Insert pastes the same way, and so does Ctrl+V without its
        // character (as some key events come): never the editor's own paste.
        QApplication::clipboard()->setText(QStringLiteral("0"));
        f.TbDesco->SetSelStart(6);
        PressKey(f.TbDesco, Qt::Key_Insert, Qt::ShiftModifier);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("    0|0   \r\n")));
        PressKey(f.TbDesco, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.TbDesco->Text().startsWith(QStringLiteral("    0|00  \r\n")));
        QCOMPARE(f.TbDesco->Text().size(), 15 * 12);
    }

    // Wrong, wrong, right: every wrong check counts while the exercise is
    // active, and the verdict toggles its leading blank.
    void secuenciaDeComprobaciones()
    {
        Form6& f = Abre(60);
        // The verdict shows before the message box, the counters change after it.
        QStringList enPantalla;
        seams->dialogs.onMessage = [&](const kv::testing::Shown&) {
            enPantalla << f.Text1->Text() + u'|' + f.TBResultados->Text();
        };
        Comprueba(f, k60Mal);
        QCOMPARE(enPantalla, QStringList{"Resultado incorrecto|Ejercicios:  0; Errores:  0"});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado incorrecto"));
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("El producto de los factores calculados (12 es distinto del valor inicial (60)"));
        QCOMPARE(seams->dialogs.messages.last().buttons, kv::mb::OKOnly);
        QCOMPARE(seams->dialogs.messages.last().title, App().Title());
        QCOMPARE(f.TbFactores->Text(), QStringLiteral("2 * 2 * 3"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));

        Comprueba(f, {"   60|4", "   15|15"});
        QCOMPARE(f.Text1->Text(), QStringLiteral(" Resultado incorrecto"));
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("Los factores primos obtenidos por usted son diferentes a los que corresponden a la "
                                "cantidad utilizada.\r\nValores calculados : 4, 15\r\nValores correctos: 2, 2, 3, 5"));
        QCOMPARE(enPantalla.last(), QStringLiteral(" Resultado incorrecto|Ejercicios:  1; Errores:  1"));
        QCOMPARE(f.FactoresCalculados[0], 4.0);
        QCOMPARE(f.Factores[3], 5.0);

        Comprueba(f, {"   60|5", "   12|3", "    4|2", "    2|2", "    1|"});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(seams->dialogs.messages.size(), 2);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
        QCOMPARE(f.TbFactores->Text(), QStringLiteral("5 * 3 * 2 * 2"));
        QCOMPARE(f.FactoresCalculados[0], 2.0);
        QCOMPARE(f.FactoresCalculados[3], 5.0);
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));

        // A second right check counts nothing; the verdict toggles.
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral(" Resultado correcto"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));
    }

    void verSolucionNoCuenta()
    {
        Form6& f = Abre(60);
        f.Command2[2]->Press();
        QCOMPARE(f.TbDesco->Text(),
                 QStringLiteral("   60|2   \r\n   30|2   \r\n   15|3   \r\n    5|5   \r\n    1|\r\n"));
        QCOMPARE(f.TbFactores->Text(), QStringLiteral("2 * 2 * 3 * 5"));
        QCOMPARE(f.TbFactores->SelLength(), 13);
        QVERIFY(!f.Contador.EjercicioActivo());
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
    }

    // A number beyond 16 bits is refused whole by "&Hecho" and "&Ver solución".
    void valorDemasiadoGrande_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("40000") << "40000";
        QTest::newRow("-32769") << "-32769";
        QTest::newRow("1e999") << "1e999";
    }
    void valorDemasiadoGrande()
    {
        QFETCH(QString, texto);
        Form6& f = Abre(60);
        f.TbValor->SetText(texto);
        const QString escalera = Escalera(k60Mal);
        f.TbDesco->SetText(escalera);
        for (kv::CommandButton* b : {f.Command1.data(), f.Command2[2]}) {
            b->Press();
            QCOMPARE(seams->dialogs.lastMessage(), QStringLiteral("El valor introducido es demasiado grande."));
            QCOMPARE(seams->dialogs.messages.last().buttons, kv::mb::OKOnly);
        }
        QCOMPARE(seams->dialogs.messages.size(), 2);
        QCOMPARE(f.Valor, 60);
        QCOMPARE(f.TbDesco->Text(), escalera);
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QVERIFY(f.Contador.EjercicioActivo());
    }

    void valoresMasAllaDeLaTabla()
    {
        Form6& f = Abre(60);
        f.TbValor->SetText(QStringLiteral("2018"));
        f.Command2[2]->Press();
        QCOMPARE(f.TbDesco->Text(), QStringLiteral(" 2018|2   \r\n 1009|1009\r\n    1|\r\n"));
        f.TbValor->SetText(QStringLiteral("32767"));
        Comprueba(f, {"|151", "|7", "|31"});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
    }

    void introducirValor_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("valor");
        QTest::newRow("-12 sets 12") << "-12" << "12";
        QTest::newRow("1500 changes nothing") << "1500" << "60";
        QTest::newRow("0 changes nothing") << "0" << "60";
        QTest::newRow("Cancel changes nothing") << "" << "60";
        QTest::newRow("0.4 sets 0") << "0.4" << "0";
        QTest::newRow("1000 is taken") << "1000" << "1000";
    }
    void introducirValor()
    {
        QFETCH(QString, respuesta);
        QFETCH(QString, valor);
        Form6& f = Abre(60);
        f.TbDesco->SetText(Escalera(k60Mal));
        f.TbFactores->SetText(QStringLiteral("2 * 2 * 3"));
        seams->dialogs.inputAnswers.push_back(respuesta);
        f.MnuOpcInt->Press();
        QCOMPARE(seams->dialogs.inputs.last().prompt, QStringLiteral("Introduzca valor a descomponer: "));
        QCOMPARE(seams->dialogs.inputs.last().title, QStringLiteral("Introducir valor"));
        QCOMPARE(seams->dialogs.inputs.last().defaultText, QString());
        QCOMPARE(f.TbValor->Text(), valor);
        QCOMPARE(f.Valor, valor.toInt());
        QCOMPARE(f.TbDesco->Text() == Escalera({}), valor != u"60");
        QCOMPARE(f.TbFactores->Text(), QStringLiteral("2 * 2 * 3"));
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    // The range chosen changes nothing on display; "&Continuar" draws in it.
    void hasta1000YContinuar()
    {
        Form6& f = Abre(60);
        Comprueba(f, k60Bien);
        f.MnuOpcValLis[3]->Press();
        QCOMPARE(f.IndiceValor, 3);
        QVERIFY(f.MnuOpcValLis[3]->Checked() && !f.MnuOpcValLis[2]->Checked());
        QCOMPARE(f.TbValor->Text(), QStringLiteral("60"));
        seams->random.Push(RndPara(734, 1000, 1));
        f.Command2[0]->Press();
        QCOMPARE(f.TbValor->Text(), QStringLiteral("734"));
        QCOMPARE(f.TbValor->SelLength(), 3);
        QCOMPARE(f.TbDesco->Text(), Escalera({}));
        QCOMPARE(f.TbFactores->Text(), QString());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        QVERIFY(f.Contador.EjercicioActivo());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbDesco.data()));
        QCOMPARE(f.TbDesco->SelStart(), 0);
        // Valor follows the box when it is next read.
        QCOMPARE(f.Valor, 60);
        // Backspace at the start of the ladder changes nothing.
        PressKey(f.TbDesco, Qt::Key_Backspace);
        QCOMPARE(f.TbDesco->Text(), Escalera({}));
    }

    void borrar()
    {
        Form6& f = Abre(60);
        Comprueba(f, k60Mal);
        f.Command2[1]->Press();
        QCOMPARE(f.TbDesco->Text(), Escalera({}));
        QCOMPARE(f.TbFactores->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbDesco.data()));
        QVERIFY(f.Contador.EjercicioActivo());
    }

    // Leaving the ladder rewrites the product line; leaving the feedback box
    // shows the number last read, or takes a number typed there.
    void manejadoresDeFoco()
    {
        Form6& f = Abre(60);
        f.TbDesco->SetFocus();
        f.TbDesco->SetText(Escalera(k60Bien));
        f.TbValor->SetFocus();
        QCOMPARE(f.TbFactores->Text(), QStringLiteral("2 * 2 * 3 * 5"));
        QCOMPARE(f.TbValor->SelLength(), 2);

        Comprueba(f, k60Mal);
        f.Text1->SetFocus();
        f.TbValor->SetFocus();
        QCOMPARE(f.Text1->Text(), QStringLiteral("60"));
        f.Text1->SetText(QStringLiteral("84"));
        f.Text1->SetFocus();
        f.TbValor->SetFocus();
        QCOMPARE(f.Valor, 84);
        QCOMPARE(f.Text1->Text(), QStringLiteral("84"));
    }

    void salirCierraLaVentana()
    {
        Form6& f = Abre();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
    }
};

QTEST_MAIN(TestForm6)
#include "test_descomposicion.moc"
