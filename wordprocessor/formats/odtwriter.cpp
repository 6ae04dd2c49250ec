/*
 * Writes a QTextDocument as OpenDocument text, either as a zipped package (a stored "mimetype"
 * entry, the manifest, "content.xml" and "styles.xml") or as one flat XML document. write() picks
 * the form, and each XML part is built in memory by FormatWriter::buildXml; an empty result is
 * reported as an XML error before the device is touched. writeAutomaticStyles must run before
 * writeBody, because it fills m_styleNames, which maps the document's format indexes to the style
 * names that writeBody puts on paragraphs and spans. The named paragraph styles, Normal and
 * Heading-1 to Heading-6, come from CommonStyles and are written by writeStyles for both forms.
 */
#include "formats/odtwriter.h"

#include "formats/formatreader.h"
#include "formats/storabletext.h"
#include "private/documentlimits_p.h"
#include "private/formatwriter_p.h"
#include "private/zippackage_p.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QVector>

namespace {

// These are bound by startXml to the prefixes office, style, text and fo.
const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

// Written both as the stored "mimetype" entry of the package and as office:mimetype on the root of
// the flat form.
constexpr char MimeType[] = "application/vnd.oasis.opendocument.text";

// Lists the package root and the two XML parts that writeZip adds; a part added there without an
// entry here would go undeclared.
constexpr char Manifest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// One named paragraph style of styles.xml; every field is written as it stands as an attribute
// value.
struct CommonStyle
{
    const char *name;
    const char *displayName;
    const char *outlineLevel;
    const char *fontSize;
    const char *fontWeight;
};

// "Normal" must stay first: writeStyles recognises it by its address, and it alone gets no parent.
// The names "Heading-N" must match those that writeAutomaticStyles builds from a block's heading
// level.
constexpr CommonStyle CommonStyles[] = {
    {"Normal", "Normal", "0", "12pt", "normal"},
    {"Heading-1", "Heading 1", "1", "18pt", "bold"},
    {"Heading-2", "Heading 2", "2", "16pt", "bold"},
    {"Heading-3", "Heading 3", "3", "14pt", "bold"},
    {"Heading-4", "Heading 4", "4", "12pt", "bold"},
    {"Heading-5", "Heading 5", "5", "10pt", "bold"},
    {"Heading-6", "Heading 6", "6", "8pt", "bold"},
};

// Zero means an ordinary paragraph; any other value chooses "Heading-N" and the outline level of a
// text:h.
int headingLevel(const QTextBlockFormat &format)
{
    return DocumentLimits::headingLevel(format.intProperty(HeadingLevelProperty));
}

} // namespace

// A new writer produces the zipped form until setFlatXml(true) is called.
OdtWriter::OdtWriter()
    : m_flat(false)
{
}

void OdtWriter::setFlatXml(bool flat)
{
    m_flat = flat;
}

// Both the error and the style names are reset on every call. Format indexes belong to one
// document, so names left from an earlier document would label the wrong blocks.
bool OdtWriter::write(QIODevice *device, QTextDocument *document)
{
    m_errorString.clear();
    if (!device || !device->isWritable() || !document) {
        m_errorString = FormatWriter::notWritableText();
        return false;
    }
    m_styleNames.clear();
    return m_flat ? writeFlat(device, document) : writeZip(device, document);
}

QString OdtWriter::errorString() const
{
    return m_errorString;
}

// The parts are only added to the package here; nothing reaches the device until save, so a part
// that fails to build leaves the device unwritten.
bool OdtWriter::writeZip(QIODevice *device, QTextDocument *document)
{
    ZipPackage package;
    // The stored "mimetype" entry comes first, so that the type can be told
    // from the archive's first bytes.
    package.addEntry(QStringLiteral("mimetype"), QByteArray(MimeType), ZipPackage::Stored);
    package.addEntry(QStringLiteral("META-INF/manifest.xml"), QByteArray(Manifest));
    // writeContent runs writeAutomaticStyles and writeBody, so m_styleNames is filled here;
    // styles.xml does not depend on it.
    const QByteArray content = writeContent(document);
    if (content.isEmpty()) {
        m_errorString = FormatWriter::xmlErrorText();
        return false;
    }
    package.addEntry(QStringLiteral("content.xml"), content);
    const QByteArray styles = writeStylesXml();
    if (styles.isEmpty()) {
        m_errorString = FormatWriter::xmlErrorText();
        return false;
    }
    package.addEntry(QStringLiteral("styles.xml"), styles);
    // The archive's own message is passed on, not the generic device text.
    if (!package.save(device)) {
        m_errorString = package.errorString();
        return false;
    }
    return true;
}

// The flat root element holds in one document what the package splits across content.xml and
// styles.xml: named styles, automatic styles, then the body.
bool OdtWriter::writeFlat(QIODevice *device, QTextDocument *document)
{
    // Built in memory like the zipped form, so that a failing device is
    // noticed by a checked copy rather than half-way through the XML.
    const QByteArray bytes = FormatWriter::buildXml(m_xml, [&] {
        startXml(true);
        m_xml.writeStartElement(OfficeNs, QStringLiteral("document"));
        m_xml.writeAttribute(OfficeNs, QStringLiteral("mimetype"), QLatin1String(MimeType));
        m_xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
        writeStyles();
        writeAutomaticStyles(document);
        writeBody(document);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    });
    if (bytes.isEmpty()) {
        m_errorString = FormatWriter::xmlErrorText();
        return false;
    }
    if (!FormatWriter::writeAll(device, bytes)) {
        m_errorString = FormatWriter::deviceErrorText(device);
        return false;
    }
    return true;
}

// The text prefix is left out for styles.xml, whose named styles use only the office, style and fo
// namespaces.
void OdtWriter::startXml(bool withTextNamespace)
{
    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(1);
    m_xml.writeStartDocument(QStringLiteral("1.0"));
    m_xml.writeNamespace(OfficeNs, QStringLiteral("office"));
    m_xml.writeNamespace(StyleNs, QStringLiteral("style"));
    if (withTextNamespace)
        m_xml.writeNamespace(TextNs, QStringLiteral("text"));
    m_xml.writeNamespace(FoNs, QStringLiteral("fo"));
}

QByteArray OdtWriter::writeContent(QTextDocument *document)
{
    return FormatWriter::buildXml(m_xml, [&] {
        startXml(true);
        m_xml.writeStartElement(OfficeNs, QStringLiteral("document-content"));
        m_xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
        writeAutomaticStyles(document);
        writeBody(document);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    });
}

QByteArray OdtWriter::writeStylesXml()
{
    return FormatWriter::buildXml(m_xml, [&] {
        startXml(false);
        m_xml.writeStartElement(OfficeNs, QStringLiteral("document-styles"));
        m_xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
        writeStyles();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    });
}

// Each common style carries its size and weight twice, once as fo attributes and once as the
// complex-script twins. Each heading also names Normal as its parent and as its next style, and
// gives its default outline level.
void OdtWriter::writeStyles()
{
    m_xml.writeStartElement(OfficeNs, QStringLiteral("styles"));
    for (const CommonStyle &style : CommonStyles) {
        m_xml.writeStartElement(StyleNs, QStringLiteral("style"));
        m_xml.writeAttribute(StyleNs, QStringLiteral("name"), QLatin1String(style.name));
        m_xml.writeAttribute(StyleNs, QStringLiteral("display-name"), QLatin1String(style.displayName));
        m_xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
        // Compared by address, so only the first table entry counts as the root style.
        if (&style != &CommonStyles[0]) {
            m_xml.writeAttribute(StyleNs, QStringLiteral("parent-style-name"), QStringLiteral("Normal"));
            m_xml.writeAttribute(StyleNs, QStringLiteral("next-style-name"), QStringLiteral("Normal"));
            m_xml.writeAttribute(StyleNs, QStringLiteral("default-outline-level"), QLatin1String(style.outlineLevel));
        }
        m_xml.writeEmptyElement(StyleNs, QStringLiteral("text-properties"));
        m_xml.writeAttribute(FoNs, QStringLiteral("font-size"), QLatin1String(style.fontSize));
        m_xml.writeAttribute(FoNs, QStringLiteral("font-weight"), QLatin1String(style.fontWeight));
        // Indic text is complex-script text to other programs, which size
        // and weight it by these twins only.
        m_xml.writeAttribute(StyleNs, QStringLiteral("font-size-complex"), QLatin1String(style.fontSize));
        m_xml.writeAttribute(StyleNs, QStringLiteral("font-weight-complex"), QLatin1String(style.fontWeight));
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

// Collects the distinct block and character format indexes in document order, then writes a style
// for each one and records its name. Heading blocks write no automatic style and map straight to
// "Heading-N". Block and character formats share the index space of allFormats(), so one map holds
// both kinds.
void OdtWriter::writeAutomaticStyles(QTextDocument *document)
{
    m_xml.writeStartElement(OfficeNs, QStringLiteral("automatic-styles"));
    const QVector<QTextFormat> formats = document->allFormats();
    QVector<int> paragraphs;
    QVector<int> texts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int index = block.blockFormatIndex();
        if (!paragraphs.contains(index)) {
            const int level = headingLevel(block.blockFormat());
            if (level != 0)
                m_styleNames.insert(index, QStringLiteral("Heading-") + QString::number(level));
            else
                paragraphs.append(index);
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const int charIndex = it.fragment().charFormatIndex();
            // An index outside allFormats() or a format without properties gets no style, and its
            // text is written without a span.
            if (charIndex >= 0 && charIndex < formats.size() && !texts.contains(charIndex)
                && formats.at(charIndex).propertyCount() > 0)
                texts.append(charIndex);
        }
    }
    // The number grows only when a style is written, so names stay consecutive. Example: for texts
    // [3, 5, 7] where format 5 has nothing writeTextStyle supports, 3 becomes T1, 5 gets no name,
    // and 7 becomes T2.
    int n = 1;
    for (int index : qAsConst(texts)) {
        const QString name = QStringLiteral("T") + QString::number(n);
        if (writeTextStyle(formats.at(index).toCharFormat(), name)) {
            m_styleNames.insert(index, name);
            ++n;
        }
    }
    // A paragraph format with nothing to write maps to Normal and uses up no P number.
    n = 1;
    for (int index : qAsConst(paragraphs)) {
        const QString name = QStringLiteral("P") + QString::number(n);
        if (writeParagraphStyle(formats.value(index).toBlockFormat(), name)) {
            m_styleNames.insert(index, name);
            ++n;
        } else {
            m_styleNames.insert(index, QStringLiteral("Normal"));
        }
    }
    m_xml.writeEndElement();
}

// Writes a paragraph style with direction, alignment and left margin. Returns false and writes
// nothing when none of these applies.
bool OdtWriter::writeParagraphStyle(const QTextBlockFormat &format, const QString &name)
{
    QXmlStreamAttributes attributes;
    const bool rightToLeft = format.intProperty(QTextFormat::LayoutDirection) == Qt::RightToLeft;
    if (rightToLeft)
        attributes.append(StyleNs, QStringLiteral("writing-mode"), QStringLiteral("rl"));

    // The cases are tried in order, so a value with both the right bit and the justify bit is
    // written as right. In a right-to-left paragraph, AlignLeft|AlignAbsolute becomes "end" and
    // AlignRight|AlignAbsolute becomes "start". A zero alignment is written as "left" only when
    // the paragraph is right-to-left.
    const int a = format.intProperty(QTextFormat::BlockAlignment);
    QString align;
    if (a == 0)
        align = rightToLeft ? QStringLiteral("left") : QString();
    else if (rightToLeft && (a & Qt::AlignAbsolute) && (a & (Qt::AlignLeft | Qt::AlignRight)))
        // A fixed side of a right-to-left paragraph: its left is the end.
        align = (a & Qt::AlignLeft) ? QStringLiteral("end") : QStringLiteral("start");
    else if (rightToLeft && (a & Qt::AlignLeft))
        align = QStringLiteral("left");
    else if (a & Qt::AlignRight)
        align = QStringLiteral("right");
    else if (a & (Qt::AlignHCenter | Qt::AlignVCenter))
        align = QStringLiteral("center");
    else if (a & Qt::AlignJustify)
        align = QStringLiteral("justify");
    if (!align.isEmpty())
        attributes.append(FoNs, QStringLiteral("text-align"), align);

    // Each indent level counts as half an inch: an indent of 3 gives "1.5in".
    const int indent = format.intProperty(QTextFormat::BlockIndent);
    if (indent > 0)
        attributes.append(FoNs, QStringLiteral("margin-left"), QString::number(indent * 0.5, 'g', 6) + QStringLiteral("in"));

    // The caller takes false to mean that the block uses Normal.
    if (attributes.isEmpty())
        return false;
    m_xml.writeStartElement(StyleNs, QStringLiteral("style"));
    m_xml.writeAttribute(StyleNs, QStringLiteral("name"), name);
    m_xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
    m_xml.writeAttribute(StyleNs, QStringLiteral("parent-style-name"), QStringLiteral("Normal"));
    m_xml.writeEmptyElement(StyleNs, QStringLiteral("paragraph-properties"));
    m_xml.writeAttributes(attributes);
    m_xml.writeEndElement();
    return true;
}

// Writes a text style for bold, italic, underline, strike-out and super/subscript, each with its
// complex-script twin where the format has one. Returns false when none is set.
bool OdtWriter::writeTextStyle(const QTextCharFormat &format, const QString &name)
{
    QXmlStreamAttributes attributes;
    // Only a weight of exactly QFont::Bold is written; other weights produce no attribute.
    if (format.hasProperty(QTextFormat::FontWeight) && format.intProperty(QTextFormat::FontWeight) == QFont::Bold) {
        attributes.append(FoNs, QStringLiteral("font-weight"), QStringLiteral("bold"));
        attributes.append(StyleNs, QStringLiteral("font-weight-complex"), QStringLiteral("bold"));
    }
    if (format.boolProperty(QTextFormat::FontItalic)) {
        attributes.append(FoNs, QStringLiteral("font-style"), QStringLiteral("italic"));
        attributes.append(StyleNs, QStringLiteral("font-style-complex"), QStringLiteral("italic"));
    }
    if (format.fontUnderline()) {
        attributes.append(StyleNs, QStringLiteral("text-underline-type"), QStringLiteral("single"));
        attributes.append(StyleNs, QStringLiteral("text-underline-style"), QStringLiteral("solid"));
    }
    if (format.boolProperty(QTextFormat::FontStrikeOut))
        attributes.append(StyleNs, QStringLiteral("text-line-through-type"), QStringLiteral("single"));
    const int vertical = format.intProperty(QTextFormat::TextVerticalAlignment);
    if (vertical == QTextCharFormat::AlignSuperScript)
        attributes.append(StyleNs, QStringLiteral("text-position"), QStringLiteral("super"));
    else if (vertical == QTextCharFormat::AlignSubScript)
        attributes.append(StyleNs, QStringLiteral("text-position"), QStringLiteral("sub"));

    if (attributes.isEmpty())
        return false;
    m_xml.writeStartElement(StyleNs, QStringLiteral("style"));
    m_xml.writeAttribute(StyleNs, QStringLiteral("name"), name);
    m_xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("text"));
    m_xml.writeEmptyElement(StyleNs, QStringLiteral("text-properties"));
    m_xml.writeAttributes(attributes);
    m_xml.writeEndElement();
    return true;
}

// Writes one text:h (with its outline level) or one text:p per block. A block whose format has no
// recorded name falls back to Normal, and each fragment with a named character format becomes a
// text:span. Auto-formatting is turned off inside a paragraph, so no indentation is added to its
// content, and is turned back on after it.
void OdtWriter::writeBody(QTextDocument *document)
{
    m_xml.writeStartElement(OfficeNs, QStringLiteral("body"));
    m_xml.writeStartElement(OfficeNs, QStringLiteral("text"));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = headingLevel(block.blockFormat());
        if (level != 0) {
            m_xml.writeStartElement(TextNs, QStringLiteral("h"));
            m_xml.writeAttribute(TextNs, QStringLiteral("outline-level"), QString::number(level));
        } else {
            m_xml.writeStartElement(TextNs, QStringLiteral("p"));
        }
        m_xml.writeAttribute(TextNs, QStringLiteral("style-name"),
                             m_styleNames.value(block.blockFormatIndex(), QStringLiteral("Normal")));
        // White space inside a paragraph is content.
        m_xml.setAutoFormatting(false);
        // Readers of the format drop a plain space at the start of a
        // paragraph and one that follows another space, even across spans:
        // such spaces are written as "text:s" so that no program loses them.
        bool afterSpace = true;
        // afterSpace carries over from one fragment to the next within a block and starts again
        // with each block.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto styleName = m_styleNames.constFind(fragment.charFormatIndex());
            const bool span = styleName != m_styleNames.constEnd();
            if (span) {
                m_xml.writeStartElement(TextNs, QStringLiteral("span"));
                m_xml.writeAttribute(TextNs, QStringLiteral("style-name"), *styleName);
            }
            const QString text = fragment.text();
            // It writes no frames: the object character of a picture is no
            // text and is dropped, as a NUL is.
            const QChar picture = fragment.charFormat().isImageFormat() ? QChar(QChar::ObjectReplacementCharacter)
                                                                         : QChar::Null;
            int start = 0;
            int i = 0;
            while (i < text.size()) {
                // The picture character and NUL are both turned into Null: they are dropped from
                // the text and leave afterSpace unchanged.
                const QChar c = text.at(i) == picture ? QChar::Null : text.at(i);
                // Example with afterSpace true and the text " a  b". The first space gives text:s
                // c="1". After "a", the two-space run keeps one plain space, so "a " is written
                // and then text:s c="1". "b" follows as plain text.
                if (c == QLatin1Char(' ')) {
                    int end = i;
                    while (end < text.size() && text.at(end) == QLatin1Char(' '))
                        ++end;
                    const int k = end - i;
                    const int plain = afterSpace ? 0 : 1;
                    if (k > plain) {
                        writePiece(text, start, i + plain);
                        m_xml.writeEmptyElement(TextNs, QStringLiteral("s"));
                        m_xml.writeAttribute(TextNs, QStringLiteral("c"), QString::number(k - plain));
                        start = end;
                    }
                    afterSpace = true;
                    i = end;
                    continue;
                }
                if (c != QChar::Null)
                    afterSpace = false;
                // Text before the character is flushed, and the character itself is skipped by
                // moving start past it. A tab or a line break clears afterSpace, so one space
                // after it stays plain.
                if (c == QLatin1Char('\t') || c == QChar::LineSeparator || c == QChar::Null) {
                    writePiece(text, start, i);
                    if (c == QLatin1Char('\t'))
                        m_xml.writeEmptyElement(TextNs, QStringLiteral("tab"));
                    else if (c == QChar::LineSeparator)
                        m_xml.writeEmptyElement(TextNs, QStringLiteral("line-break"));
                    start = i + 1;
                }
                ++i;
            }
            // Writes what is left of the fragment after the last element that was split out.
            writePiece(text, start, text.size());
            if (span)
                m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
        m_xml.setAutoFormatting(true);
    }
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

// An empty or reversed range writes nothing; each piece goes through StorableText::cleaned before
// it is written.
void OdtWriter::writePiece(const QString &text, int start, int end)
{
    if (start < end)
        m_xml.writeCharacters(StorableText::cleaned(text.mid(start, end - start)));
}
