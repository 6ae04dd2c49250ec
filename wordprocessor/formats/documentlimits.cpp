#include "private/documentlimits_p.h"

#include <QCoreApplication>


namespace DocumentLimits {

namespace {

constexpr qint64 MegaByte = 1024 * 1024;

// Allowances of a file of no size; each grows by the given amount per byte of
// the file. Real text compresses to a third or a fifth of its size, word
// processors' XML to a tenth or a twentieth.
//
// A document of repeated lines compresses to almost nothing, so the base
// allowances are what any file may cost: at least what a text file within
// the text budget holds (DocumentFile::MaxTextSize, and a paragraph per line
// up to MaxTextParagraphs), and room for the XML the writers make of that.
// Otherwise such a text, saved as DOCX or ODT, could not be opened again.
constexpr qint64 BaseInflatedSize = 128 * MegaByte;
constexpr qint64 InflatedSizePerByte = 100;
constexpr qint64 BaseCharacters = 64 * MegaByte;
constexpr qint64 CharactersPerByte = 64;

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
    qint64 count = 0;
    for (const ElementCounter &counter : m_paragraphs)
        count += counter.count();
    return count;
}

} // namespace DocumentLimits
