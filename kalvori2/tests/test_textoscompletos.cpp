// Every number, word and caption of every activity window shows whole, at
// the options' largest choices: the widest cases are drawn with scripted
// numbers, the solution is shown where there is one, the largest right
// answers and the largest values the boxes take are typed, the counters
// reach three digits, and every visible control is measured in its own font
// against the room it has.

#include "common/controls.h"
#include "common/core/numbers.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori2/app.h"
#include "kalvori2/aprendoarestar.h"
#include "kalvori2/aprendoasumar.h"
#include "kalvori2/carrera.h"
#include "kalvori2/colocaysuma.h"
#include "kalvori2/core/historias.h"
#include "kalvori2/masomenos.h"
#include "kalvori2/operacionesconparentesis.h"
#include "kalvori2/problemas.h"
#include "kalvori2/rellenaelhueco.h"
#include "kalvori2/restas.h"
#include "kalvori2/series.h"
#include "kalvori2/sumas.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QTest>
#include <functional>
#include <utility>

using kalvori2::App;
using kv::testing::RndPara;
using kv::testing::RndParaCifras;

namespace {

// The program's own data folder: its bank and its pictures.
QString Recursos()
{
    return QFileInfo(QFINDTESTDATA("../Recursos/Chico.jpg")).absolutePath();
}

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App) {}

private:
    kv::testing::TextosCortados cortes;
    // Adds what does not show whole in `form` now, once for each control,
    // saying when it was first seen.
    void Mide(kv::Form& form, const QString& cuando) { cortes.Mira(form, cuando); }

    // Types `texto` into `caja` as the pupil does and leaves it with Tab.
    static void Teclea(kv::TextBox* caja, const QString& texto)
    {
        caja->SetFocus();
        QTRY_VERIFY(caja->HasFocus());
        caja->SetText(QString());
        kv::testing::TypeText(caja, texto);
        kv::testing::PressKey(caja, Qt::Key_Tab);
    }

    // Types `texto` into `caja` as the pupil does, the box emptied first and
    // keeping the focus.
    static void Escribe(kv::TextBox* caja, const QString& texto)
    {
        caja->SetFocus();
        caja->SetText(QString());
        kv::testing::TypeText(caja, texto);
    }

    // The widest result typed as the pupil types it, from the units
    // leftwards (the caret steps back after each digit and group mark),
    // with and without group marks, after the operands typed on F2 and F3;
    // then the largest value F2 takes with F3 at 0.
    void CuentaTecleada(kv::sumas::VentanaCuentaEntera& f, const QString& uno, const QString& dos,
                        const QString& solucion)
    {
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        for (auto [tecla, valor] : {std::pair{Qt::Key_F2, uno}, std::pair{Qt::Key_F3, dos}}) {
            seams->dialogs.inputAnswers = {valor};
            seams->dialogs.msgAnswers = {kv::mb::Yes};
            kv::testing::PressKey(f.Text3, tecla);
        }
        for (const QString& respuesta : {solucion, QString(solucion).remove(u'.')}) {
            QString alReves;
            for (QChar c : respuesta)
                alReves.prepend(c);
            Escribe(f.Text3, alReves);
            QCOMPARE(f.Text3->Text(), respuesta);
            Mide(f, QStringLiteral("tecleado %1").arg(respuesta));
        }
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Contador.NumErrores(), 0);
        QCOMPARE(f.Contador.NumEjercicios(), 1);
        for (auto [tecla, valor] : {std::pair{Qt::Key_F3, QStringLiteral("0")},
                                    std::pair{Qt::Key_F2, QStringLiteral("2147483647")}}) {
            seams->dialogs.inputAnswers = {valor};
            seams->dialogs.msgAnswers = {kv::mb::Yes};
            kv::testing::PressKey(f.Text3, tecla);
        }
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("2.147.483.647"));
        Mide(f, QStringLiteral("F2 2147483647, F3 0"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // A sum or a subtraction at its widest: the top value of seven digits
    // drawn twice; then the two operands typed on F2 and F3 whose result
    // has the most digits a 32-bit number takes, with its solution, the
    // column hint and a verdict.
    void Cuenta(kv::sumas::VentanaCuentaEntera& f, const QString& uno, const QString& dos, const QString& solucion)
    {
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        seams->random.Push({RndParaCifras(1e7, 7), RndParaCifras(1e7, 7)});
        f.MnuOpcCifLis[6]->Press();
        QCOMPARE(f.Text2[0]->Text(), QStringLiteral("10.000.000"));
        Mide(f, QStringLiteral("siete cifras"));
        f.Command2[2]->Press();
        Mide(f, QStringLiteral("siete cifras, Ver solución"));

        seams->dialogs.inputAnswers = {uno};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        kv::testing::PressKey(f.Text3, Qt::Key_F2);
        seams->dialogs.inputAnswers = {dos};
        seams->dialogs.msgAnswers = {kv::mb::Yes};
        kv::testing::PressKey(f.Text3, Qt::Key_F3);
        QCOMPARE(f.Text2[1]->Text(), kv::FormateaNumero(dos.toDouble()));
        Mide(f, QStringLiteral("F2 y F3"));
        f.Command2[2]->Press();
        QCOMPARE(f.Text3->Text(), solucion);
        Mide(f, QStringLiteral("F2 y F3, Ver solución"));
        f.Text3->SetFocus();
        f.Text3->SetSelStart(0);
        kv::testing::PressKey(f.Text3, Qt::Key_Control);
        Mide(f, QStringLiteral("pista"));
        kv::testing::TypeText(f.Text3, QStringLiteral("1\r"));
        Mide(f, QStringLiteral("respuesta incorrecta"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Learning to add or to subtract at six digits, with the top values
    // drawn; the columns read up to the millions and the messages of a
    // digit out of turn; then the widest operation typed (seven digits
    // each), read whole and worked to its end.
    void Aprendo(kalvori2::VentanaAprendo& f, const QString& uno, const QString& dos)
    {
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Mide(f, QStringLiteral("al abrir"));
        seams->dialogs.inputAnswers = {QStringLiteral("6")};
        seams->random.Push({RndPara(1000000, 1000000, 1), RndPara(999999, 1000000, 1)});
        f.MnuOpcMax->Press();
        QCOMPARE(f.Numero1, 1000000);
        Mide(f, QStringLiteral("seis cifras"));
        f.Picture1->SetFocus();
        for (int i = 0; i < 7; ++i) {
            kv::testing::PressKey(f.Picture1, Qt::Key_Left);
            Mide(f, f.TBMens->Text());
        }
        kv::testing::PressKey(f.Picture1, Qt::Key_5);
        Mide(f, f.TBMens->Text());

        seams->dialogs.inputAnswers = {uno, dos};
        f.MnuOpcInt->Press();
        QCOMPARE(f.Cadena1, uno);
        Mide(f, QStringLiteral("introducida"));
        kv::testing::PressKey(f.Picture1, Qt::Key_Up);
        Mide(f, f.TBMens->Text());
        // Every digit of the result from the units, the wrong ones first.
        for (int i = 0; i < 7; ++i)
            kv::testing::PressKey(f.Picture1, Qt::Key_Right);
        for (int c = 0; c < f.Cadena1.size(); ++c) {
            const int digito = f.DigitoColumna(f.ValorResultado, -c);
            for (int otro : {(digito + 5) % 10, (digito + 9) % 10})
                kv::testing::PressKey(f.Picture1, Qt::Key(Qt::Key_0 + otro));
            Mide(f, f.TBMens->Text());
            if (c + 1 == f.Cadena1.size())
                seams->random.Push({RndPara(1000000, 1000000, 1), RndPara(1000000, 1000000, 1)});
            kv::testing::PressKey(f.Picture1, Qt::Key(Qt::Key_0 + digito));
            Mide(f, QStringLiteral("columna %1").arg(c));
            kv::testing::PressKey(f.Picture1, Qt::Key_Left);
        }
        QCOMPARE(f.Numero1, 1000000);
        QCOMPARE(seams->dialogs.messages.size(), 1);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

private slots:
    void init()
    {
        ProgramTest::init();
        cortes = {};
    }

    // Series: the labels over the boxes, and the widest terms: an increment
    // of 1 from the largest start value the box takes, to the series's end;
    // the largest increment typed, both ways.
    void series()
    {
        auto& f = App().Get<kalvori2::Form4>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Mide(f, QStringLiteral("al abrir"));

        seams->random.Push(RndPara(0, 1, 0));
        f.MnuOpcIncrLis[0]->Press();
        Teclea(f.Text2, QStringLiteral("32752"));
        QCOMPARE(f.ValorInicial, 32752);
        for (int i = 1; i < kalvori2::Serie::Terminos; ++i) {
            f.Command2[1]->Press();
            Mide(f, QStringLiteral("Ver solución %1").arg(i));
            kv::testing::PressKey(f.Text5, Qt::Key_Return);
        }
        QCOMPARE(f.ValorActual, 32766);
        Mide(f, QStringLiteral("serie terminada"));

        Teclea(f.Text3, QStringLiteral("-2184"));
        QCOMPARE(f.ValorInicial, 32760);
        Mide(f, QStringLiteral("incremento -2184"));
        seams->random.Push(RndPara(0, 1, 0));
        f.MnuOpcSer->Press();
        Teclea(f.Text3, QStringLiteral("2184"));
        QCOMPARE(f.Incremento, 2184);
        Mide(f, QStringLiteral("incremento 2184"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    void sumas()
    {
        Cuenta(App().Get<kalvori2::Form2>(), QStringLiteral("1073741823"), QStringLiteral("1073741824"),
               QStringLiteral("2.147.483.647"));
    }

    // The subtrahend above the minuend, accepted: a negative difference.
    void restas()
    {
        Cuenta(App().Get<kalvori2::Form3>(), QStringLiteral("0"), QStringLiteral("2147483647"),
               QStringLiteral("-2.147.483.647"));
    }

    // The widest gap: a difference of 100 - 1 with the 100 missing, and the
    // solution's three digits in the gap.
    void rellenaElHueco()
    {
        for (double r : {RndPara(2, 2, 1), RndPara(100, 100, 1), RndPara(1, 100, 1), RndPara(1, 2, 1)})
            seams->random.Push(r);
        auto& f = App().Get<kalvori2::Form8>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        QCOMPARE(f.TBDatos[3]->Text(), QStringLiteral("= 99"));
        Mide(f, QStringLiteral("100 - 1"));
        f.Command2[2]->Press();
        QCOMPARE(f.TBDatos[0]->Text(), QStringLiteral("100"));
        Mide(f, QStringLiteral("100 - 1, ver solución"));
        f.Command1->Press();
        Mide(f, QStringLiteral("100 - 1, Hecho"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The widest expressions: every value of two digits, three values with
    // the first raised to 22 and four values of 10.
    void operacionesConParentesis()
    {
        auto& f = App().Get<kalvori2::Form9>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        for (int v : {1, 1, 10, 10})
            seams->random.Push(RndPara(v, 10, 1));
        seams->random.Push(RndPara(3, 8, 1));
        f.Command2[0]->Press();
        QCOMPARE(f.TBOperac->Text(), QStringLiteral("22 - (10 + 10) ="));
        Mide(f, QStringLiteral("tres valores"));
        for (int v : {10, 10, 10, 10})
            seams->random.Push(RndPara(v, 10, 1));
        seams->random.Push(RndPara(1, 8, 1));
        f.MnuOpcNumLis[1]->Press();
        QCOMPARE(f.TBOperac->Text(), QStringLiteral("(10 + 10) + (10 + 10) = "));
        Mide(f, QStringLiteral("cuatro valores"));
        f.Command2[2]->Press();
        Mide(f, QStringLiteral("cuatro valores, ver solución"));
        f.Command1->Press();
        kv::testing::TypeText(f.TBResult, QStringLiteral("7\r"));
        Mide(f, QStringLiteral("cuatro valores, respuesta incorrecta"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The stories with the widest names and nouns in the story's font and
    // numbers of two digits, every template of both kinds; then stories
    // drawn from seeds.
    void masOMenos()
    {
        auto& f = App().Get<kalvori2::Form5>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        const QFontMetrics fm(f.Text2->focusWidget()->font());
        // The entry of a list whose word is the widest, as the Rnd that draws it.
        auto masAncha = [&](QString (*lista)(kv::RandomSource&), int n) {
            double mejor = 0;
            int ancho = -1;
            for (int i = 1; i <= n; ++i) {
                kv::ScriptedRandom rnd;
                rnd.Push(RndPara(i, n, 1));
                const int a = fm.horizontalAdvance(lista(rnd));
                if (a > ancho) {
                    ancho = a;
                    mejor = RndPara(i, n, 1);
                }
            }
            return mejor;
        };
        const double chico = masAncha(kalvori2::NombreChico, 28), chica = masAncha(kalvori2::NombreChica, 21);
        const double masculino = masAncha(kalvori2::ObjetoMasculino, 22);
        const double femenino = masAncha(kalvori2::ObjetoFemenino, 21);
        // One story: kind, p, q, characters, names, object, noun, template
        // and, for the third sum template, the container.
        auto cuenta = [&](bool suma, int plantilla, bool chicoPrimero, bool objetoMasculino) {
            seams->random.Push({suma ? 0.1 : 0.9, RndPara(20, 20, 1), RndPara(20, 20, 1), chicoPrimero ? 0.2 : 0.8});
            seams->random.Push(chicoPrimero ? std::initializer_list<double>{chico, chica}
                                            : std::initializer_list<double>{chica, chico});
            seams->random.Push({objetoMasculino ? 0.2 : 0.8, objetoMasculino ? masculino : femenino});
            seams->random.Push(RndPara(plantilla, 3, 1));
            if (suma && plantilla == 3)
                seams->random.Push(RndPara(3, 10, 1));
            f.Command2->Press();
            QCOMPARE(f.UltimaPlantilla()[suma ? 0 : 1], plantilla);
        };
        for (bool suma : {true, false}) {
            // Two stories of a kind in a row never share a template.
            if (f.UltimaPlantilla()[suma ? 0 : 1] == 1)
                cuenta(suma, 2, true, true);
            for (bool chicoPrimero : {true, false})
                for (bool objetoMasculino : {true, false})
                    for (int plantilla = 1; plantilla <= 3; ++plantilla) {
                        cuenta(suma, plantilla, chicoPrimero, objetoMasculino);
                        Mide(f, f.Text2->Text());
                        f.Command1[1]->Press();
                        Mide(f, f.Text2->Text() + QStringLiteral(", RESTAR"));
                    }
        }
        kv::testing::Siembra(seams->random, 2024, 4000);
        for (int i = 0; i < 300; ++i) {
            f.Command2->Press();
            Mide(f, f.Text2->Text());
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    void aprendoASumar() { Aprendo(App().Get<kalvori2::FormSumar>(), QStringLiteral("5000000"), QStringLiteral("4999999")); }
    void aprendoARestar() { Aprendo(App().Get<kalvori2::FormRestar>(), QStringLiteral("9999999"), QStringLiteral("8888888")); }

    // Every problem of the program's bank with its variable data at their
    // largest, and its solution; then every line in the editor.
    void problemas()
    {
        seams.reset();
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos());
        auto& f = App().Get<kalvori2::Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        const QStringList lineas = f.LineasProblema();
        QVERIFY(lineas.size() > 10);
        for (int k = 0; k < lineas.size(); ++k) {
            seams->random.Push(RndPara(k, int(lineas.size()), 0));
            for (int d = 0; d < lineas[k].count(u'['); ++d)
                seams->random.Push(0.99999);
            f.Command2[0]->Press();
            QVERIFY(f.ProblemaUsado(k));
            QVERIFY(!f.TBEnunciado->Text().isEmpty());
            Mide(f, QStringLiteral("problema %1").arg(k));
            f.Command2[2]->Press();
            Mide(f, QStringLiteral("problema %1, Ver solución").arg(k));
            kv::testing::TypeText(f.TBRespuesta, QStringLiteral("1\r"));
            Mide(f, QStringLiteral("problema %1, respuesta incorrecta").arg(k));
        }
        f.MnuOpcGes->Press();
        auto& editor = App().Get<kalvori2::DLGProblemas>();
        QVERIFY(editor.IsLoaded());
        Mide(editor, QStringLiteral("editor"));
        QString masLargo;
        for (int i = 0; i < editor.List1->ListCount(); ++i) {
            editor.List1->SetListIndex(i);
            Mide(editor, QStringLiteral("editor, línea %1").arg(i));
            if (editor.Text1->Text().size() > masLargo.size())
                masLargo = editor.Text1->Text();
        }
        // A statement typed longer than its box: the box shows its scroll
        // bar, as the teacher types and after Tab.
        Escribe(editor.Text1, masLargo + u' ' + masLargo);
        QVERIFY(kv::testing::ShowsVerticalScrollBar(editor.Text1));
        Mide(editor, QStringLiteral("editor, enunciado largo tecleado"));
        kv::testing::PressKey(editor.Text1, Qt::Key_Tab);
        Mide(editor, QStringLiteral("editor, enunciado largo tecleado, Tab"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Six addends and five digits at most, the top value of each drawn;
    // and two addends of two digits; with the solution and a verdict.
    void colocaYSuma()
    {
        auto& f = App().Get<kalvori2::FormColoSuma>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        f.MnuOpcCifLis[3]->Press();
        for (int i = 0; i < 6; ++i)
            seams->random.Push({RndPara(5, 5, 1), RndPara(100000, 100000, 1)});
        seams->random.Push(RndPara(10000, 10000, 1));
        f.MnuOpcSumLis[4]->Press();
        QVERIFY(f.TBDatos->Text().startsWith(QStringLiteral("100000 + 100000")));
        Mide(f, QStringLiteral("seis sumandos"));
        f.Command2[2]->Press();
        Mide(f, QStringLiteral("seis sumandos, Ver solución"));
        f.Command1->Press();
        f.Command1->Press();
        Mide(f, QStringLiteral("seis sumandos, Hecho"));
        f.MnuOpcCifLis[0]->Press();
        f.MnuOpcSumLis[0]->Press();
        Mide(f, QStringLiteral("dos sumandos"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The race: its options dialog with each choice, then the widest
    // operations of each kind (series of step 9 to their end, sums and
    // subtractions of 10), with the keypad shown.
    void carrera()
    {
        seams.reset();
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos());
        int tipo = 0, rival = 17;
        seams->onModal["Dialog"] = [&](kv::Form& d) {
            auto& dialogo = static_cast<kalvori2::Dialog&>(d);
            dialogo.List1->SetListIndex(1);
            dialogo.List2->SetListIndex(rival);
            dialogo.List3->SetListIndex(tipo);
            Mide(d, QStringLiteral("opciones %1, %2").arg(rival).arg(tipo));
            dialogo.OKButton->Press();
        };
        // The first race: an ascending series of step 9.
        seams->random.Push(RndPara(9, 8, 2));
        auto& f = App().Get<kalvori2::Form6>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        f.CBConmutar->Press();
        for (tipo = 0; tipo <= 4; ++tipo) {
            rival = 2 * tipo;
            if (tipo > 0) {
                if (tipo == 1)
                    seams->random.Push(RndPara(9, 8, 2));
                f.Command1[0]->Press();
            }
            for (int i = 0; i < 15; ++i) {
                if (tipo >= 2) {
                    if (tipo == 4)
                        seams->random.Push(i % 2 ? 0.9 : 0.1);
                    seams->random.Push({RndPara(10, 9, 2), RndPara(10, 9, 2)});
                }
                Mide(f, QStringLiteral("carrera %1, %2 = %3").arg(tipo).arg(f.Text2[0]->Text()).arg(f.Resultado));
                f.Text2[4]->SetText(QString::number(f.Resultado));
                kv::testing::PressKey(f.Text2[4], Qt::Key_Return);
            }
            QCOMPARE(f.Tipo, tipo);
            Mide(f, QStringLiteral("carrera %1 ganada").arg(tipo));
        }
        QVERIFY(f.PBTeclado->Visible());
        QCOMPARE(seams->dialogs.messages.size(), 5);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }
    void sumasTecleadas()
    {
        CuentaTecleada(App().Get<kalvori2::Form2>(), QStringLiteral("1073741823"), QStringLiteral("1073741824"),
                       QStringLiteral("2.147.483.647"));
    }

    void restasTecleadas()
    {
        CuentaTecleada(App().Get<kalvori2::Form3>(), QStringLiteral("0"), QStringLiteral("2147483647"),
                       QStringLiteral("-2.147.483.647"));
    }

    // The largest right answers typed as the pupil types them, measured
    // before they are checked: each term of the series from the largest
    // start value; the missing operand of 100, and the three digits each gap
    // takes; the value of four tens; every answer of a race's series of
    // step 9, up and down; the solution of every problem of the bank with
    // its data at their largest; the sum of six addends of five digits.
    void respuestasTecleadas()
    {
        auto& series = App().Get<kalvori2::Form4>();
        QVERIFY(kv::testing::ShowAndActivate(series, kv::Modal));
        seams->random.Push(RndPara(0, 1, 0));
        series.MnuOpcIncrLis[0]->Press();
        Teclea(series.Text2, QStringLiteral("32752"));
        while (!series.Terminada()) {
            const QString siguiente = QString::number(series.Siguiente());
            Escribe(series.Text5, siguiente);
            Mide(series, QStringLiteral("tecleado %1").arg(siguiente));
            kv::testing::PressKey(series.Text5, Qt::Key_Return);
        }
        QCOMPARE(series.ValorActual, 32766);
        QCOMPARE(series.Contador.NumErrores(), 0);
        series.Unload();

        auto& hueco = App().Get<kalvori2::Form8>();
        for (int falta : {1, 2}) {
            for (double r : {RndPara(2, 2, 1), RndPara(100, 100, 1), RndPara(1, 100, 1), RndPara(falta, 2, 1)})
                seams->random.Push(r);
            if (falta == 1)
                QVERIFY(kv::testing::ShowAndActivate(hueco, kv::Modal));
            else
                kv::testing::MouseClick(hueco.Command2[0]);
            kv::TextBox* caja = hueco.TBDatos[falta == 1 ? 0 : 2];
            for (const QString& texto : {QStringLiteral("999"), QStringLiteral("888"), QStringLiteral("000"),
                                         QString::number(hueco.Falta())}) {
                Escribe(caja, texto);
                QCOMPARE(caja->Text(), texto);
                Mide(hueco, QStringLiteral("hueco %1, tecleado %2").arg(falta).arg(texto));
            }
            kv::testing::PressKey(caja, Qt::Key_Return);
            QCOMPARE(hueco.Text1->Text(), QStringLiteral("Resultado correcto"));
        }
        hueco.Unload();

        auto& parentesis = App().Get<kalvori2::Form9>();
        QVERIFY(kv::testing::ShowAndActivate(parentesis, kv::Modal));
        for (int v : {10, 10, 10, 10})
            seams->random.Push(RndPara(v, 10, 1));
        seams->random.Push(RndPara(1, 8, 1));
        parentesis.MnuOpcNumLis[1]->Press();
        Escribe(parentesis.TBResult, QStringLiteral("40"));
        Mide(parentesis, QStringLiteral("tecleado 40"));
        kv::testing::PressKey(parentesis.TBResult, Qt::Key_Return);
        QCOMPARE(parentesis.Text1->Text(), QStringLiteral("Respuesta correcta"));
        parentesis.Unload();

        auto& coloca = App().Get<kalvori2::FormColoSuma>();
        QVERIFY(kv::testing::ShowAndActivate(coloca, kv::Modal));
        coloca.MnuOpcCifLis[3]->Press();
        for (int i = 0; i < 6; ++i)
            seams->random.Push({RndPara(5, 5, 1), RndPara(100000, 100000, 1)});
        seams->random.Push(RndPara(10000, 10000, 1));
        coloca.MnuOpcSumLis[4]->Press();
        const QString total = QString::number(qint64(coloca.Total));
        coloca.TbResultado->SetFocus();
        coloca.TbResultado->SetSelStart(int(coloca.TbResultado->Text().size() - total.size()));
        kv::testing::TypeText(coloca.TbResultado, total);
        QVERIFY2(coloca.TbResultado->Text().endsWith(total), qPrintable(coloca.TbResultado->Text()));
        Mide(coloca, QStringLiteral("tecleado %1").arg(total));
        coloca.Unload();
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The race's answer box as the pupil types into it: every answer of a
    // series of step 9, ascending to 135 and descending from it.
    void carreraTecleada()
    {
        seams.reset();
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos());
        int tipo = 0;
        seams->onModal["Dialog"] = [&](kv::Form& d) {
            auto& dialogo = static_cast<kalvori2::Dialog&>(d);
            dialogo.List1->SetListIndex(0);
            dialogo.List2->SetListIndex(0);
            dialogo.List3->SetListIndex(tipo);
            dialogo.OKButton->Press();
        };
        seams->random.Push(RndPara(9, 8, 2));
        auto& f = App().Get<kalvori2::Form6>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        for (tipo = 0; tipo <= 1; ++tipo) {
            if (tipo == 1) {
                seams->random.Push(RndPara(9, 8, 2));
                f.Command1[0]->Press();
            }
            QCOMPARE(f.Tipo, tipo);
            for (int i = 0; i < 15; ++i) {
                const QString respuesta = QString::number(f.Resultado);
                f.Text2[4]->SetFocus();
                kv::testing::TypeText(f.Text2[4], respuesta);
                QCOMPARE(f.Text2[4]->Text(), respuesta);
                Mide(f, QStringLiteral("carrera %1, %2 %3 %4 = %5")
                            .arg(tipo)
                            .arg(f.Text2[0]->Text(), f.Text2[1]->Text(), f.Text2[2]->Text(), respuesta));
                kv::testing::PressKey(f.Text2[4], Qt::Key_Return);
            }
        }
        QCOMPARE(seams->dialogs.messages.size(), 2);
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The solution of every problem of the bank, its data at their largest,
    // typed into the answer box.
    void problemasTecleados()
    {
        seams.reset();
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos());
        auto& f = App().Get<kalvori2::Form7>();
        QVERIFY(kv::testing::ShowAndActivate(f));
        const QStringList lineas = f.LineasProblema();
        for (int k = 0; k < lineas.size(); ++k) {
            seams->random.Push(RndPara(k, int(lineas.size()), 0));
            for (int d = 0; d < lineas[k].count(u'['); ++d)
                seams->random.Push(0.99999);
            f.Command2[0]->Press();
            const QString solucion = QString::number(f.ResultadoProblema);
            Escribe(f.TBRespuesta, solucion);
            Mide(f, QStringLiteral("problema %1, tecleado %2").arg(k).arg(solucion));
            kv::testing::PressKey(f.TBRespuesta, Qt::Key_Return);
            QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The counters at three digits: each window's counts brought to 249,
    // and one wrong answer given as the pupil gives it shows 250 of each.
    void contadoresDeTresCifras()
    {
        seams.reset();
        seams = std::make_unique<kv::testing::ProgramSeams>(App(), Recursos());
        auto fallo = [&](kv::Form& f, kv::ContadorEjercicios& contador, const std::function<void()>& responde) {
            QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
            contador.Fija(249, 249);
            responde();
            QCOMPARE(contador.NumEjercicios(), 250);
            QCOMPARE(contador.NumErrores(), 250);
            Mide(f, QStringLiteral("250 ejercicios y 250 errores"));
            f.Unload();
        };
        auto& sumas = App().Get<kalvori2::Form2>();
        fallo(sumas, sumas.Contador, [&] { Escribe(sumas.Text3, QStringLiteral("1\r")); });
        auto& restas = App().Get<kalvori2::Form3>();
        fallo(restas, restas.Contador, [&] { Escribe(restas.Text3, QStringLiteral("-1\r")); });
        auto& series = App().Get<kalvori2::Form4>();
        fallo(series, series.Contador, [&] { Escribe(series.Text5, QStringLiteral("-1\r")); });
        auto& masOMenos = App().Get<kalvori2::Form5>();
        fallo(masOMenos, masOMenos.Contador,
              [&] { kv::testing::MouseClick(masOMenos.Command1[masOMenos.TipoProblema == 0 ? 1 : 0]); });
        auto& problemas = App().Get<kalvori2::Form7>();
        fallo(problemas, problemas.Contador, [&] { Escribe(problemas.TBRespuesta, QStringLiteral("-1\r")); });
        auto& hueco = App().Get<kalvori2::Form8>();
        fallo(hueco, hueco.Contador, [&] { Escribe(hueco.TBDatos[hueco.Hueco == 1 ? 0 : 2], QStringLiteral("999\r")); });
        auto& parentesis = App().Get<kalvori2::Form9>();
        fallo(parentesis, parentesis.Contador, [&] { Escribe(parentesis.TBResult, QStringLiteral("999\r")); });
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
