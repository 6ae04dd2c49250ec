#include "formats/textadmission.h"

#include "formats/combiningruns.h"
#include "formats/documentlimits.h"
#include "formats/storabletext.h"
#include "private/unicodetext_p.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <cmath>

namespace {

QString paragraphsText()
{
    return TextAdmission::tr("A document may have at most %1 paragraphs.")
            .arg(QLocale().toString(DocumentLimits::MaxTextParagraphs));
}

QString lengthText()
{
    return TextAdmission::tr("The editor shows paragraphs of at most %1 characters.")
            .arg(QLocale().toString(DocumentLimits::MaxParagraphLength));
}

QString marksText()
{
    return TextAdmission::tr("A character may carry at most %1 combining marks.")
            .arg(QLocale().toString(DocumentLimits::MaxCombiningMarks));
}

QString heightText(qreal limit)
{
    return TextAdmission::tr("The text would be laid out more than %1 pixels from the top, further than the "
                             "editor can show.")
            .arg(QLocale().toString(qint64(limit)));
}

// The paragraphs an empty paragraph after the last line does not add to:
// it is the end of that line.
qint64 paragraphsOf(const QTextDocument *document)
{
    const int blocks = document->blockCount();
    return blocks - (blocks > 1 && document->lastBlock().length() == 1 ? 1 : 0);
}

qint64 tableCellsIn(const QTextFrame *frame)
{
    qint64 cells = 0;
    if (const auto *table = qobject_cast<const QTextTable *>(frame))
        cells += qint64(table->rows()) * table->columns();
    for (const QTextFrame *child : frame->childFrames())
        cells += tableCellsIn(child);
    return cells;
}

// Removes the paragraph and everything after it, with the break before it.
void cutBefore(QTextDocument *document, int paragraph)
{
    QTextCursor cut(document);
    cut.setPosition(qMax(0, document->findBlockByNumber(paragraph).position() - 1));
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

} // namespace

TextAdmission::TextAdmission(const QTextCursor &cursor, qreal maxHeight)
    : m_cursor(cursor)
    , m_maxHeight(maxHeight)
{
    const QTextDocument *document = cursor.document();
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    m_around.before = cursor.selectionStart() - first.position();
    m_around.after = last.position() + last.length() - 1 - cursor.selectionEnd();
    // The paragraphs the selection spans become one, which the text that
    // comes in starts and ends.
    m_around.paragraphs = qMax<qint64>(0, paragraphsOf(document) - (last.blockNumber() - first.blockNumber()) - 1);
    // An empty last paragraph the text comes into is no longer empty.
    if (last == document->lastBlock() && paragraphsOf(document) < document->blockCount())
        ++m_around.paragraphs;
    m_marksBefore = CombiningRuns::marksBefore(document, cursor.selectionStart());
    m_marksAfter = CombiningRuns::marksAfter(document, cursor.selectionEnd());
}

// Reckoned only where text may add paragraphs: it takes a walk over the
// whole document, too long for every key. What the selection takes is left
// in: it goes, but a paragraph of it may be as tall as the ones that come.
DocumentCapacity::Surroundings TextAdmission::withHeight() const
{
    DocumentCapacity::Surroundings around = m_around;
    around.height = DocumentCapacity::minimumHeight(m_cursor.document(), &around.tallestStep);
    return around;
}

qreal TextAdmission::paragraphStep() const
{
    // Found as the document's own height is: two paragraphs of the cursor's
    // formats, less one.
    const auto heightOf = [this](int paragraphs) {
        QTextDocument probe;
        probe.setDefaultFont(m_cursor.document()->defaultFont());
        QTextCursor cursor(&probe);
        cursor.setBlockFormat(m_cursor.blockFormat());
        for (int i = 0; i < paragraphs; ++i) {
            if (i > 0)
                cursor.insertBlock(m_cursor.blockFormat());
            cursor.insertText(QStringLiteral("x"), m_cursor.charFormat());
        }
        return DocumentCapacity::minimumHeight(&probe);
    };
    return heightOf(2) - heightOf(1);
}

QString TextAdmission::admitText(const QString &incoming, QString *reason) const
{
    reason->clear();
    int marksLeftOut = 0;
    const QString text =
            CombiningRuns::bounded(StorableText::cleaned(incoming), &marksLeftOut, m_marksBefore, m_marksAfter);
    // The height takes a walk over the whole document: reckoned only for
    // text that adds paragraphs, not for every word an input method commits.
    qint64 maxBreaks = 0;
    qint64 byParagraphs = 0;
    qint64 byHeight = 0;
    qreal limit = 0;
    if (UnicodeText::paragraphBreaks(text) > 0) {
        byParagraphs = DocumentLimits::MaxTextParagraphs - m_around.paragraphs - 1;
        const DocumentCapacity::Surroundings around = withHeight();
        const qreal step = paragraphStep();
        limit = DocumentCapacity::heightLimit(qMax(step, around.tallestStep), m_maxHeight);
        // The paragraph the text starts in may grow to a line of its format.
        const qreal room = limit - around.height - step;
        byHeight = step > 0 ? qint64(std::floor(qMax<qreal>(0, room) / step)) : byParagraphs;
        maxBreaks = qMax<qint64>(0, qMin(byParagraphs, byHeight));
    }
    if (marksLeftOut > 0)
        *reason = CombiningRuns::cutText(marksLeftOut);

    const int n = text.size();
    qint64 breaks = 0;
    int lineStart = 0;
    for (int i = 0; i <= n; ++i) {
        const bool atBreak = i < n && UnicodeText::isParagraphBreak(text.at(i));
        if (i < n && !atBreak)
            continue;
        // The line from lineStart to i; the first joins what stands before
        // the cursor, the one the text ends in what stands after it. A line
        // cut short is the one it ends in.
        const int before = breaks == 0 ? m_around.before : 0;
        const bool endsHere = i == n || breaks == maxBreaks;
        if (i - lineStart + before + (endsHere ? m_around.after : 0) > DocumentLimits::MaxParagraphLength) {
            int end = lineStart + qMax(0, DocumentLimits::MaxParagraphLength - before - m_around.after);
            if (end > lineStart && text.at(end - 1).isHighSurrogate())
                --end;
            *reason = lengthText();
            return text.left(end);
        }
        if (i == n)
            break;
        if (breaks == maxBreaks) {
            *reason = byParagraphs <= byHeight ? paragraphsText() : heightText(limit);
            return text.left(i);
        }
        ++breaks;
        if (text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        lineStart = i + 1;
    }
    return text;
}

bool TextAdmission::admitDocument(QTextDocument *incoming, QString *reason) const
{
    reason->clear();
    const int excess = DocumentCapacity::firstExcess(incoming, withHeight(), reason, m_maxHeight);
    if (excess < 0)
        return true;
    cutBefore(incoming, excess);
    return false;
}

bool TextAdmission::admitsTyped(const QString &text, QString *reason) const
{
    reason->clear();
    const qint64 breaks = UnicodeText::paragraphBreaks(text);
    if (breaks > 0) {
        if (m_around.paragraphs + 1 + breaks > DocumentLimits::MaxTextParagraphs) {
            *reason = paragraphsText();
            return false;
        }
        const DocumentCapacity::Surroundings around = withHeight();
        const qreal step = paragraphStep();
        const qreal limit = DocumentCapacity::heightLimit(qMax(step, around.tallestStep), m_maxHeight);
        if (around.height + breaks * step > limit) {
            *reason = heightText(limit);
            return false;
        }
        return true;
    }
    const int longest = DocumentLimits::MaxParagraphLength - DocumentLimits::TypingRoom;
    if (m_around.before + m_around.after + text.size() > longest) {
        *reason = lengthText();
        return false;
    }
    int marksLeftOut = 0;
    CombiningRuns::bounded(text, &marksLeftOut, m_marksBefore, m_marksAfter);
    if (marksLeftOut > 0) {
        *reason = marksText();
        return false;
    }
    return true;
}

bool TextAdmission::cutToCapacity(QTextDocument *document, qreal maxHeight, QString *reason)
{
    const int excess = DocumentCapacity::firstExcess(document, reason, maxHeight);
    if (excess < 0)
        return true;
    cutBefore(document, excess);
    return false;
}

bool TextAdmission::admitsFormat(const QTextCursor &selection, const QTextCharFormat &format, qreal maxHeight,
                                 QString *reason)
{
    const QTextDocument *document = selection.document();
    const DocumentCapacity::Reformat reformat{selection.selectionStart(), selection.selectionEnd(), format};
    return DocumentCapacity::firstTooTall(document, reformat, reason, maxHeight) < 0
        || DocumentCapacity::minimumHeight(document, nullptr, reformat) <= DocumentCapacity::minimumHeight(document);
}

bool TextAdmission::admitsTableCells(const QTextDocument *document, qint64 cells, QString *reason)
{
    reason->clear();
    if (tableCellsIn(document->rootFrame()) + cells <= DocumentLimits::MaxTableCells)
        return true;
    *reason = tr("The tables of a document may have at most %1 cells.")
                      .arg(QLocale().toString(DocumentLimits::MaxTableCells));
    return false;
}
