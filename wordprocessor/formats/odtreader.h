#ifndef YAVO_ODTREADER_H
#define YAVO_ODTREADER_H

#include "formats/formatreader.h"

#include <QCoreApplication>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableCell>
#include <QVector>
#include <QXmlStreamReader>

#include <memory>

class DocumentNotes;
class QTextTable;
class ZipPackage;
class ParagraphHold;
namespace DocumentLimits {
class Budget;
}

// Reads an OpenDocument text, zipped (.odt: "styles.xml" and "content.xml")
// or flat (.fodt): paragraph alignment, direction, indentation and heading
// level, and bold, italic, underline, strike-out and super/subscript. Tables
// become tables: rows, cells and their spans. Notes follow the text.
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

    // A table being read: the grid position of its next cell, and the
    // positions that the spans of earlier cells cover.
    struct Table
    {
        QTextTable *table = nullptr;
        int declaredColumns = 0;
        int row = -1;
        int column = 0;
        QTextTableCell cell;
        QSet<qint64> covered;
        QVector<QRect> spans;
        // Where each cell placed starts (column, row).
        QVector<QPoint> starts;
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
    void readTableContent(Table &table);
    void readTableRow(Table &table);
    void readTableCell(Table &table, bool covered);
    void readStrayElement(Table &table);
    bool growTable(Table &table, int rows, int columns);
    // Drops the rows and columns that only spans reach, and fits the spans
    // to those left.
    static void dropSpannedOnly(Table &table);
    void readParagraph(int level);
    void readSpan();
    void readNote();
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
    bool m_mergeFirst;
    int m_depth;
    int m_textHeld = 0;
    int m_handDowns;
    int m_tableDepth;
    qint64 m_tableCells;
};

#endif
