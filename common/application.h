#pragma once
// Start-up shared by the programs: the application object, its look, and
// the event loop. The program ends when its own rule says so.

#include "common/program.h"

#include <functional>

namespace kv {

// Creates the application, runs `start` (which shows the main menu) and
// then the event loop; returns the exit code.
int RunProgram(int argc, char** argv, Program& program, const std::function<void()>& start);

} // namespace kv
