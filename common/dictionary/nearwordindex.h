#ifndef YAVO_NEARWORDINDEX_H
#define YAVO_NEARWORDINDEX_H

#include <QHash>
#include <QString>
#include <QVector>

// Finds, in a word list, the words that may contain a given word and be at
// most two letters longer, without reading the whole list: such a word has
// the given word's first two letters within its first three places. For
// each pair of letters the index keeps the positions of the words that have
// it there, in list order; words of up to three letters, which a word
// shorter than two letters may be found in, are listed apart.
class NearWordIndex
{
public:
    // How much longer a word found may be.
    static constexpr int maxOffset = 2;

    void clear();
    // Adds the word at that position of the list; positions are added in
    // increasing order.
    void add(const QString &word, int position);
    // The positions, in list order, of every word that may contain word and
    // be at most maxOffset letters longer; the caller checks each.
    QVector<int> positionsNear(const QString &word) const;

private:
    static constexpr int shortWordLength = 3;
    static quint32 pairKey(const QString &word, int at)
    {
        return quint32(word.at(at).unicode()) << 16 | word.at(at + 1).unicode();
    }

    QHash<quint32, QVector<int>> m_pairs;
    QVector<int> m_shortWords;
};

#endif
