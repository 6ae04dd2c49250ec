#ifndef YAVO_TABLEGRID_P_H
#define YAVO_TABLEGRID_P_H

#include <QHash>
#include <QRect>
#include <QTextCursor>
#include <QTextTableCell>
#include <QVector>

class QTextTable;

// A table an office reader builds as it reads it: cells placed row by row on
// a grid, each at the next place that no span covers, with the rows and
// columns they span. The table is inserted at the reader's cursor when its
// first cell is placed and grows as cells need; spans are joined when the
// table is finished, once every cell holds its text, so that a joined cell
// keeps the text of the cells it takes in.
//
// The cells of all the tables of one read are counted together: a table
// grows no further than the cells a document may hold
// (DocumentLimits::MaxTableCells), and a cell that finds no room is not
// placed.
class TableGrid
{
public:
    TableGrid(QTextCursor &cursor, qint64 &cellsTaken);

    // Columns the table says it has: it is made at least as wide, as far as
    // the cells a document may hold allow.
    void declareColumns(qint64 count);
    void startRow();

    // Places the next cell of the row, `rows` by `columns` at most: a span
    // stops short of the places that earlier spans cover and of the cells
    // a document may hold. The cell, or an invalid one when none could be
    // placed.
    QTextTableCell placeCell(int rows, int columns);
    // The cell that ends in the row above the next place, made a row
    // taller to take that place (a cell that continues the one above it);
    // invalid, with nothing changed, when no cell ends there or the table
    // cannot grow.
    QTextTableCell continueCellAbove();
    // The cell placed or continued last; invalid before the first.
    QTextTableCell currentCell() const { return m_current; }

    // Drops the rows and columns that only spans reach, fits the spans to
    // those left and joins them. The table, or null when no cell was
    // placed.
    QTextTable *finish();

private:
    bool grow(int rows, int columns);
    bool isCovered(int row, int column) const;
    void cover(const QRect &area, int cell);
    void dropSpannedOnly();

    QTextCursor &m_cursor;
    qint64 &m_cellsTaken;
    QTextTable *m_table = nullptr;
    int m_declaredColumns = 0;
    int m_row = -1;
    int m_column = 0;
    QTextTableCell m_current;
    // The grid places each cell placed takes, in the order they were placed.
    QVector<QRect> m_cells;
    // The cell (its number in m_cells) that covers a grid place.
    QHash<qint64, int> m_covered;
};

#endif
