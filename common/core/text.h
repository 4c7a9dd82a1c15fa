#pragma once
// Blanks around a text, as the windows strip them: only the blank (" ")
// counts; tabs, line breaks and other spacing stay.

#include <QString>
#include <QStringView>

namespace kv {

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
