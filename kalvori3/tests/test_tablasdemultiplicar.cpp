// "&Tablas de multiplicar" (Form2): the two layouts, the review in order and
// shuffled, its closing message, and the "Siguiente" buttons.

#include "common/testing/programtest.h"
#include "kalvori3/app.h"
#include "kalvori3/tablasdemultiplicar.h"
#include "common/testing/rnd.h"

#include <QTest>

using kalvori3::App;
using kalvori3::Form2;

namespace {

// Left and enabled state of every control that moves.
QStringList Disposicion(Form2& f)
{
    // One "<left> <on|off>" entry is recorded per control, 14 in all, in the same order as Vista
    // and Repaso.
    QStringList r;
    auto pon = [&r](kv::Control* c) { r << QStringLiteral("%1 %2").arg(c->Left()).arg(c->Enabled() ? "on" : "off"); };
    pon(f.TbTabla1);
    pon(f.TbTabla2);
    for (int i = 0; i < 5; ++i)
        pon(f.TBOperación[i]);
    pon(f.Command1);
    pon(f.Text1);
    // Command2 is read in the order 1, 0, 2 so that its entries line up with the expected lists.
    for (int i : {1, 0, 2})
        pon(f.Command2[i]);
    pon(f.Command3[0]);
    pon(f.Command3[1]);
    return r;
}

// The design's lefts in twips, as the pixels of the screen hold them.
QStringList EnPixeles(std::initializer_list<const char*> disposicion)
{
    QStringList r;
    for (const char* d : disposicion) {
        // Each entry is "<left> <on|off>". Only the number goes through kv::Px and then kv::Tw,
        // and the state word is copied unchanged.
        const QStringList partes = QString::fromLatin1(d).split(u' ');
        r << QStringLiteral("%1 %2").arg(kv::Tw(kv::Px(partes[0].toInt()))).arg(partes[1]);
    }
    return r;
}

// In the view layout, both tables and the two Command3 buttons are enabled and the question
// controls are off. In the review layout, both tables are off and the question controls are on,
// except Command2[2], the twelfth entry, which starts disabled.
const QStringList Vista = EnPixeles({"500 on", "2500 on", "6000 off", "7000 off", "7500 off", "8500 off", "9000 off",
                                     "7750 off", "7500 off", "6625 off", "7875 off", "9125 off", "1000 on", "3000 on"});
const QStringList Repaso = EnPixeles({"6000 off", "8000 off", "500 on", "1500 on", "2000 on", "3000 on", "3500 on",
                                      "1750 on", "1500 on", "625 on", "1875 on", "3125 off", "1000 on", "3000 on"});

} // namespace

class TestTablasDeMultiplicar : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTablasDeMultiplicar() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private:
    Form2& Abre()
    {
        Form2& f = App().Get<Form2>();
        kv::testing::ShowAndActivate(f, kv::Modal);
        return f;
    }

    // Answers the question on screen, right or with `respuesta`.
    static void Responde(Form2& f, const QString& respuesta = {})
    {
        // Box 0 holds the table's number and box 2 the multiplier, and the answer goes into box 4.
        const int n = f.TBOperación[0]->Text().toInt(), i = f.TBOperación[2]->Text().toInt();
        // Only a null `respuesta` types the right product. An empty but non-null string would be
        // typed as given.
        f.TBOperación[4]->SetText(respuesta.isNull() ? QString::number(n * i) : respuesta);
        f.Command1->Press();
    }

private slots:
    void cargaYDisposiciones()
    {
        Form2& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Tabla del 1 - Ver tabla"));
        QCOMPARE(seams->random.seeds, std::vector<double>{11.0 * 21 * 31});
        // The menu entries are not in numeric order: index 3 is the table of 10, and indexes 7 and
        // 9 are those of 7 and 9.
        QCOMPARE(f.MnuOpcTabLis.Count(), 10);
        QStringList captions;
        for (int i = 0; i < 10; ++i)
            captions << f.MnuOpcTabLis[i]->Caption();
        QCOMPARE(captions, (QStringList{"&1", "&2", "&5", "&10", "&3", "&4", "&6", "&7", "&8", "&9"}));
        QVERIFY(f.MnuOpcTabLis[0]->Checked());
        // The third activity, the shuffled review, is reached with F4.
        QCOMPARE(f.MnuOpcActLis[2]->action()->shortcut(), QKeySequence(Qt::Key_F4));
        // TbTabla1 holds rows 1 to 5, each right-aligned in two-wide fields and ended by "\r\n".
        // TbTabla2 holds rows 6 to 10.
        QCOMPARE(f.TbTabla1->Text(), QStringLiteral(" 1x 1 =  1\r\n 1x 2 =  2\r\n 1x 3 =  3\r\n 1x 4 =  4\r\n 1x 5 =  5\r\n"));
        QCOMPARE(f.Command3[0]->BackColor(), kv::Rgb(255, 128, 64));
        QCOMPARE(f.Command1->BackColor(), kv::colors::Yellow);
        QCOMPARE(Disposicion(f), Vista);

        // Entry 1 starts the review in order, which moves the controls to the review layout.
        f.MnuOpcActLis[1]->Press();
        QCOMPARE(f.Caption(), QStringLiteral("Tabla del 1 - Repasar tabla en orden"));
        QCOMPARE(Disposicion(f), Repaso);
        // The check marks stay on "&Ver tabla".
        QVERIFY(f.MnuOpcActLis[0]->Checked());
        QVERIFY(!f.MnuOpcActLis[1]->Checked());

        f.MnuOpcActLis[2]->Press(); // review to review: nothing moves
        QCOMPARE(Disposicion(f), Repaso);
        f.MnuOpcActLis[0]->Press();
        QCOMPARE(Disposicion(f), Vista);
    }

    void repasoEnOrden()
    {
        Form2& f = Abre();
        f.MnuOpcTabLis[7]->Press(); // the table of 7
        QCOMPARE(f.TbTabla2->Text().left(10), QStringLiteral(" 7x 6 = 42"));
        f.MnuOpcActLis[1]->Press();
        QCOMPARE(f.TBOperación[0]->Text(), QStringLiteral("7"));
        QCOMPARE(f.TBOperación[1]->Text(), QStringLiteral("×"));
        QCOMPARE(f.TBOperación[2]->Text(), QStringLiteral("1"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.TBOperación[i]->SelLength(), int(f.TBOperación[i]->Text().size()));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TBOperación[4]));

        // A wrong answer: the box is emptied and the solution offered,
        // which "&Hecho" then accepts without another error.
        Responde(f, "8");
        // The message keeps its trailing space.
        QCOMPARE(f.Text1->Text(), QStringLiteral("resultado incorrecto "));
        QCOMPARE(f.TBOperación[4]->Text(), QString());
        QVERIFY(f.Command2[2]->Enabled());
        f.Command2[2]->Press();
        // The solution for 7 × 1 is written into the answer box.
        QCOMPARE(f.TBOperación[4]->Text(), QStringLiteral("7"));
        f.Command1->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("Resultado correcto"));
        // After a right answer the question moves on to the next multiplier, and the solution
        // button is disabled again.
        QCOMPARE(f.TBOperación[2]->Text(), QStringLiteral("2"));
        QVERIFY(!f.Command2[2]->Enabled());
        // "&Continuar" with an empty box counts a second error.
        f.Command2[0]->Press();
        QCOMPARE(f.Text1->Text(), QStringLiteral("resultado incorrecto "));

        // F5 selects the question again; another key takes the selection off.
        kv::testing::PressKey(f.TBOperación[4], Qt::Key_Left);
        QCOMPARE(f.TBOperación[0]->SelLength(), 0);
        kv::testing::PressKey(f.TBOperación[4], Qt::Key_F5);
        // One character is selected, since box 0 holds "7".
        QCOMPARE(f.TBOperación[0]->SelLength(), 1);

        QStringList preguntas{"2"};
        // The review's closing question is answered No, queued before the loop that finishes the
        // review.
        seams->dialogs.msgAnswers.push_back(kv::mb::No);
        // Enter answers; the key leaves no character behind.
        for (int k = 2; k <= 10; ++k) {
            f.TBOperación[4]->SetText(QString::number(7 * k));
            // Questions 2 to 10 are answered with Enter. The question is read after each answer
            // except the last, which ends the review.
            kv::testing::PressKey(f.TBOperación[4], Qt::Key_Return);
            if (k < 10)
                preguntas << f.TBOperación[2]->Text();
        }
        QCOMPARE(preguntas, (QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const auto& m = seams->dialogs.messages.first();
        // The count is 2: the wrong "8" and the empty "&Continuar". Accepting the shown solution
        // added no error.
        QCOMPARE(m.prompt, QStringLiteral("Has cometido 2 errores. ¿Deseas volver a realizar esta actividad?"));
        QCOMPARE(m.title, QStringLiteral("Repaso terminado"));
        QCOMPARE(m.buttons, kv::mb::YesNo);
        // No: the shuffled review of the same table.
        QCOMPARE(f.Actividad, 2);
        QCOMPARE(f.Caption(), QStringLiteral("Tabla del 7 - repasar tabla salteada"));
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(int(f.ErroresRepaso), 0);
    }

    void repasoSalteado()
    {
        Form2& f = Abre();
        // Swaps of 1-2 and 9-10, then 98 swaps of 3-4 that cancel out.
        seams->random.Push({kv::testing::RndPara(1, 9, 1), kv::testing::RndPara(9, 9, 1)});
        for (int i = 0; i < 98; ++i)
            seams->random.Push(kv::testing::RndPara(3, 9, 1));
        f.MnuOpcActLis[2]->Press();
        QStringList preguntas;
        for (int k = 1; k <= 10; ++k) {
            preguntas << f.TBOperación[2]->Text();
            // The answer is queued just before the tenth question, because only the last answer
            // opens the closing message.
            if (k == 10)
                seams->dialogs.msgAnswers.push_back(kv::mb::Yes);
            // Every answer is right, so the closing message reports 0 errors.
            Responde(f);
        }
        QCOMPARE(preguntas, (QStringList{"2", "1", "3", "4", "5", "6", "7", "8", "10", "9"}));
        QCOMPARE(seams->dialogs.lastMessage(),
                 QStringLiteral("Has cometido 0 errores. ¿Deseas volver a realizar esta actividad?"));
        // Yes: the same review again, shuffled anew.
        QCOMPARE(f.Actividad, 2);
        QCOMPARE(f.Pregunta, 1);
        // No after the shuffled review: back to the view.
        for (int k = 1; k <= 10; ++k) {
            if (k == 10)
                seams->dialogs.msgAnswers.push_back(kv::mb::No);
            Responde(f);
        }
        QCOMPARE(f.Actividad, 0);
        QCOMPARE(Disposicion(f), Vista);
    }

    void siguienteTabla()
    {
        Form2& f = Abre();
        f.MnuOpcTabLis[9]->Press(); // the table of 9
        // The verdict is set by hand to show that moving to the next table empties it.
        f.Text1->SetText(QStringLiteral("Resultado correcto"));
        // Index 9 is the last menu entry, so the next table wraps to index 0, the table of 1,
        // moves the menu check mark and focuses TbTabla1.
        f.Command3[1]->Press();
        QCOMPARE(f.IndiceTabla, 0);
        QCOMPARE(f.Caption(), QStringLiteral("Tabla del 1 - Ver tabla"));
        QVERIFY(f.MnuOpcTabLis[0]->Checked());
        QVERIFY(!f.MnuOpcTabLis[9]->Checked());
        QCOMPARE(f.Text1->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.TbTabla1));
        // In a review the next table starts its review.
        f.Command3[0]->Press();
        f.Command3[1]->Press();
        // From index 0 the next entry is index 1, the table of 2, and it opens in the review in
        // order.
        QCOMPARE(f.Caption(), QStringLiteral("Tabla del 2 - Repasar tabla en orden"));
        QCOMPARE(f.TBOperación[0]->Text(), QStringLiteral("2"));
    }

    void salirCierra()
    {
        Form2& f = Abre();
        QCOMPARE(f.MnuOpcSal->Caption(), QStringLiteral("&Salir (Alt - F4)"));
        // Salir unloads the window.
        f.MnuOpcSal->Press();
        QVERIFY(!f.IsLoaded());
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in turn.
QTEST_MAIN(TestTablasDeMultiplicar)
#include "test_tablasdemultiplicar.moc"
