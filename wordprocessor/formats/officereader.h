#ifndef YAVO_OFFICEREADER_H
#define YAVO_OFFICEREADER_H

#include "formats/formatreader.h"

#include <QSizeF>
#include <QXmlStreamReader>

#include <memory>

class PackagePictures;
class ParagraphHold;
class QTextTableCell;
class TableGrid;
namespace DocumentLimits {
class Budget;
}

// What the readers of office documents (DocxReader, OdtReader) share: the
// walk through a document's body, its tables, rows and cells, the nesting
// it follows, and the text and pictures it puts in, within the document's
// budget and the length a paragraph is held to. Each reader says what the
// elements of its format are and reads its paragraphs and cells itself.
class OfficeReader : public FormatReader
{
public:
    ~OfficeReader() override;

    // The longest text the reader held at once: what it took from the XML
    // as one piece to put into the document.
    int textHeld() const { return m_textHeld; }

    // The part of the package that a path from its root names: its "." and
    // ".." segments followed, empty ones passed over; empty for a path that
    // climbs out of the package.
    static QString partName(const QString &path);

protected:
    OfficeReader();

    // What the current start element is where body content may stand.
    enum class BodyElement {
        Paragraph,
        Table,
        // An element whose body content belongs to the text around it (a
        // section, a content control, a list); a table not read as one too.
        Container,
        Other,
    };
    // What the current start element is inside a table.
    enum class TablePart { Columns, Row, Group, Properties, Other };
    // What the current start element is inside a row.
    enum class RowPart { Cell, Group, Properties, Other };

    virtual BodyElement bodyElement() const = 0;
    virtual TablePart tablePart() const = 0;
    virtual RowPart rowPart() const = 0;
    // Reads the current paragraph element.
    virtual void readParagraph() = 0;
    // Reads the current element of the columns a table declares: how many.
    virtual qint64 readColumns() = 0;
    // Reads the current cell into the grid.
    virtual void readTableCell(TableGrid &grid) = 0;
    // Whether a table met now is read as a table: not when it is nested
    // deeper than the layout handles in good time, nor past the cells a
    // document may hold. Otherwise it is read as its paragraphs.
    virtual bool readsTables() const;

    // The body content in the current element.
    void readBodyElements();
    // The current element of body content.
    void readBodyElement();

    // Reads the current element one level deeper than the one around it;
    // past DocumentLimits::MaxNesting the read ends with an error instead.
    template <typename Read>
    void readNested(Read read)
    {
        if (!enter())
            return;
        read();
        leave();
    }

    // Puts the cursor in the cell: at its start for a cell just placed, after
    // its text otherwise (what follows joins that text).
    void moveInto(const QTextTableCell &cell, bool placed);

    // Inserts text of a paragraph with the format, its line breaks made
    // spaces, as far as the budget and the paragraph hold it.
    void insertText(const QString &text, const QTextCharFormat &format);
    // The same with the cursor's format.
    void insertText(const QString &text);
    // Inserts the picture of the package's part, shown at that size; a
    // part outside the package shows as a small empty picture.
    void insertPicture(const QString &part, const QSizeF &shown);

    QXmlStreamReader m_xml;
    std::unique_ptr<DocumentLimits::Budget> m_budget;
    // What is held of the paragraph text goes into.
    std::unique_ptr<ParagraphHold> m_paragraph;
    // The pictures of the package being read.
    std::unique_ptr<PackagePictures> m_pictures;
    // Whether the next paragraph goes into the cursor's block rather than
    // one of its own.
    bool m_mergeFirst = false;

private:
    bool enter();
    void leave();
    bool admit(int length);
    // What of the text goes in, if anything.
    bool hold(const QString &text, QString *held);
    void readTable();
    void readTableContent(TableGrid &grid);
    void readRowContent(TableGrid &grid);
    void readStrayElement(const TableGrid &grid);

    int m_depth = 0;
    int m_textHeld = 0;
    int m_tableDepth = 0;
    qint64 m_tableCells = 0;
};

#endif
