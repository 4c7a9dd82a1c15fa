// kvbench BUILD_DIR [--quick] [--check] [--only start|open|process] [--program kalvoriN ...]
// The course's benchmark. Runs on an X server of its own (scripts/bench.sh
// starts one) and measures, from outside the programs, when their windows
// are first painted: the X damage extension reports the first drawing in
// each new top-level window, and the XTEST extension clicks the main menu's
// buttons as a pupil would. Each program is paired with a bare Qt program
// (kvbare: a window with twelve buttons) run alternately with it. The
// in-process figures (memory over open/close cycles, CPU while idle) come
// from kvprobe and kvbare. Prints one table; with --check, exits 1 when a
// goal is missed beyond the noise.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// ------------------------------------------------------------ statistics

double Quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const std::size_t lo = std::size_t(std::floor(pos));
    const std::size_t hi = std::min(v.size() - 1, lo + 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

// A distribution-free 95% interval for the q-quantile: the order statistics
// whose ranks bound it under the binomial law (the extremes for few runs).
std::pair<double, double> QuantileInterval(std::vector<double> v, double q)
{
    if (v.empty())
        return {NAN, NAN};
    std::sort(v.begin(), v.end());
    const double n = double(v.size());
    const double half = 1.96 * std::sqrt(n * q * (1 - q));
    const long lo = std::max(0L, long(std::floor(n * q - half)) - 1);
    const long hi = std::min(long(v.size()) - 1, long(std::ceil(n * q + half)));
    return {v[std::size_t(lo)], v[std::size_t(hi)]};
}

struct Slope {
    double perCycle = NAN, lo = NAN, hi = NAN;
};

// Least-squares growth per cycle of the heap samples, after the first tenth
// (caches warming up), with its 95% interval.
Slope FitSlope(const std::vector<std::pair<double, double>>& samples)
{
    const std::size_t skip = std::max<std::size_t>(5, samples.size() / 10);
    if (samples.size() < skip + 3)
        return {};
    const std::vector<std::pair<double, double>> s(samples.begin() + long(skip), samples.end());
    const double n = double(s.size());
    double mx = 0, my = 0;
    for (auto [x, y] : s)
        mx += x / n, my += y / n;
    double sxx = 0, sxy = 0;
    for (auto [x, y] : s)
        sxx += (x - mx) * (x - mx), sxy += (x - mx) * (y - my);
    const double b = sxy / sxx;
    double ssr = 0;
    for (auto [x, y] : s) {
        const double r = y - (my + b * (x - mx));
        ssr += r * r;
    }
    const double se = std::sqrt(ssr / (n - 2) / sxx);
    return {b, b - 1.96 * se, b + 1.96 * se};
}

// ------------------------------------------------------------ the table

enum class Verdict { Ok, Noise, Missed, Failed, NotMeasured };

struct Row {
    std::string measure, goal, bare, value, ratio;
    Verdict verdict = Verdict::Ok;
};
std::vector<Row> g_rows;

const char* VerdictText(Verdict v)
{
    switch (v) {
    case Verdict::Ok: return "ok";
    case Verdict::Noise: return "over, within noise";
    case Verdict::Missed: return "MISSED";
    case Verdict::Failed: return "FAILED TO MEASURE";
    case Verdict::NotMeasured: return "not measured";
    }
    return "";
}

// Within the goal at the point value: ok; past it but not beyond the noise
// (the interval's lower end still meets it): noise; otherwise missed.
Verdict Judge(double value, double lower, double goal)
{
    if (std::isnan(value))
        return Verdict::Failed;
    if (value <= goal)
        return Verdict::Ok;
    return lower <= goal ? Verdict::Noise : Verdict::Missed;
}

std::string Fmt(const char* f, double a)
{
    char b[64];
    std::snprintf(b, sizeof b, f, a);
    return b;
}

std::string Fmt(const char* f, double a, double b, double c)
{
    char s[96];
    std::snprintf(s, sizeof s, f, a, b, c);
    return s;
}

// Pads to a width in characters (not bytes: captions hold accents).
std::string Pad(const std::string& s, std::size_t width)
{
    std::size_t chars = 0;
    for (unsigned char c : s)
        chars += (c & 0xC0) != 0x80;
    return s + std::string(width > chars ? width - chars : 0, ' ');
}

void PrintTable()
{
    const Row head{"measure", "goal", "bare Qt", "value", "ratio [95% interval]", Verdict::Ok};
    std::size_t w[5] = {0, 0, 0, 0, 0};
    auto chars = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    auto grow = [&](const Row& r) {
        w[0] = std::max(w[0], chars(r.measure));
        w[1] = std::max(w[1], chars(r.goal));
        w[2] = std::max(w[2], chars(r.bare));
        w[3] = std::max(w[3], chars(r.value));
        w[4] = std::max(w[4], chars(r.ratio));
    };
    grow(head);
    for (const Row& r : g_rows)
        grow(r);
    auto line = [&](const Row& r, const char* verdict) {
        std::printf("%s  %s  %s  %s  %s  %s\n", Pad(r.measure, w[0]).c_str(), Pad(r.goal, w[1]).c_str(),
                    Pad(r.bare, w[2]).c_str(), Pad(r.value, w[3]).c_str(), Pad(r.ratio, w[4]).c_str(), verdict);
    };
    line(head, "verdict");
    for (const Row& r : g_rows)
        line(r, VerdictText(r.verdict));
    // Other work on the machine makes the figures noisier: say how much.
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("(%ld processors, load average %.1f over the last 15 minutes)\n", sysconf(_SC_NPROCESSORS_ONLN),
                    load[2]);
    std::fflush(stdout);
}

// ------------------------------------------------------------- processes

struct Child {
    pid_t pid = -1;
    int out = -1; // its standard output
    int in = -1;  // its standard input
    std::string pending;
    std::deque<std::string> lines;
    bool eof = false;
};

Child Spawn(const std::vector<std::string>& argv, bool talk)
{
    int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
    if (talk && (pipe(toChild) != 0 || pipe(fromChild) != 0)) {
        std::perror("pipe");
        std::exit(1);
    }
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        if (talk) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[0]), close(toChild[1]), close(fromChild[0]), close(fromChild[1]);
        } else {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    if (talk) {
        close(toChild[0]);
        close(fromChild[1]);
        c.in = toChild[1];
        c.out = fromChild[0];
        fcntl(c.out, F_SETFL, O_NONBLOCK);
    }
    return c;
}

void ReadFrom(Child& c)
{
    char buf[4096];
    for (;;) {
        const ssize_t n = read(c.out, buf, sizeof buf);
        if (n > 0) {
            c.pending.append(buf, std::size_t(n));
            continue;
        }
        if (n == 0)
            c.eof = true;
        break;
    }
    std::size_t nl;
    while ((nl = c.pending.find('\n')) != std::string::npos) {
        c.lines.push_back(c.pending.substr(0, nl));
        c.pending.erase(0, nl + 1);
    }
}

void Stop(Child& c)
{
    if (c.pid > 0) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, nullptr, 0);
    }
    if (c.in >= 0)
        close(c.in);
    if (c.out >= 0)
        close(c.out);
    c = Child{};
}

// Resident memory of a process, in KiB.
double RssKiB(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (f >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            f >> kib;
            return kib;
        }
        f.ignore(1 << 16, '\n');
    }
    return NAN;
}

// ------------------------------------------------------------- X server

struct WindowSeen {
    double created = -1, painted = -1;
    Damage damage = 0;
    bool alive = true;
};

struct XWatch {
    Display* dpy = nullptr;
    Window root = 0;
    int damageEvent = 0;
    std::map<Window, WindowSeen> windows;
    // Set when a window is first painted: the process's memory at that moment.
    pid_t watchPid = -1;
    double rssAtPaint = NAN;

    bool Open()
    {
        dpy = XOpenDisplay(nullptr);
        if (!dpy)
            return false;
        int damageError = 0, ev = 0, err = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)
            || !XTestQueryExtension(dpy, &ev, &err, &major, &minor))
            return false;
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // windows vanish under us
        root = DefaultRootWindow(dpy);
        XSelectInput(dpy, root, SubstructureNotifyMask);
        XSync(dpy, False);
        return true;
    }

    void Handle(const XEvent& e, double t)
    {
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            WindowSeen& w = windows[e.xcreatewindow.window];
            w = WindowSeen{};
            w.created = t;
            w.damage = XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == DestroyNotify) {
            auto it = windows.find(e.xdestroywindow.window);
            if (it != windows.end())
                it->second.alive = false;
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            auto it = windows.find(d.drawable);
            // The damage object tells a window from an older one that had
            // the same identifier.
            if (it != windows.end() && it->second.damage == d.damage && it->second.painted < 0) {
                it->second.painted = t;
                if (watchPid > 0 && std::isnan(rssAtPaint))
                    rssAtPaint = RssKiB(watchPid);
            }
            XDamageSubtract(dpy, d.damage, None, None);
        }
    }

    // Processes X events and the children's output until `done` holds or
    // the time runs out; false on time-out.
    bool WaitFor(const std::function<bool()>& done, double timeoutMs, std::vector<Child*> children = {})
    {
        const double end = Now() + timeoutMs;
        for (;;) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                Handle(e, Now());
            }
            for (Child* c : children)
                if (c->out >= 0 && !c->eof)
                    ReadFrom(*c);
            if (done())
                return true;
            const double left = end - Now();
            if (left <= 0)
                return false;
            std::vector<pollfd> fds{{ConnectionNumber(dpy), POLLIN, 0}};
            for (Child* c : children)
                if (c->out >= 0 && !c->eof)
                    fds.push_back({c->out, POLLIN, 0});
            poll(fds.data(), fds.size(), int(std::min(left, 50.0)) + 1);
        }
    }

    void Idle(double ms, std::vector<Child*> children = {})
    {
        WaitFor([] { return false; }, ms, std::move(children));
    }

    // The first time a window created after `since` was painted, or -1.
    double FirstPaintAfter(double since) const
    {
        double best = -1;
        for (const auto& [id, w] : windows)
            if (w.created >= since && w.painted >= 0 && (best < 0 || w.painted < best))
                best = w.painted;
        return best;
    }

    void Move(int x, int y)
    {
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        XFlush(dpy);
    }

    // Presses and releases the left button; returns the time just before
    // the click is sent. Taken after it, the time could come late: the X
    // server and the program may run before this process does again.
    double Click()
    {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        const double t = Now();
        XFlush(dpy);
        return t;
    }

    void Forget()
    {
        XSync(dpy, False);
        Idle(0);
        windows.clear();
        watchPid = -1;
        rssAtPaint = NAN;
    }
};

// ------------------------------------------------------------ the runs

struct Options {
    std::string build;
    bool quick = false;
    bool check = false;
    std::string only; // one group of measures: start, open or process
    std::vector<std::string> programs; // only these programs (all when empty)
    int startRounds = 20, freshOpens = 10, repeatOpens = 10, cycles = 1000;
    double idleSeconds = 30;
};

struct Button {
    int index;
    int x, y;
    bool opens; // opens a window already built
    std::string caption;
};

struct Activity {
    std::string program;
    Button button;
};

std::string ProgramPath(const Options& o, const std::string& p) { return o.build + "/bin/" + p + "/" + p; }
std::string DataFolder(const Options& o, const std::string& p) { return o.build + "/bin/" + p + "/Recursos"; }
std::string Tool(const Options& o, const std::string& t) { return o.build + "/bench/" + t; }

struct StartRun {
    double ms = NAN, rss = NAN;
};

StartRun TimeStart(XWatch& s, const std::string& path)
{
    s.Forget();
    const double t0 = Now();
    Child c = Spawn({path}, false);
    s.watchPid = c.pid;
    const bool ok = s.WaitFor([&] { return s.FirstPaintAfter(t0) >= 0; }, 10000);
    StartRun r;
    if (ok) {
        r.ms = s.FirstPaintAfter(t0) - t0;
        r.rss = s.rssAtPaint;
    }
    Stop(c);
    s.Forget();
    return r;
}

// Starts a program that prints its menu's buttons (the probe of a course
// program, or the bare one with --menu) and waits until its menu is painted
// and its buttons are known.
std::optional<std::vector<Button>> StartMenu(XWatch& s, const std::vector<std::string>& argv, Child& c)
{
    s.Forget();
    const double t0 = Now();
    c = Spawn(argv, true);
    std::vector<Button> buttons;
    bool ready = false;
    const bool ok = s.WaitFor(
        [&] {
            while (!c.lines.empty()) {
                const std::string l = c.lines.front();
                c.lines.pop_front();
                if (l == "ready")
                    ready = true;
                std::istringstream in(l);
                std::string word;
                Button b;
                if (in >> word >> b.index >> b.x >> b.y >> b.opens && word == "button") {
                    std::getline(in >> std::ws, b.caption);
                    buttons.push_back(b);
                }
            }
            return ready && s.FirstPaintAfter(t0) >= 0;
        },
        10000, {&c});
    if (!ok)
        return std::nullopt;
    s.Idle(300, {&c}); // what the start left to do settles first
    return buttons;
}

std::optional<std::vector<Button>> StartProbe(XWatch& s, const Options& o, const std::string& program, Child& c)
{
    return StartMenu(s, {Tool(o, "kvprobe"), program, DataFolder(o, program)}, c);
}

// Clicks a button and returns the milliseconds until a new window is
// painted (NAN when none is within `timeoutMs`).
double ClickToPaint(XWatch& s, Child& c, const Button& b, double timeoutMs = 3000)
{
    s.Move(b.x, b.y);
    s.Idle(150, {&c}); // the hover repaint of the button
    const double t0 = s.Click();
    if (!s.WaitFor([&] { return s.FirstPaintAfter(t0) >= 0; }, timeoutMs, {&c}))
        return NAN;
    return s.FirstPaintAfter(t0) - t0;
}

bool CloseActivities(XWatch& s, Child& c)
{
    const char cmd[] = "close\n";
    if (write(c.in, cmd, sizeof cmd - 1) != ssize_t(sizeof cmd - 1))
        return false;
    bool closed = false, answered = false;
    s.WaitFor(
        [&] {
            while (!c.lines.empty()) {
                closed = closed || c.lines.front() == "closed";
                answered = answered || closed || c.lines.front() == "refused";
                c.lines.pop_front();
            }
            return answered;
        },
        5000, {&c});
    s.Idle(150, {&c});
    return closed;
}

// The buttons of each menu that open a window built so far.
std::vector<Activity> Discover(XWatch& s, const Options& o, const std::vector<std::string>& programs)
{
    std::vector<Activity> out;
    for (const std::string& p : programs) {
        Child c;
        const auto buttons = StartProbe(s, o, p, c);
        Stop(c);
        if (!buttons) {
            std::fprintf(stderr, "kvbench: %s did not show its menu\n", p.c_str());
            continue;
        }
        for (const Button& b : *buttons)
            if (b.opens)
                out.push_back({p, b});
    }
    return out;
}

std::string Caption(const Activity& a)
{
    std::string c;
    for (char ch : a.button.caption)
        if (ch != '&')
            c += ch;
    return c + " (" + a.program + ")";
}

void MeasureStart(XWatch& s, const Options& o, const std::vector<std::string>& programs)
{
    std::map<std::string, std::vector<StartRun>> bare, prog;
    // Two rounds warm the caches of the disk and of fontconfig first.
    for (int round = -2; round < o.startRounds; ++round)
        for (const std::string& p : programs) {
            StartRun a, b;
            if (round % 2 == 0) {
                a = TimeStart(s, Tool(o, "kvbare"));
                b = TimeStart(s, ProgramPath(o, p));
            } else {
                b = TimeStart(s, ProgramPath(o, p));
                a = TimeStart(s, Tool(o, "kvbare"));
            }
            if (round >= 0) {
                bare[p].push_back(a);
                prog[p].push_back(b);
            }
        }
    for (const std::string& p : programs) {
        std::vector<double> tb, tp, rt, mb, mp, rm;
        for (std::size_t i = 0; i < prog[p].size(); ++i) {
            const StartRun &a = bare[p][i], &b = prog[p][i];
            if (std::isnan(a.ms) || std::isnan(b.ms))
                continue;
            tb.push_back(a.ms), tp.push_back(b.ms), rt.push_back(b.ms / a.ms);
            if (!std::isnan(a.rss) && !std::isnan(b.rss))
                mb.push_back(a.rss), mp.push_back(b.rss), rm.push_back(b.rss / a.rss);
        }
        const auto ci = QuantileInterval(rt, 0.5), ci75 = QuantileInterval(rt, 0.75), cim = QuantileInterval(rm, 0.5);
        g_rows.push_back({"start → menu painted, " + p + ", median", "≤ 1.15×", Fmt("%.1f ms", Quantile(tb, 0.5)),
                          Fmt("%.1f ms", Quantile(tp, 0.5)),
                          Fmt("%.3f [%.3f–%.3f]", Quantile(rt, 0.5), ci.first, ci.second),
                          Judge(Quantile(rt, 0.5), ci.first, 1.15)});
        g_rows.push_back({"start → menu painted, " + p + ", 75th percentile", "≤ 1.25×",
                          Fmt("%.1f ms", Quantile(tb, 0.75)), Fmt("%.1f ms", Quantile(tp, 0.75)),
                          Fmt("%.3f [%.3f–%.3f]", Quantile(rt, 0.75), ci75.first, ci75.second),
                          Judge(Quantile(rt, 0.75), ci75.first, 1.25)});
        g_rows.push_back({"memory at first paint, " + p, "≤ 1.10×", Fmt("%.1f MiB", Quantile(mb, 0.5) / 1024),
                          Fmt("%.1f MiB", Quantile(mp, 0.5) / 1024),
                          Fmt("%.3f [%.3f–%.3f]", Quantile(rm, 0.5), cim.first, cim.second),
                          Judge(Quantile(rm, 0.5), cim.first, 1.10)});
    }
}

// The click -> painted times of a menu button (the program's first one
// when `button` is null): a first open in a fresh process, and with
// `repeats` the repeat opens in that process.
void TimeOpens(XWatch& s, const std::vector<std::string>& argv, const Button* button, int repeats,
               std::vector<double>& fresh, std::vector<double>& repeat)
{
    Child c;
    const auto buttons = StartMenu(s, argv, c);
    if (buttons && (button || !buttons->empty())) {
        const Button b = button ? *button : buttons->front();
        fresh.push_back(ClickToPaint(s, c, b));
        for (int k = 0; k < repeats; ++k) {
            if (!CloseActivities(s, c))
                break;
            repeat.push_back(ClickToPaint(s, c, b));
        }
    }
    Stop(c);
}

// "median [95% interval]" of times in milliseconds; a dash when none.
std::string Median(const std::vector<double>& v)
{
    if (v.empty())
        return "—";
    const auto ci = QuantileInterval(v, 0.5);
    return Fmt("%.2f ms [%.2f–%.2f]", Quantile(v, 0.5), ci.first, ci.second);
}

void MeasureOpens(XWatch& s, const Options& o, const std::vector<Activity>& activities)
{
    // The bare program opens a window like its own on a click: measured the
    // same way, alternated with each activity as the starts are.
    const std::vector<std::string> bareArgv{Tool(o, "kvbare"), "--menu"};
    for (const Activity& a : activities) {
        const std::vector<std::string> argv{Tool(o, "kvprobe"), a.program, DataFolder(o, a.program)};
        std::vector<double> fresh, repeat, bareFresh, bareRepeat;
        for (int run = 0; run < o.freshOpens; ++run) {
            // Repeat opens in the first process only.
            const int repeats = run == 0 ? o.repeatOpens : 0;
            if (run % 2 == 0)
                TimeOpens(s, bareArgv, nullptr, repeats, bareFresh, bareRepeat);
            TimeOpens(s, argv, &a.button, repeats, fresh, repeat);
            if (run % 2 != 0)
                TimeOpens(s, bareArgv, nullptr, repeats, bareFresh, bareRepeat);
        }
        for (auto* v : {&fresh, &repeat, &bareFresh, &bareRepeat})
            v->erase(std::remove_if(v->begin(), v->end(), [](double x) { return std::isnan(x); }), v->end());
        const auto cf = QuantileInterval(fresh, 0.5), cr = QuantileInterval(repeat, 0.5);
        // A window that shows no new window (it asks something first, or
        // will not close) is reported, not taken for a broken benchmark.
        auto judge = [](const std::vector<double>& v, double lower) {
            return v.empty() ? Verdict::NotMeasured : Judge(Quantile(v, 0.5), lower, 8);
        };
        g_rows.push_back({"click → painted, " + Caption(a) + ", first open", "≤ 8 ms", Median(bareFresh),
                          Median(fresh), "",
                          judge(fresh, cf.first)});
        g_rows.push_back({"click → painted, " + Caption(a) + ", repeat open", "≤ 8 ms", Median(bareRepeat),
                          Median(repeat), "",
                          judge(repeat, cr.first)});
    }
}

// Idle CPU and memory over cycles, each probe measuring itself, the bare Qt
// references with them. The idle probes run together, then the cycling ones
// a processor's worth at a time: sixty windows opening and closing at once
// on one X server leave some of them a handful of cycles in the time given.
void MeasureInProcess(XWatch& s, const Options& o, const std::vector<Activity>& activities)
{
    struct Job {
        std::string what;
        Child child;
    };
    const std::string n = std::to_string(o.cycles);
    const std::string secs = Fmt("%g", o.idleSeconds);
    std::map<std::string, Slope> slopes;
    std::map<std::string, std::pair<double, int>> cpu;

    // Runs the jobs together until each has finished or the time is up,
    // then takes what each printed and stops it.
    auto run = [&](std::vector<Job>& jobs, bool cycles) {
        std::vector<Child*> children;
        for (Job& j : jobs)
            children.push_back(&j.child);
        s.WaitFor([&] { return std::all_of(children.begin(), children.end(), [](Child* c) { return c->eof; }); },
                  1000 * (60 + (cycles ? o.cycles * 0.1 : o.idleSeconds)), children);
        for (Job& j : jobs) {
            if (!j.child.pending.empty())
                j.child.lines.push_back(j.child.pending);
            std::vector<std::pair<double, double>> samples;
            for (const std::string& l : j.child.lines) {
                std::istringstream in(l);
                std::string word;
                in >> word;
                if (word == "heap") {
                    double cycle = 0, bytes = 0;
                    in >> cycle >> bytes;
                    samples.emplace_back(cycle, bytes);
                } else if (word == "cpu") {
                    double percent = 0;
                    int timers = 0;
                    in >> percent >> timers;
                    cpu[j.what] = {percent, timers};
                }
            }
            if (cycles)
                slopes[j.what] = FitSlope(samples);
            Stop(j.child);
        }
    };
    auto spawn = [&](const Activity* a, bool cycles) {
        const char* mode = cycles ? "--cycles" : "--idle";
        const std::string& amount = cycles ? n : secs;
        if (!a)
            return Job{"bare", Spawn({Tool(o, "kvbare"), mode, amount}, true)};
        return Job{Caption(*a), Spawn({Tool(o, "kvprobe"), a->program, DataFolder(o, a->program), mode, amount,
                                       std::to_string(a->button.index)},
                                      true)};
    };

    std::vector<const Activity*> all{nullptr};
    for (const Activity& a : activities)
        all.push_back(&a);
    std::vector<Job> idle;
    for (const Activity* a : all)
        idle.push_back(spawn(a, false));
    run(idle, false);

    // malloc keeps freed blocks of each size in a per-thread cache that it
    // counts as in use; the cache fills over the first few hundred cycles,
    // as the windows free blocks of more and more sizes, and reads as
    // growth. Without it the heap in use is the program's own.
    setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
    const std::size_t batch = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    for (std::size_t first = 0; first < all.size(); first += batch) {
        std::vector<Job> cycling;
        for (std::size_t i = first; i < std::min(all.size(), first + batch); ++i)
            cycling.push_back(spawn(all[i], true));
        run(cycling, true);
    }
    unsetenv("GLIBC_TUNABLES");

    const Slope bare = slopes["bare"];
    const auto bareCpu = cpu.count("bare") ? cpu["bare"] : std::pair<double, int>{NAN, 0};
    for (const Activity& a : activities) {
        const std::string what = Caption(a);
        const auto c = cpu.count(what) ? cpu[what] : std::pair<double, int>{NAN, 0};
        const double goal = c.second > 0 ? 2.0 : 1.0;
        g_rows.push_back({"idle CPU over " + secs + " s, " + what + (c.second > 0 ? " (timer game)" : ""),
                          c.second > 0 ? "< 2 %" : "< 1 %", Fmt("%.2f %%", bareCpu.first), Fmt("%.2f %%", c.first), "",
                          std::isnan(c.first) ? Verdict::NotMeasured : c.first < goal ? Verdict::Ok : Verdict::Missed});
        const Slope m = slopes[what];
        // Growth is judged against the bare program's, with a quarter of a
        // KiB a cycle of slack: Qt's caches fill and empty on timers of their
        // own, so even a healthy program has a saw-toothed heap, up to some
        // 80 KiB over several hundred cycles. A window that leaves something
        // behind at every load grows by kilobytes a cycle.
        const double allowed = std::max(0.0, bare.perCycle) + 256;
        g_rows.push_back({"heap growth over " + n + " open/close cycles, " + what, "≤ bare Qt",
                          Fmt("%+.0f B/cycle", bare.perCycle),
                          Fmt("%+.0f B/cycle [%+.0f – %+.0f]", m.perCycle, m.lo, m.hi),
                          Fmt("allowed %+.0f B/cycle", allowed),
                          std::isnan(m.perCycle) ? Verdict::NotMeasured : Judge(m.perCycle, m.lo, allowed)});
    }
}

std::vector<std::string> Programs(const Options& o)
{
    std::vector<std::string> out;
    for (int n = 1; n <= 7; ++n) {
        const std::string p = "kalvori" + std::to_string(n);
        if (!o.programs.empty() && std::find(o.programs.begin(), o.programs.end(), p) == o.programs.end())
            continue;
        struct stat st{};
        if (stat(ProgramPath(o, p).c_str(), &st) == 0)
            out.push_back(p);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick")
            o.quick = true;
        else if (a == "--check")
            o.check = true;
        else if (a == "--only" && i + 1 < argc)
            o.only = argv[++i];
        else if (a == "--program" && i + 1 < argc)
            o.programs.push_back(argv[++i]);
        else
            o.build = a;
    }
    if (o.build.empty()) {
        std::fprintf(stderr, "usage: kvbench BUILD_DIR [--quick] [--check] [--only start|open|process] [--program kalvoriN ...]\n");
        return 2;
    }
    if (o.quick) {
        o.startRounds = 4;
        o.freshOpens = 3;
        o.repeatOpens = 3;
        o.cycles = 200;
        o.idleSeconds = 3;
    }
    std::signal(SIGPIPE, SIG_IGN);
    XWatch s;
    if (!s.Open()) {
        std::fprintf(stderr, "kvbench: no X server with the DAMAGE and XTEST extensions ($DISPLAY)\n");
        return 2;
    }
    const std::vector<std::string> programs = Programs(o);
    if (programs.empty()) {
        std::fprintf(stderr, "kvbench: no program built in %s/bin\n", o.build.c_str());
        return 2;
    }
    auto wanted = [&](const char* group) { return o.only.empty() || o.only == group; };
    if (wanted("start"))
        MeasureStart(s, o, programs);
    const std::vector<Activity> activities =
        wanted("open") || wanted("process") ? Discover(s, o, programs) : std::vector<Activity>{};
    if (wanted("open"))
        MeasureOpens(s, o, activities);
    if (wanted("process"))
        MeasureInProcess(s, o, activities);
    PrintTable();
    // A measure that could not be taken means the benchmark is broken: that
    // fails always; a missed goal fails only when asked to check.
    auto any = [](Verdict v) {
        return std::any_of(g_rows.begin(), g_rows.end(), [v](const Row& r) { return r.verdict == v; });
    };
    if (any(Verdict::Failed)) {
        std::printf("\nkvbench: some measures could not be taken\n");
        return 1;
    }
    if (o.check && any(Verdict::Missed)) {
        std::printf("\nkvbench: a goal is missed beyond the noise\n");
        return 1;
    }
    return 0;
}
