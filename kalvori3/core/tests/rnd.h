#pragma once
// The scripted Rnd value that Int(Rnd * k) + b turns into x.

inline double RndDe(int x, int k, int b)
{
    return (x - b + 0.5) / k;
}
