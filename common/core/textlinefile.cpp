/*
 * Reads and writes one-entry-a-line word files through Qt text streams, opening them through
 * RegularFile. readLines loads the whole file into memory up to MaxSize, decodes it as UTF-8
 * unless a byte-order mark names another encoding, and keeps trimmed, non-empty lines in
 * first-seen order. appendLine and writeLines write UTF-8 and report success only when neither the
 * stream nor the file shows an error after flushing and closing.
 */
#include "core/textlinefile.h"

#include "core/sharedsettings.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using Platform::RegularFile;

QStringList TextLineFile::readLines(const QString &path, QString *problem)
{
    if (problem)
        problem->clear();
    // A missing path gives an empty list with *problem left empty, which sets it apart from a file
    // that is there but refused.
    if (!QFileInfo::exists(path))
        return QStringList();
    QFile file(path);
    QString refusal = RegularFile::open(&file);
    QByteArray bytes;
    if (refusal.isEmpty()) {
        // Read whole, but not past the budget: the file may grow meanwhile.
        if (file.size() <= MaxSize)
            bytes = file.read(MaxSize + 1);
        // Reading one byte past MaxSize catches a file that grew after size() was taken: the read
        // then returns MaxSize + 1 bytes and is refused.
        const qint64 size = qMax(file.size(), qint64(bytes.size()));
        if (size > MaxSize) {
            refusal = tr("It is %1 large; a word file may have at most %2.")
                              .arg(RegularFile::sizeText(size), RegularFile::sizeText(MaxSize));
        }
    }
    if (!refusal.isEmpty()) {
        if (problem)
            *problem = refusal;
        return QStringList();
    }

    QTextStream in(bytes);
    in.setCodec(utf8CodecName.constData());
    in.setAutoDetectUnicode(true);
    QStringList lines;
    QString line;
    while (in.readLineInto(&line)) {
        line = line.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    // The first occurrence of each line stays, so the order is that of first appearance.
    lines.removeDuplicates();
    return lines;
}

bool TextLineFile::appendLine(const QString &text, const QString &path)
{
    if (!RegularFile::kindRefusal(path).isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return false;
    // A last line without its line end, as a hand-edited file may have,
    // would otherwise run into the new one and both would be lost.
    const qint64 size = file.size();
    // Starting at '\n' keeps an empty file from getting a blank first line.
    char last = '\n';
    if (size > 0 && (!file.seek(size - 1) || !file.getChar(&last) || !file.seek(size)))
        return false;
    QTextStream out(&file);
    out.setCodec(utf8CodecName.constData());
    // Only a new file gets a mark, so appending never puts one mid-file.
    out.setGenerateByteOrderMark(size == 0);
    if (last != '\n')
        out << "\n";
    out << text << "\n";
    out.flush();
    // A full disk must not pass for a saved word.
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    // Closing flushes the file's own buffer, so a write error may show only after close.
    return written && file.error() == QFileDevice::NoError;
}

bool TextLineFile::writeLines(const QStringList &lines, const QString &path)
{
    if (!RegularFile::kindRefusal(path).isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec(utf8CodecName.constData());
    out.setGenerateByteOrderMark(true);
    // No line end follows the last line; appendLine adds one before its next line.
    out << lines.join(QLatin1Char('\n'));
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
