#pragma once
// Time budgets of the tests that check that an algorithm runs in linear
// time: the sanitizers slow code down several times, so their builds give
// the same checks a larger budget. Header only, for every test.

namespace kv::testing {

#ifdef KV_SANITIZE
inline constexpr int TimeBudgetFactor = 5;
#else
inline constexpr int TimeBudgetFactor = 1;
#endif

// `ms` milliseconds, scaled for the build.
constexpr long long TimeBudgetMs(int ms) { return static_cast<long long>(ms) * TimeBudgetFactor; }

} // namespace kv::testing
