#include "private/htmlparagraphwatch_p.h"

#include "formats/documentcapacity.h"
#include "private/htmltags_p.h"

namespace {

// A tag is looked at once this much of it has been read: the names of the
// block elements are shorter.
constexpr int LongestName = 16;

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':');
}

} // namespace

bool HtmlParagraphWatch::sawLongStretch(const QString &html)
{
    const int n = html.size();
    const auto endStretch = [this](int at) {
        if (at - m_stretchStart > DocumentCapacity::MaxParagraphLength)
            m_long = true;
        m_stretchStart = at;
    };
    while (m_position < n) {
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
        const bool closing = html.at(open + 1) == QLatin1Char('/');
        const int nameStart = open + (closing ? 2 : 1);
        int nameEnd = nameStart;
        while (nameEnd < n && isNameCharacter(html.at(nameEnd)))
            ++nameEnd;
        const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
        if (HtmlTags::isBlockElement(name) || (!closing && name == QLatin1String("body")))
            endStretch(open);
        else if (!closing && (name == QLatin1String("script") || name == QLatin1String("style")))
            m_closer = QLatin1String("</") + name;
        m_position = qMax(nameEnd, open + 1);
    }
    if (n - m_stretchStart > DocumentCapacity::MaxParagraphLength)
        m_long = true;
    const bool seen = m_long;
    m_long = false;
    return seen;
}
