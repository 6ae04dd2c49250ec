#ifndef YAVO_DOCUMENTLIMITS_P_H
#define YAVO_DOCUMENTLIMITS_P_H

#include "formats/documentlimits.h"
#include "xmlscanner_p.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

// What the readers use to hold a file to the numbers of documentlimits.h,
// so that a hostile or broken file costs an error text rather than a hang,
// a crash or all the memory.
namespace DocumentLimits {

// The text a reader gives when a document would cost more than its budget.
QString tooLargeText();
// The text a reader gives when a document nests deeper than it follows.
QString tooDeepText();

// What one document may cost its reader, measured against the size of its
// file: compressed XML can stand for a thousand times its size, and a small
// file could otherwise make the reader insert millions of paragraphs, for
// minutes and gigabytes. Each allowance has a base that any real document
// stays within and grows with the file (BaseInflatedSize and the numbers
// beside it), so that large real documents (100 MB of text) open while a
// small file cannot ask for more than a small document's cost.
class Budget
{
public:
    explicit Budget(qint64 fileSize = 0);

    // Whether the file's parts may inflate to `bytes` together.
    bool allowsInflatedSize(qint64 bytes) const;
    // Whether `count` more paragraphs fit; they are taken when they do.
    bool takeParagraphs(qint64 count);
    qint64 paragraphsLeft() const { return m_paragraphs; }
    // Whether `count` more characters fit; they are taken when they do.
    bool takeCharacters(qint64 count);

private:
    qint64 m_inflatedSize;
    qint64 m_paragraphs;
    qint64 m_characters;
};

// Counts the elements with the local name `localName` (whatever their
// prefix) that XML bytes start, given in pieces as they come: what a part
// will ask of the reader, counted before it is parsed.
class ElementCounter
{
public:
    explicit ElementCounter(const char *localName);
    void add(const char *data, qint64 size);
    // Follows what a byte that `scanner` took completed.
    void follow(int events, const XmlScanner &scanner)
    {
        if ((events & XmlScanner::ElementNamed) && scanner.localNameIs(m_name))
            ++m_count;
    }
    qint64 count() const { return m_count; }
    const char *localName() const { return m_name; }

private:
    const char *m_name;
    XmlScanner m_scanner;
    qint64 m_count = 0;
};

// The count of an ElementCounter given the XML whole.
qint64 countElements(const QByteArray &xml, const char *localName);

// Whether the elements of XML bytes, given in pieces as they come, nest
// deeper than a limit, counted by their tags before the part is parsed.
class NestingGauge
{
public:
    explicit NestingGauge(int limit);
    void add(const char *data, qint64 size);
    // Follows what a byte that a scanner took completed.
    void follow(int events)
    {
        if (events & XmlScanner::ElementOpened)
            m_exceeded = ++m_depth > m_limit || m_exceeded;
        else if (events & XmlScanner::ElementClosed)
            --m_depth;
    }
    bool exceeded() const { return m_exceeded; }

private:
    int m_limit;
    int m_depth = 0;
    bool m_exceeded = false;
    XmlScanner m_scanner;
};

// The verdict of a NestingGauge given the XML whole.
bool nestsDeeperThan(const QByteArray &xml, int limit);

// What an XML part will ask of its reader, counted from its bytes as they
// come: whether it nests deeper than MaxElementDepth, and how many
// paragraphs (elements of the given local names) it starts.
class PartCount
{
public:
    PartCount(std::initializer_list<const char *> paragraphNames);
    // Counts from nothing, for the next part.
    void reset();
    void add(const char *data, qint64 size);
    bool nestsTooDeep() const { return m_depth.exceeded(); }
    qint64 paragraphs() const;

private:
    XmlScanner m_scanner;
    NestingGauge m_depth;
    std::vector<ElementCounter> m_paragraphs;
};

// The indentation a length of `steps` steps gives, half steps rounded up.
// Bounded before rounding: a huge length must not overflow the int nor make
// the layout place text miles off the page. A negative length would push the
// text off the page, and one that is no number says nothing: both give none.
inline int indentSteps(double steps)
{
    if (!(steps > 0))
        return 0;
    return int(std::floor(std::min(steps, double(MaxBlockIndent)) + 0.5));
}

// The heading level a writer puts in a file for the level a block carries:
// 1 to 6, and 0 (body text) for anything not a level.
constexpr int headingLevel(int stored)
{
    return stored <= 0 ? 0 : stored > 6 ? 6 : stored;
}

}

#endif
