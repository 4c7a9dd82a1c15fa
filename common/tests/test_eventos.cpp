// Every event that the windows handle comes from the real input that raises
// it: mouse and keys on the widget the pupil meets, through the window as the
// system delivers them; each handler runs once per gesture.

#include "common/program.h"
#include "common/testing/answerbudget.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"

#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace kv;

namespace {

// One control of each kind, each of its handlers counting its runs as
// "Control_Event".
class Eventos : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<CommandButton> Command1;
    QPointer<CheckBox> Check1;
    ControlArray<OptionButton> Option1{this, QStringLiteral("Option1")};
    QPointer<Label> Label1;
    QPointer<ListBox> List1;
    QPointer<TextBox> Text1, Text2;
    QPointer<PictureBox> Picture1;
    QPointer<Timer> Timer1;
    QPointer<MenuItem> MnuOpc, MnuOpcUno;
    // Handler name to number of runs; a name never run is simply absent, and QMap::value then
    // gives 0, so a row can demand that a handler did not run.
    QMap<QString, int> runs;

    void Form_KeyDown(int&, int) override { ++runs[QStringLiteral("Form_KeyDown")]; }

protected:
    void Design() override
    {
        // Room for every control laid out below: the widest reach is Option1[1] at 3500 + 1600 =
        // 5100 plus its 1500 width, 6600 across, and the deepest is Picture1 at 2500 + 1500 = 4000
        // down.
        SetClientSize(9000, 6000);
        // With key preview on, the form's KeyDown runs for keys aimed at its controls, which is
        // why the text box and picture key rows each expect Form_KeyDown once.
        KeyPreview = true;
        // Each maker returns a handler of one event signature that ignores its arguments and bumps
        // the count under the given name; the name is a string literal, so the pointer it captures
        // outlives the closure.
        auto cuenta = [this](const char* nombre) { return [this, nombre] { ++runs[QString::fromLatin1(nombre)]; }; };
        auto tecla = [this](const char* nombre) { return [this, nombre](int&, int) { ++runs[QString::fromLatin1(nombre)]; }; };
        auto raton = [this](const char* nombre) {
            return [this, nombre](int, int, double, double) { ++runs[QString::fromLatin1(nombre)]; };
        };
        // The item's F2 shortcut is what the menu row presses on the window itself.
        MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
        MnuOpcUno = NewItem(MnuOpc, QStringLiteral("MnuOpcUno"), QStringLiteral("&Uno"), QStringLiteral("F2"));
        MnuOpcUno->Click = cuenta("MnuOpcUno_Click");

        Command1 = New<CommandButton>(QStringLiteral("Command1"), 100, 100, 1500, 400);
        Command1->SetCaption(QStringLiteral("&Hecho"));
        Command1->Click = cuenta("Command1_Click");
        Check1 = New<CheckBox>(QStringLiteral("Check1"), 1800, 100, 1500, 400);
        Check1->SetCaption(QStringLiteral("Caja"));
        Check1->Click = cuenta("Check1_Click");
        for (int i = 0; i < 2; ++i) {
            OptionButton* o = Option1.Add(i, New<OptionButton>(QStringLiteral("Option1"), 3500 + 1600 * i, 100, 1500, 400));
            o->SetCaption(QStringLiteral("Opción %1").arg(i));
        }
        // Option 0 starts selected, so clicking option 1 changes the selection: its row expects
        // Option1_Click(1) once and Option1_Click(0) never.
        Option1[0]->SetValue(true);
        Option1.Click = [this](int i) { ++runs[QStringLiteral("Option1_Click(%1)").arg(i)]; };
        Label1 = New<Label>(QStringLiteral("Label1"), 100, 700, 1500, 400);
        Label1->SetCaption(QStringLiteral("Etiqueta"));
        Label1->Click = cuenta("Label1_Click");
        Label1->DblClick = cuenta("Label1_DblClick");
        // Thirty lines give the list more than its height shows, so its vertical scroll bar exists
        // for the scroll-bar row to click.
        List1 = New<ListBox>(QStringLiteral("List1"), 1800, 700, 2500, 1500);
        for (int i = 0; i < 30; ++i)
            List1->AddItem(QStringLiteral("Línea %1").arg(i));
        List1->Click = cuenta("List1_Click");
        List1->DblClick = cuenta("List1_DblClick");
        List1->KeyDown = tecla("List1_KeyDown");
        List1->Scroll = cuenta("List1_Scroll");
        Text1 = New<TextBox>(QStringLiteral("Text1"), 100, 2500, 3000, 400);
        Text1->Change = cuenta("Text1_Change");
        Text1->GotFocus = cuenta("Text1_GotFocus");
        Text1->LostFocus = cuenta("Text1_LostFocus");
        // Validate leaves its cancel flag alone, so the focus is always let go and LostFocus
        // follows.
        Text1->Validate = [this](bool&) { ++runs[QStringLiteral("Text1_Validate")]; };
        Text1->KeyDown = tecla("Text1_KeyDown");
        Text1->KeyPress = [this](int&) { ++runs[QStringLiteral("Text1_KeyPress")]; };
        Text1->KeyUp = tecla("Text1_KeyUp");
        Text1->MouseDown = raton("Text1_MouseDown");
        // Text2 has no handlers; it is only the other box that the focus comes from or goes to.
        Text2 = New<TextBox>(QStringLiteral("Text2"), 100, 3100, 3000, 400);
        Picture1 = New<PictureBox>(QStringLiteral("Picture1"), 4500, 2500, 2000, 1500);
        // Without taking the focus the picture could not receive the arrow key that its key row
        // sends after clicking it.
        Picture1->SetTakesFocus(true);
        Picture1->KeyDown = tecla("Picture1_KeyDown");
        Picture1->Click = cuenta("Picture1_Click");
        Picture1->MouseDown = raton("Picture1_MouseDown");
        Picture1->MouseUp = raton("Picture1_MouseUp");
        // The timer row switches it on with SetEnabled(true); its handler switches it off again on
        // the first tick.
        Timer1 = NewTimer(QStringLiteral("Timer1"), 1, false);
        Timer1->Tick = [this] {
            ++runs[QStringLiteral("Timer1_Timer")];
            Timer1->SetEnabled(false);
        };
    }
};

using Gesto = std::function<void(Eventos&)>;
using Veces = QMap<QString, int>;

} // namespace

// Registering the type lets QTest use Gesto as a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Gesto)

class TestEventos : public testing::RuntimeTest {
    Q_OBJECT
private slots:
    // Each row: where the window stands before the gesture, the gesture, and
    // how many times each handler it names runs. A double click runs Click
    // for its first click only where the control's own click makes one (a
    // list's first click selects the line; a click on the line already
    // selected changes nothing), and DblClick once.
    void eachEventComesFromItsInput_data()
    {
        using testing::MouseClick;
        using testing::MouseDoubleClick;
        using testing::PressKey;
        // Only handlers named in "veces" are checked; any other handler may run any number of
        // times without failing the row.
        QTest::addColumn<Gesto>("antes");
        QTest::addColumn<Gesto>("gesto");
        QTest::addColumn<Veces>("veces");
        const Gesto nada = [](Eventos&) {};
        const Gesto enText2 = [](Eventos& f) { f.Text2->SetFocus(); };
        const Gesto enText1 = [](Eventos& f) { f.Text1->SetFocus(); };
        const Gesto lineaDos = [](Eventos& f) {
            f.List1->SetListIndex(2);
            f.List1->SetFocus();
        };
        // The centre of line i in viewport coordinates, where a real click on that line lands; for
        // example, linea(f, 3) aims at the fourth line.
        auto linea = [](Eventos& f, int i) { return f.List1->visualItemRect(f.List1->item(i)).center(); };

        QTest::newRow("botón: clic") << nada << Gesto([](Eventos& f) { MouseClick(f.Command1); })
                                     << Veces{{"Command1_Click", 1}};
        QTest::newRow("botón: espacio") << Gesto([](Eventos& f) { f.Command1->SetFocus(); })
                                        << Gesto([](Eventos& f) { PressKey(f.Command1, Qt::Key_Space); })
                                        << Veces{{"Command1_Click", 1}};
        QTest::newRow("casilla: clic") << nada << Gesto([](Eventos& f) { MouseClick(f.Check1); })
                                       << Veces{{"Check1_Click", 1}};
        QTest::newRow("opción: clic") << nada << Gesto([](Eventos& f) { MouseClick(f.Option1[1]); })
                                      << Veces{{"Option1_Click(1)", 1}, {"Option1_Click(0)", 0}};
        QTest::newRow("etiqueta: clic") << nada << Gesto([](Eventos& f) { MouseClick(f.Label1); })
                                        << Veces{{"Label1_Click", 1}, {"Label1_DblClick", 0}};
        QTest::newRow("etiqueta: doble clic") << nada << Gesto([](Eventos& f) { MouseDoubleClick(f.Label1); })
                                              << Veces{{"Label1_Click", 1}, {"Label1_DblClick", 1}};
        QTest::newRow("lista: clic en una línea")
            << nada << Gesto([=](Eventos& f) { MouseClick(f.List1->viewport(), linea(f, 3)); })
            << Veces{{"List1_Click", 1}, {"List1_DblClick", 0}};
        QTest::newRow("lista: flecha abajo") << lineaDos << Gesto([](Eventos& f) { PressKey(f.List1, Qt::Key_Down); })
                                             << Veces{{"List1_Click", 1}, {"List1_KeyDown", 1}};
        QTest::newRow("lista: doble clic en una línea")
            << nada << Gesto([=](Eventos& f) { MouseDoubleClick(f.List1->viewport(), linea(f, 3)); })
            << Veces{{"List1_Click", 1}, {"List1_DblClick", 1}};
        QTest::newRow("lista: doble clic en la línea elegida")
            << lineaDos << Gesto([=](Eventos& f) { MouseDoubleClick(f.List1->viewport(), linea(f, 2)); })
            << Veces{{"List1_Click", 0}, {"List1_DblClick", 1}};
        // Enter leaves the selected line where it is, so KeyDown runs but Click does not.
        QTest::newRow("lista: Enter") << lineaDos << Gesto([](Eventos& f) { PressKey(f.List1, Qt::Key_Return); })
                                      << Veces{{"List1_KeyDown", 1}, {"List1_Click", 0}};
        QTest::newRow("lista: flecha de su barra")
            << nada << Gesto([](Eventos& f) {
                   QScrollBar* barra = f.List1->verticalScrollBar();
                   // Half way across and 3 pixels above the bar's bottom edge, where the row
                   // expects the bar's down arrow to sit.
                   MouseClick(barra, QPoint(barra->width() / 2, barra->height() - 3));
               })
            << Veces{{"List1_Scroll", 1}};
        QTest::newRow("caja: una tecla")
            << enText1 << Gesto([](Eventos& f) { PressKey(f.Text1, Qt::Key_7); })
            << Veces{
                   {"Text1_KeyDown", 1}, {"Text1_KeyPress", 1}, {"Text1_KeyUp", 1}, {"Text1_Change", 1}, {"Form_KeyDown", 1}};
        // Text1's focus widget is the inner widget that really takes the click; coming from Text2,
        // Text1 gains the focus without losing it.
        QTest::newRow("caja: clic desde otra")
            << enText2 << Gesto([](Eventos& f) { MouseClick(f.Text1->focusWidget()); })
            << Veces{{"Text1_GotFocus", 1}, {"Text1_MouseDown", 1}, {"Text1_LostFocus", 0}};
        // The box already has the focus, so the right button raises MouseDown alone; the empty
        // point means the widget's default position.
        QTest::newRow("caja: botón derecho")
            << enText1 << Gesto([](Eventos& f) { MouseClick(f.Text1->focusWidget(), {}, Qt::RightButton); })
            << Veces{{"Text1_MouseDown", 1}, {"Text1_GotFocus", 0}};
        QTest::newRow("caja: clic en otra")
            << enText1 << Gesto([](Eventos& f) { MouseClick(f.Text2->focusWidget()); })
            << Veces{{"Text1_Validate", 1}, {"Text1_LostFocus", 1}, {"Text1_GotFocus", 0}};
        QTest::newRow("caja: tabulador") << enText1 << Gesto([](Eventos& f) { PressKey(f.Text1, Qt::Key_Tab); })
                                         << Veces{{"Text1_Validate", 1}, {"Text1_LostFocus", 1}};
        QTest::newRow("dibujo: una tecla")
            << Gesto([](Eventos& f) { MouseClick(f.Picture1); })
            << Gesto([](Eventos& f) { PressKey(f.Picture1, Qt::Key_Left); })
            << Veces{{"Picture1_KeyDown", 1}, {"Form_KeyDown", 1}};
        // Both releases raise MouseUp, but only the first press raises MouseDown and Click.
        QTest::newRow("dibujo: doble clic")
            << nada << Gesto([](Eventos& f) { MouseDoubleClick(f.Picture1); })
            << Veces{{"Picture1_Click", 1}, {"Picture1_MouseDown", 1}, {"Picture1_MouseUp", 2}};
        // Sent to the native window as the system would deliver it, so the menu's shortcut must
        // resolve the key.
        QTest::newRow("menú: su atajo")
            << nada << Gesto([](Eventos& f) { QTest::keyClick(f.window()->windowHandle(), Qt::Key_F2); })
            << Veces{{"MnuOpcUno_Click", 1}};
        // The timer's handler switches it off: it runs once, however long
        // the wait.
        QTest::newRow("reloj: su intervalo") << nada << Gesto([](Eventos& f) {
            f.Timer1->SetEnabled(true);
            // Waits up to the answer budget for the first tick, then 20 ms more so that a second
            // tick, if any, would show in the count.
            QTRY_COMPARE_WITH_TIMEOUT(f.runs.value(QStringLiteral("Timer1_Timer")), 1, testing::AnswerBudgetMs);
            QTest::qWait(20);
        }) << Veces{{"Timer1_Timer", 1}};
    }
    void eachEventComesFromItsInput()
    {
        QFETCH(Gesto, antes);
        QFETCH(Gesto, gesto);
        QFETCH(Veces, veces);
        // The form comes from the program under test of RuntimeTest and is shown and activated
        // before any gesture.
        Eventos& f = program->Get<Eventos>();
        QVERIFY(testing::ShowAndActivate(f));
        antes(f);
        // Cleared after "antes" so that the setup's focus changes and clicks do not count toward
        // the row.
        f.runs.clear();
        gesto(f);
        // The failure message names the handler, how often it ran and how often the row expected.
        for (auto it = veces.cbegin(); it != veces.cend(); ++it)
            QVERIFY2(f.runs.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2 veces, no %3").arg(it.key()).arg(f.runs.value(it.key())).arg(it.value())));
    }
};

QTEST_MAIN(TestEventos)
#include "test_eventos.moc"
