/*
 * Implements the random sources: SystemRandom draws from a 64-bit Mersenne Twister, and
 * ScriptedRandom replays queued values before falling back to its own SystemRandom. Three
 * functions turn a time of day into a seed, and Draw maps one Rnd value to a whole number.
 */
#include "common/core/random.h"

#include <cmath>

namespace kv {

void SystemRandom::Randomize(double seed)
{
    // The sign is dropped and the seed is kept to thousandths, so 2.5 and -2.5 give the same
    // sequence.
    engine_.seed(static_cast<std::uint64_t>(std::llround(std::fabs(seed) * 1000.0)));
}

double SystemRandom::Rnd()
{
    // 53 random bits give a double in [0, 1) exactly.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

void ScriptedRandom::Push(double value) { values_.push_back(value); }

void ScriptedRandom::Push(std::initializer_list<double> values)
{
    values_.insert(values_.end(), values);
}

void ScriptedRandom::Randomize(double seed) { seeds.push_back(seed); }

double ScriptedRandom::Rnd()
{
    if (values_.empty())
        return fallback_.Rnd();
    double v = values_.front();
    values_.pop_front();
    if (!(v >= 0.0) || v >= 1.0)
        v = v >= 1.0 ? std::nextafter(1.0, 0.0) : 0.0;
    return v;
}

double ClockSeed(const QTime& t)
{
    return double(t.hour() + 1) * (t.minute() + 1) * (t.second() + 1);
}

double TimerSeed(const QTime& t)
{
    return t.msecsSinceStartOfDay() / 1000.0;
}

double ProductSeed(const QTime& t)
{
    return double(t.hour()) * t.minute() * t.second();
}

int Draw(RandomSource& rnd, int k, int b)
{
    return static_cast<int>(std::floor(rnd.Rnd() * k)) + b;
}

} // namespace kv
