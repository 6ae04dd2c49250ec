#include "private/htmlparagraphwatch_p.h"

#include "formats/documentlimits.h"
#include "private/htmltags_p.h"

namespace {

// A tag is looked at once this much of it has been read: the names of the
// block elements are shorter.
constexpr int LongestName = 16;

} // namespace

bool HtmlParagraphWatch::sawLongStretch(const QString &html)
{
    const int n = html.size();
    const auto endStretch = [this](int at) {
        if (at - m_stretchStart > DocumentLimits::MaxParagraphLength)
            m_long = true;
        m_stretchStart = at;
    };
    while (m_position < n) {
        // A tag's attributes hold no tags, as the markup is scanned: what
        // looks like one in a quoted value, or after a tag with no name,
        // ends no stretch.
        if (m_inTag) {
            int i = m_position;
            while (i < n && !m_tag.endsAt(html.at(i)))
                ++i;
            m_position = qMin(n, i + 1);
            m_inTag = i == n;
            continue;
        }
        if (!m_closer.isEmpty()) {
            const int close = html.indexOf(m_closer, m_position, Qt::CaseInsensitive);
            if (close < 0) {
                m_position = qMax(m_position, n - m_closer.size() + 1);
                break;
            }
            m_position = close + m_closer.size();
            m_closer.clear();
            continue;
        }
        const int open = html.indexOf(QLatin1Char('<'), m_position);
        if (open < 0) {
            m_position = n;
            break;
        }
        if (n - open < LongestName) {
            m_position = open;
            break;
        }
        if (html.midRef(open + 1, 3) == QLatin1String("!--")) {
            m_closer = QStringLiteral("-->");
            m_position = open + 4;
            continue;
        }
        const HtmlTags::TagName tag = HtmlTags::tagName(html, open);
        const bool closing = tag.closing;
        // A name that may go on past what has been read is taken for no
        // block's: the stretch goes on, which at worst makes a look sooner.
        const QString name = tag.end < n ? HtmlTags::lowerName(html, tag) : QString();
        if (HtmlTags::isBlockElement(name) || (!closing && name == QLatin1String("body")))
            endStretch(open);
        else if (!closing && (name == QLatin1String("script") || name == QLatin1String("style")))
            m_closer = QLatin1String("</") + name;
        m_inTag = true;
        m_tag = HtmlTags::TagEnd();
        m_position = qMax(tag.end, open + 1);
    }
    if (n - m_stretchStart > DocumentLimits::MaxParagraphLength)
        m_long = true;
    const bool seen = m_long;
    m_long = false;
    return seen;
}
