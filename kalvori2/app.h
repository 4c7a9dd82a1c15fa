#pragma once
// kalvori2, the addition and subtraction unit.

#include "common/program.h"

namespace kalvori2 {

// The program: its name, data folder and window objects.
kv::Program& App();
// Registers the window classes by name (for tools that open any window).
void DeclareWindows();

} // namespace kalvori2
