#pragma once
// Scripted Rnd values for the draws of the course.

#include "common/core/random.h"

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

// Drops the values still scripted in `rnd`: the draws that follow take
// only what is pushed next.
inline void Vacia(ScriptedRandom& rnd)
{
    while (rnd.Remaining() > 0)
        rnd.Rnd();
}

// Replaces the values still scripted in `rnd` with `n` values of a
// generator seeded with `seed`, so that the draws that follow are
// reproducible from the seed alone (a draw that needs more goes on with the
// fallback generator).
inline void Siembra(ScriptedRandom& rnd, double seed, int n = 64)
{
    Vacia(rnd);
    SystemRandom semilla;
    semilla.Randomize(seed);
    for (int i = 0; i < n; ++i)
        rnd.Push(semilla.Rnd());
}

} // namespace kv::testing
