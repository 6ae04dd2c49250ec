#ifndef YAVO_DOCUMENTSAVER_H
#define YAVO_DOCUMENTSAVER_H

#include "formats/docxwriter.h"
#include "formats/paragraphpacer.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTextDocument>

#include <memory>

class DocumentSnapshot;
class QWidget;

// Saves a document to a file in the format the file name's suffix asks
// for, whatever its case:
//   "odt", "odf"                    OpenDocument, as Qt writes it, checked
//                                   and mended
//   "rtf", "nudi"                   RTF in the Western code page
//   "docx", and its template and    DOCX, of the kind the name says
//   macro-enabled kinds             (without macros)
//   "htm", "html"                   Qt's HTML export   } in the codec of the
//   any other suffix, or none       the plain text     } text encoding index,
//                                                      } with a byte-order mark
//
// The document is read on its own thread (the window's), which alone may
// read it, a slice at a time, the window answering between the slices:
// plain text and the format library's writers read it so. Qt's writers
// (HTML, OpenDocument) read a document whole: they write a snapshot of it,
// taken so, on the save's own thread. What needs nothing of the document
// (encoding, packing, checking, writing the file) is done on that thread
// too (FileWriteJob). Its complaints are the editor's own messages,
// translated in the editor's context.
class DocumentSaver
{
public:
    enum class Format { OpenDocument, Rtf, Docx, Html, PlainText };

    // The format a file of that name is saved in.
    static Format formatOf(const QString &fileName);

    DocumentSaver(QTextDocument *document, const QString &fileName, int textEncodingIndex);
    ~DocumentSaver();

    // Writes the file; the old one stays whole until all of the new one is
    // on the disk. A progress dialog over `window` shows how far a long
    // save is. The document then counts as saved, unless it changed
    // meanwhile. False with the cause in *error: the old file, if any, is
    // as it was, and the document still counts as unsaved. The document,
    // and the window, may be gone when it returns.
    bool save(QWidget *window, QString *error);

private:
    bool read(const ParagraphPacer::Turn &turn, QString *error);
    bool makeBytes(QByteArray *bytes, QString *error);
    bool exportWhole(const QTextDocument *document, QString *error);

    const QPointer<QTextDocument> m_document;
    const QString m_fileName;
    const QString m_suffix;
    const Format m_format;
    const QByteArray m_codec;
    // Filled by the reading on the window's thread, then used by the save's
    // thread alone until the save is over.
    DocxWriter m_docx;
    QByteArray m_content;
    QString m_text;
    std::unique_ptr<DocumentSnapshot> m_snapshot;
};

#endif
