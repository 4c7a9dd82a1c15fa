#pragma once
// In-process measures shared by the probe of the course's programs and the
// bare Qt program: memory over open/close cycles of a window and CPU while
// a window stays open. Each prints its figures on standard output, one
// line each, and ends the process.

#include <cstddef>
#include <functional>

namespace kvbench {

// Bytes handed out by malloc and not yet freed, in every arena.
std::size_t HeapInUse();
// CPU time used by the process so far, user and system, in seconds.
double CpuSeconds();

// Runs `cycles` times: `open` (which may show a modal window and return only
// once it is closed), then, as soon as every window it showed has been
// painted, `close`. After each cycle the deferred deletions are flushed and
// "heap CYCLE BYTES" is printed. `open` starts `delayMs` after the call.
void RunCycles(int cycles, std::function<void()> open, std::function<void()> close, int delayMs = 1000);

// Runs `open`, waits a second, then measures the CPU used over `seconds` and
// prints "cpu PERCENT TIMERS", TIMERS being what `timers` counts at the end
// (the running timers of the open windows: a timer game has some).
void RunIdle(double seconds, std::function<void()> open, std::function<int()> timers);

// Obeys "close" on standard input for as long as it is open: runs `close`
// and prints the line it returns ("closed", or "refused" when a window is
// still loaded).
void ServeClose(std::function<const char*()> close);

} // namespace kvbench
