// kvbare [--cycles N | --idle SECONDS]
// The bare Qt 6 program the course is measured against: one window with
// twelve buttons, nothing else, as large as the course's main menus (about
// 740 x 440 pixels) so that both paint the same area. --cycles opens and closes a second window
// like it N times and prints the heap after each cycle; --idle prints the
// CPU used over SECONDS with the second window open.

#include "bench/probe.h"

#include <QApplication>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

QWidget* TwelveButtons()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Qt"));
    auto* grid = new QGridLayout(w);
    for (int i = 0; i < 12; ++i)
        grid->addWidget(new QPushButton(QStringLiteral("Botón %1").arg(i + 1)), i / 2, i % 2);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget* main = TwelveButtons();
    main->resize(740, 440);
    main->show();
    if (argc >= 3) {
        const double amount = std::atof(argv[2]);
        auto second = std::make_shared<QPointer<QWidget>>();
        auto open = [second] {
            *second = TwelveButtons();
            (*second)->show();
        };
        if (std::strcmp(argv[1], "--cycles") == 0)
            kvbench::RunCycles(int(amount), open, [second] { delete second->data(); });
        else if (std::strcmp(argv[1], "--idle") == 0)
            kvbench::RunIdle(amount, open, [] { return 0; });
    }
    return app.exec();
}
