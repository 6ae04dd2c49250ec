/*
 * Tests DocumentLimits. Budget decides, from a file's size, whether an inflated size, a paragraph
 * count and a character count may be spent. countElements and nestsDeeperThan scan raw XML bytes
 * for elements of one local name and for nesting depth. NestingGauge and ElementCounter do the
 * same over bytes fed in pieces, and the last test requires their results to equal the
 * whole-buffer ones at every split.
 */
#include "testmain.h"

#include "documentlimits_p.h"

namespace {
// QTest requires each value streamed into a row to have its column's exact type, hence qint64 here
// and the qint64(...) casts on plain counts.
constexpr qint64 KB = 1024;
constexpr qint64 MB = 1024 * KB;
}

class TestDocumentLimits : public QObject
{
    Q_OBJECT

private slots:
    void budget_data();
    void budget();
    void countElements_data();
    void countElements();
    void countsInPieces_data();
    void countsInPieces();
};

void TestDocumentLimits::budget_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("inflated");
    QTest::addColumn<qint64>("paragraphs");
    QTest::addColumn<qint64>("characters");
    QTest::addColumn<bool>("allowed");

    // Real documents open, however large.
    QTest::newRow("100 MB of text in a 25 MB file") << 25 * MB << 250 * MB << qint64(400000) << 100 * MB << true;
    QTest::newRow("12 MB of repetitive XML in 180 KB") << 180 * KB << 12 * MB << qint64(6000) << 4 * MB << true;
    QTest::newRow("what any file may cost") << qint64(0) << 64 * MB << qint64(100000) << 32 * MB << true;
    // Small files that stand for far more.
    QTest::newRow("7.7 million paragraphs in 763 KB") << 763 * KB << 46 * MB << qint64(7700000) << qint64(0) << false;
    QTest::newRow("a million paragraphs in 100 KB") << 100 * KB << 6 * MB << qint64(1000000) << qint64(0) << false;
    QTest::newRow("250 MB of XML in 763 KB") << 763 * KB << 250 * MB << qint64(0) << qint64(0) << false;
    QTest::newRow("80 million spaces in 50 KB") << 50 * KB << 1 * MB << qint64(10) << 80 * MB << false;
}

void TestDocumentLimits::budget()
{
    QFETCH(qint64, fileSize);
    QFETCH(qint64, inflated);
    QFETCH(qint64, paragraphs);
    QFETCH(qint64, characters);
    QFETCH(bool, allowed);
    DocumentLimits::Budget budget(fileSize);
    // Taken in small steps, as the readers take them.
    bool charactersFit = true;
    // Characters are taken 1,048,576 at a time, so 80 MB is 80 takes, stopping at the first
    // refusal; with zero characters the loop never runs and charactersFit stays true.
    for (qint64 taken = 0; taken < characters && charactersFit; taken += 1024 * 1024)
        charactersFit = budget.takeCharacters(qMin<qint64>(1024 * 1024, characters - taken));
    // The && stops at the first refusal, so paragraphs are taken only if the inflated size is
    // allowed; a row is allowed only when all three checks pass.
    QCOMPARE(budget.allowsInflatedSize(inflated) && budget.takeParagraphs(paragraphs) && charactersFit, allowed);
}

void TestDocumentLimits::countElements_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("localName");
    QTest::addColumn<int>("count");

    // Counts <w:p/>, <p>, <ns0:p a="1"> and <w:p followed by a newline, four in all; w:pPr and
    // closing tags do not count.
    QTest::newRow("any prefix") << QByteArray("<w:p/><p>x</p><ns0:p a=\"1\"><w:pPr/></ns0:p><w:p\n/>") << QByteArray("p") << 4;
    // A longer name beginning with p, a closing tag, an instruction and a tag cut off at the end
    // each count as no element.
    QTest::newRow("other names") << QByteArray("<w:pict/><w:pPr></w:p><?p x?><w:p") << QByteArray("p") << 0;
    // text:h and h count; text:hidden does not, giving 2.
    QTest::newRow("headings") << QByteArray("<text:h><text:hidden/><h>") << QByteArray("h") << 2;
    // Counted as Qt's reader reads them: no element stands in these.
    QTest::newRow("in a comment, a section or an instruction")
            << QByteArray("<!-- <w:p> --><![CDATA[<p>]]><?pi <p>?><w:p/>") << QByteArray("p") << 1;
}

void TestDocumentLimits::countElements()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, localName);
    QFETCH(int, count);
    QCOMPARE(DocumentLimits::countElements(xml, localName.constData()), qint64(count));
}

void TestDocumentLimits::countsInPieces_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("depthLimit");
    QTest::addColumn<bool>("tooDeep");

    // Expected within limit 2 although <c/> sits third, so an empty-element tag opens no level;
    // the quoted '>' in x does not end the tag.
    QTest::newRow("nested") << QByteArray("<a><w:b x='>'><c/></w:b><d></d></a>") << 2 << false;
    QTest::newRow("three deep") << QByteArray("<a><b><c>x</c></b></a>") << 2 << true;
    QTest::newRow("tags in a comment") << QByteArray("<a><!-- <b><c> --><p/></a>") << 1 << false;
    // As Qt's reader reads it, "<!-->" opens a comment that holds all
    // that follows: its end is looked for after its start.
    QTest::newRow("short comment") << QByteArray("<a><!--><b></a>") << 1 << false;
    QTest::newRow("tags in character data") << QByteArray("<a><![CDATA[<b><c>]]]></a>") << 1 << false;
    QTest::newRow("tags in an instruction") << QByteArray("<?xml version='1.0'?><a><?p <b><c>?></a>") << 1 << false;
    QTest::newRow("declaration") << QByteArray("<!DOCTYPE a><a><b/></a>") << 1 << false;
    QTest::newRow("quoted '>' in a declaration")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"x><b><b>\">]><a><c/></a>") << 1 << false;
    // The "<b>" and "/" inside quotes are ignored, so <a> and <p:p> open two levels, more than 1.
    QTest::newRow("quoted markers") << QByteArray("<a t=\"<b>\" u='/'><p:p>") << 1 << true;
    // The unfinished "<c" opens nothing, so the depth stays at 2.
    QTest::newRow("cut off") << QByteArray("<a><b><c") << 2 << false;
}

void TestDocumentLimits::countsInPieces()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, depthLimit);
    QFETCH(bool, tooDeep);
    QCOMPARE(DocumentLimits::nestsDeeperThan(xml, depthLimit), tooDeep);
    const qint64 paragraphs = DocumentLimits::countElements(xml, "p");
    // Cut anywhere, and byte by byte: what comes in pieces counts as what
    // comes whole.
    for (int cut = 0; cut <= xml.size(); ++cut) {
        // A fresh gauge and counter for each cut, since both keep state from one add call to the
        // next.
        DocumentLimits::NestingGauge gauge(depthLimit);
        DocumentLimits::ElementCounter counter("p");
        // The first piece is the first cut bytes (none at cut 0), then one byte at a time; for
        // "<a><b><c" at cut 3 this is "<a>", then "<", "b" and so on.
        gauge.add(xml.constData(), cut);
        counter.add(xml.constData(), cut);
        for (int i = cut; i < xml.size(); ++i) {
            gauge.add(xml.constData() + i, 1);
            counter.add(xml.constData() + i, 1);
        }
        QCOMPARE(gauge.exceeded(), tooDeep);
        QCOMPARE(counter.count(), paragraphs);
    }
}

YAVO_TEST_GUILESS_MAIN(TestDocumentLimits)
#include "tst_documentlimits.moc"
