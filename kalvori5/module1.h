#pragma once
// kalvori5's number text: decimal comma and the whole part grouped in
// thousands ("1.234,5"), read back with "," as the decimal mark and "." as
// the group mark. One implementation, shared with the other units.

#include "common/core/numbers.h"

#include <QString>
#include <QStringView>

namespace kalvori5 {

// 1234.5 -> "1.234,5", 0.25 -> "0,25", 1000 -> "1.000".
inline QString FormateaNumero(double value)
{
    return kv::FormateaNumeroDecimal(value);
}

// "1.234,5" -> 1234.5, "2.5" -> 25, "1,2,3" -> 1.2, "" -> 0. The text is not
// changed; *overflow is set when the number lies beyond a double.
inline double ConvierteNumero(QStringView text, bool* overflow = nullptr)
{
    return kv::ConvierteNumero(text, overflow);
}

} // namespace kalvori5
