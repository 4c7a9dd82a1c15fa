#include "common/application.h"

#include <QApplication>
#include <QStyleFactory>

namespace kv {

int RunProgram(int argc, char** argv, Program& program, const std::function<void()>& start)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.Title());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program's own rule ends it, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    program.MakeCurrent();
    start();
    if (program.Ended() || program.LoadedForms().isEmpty())
        return 0;
    return app.exec();
}

} // namespace kv
