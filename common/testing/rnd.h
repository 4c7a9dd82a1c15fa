#pragma once
// Scripted Rnd values for the draws of the course.

#include <cmath>

namespace kv::testing {

// The Rnd value that makes a draw Int(Rnd * k) + b give x (the middle of
// x's interval, so that rounding never moves it).
constexpr double RndPara(int x, int k, int b)
{
    return (x - b + 0.5) / k;
}

// The Rnd value that Int(Rnd * 10^cifras) + 1 turns into x, for draws of a
// whole number of `cifras` digits.
inline double RndParaCifras(double x, int cifras)
{
    return (x - 0.5) / std::pow(10.0, cifras);
}

} // namespace kv::testing
