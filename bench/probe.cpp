/*
 * Implements the measures declared in probe.h on the Qt event loop: each entry point only
 * schedules work with single-shot timers and returns, and the caller's loop drives it. RunCycles
 * hands a heap-allocated Cycler that loops Open, Poll and Closed. A paint watcher installed on the
 * application tells Poll when each newly shown top-level window has been painted. RunIdle takes
 * two CPU readings a second and SECONDS apart, and ServeClose answers commands read from standard
 * input. The cycle and idle measures end through Finish, which flushes and exits without
 * unwinding.
 */
#include "probe.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace kvbench {

std::size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    // uordblks counts bytes in use in the arenas, and hblkhd adds the blocks malloc mapped on
    // their own, which uordblks leaves out.
    return m.uordblks + m.hblkhd;
}

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // The microsecond fields are summed before dividing: 1 s 600000 µs user plus 0 s 500000 µs
    // system gives 1 + 1.1 = 2.1 seconds.
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

namespace {

[[noreturn]] void Finish()
{
    std::fflush(stdout);
    // A modal window may be showing: leave without unwinding its loop.
    _exit(0);
}

// Records which top-level windows have received a paint event.
class PaintWatcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            painted.insert(static_cast<QWidget*>(o)->window());
        // Returning false passes every event on to its receiver, so the filter only watches.
        return false;
    }
    std::set<QWidget*> painted;
};

std::set<QWidget*> VisibleTopLevels()
{
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out.insert(w);
    return out;
}

struct Cycler {
    int total = 0;
    int done = 0;
    std::function<void()> open, close;
    PaintWatcher watcher;
    std::set<QWidget*> before;
    int waits = 0;

    void Open()
    {
        before = VisibleTopLevels();
        watcher.painted.clear();
        waits = 0;
        // Under `valgrind --tool=callgrind --collect-atstart=no` only the
        // opens are counted: from the press to the paint of every window.
        CALLGRIND_TOGGLE_COLLECT;
        // Scheduled first: with a modal window it runs in the window's loop.
        QTimer::singleShot(0, [this] { Poll(); });
        open();
    }
    void Poll()
    {
        bool any = false, all = true;
        for (QWidget* w : VisibleTopLevels())
            if (!before.count(w)) {
                any = true;
                // The set holds the window of whichever widget got a paint event, so any painted
                // child counts for its window.
                all = all && watcher.painted.count(w);
            }
        // The counter only grows while nothing new is visible; 5000 polls of at least a
        // millisecond each end the run.
        if (!any && ++waits > 5000) {
            std::printf("opened nothing\n");
            Finish();
        }
        if (!any || !all) {
            QTimer::singleShot(1, [this] { Poll(); });
            return;
        }
        CALLGRIND_TOGGLE_COLLECT;
        close();
        QTimer::singleShot(0, [this] { Closed(); });
    }
    void Closed()
    {
        // This runs the deleteLater calls that close posted, so the heap figure leaves out objects
        // that are only waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Line by line: a probe stopped at the benchmark's deadline still
        // leaves every cycle it finished.
        std::printf("heap %d %zu\n", done, HeapInUse());
        std::fflush(stdout);
        if (++done >= total)
            Finish();
        QTimer::singleShot(0, [this] { Open(); });
    }
};

} // namespace

void RunCycles(int cycles, std::function<void()> open, std::function<void()> close, int delayMs)
{
    // The lambdas that later timers queue hold this raw pointer, so the Cycler stays alive until
    // Finish ends the process.
    auto* c = new Cycler;
    c->total = cycles;
    c->open = std::move(open);
    c->close = std::move(close);
    qApp->installEventFilter(&c->watcher);
    QTimer::singleShot(delayMs, [c] { c->Open(); });
}

void RunIdle(double seconds, std::function<void()> open, std::function<int()> timers)
{
    // The value is shared so the reading taken at one second reaches the final timer.
    auto start = std::make_shared<double>(0.0);
    QTimer::singleShot(1000, [start] { *start = CpuSeconds(); });
    // For example, 0.3 CPU seconds used over seconds = 10 prints 3.0000, because the percentage
    // divides by the wall time that was measured.
    QTimer::singleShot(int(1000 + seconds * 1000), [start, seconds, timers = std::move(timers)] {
        std::printf("cpu %.4f %d\n", 100.0 * (CpuSeconds() - *start) / seconds, timers());
        Finish();
    });
    QTimer::singleShot(0, [open = std::move(open)] { open(); });
}

void ServeClose(std::function<const char*()> close)
{
    auto* commands = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(commands, &QSocketNotifier::activated, [commands, close = std::move(close)] {
        char line[64];
        // One byte is kept free for the terminator; at end of input or on an error the notifier is
        // disabled, so it stops firing.
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            commands->setEnabled(false);
            return;
        }
        line[n] = 0;
        if (std::strncmp(line, "close", 5) == 0) {
            std::printf("%s\n", close());
            std::fflush(stdout);
        }
    });
}

} // namespace kvbench
