/*
 * Keeps one script's words in a QStringListModel, each word once and in first-seen order, with a
 * QSet that mirrors the words for membership tests. A NearWordIndex over the model's row positions
 * is built lazily. Adding words appends them to that index when it is built, and removing words
 * clears it because the rows shift.
 */
#include "dictionary/scriptwords.h"

#include <QStringListModel>

#include <algorithm>

ScriptWords::ScriptWords(const QStringList &words)
    : m_model(new QStringListModel)
{
    QStringList distinct;
    distinct.reserve(words.size());
    m_index.reserve(words.size());
    for (const QString &word : words) {
        // A word already in the set leaves its size unchanged, so only its first copy reaches the
        // list: ["a","b","a"] gives ["a","b"].
        const int before = m_index.size();
        m_index.insert(word);
        if (m_index.size() != before)
            distinct.append(word);
    }
    m_model->setStringList(distinct);
}

ScriptWords::~ScriptWords()
{
    delete m_model;
}

QStringList ScriptWords::words() const
{
    return m_model->stringList();
}

void ScriptWords::addWords(const QStringList &words)
{
    QStringList list = m_model->stringList();
    const int oldSize = list.size();
    for (const QString &word : words) {
        const int before = m_index.size();
        m_index.insert(word);
        if (m_index.size() != before)
            list.append(word);
    }
    // Nothing new was added, so the model is not reset.
    if (list.size() == oldSize)
        return;
    m_model->setStringList(list);
    if (m_nearBuilt) {
        // The new words take rows oldSize onward, which are their list positions, so the built
        // index needs only these rows appended, in increasing order.
        for (int i = oldSize; i < list.size(); ++i)
            m_near.add(list.at(i), i);
    }
}

void ScriptWords::removeWords(const QSet<QString> &words)
{
    QStringList list = m_model->stringList();
    const int oldSize = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const QString &word) { return words.contains(word); }),
               list.end());
    if (list.size() == oldSize)
        return;
    for (const QString &word : words)
        m_index.remove(word);
    m_model->setStringList(list);
    // The positions after a removed word have moved.
    m_near.clear();
    m_nearBuilt = false;
}

QVector<int> ScriptWords::positionsNear(const QString &word) const
{
    if (!m_nearBuilt) {
        const QStringList list = m_model->stringList();
        for (int i = 0; i < list.size(); ++i)
            m_near.add(list.at(i), i);
        m_nearBuilt = true;
    }
    return m_near.positionsNear(word);
}
