#pragma once
// The time a test gives a window or a routine to answer, in the checks that
// it does not hang on hostile input (a freeze of minutes): a minute, far
// above what the busiest machine makes of the fraction of a second it takes.
// The tests assert no other time: how long the work takes is a measure of
// scripts/bench.sh, and whether it grows linearly is checked by counting it.

namespace kv::testing {

inline constexpr long long AnswerBudgetMs = 60000;

} // namespace kv::testing
