// Overwrite typing in the rows of a column addition: (text, caret,
// selection, key) -> (text, caret, beep), and the Delete key.

#include "components/colocasuma/core/sobrescritura.h"

#include <QtTest>

using namespace kv::colocasuma;

// Lets a QTest data column carry Clase.
Q_DECLARE_METATYPE(kv::colocasuma::Clase)

class TestSobrescritura : public QObject {
    Q_OBJECT

private slots:
    void tecla_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("pitido");

        const Clase E = Clase::Entera, D = Clase::Decimal;
        QTest::newRow("digit mid-row") << E << "       " << 3 << 0 << int('5') << "   5   " << 4 << false;
        // The selection is ignored: only the character at SelStart is overwritten, and the
        // selection is dropped.
        QTest::newRow("digit over a selection") << E << "1234567" << 1 << 3 << int('9') << "1934567" << 2 << false;
        QTest::newRow("digit at the end, short row") << E << "12" << 2 << 0 << int('3') << "123" << 3 << false;
        // At the end of a full row the digit is dropped without a beep.
        QTest::newRow("digit at the end, full row") << E << "1234567" << 7 << 0 << int('8') << "1234567" << 7 << false;
        QTest::newRow("blank") << E << "1234567" << 0 << 0 << int(' ') << " 234567" << 1 << false;
        // Code 8 is typed as a blank at the caret, which then moves right, not left.
        QTest::newRow("backspace blanks rightwards") << E << "1234567" << 2 << 0 << 8 << "12 4567" << 3 << false;
        QTest::newRow("letter, full row") << E << "1234567" << 3 << 0 << int('a') << "1234567" << 3 << true;
        // Unlike a digit, a letter replaces the whole selected "45", so the row shrinks to 6.
        QTest::newRow("letter over a selection") << E << "1234567" << 3 << 2 << int('a') << "123a67" << 4 << true;
        QTest::newRow("letter, row with room") << E << "123456" << 3 << 0 << int('a') << "123a456" << 4 << true;
        QTest::newRow("enter types nothing") << E << "123" << 1 << 0 << 13 << "123" << 1 << true;
        // Without decimals the comma is an other character: it beeps and is inserted because the
        // 3-character row has room.
        QTest::newRow("comma, whole numbers") << E << "123" << 1 << 0 << int(',') << "1,23" << 2 << true;
        QTest::newRow("comma, decimals") << D << "12345678" << 4 << 0 << int(',') << "1234,678" << 5 << false;
        // The row of 8 is full, so the full stop beeps and types nothing.
        QTest::newRow("full stop, decimals") << D << "12345678" << 4 << 0 << int('.') << "12345678" << 4 << true;
    }
    void tecla()
    {
        QFETCH(Clase, clase);
        QFETCH(QString, texto);
        QFETCH(int, inicio);
        QFETCH(int, largo);
        QFETCH(int, tecla);
        QFETCH(QString, queda);
        QFETCH(int, caret);
        QFETCH(bool, pitido);

        // Whole-number rows hold 7 and decimal rows 8, matching the lengths used in these cases.
        const int maximo = clase == Clase::Entera ? 7 : 8;
        const Pulsacion p = Sobrescribe(clase, Fila{texto, inicio, largo}, QChar(tecla), maximo);
        QCOMPARE(p.Resultado.Texto, queda);
        QCOMPARE(p.Resultado.SelStart, caret);
        QCOMPARE(p.Resultado.SelLength, 0);
        QCOMPARE(p.Pitido, pitido);
        QVERIFY(!p.ParaLaCaja);
        QVERIFY(p.Resultado.Texto.size() <= maximo);
    }

    // Copy, paste, cut, select all, undo and redo.
    void editingKeysGoToTheBox()
    {
        const Fila f{QStringLiteral("1234567"), 2, 3};
        // For each of these keys the row must come back exactly as given, selection included.
        for (char16_t c : {u'\x03', u'\x16', u'\x18', u'\x01', u'\x1a', u'\x19'}) {
            const Pulsacion p = Sobrescribe(Clase::Entera, f, QChar(c), 7);
            QVERIFY(p.ParaLaCaja);
            QVERIFY(!p.Pitido);
            QCOMPARE(p.Resultado, f);
        }
    }

    // Caret 2 in 7 blanks: "1" and "2" overwrite columns 3 and 4, and "x" beeps but the full row
    // takes nothing. "4" to "6" then fill the end, and "7" and "8" are dropped at the end of the
    // full row without a beep.
    void pasteTypesEachCharacter()
    {
        // A paste goes through the same rule, one character at a time.
        Fila f{QStringLiteral("       "), 2, 0};
        int pitidos = 0;
        for (QChar c : QStringLiteral("12x45678")) {
            const Pulsacion p = Sobrescribe(Clase::Entera, f, c, 7);
            f = p.Resultado;
            pitidos += p.Pitido;
        }
        QCOMPARE(f.Texto, QStringLiteral("  12456"));
        QCOMPARE(f.SelStart, 7);
        QCOMPARE(pitidos, 1);
    }

    void suprime_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("largo");
        QTest::addColumn<QString>("queda");

        QTest::newRow("mid-row") << "1234567" << 3 << 0 << "123 567";
        // The selection is ignored: only the character at SelStart becomes a blank, and the caret
        // stays at 1.
        QTest::newRow("over a selection") << "1234567" << 1 << 4 << "1 34567";
        // At the end of a short row a blank is added and the caret stays at 2.
        QTest::newRow("end of a short row") << "12" << 2 << 0 << "12 ";
        QTest::newRow("end of a full row") << "1234567" << 7 << 0 << "1234567";
    }
    void suprime()
    {
        QFETCH(QString, texto);
        QFETCH(int, inicio);
        QFETCH(int, largo);
        QFETCH(QString, queda);
        const Fila r = Suprime(Fila{texto, inicio, largo}, 7);
        QCOMPARE(r.Texto, queda);
        QCOMPARE(r.SelStart, inicio);
        QCOMPARE(r.SelLength, 0);
    }
};

QTEST_APPLESS_MAIN(TestSobrescritura)
#include "test_sobrescritura.moc"
