#include "common/testing/programtest.h"

#include <QFile>
#include <QTest>

namespace kv::testing {

void ProgramTest::init()
{
    if (folder_ == DataFolder::Temporary) {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    seams = std::make_unique<ProgramSeams>(program(), dir ? dir->path() : QString());
}

void ProgramTest::cleanup()
{
    seams.reset();
    dir.reset();
}

void RuntimeTest::init()
{
    seams = std::make_unique<Seams>();
    program = std::make_unique<Program>(QStringLiteral("prueba"));
    program->MakeCurrent();
    quits = 0;
    program->QuitHook = [this] { ++quits; };
}

void RuntimeTest::cleanup()
{
    program.reset();
    seams.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString DataFileTest::Ruta(const QString& file) const
{
    return dir->filePath(file.isEmpty() ? fileName_ : file);
}

void DataFileTest::Escribe(const QByteArray& bytes, const QString& file)
{
    QFile f(Ruta(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray DataFileTest::Lee(const QString& file) const
{
    QFile f(Ruta(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void MainMenuTest::everyCaptionShowsWhole()
{
    // Buttons, check boxes and option buttons of every window of the
    // program, in the stand-in faces.
    declareWindows_();
    const QStringList cortados = CutCaptions(program());
    QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(u", ")));
}

void MainMenuTest::everyFontIsDeclared()
{
    // The runtime prepares the declared fonts after start; a font or a
    // character missing there would be prepared while the pupil waits.
    declareWindows_();
    const QStringList faltan = UndeclaredFonts(program());
    for (const QString& f : faltan)
        qInfo().noquote() << f;
    QVERIFY2(faltan.isEmpty(), "the fonts above are missing from the menu's table, or are there and unused");
}

void MainMenuTest::everyControlLiesInsideItsWindow()
{
    // Every window of the program at its design size: no control is cut
    // at the edge of its window, frame or picture box.
    declareWindows_();
    const QStringList fuera = ControlsOutside(program());
    for (const QString& f : fuera)
        qInfo().noquote() << f;
    QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(u"; ")));
}

} // namespace kv::testing
