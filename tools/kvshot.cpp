// kvshot PROGRAM WINDOW OUT.png [DATAFOLDER]
// Loads one window of one program, shows it off screen and saves a picture
// of it, so that layouts can be looked at without a display. Message and
// modal boxes are answered at once; nothing blocks.

#include "common/estilo.h"
#include "common/form.h"
#include "common/program.h"
#include "common/services.h"
#include "tools/programs.h"

#include <QApplication>
#include <cstdio>

namespace {

// Stands in for the program's dialogs: each message is written to stderr and answered OK, each
// input box gets an empty answer, and a beep is silent.
class SilentDialogs final : public kv::Dialogs {
public:
    int MsgBox(QWidget*, const QString& prompt, int, const QString&) override
    {
        std::fprintf(stderr, "[message] %s\n", qPrintable(prompt));
        return kv::mb::OK;
    }
    QString InputBox(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
};

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is built, because the platform plugin is chosen at construction.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QApplication::setStyle(new kv::EstiloCurso);
    // A window that closes itself while loading must not end the application before the check
    // below.
    QApplication::setQuitOnLastWindowClosed(false);
    // Counted after QApplication has removed Qt's own options from argv.
    if (argc < 4) {
        std::fprintf(stderr, "usage: kvshot PROGRAM WINDOW OUT.png [DATAFOLDER]\n");
        return 2;
    }
    const kv::tools::ProgramEntry* entry = kv::tools::FindProgram(QString::fromLocal8Bit(argv[1]));
    if (!entry) {
        QStringList names;
        for (const kv::tools::ProgramEntry& p : kv::tools::Programs())
            names << p.name;
        std::fprintf(stderr, "unknown program %s; known: %s\n", argv[1], qPrintable(names.join(u' ')));
        return 2;
    }
    entry->declareWindows();
    kv::Program* program = &entry->app();
    program->QuitHook = [] {};
    if (argc > 4)
        program->SetDataFolder(QString::fromLocal8Bit(argv[4]));
    // Both replacements come before any window is shown, so no box or modal loop can wait for
    // input.
    kv::SetDialogs(std::make_unique<SilentDialogs>());
    kv::SetModalRunner([](kv::Form&) {});
    kv::Form* form = program->WindowByName(QString::fromLocal8Bit(argv[2]));
    if (!form) {
        std::fprintf(stderr, "unknown window %s; known: %s\n", argv[2],
                     qPrintable(program->WindowNames().join(u' ')));
        return 2;
    }
    form->Show();
    // Lets the show and the window's loading finish before the checks.
    QApplication::processEvents();
    // A null window means the form unloaded itself while showing; status 1 marks run failures, 2
    // bad arguments.
    if (!form->window()) {
        std::fprintf(stderr, "the window closed itself\n");
        return 1;
    }
    const QPixmap shot = form->window()->grab();
    if (!shot.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
