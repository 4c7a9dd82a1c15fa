#pragma once
// A guard against a question that never returns: it ends the test run at
// once, naming the question, rather than stalling the whole suite (a box
// that hangs answering a screen reader, say).

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace kv::testing {

class Watchdog {
public:
    // `limit` is far above any answer's time: it tells a hang, not a speed.
    explicit Watchdog(std::chrono::seconds limit = std::chrono::seconds(20))
        : limit_(limit), thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            over_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Runs `question`; where it has not returned within the limit, prints
    // "FAIL!  no answer to: <what>" and ends the process with a failure.
    template <class F>
    void Ask(const QString& what, F&& question)
    {
        {
            std::lock_guard<std::mutex> l(m_);
            what_ = what.toStdString();
            ++turn_;
            waiting_ = true;
        }
        cv_.notify_one();
        question();
        {
            std::lock_guard<std::mutex> l(m_);
            waiting_ = false;
        }
        cv_.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> l(m_);
        while (!over_) {
            if (!waiting_) {
                cv_.wait(l);
                continue;
            }
            const long turn = turn_;
            if (!cv_.wait_for(l, limit_, [&] { return over_ || !waiting_ || turn_ != turn; })) {
                std::fprintf(stderr, "FAIL!  no answer to: %s\n", what_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex m_;
    std::condition_variable cv_;
    std::string what_;
    long turn_ = 0;
    bool waiting_ = false;
    bool over_ = false;
    std::thread thread_;
};

} // namespace kv::testing
