/*
 * Fills and reads the letter-pair index: add() files a word's position under each pair starting in
 * its first three places, and positionsNear() reads only the query's first pair.
 */
#include "dictionary/nearwordindex.h"

void NearWordIndex::clear()
{
    m_pairs.clear();
    m_shortWords.clear();
}

void NearWordIndex::add(const QString &word, int position)
{
    if (word.size() <= shortWordLength)
        m_shortWords.append(position);
    for (int at = 0; at <= maxOffset && at + 1 < word.size(); ++at) {
        QVector<int> &positions = m_pairs[pairKey(word, at)];
        // A word that repeats a pair, as "abab" does, is listed once under it; positions arrive in
        // increasing order, so checking the last entry is enough.
        if (positions.isEmpty() || positions.constLast() != position)
            positions.append(position);
    }
}

QVector<int> NearWordIndex::positionsNear(const QString &word) const
{
    if (word.size() < 2)
        return m_shortWords;
    return m_pairs.value(pairKey(word, 0));
}
