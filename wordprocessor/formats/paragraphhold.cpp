#include "private/paragraphhold_p.h"

#include "formats/combiningruns.h"
#include "formats/documentlimits.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void ParagraphHold::start(qint64 length)
{
    m_length = length;
    m_heldBack = 0;
    m_heldBackMarks = 0;
    m_marks = 0;
}

bool ParagraphHold::isFull() const
{
    return m_length > DocumentLimits::MaxParagraphLength;
}

int ParagraphHold::take(QStringView text)
{
    return follow(text, nullptr);
}

QString ParagraphHold::keep(QStringView text)
{
    QString kept;
    follow(text, &kept);
    return kept;
}

int ParagraphHold::follow(QStringView text, QString *kept)
{
    const char16_t *units = text.utf16();
    const int n = int(text.size());
    int held = n;
    // Where the stretch of text still to be copied into *kept starts.
    int copyFrom = 0;
    for (int i = 0; i < n;) {
        uint code = units[i];
        int length = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            code = QChar::surrogateToUcs4(char16_t(code), units[i + 1]);
            length = 2;
        }
        // The marks past their bound are cut before the paragraph's length
        // is looked at: they make it no longer.
        const bool extends = code >= 0x0300 && CombiningRuns::extendsCluster(code);
        const bool counted = !extends || ++m_marks <= DocumentLimits::MaxCombiningMarks;
        if (!extends)
            m_marks = 0;
        if (isFull()) {
            if (held == n)
                held = i;
            if (counted)
                m_heldBack += length;
            else
                ++m_heldBackMarks;
        } else if (kept && !counted) {
            kept->append(QStringView(units + copyFrom, i - copyFrom));
            copyFrom = i + length;
            ++m_heldBackMarks;
        }
        if (counted)
            m_length += length;
        i += length;
    }
    if (kept)
        kept->append(QStringView(units + copyFrom, qMax(0, held - copyFrom)));
    return held;
}

void ParagraphHold::markHeldBack(QTextCursor &cursor) const
{
    setCounts(cursor.block());
}

void ParagraphHold::setCounts(QTextBlock block) const
{
    if (!block.isValid() || (m_heldBack == 0 && m_heldBackMarks == 0))
        return;
    // Marks alone left out leave the paragraph's length what it holds.
    QTextBlockFormat format;
    if (m_heldBack > 0)
        format.setProperty(HeldBackProperty, m_heldBack);
    if (m_heldBackMarks > 0)
        format.setProperty(HeldBackMarksProperty, m_heldBackMarks);
    QTextCursor(block).mergeBlockFormat(format);
}

QString ParagraphHold::keepAt(const QTextCursor &cursor, QStringView text)
{
    followBlockOf(cursor);
    return keep(text);
}

void ParagraphHold::followBlockOf(const QTextCursor &cursor)
{
    const QTextBlock block = cursor.block();
    if (block == m_block)
        return;
    finish();
    m_block = block;
    const QTextBlockFormat format = block.blockFormat();
    start(block.length() - 1 + format.property(HeldBackProperty).toLongLong());
    m_heldBack = format.property(HeldBackProperty).toLongLong();
    m_heldBackMarks = format.property(HeldBackMarksProperty).toLongLong();
    // A paragraph come back to may end in marks that the text to come goes
    // on from: they count towards the bound of the run. Only the last
    // characters are looked at, one at a time, so that coming back to a
    // long paragraph often copies none of it.
    const QTextDocument *document = block.document();
    const int first = block.position();
    for (int at = block.position() + block.length() - 2; at >= first && m_marks <= DocumentLimits::MaxCombiningMarks; --at) {
        uint code = document->characterAt(at).unicode();
        if (QChar::isLowSurrogate(code) && at > first && document->characterAt(at - 1).isHighSurrogate()) {
            code = QChar::surrogateToUcs4(document->characterAt(at - 1).unicode(), char16_t(code));
            --at;
        }
        if (code < 0x0300 || !CombiningRuns::extendsCluster(code))
            break;
        ++m_marks;
    }
}

void ParagraphHold::finish()
{
    setCounts(m_block);
    m_block = QTextBlock();
}
