#include "formats/combiningruns.h"

#include "private/paragraphhold_p.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <algorithm>

namespace {

struct Stretch
{
    int from;
    int to;
    int marks;
};

// The stretches of the text past the bound, as positions in it.
QVector<Stretch> excessIn(const QString &text)
{
    QVector<Stretch> excess;
    const ushort *units = text.utf16();
    const int n = text.size();
    int marks = 0;
    int excessFrom = -1;
    for (int i = 0; i < n;) {
        uint code = units[i];
        int length = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            code = QChar::surrogateToUcs4(ushort(code), units[i + 1]);
            length = 2;
        }
        // Letters of every script pass the first test.
        const bool extends = code >= 0x0300 && CombiningRuns::extendsCluster(code);
        if (extends && ++marks == CombiningRuns::MaxMarks + 1) {
            excessFrom = i;
        } else if (!extends) {
            if (excessFrom >= 0)
                excess.append({excessFrom, i, marks - CombiningRuns::MaxMarks});
            marks = 0;
            excessFrom = -1;
        }
        i += length;
    }
    if (excessFrom >= 0)
        excess.append({excessFrom, n, marks - CombiningRuns::MaxMarks});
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

QString CombiningRuns::bounded(const QString &text, int *removed)
{
    const QVector<Stretch> excess = excessIn(text);
    if (removed)
        *removed = 0;
    if (excess.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    int copied = 0;
    for (const Stretch &stretch : excess) {
        result += text.midRef(copied, stretch.from - copied);
        copied = stretch.to;
        if (removed)
            *removed += stretch.marks;
    }
    result += text.midRef(copied);
    return result;
}

int CombiningRuns::cut(QTextDocument *document, int from, int to)
{
    QVector<Stretch> excess;
    QTextBlock block = document->findBlock(from);
    const QTextBlock last = to < 0 ? document->lastBlock() : document->findBlock(to);
    int heldBack = 0;
    for (; block.isValid(); block = block.next()) {
        // The marks a reader counted and did not hold were left out too.
        heldBack += block.blockFormat().property(ParagraphHold::HeldBackMarksProperty).toInt();
        const int position = block.position();
        for (const Stretch &stretch : excessIn(block.text()))
            excess.append({position + stretch.from, position + stretch.to, stretch.marks});
        if (block == last)
            break;
    }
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

QString CombiningRuns::cutText(int removed)
{
    return tr("It has characters followed by more than %1 combining marks; the %2 marks past those were left out.")
            .arg(QLocale().toString(MaxMarks), QLocale().toString(removed));
}
