#include "formats/html_writer.h"

#include "formats/txtwriter.h"

#include <QTextDocument>

html_writer::html_writer(const QByteArray &encoding)
    : encoding(encoding)
{
}

bool html_writer::write(QIODevice *device, QTextDocument *document)
{
    TxtWriter text(encoding);
    const bool written = text.writeText(device, document->toHtml(QByteArray()));
    lastError = text.errorString();
    return written;
}

QString html_writer::errorString() const
{
    return lastError;
}
