#include "formats/odtpackagemender.h"

#include "private/zippackage_p.h"

#include <QBuffer>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString DrawNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");

struct Twin
{
    const char *western;
    const char *complex;
};

constexpr Twin Twins[] = {
    {"font-weight", "font-weight-complex"},
    {"font-style", "font-style-complex"},
    {"font-size", "font-size-complex"},
};

// The first entry of a zipped OpenDocument text, uncompressed: programs
// tell the type from the archive's first bytes.
const QString MimeTypeEntry = QStringLiteral("mimetype");

void addTwins(QXmlStreamAttributes &attributes)
{
    for (const Twin &twin : Twins) {
        const QStringRef western = attributes.value(FoNs, QLatin1String(twin.western));
        if (!western.isNull() && !attributes.hasAttribute(StyleNs, QLatin1String(twin.complex)))
            attributes.append(StyleNs, QLatin1String(twin.complex), western.toString());
    }
}

// The tables in and below a frame, in the order of the document: the order
// in which Qt writes them.
void collectTables(QTextFrame *frame, QVector<QTextTable *> *tables)
{
    QList<QTextFrame *> children = frame->childFrames();
    std::sort(children.begin(), children.end(),
              [](const QTextFrame *a, const QTextFrame *b) { return a->firstPosition() < b->firstPosition(); });
    for (QTextFrame *child : qAsConst(children)) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables->append(table);
        collectTables(child, tables);
    }
}

OdtPackageMender::Table shapeOf(QTextTable *table)
{
    OdtPackageMender::Table shape;
    shape.columns = table->columns();
    for (QTextFrame::iterator it = table->begin(); !it.atEnd(); ++it) {
        if (!it.currentFrame()) {
            const QTextTableCell cell = table->cellAt(it.currentBlock().position());
            shape.cells.append({cell.row(), cell.column()});
        }
    }
    return shape;
}

// Copies an XML part that Qt wrote event by event, white space and
// namespaces as they are, mending it on the way.
class PartMender
{
public:
    PartMender(const QByteArray &part, const QVector<OdtPackageMender::Table> &tables, QByteArray *copy);

    // False when the part is no well-formed XML.
    bool run();

private:
    // A table element being copied, and the table of the document it is.
    struct OpenTable
    {
        const OdtPackageMender::Table *table = nullptr;
        int next = 0;
        int lastRow = -1;
        // The start of a row waits for its first cell: rows that Qt left
        // out may have to come before it.
        bool rowStartPending = false;
        QXmlStreamAttributes rowAttributes;
        OdtPackageMender::Cell openCell;
        // The end of the open cell waits for what follows: more of the same
        // cell, or another cell.
        bool cellEndPending = false;
        // A cell element copied as it is (more cell elements than the
        // table has paragraphs).
        bool cellCopied = false;
    };

    void startElement();
    void endElement();
    void closePendingCell(OpenTable &table);
    void startPendingRow();
    void writeCoveredRow(int columns);
    bool isTableElement(const char *localName) const;
    bool isFrame() const;
    void writePendingSpace();

    QXmlStreamReader m_reader;
    QBuffer m_buffer;
    QXmlStreamWriter m_writer;
    const QVector<OdtPackageMender::Table> &m_tables;
    int m_nextTable = 0;
    QVector<OpenTable> m_open;
    // White space that waits to see whether a frame follows it, and
    // whether a frame has just ended.
    QString m_pendingSpace;
    bool m_afterFrame = false;
};

PartMender::PartMender(const QByteArray &part, const QVector<OdtPackageMender::Table> &tables, QByteArray *copy)
    : m_reader(part)
    , m_buffer(copy)
    , m_tables(tables)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setDevice(&m_buffer);
}

bool PartMender::isTableElement(const char *localName) const
{
    return m_reader.name() == QLatin1String(localName) && m_reader.namespaceUri() == TableNs;
}

bool PartMender::isFrame() const
{
    return m_reader.name() == QLatin1String("frame") && m_reader.namespaceUri() == DrawNs;
}

void PartMender::writePendingSpace()
{
    // White space between the elements of a row is no content either.
    if (!m_pendingSpace.isEmpty() && (m_open.isEmpty() || !m_open.last().rowStartPending))
        m_writer.writeCharacters(m_pendingSpace);
    m_pendingSpace.clear();
}

// Qt indents the frame of a picture in the text (and the span it puts it
// in) as it lays out elements: the line breaks and indentation around the
// frame would be read as text beside the picture. They are left out.
bool PartMender::run()
{
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        const bool afterFrame = m_afterFrame;
        m_afterFrame = false;
        if (token == QXmlStreamReader::Characters && m_reader.isWhitespace() && !m_reader.isCDATA()) {
            if (!afterFrame)
                m_pendingSpace += m_reader.text();
            m_afterFrame = afterFrame;
            continue;
        }
        if (token == QXmlStreamReader::StartElement && isFrame())
            m_pendingSpace.clear();
        writePendingSpace();
        switch (token) {
        case QXmlStreamReader::StartDocument:
            m_writer.writeStartDocument(m_reader.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                                             : m_reader.documentVersion().toString());
            break;
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            m_afterFrame = isFrame();
            endElement();
            break;
        case QXmlStreamReader::Characters:
            startPendingRow();
            if (m_reader.isCDATA())
                m_writer.writeCDATA(m_reader.text().toString());
            else
                m_writer.writeCharacters(m_reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            m_writer.writeComment(m_reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            m_writer.writeProcessingInstruction(m_reader.processingInstructionTarget().toString(),
                                                m_reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::EndDocument:
            m_writer.writeEndDocument();
            break;
        default:
            break;
        }
    }
    return !m_reader.hasError() && !m_writer.hasError();
}

void PartMender::startElement()
{
    QXmlStreamAttributes attributes = m_reader.attributes();
    OpenTable *open = m_open.isEmpty() ? nullptr : &m_open.last();
    if (isTableElement("table")) {
        // A nested table that Qt put between the cells of a row lands in
        // the cell before it, whose end is still to come.
        OpenTable table;
        if (m_nextTable < m_tables.size())
            table.table = &m_tables.at(m_nextTable++);
        m_open.append(table);
    } else if (open && open->table && isTableElement("table-row") && m_reader.namespaceDeclarations().isEmpty()) {
        closePendingCell(*open);
        open->rowStartPending = true;
        open->rowAttributes = attributes;
        return;
    } else if (open && open->table && isTableElement("table-cell")) {
        if (open->next >= open->table->cells.size()) {
            closePendingCell(*open);
            open->cellCopied = true;
        } else {
            const OdtPackageMender::Cell cell = open->table->cells.at(open->next++);
            if (open->cellEndPending && cell == open->openCell)
                return;
            closePendingCell(*open);
            // Qt skips rows whose cells all belong to spans from above.
            if (open->rowStartPending) {
                for (int row = open->lastRow + 1; row < cell.row; ++row)
                    writeCoveredRow(open->table->columns);
            }
            open->lastRow = cell.row;
            open->openCell = cell;
        }
    } else if (m_reader.name() == QLatin1String("text-properties") && m_reader.namespaceUri() == StyleNs) {
        addTwins(attributes);
    }
    startPendingRow();
    // Declared before the element starts, they land on it.
    for (const QXmlStreamNamespaceDeclaration &d : m_reader.namespaceDeclarations()) {
        if (d.prefix().isEmpty())
            m_writer.writeDefaultNamespace(d.namespaceUri().toString());
        else
            m_writer.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    }
    m_writer.writeStartElement(m_reader.namespaceUri().toString(), m_reader.name().toString());
    m_writer.writeAttributes(attributes);
}

void PartMender::endElement()
{
    OpenTable *open = m_open.isEmpty() ? nullptr : &m_open.last();
    if (open && open->table && isTableElement("table-cell") && !open->cellCopied) {
        open->cellEndPending = true;
        return;
    }
    startPendingRow();
    if (open && isTableElement("table-cell"))
        open->cellCopied = false;
    else if (open && (isTableElement("table-row") || isTableElement("table")))
        closePendingCell(*open);
    if (open && isTableElement("table"))
        m_open.removeLast();
    m_writer.writeEndElement();
}

void PartMender::closePendingCell(OpenTable &table)
{
    if (table.cellEndPending)
        m_writer.writeEndElement();
    table.cellEndPending = false;
}

void PartMender::startPendingRow()
{
    if (m_open.isEmpty() || !m_open.last().rowStartPending)
        return;
    OpenTable &open = m_open.last();
    open.rowStartPending = false;
    m_writer.writeStartElement(TableNs, QStringLiteral("table-row"));
    m_writer.writeAttributes(open.rowAttributes);
}

void PartMender::writeCoveredRow(int columns)
{
    m_writer.writeStartElement(TableNs, QStringLiteral("table-row"));
    for (int column = 0; column < columns; ++column)
        m_writer.writeEmptyElement(TableNs, QStringLiteral("covered-table-cell"));
    m_writer.writeEndElement();
}

} // namespace

OdtPackageMender::OdtPackageMender(const QTextDocument *document)
{
    if (!document)
        return;
    QVector<QTextTable *> tables;
    collectTables(document->rootFrame(), &tables);
    for (QTextTable *table : qAsConst(tables))
        m_tables.append(shapeOf(table));
}

QByteArray OdtPackageMender::mended(const QByteArray &package) const
{
    QByteArray bytes(package);
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    ZipPackage source;
    if (!source.open(&input))
        return package;
    const QStringList names = source.entryNames();
    if (names.value(0) != MimeTypeEntry)
        return package;
    ZipPackage target;
    for (const QString &name : names) {
        QByteArray data = source.entry(name);
        if (source.status() != ZipPackage::NoError)
            return package;
        if (name == QLatin1String("content.xml") || name == QLatin1String("styles.xml")) {
            QByteArray copy;
            // Tables stand in the content only.
            const QVector<Table> none;
            PartMender mender(data, name == QLatin1String("content.xml") ? m_tables : none, &copy);
            if (!mender.run())
                return package;
            data = copy;
        }
        target.addEntry(name, data, name == MimeTypeEntry ? ZipPackage::Stored : ZipPackage::Deflated);
    }
    QByteArray result;
    QBuffer output(&result);
    output.open(QIODevice::WriteOnly);
    return target.save(&output) ? result : package;
}
