// kvbare [--cycles N | --idle SECONDS | --menu]
// The bare Qt 6 program the course is measured against: one window with
// twelve buttons, nothing else, as large as the course's main menus (about
// 740 x 440 pixels) so that both paint the same area. --cycles opens and
// closes a second window like it N times and prints the heap after each
// cycle; --idle prints the CPU used over SECONDS with the second window
// open; --menu talks as kvprobe does: it prints its first button ("button
// 0 X Y 1 CAPTION", then "ready"), whose click opens a second window like
// the first, and obeys "close" on standard input (the second windows go,
// "closed" is printed).

#include "bench/probe.h"

#include <QApplication>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// The first button opens a window as large as the menu, as an activity's
// menu button does; the benchmark clicks it through the X server.
void ServeMenu(QWidget* main)
{
    auto* button = main->findChild<QPushButton*>();
    auto opened = std::make_shared<QList<QPointer<QWidget>>>();
    QObject::connect(button, &QPushButton::clicked, [opened] {
        QWidget* w = TwelveButtons();
        w->resize(740, 440);
        w->show();
        opened->append(w);
    });
    QTimer::singleShot(0, [button] {
        const QPoint c = button->mapToGlobal(button->rect().center());
        std::printf("button 0 %d %d 1 %s\nready\n", c.x(), c.y(), qPrintable(button->text()));
        std::fflush(stdout);
    });
    kvbench::ServeClose([opened] {
        for (const QPointer<QWidget>& w : *opened)
            delete w.data();
        opened->clear();
        return "closed";
    });
}

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget* main = TwelveButtons();
    main->resize(740, 440);
    main->show();
    if (argc >= 2 && std::strcmp(argv[1], "--menu") == 0)
        ServeMenu(main);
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
