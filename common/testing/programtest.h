#pragma once
// Test classes for the windows of one program: every test case runs with
// fresh seams (ProgramSeams) and, unless told otherwise, an empty data
// folder of its own.

#include "common/testing/testkit.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kv::testing {

// Where the program under test keeps its data while a test case runs: a
// new empty folder (`dir`), or the program's usual one.
enum class DataFolder { Temporary, Default };

// Derive a test class from this one and give it the program's App: the
// seams (and the data folder) are made before each test case and removed
// after it.
class ProgramTest : public QObject {
    Q_OBJECT
public:
    using AppFunction = Program& (*)();
    explicit ProgramTest(AppFunction app, DataFolder folder = DataFolder::Temporary) : app_(app), folder_(folder) {}

protected:
    Program& program() const { return app_(); }

    std::unique_ptr<ProgramSeams> seams;
    std::unique_ptr<QTemporaryDir> dir; // the test case's data folder (Temporary only)

protected slots:
    // A test class that needs more before each case (a data file written,
    // say) declares its own init and calls this one first.
    void init();
    void cleanup();

private:
    AppFunction app_;
    DataFolder folder_;
};

// For tests of a program's data file (a word-problem bank, a catalogue):
// the file's path in the test case's folder, and its bytes written and read
// as they stand on disk.
class DataFileTest : public ProgramTest {
    Q_OBJECT
public:
    DataFileTest(AppFunction app, const QString& fileName) : ProgramTest(app), fileName_(fileName) {}

protected:
    // The path of `file` (the program's data file when none is given).
    QString Ruta(const QString& file = {}) const;
    // Writes `bytes` to `file` (the program's data file when none is given).
    void Escribe(const QByteArray& bytes, const QString& file = {});
    // The bytes of `file` (the program's data file when none is given);
    // nothing when it cannot be read.
    QByteArray Lee(const QString& file = {}) const;

private:
    QString fileName_;
};

// For tests of the runtime itself: the seams and a bare program with no
// windows of its own, current while each test case runs; its endings are
// counted in `quits` instead of leaving the event loop.
class RuntimeTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Seams> seams;
    std::unique_ptr<Program> program;
    int quits = 0;

protected slots:
    // A test class that needs more around each case declares its own init
    // or cleanup and calls this one.
    void init();
    void cleanup();
};

// The main menu's test class: besides the seams, it checks that every
// caption of every window the program declares shows whole, and that the
// fonts the menu's table declares are those its windows use.
class MainMenuTest : public ProgramTest {
    Q_OBJECT
public:
    MainMenuTest(AppFunction app, void (*declareWindows)(), DataFolder folder = DataFolder::Temporary)
        : ProgramTest(app, folder), declareWindows_(declareWindows)
    {
    }

private slots:
    void everyCaptionShowsWhole();
    void everyFontIsDeclared();
    void everyControlLiesInsideItsWindow();

private:
    void (*declareWindows_)();
};

} // namespace kv::testing
