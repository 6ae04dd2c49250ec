#ifndef YAVO_ODTREADER_H
#define YAVO_ODTREADER_H

#include "formats/formatreader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSizeF>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QVector>
#include <QXmlStreamReader>

#include <memory>

class DocumentNotes;
class PackagePictures;
class TableGrid;
class ZipPackage;
class ParagraphHold;
namespace DocumentLimits {
class Budget;
}

// Reads an OpenDocument text, zipped (.odt: "styles.xml" and "content.xml")
// or flat (.fodt): paragraph alignment, direction, indentation and heading
// level, and bold, italic, underline, strike-out and super/subscript. Tables
// become tables: rows, cells and their spans; pictures of the package
// become pictures at the size they are drawn. Notes follow the text.
class OdtReader : public FormatReader
{
    Q_DECLARE_TR_FUNCTIONS(OdtReader)

public:
    OdtReader();
    ~OdtReader() override;

    int type() const override;
    void readData(QIODevice *device) override;

    static bool canRead(QIODevice *device);

    // Why the zipped document's parts, as another writer wrote them, are
    // not what the reader parses: no archive, or XML that is not well
    // formed (the parser's message). Empty when they are.
    static QString xmlFault(QIODevice *device);

    // The longest text the reader held at once: what it took from the XML
    // as one piece to put into the document.
    int textHeld() const { return m_textHeld; }

private:
    struct Style
    {
        QTextBlockFormat blockFormat;
        QTextCharFormat charFormat;
        QStringList dependents;
    };

    void readZip(QIODevice *device);
    bool readManifest(const ZipPackage &zip, const QString &name);
    void readFlat(QIODevice *device);
    void readXml();
    void readStyleGroup();
    void readStyle();
    void readParagraphProperties(QTextBlockFormat &format);
    void readTextProperties(QTextCharFormat &format);
    void readText();
    void readBodyElements();
    void readBodyElement();
    bool readsTables() const;
    void readTable();
    void readTableContent(TableGrid &grid);
    void readTableRow(TableGrid &grid);
    void readTableCell(TableGrid &grid, bool covered);
    void readStrayElement(const TableGrid &grid);
    void readParagraph(int level);
    void readSpan();
    void readNote();
    void insertPicture(const QString &address, const QSizeF &shown);
    void applyTextStyle();

    // The style of that name, entered empty when the table lacks it and the
    // styles are not yet at their limit; null otherwise.
    Style *findStyle(QHash<QString, Style> &table, const QString &name);
    bool enter();
    void leave();
    void insertText(const QString &text);

    QXmlStreamReader m_xml;
    QHash<QString, Style> m_paragraphStyles;
    QHash<QString, Style> m_textStyles;
    QTextBlockFormat m_initialBlockFormat;
    std::unique_ptr<DocumentLimits::Budget> m_budget;
    // What is held of the paragraph text goes into.
    std::unique_ptr<ParagraphHold> m_paragraph;
    std::unique_ptr<DocumentNotes> m_notes;
    // The pictures of the package being read.
    std::unique_ptr<PackagePictures> m_pictures;
    bool m_mergeFirst;
    int m_depth;
    int m_textHeld = 0;
    int m_handDowns;
    int m_tableDepth;
    qint64 m_tableCells;
};

#endif
