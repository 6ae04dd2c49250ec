/*
 * Helpers the format writers share: XML written through the caller's stream writer into a byte
 * array, a check that those bytes parse again, a loop that writes a whole buffer to a device, and
 * the translated reasons a write failed. buildXml() runs writtenXml() and then readsAgain(), so an
 * empty result stands both for a writer error and for XML the readers would refuse.
 */
#include "private/formatwriter_p.h"

#include "formats/storabletext.h"
#include "platform/filesync.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace FormatWriter {

QByteArray buildXml(QXmlStreamWriter &xml, const std::function<void()> &write)
{
    // An empty array fails readsAgain(), so a writer error and unreadable XML both come out empty.
    const QByteArray bytes = writtenXml(xml, write);
    return readsAgain(bytes) ? bytes : QByteArray();
}

QByteArray writtenXml(QXmlStreamWriter &xml, const std::function<void()> &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    xml.setDevice(&buffer);
    xml.setCodec("UTF-8");
    write();
    // Detaching the device keeps the writer from pointing at the local buffer once this function
    // returns.
    xml.setDevice(nullptr);
    return xml.hasError() ? QByteArray() : bytes;
}

// The readers parse what the writers write: a part their parser would
// refuse loses the whole document on the next open, so it is no part.
bool readsAgain(const QByteArray &xml)
{
    // Empty input is refused before parsing, so a failed writtenXml() never counts as readable.
    return !xml.isEmpty() && StorableText::xmlFault(xml).isEmpty();
}

bool writeAll(QIODevice *device, const QByteArray &bytes)
{
    qint64 written = 0;
    // A device may take fewer bytes than offered; the loop goes on from where it stopped, e.g. 10
    // bytes taken as 6 and then 4. A write that takes nothing or returns -1 ends it with false.
    while (written < bytes.size()) {
        const qint64 n = device->write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

QString notWritableText()
{
    return QCoreApplication::translate("FormatWriter", "The file is not open for writing.");
}

QString deviceErrorText(QIODevice *device)
{
    // %1 takes the platform's text for the device's failure.
    return QCoreApplication::translate("FormatWriter", "The file could not be written: %1")
            .arg(Platform::writeErrorText(device));
}

QString xmlErrorText()
{
    return QCoreApplication::translate("FormatWriter", "The document could not be written as XML that reads again.");
}

QString stoppedText()
{
    return QCoreApplication::translate("FormatWriter", "The document was closed or changed while it was written.");
}

} // namespace FormatWriter
