#pragma once
// kalvori3, the multiplication and division unit.

#include "common/program.h"

namespace kalvori3 {

// The program: its name, data folder and window objects.
kv::Program& App();
// Registers the window classes by name (for tools that open any window).
void DeclareWindows();

} // namespace kalvori3
