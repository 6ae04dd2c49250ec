/*
 * Checks that an XmlSliceDevice placed between a source and a QXmlStreamReader changes nothing the
 * reader sees except the length of its character data tokens. PieceDevice hands out a document in
 * pieces of random lengths from a seeded generator, and the slice device reads from it. readAll
 * then collects into a Reading what a QXmlStreamReader reads through the slices. Each case also
 * reads the same bytes whole, straight from the array, and compares the two Readings: same text,
 * same markup, same error, and no token longer than a bound. Seeds are fixed, so a failing run
 * repeats the same way.
 */
#include "testmain.h"

#include "xmlslicedevice_p.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace {

// The slice size given to the device in the table-driven test; the random test passes 4 to cut far
// more often.
constexpr int SliceSize = 16;
// A slice ends at the first character it may end before: at most a
// reference past the slice size.
constexpr int Sliced = SliceSize + 8;

// A source that gives its bytes in pieces of random lengths, as a file or
// an inflated entry may.
class PieceDevice : public QIODevice
{
public:
    PieceDevice(const QByteArray &data, quint32 seed)
        : m_data(data)
        , m_random(seed)
    {
        // Opened unbuffered so reads go to readData without passing through QIODevice's own
        // buffer, and the pieces reach the slice device as they are cut; opened here, it is ready
        // to hand on at once.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential, so nothing that reads it can seek or learn its size up front.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        // Takes the least of what was asked, what is left and a random length; bounded(1, 40)
        // yields 1 to 39, so a read with data left gives at least one byte, and once everything is
        // read n is 0, which marks the end.
        const qint64 n = qMin(qMin<qint64>(max, m_data.size() - m_read), qint64(m_random.bounded(1, 40)));
        memcpy(out, m_data.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }
    // Read only: every write fails with -1.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
    QRandomGenerator m_random;
};

// What a reader that takes character data as it comes reads: the text,
// the text without the tokens of white space alone (as readers that drop
// those read it), the elements and attributes, the error; and the longest
// token of character data.
struct Reading
{
    QString text;
    QString textWithoutSpace;
    QStringList markup;
    QString error;
    // Length of the longest single Characters token, the figure the slicing is meant to keep
    // small.
    int longest = 0;
};

// Reads until atEnd, which turns true at the end or at the first error, so the Reading of a broken
// document holds what came before the fault.
Reading readAll(QXmlStreamReader &xml)
{
    Reading reading;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            reading.text += xml.text();
            // isWhitespace is true only for a token of white space alone, so spaces inside a token
            // that also has words stay in textWithoutSpace.
            if (!xml.isWhitespace())
                reading.textWithoutSpace += xml.text();
            reading.longest = qMax(reading.longest, xml.text().size());
            break;
        case QXmlStreamReader::StartElement:
            // Each start element adds its qualified name and then one name=value entry per
            // attribute, in order, so a tag read differently would show as a changed list.
            reading.markup << xml.qualifiedName().toString();
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                reading.markup << attribute.qualifiedName() + QLatin1Char('=') + attribute.value();
            break;
        case QXmlStreamReader::EndElement:
            reading.markup << QLatin1Char('/') + xml.qualifiedName();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            reading.markup << QLatin1Char('?') + xml.processingInstructionTarget();
            break;
        default:
            break;
        }
    }
    // Empty when the read ended without error; readsAsWhole uses this to choose between comparing
    // the text exactly and by prefix.
    reading.error = xml.errorString();
    return reading;
}

} // namespace

class TestXmlSliceDevice : public QObject
{
    Q_OBJECT

private slots:
    void readsAsWhole_data();
    void readsAsWhole();
    void readsRandomDocumentsAsWhole();
};

void TestXmlSliceDevice::readsAsWhole_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The longest token of character data that comes; 0 for as long as
    // unsliced.
    QTest::addColumn<int>("longest");

    // "plain words " is 12 bytes, so 20 repeats make 240, far over the slice size of 16.
    const QByteArray words = QByteArray("plain words ").repeated(20);
    const QByteArray kannada = QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ").toUtf8().repeated(20);
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r xmlns:w=\"urn:w\">";
    QTest::newRow("words") << head + "<w:t>" + words + "</w:t></r>" << Sliced;
    QTest::newRow("letters of several bytes") << head + "<t>" + kannada + "</t></r>" << Sliced;
    QTest::newRow("references") << head + "<t>" + QByteArray("a&amp;b&#x0C95;&lt;&#62;c").repeated(20) + "</t></r>"
                                << Sliced;
    // Carriage returns both before a line feed and alone, repeated 40 times, so slices fall at
    // many points among them.
    QTest::newRow("line ends") << head + "<t>" + QByteArray("ab\r\ncd\r").repeated(40) + "</t></r>" << Sliced;
    // The white space stays with the word before it.
    QTest::newRow("white space between words")
            << head + "<t>" + QByteArray("x") + QByteArray(100, ' ') + "y" + QByteArray(100, '\n') + "</t></r>" << 101;
    // A token of 300 spaces alone; longest 0 lets it come as long as it does unsliced, and the
    // text without space must still match.
    QTest::newRow("white space alone") << head + "<t>" + QByteArray(300, ' ') + "</t><t>a</t></r>" << 0;
    // Inside CDATA, brackets, "<d>" and "&amp;" are plain text, not markup or references, and the
    // repeats end with a real CDATA end.
    QTest::newRow("character data") << head + "<t><![CDATA[" + QByteArray("a]b]]c<d>&amp;").repeated(20) + "]]></t></r>"
                                    << Sliced;
    // The same words and '>' characters sit in a comment, a processing instruction and quoted
    // attribute values; the markup list shows whether these were read as whole.
    QTest::newRow("markup that looks like text")
            << head + "<!-- " + words + " --><?pi " + words + " ?><t a=\"" + words + "'>\" b='x>'>" + words
                    + "</t></r>"
            << Sliced;
    // An internal subset whose entity value, comment and processing instruction hold '>' and ']',
    // followed by a reference to that entity in the text.
    QTest::newRow("document type")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [ <!ENTITY e \"a>b\"> <!-- ] > --> <?p > ?> ]>"
                          "<r>&e;")
                    + words + "</r>"
            << Sliced;
    QTest::newRow("no declaration") << "<r>" + words + "</r>" << Sliced;
    // Declared as ISO-8859-1 with 60 repeats; longest 0 sets its bound to what the unsliced reader
    // gives.
    QTest::newRow("declared in another encoding")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>" + QByteArray("caf\xe9 ").repeated(60) + "</r>" << 0;
    // UTF-16LE with a byte order mark; longest 0 again lets tokens come as long as unsliced.
    QTest::newRow("two bytes a character")
            << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QStringLiteral("\xFEFF<r>") + QString::fromUtf8(kannada)
                                                                  + QStringLiteral("</r>"))
            << 0;
    // Each gives the error it gives unsliced.
    QTest::newRow("end of character data in text") << head + "<t>" + words + "]]>" + words + "</t></r>" << Sliced;
    QTest::newRow("broken reference") << head + "<t>" + words + "&amp" + words + "</t></r>" << Sliced;
    // Ends inside the text with no end tags, so both readers must stop on the same error at the
    // end of the input.
    QTest::newRow("cut short") << head + "<t>" + words << Sliced;
}

void TestXmlSliceDevice::readsAsWhole()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, longest);

    // Read from the array, the whole document is in the reader at once, giving the Reading that
    // every sliced read must match.
    QXmlStreamReader whole(xml);
    const Reading expected = readAll(whole);
    // Twenty seeds cut the source into twenty patterns of pieces, each checked against the same
    // expected Reading.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        PieceDevice source(xml, seed);
        XmlSliceDevice slices(&source, SliceSize);
        QXmlStreamReader reader(&slices);
        const Reading reading = readAll(reader);
        if (expected.error.isEmpty()) {
            QCOMPARE(reading.text, expected.text);
            QCOMPARE(reading.textWithoutSpace, expected.textWithoutSpace);
        } else {
            // Sliced, the text before the fault comes; whole, the node
            // with the fault never did.
            QVERIFY(reading.text.startsWith(expected.text));
        }
        QCOMPARE(reading.markup, expected.markup);
        QCOMPARE(reading.error, expected.error);
        // With longest 0 the bound is the unsliced reader's own longest token, for "white space
        // alone" the 300-space token; on failure the message shows the measured length.
        QVERIFY2(reading.longest <= (longest ? longest : expected.longest), qPrintable(QString::number(reading.longest)));
    }
}

// Documents put together from pieces of markup and text at random, a fixed
// seed for each: sliced, they read as they read whole.
void TestXmlSliceDevice::readsRandomDocumentsAsWhole()
{
    const QVector<QByteArray> pieces = {
        "word ", "   ", "\r\n", "x", "ಕ", "\xF0\x9D\x90\x80", "&amp;", "&#x0C95;", "&lt;", ";", "]", "]]", "'", "\"",
        "<!-- a <b> ' - -->", "<?pi x > ' ?>", "<![CDATA[ ]] > <c> ]]>", "<e a='>' b=\"'\"/>", "<e>text</e>", "<!---->",
        ">"};
    QRandomGenerator random(51);
    for (int document = 0; document < 300; ++document) {
        // Documents whose index divides by 3 have no XML declaration; the others have one.
        QByteArray xml = document % 3 ? "<?xml version=\"1.0\"?><r>" : "<r>";
        const int count = random.bounded(1, 60);
        int depth = 0;
        for (int i = 0; i < count; ++i) {
            // pieces has 21 entries, so pick runs from 0 to 22: below 21 it adds a piece, 21 opens
            // an element, and 22 closes one only when one is open, else it adds nothing.
            const int pick = random.bounded(pieces.size() + 2);
            if (pick < pieces.size())
                xml += pieces.at(pick);
            else if (pick == pieces.size() && ++depth)
                xml += "<e>";
            else if (depth > 0 && depth--)
                xml += "</e>";
        }
        // Closes what is still open and then the root, so nesting is balanced; errors come from
        // the loose pieces, for example "]]" followed by ">".
        xml += QByteArray("</e>").repeated(depth) + "</r>";
        QXmlStreamReader whole(xml);
        const Reading expected = readAll(whole);
        // The document index is also the seed for the pieces, so each document is cut its own way,
        // document 0 with seed 0.
        PieceDevice source(xml, quint32(document));
        // Slices of 4 cut far more often than the table's 16.
        XmlSliceDevice slices(&source, 4);
        QXmlStreamReader reader(&slices);
        const Reading reading = readAll(reader);
        // On failure the message prints the document that was built, since it exists only in this
        // run.
        QVERIFY2(reading.error == expected.error, xml.constData());
        QVERIFY2(reading.markup == expected.markup, xml.constData());
        if (expected.error.isEmpty()) {
            QVERIFY2(reading.text == expected.text, xml.constData());
            QVERIFY2(reading.textWithoutSpace == expected.textWithoutSpace, xml.constData());
        } else {
            QVERIFY2(reading.text.startsWith(expected.text), xml.constData());
        }
    }
}

YAVO_TEST_GUILESS_MAIN(TestXmlSliceDevice)
#include "tst_xmlslicedevice.moc"
