// Editing a text box as on any desktop: Ctrl+Z takes the last edit back and
// Ctrl+Y or Ctrl+Shift+Z bring it again, through the KeyPress handlers as
// every key goes; a right click (or the menu key) opens the Spanish edit
// menu, whose entries act as their keys do; and after every key typed and
// every paste the line that holds the caret shows on the page. Runs
// offscreen and on a virtual X display (x11 in the test's name).

#include "common/program.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"
#include "common/testing/watchdog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string_view>

using namespace kv;

namespace {

// One box of each kind the tests need.
class Edicion : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<TextBox> Linea, Multi, Rechaza, Bloqueada, Raton, BarraV, Ambas, Izquierda, Plantilla;
    QPointer<CommandButton> Activo, Apagado;
    QStringList cambios;           // Linea's and Multi's Change, with their text
    QList<int> teclas;             // the characters Rechaza's KeyPress saw
    QList<int> bajadas;            // the keys Bloqueada's KeyDown saw
    QList<int> botones;            // the buttons of Raton's MouseDown
    QStringList veredicto;         // Multi's Pasted
    int pulsados = 0;              // Activo's clicks

    TextBox* Caja(const QString& nombre) const
    {
        for (TextBox* box : {Linea, Multi, Rechaza, Bloqueada, Raton, BarraV, Ambas, Izquierda, Plantilla})
            if (box && box->Name == nombre)
                return box;
        return nullptr;
    }

protected:
    void Design() override
    {
        SetClientSize(9000, 7000);
        Linea = New<TextBox>(QStringLiteral("Linea"), 100, 100, 4000, 300);
        Multi = New<TextBox>(QStringLiteral("Multi"), 100, 500, 4000, 900, true);
        Linea->Change = [this] { cambios << Linea->Text(); };
        Multi->Change = [this] { cambios << Multi->Text(); };
        Multi->Pasted = [this] { veredicto << Multi->Text(); };
        // Takes digits alone, as an answer box does: every other character
        // (cut, undo, redo among them) and the Delete key are refused.
        Rechaza = New<TextBox>(QStringLiteral("Rechaza"), 100, 1500, 4000, 300);
        Rechaza->KeyPress = [this](int& k) {
            teclas << k;
            if (k < '0' || k > '9')
                k = 0;
        };
        Rechaza->KeyDown = [](int& k, int) {
            if (k == keys::Delete)
                k = 0;
        };
        Bloqueada = New<TextBox>(QStringLiteral("Bloqueada"), 100, 1900, 4000, 900, true);
        Bloqueada->SetLocked(true);
        Bloqueada->KeyDown = [this](int& k, int) { bajadas << k; };
        Raton = New<TextBox>(QStringLiteral("Raton"), 100, 2900, 4000, 300);
        Raton->MouseDown = [this](int b, int, double, double) { botones << b; };
        BarraV = New<TextBox>(QStringLiteral("BarraV"), 4500, 100, 3000, 900, true);
        BarraV->SetScrollBars(2);
        Ambas = New<TextBox>(QStringLiteral("Ambas"), 4500, 1100, 3000, 900, true);
        Ambas->SetScrollBars(3);
        // An answer typed from the units leftwards: once each digit is
        // written, the window moves the caret back before it.
        Izquierda = New<TextBox>(QStringLiteral("Izquierda"), 4500, 2100, 3000, 300);
        Izquierda->KeyUp = [this](int& k, int) {
            if (keys::IsDigitKey(k) && Izquierda->SelStart() > 0)
                Izquierda->SetSelStart(Izquierda->SelStart() - 1);
        };
        // A row of five columns typed over: the window writes each digit at
        // the caret itself (a paste through the same rule) and moves on.
        Plantilla = New<TextBox>(QStringLiteral("Plantilla"), 4500, 2500, 3000, 300);
        Plantilla->SetText(QStringLiteral("     "));
        Plantilla->KeyPress = [this](int& k) { Sobrescribe(k); };
        Plantilla->PasteFilter = [this](int& k) { Sobrescribe(k); };
        Activo = New<CommandButton>(QStringLiteral("Activo"), 100, 3300, 1500, 400);
        Activo->SetCaption(QStringLiteral("&Activo"));
        Activo->Click = [this] { ++pulsados; };
        Apagado = New<CommandButton>(QStringLiteral("Apagado"), 1700, 3300, 1500, 400);
        Apagado->SetCaption(QStringLiteral("&Nada"));
        Apagado->SetEnabled(false);
    }

private:
    void Sobrescribe(int& k)
    {
        const int en = Plantilla->SelStart();
        if (k >= '0' && k <= '9' && en < 5) {
            QString fila = Plantilla->Text();
            fila[en] = QChar(k);
            Plantilla->SetTextAsTyped(fila, en + 1);
        }
        if (k != 26 && k != 25)
            k = 0;
    }
};

// Every question of a unit of text (at, before and after an offset; each
// kind of unit) at offsets before, at the start of, inside, at the end of
// and past the end of the text of `t`, and at the caret (-2), which stands
// at the end. Each answer comes at once and is a unit of the text with its
// own range (the character or the whole text where asked; at the end of a
// text that ends in a letter or a digit, the word or sentence that ends
// there) or nothing (no text, and the range empty or -1, -1); nothing
// outside the text. Returns what does not hold, one line each.
QStringList PreguntaUnidades(QAccessibleTextInterface* t, const QString& fila)
{
    const QString texto = t->text(0, t->characterCount());
    const int n = int(texto.size());
    const QList<std::pair<const char*, QAccessible::TextBoundaryType>> unidades = {
        {"carácter", QAccessible::CharBoundary},    {"palabra", QAccessible::WordBoundary},
        {"frase", QAccessible::SentenceBoundary},   {"párrafo", QAccessible::ParagraphBoundary},
        {"línea", QAccessible::LineBoundary},       {"todo", QAccessible::NoBoundary},
    };
    QStringList fallos;
    testing::Watchdog vigia;
    for (const auto& [nombre, unidad] : unidades)
        for (const char* donde : {"en", "antes de", "tras"})
            for (const int offset : {-5, -1, -2, 0, 1, n / 2, n - 1, n, n + 3}) {
                const QString que = QStringLiteral("%1: %2 %3 %4 de «%5»")
                                        .arg(fila, QString::fromUtf8(nombre), QString::fromUtf8(donde))
                                        .arg(offset)
                                        .arg(texto);
                QString dicho;
                int desde = -7, hasta = -7;
                vigia.Doing(QStringLiteral("asked: ") + que);
                if (donde == std::string_view("en"))
                    dicho = t->textAtOffset(offset, unidad, &desde, &hasta);
                else if (donde == std::string_view("antes de"))
                    dicho = t->textBeforeOffset(offset, unidad, &desde, &hasta);
                else
                    dicho = t->textAfterOffset(offset, unidad, &desde, &hasta);
                const QString fallo = QStringLiteral("%1: «%2» %3..%4").arg(que, dicho).arg(desde).arg(hasta);
                const int en = offset == -2 ? n : offset;
                if (dicho.isEmpty()) {
                    if (desde != hasta)
                        fallos << fallo;
                } else if (desde < 0 || hasta > n || desde >= hasta || dicho != texto.mid(desde, hasta - desde)
                           || en < 0 || en > n) {
                    fallos << fallo;
                }
                if (donde != std::string_view("en") || en < 0 || en > n)
                    continue;
                if (desde > en || hasta < en)
                    fallos << fallo;
                else if (unidad == QAccessible::CharBoundary && en < n && dicho != texto.mid(en, 1))
                    fallos << fallo;
                else if (unidad == QAccessible::NoBoundary && dicho != texto)
                    fallos << fallo;
                else if ((unidad == QAccessible::WordBoundary || unidad == QAccessible::SentenceBoundary) && en == n
                         && n > 0 && texto.back().isLetterOrNumber() && hasta != n)
                    fallos << fallo;
            }
    return fallos;
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z as the keyboard sends them: with their
// control character (X11, Windows) or without it.
void Deshace(TextBox* box, bool conCaracter)
{
    testing::PressKey(box, Qt::Key_Z, Qt::ControlModifier, conCaracter ? QString(QChar(26)) : QString());
}
void Rehace(TextBox* box, bool conCaracter, bool mayusculas = false)
{
    if (mayusculas)
        testing::PressKey(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
                          conCaracter ? QString(QChar(26)) : QString());
    else
        testing::PressKey(box, Qt::Key_Y, Qt::ControlModifier, conCaracter ? QString(QChar(25)) : QString());
}

} // namespace

class TestEdicion : public testing::RuntimeTest {
    Q_OBJECT

    Edicion& Abre()
    {
        Edicion& f = program->Get<Edicion>();
        [&] { QVERIFY(testing::ShowAndActivate(f)); }();
        return f;
    }

private slots:
    void cleanup()
    {
        RuntimeTest::cleanup();
        testing::ClearClipboard();
    }

    // Each step Ctrl+Z takes back is one edit of the pupil's: a run of
    // typing, a paste whole, a cut, a run of Backspace or of Delete; the
    // caret and the selection come back as they were, and every change
    // raises Change. Ctrl+Y and Ctrl+Shift+Z bring the steps back in order.
    void undoTakesBackEachEditAndRedoBringsItBack_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<bool>("conCaracter");
        for (const char* caja : {"Linea", "Multi"})
            for (const bool con : {true, false})
                QTest::addRow("%s, %s", caja, con ? "con carácter" : "sin carácter") << QString::fromLatin1(caja) << con;
    }
    void undoTakesBackEachEditAndRedoBringsItBack()
    {
        QFETCH(QString, caja);
        QFETCH(bool, conCaracter);
        Edicion& f = Abre();
        TextBox* box = caja == u"Linea" ? f.Linea : f.Multi;
        box->SetFocus();
        auto es = [&](const char* texto, int inicio, int largo = 0) {
            return box->Text() == QString::fromUtf8(texto) && box->SelStart() == inicio && box->SelLength() == largo;
        };
        auto donde = [&] { return qPrintable(QStringLiteral("«%1» %2+%3").arg(box->Text()).arg(box->SelStart()).arg(box->SelLength())); };

        testing::TypeText(box, QStringLiteral("ab"));
        testing::PasteBy(box, testing::PasteWay::CtrlV, QStringLiteral("cd"));
        testing::TypeText(box, QStringLiteral("e"));
        QVERIFY2(es("abcde", 5), donde());
        f.cambios.clear();
        Deshace(box, conCaracter);
        QVERIFY2(es("abcd", 4), donde());
        Deshace(box, conCaracter);
        QVERIFY2(es("ab", 2), donde()); // the paste, whole
        Deshace(box, conCaracter);
        QVERIFY2(es("", 0), donde());
        Deshace(box, conCaracter); // nothing more to take back
        QVERIFY2(es("", 0), donde());
        QCOMPARE(f.cambios, (QStringList{"abcd", "ab", ""}));
        QVERIFY(!box->CanUndo());

        Rehace(box, conCaracter);
        QVERIFY2(es("ab", 2), donde());
        Rehace(box, conCaracter, true);
        QVERIFY2(es("abcd", 4), donde());
        Rehace(box, conCaracter);
        QVERIFY2(es("abcde", 5), donde());
        Rehace(box, conCaracter); // nothing more to bring back
        QVERIFY2(es("abcde", 5), donde());

        // A cut comes back with its selection.
        box->SetSelStart(1);
        box->SetSelLength(3);
        testing::PressKey(box, Qt::Key_X, Qt::ControlModifier, conCaracter ? QString(QChar(24)) : QString());
        QVERIFY2(es("ae", 1), donde());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bcd"));
        Deshace(box, conCaracter);
        QVERIFY2(es("abcde", 1, 3), donde());

        // A run of Backspace, and one of Delete, are one edit each.
        box->SetSelStart(5);
        testing::PressKey(box, Qt::Key_Backspace);
        testing::PressKey(box, Qt::Key_Backspace);
        box->SetSelStart(0);
        testing::PressKey(box, Qt::Key_Delete);
        testing::PressKey(box, Qt::Key_Delete);
        QVERIFY2(es("c", 0), donde());
        Deshace(box, conCaracter);
        QVERIFY2(es("abc", 0), donde());
        Deshace(box, conCaracter);
        QVERIFY2(es("abcde", 5), donde());

        // Typing after a step taken back starts a step of its own, and
        // nothing taken back can be brought again.
        Deshace(box, conCaracter);
        QVERIFY2(es("abcd", 4), donde());
        testing::TypeText(box, QStringLiteral("X"));
        QVERIFY2(es("abcdX", 5), donde());
        Rehace(box, conCaracter);
        QVERIFY2(es("abcdX", 5), donde());
        Deshace(box, conCaracter);
        QVERIFY2(es("abcd", 4), donde());
    }

    // In a multi-line box the lines typed with Enter are part of the run,
    // and a paste of several lines is taken back whole.
    void undoInAMultiLineBox()
    {
        Edicion& f = Abre();
        f.Multi->SetFocus();
        testing::TypeText(f.Multi, QStringLiteral("uno\rdos"));
        testing::PasteBy(f.Multi, testing::PasteWay::ShiftInsert, QStringLiteral("\r\ntres\r\ncuatro"));
        QCOMPARE(f.Multi->Text(), QStringLiteral("uno\r\ndos\r\ntres\r\ncuatro"));
        Deshace(f.Multi, true);
        QCOMPARE(f.Multi->Text(), QStringLiteral("uno\r\ndos"));
        QCOMPARE(f.Multi->SelStart(), 8);
        Deshace(f.Multi, true);
        QCOMPARE(f.Multi->Text(), QString());
    }

    // The keys go through the KeyPress handlers first, as every key does:
    // a handler that refuses them keeps the text as it is.
    void aHandlerThatRefusesTheKeysKeepsTheText()
    {
        Edicion& f = Abre();
        f.Rechaza->SetFocus();
        testing::TypeText(f.Rechaza, QStringLiteral("12"));
        f.teclas.clear();
        for (const bool con : {true, false}) {
            Deshace(f.Rechaza, con);
            Rehace(f.Rechaza, con);
            Rehace(f.Rechaza, con, true);
        }
        QCOMPARE(f.Rechaza->Text(), QStringLiteral("12"));
        QCOMPARE(f.teclas, (QList<int>{26, 25, 26, 26, 25, 26}));
    }

    // Text set by code starts a new history: Ctrl+Z never brings back the
    // answer to an exercise before, nor what the pupil typed and erased
    // before the box was emptied again.
    void textSetByCodeStartsANewHistory()
    {
        Edicion& f = Abre();
        for (TextBox* box : {f.Linea.data(), f.Multi.data()}) {
            box->SetFocus();
            testing::TypeText(box, QStringLiteral("7"));
            box->SetText(QStringLiteral("nuevo"));
            Deshace(box, true);
            QCOMPARE(box->Text(), QStringLiteral("nuevo"));
            box->SetText(QString());
            testing::TypeText(box, QStringLiteral("5"));
            testing::PressKey(box, Qt::Key_Backspace);
            box->SetText(QString()); // the same text
            Deshace(box, false);
            QCOMPARE(box->Text(), QString());
            QVERIFY(!box->CanUndo());
        }
    }

    // Where the window moves the caret once a key is written (an answer
    // typed from the units leftwards), Ctrl+Y leaves the caret where the
    // window left it: typing on gives what typing straight gives. Each
    // digit is still taken back on its own.
    void redoLeavesTheCaretWhereTheWindowMovedIt_data()
    {
        QTest::addColumn<bool>("conCaracter");
        QTest::addColumn<bool>("mayusculas");
        QTest::newRow("Ctrl+Y") << true << false;
        QTest::newRow("Ctrl+Y sin carácter") << false << false;
        QTest::newRow("Ctrl+Mayús+Z") << true << true;
    }
    void redoLeavesTheCaretWhereTheWindowMovedIt()
    {
        QFETCH(bool, conCaracter);
        QFETCH(bool, mayusculas);
        Edicion& f = Abre();
        TextBox* box = f.Izquierda;
        box->SetFocus();
        testing::TypeText(box, QStringLiteral("345"));
        QCOMPARE(box->Text(), QStringLiteral("543"));
        QCOMPARE(box->SelStart(), 0);
        Deshace(box, conCaracter);
        QCOMPARE(box->Text(), QStringLiteral("43"));
        QCOMPARE(box->SelStart(), 0);
        Rehace(box, conCaracter, mayusculas);
        QCOMPARE(box->Text(), QStringLiteral("543"));
        QCOMPARE(box->SelStart(), 0);
        testing::TypeText(box, QStringLiteral("6"));
        QCOMPARE(box->Text(), QStringLiteral("6543"));
        for (const char* antes : {"543", "43", "3", ""}) {
            Deshace(box, conCaracter);
            QCOMPARE(box->Text(), QString::fromLatin1(antes));
            QCOMPARE(box->SelStart(), 0);
        }
    }

    // A key that the window writes into the box itself is the pupil's edit:
    // Ctrl+Z takes it back with the caret as it was, Ctrl+Y brings it
    // again, "Deshacer" is offered; a paste through the same rule goes back
    // whole; a new text set by code starts afresh.
    void aKeyTheWindowWritesIsThePupilsEdit()
    {
        Edicion& f = Abre();
        TextBox* box = f.Plantilla;
        box->SetFocus();
        auto es = [&](const char* texto, int caret) {
            return box->Text() == QString::fromLatin1(texto) && box->SelStart() == caret && box->SelLength() == 0;
        };
        auto donde = [&] { return qPrintable(QStringLiteral("«%1» %2+%3").arg(box->Text()).arg(box->SelStart()).arg(box->SelLength())); };
        QMenu* menu = testing::RightClick(box);
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu).first(), QStringLiteral("&Deshacer (off)"));
        testing::Dismiss(menu);

        testing::TypeText(box, QStringLiteral("12"));
        QVERIFY2(es("12   ", 2), donde());
        menu = testing::RightClick(box);
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu).first(), QStringLiteral("&Deshacer"));
        testing::Dismiss(menu);
        Deshace(box, true);
        QVERIFY2(es("1    ", 1), donde());
        Rehace(box, false);
        QVERIFY2(es("12   ", 2), donde());
        QVERIFY(testing::ChooseFromEditMenu(box, QStringLiteral("&Deshacer")));
        QVERIFY2(es("1    ", 1), donde());
        Deshace(box, false);
        QVERIFY2(es("     ", 0), donde());
        Rehace(box, true);
        Rehace(box, true);
        QVERIFY2(es("12   ", 2), donde());

        testing::PasteBy(box, testing::PasteWay::CtrlV, QStringLiteral("34"));
        QVERIFY2(es("1234 ", 4), donde());
        Deshace(box, true);
        QVERIFY2(es("12   ", 2), donde());

        box->SetText(QStringLiteral("     "));
        Deshace(box, true);
        QVERIFY2(es("     ", 0), donde());
        QVERIFY(!box->CanUndo());
    }

    // Ctrl+A selects the whole text, with the key's character or without
    // it, after the KeyPress handlers: a handler that drops it keeps the
    // selection as it was. A locked box selects too.
    void ctrlASelectsTheWholeText_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<bool>("conCaracter");
        for (const char* caja : {"Linea", "Multi", "Bloqueada", "Rechaza"})
            for (const bool con : {true, false})
                QTest::addRow("%s, %s", caja, con ? "con carácter" : "sin carácter") << QString::fromLatin1(caja) << con;
    }
    void ctrlASelectsTheWholeText()
    {
        QFETCH(QString, caja);
        QFETCH(bool, conCaracter);
        Edicion& f = Abre();
        TextBox* box = caja == u"Linea" ? f.Linea : caja == u"Multi" ? f.Multi : caja == u"Bloqueada" ? f.Bloqueada : f.Rechaza;
        box->SetText(box->MultiLine() ? QStringLiteral("12\r\n34") : QStringLiteral("1234"));
        box->SetFocus();
        box->SetSelStart(1);
        box->SetSelLength(1);
        testing::PressKey(box, Qt::Key_A, Qt::ControlModifier, conCaracter ? QString(QChar(1)) : QString());
        const bool rechaza = box == f.Rechaza;
        QCOMPARE(box->SelStart(), rechaza ? 1 : 0);
        QCOMPARE(box->SelLength(), rechaza ? 1 : int(box->Text().size()));
        QCOMPARE(box->Text(), box->MultiLine() ? QStringLiteral("12\r\n34") : QStringLiteral("1234"));
    }

    // A key held with Alt that no control takes types nothing, in any box:
    // a free letter, and the letter of a disabled button. An enabled
    // button's letter presses it. AltGr's characters, which come without
    // Alt, still type through the KeyPress handlers.
    void altWithAFreeLetterTypesNothing_data()
    {
        QTest::addColumn<QString>("caja");
        for (const char* caja : {"Linea", "Multi", "Rechaza"})
            QTest::newRow(caja) << QString::fromLatin1(caja);
    }
    void altWithAFreeLetterTypesNothing()
    {
        QFETCH(QString, caja);
        Edicion& f = Abre();
        TextBox* box = caja == u"Linea" ? f.Linea : caja == u"Multi" ? f.Multi : f.Rechaza;
        box->SetFocus();
        testing::TypeText(box, QStringLiteral("943"));
        box->SetSelStart(0);
        for (const Qt::Key letra : {Qt::Key_C, Qt::Key_Q, Qt::Key_W, Qt::Key_N, Qt::Key_5}) {
            QTest::keyClick(box->focusWidget(), letra, Qt::AltModifier);
            QTest::keyClick(box->focusWidget(), letra, Qt::AltModifier | Qt::ShiftModifier);
        }
        QCOMPARE(box->Text(), QStringLiteral("943"));
        QCOMPARE(box->SelStart(), 0);
        QCOMPARE(f.pulsados, 0);
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(box->focusWidget(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(f.pulsados, 1);
        QCOMPARE(box->Text(), QStringLiteral("943"));
        testing::PressKey(box, Qt::Key(0x20AC), Qt::GroupSwitchModifier, QStringLiteral("€"));
        QCOMPARE(box->Text(), box == f.Rechaza ? QStringLiteral("943") : QStringLiteral("€943"));
    }

    // Shift+F10 opens the edit menu at the caret, as the menu key does.
    void shiftF10OpensTheEditMenu_data()
    {
        QTest::addColumn<QString>("caja");
        for (const char* caja : {"Linea", "Multi", "Bloqueada"})
            QTest::newRow(caja) << QString::fromLatin1(caja);
    }
    void shiftF10OpensTheEditMenu()
    {
        QFETCH(QString, caja);
        Edicion& f = Abre();
        TextBox* box = caja == u"Linea" ? f.Linea : caja == u"Multi" ? f.Multi : f.Bloqueada;
        box->SetText(QStringLiteral("hola"));
        box->SetFocus();
        QMenu* porRaton = testing::RightClick(box);
        QVERIFY(porRaton);
        const QStringList entradas = testing::MenuEntries(porRaton);
        testing::Dismiss(porRaton);
        box->SetSelStart(2);
        QTest::keyClick(box->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu), entradas);
        testing::Dismiss(menu);
        QCOMPARE(box->Text(), QStringLiteral("hola"));
        QVERIFY(box->HasFocus());
    }

    // Every entry of the edit menu has a letter of its own, which chooses
    // it at once: "S" selects all and cuts nothing.
    void eachEntryHasALetterOfItsOwn()
    {
        Edicion& f = Abre();
        f.Linea->SetFocus();
        testing::TypeText(f.Linea, QStringLiteral("hola"));
        f.Linea->SetSelStart(1);
        f.Linea->SetSelLength(2);
        QMenu* menu = testing::RightClick(f.Linea);
        QVERIFY(menu);
        QSet<QChar> letras;
        for (const QString& entrada : testing::MenuEntries(menu))
            if (entrada != u"-")
                letras.insert(AccessKeyOf(entrada));
        QCOMPARE(letras.size(), 6);
        QVERIFY(!letras.contains(QChar()));
        QTest::keyClick(menu, Qt::Key_S);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.Linea->Text(), QStringLiteral("hola"));
        QCOMPARE(f.Linea->SelStart(), 0);
        QCOMPARE(f.Linea->SelLength(), 4);
    }

    // A box locked after the pupil wrote in it, with an edit to take back
    // and one to bring again, keeps its text, caret and selection at every
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
    void aLockedBoxKeepsItsTextOnUndo()
    {
        Edicion& f = Abre();
        for (TextBox* box : {f.Linea.data(), f.Multi.data()}) {
            box->SetFocus();
            testing::TypeText(box, QStringLiteral("a"));
            testing::PressKey(box, Qt::Key_Left);
            testing::TypeText(box, QStringLiteral("b"));
            Deshace(box, true);
            QCOMPARE(box->Text(), QStringLiteral("a"));
            box->SetSelStart(0);
            box->SetSelLength(1);
            QVERIFY(box->CanUndo());
            box->SetLocked(true);
            for (const bool con : {true, false})
                for (const int tecla : {0, 1, 2}) {
                    if (tecla == 0)
                        Deshace(box, con);
                    else
                        Rehace(box, con, tecla == 2);
                    const QString donde = QStringLiteral("%1, tecla %2%3")
                                              .arg(box->Name)
                                              .arg(tecla)
                                              .arg(con ? "" : " sin carácter");
                    QVERIFY2(box->Text() == QStringLiteral("a"), qPrintable(donde + u' ' + box->Text()));
                    QVERIFY2(box->SelStart() == 0 && box->SelLength() == 1, qPrintable(donde));
                }
        }
    }

    // A right click, or the menu key, opens the edit menu in Spanish; an
    // entry that cannot act is greyed out; a locked box offers copying and
    // selecting alone; a box whose window takes its mouse shows none.
    void theEditMenuOffersWhatTheBoxCanDo()
    {
        Edicion& f = Abre();
        const QStringList nada{"&Deshacer (off)", "-", "Cor&tar (off)", "&Copiar (off)", "&Pegar (off)",
                               "&Eliminar (off)", "-", "&Seleccionar todo (off)"};
        f.Linea->SetFocus();
        QMenu* menu = testing::RightClick(f.Linea);
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu), nada);
        testing::Dismiss(menu);
        QVERIFY(f.Linea->HasFocus());

        testing::TypeText(f.Linea, QStringLiteral("hola"));
        f.Linea->SetSelStart(1);
        f.Linea->SetSelLength(2);
        QApplication::clipboard()->setText(QStringLiteral("x"));
        menu = testing::RightClick(f.Linea);
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu), (QStringList{"&Deshacer", "-", "Cor&tar", "&Copiar", "&Pegar", "&Eliminar",
                                                          "-", "&Seleccionar todo"}));
        testing::Dismiss(menu);
        // The right click leaves the selection as it was.
        QCOMPARE(f.Linea->SelStart(), 1);
        QCOMPARE(f.Linea->SelLength(), 2);

        // The menu key opens it at the caret (the system sends the box a
        // request for its menu).
        f.Multi->SetFocus();
        QContextMenuEvent tecla(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(f.Multi->focusWidget(), &tecla);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu).size(), nada.size());
        testing::Dismiss(menu);

        f.Bloqueada->SetText(QStringLiteral("Lee esto"));
        menu = testing::RightClick(f.Bloqueada);
        QVERIFY(menu);
        QCOMPARE(testing::MenuEntries(menu), (QStringList{"&Copiar (off)", "-", "&Seleccionar todo"}));
        testing::Dismiss(menu);

        QVERIFY(!testing::RightClick(f.Raton));
        QCOMPARE(f.botones, QList<int>{2});
    }

    // Each entry does what its key does: "Pegar" is the box's one paste
    // (no control character, one edit, Pasted raised); "Cortar", "Eliminar"
    // and "Deshacer" go as Ctrl+X, Delete and Ctrl+Z go, so that a box that
    // refuses the key refuses the entry; a locked box keeps its text.
    void eachEntryDoesWhatItsKeyDoes()
    {
        Edicion& f = Abre();
        const QString sucio = QStringLiteral("1\x01,\x7f") + QChar(0x85) + QStringLiteral("5\r\nb");
        f.Multi->SetFocus();
        testing::TypeText(f.Multi, QStringLiteral("ab"));
        f.Multi->SetSelStart(1);
        QApplication::clipboard()->setText(sucio);
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Pegar")));
        const QString pegado = f.Multi->Text();
        QCOMPARE(f.veredicto, QStringList{pegado});
        f.Multi->SetText(QStringLiteral("ab"));
        f.Multi->SetSelStart(1);
        testing::PasteBy(f.Multi, testing::PasteWay::CtrlV, sucio);
        QCOMPARE(pegado, f.Multi->Text());
        QCOMPARE(pegado, QStringLiteral("a1,5\r\nbb"));
        QVERIFY(f.Multi->HasFocus());

        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Deshacer")));
        QCOMPARE(f.Multi->Text(), QStringLiteral("ab"));
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Seleccionar todo")));
        QCOMPARE(f.Multi->SelLength(), 2);
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Copiar")));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
        f.Multi->SetSelStart(0);
        f.Multi->SetSelLength(1);
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("Cor&tar")));
        QCOMPARE(f.Multi->Text(), QStringLiteral("b"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a"));
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Seleccionar todo")));
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Eliminar")));
        QCOMPARE(f.Multi->Text(), QString());
        QVERIFY(testing::ChooseFromEditMenu(f.Multi, QStringLiteral("&Deshacer")));
        QCOMPARE(f.Multi->Text(), QStringLiteral("b"));

        // Refused as the keys are.
        f.Rechaza->SetFocus();
        testing::TypeText(f.Rechaza, QStringLiteral("123"));
        f.Rechaza->SetSelStart(0);
        f.Rechaza->SetSelLength(2);
        f.teclas.clear();
        for (const char* entrada : {"Cor&tar", "&Eliminar", "&Deshacer"})
            QVERIFY2(testing::ChooseFromEditMenu(f.Rechaza, QString::fromUtf8(entrada)), entrada);
        QCOMPARE(f.Rechaza->Text(), QStringLiteral("123"));
        QCOMPARE(f.teclas, (QList<int>{24, 26}));

        // A locked box.
        f.Bloqueada->SetText(QStringLiteral("Lee esto"));
        f.Bloqueada->SetSelStart(0);
        f.Bloqueada->SetSelLength(3);
        for (const char* entrada : {"&Deshacer", "Cor&tar", "&Pegar", "&Eliminar"})
            QVERIFY2(!testing::ChooseFromEditMenu(f.Bloqueada, QString::fromUtf8(entrada)), entrada);
        QVERIFY(testing::ChooseFromEditMenu(f.Bloqueada, QStringLiteral("&Copiar")));
        QVERIFY(testing::ChooseFromEditMenu(f.Bloqueada, QStringLiteral("&Seleccionar todo")));
        QCOMPARE(f.Bloqueada->Text(), QStringLiteral("Lee esto"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Lee"));
    }

    // What an assistive tool writes through the accessibility interface
    // (text inserted at a place, a range replaced, the whole text set, a
    // range deleted) comes in as a paste of it there, or the Delete key on
    // the range, does: through the box's rules, with the same Change and
    // Pasted raised, one step for Ctrl+Z and back with Ctrl+Y. The pupil's
    // selection is the range the tool names, kept within the text; one
    // named backwards is a caret at its start; a deletion that names no
    // character of the text (an end before its start, a negative offset)
    // deletes nothing. A box that no key reaches (locked, disabled,
    // hidden) takes none of it, and its window hears no Change. Each row
    // starts from `inicial` with the caret at its end; `desde` and `hasta`
    // are the editor's places; "caja" may name how the box stands.
    void anAssistiveToolWritesAsAPasteDoes_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        const QString sucio = QStringLiteral("x\x01\ny");
        QTest::newRow("una línea, inserta") << "Linea" << "12" << "inserta" << 2 << 2 << sucio << "12x y";
        QTest::newRow("varias líneas, inserta") << "Multi" << "12" << "inserta" << 2 << 2 << sucio << "12x\r\ny";
        QTest::newRow("una línea, sustituye")
            << "Linea" << "12" << "sustituye" << 0 << 1 << QStringLiteral("9\x7f") + QChar(0x85) << "92";
        QTest::newRow("varias líneas, sustituye") << "Multi" << "1\r\n2" << "sustituye" << 0 << 3 << "5" << "5";
        QTest::newRow("una línea, el valor") << "Linea" << "12" << "valor" << 0 << 0 << "5\r\n6" << "5 6";
        QTest::newRow("plantilla, el valor") << "Plantilla" << "     " << "valor" << 0 << 0 << "1a2" << "12   ";
        QTest::newRow("plantilla, inserta") << "Plantilla" << "     " << "inserta" << 3 << 3 << "7" << "   7 ";
        QTest::newRow("una línea, borra") << "Linea" << "123" << "borra" << 0 << 2 << "" << "3";
        QTest::newRow("solo cifras, borra") << "Rechaza" << "12" << "borra" << 0 << 1 << "" << "12";
        QTest::newRow("nada que entre") << "Linea" << "12" << "sustituye" << 0 << 1 << "\x01" << "12";
        QTest::newRow("una línea, borra hasta -1") << "Linea" << "12" << "borra" << 0 << -1 << "" << "12";
        QTest::newRow("una línea, borra de 2 a -1") << "Linea" << "abcd" << "borra" << 2 << -1 << "" << "abcd";
        QTest::newRow("varias líneas, borra de -3 a -1") << "Multi" << "12" << "borra" << -3 << -1 << "" << "12";
        QTest::newRow("varias líneas, borra desde -1") << "Multi" << "12" << "borra" << -1 << 1 << "" << "12";
        QTest::newRow("una línea, borra al revés") << "Linea" << "123" << "borra" << 2 << 0 << "" << "123";
        QTest::newRow("una línea, borra desde el final") << "Linea" << "12" << "borra" << 2 << 5 << "" << "12";
        QTest::newRow("varias líneas, borra pasado el final") << "Multi" << "123" << "borra" << 1 << 9 << "" << "1";
        QTest::newRow("una línea, sustituye al revés") << "Linea" << "12" << "sustituye" << 1 << 0 << "5" << "152";
        QTest::newRow("varias líneas, sustituye al revés")
            << "Multi" << "12" << "sustituye" << 2 << -1 << "5" << "125";
        QTest::newRow("una línea, inserta antes del principio")
            << "Linea" << "12" << "inserta" << -3 << -3 << "5" << "512";
        for (const char* accion : {"inserta", "sustituye", "valor", "borra"}) {
            QTest::addRow("bloqueada, %s", accion)
                << "Bloqueada" << "12" << QString::fromLatin1(accion) << 0 << 1 << "3" << "12";
            for (const char* caja : {"Linea", "Multi"})
                for (const char* estado : {"apagada", "oculta"})
                    QTest::addRow("%s %s, %s", caja, estado, accion)
                        << QStringLiteral("%1 %2").arg(QLatin1String(caja), QLatin1String(estado)) << "12"
                        << QString::fromLatin1(accion) << 0 << 1 << "3" << "12";
        }
    }
    void anAssistiveToolWritesAsAPasteDoes()
    {
        QFETCH(QString, caja);
        QFETCH(QString, inicial);
        QFETCH(QString, accion);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Edicion& f = Abre();
        TextBox* box = f.Caja(caja.section(u' ', 0, 0));
        const QString comoEsta = caja.section(u' ', 1);
        QVERIFY(box);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->focusWidget());
        QVERIFY(a && a->textInterface() && a->editableTextInterface());
        auto empieza = [&] {
            box->SetText(inicial);
            box->SetSelStart(int(inicial.size()));
            f.cambios.clear();
            f.veredicto.clear();
            f.bajadas.clear();
        };
        auto estado = [&] {
            return QStringLiteral("«%1» %2+%3 %4 %5")
                .arg(box->Text())
                .arg(box->SelStart())
                .arg(box->SelLength())
                .arg(f.cambios.join(u'|'), f.veredicto.join(u'|'));
        };

        // The pupil selects the range and pastes, or presses Delete.
        empieza();
        const int n = a->textInterface()->characterCount();
        const int de = std::clamp(desde, 0, n);
        a->textInterface()->setSelection(0, de, std::clamp(hasta, de, n));
        if (accion == u"valor")
            a->textInterface()->setSelection(0, 0, n);
        if (accion == u"borra") {
            if (desde >= 0 && hasta > desde)
                testing::PressKey(box, Qt::Key_Delete);
        } else {
            testing::PasteBy(box, testing::PasteWay::CtrlV, texto);
        }
        const QString pegado = estado();
        if (comoEsta.isEmpty())
            QCOMPARE(box->Text(), esperado);

        empieza();
        box->SetEnabled(comoEsta != u"apagada");
        box->SetVisible(comoEsta != u"oculta");
        const QString antes = estado();
        if (accion == u"inserta")
            a->editableTextInterface()->insertText(desde, texto);
        else if (accion == u"sustituye")
            a->editableTextInterface()->replaceText(desde, hasta, texto);
        else if (accion == u"valor")
            a->setText(QAccessible::Value, texto);
        else
            a->editableTextInterface()->deleteText(desde, hasta);
        QCOMPARE(box->Text(), esperado);
        if (esperado == inicial) {
            QCOMPARE(estado(), antes);
            QVERIFY(!box->CanUndo());
            // A locked box's window hears no key of it either.
            QVERIFY(f.bajadas.isEmpty());
            return;
        }
        QCOMPARE(estado(), pegado);
        const QString escrito = box->Text();
        if (const int caret = box->SelStart(); accion == u"borra" && caret < escrito.size()) {
            // What the editor changes next on its own is a step of its own:
            // an input method takes out the character after the caret.
            QInputMethodEvent quita;
            quita.setCommitString(QString(), 0, 1);
            QApplication::sendEvent(box->focusWidget(), &quita);
            QCOMPARE(box->Text(), QString(escrito).remove(caret, 1));
            Deshace(box, true);
            QCOMPARE(box->Text(), escrito);
        }
        Deshace(box, true);
        QCOMPARE(box->Text(), inicial);
        QCOMPARE(box->SelStart(), int(inicial.size()));
        Rehace(box, true);
        QCOMPARE(box->Text(), escrito);
    }

    // An assistive tool reads a box through the accessibility interface:
    // its text, caret and selection in the editor's places, each
    // character's place on screen (in the box, left to right, and the
    // place that a point in it names), a word around a place.
    void anAssistiveToolReadsTheBox_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::newRow("una línea") << "Linea";
        QTest::newRow("varias líneas") << "Multi";
        QTest::newRow("bloqueada") << "Bloqueada";
    }
    void anAssistiveToolReadsTheBox()
    {
        QFETCH(QString, caja);
        Edicion& f = Abre();
        TextBox* box = f.Caja(caja);
        const QString texto = box->MultiLine() ? QStringLiteral("uno dos\r\ntres") : QStringLiteral("uno dos tres");
        const QString leido = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box->SetText(texto);
        box->SetSelStart(4);
        box->SetSelLength(3);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->focusWidget());
        QVERIFY(a && a->textInterface());
        QAccessibleTextInterface* t = a->textInterface();
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->state().readOnly, box->Locked());
        QCOMPARE(a->state().multiLine, box->MultiLine());
        QCOMPARE(a->text(QAccessible::Value), leido);
        QCOMPARE(t->characterCount(), int(leido.size()));
        QCOMPARE(t->text(4, 7), QStringLiteral("dos"));
        QCOMPARE(t->selectionCount(), 1);
        int desde = -1, hasta = -1;
        t->selection(0, &desde, &hasta);
        QCOMPARE(QPair(desde, hasta), QPair(4, 7));
        QCOMPARE(t->textAtOffset(5, QAccessible::WordBoundary, &desde, &hasta), QStringLiteral("dos"));
        QCOMPARE(QPair(desde, hasta), QPair(4, 7));
        const QRect area = QRect(box->focusWidget()->mapToGlobal(QPoint(0, 0)), box->focusWidget()->size());
        int antes = -1;
        for (int i = 0; i < 7; ++i) {
            const QRect r = t->characterRect(i);
            QVERIFY2(area.contains(r), qPrintable(QStringLiteral("%1: %2,%3 %4x%5").arg(i).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            QVERIFY(r.x() > antes);
            antes = r.x();
            QCOMPARE(t->offsetAtPoint(QPoint(r.left() + 1, r.center().y())), i);
        }
        t->setSelection(0, 0, 3);
        QCOMPARE(box->SelText(), QStringLiteral("uno"));
        t->setCursorPosition(2);
        QCOMPARE(box->SelStart(), 2);
        QCOMPARE(box->SelLength(), 0);
        QCOMPARE(box->Text(), texto);
    }

    // A screen reader asks a box for the character, word, sentence, line,
    // paragraph or whole text at, before and after an offset, the caret's
    // among them: in a one-line box, a multi-line one and the input box,
    // each question is answered at once (PreguntaUnidades), where the text
    // ends in a digit as where the pupil typed «12», and where it ends in
    // a word.
    void aScreenReaderAsksForAUnitOfTheText_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        for (const char* caja : {"Linea", "Multi", ""}) {
            const QString nombre = *caja ? QString::fromLatin1(caja) : QStringLiteral("caja de entrada");
            QTest::addRow("%s, cifras", qPrintable(nombre)) << caja << "12";
            QTest::addRow("%s, frases", qPrintable(nombre))
                << caja << (*caja == 'M' ? "Uno dos. Tres,\r\ncuatro 5 seis" : "Uno dos. Tres, cuatro 5 seis");
            QTest::addRow("%s, vacía", qPrintable(nombre)) << caja << "";
        }
    }
    void aScreenReaderAsksForAUnitOfTheText()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QStringList fallos;
        const auto pregunta = [&](QWidget* editor) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(a && a->textInterface());
            fallos = PreguntaUnidades(a->textInterface(), QString::fromUtf8(QTest::currentDataTag()));
        };
        if (caja.isEmpty()) {
            ConLaCajaDeEntrada(texto, [&](QLineEdit* linea) {
                linea->end(false);
                pregunta(linea);
            });
        } else {
            Edicion& f = Abre();
            TextBox* box = f.Caja(caja);
            box->SetFocus();
            testing::TypeText(box, QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\r")));
            box->SetSelStart(int(texto.size()));
            QCOMPARE(box->Text(), texto);
            pregunta(box->focusWidget());
        }
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    }

    // A screen reader reads a line of a box by the runs of its look: a run
    // at an offset of the text holds it (one over the whole text), in both
    // kinds of box; outside the text there is none.
    void aScreenReaderReadsTheWholeRunOfLook_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::newRow("una línea") << "Linea";
        QTest::newRow("varias líneas") << "Multi";
    }
    void aScreenReaderReadsTheWholeRunOfLook()
    {
        QFETCH(QString, caja);
        Edicion& f = Abre();
        TextBox* box = f.Caja(caja);
        box->SetText(QStringLiteral("ocho mil dos"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->focusWidget());
        QVERIFY(a && a->textInterface());
        QStringList runs;
        for (const int offset : {0, 5, 11, 12, -2, 13, -1}) {
            int desde = -7, hasta = -7;
            a->textInterface()->attributes(offset, &desde, &hasta);
            runs << QStringLiteral("%1: %2..%3").arg(offset).arg(desde).arg(hasta);
        }
        QCOMPARE(runs, (QStringList{"0: 0..12", "5: 0..12", "11: 0..12", "12: 0..12", "-2: 0..12", "13: -1..-1",
                                    "-1: -1..-1"}));
    }

    // While an input box stands over the window, a tool writes into the
    // input box and not into the window's boxes, as keys and clicks go. A
    // deletion that names no character of its text deletes nothing there
    // either.
    void aToolWritesNothingUnderAModalBox()
    {
        Edicion& f = Abre();
        f.Linea->SetText(QStringLiteral("12"));
        QString debajo;
        const QString respuesta = ConLaCajaDeEntrada(QString(), [&](QLineEdit* linea) {
            QVERIFY(testing::WriteAsAssistiveTool(f.Linea, QStringLiteral("3")));
            debajo = f.Linea->Text();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(linea);
            QVERIFY(a && a->editableTextInterface());
            a->editableTextInterface()->insertText(0, QStringLiteral("4"));
            a->editableTextInterface()->deleteText(0, -1);
            a->editableTextInterface()->deleteText(1, 0);
            QTest::keyClick(linea, Qt::Key_Return);
        });
        QCOMPARE(debajo, QStringLiteral("12"));
        QCOMPARE(respuesta, QStringLiteral("4"));
        QVERIFY(testing::WriteAsAssistiveTool(f.Linea, QStringLiteral("3")));
        QCOMPARE(f.Linea->Text(), QStringLiteral("312"));
    }

    // An input method that corrects what it wrote commits the new text in
    // place of the old in one event: one step for Ctrl+Z and Ctrl+Y, one
    // change of the text, through the box's rules of a paste (a row typed
    // over writes the commit over its columns). The input box does the same.
    void anInputMethodsCorrectionIsOneStep_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("corregido");
        QTest::newRow("una línea") << "Linea" << "12" << "19";
        QTest::newRow("varias líneas") << "Multi" << "12" << "19";
        QTest::newRow("plantilla") << "Plantilla" << "12   " << "19   ";
        QTest::newRow("caja de entrada") << "" << "12" << "19";
    }
    void anInputMethodsCorrectionIsOneStep()
    {
        QFETCH(QString, caja);
        QFETCH(QString, antes);
        QFETCH(QString, corregido);
        // "12" typed, then "9" committed in place of the "2".
        auto corrige = [](QWidget* editor) {
            QInputMethodEvent correccion;
            correccion.setCommitString(QStringLiteral("9"), -1, 1);
            QApplication::sendEvent(editor, &correccion);
        };
        QStringList pasos;
        if (caja.isEmpty()) {
            ConLaCajaDeEntrada(QString(), [&](QLineEdit* linea) {
                QTest::keyClicks(linea, QStringLiteral("12"));
                corrige(linea);
                pasos << linea->text();
                QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
                pasos << linea->text() + u' ' + QString::number(linea->cursorPosition());
                QTest::keyClick(linea, Qt::Key_Y, Qt::ControlModifier);
                pasos << linea->text();
            });
        } else {
            Edicion& f = Abre();
            TextBox* box = f.Caja(caja);
            box->SetFocus();
            testing::TypeText(box, QStringLiteral("12"));
            f.cambios.clear();
            corrige(box->focusWidget());
            if (caja != u"Plantilla")
                QCOMPARE(f.cambios, QStringList{corregido});
            pasos << box->Text();
            Deshace(box, true);
            pasos << box->Text() + u' ' + QString::number(box->SelStart());
            Rehace(box, true);
            pasos << box->Text();
        }
        QCOMPARE(pasos, (QStringList{corregido, antes + QStringLiteral(" 2"), corregido}));
    }

    // A commit that comes with a new composition shows the composition
    // after the committed text, as the toolkit shows it when the two come
    // one after the other: also where the commit is the very text it
    // replaces (a correcting method confirming the word as it was). When
    // the composition ends with its text committed, Ctrl+Z takes that
    // commit back, as any. The input box does the same.
    void aCommitWithANewCompositionShowsAfterIt_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("esperado");
        for (const char* caja : {"Linea", "Multi", ""}) {
            const char* nombre = *caja ? caja : "caja de entrada";
            QTest::addRow("%s, tras el texto", nombre) << caja << "1" << 1 << "2" << "12";
            QTest::addRow("%s, el texto que sustituye", nombre) << caja << "abc" << 1 << "bc" << "abc";
        }
    }
    void aCommitWithANewCompositionShowsAfterIt()
    {
        QFETCH(QString, caja);
        QFETCH(QString, inicial);
        QFETCH(int, desde);
        QFETCH(QString, commit);
        QFETCH(QString, esperado);
        // The commit in place of what is selected from `desde` to the end,
        // with "xyz" composed after it; the composition ends with its text
        // committed, and Ctrl+Z takes that back.
        if (caja.isEmpty()) {
            QStringList pasos;
            ConLaCajaDeEntrada(inicial, [&](QLineEdit* linea) {
                linea->setSelection(desde, int(inicial.size()) - desde);
                QInputMethodEvent ambos(QStringLiteral("xyz"), {});
                ambos.setCommitString(commit);
                QApplication::sendEvent(linea, &ambos);
                QInputMethodEvent termina;
                termina.setCommitString(QStringLiteral("xyz"));
                QApplication::sendEvent(linea, &termina);
                pasos << linea->text();
                QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
                pasos << linea->text();
            });
            QCOMPARE(pasos, (QStringList{esperado + QStringLiteral("xyz"), esperado}));
            return;
        }
        Edicion& f = Abre();
        TextBox* box = f.Caja(caja);
        QWidget* editor = box->focusWidget();
        // The box without the focus, so that no blinking caret is drawn.
        f.Activo->SetFocus();
        // The composition over the commit, or over the text the commit
        // leaves with the caret after the committed text.
        auto muestra = [&](bool juntos) {
            if (juntos) {
                box->SetText(inicial);
                box->SetSelStart(desde);
                box->SetSelLength(int(inicial.size()) - desde);
                QInputMethodEvent ambos(QStringLiteral("xyz"), {});
                ambos.setCommitString(commit);
                QApplication::sendEvent(editor, &ambos);
            } else {
                box->SetText(esperado);
                box->SetSelStart(desde + int(commit.size()));
                QInputMethodEvent compone(QStringLiteral("xyz"), {});
                QApplication::sendEvent(editor, &compone);
            }
            return editor->grab().toImage();
        };
        const QImage juntos = muestra(true);
        QInputMethodEvent termina;
        termina.setCommitString(QStringLiteral("xyz"));
        QApplication::sendEvent(editor, &termina);
        QCOMPARE(box->Text(), esperado + QStringLiteral("xyz"));
        Deshace(box, true);
        QCOMPARE(box->Text(), esperado);
        const QImage aparte = muestra(false);
        QInputMethodEvent cancela;
        QApplication::sendEvent(editor, &cancela);
        QVERIFY(juntos == aparte);
    }

    // After every key typed and every paste, the line that holds the caret
    // shows on the page: in a box without a bar of its own (once its text
    // no longer fits), in one with a vertical bar and in one with both
    // bars, whose lines do not wrap and scroll sideways.
    void theCaretStaysInView_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::newRow("sin barra") << "Multi";
        QTest::newRow("barra vertical") << "BarraV";
        QTest::newRow("dos barras") << "Ambas";
    }
    void theCaretStaysInView()
    {
        QFETCH(QString, caja);
        Edicion& f = Abre();
        TextBox* box = f.Caja(caja);
        auto* editor = qobject_cast<QPlainTextEdit*>(box->focusWidget());
        QVERIFY(editor);
        box->SetFocus();
        const int pagina = editor->viewport()->height();
        const QString linea = QStringLiteral("linea 1: 125 x 34 = 4250 y sigue un poco mas");
        int tecleadas = 0;
        while (editor->document()->size().height() * QFontMetrics(editor->font()).lineSpacing() < 2 * pagina
               && editor->document()->blockCount() < 40) {
            for (const QChar c : linea) {
                testing::TypeText(box, QString(c));
                ++tecleadas;
                const QString fuera = testing::CaretOutOfView(box);
                QVERIFY2(fuera.isEmpty(), qPrintable(QStringLiteral("key %1: %2").arg(tecleadas).arg(fuera)));
            }
            testing::PressKey(box, Qt::Key_Return);
            QVERIFY2(testing::CaretOutOfView(box).isEmpty(), qPrintable(testing::CaretOutOfView(box)));
        }
        QVERIFY(testing::ShowsVerticalScrollBar(box));
        // Erasing from the end keeps the caret in view too.
        for (int i = 0; i < 30; ++i) {
            testing::PressKey(box, Qt::Key_Backspace);
            QVERIFY2(testing::CaretOutOfView(box).isEmpty(), qPrintable(testing::CaretOutOfView(box)));
        }

        for (const auto& [via, way] : testing::PasteWays()) {
            if (way == testing::PasteWay::Drop)
                continue;
            for (const QString& pegado : {linea.repeated(8), (linea + QStringLiteral("\r\n")).repeated(12)}) {
                box->SetText(QStringLiteral("primera"));
                box->SetFocus();
                testing::PressKey(box, Qt::Key_End, Qt::ControlModifier);
                testing::PasteBy(box, way, pegado);
                QVERIFY2(box->Text().size() > 300, via);
                QVERIFY2(testing::CaretOutOfView(box).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(via), testing::CaretOutOfView(box))));
            }
        }
    }

    // A page that shows the whole text does not scroll: Enter at the end of
    // a page full of lines leaves the first line on top.
    void aPageThatShowsItsTextDoesNotScroll()
    {
        Edicion& f = Abre();
        f.Multi->SetFocus();
        auto* editor = qobject_cast<QPlainTextEdit*>(f.Multi->focusWidget());
        while (!testing::ShowsVerticalScrollBar(f.Multi)) {
            testing::TypeText(f.Multi, QStringLiteral("x\r"));
            if (!testing::ShowsVerticalScrollBar(f.Multi))
                QCOMPARE(editor->verticalScrollBar()->value(), 0);
        }
        testing::PressKey(f.Multi, Qt::Key_Backspace);
        testing::PressKey(f.Multi, Qt::Key_Backspace);
        testing::PressKey(f.Multi, Qt::Key_Return);
        QVERIFY(!testing::ShowsVerticalScrollBar(f.Multi));
        QCOMPARE(editor->verticalScrollBar()->value(), 0);
    }

    // The real input box has the same edit menu, in Spanish, and takes back
    // and brings again the pupil's edits as the boxes do: a paste over the
    // text it offers, taken back whole.
    void theInputBoxHasTheSameMenu()
    {
        QStringList entradas;
        QStringList pasos;
        const QString respuesta = ConLaCajaDeEntrada(QStringLiteral("1,25"), [&](QLineEdit* linea) {
            QMenu* menu = MenuDeLaLinea(linea);
            QVERIFY(menu);
            entradas = testing::MenuEntries(menu);
            QApplication::clipboard()->setText(QStringLiteral("2\x7f\r\n3"));
            testing::Dismiss(menu);
            linea->selectAll();
            menu = MenuDeLaLinea(linea);
            QVERIFY(menu);
            QVERIFY(testing::ChooseEntry(menu, QStringLiteral("&Pegar")));
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
            pasos << linea->text() + u'|' + linea->selectedText();
            QTest::keyClick(linea, Qt::Key_Y, Qt::ControlModifier);
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Return);
        });
        // It opens with its text selected.
        QCOMPARE(entradas, (QStringList{"&Deshacer (off)", "-", "Cor&tar", "&Copiar", "&Pegar (off)", "&Eliminar", "-",
                                        "&Seleccionar todo"}));
        QCOMPARE(pasos, (QStringList{"2 3", "1,25|1,25", "2 3", "2 3"}));
        QCOMPARE(respuesta, QStringLiteral("2 3"));
    }

    // A paste into the input box is one edit, whatever the box cleaned of
    // it (a line break becomes a blank, a control character stays out), by
    // the keys, "Pegar", an input method, an assistive tool and the middle
    // button (where the system keeps a selection): Ctrl+Z gives the text typed before it,
    // Ctrl+Y the text as the box took it; the typing before it goes back
    // on its own.
    void theInputBoxTakesBackAPasteWhole_data()
    {
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("tomado");
        QTest::addColumn<QString>("via");
        const QList<std::pair<const char*, QString>> pegados = {
            {"limpio", QStringLiteral("23")},
            {"dos líneas", QStringLiteral("2\r\n3")},
            {"carácter de control", QStringLiteral("2\x01") + QChar(0x85) + QStringLiteral("3")},
        };
        QList<const char*> vias = {"Ctrl+V", "Mayús+Insert", "menú", "método de entrada", "herramienta de accesibilidad"};
        if (QApplication::clipboard()->supportsSelection())
            vias << "botón central";
        for (const auto& [nombre, pegado] : pegados)
            for (const char* via : vias)
                QTest::addRow("%s, %s", nombre, via)
                    << pegado << (pegado.contains(u'\n') ? QStringLiteral("12 3") : QStringLiteral("123"))
                    << QString::fromUtf8(via);
    }
    void theInputBoxTakesBackAPasteWhole()
    {
        QFETCH(QString, pegado);
        QFETCH(QString, tomado);
        QFETCH(QString, via);
        QStringList pasos;
        ConLaCajaDeEntrada(QString(), [&](QLineEdit* linea) {
            QTest::keyClicks(linea, QStringLiteral("1"));
            QApplication::clipboard()->setText(pegado);
            if (via == u"Ctrl+V") {
                QTest::keyClick(linea, Qt::Key_V, Qt::ControlModifier);
            } else if (via == u"Mayús+Insert") {
                QTest::keyClick(linea, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (via == u"método de entrada") {
                QInputMethodEvent compuesto;
                compuesto.setCommitString(pegado);
                QApplication::sendEvent(linea, &compuesto);
            } else if (via == u"herramienta de accesibilidad") {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(linea);
                QVERIFY(a && a->editableTextInterface());
                a->editableTextInterface()->insertText(1, pegado);
            } else if (via == u"botón central") {
                // Released right of the text: the caret after the "1".
                QApplication::clipboard()->setText(pegado, QClipboard::Selection);
                QTest::mouseClick(linea, Qt::MiddleButton, Qt::NoModifier,
                                  QPoint(linea->width() - 4, linea->height() / 2));
            } else {
                QVERIFY(testing::ChooseEntry(MenuDeLaLinea(linea), QStringLiteral("&Pegar")));
            }
            pasos << linea->text();
            QMenu* menu = MenuDeLaLinea(linea);
            QVERIFY(menu);
            pasos << testing::MenuEntries(menu).first();
            QVERIFY(testing::ChooseEntry(menu, QStringLiteral("&Deshacer")));
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Y, Qt::ControlModifier);
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
            pasos << linea->text();
        });
        QCOMPARE(pasos, (QStringList{tomado, "&Deshacer", "1", tomado, ""}));
    }

    // The same keys in a window's box and in the input box, from the same
    // text with the caret at its end, take back the same steps: typed
    // characters in a run, a paste on its own, and a key that changes no
    // text (a character typed over itself) as no step at all, so that what
    // Ctrl+Z took back can still be brought again. Each row gives the text
    // after each Ctrl+Z ("z") and Ctrl+Y ("y"); "<" is Shift+Left, "v:"
    // pastes.
    void theInputBoxTakesBackAsTheBoxesDo_data()
    {
        QTest::addColumn<QString>("oferta");
        QTest::addColumn<QStringList>("guion");
        QTest::addColumn<QStringList>("pasos");
        QTest::newRow("dos teclas") << "" << QStringList{"12", "z", "y"} << QStringList{"", "12"};
        QTest::newRow("teclea, pega, teclea")
            << "" << QStringList{"12", "v:ab", "34", "z", "z", "z"} << QStringList{"12ab", "12", ""};
        QTest::newRow("una tecla que no cambia el texto")
            << "1" << QStringList{"2", "z", "<", "1", "y", "<", "2", "z"} << QStringList{"1", "12", "1"};
    }
    void theInputBoxTakesBackAsTheBoxesDo()
    {
        QFETCH(QString, oferta);
        QFETCH(QStringList, guion);
        QFETCH(QStringList, pasos);
        const auto sigue = [&](QLineEdit* linea) {
            QStringList hechos;
            linea->end(false);
            for (const QString& paso : guion) {
                if (paso == u"z" || paso == u"y") {
                    QTest::keyClick(linea, paso == u"z" ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                    hechos << linea->text();
                } else if (paso == u"<") {
                    QTest::keyClick(linea, Qt::Key_Left, Qt::ShiftModifier);
                } else if (paso.startsWith(u"v:")) {
                    QApplication::clipboard()->setText(paso.mid(2));
                    QTest::keyClick(linea, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(linea, paso);
                }
            }
            return hechos;
        };
        Edicion& f = Abre();
        f.Linea->SetText(oferta);
        f.Linea->SetFocus();
        QCOMPARE(sigue(qobject_cast<QLineEdit*>(f.Linea->focusWidget())), pasos);
        QStringList enLaCaja;
        ConLaCajaDeEntrada(oferta, [&](QLineEdit* linea) { enLaCaja = sigue(linea); });
        QCOMPARE(enLaCaja, pasos);
    }

    // The input box's line: Alt with a letter types nothing, a key that
    // brings several characters at once types those a key can type,
    // Shift+F10 opens its edit menu, Ctrl+A selects its text.
    void theInputBoxTakesTheKeysAsTheBoxesDo()
    {
        QString tras;
        QString compuesta;
        QStringList entradas;
        QString seleccion;
        ConLaCajaDeEntrada(QStringLiteral("12"), [&](QLineEdit* linea) {
            linea->end(false);
            for (const Qt::Key letra : {Qt::Key_C, Qt::Key_Q, Qt::Key_5})
                QTest::keyClick(linea, letra, Qt::AltModifier);
            tras = linea->text();
            QTest::sendKeyEvent(QTest::Click, linea, Qt::Key_unknown, QStringLiteral("a\x01") + QChar(0x85) + u'b',
                                Qt::NoModifier);
            compuesta = linea->text();
            QTest::keyClick(linea, Qt::Key_F10, Qt::ShiftModifier);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            entradas = testing::MenuEntries(menu);
            testing::Dismiss(menu);
            QTest::keyClick(linea, Qt::Key_A, Qt::ControlModifier);
            seleccion = linea->selectedText();
        });
        QCOMPARE(tras, QStringLiteral("12"));
        QCOMPARE(compuesta, QStringLiteral("12ab"));
        QCOMPARE(entradas.size(), 8);
        QCOMPARE(seleccion, QStringLiteral("12ab"));
    }

private:
    // Opens the real input box offering `oferta`, runs `guion` on its line
    // as the pupil, and returns its answer. The box closes afterwards
    // whatever the script did (Cancel), so that a failing step fails the
    // test at once.
    static QString ConLaCajaDeEntrada(const QString& oferta, const std::function<void(QLineEdit*)>& guion)
    {
        SetDialogs(nullptr); // the real boxes
        QTimer::singleShot(50, [&] {
            QPointer<QInputDialog> box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto cierra = qScopeGuard([&] {
                if (QWidget* menu = QApplication::activePopupWidget())
                    menu->close();
                if (box && box->isVisible())
                    box->reject();
            });
            QVERIFY(box);
            auto* linea = box->findChild<QLineEdit*>();
            QVERIFY(linea);
            linea->setFocus();
            guion(linea);
        });
        return InputBox(QStringLiteral("Precio:"), QStringLiteral("Modificar producto"), oferta);
    }

    // The edit menu that a right click in the input box's line opens, or
    // null.
    static QMenu* MenuDeLaLinea(QLineEdit* linea)
    {
        QWindow* ventana = linea->window()->windowHandle();
        QTest::mouseClick(ventana, Qt::RightButton, Qt::NoModifier,
                          ventana->mapFromGlobal(linea->mapToGlobal(linea->rect().center())));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
};

QTEST_MAIN(TestEdicion)
#include "test_edicion.moc"
