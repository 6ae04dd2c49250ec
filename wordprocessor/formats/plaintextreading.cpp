#include "formats/plaintextreading.h"

#include "private/formatwriter_p.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Every paragraph ends in a separator, of a paragraph or of a frame's start
// or end, and each of them is a line break in plain text, as a line
// separator within a paragraph is; a no-break space is a space.
void appendPlain(QString &text, const QString &paragraph)
{
    const int start = text.size();
    text += paragraph;
    for (QChar *c = text.data() + start, *end = text.data() + text.size(); c != end; ++c) {
        if (*c == QChar::LineSeparator)
            *c = QLatin1Char('\n');
        else if (*c == QChar::Nbsp)
            *c = QLatin1Char(' ');
    }
}

} // namespace

// Paragraph by paragraph: a selection over many of them would be cheaper to
// copy, but placing its ends measures the lines there and may have the
// editor's layout lay out paragraphs on the way.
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
        appendPlain(m_text, block.text());
        if (!paragraphs.written(block)) {
            m_text.clear();
            m_errorString = FormatWriter::stoppedText();
            return false;
        }
    }
    return true;
}

QString PlainTextReading::text() const
{
    return m_text;
}

QString PlainTextReading::errorString() const
{
    return m_errorString;
}
