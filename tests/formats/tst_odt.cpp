/*
 * Exercises the OpenDocument text reader, the writer and the package mender through Qt Test, on
 * small ODT bodies built in memory, on sample files and on documents built with QTextCursor. Each
 * slot ending in _data fills rows whose columns the matching slot fetches by name, then compares
 * the reader's error string, block texts, formats, table shapes or pictures with the expected
 * values. The helpers in the anonymous namespace wrap one body and its styles either as a single
 * flat XML document or as a zip package with separate styles and content entries, and several
 * reading tests run every row through both forms. The writing tests write a document, then search
 * the written XML for fragments that must or must not appear. The mender tests pass packages
 * through OdtPackageMender and check that it adds complex-script attributes while leaving text,
 * other entries and unreadable input as they were.
 */
#include "testmain.h"

#include "formats/odtpackagemender.h"
#include "formats/odtreader.h"
#include "formats/odtwriter.h"
#include "formats/resourcedocument.h"
#include "documentpictures.h"
#include "officetestutil.h"
#include "tablesandpictures.h"
#include "testimages.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

using namespace DocumentPictures;
using namespace OfficeTest;
using namespace TablesAndPictures;

namespace {

// Declares every prefix the test bodies use, so the same body and style fragments parse whether
// they sit in a flat document, a styles entry or a content entry.
const QByteArray Namespaces(
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"");

// Both style arguments default to empty, which still yields empty office:styles and
// office:automatic-styles elements, so a row without styles gives a well-formed document.
QByteArray flat(const QByteArray &body, const QByteArray &styles = QByteArray(), const QByteArray &automatic = QByteArray())
{
    // Common styles, automatic styles and the body all go into one office:document element, with
    // the mimetype given as an attribute because a flat file has no mimetype entry.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document " + Namespaces
        + " office:mimetype=\"application/vnd.oasis.opendocument.text\">"
        + "<office:styles>" + styles + "</office:styles>"
        + "<office:automatic-styles>" + automatic + "</office:automatic-styles>"
        + "<office:body><office:text>" + body + "</office:text></office:body></office:document>";
}

// Builds the packaged counterpart of flat(): common styles go to styles.xml and automatic styles
// plus the body go to content.xml, so the reader has to join two entries to resolve a style chain.
QByteArray zipped(const QByteArray &body, const QByteArray &styles = QByteArray(), const QByteArray &automatic = QByteArray())
{
    // The mimetype entry is listed first, as in the packages the writer produces and the mender
    // keeps.
    return zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                {QStringLiteral("styles.xml"), "<?xml version=\"1.0\"?><office:document-styles " + Namespaces
                                                   + "><office:styles>" + styles + "</office:styles></office:document-styles>"},
                {QStringLiteral("content.xml"), "<?xml version=\"1.0\"?><office:document-content " + Namespaces
                                                    + "><office:automatic-styles>" + automatic
                                                    + "</office:automatic-styles><office:body><office:text>" + body
                                                    + "</office:text></office:body></office:document-content>"}});
}

// The properties are pasted unchecked into one style:text-properties element, so a row can pass
// any mix of fo: and style: attributes, including values the reader should ignore.
QByteArray textStyle(const QByteArray &name, const QByteArray &properties)
{
    // Family text makes this a span style, which text:span and text:class-names refer to by name.
    return "<style:style style:name=\"" + name + "\" style:family=\"text\"><style:text-properties " + properties
        + "/></style:style>";
}

// Unlike textStyle, properties here are complete child elements (paragraph-properties,
// text-properties or both), and extra adds attributes such as style:parent-style-name or
// style:default-outline-level to the style element itself.
QByteArray paragraphStyle(const QByteArray &name, const QByteArray &properties, const QByteArray &extra = QByteArray())
{
    return "<style:style style:name=\"" + name + "\" style:family=\"paragraph\" " + extra + ">" + properties + "</style:style>";
}

// The text of a paragraph, bold runs between asterisks and italic ones
// between underscores.
QByteArray contentPart(QTextDocument *document, bool flatForm)
{
    // Writes the document with OdtWriter in the chosen form and returns only the XML the
    // assertions search: the whole output for the flat form, or the content.xml entry pulled out
    // of the package for the zipped form.
    OdtWriter writer;
    writer.setFlatXml(flatForm);
    const QByteArray bytes = write(document, writer);
    return flatForm ? bytes : entry(bytes, QStringLiteral("content.xml"));
}

} // namespace

// Gathers the reading, writing and mending tests; QTest runs the private slots in declaration
// order and feeds each slot the rows of the _data slot with the same name plus the suffix.
class TestOdt : public QObject
{
    Q_OBJECT

private slots:
    // The slots down to readsPicturesOfThePackage feed bytes to OdtReader and inspect the
    // QTextDocument it fills.
    void readsText_data();
    void readsText();
    void readsTextProperties_data();
    void readsTextProperties();
    void readsParagraphProperties_data();
    void readsParagraphProperties();
    void stylesInherit_data();
    void stylesInherit();
    void zippedFormReadsBothEntries();
    void matchesNamespacesNotPrefixes();
    void reportsBadInput_data();
    void reportsBadInput();
    void keepsTextBeforeXmlError();
    void readsLibreOfficeFiles_data();
    void readsLibreOfficeFiles();
    void readsQtOdfWriterFile();
    void readsTablesAndPicturesTheEditorWrites_data();
    void readsTablesAndPicturesTheEditorWrites();
    void readsTableShapes_data();
    void readsTableShapes();
    void readsPicturesOfThePackage_data();
    void readsPicturesOfThePackage();

    // These slots write with OdtWriter and inspect the bytes or the device state it leaves.
    void writesElements_data();
    void writesElements();
    void writesPackage();
    void reportsDeviceFailure();
    void replacesLoneSurrogates();

    // These slots pass packages through OdtPackageMender and check both the added attributes and
    // that reading gives the same result as before.
    void addsComplexScriptTwins_data();
    void addsComplexScriptTwins();
    void menderKeepsThePackage();
};

void TestOdt::readsText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("blocks");

    // text:h becomes a block just as text:p does, so a body mixing both gives one block per
    // element in document order.
    QTest::newRow("paragraphs") << QByteArray("<text:p>one</text:p><text:h>two</text:h>") << QStringList{"one", "two"};
    QTest::newRow("space element") << QByteArray("<text:p>a<text:s/>b</text:p>") << QStringList{"a b"};
    // text:c gives the number of spaces text:s stands for, here four, so the block reads a, four
    // spaces, b.
    QTest::newRow("space count") << QByteArray("<text:p>a<text:s text:c=\"4\"/>b</text:p>") << QStringList{"a    b"};
    // A space count of two billion must not allocate that many characters; the expected block
    // holds exactly 1024 spaces, the bound the reader is expected to cap the count at.
    QTest::newRow("huge space count bounded")
        << QByteArray("<text:p>a<text:s text:c=\"2000000000\"/>b</text:p>") << QStringList{"a" + QString(1024, ' ') + "b"};
    QTest::newRow("tab and line break")
        << QByteArray("<text:p>a<text:tab/>b<text:line-break/>c</text:p>")
        << QStringList{QString("a\tb") + QChar(QChar::LineSeparator) + "c"};
    // Spaces in the element text are kept as they are, leading, doubled and trailing, instead of
    // being collapsed.
    QTest::newRow("white space kept") << QByteArray("<text:p> a  b </text:p>") << QStringList{" a  b "};
    // A raw line feed inside a paragraph becomes a space, so it never splits the block.
    QTest::newRow("line feed stays in block") << QByteArray("<text:p>a\nb</text:p>") << QStringList{"a b"};
    // Link and span wrappers contribute only their text; the row checks that nested inline
    // elements keep the order of their words.
    QTest::newRow("link and span")
        << QByteArray("<text:p>see <text:a xlink:href=\"x\">the <text:span>link</text:span></text:a>.</text:p>")
        << QStringList{"see the link."};
    // A section adds no block of its own: its paragraphs join the flow directly.
    QTest::newRow("section") << QByteArray("<text:section><text:p>in</text:p></text:section>") << QStringList{"in"};
    // List headers, list items and nested lists flatten into one block per paragraph or heading,
    // in document order, with no block for the list elements themselves.
    QTest::newRow("list")
        << QByteArray("<text:p>before</text:p><text:list><text:list-header><text:p>head</text:p></text:list-header>"
                      "<text:list-item><text:p>one</text:p><text:list><text:list-item><text:h>nested</text:h>"
                      "</text:list-item></text:list></text:list-item></text:list>")
        << QStringList{"before", "head", "one", "nested"};
    // The text:number label is not copied into the text; only the paragraph inside the numbered
    // paragraph gives a block.
    QTest::newRow("numbered paragraph")
        << QByteArray("<text:numbered-paragraph text:level=\"1\"><text:number>1.</text:number><text:p>first</text:p>"
                      "</text:numbered-paragraph>")
        << QStringList{"first"};
    QTest::newRow("table")
        << QByteArray("<table:table><table:table-column/><table:table-header-rows><table:table-row><table:table-cell>"
                      "<text:p>H</text:p></table:table-cell></table:table-row></table:table-header-rows><table:table-row>"
                      "<table:table-cell><text:p>A1</text:p></table:table-cell><table:covered-table-cell/>"
                      "<table:table-cell><text:p>B1</text:p></table:table-cell></table:table-row></table:table>")
        // Every cell a paragraph of its own (the first row's second one
        // empty), in a table between the empty paragraphs Qt puts around it.
        << QStringList{"", "H", "", "A1", "B1", ""};
    // Everything inside office:annotation, the author, the date and the note's own paragraph, is
    // dropped, while the text on both sides joins into one block.
    QTest::newRow("annotation skipped")
        << QByteArray("<text:p>text<office:annotation><dc:creator>Someone</dc:creator><dc:date>2024-01-01T00:00:00</dc:date>"
                      "<text:p>note</text:p></office:annotation> more</text:p>")
        << QStringList{"text more"};
    // A picture whose data is in the XML shows as the small empty picture.
    QTest::newRow("picture data is no text")
        << QByteArray("<text:p>pic<draw:frame><draw:image><office:binary-data>iVBORw0KGgoAAAANSUhEUg==</office:binary-data>"
                      "</draw:image></draw:frame>!</text:p>")
        << QStringList{QString("pic") + QChar(QChar::ObjectReplacementCharacter) + "!"};
    // The white space between the frame and text-box tags is layout, not content, so it yields
    // nothing, while the boxed paragraph's text is run into the surrounding paragraph.
    QTest::newRow("frame layout space skipped, text box read")
        << QByteArray("<text:p>a<draw:frame>\n <draw:text-box>\n  <text:p>boxed</text:p>\n </draw:text-box>\n</draw:frame>b</text:p>")
        << QStringList{"aboxedb"};
    // Notes follow the text, each a paragraph that starts with its mark;
    // the mark stays where the note is cited.
    QTest::newRow("notes after the text")
        << QByteArray("<text:h text:outline-level=\"1\">Titre<text:note text:id=\"n1\" text:note-class=\"footnote\">"
                      "<text:note-citation>1</text:note-citation><text:note-body><text:p>Note du titre.</text:p></text:note-body>"
                      "</text:note></text:h><text:p>paragraphe<text:note text:id=\"n2\" text:note-class=\"endnote\">"
                      "<text:note-citation text:label=\"*\">*</text:note-citation><text:note-body><text:p>C'est-\xC3\xA0-dire"
                      "</text:p><text:p>suite.</text:p></text:note-body></text:note> continue.</text:p>")
        << QStringList{"Titre1", "paragraphe* continue.", "1 Note du titre.", QString::fromUtf8("* C'est-à-dire"), "suite."};
    // Only the ruby base goes into the text; the reading in ruby-text is dropped.
    QTest::newRow("ruby keeps its base text")
        << QByteArray("<text:p>kan <text:ruby text:style-name=\"Ru1\"><text:ruby-base>BASE</text:ruby-base>"
                      "<text:ruby-text>reading</text:ruby-text></text:ruby> ji</text:p>")
        << QStringList{"kan BASE ji"};
    // Sequence declarations are skipped without stopping the reading of what follows.
    QTest::newRow("other body elements skipped")
        << QByteArray("<text:sequence-decls><text:sequence-decl text:name=\"x\"/></text:sequence-decls><text:p>only</text:p>")
        << QStringList{"only"};
    // Multi-byte UTF-8 must come back unchanged, checked against the same bytes decoded by
    // QString::fromUtf8.
    QTest::newRow("telugu") << QByteArray("<text:p>\xe0\xb0\xa4\xe0\xb1\x86\xe0\xb0\xb2\xe0\xb1\x81\xe0\xb0\x97\xe0\xb1\x81</text:p>")
                            << QStringList{QString::fromUtf8("\xe0\xb0\xa4\xe0\xb1\x86\xe0\xb0\xb2\xe0\xb1\x81\xe0\xb0\x97\xe0\xb1\x81")};
}

void TestOdt::readsText()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, blocks);
    // Each row is read twice, from the flat and the zipped form of the same body, so both code
    // paths have to agree.
    for (const QByteArray &bytes : {flat(body), zipped(body)}) {
        QTextDocument document;
        // read returns the reader's error string; comparing it with an empty QString asserts that
        // reading succeeded before the texts are checked.
        QCOMPARE(read<OdtReader>(bytes, &document), QString());
        QCOMPARE(blockTexts(document), blocks);
    }
}

void TestOdt::readsTextProperties_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("formats");

    // Each row supplies the attributes of text style T, and formats is the describe() result
    // expected for the character inside the span.
    QTest::newRow("bold") << QByteArray("fo:font-weight=\"bold\"") << "bold";
    // A numeric weight of 700 is not taken as bold: only the keyword bold sets the format.
    QTest::newRow("numeric weight") << QByteArray("fo:font-weight=\"700\"") << "";
    QTest::newRow("italic") << QByteArray("fo:font-style=\"italic\"") << "italic";
    QTest::newRow("oblique") << QByteArray("fo:font-style=\"oblique\"") << "italic";
    QTest::newRow("underline") << QByteArray("style:text-underline-style=\"solid\"") << "underline";
    QTest::newRow("underline none") << QByteArray("style:text-underline-style=\"none\"") << "";
    QTest::newRow("strike") << QByteArray("style:text-line-through-type=\"single\"") << "strike";
    QTest::newRow("super") << QByteArray("style:text-position=\"super\"") << "super";
    QTest::newRow("sub") << QByteArray("style:text-position=\"sub\"") << "sub";
    // A position may carry a relative font size after its keyword; the keyword alone decides super
    // or sub.
    QTest::newRow("super 58%") << QByteArray("style:text-position=\"super 58%\"") << "super";
    QTest::newRow("sub 58%") << QByteArray("style:text-position=\"sub 58%\"") << "sub";
    // A percentage position is judged by its sign: 33% raises the text and reads as super, -33%
    // lowers it and reads as sub, and 0% leaves it on the baseline with no format.
    QTest::newRow("33% 58%") << QByteArray("style:text-position=\"33% 58%\"") << "super";
    QTest::newRow("-33% 58%") << QByteArray("style:text-position=\"-33% 58%\"") << "sub";
    QTest::newRow("0% 100%") << QByteArray("style:text-position=\"0% 100%\"") << "";
    // What an office program writes for Kannada (a complex script).
    QTest::newRow("complex bold") << QByteArray("style:font-weight-complex=\"bold\"") << "bold";
    QTest::newRow("complex italic") << QByteArray("style:font-style-complex=\"italic\"") << "italic";
    // Complex-script bold wins over an explicit western normal, and western bold is not undone by
    // complex normal: either one set to bold gives bold.
    QTest::newRow("complex bold, western normal")
        << QByteArray("fo:font-weight=\"normal\" style:font-weight-complex=\"bold\"") << "bold";
    QTest::newRow("western bold, complex normal")
        << QByteArray("fo:font-weight=\"bold\" style:font-weight-complex=\"normal\"") << "bold";
    QTest::newRow("complex italic, western normal")
        << QByteArray("fo:font-style=\"normal\" style:font-style-complex=\"italic\"") << "italic";
    // The Asian twin is not consulted, so an Asian-only bold gives no format.
    QTest::newRow("asian bold is not complex") << QByteArray("style:font-weight-asian=\"bold\"") << "";
}

void TestOdt::readsTextProperties()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, formats);
    QTextDocument document;
    // x sits in the span styled T and y follows it outside any span, so the second character shows
    // whether the style leaked past the span.
    QCOMPARE(read<OdtReader>(flat("<text:p><text:span text:style-name=\"T\">x</text:span>y</text:p>", QByteArray(),
                                  textStyle("T", properties)),
                             &document),
             QString());
    QCOMPARE(document.toPlainText(), QString("xy"));
    QCOMPARE(describe(charFormatAt(document, 0, 0)), formats);
    // The character after the span must have no format at all, proving the span style applied only
    // to its own text.
    QCOMPARE(describe(charFormatAt(document, 0, 1)), QString());
}

void TestOdt::readsParagraphProperties_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("alignment");
    // The direction and indent columns use -1 for "property not set", because the slot maps an
    // absent property to -1 before comparing.
    QTest::addColumn<int>("direction"); // -1: not set
    QTest::addColumn<int>("indent");    // -1: not set

    // Alignment values are Qt::Alignment bits: start gives 1 (AlignLeft, which equals
    // AlignLeading) and end gives 2 (AlignRight, which equals AlignTrailing), both following the
    // layout direction.
    QTest::newRow("start") << QByteArray("fo:text-align=\"start\"") << 1 << -1 << -1;
    QTest::newRow("end") << QByteArray("fo:text-align=\"end\"") << 2 << -1 << -1;
    // Explicit left and right add Qt::AlignAbsolute (16), giving 17 and 18, so they stay on that
    // side whatever the direction; center gives 4 and justify 8.
    QTest::newRow("left") << QByteArray("fo:text-align=\"left\"") << 17 << -1 << -1;
    QTest::newRow("right") << QByteArray("fo:text-align=\"right\"") << 18 << -1 << -1;
    QTest::newRow("center") << QByteArray("fo:text-align=\"center\"") << 4 << -1 << -1;
    QTest::newRow("justify") << QByteArray("fo:text-align=\"justify\"") << 8 << -1 << -1;
    // In a right-to-left paragraph the physical sides swap meaning: left becomes 1 (start) and
    // right becomes 2 (end), with no AlignAbsolute, whichever attribute comes first.
    QTest::newRow("left in rtl is start") << QByteArray("style:writing-mode=\"rl-tb\" fo:text-align=\"left\"") << 1 << 1 << -1;
    QTest::newRow("right in rtl is end") << QByteArray("fo:text-align=\"right\" style:writing-mode=\"rl-tb\"") << 2 << 1 << -1;
    // Direction uses Qt::LayoutDirection: rl-tb sets RightToLeft (1), and lr sets LeftToRight (0)
    // explicitly rather than leaving the property unset.
    QTest::newRow("rl-tb") << QByteArray("style:writing-mode=\"rl-tb\"") << 0 << 1 << -1;
    QTest::newRow("lr") << QByteArray("style:writing-mode=\"lr\"") << 0 << 0 << -1;
    // The indent is counted in half-inch steps: 1in gives 2, and 0.5in written in inches,
    // centimetres, points, picas, pixels at 96 per inch or millimetres gives 1.
    QTest::newRow("1in") << QByteArray("fo:margin-left=\"1in\"") << 0 << -1 << 2;
    QTest::newRow("0.5in") << QByteArray("fo:margin-left=\"0.5in\"") << 0 << -1 << 1;
    QTest::newRow("1.27cm") << QByteArray("fo:margin-left=\"1.27cm\"") << 0 << -1 << 1;
    QTest::newRow("36pt") << QByteArray("fo:margin-left=\"36pt\"") << 0 << -1 << 1;
    QTest::newRow("3pc") << QByteArray("fo:margin-left=\"3pc\"") << 0 << -1 << 1;
    QTest::newRow("48px") << QByteArray("fo:margin-left=\"48px\"") << 0 << -1 << 1;
    QTest::newRow("12.7mm") << QByteArray("fo:margin-left=\"12.7mm\"") << 0 << -1 << 1;
    // Half steps round away from zero: 1.25in and 2.75in written in metric units.
    QTest::newRow("3.175cm") << QByteArray("fo:margin-left=\"3.175cm\"") << 0 << -1 << 3;
    QTest::newRow("69.85mm") << QByteArray("fo:margin-left=\"69.85mm\"") << 0 << -1 << 6;
    // 0.6cm is about 0.236in, under half a step (0.47), so it rounds to 0; and the property is
    // still set, since the expected indent is 0, not -1.
    QTest::newRow("0.6cm") << QByteArray("fo:margin-left=\"0.6cm\"") << 0 << -1 << 0;
    // A negative margin gives 0 rather than a negative indent, and an em value gives 0, because
    // ems have no fixed length.
    QTest::newRow("-1in") << QByteArray("fo:margin-left=\"-1in\"") << 0 << -1 << 0;
    QTest::newRow("2em") << QByteArray("fo:margin-left=\"2em\"") << 0 << -1 << 0;
    // A huge margin is capped at 64 steps instead of overflowing, and a value that is not a number
    // gives 0.
    QTest::newRow("huge") << QByteArray("fo:margin-left=\"1e300in\"") << 0 << -1 << 64;
    QTest::newRow("not a number") << QByteArray("fo:margin-left=\"nanin\"") << 0 << -1 << 0;
}

void TestOdt::readsParagraphProperties()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, alignment);
    QFETCH(int, direction);
    QFETCH(int, indent);
    QTextDocument document;
    // The properties go into automatic paragraph style P, which the single paragraph uses, so the
    // first block's format carries the result.
    const QByteArray style = paragraphStyle("P", "<style:paragraph-properties " + properties + "/>");
    QCOMPARE(read<OdtReader>(flat("<text:p text:style-name=\"P\">x</text:p>", QByteArray(), style), &document), QString());
    const QTextBlockFormat format = document.begin().blockFormat();
    QCOMPARE(format.intProperty(QTextFormat::BlockAlignment), alignment);
    // hasProperty separates "set to LeftToRight", which is 0, from "not set", which the test
    // reports as -1.
    QCOMPARE(format.hasProperty(QTextFormat::LayoutDirection) ? format.intProperty(QTextFormat::LayoutDirection) : -1,
             direction);
    // format.indent() returns 0 when the property is absent, so the presence check is needed to
    // tell an explicit 0 from no indent.
    QCOMPARE(format.hasProperty(QTextFormat::BlockIndent) ? format.indent() : -1, indent);
}

void TestOdt::stylesInherit_data()
{
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<QByteArray>("automatic");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("formats");

    // Standard gives centring (4) and italic; P1 inherits both and adds bold, so a paragraph in P1
    // expects alignment 4 and "bold italic".
    const QByteArray standard = paragraphStyle("Standard", "<style:paragraph-properties fo:text-align=\"center\"/>"
                                                           "<style:text-properties fo:font-style=\"italic\"/>");
    const QByteArray p1 = paragraphStyle("P1", "<style:text-properties fo:font-weight=\"bold\"/>",
                                         "style:parent-style-name=\"Standard\"");
    const QByteArray usesP1("<text:p text:style-name=\"P1\">x</text:p>");
    // The same pair is tried with the parent in the common styles and with the parent defined
    // after the child among the automatic styles, so resolving must wait until all styles have
    // been read.
    QTest::newRow("parent defined before") << standard << p1 << usesP1 << 0 << 4 << "bold italic";
    QTest::newRow("parent defined after") << QByteArray() << p1 + standard << usesP1 << 0 << 4 << "bold italic";
    // The chain A to B to C is defined in reverse; B's end (2) overrides C's start, bold comes
    // from A and underline from C, all merged for the paragraph.
    QTest::newRow("chain defined in reverse")
        << QByteArray()
        << paragraphStyle("A", "<style:text-properties fo:font-weight=\"bold\"/>", "style:parent-style-name=\"B\"")
               + paragraphStyle("B", "<style:paragraph-properties fo:text-align=\"end\"/>", "style:parent-style-name=\"C\"")
               + paragraphStyle("C", "<style:paragraph-properties fo:text-align=\"start\"/><style:text-properties "
                                     "style:text-underline-style=\"solid\"/>")
        << QByteArray("<text:p text:style-name=\"A\">x</text:p>") << 0 << 2 << "bold underline";
    // A span's bold is added to the italic the paragraph style gives, rather than replacing it.
    QTest::newRow("span inside italic paragraph")
        << standard << textStyle("T1", "fo:font-weight=\"bold\"")
        << QByteArray("<text:p text:style-name=\"Standard\"><text:span text:style-name=\"T1\">x</text:span>y</text:p>")
        << 0 << 4 << "bold italic";
    // Explicit normal weight and style in the span cancel what the paragraph style set, leaving no
    // format on the span's text.
    QTest::newRow("span undoes bold of the paragraph style")
        << paragraphStyle("Strong", "<style:text-properties fo:font-weight=\"bold\" fo:font-style=\"italic\"/>")
        << textStyle("T1", "fo:font-weight=\"normal\" fo:font-style=\"normal\"")
        << QByteArray("<text:p text:style-name=\"Strong\"><text:span text:style-name=\"T1\">x</text:span>y</text:p>")
        << 0 << 0 << "";
    // The same cancelling must hold for the complex-script twins, so reading complex normal has to
    // clear complex bold and italic inherited from the paragraph.
    QTest::newRow("span undoes complex bold and italic of the paragraph style")
        << paragraphStyle("Strong", "<style:text-properties style:font-weight-complex=\"bold\" "
                                    "style:font-style-complex=\"italic\"/>")
        << textStyle("T1", "style:font-weight-complex=\"normal\" style:font-style-complex=\"normal\"")
        << QByteArray("<text:p text:style-name=\"Strong\"><text:span text:style-name=\"T1\">x</text:span>y</text:p>")
        << 0 << 0 << "";
    // class-names lists extra styles separated by spaces; the extra spaces and the unknown name
    // Missing are ignored, and T2's sub is applied on top of T1's bold.
    QTest::newRow("class names")
        << QByteArray() << textStyle("T1", "fo:font-weight=\"bold\"") + textStyle("T2", "style:text-position=\"sub\"")
        << QByteArray("<text:p><text:span text:style-name=\"T1\" text:class-names=\" T2  Missing \">x</text:span></text:p>")
        << 0 << 0 << "bold sub";
    // A text:h without outline-level counts as level 1, and a level of 9 is capped at 6.
    QTest::newRow("heading without level") << QByteArray() << QByteArray() << QByteArray("<text:h>x</text:h>") << 1 << 0 << "";
    QTest::newRow("heading level attribute")
        << QByteArray() << QByteArray() << QByteArray("<text:h text:outline-level=\"9\">x</text:h>") << 6 << 0 << "";
    // A paragraph whose style is named Heading-3 takes level 3 even though it is a text:p and the
    // style only sets bold; the formats column expects no bold for this row.
    QTest::newRow("paragraph in heading style")
        << paragraphStyle("Heading-3", "<style:text-properties fo:font-weight=\"bold\"/>") << QByteArray()
        << QByteArray("<text:p text:style-name=\"Heading-3\">x</text:p>") << 3 << 0 << "";
    // A heading without its own outline-level takes the style's default-outline-level, here 4.
    QTest::newRow("default outline level")
        << paragraphStyle("Titles", "", "style:default-outline-level=\"4\"") << QByteArray()
        << QByteArray("<text:h text:style-name=\"Titles\">x</text:h>") << 4 << 0 << "";
    // Styles that are not defined are ignored: the text reads with no format and no error.
    QTest::newRow("missing style") << QByteArray() << QByteArray()
                                   << QByteArray("<text:p text:style-name=\"Nope\"><text:span text:style-name=\"No\">x</text:span></text:p>")
                                   << 0 << 0 << "";
    // X and Y name each other as parent and a second X names itself; reading has to end without
    // looping, and the expected result is bold italic with no error.
    QTest::newRow("parent cycle")
        << QByteArray()
        << paragraphStyle("X", "<style:text-properties fo:font-weight=\"bold\"/>", "style:parent-style-name=\"Y\"")
               + paragraphStyle("Y", "<style:text-properties fo:font-style=\"italic\"/>", "style:parent-style-name=\"X\"")
               + paragraphStyle("X", "", "style:parent-style-name=\"X\"")
        << QByteArray("<text:p text:style-name=\"Y\">x</text:p>") << 0 << 0 << "bold italic";
}

void TestOdt::stylesInherit()
{
    QFETCH(QByteArray, styles);
    QFETCH(QByteArray, automatic);
    QFETCH(QByteArray, body);
    QFETCH(int, level);
    QFETCH(int, alignment);
    QFETCH(QString, formats);
    QTextDocument document;
    // The common styles and automatic styles go to their own elements of the flat document, so
    // only the flat form is tried here.
    QCOMPARE(read<OdtReader>(flat(body, styles, automatic), &document), QString());
    // Heading level, alignment and formats are all taken from the first block and its first
    // character.
    QCOMPARE(headingLevel(document.begin()), level);
    QCOMPARE(document.begin().blockFormat().intProperty(QTextFormat::BlockAlignment), alignment);
    QCOMPARE(describe(charFormatAt(document, 0, 0)), formats);
}

void TestOdt::zippedFormReadsBothEntries()
{
    // Automatic styles of the content refer to common styles of the styles entry.
    QTextDocument document;
    // P1 in the content entry inherits from Standard in the styles entry, so the italic can come
    // out only if both entries were read and linked.
    const QByteArray bytes = zipped("<text:p text:style-name=\"P1\">x<text:span text:style-name=\"T1\">y</text:span></text:p>",
                                    paragraphStyle("Standard", "<style:text-properties fo:font-style=\"italic\"/>"),
                                    paragraphStyle("P1", "<style:paragraph-properties fo:margin-left=\"1in\"/>",
                                                   "style:parent-style-name=\"Standard\"")
                                        + textStyle("T1", "style:text-line-through-type=\"solid\""));
    QCOMPARE(read<OdtReader>(bytes, &document), QString());
    QCOMPARE(document.toPlainText(), QString("xy"));
    // The 1in margin of P1 gives two half-inch steps.
    QCOMPARE(document.begin().blockFormat().indent(), 2);
    QCOMPARE(describe(charFormatAt(document, 0, 0)), QString("italic"));
    // y gets the paragraph's inherited italic plus the strike from T1, showing that span and
    // paragraph formats combine across the two entries.
    QCOMPARE(describe(charFormatAt(document, 0, 1)), QString("italic strike"));
}

void TestOdt::matchesNamespacesNotPrefixes()
{
    // The office namespaces under other prefixes, the text one as default.
    const QByteArray content(
        "<?xml version=\"1.0\"?><o:document xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:s=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:f=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\">"
        "<o:automatic-styles><s:style s:name=\"B\" s:family=\"text\"><s:text-properties f:font-weight=\"bold\"/></s:style>"
        "</o:automatic-styles><o:body><o:text><h outline-level=\"2\">Head</h><p>plain <span style-name=\"B\">bold</span></p>"
        "</o:text></o:body></o:document>");
    QTextDocument document;
    QCOMPARE(read<OdtReader>(content, &document), QString());
    QCOMPARE(blockTexts(document), QStringList({"Head", "plain bold"}));
    // The unprefixed outline-level and style-name attributes are expected to take effect, even
    // though XML places unprefixed attributes in no namespace.
    QCOMPARE(headingLevel(document.begin()), 2);
    // formatsOfWords looks up the words in the second block: plain has no format and the word in
    // span B is bold.
    QCOMPARE(formatsOfWords(document, 1, {"plain", "bold"}), QStringList({"", "bold"}));
}

void TestOdt::reportsBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // A valid package long enough that cutting off its last third leaves a file that is clearly
    // broken.
    const QByteArray good = zipped("<text:p>some text to give the archive some length</text:p>");
    // Eleven bytes: the four-byte local file header signature followed by " broken", which looks
    // like a zip at first but cannot be opened.
    QTest::newRow("broken zip") << QByteArray("PK\x03\x04 broken", 11) << "Unable to open archive.";
    QTest::newRow("truncated") << good.left(good.size() * 2 / 3) << "Unable to open archive.";
    // A package with only a mimetype entry opens as an archive but has neither content nor styles
    // to read.
    QTest::newRow("no content")
        << zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")}})
        << "The archive holds no document.";
    QByteArray bomb = good;
    // Finds the last central directory record; under the ZIP format the uncompressed size is the
    // four-byte little-endian field at offset 24 of that record.
    const int central = bomb.lastIndexOf(QByteArray("PK\x01\x02", 4));
    // Setting byte 27, the highest byte of that size, to 0x7F makes the declared size at least
    // 0x7F000000 bytes, about 2.1 GB, which the reader must reject before inflating anything.
    bomb[central + 27] = char(0x7F);
    QTest::newRow("declared size huge") << bomb << "The document is too large to open.";

    // The manifest marks content.xml as encrypted, and that alone must give the encrypted error
    // rather than an attempt to parse the garbled bytes.
    QTest::newRow("encrypted")
        << zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                {QStringLiteral("content.xml"), QByteArray("\x8f\x13\xe2 encrypted bytes", 19)},
                {QStringLiteral("META-INF/manifest.xml"),
                 "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                 "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\">"
                 "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\" manifest:checksum=\"x\">"
                 "<manifest:algorithm manifest:algorithm-name=\"Blowfish CFB\" manifest:initialisation-vector=\"y\"/>"
                 "</manifest:encryption-data></manifest:file-entry></manifest:manifest>"}})
        << "The document is encrypted.";
    QTest::newRow("not an opendocument file") << QByteArray("plain text") << "The document is not a supported word-processing document.";

    // Two internal entities, where b expands to eight copies of a, so a single reference to b in
    // the text becomes 64 characters.
    const QByteArray doctype = "<!DOCTYPE office:document [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>";
    QByteArray flatWithDoctype = flat("<text:p>&b;</text:p>");
    // The document type is spliced in right before the root element, after the XML declaration,
    // where a DTD may legally appear.
    flatWithDoctype.insert(flatWithDoctype.indexOf("<office:document"), doctype);
    QTest::newRow("document type in a flat file") << flatWithDoctype << "The document is not a supported word-processing document.";
    // The zipped case puts the same declaration in the content entry, and it must be refused with
    // the same message as in the flat file.
    QTest::newRow("document type in the content part")
        << zip({{QStringLiteral("content.xml"), "<?xml version=\"1.0\"?>" + doctype + "<office:document-content " + Namespaces
                                                    + "><office:body><office:text><text:p>&b;</text:p></office:text></office:body>"
                                                      "</office:document-content>"}})
        << "The document is not a supported word-processing document.";
    // 600,000 empty paragraphs at nine bytes each give about 5.4 MB of XML that compresses very
    // well, so a small archive has to be refused for what its parts would cost to read.
    const QByteArray manyParagraphs = QByteArray("<text:p/>").repeated(600000);
    QTest::newRow("paragraphs beyond what the file may cost") << zipped(manyParagraphs) << "The document is too large to open.";
    // What the archive holds besides the parts read (pictures, padding)
    // buys the parts nothing.
    QTest::newRow("paragraphs beyond what the parts may cost, padded")
        << zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                {QStringLiteral("content.xml"), "<?xml version=\"1.0\"?><office:document-content " + Namespaces
                                                    + "><office:body><office:text>" + manyParagraphs
                                                    + "</office:text></office:body></office:document-content>"},
                {QStringLiteral("Pictures/padding.bin"), incompressible(4 * 1024 * 1024)}})
        << "The document is too large to open.";
    // The depth limit counts elements the reader does not know as well: 5000 nested unknown
    // elements stop the reading.
    QTest::newRow("unknown elements nested deeply")
        << zipped("<text:p>" + QByteArray("<text:unknown>").repeated(5000) + QByteArray("</text:unknown>").repeated(5000) + "</text:p>")
        << "The document is nested too deeply.";

    QByteArray deep("x");
    // Builds 3000 nested spans, which is expected to go past the reader's depth limit in the flat
    // form.
    for (int i = 0; i < 3000; ++i)
        deep = "<text:span>" + deep + "</text:span>";
    QTest::newRow("deep spans") << flat("<text:p>" + deep + "</text:p>") << "The document is nested too deeply.";
    QByteArray sections("<text:p>x</text:p>");
    // Sections are nested 3000 deep and tested in the zipped form, so both forms and both kinds of
    // container hit the limit.
    for (int i = 0; i < 3000; ++i)
        sections = "<text:section>" + sections + "</text:section>";
    QTest::newRow("deep sections") << zipped(sections) << "The document is nested too deeply.";
}

void TestOdt::reportsBadInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTextDocument document;
    QCOMPARE(read<OdtReader>(bytes, &document), error);
}

void TestOdt::keepsTextBeforeXmlError()
{
    QTextDocument document;
    QByteArray broken = flat("<text:p>first</text:p><text:p>second</text:p><text:p>third</text:p>");
    // The closing tail of the flat document is 46 bytes
    // ("</office:text></office:body></office:document>"); chopping 40 leaves "</offi" after the
    // third paragraph, so the XML breaks only at the very end.
    broken.chop(40);
    // The read must report an error, yet the blocks parsed before the error stay in the document.
    QVERIFY(!read<OdtReader>(broken, &document).isEmpty());
    // Only the first two blocks are compared, since the test leaves open what happens to the
    // paragraph nearest the break.
    QCOMPARE(blockTexts(document).mid(0, 2), QStringList({"first", "second"}));
}

void TestOdt::readsLibreOfficeFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture");
    // A picture of one pixel, drawn a tenth of an inch wide and high; the
    // flat file holds its data in the XML, which is not read.
    QTest::newRow("zipped") << "data/sample.odt" << "shown 10x10, own 1x1 ";
    // The flat sample keeps its picture data inside the XML, which is not read, so the picture's
    // own size is 0x0 while the frame size still comes through.
    QTest::newRow("flat") << "data/sample.fodt" << "shown 10x10, own 0x0 ";
}

void TestOdt::readsLibreOfficeFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, picture);
    // QFINDTESTDATA resolves the file relative to the test's source or binary directory, so the
    // test can run from another working directory.
    QFile input(QFINDTESTDATA(file));
    QVERIFY(input.open(QIODevice::ReadOnly));
    // The content probe has to accept both the packaged and the flat sample before reading starts.
    QVERIFY(OdtReader::canRead(&input));
    QTextDocument document;
    QCOMPARE(read<OdtReader>(input.readAll(), &document), QString());
    const QStringList texts = blockTexts(document);
    QCOMPARE(texts.value(0), QString("Title heading"));
    // The sample opens with headings of level 1 and 2, and the third block is a plain paragraph
    // with level 0.
    QCOMPARE(headingLevel(document.findBlockByNumber(0)), 1);
    QCOMPARE(headingLevel(document.findBlockByNumber(1)), 2);
    QCOMPARE(headingLevel(document.findBlockByNumber(2)), 0);
    // The comment's author and date and the picture's data are no text.
    const QString body = texts.value(2);
    QCOMPARE(body, QString("Plain bold italic underline strike super sub end."));
    // Each word of the third block carries exactly one format, in the order its text names them.
    QCOMPARE(formatsOfWords(document, 2, {"Plain", "bold", "italic", "underline", "strike", "super", "sub"}),
             QStringList({"", "bold", "italic", "underline", "strike", "super", "sub"}));
    QCOMPARE(texts.value(3), QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1 \xe0\xb2\xaa\xe0\xb2\xa0\xe0\xb3\x8d\xe0\xb2\xaf"));
    QCOMPARE(texts.value(4), QString("Centred"));
    // Only the horizontal bits are compared, so vertical alignment flags on the block format do
    // not affect the check.
    QCOMPARE(document.findBlockByNumber(4).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(texts.value(5), QString("Indented one inch"));
    // The sample's one-inch indent reads as two half-inch steps.
    QCOMPARE(document.findBlockByNumber(5).blockFormat().indent(), 2);
    QCOMPARE(texts.value(6), QString("Tab\there") + QChar(QChar::LineSeparator) + "next line");
    QCOMPARE(texts.value(7), QString("Four   spaces"));
    QCOMPARE(texts.mid(8, 4), QStringList({"List item one", "List item two", "Cell A1", "Cell B1"}));
    QCOMPARE(texts.value(12), QString("See the link here."));
    // The picture is one object replacement character at the end of its block.
    QCOMPARE(texts.value(13), QString("Picture:") + QChar(QChar::ObjectReplacementCharacter));
    // The count fixes that no extra blocks come from notes, annotations, list wrappers or the
    // table.
    QCOMPARE(texts.size(), 14);
    const QStringList pictures = picturesOf(&document);
    QCOMPARE(pictures.size(), 1);
    // The failure message prints the full description, since only its start is compared.
    QVERIFY2(pictures.at(0).startsWith(picture), qPrintable(pictures.at(0)));
}

void TestOdt::readsQtOdfWriterFile()
{
    // The editor saves .odt files through Qt's own ODF writer, which puts
    // lists and tables in the file.
    QTextDocument original;
    QTextCursor cursor(&original);
    cursor.insertText(QStringLiteral("Before"));
    // insertList turns the current new block into a disc list item, so the text after it and the
    // next block both belong to the list.
    cursor.insertList(QTextListFormat::ListDisc);
    cursor.insertText(QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1 item"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Second item"));
    // The block after the list is given an empty block format, so it and the table that follows
    // sit outside the list.
    cursor.insertBlock(QTextBlockFormat());
    cursor.setBlockFormat(QTextBlockFormat());
    // A one-row, two-column table whose cells are filled through their own cursors; the outer
    // cursor is then moved to the end to add text after the table.
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Cell A1"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Cell B1"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("After"));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The odf format of QTextDocumentWriter produces a package with lists and tables, which the
    // reader has to understand.
    QTextDocumentWriter writer(&buffer, "odf");
    QVERIFY(writer.write(&original));
    buffer.close();
    // The buffer is reopened for reading because canRead probes the device's bytes.
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(OdtReader::canRead(&buffer));

    QTextDocument document;
    QCOMPARE(read<OdtReader>(buffer.data(), &document), QString());
    // Every paragraph, list item and table cell, in order.
    QCOMPARE(blockTexts(document), blockTexts(original));
}

void TestOdt::readsTablesAndPicturesTheEditorWrites_data()
{
    // The rows come from TablesAndPictures, giving each row an int column named content that
    // build() turns into a document.
    addRows();
}

void TestOdt::readsTablesAndPicturesTheEditorWrites()
{
    QFETCH(int, content);
    QTextDocument original;
    // build fills the document with the kind of content the row selects, cast from the fetched
    // int.
    build(Content(content), &original);

    // As the editor saves it: Qt's writer, then the complex-script twins.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    QVERIFY(writer.write(&original));
    QTextDocument document;
    // The mender receives the original document and adds the complex-script attributes to Qt's
    // package before the reader sees it.
    QCOMPARE(read<OdtReader>(OdtPackageMender(&original).mended(buffer.data()), &document), QString());
    // QEXPECT_FAIL with Abort records the known failure for the named row and stops that row
    // there, so later comparisons are not run for it.
    QEXPECT_FAIL("spans", "A row that every cell spans down into comes back without its row", Abort);
    // tableShapes gives one line per table with its size and one line per cell, so two documents
    // match only if the grids, spans and texts match.
    QCOMPARE(tableShapes(&document), tableShapes(&original));
    QCOMPARE(blockTexts(document), blockTexts(original));
    // The picture comparison is expected to fail only for this row; other rows have to match
    // exactly.
    QEXPECT_FAIL("pictures sized and repeated", "A picture given only its height comes back at its own width", Abort);
    QCOMPARE(picturesOf(&document), picturesOf(&original));
}

void TestOdt::readsTableShapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("shape");

    // Row helper: %1 in the cell template is replaced by each text, and the copy taken before
    // replace keeps the const template intact for the next use.
    const QByteArray cell = "<table:table-cell><text:p>%1</text:p></table:table-cell>";
    // Returns one table row holding a cell for each given text, in order.
    const auto cells = [&cell](std::initializer_list<const char *> texts) {
        QByteArray row = "<table:table-row>";
        for (const char *text : texts)
            row += QByteArray(cell).replace("%1", text);
        return row + "</table:table-row>";
    };
    // Other programs put a covered cell where a span reaches.
    QTest::newRow("covered cells")
        << "<table:table><table:table-column table:number-columns-repeated=\"3\"/><table:table-row>"
           "<table:table-cell table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\"><text:p>a</text:p>"
           "</table:table-cell><table:covered-table-cell/><table:table-cell><text:p>b</text:p></table:table-cell>"
           "</table:table-row><table:table-row><table:covered-table-cell/><table:covered-table-cell/>"
           + QByteArray(cell).replace("%1", "c") + "</table:table-row></table:table>"
        << QStringList{"2x3", "0,0 2x2: a", "0,2: b", "1,2: c"};
    // Header rows and row groups add no rows of their own: h1 and h2 become row 0 and a and b row
    // 1.
    QTest::newRow("row groups")
        << "<table:table><table:table-header-rows>" + cells({"h1", "h2"}) + "</table:table-header-rows><table:table-rows>"
           + cells({"a", "b"}) + "</table:table-rows></table:table>"
        << QStringList{"2x2", "0,0: h1", "0,1: h2", "1,0: a", "1,1: b"};
    // One declared column, but the second row has two cells, so the table widens to two columns
    // and the first row's new place stays empty.
    QTest::newRow("more cells than columns")
        << "<table:table><table:table-column/>" + cells({"a"}) + cells({"b", "c"}) + "</table:table>"
        << QStringList{"2x2", "0,0: a", "0,1: ", "1,0: b", "1,1: c"};
    // As Qt writes a nested table: between the cells of the row.
    QTest::newRow("table between cells")
        << "<table:table><table:table-row>" + QByteArray(cell).replace("%1", "a") + "<table:table>" + cells({"inner"})
           + "</table:table>" + QByteArray(cell).replace("%1", "b") + "</table:table-row></table:table>"
        << QStringList{"1x2", "0,0: a/[table]/", "0,1: b", "1x1", "0,0: inner"};
    // Spans that overlap or reach past what a table may hold are cut
    // short; no text is lost.
    QTest::newRow("overlapping spans")
        << QByteArray("<table:table><table:table-row><table:table-cell/><table:table-cell table:number-rows-spanned=\"2\">"
           "<text:p>tall</text:p></table:table-cell></table:table-row><table:table-row>"
           "<table:table-cell table:number-columns-spanned=\"3\"><text:p>wide</text:p></table:table-cell>"
           "</table:table-row></table:table>")
        << QStringList{"2x2", "0,0: ", "0,1 2x1: tall", "1,0: wide"};
    // A row past the table's rows, or a column past as many as it has cells,
    // that only a span reaches holds nothing: Qt laid out 16,384 columns for
    // one cell. The grid places are counted in the size.
    QTest::newRow("huge span")
        << "<table:table><table:table-row><table:table-cell table:number-columns-spanned=\"2000000000\">"
           "<text:p>a</text:p></table:table-cell></table:table-row>" + cells({"b"}) + "</table:table>"
        << QStringList{"1x1", "0,0: a/b"};
    // Two declared columns cap the column span at 2, and with a single row the row span of 1000 is
    // cut to 1, so the span shows as 1x2.
    QTest::newRow("spans past the declared columns and the rows")
        << QByteArray("<table:table><table:table-column table:number-columns-repeated=\"2\"/><table:table-row>"
                      "<table:table-cell table:number-columns-spanned=\"5\" table:number-rows-spanned=\"1000\">"
                      "<text:p>a</text:p></table:table-cell></table:table-row></table:table>")
        << QStringList{"1x2", "0,0 1x2: a"};
    // As many columns as it has cells a table may have, spanned or not.
    QTest::newRow("a span over a column no cell starts in")
        << "<table:table><table:table-row><table:table-cell table:number-columns-spanned=\"3\"><text:p>a</text:p>"
           "</table:table-cell><table:table-cell><text:p>b</text:p></table:table-cell></table:table-row>"
           + cells({"c", "d"}) + "</table:table>"
        << QStringList{"2x4", "0,0 1x3: a", "0,3: b", "1,0: c", "1,1: d", "1,2: ", "1,3: "};

    // Tables deeper than the layout takes in good time hold their text as
    // paragraphs.
    QByteArray nested = "<text:p>deep</text:p>";
    // Wraps the paragraph in nine tables, each the only cell of its parent.
    for (int depth = 0; depth < 9; ++depth)
        nested = "<table:table><table:table-row><table:table-cell>" + nested
            + "</table:table-cell></table:table-row></table:table>";
    QStringList shape;
    // Only eight tables are expected: the first seven each hold the next table, and the eighth
    // holds "deep" as text, since the ninth level comes back as a plain paragraph.
    for (int depth = 0; depth < 8; ++depth)
        shape << QStringLiteral("1x1") << (depth < 7 ? QStringLiteral("0,0: /[table]/") : QStringLiteral("0,0: deep"));
    QTest::newRow("nested too deep") << nested << shape;
}

void TestOdt::readsTableShapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, shape);
    // Like readsText, each row is read from the flat and the zipped form, and the shapes must be
    // the same.
    for (const QByteArray &bytes : {flat(body), zipped(body)}) {
        QTextDocument document;
        QCOMPARE(read<OdtReader>(bytes, &document), QString());
        QCOMPARE(tableShapes(&document), shape);
    }
}

void TestOdt::readsPicturesOfThePackage_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");

    // The row's PNG is encoded in memory so the test compares a decoded picture with exactly the
    // bytes placed in the package.
    const QImage picture = testPicture(QSize(10, 5), 3);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QTest::newRow("a picture") << QByteArray("Pictures/p.png") << png << true;
    // A name with "." and ".." parts that still resolves inside the package is read as
    // Pictures/p.png.
    QTest::newRow("named from a folder") << QByteArray("./Pictures/../Pictures/p.png") << png << true;
    // Names that leave the package, point at a local file, start at the root or use a network
    // scheme are not read, so the frame shows the placeholder.
    QTest::newRow("outside the package") << QByteArray("../Pictures/p.png") << png << false;
    QTest::newRow("another file") << QByteArray("file:///etc/hostname") << png << false;
    QTest::newRow("a path") << QByteArray("/Pictures/p.png") << png << false;
    QTest::newRow("on the web") << QByteArray("http://127.0.0.1/p.png") << png << false;
    // The right entry holding bytes that are no image also falls back to the placeholder.
    QTest::newRow("no image") << QByteArray("Pictures/p.png") << QByteArray("not a picture") << false;
    // A PNG header declaring 100000 by 100000 pixels, 10^10 in all, has to be refused by the pixel
    // budget before it is decoded.
    QTest::newRow("more pixels than a picture may have")
        << QByteArray("Pictures/p.png") << TestImages::pngDeclaring(QSize(100000, 100000)) << false;
}

// A frame's first picture is read from the package, within the budgets of
// every picture of the document; one that cannot be read shows as the small
// empty picture, at the frame's size.
void TestOdt::readsPicturesOfThePackage()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    // The frame lists two images, and only the first, the row's address, is used; q.png is a
    // readable 2x2 picture that must never be shown in its place.
    const QByteArray body = "<text:p>a<draw:frame svg:width=\"0.25in\" svg:height=\"0.125in\"><draw:image xlink:href=\"" + address
        + "\"/><draw:image xlink:href=\"Pictures/q.png\"/></draw:frame>b</text:p>";
    const QByteArray package = zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                                    {QStringLiteral("content.xml"), "<?xml version=\"1.0\"?><office:document-content " + Namespaces
                                                                        + "><office:body><office:text>" + body
                                                                        + "</office:text></office:body></office:document-content>"},
                                    {QStringLiteral("Pictures/p.png"), bytes},
                                    {QStringLiteral("Pictures/q.png"), TestImages::pngOf(QSize(2, 2))}});
    // ResourceDocument is used because it counts the pixels it takes in pixelsTaken.
    ResourceDocument document;
    // Qualified with OfficeTest because the fetched bool named read hides the read template in
    // this slot.
    QCOMPARE(OfficeTest::read<OdtReader>(package, &document), QString());
    QCOMPARE(document.toPlainText(), QString("a") + QChar(QChar::ObjectReplacementCharacter) + "b");
    ResourceDocument placeholder;
    QTextImageFormat missing;
    missing.setName(QStringLiteral("package:none"));
    // For rows that must not be read, the expected picture is what pictureOf gives for an image
    // named package:none in an empty ResourceDocument.
    const QImage shown = read ? QImage::fromData(bytes) : pictureOf(&placeholder, missing);
    // The frame's 0.25in by 0.125in becomes 24 by 12 at 96 per inch, the size the picture is shown
    // at whether or not its data was read.
    QCOMPARE(picturesOf(&document), QStringList{describePicture(shown, QSizeF(24, 12))});
    // A read 10x5 picture costs 50 pixels; a refused one costs nothing.
    QCOMPARE(document.pixelsTaken(), read ? qint64(50) : qint64(0));
}

void TestOdt::writesElements_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("expected");
    // expected must appear in the written XML; absent, when not empty, must not.
    QTest::addColumn<QByteArray>("absent");

    // An empty document still writes one empty paragraph in style Normal and defines no text
    // style.
    QTest::newRow("empty document") << 0 << QByteArray("<office:text>\n   <text:p text:style-name=\"Normal\"/>") << QByteArray("style:family=\"text\"");
    // Two paragraphs with the same justified alignment share one automatic style P1, and no P2 is
    // created.
    QTest::newRow("shared paragraph style")
        << 1 << QByteArray("<text:p text:style-name=\"P1\">a</text:p>\n   <text:p text:style-name=\"P1\">b</text:p>")
        << QByteArray("\"P2\"");
    // The top margin is not written, so the first paragraph keeps Normal, while the right-aligned
    // second one gets P1.
    QTest::newRow("ignored block property")
        << 2 << QByteArray("<text:p text:style-name=\"Normal\">a</text:p>\n   <text:p text:style-name=\"P1\">b</text:p>")
        << QByteArray("\"P2\"");
    QTest::newRow("heading")
        << 3 << QByteArray("<text:h text:outline-level=\"2\" text:style-name=\"Heading-2\">x</text:h>") << QByteArray("\"P1\"");
    // A run of five spaces is written as one space plus text:s with c="4", because XML readers
    // collapse repeated plain spaces.
    QTest::newRow("five spaces") << 4 << QByteArray(">a <text:s text:c=\"4\"/>b<") << QByteArray();
    QTest::newRow("spaces before tab") << 5 << QByteArray(">a <text:s text:c=\"2\"/><text:tab/>b <text:tab/>c<") << QByteArray();
    // Trailing spaces end in text:s as well, so they survive the paragraph's end.
    QTest::newRow("trailing spaces") << 6 << QByteArray(">a <text:s text:c=\"1\"/></text:p>") << QByteArray();
    QTest::newRow("rtl")
        << 7 << QByteArray("<style:paragraph-properties style:writing-mode=\"rl\" fo:text-align=\"left\"/>") << QByteArray();
    QTest::newRow("font family only") << 8 << QByteArray("<text:p text:style-name=\"Normal\">x</text:p>") << QByteArray("text:span");
    QTest::newRow("text style")
        << 9
        << QByteArray("<style:text-properties fo:font-weight=\"bold\" style:font-weight-complex=\"bold\" fo:font-style=\"italic\" "
                      "style:font-style-complex=\"italic\" style:text-underline-type=\"single\" "
                      "style:text-underline-style=\"solid\" style:text-line-through-type=\"single\" style:text-position=\"super\"/>")
        << QByteArray();
    QTest::newRow("indent") << 10 << QByteArray("fo:margin-left=\"1.5in\"") << QByteArray();
    QTest::newRow("line break and nul") << 11 << QByteArray(">a<text:line-break/>bc</text:p>") << QByteArray();
    // Other programs drop a plain space at a paragraph's start or after
    // another space in an earlier span.
    QTest::newRow("leading space") << 12 << QByteArray("\"Normal\"><text:s text:c=\"1\"/>a</text:p>") << QByteArray();
    QTest::newRow("leading spaces") << 13 << QByteArray("\"Normal\"><text:s text:c=\"3\"/>a</text:p>") << QByteArray();
    // A space right after a span that ends in a space is written as text:s, so it is not dropped
    // as a second space in a row.
    QTest::newRow("space after a span's space") << 14 << QByteArray("b </text:span><text:s text:c=\"1\"/>c") << QByteArray();
    // The writer makes no frames: a picture's object character is no text.
    QTest::newRow("picture") << 15 << QByteArray(">a b</text:p>") << QByteArray("\xEF\xBF\xBC");
}

void TestOdt::writesElements()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, absent);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat block;
    QTextCharFormat chars;
    // Each case builds the document for the row's kind; kind 0 leaves it empty.
    switch (kind) {
    case 1:
        block.setAlignment(Qt::AlignJustify);
        cursor.setBlockFormat(block);
        cursor.insertText("a");
        cursor.insertBlock();
        cursor.insertText("b");
        break;
    case 2:
        // The top margin differs from the default but is a property the writer ignores, so the
        // first paragraph stays Normal.
        block.setTopMargin(5);
        cursor.setBlockFormat(block);
        cursor.insertText("a");
        block.setAlignment(Qt::AlignRight);
        cursor.insertBlock(block);
        cursor.insertText("b");
        break;
    case 3:
        // HeadingLevelProperty 2 makes the block a level-2 heading; the expected text:h uses style
        // Heading-2 and no automatic P1, even with alignment and indent set.
        block.setProperty(HeadingLevelProperty, 2);
        block.setAlignment(Qt::AlignRight);
        block.setIndent(2);
        cursor.setBlockFormat(block);
        cursor.insertText("x");
        break;
    case 4:
        cursor.insertText("a     b");
        break;
    case 5:
        cursor.insertText("a   \tb \tc");
        break;
    case 6:
        cursor.insertText("a  ");
        break;
    case 7:
        block.setLayoutDirection(Qt::RightToLeft);
        cursor.setBlockFormat(block);
        cursor.insertText("x");
        break;
    case 8:
        // A font family alone gives no span in the written text.
        chars.setFontFamily("Tunga");
        cursor.insertText("x", chars);
        break;
    case 9:
        chars.setFontWeight(QFont::Bold);
        chars.setFontItalic(true);
        chars.setFontUnderline(true);
        chars.setFontStrikeOut(true);
        chars.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        cursor.insertText("x", chars);
        break;
    case 10:
        block.setIndent(3);
        cursor.setBlockFormat(block);
        cursor.insertText("x");
        break;
    case 11:
        // The line separator becomes text:line-break, and the NUL character, which XML cannot
        // carry, is dropped, so b and c are joined.
        cursor.insertText(QString("a") + QChar(QChar::LineSeparator) + "b" + QChar(QChar::Null) + "c");
        break;
    case 12:
        cursor.insertText(" a");
        break;
    case 13:
        cursor.insertText("   a");
        break;
    case 14:
        cursor.insertText("a");
        chars.setFontWeight(QFont::Bold);
        cursor.insertText("b ", chars);
        // The plain format of the last insert ends the bold span after "b ", so the next space
        // starts outside the span.
        cursor.insertText(" c", QTextCharFormat());
        break;
    case 15: {
        // The picture is added as a resource under p.png, then inserted as one object character
        // between "a " and "b".
        document.addResource(QTextDocument::ImageResource, QUrl("p.png"), testPicture(QSize(2, 2), 1));
        QTextImageFormat picture;
        picture.setName(QStringLiteral("p.png"));
        cursor.insertText("a ");
        cursor.insertImage(picture);
        cursor.insertText("b");
        break;
    }
    default:
        break;
    }
    // Both the packaged and the flat output must contain the expected fragment.
    for (bool flatForm : {false, true}) {
        const QByteArray part = contentPart(&document, flatForm);
        QVERIFY2(part.contains(expected), part.constData());
        if (!absent.isEmpty())
            QVERIFY2(!part.contains(absent), part.constData());
    }
}

void TestOdt::writesPackage()
{
    QTextDocument document;
    document.setPlainText("hello");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    OdtWriter writer;
    // Writing to an open buffer must succeed and leave the device open for the caller.
    QVERIFY(writer.write(&buffer, &document));
    QVERIFY(buffer.isOpen());
    const QByteArray package = buffer.data();
    // The stored mimetype entry first: the content probe recognises it.
    QCOMPARE(package.mid(30, 47), QByteArray("mimetypeapplication/vnd.oasis.opendocument.text"));
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(OdtReader::canRead(&buffer));
    const QByteArray manifest = entry(package, "META-INF/manifest.xml");
    // The manifest must start with the XML declaration and list content.xml with media type
    // text/xml.
    QVERIFY(manifest.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "));
    QVERIFY(manifest.contains("\n <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"));
    const QByteArray styles = entry(package, "styles.xml");
    // Heading styles are written up to Heading-6, each based on Normal and followed by Normal,
    // with the matching default outline level.
    QVERIFY(styles.contains("<style:style style:name=\"Heading-6\" style:display-name=\"Heading 6\" style:family=\"paragraph\" "
                            "style:parent-style-name=\"Normal\" style:next-style-name=\"Normal\" style:default-outline-level=\"6\">"));
    // Other programs size and weight Indic (complex-script) text by the twins.
    QVERIFY(styles.contains("<style:text-properties fo:font-size=\"8pt\" fo:font-weight=\"bold\" "
                            "style:font-size-complex=\"8pt\" style:font-weight-complex=\"bold\"/>"));
    QVERIFY(!styles.contains("xmlns:text"));
    QVERIFY(entry(package, "content.xml").startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "));

    OdtWriter flatWriter;
    flatWriter.setFlatXml(true);
    QBuffer flatBuffer;
    flatBuffer.open(QIODevice::WriteOnly);
    QVERIFY(flatWriter.write(&flatBuffer, &document));
    QVERIFY(flatBuffer.isOpen());
    flatBuffer.close();
    flatBuffer.open(QIODevice::ReadOnly);
    QVERIFY(OdtReader::canRead(&flatBuffer));
    QVERIFY(flatBuffer.data().contains("office:mimetype=\"application/vnd.oasis.opendocument.text\""));
    // The flat form ends with the closing root element and a newline.
    QVERIFY(flatBuffer.data().endsWith("</office:document>\n"));
}

void TestOdt::reportsDeviceFailure()
{
    QTextDocument document;
    document.setPlainText("text");
    for (bool flatForm : {false, true}) {
        OdtWriter writer;
        writer.setFlatXml(flatForm);
        // FailingDevice opens for writing but is expected to fail on writes, so write must return
        // false and set an error string.
        FailingDevice failing;
        failing.open(QIODevice::WriteOnly);
        QVERIFY(!writer.write(&failing, &document));
        // The writer leaves the device open even after a failure.
        QVERIFY(failing.isOpen());
        QVERIFY(!writer.errorString().isEmpty());
        // The next write that succeeds leaves no error behind.
        QBuffer good;
        good.open(QIODevice::WriteOnly);
        QVERIFY(writer.write(&good, &document));
        // The error string is cleared by the next write that succeeds, so it cannot report a stale
        // failure.
        QCOMPARE(writer.errorString(), QString());
    }
}

void TestOdt::replacesLoneSurrogates()
{
    QTextDocument document;
    // The helpers insert characters that XML 1.0 cannot carry and give the blocks expected when
    // they are read back.
    insertCharactersXmlCannotCarry(&document);
    for (bool flatForm : {false, true}) {
        OdtWriter writer;
        writer.setFlatXml(flatForm);
        const QByteArray bytes = write(&document, writer);
        // Writing must not give up on those characters and produce nothing.
        QVERIFY(!bytes.isEmpty());
        QTextDocument back;
        QCOMPARE(read<OdtReader>(bytes, &back), QString());
        // Reading the output back must succeed and give the expected blocks, in each form.
        QCOMPARE(blockTexts(back), charactersXmlCannotCarryReadBack());
    }
}

void TestOdt::addsComplexScriptTwins_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QByteArrayList>("expected");

    // A western property gains its complex-script twin with the same value, written right after
    // it.
    QTest::newRow("bold") << QByteArray("fo:font-weight=\"bold\"")
                          << QByteArrayList{"fo:font-weight=\"bold\" style:font-weight-complex=\"bold\""};
    // Family gets no twin, while style and size do.
    QTest::newRow("italic and size")
        << QByteArray("fo:font-style=\"italic\" fo:font-family=\"Sans\" fo:font-size=\"14pt\"")
        << QByteArrayList{"style:font-style-complex=\"italic\"", "style:font-size-complex=\"14pt\""};
    QTest::newRow("normal weight") << QByteArray("fo:font-weight=\"normal\"")
                                   << QByteArrayList{"style:font-weight-complex=\"normal\""};
    // A twin the file has is its own choice.
    QTest::newRow("twin of its own")
        << QByteArray("fo:font-weight=\"bold\" style:font-weight-complex=\"normal\"")
        << QByteArrayList{"fo:font-weight=\"bold\" style:font-weight-complex=\"normal\"/>"};
}

void TestOdt::addsComplexScriptTwins()
{
    QFETCH(QByteArray, properties);
    QFETCH(QByteArrayList, expected);

    const QString kannada = QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1");
    // Kannada text in a span, a run of two plain spaces, text:s and two escaped characters, so the
    // test can tell whether the mender keeps white space and entities while rewriting content.xml.
    const QByteArray body = "<text:p>a <text:span text:style-name=\"T1\">" + kannada.toUtf8()
        + "</text:span>  <text:s text:c=\"2\"/>&amp;&lt;</text:p>";
    // The same properties go to a common style in styles.xml and to span style T1 in content.xml,
    // so both entries are mended.
    const QByteArray package = zipped(body, textStyle("Common", properties), textStyle("T1", properties));
    // No document is given to the mender here; the twins are derived from the package's own
    // styles.
    const QByteArray withTwins = OdtPackageMender(nullptr).mended(package);
    for (const QString &part : {QStringLiteral("styles.xml"), QStringLiteral("content.xml")}) {
        const QByteArray xml = entry(withTwins, part);
        for (const QByteArray &attributes : expected)
            QVERIFY2(xml.contains(attributes), xml.constData());
        // Each fo:font- attribute other than family has one twin: "italic and size" has three
        // fo:font- attributes, one a family, so two -complex attributes are expected; "twin of its
        // own" has one attribute and its existing twin, so still one.
        QCOMPARE(xml.count("-complex="), properties.count("fo:font-") - properties.count("fo:font-family"));
    }
    // The text, its white space and its formats read as before.
    QTextDocument before;
    QCOMPARE(read<OdtReader>(package, &before), QString());
    QTextDocument after;
    QCOMPARE(read<OdtReader>(withTwins, &after), QString());
    QCOMPARE(after.toPlainText(), before.toPlainText());
    // Comparing the HTML of both documents checks formats as well as text, so the mended package
    // has to read exactly as the original.
    QCOMPARE(after.toHtml(), before.toHtml());
}

void TestOdt::menderKeepsThePackage()
{
    // 4096 incompressible bytes make a picture entry whose bytes must come back unchanged.
    const QByteArray picture = incompressible(4096);
    const QByteArray content = "<?xml version=\"1.0\"?><office:document-content " + Namespaces
        + "><office:body><office:text><text:p>x</text:p></office:text></office:body></office:document-content>";
    const QByteArray package = zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                                    {QStringLiteral("content.xml"), content},
                                    {QStringLiteral("Pictures/a.png"), picture}});
    const QByteArray withTwins = OdtPackageMender(nullptr).mended(package);
    // Still recognised by its first bytes, its other entries as they were.
    QCOMPARE(withTwins.mid(30, 47), QByteArray("mimetypeapplication/vnd.oasis.opendocument.text"));
    QCOMPARE(entry(withTwins, QStringLiteral("Pictures/a.png")), picture);
    // The paragraph of content.xml is kept, now inside the mended styles.
    QVERIFY(entry(withTwins, QStringLiteral("content.xml")).contains("<text:p>x</text:p>"));

    // What cannot be read whole is left as it is.
    const QByteArray broken = zip({{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                                   {QStringLiteral("content.xml"), content.left(content.size() - 5)}});
    // A package whose content entry cannot be parsed comes back byte for byte as it was.
    QCOMPARE(OdtPackageMender(nullptr).mended(broken), broken);
    // A package cut in half cannot be opened as an archive and is also returned unchanged.
    QCOMPARE(OdtPackageMender(nullptr).mended(package.left(package.size() / 2)), package.left(package.size() / 2));
}

YAVO_TEST_MAIN(TestOdt)
#include "tst_odt.moc"
