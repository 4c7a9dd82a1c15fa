#pragma once
// The scripted Rnd value that makes a draw Int(Rnd * k) + b give x (the
// middle of x's interval, so that rounding never moves it).

namespace kv::testing {

constexpr double RndPara(int x, int k, int b)
{
    return (x - b + 0.5) / k;
}

} // namespace kv::testing
