#include "formats/documentfile.h"

#include "formats/documentlimits.h"
#include "private/unicodetext_p.h"

#include "platform/regularfile.h"

#include <QIODevice>
#include <QTextCodec>

#include <cstring>

namespace {

// The first block of a file, where binary data shows itself.
constexpr qint64 ProbeSize = 4096;
constexpr qint64 ScanBlockSize = 1024 * 1024;

// Whether a NUL character anywhere in the device's text shows it to be no
// text. Decodes as the reader does where a byte-order mark gives the codec;
// without one a NUL character is a NUL byte, in UTF-8 and in Windows-1252
// alike. Reads the device through and goes back to where it was.
bool holdsNul(QIODevice *device)
{
    const qint64 start = device->pos();
    QByteArray encoding;
    bool binary = false;
    if (UnicodeText::codecOfMark(device, &encoding)) {
        UnicodeTextReader reader(device, &encoding);
        while (!reader.atEnd() && !binary)
            binary = reader.read(ScanBlockSize).contains(QChar(0));
    } else {
        QByteArray bytes;
        while (!binary && !(bytes = device->read(ScanBlockSize)).isEmpty())
            binary = bytes.contains('\0');
    }
    device->seek(start);
    return binary;
}

} // namespace

qint64 DocumentFile::maxSize(Content content)
{
    return DocumentLimits::MaxTextSize + MaxByteOrderMarkSize
        + (content == Html ? DocumentLimits::MaxParagraphs * DocumentLimits::HtmlBytesPerParagraph : 0);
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
        return tr("It reads as empty, though its size is %1.").arg(Platform::RegularFile::sizeText(size));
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
                .arg(Platform::RegularFile::sizeText(size), Platform::RegularFile::sizeText(maxSize(content)));
    }
    QByteArray encoding;
    const QByteArray probe = device->peek(ProbeSize);
    QTextCodec *codec = UnicodeText::codecOfMark(device, &encoding);
    if (codec ? codec->toUnicode(probe).contains(QChar(0)) : probe.contains('\0'))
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
