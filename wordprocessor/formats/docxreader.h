#ifndef YAVO_DOCXREADER_H
#define YAVO_DOCXREADER_H

#include "formats/formatreader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSizeF>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QVector>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

class PackagePictures;
class ParagraphHold;
class TableGrid;
class ZipPackage;
namespace DocumentLimits {
class Budget;
class PartCount;
}

// Reads a word-processing package (.docx, and the text of a template or a
// macro-enabled document or template: .dotx, .docm, .dotm): paragraph
// alignment, direction, indentation and heading level, and bold, italic,
// underline, strike-out and super/subscript of the runs. Tables become
// tables: rows, cells and their spans. Pictures drawn in the text become
// pictures at the size they are drawn. The main part is the one the
// package's relationships name (else the one its content types declare,
// else "word/document.xml"), its styles and pictures the parts its own
// relationships name.
class DocxReader : public FormatReader
{
    Q_DECLARE_TR_FUNCTIONS(DocxReader)

public:
    DocxReader();
    ~DocxReader() override;

    int type() const override;
    void readData(QIODevice *device) override;

    static bool canRead(QIODevice *device);
    // The file suffixes of the packages it reads, in lower case.
    static QStringList suffixes();

    // The longest text the reader held at once: what it took from the XML
    // as one piece to put into the document.
    int textHeld() const { return m_textHeld; }

private:
    enum StyleKind { OtherStyle, ParagraphStyle, CharacterStyle };

    struct Style
    {
        StyleKind kind = OtherStyle;
        QTextBlockFormat blockFormat;
        QTextCharFormat charFormat;
    };

    // What a paragraph's own properties say beyond its formats.
    struct ParagraphMark
    {
        QTextCharFormat format;
        bool dropCap = false;
    };

    void readPackage(ZipPackage &zip);
    QString relatedPart(const ZipPackage &zip, const QString &source, const char *type);
    QHash<QString, QString> relatedParts(const ZipPackage &zip, const QString &source, const char *type);
    QString mainPartByContentType(const ZipPackage &zip);
    QString findPart(const ZipPackage &zip, const QString &part,
                     const std::function<QString(const QXmlStreamReader &)> &pick);
    void readXml(const DocumentLimits::PartCount &count);
    void readStyles();
    void readStyle(QHash<QString, QStringList> &pending, QHash<StyleKind, QString> &defaults);
    void readDocument();
    void readBody();
    void readBodyElement();
    bool readsTables() const;
    void readTable();
    void readTableContent(TableGrid &grid);
    void readTableRow(TableGrid &grid);
    void readRowContent(TableGrid &grid);
    void readTableCell(TableGrid &grid);
    void readStrayElement(const TableGrid &grid);
    void readParagraph();
    void readParagraphContent();
    void readParagraphChild();
    void readRun();
    void readRunContent();
    void readRunChild();
    void readAlternateContent(void (DocxReader::*readContent)());
    void readRuby();
    void readSymbol();
    void readDrawing();
    void insertPicture(const QString &relationship, const QSizeF &shown);
    void readText();
    void readParagraphProperties(Style &out, bool resolveStyles, ParagraphMark *mark);
    void readRunProperties(Style &out, bool resolveStyles);
    static bool readBool(const QStringRef &value);

    // The local name of the current element when it is WordprocessingML,
    // an empty name otherwise: elements are matched by namespace, whatever
    // prefix the file gives them.
    QStringRef wordName() const;
    // The same for the elements of DrawingML (its main and its
    // word-processing namespace).
    QStringRef drawingName() const;
    bool isCompatibilityElement(const char *localName) const;

    void applyStyle(Style &out, const QString &id) const;
    bool enter();
    void leave();
    void insertText(const QString &text);

    QXmlStreamReader m_xml;
    QHash<QString, Style> m_styles;
    QVector<Style> m_stack;
    Style m_current;
    std::unique_ptr<DocumentLimits::Budget> m_budget;
    // What is held of the paragraph text goes into.
    std::unique_ptr<ParagraphHold> m_paragraph;
    bool m_mergeFirst;
    // The paragraph before was a drop cap: its letter begins this one.
    bool m_joinNext;
    int m_depth;
    int m_textHeld = 0;
    int m_handDowns;
    int m_tableDepth = 0;
    qint64 m_tableCells = 0;
    // The parts that the main part's picture relationships name, by their
    // ids; an empty name for a target outside the package.
    QHash<QString, QString> m_pictureParts;
    std::unique_ptr<PackagePictures> m_pictures;
};

#endif
