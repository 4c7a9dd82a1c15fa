#pragma once
// The design face the windows ask for most, by its design name.

#include "common/units.h"

namespace kv {

// Arial (through its stand-in face) at a size in points, bold when asked.
inline QFont Arial(double points, bool bold = false)
{
    return DesignFont(QStringLiteral("Arial"), points, bold);
}

} // namespace kv
