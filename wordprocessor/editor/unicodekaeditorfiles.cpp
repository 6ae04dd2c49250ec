// Saving the editor's document by its file name's suffix, and loading plain
// text into it.

#include "editor/unicodekaeditor.h"

#include "editor/editorowner.h"
#include "editor/filewritejob.h"
#include "formats/documentsnapshot.h"
#include "formats/docxreader.h"
#include "formats/docxwriter.h"
#include "formats/odtpackagemender.h"
#include "formats/odtreader.h"
#include "formats/paragraphpacer.h"
#include "formats/plaintextreading.h"
#include "formats/rtfwriter.h"
#include "formats/txtwriter.h"
#include "platform/filesync.h"
#include "utils/utils.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocumentWriter>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// RTF and Nudi files are always written in the Western code page.
const QByteArray rtfCodePage = QByteArrayLiteral("CP1252");

QString notReadableAgain(const QString &reason)
{
    return QCoreApplication::translate("UnicodeKaEditor", "Saved so, the file would not open again. %1\n\nNothing was written.")
            .arg(reason);
}

// Qt's OpenDocument writer closes the device it wrote. It writes whatever
// the document holds, as XML no parser takes if need be. Empty, with the
// cause in *error, when it cannot be written.
QByteArray openDocument(const QTextDocument *document, const QByteArray &format, QString *error)
{
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, format);
    if (!writer.write(document)) {
        *error = QCoreApplication::translate("UnicodeKaEditor", "The document could not be written as %1.")
                         .arg(QString::fromLatin1(format));
        return QByteArray();
    }
    return buffer.data();
}

// What Qt's OpenDocument writer wrote is mended before it is kept: bold,
// italic and sizes reach Indic text in other office programs only through
// their complex-script twins, and its cells of several paragraphs and
// nested tables would come back as other tables. XML that no parser takes
// would have the reader refuse the whole file: it is not written. Needs
// nothing of the document but what the mender took of it.
bool mendOpenDocument(const QByteArray &written, const OdtPackageMender &mender, QByteArray *out, QString *error)
{
    QBuffer buffer;
    buffer.setData(written);
    buffer.open(QIODevice::ReadOnly);
    const QString fault = OdtReader::xmlFault(&buffer);
    if (!fault.isEmpty()) {
        *error = notReadableAgain(fault);
        return false;
    }
    *out = mender.mended(written);
    return true;
}

// The suffix a save dialog's file type stands for: that of its first
// pattern ("odt" for "ODF files (*.odt)"). A type of any name ("All Files
// (*)") saves as HTML, which keeps all that the editor shows.
QString suffixForFileType(const QString &nameFilter)
{
    const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("html");
}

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

// The format follows the suffix, whatever its case: OpenDocument, RTF,
// DOCX (with its template and macro-enabled kinds), HTML or, for any other
// suffix or none, plain text. HTML and plain text are written in the codec
// of the text encoding index, with a byte-order mark. The error names the
// file and the cause.
//
// The document is read on the window's thread, which alone may read it, a
// slice at a time, the window answering between the slices: plain text and
// our own writers read it so. Qt's writers (HTML, OpenDocument) read a
// document whole: they write a snapshot of it, taken so, on the job's
// thread. What needs nothing of the document (encoding, packing, checking,
// writing the file) is done on the job's thread.
bool UnicodeKaEditor::writeDocument(QString *error)
{
    const QString suffix = QFileInfo(m_fileName).suffix().toLower();
    QTextDocument *doc = document();
    const bool html = suffix == QLatin1String("htm") || suffix == QLatin1String("html");
    const bool openDocumentText = suffix == QLatin1String("odt") || suffix == QLatin1String("odf");
    // Filled by the reading, used by the bytes: the job runs them one after
    // the other, within this call.
    QByteArray content;
    FileWriteJob::Reading reading;
    FileWriteJob::Bytes bytes = [&content](QByteArray *out, QString *) {
        *out = content;
        return true;
    };
    DocxWriter docx;
    PlainTextReading plain;
    QString text;
    // Made on the window's thread, then read by the job's thread alone
    // until the job is over.
    std::unique_ptr<DocumentSnapshot> snapshot;
    // What Qt's writer makes of a document: of the snapshot on the job's
    // thread, of the document itself where no snapshot could be made.
    std::function<bool(const QTextDocument *, QString *)> write;
    if (openDocumentText) {
        // The check and the mending of what Qt wrote need nothing of the
        // document but the shape of its tables.
        write = [&content, format = suffix.toLatin1()](const QTextDocument *written, QString *reason) {
            const OdtPackageMender mender(written);
            const QByteArray package = openDocument(written, format, reason);
            return reason->isEmpty() && mendOpenDocument(package, mender, &content, reason);
        };
    } else if (html) {
        write = [&text](const QTextDocument *written, QString *) {
            text = written->toHtml(QByteArray());
            return true;
        };
    }
    if (write) {
        reading = [&](const ParagraphPacer::Turn &turn, QString *reason) {
            // The OpenDocument writer packs the images the document shows.
            const auto images = openDocumentText ? DocumentSnapshot::Images::Taken : DocumentSnapshot::Images::Left;
            snapshot = DocumentSnapshot::take(doc, pacerFor(doc, turn), images, reason);
            if (snapshot)
                return true;
            return reason->isEmpty() && write(doc, reason);
        };
    }
    if (openDocumentText) {
        bytes = [&](QByteArray *out, QString *reason) {
            if (snapshot && !write(snapshot.get(), reason))
                return false;
            *out = content;
            return true;
        };
    } else if (suffix == QLatin1String("rtf") || suffix == QLatin1String("nudi")) {
        reading = [&](const ParagraphPacer::Turn &turn, QString *reason) {
            QBuffer buffer(&content);
            buffer.open(QIODevice::WriteOnly);
            RtfWriter writer(rtfCodePage);
            writer.setPacer(pacerFor(doc, turn));
            return writeWith(writer, &buffer, doc, reason);
        };
    } else if (DocxReader::suffixes().contains(suffix)) {
        // A template or a macro-enabled package stays its own kind (without
        // macros): as plain text it would be lost to every word processor.
        docx.setFileSuffix(suffix);
        reading = [&](const ParagraphPacer::Turn &turn, QString *reason) {
            content = docx.documentPart(doc, pacerFor(doc, turn));
            *reason = docx.errorString();
            return reason->isEmpty();
        };
        bytes = [&](QByteArray *out, QString *reason) {
            QBuffer buffer(out);
            buffer.open(QIODevice::WriteOnly);
            if (docx.writePackage(&buffer, content))
                return true;
            *reason = docx.errorString();
            return false;
        };
    } else {
        // Only the text is taken from the document here, plain text a
        // slice at a time; its encoding, the larger part of the work, is
        // done with the write.
        if (!html) {
            reading = [&](const ParagraphPacer::Turn &turn, QString *reason) {
                if (!plain.read(doc, pacerFor(doc, turn))) {
                    *reason = plain.errorString();
                    return false;
                }
                text = plain.text();
                return true;
            };
        }
        bytes = [&, codec = Utils::codecName(m_textEncodingIndex)](QByteArray *out, QString *reason) {
            if (snapshot && !write(snapshot.get(), reason))
                return false;
            QBuffer buffer(out);
            buffer.open(QIODevice::WriteOnly);
            return writeWith(TxtWriter(codec), &buffer, text, reason);
        };
    }

    FileWriteJob job(m_fileName, bytes);
    job.setReading(reading);
    job.setFlush(&UnicodeKaEditor::flushToDisk);
    return job.run(this, error);
}

bool UnicodeKaEditor::saveFile()
{
    // The window answers while the file is written: the editor may be gone,
    // or its document changed by something other than the user, when the
    // write returns.
    const QPointer<UnicodeKaEditor> self(this);
    const int revision = document()->revision();
    QString error;
    if (!writeDocument(&error)) {
        if (!self)
            return false;
        // The old file, if any, is as it was, and the document still counts
        // as unsaved.
        QMessageBox::information(this, tr("Save...") + Utils::displayName(),
                                 tr("Couldn't save the file!!\n\n%1").arg(error), QMessageBox::Ok);
        return false;
    }
    if (!self)
        return true;
    if (document()->revision() == revision)
        document()->setModified(false);
    updateWorkingDir();
    return true;
}

bool UnicodeKaEditor::flushToDisk(QFileDevice &file, QString *error)
{
    return Platform::flushFileBuffers(file, error);
}

QString UnicodeKaEditor::defaultSaveName(const QString &path) const
{
    const QFileInfo file(path);
    return file.exists() ? file.fileName() : path + QLatin1String(".html");
}

// Asks for a name; a name without suffix takes that of the file type
// chosen, since the suffix decides the format written. Empty when the user
// cancelled, or chose a file that another tab holds.
QString UnicodeKaEditor::askSaveName(const QString &title, const QString &filter)
{
    const QString proposed = QStringLiteral("%1/%2").arg(m_workingDir, defaultSaveName(m_fileName));
    QFileDialog dialog(this, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog, the suffix is part of the name it asks about
    // before replacing a file.
    const auto takeSuffixOf = [&dialog](const QString &nameFilter) {
        dialog.setDefaultSuffix(suffixForFileType(nameFilter));
    };
    takeSuffixOf(dialog.selectedNameFilter());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // The dialog leaves it out when a folder's name has a dot, or when the
    // type was chosen without a signal.
    QString name = dialog.selectedFiles().constFirst();
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffixForFileType(dialog.selectedNameFilter());
    EditorOwner *o = owner();
    if (o && o->isFileOpenElsewhere(name, this)) {
        QMessageBox::information(this, tr("Save...") + Utils::displayName(),
                                 tr("%1 is open in another tab: save it there, or close that tab first.\n\n"
                                    "Nothing was written.")
                                         .arg(QDir::toNativeSeparators(name)),
                                 QMessageBox::Ok);
        return QString();
    }
    return name;
}

bool UnicodeKaEditor::saveFileAs()
{
    // Built-in pages are never saved.
    if (m_fileName.startsWith(QLatin1Char(':')))
        return true;
    const QString name = askSaveName(
            tr("Save File As"),
            tr("All Files (*);;Text files (*.txt);;ODF files (*.odt);;Rtf files (*.rtf);;HTML files (*.html);;"));
    if (name.isEmpty())
        return false;
    setFileName(name);
    return saveFile();
}

bool UnicodeKaEditor::maybeSave(bool ask)
{
    if (!document()->isModified())
        return true;
    if (ask) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
                this, tr("Save file..."), tr("Unsaved changes. Do you want to save?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
        if (answer == QMessageBox::No)
            return true;
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Only a file that was opened or saved before has an absolute name: the
    // tab widget's "untitled-1" is no file, whatever the current folder
    // holds. A file that another program deleted or moved away is written
    // again where it was, as long as its folder is there.
    const QFileInfo file(m_fileName);
    if (file.isAbsolute() && (file.exists() || file.dir().exists()))
        return saveFile();
    const QString name = askSaveName(
            tr("Save File..."),
            tr("All files (*);;Plain Text files (*.txt);;Open office files (*.odt);;Rtf files (*.rtf);;HTML files (*.html);;"));
    if (name.isEmpty())
        return false;
    setFileName(name);
    return saveFile();
}

void UnicodeKaEditor::loadPlainText(QTextStream &stream)
{
    clear();
    // The window stays live while a long file is read, but the user cannot
    // type into, save or close this document half-read; and whatever the
    // events do, the editor may be gone when they return.
    const QPointer<UnicodeKaEditor> self(this);
    QString text;
    while (!stream.atEnd()) {
        text += stream.readLine();
        text += QLatin1Char('\n');
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            return;
    }
    setDefaultCharFormat();
    const QPalette palette = QApplication::palette(this);
    QTextCharFormat format;
    format.setBackground(QBrush(palette.color(QPalette::Base), Qt::SolidPattern));
    format.setForeground(QBrush(palette.color(QPalette::WindowText), Qt::SolidPattern));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(text, format);
    setDefaultCharFormat();
    document()->setModified(false);
}
