/*
 * Adds complex-script twins of font weight, style and size to the content and styles of a zipped
 * OpenDocument text. withTwins opens the package, requires "mimetype" as its first entry and
 * rebuilds it entry by entry: content.xml and styles.xml pass through copyWithTwins, which streams
 * each XML event from reader to writer and hands the attributes of each style:text-properties
 * element to addTwins. Other entries are copied as read. Any failure to read, parse or save gives
 * back the input package unchanged.
 */
#include "formats/odtcomplexscript.h"

#include "private/zippackage_p.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

struct Twin
{
    const char *western;
    const char *complex;
};

// Each pair names the fo attribute that is read and the style attribute written with its value:
// fo:font-weight="bold" gains style:font-weight-complex="bold".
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
        // A twin already there is kept, so a second pass adds nothing; isNull, not isEmpty, tells
        // an absent attribute from an empty one, so an empty value is still twinned.
        if (!western.isNull() && !attributes.hasAttribute(StyleNs, QLatin1String(twin.complex)))
            attributes.append(StyleNs, QLatin1String(twin.complex), western.toString());
    }
}

// Copies an XML part event by event, white space and namespaces as they are,
// adding the twins to each element of text properties. False when the part
// is no well-formed XML.
bool copyWithTwins(const QByteArray &part, QByteArray *copy)
{
    QXmlStreamReader reader(part);
    QBuffer buffer(copy);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // Where the reader reports no version, the declaration is written with "1.0".
            writer.writeStartDocument(reader.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                                         : reader.documentVersion().toString());
            break;
        case QXmlStreamReader::StartElement: {
            // Declared before the element starts, they land on it.
            for (const QXmlStreamNamespaceDeclaration &d : reader.namespaceDeclarations()) {
                if (d.prefix().isEmpty())
                    writer.writeDefaultNamespace(d.namespaceUri().toString());
                else
                    writer.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
            }
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            QXmlStreamAttributes attributes = reader.attributes();
            // The namespace check leaves an element named text-properties in any other namespace
            // untouched.
            if (reader.name() == QLatin1String("text-properties") && reader.namespaceUri() == StyleNs)
                addTwins(attributes);
            writer.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // A CDATA section is written back as CDATA rather than as escaped characters.
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                              reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        // Other tokens, such as a DTD or an entity reference, are not written to the copy.
        default:
            break;
        }
    }
    // An error on either side fails the part, and withTwins then returns the whole package as it
    // was.
    return !reader.hasError() && !writer.hasError();
}

} // namespace

QByteArray OdtComplexScript::withTwins(const QByteArray &package)
{
    // A copy, so that the buffer can wrap a non-const array; it is only read.
    QByteArray bytes(package);
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    ZipPackage source;
    if (!source.open(&input))
        return package;
    const QStringList names = source.entryNames();
    // value(0) is an empty string for an archive with no entries, so such a package is also
    // returned unchanged.
    if (names.value(0) != MimeTypeEntry)
        return package;
    ZipPackage target;
    for (const QString &name : names) {
        QByteArray data = source.entry(name);
        // Checked after each entry, so one damaged entry ends the rewrite.
        if (source.status() != ZipPackage::NoError)
            return package;
        if (name == QLatin1String("content.xml") || name == QLatin1String("styles.xml")) {
            QByteArray copy;
            if (!copyWithTwins(data, &copy))
                return package;
            data = copy;
        }
        // Entries are added in the source's order, so "mimetype" stays first.
        target.addEntry(name, data, name == MimeTypeEntry ? ZipPackage::Stored : ZipPackage::Deflated);
    }
    QByteArray result;
    QBuffer output(&result);
    output.open(QIODevice::WriteOnly);
    // A failed save also gives back the original package.
    return target.save(&output) ? result : package;
}
