#ifndef YAVO_TEXTLINEFILE_H
#define YAVO_TEXTLINEFILE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The library's one-entry-a-line text files ("usr.dct" among them): UTF-8,
// with a byte-order mark of UTF-8, UTF-16 or UTF-32 honoured on reading.
// Only a regular file is read or written: a pipe or device at the path is
// left alone, and the program never waits on one.
class TextLineFile
{
    Q_DECLARE_TR_FUNCTIONS(TextLineFile)

public:
    // A word list of any language, some million words, takes a few tens of
    // megabytes; a larger file is not read.
    static constexpr qint64 MaxSize = qint64(64) * 1024 * 1024;

    // The trimmed, non-empty, distinct lines of a text file. Where the file
    // is there but is not read (no regular file, over MaxSize, not
    // readable), *problem says why; a missing file is no problem.
    static QStringList readLines(const QString &path, QString *problem = nullptr);
    // Appends one line; a new file starts with a byte-order mark.
    static bool appendLine(const QString &text, const QString &path);
    // Writes the lines as the whole file.
    static bool writeLines(const QStringList &lines, const QString &path);
};

#endif
