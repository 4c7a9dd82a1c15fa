// The window runtime: window objects, keys, menus, boxes and selection.

#include "common/exercise.h"
#include "common/core/numbers.h"
#include "common/keys.h"
#include "common/program.h"
#include "common/testing/answerbudget.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>

using namespace kv;

namespace {

class Probe : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<TextBox> Text1;
    QPointer<TextBox> Text2;
    QPointer<CommandButton> Command1;
    ControlArray<TextBox> Fila{this, QStringLiteral("Fila")};
    QPointer<MenuItem> MnuOpc, MnuOpcUno;
    QPointer<Timer> Timer1;

    int loads = 0;
    int campo = 0; // a field that must survive unloading
    QStringList log;
    bool dropDigits = false;
    bool commaToPeriod = false;
    bool unloadOnClick = false;

    void Design() override
    {
        SetCaption(QStringLiteral("Prueba"));
        MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
        MnuOpcUno = NewItem(MnuOpc, QStringLiteral("MnuOpcUno"), QStringLiteral("&Uno"), QStringLiteral("F2"));
        MnuOpcUno->Click = [this] { log << QStringLiteral("menu"); };
        SetClientSize(6000, 4000);
        Text1 = New<TextBox>(QStringLiteral("Text1"), 100, 100, 3000, 300);
        Text1->SetText(QStringLiteral("diseño"));
        Text1->TabIndex = 0;
        Text2 = New<TextBox>(QStringLiteral("Text2"), 100, 600, 3000, 300);
        Text2->TabIndex = 1;
        Command1 = New<CommandButton>(QStringLiteral("Command1"), 100, 1000, 1500, 400);
        Command1->SetCaption(QStringLiteral("&Hecho"));
        Command1->TabIndex = 2;
        Fila.Add(0, New<TextBox>(QStringLiteral("Fila"), 100, 1600, 2000, 300));
        Fila[0]->TabIndex = 3;
        Timer1 = NewTimer(QStringLiteral("Timer1"), 1000, true);
        Text1->KeyDown = [this](int& k, int s) { log << QStringLiteral("down %1 %2").arg(k).arg(s); };
        Text1->KeyPress = [this](int& k) {
            log << QStringLiteral("press %1").arg(k);
            if (dropDigits && k >= '0' && k <= '9')
                k = 0;
            if (commaToPeriod && k == ',')
                k = '.';
        };
        Text1->PasteFilter = [this](int& k) {
            log << QStringLiteral("pasted %1").arg(k);
            if (dropDigits && k >= '0' && k <= '9')
                k = 0;
            if (commaToPeriod && k == ',')
                k = '.';
        };
        Text1->KeyUp = [this](int& k, int s) { log << QStringLiteral("up %1 %2").arg(k).arg(s); };
        Text1->Change = [this] { log << QStringLiteral("change"); };
        Command1->Click = [this] { Command1_Click(); };
        Fila.KeyPress = [this](int i, int& k) { log << QStringLiteral("fila %1 %2").arg(i).arg(k); };
    }
    void Form_Load() override { ++loads; }
    void Form_KeyDown(int& k, int) override { log << QStringLiteral("form down %1").arg(k); }
    void Command1_Click()
    {
        log << QStringLiteral("hecho");
        if (unloadOnClick) {
            Unload();
            if (!IsLoaded())
                return;
            log << QStringLiteral("after");
        }
    }
};

class Other : public Form {
    Q_OBJECT
public:
    using Form::Form;
    void Design() override { SetClientSize(2000, 2000); }
};

class Maximizada : public Form {
    Q_OBJECT
public:
    using Form::Form;
    void Design() override
    {
        SetClientSize(2000, 2000);
        SetWindowState(Maximized);
    }
};

// A multi-line box two lines high, given by code more lines than it shows.
class Lineas : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<TextBox> Text1;
    QPointer<TextBox> Text2;
    QString texto;
    bool resaltaAlCargar = false;

    void Design() override
    {
        SetClientSize(4000, 3000);
        Text1 = New<TextBox>(QStringLiteral("Text1"), 100, 100, 3000, 600, true);
        Text1->TabIndex = 0;
        Text2 = New<TextBox>(QStringLiteral("Text2"), 100, 1000, 3000, 300);
        Text2->TabIndex = 1;
    }
    void Form_Load() override
    {
        Text1->SetText(texto);
        if (resaltaAlCargar)
            Text1->Highlight();
    }
};

// One control of each kind that shows text, cut, beside one that shows it
// whole ("Corta..." and "Cabe..."); a hidden one and the multi-line boxes
// whose scroll bar shows the rest (their own, or one that they show while
// their text is taller than they are) are not cut for the pupil.
class Textos : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<CommandButton> CortaBoton;
    QPointer<TextBox> CabeMulti, BarraPropia;

    void Design() override
    {
        SetClientSize(9000, 6000);
        const QString frase = QStringLiteral("Una frase que no cabe en tan poco sitio");
        New<TextBox>(QStringLiteral("CortaLinea"), 100, 100, 600, 300)->SetText(QStringLiteral("1234567890"));
        New<TextBox>(QStringLiteral("CabeLinea"), 800, 100, 1500, 300)->SetText(QStringLiteral("1234567890"));
        // A word wider than the box's line is broken.
        New<TextBox>(QStringLiteral("CortaMulti"), 100, 500, 600, 900, true)
            ->SetText(QStringLiteral("Anticonstitucionalmente"));
        CabeMulti = New<TextBox>(QStringLiteral("CabeMulti"), 1700, 500, 3000, 900, true);
        CabeMulti->SetText(frase);
        auto* barra = New<TextBox>(QStringLiteral("ConBarra"), 4800, 500, 1500, 500, true);
        barra->SetScrollBars(2);
        barra->SetText(frase);
        BarraPropia = New<TextBox>(QStringLiteral("BarraPropia"), 6400, 500, 1500, 500, true);
        BarraPropia->SetText(frase);
        New<Label>(QStringLiteral("CortaEtiqueta"), 100, 1500, 1500, 250)->SetCaption(frase);
        New<Label>(QStringLiteral("CabeEtiqueta"), 1700, 1500, 3000, 900)->SetCaption(frase);
        auto* lineaCorta = New<Label>(QStringLiteral("CortaUnaLinea"), 100, 2500, 1500, 250);
        auto* lineaBaja = New<Label>(QStringLiteral("CortaUnaLineaBaja"), 1700, 2500, 6000, 90);
        auto* lineaCabe = New<Label>(QStringLiteral("CabeUnaLinea"), 1700, 2700, 6000, 300);
        for (Label* l : {lineaCorta, lineaBaja, lineaCabe}) {
            l->SetWordWrap(false);
            l->SetCaption(QStringLiteral("&Valor inicial de la serie"));
        }
        // Wide enough for the caption in the narrow face only.
        CortaBoton = New<CommandButton>(QStringLiteral("CortaBoton"), 100, 3200, 1500, 375);
        CortaBoton->SetCaption(QStringLiteral("&Compleja o incompleja"));
        New<CommandButton>(QStringLiteral("CabeBoton"), 1700, 3200, 3000, 375)
            ->SetCaption(QStringLiteral("&Compleja o incompleja"));
        // Two lines of the window's own face.
        New<CommandButton>(QStringLiteral("CabeBotonEnDosLineas"), 4800, 3200, 1500, 700)
            ->SetCaption(QStringLiteral("&Compleja o incompleja"));
        New<CheckBox>(QStringLiteral("CortaCasilla"), 100, 4000, 1000, 300)
            ->SetCaption(QStringLiteral("Con alguna de las seleccionadas"));
        New<CheckBox>(QStringLiteral("CabeCasilla"), 1700, 4000, 4000, 300)
            ->SetCaption(QStringLiteral("Con alguna de las seleccionadas"));
        auto* marco = New<Frame>(QStringLiteral("Marco"), 100, 4400, 6000, 1400);
        NewIn<OptionButton>(marco, QStringLiteral("CortaOpcion"), 100, 300, 1000, 300)
            ->SetCaption(QStringLiteral("Con todas las seleccionadas"));
        NewIn<OptionButton>(marco, QStringLiteral("CabeOpcion"), 1700, 300, 4000, 300)
            ->SetCaption(QStringLiteral("Con todas las seleccionadas"));
        auto* oculta = New<TextBox>(QStringLiteral("Oculta"), 100, 5850, 300, 100);
        oculta->SetText(QStringLiteral("1234567890"));
        oculta->SetVisible(false);
    }
};

// Controls one pixel past the right edge of the client area (200 px wide):
// those with a border lose it there, a label does not.
class AlBorde : public Form {
    Q_OBJECT
public:
    using Form::Form;
    void Design() override
    {
        SetClientSize(3000, 3000);
        New<CommandButton>(QStringLiteral("Boton"), 1515, 100, 1500, 375);
        New<TextBox>(QStringLiteral("Caja"), 1515, 600, 1500, 300);
        New<Label>(QStringLiteral("Etiqueta"), 1515, 1000, 1500, 300);
        auto* sinBorde = New<TextBox>(QStringLiteral("CajaSinBorde"), 1515, 1400, 1500, 300);
        sinBorde->SetBorderStyle(0);
        New<CommandButton>(QStringLiteral("Dentro"), 1500, 1800, 1500, 375);
    }
};

// The position of the text at the top left of a multi-line box's page: 0
// when its first line shows.
int PrimeraVisible(TextBox* box)
{
    auto* editor = static_cast<QPlainTextEdit*>(box->focusWidget());
    return editor->cursorForPosition(QPoint(0, 2)).position();
}

// Whether every line of a multi-line box's text that shows something lies
// on its page when the page has no vertical bar, as the editor's own
// document layout lays the lines out: the bar is taken away to look, and
// put back.
bool CabeSinBarra(TextBox* box)
{
    auto* editor = static_cast<QPlainTextEdit*>(box->focusWidget());
    const Qt::ScrollBarPolicy antes = editor->verticalScrollBarPolicy();
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QTextDocument* doc = editor->document();
    const qreal margen = doc->documentMargin();
    qreal abajo = margen, escrito = margen;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // The last block's rectangle holds the bottom margin too.
        abajo += doc->documentLayout()->blockBoundingRect(b).height() - (b.next().isValid() ? 0 : margen);
        if (!b.text().isEmpty())
            escrito = abajo;
    }
    const bool cabe = escrito <= editor->viewport()->height();
    editor->setVerticalScrollBarPolicy(antes);
    return cabe;
}

} // namespace

class TestRuntime : public testing::RuntimeTest {
    Q_OBJECT
private slots:
    void windowObjectKeepsFieldsAndRestoresDesign()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(&p == &program->Get<Probe>());
        p.Show();
        QCOMPARE(p.loads, 1);
        p.Text1->SetText(QStringLiteral("cambiado"));
        p.campo = 7;
        p.Fila.Load(1);
        QCOMPARE(p.Fila.Count(), 2);
        QVERIFY(p.Unload());
        QVERIFY(!p.IsLoaded());
        QVERIFY(!p.Timer1 || !p.Timer1->Enabled());
        QCOMPARE(p.Fila.Count(), 0);
        p.Show();
        QCOMPARE(p.loads, 2);
        QCOMPARE(p.campo, 7);
        QCOMPARE(p.Text1->Text(), QStringLiteral("diseño"));
        QCOMPARE(p.Fila.Count(), 1);
        QVERIFY(p.Timer1->Enabled());
    }

    void enablingARunningTimerKeepsItsCount()
    {
        // A game whose every tick enables both of its timers: the one due
        // later still ticks, as enabling it again does not restart its count.
        Probe& p = program->Get<Probe>();
        p.Show();
        int ticks = 0;
        p.Timer1->SetInterval(40);
        p.Timer1->Tick = [&] { ++ticks; };
        QTimer rapido;
        rapido.callOnTimeout([&] { p.Timer1->SetEnabled(true); });
        rapido.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, testing::AnswerBudgetMs);
    }

    void unloadedArrayElementLeavesTheWindow()
    {
        // Its deletion is deferred, but the window stops counting it at once.
        Probe& p = program->Get<Probe>();
        p.Show();
        const std::size_t n = p.Controls().size();
        p.Fila.Load(1);
        p.Fila.Load(2);
        QCOMPARE(p.Controls().size(), n + 2);
        kv::Control* quitada = p.Fila[2];
        p.Fila.Unload(2);
        const std::vector<kv::Control*> quedan = p.Controls();
        QCOMPARE(quedan.size(), n + 1);
        QVERIFY(std::find(quedan.begin(), quedan.end(), quitada) == quedan.end());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setTabOrder")));
        p.ApplyTabOrder();
    }

    void batchedLoadsEndInTabOrder()
    {
        // Elements loaded in a batch are numbered on as single loads are,
        // and the focus chain follows the tab positions once the batch ends,
        // those changed while it lasted included: here two moved to the end
        // in the order given.
        Probe& p = program->Get<Probe>();
        p.Show();
        {
            LoadBatch lote(p);
            p.Fila.Load(1);
            p.Fila.Load(2);
            QCOMPARE(p.Fila[1]->TabIndex, 4);
            QCOMPARE(p.Fila[2]->TabIndex, 5);
            p.MoveToEndOfTabOrder({p.Fila[1], nullptr, p.Fila[0]});
        }
        auto siguiente = [](QWidget* w) {
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus);
            return w;
        };
        QCOMPARE(siguiente(p.Fila[2]->focusWidget()), p.Fila[1]->focusWidget());
        QCOMPARE(siguiente(p.Fila[1]->focusWidget()), p.Fila[0]->focusWidget());
    }

    void loadedTextBoxTakesTheModelsProperties()
    {
        // A copy takes its model's limit, colours and selection display,
        // whether the model keeps a new box's values or changed them.
        Probe& p = program->Get<Probe>();
        p.Show();
        struct Caso {
            int maxLength;
            OleColor back, fore;
            bool hideSelection;
        };
        const Caso casos[] = {{0, colors::WindowBackground, colors::WindowText, true},
                              {3, colors::Highlight, colors::HighlightText, false}};
        int indice = 1;
        for (const Caso& c : casos) {
            TextBox* modelo = p.Fila[0];
            modelo->SetMaxLength(c.maxLength);
            modelo->SetBackColor(c.back);
            modelo->SetForeColor(c.fore);
            modelo->SetHideSelection(c.hideSelection);
            p.Fila.Load(indice);
            TextBox* copia = p.Fila[indice++];
            QCOMPARE(copia->MaxLength(), c.maxLength);
            copia->SetText(QStringLiteral("12345"));
            QCOMPARE(copia->Text(), c.maxLength ? QStringLiteral("123") : QStringLiteral("12345"));
            QCOMPARE(copia->BackColor(), c.back);
            QCOMPARE(copia->ForeColor(), c.fore);
            QCOMPARE(copia->HideSelection(), c.hideSelection);
            const QPalette a = modelo->focusWidget()->palette(), b = copia->focusWidget()->palette();
            for (auto rol : {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
                QCOMPARE(b.color(QPalette::Inactive, rol), a.color(QPalette::Inactive, rol));
        }
    }

    void windowOpensCentredAtEachLoad()
    {
        Probe& p = program->Get<Probe>();
        p.Show();
        const QPoint centro = p.window()->pos();
        QVERIFY(centro != QPoint(0, 0));
        p.window()->move(5, 5);
        p.Hide();
        p.Show();
        QCOMPARE(p.window()->pos(), QPoint(5, 5));
        QVERIFY(p.Unload());
        p.Show();
        QCOMPARE(p.window()->pos(), centro);
    }

    void maximisedWindowOpensMaximised()
    {
        Maximizada& m = program->Get<Maximizada>();
        m.Show();
        QCOMPARE(m.WindowState(), Maximized);
    }

    void unloadingIsHarmlessWhenNotLoaded()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(p.Unload());
        program->Unload<Other>(); // never created
        QVERIFY(program->Find<Other>() == nullptr);
        QCOMPARE(quits, 0);
    }

    void handlerThatUnloadsItsWindowStops()
    {
        Probe& p = program->Get<Probe>();
        p.Show();
        p.unloadOnClick = true;
        p.Command1->Press();
        QVERIFY(!p.IsLoaded());
        QCOMPARE(p.log, QStringList{QStringLiteral("hecho")});
        QCOMPARE(quits, 1); // no window left loaded
    }

    void programEndsWhenNoWindowIsLeft()
    {
        Probe& p = program->Get<Probe>();
        Other& o = program->Get<Other>();
        p.Show();
        o.Show();
        p.Unload();
        QCOMPARE(quits, 0);
        o.Unload();
        QCOMPARE(quits, 1);
    }

    void endRunsNoClosingHandler()
    {
        struct Guarded : Probe {
            using Probe::Probe;
            int queries = 0;
            void Form_QueryUnload(int&, int) override { ++queries; }
        };
        auto& g = program->Get<Guarded>();
        g.Show();
        program->End();
        QVERIFY(!g.IsLoaded());
        QCOMPARE(g.queries, 0);
        QCOMPARE(quits, 1);
    }

    void queryUnloadCanCancel()
    {
        struct Stubborn : Other {
            using Other::Other;
            int mode = -1;
            void Form_QueryUnload(int& cancel, int m) override { cancel = 1; mode = m; }
        };
        auto& s = program->Get<Stubborn>();
        s.Show();
        s.window()->close(); // the close box
        QVERIFY(s.IsLoaded());
        QCOMPARE(s.mode, FormControlMenu);
    }

    void modalShowReturnsAfterTheWindowCloses()
    {
        seams.reset(); // the real modal loop
        Other& o = program->Get<Other>();
        QStringList order;
        QTimer::singleShot(0, [&] {
            order << QStringLiteral("inside");
            QVERIFY(o.IsModal());
            o.Unload();
        });
        o.Show(Modal);
        order << QStringLiteral("after");
        QCOMPARE(order, (QStringList{QStringLiteral("inside"), QStringLiteral("after")}));
        QVERIFY(!o.IsLoaded());
    }

    void modalShowInTestsIsRecorded()
    {
        Other& o = program->Get<Other>();
        bool ran = false;
        seams->onModal[QStringLiteral("Other")] = [&](Form& f) { ran = f.IsLoaded(); };
        o.Show(Modal);
        QVERIFY(ran);
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Other")});
    }

    void endIsDecidedAfterTheRunningHandlerReturns()
    {
        // The handler unloads the last window, then shows another.
        Probe& p = program->Get<Probe>();
        Other& o = program->Get<Other>();
        p.Show();
        p.Command1->Click = [&] {
            p.Unload();
            o.Show();
        };
        p.Command1->Press();
        QCOMPARE(quits, 0);
        QVERIFY(o.IsLoaded());
        // With nothing shown afterwards the program ends once the handler
        // has returned.
        o.Unload();
        QCOMPARE(quits, 1);
        p.Show();
        p.Command1->Click = [&] {
            p.Unload();
            QCOMPARE(quits, 1); // not yet
        };
        p.Command1->Press();
        QCOMPARE(quits, 2);
    }

    void noEventReachesAnUnloadedWindow()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Fila.Load(1);
        int timerTicks = 0, arrayClicks = 0;
        p.Timer1->SetInterval(1);
        p.Timer1->Tick = [&] { ++timerTicks; };
        p.Fila.Click = [&](int) { ++arrayClicks; };
        p.Fila.Change = [&](int) { ++arrayClicks; };
        QPointer<CommandButton> boton = p.Command1.data();
        QPointer<TextBox> caja = p.Text1.data();
        QPointer<TextBox> fila = p.Fila[1];
        QPointer<MenuItem> menu = p.MnuOpcUno.data();
        QPointer<Timer> timer = p.Timer1.data();
        p.Unload(); // the widgets are deleted later: events may still come
        QVERIFY(boton && caja && fila && menu && timer);
        p.log.clear();
        boton->click();
        fila->Fire(fila->Click);
        fila->SetText(QStringLiteral("9"));
        testing::PressKey(caja, Qt::Key_5);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(boton, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(boton, &release);
        menu->action()->trigger();
        timer->SetEnabled(true); // a tick that was already due
        QTest::qWait(10);
        QCOMPARE(p.log, QStringList());
        QCOMPARE(arrayClicks, 0);
        QCOMPARE(timerTicks, 0);

        // Nor does one reach an element unloaded from a window still open.
        p.Show();
        p.Fila.Load(1);
        QPointer<TextBox> quitada = p.Fila[1];
        p.Fila.Unload(1);
        quitada->SetText(QStringLiteral("7"));
        QCOMPARE(arrayClicks, 0);
        p.Fila[0]->SetText(QStringLiteral("7"));
        QCOMPARE(arrayClicks, 1);
    }

    void controlsTakeTheWindowFontUnlessTheirDesignGivesOne()
    {
        struct Fuentes : Form {
            using Form::Form;
            QPointer<TextBox> Text1, Text2;
            QPointer<Label> Label1;
            QPointer<CommandButton> Command1, Command2;
            QPointer<ListBox> List1;
            ControlArray<TextBox> Fila{this, QStringLiteral("Fila")};
            void Design() override
            {
                SetClientSize(6000, 4000);
                SetFont(DesignFont(QStringLiteral("Arial"), 14.25));
                Text1 = New<TextBox>(QStringLiteral("Text1"), 100, 100, 3000, 400, true);
                Text2 = New<TextBox>(QStringLiteral("Text2"), 100, 600, 3000, 400);
                Text2->SetFont(DesignFont(QStringLiteral("Courier New"), 15.75));
                Label1 = New<Label>(QStringLiteral("Label1"), 100, 1100, 3000, 400);
                Command1 = New<CommandButton>(QStringLiteral("Command1"), 100, 1600, 1500, 400);
                Command2 = New<CommandButton>(QStringLiteral("Command2"), 100, 2100, 1500, 400);
                Command2->SetFontSize(9.75);
                List1 = New<ListBox>(QStringLiteral("List1"), 3500, 100, 2000, 2000);
                Fila.Add(0, New<TextBox>(QStringLiteral("Fila"), 3500, 2500, 2000, 400))->SetFontBold(true);
            }
        };
        auto& f = program->Get<Fuentes>();
        f.Show();
        f.Fila.Load(1);
        for (QWidget* w : {static_cast<QWidget*>(f.Text1->focusWidget()), static_cast<QWidget*>(f.Label1),
                           static_cast<QWidget*>(f.Command1), static_cast<QWidget*>(f.List1)}) {
            QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(w->font().pointSizeF(), 14.25);
        }
        QCOMPARE(f.Text2->focusWidget()->font().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(f.Text2->Font().pointSizeF(), 15.75);
        QCOMPARE(f.Command2->Font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(f.Command2->Font().pointSizeF(), 9.75);
        QVERIFY(f.Fila[1]->Font().bold());
        QCOMPARE(f.Fila[1]->Font().pointSizeF(), 14.25);
        // The menu bar keeps the system's font.
        QVERIFY(f.window()->menuBar()->font().pointSizeF() < 14);
    }

    // The client size is the area under the menu bar, whether the design
    // sizes the window before or after making its menus.
    void clientSizeLeavesTheMenuBarOut()
    {
        struct Antes : Form {
            using Form::Form;
            void Design() override
            {
                SetClientSize(5880, 7095);
                NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
            }
        };
        struct Despues : Form {
            using Form::Form;
            void Design() override
            {
                NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
                SetClientSize(5880, 7095);
            }
        };
        auto& antes = program->Get<Antes>();
        auto& despues = program->Get<Despues>();
        antes.Show();
        despues.Show();
        QCOMPARE(antes.ScaleHeight(), 7095);
        QCOMPARE(antes.window()->height(), despues.window()->height());
        QCOMPARE(antes.window()->width(), despues.window()->width());
    }

    // A picture box's inner size leaves its border out.
    void pictureBoxInnerSize()
    {
        struct Cajas : Form {
            using Form::Form;
            QPointer<PictureBox> Picture1, Picture2;
            void Design() override
            {
                SetClientSize(6000, 4000);
                Picture1 = New<PictureBox>(QStringLiteral("Picture1"), 0, 0, 3000, 1500);
                Picture2 = New<PictureBox>(QStringLiteral("Picture2"), 0, 2000, 3000, 1500);
                Picture2->SetBorderStyle(0);
            }
        };
        auto& f = program->Get<Cajas>();
        f.Show();
        QVERIFY(f.Picture1->ScaleWidth() < f.Picture1->Width());
        QCOMPARE(f.Picture1->Width() - f.Picture1->ScaleWidth(), f.Picture1->Height() - f.Picture1->ScaleHeight());
        QCOMPARE(f.Picture2->ScaleWidth(), 3000);
        QCOMPARE(f.Picture2->ScaleHeight(), 1500);
    }

    void windowFrameProperties()
    {
        struct Dialogo : Form {
            using Form::Form;
            void Design() override
            {
                SetBorderStyle(BorderFixedDialog);
                SetClientSize(3600, 1710);
            }
        };
        struct SinCaja : Form {
            using Form::Form;
            void Design() override
            {
                SetControlBox(false);
                SetClientSize(3000, 2000);
            }
        };
        auto& d = program->Get<Dialogo>();
        d.Show();
        QVERIFY(!(d.window()->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QCOMPARE(d.window()->minimumSize(), d.window()->maximumSize());
        QCOMPARE(d.ScaleWidth(), 3600);
        auto& s = program->Get<SinCaja>();
        s.Show();
        QVERIFY(!(s.window()->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        QVERIFY(s.window()->maximumWidth() > 10000); // sizable
        // Loaded again, the design's frame comes back.
        s.Unload();
        s.Show();
        QVERIFY(!(s.window()->windowFlags() & Qt::WindowCloseButtonHint));
        program->Get<Other>().Show();
        QVERIFY(program->Get<Other>().window()->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void boxesShowTheirTextLiterally()
    {
        SetDialogs(nullptr); // the real boxes
        const QString markup = QStringLiteral("<img src=\"x.png\"><h1>Grande</h1> & <b>negrita</b>");
        QStringList shown;
        auto look = [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text().contains(QStringLiteral("Grande"))) {
                    QCOMPARE(l->textFormat(), Qt::PlainText);
                    shown << l->text();
                }
            box->close();
        };
        QTimer::singleShot(50, look);
        MsgBox(markup);
        QTimer::singleShot(50, look);
        QCOMPARE(InputBox(markup), QString());
        // The input box's label doubles "&" so that it shows as one.
        QCOMPARE(shown, (QStringList{markup, QString(markup).replace(u'&', QStringLiteral("&&"))}));
    }

    // A window whose handler waits in a real input box stays when it is
    // asked to close (its close box, or code): the handler goes on with its
    // controls when the box closes. Afterwards the window closes.
    void windowStaysWhileItsHandlerWaitsInABox()
    {
        SetDialogs(nullptr); // the real boxes
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Command1->Click = [&] { p.Text2->SetText(InputBox(QStringLiteral("Introduzca el primer sumando"))); };
        bool cerrada = true;
        QTimer::singleShot(30, [&] {
            p.window()->close();
            cerrada = p.Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QTimer::singleShot(80, [] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                box->setTextValue(QStringLiteral("12"));
                box->accept();
            }
        });
        p.Command1->Press();
        QVERIFY(!cerrada);
        QVERIFY(p.IsLoaded());
        QCOMPARE(p.Text2->Text(), QStringLiteral("12"));
        QCOMPARE(quits, 0);
        p.window()->close();
        QVERIFY(!p.IsLoaded());
        QCOMPARE(quits, 1);
    }

    // Boxes one after another, and one inside another's wait: the window
    // stays through each; another window, whose handler does not wait, may
    // go meanwhile; once the handler has returned the window closes.
    void boxesOfAHandlerKeepItsWindow()
    {
        Probe& p = program->Get<Probe>();
        Other& otra = program->Get<Other>();
        p.Show();
        otra.Show();
        QStringList log;
        testing::CloseDuringEveryBox(seams->dialogs, p, log);
        seams->dialogs.inputAnswers = {QStringLiteral("uno"), QStringLiteral("dos")};
        p.Command1->Click = [&] {
            p.Text1->SetText(InputBox(QStringLiteral("a"), QStringLiteral("primera")));
            MsgBox(QStringLiteral("b"), mb::OKOnly, QStringLiteral("aviso"));
            p.Text2->SetText(InputBox(QStringLiteral("c"), QStringLiteral("segunda")));
        };
        p.Command1->Press();
        QCOMPARE(log, (QStringList{"primera: stays", "aviso: stays", "segunda: stays"}));
        QCOMPARE(p.Text1->Text(), QStringLiteral("uno"));
        QCOMPARE(p.Text2->Text(), QStringLiteral("dos"));
        // Another window's handler that does not wait in the box.
        seams->dialogs.onMessage = [&](const testing::Shown&) { QVERIFY(otra.Unload()); };
        p.Command1->Click = [&] { MsgBox(QStringLiteral("b")); };
        p.Command1->Press();
        QVERIFY(!otra.IsLoaded());
        QVERIFY(p.Unload());
    }

    // The handler that runs is kept alive to its end even when its window is
    // unloaded and deleted under it, behind a modal box: what it captured is
    // still there when the box returns.
    void handlerOutlivesItsControl()
    {
        static std::weak_ptr<int> captured;
        static bool alive = false;
        Probe& p = program->Get<Probe>();
        p.Show();
        auto kept = std::make_shared<int>(1);
        captured = kept;
        p.Command1->Click = [&p, kept] {
            p.Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Only statics from here: without the copy the closure is gone.
            alive = !captured.expired();
        };
        kept.reset();
        p.Command1->Press();
        QVERIFY(!p.IsLoaded());
        QVERIFY(alive);
        QVERIFY(captured.expired()); // and released afterwards
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("code");
        QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
        QTest::newRow("7") << int(Qt::Key_7) << 0 << 55;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 113;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
        QTest::newRow("period is not Delete") << int(Qt::Key_Period) << 0 << 190;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 46;
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << 188;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 109;
        QTest::newRow("minus with Shift") << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << 189;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << 0 << 16;
        QTest::newRow("Control") << int(Qt::Key_Control) << 0 << 17;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
        QTest::newRow("unknown") << int(Qt::Key_Dead_Acute) << 0 << 0;
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, code);
        QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
        QCOMPARE(KeyCodeOf(e), code);
    }

    void keyEventOrderDroppingAndReplacing()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Text1->SetText(QString());
        p.log.clear();
        testing::PressKey(p.Text1, Qt::Key_5);
        QCOMPARE(p.log, (QStringList{QStringLiteral("down 53 0"), QStringLiteral("press 53"), QStringLiteral("change"),
                                     QStringLiteral("up 53 0")}));
        QCOMPARE(p.Text1->Text(), QStringLiteral("5"));

        p.dropDigits = true;
        testing::PressKey(p.Text1, Qt::Key_6);
        QCOMPARE(p.Text1->Text(), QStringLiteral("5"));
        p.commaToPeriod = true;
        testing::PressKey(p.Text1, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        QCOMPARE(p.Text1->Text(), QStringLiteral("5."));

        // Key preview: the window sees the key first.
        p.KeyPreview = true;
        p.log.clear();
        testing::PressKey(p.Text1, Qt::Key_F5);
        QCOMPARE(p.log.first(), QStringLiteral("form down 116"));
        QCOMPARE(p.log.at(1), QStringLiteral("down 116 0"));

        // Elements of an array report their index.
        p.log.clear();
        testing::PressKey(p.Fila[0], Qt::Key_8);
        QCOMPARE(p.log.last(), QStringLiteral("fila 0 56"));
    }

    void lockedBoxGetsKeysButKeepsText()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Text1->SetLocked(true);
        p.log.clear();
        testing::PressKey(p.Text1, Qt::Key_7);
        testing::PressKey(p.Text1, Qt::Key_Delete);
        QCOMPARE(p.Text1->Text(), QStringLiteral("diseño"));
        QVERIFY(p.log.contains(QStringLiteral("press 55")));
    }

    // However text comes into a box, each character goes through the box's
    // paste filter (here digits are dropped and a comma becomes a point),
    // never its KeyPress handler, and what the filter lets through goes in
    // where a typed character would: over the selection, within MaxLength,
    // in one change of the text. The paste key itself reaches no handler but
    // KeyDown and KeyUp. A box without a filter takes the text as it is, by
    // every way in too. Boxes take no drops at all.
    void pastedTextGoesThroughThePasteFilter_data()
    {
        QTest::addColumn<int>("way");
        for (const auto& [name, way] : testing::PasteWays())
            QTest::newRow(name) << int(way);
    }
    void pastedTextGoesThroughThePasteFilter()
    {
        QFETCH(int, way);
        const auto how = testing::PasteWay(way);
        const bool drop = how == testing::PasteWay::Drop;
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.dropDigits = p.commaToPeriod = true;
        p.Text1->SetFocus();
        auto paste = [&](const QString& text) {
            p.Text1->SetText(QStringLiteral("xyz"));
            p.Text1->SetSelStart(1);
            p.Text1->SetSelLength(1);
            p.log.clear();
            testing::PasteBy(p.Text1, how, text);
        };
        paste(QStringLiteral("a1,b2"));
        QCOMPARE(p.Text1->Text(), drop ? QStringLiteral("xyz") : QStringLiteral("xa.bz"));
        QStringList filtered;
        for (const QString& entry : std::as_const(p.log))
            if (!entry.startsWith(QStringLiteral("down ")) && !entry.startsWith(QStringLiteral("up ")))
                filtered << entry;
        QCOMPARE(filtered, drop ? QStringList()
                                : (QStringList{"pasted 97", "pasted 49", "pasted 44", "pasted 98", "pasted 50", "change"}));

        p.Text1->SetMaxLength(4);
        paste(QStringLiteral("a1,b2c"));
        QCOMPARE(p.Text1->Text(), drop ? QStringLiteral("xyz") : QStringLiteral("xa.z"));
        p.Text1->SetMaxLength(0);

        if (how != testing::PasteWay::Drop) {
            p.Text2->SetText(QString());
            p.Text2->SetFocus();
            testing::PasteBy(p.Text2, how, QStringLiteral("a1,b2"));
            QCOMPARE(p.Text2->Text(), QStringLiteral("a1,b2"));
        }
    }

    void maxLengthIsKept()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Text2->SetMaxLength(2);
        testing::TypeText(p.Text2, QStringLiteral("123"));
        QCOMPARE(p.Text2->Text(), QStringLiteral("12"));
    }

    void enterHelpers()
    {
        int checks = 0;
        int k = 13;
        EnterPulsaHecho(k, [&] { ++checks; });
        QCOMPARE(checks, 1);
        QCOMPARE(k, 0);
        k = 49;
        EnterPulsaHecho(k, [&] { ++checks; });
        QCOMPARE(k, 49);
        EnterPulsaHechoAbajo(13, [&] { ++checks; });
        QCOMPARE(checks, 2);
    }

    void enterOnAFocusedButtonClicksIt()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Command1->SetFocus();
        p.log.clear();
        testing::PressKey(p.Command1, Qt::Key_Return);
        QCOMPARE(p.log, QStringList{QStringLiteral("hecho")});
    }

    void menuCheckMarksChangeOnlyByCode()
    {
        Probe& p = program->Get<Probe>();
        p.Show();
        QVERIFY(!p.MnuOpcUno->Checked());
        p.MnuOpcUno->action()->trigger();
        QVERIFY(!p.MnuOpcUno->Checked());
        QVERIFY(!p.MnuOpcUno->action()->isChecked());
        p.MnuOpcUno->SetChecked(true);
        p.MnuOpcUno->action()->trigger();
        QVERIFY(p.MnuOpcUno->action()->isChecked());
        QCOMPARE(p.log.count(QStringLiteral("menu")), 2);
    }

    void menuListsGrowAtRunTime()
    {
        Probe& p = program->Get<Probe>();
        p.Show();
        MenuArray lista{nullptr}; // a local list: no window may outlive it with a pointer to it
        lista.Name = QStringLiteral("MnuOpcLis");
        lista.Add(0, p.MnuOpc, QStringLiteral("cero"));
        int clicked = -1;
        lista.Click = [&](int i) { clicked = i; };
        MenuItem* nuevo = lista.Load(1);
        QVERIFY(nuevo);
        QCOMPARE(lista.UBound(), 1);
        nuevo->Press();
        QCOMPARE(clicked, 1);

        // Loaded items follow the list, at the end of the menu or before
        // the item after it.
        const auto captions = [&p] {
            QStringList out;
            for (QAction* a : p.MnuOpc->submenu()->actions())
                out << a->text();
            return out;
        };
        lista.Load(2);
        lista[2]->SetCaption(QStringLiteral("dos"));
        QCOMPARE(captions(), (QStringList{QStringLiteral("&Uno"), QStringLiteral("cero"), QStringLiteral("cero"), QStringLiteral("dos")}));
        MenuArray otra{nullptr};
        otra.Name = QStringLiteral("MnuOpcOtra");
        otra.Add(0, p.MnuOpc, QStringLiteral("a"));
        lista.Load(3);
        otra.Load(1);
        QCOMPARE(captions(), (QStringList{QStringLiteral("&Uno"), QStringLiteral("cero"), QStringLiteral("cero"), QStringLiteral("dos"),
                                          QStringLiteral("cero"), QStringLiteral("a"), QStringLiteral("a")}));
    }

    void menuListsOfAWindowEmptyOnUnload()
    {
        struct WithList : Probe {
            using Probe::Probe;
            MenuArray Lista{this};
            void Design() override
            {
                Probe::Design();
                Lista.Name = QStringLiteral("Lista");
                Lista.Add(0, MnuOpc, QStringLiteral("cero"));
            }
        };
        auto& w = program->Get<WithList>();
        w.Show();
        w.Lista.Load(1);
        w.Unload();
        QCOMPARE(w.Lista.Count(), 0);
        w.Show(); // straight away, before the old items are deleted
        QCOMPARE(w.Lista.Count(), 1);
        QVERIFY(w.Lista[0]->parent() == w.MnuOpc.data());
    }

    void selectionStaysVisibleWithoutFocus()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        p.Text1->SetHideSelection(false);
        p.Text1->SetFocus();
        p.Text1->Highlight();
        p.Text2->SetFocus();
        QTRY_VERIFY(p.Text2->HasFocus());
        QCOMPARE(p.Text1->SelStart(), 0);
        QCOMPARE(p.Text1->SelLength(), int(p.Text1->Text().size()));
    }

    void validateCanKeepTheFocus()
    {
        Probe& p = program->Get<Probe>();
        QVERIFY(testing::ShowAndActivate(p));
        int validations = 0;
        p.Text1->Validate = [&](bool& cancel) {
            ++validations;
            cancel = p.Text1->Text().isEmpty();
        };
        p.Text1->SetText(QString());
        p.Text1->SetFocus();
        p.Text2->SetFocus();
        QTRY_VERIFY(p.Text1->HasFocus());
        QCOMPARE(validations, 1);
    }

    void setFocusOnHiddenWindowDoesNothing()
    {
        Probe& p = program->Get<Probe>();
        p.Load();
        p.Text1->SetFocus();
        QVERIFY(!p.Text1->HasFocus());
        QVERIFY(p.ActiveControl() == nullptr);
    }

    void messageBoxesAreTitledWithTheProgram()
    {
        QCOMPARE(MsgBox(QStringLiteral("hola")), mb::OK);
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("prueba"));
        seams->dialogs.msgAnswers.push_back(mb::No);
        QCOMPARE(MsgBox(QStringLiteral("¿Seguro?"), mb::YesNo, QStringLiteral("Restas")), mb::No);
        QCOMPARE(seams->dialogs.messages.last().title, QStringLiteral("Restas"));
        QCOMPARE(InputBox(QStringLiteral("Valor")), QString()); // Cancel
    }

    // The real message and input boxes are at least as wide as their title
    // on the title bar: it is never shortened.
    void boxesAreAsWideAsTheirTitle()
    {
        SetDialogs(nullptr); // the real boxes
        QFont negrita = QApplication::font();
        negrita.setBold(true);
        const QFontMetrics fm(negrita);
        for (const QString& titulo : {QStringLiteral("Todavía no has terminado tu tarea"),
                                      QStringLiteral("Insertar dato variable")}) {
            for (bool entrada : {false, true}) {
                int ancho = 0;
                QString visto;
                QTimer::singleShot(0, [&] {
                    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                        ancho = box->width();
                        visto = box->windowTitle();
                        box->reject();
                    }
                });
                if (entrada)
                    InputBox(QStringLiteral("valor mínimo posible: "), titulo);
                else
                    MsgBox(QStringLiteral("Sí"), mb::OKOnly, titulo);
                QCOMPARE(visto, titulo);
                // The title in the title bars' bold face, and an icon and a
                // close button beside it.
                QVERIFY2(ancho >= fm.horizontalAdvance(titulo) + 2 * fm.height(),
                         qPrintable(QStringLiteral("%1: %2 px").arg(titulo).arg(ancho)));
            }
        }
    }

    void seedsAndDraws()
    {
        const QTime t(10, 20, 30);
        QCOMPARE(ClockSeed(t), 11.0 * 21 * 31);
        QCOMPARE(TimerSeed(t), 37230.0);
        QCOMPARE(ProductSeed(t), 6000.0);
        seams->random.Push({0.0, 0.999999, 0.5, 1.0});
        QCOMPARE(Draw(kv::CurrentRandom(), 8, 2), 2);
        QCOMPARE(Draw(kv::CurrentRandom(), 8, 2), 9);
        QCOMPARE(Draw(kv::CurrentRandom(), 10, 0), 5);
        QCOMPARE(Draw(kv::CurrentRandom(), 10, 0), 9); // a scripted 1.0 never reaches 1
        SystemRandom r;
        r.Randomize(7);
        for (int i = 0; i < 10000; ++i) {
            const double v = r.Rnd();
            QVERIFY(v >= 0.0 && v < 1.0);
        }
    }

    // Line ends are singles: whole values come back as set, fractions with
    // seven significant digits; lines lie under the controls, made before
    // or after them, and over the lines made before them.
    void linesHoldSinglesUnderTheControls()
    {
        auto& p = program->Get<Probe>();
        p.Show();
        auto* l1 = p.New<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
        l1->SetPoints(3000, 3500, 3000 + 2500 * std::cos(std::numbers::pi / 4), 3500 - 2500 * std::sin(std::numbers::pi / 4));
        QCOMPARE(l1->X1(), 3000.0f);
        QCOMPARE(l1->Y1(), 3500.0f);
        QCOMPARE(StrSingle(l1->X2()), QStringLiteral("4767,767"));
        QCOMPARE(StrSingle(l1->Y2()), QStringLiteral("1732,233"));
        l1->SetY1(1e300); // beyond a single: its top, no undefined cast
        QCOMPARE(l1->Y1(), std::numeric_limits<float>::max());

        auto* l2 = p.New<Line>(QStringLiteral("Line2"), 0, 0, 0, 0);
        auto* boton = p.New<CommandButton>(QStringLiteral("Command9"), 0, 0, 500, 500);
        const QObjectList orden = p.client()->children();
        const auto sitio = [&](Control* c) { return orden.indexOf(c->widget()); };
        QVERIFY(sitio(l1) < sitio(l2));
        QVERIFY(sitio(l2) < sitio(p.Text1));
        QVERIFY(sitio(l2) < sitio(boton));
    }

    // A shape whose fill is the colour of its background is painted twice,
    // the second coat deepening its smoothed edges and border; drawing it
    // once and laying it down twice must leave those same pixels (a colour
    // step of rounding apart), for notes and for coins.
    void aShapeFilledLikeItsBackgroundKeepsItsTwoCoats()
    {
        const QColor gris(192, 192, 192), tinta(200, 60, 30);
        QWidget fondo;
        fondo.resize(200, 100);
        fondo.setAutoFillBackground(true);
        QPalette paleta = fondo.palette();
        paleta.setColor(QPalette::Window, gris);
        fondo.setPalette(paleta);
        for (const int figura : {int(Shape::Rectangle), int(Shape::Circle)}) {
            Shape forma(&fondo);
            forma.setGeometry(10, 10, 178, 67);
            forma.SetShape(figura);
            forma.SetBackStyle(1);
            forma.SetFillStyle(0);
            forma.SetBackColor(Rgb(tinta.red(), tinta.green(), tinta.blue()));
            forma.SetFillColor(Rgb(tinta.red(), tinta.green(), tinta.blue()));
            const QImage hecha = fondo.grab(forma.geometry()).toImage().convertToFormat(QImage::Format_RGB32);

            QImage esperada(178, 67, QImage::Format_RGB32);
            esperada.fill(gris);
            {
                QPainter p(&esperada);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(tinta);
                QRectF r(0.5, 0.5, 178 - 1.5, 67 - 1.5);
                if (figura == Shape::Circle)
                    r = QRectF(r.center().x() - r.height() / 2, r.top(), r.height(), r.height());
                for (int capa = 0; capa < 2; ++capa)
                    figura == Shape::Circle ? p.drawEllipse(r) : p.drawRect(r);
            }
            QCOMPARE(hecha.size(), esperada.size());
            int peor = 0;
            for (int y = 0; y < esperada.height(); ++y)
                for (int x = 0; x < esperada.width(); ++x) {
                    const QRgb a = hecha.pixel(x, y), b = esperada.pixel(x, y);
                    peor = std::max({peor, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b))});
                }
            QVERIFY2(peor <= 2, qPrintable(QStringLiteral("figure %1 differs by %2").arg(figura).arg(peor)));
        }
    }

    // A list box keeps the sizes it measured: they must still follow every
    // item's own text (the widest item sets how far the list scrolls
    // sideways) and the list's font, as a plain list's do.
    void aListMeasuresEachItemByItsOwnTextAndFont()
    {
        QWidget ventana;
        ventana.resize(400, 200);
        ListBox lista(&ventana);
        QListWidget plana(&ventana);
        lista.setGeometry(10, 10, 120, 150);
        plana.setGeometry(200, 10, 120, 150);
        for (const char* t : {"uno", "una línea bastante más larga que la lista", "", "dos"}) {
            lista.AddItem(QString::fromUtf8(t));
            plana.addItem(QString::fromUtf8(t));
        }
        ventana.show();
        const auto iguales = [&](const char* paso) {
            QCoreApplication::processEvents();
            QCOMPARE(lista.horizontalScrollBar()->maximum(), plana.horizontalScrollBar()->maximum());
            for (int i = 0; i < plana.count(); ++i)
                QVERIFY2(lista.visualItemRect(lista.item(i)).size() == plana.visualItemRect(plana.item(i)).size(), paso);
        };
        iguales("at first");
        QVERIFY(lista.horizontalScrollBar()->maximum() > 0); // the long line scrolls sideways
        const QString mas = QStringLiteral("y otra línea todavía mucho más larga que la de antes, sin duda");
        lista.SetList(3, mas);
        plana.item(3)->setText(mas);
        lista.AddItem(QStringLiteral("cuatro"));
        plana.addItem(QStringLiteral("cuatro"));
        iguales("after changing a text");
        QFont grande = lista.font();
        grande.setPointSizeF(grande.pointSizeF() * 2);
        lista.SetFont(grande);
        plana.setFont(grande);
        iguales("after changing the font");
    }

    void aListKeepsItsSelectionAndTellsItScrolled()
    {
        QWidget ventana;
        ventana.resize(300, 100);
        ListBox lista(&ventana);
        lista.setGeometry(10, 10, 200, 22); // one line high
        for (const char* t : {"uno", "dos", "tres"})
            lista.AddItem(QString::fromLatin1(t));
        int clicks = 0, desplazamientos = 0;
        lista.Click = [&] { ++clicks; };
        lista.Scroll = [&] { ++desplazamientos; };
        ventana.show();
        lista.SetListIndex(1);
        QCOMPARE(clicks, 1);
        QCOMPARE(lista.TopIndex(), 1); // selecting scrolls the item into view
        QVERIFY(desplazamientos > 0);

        // Clicking, or Ctrl+clicking, the selected item keeps it selected.
        const QPoint centro = lista.visualItemRect(lista.item(1)).center();
        for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::NoModifier}) {
            QTest::mouseClick(lista.viewport(), Qt::LeftButton, m, centro);
            QCOMPARE(lista.ListIndex(), 1);
            QVERIFY(lista.item(1)->isSelected());
        }

        // Scrolling by code moves the top item and leaves the selection.
        desplazamientos = 0;
        lista.SetTopIndex(2);
        QCOMPARE(lista.TopIndex(), 2);
        QCOMPARE(desplazamientos, 1);
        QCOMPARE(lista.ListIndex(), 1);
    }

    // A multi-line box that holds more lines than it shows shows its first
    // line whenever code sets its text or selects the whole of it, before
    // or after its window shows, with or without the focus; code that puts
    // the caret at the end and adds text there shows the end.
    void multiLineBoxShowsItsFirstLine()
    {
        QStringList ocho;
        for (int i = 1; i <= 8; ++i)
            ocho << QStringLiteral("línea %1").arg(i);
        const QString texto = ocho.join(QStringLiteral("\r\n"));
        for (bool resalta : {false, true}) {
            Lineas& f = program->Get<Lineas>();
            f.texto = texto;
            f.resaltaAlCargar = resalta;
            QVERIFY(testing::ShowAndActivate(f));
            QCOMPARE(PrimeraVisible(f.Text1), 0);
            QVERIFY(!testing::TextOverflow(f.Text1, texto).isEmpty());

            // With the focus in the box and after it.
            for (TextBox* foco : {f.Text1.data(), f.Text2.data()}) {
                foco->SetFocus();
                QTRY_VERIFY(foco->HasFocus());
                f.Text1->SetText(texto + QStringLiteral(" otra vez"));
                QCOMPARE(PrimeraVisible(f.Text1), 0);
                f.Text1->Highlight();
                QCOMPARE(PrimeraVisible(f.Text1), 0);
                QCOMPARE(f.Text1->SelStart(), 0);
                QCOMPARE(f.Text1->SelLength(), int(f.Text1->Text().size()));
                // Taking the focus scrolls the box to its caret.
                f.Text1->SetFocus();
                QTRY_VERIFY(f.Text1->HasFocus());
                QCOMPARE(PrimeraVisible(f.Text1), 0);
                f.Text2->SetFocus();
                QTRY_VERIFY(f.Text2->HasFocus());
                QCOMPARE(PrimeraVisible(f.Text1), 0);
            }

            // A log adds at the end and shows the end.
            f.Text1->SetSelStart(int(f.Text1->Text().size()));
            f.Text1->SetSelText(QStringLiteral("\r\nfinal"));
            auto* editor = static_cast<QPlainTextEdit*>(f.Text1->focusWidget());
            QCOMPARE(editor->cursorForPosition(QPoint(3, editor->viewport()->height() - 3)).block().text(),
                     QStringLiteral("final"));
            f.Unload();
        }
    }

    // A multi-line box shows its vertical scroll bar exactly while a line
    // of its text, laid out on the page without the bar, lies below the
    // page: as the pupil types lines and deletes them, as a sentence wraps,
    // as the box or its font changes size. Without the bar the page never
    // scrolls (Ctrl+End to an empty last line leaves the first line on
    // top); with it, Ctrl+End reaches the last line.
    void multiLineBoxShowsAScrollBarOnlyWhileItsTextIsTaller()
    {
        Lineas& f = program->Get<Lineas>();
        f.texto.clear();
        f.resaltaAlCargar = false;
        QVERIFY(testing::ShowAndActivate(f));
        TextBox* caja = f.Text1;
        caja->SetFocus();
        QTRY_VERIFY(caja->HasFocus());
        auto* editor = static_cast<QPlainTextEdit*>(caja->focusWidget());
        auto mira = [&](const QString& cuando) {
            const bool barra = testing::ShowsVerticalScrollBar(caja);
            QVERIFY2(barra == !CabeSinBarra(caja), qPrintable(cuando));
            testing::PressKey(caja, Qt::Key_End, Qt::ControlModifier);
            if (barra)
                QVERIFY2(editor->viewport()->rect().contains(editor->cursorRect()), qPrintable(cuando));
            else
                QVERIFY2(PrimeraVisible(caja) == 0, qPrintable(cuando));
        };

        for (int i = 1; i <= 4; ++i) {
            testing::TypeText(caja, QStringLiteral("línea %1").arg(i));
            mira(caja->Text());
            testing::PressKey(caja, Qt::Key_Return);
            mira(caja->Text());
        }
        QVERIFY(testing::ShowsVerticalScrollBar(caja));
        while (!caja->Text().isEmpty()) {
            testing::PressKey(caja, Qt::Key_Backspace);
            mira(caja->Text());
        }
        QVERIFY(!testing::ShowsVerticalScrollBar(caja));
        const QString frase = QStringLiteral("Una frase que sigue y sigue, y sigue todavía un poco más, hasta que ya "
                                             "no cabe en las dos líneas de la caja y baja a otra");
        for (const QChar letra : frase) {
            testing::TypeText(caja, QString(letra));
            mira(caja->Text());
        }
        QVERIFY(testing::ShowsVerticalScrollBar(caja));
        caja->SetHeight(2000);
        mira(QStringLiteral("2000 twips high"));
        QVERIFY(!testing::ShowsVerticalScrollBar(caja));
        caja->SetHeight(600);
        mira(QStringLiteral("600 twips high"));
        QVERIFY(testing::ShowsVerticalScrollBar(caja));
        caja->SetFontSize(4);
        mira(QStringLiteral("4 points"));
        QVERIFY(!testing::ShowsVerticalScrollBar(caja));
        f.Unload();
    }

    // The test kit names every control whose text the pupil cannot read
    // whole, of every kind that shows text, with what it needs and has; and
    // a multi-line box that hides lines with no scroll bar, or shows a bar
    // of its own although its text fits.
    void textsCutAreNamed()
    {
        Textos& f = program->Get<Textos>();
        f.Show();
        // The button's caption fits, but only in the narrow face.
        QVERIFY(f.CortaBoton->CaptionShown().whole);
        QVERIFY(testing::ShowsVerticalScrollBar(f.BarraPropia));
        QVERIFY(!testing::ShowsVerticalScrollBar(f.CabeMulti));
        static const QRegularExpression formato(
            QStringLiteral("^(.+?)\\.(\\w+) «[^»]*»: (a scroll bar, but the page without it )?needs (\\d+) px, has "
                           "(\\d+) px$"));
        // Control → whether it shows a bar it does not need.
        auto cortados = [&] {
            std::map<QString, bool> nombres;
            for (const QString& c : testing::TextsCut(f)) {
                const QRegularExpressionMatch m = formato.match(c);
                if (!m.hasMatch()) {
                    qWarning() << c;
                    return std::map<QString, bool>{};
                }
                const bool barraDeMas = !m.captured(3).isEmpty();
                const bool bienMedido = m.captured(1) == f.window()->objectName()
                                        && (barraDeMas ? m.captured(4).toInt() <= m.captured(5).toInt()
                                                       : m.captured(4).toInt() > m.captured(5).toInt());
                if (!bienMedido) {
                    qWarning() << c;
                    return std::map<QString, bool>{};
                }
                nombres[m.captured(2)] = barraDeMas;
            }
            return nombres;
        };
        const std::map<QString, bool> cortes = {{"CortaBoton", false},    {"CortaCasilla", false},
                                                {"CortaEtiqueta", false}, {"CortaLinea", false},
                                                {"CortaMulti", false},    {"CortaOpcion", false},
                                                {"CortaUnaLinea", false}, {"CortaUnaLineaBaja", false}};
        QCOMPARE(cortados(), cortes);
        // The same measure for the program-wide check of captions.
        QVERIFY(!f.CortaBoton->CaptionWhole());

        // The editors as a fault of the box would leave them: the taller
        // text without its bar, the text that fits with one.
        static_cast<QPlainTextEdit*>(f.BarraPropia->focusWidget())
            ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        static_cast<QPlainTextEdit*>(f.CabeMulti->focusWidget())->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        std::map<QString, bool> conFallos = cortes;
        conFallos[QStringLiteral("BarraPropia")] = false;
        conFallos[QStringLiteral("CabeMulti")] = true;
        QCOMPARE(cortados(), conFallos);
        f.Unload();
    }

    // A control with a border is outside its window by a single pixel; one
    // without a border has a pixel's slack.
    void aBorderPastTheEdgeIsOutside()
    {
        program->DeclareWindow(QStringLiteral("AlBorde"), [this]() -> Form& { return program->Get<AlBorde>(); });
        const QStringList fuera = testing::ControlsOutside(*program);
        QStringList nombres;
        for (const QString& f : fuera)
            nombres << f.section(u' ', 2, 2);
        QCOMPARE(nombres, (QStringList{"Boton", "Caja"}));
    }

    // Text boxes, locked ones and multi-line ones included, raise the mouse
    // events with the button that was pressed.
    void textBoxesRaiseMouseEvents()
    {
        QWidget ventana;
        ventana.resize(300, 200);
        TextBox linea(&ventana), multi(&ventana, true);
        linea.setGeometry(10, 10, 200, 30);
        linea.SetLocked(true);
        multi.setGeometry(10, 50, 200, 100);
        ventana.show();
        for (TextBox* t : {&linea, &multi}) {
            QStringList log;
            t->MouseDown = [&](int b, int sh, double, double) { log << QStringLiteral("down %1 %2").arg(b).arg(sh); };
            t->MouseUp = [&](int b, int, double, double) { log << QStringLiteral("up %1").arg(b); };
            QWidget* destino = t == &multi ? static_cast<QPlainTextEdit*>(t->focusWidget())->viewport() : t->focusWidget();
            QTest::mouseClick(destino, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseClick(destino, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
            QCOMPARE(log, (QStringList{"down 1 0", "up 1", "down 2 1", "up 2"}));
        }
    }
};

QTEST_MAIN(TestRuntime)
#include "test_runtime.moc"
