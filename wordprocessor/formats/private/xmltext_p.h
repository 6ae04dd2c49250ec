#ifndef YAVO_XMLTEXT_P_H
#define YAVO_XMLTEXT_P_H

#include <QString>

// Text read from or written to the XML of a document.
class XmlText
{
public:
    // Character data read from a file as text inside one block: characters
    // that QTextCursor::insertText turns into block or frame boundaries
    // (line feeds, paragraph separators, frame markers) become spaces, as
    // XML white space is meant.
    static QString toBlockText(const QString &text);
};

#endif
