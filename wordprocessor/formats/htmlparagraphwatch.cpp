/*
 * Reports whether the markup holds a stretch longer than DocumentLimits::MaxParagraphLength
 * between one block element's tag (or the body's start tag) and the next. The read position, the
 * scanner and the stretch's start carry over between calls, so each call reads on where the last
 * one stopped: the markup passed must begin with all that was passed before.
 */
#include "private/htmlparagraphwatch_p.h"

#include "formats/documentlimits.h"
#include "private/htmltags_p.h"

bool HtmlParagraphWatch::sawLongStretch(const QString &html)
{
    const int n = html.size();
    const auto endStretch = [this](int at) {
        if (at - m_stretchStart > DocumentLimits::MaxParagraphLength)
            m_long = true;
        m_stretchStart = at;
    };
    while (m_position < n) {
        if (m_scanner.inText()) {
            const int open = html.indexOf(QLatin1Char('<'), m_position);
            if (open < 0) {
                m_position = n;
                break;
            }
            m_position = open;
            m_markupStart = open;
        }
        // A block's tag ends the stretch once its name has been read.
        const bool named = m_scanner.nameRead();
        m_scanner.take(html.at(m_position++));
        // Only the character that completes a tag's name gets past here, so each tag is judged
        // once.
        if (named || !m_scanner.nameRead())
            continue;
        const QString name = m_scanner.name();
        const bool closing = m_scanner.kind() == HtmlScanner::EndTag;
        if (HtmlTags::isBlockElement(name) || (!closing && name == QLatin1String("body")))
            endStretch(m_markupStart);
    }
    // The stretch still open at the end is measured too, but its start is kept, so a later call
    // goes on measuring it; the flag is cleared so that each call reports for itself.
    if (n - m_stretchStart > DocumentLimits::MaxParagraphLength)
        m_long = true;
    const bool seen = m_long;
    m_long = false;
    return seen;
}
