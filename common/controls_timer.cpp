#include "common/controls_timer.h"

#include "common/form.h"
#include "common/program.h"

namespace kv {

// ================================================================== Timer

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!Tick || !HandlerMayRun(this))
            return;
        HandlerScope scope(this);
        const std::function<void()> run = Tick; // the timer may go while it runs
        run();
    });
}

void Timer::SetInterval(int ms)
{
    interval_ = std::max(0, ms);
    sync();
}

void Timer::SetEnabled(bool on)
{
    // Enabling a timer that runs leaves its count as it is: a window that
    // enables two timers on every tick of either would otherwise start the
    // other's count again each time, and the one due later would never tick.
    if (on == enabled_)
        return;
    enabled_ = on;
    sync();
}

void Timer::sync()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace kv
