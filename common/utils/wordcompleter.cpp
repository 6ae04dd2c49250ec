#include "utils/wordcompleter.h"

#include "utils/wordprefixmodel.h"

#include <QIdentityProxyModel>

WordCompleter::WordCompleter(QObject *parent)
    : QCompleter(parent)
    , m_words(new WordPrefixModel(this))
    , m_shown(new QIdentityProxyModel(this))
{
    m_shown->setSourceModel(m_words);
    setModel(m_shown);
}

WordCompleter::~WordCompleter() = default;

void WordCompleter::setWordModel(QAbstractItemModel *words)
{
    m_words->setSourceModel(words);
}

QAbstractItemModel *WordCompleter::wordModel() const
{
    return m_words->sourceModel();
}

void WordCompleter::setWordSource(const WordSource &source)
{
    m_source = source;
}

WordPrefixModel *WordCompleter::prefixModelFor(QAbstractItemModel *words) const
{
    if (!words || words == m_words->sourceModel())
        return m_words;
    WordPrefixModel *&model = m_otherWords[words];
    if (!model) {
        auto *made = new WordPrefixModel(const_cast<WordCompleter *>(this));
        made->setSourceModel(words);
        connect(words, &QObject::destroyed, made, [this, words, made] {
            m_otherWords.remove(words);
            if (m_shown->sourceModel() == made)
                m_shown->setSourceModel(m_words);
            made->deleteLater();
        });
        model = made;
    }
    return model;
}

QStringList WordCompleter::splitPath(const QString &path) const
{
    // Every new completion prefix passes here before the completer filters
    // its model with it: the model then holds the words the prefix may
    // match. Qt filters them once more with its own rules (the case
    // sensitivity among them), so the index only has to let no word through
    // that Qt would have shown. For a match anywhere but at the start it
    // shows the whole list.
    WordPrefixModel *words = prefixModelFor(m_source ? m_source(path) : nullptr);
    words->setKeyColumn(completionColumn());
    words->setKeyRole(completionRole());
    words->setPrefix(filterMode() == Qt::MatchStartsWith ? path : QString());
    if (m_shown->sourceModel() != words)
        m_shown->setSourceModel(words);
    return QCompleter::splitPath(path);
}
