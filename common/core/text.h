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

// What a box that must change on every writing shows next: `texto`, or
// `texto` with one blank in front when the box already shows exactly
// `texto` (so that a screen reader reads the same message again).
inline QString ConBlancoSiRepite(QStringView actual, const QString& texto)
{
    return actual == texto ? u' ' + texto : texto;
}

} // namespace kv
