/*
 * Tests the main menu window Form1: its twelve buttons, the window each of the first eleven opens
 * and whether modally, the two-column layout that follows the client area, and the exit button. It
 * also checks that pressing a modeless window's button again brings back the same window with its
 * state. MainMenuTest takes the program's App and its window declarations, and
 * LaidOutForClientArea is the shared geometry check.
 */
#include "common/core/menulayout.h"
#include "common/mainmenu.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori4/app.h"
#include "kalvori4/descomposicion.h"
#include "kalvori4/comun.h"
#include "kalvori4/menuprincipal.h"
#include "kalvori4/ordenar.h"
#include "kalvori4/serie.h"

#include <QTest>

using kalvori4::App;
using kalvori4::Form1;

class TestForm1 : public kv::testing::MainMenuTest {
    Q_OBJECT
public:
    TestForm1() : kv::testing::MainMenuTest(App, kalvori4::DeclareWindows) {}

private:
    // Whether every button stands where the layout of the client area puts it.
    static bool LaidOutForClientArea(Form1& f)
    {
        // The expected places are recomputed from the current scale size and the button count, so
        // the check holds for a maximised window and for a restored one.
        const auto lugares = kv::DosColumnasMaximizada(f.ScaleWidth(), f.ScaleHeight(), f.Command1.Count());
        for (int i : f.Command1.Indexes()) {
            const kv::Lugar& l = lugares[std::size_t(i)];
            const kv::CommandButton* b = f.Command1[i];
            // Twips go through whole pixels: allow one pixel of rounding.
            const int px = kv::Tw(1) + 1;
            if (qAbs(b->Left() - l.Left) > px || qAbs(b->Top() - l.Top) > px || qAbs(b->Width() - l.Width) > px
                || qAbs(b->Height() - l.Height) > px)
                return false;
        }
        return true;
    }

private slots:
    void openingTable()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        QCOMPARE(f.Caption(), QStringLiteral("KALVORI 4"));
        QCOMPARE(f.MnuAce->Caption(), QStringLiteral("Acerca de..."));
        QCOMPARE(f.WindowState(), kv::Maximized);
        const QStringList captions = {
            QStringLiteral("Representación &gráfica"),
            QStringLiteral("&Expresa con fracciones"),
            QStringLiteral("&Fracción de una cantidad"),
            QStringLiteral("D&escomposición en factores primos"),
            QStringLiteral("&Ordenar fracciones"),
            QStringLiteral("&Conversión al mismo denominador"),
            QStringLiteral("&Suma de fracciones"),
            QStringLiteral("&Diferencia de fracciones"),
            QStringLiteral("&Producto de fracciones"),
            QStringLiteral("&Cociente de fracciones"),
            QStringLiteral("&Completa la serie"),
            QStringLiteral("&Salir"),
        };
        const QStringList ventanas = {QStringLiteral("Form7"),          QStringLiteral("FRExpresa"),
                                      QStringLiteral("Form8"),          QStringLiteral("Form6"),
                                      QStringLiteral("FRMComparaFrac"), QStringLiteral("FrmComun"),
                                      QStringLiteral("Form2"),          QStringLiteral("Form3"),
                                      QStringLiteral("Form4"),          QStringLiteral("Form5"),
                                      QStringLiteral("Form9")};
        // Indexes of the table entries shown modally; every other entry is modeless.
        const QList<int> modales = {0, 1, 2, 8, 9};
        QCOMPARE(f.Command1.Count(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(f.Command1[i]->Caption(), captions[i]);
            QCOMPARE(f.Command1[i]->TabIndex, i);
            QCOMPARE(f.Command1[i]->font().family(), kv::FontFamilyFor(QStringLiteral("Arial")));
            QCOMPARE(f.Command1[i]->font().pointSizeF(), 14.25);
            // All green, "&Salir" included.
            QCOMPARE(f.Command1[i]->BackColor(), kv::colors::Green);
            // Only the first eleven buttons have a table entry. The twelfth, "&Salir", quits
            // instead of opening a window.
            if (i < 11) {
                const kv::BotonMenu& b = Form1::Tabla().botones[std::size_t(i)];
                QCOMPARE(b.abre.ventana, ventanas[i]);
                QCOMPARE(b.modo, modales.contains(i) ? kv::Modal : kv::Modeless);
            }
        }
        QVERIFY(LaidOutForClientArea(f));
    }

    // Restored from maximised, the buttons follow the smaller client area.
    void layoutFollowsTheClientArea()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // Restores the window, then asks for a client area of 9000 × 6000 twips.
        f.SetWindowState(kv::Normal);
        f.SetClientSize(9000, 6000);
        // The width goes through whole pixels and back, so it equals Tw(Px(9000)) rather than
        // exactly 9000.
        QCOMPARE(f.ScaleWidth(), kv::Tw(kv::Px(9000)));
        QVERIFY(LaidOutForClientArea(f));
        const kv::CommandButton* ultimo = f.Command1[11];
        // The last button, at the bottom right, must fit inside the client area.
        QVERIFY(ultimo->Left() + ultimo->Width() <= f.ScaleWidth());
        QVERIFY(ultimo->Top() + ultimo->Height() <= f.ScaleHeight());
    }

    void salirEndsAtOnceAndOnce()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // The probe is a second open window whose closing handlers count their calls.
        auto& vigia = App().Get<kv::testing::ClosingProbe>();
        vigia.Show();

        f.Command1[11]->Press();

        // Exactly one quit request.
        QCOMPARE(seams->quits, 1);
        // Ends at once: no closing handler of any window runs.
        QCOMPARE(vigia.queryUnloads, 0);
        QCOMPARE(vigia.unloads, 0);
    }

    // "D&escomposición en factores primos" opens modelessly; pressed again it
    // brings the same window forward with its exercise and counters.
    void modelessWindowKeepsItsExercise()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // Form6 draws once on opening; this queues the number 60.
        seams->random.Push(kv::testing::RndPara(60, 100, 1));
        f.Command1[3]->Press();
        auto* d = App().Find<kalvori4::Form6>();
        QVERIFY(d && d->IsLoaded() && d->Visible());
        QVERIFY(!d->IsModal());
        QVERIFY(seams->modalShown.isEmpty());
        // A decomposition that stops after the first factor 2: a wrong answer that counts one
        // exercise and one error.
        d->TbDesco->SetText(QStringLiteral("   60|2\r\n"));
        d->Command1->Press();
        const QString contador = d->TBResultados->Text();
        QCOMPARE(contador, QStringLiteral("Ejercicios:  1; Errores:  1"));

        // A second press must not reload: same object, same number, same counters and same typed
        // text.
        f.Command1[3]->Press();
        QCOMPARE(App().Find<kalvori4::Form6>(), d);
        QCOMPARE(d->TbValor->Text(), QStringLiteral("60"));
        QCOMPARE(d->TBResultados->Text(), contador);
        QCOMPARE(d->TbDesco->Text(), QStringLiteral("   60|2\r\n"));
    }

    // "&Ordenar fracciones", "&Conversión al mismo denominador" and "&Completa
    // la serie" open modelessly; pressed again each brings its window forward
    // with its state.
    void comparingAndSeriesWindowsAreModeless()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        f.Command1[4]->Press();
        f.Command1[5]->Press();
        f.Command1[10]->Press();
        QVERIFY(seams->modalShown.isEmpty());
        auto* ordenar = App().Find<kalvori4::FRMComparaFrac>();
        auto* comun = App().Find<kalvori4::FrmComun>();
        auto* serie = App().Find<kalvori4::Form9>();
        QVERIFY(ordenar && comun && serie);
        // All three are loaded, shown and not modal.
        for (kv::Form* w : {static_cast<kv::Form*>(ordenar), static_cast<kv::Form*>(comun), static_cast<kv::Form*>(serie)})
            QVERIFY(w->IsLoaded() && w->Visible() && !w->IsModal());
        // A caption of the ordering window, a starting box of the conversion window and the series
        // counters after one check are saved, to compare after the second presses.
        const QString fila = ordenar->Command1[1]->Caption();
        const QString inicial = comun->TBIni[0]->Text();
        serie->Command1->Press();
        const QString contador = serie->TBResultados->Text();
        f.Command1[4]->Press();
        f.Command1[5]->Press();
        f.Command1[10]->Press();
        QCOMPARE(App().Find<kalvori4::FRMComparaFrac>(), ordenar);
        QCOMPARE(ordenar->Command1[1]->Caption(), fila);
        QCOMPARE(comun->TBIni[0]->Text(), inicial);
        QCOMPARE(serie->TBResultados->Text(), contador);
    }

    void pendingButtonsOpenNothing()
    {
        auto& f = App().Get<Form1>();
        f.Show();
        // Presses only the buttons whose table entry is not built yet. None of them may show a
        // window, load a form or quit.
        for (int i = 0; i < 11; ++i)
            if (!Form1::Tabla().botones[std::size_t(i)].abre.Construida())
                f.Command1[i]->Press();
        QVERIFY(seams->modalShown.isEmpty());
        // Form1 is still the only loaded form.
        QCOMPARE(App().LoadedForms(), QList<kv::Form*>{&f});
        QCOMPARE(seams->quits, 0);
    }
};

QTEST_MAIN(TestForm1)
#include "test_menuprincipal.moc"
