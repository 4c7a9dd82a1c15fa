#pragma once
// A private scratch folder for the targets that go through real files,
// removed when the run ends.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvfuzz {

inline const QString& Folder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kvfuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

inline QString PathOf(const QString& name) { return QDir(Folder()).filePath(name); }

inline void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(PathOf(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray ReadFile(const QString& name)
{
    QFile f(PathOf(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace kvfuzz
