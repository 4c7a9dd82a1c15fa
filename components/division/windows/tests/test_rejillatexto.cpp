// The division's character grid takes pasted text as a text box does: every
// paste key and the middle button bring the clipboard (or the selection) in
// through the grid's paste filter, never its KeyPress handler, its first
// characters only; and a right click opens a text box's edit menu, whose
// entries do what their keys do. Runs offscreen and on a virtual X display
// (x11 in the test's name).

#include "common/program.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"
#include "components/division/windows/rejillatexto.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

using namespace kv;
using kv::division::RejillaTexto;

namespace {

class Rejilla : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<RejillaTexto> Text1;
    int pulsaciones = 0;
    int filtrados = 0;

protected:
    void Design() override
    {
        SetClientSize(4000, 3000);
        Text1 = New<RejillaTexto>(QStringLiteral("Text1"), 100, 100, 4 * RejillaTexto::kAnchoCeldaTwips, 1500);
        Text1->SetAncho(4);
        Text1->KeyPress = [this](int&) { ++pulsaciones; };
        Text1->PasteFilter = [this](int& k) {
            ++filtrados;
            if (k == 'x') // the filter may drop a character
                k = 0;
        };
    }
};

} // namespace

class TestRejillaTexto : public testing::RuntimeTest {
    Q_OBJECT
private slots:
    void cleanup()
    {
        RuntimeTest::cleanup();
        testing::ClearClipboard();
    }

    // Each way in: an empty clipboard writes nothing; "1x\r\n2" writes 1, a
    // blank for the line break and 2 from the caret over three cells (the
    // filter drops the x); a megabyte goes through the filter for its first
    // kMaxPasted characters only, and the grid keeps its length. The
    // KeyPress handler sees none of it. A drop, an input method and an
    // assistive tool bring nothing: the grid offers no editable text.
    void pasteKeysAndTheMiddleButtonTypeIntoTheGrid_data()
    {
        QTest::addColumn<int>("way");
        for (const auto& [name, way] : testing::PasteWays())
            if (way != testing::PasteWay::Call)
                QTest::newRow(name) << int(way);
    }
    void pasteKeysAndTheMiddleButtonTypeIntoTheGrid()
    {
        QFETCH(int, way);
        const auto how = testing::PasteWay(way);
        const bool entra = how != testing::PasteWay::Drop && how != testing::PasteWay::InputMethod
            && how != testing::PasteWay::AssistiveTool;
        Rejilla& f = program->Get<Rejilla>();
        QVERIFY(testing::ShowAndActivate(f));
        const QString vacia(20, u' ');
        f.Text1->SetText(vacia);
        f.Text1->SetFocus();
        QVERIFY(f.Text1->HasFocus());

        testing::ClearClipboard();
        testing::PasteFromWhatIsThere(f.Text1, how);
        QCOMPARE(f.Text1->Text(), vacia);
        QCOMPARE(f.pulsaciones, 0);

        // The middle button pastes where it clicks: the caret goes there.
        f.Text1->SetSelStart(5);
        testing::PasteBy(f.Text1, how, QStringLiteral("1x\r\n2"));
        const int donde = how == testing::PasteWay::MiddleButton ? f.Text1->Text().indexOf(u'1') : 5;
        QCOMPARE(f.Text1->Text(), entra ? QString(vacia).replace(donde, 3, QStringLiteral("1 2")) : vacia);
        QCOMPARE(f.filtrados, entra ? 4 : 0);

        f.filtrados = 0;
        f.Text1->SetText(vacia);
        testing::PasteBy(f.Text1, how, QString(1 << 20, u'7'));
        QCOMPARE(f.filtrados, entra ? int(Control::kMaxPasted) : 0);
        QCOMPARE(f.Text1->Text().size(), vacia.size());
        QCOMPARE(f.pulsaciones, 0);
    }

    // A right click opens the edit menu: "Deshacer" greyed out (the grid
    // takes nothing back), the rest as the selection and the clipboard
    // allow. "Cortar" and "Eliminar" change nothing, as their keys do;
    // "Copiar" copies the selection; "Pegar" writes what Ctrl+V writes, the
    // caret where Ctrl+V leaves it.
    void theRightButtonOpensTheEditMenu()
    {
        Rejilla& f = program->Get<Rejilla>();
        QVERIFY(testing::ShowAndActivate(f));
        const QString texto = QStringLiteral("1234") + QString(16, u' ');
        const QString conCuatro = QString(texto).replace(5, 1, u'4');
        f.Text1->SetText(texto);
        f.Text1->SetFocus();
        f.Text1->SetSelStart(1);
        f.Text1->SetSelLength(2);
        const QString pegado = QStringLiteral("4\x01");
        QApplication::clipboard()->setText(pegado);

        QMenu* menu = testing::RightClick(f.Text1);
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu),
                 (QStringList{"&Deshacer (off)", "-", "Cor&tar", "&Copiar", "&Pegar", "&Eliminar", "-",
                              "&Seleccionar todo"}));
        testing::Dismiss(menu);
        QVERIFY(!QApplication::activePopupWidget());

        for (const char* entrada : {"Cor&tar", "&Eliminar"}) {
            QVERIFY2(testing::ChooseFromEditMenu(f.Text1, QString::fromUtf8(entrada)), entrada);
            QCOMPARE(f.Text1->Text(), texto);
            QCOMPARE(f.Text1->SelText(), QStringLiteral("23"));
        }
        QVERIFY(testing::ChooseFromEditMenu(f.Text1, QStringLiteral("&Copiar")));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));

        QApplication::clipboard()->setText(pegado);
        f.Text1->SetSelStart(5);
        QVERIFY(testing::ChooseFromEditMenu(f.Text1, QStringLiteral("&Pegar")));
        QCOMPARE(f.Text1->Text(), conCuatro);
        const int caretMenu = f.Text1->SelStart();
        f.Text1->SetText(texto);
        f.Text1->SetSelStart(5);
        testing::PressKey(f.Text1, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCOMPARE(f.Text1->Text(), conCuatro);
        QCOMPARE(caretMenu, f.Text1->SelStart());
    }

    // The keyboard's ways: Shift+F10 opens the same menu as the menu key,
    // and Ctrl+A (with its character or without it) selects every cell;
    // neither changes a cell.
    void theKeyboardOpensTheMenuAndSelectsAll()
    {
        Rejilla& f = program->Get<Rejilla>();
        QVERIFY(testing::ShowAndActivate(f));
        const QString texto = QStringLiteral("1234") + QString(16, u' ');
        f.Text1->SetText(texto);
        f.Text1->SetFocus();
        f.Text1->SetSelStart(2);
        QTest::keyClick(static_cast<Control*>(f.Text1)->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu).size(), 8);
        testing::Dismiss(menu);
        for (const bool conCaracter : {true, false}) {
            f.Text1->SetSelStart(2);
            testing::PressKey(f.Text1, Qt::Key_A, Qt::ControlModifier, conCaracter ? QString(QChar(1)) : QString());
            QCOMPARE(f.Text1->SelStart(), 0);
            QCOMPARE(f.Text1->SelLength(), int(texto.size()));
        }
        QCOMPARE(f.Text1->Text(), texto);
    }
};

QTEST_MAIN(TestRejillaTexto)
#include "test_rejillatexto.moc"
