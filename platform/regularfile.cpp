/*
 * Decides whether a path may be read as a regular file, opens it, and turns stat, access and errno
 * answers into translated messages. Every function returns an empty string on success and a
 * message otherwise. open first checks the name with openFailure and kindRefusal. It then opens
 * the path without blocking, judges that descriptor's mode with kindText, and lets the QFile open
 * the same name. Finally it compares device and inode of the two to catch a swap.
 */
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

QString RegularFile::kindRefusal(const QString &path)
{
    struct stat entry;
    // stat follows symbolic links, so a link to a regular file passes. When stat fails, the empty
    // result leaves the reason to openFailure.
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return QString();
    return kindText(entry.st_mode);
}

QString RegularFile::kindText(uint mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "It is a folder, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "It is a device, not a file.");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "It is a pipe, not a file.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "It is a socket, not a file.");
    // Reached for any mode that none of the tests above matches.
    return QCoreApplication::translate("RegularFile", "It is not a regular file.");
}

QString RegularFile::open(QFile *file)
{
    const QString path = file->fileName();
    QString refusal = openFailure(path);
    if (refusal.isEmpty())
        refusal = kindRefusal(path);
    if (!refusal.isEmpty())
        return refusal;
    // Looked at once more as opened without waiting: a pipe put in the
    // file's place after the look above would block an open until some
    // program writes into it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once because openFailure calls access, which may overwrite it.
        const int cause = errno;
        refusal = openFailure(path);
        // The name looked readable again, so the saved cause of the failed open is reported
        // instead.
        return refusal.isEmpty() ? QString::fromLocal8Bit(std::strerror(cause)) : refusal;
    }
    struct stat checked;
    if (::fstat(fd, &checked) != 0)
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    else
        refusal = kindText(checked.st_mode);
    // The file is opened by its name, which the device keeps: the one just
    // looked at, unless it was replaced in between.
    if (refusal.isEmpty() && !file->open(QIODevice::ReadOnly))
        refusal = file->errorString();
    ::close(fd);
    struct stat opened;
    if (refusal.isEmpty()
        && (::fstat(file->handle(), &opened) != 0 || opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino)) {
        file->close();
        refusal = QCoreApplication::translate("RegularFile", "It was replaced while it was opened.");
    }
    return refusal;
}

QString RegularFile::openFailure(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A name that does not survive encoding and decoding unchanged would make stat and open look
    // at another path.
    if (QFile::decodeName(name) != path)
        return QCoreApplication::translate("RegularFile", "Its name is not valid in the file system's encoding.");
    if (::access(name.constData(), R_OK) == 0)
        return QString();
    const int cause = errno;
    switch (cause) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("RegularFile", "Permission denied: you may not read it.");
    case ENOENT:
        return QCoreApplication::translate("RegularFile", "There is no such file.");
    case ELOOP:
        return QCoreApplication::translate("RegularFile", "Its path runs through too many levels of symbolic links.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("RegularFile", "Its name is too long.");
    case ENOTDIR:
        return QCoreApplication::translate("RegularFile", "A part of its path is not a folder.");
    default:
        return QString::fromLocal8Bit(std::strerror(cause));
    }
}

QString RegularFile::sizeText(qint64 bytes)
{
    // Precision 1 in traditional format counts in powers of 1024, so 1572864 bytes gives "1.5 MB".
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace Platform
