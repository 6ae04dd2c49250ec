#include "private/documentlimits_p.h"

#include <QCoreApplication>

#include <cstring>

namespace DocumentLimits {

namespace {

bool isNameEnd(char c)
{
    return c == ' ' || c == '/' || c == '>' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

QString tooLargeText()
{
    return QCoreApplication::translate("DocumentLimits", "The document is too large to open.");
}

QString tooDeepText()
{
    return QCoreApplication::translate("DocumentLimits", "The document is nested too deeply.");
}

Budget::Budget(qint64 fileSize)
    : m_inflatedSize(BaseInflatedSize + InflatedSizePerByte * qMax<qint64>(fileSize, 0))
    // Paragraphs do not grow with the file: a document of more would not
    // open again once saved as text.
    , m_paragraphs(MaxParagraphs)
    , m_characters(BaseCharacters + CharactersPerByte * qMax<qint64>(fileSize, 0))
{
}

bool Budget::allowsInflatedSize(qint64 bytes) const
{
    return bytes <= m_inflatedSize;
}

bool Budget::takeParagraphs(qint64 count)
{
    if (count > m_paragraphs)
        return false;
    m_paragraphs -= count;
    return true;
}

bool Budget::takeCharacters(qint64 count)
{
    if (count > m_characters)
        return false;
    m_characters -= count;
    return true;
}

ElementCounter::ElementCounter(const char *localName)
    : m_name(localName)
    , m_nameLength(int(std::strlen(localName)))
{
}

void ElementCounter::add(const char *data, qint64 size)
{
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        if (!m_inName) {
            p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            if (!p)
                return;
        }
        const char c = *p++;
        // The element's name runs to the first white space, slash or '>';
        // its local name follows the last colon. A '<' starts a name anew.
        if (c == '<') {
            m_inName = true;
            m_nameSeen = 0;
            m_matches = true;
        } else if (isNameEnd(c)) {
            if (m_matches && m_nameSeen == m_nameLength)
                ++m_count;
            m_inName = false;
        } else if (c == ':') {
            m_nameSeen = 0;
            m_matches = true;
        } else if (m_matches && m_nameSeen < m_nameLength && c == m_name[m_nameSeen]) {
            ++m_nameSeen;
        } else {
            m_matches = false;
        }
    }
}

qint64 countElements(const QByteArray &xml, const char *localName)
{
    ElementCounter counter(localName);
    counter.add(xml.constData(), xml.size());
    return counter.count();
}

NestingGauge::NestingGauge(int limit)
    : m_limit(limit)
{
}

void NestingGauge::add(const char *data, qint64 size)
{
    const char *p = data;
    const char *const end = data + size;
    while (p < end && !m_exceeded) {
        if (m_state == Text) {
            p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            if (!p)
                return;
            ++p;
            m_state = Opened;
            m_last = '<';
            continue;
        }
        const char c = *p++;
        switch (m_state) {
        case Text:
            break;
        case Opened:
            if (c == '/') {
                --m_depth;
                m_state = Text;
            } else if (c == '?') {
                skipTo('?', 1, c);
            } else if (c == '!') {
                m_opening = QByteArray(1, c);
                m_state = Deciding;
            } else {
                m_state = Tag;
                inTag(c);
            }
            break;
        case Deciding:
            m_opening.append(c);
            decide();
            break;
        case Skipping:
            skip(c);
            break;
        case Tag:
            inTag(c);
            break;
        }
    }
}

void NestingGauge::decide()
{
    // A comment, a section of character data, a declaration or a
    // processing instruction opens no element, and what looks like tags
    // inside it closes none: it is passed over to its end, which is looked
    // for from its '!' on.
    static const QByteArray comment("!--");
    static const QByteArray characterData("![CDATA[");
    const QByteArray opening = m_opening;
    if (opening == comment)
        skipTo('-', 2, opening);
    else if (opening == characterData)
        skipTo(']', 2, opening);
    else if (!comment.startsWith(opening) && !characterData.startsWith(opening))
        skipTo(0, 0, opening);
}

void NestingGauge::skipTo(char repeated, int repeats, const QByteArray &from)
{
    m_state = Skipping;
    m_closerRepeated = repeated;
    m_closerRepeats = repeats;
    m_closerSeen = 0;
    for (const char c : from) {
        if (m_state == Skipping)
            skip(c);
    }
}

void NestingGauge::skipTo(char repeated, int repeats, char from)
{
    skipTo(repeated, repeats, QByteArray(1, from));
}

void NestingGauge::skip(char c)
{
    // Each closer is a character repeated (or none) and a '>'.
    if (c == '>' && m_closerSeen >= m_closerRepeats)
        m_state = Text;
    else if (m_closerRepeats > 0 && c == m_closerRepeated)
        m_closerSeen = qMin(m_closerSeen + 1, m_closerRepeats);
    else
        m_closerSeen = 0;
}

void NestingGauge::inTag(char c)
{
    // The tag ends at the first '>' outside its quoted values; a slash
    // before that closes the element at once.
    if (m_quote) {
        if (c == m_quote)
            m_quote = 0;
    } else if (c == '"' || c == '\'') {
        m_quote = c;
    } else if (c == '>') {
        if (m_last != '/' && ++m_depth > m_limit)
            m_exceeded = true;
        m_state = Text;
    }
    m_last = c;
}

bool nestsDeeperThan(const QByteArray &xml, int limit)
{
    NestingGauge gauge(limit);
    gauge.add(xml.constData(), xml.size());
    return gauge.exceeded();
}

PartCount::PartCount(std::initializer_list<const char *> paragraphNames)
    : m_depth(MaxElementDepth)
{
    for (const char *name : paragraphNames)
        m_paragraphs.emplace_back(name);
}

void PartCount::reset()
{
    m_depth = NestingGauge(MaxElementDepth);
    for (ElementCounter &counter : m_paragraphs)
        counter = ElementCounter(counter.localName());
}

void PartCount::add(const char *data, qint64 size)
{
    m_depth.add(data, size);
    for (ElementCounter &counter : m_paragraphs)
        counter.add(data, size);
}

qint64 PartCount::paragraphs() const
{
    qint64 count = 0;
    for (const ElementCounter &counter : m_paragraphs)
        count += counter.count();
    return count;
}

} // namespace DocumentLimits
