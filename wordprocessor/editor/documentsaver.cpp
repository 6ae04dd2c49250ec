#include "editor/documentsaver.h"

#include "editor/filewritejob.h"
#include "formats/documentsnapshot.h"
#include "formats/docxreader.h"
#include "formats/odtpackagemender.h"
#include "formats/odtreader.h"
#include "formats/plaintextreading.h"
#include "formats/rtfwriter.h"
#include "formats/txtwriter.h"
#include "utils/utils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocumentWriter>

namespace {

// RTF and Nudi files are always written in the Western code page.
const QByteArray rtfCodePage = QByteArrayLiteral("CP1252");

// Writes with one of the format library's writers, keeping its complaint.
template <class Writer>
bool writeWith(Writer &&writer, QIODevice *device, QTextDocument *document, QString *error)
{
    if (writer.write(device, document))
        return true;
    *error = writer.errorString();
    return false;
}

bool writeWith(TxtWriter &&writer, QIODevice *device, const QString &text, QString *error)
{
    if (writer.writeText(device, text))
        return true;
    *error = writer.errorString();
    return false;
}

// A pacer for a writer walking the document on the window's thread: it
// stops the walk once the document is gone or changed, since the rest of
// the walk would read freed paragraphs or write a file of two versions.
ParagraphPacer pacerFor(QTextDocument *document, const ParagraphPacer::Turn &turn)
{
    const QPointer<QTextDocument> walked(document);
    const int revision = document->revision();
    return ParagraphPacer([turn, walked, revision](int done, int total) {
        return turn(done, total) && walked && walked->revision() == revision;
    });
}

} // namespace

DocumentSaver::Format DocumentSaver::formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("odt") || suffix == QLatin1String("odf"))
        return Format::OpenDocument;
    if (suffix == QLatin1String("rtf") || suffix == QLatin1String("nudi"))
        return Format::Rtf;
    // A template or a macro-enabled package stays its own kind: as plain
    // text it would be lost to every word processor.
    if (DocxReader::suffixes().contains(suffix))
        return Format::Docx;
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return Format::Html;
    return Format::PlainText;
}

DocumentSaver::DocumentSaver(QTextDocument *document, const QString &fileName, int textEncodingIndex)
    : m_document(document)
    , m_fileName(fileName)
    , m_suffix(QFileInfo(fileName).suffix().toLower())
    , m_format(formatOf(fileName))
    , m_codec(Utils::codecName(textEncodingIndex))
{
    if (m_format == Format::Docx)
        m_docx.setFileSuffix(m_suffix);
}

DocumentSaver::~DocumentSaver() = default;

bool DocumentSaver::save(QWidget *window, QString *error)
{
    const int revision = m_document->revision();
    FileWriteJob job(m_fileName, [this](QByteArray *bytes, QString *reason) { return makeBytes(bytes, reason); });
    job.setReading([this](const ParagraphPacer::Turn &turn, QString *reason) { return read(turn, reason); });
    if (!job.run(window, error))
        return false;
    if (m_document && m_document->revision() == revision)
        m_document->setModified(false);
    return true;
}

// On the window's thread: takes of the document what the bytes are made of.
bool DocumentSaver::read(const ParagraphPacer::Turn &turn, QString *error)
{
    const ParagraphPacer pacer = pacerFor(m_document, turn);
    switch (m_format) {
    case Format::Rtf: {
        QBuffer buffer(&m_content);
        buffer.open(QIODevice::WriteOnly);
        RtfWriter writer(rtfCodePage);
        writer.setPacer(pacer);
        return writeWith(writer, &buffer, m_document, error);
    }
    case Format::Docx:
        m_content = m_docx.documentPart(m_document, pacer);
        *error = m_docx.errorString();
        return error->isEmpty();
    case Format::PlainText: {
        // Only the text is taken here; its encoding, the larger part of the
        // work, is done with the write.
        PlainTextReading plain;
        if (!plain.read(m_document, pacer)) {
            *error = plain.errorString();
            return false;
        }
        m_text = plain.text();
        return true;
    }
    case Format::Html:
    case Format::OpenDocument: {
        // The OpenDocument writer packs the images the document shows.
        const auto images = m_format == Format::OpenDocument ? DocumentSnapshot::Images::Taken
                                                             : DocumentSnapshot::Images::Left;
        m_snapshot = DocumentSnapshot::take(m_document, pacer, images, error);
        if (m_snapshot)
            return true;
        // Where no snapshot could be made, Qt's writer reads the document
        // itself.
        return error->isEmpty() && exportWhole(m_document, error);
    }
    }
    return false;
}

// On the save's thread: the file's bytes, made of what the reading took.
bool DocumentSaver::makeBytes(QByteArray *bytes, QString *error)
{
    if (m_snapshot && !exportWhole(m_snapshot.get(), error))
        return false;
    if (m_format == Format::Rtf || m_format == Format::OpenDocument) {
        *bytes = m_content;
        return true;
    }
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    if (m_format != Format::Docx)
        return writeWith(TxtWriter(m_codec), &buffer, m_text, error);
    if (m_docx.writePackage(&buffer, m_content))
        return true;
    *error = m_docx.errorString();
    return false;
}

// What Qt's writer makes of a document whole, kept for the bytes: HTML
// export, or the OpenDocument package, checked and mended. Needs nothing
// of the document beside it, so that it may read a snapshot on the save's
// thread.
//
// Qt's OpenDocument writer writes whatever the document holds, as XML no
// parser takes if need be; the reader would refuse the whole file, so it
// is not written. What it wrote is mended before it is kept: bold, italic
// and sizes reach Indic text in other office programs only through their
// complex-script twins, and its cells of several paragraphs and nested
// tables would come back as other tables.
bool DocumentSaver::exportWhole(const QTextDocument *document, QString *error)
{
    if (m_format == Format::Html) {
        m_text = document->toHtml(QByteArray());
        return true;
    }
    // The mending needs nothing of the document but the shape of its
    // tables.
    const OdtPackageMender mender(document);
    QBuffer written;
    // Qt's writer closes the device it wrote.
    QTextDocumentWriter writer(&written, m_suffix.toLatin1());
    if (!writer.write(document)) {
        *error = QCoreApplication::translate("UnicodeKaEditor", "The document could not be written as %1.")
                         .arg(m_suffix);
        return false;
    }
    written.open(QIODevice::ReadOnly);
    const QString fault = OdtReader::xmlFault(&written);
    if (!fault.isEmpty()) {
        *error = QCoreApplication::translate("UnicodeKaEditor",
                                             "Saved so, the file would not open again. %1\n\nNothing was written.")
                         .arg(fault);
        return false;
    }
    m_content = mender.mended(written.data());
    return true;
}
