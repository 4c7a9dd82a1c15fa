#include "common/application.h"

#include "common/estilo.h"

#include <QApplication>

namespace kv {

int RunProgram(int argc, char** argv, Program& program, const std::function<void()>& start)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.Title());
    QApplication::setStyle(new EstiloCurso);
    // The program's own rule ends it, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    program.MakeCurrent();
    start();
    if (program.Ended() || program.LoadedForms().isEmpty())
        return 0;
    return app.exec();
}

} // namespace kv
