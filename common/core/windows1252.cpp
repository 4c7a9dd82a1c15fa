/*
 * Converts between Windows-1252 bytes and UTF-16 units: bytes outside 0x80–0x9F are the character
 * of the same number, those 32 go through a table, and Decode and Encode apply this one unit at a
 * time, so text and bytes always have the same length.
 */
#include "common/core/windows1252.h"

#include <array>

namespace kv::cp1252 {

namespace {

// Bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t ToUnicode(unsigned char byte)
{
    // Byte 0x85 reads Altos[5], 0x2026; the undefined bytes hold their own number in the table.
    return byte >= 0x80 && byte < 0xA0 ? Altos[byte - 0x80] : char16_t(byte);
}

std::optional<unsigned char> FromUnicode(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c < 0x100))
        return static_cast<unsigned char>(c);
    // A linear search of the 32 entries; 0x2026 is found at index 5 and gives 0x85.
    for (std::size_t i = 0; i < Altos.size(); ++i)
        if (Altos[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

QString Decode(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        destino[i] = QChar(ToUnicode(static_cast<unsigned char>(bytes[i])));
    return texto;
}

std::optional<QByteArray> Encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* destino = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<unsigned char> b = FromUnicode(text[i].unicode());
        // A single unit without a byte, a lone surrogate included, drops the whole result.
        if (!b)
            return std::nullopt;
        destino[i] = static_cast<char>(*b);
    }
    return bytes;
}

} // namespace kv::cp1252
