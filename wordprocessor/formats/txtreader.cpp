#include "formats/txtreader.h"

#include "formats/documentfile.h"
#include "formats/storabletext.h"
#include "private/documentlimits_p.h"
#include "private/unicodetext_p.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr qint64 ChunkSize = 16384;

// Where the text ends after its first `count` paragraph breaks, counted as
// UnicodeText::paragraphBreaks counts them (a carriage return and the line
// feed after it are one break).
int afterBreaks(const QString &text, qint64 count)
{
    const int n = text.size();
    for (int i = 0; i < n && count > 0; ++i) {
        if (!UnicodeText::isParagraphBreak(text.at(i)))
            continue;
        if (text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        if (--count == 0)
            return i + 1;
    }
    return n;
}

QString tooManyLinesText()
{
    return QCoreApplication::translate("TxtReader", "It has more than %1 lines; a document may have at most %1.")
            .arg(QLocale().toString(DocumentLimits::MaxTextParagraphs));
}

} // namespace

TxtReader::TxtReader() = default;

int TxtReader::type() const
{
    return TxtType;
}

void TxtReader::readData(QIODevice *device)
{
    errorText = DocumentFile::textRefusal(device, DocumentFile::PlainText);
    if (!errorText.isEmpty())
        return;
    // Text does not compress: a text file may cost what any document may,
    // and no more, so that whatever it holds opens again from any format.
    // The first line is a paragraph before any break.
    DocumentLimits::Budget budget;
    budget.takeParagraphs(1);
    cursor.beginEditBlock();
    const int start = cursor.position();
    const QTextCharFormat format = cursor.charFormat();
    UnicodeTextReader reader(device, &encoding);
    while (!reader.atEnd()) {
        const QString text = reader.read(ChunkSize);
        if (reader.startedOver()) {
            // What was read as UTF-8 gives way to the text read anew.
            cursor.setPosition(start, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.setCharFormat(format);
            budget = DocumentLimits::Budget();
            budget.takeParagraphs(1);
        }
        // A device that could not be scanned before, or a file that changed
        // since, may still hold one.
        if (text.contains(QChar(0))) {
            errorText = DocumentFile::binaryText();
            break;
        }
        if (!budget.takeCharacters(text.size())) {
            errorText = DocumentLimits::tooLargeText();
            break;
        }
        // The lines a document may hold are kept, and the text ends with the
        // break of the last of them: what the program saves opens again,
        // cut as it was let in, whatever else made lines of it.
        const qint64 breaks = UnicodeText::paragraphBreaks(text);
        if (!budget.takeParagraphs(breaks)) {
            const qint64 room = budget.paragraphsLeft();
            cursor.insertText(StorableText::cleaned(text.left(afterBreaks(text, room))));
            budget.takeParagraphs(room);
            errorText = tooManyLinesText();
            break;
        }
        cursor.insertText(StorableText::cleaned(text));
        QCoreApplication::processEvents();
    }
    if (errorText.isEmpty())
        errorText = reader.errorString();
    cursor.endEditBlock();
}
