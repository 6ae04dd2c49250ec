#ifndef YAVO_OFFICEROUNDTRIP_H
#define YAVO_OFFICEROUNDTRIP_H

// What the DOCX and ODT fuzz targets check of every input: reading it neither
// crashes nor hangs, and what was read, written with the writer of the same
// format and read again, gives the same text.

#include "fuzzsupport.h"

#include "formats/resourcedocument.h"

#include <QDebug>

#include <cstdlib>

// A writer that writes no pictures gives their object characters back as
// nothing.
enum class Pictures { Written, Dropped };

template<typename Reader, typename Writer>
void readWriteAndReadBack(QByteArray input, Writer &writer, Pictures pictures = Pictures::Written)
{
    // As the word processor reads a file: a picture it cannot read shows as
    // a picture all the same, and is written so.
    ResourceDocument document;
    Reader reader;
    readInto(reader, document, input);

    QByteArray written;
    {
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        if (!writer.write(&out, &document))
            std::abort();
    }

    ResourceDocument copy;
    Reader again;
    readInto(again, copy, written);
    QString expected = document.toPlainText();
    if (pictures == Pictures::Dropped)
        expected.remove(QChar(QChar::ObjectReplacementCharacter));
    if (!again.errorText.isEmpty() || copy.toPlainText() != expected) {
        qWarning() << "read:" << document.toPlainText() << "\nread back:" << copy.toPlainText() << again.errorText;
        std::abort();
    }
}

#endif
