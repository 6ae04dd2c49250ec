#ifndef YAVO_WORDLIST_H
#define YAVO_WORDLIST_H

#include "core/indicchars.h"
#include "dictionary/nearwordindex.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QAbstractItemModel;
class QStringListModel;
class ScriptWords;

// The word list of completion and spell checking, built from the user's
// "usr.dct", a dictionary database and "dict.dat", with the words ignored
// for this run and the spelling suggestions. Until the list is built, every
// word counts as misspelled.
//
// A word is checked against the words of its own script: that list serves
// Kannada. Each of the other eight Indic scripts has the words of its own
// dictionary database and the user's words of that script, read when the
// first word of the script is looked up. A script without a dictionary (one
// whose database is missing, and every script but the nine Indic ones: no
// English word list is shipped) has nothing to tell a misspelling by, and
// its words are never misspelled. A word with no letter (digits, signs) is
// of no script and never misspelled; the empty word is no word.
//
// The list knows which of its words are the user's own ("usr.dct", the
// user dictionary, the words added since), so that a word the user takes
// back leaves it, unless a dictionary has it too.
class WordList : public QObject
{
public:
    // What scriptOf() gives besides the Indic language numbers.
    static constexpr int noScript = -1;
    static constexpr int otherScript = IndicLanguage::count;
    // The script of the word's first letter: the Indic language number 0 to
    // 8 of its block, otherScript for any other, noScript without a letter.
    static int scriptOf(const QString &word);

    explicit WordList(QObject *parent = nullptr);
    ~WordList() override;

    // The user's word file "usr.dct", in the user's data folder.
    static QString userWordFile();

    // Builds the list from the three sources and makes it the model. The
    // list owns its models: an earlier one stays until the list goes, since
    // a completer may still hold it.
    QStringListModel *loadWords(int language);
    // Builds a model from "usr.dct" alone when there is none.
    void loadUserDictionary();
    // Why "usr.dct" was not read when the list was built: it is no regular
    // file, or too large. Empty when it was read or is not there.
    QString userWordFileProblem() const { return m_userWordFileProblem; }
    // Adds the user's words.
    void addWord(const QString &word);
    void addWords(const QStringList &words);
    // The user's words are now these: those of theirs that are not among
    // them leave the list, unless a dictionary has them; the new ones are
    // added. Nothing before the list is built.
    void setUserWords(const QStringList &words);

    void ignoreWord(const QString &word);
    bool isIgnored(const QString &word) const;
    bool isMisspelled(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Appends the word to "usr.dct" and, with toList set, to the list.
    bool addToUserDictionary(const QString &word, bool toList);

    // The words that completion offers for a prefix: those of its script.
    // Null before the list is built.
    QAbstractItemModel *completionModel(const QString &prefix) const;

private:
    void setWordModel(QStringListModel *model);
    void setWords(const QStringList &words);
    bool isKnown(const QString &word) const;
    // The words of an Indic script other than Kannada, read at the first
    // call; null before the list is built.
    ScriptWords *scriptWords(int language) const;
    // The script's own list where it has one of its own, else null.
    ScriptWords *ownListOf(const QString &word) const;

    QStringListModel *m_wordModel = nullptr;
    QStringList m_ignoreList;
    QString m_userWordFileProblem;

    // The user's own words in the lists, and those of them that a
    // dictionary has as well.
    QSet<QString> m_userWords;
    mutable QSet<QString> m_dictionaryUserWords;
    void noteDictionaryWords(const QStringList &words) const;
    // Whether a word that is not the user's is in a list all the same.
    bool isDictionaryWord(const QString &word) const;

    // The word model's words as a set, so a spelling check does not walk the
    // whole list. Rebuilt lazily when the model changes behind our back.
    mutable QSet<QString> m_wordIndex;
    mutable bool m_wordIndexStale = true;
    bool m_settingWords = false;

    // The words that contain a word, for its suggestions. Built at the
    // first suggestion, rebuilt when the model changes behind our back.
    QVector<int> positionsNear(const QString &word) const;
    mutable NearWordIndex m_nearIndex;
    mutable bool m_pairIndexStale = true;

    // By language number; Kannada's place stays empty.
    mutable std::array<std::unique_ptr<ScriptWords>, IndicLanguage::count> m_scriptWords;
};

#endif
