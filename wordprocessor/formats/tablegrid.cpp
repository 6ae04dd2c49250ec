#include "private/tablegrid_p.h"

#include "private/documentlimits_p.h"
#include "private/tablelines_p.h"

#include <QTextTable>

namespace {

qint64 gridKey(int row, int column)
{
    return qint64((quint64(quint32(row)) << 32) | quint32(column));
}

} // namespace

TableGrid::TableGrid(QTextCursor &cursor, qint64 &cellsTaken)
    : m_cursor(cursor)
    , m_cellsTaken(cellsTaken)
{
}

void TableGrid::declareColumns(qint64 count)
{
    m_declaredColumns = int(qBound<qint64>(0, m_declaredColumns + count, DocumentLimits::MaxTableCells));
}

void TableGrid::startRow()
{
    ++m_row;
    m_column = 0;
}

bool TableGrid::isCovered(int row, int column) const
{
    return m_covered.contains(gridKey(row, column));
}

void TableGrid::cover(const QRect &area, int cell)
{
    for (int r = area.top(); r <= area.bottom(); ++r) {
        for (int c = area.left(); c <= area.right(); ++c)
            m_covered.insert(gridKey(r, c), cell);
    }
}

QTextTableCell TableGrid::placeCell(int rows, int columns)
{
    while (isCovered(m_row, m_column))
        ++m_column;
    const int row = m_row;
    const int column = m_column;
    if (!grow(row + 1, column + 1))
        return QTextTableCell();
    // A span stops short of cells that an earlier span covers, and at the
    // cells a document may hold.
    for (int c = column + 1; c < column + columns; ++c) {
        if (isCovered(row, c))
            columns = c - column;
    }
    while (columns > 1 && !grow(row + 1, column + columns))
        columns = qMax(1, columns / 2);
    for (int r = row + 1; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) {
            if (isCovered(r, c))
                rows = r - row;
        }
    }
    while (rows > 1 && !grow(row + rows, column + columns))
        rows = qMax(1, rows / 2);
    const QRect area(column, row, columns, rows);
    cover(area, m_cells.size());
    m_cells.append(area);
    m_current = m_table->cellAt(row, column);
    m_column = column + columns;
    return m_current;
}

QTextTableCell TableGrid::continueCellAbove()
{
    if (m_row < 1)
        return QTextTableCell();
    while (isCovered(m_row, m_column))
        ++m_column;
    const auto above = m_covered.constFind(gridKey(m_row - 1, m_column));
    if (above == m_covered.constEnd())
        return QTextTableCell();
    QRect &area = m_cells[*above];
    if (area.left() != m_column || area.bottom() != m_row - 1)
        return QTextTableCell();
    for (int c = area.left() + 1; c <= area.right(); ++c) {
        if (isCovered(m_row, c))
            return QTextTableCell();
    }
    if (!grow(m_row + 1, area.right() + 1))
        return QTextTableCell();
    area.setBottom(m_row);
    cover(QRect(area.left(), m_row, area.width(), 1), *above);
    m_current = m_table->cellAt(area.top(), area.left());
    m_column = area.right() + 1;
    return m_current;
}

// Makes the table at least `rows` by `columns`, inserting it at the cursor
// first; false, with the table as it was, when the cells a document may
// hold would not suffice.
bool TableGrid::grow(int rows, int columns)
{
    const qint64 oldCells = m_table ? qint64(m_table->rows()) * m_table->columns() : 0;
    if (m_table) {
        rows = qMax(rows, m_table->rows());
        columns = qMax(columns, m_table->columns());
    } else {
        columns = qMax(columns, int(qMin<qint64>(m_declaredColumns, (DocumentLimits::MaxTableCells - m_cellsTaken) / rows)));
    }
    const qint64 added = qint64(rows) * columns - oldCells;
    if (m_cellsTaken + added > DocumentLimits::MaxTableCells)
        return false;
    m_cellsTaken += added;
    if (!m_table) {
        m_table = m_cursor.insertTable(rows, columns);
        return true;
    }
    if (rows > m_table->rows())
        m_table->appendRows(rows - m_table->rows());
    if (columns > m_table->columns())
        m_table->appendColumns(columns - m_table->columns());
    return true;
}

QTextTable *TableGrid::finish()
{
    if (!m_table)
        return nullptr;
    dropSpannedOnly();
    for (const QRect &area : qAsConst(m_cells)) {
        if (area.width() > 1 || area.height() > 1)
            m_table->mergeCells(area.top(), area.left(), area.height(), area.width());
    }
    return m_table;
}

// A row or column that only spans reach holds nothing: a span of a million
// columns would have the table laid out a million columns wide for one
// cell. The rows kept are those the table has rows for, the columns those
// it declares, as many as it has cells, and those a cell starts in. Done
// before the cells are joined, while every cell is one grid place.
void TableGrid::dropSpannedOnly()
{
    TableLines rows;
    TableLines columns;
    rows.keepFirst(m_row + 1);
    columns.keepFirst(qMax(m_declaredColumns, m_cells.size()));
    for (const QRect &area : qAsConst(m_cells)) {
        rows.keep(area.top());
        columns.keep(area.left());
    }
    const auto dropFrom = [](const TableLines &lines, int count, const auto &remove) {
        for (int end = count; end > 0;) {
            int first = end;
            while (first > 0 && !lines.isKept(first - 1))
                --first;
            if (first < end)
                remove(first, end - first);
            end = first - 1;
        }
    };
    QTextTable *grid = m_table;
    dropFrom(columns, grid->columns(), [grid](int first, int count) { grid->removeColumns(first, count); });
    dropFrom(rows, grid->rows(), [grid](int first, int count) { grid->removeRows(first, count); });
    for (QRect &area : m_cells) {
        area = QRect(columns.placeOf(area.left()), rows.placeOf(area.top()), columns.spanOf(area.left(), area.width()),
                     rows.spanOf(area.top(), area.height()));
    }
}
