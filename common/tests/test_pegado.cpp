// Pasting into text boxes: every way in, into every kind of box, goes
// through the box's paste with its cap, whatever the clipboard holds or
// whoever owns it; a paste is one act, which brings text in through the
// box's paste filter and never runs its KeyPress handler. Runs offscreen
// and on a virtual X display (x11 in the test's name), where the clipboard
// and the selection are real: there the toolkit's own paste of a
// multi-line box crashes when no program owns them.

#include "common/program.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

using namespace kv;

namespace {

// One box of each kind: one line or several, with a KeyPress handler or
// without one, locked or not.
class Cajas : public Form {
    Q_OBJECT
public:
    using Form::Form;
    std::map<QString, QPointer<TextBox>> cajas;
    std::map<QString, int> pulsaciones; // KeyPress runs per box

protected:
    void Design() override
    {
        SetClientSize(9000, 6000);
        int top = 100;
        for (const bool multi : {false, true})
            for (const bool manejador : {true, false})
                for (const bool bloqueada : {false, true}) {
                    const QString nombre = QStringLiteral("%1%2%3")
                                               .arg(multi ? QStringLiteral("Multi") : QStringLiteral("Linea"),
                                                    manejador ? QStringLiteral("ConManejador") : QString(),
                                                    bloqueada ? QStringLiteral("Bloqueada") : QString());
                    TextBox* t = New<TextBox>(nombre, 100, top, 4000, multi ? 900 : 300, multi);
                    top += multi ? 1000 : 400;
                    t->SetLocked(bloqueada);
                    if (manejador)
                        t->KeyPress = [this, nombre](int&) { ++pulsaciones[nombre]; };
                    cajas[nombre] = t;
                }
        // A box that takes digits alone, and one of four characters at most.
        TextBox* cifras = New<TextBox>(QStringLiteral("Cifras"), 4500, 100, 4000, 300);
        cifras->KeyPress = [this](int&) { ++pulsaciones[QStringLiteral("Cifras")]; };
        cifras->PasteFilter = [](int& k) {
            if (k < '0' || k > '9')
                k = 0;
        };
        cajas[QStringLiteral("Cifras")] = cifras;
        TextBox* corta = New<TextBox>(QStringLiteral("Corta"), 4500, 500, 4000, 300);
        corta->SetMaxLength(4);
        cajas[QStringLiteral("Corta")] = corta;
    }
};

} // namespace

class TestPegado : public testing::RuntimeTest {
    Q_OBJECT
private slots:
    void cleanup()
    {
        RuntimeTest::cleanup();
        testing::ClearClipboard();
    }

    // Every way in, into every kind of box. With the clipboard and the
    // selection empty and owned by no program, nothing comes in and nothing
    // breaks. With a megabyte of text without blanks, exactly the first
    // kMaxPasted characters come in, and no KeyPress handler runs; a locked
    // box takes nothing, and a drop is refused.
    void everyWayIntoEveryBoxTakesTheCappedPaste_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("caja");
        for (const auto& [name, way] : testing::PasteWays())
            for (const char* caja : {"Linea", "LineaConManejador", "Multi", "MultiConManejador", "LineaBloqueada",
                                     "MultiConManejadorBloqueada"})
                QTest::addRow("%s, %s", name, caja) << int(way) << QString::fromLatin1(caja);
    }
    void everyWayIntoEveryBoxTakesTheCappedPaste()
    {
        QFETCH(int, way);
        QFETCH(QString, caja);
        const auto how = testing::PasteWay(way);
        Cajas& f = program->Get<Cajas>();
        QVERIFY(testing::ShowAndActivate(f));
        TextBox* box = f.cajas.at(caja);
        box->SetFocus();
        QVERIFY(box->HasFocus());

        testing::ClearClipboard();
        testing::PasteFromWhatIsThere(box, how);
        QCOMPARE(box->Text(), QString());
        QCOMPARE(f.pulsaciones[caja], 0);

        testing::PasteBy(box, how, QString(1 << 20, u'a'));
        const bool entra = how != testing::PasteWay::Drop && !box->Locked();
        const qsizetype esperado = entra ? TextBox::kMaxPasted : 0;
        QCOMPARE(box->Text().size(), esperado);
        QCOMPARE(box->Text(), QString(esperado, u'a'));
        QCOMPARE(f.pulsaciones[caja], 0);
    }

    // A paste of several lines holding digits, a comma and letters comes in
    // at the caret, in the order pasted, through the box's paste filter and
    // its maximum length. A line break is a blank, but in a multi-line box
    // whose keys have no handler (there Enter types a new line): where the
    // keys have one, Enter may press "Hecho". No KeyPress handler runs.
    void aPasteBringsTextInAsOneAct_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("esperado");
        const std::pair<const char*, const char*> cajas[] = {
            {"Linea", "X12 3,4ab Z9Y"},
            {"LineaConManejador", "X12 3,4ab Z9Y"},
            {"MultiConManejador", "X12 3,4ab Z9Y"},
            {"Multi", "X12\r\n3,4ab\r\nZ9Y"},
            {"Cifras", "X12349Y"},
            {"Corta", "X12Y"},
        };
        for (const auto& [name, way] : testing::PasteWays())
            if (way != testing::PasteWay::Drop)
                for (const auto& [caja, esperado] : cajas)
                    QTest::addRow("%s, %s", name, caja)
                        << int(way) << QString::fromLatin1(caja) << QString::fromLatin1(esperado);
    }
    void aPasteBringsTextInAsOneAct()
    {
        QFETCH(int, way);
        QFETCH(QString, caja);
        QFETCH(QString, esperado);
        Cajas& f = program->Get<Cajas>();
        QVERIFY(testing::ShowAndActivate(f));
        TextBox* box = f.cajas.at(caja);
        box->SetText(QStringLiteral("XY"));
        box->SetFocus();
        box->SetSelStart(1);
        testing::PasteBy(box, testing::PasteWay(way), QStringLiteral("12\r\n3,4ab\nZ9"));
        QCOMPARE(box->Text(), esperado);
        QCOMPARE(f.pulsaciones[caja], 0);
    }

    // The editors inside the boxes show no menu of their own (its "Paste"
    // would hand the clipboard to the toolkit's paste): neither a right click
    // nor the menu key, both coming through the window as the system sends
    // them, opens one.
    void boxesShowNoMenuOfTheirOwn()
    {
        Cajas& f = program->Get<Cajas>();
        QVERIFY(testing::ShowAndActivate(f));
        QWindow* ventana = f.window()->windowHandle();
        for (const char* caja : {"Linea", "Multi"}) {
            TextBox* box = f.cajas.at(QString::fromLatin1(caja));
            box->SetFocus();
            const QPoint dentro = ventana->mapFromGlobal(box->widget()->mapToGlobal(QPoint(8, 8)));
            QTest::mouseClick(ventana, Qt::RightButton, Qt::NoModifier, dentro);
            QVERIFY2(!QApplication::activePopupWidget(), caja);
            QTest::keyClick(ventana, Qt::Key_Menu);
            QVERIFY2(!QApplication::activePopupWidget(), caja);
        }
    }
};

QTEST_MAIN(TestPegado)
#include "test_pegado.moc"
