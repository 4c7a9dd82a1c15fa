#pragma once
// kalvori5, the decimals and shopping unit.

#include "common/program.h"

namespace kalvori5 {

// The program: its name, data folder and window objects.
kv::Program& App();
// Registers the window classes by name (for tools that open any window).
void DeclareWindows();

} // namespace kalvori5
