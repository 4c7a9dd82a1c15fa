// The keyboard of a window as a pupil uses it: the Tab cycle, access keys
// of buttons and labels against the menu bar's, and selections that stay
// visible through activation and message boxes.

#include "common/exercise.h"
#include "common/keys.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace kv;

namespace {

// Laid out like the sums window: a locked instruction, two locked operands
// without a tab stop, the answer, buttons in an array and locked boxes,
// created out of tab order so that the order of creation cannot stand in
// for it.
class Teclado : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<TextBox> Text1, Text3, Text4, Text5;
    ControlArray<TextBox> Text2{this, QStringLiteral("Text2")};
    QPointer<CommandButton> Command1;
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<Label> Label1, Label2;
    QPointer<MenuItem> MnuOpc, MnuOpcUno;
    QStringList log;

    void Design() override
    {
        MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
        MnuOpcUno = NewItem(MnuOpc, QStringLiteral("MnuOpcUno"), QStringLiteral("&Uno"));
        SetClientSize(6000, 6000);
        Text5 = New<TextBox>(QStringLiteral("Text5"), 100, 5000, 3000, 400);
        Text5->SetLocked(true);
        Text5->TabIndex = 9;
        for (int i = 2; i >= 0; --i) {
            auto* b = Command2.Add(i, New<CommandButton>(QStringLiteral("Command2"), 3500, 1000 + 500 * i, 1500, 400));
            b->SetCaption(QStringList{QStringLiteral("&Continuar"), QStringLiteral("&Borrar"),
                                      QStringLiteral("&Ver solución")}
                              .at(i));
            b->TabIndex = 6 + i;
        }
        Command2.Click = [this](int i) { log << QStringLiteral("Command2(%1)").arg(i); };
        Text1 = New<TextBox>(QStringLiteral("Text1"), 100, 100, 3000, 400);
        Text1->SetLocked(true);
        Text1->TabIndex = 0;
        for (int i = 0; i < 2; ++i) {
            auto* t = Text2.Add(i, New<TextBox>(QStringLiteral("Text2"), 100, 600 + 500 * i, 3000, 400));
            t->SetLocked(true);
            t->SetTabStop(false);
            t->TabIndex = 1 + i;
        }
        Label1 = New<Label>(QStringLiteral("Label1"), 100, 1600, 1000, 400);
        Label1->SetCaption(QStringLiteral("&Resultado"));
        Label1->TabIndex = 3;
        Text3 = New<TextBox>(QStringLiteral("Text3"), 1200, 1600, 1900, 400);
        Text3->TabIndex = 4;
        Command1 = New<CommandButton>(QStringLiteral("Command1"), 3500, 100, 1500, 400);
        Command1->SetCaption(QStringLiteral("&Hecho"));
        Command1->TabIndex = 5;
        Command1->Click = [this] { log << QStringLiteral("Command1"); };
        Text4 = New<TextBox>(QStringLiteral("Text4"), 100, 2500, 3000, 400);
        Text4->SetLocked(true);
        Text4->TabIndex = 10;
        Label2 = New<Label>(QStringLiteral("Label2"), 100, 3000, 3000, 400);
        Label2->SetCaption(QStringLiteral("Sumas && restas"));
        Label2->TabIndex = 11;
        MnuOpcUno->Click = [this] { log << QStringLiteral("MnuOpcUno"); };
    }
};

// Three buttons sharing "S" as in kalvori2's menu, and one whose key only
// the menu bar's "&Opciones" shares.
class Compartidas : public Form {
    Q_OBJECT
public:
    using Form::Form;
    ControlArray<CommandButton> Command1{this, QStringLiteral("Command1")};
    QPointer<MenuItem> MnuOpc, MnuOpcUno;
    QStringList log;

    void Design() override
    {
        MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
        MnuOpcUno = NewItem(MnuOpc, QStringLiteral("MnuOpcUno"), QStringLiteral("&Uno"));
        MnuOpcUno->Click = [this] { log << QStringLiteral("menu"); };
        SetClientSize(5000, 4000);
        const QStringList captions = {QStringLiteral("&Aprendo"), QStringLiteral("&Sumas"), QStringLiteral("&Series"),
                                      QStringLiteral("&Otra"), QStringLiteral("&Salir")};
        for (int i = 0; i < captions.size(); ++i) {
            auto* b = Command1.Add(i, New<CommandButton>(QStringLiteral("Command1"), 100, 100 + 600 * i, 3000, 500));
            b->SetCaption(captions.at(i));
            b->TabIndex = i;
        }
        Command1.Click = [this](int i) { log << QString::number(i); };
    }
};

QWidget* Focused() { return QApplication::focusWidget(); }

} // namespace

class TestKeyboard : public testing::RuntimeTest {
    Q_OBJECT
    // Alt+letter as the keyboard delivers it: the menu bar's shortcuts
    // compete for it before the focused control sees it.
    static void Alt(Form& f, Qt::Key key)
    {
        QWidget* target = Focused() && Focused()->window() == f.window() ? Focused() : f.window();
        QTest::keyClick(target, key, Qt::AltModifier);
    }

private slots:
    void tabCyclesExactlyThroughTheTabStops()
    {
        auto& f = program->Get<Teclado>();
        QVERIFY(testing::ShowAndActivate(f));
        QCOMPARE(f.ActiveControl(), f.Text1.data()); // the first tab stop opens with the focus
        const QList<Control*> cycle = {f.Text1, f.Text3, f.Command1, f.Command2[0], f.Command2[1], f.Command2[2],
                                       f.Text5, f.Text4};
        for (int lap = 0; lap < 2; ++lap)
            for (int i = 0; i < cycle.size(); ++i) {
                QTest::keyClick(Focused(), Qt::Key_Tab);
                QCOMPARE(f.ActiveControl(), cycle.at((i + 1) % cycle.size()));
            }
        for (int i = cycle.size(); i > 0; --i) {
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(f.ActiveControl(), cycle.at((i - 1) % cycle.size()));
        }
        QCOMPARE(f.ActiveControl(), f.Text1.data());
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.ActiveControl(), f.Text4.data());
    }

    // A box without a tab stop, created first, never takes the focus from
    // the lowest tab stop; nor does a button that the load handler moves to
    // the front of a window whose controls were created in another order.
    void windowOpensOnTheLowestTabStop()
    {
        class Abierta : public Form {
        public:
            using Form::Form;
            QPointer<TextBox> Instruccion, Resultado, Respuesta;
            QPointer<CommandButton> Boton;
            void Design() override
            {
                SetClientSize(5000, 3000);
                Instruccion = New<TextBox>(QStringLiteral("Instruccion"), 100, 100, 3000, 400);
                Instruccion->SetTabStop(false);
                Instruccion->TabIndex = 3;
                Boton = New<CommandButton>(QStringLiteral("Boton"), 3500, 100, 1200, 400);
                Boton->TabIndex = 2;
                Resultado = New<TextBox>(QStringLiteral("Resultado"), 100, 600, 3000, 400);
                Resultado->SetTabStop(false);
                Resultado->TabIndex = 0;
                Respuesta = New<TextBox>(QStringLiteral("Respuesta"), 100, 1100, 3000, 400);
                Respuesta->TabIndex = 1;
            }
        };
        auto& f = program->Get<Abierta>();
        QVERIFY(testing::ShowAndActivate(f));
        QCOMPARE(f.ActiveControl(), f.Respuesta.data());
        f.Unload();
        auto& g = program->Get<Abierta>();
        g.Load();
        g.Boton->SetTabIndex(0);
        QVERIFY(testing::ShowAndActivate(g));
        QCOMPARE(g.ActiveControl(), g.Boton.data());
    }

    void tabSkipsHiddenAndDisabledControlsAndFollowsRuntimeTabPositions()
    {
        auto& f = program->Get<Teclado>();
        QVERIFY(testing::ShowAndActivate(f));
        f.Command2[1]->SetEnabled(false);
        f.Command2[2]->SetVisible(false);
        // Moved to the front at run time: the others are renumbered behind it.
        f.Text4->SetTabIndex(0);
        QCOMPARE(f.Text4->TabIndex, 0);
        QCOMPARE(f.Text1->TabIndex, 1);
        QCOMPARE(f.Label2->TabIndex, 11);
        f.Text5->SetTabIndex(1000); // past the end: last
        QCOMPARE(f.Text5->TabIndex, 11);
        f.Text4->SetFocus();
        const QList<Control*> cycle = {f.Text4, f.Text1, f.Text3, f.Command1, f.Command2[0], f.Text5};
        for (int i = 0; i < cycle.size(); ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(f.ActiveControl(), cycle.at((i + 1) % cycle.size()));
        }
        // From a box without a tab stop, Tab goes on from its place.
        f.Text2[1]->SetFocus();
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Text3.data());
    }

    void loadedArrayElementTakesTheTabPositionItIsGiven()
    {
        auto& f = program->Get<Teclado>();
        QVERIFY(testing::ShowAndActivate(f));
        f.Command2.Load(3); // a loaded element comes last
        f.Command2[3]->SetVisible(true);
        f.Command2[3]->SetTabIndex(f.Command2[2]->TabIndex + 1);
        f.Command2[2]->SetFocus();
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Command2[3]);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Text5.data());
        // Unloaded, it leaves the cycle.
        f.Command2.Unload(3);
        f.Command2[2]->SetFocus();
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Text5.data());
    }

    // Labels loaded by the dozen around a button loaded among them: each
    // still comes last in numbering, and Tab visits exactly the buttons in
    // their order.
    void loadedLabelsLeaveTheTabCycleToTheButtons()
    {
        struct Esfera : Form {
            using Form::Form;
            ControlArray<Label> Numero{this, QStringLiteral("Numero")};
            ControlArray<CommandButton> Boton{this, QStringLiteral("Boton")};
            void Design() override
            {
                SetClientSize(5000, 4000);
                Numero.Add(0, New<Label>(QStringLiteral("Numero"), 100, 100, 500, 300))->TabIndex = 0;
                for (int i = 0; i < 2; ++i)
                    Boton.Add(i, New<CommandButton>(QStringLiteral("Boton"), 2000, 100 + 500 * i, 1200, 400))->TabIndex =
                        2 - i;
            }
        };
        auto& f = program->Get<Esfera>();
        QVERIFY(testing::ShowAndActivate(f));
        for (int i = 1; i <= 3; ++i)
            f.Numero.Load(i);
        f.Boton.Load(2);
        for (int i = 4; i <= 6; ++i)
            f.Numero.Load(i);
        QCOMPARE(f.Numero[3]->TabIndex, 5);
        QCOMPARE(f.Boton[2]->TabIndex, 6);
        QCOMPARE(f.Numero[6]->TabIndex, 9);
        for (int i = 0; i <= 6; ++i)
            f.Numero[i]->SetVisible(true);
        f.Boton[2]->SetVisible(true);
        f.Boton[1]->SetFocus();
        const QList<Control*> cycle = {f.Boton[1], f.Boton[0], f.Boton[2]};
        for (int lap = 0; lap < 2; ++lap)
            for (int i = 0; i < cycle.size(); ++i) {
                QTest::keyClick(Focused(), Qt::Key_Tab);
                QCOMPARE(f.ActiveControl(), cycle.at((i + 1) % cycle.size()));
            }
    }

    void tabInAnOptionGroupStopsAtTheSelectedButton()
    {
        struct Opciones : Form {
            using Form::Form;
            ControlArray<OptionButton> Option1{this, QStringLiteral("Option1")};
            QPointer<CommandButton> OKButton;
            void Design() override
            {
                SetClientSize(4000, 3000);
                for (int i = 0; i < 3; ++i)
                    Option1.Add(i, New<OptionButton>(QStringLiteral("Option1"), 100, 100 + 500 * i, 2000, 400))->TabIndex = i;
                OKButton = New<CommandButton>(QStringLiteral("OKButton"), 100, 2000, 1200, 400);
                OKButton->TabIndex = 3;
            }
        };
        auto& f = program->Get<Opciones>();
        QVERIFY(testing::ShowAndActivate(f));
        f.Option1[1]->SetValue(true);
        f.OKButton->SetFocus();
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.Option1[1]);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(f.ActiveControl(), f.OKButton.data());
    }

    void sharedAccessKeyMovesTheFocusAndNeverClicks()
    {
        auto& f = program->Get<Compartidas>();
        QVERIFY(testing::ShowAndActivate(f));
        f.Command1[0]->SetFocus();
        for (int expected : {1, 2, 4, 1}) {
            Alt(f, Qt::Key_S);
            QCOMPARE(f.ActiveControl(), f.Command1[expected]);
        }
        QVERIFY(f.log.isEmpty());
        // A unique key gives its button the focus and clicks it.
        Alt(f, Qt::Key_A);
        QCOMPARE(f.log, QStringList{QStringLiteral("0")});
        QCOMPARE(f.ActiveControl(), f.Command1[0]);
        // Once the other two are gone, "S" belongs to one button: it clicks.
        f.Command1[2]->SetVisible(false);
        f.Command1[4]->SetEnabled(false);
        Alt(f, Qt::Key_S);
        QCOMPARE(f.log.last(), QStringLiteral("1"));
    }

    // The mouse and the access key press a button the same way: the box
    // with the focus validates and loses it, the button gets it, then the
    // click runs (here it puts the focus back in the box). When the box's
    // validation refuses, the focus stays and neither way clicks.
    void accessKeyPressesLikeTheMouse_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("validation lets go") << false;
        QTest::newRow("validation refuses") << true;
    }
    void accessKeyPressesLikeTheMouse()
    {
        QFETCH(bool, refuse);
        auto& f = program->Get<Teclado>();
        QVERIFY(testing::ShowAndActivate(f));
        QStringList seq;
        f.Text3->GotFocus = [&] { seq << QStringLiteral("Text3 GotFocus"); };
        f.Text3->LostFocus = [&] { seq << QStringLiteral("Text3 LostFocus"); };
        f.Text3->Validate = [&](bool& cancel) {
            seq << QStringLiteral("Text3 Validate");
            cancel = refuse;
        };
        f.Command1->GotFocus = [&] { seq << QStringLiteral("Command1 GotFocus"); };
        f.Command1->LostFocus = [&] { seq << QStringLiteral("Command1 LostFocus"); };
        f.Command1->Click = [&] {
            seq << QStringLiteral("Command1 Click");
            f.Text3->SetFocus();
        };
        f.Text3->SetFocus();
        seq.clear();
        auto inText3 = [&] { return QTest::qWaitFor([&] { return f.ActiveControl() == f.Text3.data(); }); };
        QVERIFY(inText3());
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(inText3());
        QCoreApplication::processEvents();
        const QStringList byMouse = seq;
        seq.clear();
        Alt(f, Qt::Key_H);
        QVERIFY(inText3());
        QCoreApplication::processEvents();
        const QStringList byKey = seq;
        QCOMPARE(byKey, byMouse);
        QCOMPARE(byMouse.contains(QStringLiteral("Command1 Click")), !refuse);
        if (!refuse)
            QCOMPARE(byMouse, (QStringList{QStringLiteral("Text3 Validate"), QStringLiteral("Text3 LostFocus"),
                                           QStringLiteral("Command1 GotFocus"), QStringLiteral("Command1 Click"),
                                           QStringLiteral("Command1 LostFocus"), QStringLiteral("Text3 GotFocus")}));
    }

    void controlAccessKeyWinsOverTheMenuBar()
    {
        auto& f = program->Get<Compartidas>();
        QVERIFY(testing::ShowAndActivate(f));
        Alt(f, Qt::Key_O);
        QCOMPARE(f.log, QStringList{QStringLiteral("3")});
        QVERIFY(!f.MnuOpc->submenu()->isVisible());
        // With no control left for the letter the menu bar has it again.
        f.Command1[3]->SetVisible(false);
        QVERIFY(!f.HasAccessKey(u'O'));
        QKeyEvent probe(QEvent::ShortcutOverride, Qt::Key_O, Qt::AltModifier);
        QApplication::sendEvent(f.window(), &probe);
        QVERIFY(!probe.isAccepted());
    }

    void labelAccessKeyFocusesTheNextControl()
    {
        auto& f = program->Get<Teclado>();
        QVERIFY(testing::ShowAndActivate(f));
        QCOMPARE(f.ActiveControl(), f.Text1.data());
        Alt(f, Qt::Key_R);
        QCOMPARE(f.ActiveControl(), f.Text3.data());
        QVERIFY(f.log.isEmpty());
        // The next control that can take the focus: a disabled one is passed.
        f.Text3->SetEnabled(false);
        f.Text1->SetFocus();
        Alt(f, Qt::Key_R);
        QCOMPARE(f.ActiveControl(), f.Command1.data());
        QVERIFY(f.log.isEmpty());
    }

    void labelShowsItsAccessKeyUnderlined()
    {
        auto& f = program->Get<Teclado>();
        f.Show();
        QCOMPARE(f.Label1->text(), QStringLiteral("Resultado"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Sumas & restas"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("&Resultado"));
        // The same text with and without its marker differs only in the
        // underline.
        const QImage marked = f.Label1->grab().toImage();
        f.Label1->SetCaption(QStringLiteral("Resultado"));
        const QImage plain = f.Label1->grab().toImage();
        QVERIFY(marked != plain);
        f.Label1->SetCaption(QStringLiteral("R&&esultado"));
        QCOMPARE(f.Label1->text(), QStringLiteral("R&esultado"));
    }

    void accessKeyOfCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("first") << QStringLiteral("&Hecho") << QStringLiteral("H");
        QTest::newRow("inside") << QStringLiteral("T&ablas rápidas") << QStringLiteral("A");
        QTest::newRow("doubled") << QStringLiteral("Sumas && &restas") << QStringLiteral("R");
        QTest::newRow("only doubled") << QStringLiteral("A && B") << QString();
        QTest::newRow("none") << QStringLiteral("Aceptar") << QString();
        QTest::newRow("trailing") << QStringLiteral("Fin&") << QString();
    }
    void accessKeyOfCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        const QChar k = AccessKeyOf(caption);
        QCOMPARE(k.isNull() ? QString() : QString(k), key);
    }

    void selectionSurvivesShowActivationAndModalBoxes()
    {
        struct Resaltada : Teclado {
            using Teclado::Teclado;
            void Form_Load() override
            {
                Text2[0]->SetText(QStringLiteral("1.234"));
                Text2[1]->SetText(QStringLiteral("567"));
                Resalta(Text2[0]);
                Resalta(Text2[1]);
            }
        };
        auto& f = program->Get<Resaltada>();
        auto kept = [&] {
            for (int i = 0; i < 2; ++i)
                if (f.Text2[i]->SelStart() != 0 || f.Text2[i]->SelLength() != f.Text2[i]->Text().size())
                    return false;
            return true;
        };
        QVERIFY(testing::ShowAndActivate(f));
        QTest::qWait(20); // Qt drops unfocused selections through a queued call
        QVERIFY(kept());

        // Another window in front and back again.
        auto& other = program->Get<Compartidas>();
        QVERIFY(testing::ShowAndActivate(other));
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QTest::qWait(20);
        QVERIFY(kept());

        // A real message box over the window, and the verdict box highlighted
        // while it has the focus.
        f.Text4->SetText(QStringLiteral("Resultado correcto"));
        f.Text4->SetFocus();
        Resalta(f.Text4);
        SetDialogs(nullptr);
        QTimer::singleShot(50, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        MsgBox(QStringLiteral("El valor introducido es demasiado grande."));
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QTest::qWait(20);
        QVERIFY(kept());
        QCOMPARE(f.Text4->SelLength(), int(f.Text4->Text().size()));
        // Leaving the box keeps it highlighted too.
        f.Text3->SetFocus();
        QTRY_VERIFY(f.Text3->HasFocus());
        QCOMPARE(f.Text4->SelLength(), int(f.Text4->Text().size()));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
