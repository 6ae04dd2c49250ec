#include "formats/plaintextreading.h"

#include "private/formatwriter_p.h"

#include <QTextBlock>
#include <QTextDocument>

// Paragraph by paragraph: a selection over many of them would be cheaper to
// copy, but placing its ends measures the lines there and may have the
// editor's layout lay out paragraphs on the way. Every paragraph ends in a
// separator, of a paragraph or of a frame's start or end, and each of them
// is a line break in plain text.
bool PlainTextReading::read(QTextDocument *document, const ParagraphPacer &pacer)
{
    m_text.clear();
    m_errorString.clear();
    ParagraphPacer paragraphs = pacer;
    m_text.reserve(document->characterCount());
    bool first = true;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!first)
            m_text += QLatin1Char('\n');
        first = false;
        appendParagraph(m_text, block.text());
        if (!paragraphs.written(block)) {
            m_text.clear();
            m_errorString = FormatWriter::stoppedText();
            return false;
        }
    }
    return true;
}

// A line separator within a paragraph is a line break in plain text, and a
// no-break space is a space.
void PlainTextReading::appendParagraph(QString &text, QStringView paragraph)
{
    const int start = text.size();
    text.append(paragraph.data(), int(paragraph.size()));
    for (QChar *c = text.data() + start, *end = text.data() + text.size(); c != end; ++c) {
        if (*c == QChar::LineSeparator)
            *c = QLatin1Char('\n');
        else if (*c == QChar::Nbsp)
            *c = QLatin1Char(' ');
    }
}

QString PlainTextReading::text() const
{
    return m_text;
}

QString PlainTextReading::errorString() const
{
    return m_errorString;
}
