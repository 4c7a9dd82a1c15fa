/*
 * Checks kv::cp1252 three ways: all 256 bytes decode to 256 characters that encode back to the
 * same bytes, each defined byte decodes as Qt's windows-1252 decoder does, and a text with any
 * character the code page lacks fails to encode as a whole.
 */
#include "common/core/windows1252.h"

#include <QStringDecoder>
#include <QTest>

namespace cp1252 = kv::cp1252;

class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void agreesWithTheSystemCodec();
    void charactersWithoutByte_data();
    void charactersWithoutByte();
};

// Every byte reads as one character that writes back as the same byte, the
// five undefined ones included.
void TestWindows1252::everyByteRoundTrips()
{
    QByteArray todos(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        todos[i] = char(i);
    const QString texto = cp1252::Decode(todos);
    QCOMPARE(texto.size(), 256);
    // Encode gives bytes only when every character maps, so equality with the input also shows
    // that none failed.
    QCOMPARE(cp1252::Encode(texto), std::optional<QByteArray>(todos));

    QCOMPARE(cp1252::Decode("\x80 \xe1\xf1\xbf \x9f \x81\x8d\x8f\x90\x9d"),
             QStringLiteral("€ áñ¿ Ÿ \u0081\u008d\u008f\u0090\u009d"));
    QCOMPARE(cp1252::Encode(u"Árbol … 5 €"), std::optional<QByteArray>("\xc1rbol \x85 5 \x80"));
}

// The table matches the system's converter for every defined byte.
void TestWindows1252::agreesWithTheSystemCodec()
{
    QStringDecoder sistema("windows-1252");
    QVERIFY(sistema.isValid());
    for (int i = 0; i < 256; ++i) {
        // The five bytes the code page leaves undefined are skipped; only the defined ones are
        // compared with Qt's decoder.
        if (i == 0x81 || i == 0x8d || i == 0x8f || i == 0x90 || i == 0x9d)
            continue;
        const QByteArray byte(1, char(i));
        QCOMPARE(cp1252::Decode(byte), sistema.decode(byte).operator QString());
    }
}

void TestWindows1252::charactersWithoutByte_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("a con macrón") << QStringLiteral("Azúcar ā");
    QTest::newRow("pi") << QStringLiteral("π · r²");
    // U+0080 lies outside both pass-through ranges and is not in the table, so it has no byte even
    // though byte 0x80 exists.
    QTest::newRow("U+0080, cuyo byte es el del euro") << QStringLiteral("\u0080");
    QTest::newRow("emoji (pareja de sustitutos)") << QStringLiteral("Tarta 🎂");
    QTest::newRow("sustituto suelto") << QString(QChar(0xd83c));
}

void TestWindows1252::charactersWithoutByte()
{
    QFETCH(QString, texto);
    QCOMPARE(cp1252::Encode(texto), std::nullopt);
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "test_windows1252.moc"
