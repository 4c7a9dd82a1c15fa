#pragma once
// Reading a data file whole, and writing one so that it ends up complete or
// not written at all.
//
// The word-problem banks and the product catalogue are small files that
// teachers edit and copy between machines. Reading takes memory in step with
// what a file holds and refuses a file above the caller's limit before
// reading it. Writing goes to a temporary file beside the target, which is
// flushed and synced to disk before it replaces the target in one rename, so
// a full disk, a missing folder or a program killed half-way never leaves a
// truncated file behind. Failures are told in Spanish, as the teacher's
// message boxes show them.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace kv {

// Why a file could not be read or written.
enum class FileError {
    None,
    DiskFull,      // no space left, quota exceeded or the file size limit reached
    NoPermission,  // permission denied
    ReadOnlyDisk,  // the disk or folder cannot be written at all
    FolderMissing, // a folder of the path does not exist or is not a folder
    IsFolder,      // a folder stands where the file should be
    TooLarge,      // the file is larger than the caller accepts
    Device,        // the disk reported an input/output error
    Other,
};

FileError FileErrorOfErrno(int errnum);

// The reason as a Spanish phrase that completes a sentence such as
// "No se ha podido guardar el archivo «...»: ", e.g. "el disco está lleno".
QString DescribeFileError(FileError error);

// A path as it is shown to a teacher.
QString DisplayPath(const QString& path);

struct FileContent {
    bool exists = true;  // false: there is no file (nor anything else) at the path
    FileError error = FileError::None;
    QByteArray bytes;    // the file; on a read error, what was read before it

    bool Complete() const { return exists && error == FileError::None; }
};

// Reads a whole file of at most `maxBytes` bytes. A larger file gives
// TooLarge without being read; otherwise the memory taken follows what the
// file holds, whatever `maxBytes` is.
FileContent ReadWholeFile(const QString& path, qint64 maxBytes);

// The same reading over any source: `read` puts up to `size` bytes at
// `buffer` and returns how many, 0 at the end, or -1 with errno set.
// `sizeHint` is what the source is expected to hold (memory is reserved for
// it when it is within `maxBytes`).
FileContent ReadWhole(const std::function<qint64(char* buffer, qint64 size)>& read, qint64 sizeHint,
                      qint64 maxBytes);

// The new content of a file, written beside it as "<name>.~kvXXXXXX" (six
// letters and digits after the marker "~kv", which no one types in a name)
// and renamed over it only by Commit. Until Commit, and after any failure,
// the file keeps its old content; an uncommitted temporary file is removed
// when the object goes. A new file gets the permissions of the file it
// replaces (or the usual ones for a new file).
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Removes what earlier saves of the path left (so that the new copy has
    // their room), then creates the temporary file, writes `content`, syncs
    // it to disk and closes it. On failure the temporary file is removed.
    bool Write(QByteArrayView content);
    // Renames the written temporary file over the path, then removes
    // temporary files of this path left by saves that never ended.
    bool Commit() { return CommitAs(path_); }
    // The same, over another file of the same folder.
    bool CommitAs(const QString& path);
    // Removes the temporary file.
    void Discard();
    // Leaves the temporary file on disk when the object goes (it holds
    // something that could not be put anywhere else).
    void Keep() { temporary_.clear(); }

    const QString& path() const { return path_; }
    const QString& temporaryPath() const { return temporary_; }
    FileError error() const { return error_; }

private:
    bool Fail(int errnum);

    QString path_;
    QString temporary_;
    FileError error_ = FileError::None;
};

// Removes the temporary files beside `path` that a save killed before its
// rename left behind: those named "<name>.~kvXXXXXX" and last written
// before this process started (a newer one may belong to a save still
// running, in this program or another). Every other name, such as a copy a
// person keeps ("productos.dat.BACKUP", "productos.dat.copia1"), is left
// alone.
void RemoveLeftoverTemporaries(const QString& path);

} // namespace kv
