#ifndef YAVO_QUICKBYTESLIST_H
#define YAVO_QUICKBYTESLIST_H

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QVector>

// The user's QuickBytes: abbreviations (labels), each standing for a text,
// read from the QuickBytes file, "label=text" a line. Labels are unique and
// the first one wins; a label is found through a hash, so reading a file and
// expanding an abbreviation cost what the file's size does, whatever the
// number of entries.
class QuickBytesList
{
    Q_DECLARE_TR_FUNCTIONS(QuickBytesList)

public:
    // A QuickBytes file written by hand holds some kilobytes; this holds a
    // hundred thousand generated entries (a word list turned into
    // abbreviations) and reads in well under a second. A larger file is not
    // read at all.
    static constexpr qint64 MaxFileSize = qint64(8) * 1024 * 1024;
    // A label is typed as one word before a Space; no word typed is this
    // long. A line with a longer label is left out.
    static constexpr int MaxLabelLength = 256;

    struct Entry
    {
        QString label;
        QString text;   // as stored: placeholders and backslash-n unreplaced
    };

    QuickBytesList() = default;
    QuickBytesList(const QuickBytesList &) = delete;
    QuickBytesList &operator=(const QuickBytesList &) = delete;

    void clear();
    // Appends the entry, both halves trimmed, unless its label is there.
    void add(const QString &label, const QString &text);
    // Appends the entries of the file: UTF-8, or the encoding its
    // byte-order mark names; lines starting with "//" are comments. Only a
    // regular file of at most MaxFileSize bytes is read, without waiting on
    // whatever else stands at the path. Gives why the file, or some of its
    // lines, were left out; empty when all of it was read, or when there is
    // no file or the user may not read it (a bar without the file's entries
    // says that).
    QString readFile(const QString &path);

    const QVector<Entry> &entries() const { return m_entries; }
    // The text of the entry with the label, placeholders filled in; empty
    // for a label no entry has.
    QString textFor(const QString &label) const;
    // A stored text as it is typed: "{date}" and "{time}" replaced by the
    // date and the time of now. A backslash-n pair is left for the side
    // that inserts the text.
    static QString expanded(const QString &text);

    // How often two labels were compared since the list was made: the work
    // of finding labels, which stays near one comparison an entry.
    qint64 labelComparisons() const { return m_comparisons; }

private:
    // A label as the hash keeps it; equality counts its comparisons.
    struct Key
    {
        QString label;
        qint64 *comparisons;
        bool operator==(const Key &other) const
        {
            ++*comparisons;
            return label == other.label;
        }
    };
    friend uint qHash(const Key &key, uint seed) { return qHash(key.label, seed); }

    int indexOf(const QString &label) const;

    QVector<Entry> m_entries;
    QHash<Key, int> m_index;
    mutable qint64 m_comparisons = 0;
};

#endif
