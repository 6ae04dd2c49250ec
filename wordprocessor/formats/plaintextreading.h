#ifndef YAVO_PLAINTEXTREADING_H
#define YAVO_PLAINTEXTREADING_H

#include "formats/paragraphpacer.h"

#include <QString>

class QTextDocument;

// Reads a document's plain text, the very text QTextDocument::toPlainText()
// gives, a paragraph at a time, so that the pacer can give the window
// turns while a large document is read.
class PlainTextReading
{
public:
    // False when the pacer stopped the reading; the text is then empty.
    bool read(QTextDocument *document, const ParagraphPacer &pacer);
    // Appends a paragraph's text as plain text has it.
    static void appendParagraph(QString &text, QStringView paragraph);
    QString text() const;
    // Why the last reading stopped; empty after one that was done.
    QString errorString() const;

private:
    QString m_text;
    QString m_errorString;
};

#endif
