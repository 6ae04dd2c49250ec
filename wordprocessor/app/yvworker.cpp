#include "app/yvworker.h"

#include "app/nudiparagraphconverter.h"
#include "formats/documentcapacity.h"
#include "formats/documentfile.h"
#include "formats/docxwriter.h"
#include "formats/formatmanager.h"
#include "formats/formatreader.h"
#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"
#include "formats/html_writer.h"
#include "formats/odtwriter.h"
#include "formats/plaintextreading.h"
#include "formats/resourcedocument.h"
#include "formats/rtfwriter.h"
#include "formats/txtwriter.h"
#include "platform/filesync.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {

bool looksLikeHtml(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<\\/?[a-z][\\s\\S]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    return tag.match(text).hasMatch() || Qt::mightBeRichText(text);
}

// Writes in the reader's format; an OpenDocument text read from one flat
// XML file is written flat again, as its name promises. Text and HTML keep
// the reader's Unicode encoding; those read as Windows-1252 are written in
// UTF-8 (the writers' rule), as the Unicode Kannada they then hold has no
// place in the Western code page. A text is written as convertedPlainText
// gives it, not by this function.
bool writeDocument(QIODevice *device, QTextDocument *document, const FormatReader &reader, bool zipped,
                   const QString &suffix)
{
    switch (reader.type()) {
    case FormatReader::RtfType:
        return RtfWriter(reader.encoding).write(device, document);
    case FormatReader::OdtType: {
        OdtWriter writer;
        writer.setFlatXml(!zipped);
        return writer.write(device, document);
    }
    case FormatReader::DocxType: {
        DocxWriter writer;
        writer.setFileSuffix(suffix);
        return writer.write(device, document);
    }
    case FormatReader::HtmlType:
        return html_writer(reader.encoding).write(device, document);
    default:
        return false;
    }
}

// The plain text of the document converted, as QTextDocument::toPlainText
// would give it, without a change to the document.
QString convertedPlainText(const QTextDocument &document)
{
    NudiParagraphConverter converter;
    QString text;
    text.reserve(document.characterCount());
    QString paragraph;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QLatin1Char('\n');
        paragraph.resize(0);
        converter.appendConverted(block.text(), paragraph);
        PlainTextReading::appendParagraph(text, paragraph);
    }
    return text;
}

} // namespace

yvWorker::yvWorker() = default;

void yvWorker::convertANSI2Unicode(QString text)
{
    auto *document = new ListDocument;
    // Clipboard HTML gets the bounds an HTML file gets; what is too large
    // to import is converted as the text it is.
    const bool html = looksLikeHtml(text);
    const HtmlMarkup markup(html ? text : QString());
    if (html && markup.refusal().isEmpty() && markup.cutReason().isEmpty())
        document->setHtml(markup.html());
    else
        document->setPlainText(text);
    convertDocument(document);
    Q_EMIT done(document);
}

void yvWorker::convertANSI2Unicode(QTextDocument *doc)
{
    convertDocument(doc);
    Q_EMIT done(doc);
}

void yvWorker::convertANSI2UnicodeFile(QString filename, QString dstFolder)
{
    Q_EMIT fileCompleted(writeConverted(filename, dstFolder));
}

// Reads the file, converts it and writes it in its own format. A file that
// cannot be read whole, or a copy that cannot be written whole, gives an
// empty path and leaves no "Unicode-" file behind.
QString yvWorker::writeConverted(const QString &filename, const QString &dstFolder)
{
    // A pipe would block the open, a device never end.
    QFile input(filename);
    if (!Platform::RegularFile::open(&input).isEmpty())
        return QString();

    const std::unique_ptr<FormatReader> reader(
        FormatManager::createReader(&input, QFileInfo(filename).suffix().toLower()));
    const bool zipped = FormatReader::isZipArchive(&input);
    ResourceDocument document;
    // Nothing is undone in a copy that is only written: what an undo stack
    // would keep of the reading and the conversion is left out.
    document.setUndoRedoEnabled(false);
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(filename).toString());
    reader->cursor = QTextCursor(&document);
    reader->readData(&input);
    input.close();
    if (!reader->errorText.isEmpty() || DocumentCapacity::isHeldBack(&document))
        return QString();

    const QString outputPath = QStringLiteral("%1/Unicode-%2").arg(dstFolder, QFileInfo(filename).fileName());
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return QString();
    bool written;
    if (reader->type() == FormatReader::TxtType) {
        // A text's copy holds its plain text and nothing else: the
        // paragraphs are converted as text, and the document is not edited.
        written = TxtWriter(reader->encoding).writeText(&output, convertedPlainText(document));
    } else {
        convertDocument(&document);
        written = writeDocument(&output, &document, *reader, zipped, QFileInfo(outputPath).suffix());
    }
    if (!written || !Platform::flushFileBuffers(output)) {
        output.cancelWriting();
        return QString();
    }
    return output.commit() ? outputPath : QString();
}

void yvWorker::convertDocument(QTextDocument *document)
{
    NudiParagraphConverter converter;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        converter.convert(block, cursor);
    cursor.endEditBlock();
}
