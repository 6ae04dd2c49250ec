/*
 * Lowers colspan values in HTML so that no cell spans columns that no cell of its table starts in.
 * clamped() walks the tags with HtmlScanner, keeping a stack of open tables whose cells it reads
 * along with their rows. When a table ends, or the markup does, clampTable() places its cells on a
 * grid, allowing for row spans, and adds an edit for each written span it must lower. The edits
 * are applied in the order they stand in the markup; markup needing none is returned as it came.
 */
#include "private/htmltablespans_p.h"

#include "formats/documentlimits.h"
#include "private/htmlscanner_p.h"
#include "private/tablelines_p.h"

#include <QVector>

#include <algorithm>

namespace {

// Qt reads no larger span.
constexpr int MaxSpan = 20480;

struct Cell
{
    int row = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    // Where the colspan value stands in the markup; -1 without one.
    int valueStart = -1;
    int valueEnd = -1;
};

struct Table
{
    QVector<Cell> cells;
    int rows = 0;
};

struct Edit
{
    int start;
    int end;
    int value;
};

// Only the five ASCII white space characters, fewer than QChar::isSpace takes.
bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
            || c == QLatin1Char('\f');
}

// A span as Qt reads it: a whole number, else 1.
int spanValue(const QStringRef &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // For example, "3" gives 3, "0" and "-2" give 1, "99999" gives MaxSpan, and "2x" does not
    // parse and gives 1.
    return ok ? int(qBound<qint64>(1, value, MaxSpan)) : 1;
}

// Reads the attributes of a cell's start tag, from..end.
Cell readCell(const QString &html, int from, int end, int row)
{
    Cell cell;
    cell.row = row;
    int i = from;
    while (i < end) {
        while (i < end && (isSpace(html.at(i)) || html.at(i) == QLatin1Char('/')))
            ++i;
        const int nameStart = i;
        while (i < end && !isSpace(html.at(i)) && html.at(i) != QLatin1Char('=') && html.at(i) != QLatin1Char('/'))
            ++i;
        const QStringRef name = html.midRef(nameStart, i - nameStart);
        while (i < end && isSpace(html.at(i)))
            ++i;
        // An attribute without a value is passed over; when no character was read for it, one is
        // stepped over so that the loop always moves on.
        if (i >= end || html.at(i) != QLatin1Char('=')) {
            if (i == nameStart)
                ++i;
            continue;
        }
        ++i;
        while (i < end && isSpace(html.at(i)))
            ++i;
        int valueStart = i;
        int valueEnd;
        if (i < end && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\''))) {
            const QChar quote = html.at(i);
            valueStart = i + 1;
            valueEnd = html.indexOf(quote, valueStart);
            // A quote left open, or closed only past the tag, makes the value run to the tag's
            // end.
            if (valueEnd < 0 || valueEnd > end)
                valueEnd = end;
            i = valueEnd + 1;
        } else {
            while (i < end && !isSpace(html.at(i)))
                ++i;
            valueEnd = i;
        }
        const QStringRef value = html.midRef(valueStart, valueEnd - valueStart);
        if (name.compare(QLatin1String("colspan"), Qt::CaseInsensitive) == 0) {
            cell.columnSpan = spanValue(value);
            // Only a colspan's position is kept, because only colspans are rewritten; a later
            // colspan in the same tag replaces an earlier one.
            cell.valueStart = valueStart;
            cell.valueEnd = valueEnd;
        } else if (name.compare(QLatin1String("rowspan"), Qt::CaseInsensitive) == 0) {
            cell.rowSpan = spanValue(value);
        }
    }
    return cell;
}

// The spans of the table's cells that reach columns no cell starts in.
void clampTable(const Table &table, QVector<Edit> &edits)
{
    // As many columns as it has cells a table may have, spanned or not.
    TableLines columns;
    columns.keepFirst(table.cells.size());
    QVector<int> placed;
    placed.reserve(table.cells.size());
    // The row up to which each column is taken by a row span from above.
    QVector<int> takenUntil;
    int row = -1;
    int column = 0;
    bool tooWide = false;
    for (const Cell &cell : table.cells) {
        if (cell.row != row) {
            row = cell.row;
            column = 0;
        }
        // Columns still held by a row span from an earlier row are skipped: a cell in row 0
        // spanning three rows and two columns makes the first cell of rows 1 and 2 start at column
        // 2.
        while (column < takenUntil.size() && takenUntil.at(column) > row)
            ++column;
        placed.append(column);
        columns.keep(column);
        // Once one cell reaches past the widest grid a document may have, placing stops and every
        // written span above 1 is set to 1 below; placed is then short, so it is read only when
        // tooWide is false.
        if (qint64(column) + cell.columnSpan > DocumentLimits::MaxTableGridWidth) {
            tooWide = true;
            break;
        }
        if (cell.rowSpan > 1) {
            if (takenUntil.size() < column + cell.columnSpan)
                takenUntil.resize(column + cell.columnSpan);
            for (int c = column; c < column + cell.columnSpan; ++c)
                takenUntil[c] = std::max(takenUntil.at(c), row + cell.rowSpan);
        }
        column += cell.columnSpan;
    }
    for (int i = 0; i < table.cells.size(); ++i) {
        const Cell &cell = table.cells.at(i);
        if (cell.valueStart < 0 || cell.columnSpan <= 1)
            continue;
        const int span = tooWide ? 1 : columns.spanOf(placed.at(i), cell.columnSpan);
        // A span is only ever lowered, to what spanOf gives for the cell's start column and span.
        if (span < cell.columnSpan)
            edits.append({cell.valueStart, cell.valueEnd, span});
    }
}

} // namespace

QString HtmlTableSpans::clamped(const QString &html)
{
    // Looked for first: nearly no markup has a span at all.
    if (!html.contains(QLatin1String("colspan"), Qt::CaseInsensitive))
        return html;
    QVector<Table> open;
    QVector<Edit> edits;
    int i = 0;
    while ((i = html.indexOf(QLatin1Char('<'), i)) >= 0) {
        const HtmlScanner::Markup markup = HtmlScanner::read(html, i);
        if (markup.end < 0)
            break;
        i = markup.end + 1;
        const bool closing = markup.kind == HtmlScanner::EndTag;
        if (!closing && markup.kind != HtmlScanner::StartTag)
            continue;
        const QString &name = markup.name;
        if (!closing && HtmlScanner::holdsRawText(name)) {
            // A raw text element closed by a slash holds nothing to skip; otherwise the walk goes
            // on from its end tag, and markup with no end tag stops the walk.
            if (html.at(markup.end - 1) != QLatin1Char('/')) {
                i = HtmlScanner::rawTextEnd(html, i, name);
                if (i < 0)
                    break;
            }
        } else if (name == QLatin1String("table")) {
            if (!closing)
                open.append(Table());
            else if (!open.isEmpty())
                clampTable(open.takeLast(), edits);
        } else if (open.isEmpty() || closing) {
            continue;
        } else if (name == QLatin1String("tr")) {
            ++open.last().rows;
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            Table &table = open.last();
            if (table.rows == 0)
                table.rows = 1;
            table.cells.append(readCell(html, markup.nameEnd, markup.end, table.rows - 1));
        }
    }
    // A table left open ends with the markup.
    while (!open.isEmpty())
        clampTable(open.takeLast(), edits);
    if (edits.isEmpty())
        return html;
    // Edits are added as tables close, so an inner table's edits come before those of the table
    // around it; sorting by position lets the copy below run forward once. Only the value between
    // the quotes is replaced, so colspan="5" may become colspan="2".
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QString result;
    result.reserve(html.size());
    int copied = 0;
    for (const Edit &edit : qAsConst(edits)) {
        result += html.midRef(copied, edit.start - copied);
        result += QString::number(edit.value);
        copied = edit.end;
    }
    result += html.midRef(copied);
    return result;
}
