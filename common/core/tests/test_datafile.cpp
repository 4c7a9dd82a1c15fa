/*
 * Checks the data-file layer: ReadWholeFile and ReadWhole read a file or a callback source up to a
 * byte limit and report a FileError, while AtomicFile writes into a temporary sibling and replaces
 * the target only on Commit. init gives each test a fresh QTemporaryDir, and Ruta builds paths
 * inside it. Cases that need a real size limit, a small disk or an unprivileged user run in a
 * child process through RunInChild, which returns an exit code and a byte string that the parent
 * decodes. Leftover temporaries are aged with FromAnEarlierRun so that a save treats them as older
 * than the running process.
 */
#include "common/core/datafile.h"
#include "common/testing/childprocess.h"
#include "common/testing/leftover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using kv::AtomicFile;
using kv::FileError;
using kv::testing::ChildLimits;
using kv::testing::RunInChild;

namespace {

QByteArray Lee(const QString& ruta)
{
    QFile f(ruta);
    // A readable marker instead of an empty array makes a failed read show up as a mismatch even
    // where empty content would be expected.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
}

bool Escribe(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    // True only if the whole buffer was written, so a short write fails the QVERIFY around it.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList Contenido(const QString& carpeta)
{
    // Hidden and system entries are included so that no leftover temporary can escape the listing;
    // the . and .. entries are not.
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// Registers FileError so it can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FileError)

class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readWholeFile();
    void readFailsPartWay();
    void readRefusesWhatGrowsPastTheLimit();
    void writeAndCommit();
    void realWriteFailureKeepsTheFile();
    void failures_data();
    void failures();
    void noPermissionAlsoAsRoot();
    void commitOverAFolder();
    void leftoverTemporariesRemoved();
    void leftoverMakesRoomOnAFullDisk_data();
    void leftoverMakesRoomOnAFullDisk();
    void reasonsInSpanish();

private:
    // Only valid after init has created dir_.
    QString Ruta(const QString& nombre) const { return dir_->filePath(nombre); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestDataFile::init()
{
    // init runs before every test slot; replacing dir_ deletes the previous folder, so each test
    // starts empty.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestDataFile::readWholeFile()
{
    QVERIFY(Escribe(Ruta("a.dat"), "uno\r\ndos\r\n"));
    kv::FileContent c = kv::ReadWholeFile(Ruta("a.dat"), 100);
    QVERIFY(c.Complete());
    QCOMPARE(c.bytes, QByteArray("uno\r\ndos\r\n"));

    // The file holds 10 bytes, so a limit of 9 gives TooLarge with exists still true and no bytes
    // kept.
    c = kv::ReadWholeFile(Ruta("a.dat"), 9);
    QVERIFY(c.exists);
    QCOMPARE(c.error, FileError::TooLarge);
    QVERIFY(c.bytes.isEmpty());

    // A missing file is not an error: exists is false and error is None.
    c = kv::ReadWholeFile(Ruta("falta.dat"), 100);
    QVERIFY(!c.exists);
    QCOMPARE(c.error, FileError::None);

    // A path through a regular file: nothing is there.
    c = kv::ReadWholeFile(Ruta("a.dat/b.dat"), 100);
    QVERIFY(!c.exists);

    // A folder exists but is reported as IsFolder.
    QVERIFY(QDir(dir_->path()).mkdir("carpeta.dat"));
    c = kv::ReadWholeFile(Ruta("carpeta.dat"), 100);
    QVERIFY(c.exists);
    QCOMPARE(c.error, FileError::IsFolder);
}

// A source that fails after some bytes gives those bytes and the error.
void TestDataFile::readFailsPartWay()
{
    // The 200 KiB source fails with EIO once 150 KiB have been delivered; ReadWhole must map that
    // errno to Device and keep what it had already read.
    const QByteArray datos(200 * 1024, 'x');
    qint64 pos = 0;
    const kv::FileContent c = kv::ReadWhole(
        [&](char* buffer, qint64 size) -> qint64 {
            if (pos >= 150 * 1024) {
                errno = EIO;
                return -1;
            }
            // Each call hands over at most what was asked for and what is left.
            const qint64 n = std::min<qint64>(size, datos.size() - pos);
            std::memcpy(buffer, datos.constData() + pos, size_t(n));
            pos += n;
            return n;
        },
        datos.size(), 1024 * 1024);
    QCOMPARE(c.error, FileError::Device);
    QVERIFY(!c.Complete());
    QVERIFY(pos >= 150 * 1024);
    // The kept bytes must be exactly the prefix delivered before the failure.
    QCOMPARE(c.bytes, datos.left(pos));
}

// A source larger than it said is cut at the limit, not read to its end.
void TestDataFile::readRefusesWhatGrowsPastTheLimit()
{
    // The callback fills every buffer completely, so the source never ends; with a size hint of 0
    // only the 100 KiB limit can stop the reading.
    qint64 leido = 0;
    const kv::FileContent c = kv::ReadWhole(
        [&](char* buffer, qint64 size) -> qint64 {
            std::memset(buffer, 'a', size_t(size));
            leido += size;
            return size;
        },
        0, 100 * 1024);
    QCOMPARE(c.error, FileError::TooLarge);
    // At most one byte past the limit may be asked for, which is enough to tell that the source is
    // too large.
    QVERIFY(leido <= 100 * 1024 + 1);
}

// The new content appears only at Commit; the file's permissions stay.
void TestDataFile::writeAndCommit()
{
    const QString ruta = Ruta("banco.dat");
    QVERIFY(Escribe(ruta, "viejo"));
    // Owner read/write and group read are set so that the check after Commit can see the target's
    // permissions carried over.
    QVERIFY(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    {
        AtomicFile f(ruta);
        QVERIFY(f.Write("nuevo contenido"));
        QVERIFY(QFile::exists(f.temporaryPath()));
        // The temporary is named after the target, followed by ".~kv" and six letters or digits,
        // which is the shape that leftover cleanup matches later.
        QVERIFY(QRegularExpression(QStringLiteral("^banco\\.dat\\.~kv[A-Za-z0-9]{6}$"))
                    .match(QFileInfo(f.temporaryPath()).fileName())
                    .hasMatch());
        QCOMPARE(Lee(ruta), QByteArray("viejo"));
        QVERIFY(f.Commit());
    }
    QCOMPARE(Lee(ruta), QByteArray("nuevo contenido"));
    // The user bits describe the current user's access and are masked off; the owner and group
    // bits must match those set before the save.
    QCOMPARE(QFile::permissions(ruta) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // After Commit only the target remains: the temporary was renamed over it.
    QCOMPARE(Contenido(dir_->path()), QStringList{"banco.dat"});

    // Not committed: the temporary file goes with the object.
    {
        AtomicFile f(ruta);
        QVERIFY(f.Write("descartado"));
    }
    // Leaving the scope without Commit must keep the committed content and remove the temporary.
    QCOMPARE(Lee(ruta), QByteArray("nuevo contenido"));
    QCOMPARE(Contenido(dir_->path()), QStringList{"banco.dat"});
}

// A write that fails for real (the size limit of a full disk) leaves the
// file as it was and no temporary file behind.
void TestDataFile::realWriteFailureKeepsTheFile()
{
    const QString ruta = Ruta("productos.dat");
    QVERIFY(Escribe(ruta, "antes"));
    // The child may write files of at most 4096 bytes, so the 64 KiB write fails (EFBIG, which
    // maps to DiskFull); exit code 0 means Write returned false, and out carries the error as a
    // number.
    const kv::testing::ChildResult r = RunInChild(ChildLimits{.fileSize = 4096}, [&](QByteArray& out) {
        AtomicFile f(ruta);
        const bool escrito = f.Write(QByteArray(64 * 1024, 'z'));
        out = QByteArray::number(int(f.error()));
        return escrito ? 1 : 0;
    });
    QCOMPARE(r.code, 0);
    QCOMPARE(FileError(r.out.toInt()), FileError::DiskFull);
    QCOMPARE(Lee(ruta), QByteArray("antes"));
    // The failed save must leave no temporary behind.
    QCOMPARE(Contenido(dir_->path()), QStringList{"productos.dat"});
}

void TestDataFile::failures_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<FileError>("error");
    // A missing parent folder and a parent that is a regular file both count as FolderMissing.
    QTest::newRow("carpeta que falta") << "falta/x.dat" << FileError::FolderMissing;
    QTest::newRow("ruta bajo un archivo") << "archivo/x.dat" << FileError::FolderMissing;
}

void TestDataFile::failures()
{
    QFETCH(QString, ruta);
    QFETCH(FileError, error);
    QVERIFY(Escribe(Ruta("archivo"), "soy un archivo"));
    AtomicFile f(Ruta(ruta));
    QVERIFY(!f.Write("algo"));
    QCOMPARE(f.error(), error);
    // Commit after a failed Write must refuse as well and create nothing.
    QVERIFY(!f.Commit());
    QCOMPARE(Contenido(dir_->path()), QStringList{"archivo"});
}

// A folder that an ordinary user cannot write into; as root the check runs
// as such a user.
void TestDataFile::noPermissionAlsoAsRoot()
{
    QVERIFY(QDir(dir_->path()).mkdir("cerrada"));
    const QString ruta = Ruta("cerrada/x.dat");
    QVERIFY(Escribe(ruta, "antes"));
    // The inner folder allows only reading and entering; the outer one lets others only pass
    // through, so the unprivileged child can reach the file but not write beside it.
    QVERIFY(QFile::setPermissions(Ruta("cerrada"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                       | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ExeOther));
    const kv::testing::ChildResult r = RunInChild(ChildLimits{.unprivileged = true}, [&](QByteArray& out) {
        AtomicFile f(ruta);
        const bool escrito = f.Write("después");
        out = QByteArray::number(int(f.error()));
        return escrito ? 1 : 0;
    });
    // Write permission is restored before any check, so that a failed QCOMPARE still leaves a
    // folder QTemporaryDir can delete.
    QFile::setPermissions(Ruta("cerrada"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(r.code, 0);
    QCOMPARE(FileError(r.out.toInt()), FileError::NoPermission);
    QCOMPARE(Lee(ruta), QByteArray("antes"));
    QCOMPARE(Contenido(Ruta("cerrada")), QStringList{"x.dat"});
}

void TestDataFile::commitOverAFolder()
{
    // The target name is a folder that is not empty, so Commit cannot rename over it.
    QVERIFY(QDir(dir_->path()).mkpath("x.dat/dentro"));
    AtomicFile f(Ruta("x.dat"));
    QVERIFY(f.Write("algo"));
    QVERIFY(!f.Commit());
    QCOMPARE(f.error(), FileError::IsFolder);
    // Discard removes the temporary that Write left, and the folder and its contents stay
    // untouched.
    f.Discard();
    QCOMPARE(Contenido(dir_->path()), QStringList{"x.dat"});
    QVERIFY(QFileInfo(Ruta("x.dat/dentro")).isDir());
}

// What a save killed before its rename left (written before this process
// started) is removed by the next save of the same file; a temporary file
// written since, which may be another save's still under way, and names a
// person chose stay, whatever their letters.
void TestDataFile::leftoverTemporariesRemoved()
{
    // Leftovers are exactly the target name plus ".~kv" and six letters or digits in either case;
    // each other name differs by length, a dash, a missing dot or marker, or another base name.
    const QStringList restos = {"productos.dat.~kvab3xyz", "productos.dat.~kvQ9W8E7"};
    const QStringList ajenos = {"productos.dat.backup",   "productos.dat.aB3xY",      "productos.dat.aB3xYz7",
                                "productos.dat.aB-xYz",   "otros.dat.aB3xYz",         "productos.dat",
                                "productos.dat.~kvab3xy", "productos.dat.~kvab3xyz7", "productos.dat.~kvab-xyz",
                                "productos.dat.~kv",      "otros.dat.~kvab3xyz",      "productos.dat~kvab3xyz",
                                "productos.dat.copia1",   "productos.dat.BACKUP",     "productos.dat.Backup",
                                "productos.dat.enero2",   "productos.dat.2024ab",     "productos.dat.123456",
                                "productos.dat.copia-1",  "productos.dat.BACKUP1",    "productos.dat.~kvnotes",
                                "productos.dat.aB3xYz",   "productos.dat.Q9W8E7"};
    for (const QString& nombre : restos + ajenos) {
        QVERIFY(Escribe(Ruta(nombre), "x"));
        // Every name is aged, so its age alone does not protect any of them.
        QVERIFY(kv::testing::FromAnEarlierRun(Ruta(nombre)));
    }
    // This name has the marker's shape but is written now, after the process started, so it may
    // belong to a save still running and must stay.
    const QString enCurso = QStringLiteral("productos.dat.~kvZz9Yy8");
    QVERIFY(Escribe(Ruta(enCurso), "de otro guardado"));
    AtomicFile f(Ruta("productos.dat"));
    QVERIFY(f.Write("nuevo"));
    QVERIFY(f.Commit());
    QStringList quedan = ajenos;
    quedan << enCurso;
    quedan.sort();
    QStringList hay = Contenido(dir_->path());
    hay.sort();
    // Only the two aged, marked leftovers have gone.
    QCOMPARE(hay, quedan);
}

// On a disk that an earlier save, killed half-way, left too full for a new
// copy, the save removes that leftover first and succeeds; a file a person
// made is never removed, even when the save then finds no room.
void TestDataFile::leftoverMakesRoomOnAFullDisk_data()
{
    QTest::addColumn<QString>("ocupa");
    QTest::addColumn<bool>("guardado");
    // The marker matches in upper and lower case; six alphanumerics without it are treated as a
    // person's file and kept.
    QTest::newRow("resto con la marca") << "productos.dat.~kvQ3x9aZ" << true;
    QTest::newRow("resto con la marca en minúsculas") << "productos.dat.~kvq3x9az" << true;
    // Six letters and digits without the marker may be a person's copy.
    QTest::newRow("copia de una persona") << "productos.dat.aX3k9Q" << false;
    QTest::newRow("copia en minúsculas") << "productos.dat.qhzvxw" << false;
    QTest::newRow("archivo de una persona") << "productos.dat.viejo" << false;
}

void TestDataFile::leftoverMakesRoomOnAFullDisk()
{
    QFETCH(QString, ocupa);
    QFETCH(bool, guardado);
    const QString ruta = Ruta("productos.dat");
    const QByteArray viejo(64 * 1024, 'v');
    const QByteArray nuevo(128 * 1024, 'n');
    // 64 + 8 + 96 + 128 KiB do not fit; without the 96 they do.
    const kv::testing::ChildResult r
        = RunInChild(ChildLimits{.smallDisk = dir_->path(), .smallDiskSize = 256 * 1024}, [&](QByteArray& out) {
              // Exit code 3 marks a failed setup, distinct from the 0, 1 and 2 of the save itself.
              if (!Escribe(ruta, viejo) || !Escribe(Ruta("productos.dat.backup"), QByteArray(8 * 1024, 'c'))
                  || !Escribe(Ruta(ocupa), QByteArray(96 * 1024, 'r')) || !kv::testing::FromAnEarlierRun(Ruta(ocupa)))
                  return 3;
              AtomicFile f(ruta);
              const bool escrito = f.Write(nuevo) && f.Commit();
              out = QByteArray::number(int(f.error())) + ' ' + Contenido(dir_->path()).join(u'|').toUtf8();
              // 2 means the target does not hold what the result implies (new content on success,
              // the old otherwise); 0 is saved, 1 is refused with the file intact.
              return Lee(ruta) != (escrito ? nuevo : viejo) ? 2 : escrito ? 0 : 1;
          });
    // The child reports NotPermitted when it cannot mount the small disk, and the test is then
    // skipped rather than failed.
    if (r.code == kv::testing::NotPermitted)
        QSKIP("This user may not mount a small disk");
    QCOMPARE(r.code, guardado ? 0 : 1);
    QStringList quedan = {"productos.dat", "productos.dat.backup"};
    if (!guardado)
        quedan << ocupa;
    quedan.sort();
    // On success the leftover is gone and the error is None; otherwise the person's file stays and
    // the error is DiskFull.
    QCOMPARE(r.out, QByteArray::number(int(guardado ? FileError::None : FileError::DiskFull)) + ' '
                        + quedan.join(u'|').toUtf8());
}

void TestDataFile::reasonsInSpanish()
{
    // ENOSPC and EFBIG both mean no room; ENOENT in a path means a folder is missing.
    QCOMPARE(kv::FileErrorOfErrno(ENOSPC), FileError::DiskFull);
    QCOMPARE(kv::FileErrorOfErrno(EFBIG), FileError::DiskFull);
    QCOMPARE(kv::FileErrorOfErrno(EACCES), FileError::NoPermission);
    QCOMPARE(kv::FileErrorOfErrno(ENOENT), FileError::FolderMissing);
    QCOMPARE(kv::DescribeFileError(FileError::DiskFull), QStringLiteral("el disco está lleno"));
    QCOMPARE(kv::DescribeFileError(FileError::FolderMissing), QStringLiteral("la carpeta no existe"));
    QVERIFY(kv::DescribeFileError(FileError::NoPermission).contains(QStringLiteral("permiso")));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_datafile.moc"
