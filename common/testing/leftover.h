#pragma once
// Files as a save killed in an earlier run of the program left them: last
// written a day ago. Header only, for every test.

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

namespace kv::testing {

// Gives the file at `path` the modification time of a day ago.
inline bool FromAnEarlierRun(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite)
        && f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

// What people name the copies they keep beside a data file, after
// "<file>.": a save never removes any of them.
inline QStringList PeoplesCopyNames()
{
    return {QStringLiteral("copia1"),  QStringLiteral("BACKUP"),  QStringLiteral("Backup"),
            QStringLiteral("enero2"),  QStringLiteral("2024ab"),  QStringLiteral("123456"),
            QStringLiteral("backup"),  QStringLiteral("copia-1"), QStringLiteral("BACKUP1"),
            QStringLiteral("~kvnotes")};
}

} // namespace kv::testing
