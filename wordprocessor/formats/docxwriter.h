#ifndef DOCXWRITER_H
#define DOCXWRITER_H

#include "formats/paragraphpacer.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QTextFrame>
#include <QVector>
#include <QXmlStreamWriter>

class QIODevice;
class QTextBlock;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;
class QTextImageFormat;
class QTextTable;

// Writes a QTextDocument as a minimal word-processing package: paragraphs
// with alignment, direction, indentation and heading level, runs with bold,
// italic, underline, strike-out and super/subscript, tables with their rows,
// cells and spans, and pictures, each a part of the package, drawn at the
// size the document shows them.
class DocxWriter
{
public:
    DocxWriter();

    void setStrict(bool strict);
    // The kind of package follows the name the file is written under: a
    // template (dotx) or a macro-enabled document or template (docm, dotm,
    // then without macros) is written as such, so that the file is what its
    // name says; any other suffix gives a document.
    void setFileSuffix(const QString &suffix);

    // The device is open for writing and stays open; true when every part
    // and every byte reached it.
    bool write(QIODevice *device, QTextDocument *document);
    // write() in its two steps, for a caller that reads the document on the
    // thread that owns it and packs it on another: the document's part,
    // with the pacer given a turn between paragraphs (empty when the pacer
    // stopped it or the XML writer failed), then the package, which needs
    // nothing of the document: the pictures the part draws are taken with
    // it, as images, and packed with it.
    QByteArray documentPart(QTextDocument *document, const ParagraphPacer &pacer = ParagraphPacer());
    bool writePackage(QIODevice *device, const QByteArray &documentPart);
    // Why the last write failed; empty after a write that succeeded.
    QString errorString() const;

private:
    bool writeContent(QTextFrame::iterator it, int width);
    void writeTable(QTextTable *table, int width);
    void writeParagraph(const QTextBlock &block);
    void writeDrawing(const QTextImageFormat &format);
    int pictureNumber(const QTextImageFormat &format);
    void writeParagraphProperties(const QTextBlockFormat &blockFormat, const QTextCharFormat &charFormat);
    bool writeRunProperties(const QTextCharFormat &format, const QString &enclosing);
    void writeText(const QString &text, int start, int end);

    QXmlStreamWriter m_xml;
    // What documentPart() walks, and whether its pacer stopped the walk.
    QTextDocument *m_document = nullptr;
    ParagraphPacer m_pacer;
    bool m_stopped = false;
    // The pictures the document part draws, in the order of their parts'
    // numbers (from 1), and the number of each picture's name (0 for a
    // name the document shows no picture for).
    QVector<QImage> m_pictures;
    QHash<QString, int> m_pictureNumbers;
    int m_drawings = 0;
    bool m_strict;
    const char *m_mainContentType;
    QString m_errorString;
};

#endif
