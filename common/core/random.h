#pragma once
// The pseudo-random generator of the course, with its three ways of seeding
// and a scripted source for tests.

#include "common/core/numbers.h"

#include <QTime>
#include <cmath>
#include <deque>
#include <memory>
#include <random>

namespace kv {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Randomize(double seed) = 0;
    // Uniform in [0, 1); never 1.0.
    virtual double Rnd() = 0;
};

// A generator reseeded deterministically from the seed.
class SystemRandom final : public RandomSource {
public:
    void Randomize(double seed) override;
    double Rnd() override;

private:
    std::mt19937_64 engine_{20261214};
};

// Returns the scripted values in order, then the fallback generator's.
// Randomize is recorded and otherwise ignored.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<double> values = {});
    void Push(double value);
    void Push(std::initializer_list<double> values);
    void Randomize(double seed) override;
    double Rnd() override;
    std::size_t Remaining() const { return values_.size(); }
    std::vector<double> seeds;

private:
    std::deque<double> values_;
    SystemRandom fallback_;
};

// The three seeds used by the windows.
double ClockSeed(const QTime& t);   // (hour + 1) * (minute + 1) * (second + 1)
double TimerSeed(const QTime& t);   // seconds since midnight
double ProductSeed(const QTime& t); // hour * minute * second

// Int(Rnd * k) + b: the whole numbers b to b + k - 1 with equal chances.
int Draw(RandomSource& rnd, int k, int b);

// A whole number of about n digits as the windows draw it: Int(10^n * Rnd)
// + 1, drawn again until `accept` takes it. Each activity states its own
// edges (whether 10^(n - 1) and 10^n may come, whether a final 0 may), so
// the test is the caller's; n is at most 15 so that every value is exact.
template <class Accept> double DrawDigits(RandomSource& rnd, int n, Accept accept)
{
    const double top = PowerOfTen(n);
    for (;;) {
        const double v = std::floor(top * rnd.Rnd()) + 1.0;
        if (accept(v))
            return v;
    }
}

} // namespace kv
