#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori7/app.h"
#include "kalvori7/triangulos.h"

#include <QApplication>
#include <QTest>

using kalvori7::App;
using kalvori7::Form3;
using kv::testing::RndPara;

class TestTriangulos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTriangulos() : kv::testing::ProgramTest(App) {}

private:
    QStringList& calls() { return seams->playerCalls(); }
    int beeps() const { return seams->dialogs.beeps; }
    // The equilateral triangle on a base of 3000.
    void NextEquilateral() { seams->random.Push({RndPara(0, 3, 0), RndPara(3000, 1000, 2500)}); }
    Form3& OpenEquilateral()
    {
        NextEquilateral();
        auto& f = App().Get<Form3>();
        f.Show();
        return f;
    }
    // Ticks until the tour ends; the intervals set on the way.
    static QList<int> Tour(Form3& f)
    {
        QList<int> intervalos;
        for (int i = 0; i < 1000 && f.Timer1->Enabled(); ++i) {
            f.Timer1_Timer();
            if (intervalos.isEmpty() || intervalos.last() != f.Timer1->Interval())
                intervalos << f.Timer1->Interval();
        }
        return intervalos;
    }

private slots:
    void layout()
    {
        auto& f = OpenEquilateral();
        QCOMPARE(f.Caption(), QStringLiteral("Triángulos"));
        // The answer buttons lie wholly inside the window, their right
        // border included.
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.Command1[i]->Left() + f.Command1[i]->Width() <= f.ScaleWidth());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Indica de qué tipo es el triángulo"));
        QCOMPARE(f.Text1->Font().pointSizeF(), 13.0);
        QCOMPARE(f.MnuOpcCla->Caption(), QStringLiteral("&Clasificar por"));
        QCOMPARE(f.MnuOpcClaLis[0]->Caption(), QStringLiteral("&Lados"));
        QCOMPARE(f.MnuOpcClaLis[1]->Caption(), QStringLiteral("&Ángulos"));
        QVERIFY(f.MnuOpcClaLis[0]->Checked() && !f.MnuOpcClaLis[1]->Checked());
        QVERIFY(f.MnuOpcSon->Checked());
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir"));
        QCOMPARE(f.Command1[2]->Caption(), QStringLiteral("E&scaleno"));
        QCOMPARE(f.Command1[2]->BackColor(), kv::OleColor(4227327));
        QCOMPARE(f.Command2->BackColor(), kv::colors::Cyan);
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.CRad(60), 60 / 180.0 * 4 * std::atan(1.0));
        QCOMPARE(kv::testing::TabOrder(f.Text1), (QStringList{"Text1", "Command1(0)", "Command1(1)", "Command1(2)",
                                                              "Text2", "Command2", "tbEjercicios"}));
    }

    // The lines, then the tour from A: Open, the sound from the point at each
    // tick, a beep at each corner, the sides at 250 ms, Stop at the end.
    void equilateralTour()
    {
        auto& f = OpenEquilateral();
        QCOMPARE(f.TipoTriangulo, 0);
        QCOMPARE(f.Line1->X1(), 1500.0f);
        QCOMPARE(f.Line2->X1(), 4500.0f);
        QCOMPARE(f.Line2->Y2(), 1251.0f);
        QCOMPARE(f.Line3->Y2(), 3849.0f);
        QCOMPARE(f.PosX, 1500);
        QCOMPARE(f.LadoActual, 1);
        QVERIFY(f.Timer1->Enabled());
        QCOMPARE(f.Timer1->Interval(), 125);
        QCOMPARE(calls().first(), "Open(" + f.RutaSonido() + ")");
        QCOMPARE(calls().mid(1), (QStringList{"Balance = -1000", "Volume = -165"}));
        QCOMPARE(Tour(f), (QList<int>{125, 250}));
        QCOMPARE(beeps(), 3);
        QCOMPARE(calls().last(), QStringLiteral("Stop"));
        QCOMPARE(calls().filter("Balance").size(), 1 + 61);
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(f.LadoActual, 1);
    }

    // With the sound off no tour starts (Stop only, no beep). Switched off
    // mid-tour, the tour runs on silently, with its beeps.
    void soundOff()
    {
        auto& f = OpenEquilateral();
        f.MnuOpcSon->Press();
        QVERIFY(!f.SonidoActivo && !f.MnuOpcSon->Checked());
        f.Timer1_Timer();
        QCOMPARE(calls().last(), QStringLiteral("Stop"));
        Tour(f);
        QCOMPARE(beeps(), 3);
        calls().clear();
        NextEquilateral();
        f.Command2->Press();
        QCOMPARE(calls(), QStringList{"Stop"});
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(beeps(), 3);
    }

    // An apex a twip from A: the last step lies far off, its volume is
    // refused and ignored, and the tour ends.
    void steepSideGoesOn()
    {
        seams->random.Push({RndPara(2, 3, 0), RndPara(3000, 1000, 2500), RndPara(1, 3000, 0)});
        auto& f = App().Get<Form3>();
        f.Show();
        QCOMPARE(f.Vertices.Cx, 1501);
        QCOMPARE(Tour(f), (QList<int>{125, 165, 65535}));
        QCOMPARE(f.PosY, 263649);
        QVERIFY(calls().contains(QStringLiteral("Volume = 77775")));
        QVERIFY(f.MPlayer1->Volume() <= 0);
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(beeps(), 3);
    }

    // Only the first answer counts; later ones only show their verdict.
    void answers()
    {
        auto& f = OpenEquilateral();
        f.Command1[1]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: el triángulo es equilátero."));
        f.Command1[0]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
        // Isosceles on a base of 2000 with legs of 3100.
        seams->random.Push({RndPara(1, 3, 0), RndPara(2000, 2000, 1500), RndPara(2000, 2500, 0)});
        f.Command2->Press();
        QCOMPARE(f.Text2->Text(), QString());
        QCOMPARE(f.ActiveControl(), f.Command1[0]);
        f.Command1[2]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: el triángulo es isósceles."));
        f.Command1[1]->Press();
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  2; Errores:  2"));
    }

    // The classification changes the checks, the captions and the triangle,
    // and leaves the verdict and the exercise as they are.
    void classification()
    {
        auto& f = OpenEquilateral();
        f.Command1[2]->Press();
        const QString veredicto = f.Text2->Text();
        // A right triangle with its apex above B.
        seams->random.Push({RndPara(1, 3, 0), RndPara(3000, 1000, 2500), 0.7});
        f.MnuOpcClaLis[1]->Press();
        QCOMPARE(f.ModoClasificacion, 1);
        QVERIFY(!f.MnuOpcClaLis[0]->Checked() && f.MnuOpcClaLis[1]->Checked());
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("&Acutángulo"));
        QCOMPARE(f.Command1[1]->Caption(), QStringLiteral("&Rectángulo"));
        QCOMPARE(f.Command1[2]->Caption(), QStringLiteral("&Obtusángulo"));
        QCOMPARE(f.Vertices.Cx, 4500);
        QCOMPARE(f.Text2->Text(), veredicto);
        QVERIFY(!f.Contador.EjercicioActivo());
        f.Command1[0]->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: el triángulo es rectángulo."));
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
    }

    void reopeningStartsAfresh()
    {
        auto& f = OpenEquilateral();
        f.Command1[1]->Press();
        seams->random.Push({RndPara(0, 3, 0), RndPara(3000, 1000, 2500)});
        f.MnuOpcClaLis[1]->Press();
        f.MnuOpcSon->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
        f.Show();
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.ModoClasificacion, 0);
        QVERIFY(f.MnuOpcClaLis[0]->Checked());
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("&Equilátero"));
        QVERIFY(f.SonidoActivo && f.Contador.EjercicioActivo());
    }

    // Alt+O belongs to "&Obtusángulo" (the menu bar's "&Opciones" shares it).
    void altOPressesObtusangulo()
    {
        auto& f = OpenEquilateral();
        seams->random.Push({RndPara(1, 3, 0), RndPara(3000, 1000, 2500), 0.7});
        f.MnuOpcClaLis[1]->Press();
        QVERIFY(kv::testing::ShowAndActivate(f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(f.Text2->Text(), QStringLiteral("Respuesta incorrecta: el triángulo es rectángulo."));
        QCOMPARE(f.tbEjercicios->Text(), QStringLiteral("Ejercicios:  1; Errores:  1"));
    }
};

QTEST_MAIN(TestTriangulos)
#include "test_triangulos.moc"
