#pragma once
// Text rules shared by the windows and the data files: the characters a key
// can type, and blanks around a text as the windows strip them (only the
// blank, " ", counts; tabs, line breaks and other spacing stay).

#include <QString>
#include <QStringView>

namespace kv {

// Whether a key can type `c`: every character but the control characters
// (C0, DEL and U+0080 to U+009F, which mis-decoded documents carry and the
// fonts draw as a missing glyph). No box takes any other, and no bank or
// catalogue stores one.
inline bool IsTypedChar(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && !(u >= 0x7F && u <= 0x9F);
}

// Whether every character of `s` is one a key can type.
inline bool AllTyped(QStringView s)
{
    for (const QChar c : s)
        if (!IsTypedChar(c))
            return false;
    return true;
}

// What a one-line editor keeps of pasted text, and what the input box
// offers of a text given to it: each line break (CR LF, LF or CR) as a
// blank, and no character that a key cannot type.
inline QString OneLinePasted(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (!(c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
                line += u' ';
        } else if (IsTypedChar(c)) {
            line += c;
        }
    }
    return line;
}

inline QStringView LTrim(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.sliced(i);
}

inline QStringView RTrim(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.first(n);
}

inline QStringView Trim(QStringView s)
{
    return RTrim(LTrim(s));
}

// A verdict for a feedback box: `mensaje`, with one blank in front when the
// box already shows exactly it, so that each check changes the box and a
// screen reader reads it again.
inline QString MensajeAlterno(QStringView actual, const QString& mensaje)
{
    return actual == mensaje ? u' ' + mensaje : mensaje;
}

} // namespace kv
