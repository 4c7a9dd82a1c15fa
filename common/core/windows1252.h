#pragma once
// The Windows-1252 code page of the course's files and key codes.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the characters of the same number;
// 0x80-0x9F hold "€", the typographic quotes and dashes and a few letters.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same number, so every byte
// reads as a character and that character writes back as the same byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace kv::cp1252 {

// The character of a byte.
char16_t ToUnicode(unsigned char byte);

// The byte of a character; nullopt when the code page has none.
std::optional<unsigned char> FromUnicode(char16_t c);

QString Decode(QByteArrayView bytes);

// The bytes of a text; nullopt when a character has no byte (a character
// outside the code page, or half of a surrogate pair).
std::optional<QByteArray> Encode(QStringView text);

} // namespace kv::cp1252
