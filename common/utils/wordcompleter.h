#ifndef YAVO_WORDCOMPLETER_H
#define YAVO_WORDCOMPLETER_H

#include <QCompleter>
#include <QHash>

#include <functional>

class QAbstractItemModel;
class QIdentityProxyModel;
class WordPrefixModel;

// A completer over a long word list that costs what the prefix's own words
// cost, not what the list does. Qt's completer reads every row of an
// unsorted list to find the words that start with the prefix; this one
// hands it the list through a prefix index, so it sees those words only, in
// the list's order, and offers, orders and picks them as it would have.
//
// It may offer another list for a prefix (the words of the prefix's
// script): each list keeps its own index, so going from one to another
// costs nothing but the prefix's words.
class WordCompleter : public QCompleter
{
    Q_OBJECT

public:
    // Gives the list to offer for a prefix; null for the word model.
    using WordSource = std::function<QAbstractItemModel *(const QString &prefix)>;

    explicit WordCompleter(QObject *parent = nullptr);
    ~WordCompleter() override;

    // The list the words are offered from; the completer's own model()
    // is the view of it through the prefix.
    void setWordModel(QAbstractItemModel *words);
    QAbstractItemModel *wordModel() const;
    void setWordSource(const WordSource &source);

    QStringList splitPath(const QString &path) const override;

private:
    WordPrefixModel *prefixModelFor(QAbstractItemModel *words) const;

    WordPrefixModel *m_words;
    WordSource m_source;
    // The prefix index of each other list offered, made when first offered.
    mutable QHash<QAbstractItemModel *, WordPrefixModel *> m_otherWords;
    // The completer's model: the prefix index of the list now offered.
    QIdentityProxyModel *m_shown;
};

#endif
