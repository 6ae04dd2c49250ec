#include "formats/officereader.h"

#include "formats/storabletext.h"
#include "private/documentlimits_p.h"
#include "private/packagepictures_p.h"
#include "private/paragraphhold_p.h"
#include "private/tablegrid_p.h"
#include "private/xmltext_p.h"

#include <QStringList>
#include <QTextTable>

OfficeReader::OfficeReader()
    : m_budget(new DocumentLimits::Budget)
    , m_paragraph(new ParagraphHold)
{
}

OfficeReader::~OfficeReader() = default;

QString OfficeReader::partName(const QString &path)
{
    QStringList segments;
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment == QLatin1String("..")) {
            if (segments.isEmpty())
                return QString();
            segments.removeLast();
        } else if (!segment.isEmpty() && segment != QLatin1String(".")) {
            segments.append(segment);
        }
    }
    return segments.join(QLatin1Char('/'));
}

bool OfficeReader::enter()
{
    if (m_depth >= DocumentLimits::MaxNesting) {
        m_xml.raiseError(DocumentLimits::tooDeepText());
        return false;
    }
    ++m_depth;
    return true;
}

void OfficeReader::leave()
{
    --m_depth;
}

bool OfficeReader::admit(int length)
{
    if (!m_budget->takeCharacters(length)) {
        m_xml.raiseError(DocumentLimits::tooLargeText());
        return false;
    }
    return true;
}

bool OfficeReader::hold(const QString &text, QString *held)
{
    m_textHeld = qMax(m_textHeld, text.size());
    if (!admit(text.size()))
        return false;
    // Neither making a text storable nor turning its line breaks into
    // spaces changes what it counts for.
    const QString kept = m_paragraph->keepAt(cursor, text);
    if (kept.isEmpty())
        return false;
    *held = StorableText::cleaned(XmlText::toBlockText(kept));
    return true;
}

void OfficeReader::insertText(const QString &text, const QTextCharFormat &format)
{
    QString held;
    if (hold(text, &held))
        cursor.insertText(held, format);
}

void OfficeReader::insertText(const QString &text)
{
    QString held;
    if (hold(text, &held))
        cursor.insertText(held);
}

void OfficeReader::insertPicture(const QString &part, const QSizeF &shown)
{
    static const QChar object(QChar::ObjectReplacementCharacter);
    if (!admit(1))
        return;
    if (m_paragraph->keepAt(cursor, QStringView(&object, 1)).isEmpty())
        return;
    if (!m_pictures)
        m_pictures.reset(new PackagePictures(nullptr, cursor.document()));
    cursor.insertImage(m_pictures->picture(part, shown));
}

void OfficeReader::moveInto(const QTextTableCell &cell, bool placed)
{
    cursor = placed ? cell.firstCursorPosition() : cell.lastCursorPosition();
    m_mergeFirst = placed;
}

bool OfficeReader::readsTables() const
{
    return m_tableDepth < DocumentLimits::MaxTableNesting && m_tableCells < DocumentLimits::MaxTableCells;
}

void OfficeReader::readBodyElements()
{
    while (m_xml.readNextStartElement()) {
        readBodyElement();
        if (m_xml.hasError())
            return;
    }
}

void OfficeReader::readBodyElement()
{
    switch (bodyElement()) {
    case BodyElement::Paragraph:
        readParagraph();
        return;
    case BodyElement::Table:
        if (readsTables()) {
            readNested([this] { readTable(); });
            return;
        }
        Q_FALLTHROUGH();
    case BodyElement::Container:
        readNested([this] { readBodyElements(); });
        return;
    case BodyElement::Other:
        m_xml.skipCurrentElement();
        return;
    }
}

void OfficeReader::readTable()
{
    TableGrid grid(cursor, m_tableCells);
    ++m_tableDepth;
    readTableContent(grid);
    --m_tableDepth;
    QTextTable *table = grid.finish();
    if (!table)
        return;
    // The paragraph after the table is the one that Qt puts there.
    cursor.setPosition(table->lastPosition() + 1);
    m_mergeFirst = true;
}

// The rows of a table, also those in the groups of rows and columns that
// the format has; its columns declare the table's width.
void OfficeReader::readTableContent(TableGrid &grid)
{
    while (m_xml.readNextStartElement()) {
        switch (tablePart()) {
        case TablePart::Columns:
            grid.declareColumns(readColumns());
            break;
        case TablePart::Row:
            readNested([this, &grid] {
                grid.startRow();
                readRowContent(grid);
            });
            break;
        case TablePart::Group:
            readNested([this, &grid] { readTableContent(grid); });
            break;
        case TablePart::Properties:
            m_xml.skipCurrentElement();
            break;
        case TablePart::Other:
            readStrayElement(grid);
            break;
        }
        if (m_xml.hasError())
            return;
    }
}

// The cells of a row, also those in the groups the format has.
void OfficeReader::readRowContent(TableGrid &grid)
{
    while (m_xml.readNextStartElement()) {
        switch (rowPart()) {
        case RowPart::Cell:
            readNested([this, &grid] { readTableCell(grid); });
            break;
        case RowPart::Group:
            readNested([this, &grid] { readRowContent(grid); });
            break;
        case RowPart::Properties:
            m_xml.skipCurrentElement();
            break;
        case RowPart::Other:
            readStrayElement(grid);
            break;
        }
        if (m_xml.hasError())
            return;
    }
}

// Body content between the cells of a row or the rows of a table (a table
// that an older save put between the cells of the row it was nested in)
// follows the text of the cell before it.
void OfficeReader::readStrayElement(const TableGrid &grid)
{
    if (grid.currentCell().isValid())
        moveInto(grid.currentCell(), false);
    readBodyElement();
}
