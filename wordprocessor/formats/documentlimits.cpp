/*
 * Implements the reading limits: translated error texts, a Budget that a reader checks inflated
 * sizes against and draws paragraphs and characters from, and streaming counters fed raw bytes
 * through an XmlScanner. ElementCounter counts elements of one local name, NestingGauge notes when
 * nesting passes its limit, and PartCount runs both over a single scan of a part. Calling reset
 * starts a new part with a fresh scanner and zeroed counts.
 */
#include "private/documentlimits_p.h"

#include <QCoreApplication>

namespace DocumentLimits {

QString tooLargeText()
{
    return QCoreApplication::translate("DocumentLimits", "The document is too large to open.");
}

QString tooDeepText()
{
    return QCoreApplication::translate("DocumentLimits", "The document is nested too deeply.");
}

// A negative size counts as zero. A 1 MiB file (1,048,576 bytes) gets 128 MiB + 100 MiB of
// inflated bytes and 64 MiB + 64 MiB characters.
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
    // A request larger than what remains fails and takes nothing, so the budget is unchanged.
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
{
}

void ElementCounter::add(const char *data, qint64 size)
{
    m_scanner.read(data, data + size, [this](int events) { follow(events, m_scanner); });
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
    // Once exceeded, later bytes are not scanned, since the answer can no longer change.
    if (!m_exceeded)
        m_scanner.read(data, data + size, [this](int events) { follow(events); });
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
    m_scanner = XmlScanner();
    m_depth = NestingGauge(MaxElementDepth);
    for (ElementCounter &counter : m_paragraphs)
        counter = ElementCounter(counter.localName());
}

void PartCount::add(const char *data, qint64 size)
{
    // One reading of the bytes, followed by each count.
    m_scanner.read(data, data + size, [this](int events) {
        m_depth.follow(events);
        for (ElementCounter &counter : m_paragraphs)
            counter.follow(events, m_scanner);
    });
}

qint64 PartCount::paragraphs() const
{
    // The paragraph total adds every counter, so each listed name counts as a paragraph.
    qint64 count = 0;
    for (const ElementCounter &counter : m_paragraphs)
        count += counter.count();
    return count;
}

} // namespace DocumentLimits
