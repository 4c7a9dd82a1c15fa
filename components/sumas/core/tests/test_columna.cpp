// The column hint of Shift and Ctrl, and the keys that step the caret left.

#include "components/sumas/core/columna.h"

#include <QtTest>

using namespace kv;
using namespace kv::sumas;

// Registers the enum types so they can serve as data columns.
Q_DECLARE_METATYPE(kv::sumas::Cuenta)
Q_DECLARE_METATYPE(kv::sumas::TeclaPista)

class TestColumna : public QObject {
    Q_OBJECT

private slots:
    void pista_data();
    void pista();
    void teclaRetrocede_data();
    void teclaRetrocede();
};

void TestColumna::pista_data()
{
    QTest::addColumn<Cuenta>("cuenta");
    QTest::addColumn<QString>("operando1");
    QTest::addColumn<QString>("operando2");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<TeclaPista>("tecla");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<QString>("pista");

    const auto suma = Cuenta::Suma;
    const auto shift = TeclaPista::Mayusculas;
    const auto ctrl = TeclaPista::Control;
    // 1234 + 56 shown as 1.234 and 56, the answer typed with its point.
    QTest::newRow("shift al principio") << suma << "1.234" << "56" << "1.290" << shift << 0 << "1 +  = 1";
    // At caret 0 Shift gives position 0, column 4: the "1" of "1.234" and "1.290", beyond "56";
    // Ctrl gives position -1, column 5, past every text, so all three places are empty.
    QTest::newRow("ctrl al principio") << suma << "1.234" << "56" << "1.290" << ctrl << 0 << " +  = ";
    QTest::newRow("shift al final") << suma << "1.234" << "56" << "1.290" << shift << 5 << "4 + 6 = 0";
    QTest::newRow("ctrl al final") << suma << "1.234" << "56" << "1.290" << ctrl << 5 << "4 + 6 = 0";
    // Caret 1 gives column 3, which holds the group point in both four-digit texts.
    QTest::newRow("shift sobre el punto") << suma << "1.234" << "56" << "1.290" << shift << 1 << ". +  = .";
    QTest::newRow("shift en medio") << suma << "1.234" << "56" << "1.290" << shift << 3 << "3 + 5 = 9";
    // Ctrl at caret 3: position 2, column 2, the "2" of "1.234" and "1.290"; "56" does not reach
    // it.
    QTest::newRow("ctrl en medio") << suma << "1.234" << "56" << "1.290" << ctrl << 3 << "2 +  = 2";
    // While typing right to left the caret stays at the start: Ctrl shows
    // the column where the next digit goes.
    QTest::newRow("ctrl siguiente columna") << suma << "1.234" << "56" << "90" << ctrl << 0 << "2 +  = ";
    // With an empty answer both keys reach column 0, the units.
    QTest::newRow("shift vacia") << suma << "1.234" << "56" << "" << shift << 0 << "4 + 6 = ";
    QTest::newRow("ctrl vacia") << suma << "1.234" << "56" << "" << ctrl << 0 << "4 + 6 = ";
    QTest::newRow("resta vacia") << Cuenta::Resta << "1.000" << "1" << "" << shift << 0 << "0 - 1 = ";
    // Answer "999", caret 0: column 2, the "0" of the hundreds in "1.000"; the subtrahend "1" does
    // not reach it.
    QTest::newRow("resta shift") << Cuenta::Resta << "1.000" << "1" << "999" << shift << 0 << "0 -  = 9";
}

void TestColumna::pista()
{
    QFETCH(Cuenta, cuenta);
    QFETCH(QString, operando1);
    QFETCH(QString, operando2);
    QFETCH(QString, respuesta);
    QFETCH(TeclaPista, tecla);
    QFETCH(int, selStart);
    QFETCH(QString, pista);
    // Goes through PosicionPista first, so each row checks both steps.
    QCOMPARE(TextoPista(cuenta, operando1, operando2, respuesta, PosicionPista(tecla, selStart)),
             pista);
}

void TestColumna::teclaRetrocede_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("enteros");
    QTest::addColumn<bool>("decimales");

    // Each row gives the expected result for whole numbers, then for decimals.
    QTest::newRow("0") << 48 << true << true;
    QTest::newRow("9") << 57 << true << true;
    QTest::newRow("teclado numerico 0") << 96 << true << true;
    QTest::newRow("teclado numerico 9") << 105 << true << true;
    // Full stop and comma step back only in their own mode; minus, delete and backspace never do.
    QTest::newRow("punto") << 190 << true << false;
    QTest::newRow("coma") << 188 << false << true;
    QTest::newRow("menos") << 189 << false << false;
    QTest::newRow("suprimir") << 46 << false << false;
    QTest::newRow("retroceso") << 8 << false << false;
}

void TestColumna::teclaRetrocede()
{
    QFETCH(int, codigo);
    QFETCH(bool, enteros);
    QFETCH(bool, decimales);
    QCOMPARE(TeclaRetrocedeCursor(codigo, false), enteros);
    QCOMPARE(TeclaRetrocedeCursor(codigo, true), decimales);
}

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestColumna)
#include "test_columna.moc"
