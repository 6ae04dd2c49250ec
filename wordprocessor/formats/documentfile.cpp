#include "formats/documentfile.h"

#include "formats/documentlimits.h"
#include "private/unicodetext_p.h"

#include <QFile>
#include <QIODevice>
#include <QLocale>
#include <QTextCodec>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first block of a file, where binary data shows itself.
constexpr qint64 ProbeSize = 4096;
constexpr qint64 ScanBlockSize = 1024 * 1024;

// Whether a NUL character anywhere in the device's text shows it to be no
// text. Decodes as the reader does; reads the device through and goes back
// to where it was.
bool holdsNul(QIODevice *device)
{
    const qint64 start = device->pos();
    QByteArray encoding;
    UnicodeTextReader reader(device, &encoding);
    bool binary = false;
    while (!reader.atEnd() && !binary)
        binary = reader.read(ScanBlockSize).contains(QChar(0));
    device->seek(start);
    return binary;
}

} // namespace

QString DocumentFile::kindRefusal(const QString &path)
{
    struct stat entry;
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return QString();
    return kindText(entry.st_mode);
}

QString DocumentFile::kindText(uint mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return tr("It is a folder, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("It is a device, not a file.");
    if (S_ISFIFO(mode))
        return tr("It is a pipe, not a file.");
    if (S_ISSOCK(mode))
        return tr("It is a socket, not a file.");
    return tr("It is not a regular file.");
}

QString DocumentFile::openRegular(QFile *file)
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
        const int cause = errno;
        refusal = openFailure(path);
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
        refusal = tr("It was replaced while it was opened.");
    }
    return refusal;
}

qint64 DocumentFile::maxSize(Content content)
{
    return DocumentLimits::MaxTextSize + MaxByteOrderMarkSize
        + (content == Html ? DocumentLimits::MaxParagraphs * DocumentLimits::HtmlBytesPerParagraph : 0);
}

QString DocumentFile::openFailure(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (QFile::decodeName(name) != path)
        return tr("Its name is not valid in the file system's encoding.");
    if (::access(name.constData(), R_OK) == 0)
        return QString();
    const int cause = errno;
    switch (cause) {
    case EACCES:
    case EPERM:
        return tr("Permission denied: you may not read it.");
    case ENOENT:
        return tr("There is no such file.");
    case ELOOP:
        return tr("Its path runs through too many levels of symbolic links.");
    case ENAMETOOLONG:
        return tr("Its name is too long.");
    case ENOTDIR:
        return tr("A part of its path is not a folder.");
    default:
        return QString::fromLocal8Bit(std::strerror(cause));
    }
}

QString DocumentFile::readRefusal(QIODevice *device)
{
    if (device->isSequential())
        return QString();
    const qint64 start = device->pos();
    char byte;
    const qint64 got = device->read(&byte, 1);
    const QString error = device->errorString();
    device->seek(start);
    if (got < 0)
        return tr("It could not be read: %1").arg(error);
    const qint64 size = device->size();
    if (got == 0 && size > start)
        return tr("It reads as empty, though its size is %1.").arg(sizeText(size));
    if (got > 0 && size == 0)
        return tr("It says it is empty, though it gives content: its size is not known.");
    return QString();
}

QString DocumentFile::textRefusal(QIODevice *device, Content content)
{
    const qint64 size = device->size();
    if (size > maxSize(content)) {
        return (content == Html ? tr("It is %1 large; an HTML file may have at most %2.")
                                : tr("It is %1 large; a text file may have at most %2."))
                .arg(sizeText(size), sizeText(maxSize(content)));
    }
    QByteArray encoding;
    QTextCodec *codec = UnicodeText::codecForReading(device, &encoding);
    if (codec->toUnicode(device->peek(ProbeSize)).contains(QChar(0)))
        return binaryText();
    // More lines than a document holds are no refusal: the reader cuts them.
    if (content == PlainText && !device->isSequential() && holdsNul(device))
        return binaryText();
    return QString();
}

QString DocumentFile::binaryText()
{
    return tr("It holds binary data, not text.");
}

QString DocumentFile::sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
