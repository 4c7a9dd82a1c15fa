#pragma once
// Runs part of a test in a child process under limits that make real
// failures: a file size limit (a write past it fails as on a full disk), a
// small disk of its own (a file system that fills up for real), a memory
// limit (a reader that allocates what a file claims fails), or the rights of
// an ordinary user (so that permission tests mean something when the tests
// run as root, as they do in CI).
//
// The body runs after fork() and must not use QVERIFY and friends: it
// returns a code and may hand text back through `out`; the test checks both
// in the parent.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::testing {

struct ChildLimits {
    long long fileSize = -1;          // bytes a file may grow to (RLIMIT_FSIZE)
    long long extraMemory = -1;       // bytes of private memory the child may take beyond what it has (RLIMIT_DATA)
    bool unprivileged = false;        // as root: run as user and group 65534
    QString smallDisk = {};           // a folder the child alone sees as an empty disk (a tmpfs,
    long long smallDiskSize = 0;      // of this many bytes), gone with the child; needs root
};

struct ChildResult {
    int code = -1;   // what the body returned (0 to 122); 124 when it threw,
                     // 125 when the limits could not be set, NotPermitted when
                     // the system does not let this user mount a small disk,
                     // -1 when it died
    int signal = 0;  // the signal that ended the child, if one did
    QByteArray out;  // what the body put in `out`
};

inline constexpr unsigned UnprivilegedId = 65534;
inline constexpr int NotPermitted = 123;

// Gives a folder and everything in it to the user that an unprivileged child
// runs as (nothing to do when the tests do not run as root).
inline bool HandOverToUnprivileged(const QString& folder)
{
    if (::geteuid() != 0)
        return true;
    bool ok = ::chown(QFile::encodeName(folder).constData(), UnprivilegedId, UnprivilegedId) == 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), UnprivilegedId, UnprivilegedId) == 0 && ok;
    return ok;
}

// Makes the allocator map every large block afresh and unmap it when freed.
// A test that bounds a child's memory calls it before anything large is
// allocated (in initTestCase): otherwise a large block freed earlier stays
// mapped, and the child could reuse it without touching the limit.
inline void MapLargeBlocks() { ::mallopt(M_MMAP_THRESHOLD, 64 * 1024); }

namespace detail {

// Bytes of private writable memory the process has now (what RLIMIT_DATA
// counts), from the VmData line of /proc/self/status.
inline long long DataNow()
{
    long long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char linea[256];
        while (std::fgets(linea, sizeof linea, f))
            if (std::sscanf(linea, "VmData: %lld", &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb * 1024;
}

inline bool Limita(int recurso, long long valor)
{
    const rlimit limite{rlim_t(valor), rlim_t(valor)};
    return ::setrlimit(recurso, &limite) == 0;
}

// Mounts a tmpfs of `bytes` bytes over `folder` in a mount namespace of the
// calling process's own, so that no other process sees it and it goes when
// the process ends. Returns 0, NotPermitted, or 125 on another failure.
inline int MontaDisco(const QString& folder, long long bytes)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return errno == EPERM ? NotPermitted : 125;
    // Mounts made here must not reach the namespace the child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return 125;
    const QByteArray opciones = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                opciones.constData())
        != 0)
        return errno == EPERM ? NotPermitted : 125;
    return 0;
}

} // namespace detail

inline ChildResult RunInChild(const ChildLimits& limits, const std::function<int(QByteArray& out)>& body)
{
    ChildResult result;
    int tubo[2];
    if (::pipe(tubo) != 0)
        return result;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        return result;
    }
    if (pid == 0) {
        ::close(tubo[0]);
        // A write past the size limit then fails with EFBIG instead of
        // killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const int fallo
            = limits.smallDisk.isEmpty() ? 0 : detail::MontaDisco(limits.smallDisk, limits.smallDiskSize);
        bool ok = fallo == 0;
        if (ok && limits.unprivileged && ::geteuid() == 0)
            ok = ::setgroups(0, nullptr) == 0 && ::setgid(UnprivilegedId) == 0 && ::setuid(UnprivilegedId) == 0;
        if (ok && limits.fileSize >= 0)
            ok = detail::Limita(RLIMIT_FSIZE, limits.fileSize);
#if !defined(__SANITIZE_ADDRESS__)
        // (The address sanitizer keeps memory of its own, so a memory limit
        // means nothing under it and is left out.)
        if (ok && limits.extraMemory >= 0) {
            ::malloc_trim(0);
            ok = detail::Limita(RLIMIT_DATA, detail::DataNow() + limits.extraMemory);
        }
#endif
        // Nothing may leave the child but its exit: an exception would
        // carry on with the rest of the tests in this process.
        QByteArray out;
        int code = fallo ? fallo : 125;
        if (ok) {
            try {
                code = body(out);
            } catch (...) {
                code = 124;
            }
        }
        for (qsizetype hecho = 0; hecho < out.size();) {
            const ssize_t n = ::write(tubo[1], out.constData() + hecho, size_t(out.size() - hecho));
            if (n <= 0)
                break;
            hecho += n;
        }
        ::_exit(code & 0x7f);
    }
    ::close(tubo[1]);
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) != 0;) {
        if (n > 0)
            result.out.append(bloque, n);
        else if (errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(estado))
        result.code = WEXITSTATUS(estado);
    else if (WIFSIGNALED(estado))
        result.signal = WTERMSIG(estado);
    return result;
}

} // namespace kv::testing
