#pragma once
// kalvori4, the fractions unit.

#include "common/program.h"

namespace kalvori4 {

// The program: its name and window objects.
kv::Program& App();
// Declares the menu and every window of its table by name (for the tools
// and tests that open any window).
void DeclareWindows();

} // namespace kalvori4
