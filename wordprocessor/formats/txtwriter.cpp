#include "formats/txtwriter.h"

#include "formats/storabletext.h"
#include "private/formatwriter_p.h"
#include "private/unicodetext_p.h"

#include <QTextDocument>
#include <QTextStream>

#include <algorithm>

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
    const QString storable = StorableText::cleaned(text);
    // A slice at a time: given the whole text, the stream would copy it and
    // encode the copy at once, which costs more than the text itself. A
    // slice never ends between the halves of a surrogate pair.
    constexpr int sliceSize = 1 << 16;
    for (int start = 0; start < storable.size() && stream.status() == QTextStream::Ok;) {
        int end = std::min(storable.size(), start + sliceSize);
        if (end < storable.size() && storable.at(end - 1).isHighSurrogate())
            ++end;
        stream << QStringRef(&storable, start, end - start);
        start = end;
    }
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
