/*
 * Finds and removes combining marks past DocumentLimits::MaxCombiningMarks in a row after one base
 * character. extends decides what counts as a mark: ZWJ, ZWNJ and the three Unicode mark
 * categories. excessIn walks the code points and records each stretch past the limit. bounded
 * copies a text without those stretches and can count the marks already before and after the
 * insertion point (marksBefore, marksAfter). cut removes the stretches from a range of paragraphs
 * in one edit block, and cutText words the count for the user.
 */
#include "formats/combiningruns.h"

#include "private/paragraphhold_p.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <algorithm>

namespace {

// A half-open range [from, to) of UTF-16 positions and the number of marks in it; a surrogate-pair
// mark is one mark over two units.
struct Stretch
{
    int from;
    int to;
    int marks;
};

// ZWJ and ZWNJ count as marks here, so a run of joiners is bounded like a run of accents.
bool extends(uint code)
{
    // Letters of every script pass the first test.
    return code >= 0x0300 && CombiningRuns::extendsCluster(code);
}

// Where the run of marks that ends the text starts (the text's size when it
// ends in no mark).
int trailingRunStart(const QString &text)
{
    const ushort *units = text.utf16();
    int start = text.size();
    while (start > 0) {
        int at = start - 1;
        uint code = units[at];
        // A supplementary mark is found by its low half and counted once, stepping back over both
        // units.
        if (QChar::isLowSurrogate(code) && at > 0 && QChar::isHighSurrogate(units[at - 1])) {
            code = QChar::surrogateToUcs4(units[at - 1], ushort(code));
            --at;
        }
        if (!extends(code))
            break;
        start = at;
    }
    return start;
}

// The stretches of the text past the bound, as positions in it, where the
// text stands after `before` marks and before `after` marks of a run.
QVector<Stretch> excessIn(const QString &text, int before = 0, int after = 0)
{
    QVector<Stretch> excess;
    const ushort *units = text.utf16();
    const int n = text.size();
    // The run the text ends in goes on with the marks after it.
    const int tail = after > 0 ? trailingRunStart(text) : n;
    // Counting starts at `before`, so marks at the start of the text carry on the run already in
    // the document.
    int marks = before;
    Stretch stretch{-1, -1, 0};
    for (int i = 0; i < n;) {
        uint code = units[i];
        int length = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            code = QChar::surrogateToUcs4(ushort(code), units[i + 1]);
            length = 2;
        }
        if (extends(code)) {
            // Only the run the text ends in gets a reduced limit, so that it and the `after` marks
            // together stay within bound; with a limit of 4 and after 1, that run keeps 3.
            const int limit =
                    i >= tail ? qMax(0, DocumentLimits::MaxCombiningMarks - after) : DocumentLimits::MaxCombiningMarks;
            // Every mark past the limit joins the stretch until a non-mark ends the run.
            if (++marks > limit) {
                if (stretch.from < 0)
                    stretch.from = i;
                ++stretch.marks;
            }
        } else {
            // The stretch closes at the base character, which is kept, and the count restarts at 0
            // for it.
            if (stretch.from >= 0)
                excess.append({stretch.from, i, stretch.marks});
            marks = 0;
            stretch = {-1, -1, 0};
        }
        i += length;
    }
    // A stretch that reaches the end of the text closes at n.
    if (stretch.from >= 0)
        excess.append({stretch.from, n, stretch.marks});
    return excess;
}

} // namespace

bool CombiningRuns::extendsCluster(uint code)
{
    if (code == 0x200C || code == 0x200D)
        return true;
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

QString CombiningRuns::bounded(const QString &text, int *removed, int marksBefore, int marksAfter)
{
    const QVector<Stretch> excess = excessIn(text, marksBefore, marksAfter);
    // The count is optional; it is set to 0 even when nothing is cut.
    if (removed)
        *removed = 0;
    if (excess.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    int copied = 0;
    for (const Stretch &stretch : excess) {
        // Copies the kept text between stretches. For base, 6 marks and a limit of 4, the one
        // stretch [5, 7) drops the last two marks and leaves [0, 5).
        result += text.midRef(copied, stretch.from - copied);
        copied = stretch.to;
        if (removed)
            *removed += stretch.marks;
    }
    result += text.midRef(copied);
    return result;
}

int CombiningRuns::marksBefore(const QTextDocument *document, int position)
{
    int marks = 0;
    // Runs are short; each character is one look-up.
    for (int at = position - 1; at >= 0; --at) {
        uint code = document->characterAt(at).unicode();
        if (QChar::isLowSurrogate(code) && at > 0 && document->characterAt(at - 1).isHighSurrogate())
            code = QChar::surrogateToUcs4(document->characterAt(--at).unicode(), ushort(code));
        if (!extends(code))
            break;
        ++marks;
    }
    return marks;
}

int CombiningRuns::marksAfter(const QTextDocument *document, int position)
{
    int marks = 0;
    // characterCount includes the closing paragraph separator, which is no mark, so the walk stops
    // there at the latest.
    const int end = document->characterCount();
    for (int at = position; at < end; ++at) {
        uint code = document->characterAt(at).unicode();
        if (QChar::isHighSurrogate(code) && at + 1 < end && document->characterAt(at + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(ushort(code), document->characterAt(++at).unicode());
        if (!extends(code))
            break;
        ++marks;
    }
    return marks;
}

int CombiningRuns::cut(QTextDocument *document, int from, int to)
{
    QVector<Stretch> excess;
    QTextBlock block = document->findBlock(from);
    // A negative `to` means every paragraph through the last one.
    const QTextBlock last = to < 0 ? document->lastBlock() : document->findBlock(to);
    int heldBack = 0;
    for (; block.isValid(); block = block.next()) {
        // The marks a reader counted and did not hold were left out too.
        heldBack += block.blockFormat().property(ParagraphHold::HeldBackMarksProperty).toInt();
        const int position = block.position();
        // Each paragraph is scanned on its own, with no marks carried over from the one before.
        for (const Stretch &stretch : excessIn(block.text()))
            excess.append({position + stretch.from, position + stretch.to, stretch.marks});
        if (block == last)
            break;
    }
    // The held-back count is returned even when nothing is removed here.
    if (excess.isEmpty())
        return heldBack;
    int removed = heldBack;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // From the end, so the positions before stay where they are.
    for (auto stretch = excess.crbegin(); stretch != excess.crend(); ++stretch) {
        cursor.setPosition(stretch->from);
        cursor.setPosition(stretch->to, QTextCursor::KeepAnchor);
        removed += stretch->marks;
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    return removed;
}

QString CombiningRuns::cutText(qint64 removed)
{
    // Both numbers are formatted in the user's locale.
    return tr("It has characters followed by more than %1 combining marks; the %2 marks past those were left out.")
            .arg(QLocale().toString(DocumentLimits::MaxCombiningMarks), QLocale().toString(removed));
}
