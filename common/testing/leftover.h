#pragma once
// Files as a save killed in an earlier run of the program left them: last
// written a day ago. Header only, for every test.

#include <QDateTime>
#include <QFile>
#include <QString>

namespace kv::testing {

// Gives the file at `path` the modification time of a day ago.
inline bool FromAnEarlierRun(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite)
        && f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

} // namespace kv::testing
