/*
 * Tracks which rows or columns of a grid survive (every line below a first count, plus lines kept
 * one by one) and maps an old line to its place once the rest are removed; the list is sorted and
 * deduplicated lazily, at the first query after an out-of-order keep.
 */
#include "private/tablelines_p.h"

#include <algorithm>
#include <limits>

void TableLines::keep(int line)
{
    if (line < m_first || (!m_lines.isEmpty() && m_lines.constLast() == line))
        return;
    if (!m_lines.isEmpty() && m_lines.constLast() > line)
        m_sorted = false;
    m_lines.append(line);
}

void TableLines::keepFirst(int count)
{
    m_first = std::max(m_first, count);
}

void TableLines::sort() const
{
    if (m_sorted)
        return;
    std::sort(m_lines.begin(), m_lines.end());
    m_lines.erase(std::unique(m_lines.begin(), m_lines.end()), m_lines.end());
    m_sorted = true;
}

bool TableLines::isKept(int line) const
{
    if (line < m_first)
        return line >= 0;
    sort();
    return std::binary_search(m_lines.cbegin(), m_lines.cend(), line);
}

int TableLines::placeOf(int line) const
{
    sort();
    if (line <= m_first)
        return std::max(line, 0);
    // keepFirst may raise the bound after lines were kept, so listed lines under it are skipped,
    // not counted twice.
    const auto from = std::lower_bound(m_lines.cbegin(), m_lines.cend(), m_first);
    const auto to = std::lower_bound(from, m_lines.cend(), line);
    return m_first + int(to - from);
}

int TableLines::spanOf(int line, int span) const
{
    // Counted in 64 bits: a span may come as large as a file writes it.
    const qint64 end = std::min<qint64>(qint64(line) + std::max(span, 1), std::numeric_limits<int>::max());
    return std::max(1, placeOf(int(end)) - placeOf(line));
}
