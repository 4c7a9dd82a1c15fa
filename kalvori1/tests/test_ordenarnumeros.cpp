// The ordering window: the sets drawn, the moves, the check and its
// counting, the solution, the options and reopening.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori1/app.h"
#include "kalvori1/menuprincipal.h"
#include "kalvori1/ordenarnumeros.h"

#include <QTest>

using kalvori1::App;
using kalvori1::Form8;
using kalvori1::Serie5;
using kv::testing::RndPara;

// Prepara scripts one random value per wanted number. Abre does this at one digit and then shows
// Form8, whose load draws the first set of five.
class TestOrdenarNumeros : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestOrdenarNumeros() : kv::testing::ProgramTest(App) {}

private:
    // The Rnd values that draw these numbers of up to `cifras` digits.
    void Prepara(int cifras, std::initializer_list<int> numeros)
    {
        // Each number is drawn from 0 to 10^cifras - 1; for example, cifras 2 gives 0..99.
        for (int v : numeros)
            seams->random.Push(RndPara(v, int(kv::PowerOfTen(cifras)), 0));
    }
    Form8& Abre(std::initializer_list<int> numeros)
    {
        Prepara(1, numeros);
        auto& f = App().Get<Form8>();
        f.Show();
        return f;
    }
    static QStringList Captions(const Form8& f)
    {
        QStringList c;
        for (int i = 0; i < 5; ++i)
            c << f.Command1[i]->Caption();
        return c;
    }

private slots:
    void arranque()
    {
        // Eight values give five numbers: the second 3, the third 3 and the second 5 repeat
        // earlier ones and are drawn again, leaving 3 5 7 0 9. Remaining() being 0 proves all
        // eight were used.
        Form8& f = Abre({3, 3, 5, 3, 5, 7, 0, 9});
        QCOMPARE(f.Caption(), QStringLiteral("Ordenar números"));
        QCOMPARE(Captions(f), (QStringList{"3", "5", "7", "0", "9"}));
        QCOMPARE(f.Serie, (Serie5{3, 5, 7, 0, 9}));
        QCOMPARE(seams->random.Remaining(), std::size_t{0});
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        QCOMPARE(f.Label1->Caption(), QStringLiteral("Ordena los números de mayor a menor"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("Pulsa sobre un número para moverlo hacia su izquierda"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 0   Errores: 0"));
        QVERIFY(f.Text1->Locked() && f.Text2->Locked());
        for (int i = 0; i < 5; ++i) {
            // Buttons are 1400 pixels wide at a 1600 step, leaving 200-pixel gaps; button 4 starts
            // at 6500.
            QCOMPARE(f.Command1[i]->Left(), kv::Tw(kv::Px(100 + 1600 * i)));
            QCOMPARE(f.Command1[i]->Top(), kv::Tw(kv::Px(1300)));
            QCOMPARE(f.Command1[i]->Width(), kv::Tw(kv::Px(1400)));
            QCOMPARE(f.Command1[i]->Height(), kv::Tw(kv::Px(600)));
        }
        const QStringList captions{f.Command3->Caption(), f.Command4[0]->Caption(), f.Command4[1]->Caption(),
                                   f.Command4[2]->Caption()};
        QCOMPARE(captions, (QStringList{"&HECHO", "&Continuar", "&borrar", "&Ver solución"}));
        QCOMPARE(f.Command3->BackColor(), kv::colors::Yellow);
        QCOMPARE(f.Command4[0]->BackColor(), kv::colors::Blue);
        QCOMPARE(f.Command4[1]->BackColor(), kv::colors::Green);
        QCOMPARE(f.Command4[2]->BackColor(), kv::colors::Red);

        QCOMPARE(f.MnuOpcCif->Caption(), QStringLiteral("&Número de cifras"));
        QCOMPARE(f.MnuOpcCifLis.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.MnuOpcCifLis[i]->Caption(), u'&' + QString::number(i + 1));
            // No digit count is checked at load, even though one digit is in use.
            QVERIFY(!f.MnuOpcCifLis[i]->Checked());
        }
        QVERIFY(f.MnuOpcMay->Checked());
        QCOMPARE(f.MnuOpcMay->Caption(), QStringLiteral("&De mayor a menor"));
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir Alt-F4"));
    }

    // "&Continuar" writes its caption in white on its blue face, where
    // black could hardly be read; the other buttons keep black on their
    // light colours.
    void continuarEnBlanco()
    {
        Form8& f = Abre({3, 5, 7, 0, 9});
        // Moves the focus off the buttons before their faces are grabbed.
        f.Text1->SetFocus();
        // The pixels of a button's face that are near white and near black.
        auto cuenta = [](kv::CommandButton* b) {
            const QImage img = b->grab().toImage();
            std::pair<int, int> blancosNegros{0, 0};
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    // A pixel counts as near white when every channel is above 200 and near black
                    // when every channel is below 60; each bool adds 0 or 1.
                    blancosNegros.first += c.red() > 200 && c.green() > 200 && c.blue() > 200;
                    blancosNegros.second += c.red() < 60 && c.green() < 60 && c.blue() < 60;
                }
            return blancosNegros;
        };
        const auto [blancos, negros] = cuenta(f.Command4[0]);
        QVERIFY2(blancos > 20, qPrintable(QString::number(blancos)));
        QCOMPARE(negros, 0);
        QCOMPARE(f.Command4[0]->ForeColor(), kv::colors::White);
        for (kv::CommandButton* b : {f.Command3.data(), f.Command4[1], f.Command4[2]})
            QVERIFY(cuenta(b).second > 20);
    }

    void dosCifras()
    {
        Form8& f = Abre({});
        // Abre({}) scripts nothing, so these values feed the two-digit choice. The second and
        // third 12 are repeats, leaving 12 21 1 2 99.
        Prepara(2, {12, 12, 21, 1, 12, 2, 99});
        f.MnuOpcCifLis[1]->Press();
        QVERIFY(f.MnuOpcCifLis[1]->Checked() && !f.MnuOpcCifLis[0]->Checked());
        QCOMPARE(f.Cifras, 2);
        QCOMPARE(Captions(f), (QStringList{"12", "21", "1", "2", "99"}));
        QCOMPARE(seams->random.Remaining(), std::size_t{0});
    }

    void mover()
    {
        Form8& f = Abre({3, 5, 7, 0, 9});
        f.Command3->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Incorrecto"));
        QCOMPARE(f.Text1->SelLength(), f.Text1->Text().size());
        // A press swaps the number with its left neighbour, giving 3 7 5, and clears the verdict.
        f.Command1[2]->Press();
        QCOMPARE(Captions(f), (QStringList{"3", "7", "5", "0", "9"}));
        QCOMPARE(f.Text1->Text(), QString());
        f.Command3->Press();
        // The leftmost number cannot move: the press beeps and changes nothing but the cleared
        // verdict.
        f.Command1[0]->Press();
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(Captions(f), (QStringList{"3", "7", "5", "0", "9"}));
        QCOMPARE(f.Text1->Text(), QString());
        // 9 7 5 3 0
        for (int i : {4, 3, 2, 1, 2, 3})
            f.Command1[i]->Press();
        // Trace from 3 7 5 0 9: pressing 4, 3, 2, 1, 2, 3 gives 3 7 5 9 0, 3 7 9 5 0, 3 9 7 5 0, 9
        // 3 7 5 0, 9 7 3 5 0, and finally 9 7 5 3 0.
        QCOMPARE(Captions(f), (QStringList{"9", "7", "5", "3", "0"}));
        f.Command3->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Correcto"));
        // Each check of the unfinished set counts once, so two wrong checks and one right check
        // give 3 exercises and 2 errors.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 3   Errores: 2"));
    }

    void cuentaYBorrar()
    {
        Form8& f = Abre({3, 5, 7, 0, 9});
        f.Command3->Press();
        // Checking the same wrong set again counts again, giving 2 and 2.
        f.Command3->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2   Errores: 2"));
        // "&borrar" puts back the drawn order and leaves both the verdict and the counters.
        f.Command4[1]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Incorrecto"));
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 2   Errores: 2"));
        QCOMPARE(Captions(f), (QStringList{"3", "5", "7", "0", "9"}));
        // A new set leaves the feedback on screen.
        Prepara(1, {1, 2, 3, 4, 5});
        f.Command4[0]->Press();
        QCOMPARE(Captions(f), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(f.Text1->Text(), QStringLiteral("Incorrecto"));
    }

    void solucion_data()
    {
        QTest::addColumn<bool>("deMayorAMenor");
        QTest::addColumn<QStringList>("orden");
        QTest::newRow("de mayor a menor") << true << QStringList{"9", "7", "5", "3", "0"};
        QTest::newRow("de menor a mayor") << false << QStringList{"0", "3", "5", "7", "9"};
    }
    void solucion()
    {
        QFETCH(bool, deMayorAMenor);
        QFETCH(QStringList, orden);
        Form8& f = Abre({});
        Prepara(1, {3, 5, 7, 0, 9});
        // Either press draws the scripted set: "&Continuar" keeps descending order, and the menu
        // item switches to ascending.
        if (deMayorAMenor)
            f.Command4[0]->Press();
        else
            f.MnuOpcMay->Press();
        QCOMPARE(f.DeMayorAMenor, deMayorAMenor);
        f.Command4[2]->Press();
        QCOMPARE(Captions(f), orden);
        f.Command3->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Correcto"));
        // A check after "&Ver solución" counts as a right exercise, not an error.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1   Errores: 0"));
        // Counted once: the set is now done.
        f.Command4[2]->Press();
        f.Command3->Press();
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1   Errores: 0"));
    }

    void ordenDelMenu()
    {
        Form8& f = Abre({});
        // Already in ascending order, so switching to ascending makes this set correct as drawn.
        Prepara(1, {0, 3, 5, 7, 9});
        f.MnuOpcMay->Press();
        QVERIFY(!f.MnuOpcMay->Checked());
        QCOMPARE(f.Label1->Caption(), QStringLiteral("Ordena los números de menor a mayor"));
        QCOMPARE(Captions(f), (QStringList{"0", "3", "5", "7", "9"}));
        f.Command3->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Correcto"));
        f.MnuOpcMay->Press();
        QVERIFY(f.MnuOpcMay->Checked() && f.DeMayorAMenor);
        QCOMPARE(f.Label1->Caption(), QStringLiteral("Ordena los números de mayor a menor"));
    }

    void reabierta()
    {
        auto& menu = App().Get<kalvori1::Form1>();
        menu.Show();
        // Button 5, "&Ordenar números", opens Form8 modally by name.
        menu.Command1[5]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form8")});
        Form8& f = App().Get<Form8>();
        // Changes a check, the digit count and the order before "Salir" unloads the window.
        f.Command3->Press();
        f.MnuOpcCifLis[3]->Press();
        f.MnuOpcMay->Press();
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());

        Prepara(1, {9, 8, 7, 6, 5});
        menu.Command1[5]->Press();
        QVERIFY(f.IsLoaded());
        // Reopening brings back one digit, descending order, an unchecked digit menu, an empty
        // verdict and zero counters.
        QCOMPARE(f.Cifras, 1);
        QVERIFY(f.DeMayorAMenor && f.MnuOpcMay->Checked());
        QCOMPARE(f.MnuOpcCifLis.Count(), 4);
        QVERIFY(!f.MnuOpcCifLis[3]->Checked());
        QCOMPARE(f.Label1->Caption(), QStringLiteral("Ordena los números de mayor a menor"));
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 0   Errores: 0"));
        f.Command3->Press();
        // 9 8 7 6 5 is already descending, so the first check counts 1 exercise and 0 errors.
        QCOMPARE(f.Text2->Text(), QStringLiteral("Ejercicios: 1   Errores: 0"));
    }
};

QTEST_MAIN(TestOrdenarNumeros)
#include "test_ordenarnumeros.moc"
