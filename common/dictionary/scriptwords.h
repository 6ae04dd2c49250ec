#ifndef YAVO_SCRIPTWORDS_H
#define YAVO_SCRIPTWORDS_H

#include "dictionary/nearwordindex.h"

#include <QSet>
#include <QString>
#include <QStringList>

class QStringListModel;

// The words of one script, for spelling and completion in that script: the
// user's own words of it and its dictionary database. Only its word list
// changes it: the model is handed to the completer to read.
class ScriptWords
{
public:
    // The words in order, each once.
    explicit ScriptWords(const QStringList &words);
    ~ScriptWords();

    ScriptWords(const ScriptWords &) = delete;
    ScriptWords &operator=(const ScriptWords &) = delete;

    bool isEmpty() const { return m_index.isEmpty(); }
    bool contains(const QString &word) const { return m_index.contains(word); }
    // Appends the words that are not there yet.
    void addWords(const QStringList &words);
    // Takes the words out; the others keep their order.
    void removeWords(const QSet<QString> &words);

    QStringListModel *model() const { return m_model; }
    QStringList words() const;
    // As NearWordIndex, over words().
    QVector<int> positionsNear(const QString &word) const;

private:
    QStringListModel *m_model;
    QSet<QString> m_index;
    // Built at the first suggestion asked for.
    mutable NearWordIndex m_near;
    mutable bool m_nearBuilt = false;
};

#endif
