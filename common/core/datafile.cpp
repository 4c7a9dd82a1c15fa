/*
 * Reads a file whole into memory within a caller's size limit, and replaces a file in one step
 * through a temporary file beside it. Reading goes through ReadWhole in fixed blocks, so memory
 * grows with what arrives and never with the limit. AtomicFile::Write creates the temporary file,
 * writes it, syncs it and closes it; Commit or CommitAs then renames it over the target and syncs
 * the folder, while Discard or the destructor unlinks it. Every failure becomes an errno, then a
 * FileError, then a Spanish phrase. Temporary files that a killed save left are removed before
 * each write and after each commit.
 */
#include "common/core/datafile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kv {

namespace {

// Each read asks for at most this much, so a small file never costs a buffer sized by maxBytes.
constexpr qint64 Bloque = 64 * 1024;

// The path in the local 8-bit encoding that the POSIX calls take.
QByteArray Nativa(const QString& path) { return QFile::encodeName(path); }

// When this process started (when the library was loaded): a temporary file
// written before that belongs to a save that can no longer be running here.
// One written since may be another save's, still under way.
const QDateTime InicioDelProceso = QDateTime::currentDateTimeUtc();

// What follows "<name>." in the name of a temporary file: the marker, then
// the six characters mkstemp fills in.
constexpr char MarcaTemporal[] = "~kv";
// Matches the six X's that end the mkstemp template.
constexpr qsizetype LetrasAlAzar = 6;

// Whether what follows "<name>." names a temporary file of a save: the
// marker and the six letters and digits mkstemp fills in. Any other name is
// a person's (a copy called "BACKUP" or "copia1") and is never removed.
bool EsSufijoTemporal(QStringView sufijo)
{
    const QLatin1StringView marca(MarcaTemporal);
    if (!sufijo.startsWith(marca))
        return false;
    const QStringView letras = sufijo.sliced(marca.size());
    // Only ASCII letters and digits, exactly six of them: "~kvAb12cD" passes, while "~kvAb12c" and
    // "~kvAb12c-" do not.
    return letras.size() == LetrasAlAzar && std::all_of(letras.begin(), letras.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
           });
}

// Makes a rename durable: the folder entry is synced too. Failing is
// harmless (some file systems cannot sync a folder).
void SincronizaCarpeta(const QString& path)
{
    // O_DIRECTORY makes the open fail unless the parent is a folder, and then nothing is synced.
    const int fd = ::open(Nativa(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Gives an existing regular file's permission bits, setuid, setgid and sticky included. Otherwise
// it gives 0666 less the umask, so a umask of 022 gives 0644. The umask can only be read by
// setting it, so it is set to 0 and restored at once.
mode_t PermisosNuevos(const QString& path)
{
    struct stat st {};
    if (::stat(Nativa(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

} // namespace

// EFBIG (the per-file size limit) counts as a full disk, and an errno of 0 is None.
FileError FileErrorOfErrno(int errnum)
{
    switch (errnum) {
    case 0:
        return FileError::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    case EACCES:
    case EPERM:
        return FileError::NoPermission;
    case EROFS:
        return FileError::ReadOnlyDisk;
    case ENOENT:
    case ENOTDIR:
        return FileError::FolderMissing;
    case EISDIR:
        return FileError::IsFolder;
    case EIO:
        return FileError::Device;
    default:
        return FileError::Other;
    }
}

QString DescribeFileError(FileError error)
{
    switch (error) {
    case FileError::None:
        return {};
    case FileError::DiskFull:
        return QStringLiteral("el disco está lleno");
    case FileError::NoPermission:
        return QStringLiteral("no tiene permiso para usar el archivo o su carpeta");
    case FileError::ReadOnlyDisk:
        return QStringLiteral("el disco está protegido contra escritura");
    case FileError::FolderMissing:
        return QStringLiteral("la carpeta no existe");
    case FileError::IsFolder:
        return QStringLiteral("hay una carpeta con ese nombre");
    case FileError::TooLarge:
        return QStringLiteral("el archivo es demasiado grande");
    case FileError::Device:
        return QStringLiteral("el disco ha dado un error de lectura o escritura");
    case FileError::Other:
        return QStringLiteral("el sistema no lo ha permitido");
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

QString DisplayPath(const QString& path) { return QDir::toNativeSeparators(path); }

FileContent ReadWhole(const std::function<qint64(char*, qint64)>& read, qint64 sizeHint, qint64 maxBytes)
{
    FileContent contenido;
    // The hint is checked before any read: a regular file larger than the limit costs no reading
    // at all.
    if (sizeHint > maxBytes) {
        contenido.error = FileError::TooLarge;
        return contenido;
    }
    contenido.bytes.reserve(std::max<qint64>(sizeHint, 0));
    QByteArray bloque(Bloque, Qt::Uninitialized);
    for (;;) {
        // One byte more than the limit tells a file that grew past it.
        const qint64 pedido = std::min(Bloque, maxBytes + 1 - contenido.bytes.size());
        qint64 leidos = 0;
        do {
            // Cleared so that a source that returns -1 without setting errno is told as Other and
            // not as None.
            errno = 0;
            leidos = read(bloque.data(), pedido);
        } while (leidos < 0 && errno == EINTR);
        if (leidos < 0) {
            contenido.error = errno ? FileErrorOfErrno(errno) : FileError::Other;
            return contenido;
        }
        if (leidos == 0)
            return contenido;
        contenido.bytes.append(bloque.constData(), qsizetype(leidos));
        if (contenido.bytes.size() > maxBytes) {
            contenido.error = FileError::TooLarge;
            contenido.bytes = QByteArray();
            return contenido;
        }
    }
}

FileContent ReadWholeFile(const QString& path, qint64 maxBytes)
{
    FileContent contenido;
    const int fd = ::open(Nativa(path).constData(), O_RDONLY | O_CLOEXEC);
    // A dangling symbolic link also gives ENOENT, but lstat finds it, so it counts as existing
    // with FolderMissing. When truly nothing is there the result is exists false with no error,
    // which is still not Complete.
    if (fd < 0) {
        const int e = errno;
        struct stat st {};
        contenido.exists = (e != ENOENT && e != ENOTDIR) || ::lstat(Nativa(path).constData(), &st) == 0;
        contenido.error = contenido.exists ? FileErrorOfErrno(e) : FileError::None;
        return contenido;
    }
    struct stat st {};
    // fstat on the open descriptor checks the very object being read, not whatever the path names
    // later.
    if (::fstat(fd, &st) != 0) {
        contenido.error = FileErrorOfErrno(errno);
    } else if (S_ISDIR(st.st_mode)) {
        contenido.error = FileError::IsFolder;
    } else {
        contenido = ReadWhole([fd](char* buffer, qint64 size) { return qint64(::read(fd, buffer, size_t(size))); },
                              S_ISREG(st.st_mode) ? qint64(st.st_size) : 0, maxBytes);
    }
    ::close(fd);
    return contenido;
}

AtomicFile::AtomicFile(QString path) : path_(std::move(path)) {}

// Unlinks an uncommitted temporary file unless Keep has cleared the path.
AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int errnum)
{
    // An errno of 0 still reports Other, so a failure never reads as None.
    error_ = errnum ? FileErrorOfErrno(errnum) : FileError::Other;
    return false;
}

bool AtomicFile::Write(QByteArrayView content)
{
    // A second Write would otherwise leave the first one's temporary file behind.
    Discard();
    error_ = FileError::None;
    // On a nearly full disk a leftover of an earlier save may hold the room
    // this copy needs.
    RemoveLeftoverTemporaries(path_);
    // mkstemp replaces the X's and creates the file exclusively, so two saves never share a
    // temporary file.
    QByteArray plantilla = Nativa(path_) + '.' + MarcaTemporal + QByteArray(LetrasAlAzar, 'X');
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0)
        return Fail(errno);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // Recorded at once so that every later failure's Discard removes the file.
    temporary_ = QFile::decodeName(plantilla);

    int e = 0;
    if (::fchmod(fd, PermisosNuevos(path_)) != 0)
        e = errno;
    const char* datos = content.data();
    qsizetype quedan = content.size();
    // Partial writes advance the pointer; EINTR loops again with e still 0. A write of 0 bytes is
    // taken as a full disk so the loop cannot spin forever.
    while (e == 0 && quedan > 0) {
        const ssize_t n = ::write(fd, datos, size_t(quedan));
        if (n < 0) {
            if (errno != EINTR)
                e = errno;
            continue;
        }
        if (n == 0) {
            e = ENOSPC;
            break;
        }
        datos += n;
        quedan -= n;
    }
    // The data reaches the disk before any rename can point the name at it.
    if (e == 0 && ::fsync(fd) != 0)
        e = errno;
    // Keeps the first cause when a close also fails after an earlier error.
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e != 0) {
        Discard();
        return Fail(e);
    }
    return true;
}

bool AtomicFile::CommitAs(const QString& path)
{
    // A Commit without a written temporary file (never written, failed, discarded, kept or already
    // committed) fails with ENOENT's mapping.
    if (temporary_.isEmpty())
        return Fail(ENOENT);
    // On failure temporary_ stays set, so Discard or the destructor still removes the file, or
    // Keep can save it.
    if (std::rename(Nativa(temporary_).constData(), Nativa(path).constData()) != 0)
        return Fail(errno);
    // Cleared before anything else so that the destructor can never unlink the committed file.
    temporary_.clear();
    SincronizaCarpeta(path);
    RemoveLeftoverTemporaries(path);
    return true;
}

void AtomicFile::Discard()
{
    // Repeated calls do nothing, and an unlink failure is ignored.
    if (temporary_.isEmpty())
        return;
    ::unlink(Nativa(temporary_).constData());
    temporary_.clear();
}

void RemoveLeftoverTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QString prefijo = info.fileName() + u'.';
    const QDir carpeta = info.absoluteDir();
    const QString azar(LetrasAlAzar, u'?');
    // The '?' wildcard matches any character, so the names are checked again below. NoSymLinks
    // keeps a link named like a temporary file from being removed.
    const QStringList nombres = carpeta.entryList({prefijo + QLatin1StringView(MarcaTemporal) + azar},
                                                  QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nombre : nombres) {
        const QString ruta = carpeta.filePath(nombre);
        // Only names older than the process start go, since a newer one may be a save still
        // running.
        if (nombre.startsWith(prefijo) && EsSufijoTemporal(QStringView(nombre).sliced(prefijo.size()))
            && QFileInfo(ruta).lastModified().toUTC() < InicioDelProceso)
            QFile::remove(ruta);
    }
}

} // namespace kv
