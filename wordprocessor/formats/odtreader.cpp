#include "formats/odtreader.h"

#include "formats/storabletext.h"
#include "private/documentlimits_p.h"
#include "private/documentnotes_p.h"
#include "private/packagepictures_p.h"
#include "private/paragraphhold_p.h"
#include "private/tablegrid_p.h"
#include "private/xmlpart_p.h"
#include "private/xmlslicedevice_p.h"
#include "private/xmltext_p.h"
#include "private/zippackage_p.h"

#include <QFont>
#include <QIODevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <iterator>

namespace {

// The parts of a zipped document the reader parses, in the order it does.
QStringList xmlParts()
{
    return {QStringLiteral("styles.xml"), QStringLiteral("content.xml")};
}

// The namespaces of the elements and attributes the reader looks at.
enum Namespace { OtherNamespace, OfficeNamespace, StyleNamespace, TextNamespace, TableNamespace,
                 FoNamespace, DrawNamespace, SvgNamespace, XlinkNamespace };

struct KnownNamespace
{
    const char *uri;
    Namespace ns;
};

constexpr KnownNamespace KnownNamespaces[] = {
    {"urn:oasis:names:tc:opendocument:xmlns:office:1.0", OfficeNamespace},
    {"urn:oasis:names:tc:opendocument:xmlns:style:1.0", StyleNamespace},
    {"urn:oasis:names:tc:opendocument:xmlns:text:1.0", TextNamespace},
    {"urn:oasis:names:tc:opendocument:xmlns:table:1.0", TableNamespace},
    {"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0", FoNamespace},
    {"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0", DrawNamespace},
    {"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0", SvgNamespace},
    {"http://www.w3.org/1999/xlink", XlinkNamespace},
};

constexpr char OfficeNamespaceUri[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr char ManifestNamespaceUri[] = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// Bytes of a flat file looked at to find its root element: enough for a
// prolog, a comment or two and a root element with all its namespaces.
constexpr int FlatProbeSize = 16384;

Namespace namespaceOf(const QStringRef &uri)
{
    for (const KnownNamespace &known : KnownNamespaces) {
        if (uri == QLatin1String(known.uri))
            return known.ns;
    }
    return OtherNamespace;
}

// The value of an attribute of the namespace `ns`; a null reference when the
// element has none. Attributes without a prefix count as well, as some
// producers that declare a namespace as the default one write them.
QStringRef attribute(const QXmlStreamAttributes &attributes, Namespace ns, const char *localName)
{
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.name() == QLatin1String(localName) && (a.namespaceUri().isEmpty() || namespaceOf(a.namespaceUri()) == ns))
            return a.value();
    }
    return QStringRef();
}

// Whether the current element is `localName` of the namespace `ns`,
// whatever prefix the file gives it.
bool isElement(const QXmlStreamReader &xml, Namespace ns, const char *localName)
{
    return xml.name() == QLatin1String(localName) && namespaceOf(xml.namespaceUri()) == ns;
}

// Whether the bytes begin a flat OpenDocument file: after the prolog,
// comments, processing instructions and white space comes the root element
// "document" of the office namespace (or any "office:document"). A byte-order
// mark is allowed; a document type declaration ends the search.
bool isFlatDocument(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringRef name = xml.qualifiedName();
            if (name == QLatin1String("office:document"))
                return true;
            if (xml.name() != QLatin1String("document"))
                return false;
            const QString prefix = xml.prefix().toString();
            const QString declaration = prefix.isEmpty() ? QStringLiteral("xmlns") : QLatin1String("xmlns:") + prefix;
            for (const QXmlStreamNamespaceDeclaration &d : xml.namespaceDeclarations()) {
                if (d.prefix() == prefix && d.namespaceUri() == QLatin1String(OfficeNamespaceUri))
                    return true;
            }
            return xml.attributes().value(declaration) == QLatin1String(OfficeNamespaceUri);
        }
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Characters:
            break;
        default:
            return false;
        }
    }
    return false;
}

struct LengthUnit
{
    const char *unit;
    double unitsPerStep;
};

// Units of "fo:margin-left" in one half-inch indentation step. Lengths are
// divided by these (not multiplied by a rounded reciprocal), so that a
// length of exactly half a step, such as 3.175cm, rounds up.
constexpr LengthUnit LengthUnits[] = {
    {"in", 0.5},
    {"cm", 1.27},
    {"mm", 12.7},
    {"pt", 36.0},
    {"pc", 3.0},
    {"px", 48.0},
};

// A length in half-inch steps; 0 for one of another unit or none.
double lengthInSteps(const QStringRef &value)
{
    if (value.size() < 2)
        return 0;
    const QStringRef unit = value.right(2);
    double steps = 0;
    for (const LengthUnit &u : LengthUnits) {
        if (unit == QLatin1String(u.unit))
            steps = value.left(value.size() - 2).toDouble() / u.unitsPerStep;
    }
    return steps;
}

int indentSteps(const QStringRef &value)
{
    return DocumentLimits::indentSteps(lengthInSteps(value));
}

// Pixels of 96 to the inch, the pixels a document shows, in a half-inch
// step.
constexpr double PixelsPerStep = 48;

// The part of the package a picture's address names, from the package's
// root; empty for an address outside it (another file, the web).
QString pictureTarget(const QString &address)
{
    if (address.isEmpty() || address.startsWith(QLatin1Char('/')) || !QUrl(address).isRelative())
        return QString();
    QStringList segments;
    for (const QString &segment : QUrl::fromPercentEncoding(address.toUtf8()).split(QLatin1Char('/'))) {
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

struct ElementName
{
    Namespace ns;
    const char *localName;
};

// Elements of the body whose paragraphs are part of the text: sections,
// lists and tables (Qt's own ODF writer puts lists and tables in the files
// the editor saves). Tables are read as tables where they can be; beyond
// the limits their paragraphs follow one another, as in any container.
constexpr ElementName BodyContainers[] = {
    {TextNamespace, "section"}, {TextNamespace, "list"},
    {TextNamespace, "list-item"}, {TextNamespace, "list-header"},
    {TextNamespace, "numbered-paragraph"}, {TableNamespace, "table"},
    {TableNamespace, "table-header-rows"}, {TableNamespace, "table-rows"},
    {TableNamespace, "table-row-group"}, {TableNamespace, "table-row"},
    {TableNamespace, "table-cell"}, {TableNamespace, "covered-table-cell"},
};

// Inline elements whose content is no text of the paragraph: embedded
// pictures (base64 in flat files), comments with their author and date, the
// titles and descriptions of frames, and the reading aid of ruby text, which
// glued to its base would make another word of it.
constexpr ElementName HiddenInlines[] = {
    {OfficeNamespace, "binary-data"}, {OfficeNamespace, "annotation"},
    {SvgNamespace, "title"}, {SvgNamespace, "desc"},
    {TextNamespace, "ruby-text"},
};

// Elements of a table that hold its rows, and those that hold its column
// declarations.
constexpr ElementName RowGroups[] = {
    {TableNamespace, "table-header-rows"}, {TableNamespace, "table-rows"}, {TableNamespace, "table-row-group"},
};
constexpr ElementName ColumnGroups[] = {
    {TableNamespace, "table-header-columns"}, {TableNamespace, "table-columns"},
    {TableNamespace, "table-column-group"},
};

bool isOneOf(const QXmlStreamReader &xml, const ElementName *begin, const ElementName *end)
{
    return std::any_of(begin, end, [&xml](const ElementName &e) { return isElement(xml, e.ns, e.localName); });
}

// A count of rows or columns an attribute asks for: at least one, and no
// more than a table may hold.
int spanOf(const QXmlStreamAttributes &attributes, const char *localName)
{
    const qint64 value = attribute(attributes, TableNamespace, localName).toLongLong();
    return int(qBound<qint64>(1, value, DocumentLimits::MaxTableCells));
}

} // namespace

OdtReader::OdtReader()
    : m_budget(new DocumentLimits::Budget)
    , m_paragraph(new ParagraphHold)
    , m_notes(new DocumentNotes)
    , m_mergeFirst(true)
    , m_depth(0)
    , m_handDowns(0)
    , m_tableDepth(0)
    , m_tableCells(0)
{
}

OdtReader::~OdtReader() = default;

int OdtReader::type() const
{
    return OdtType;
}

bool OdtReader::canRead(QIODevice *device)
{
    static const QByteArray mimetype("mimetypeapplication/vnd.oasis.opendocument.text");
    if (isZipArchive(device))
        return device->peek(77).endsWith(mimetype);
    return isFlatDocument(device->peek(FlatProbeSize));
}

void OdtReader::readData(QIODevice *device)
{
    if (cursor.isNull()) {
        errorText = tr("Unable to open archive.");
        return;
    }
    m_mergeFirst = cursor.document()->blockCount() > 0;
    m_initialBlockFormat = cursor.blockFormat();
    *m_budget = DocumentLimits::Budget(device->size());
    cursor.beginEditBlock();
    if (isZipArchive(device))
        readZip(device);
    else if (canRead(device))
        readFlat(device);
    else
        errorText = XmlPart::notSupportedText();
    m_paragraph->finish();
    cursor.endEditBlock();
    QCoreApplication::processEvents();
}

void OdtReader::readZip(QIODevice *device)
{
    ZipPackage zip;
    if (!zip.open(device)) {
        errorText = tr("Unable to open archive.");
        return;
    }
    if (!zip.contains(QStringLiteral("content.xml"))) {
        // A damaged package must not pass for an empty document that a
        // later save would write over the original.
        errorText = tr("The archive holds no document.");
        return;
    }
    // The budget follows what the parts read take in the archive, whatever
    // else (pictures, padding) it holds.
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    const QStringList parts = xmlParts();
    *m_budget = DocumentLimits::Budget(zip.compressedSize(parts + QStringList{manifest}));
    if (!readManifest(zip, manifest))
        return;
    if (!m_budget->allowsInflatedSize(zip.entrySize(parts.at(0)) + zip.entrySize(parts.at(1)))) {
        errorText = DocumentLimits::tooLargeText();
        return;
    }
    m_pictures.reset(new PackagePictures(&zip, cursor.document()));
    DocumentLimits::PartCount count{"p", "h"};
    const bool read = zip.readXmlEntries(parts, m_xml, &count, [this, &count]() {
        if (count.nestsTooDeep())
            m_xml.raiseError(DocumentLimits::tooDeepText());
        else if (!m_budget->takeParagraphs(count.paragraphs()))
            m_xml.raiseError(DocumentLimits::tooLargeText());
        else
            readXml();
    });
    m_pictures.reset();
    if (!read)
        errorText = zip.errorString();
}

QString OdtReader::xmlFault(QIODevice *device)
{
    ZipPackage zip;
    if (!zip.open(device))
        return tr("Unable to open archive.");
    QXmlStreamReader xml;
    const bool wellFormed = zip.readXmlEntries(xmlParts(), xml, nullptr, [&xml]() {
        while (!xml.atEnd())
            xml.readNext();
    });
    return wellFormed ? QString() : zip.errorString();
}

bool OdtReader::readManifest(const ZipPackage &zip, const QString &name)
{
    // The parts of an encrypted document are no XML before they are
    // decrypted; only the manifest says they are encrypted.
    if (!m_budget->allowsInflatedSize(zip.entrySize(name))) {
        errorText = DocumentLimits::tooLargeText();
        return false;
    }
    QXmlStreamReader manifest(zip.entry(name));
    if (!XmlPart::readRootElement(manifest)) {
        if (manifest.error() == QXmlStreamReader::CustomError) {
            errorText = manifest.errorString();
            return false;
        }
        return true;
    }
    while (!manifest.atEnd()) {
        if (manifest.readNext() == QXmlStreamReader::StartElement && manifest.name() == QLatin1String("encryption-data")
            && manifest.namespaceUri() == QLatin1String(ManifestNamespaceUri)) {
            errorText = tr("The document is encrypted.");
            return false;
        }
    }
    return true;
}

void OdtReader::readFlat(QIODevice *device)
{
    XmlSliceDevice slices(device);
    m_xml.setDevice(&slices);
    readXml();
    if (m_xml.hasError())
        errorText = m_xml.errorString();
    m_xml.setDevice(nullptr);
}

bool OdtReader::enter()
{
    if (m_depth >= DocumentLimits::MaxNesting) {
        m_xml.raiseError(tr("The document is nested too deeply."));
        return false;
    }
    ++m_depth;
    return true;
}

void OdtReader::leave()
{
    --m_depth;
}

void OdtReader::insertText(const QString &text)
{
    m_textHeld = qMax(m_textHeld, text.size());
    if (!m_budget->takeCharacters(text.size())) {
        m_xml.raiseError(DocumentLimits::tooLargeText());
        return;
    }
    const QString kept = m_paragraph->keepAt(cursor, text);
    if (!kept.isEmpty())
        cursor.insertText(StorableText::cleaned(kept));
}

void OdtReader::readXml()
{
    if (!XmlPart::readRootElement(m_xml))
        return;
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, OfficeNamespace, "styles") || isElement(m_xml, OfficeNamespace, "automatic-styles"))
            readStyleGroup();
        else if (isElement(m_xml, OfficeNamespace, "body"))
            readText();
        else
            m_xml.skipCurrentElement();
    }
}

void OdtReader::readStyleGroup()
{
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, StyleNamespace, "style"))
            readStyle();
        else
            m_xml.skipCurrentElement();
    }
}

OdtReader::Style *OdtReader::findStyle(QHash<QString, Style> &table, const QString &name)
{
    auto it = table.find(name);
    if (it != table.end())
        return &*it;
    if (m_paragraphStyles.size() + m_textStyles.size() >= DocumentLimits::MaxStyles)
        return nullptr;
    return &*table.insert(name, Style());
}

void OdtReader::readStyle()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString name = attribute(attributes, StyleNamespace, "name").toString();
    const QStringRef family = attribute(attributes, StyleNamespace, "family");
    QHash<QString, Style> *table = nullptr;
    if (family == QLatin1String("paragraph"))
        table = &m_paragraphStyles;
    else if (family == QLatin1String("text"))
        table = &m_textStyles;
    if (!table || (!table->contains(name) && m_paragraphStyles.size() + m_textStyles.size() >= DocumentLimits::MaxStyles)) {
        m_xml.skipCurrentElement();
        return;
    }
    if (!table->contains(name))
        table->insert(name, Style{m_initialBlockFormat, QTextCharFormat(), QStringList()});

    const QString parent = attribute(attributes, StyleNamespace, "parent-style-name").toString();
    if (!parent.isEmpty()) {
        if (Style *base = findStyle(*table, parent)) {
            const QTextBlockFormat blockFormat = base->blockFormat;
            const QTextCharFormat charFormat = base->charFormat;
            base->dependents.append(name);
            Style &style = (*table)[name];
            style.blockFormat = blockFormat;
            style.charFormat = charFormat;
        }
    }

    Style style = table->value(name);
    if (const int level = headingLevelOfStyleName(name))
        style.blockFormat.setProperty(HeadingLevelProperty, level);
    const QStringRef outlineLevel = attribute(attributes, StyleNamespace, "default-outline-level");
    if (!outlineLevel.isNull()) {
        const int level = outlineLevel.toInt();
        style.blockFormat.setProperty(HeadingLevelProperty, qBound(1, level, 6));
    }
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, StyleNamespace, "paragraph-properties"))
            readParagraphProperties(style.blockFormat);
        else if (isElement(m_xml, StyleNamespace, "text-properties"))
            readTextProperties(style.charFormat);
        else
            m_xml.skipCurrentElement();
    }
    table->insert(name, style);

    // Hand the formats down to the styles that named this one as parent,
    // each once: parent references may form a cycle.
    handDownStyle(name, style.dependents, m_handDowns, [&](const QString &dependent) {
        const auto it = table->find(dependent);
        if (it == table->end())
            return QStringList();
        mergeBeneath(style.blockFormat, it->blockFormat);
        mergeBeneath(style.charFormat, it->charFormat);
        return it->dependents;
    });
}

void OdtReader::readParagraphProperties(QTextBlockFormat &format)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QStringRef mode = attribute(attributes, StyleNamespace, "writing-mode");
    if (mode == QLatin1String("rl-tb") || mode == QLatin1String("rl"))
        format.setProperty(QTextFormat::LayoutDirection, int(Qt::RightToLeft));
    else if (mode == QLatin1String("lr-tb") || mode == QLatin1String("lr"))
        format.setProperty(QTextFormat::LayoutDirection, int(Qt::LeftToRight));

    // In a right-to-left paragraph "left" and "right" mean its start and end,
    // as other word processors and our writer use them; elsewhere they are
    // the absolute sides.
    const bool rightToLeft = format.intProperty(QTextFormat::LayoutDirection) == Qt::RightToLeft;
    const Qt::Alignment absolute = rightToLeft ? Qt::Alignment() : Qt::AlignAbsolute;
    const QStringRef align = attribute(attributes, FoNamespace, "text-align");
    if (align == QLatin1String("start"))
        format.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignLeft));
    else if (align == QLatin1String("end"))
        format.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignRight));
    else if (align == QLatin1String("left"))
        format.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignLeft | absolute));
    else if (align == QLatin1String("right"))
        format.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignRight | absolute));
    else if (align == QLatin1String("center"))
        format.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignHCenter));
    else if (align == QLatin1String("justify"))
        format.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignJustify));

    const QStringRef margin = attribute(attributes, FoNamespace, "margin-left");
    if (!margin.isNull())
        format.setProperty(QTextFormat::BlockIndent, indentSteps(margin));
    m_xml.skipCurrentElement();
}

void OdtReader::readTextProperties(QTextCharFormat &format)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // Kannada is a complex script to office programs: its bold and italic
    // may be stored only in the complex-script twin. Either one makes the
    // run bold (italic), as the text holds characters of both kinds.
    const QStringRef weight = attribute(attributes, FoNamespace, "font-weight");
    const QStringRef complexWeight = attribute(attributes, StyleNamespace, "font-weight-complex");
    if (weight == QLatin1String("bold") || complexWeight == QLatin1String("bold"))
        format.setProperty(QTextFormat::FontWeight, QFont::Bold);
    // A span that takes the bold of its paragraph style away says "normal".
    else if (weight == QLatin1String("normal") || complexWeight == QLatin1String("normal"))
        format.setProperty(QTextFormat::FontWeight, QFont::Normal);
    const QStringRef fontStyle = attribute(attributes, FoNamespace, "font-style");
    const QStringRef complexStyle = attribute(attributes, StyleNamespace, "font-style-complex");
    if (!fontStyle.isNull() || !complexStyle.isNull()) {
        const auto slanted = [](const QStringRef &style) { return !style.isNull() && style != QLatin1String("normal"); };
        format.setProperty(QTextFormat::FontItalic, slanted(fontStyle) || slanted(complexStyle));
    }
    const QStringRef underline = attribute(attributes, StyleNamespace, "text-underline-style");
    if (!underline.isNull())
        format.setProperty(QTextFormat::TextUnderlineStyle,
                           underline == QLatin1String("none") ? QTextCharFormat::NoUnderline : QTextCharFormat::SingleUnderline);
    const QStringRef lineThrough = attribute(attributes, StyleNamespace, "text-line-through-type");
    if (!lineThrough.isNull())
        format.setProperty(QTextFormat::FontStrikeOut, lineThrough != QLatin1String("none"));

    const QStringRef textPosition = attribute(attributes, StyleNamespace, "text-position");
    if (!textPosition.isNull()) {
        const QString position = textPosition.toString();
        const QString word = position.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        int vertical = -1;
        // "super 58%" and "sub 58%" name the position by word, with a
        // relative font size after it.
        if (word == QLatin1String("super")) {
            vertical = QTextCharFormat::AlignSuperScript;
        } else if (word == QLatin1String("sub")) {
            vertical = QTextCharFormat::AlignSubScript;
        } else {
            const int percent = word.left(word.size() - 1).toInt();
            if (percent > 0)
                vertical = QTextCharFormat::AlignSuperScript;
            else if (percent < 0)
                vertical = QTextCharFormat::AlignSubScript;
        }
        if (vertical >= 0)
            format.setProperty(QTextFormat::TextVerticalAlignment, vertical);
    }
    m_xml.skipCurrentElement();
}

void OdtReader::readText()
{
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, OfficeNamespace, "text"))
            readBodyElements();
        else
            m_xml.skipCurrentElement();
    }
    m_paragraph->finish();
    m_notes->appendTo(cursor);
}

void OdtReader::readBodyElements()
{
    while (m_xml.readNextStartElement()) {
        readBodyElement();
        if (m_xml.hasError())
            return;
    }
}

void OdtReader::readBodyElement()
{
    if (isElement(m_xml, TextNamespace, "p")) {
        readParagraph(0);
    } else if (isElement(m_xml, TextNamespace, "h")) {
        const QStringRef outlineLevel = attribute(m_xml.attributes(), TextNamespace, "outline-level");
        readParagraph(outlineLevel.isNull() ? -1 : qBound(1, outlineLevel.toInt(), 6));
    } else if (isElement(m_xml, TableNamespace, "table") && readsTables()) {
        if (!enter())
            return;
        readTable();
        leave();
    } else if (isOneOf(m_xml, std::begin(BodyContainers), std::end(BodyContainers))) {
        if (!enter())
            return;
        readBodyElements();
        leave();
    } else {
        m_xml.skipCurrentElement();
    }
}

// Tables inside notes, tables nested deeper than the layout handles in
// good time, and tables past the cells a document may hold are read as
// their paragraphs.
bool OdtReader::readsTables() const
{
    return !m_notes->isOpen() && m_tableDepth < DocumentLimits::MaxTableNesting
        && m_tableCells < DocumentLimits::MaxTableCells;
}

void OdtReader::readTable()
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

void OdtReader::readTableContent(TableGrid &grid)
{
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, TableNamespace, "table-column")) {
            grid.declareColumns(spanOf(m_xml.attributes(), "number-columns-repeated"));
            m_xml.skipCurrentElement();
        } else if (isElement(m_xml, TableNamespace, "table-row")) {
            if (!enter())
                return;
            readTableRow(grid);
            leave();
        } else if (isOneOf(m_xml, std::begin(RowGroups), std::end(RowGroups))
                   || isOneOf(m_xml, std::begin(ColumnGroups), std::end(ColumnGroups))) {
            if (!enter())
                return;
            readTableContent(grid);
            leave();
        } else {
            readStrayElement(grid);
        }
        if (m_xml.hasError())
            return;
    }
}

void OdtReader::readTableRow(TableGrid &grid)
{
    grid.startRow();
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, TableNamespace, "table-cell") || isElement(m_xml, TableNamespace, "covered-table-cell")) {
            if (!enter())
                return;
            readTableCell(grid, isElement(m_xml, TableNamespace, "covered-table-cell"));
            leave();
        } else {
            readStrayElement(grid);
        }
        if (m_xml.hasError())
            return;
    }
}

// A cell takes the next grid position that no span covers. A covered cell
// (written by programs beside the cell whose span covers it) takes none:
// what it holds follows the text of the cell before it. So does the text of
// a cell that finds no room left in the table.
void OdtReader::readTableCell(TableGrid &grid, bool covered)
{
    bool placed = false;
    if (!covered || !grid.currentCell().isValid()) {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        placed = grid.placeCell(spanOf(attributes, "number-rows-spanned"), spanOf(attributes, "number-columns-spanned"))
                     .isValid();
    }
    const QTextTableCell cell = grid.currentCell();
    if (!cell.isValid()) {
        // No table could be begun: the text goes where it stands.
        readBodyElements();
        return;
    }
    if (placed) {
        cursor = cell.firstCursorPosition();
        m_mergeFirst = true;
    } else {
        cursor = cell.lastCursorPosition();
        m_mergeFirst = false;
    }
    readBodyElements();
}

// Body content between the cells of a row or the rows of a table (a table
// that an older save put between the cells of the row it was nested in)
// follows the text of the cell before it.
void OdtReader::readStrayElement(const TableGrid &grid)
{
    if (grid.currentCell().isValid()) {
        cursor = grid.currentCell().lastCursorPosition();
        m_mergeFirst = false;
    }
    readBodyElement();
}

void OdtReader::readParagraph(int level)
{
    QTextBlockFormat blockFormat;
    QTextCharFormat charFormat;
    const QString styleName = attribute(m_xml.attributes(), TextNamespace, "style-name").toString();
    if (!styleName.isEmpty()) {
        if (const Style *style = findStyle(m_paragraphStyles, styleName)) {
            blockFormat = style->blockFormat;
            charFormat = style->charFormat;
        }
    }
    const int styleLevel = blockFormat.intProperty(HeadingLevelProperty);
    if (level < 0)
        level = qBound(1, styleLevel, 6);
    else if (level == 0)
        level = DocumentLimits::headingLevel(styleLevel);
    if (level > 0) {
        blockFormat.setProperty(HeadingLevelProperty, level);
        charFormat = QTextCharFormat();
    } else {
        blockFormat.clearProperty(HeadingLevelProperty);
    }

    if (m_mergeFirst) {
        cursor.mergeBlockFormat(blockFormat);
        cursor.mergeBlockCharFormat(charFormat);
        cursor.setCharFormat(cursor.blockCharFormat());
    } else {
        cursor.insertBlock(blockFormat, charFormat);
    }
    m_mergeFirst = false;
    readSpan();
    QCoreApplication::processEvents();
}

void OdtReader::readSpan()
{
    int depth = 1;
    // Whether character data of each entered element is text: drawings
    // (frames, images, text boxes) hold text only inside their own
    // paragraphs; their own character data is layout white space.
    QVector<bool> holdsText{true};
    // The frame each entered element is in: the size it is drawn at, and
    // whether it showed its picture (a frame holds one picture, in other
    // forms after the first for readers that do not take that one).
    struct Frame
    {
        QSizeF size;
        bool pictured = false;
    };
    QVector<Frame> frames{Frame()};
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters:
            if (holdsText.constLast())
                insertText(XmlText::toBlockText(m_xml.text().toString()));
            break;
        case QXmlStreamReader::StartElement: {
            if (isElement(m_xml, TextNamespace, "span")) {
                if (!enter())
                    return;
                applyTextStyle();
                leave();
            } else if (isElement(m_xml, TextNamespace, "note")) {
                if (!enter())
                    return;
                readNote();
                leave();
            } else if (isElement(m_xml, TextNamespace, "s")) {
                const int count = attribute(m_xml.attributes(), TextNamespace, "c").toInt();
                insertText(QString(qBound(1, count, DocumentLimits::MaxSpaceRun), QLatin1Char(' ')));
                m_xml.skipCurrentElement();
            } else if (isElement(m_xml, TextNamespace, "tab")) {
                insertText(QStringLiteral("\t"));
                m_xml.skipCurrentElement();
            } else if (isElement(m_xml, TextNamespace, "line-break")) {
                insertText(QString(QChar::LineSeparator));
                m_xml.skipCurrentElement();
            } else if (isElement(m_xml, DrawNamespace, "image")) {
                if (!frames.constLast().pictured) {
                    frames.last().pictured = true;
                    insertPicture(attribute(m_xml.attributes(), XlinkNamespace, "href").toString(),
                                  frames.constLast().size);
                }
                m_xml.skipCurrentElement();
            } else if (std::any_of(std::begin(HiddenInlines), std::end(HiddenInlines),
                                   [this](const ElementName &e) { return isElement(m_xml, e.ns, e.localName); })) {
                m_xml.skipCurrentElement();
            } else {
                ++depth;
                if (isElement(m_xml, DrawNamespace, "frame")) {
                    const QXmlStreamAttributes attributes = m_xml.attributes();
                    frames.append({QSizeF(lengthInSteps(attribute(attributes, SvgNamespace, "width")) * PixelsPerStep,
                                          lengthInSteps(attribute(attributes, SvgNamespace, "height")) * PixelsPerStep),
                                   false});
                } else {
                    frames.append(frames.constLast());
                }
                if (namespaceOf(m_xml.namespaceUri()) == DrawNamespace)
                    holdsText.append(false);
                else if (isElement(m_xml, TextNamespace, "p") || isElement(m_xml, TextNamespace, "h"))
                    holdsText.append(true);
                else
                    holdsText.append(holdsText.constLast());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (--depth == 0)
                return;
            holdsText.removeLast();
            frames.removeLast();
            break;
        default:
            break;
        }
    }
}

// A picture of the package in the text; a flat document's pictures (their
// data within the XML) and pictures outside the package show as the small
// empty picture.
void OdtReader::insertPicture(const QString &address, const QSizeF &shown)
{
    static const QChar object(QChar::ObjectReplacementCharacter);
    if (!m_budget->takeCharacters(1)) {
        m_xml.raiseError(DocumentLimits::tooLargeText());
        return;
    }
    if (m_paragraph->keepAt(cursor, QStringView(&object, 1)).isEmpty())
        return;
    if (!m_pictures)
        m_pictures.reset(new PackagePictures(nullptr, cursor.document()));
    cursor.insertImage(m_pictures->picture(pictureTarget(address), shown));
}

void OdtReader::readNote()
{
    QString mark;
    while (m_xml.readNextStartElement()) {
        if (isElement(m_xml, TextNamespace, "note-citation")) {
            mark = XmlText::toBlockText(m_xml.readElementText(QXmlStreamReader::IncludeChildElements));
            insertText(mark);
        } else if (isElement(m_xml, TextNamespace, "note-body")) {
            m_notes->begin(cursor, mark.isEmpty() ? QString::number(m_notes->count() + 1) : mark);
            const bool mergeFirst = m_mergeFirst;
            m_mergeFirst = true;
            readBodyElements();
            m_mergeFirst = mergeFirst;
            m_notes->end(cursor);
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

void OdtReader::applyTextStyle()
{
    const QTextCharFormat saved = cursor.charFormat();
    const QXmlStreamAttributes attributes = m_xml.attributes();
    QStringList names;
    const QStringRef styleName = attribute(attributes, TextNamespace, "style-name");
    if (!styleName.isNull())
        names.append(styleName.toString());
    const QStringRef classNames = attribute(attributes, TextNamespace, "class-names");
    if (!classNames.isNull())
        names += classNames.toString().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : qAsConst(names)) {
        if (const Style *style = findStyle(m_textStyles, name))
            cursor.mergeCharFormat(style->charFormat);
    }
    readSpan();
    cursor.setCharFormat(saved);
}
