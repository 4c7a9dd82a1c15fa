#pragma once
// kalvori1, the numbers unit.

#include "common/program.h"

namespace kalvori1 {

// The program: its name, data folder and window objects.
kv::Program& App();
// Declares the menu and every window of its table by name (for the tools
// and tests that open any window).
void DeclareWindows();

} // namespace kalvori1
