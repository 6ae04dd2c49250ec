#ifndef YAVO_UTILS_H
#define YAVO_UTILS_H

#include "core/sharedsettings.h"
#include "dictionary/wordlist.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QCompleter;
class QStringListModel;

// The library's service object, as the programs use it. The class-level half
// holds the per-language tables and the process-wide settings every program
// reads; an instance carries the word list of completion and spell checking.
// The work is done by the language table and the shared settings of the core
// and by the word list of the dictionary library; this class adds the
// completer, the font database's writing systems and the dialogs.
class Utils : public QObject
{
public:
    explicit Utils(QObject *parent = nullptr);
    ~Utils() override;

    static QString displayName();
    static QString converterTitle();
    static QString decodeUtf8(const QByteArray &bytes);

    static QString languageCode(int language);
    static QString languageName(int language);
    static QFontDatabase::WritingSystem writingSystem(int language);
    static QString defaultFontFamily(int language);
    // The text encoding indices that name a codec; any other index is UTF-8.
    enum TextEncoding { Utf8 = 1, Utf16 = 2, Utf16BE = 3, Utf16LE = 4, Utf32 = 5, Utf32BE = 7, Utf32LE = 8 };
    static QByteArray codecName(int encodingIndex);

    static QString workingDir();
    static void setWorkingDir(const QString &dir);

    static QString quickBytesPath();

    static bool englishNumerals();
    static void setEnglishNumerals(bool on);

    static int chooseDefaultLanguage(int current);

    // The word list of completion and spell checking: built once, from the
    // user's "usr.dct", the Kannada dictionary database and "dict.dat"; the
    // other Indic scripts' databases are read as their words are met.
    QCompleter *completer();
    QStringListModel *loadWords(int language);
    void loadUserDictionary();
    void addWord(const QString &word);
    void addWords(const QStringList &words);
    // The user's words are now these (after the user dictionary was edited).
    void setUserWords(const QStringList &words);
    // Why "usr.dct" was left out of the word list; empty when it was read.
    QString userWordFileProblem() const;

    void ignoreWord(const QString &word);
    bool isIgnored(const QString &word) const;
    bool isMisspelled(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    bool addToUserDictionary(const QString &word, QCompleter *completer);

    // *problem, when given, says why a file that is there was not read.
    static QStringList readLines(const QString &path, QString *problem = nullptr);
    static bool appendLine(const QString &text, const QString &path);
    static bool writeLines(const QStringList &lines, const QString &path);

private:
    WordList m_wordList;
    QPointer<QCompleter> m_completer;
};

#endif
