// "Más o menos": the window's design and load, the verdicts and the count of
// the first right answer, "&Continuar", and the template memory that outlives
// a closing of the window.

#include "common/exercise.h"
#include "common/testing/programtest.h"
#include "kalvori2/app.h"
#include "kalvori2/masomenos.h"
#include "kalvori2/menuprincipal.h"

#include <QTest>

using kalvori2::App;
using kalvori2::Form5;

namespace {

double E(int i, int n) { return (i - 0.5) / n; }

// The Rnd values of one story: kind, p, q, characters (boy first), names,
// object (masculine), noun, template, and a container for the third sum
// template.
QList<double> Historia(bool suma, int p, int q, int plantilla)
{
    QList<double> v{suma ? 0.1 : 0.9, E(p, 20), E(q, 20), 0.2, E(12, 28), E(9, 21), 0.2, E(7, 22), E(plantilla, 3)};
    if (suma && plantilla == 3)
        v << E(6, 10);
    return v;
}

} // namespace

class TestMasOMenos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestMasOMenos() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    void Guion(const QList<double>& valores)
    {
        for (double v : valores)
            seams->random.Push(v);
    }

private slots:
    void designAndLoad()
    {
        Guion(Historia(true, 1, 6, 2));
        auto& f = App().Get<Form5>();
        f.Show(kv::Modal);
        QCOMPARE(f.Caption(), QStringLiteral("Más o menos"));
        QCOMPARE(f.ScaleWidth(), 6885);
        QCOMPARE(f.Text1->Text(), QStringLiteral("Indica con qué operación se resuelve este problema"));
        QVERIFY(f.Text1->Locked());
        QVERIFY(!f.Text1->TabStop());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Pedro tiene 1 gato y Lorena tiene 6. ¿cuántos tienen entre los dos?"));
        QCOMPARE(f.TipoProblema, kalvori2::HistoriaSuma);
        QVERIFY(f.Text2->MultiLine() && f.Text2->Locked());
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("&SUMAR"));
        QCOMPARE(f.Command1[1]->Caption(), QStringLiteral("&RESTAR"));
        QCOMPARE(f.Command1[0]->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command1[1]->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.Command1[0]->font().family(), kv::FontFamilyFor(QStringLiteral("Courier New")));
        QCOMPARE(f.Text3->font().family(), kv::FontFamilyFor(QStringLiteral("Times New Roman")));
        QCOMPARE(f.Command2->Caption(), QStringLiteral("&Continuar"));
        QCOMPARE(f.Command2->BackColor(), kv::colors::ButtonFace);
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QVERIFY(f.tbResultados->Locked());
        QCOMPARE(seams->random.seeds, (std::vector<double>{11.0 * 21 * 31})); // the clock seed at 10:20:30
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
    }

    void countsTheFirstRightAnswer()
    {
        Guion(Historia(false, 7, 7, 2));
        auto& f = App().Get<Form5>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Pedro tiene 8 gatos y Lorena tiene 7. ¿cuántos gatos más   tiene Pedro que Lorena?"));
        QCOMPARE(f.TipoProblema, kalvori2::HistoriaResta);
        // The instruction is no tab stop: the story has the focus first, and
        // Tab goes on to "&SUMAR" and "&RESTAR".
        QTRY_COMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2.data()));
        kv::testing::PressKey(f.Text2, Qt::Key_Tab);
        QTRY_COMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command1[0]));
        kv::testing::PressKey(f.Command1[0], Qt::Key_Tab);
        QTRY_COMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command1[1]));

        // Wrong, wrong, right, right: 3 exercises and 2 errors; the same
        // verdict is written the same way each time.
        const QStringList veredictos = {QStringLiteral("respuesta incorrecta"), QStringLiteral("respuesta incorrecta"),
                                        QStringLiteral("Respuesta correcta"), QStringLiteral("Respuesta correcta")};
        const QStringList contadores = {QStringLiteral("Ejercicios:  1; Errores:  1"),
                                        QStringLiteral("Ejercicios:  2; Errores:  2"),
                                        QStringLiteral("Ejercicios:  3; Errores:  2"),
                                        QStringLiteral("Ejercicios:  3; Errores:  2")};
        const int botones[] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            f.Command1[0]->SetFocus();
            f.Command1[botones[i]]->Press();
            QCOMPARE(f.Text3->Text(), veredictos[i]);
            QCOMPARE(f.tbResultados->Text(), contadores[i]);
            QTRY_COMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2.data()));
        }
        // A wrong press after the right one counts nothing more.
        f.Command1_Click(0);
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  3; Errores:  2"));

        // "&Continuar": empty verdict, a new story that counts again, the
        // focus on "&SUMAR".
        Guion(Historia(true, 3, 5, 1));
        f.Command2->Press();
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Pedro sale de casa con un gato y por el camino se encuentra 5 más. ¿Cuantos tiene al final?"));
        QTRY_COMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command1[0]));
        f.Command1_Click(1);
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  4; Errores:  3"));
        // The pupil may type in the counter box; the next answer rewrites it.
        kv::testing::TypeText(f.tbResultados, QStringLiteral("x"));
        f.Command1_Click(0);
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  5; Errores:  3"));
    }

    void templateMemoryOutlivesTheWindow()
    {
        // A sum with template 2, a subtraction between, closing and opening
        // again: the next sum draws 2 again and takes the next draw, 3.
        Guion(Historia(true, 4, 4, 2));
        auto& f = App().Get<Form5>();
        f.Show(kv::Modal);
        Guion(Historia(false, 4, 4, 2));
        f.Command2_Click();
        f.Command1_Click(0);
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        QVERIFY(f.Unload());

        QList<double> suma = Historia(true, 4, 4, 2);
        suma << E(3, 3) << E(6, 10);
        Guion(suma);
        f.Show(kv::Modal);
        QCOMPARE(f.Text2->Text(), QStringLiteral("En un armario hay 4 gatos y en otro hay 4. ¿Cuantos hay entre los dos?"));
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(f.UltimaPlantilla(), (std::array<std::int16_t, 2>{3, 2}));
        QVERIFY(f.LugarMasculino());
        // The counts start again at each load.
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        f.Command1_Click(0);
        QCOMPARE(f.tbResultados->Text(), QStringLiteral("Ejercicios:  1; Errores:  0"));
    }

    void menuOpensItModally()
    {
        auto& menu = App().Get<kalvori2::Form1>();
        menu.Show();
        menu.Command1[6]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form5")});
        QVERIFY(App().Get<Form5>().IsLoaded());
    }
};

QTEST_MAIN(TestMasOMenos)
#include "test_masomenos.moc"
