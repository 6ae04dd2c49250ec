/*
 * Tells whether two paths name one file: when stat succeeds for both, it compares their device and
 * inode numbers; when stat fails for both, it compares their cleaned absolute texts.
 */
#include "platform/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Platform {

namespace {

bool statOf(const QString &path, struct stat *status)
{
    // An empty path counts as failing without any call to stat.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), status) == 0;
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

bool sameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat one;
    struct stat other;
    const bool firstExists = statOf(first, &one);
    const bool secondExists = statOf(second, &other);
    if (firstExists && secondExists)
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    // A path that stat finds never matches one it does not, so the result is then false.
    return !firstExists && !secondExists && cleanAbsolute(first) == cleanAbsolute(second);
}

} // namespace Platform
