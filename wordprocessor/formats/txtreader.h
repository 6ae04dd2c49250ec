#ifndef YAVO_TXTREADER_H
#define YAVO_TXTREADER_H

#include "formats/formatreader.h"

class QTextCodec;

// Reads a plain-text file: the byte-order mark chooses the codec, UTF-8 (or
// the codec set for text without a mark) otherwise; what is no character
// becomes U+FFFD. Fails on a file beyond the text budget (DocumentFile) or
// with binary content; a file of more lines than a document holds is read
// up to the last line it holds, and the error says it was cut.
class TxtReader : public FormatReader
{
public:
    TxtReader();

    int type() const override;
    void readData(QIODevice *device) override;

    // The codec of a text without a byte-order mark, when it is not UTF-8
    // (a text a Windows editor saved in the Western code page). The
    // encoding the reader reports stays the one of no mark.
    void setUnmarkedCodec(QTextCodec *codec);

private:
    QTextCodec *unmarkedCodec = nullptr;
};

#endif
