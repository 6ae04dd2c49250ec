#ifndef YAVO_TXTREADER_H
#define YAVO_TXTREADER_H

#include "formats/formatreader.h"

// Reads a plain-text file: the byte-order mark chooses the codec; without
// one the text is UTF-8 when all of it is, else Windows-1252, and
// `encoding` names it then (UnicodeTextReader). What is no character
// becomes U+FFFD. Fails on a file beyond the
// text budget (DocumentFile) or with binary content; a file of more lines
// than a document holds is read up to the last line it holds, and the error
// says it was cut.
class TxtReader : public FormatReader
{
public:
    TxtReader();

    int type() const override;
    void readData(QIODevice *device) override;
};

#endif
