// Every text of every activity window shows whole at every option: each
// answer's verdict, every name of a polygon on its button, the word
// problems of the bank with their largest data and their solutions, the
// answers and measures typed key by key and the counters at three digits,
// measured in each control's own font against the room it has.

#include "common/core/contadores.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori7/angulos.h"
#include "kalvori7/app.h"
#include "kalvori7/cuadrilateros.h"
#include "kalvori7/poligonos.h"
#include "kalvori7/problemas.h"
#include "kalvori7/triangulos.h"

#include <QFile>
#include <QTest>

using kalvori7::App;
using kv::testing::RndPara;
using kv::testing::Siembra;

namespace {

using Cortes = kv::testing::TextosCortados;

void Clic(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// Each answer button in turn on the figure shown, the window looked at
// after each verdict.
void CadaRespuesta(Cortes& cortes, kv::Form& f, kv::ControlArray<kv::CommandButton>& botones)
{
    for (int i : botones.Indexes()) {
        Clic(botones[i]);
        cortes.Mira(f, QStringLiteral("answer %1").arg(i));
    }
}

// What a one-line box holds replaced by `texto`, typed as the pupil types
// it: the old text selected from its end with Shift+Home, then the keys.
void Teclea(kv::TextBox* caja, const QString& texto)
{
    kv::testing::PressKey(caja, Qt::Key_End);
    kv::testing::PressKey(caja, Qt::Key_Home, Qt::ShiftModifier);
    kv::testing::TypeText(caja, texto);
}

// The counters at 998 exercises and 998 errors and one wrong answer: a new
// figure, the counts set, then the answer buttons in turn until one counts
// an exercise and an error; the window is looked at with 999 of each.
template <class F>
bool TresNueves(Cortes& cortes, F& f, kv::ControlArray<kv::CommandButton>& botones, kv::TextBox* contador)
{
    for (int i : botones.Indexes()) {
        Clic(f.Command2);
        f.Contador.Fija(998, 998);
        Clic(botones[i]);
        if (contador->Text().count(QStringLiteral("999")) == 2) {
            cortes.Mira(f, QStringLiteral("999 exercises and errors"));
            return true;
        }
    }
    return false;
}

// Problem `k` of a bank of `lineas` drawn with its largest data: what the
// random source had left goes first, then "&Continuar".
void SacaProblema(kv::ScriptedRandom& random, kalvori7::FormProblemas& f, int k, int lineas)
{
    kv::testing::Vacia(random);
    random.Push(RndPara(k, lineas, 0));
    for (int dato = 0; dato < 9; ++dato)
        random.Push(0.9999999);
    Clic(f.Command2[0]);
}

} // namespace

class TestTextosCompletos : public kv::testing::DataFileTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::DataFileTest(App, QStringLiteral("Problemas7.dat")) {}

private:
    static QByteArray BancoDelCurso()
    {
        QFile banco(QFINDTESTDATA("../Recursos/Problemas7.dat"));
        return banco.open(QIODevice::ReadOnly) ? banco.readAll() : QByteArray();
    }

private slots:
    // Every kind of angle with each answer, with the degrees shown and not;
    // typed measures, the widest and one out of range.
    void angulos()
    {
        auto& f = App().Get<kalvori7::Form2>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 7103);
        for (bool mostrar : {true, false}) {
            if (!mostrar)
                f.MnuOpcMos->Press();
            for (int i = 0; i < 15; ++i) {
                Clic(f.Command2);
                cortes.Mira(f, QStringLiteral("new"));
                CadaRespuesta(cortes, f, f.Command1);
            }
        }
        for (const QString& grados : {QStringLiteral("179.5"), QStringLiteral("180"), QStringLiteral("888")}) {
            f.Text2->SetText(grados);
            kv::testing::PressKey(f.Text2, Qt::Key_Return);
            cortes.Mira(f, QStringLiteral("typed %1").arg(grados));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Both classifications, every kind of triangle with each answer.
    void triangulos()
    {
        auto& f = App().Get<kalvori7::Form3>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 7104);
        for (int modo : {0, 1}) {
            f.MnuOpcClaLis[modo]->Press();
            for (int i = 0; i < 15; ++i) {
                Clic(f.Command2);
                cortes.Mira(f, QStringLiteral("new"));
                CadaRespuesta(cortes, f, f.Command1);
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Every kind of quadrilateral with each answer.
    void cuadrilateros()
    {
        auto& f = App().Get<kalvori7::Form5>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 7105);
        for (int i = 0; i < 20; ++i) {
            Clic(f.Command2);
            cortes.Mira(f, QStringLiteral("new"));
            CadaRespuesta(cortes, f, f.Command1);
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Up to a hundred sides: every number of sides asked for (F2), its name
    // on a button and in the verdict.
    void poligonos()
    {
        auto& f = App().Get<kalvori7::Form4>();
        f.Show();
        Cortes cortes;
        Siembra(seams->random, 7106);
        f.MnuOpcNumLis[2]->Press();
        for (int lados = 3; lados <= 100; ++lados) {
            seams->dialogs.inputAnswers.push_back(QString::number(lados));
            f.MnuOpcNumEsp[3]->Press();
            QCOMPARE(f.NumLados, lados);
            cortes.Mira(f, QStringLiteral("%1 sides").arg(lados));
            Clic(f.Command1[(f.BotonCorrecto + 1) % 4]);
            cortes.Mira(f, QStringLiteral("%1 sides, wrong").arg(lados));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // Every problem of the course's bank with its largest data, its
    // solution and a verdict.
    void problemas()
    {
        const QByteArray bytes = BancoDelCurso();
        Escribe(bytes);
        const int lineas = int(bytes.count('\n'));
        auto& f = App().Get<kalvori7::FormProblemas>();
        f.Show(kv::Modeless);
        Cortes cortes;
        for (int k = 0; k < lineas; ++k) {
            SacaProblema(seams->random, f, k, lineas);
            cortes.Mira(f, QStringLiteral("problem %1").arg(k));
            Clic(f.Command1);
            cortes.Mira(f, QStringLiteral("problem %1, wrong").arg(k));
            Clic(f.Command2[2]);
            cortes.Mira(f, QStringLiteral("problem %1, solution").arg(k));
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The measures typed in the degrees box as the pupil types them, Enter
    // after each: the largest it takes, the widest with its half degree, and
    // one out of range.
    void gradosTecleados()
    {
        auto& f = App().Get<kalvori7::Form2>();
        f.Show();
        Cortes cortes;
        for (bool mostrar : {true, false}) {
            if (!mostrar)
                f.MnuOpcMos->Press();
            for (const QString& grados :
                 {QStringLiteral("180"), QStringLiteral("179.5"), QStringLiteral("888")}) {
                Teclea(f.Text2, grados);
                cortes.Mira(f, QStringLiteral("%1 typed").arg(grados));
                kv::testing::PressKey(f.Text2, Qt::Key_Return);
                cortes.Mira(f, QStringLiteral("%1 entered").arg(grados));
            }
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The counters at three digits in every window that keeps them: each
    // brought to 998 exercises and 998 errors, and one wrong answer shows
    // 999 of each.
    void contadoresDeTresCifras()
    {
        Escribe(BancoDelCurso());
        Cortes cortes;
        Siembra(seams->random, 61);
        auto& angulos = App().Get<kalvori7::Form2>();
        angulos.Show();
        QVERIFY(TresNueves(cortes, angulos, angulos.Command1, angulos.tbEjercicios));
        auto& triangulos = App().Get<kalvori7::Form3>();
        triangulos.Show();
        QVERIFY(TresNueves(cortes, triangulos, triangulos.Command1, triangulos.tbEjercicios));
        auto& cuadrilateros = App().Get<kalvori7::Form5>();
        cuadrilateros.Show();
        QVERIFY(TresNueves(cortes, cuadrilateros, cuadrilateros.Command1, cuadrilateros.TbEjercicios));
        auto& poligonos = App().Get<kalvori7::Form4>();
        poligonos.Show();
        poligonos.MnuOpcNumLis[2]->Press();
        QVERIFY(TresNueves(cortes, poligonos, poligonos.Command1, poligonos.TbEjercicios));

        auto& problemas = App().Get<kalvori7::FormProblemas>();
        problemas.Show(kv::Modeless);
        problemas.Contador.Fija(998, 998);
        Clic(problemas.Command1);
        QCOMPARE(problemas.LBEstado->Caption(), kv::ContadorBlanco(999, 999));
        cortes.Mira(problemas, QStringLiteral("999 exercises and errors"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The count of problems of the selection at four digits: a bank of the
    // course's problems written over and over, past a thousand lines.
    void seleccionDeMilProblemas()
    {
        const QByteArray curso = BancoDelCurso();
        QByteArray bytes;
        while (bytes.count('\n') < 1000)
            bytes += curso;
        Escribe(bytes);
        Cortes cortes;
        auto& seleccion = App().Get<kalvori7::DLGSelProb>();
        seleccion.Show();
        for (int i : seleccion.Check1.Indexes()) {
            kv::CheckBox* caja = seleccion.Check1[i];
            QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(8, caja->height() / 2));
        }
        QVERIFY2(seleccion.Text1->Text().section(u' ', 0, 0).size() == 4, qPrintable(seleccion.Text1->Text()));
        cortes.Mira(seleccion, QStringLiteral("every type ticked"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The right answer typed key by key into the answer box: every problem
    // of the course's bank with its largest data, and answers at both ends
    // of the whole numbers a problem's result can be.
    void respuestasTecleadas()
    {
        QByteArray bytes = BancoDelCurso();
        bytes += "Un problema de resultado muy grande|2147483647|cm|*\r\n"
                 "Un problema de resultado muy negativo|-2147483648|cm|*\r\n";
        Escribe(bytes);
        const int lineas = int(bytes.count('\n'));
        auto& f = App().Get<kalvori7::FormProblemas>();
        f.Show(kv::Modeless);
        Cortes cortes;
        for (int k = 0; k < lineas; ++k) {
            SacaProblema(seams->random, f, k, lineas);
            Clic(f.Command2[2]);
            const QString solucion = f.TBRespuesta->Text();
            Clic(f.Command2[1]);
            Teclea(f.TBRespuesta, solucion);
            QCOMPARE(f.TBRespuesta->Text(), solucion);
            cortes.Mira(f, QStringLiteral("problem %1, answer typed").arg(k));
            Clic(f.Command1);
            QCOMPARE(f.TBCorrecto->Text(), QStringLiteral("Respuesta correcta"));
            cortes.Mira(f, QStringLiteral("problem %1, right").arg(k));
        }
        QCOMPARE(f.TBRespuesta->Text(), QStringLiteral("-2147483648"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }

    // The teacher's editor on every problem of the course's bank, and the
    // selection with each type ticked in turn.
    void editorYSeleccion()
    {
        Escribe(BancoDelCurso());
        Cortes cortes;
        auto& editor = App().Get<kalvori7::DLGProblemas>();
        editor.Show();
        QListWidget* lista = editor.List1;
        QVERIFY(lista->count() > 1);
        for (int i = 0; i < lista->count(); ++i) {
            lista->scrollToItem(lista->item(i));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(i)).center());
            QCOMPARE(lista->currentRow(), i);
            cortes.Mira(editor, QStringLiteral("problem %1").arg(i));
        }
        editor.Unload();
        auto& seleccion = App().Get<kalvori7::DLGSelProb>();
        seleccion.Show();
        cortes.Mira(seleccion, QStringLiteral("open"));
        for (int i : seleccion.Check1.Indexes()) {
            kv::CheckBox* caja = seleccion.Check1[i];
            QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(8, caja->height() / 2));
            cortes.Mira(seleccion, QStringLiteral("ticked %1").arg(i));
        }
        QCOMPARE(seleccion.Text1->Text(), QStringLiteral("18 enunciados disponibles"));
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.Informe()));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
