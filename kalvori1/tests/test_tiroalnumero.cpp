// "Tiro al número" (Form7): the first turn, the flight driven tick by tick,
// the focus on the targets, shots by mouse and keyboard, the speed keys,
// re-reading, and closing and opening again.

#include "common/core/letras.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/tiroalnumero.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form7;
using kv::testing::RndPara;

namespace {

// Positions are rounded to whole pixels.
int EnPixeles(int twips)
{
    return kv::Tw(kv::Px(twips));
}

// A target whose text differs from the right one.
int OtraDiana(const Form7& f)
{
    for (int i = 0; i < 4; ++i)
        if (f.tbDiana[i]->Text() != f.TextoCorrecto)
            return i;
    return -1;
}

} // namespace

class TestTiroAlNumero : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTiroAlNumero() : kv::testing::ProgramTest(App) {}

private:
    // Opens the game on the digits given (the shuffles draw what follows).
    // The timers tick only while events are processed: a window shown without
    // waiting for it stays where the load left it.
    // With `activa`, the window is made active, for the focus to move.
    Form7& Abre(std::initializer_list<int> cifras = {1, 2, 3, 4}, bool activa = false)
    {
        for (int c : cifras)
            seams->random.Push(RndPara(c, 10, 0));
        auto& f = App().Get<Form7>();
        if (activa)
            kv::testing::ShowAndActivate(f, kv::Modal);
        else
            f.Show(kv::Modal);
        return f;
    }

private slots:
    void opensOnTheFirstTurn()
    {
        Form7& f = Abre({3, 3, 3, 3});
        QCOMPARE(f.Caption(), QStringLiteral("Tiro al número"));
        QCOMPARE(seams->random.seeds, std::vector<double>{10.0 * 20 * 30});
        QCOMPARE(f.Text1->Text(), QStringLiteral("Haz click o pulsa enter sobre el número correcto (r para releer)"));
        for (kv::TextBox* t : {f.Text1.data(), f.Text2.data(), f.Text3.data()}) {
            QCOMPARE(t->BackColor(), kv::colors::Highlight);
            QCOMPARE(t->ForeColor(), kv::colors::HighlightText);
        }
        QCOMPARE(f.Text4->BackColor(), kv::colors::WindowBackground);
        QVERIFY(f.Text1->Locked() && f.Text2->Locked() && f.Text3->Locked() && f.Text4->Locked());
        QCOMPARE(f.Text2->Text(), QStringLiteral("tres mil cuatrocientos treinta y dos"));
        QCOMPARE(f.TextoCorrecto, QStringLiteral("3 4 3 2"));
        QCOMPARE(f.tbDiana[f.DianaCorrecta]->Text(), QStringLiteral("3 4 3 2"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 0 Fallos : 0 "));
        QCOMPARE(f.Timer1->Interval(), 38);
        QCOMPARE(f.Timer2->Interval(), 40);
        QVERIFY(f.Timer1->Enabled() && !f.Timer2->Enabled());
        QCOMPARE(f.Juego.DianaLanzada, 0);
        QCOMPARE(f.Juego.DianaEnfocada, -1);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.tbDiana[i]->Visible(), i == 0);
            QVERIFY(f.tbDiana[i]->Locked());
            QCOMPARE(f.tbDiana[i]->Alignment(), int(kv::AlignCenter));
            QCOMPARE(f.tbDiana[i]->Width(), EnPixeles(800));
        }
        QCOMPARE(f.tbDiana[0]->Left(), EnPixeles(12000));
        QCOMPARE(f.tbDiana[0]->Top(), EnPixeles(2200));
    }

    void flightFocusAndFeedback()
    {
        // While the window activates the timers may tick: from here on only
        // the test's ticks move the targets.
        Form7& f = Abre({1, 2, 3, 4}, true);
        QVERIFY(f.window()->isActiveWindow());
        f.Timer1->SetInterval(600000);
        f.Timer2->SetInterval(600000);
        f.Text3->SetText(QStringLiteral("Error"));
        const int x0 = f.Juego.Carriles[0].PosX;
        for (int i = 0; i < 3; ++i)
            f.Timer1_Timer();
        const int x = x0 - 150;
        QCOMPARE(f.Juego.Carriles[0].PosX, x);
        const int y = int(std::nearbyint(f.Juego.Amplitud * std::sin(x / f.Juego.Periodo)));
        QCOMPARE(f.Juego.Carriles[0].PosY, y);
        QCOMPARE(f.tbDiana[0]->Left(), EnPixeles(x - 400));
        QCOMPARE(f.tbDiana[0]->Top(), EnPixeles(y + 1775));
        // Lane 1 enters its band (below 5/7 of 12000) and gives target 0 the
        // focus once, emptying the feedback.
        while (f.Juego.Carriles[0].PosX >= 8572) {
            QCOMPARE(f.Text3->Text(), QStringLiteral("Error"));
            f.Timer1_Timer();
        }
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.tbDiana[0]));
        QCOMPARE(f.Text3->Text(), QString());
        f.Text2->SetFocus();
        f.Text3->SetText(QStringLiteral("Error"));
        while (!f.Timer2->Enabled())
            f.Timer1_Timer();
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text2));
        QVERIFY(f.tbDiana[1]->Visible());
        // Lane 2's target takes the focus in its band; the feedback stays.
        while (f.ActiveControl() != f.tbDiana[1]) {
            f.Timer2_Timer();
            QVERIFY(f.Juego.Carriles[1].PosX > 3000);
        }
        QCOMPARE(f.Text3->Text(), QStringLiteral("Error"));
    }

    void shots_data()
    {
        QTest::addColumn<int>("como"); // 0 left click, 1 right click, 2 Enter
        QTest::newRow("left click") << 0;
        QTest::newRow("right click") << 1;
        QTest::newRow("Enter") << 2;
    }
    void shots()
    {
        QFETCH(int, como);
        Form7& f = Abre();
        const auto dispara = [&](int i) {
            kv::TextBox* t = f.tbDiana[i];
            t->SetVisible(true);
            if (como == 2)
                kv::testing::PressKey(t, Qt::Key_Return);
            else
                QTest::mouseClick(t->focusWidget(), como == 0 ? Qt::LeftButton : Qt::RightButton);
        };
        const QString texto = f.tbDiana[0]->Text();
        dispara(f.DianaCorrecta);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Correcto"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 1  fallos: 0"));
        QCOMPARE(f.Text1->BackColor(), f.Text4->BackColor());
        QCOMPARE(f.Text1->ForeColor(), f.Text4->ForeColor());
        // A new, faster turn, launched from index 1 in lane 2 alone.
        QCOMPARE(f.Timer1->Interval(), 36);
        QCOMPARE(f.Juego.DianaLanzada, 1);
        QVERIFY(f.Timer2->Enabled() && !f.Timer1->Enabled());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.tbDiana[i]->Visible(), i == 1);
        QCOMPARE(texto.isEmpty(), false);

        const int otra = OtraDiana(f);
        QVERIFY(otra >= 0);
        dispara(otra);
        QCOMPARE(f.Text3->Text(), QStringLiteral("Error"));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 1  fallos: 1"));
        QCOMPARE(f.Timer1->Interval(), 34);
    }

    void aTargetShowingTheRightDigitsIsAHit()
    {
        Form7& f = Abre();
        const int otra = OtraDiana(f);
        f.tbDiana[otra]->SetText(f.TextoCorrecto);
        f.CompruebaDisparo(otra);
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 1  fallos: 0"));
        f.CompruebaDisparo(OtraDiana(f));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 1  fallos: 1"));
    }

    void firstMiss()
    {
        Form7& f = Abre();
        f.CompruebaDisparo(OtraDiana(f));
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 0  fallos: 1"));
    }

    void keysOnATarget()
    {
        Form7& f = Abre();
        kv::TextBox* t = f.tbDiana[0];
        const QString palabras = f.Text2->Text(), diana = t->Text();
        QCOMPARE(palabras, kv::ConvierteEnLetras(1234.0));
        kv::testing::PressKey(t, Qt::Key_R);
        QCOMPARE(f.Text2->Text(), u' ' + palabras);
        kv::testing::PressKey(t, Qt::Key_R, Qt::ShiftModifier, QStringLiteral("R"));
        QCOMPARE(f.Text2->Text(), u' ' + palabras);
        kv::testing::PressKey(t, Qt::Key_R);
        QCOMPARE(f.Text2->Text(), palabras);
        // Nothing typed, deleted or cut reaches the target's text.
        kv::testing::TypeText(t, QStringLiteral("12 x"));
        kv::testing::PressKey(t, Qt::Key_Delete);
        kv::testing::PressKey(t, Qt::Key_Backspace);
        kv::testing::PressKey(t, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(t->Text(), diana);

        // The speed keys: the main keyboard's "-" with Ctrl.
        kv::testing::PressKey(t, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f.Timer1->Interval(), 46); // 38 x 1.2 = 45.6
        QCOMPARE(f.Timer2->Interval(), 46);
        kv::testing::PressKey(t, Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.Timer1->Interval(), 41); // 46 x 0.9 = 41.4
        QCOMPARE(f.Timer2->Interval(), 41);
        kv::testing::PressKey(t, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        kv::testing::PressKey(t, Qt::Key_Minus);
        QCOMPARE(f.Timer1->Interval(), 41);
        // Timer2 above 50 slows down at the next turn too.
        for (int i = 0; i < 2; ++i)
            kv::testing::PressKey(t, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f.Timer2->Interval(), 59); // 41 x 1.2 = 49.2 -> 49, x 1.2 = 58.8
        f.CompruebaDisparo(0);
        QCOMPARE(f.Timer2->Interval(), 58);
        QCOMPARE(f.Timer1->Interval(), 56);
    }

    void closingStopsTheTicksAndOpeningStartsAfresh()
    {
        Form7& f = Abre();
        f.CompruebaDisparo(OtraDiana(f));
        f.Timer1_Timer();
        const std::int16_t x = f.Juego.Carriles[0].PosX;
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QTest::qWait(150);
        QCOMPARE(f.Juego.Carriles[0].PosX, x);

        f.Show(kv::Modal);
        QCOMPARE(f.Text4->Text(), QStringLiteral("Aciertos: 0 Fallos : 0 "));
        QCOMPARE(f.Aciertos, 0);
        QCOMPARE(f.Fallos, 0);
        QCOMPARE(f.Timer1->Interval(), 38);
        QCOMPARE(f.Timer2->Interval(), 40);
        QCOMPARE(f.Juego.DianaLanzada, 0);
        QCOMPARE(f.Juego.DianaEnfocada, -1);
        // The timers run on their own once the window is open.
        QTRY_VERIFY(f.Juego.Carriles[0].PosX < 12400 - 50);
        f.window()->close();
    }
};

QTEST_MAIN(TestTiroAlNumero)
#include "test_tiroalnumero.moc"
