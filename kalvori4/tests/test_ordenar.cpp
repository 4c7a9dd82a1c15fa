// "Ordenar fracciones" (FRMComparaFrac): the design, a set drawn and shown,
// the moves, the check and its verdicts, and the lower buttons.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/ordenar.h"

#include <QTest>

using kalvori4::App;
using kalvori4::FRMComparaFrac;
using kv::testing::RndPara;

namespace {
// Common numerator 7 over 3, 9, 1, 5.
const QList<double> kSieteSobre = {0.75,
                                   RndPara(7, 10, 5),
                                   RndPara(3, 10, 1),
                                   RndPara(9, 10, 1),
                                   RndPara(1, 10, 1),
                                   RndPara(5, 10, 1)};
// Common denominator 5 over 1, 2, 3, 4 (in order, so 1 and 2 swap).
const QList<double> kSobreCinco = {0.25,
                                   RndPara(5, 10, 5),
                                   RndPara(1, 10, 1),
                                   RndPara(2, 10, 1),
                                   RndPara(3, 10, 1),
                                   RndPara(4, 10, 1)};
} // namespace

// Tests the fraction-ordering window: each slot drives the form through button presses and reads
// back captions, focus, feedback texts and the beep count that the test seams record.
class TestFRMComparaFrac : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestFRMComparaFrac() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    // Queues the values in order on the seams random source, so the form's next draws return them
    // one by one; a test can check Remaining() to make sure the form used all of them.
    void Pon(const QList<double>& v)
    {
        for (double x : v)
            seams->random.Push(x);
    }

    // The draws are queued before the form is fetched, so they are in place when it draws its set
    // while loading; with the default kSieteSobre the row reads 7/3, 7/9, 7/1, 7/5.
    FRMComparaFrac& Abre(const QList<double>& draws = kSieteSobre)
    {
        Pon(draws);
        FRMComparaFrac& f = App().Get<FRMComparaFrac>();
        kv::testing::ShowAndActivate(f);
        return f;
    }

    // The fractions as the buttons show them, "n/d".
    static QStringList Fila(const FRMComparaFrac& f)
    {
        QStringList fila;
        for (int k = 0; k < 4; ++k) {
            // Each caption has three lines: numerator, "-" and denominator, so "7\n-\n3" becomes
            // "7/3"; any other shape gives "?", and the comparison then fails instead of reading
            // past the list.
            const QStringList partes = f.Command1[k]->Caption().split(u'\n');
            fila << (partes.size() == 3 && partes[1] == u"-" ? partes[0] + u'/' + partes[2] : QStringLiteral("?"));
        }
        return fila;
    }

private slots:
    void design()
    {
        FRMComparaFrac& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Ordenar fracciones"));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Ordena estas fracciones de menor a mayor\r\n"
                                                 "Pulsa sobre una fracción para moverla hacia la izquierda \r\n"));
        // CBHecho is a control array with a single member whose index is 4, so it is reached as
        // [4], matching "CBHecho(4)" in the tab order below.
        QCOMPARE(f.CBHecho.Count(), 1);
        QCOMPARE(f.CBHecho[4]->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
        QCOMPARE(f.Command1[0]->Caption(), QStringLiteral("7\n-\n3"));
        for (int k = 0; k < 4; ++k) {
            // Button k should sit at 400 + 1400*k twips, e.g. k = 3 at 4600, give or take
            // kv::Tw(1).
            QVERIFY(qAbs(f.Command1[k]->Left() - (400 + 1400 * k)) <= kv::Tw(1));
            QCOMPARE(f.Command1[k]->BackColor(), kv::colors::Yellow);
            QCOMPARE(f.Command1[k]->Style(), 1);
            QCOMPARE(f.Command1[k]->font().family(), kv::FontFamilyFor(QStringLiteral("Courier New")));
            QVERIFY(f.Command1[k]->font().bold());
            QVERIFY(f.Command1[k]->CaptionWhole());
        }
        QCOMPARE(kv::testing::TabOrder(f.Command1[0]),
                 (QStringList{"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "CBHecho(4)", "Command2(0)",
                              "Command2(1)", "Command2(2)"}));
    }

    // The set drawn at load; the focus goes to the first fraction only when
    // the window is on screen.
    void drawAndFocus()
    {
        Pon(kSieteSobre);
        FRMComparaFrac& f = App().Get<FRMComparaFrac>();
        // Loaded without being shown, so the drawn set can be checked before focus comes into
        // play.
        f.Load();
        QCOMPARE(Fila(f), (QStringList{"7/3", "7/9", "7/1", "7/5"}));
        QVERIFY(!f.ComunDenominador);
        kv::testing::ShowAndActivate(f);
        // Focus is moved away first, so the final check shows that drawing a new set puts focus
        // back on the first fraction.
        f.CBHecho[4]->SetFocus();
        Pon(kSobreCinco);
        f.Command2[0]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QVERIFY(f.ComunDenominador);
        // The five-denominator set was queued in order, yet the row starts with 2/5 and 1/5
        // swapped.
        QCOMPARE(Fila(f), (QStringList{"2/5", "1/5", "3/5", "4/5"}));
        QVERIFY(f.Command1[0]->HasFocus());
    }

    void moves()
    {
        FRMComparaFrac& f = Abre();
        // The leftmost fraction has nowhere to move, so it beeps and the row stays as it was.
        f.Command1[0]->Press();
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(Fila(f), (QStringList{"7/3", "7/9", "7/1", "7/5"}));
        // Pressing a fraction swaps it with its left neighbour without a beep; Denominadores
        // follows the swap, so slot 0 now holds 9.
        f.Command1[1]->Press();
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(Fila(f), (QStringList{"7/9", "7/3", "7/1", "7/5"}));
        QCOMPARE(f.Denominadores[0], 9);
        // 7/5 moves from slot 3 to 2, then from 2 to 1, which gives the ascending order 7/9, 7/5,
        // 7/3, 7/1.
        f.Command1[3]->Press();
        f.Command1[2]->Press();
        QCOMPARE(Fila(f), (QStringList{"7/9", "7/5", "7/3", "7/1"}));
    }

    // Verdicts with a blank more when repeated, and their focus; no count.
    void verdicts()
    {
        FRMComparaFrac& f = Abre();
        // Focus starts on Command2[0], so the check shows that a wrong verdict moves focus to the
        // first fraction.
        f.Command2[0]->SetFocus();
        f.CBHecho[4]->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
        QVERIFY(f.Command1[0]->HasFocus());
        // The same verdict a second time gets a leading blank, so the text still changes on
        // screen.
        f.CBHecho[4]->Press();
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" Resultado incorrecto"));

        f.Command2[2]->Press();
        QCOMPARE(Fila(f), (QStringList{"7/9", "7/5", "7/3", "7/1"}));
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral(" Resultado incorrecto"));
        // Repeated correct verdicts alternate between one and two leading blanks, and each one
        // leaves focus on Command2[0].
        const QStringList esperados = {" Resultado correcto", "  Resultado correcto", " Resultado correcto"};
        for (const QString& e : esperados) {
            f.CBHecho[4]->Press();
            QCOMPARE(f.TBMensajes->Text(), e);
            QVERIFY(f.Command2[0]->HasFocus());
        }
        // Checking the answer, right or wrong, leaves both counters at zero.
        QCOMPARE(f.TBResultados->Text(), QStringLiteral("Ejercicios: 0; Errores: 0"));
    }

    // "&Borrar" mixes the same set until it is out of order; "&Ver solución"
    // sorts either kind; neither touches the feedback.
    void mixAndSort()
    {
        FRMComparaFrac& f = Abre(kSobreCinco);
        // Hecho on the swapped set writes "Resultado incorrecto"; Ver solución then sorts the row.
        f.CBHecho[4]->Press();
        f.Command2[2]->Press();
        QCOMPARE(Fila(f), (QStringList{"1/5", "2/5", "3/5", "4/5"}));
        // A useless pair, then one that puts 4/5 first.
        Pon({RndPara(1, 4, 0), RndPara(1, 4, 0), RndPara(0, 4, 0), RndPara(3, 4, 0)});
        // The row afterwards shows that the second pair of draws swaps the first and last
        // fractions; Remaining() of 0 shows that no further draws were taken.
        f.Command2[1]->Press();
        QCOMPARE(seams->random.Remaining(), std::size_t(0));
        QCOMPARE(Fila(f), (QStringList{"4/5", "2/5", "3/5", "1/5"}));
        // The message from the earlier Hecho press is still there after the mixing.
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
        // Fifty rounds of sort then mix: each mix leaves the set out of order and keeps the same
        // four fractions, which are sorted as strings so that their order is ignored.
        for (int i = 0; i < 50; ++i) {
            f.Command2[2]->Press();
            f.Command2[1]->Press();
            QVERIFY(!f.EstanOrdenadas());
            QStringList fila = Fila(f);
            fila.sort();
            QCOMPARE(fila, (QStringList{"1/5", "2/5", "3/5", "4/5"}));
        }
        f.Command2[2]->Press();
        QVERIFY(f.EstanOrdenadas());
        QCOMPARE(f.TBMensajes->Text(), QStringLiteral("Resultado incorrecto"));
    }
};

QTEST_MAIN(TestFRMComparaFrac)
#include "test_ordenar.moc"
