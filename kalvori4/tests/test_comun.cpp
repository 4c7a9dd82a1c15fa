// "Convertir a común denominador" (FrmComun): the design, the draw, the
// check of the final boxes with its counts, and the lower buttons.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/comun.h"

#include <QTest>

using kalvori4::App;
using kalvori4::FrmComun;
using kv::testing::RndPara;

// Each slot opens the window through Abre or Get and expects the counts to start at "Ejercicios:
// 0; Errores: 0", so no slot depends on the counts left by an earlier one.
class TestFrmComun : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestFrmComun() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Opens the window on n1/d1 and n2/d2 (d1 != d2).
    FrmComun& Abre(int n1, int d1, int n2, int d2)
    {
        // The queued values are taken in the window's draw order: first denominator, second
        // denominator, first numerator, second numerator. Equal denominators make the window draw
        // once more, which would need a fifth value, so callers must pass d1 != d2.
        seams->random.Push({RndPara(d1, 6, 2), RndPara(d2, 6, 2), RndPara(n1, 9, 1), RndPara(n2, 9, 1)});
        // continueAndReload keeps using the returned reference after Unload and a second Abre, so
        // this call gives back the same form object each time.
        FrmComun& f = App().Get<FrmComun>();
        kv::testing::ShowAndActivate(f);
        return f;
    }

    static void Escribe(kv::ControlArray<kv::TextBox>& cajas, const QStringList& textos)
    {
        // Always writes exactly four boxes, so textos needs at least four entries, in box order.
        for (int i = 0; i < 4; ++i)
            cajas[i]->SetText(textos[i]);
    }

    // Reads the four boxes in index order. For TBIni that order is N1, N2, D1, D2.
    static QStringList Textos(const kv::ControlArray<kv::TextBox>& cajas)
    {
        QStringList t;
        for (int i = 0; i < 4; ++i)
            t << cajas[i]->Text();
        return t;
    }

private slots:
    void design()
    {
        FrmComun& f = Abre(1, 2, 3, 4);
        QCOMPARE(f.Caption(), QStringLiteral("Convertir a común denominador"));
        QCOMPARE(f.TBInstruc->Text(), QStringLiteral("Convierte estas fracciones al mismo denominador.\r\n"
                                                     "Escribe primero los cálculos intermedios. "));
        QCOMPARE(f.Frame1->Caption(), QStringLiteral("Iniciales"));
        QCOMPARE(f.Frame2->Caption(), QStringLiteral("Intermedios"));
        QCOMPARE(f.Frame3->Caption(), QStringLiteral("Finales"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.Command2[0]->Caption(), QStringLiteral("&Continuar"));
        QCOMPARE(f.Command2[1]->Caption(), QStringLiteral("&Borrar"));
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver solución"));
        // The boxes stand in their frames' coordinates.
        QCOMPARE(f.TBFin[3]->widget()->parentWidget(), static_cast<QWidget*>(f.Frame3));
        // Twips go through whole pixels.
        const int px = kv::Tw(1);
        // The positions are allowed to differ by up to px either way, because each one is rounded
        // to a whole pixel.
        QVERIFY(qAbs(f.TBMedi[1]->Left() - 3000) <= px);
        QVERIFY(qAbs(f.TBIni[2]->Top() - 1600) <= px);
        QCOMPARE(f.Line1[3]->X1(), 3000.f);
        QCOMPARE(f.Line1[3]->X2(), 4200.f);
        QCOMPARE(f.Line1[5]->Y1(), 1400.f);
        // The lower buttons stand apart: "&Ver solución" mirrors "&Borrar".
        QVERIFY(qAbs(f.Command2[1]->Left() - 2500) <= px);
        QVERIFY(qAbs(f.Command2[0]->Left() - 5000) <= px);
        QVERIFY(qAbs(f.Command2[2]->Left() - 7500) <= px);
        // The captions could be correct while the buttons overlap, so this checks that the right
        // edge of "&Continuar" lies left of the left edge of "&Ver solución".
        QVERIFY(f.Command2[0]->widget()->geometry().right() < f.Command2[2]->widget()->geometry().left());
        QCOMPARE(f.TBFin[0]->focusWidget()->font().family(), kv::FontFamilyFor(QStringLiteral("Courier New")));
        QVERIFY(f.TBFin[0]->focusWidget()->font().bold());
        QCOMPARE(f.TBMedi[0]->focusWidget()->font().family(), kv::FontFamilyFor(QStringLiteral("Arial")));
        QCOMPARE(f.TBMedi[0]->focusWidget()->font().pointSizeF(), 14.25);
        // "Command2(1)" comes before "Command2(0)" because the tab order follows the button
        // positions at 2500, 5000 and 7500.
        QCOMPARE(kv::testing::TabOrder(f.TBIni[0]),
                 (QStringList{"TBIni(0)", "TBIni(1)", "TBIni(2)", "TBIni(3)", "TBMedi(0)", "TBMedi(1)", "TBMedi(2)",
                              "TBMedi(3)", "TBFin(0)", "TBFin(1)", "TBFin(2)", "TBFin(3)", "Command1", "TBMensajes",
                              "Command2(1)", "Command2(0)", "Command2(2)", "TBResultados"}));
    }

    // D1, D2 drawn again while equal, N1, N2; the boxes show N1, N2, D1, D2.
    void drawAgainWhileEqual()
    {
        // Values 3 and 3 fill D1 and D2. Because they are equal, the next value 5 replaces D2.
        // Then 2 and 4 become N1 and N2, which gives boxes "2", "4", "3", "5".
        seams->random.Push({RndPara(3, 6, 2), RndPara(3, 6, 2), RndPara(5, 6, 2), RndPara(2, 9, 1), RndPara(4, 9, 1)});
        FrmComun& f = App().Get<FrmComun>();
        f.Show();
        // A count of zero shows that all five queued draws were taken, the repeat included.
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(Textos(f.TBIni), (QStringList{"2", "4", "3", "5"}));
        QCOMPARE(f.Denominador1, 3);
        QCOMPARE(f.Denominador2, 5);
    }

    // Only the final boxes are read; each "&Hecho" counts, a wrong one an
    // error too.
    void checksAndCounts()
    {
        FrmComun& f = Abre(1, 2, 3, 4);
        Escribe(f.TBMedi, {"1x4", "2x3", "2x4", "2x4"});
        // For 1/2 and 3/4 the check wants the product denominator: 1x4=4, 3x2=6, 2x4=8. The
        // equivalent 2/4 and 3/4 over 4 therefore count as a wrong answer.
        Escribe(f.TBFin, {"2", "3", "4", "4"});
        f.TBFin[3]->SetFocus();
        f.Command1->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
        QVERIFY(f.TBFin[3]->HasFocus());
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 1; Errores: 1"));

        Escribe(f.TBMedi, {"", "nada", "", "7"});
        // The intermediate boxes hold rubbish here and the answer still passes, and "08" matches
        // 8.
        Escribe(f.TBFin, {"4", "6", "08", "8"});
        f.Command1->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado correcto"));
        QVERIFY(f.Command2[0]->HasFocus());
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 2; Errores: 1"));
        // Again: counted again, the message written unchanged.
        f.Command1->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado correcto"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 3; Errores: 1"));
    }

    void solutionThenCheck()
    {
        FrmComun& f = Abre(1, 2, 3, 4);
        // "&Hecho" on empty boxes already counts an exercise and an error.
        f.Command1->Press();
        f.Command2[2]->Press();
        QCOMPARE(Textos(f.TBMedi), (QStringList{"1x4", "2x3", "2x4", "2x4"}));
        // "&Ver solución" fills both rows but leaves the message from the earlier check unchanged.
        QCOMPARE(Textos(f.TBFin), (QStringList{"4", "6", "8", "8"}));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
        f.Command1->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado correcto"));

        f.Command2[1]->Press();
        QCOMPARE(Textos(f.TBMedi), (QStringList{"", "", "", ""}));
        QCOMPARE(Textos(f.TBFin), (QStringList{"", "", "", ""}));
        // "&Borrar" empties only the work rows. The fractions drawn earlier stay.
        QCOMPARE(Textos(f.TBIni), (QStringList{"1", "3", "2", "4"}));
        f.Command1->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
        // Three presses of "&Hecho" count three exercises: an error on empty boxes, a success
        // after the solution, and an error after "&Borrar".
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 3; Errores: 2"));
    }

    // "&Continuar" draws anew and empties the work, keeping the feedback;
    // the counts start from 0 when the window is loaded again.
    void continueAndReload()
    {
        FrmComun& f = Abre(1, 2, 3, 4);
        f.Command2[2]->Press();
        f.Command1->Press();
        seams->random.Push({RndPara(7, 6, 2), RndPara(6, 6, 2), RndPara(9, 9, 1), RndPara(1, 9, 1)});
        f.Command2[0]->Press();
        // The draws 7, 6, 9, 1 give D1=7, D2=6, N1=9, N2=1.
        QCOMPARE(Textos(f.TBIni), (QStringList{"9", "1", "7", "6"}));
        QCOMPARE(Textos(f.TBFin), (QStringList{"", "", "", ""}));
        QCOMPARE(Textos(f.TBMedi), (QStringList{"", "", "", ""}));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado correcto"));
        // 9/7 and 1/6 become 9x6=54 and 1x7=7 over 7x6=42.
        Escribe(f.TBFin, {"54", "7", "42", "42"});
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 2; Errores: 0"));

        f.Unload();
        Abre(2, 3, 5, 7);
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
        f.Command2[2]->Press();
        // 2/3 and 5/7 become 2x7=14 and 5x3=15 over 3x7=21.
        QCOMPARE(Textos(f.TBFin), (QStringList{"14", "15", "21", "21"}));
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 1; Errores: 0"));
    }
};

// QTEST_MAIN supplies main(). The moc include that follows is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestFrmComun)
#include "test_comun.moc"
