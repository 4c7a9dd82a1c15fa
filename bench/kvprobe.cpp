// kvprobe PROGRAM DATAFOLDER [--cycles N BUTTON [--delay MS] | --idle SECONDS BUTTON]
// One of the course's programs started exactly as its own main starts it,
// with no test seam installed, for the benchmark to drive:
//  - by default it prints the main menu's buttons on standard output
//    ("button INDEX X Y OPENS CAPTION": the centre in screen pixels, and 1
//    when the button opens a window already built; then "ready")
//    and obeys "close" on standard input (every window but the menu is
//    unloaded, then "closed" is printed); the benchmark clicks the buttons
//    itself through the X server;
//  - --cycles opens and closes the window of menu button BUTTON N times and
//    prints the heap after each cycle; the first open comes a second after
//    the start, or MS milliseconds with --delay (under valgrind the work the
//    runtime does after the first paint takes longer than a second);
//  - --idle opens it and prints the CPU it uses over SECONDS.

#include "bench/probe.h"
#include "common/application.h"
#include "common/form.h"
#include "common/mainmenu.h"
#include "common/program.h"
#include "tools/programs.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

kv::MenuPrincipal* Menu(kv::Program& program)
{
    return dynamic_cast<kv::MenuPrincipal*>(program.WindowByName(QStringLiteral("Form1")));
}

void PrintLayout(kv::MenuPrincipal& menu)
{
    const auto& botones = menu.Tabla().botones;
    for (int i : menu.Command1.Indexes()) {
        kv::CommandButton* b = menu.Command1[i];
        const QPoint c = b->mapToGlobal(b->rect().center());
        const bool abre = i < int(botones.size()) && botones[std::size_t(i)].abre.Construida();
        std::printf("button %d %d %d %d %s\n", i, c.x(), c.y(), abre ? 1 : 0, qPrintable(b->Caption()));
    }
    std::printf("ready\n");
    std::fflush(stdout);
}

// Unloads every window but the menu, the last loaded first.
void CloseActivities(kv::Program& program, kv::Form& menu)
{
    const QList<kv::Form*> loaded = program.LoadedForms();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (*it != &menu)
            (*it)->Unload();
}

int RunningTimers(kv::Program& program)
{
    int n = 0;
    for (kv::Form* f : program.LoadedForms())
        for (kv::Timer* t : f->window()->findChildren<kv::Timer*>())
            n += t->Enabled() && t->Interval() > 0 ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kvprobe PROGRAM DATAFOLDER [--cycles N BUTTON [--delay MS] | --idle SECONDS BUTTON]\n");
        return 2;
    }
    const kv::tools::ProgramEntry* entry = kv::tools::FindProgram(QString::fromLocal8Bit(argv[1]));
    if (!entry) {
        std::fprintf(stderr, "unknown program %s\n", argv[1]);
        return 2;
    }
    entry->declareWindows();
    kv::Program* program = &entry->app();
    program->SetDataFolder(QString::fromLocal8Bit(argv[2]));
    const bool cycles = argc >= 6 && std::strcmp(argv[3], "--cycles") == 0;
    const bool idle = argc >= 6 && std::strcmp(argv[3], "--idle") == 0;
    const double amount = argc >= 6 ? std::atof(argv[4]) : 0;
    const int button = argc >= 6 ? std::atoi(argv[5]) : -1;
    const int delayMs = cycles && argc >= 8 && std::strcmp(argv[6], "--delay") == 0 ? std::atoi(argv[7]) : 1000;
    int qtArgc = 1;

    return kv::RunProgram(qtArgc, argv, *program, [&] {
        kv::MenuPrincipal* menu = Menu(*program);
        if (!menu) {
            std::fprintf(stderr, "%s has no main menu Form1\n", argv[1]);
            std::exit(2);
        }
        menu->Show();
        auto press = [menu, button] {
            if (menu->Command1.Exists(button))
                menu->Command1[button]->Press();
        };
        if (cycles) {
            kvbench::RunCycles(int(amount), press, [program, menu] { CloseActivities(*program, *menu); }, delayMs);
            return;
        }
        if (idle) {
            kvbench::RunIdle(amount, press, [program] { return RunningTimers(*program); });
            return;
        }
        QTimer::singleShot(0, [menu] { PrintLayout(*menu); });
        kvbench::ServeClose([program, menu] {
            CloseActivities(*program, *menu);
            // A window that refused to close is still loaded: the
            // benchmark then takes no repeat opens of it.
            return program->LoadedForms().size() == 1 ? "closed" : "refused";
        });
    });
}
