// kvwork [--quick] [--check] [other kvbench options, ignored]
// The in-process figures of work on hostile input, which the tests only
// count: a megabyte pasted into a multi-line box (the paste takes its first
// thousand characters) and a draw from a bank of 100.000 lines that all fail.
// Each is the median of a few runs, in milliseconds, against its goal.
// Prints one table; with --check, exits 1 when a goal is missed.

#include "common/controls_text.h"
#include "common/core/random.h"
#include "components/problemas/core/sorteo.h"
#include "components/problemas/core/variante.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

double MedianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    bool quick = false, check = false;
    for (int i = 1; i < argc; ++i) {
        quick = quick || std::strcmp(argv[i], "--quick") == 0;
        check = check || std::strcmp(argv[i], "--check") == 0;
    }
    QApplication app(argc, argv);
    const int runs = quick ? 3 : 9;

    QWidget window;
    window.resize(600, 400);
    auto* box = new kv::TextBox(&window, true);
    box->setGeometry(10, 10, 400, 300);
    window.show();
    QCoreApplication::processEvents();
    const QString mega(1 << 20, u'a');
    const double paste = MedianMs(runs, [&] {
        box->SetText(QString());
        box->PasteText(mega);
        QCoreApplication::processEvents();
    });

    QStringList bank;
    for (int i = 0; i < 100000; ++i)
        bank << QStringLiteral("Reparte [1_9] entre {&1/0}|1|u|*");
    kv::SystemRandom rnd;
    const double draw = MedianMs(runs, [&] {
        kv::problemas::SorteoProblemas s(rnd, kv::problemas::VarianteKalvori3());
        s.CargaBanco(bank);
        s.GeneraProblema();
    });

    struct Row {
        const char* measure;
        double goal, value;
    };
    const Row rows[] = {
        {"paste of 1 MiB into a multi-line box (ms)", 500, paste},
        {"draw from 100.000 failing bank lines (ms)", 1000, draw},
    };
    bool missed = false;
    std::printf("\n%-45s  %8s  %8s  %s\n", "work on hostile input", "goal", "value", "verdict");
    for (const Row& r : rows) {
        const bool ok = r.value <= r.goal;
        missed = missed || !ok;
        std::printf("%-45s  %8.0f  %8.1f  %s\n", r.measure, r.goal, r.value, ok ? "ok" : "missed");
    }
    if (check && missed) {
        std::printf("\nkvwork: a goal is missed\n");
        return 1;
    }
    return 0;
}
