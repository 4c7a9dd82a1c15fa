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
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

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
    ControlArray<TextBox> Filas{this, QStringLiteral("Filas")};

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
        Filas.Add(0, New<TextBox>(QStringLiteral("Filas"), 4500, 1000, 2000, 300));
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

    // A control character that no key types (C0 but the line breaks, DEL,
    // U+0080 to U+009F, which mis-decoded documents carry) comes in neither
    // typed nor pasted; "€", which the code page puts among those bytes,
    // comes in both ways.
    void controlCharactersComeInNeitherWay()
    {
        Cajas& f = program->Get<Cajas>();
        QVERIFY(testing::ShowAndActivate(f));
        TextBox* box = f.cajas.at(QStringLiteral("Multi"));
        box->SetFocus();
        QString sucio = QStringLiteral("a");
        for (char16_t c : {0x02, 0x09, 0x1B, 0x7F, 0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x9F})
            sucio += QChar(c);
        sucio += QStringLiteral("€b");
        for (const QChar c : sucio)
            testing::PressKey(box, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCOMPARE(box->Text(), QStringLiteral("a€b"));
        for (const auto& [name, way] : testing::PasteWays()) {
            if (way == testing::PasteWay::Drop)
                continue;
            box->SetText(QString());
            testing::PasteBy(box, way, sucio + QStringLiteral("\r\nc"));
            QVERIFY2(box->Text() == QStringLiteral("a€b\r\nc"), name);
        }
    }

    // The real input box takes a paste as the boxes do: what a key cannot
    // type stays out, a line break comes in as a blank, and a drop brings
    // nothing. Its answer, and the text it offers, never carry such a
    // character.
    void theInputBoxTakesAPasteAsTheBoxesDo()
    {
        SetDialogs(nullptr); // the real boxes
        QString pegado = QStringLiteral("1,5");
        for (char16_t c : {0x7F, 0x81, 0x90, 0x9D, 0x01})
            pegado += QChar(c);
        pegado += QStringLiteral("\r\nx\ny");
        QString ofrecido;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto* linea = box->findChild<QLineEdit*>();
            QVERIFY(linea);
            ofrecido = linea->text();
            linea->selectAll();
            QApplication::clipboard()->setText(pegado);
            QTest::keyClick(linea, Qt::Key_V, Qt::ControlModifier);
            // It takes no drop, as no box does.
            testing::DropText(linea, QPoint(linea->width() - 2, linea->height() / 2), QStringLiteral("9"));
            QTest::keyClick(linea, Qt::Key_Return);
        });
        const QString respuesta = InputBox(QStringLiteral("Precio:"), QStringLiteral("Modificar producto"),
                                           QStringLiteral("1,25") + QChar(0x7F));
        QCOMPARE(ofrecido, QStringLiteral("1,25"));
        QCOMPARE(respuesta, QStringLiteral("1,5 x y"));
    }

    // A paste that changes a box's text raises Pasted once, after the text
    // is in (for the element of a control array, with its index); one that
    // changes nothing raises nothing: all refused, nothing to paste, a
    // full or locked box.
    void aPasteThatChangesTheTextIsReported_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("despues");
        QTest::newRow("entra") << "LineaConManejador" << "" << "12" << "12";
        QTest::newRow("reemplaza la selección") << "Linea" << "7" << "8" << "8";
        QTest::newRow("cifras entre letras") << "Cifras" << "" << "a1b" << "1";
        QTest::newRow("solo letras") << "Cifras" << "5" << "ab" << "5";
        QTest::newRow("nada que pegar") << "Linea" << "5" << "" << "5";
        QTest::newRow("lo mismo que había") << "Linea" << "5" << "5" << "5";
        QTest::newRow("solo caracteres de control") << "Linea" << "5" << "\x7f\t" << "5";
        QTest::newRow("caja llena") << "Corta" << "abcd" << "e" << "abcd";
        QTest::newRow("bloqueada") << "LineaBloqueada" << "5" << "6" << "5";
    }
    void aPasteThatChangesTheTextIsReported()
    {
        QFETCH(QString, caja);
        QFETCH(QString, antes);
        QFETCH(QString, pegado);
        QFETCH(QString, despues);
        Cajas& f = program->Get<Cajas>();
        QVERIFY(testing::ShowAndActivate(f));
        TextBox* box = f.cajas.at(caja);
        QStringList avisos;
        box->Pasted = [&] { avisos << box->Text(); };
        box->SetText(antes);
        box->SetFocus();
        box->SetSelStart(0);
        box->SetSelLength(int(antes.size()) * (caja != u"Corta"));
        testing::PasteBy(box, testing::PasteWay::CtrlV, pegado);
        QCOMPARE(box->Text(), despues);
        QCOMPARE(avisos, despues == antes ? QStringList() : QStringList{despues});
    }

    void aPasteIntoAnArrayElementIsReportedWithItsIndex()
    {
        Cajas& f = program->Get<Cajas>();
        QVERIFY(testing::ShowAndActivate(f));
        ControlArray<TextBox>& filas = f.Filas;
        filas.Load(1);
        filas[1]->SetVisible(true);
        QList<int> avisos;
        filas.Pasted = [&](int Index) { avisos << Index; };
        filas[1]->SetFocus();
        testing::PasteBy(filas[1], testing::PasteWay::ShiftInsert, QStringLiteral("9"));
        QCOMPARE(filas[1]->Text(), QStringLiteral("9"));
        QCOMPARE(avisos, QList<int>{1});
    }
};

QTEST_MAIN(TestPegado)
#include "test_pegado.moc"
