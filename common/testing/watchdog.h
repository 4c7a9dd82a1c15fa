#pragma once
// A guard against a program that stops answering: it ends the test run at
// once, naming what the test was doing, rather than stalling the whole
// suite (a box that hangs answering a screen reader, say).

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kv::testing {

// While it stands, the test must start a new step (Doing) or the event
// loop of the thread that made it must turn at least once every `limit`;
// otherwise it writes "FAIL!  the program stopped answering while <the
// step>" and ends the process with a failure. A question asked directly
// of the program is a step of its own; one asked over a bus is answered
// from the event loop, which then stops turning where it hangs.
class Watchdog {
public:
    // `limit` is far above any answer's time: it tells a hang, not a speed.
    explicit Watchdog(std::chrono::milliseconds limit = std::chrono::seconds(20))
        : limit_(limit), lastTurn_(now())
    {
        QObject::connect(&beat_, &QTimer::timeout, [this] { lastTurn_ = now(); });
        beat_.start(100);
        watcher_ = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stop_.notify_all();
        watcher_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // What the test does now, for the message; the clock starts again.
    void Doing(const QString& what)
    {
        std::lock_guard lock(mutex_);
        doing_ = what.toUtf8();
        lastTurn_ = now();
    }

private:
    static std::chrono::milliseconds now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
            if (now() - lastTurn_.load() <= limit_)
                continue;
            std::fprintf(stderr, "FAIL!  the program stopped answering while %s\n", doing_.constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    const std::chrono::milliseconds limit_;
    std::atomic<std::chrono::milliseconds> lastTurn_;
    QTimer beat_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    QByteArray doing_;
    std::thread watcher_;
};

} // namespace kv::testing
