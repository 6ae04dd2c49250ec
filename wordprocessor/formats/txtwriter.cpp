#include "formats/txtwriter.h"

#include "formats/storabletext.h"
#include "private/formatwriter_p.h"
#include "private/unicodetext_p.h"

#include <QTextDocument>
#include <QTextStream>

TxtWriter::TxtWriter(const QByteArray &encoding)
    : encoding(encoding)
{
}

bool TxtWriter::write(QIODevice *device, QTextDocument *document)
{
    return writeText(device, document->toPlainText());
}

bool TxtWriter::writeText(QIODevice *device, const QString &text)
{
    QTextStream stream(device);
    UnicodeText::prepareForWriting(stream, encoding);
    // Only characters every reader takes back: a NUL makes the file binary.
    stream << StorableText::cleaned(text);
    // A device that refuses the bytes is a failed save, not a success.
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        lastError = FormatWriter::deviceErrorText(device);
        return false;
    }
    lastError.clear();
    return true;
}

QString TxtWriter::errorString() const
{
    return lastError;
}
