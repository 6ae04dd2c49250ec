#ifndef YAVO_TABLELINES_P_H
#define YAVO_TABLELINES_P_H

#include <QVector>

// The rows or the columns of a table that hold something. A row or column
// that only a span reaches holds nothing but the span's middle, and a cell
// that spans a million columns has Qt's layout place a million columns for
// one cell, minutes at a time. The readers keep the lines that a cell
// starts in and the first few (as many as the table has cells, those a
// format declares), drop the others and count the spans in the lines kept.
class TableLines
{
public:
    // Keeps the line, and the first `count` lines.
    void keep(int line);
    void keepFirst(int count);

    bool isKept(int line) const;
    // The place of a kept line once the others are dropped: the number of
    // kept lines before it.
    int placeOf(int line) const;
    // How many kept lines a span of `span` lines from `line` reaches; at
    // least 1.
    int spanOf(int line, int span) const;

private:
    void sort() const;

    int m_first = 0;
    mutable QVector<int> m_lines;
    mutable bool m_sorted = true;
};

#endif
