// "Completa la serie" (Form9): the load and its columns, the series on show
// with its answer column, the check and its counts, the buttons, the menus,
// the keys, and a window opened again.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/serie.h"

#include <QTest>

using kalvori4::App;
using kalvori4::Form9;
using kv::testing::PressKey;
using kv::testing::RndPara;

namespace {
constexpr double Baja = 0.25;
constexpr double Sube = 0.75;

// Type 1, c = 3, d = +2, first term 2, then the mode (1 or 2).
QList<double> TipoUno(int modo)
{
    return {RndPara(3, 15, 1), RndPara(2, 7, 1), Sube, RndPara(1, 8, 0), RndPara(modo, 2, 1)};
}

// Type 4, both series 13, 12, 12, 13, 15, 18, 22, 27, then mode 1.
QList<double> TipoCuatro()
{
    const QList<double> serie = {RndPara(1, 7, 1), Baja, RndPara(1, 5, 1), Sube, RndPara(0, 8, 0)};
    return serie + serie + QList<double>{RndPara(1, 2, 1)};
}

// Type 4 abandoned at its first term, -17.
QList<double> TipoCuatroAbandonada()
{
    return {RndPara(1, 7, 1), Baja, RndPara(5, 5, 1), Baja, RndPara(0, 8, 0)};
}
} // namespace

class TestForm9 : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestForm9() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    void Pon(const QList<double>& v)
    {
        for (double x : v)
            seams->random.Push(x);
    }

    Form9& Abre(const QList<double>& draws = TipoUno(1))
    {
        Pon(draws);
        Form9& f = App().Get<Form9>();
        kv::testing::ShowAndActivate(f);
        return f;
    }

    static void Responde(Form9& f, const QString& n, const QString& d)
    {
        f.Text1[f.PosicionHueco]->SetText(n);
        f.Text2[f.PosicionHueco]->SetText(d);
        f.Command1->Press();
    }

    // The columns on show: "n/d" for a given term, "?" for the answer.
    static QStringList Columnas(const Form9& f)
    {
        QStringList c;
        for (int i = 0; i < 8; ++i) {
            const bool visible = f.Text1[i]->Visible() && f.Line1[i]->Visible() && f.Text2[i]->Visible();
            const bool oculta = !f.Text1[i]->Visible() && !f.Line1[i]->Visible() && !f.Text2[i]->Visible();
            if (oculta)
                continue;
            if (!visible)
                c << QStringLiteral("half shown");
            else if (!f.Text1[i]->Locked() && !f.Text2[i]->Locked())
                c << ((f.Text1[i]->Text() + f.Text2[i]->Text()).isEmpty() ? QStringLiteral("?") : QStringLiteral("typed"));
            else if (f.Text1[i]->Locked() && f.Text2[i]->Locked())
                c << f.Text1[i]->Text() + u'/' + f.Text2[i]->Text();
            else
                c << QStringLiteral("half locked");
        }
        return c;
    }

private slots:
    void load()
    {
        Form9& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Completa la serie"));
        QCOMPARE(f.TbInstruc->Text(), QStringLiteral("Completa la serie"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(f.Command1->BackColor(), kv::OleColor(65535));
        QCOMPARE(f.Command2[0]->BackColor(), kv::OleColor(0xFFFF00));
        QCOMPARE(f.Command2[1]->BackColor(), kv::OleColor(65280));
        QCOMPARE(f.Command2[2]->BackColor(), kv::OleColor(255));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt - F4"));
        QCOMPARE(f.MnuOpcDifLis.Count(), 8);
        const QStringList niveles = {"1A", "1B", "2A", "2B", "3A", "3B", "4A", "4B"};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(f.MnuOpcDifLis[k]->Caption(), niveles[k]);
            QCOMPARE(f.MnuOpcDifLis[k]->Checked(), k == 0);
        }
        QCOMPARE(f.MnuOpcTipLis[0]->Caption(), QStringLiteral("&Seleccionado"));
        QCOMPARE(f.MnuOpcTipLis[1]->Caption(), QStringLiteral("Seleccionado e &inferiores"));
        QVERIFY(f.MnuOpcTipLis[0]->Checked() && !f.MnuOpcTipLis[1]->Checked());
        QCOMPARE(f.Nivel, 11);
        QVERIFY(f.SoloSeleccionado && !f.SolucionVista);

        // The columns from the outer width W: boxes W/12 wide, gaps W/27.
        const double W = f.Width();
        QVERIFY(f.ScaleHeight() >= f.TBResultados->Top() + f.TBResultados->Height());
        const int px = kv::Tw(1) + 1;
        QCOMPARE(f.Text1.Count(), 8);
        for (int i = 0; i < 8; ++i) {
            const double left = (i + 1) * W / 27 + i * W / 12;
            QVERIFY(qAbs(f.Text1[i]->Left() - left) <= px);
            QVERIFY(qAbs(f.Text1[i]->Width() - W / 12) <= px);
            QVERIFY(qAbs(f.Text1[i]->Top() - 1000) <= px);
            QVERIFY(qAbs(f.Text2[i]->Top() - 1700) <= px);
            QVERIFY(qAbs(f.Text2[i]->Left() - left) <= px);
            QCOMPARE(f.Line1[i]->Y1(), 1650.f);
            QVERIFY(qAbs(f.Line1[i]->X2() - f.Line1[i]->X1() - W / 12) < 1);
        }
        QVERIFY(f.Text1[7]->Left() + f.Text1[7]->Width() < f.ScaleWidth());

        // "1A": four given terms, the fifth asked, the rest hidden.
        QCOMPARE(Columnas(f), (QStringList{"3/2", "3/4", "3/6", "3/8", "?"}));
        QCOMPARE(f.PosicionHueco, 4);
        QCOMPARE(f.Numeradores[4], 3);
        QCOMPARE(f.Denominadores[4], 10);
        QCOMPARE(f.Text1[2]->SelLength(), 1);
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(kv::testing::TabOrder(f.Text1[0]),
                 (QStringList{"Text1(0)", "Text2(0)", "Text1(1)", "Text2(1)", "Text1(2)", "Text2(2)", "Text1(3)",
                              "Text2(3)", "Text1(4)", "Text2(4)", "Command1", "Text3", "Command2(0)", "Command2(1)",
                              "Command2(2)", "TBResultados"}));
    }

    // Mode 2 inverts every term; the check reads the leading numbers of the
    // answer column against the terms presented.
    void invertedSeriesAndCounts()
    {
        Form9& f = Abre(TipoUno(2));
        QCOMPARE(Columnas(f), (QStringList{"2/3", "4/3", "6/3", "8/3", "?"}));
        Responde(f, "3", "10");
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta"));
        Responde(f, "10", "");
        Responde(f, "abc", "3");
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   0; Errores:   3."));
        Responde(f, "10 ", "3x");
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta correcta"));
        QVERIFY(f.Command2[0]->HasFocus());
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   1; Errores:   3."));
        // Every right check counts.
        f.Command1->Press();
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   2; Errores:   3."));
        // Not after the solution was shown, until the next series.
        f.Command2[2]->Press();
        QCOMPARE(f.Text1[4]->Text(), QStringLiteral("10"));
        QCOMPARE(f.Text2[4]->Text(), QStringLiteral("3"));
        QVERIFY(f.SolucionVista);
        QVERIFY(f.Text3->Text().isEmpty());
        QVERIFY(f.Text1[4]->HasFocus());
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   2; Errores:   3."));
        Pon(TipoUno(1));
        f.Command2[0]->Press();
        QVERIFY(!f.SolucionVista);
        QVERIFY(f.Text3->Text().isEmpty());
        QVERIFY(f.Text1[4]->HasFocus());
        QCOMPARE(Columnas(f), (QStringList{"3/2", "3/4", "3/6", "3/8", "?"}));
        Responde(f, "3", "10");
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   3; Errores:   3."));
    }

    // «4A» from the menu: the first draw is abandoned and drawn again at once,
    // so the level chosen shows its own series, seven terms given.
    void levelFromTheMenu()
    {
        Form9& f = Abre();
        Responde(f, "1", "1");
        Pon(TipoCuatroAbandonada() + TipoCuatro());
        f.MnuOpcDifLis[6]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(f.Nivel, 41);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(f.MnuOpcDifLis[k]->Checked(), k == 6);
        QCOMPARE(Columnas(f), (QStringList{"13/13", "12/12", "12/12", "13/13", "15/15", "18/18", "22/22", "?"}));
        QCOMPARE(f.PosicionHueco, 7);
        QVERIFY(f.Text1[7]->HasFocus());
        // The feedback stays.
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta"));
        Responde(f, "27", "27");
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta correcta"));

        // "Seleccionado e &inferiores" at «4A»: t = 1, then s = 2 (mode 3 or 4).
        Pon({RndPara(1, 4, 1), RndPara(2, 2, 1), RndPara(3, 15, 1), RndPara(2, 7, 1), Sube, RndPara(1, 8, 0),
             RndPara(3, 2, 3)});
        f.MnuOpcTipLis[1]->Press();
        QVERIFY(!f.SoloSeleccionado);
        QVERIFY(!f.MnuOpcTipLis[0]->Checked() && f.MnuOpcTipLis[1]->Checked());
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        // Mode 3, seven terms given as the level says.
        QCOMPARE(Columnas(f), (QStringList{"3/2", "4/3", "3/6", "8/3", "3/10", "12/3", "3/14", "?"}));
        QCOMPARE(f.Numeradores[7], 16);
        QCOMPARE(f.Denominadores[7], 3);
        Pon(TipoCuatro());
        f.MnuOpcTipLis[0]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QVERIFY(f.SoloSeleccionado && f.MnuOpcTipLis[0]->Checked() && !f.MnuOpcTipLis[1]->Checked());

        // Back to «1A»: the answer moves left to a column that showed a
        // given term, and shows empty and open.
        Pon(TipoUno(1));
        f.MnuOpcDifLis[0]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(f.PosicionHueco, 4);
        QCOMPARE(Columnas(f), (QStringList{"3/2", "3/4", "3/6", "3/8", "?"}));
    }

    // A given term typed over is written back; keys in a numerator empty the
    // feedback, Enter checks from either box and never reaches it.
    void keysAndGivenTerms()
    {
        Form9& f = Abre();
        f.Text1[1]->SetText(QStringLiteral("99"));
        QCOMPARE(f.Text1[1]->Text(), QStringLiteral("3"));
        f.Text2[3]->SetText(QString());
        QCOMPARE(f.Text2[3]->Text(), QStringLiteral("8"));

        Responde(f, "1", "2");
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta"));
        f.Text2[4]->SetText(QStringLiteral("1"));
        f.Text2[4]->SetFocus();
        f.Text2[4]->SetSelStart(1);
        kv::testing::TypeText(f.Text2[4], QStringLiteral("0"));
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta incorrecta"));
        f.Text1[4]->SetFocus();
        f.Text1[4]->SetText(QString());
        kv::testing::TypeText(f.Text1[4], QStringLiteral("3"));
        QVERIFY(f.Text3->Text().isEmpty());
        f.Text2[4]->SetFocus();
        PressKey(f.Text2[4], Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text2[4]->Text(), QStringLiteral("10"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   1; Errores:   1."));
        f.Text1[4]->SetFocus();
        PressKey(f.Text1[4], Qt::Key_Return);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Respuesta correcta"));
        QCOMPARE(f.Text1[4]->Text(), QStringLiteral("3"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   2; Errores:   1."));

        f.Command2[1]->Press();
        QVERIFY(f.Text1[4]->Text().isEmpty() && f.Text2[4]->Text().isEmpty());
        QVERIFY(f.Text1[4]->HasFocus());
        QCOMPARE(f.Text1[3]->Text(), QStringLiteral("3"));
    }

    // Closed and opened again: one set of menu items and columns, the level,
    // the type and the counts back to their start.
    void reopen()
    {
        Form9& f = Abre();
        Responde(f, "1", "1");
        Pon(TipoCuatro());
        f.MnuOpcDifLis[7]->Press();
        Pon(TipoCuatro());
        f.MnuOpcTipLis[0]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());

        Abre();
        QCOMPARE(f.MnuOpcDifLis.Count(), 8);
        QCOMPARE(f.MnuOpcDif->submenu()->actions().size(), 8);
        QCOMPARE(f.Text1.Count(), 8);
        QCOMPARE(f.Text2.Count(), 8);
        QCOMPARE(f.Line1.Count(), 8);
        QCOMPARE(f.Nivel, 11);
        QVERIFY(f.MnuOpcDifLis[0]->Checked() && !f.MnuOpcDifLis[7]->Checked());
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:  0; Errores:  0"));
        QCOMPARE(Columnas(f), (QStringList{"3/2", "3/4", "3/6", "3/8", "?"}));
        Responde(f, "3", "10");
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios:   1; Errores:   0."));
    }
};

QTEST_MAIN(TestForm9)
#include "test_serie.moc"
