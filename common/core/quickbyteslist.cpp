#include "core/quickbyteslist.h"

#include "core/sharedsettings.h"
#include "platform/regularfile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringView>
#include <QTextStream>
#include <QTime>

using Platform::RegularFile;

namespace {

const QLatin1Char separator('=');

// The label and the text of a line, "label=text": the first and the last of
// the pieces between its equals signs that are not empty, trimmed. False
// for a comment and for a line without two such pieces, or with one that is
// only white space.
bool splitLine(QStringView line, QStringView *label, QStringView *text)
{
    if (line.startsWith(QLatin1String("//")))
        return false;
    int first = 0;
    while (first < line.size() && line.at(first) == separator)
        ++first;
    const int labelEnd = line.indexOf(separator, first);
    if (labelEnd < 0)
        return false;
    int last = line.size();
    while (last > labelEnd && line.at(last - 1) == separator)
        --last;
    if (last == labelEnd)
        return false;
    const int textStart = line.lastIndexOf(separator, last - 1) + 1;
    *label = line.mid(first, labelEnd - first).trimmed();
    *text = line.mid(textStart, last - textStart).trimmed();
    return !label->isEmpty() && !text->isEmpty();
}

} // namespace

void QuickBytesList::clear()
{
    m_entries.clear();
    m_index.clear();
}

int QuickBytesList::indexOf(const QString &label) const
{
    return m_index.value(Key{label, &m_comparisons}, -1);
}

void QuickBytesList::add(const QString &label, const QString &text)
{
    const QString key = label.trimmed();
    if (indexOf(key) >= 0)
        return;  // the first occurrence wins
    m_index.insert(Key{key, &m_comparisons}, m_entries.size());
    m_entries.append(Entry{key, text.trimmed()});
}

QString QuickBytesList::readFile(const QString &path)
{
    // A bar without the file's entries says all there is to say about a
    // missing file or one the user has shut.
    if (!RegularFile::openFailure(path).isEmpty())
        return QString();
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    const QString refusal = RegularFile::open(&file);
    if (!refusal.isEmpty())
        return tr("The QuickBytes file %1 was not read: %2").arg(name, refusal);
    // Read whole but not past the budget: the file may grow meanwhile.
    const QByteArray bytes = file.size() > MaxFileSize ? QByteArray() : file.read(MaxFileSize + 1);
    if (file.size() > MaxFileSize || bytes.size() > MaxFileSize) {
        return tr("The QuickBytes file %1 was not read: it is %2 large, and a QuickBytes file may have at most %3.")
                .arg(name, RegularFile::sizeText(qMax(file.size(), qint64(bytes.size()))),
                     RegularFile::sizeText(MaxFileSize));
    }

    QTextStream in(bytes);
    in.setCodec(utf8CodecName.constData());  // a byte-order mark still wins
    int longLabels = 0;
    QString line;
    while (in.readLineInto(&line)) {
        QStringView label;
        QStringView text;
        if (!splitLine(line, &label, &text))
            continue;
        if (label.size() > MaxLabelLength) {
            ++longLabels;
            continue;
        }
        add(label.toString(), text.toString());
    }
    if (longLabels == 0)
        return QString();
    return tr("%n line(s) of the QuickBytes file %1 left out: an abbreviation may have at most %2 characters.",
              nullptr, longLabels)
            .arg(name)
            .arg(MaxLabelLength);
}

QString QuickBytesList::textFor(const QString &label) const
{
    if (label.isEmpty())
        return QString();
    const int index = indexOf(label);
    return index < 0 ? QString() : expanded(m_entries.at(index).text);
}

QString QuickBytesList::expanded(const QString &text)
{
    QString result = text;
    const QString date = QStringLiteral("{date}");
    const QString time = QStringLiteral("{time}");
    if (result.contains(date))
        result.replace(date, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    if (result.contains(time))
        result.replace(time, QTime::currentTime().toString(QStringLiteral("h:m:s ap")));
    return result;
}
