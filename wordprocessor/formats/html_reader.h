#ifndef YAVO_HTML_READER_H
#define YAVO_HTML_READER_H

#include "formats/formatreader.h"

// Reads an HTML file: the byte-order mark chooses the codec; without one
// the text is UTF-8 when all of it is, else Windows-1252, and `encoding`
// names it then (UnicodeTextReader). Fails on a file beyond the text budget (DocumentFile), with
// binary content anywhere, or with markup that HtmlMarkup refuses; inserts
// what it reads in pieces, running the event loop between them.
class html_reader : public FormatReader
{
public:
    html_reader();

    int type() const override;
    void readData(QIODevice *device) override;

    // The most characters of markup held at once by the last read.
    qint64 markupHeld() const { return m_markupHeld; }

private:
    qint64 m_markupHeld = 0;
};

#endif
