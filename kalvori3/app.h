#pragma once
// kalvori3, the multiplication and division unit.

#include "common/program.h"

namespace kalvori3 {

// The program: its name, data folder and window objects.
kv::Program& App();
// Declares the menu and every window of its table by name (for the tools
// and tests that open any window).
void DeclareWindows();

} // namespace kalvori3
