#include "formats/docxwriter.h"

#include "formats/formatreader.h"
#include "formats/resourcedocument.h"
#include "formats/storabletext.h"
#include "private/documentimage_p.h"
#include "private/documentlimits_p.h"
#include "private/formatwriter_p.h"
#include "private/wordpackage_p.h"
#include "private/zippackage_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

const QString WordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
// What a picture is drawn with: the relationships that name its part, and
// DrawingML's namespaces of drawings in the text, of graphics and of
// pictures.
const QString RelationshipsNamespace = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString TextDrawingNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString DrawingNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString PictureNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// The width of the text a table of the body fills, in twentieths of a
// point: six and a quarter inches, within the margins of a letter or A4
// page. Its columns share it evenly; a nested table shares its cell's.
constexpr int TextWidth = 9000;

// One indentation step (half an inch) in twentieths of a point.
constexpr int TwipsPerIndent = 720;

constexpr char PackageRelationships[] =
    "<?xml version=\"1.0\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Target=\"word/document.xml\" Id=\"pkgRId0\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\"/>"
    "</Relationships>";

// A picture as the part it is packed in: PNG, which keeps every pixel, or,
// where that is larger than `room` (what the reader takes of a picture's
// part), JPEG of the best quality that fits, on white where the picture is
// transparent; a large photograph is some ten times smaller so.
struct PackedPicture
{
    QByteArray bytes;
    const char *extension = "png";
};

PackedPicture packedPicture(const QImage &image, qint64 room)
{
    const auto encoded = [&image](const char *type, int quality) {
        QImage picture = image;
        if (qstrcmp(type, "JPEG") == 0 && image.hasAlphaChannel()) {
            picture = QImage(image.size(), QImage::Format_RGB32);
            picture.setDevicePixelRatio(image.devicePixelRatio());
            picture.fill(Qt::white);
            QPainter(&picture).drawImage(0, 0, image);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        return picture.save(&buffer, type, quality) ? bytes : QByteArray();
    };
    PackedPicture packed{encoded("PNG", -1), "png"};
    for (const int quality : {90, 75, 50, 25}) {
        if (packed.bytes.size() <= room)
            break;
        packed = {encoded("JPEG", quality), "jpeg"};
    }
    return packed;
}

// Picture n (from 1) as the document part names it: the relationship's id.
QString pictureRelationship(int n)
{
    return QStringLiteral("docRId") + QString::number(n);
}

// The relationships of the document part: its styles, and its pictures'
// parts by their names below the part's folder.
QByteArray documentRelationships(const QStringList &pictures)
{
    QByteArray part = "<?xml version=\"1.0\"?>"
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Target=\"styles.xml\" Id=\"docRId0\" "
                      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\"/>";
    for (int n = 1; n <= pictures.size(); ++n) {
        part += "<Relationship Target=\"" + pictures.at(n - 1).toLatin1() + "\" Id=\"" + pictureRelationship(n).toLatin1()
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\"/>";
    }
    return part + "</Relationships>";
}

// The content types of the package, with those of the pictures' parts
// (named by their extensions).
QByteArray contentTypes(const char *mainContentType, const QSet<QByteArray> &pictures)
{
    QByteArray types = QByteArray("<?xml version=\"1.0\"?>"
                                  "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                  "<Default Extension=\"xml\" ContentType=\"")
        + mainContentType + "\"/>";
    for (const char *extension : {"png", "jpeg"}) {
        if (pictures.contains(extension))
            types += "<Default Extension=\"" + QByteArray(extension) + "\" ContentType=\"image/" + extension + "\"/>";
    }
    return types + "<Override PartName=\"/word/styles.xml\" "
                   "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
                   "</Types>";
}

// Whether the document has formats of pictures: its part then declares the
// namespaces they are drawn with.
bool hasPictureFormats(const QTextDocument *document)
{
    const QVector<QTextFormat> formats = document->allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextFormat &format) { return format.isImageFormat(); });
}

// Font sizes of the heading styles 1 to 6, in half points.
constexpr int HeadingSizes[] = {36, 32, 28, 24, 20, 16};

QByteArray stylesPart()
{
    QByteArray part =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:style w:type=\"paragraph\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:pPr/>"
        "<w:rPr><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr></w:style>";
    // Word processors format Indic text (a complex script) by the *Cs twins
    // of bold and size: without them headings show plain in other programs.
    for (int level = 1; level <= 6; ++level) {
        const QByteArray n = QByteArray::number(level);
        const QByteArray size = QByteArray::number(HeadingSizes[level - 1]);
        part += "<w:style w:type=\"paragraph\" w:styleId=\"Heading" + n + "\"><w:name w:val=\"Heading " + n
            + "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:pPr><w:outlineLvl w:val=\""
            + QByteArray::number(level - 1) + "\"/></w:pPr><w:rPr><w:b/><w:bCs/><w:sz w:val=\""
            + size + "\"/><w:szCs w:val=\"" + size + "\"/></w:rPr></w:style>";
    }
    part += "</w:styles>";
    return part;
}

} // namespace

DocxWriter::DocxWriter()
    : m_strict(false)
    , m_mainContentType(WordPackage::kinds[0].mainContentType)
{
}

void DocxWriter::setFileSuffix(const QString &suffix)
{
    m_mainContentType = WordPackage::kinds[0].mainContentType;
    for (const WordPackage::Kind &kind : WordPackage::kinds) {
        if (suffix.compare(QLatin1String(kind.suffix), Qt::CaseInsensitive) == 0)
            m_mainContentType = kind.mainContentType;
    }
}

void DocxWriter::setStrict(bool strict)
{
    m_strict = strict;
}

bool DocxWriter::write(QIODevice *device, QTextDocument *document)
{
    m_errorString.clear();
    if (!device || !device->isWritable() || !document) {
        m_errorString = FormatWriter::notWritableText();
        return false;
    }
    return writePackage(device, documentPart(document));
}

bool DocxWriter::writePackage(QIODevice *device, const QByteArray &documentPart)
{
    if (!device || !device->isWritable()) {
        m_errorString = FormatWriter::notWritableText();
        return false;
    }
    if (!m_errorString.isEmpty())
        return false;
    if (!FormatWriter::readsAgain(documentPart)) {
        m_errorString = FormatWriter::xmlErrorText();
        return false;
    }
    // Each picture's part fits what the reader takes of one, and of all of
    // them together, so that the file opens again with its pictures.
    QStringList pictures;
    QSet<QByteArray> extensions;
    QVector<QByteArray> parts;
    qint64 room = DocumentLimits::MaxDocumentResourceBytes;
    for (int n = 1; n <= m_pictures.size(); ++n) {
        const PackedPicture packed = packedPicture(m_pictures.at(n - 1), qMin(DocumentLimits::MaxResourceBytes, room));
        if (packed.bytes.isEmpty()) {
            m_errorString = QCoreApplication::translate("DocxWriter", "A picture of the document could not be written.");
            return false;
        }
        room -= packed.bytes.size();
        pictures.append(QStringLiteral("media/image%1.%2").arg(n).arg(QLatin1String(packed.extension)));
        extensions.insert(packed.extension);
        parts.append(packed.bytes);
    }
    ZipPackage package;
    package.addEntry(QStringLiteral("_rels/.rels"), QByteArray(PackageRelationships));
    package.addEntry(QStringLiteral("word/_rels/document.xml.rels"), documentRelationships(pictures));
    package.addEntry(QStringLiteral("word/document.xml"), documentPart);
    package.addEntry(QStringLiteral("word/styles.xml"), stylesPart());
    // Compressed already: stored as they are.
    for (int i = 0; i < pictures.size(); ++i)
        package.addEntry(QStringLiteral("word/") + pictures.at(i), parts.at(i), ZipPackage::Stored);
    package.addEntry(QStringLiteral("[Content_Types].xml"), contentTypes(m_mainContentType, extensions));
    if (!package.save(device)) {
        m_errorString = package.errorString();
        return false;
    }
    return true;
}

QString DocxWriter::errorString() const
{
    return m_errorString;
}

QByteArray DocxWriter::documentPart(QTextDocument *document, const ParagraphPacer &pacer)
{
    m_errorString.clear();
    m_document = document;
    m_pacer = pacer;
    m_stopped = false;
    m_pictures.clear();
    m_pictureNumbers.clear();
    m_drawings = 0;
    const bool pictures = hasPictureFormats(document);
    const QByteArray part = FormatWriter::writtenXml(m_xml, [&] {
        m_xml.setAutoFormatting(false);
        m_xml.writeNamespace(WordNamespace, QStringLiteral("w"));
        if (pictures) {
            m_xml.writeNamespace(RelationshipsNamespace, QStringLiteral("r"));
            m_xml.writeNamespace(TextDrawingNamespace, QStringLiteral("wp"));
            m_xml.writeNamespace(DrawingNamespace, QStringLiteral("a"));
            m_xml.writeNamespace(PictureNamespace, QStringLiteral("pic"));
        }
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeStartElement(WordNamespace, QStringLiteral("document"));
        m_xml.writeStartElement(WordNamespace, QStringLiteral("body"));
        writeContent(document->rootFrame()->begin(), TextWidth);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    });
    m_document = nullptr;
    m_pacer = ParagraphPacer();
    if (m_stopped) {
        m_pictures.clear();
        m_errorString = FormatWriter::stoppedText();
        return QByteArray();
    }
    return part;
}

// The paragraphs and tables from `it` to the end of its frame, each table
// `width` twips wide; true when the last thing written was a paragraph.
// Nothing of the document is touched after the pacer stopped the walk: it
// may be gone.
bool DocxWriter::writeContent(QTextFrame::iterator it, int width)
{
    bool paragraph = false;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            auto *table = qobject_cast<QTextTable *>(frame);
            if (table)
                writeTable(table, width);
            paragraph = !table && writeContent(frame->begin(), width);
        } else {
            const QTextBlock block = it.currentBlock();
            writeParagraph(block);
            m_stopped = !m_pacer.written(block);
            paragraph = true;
        }
        if (m_stopped)
            return paragraph;
    }
    return paragraph;
}

// A table's grid of equal columns, and its rows: a cell that spans columns
// says how many, one that spans rows starts a vertical merge that a cell
// in each row below continues.
void DocxWriter::writeTable(QTextTable *table, int width)
{
    const int rows = table->rows();
    const int columns = table->columns();
    const int column = qMax(1, width / qMax(1, columns));
    const auto twips = [this](const QString &element, int value) {
        m_xml.writeEmptyElement(WordNamespace, element);
        m_xml.writeAttribute(WordNamespace, QStringLiteral("w"), QString::number(value));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("type"), QStringLiteral("dxa"));
    };
    m_xml.writeStartElement(WordNamespace, QStringLiteral("tbl"));
    m_xml.writeStartElement(WordNamespace, QStringLiteral("tblPr"));
    twips(QStringLiteral("tblW"), column * columns);
    if (table->format().border() > 0) {
        m_xml.writeStartElement(WordNamespace, QStringLiteral("tblBorders"));
        for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            m_xml.writeEmptyElement(WordNamespace, QLatin1String(side));
            m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), QStringLiteral("single"));
            m_xml.writeAttribute(WordNamespace, QStringLiteral("sz"), QStringLiteral("4"));
            m_xml.writeAttribute(WordNamespace, QStringLiteral("space"), QStringLiteral("0"));
            m_xml.writeAttribute(WordNamespace, QStringLiteral("color"), QStringLiteral("auto"));
        }
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
    m_xml.writeStartElement(WordNamespace, QStringLiteral("tblGrid"));
    for (int c = 0; c < columns; ++c) {
        m_xml.writeEmptyElement(WordNamespace, QStringLiteral("gridCol"));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("w"), QString::number(column));
    }
    m_xml.writeEndElement();
    for (int r = 0; r < rows; ++r) {
        m_xml.writeStartElement(WordNamespace, QStringLiteral("tr"));
        for (int c = 0; c < columns;) {
            const QTextTableCell cell = table->cellAt(r, c);
            const int span = qMax(1, cell.columnSpan());
            m_xml.writeStartElement(WordNamespace, QStringLiteral("tc"));
            m_xml.writeStartElement(WordNamespace, QStringLiteral("tcPr"));
            twips(QStringLiteral("tcW"), column * span);
            if (span > 1) {
                m_xml.writeEmptyElement(WordNamespace, QStringLiteral("gridSpan"));
                m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), QString::number(span));
            }
            const bool starts = cell.row() == r;
            if (cell.rowSpan() > 1) {
                m_xml.writeEmptyElement(WordNamespace, QStringLiteral("vMerge"));
                if (starts)
                    m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), QStringLiteral("restart"));
            }
            m_xml.writeEndElement();
            // Every cell ends with a paragraph; one that continues the cell
            // above holds nothing else.
            if (!starts || !writeContent(cell.begin(), column * span)) {
                if (m_stopped)
                    return;
                m_xml.writeEmptyElement(WordNamespace, QStringLiteral("p"));
            }
            if (m_stopped)
                return;
            m_xml.writeEndElement();
            c = qMax(c + 1, cell.column() + span);
        }
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

void DocxWriter::writeParagraph(const QTextBlock &block)
{
    m_xml.writeStartElement(WordNamespace, QStringLiteral("p"));
    writeParagraphProperties(block.blockFormat(), block.charFormat());
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        // The object character of a picture's format is the picture.
        const QChar picture = format.isImageFormat() ? QChar(QChar::ObjectReplacementCharacter) : QChar::Null;
        m_xml.writeStartElement(WordNamespace, QStringLiteral("r"));
        writeRunProperties(format, QString());
        const QString text = fragment.text();
        int start = 0;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c != QLatin1Char('\t') && c != QChar::LineSeparator && c != QChar::Null && c != picture)
                continue;
            writeText(text, start, i);
            if (c == QLatin1Char('\t'))
                m_xml.writeEmptyElement(WordNamespace, QStringLiteral("tab"));
            else if (c == QChar::LineSeparator)
                m_xml.writeEmptyElement(WordNamespace, QStringLiteral("br"));
            else if (c == picture && c != QChar::Null)
                writeDrawing(format.toImageFormat());
            start = i + 1;
        }
        writeText(text, start, text.size());
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

// The number of the picture the format shows, taken from the document the
// first time; 0 when the document shows none for it.
int DocxWriter::pictureNumber(const QTextImageFormat &format)
{
    const auto known = m_pictureNumbers.constFind(format.name());
    if (known != m_pictureNumbers.constEnd())
        return *known;
    const QImage image = DocumentImage::imageOf(m_document, format);
    int number = 0;
    if (!image.isNull()) {
        m_pictures.append(image);
        number = m_pictures.size();
    }
    m_pictureNumbers.insert(format.name(), number);
    return number;
}

// A picture drawn in line with the text, at the size the document shows
// it; a name the document shows no picture for draws nothing.
void DocxWriter::writeDrawing(const QTextImageFormat &format)
{
    const int number = pictureNumber(format);
    if (number == 0)
        return;
    const QSizeF shown = DocumentImage::shownSize(format, m_pictures.at(number - 1));
    const auto emu = [](qreal pixels) { return QString::number(qMax<qint64>(1, qRound64(pixels * WordPackage::EmuPerPixel))); };
    const QString cx = emu(shown.width());
    const QString cy = emu(shown.height());
    const QString id = QString::number(++m_drawings);

    m_xml.writeStartElement(WordNamespace, QStringLiteral("drawing"));
    m_xml.writeStartElement(TextDrawingNamespace, QStringLiteral("inline"));
    for (const char *distance : {"distT", "distB", "distL", "distR"})
        m_xml.writeAttribute(QLatin1String(distance), QStringLiteral("0"));
    m_xml.writeEmptyElement(TextDrawingNamespace, QStringLiteral("extent"));
    m_xml.writeAttribute(QStringLiteral("cx"), cx);
    m_xml.writeAttribute(QStringLiteral("cy"), cy);
    m_xml.writeEmptyElement(TextDrawingNamespace, QStringLiteral("docPr"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture ") + id);
    m_xml.writeStartElement(TextDrawingNamespace, QStringLiteral("cNvGraphicFramePr"));
    m_xml.writeEmptyElement(DrawingNamespace, QStringLiteral("graphicFrameLocks"));
    m_xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    m_xml.writeEndElement();
    m_xml.writeStartElement(DrawingNamespace, QStringLiteral("graphic"));
    m_xml.writeStartElement(DrawingNamespace, QStringLiteral("graphicData"));
    m_xml.writeAttribute(QStringLiteral("uri"), PictureNamespace);
    m_xml.writeStartElement(PictureNamespace, QStringLiteral("pic"));
    m_xml.writeStartElement(PictureNamespace, QStringLiteral("nvPicPr"));
    m_xml.writeEmptyElement(PictureNamespace, QStringLiteral("cNvPr"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(number));
    m_xml.writeEmptyElement(PictureNamespace, QStringLiteral("cNvPicPr"));
    m_xml.writeEndElement();
    m_xml.writeStartElement(PictureNamespace, QStringLiteral("blipFill"));
    m_xml.writeEmptyElement(DrawingNamespace, QStringLiteral("blip"));
    m_xml.writeAttribute(RelationshipsNamespace, QStringLiteral("embed"), pictureRelationship(number));
    m_xml.writeStartElement(DrawingNamespace, QStringLiteral("stretch"));
    m_xml.writeEmptyElement(DrawingNamespace, QStringLiteral("fillRect"));
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeStartElement(PictureNamespace, QStringLiteral("spPr"));
    m_xml.writeStartElement(DrawingNamespace, QStringLiteral("xfrm"));
    m_xml.writeEmptyElement(DrawingNamespace, QStringLiteral("off"));
    m_xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    m_xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    m_xml.writeEmptyElement(DrawingNamespace, QStringLiteral("ext"));
    m_xml.writeAttribute(QStringLiteral("cx"), cx);
    m_xml.writeAttribute(QStringLiteral("cy"), cy);
    m_xml.writeEndElement();
    m_xml.writeStartElement(DrawingNamespace, QStringLiteral("prstGeom"));
    m_xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    m_xml.writeEmptyElement(DrawingNamespace, QStringLiteral("avLst"));
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

void DocxWriter::writeParagraphProperties(const QTextBlockFormat &blockFormat, const QTextCharFormat &charFormat)
{
    bool open = false;
    const auto openProperties = [&] {
        if (!open)
            m_xml.writeStartElement(WordNamespace, QStringLiteral("pPr"));
        open = true;
    };

    const int level = DocumentLimits::headingLevel(blockFormat.intProperty(HeadingLevelProperty));
    const bool rightToLeft = blockFormat.intProperty(QTextFormat::LayoutDirection) == Qt::RightToLeft;
    const int a = blockFormat.intProperty(QTextFormat::BlockAlignment);
    const int indent = blockFormat.intProperty(QTextFormat::BlockIndent);

    if (level != 0) {
        openProperties();
        m_xml.writeEmptyElement(WordNamespace, QStringLiteral("pStyle"));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), QStringLiteral("Heading") + QString::number(level));
    }
    if (rightToLeft) {
        openProperties();
        m_xml.writeEmptyElement(WordNamespace, QStringLiteral("bidi"));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), QStringLiteral("1"));
    }
    if (indent >= 1) {
        openProperties();
        const QString side = m_strict ? QStringLiteral("start")
                                      : rightToLeft ? QStringLiteral("right") : QStringLiteral("left");
        m_xml.writeEmptyElement(WordNamespace, QStringLiteral("ind"));
        m_xml.writeAttribute(WordNamespace, side, QString::number(qint64(indent) * TwipsPerIndent));
    }

    QString jc;
    const int center = Qt::AlignHCenter | Qt::AlignVCenter;
    if (rightToLeft) {
        // "left" and "right" of a right-to-left paragraph are the sides as
        // seen: its start is on the right.
        if ((a & Qt::AlignAbsolute) && (a & (Qt::AlignLeft | Qt::AlignRight)) && !m_strict)
            jc = (a & Qt::AlignLeft) ? QStringLiteral("left") : QStringLiteral("right");
        else if (a & Qt::AlignRight)
            jc = m_strict ? QStringLiteral("start") : QStringLiteral("left");
        else if (a == 0 || (a & Qt::AlignLeft))
            jc = m_strict ? QStringLiteral("end") : QStringLiteral("right");
        else if (a & center)
            jc = QStringLiteral("center");
        else if (a & Qt::AlignJustify)
            jc = QStringLiteral("both");
    } else if (a != 0) {
        if (a & Qt::AlignRight)
            jc = m_strict ? QStringLiteral("end") : QStringLiteral("right");
        else if (a & center)
            jc = QStringLiteral("center");
        else if (a & Qt::AlignJustify)
            jc = QStringLiteral("both");
    }
    if (!jc.isEmpty()) {
        openProperties();
        m_xml.writeEmptyElement(WordNamespace, QStringLiteral("jc"));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), jc);
    }

    // Without other properties "pPr" is written only when the character
    // format has something to say.
    const bool wroteNothing = writeRunProperties(charFormat, open ? QString() : QStringLiteral("pPr"));
    if (open || !wroteNothing)
        m_xml.writeEndElement();
}

bool DocxWriter::writeRunProperties(const QTextCharFormat &format, const QString &enclosing)
{
    bool open = false;
    const auto property = [&](const QString &name) {
        if (!open) {
            if (!enclosing.isEmpty())
                m_xml.writeStartElement(WordNamespace, enclosing);
            m_xml.writeStartElement(WordNamespace, QStringLiteral("rPr"));
            open = true;
        }
        m_xml.writeEmptyElement(WordNamespace, name);
    };

    // Children in the order the schema prescribes (b, bCs, i, iCs, strike,
    // u, vertAlign): other word processors drop properties out of order.
    // Indic scripts are complex scripts there, shown bold and italic only
    // by the *Cs twins, so both are written.
    if (format.hasProperty(QTextFormat::FontWeight) && format.intProperty(QTextFormat::FontWeight) == QFont::Bold) {
        property(QStringLiteral("b"));
        property(QStringLiteral("bCs"));
    }
    if (format.boolProperty(QTextFormat::FontItalic)) {
        property(QStringLiteral("i"));
        property(QStringLiteral("iCs"));
    }
    if (format.boolProperty(QTextFormat::FontStrikeOut))
        property(QStringLiteral("strike"));
    if (format.fontUnderline()) {
        property(QStringLiteral("u"));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("val"), QStringLiteral("single"));
    }
    const int vertical = format.intProperty(QTextFormat::TextVerticalAlignment);
    if (vertical == QTextCharFormat::AlignSuperScript || vertical == QTextCharFormat::AlignSubScript) {
        property(QStringLiteral("vertAlign"));
        m_xml.writeAttribute(WordNamespace, QStringLiteral("val"),
                             vertical == QTextCharFormat::AlignSuperScript ? QStringLiteral("superscript")
                                                                           : QStringLiteral("subscript"));
    }
    if (!open)
        return true;
    m_xml.writeEndElement();
    return false;
}

void DocxWriter::writeText(const QString &text, int start, int end)
{
    if (start >= end)
        return;
    m_xml.writeStartElement(WordNamespace, QStringLiteral("t"));
    m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    m_xml.writeCharacters(StorableText::cleaned(text.mid(start, end - start)));
    m_xml.writeEndElement();
}
