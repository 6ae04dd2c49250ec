#include "testmain.h"

#include "generateddevice.h"
#include "officetestutil.h"

#include "formats/combiningruns.h"
#include "formats/documentcapacity.h"
#include "formats/docxreader.h"
#include "formats/html_reader.h"
#include "formats/htmlmarkup.h"
#include "formats/odtreader.h"
#include "formats/rtfreader.h"
#include "formats/textadmission.h"
#include "htmlmarkruns_p.h"
#include "xmlslicedevice_p.h"

#include <QBuffer>

#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

constexpr qint64 MegaByte = 1024 * 1024;

// Cuts the document as an opened file is cut: the combining marks past
// their bound, then from the first paragraph a document may not hold; the
// reasons given.
QString cutReasons(QTextDocument *document)
{
    QStringList reasons;
    if (const int marks = CombiningRuns::cut(document))
        reasons << CombiningRuns::cutText(marks);
    QString excess;
    if (!TextAdmission::cutToCapacity(document, DocumentCapacity::MaxHeight, &excess))
        reasons << excess;
    return reasons.join(QLatin1Char(' '));
}

// What a document that held the whole paragraph, after one before it, is
// told when it is cut.
QString reasonsForWhole(const QString &paragraph)
{
    QTextDocument whole;
    QTextCursor(&whole).insertText(QStringLiteral("before\n") + paragraph + QStringLiteral("\nafter"));
    return cutReasons(&whole);
}

// The text of the markup imported in one piece.
QString imported(const QByteArray &markup)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    HtmlMarkup(QString::fromUtf8(markup)).insert(cursor);
    return document.toPlainText();
}

QString htmlCutReason()
{
    return HtmlMarkup(QStringLiteral("<p>") + QString(DocumentCapacity::MaxParagraphLength + 1, QLatin1Char('x')))
            .cutReason();
}

// Reads an office file of three paragraphs, "before", one whose text (in
// a run of its own, or as the paragraph's content) is `paragraph` and
// "after", zipped in `file`, into the document; the reader done.
std::unique_ptr<FormatReader> readOffice(const QByteArray &format, const QByteArray &paragraph, QBuffer *file,
                                         QTextDocument *document)
{
    std::unique_ptr<FormatReader> reader;
    if (format == "docx") {
        const QByteArray body = "<w:p><w:r><w:t>before</w:t></w:r></w:p><w:p><w:r><w:t>" + paragraph
                + "</w:t></w:r></w:p><w:p><w:r><w:t>after</w:t></w:r></w:p>";
        file->setData(OfficeTest::zip({{QStringLiteral("word/document.xml"),
                                        "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                        "wordprocessingml/2006/main\"><w:body>" + body + "</w:body></w:document>"}}));
        reader = std::make_unique<DocxReader>();
    } else {
        const QByteArray content = "<?xml version=\"1.0\"?><office:document "
                "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
                "<text:p>before</text:p><text:p>" + paragraph + "</text:p><text:p>after</text:p>"
                "</office:text></office:body></office:document>";
        file->setData(format == "fodt" ? content
                                       : OfficeTest::zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                                          {QStringLiteral("content.xml"), content}}));
        reader = std::make_unique<OdtReader>();
    }
    file->open(QIODevice::ReadOnly);
    reader->cursor = QTextCursor(document);
    reader->readData(file);
    return reader;
}

} // namespace

// Files with a paragraph of megabytes, made as they are read: each reader
// keeps what it kept when it held the paragraph whole and gives the same
// reason, while what it holds stays near what a paragraph may hold.
class TestLongParagraphs : public QObject
{
    Q_OBJECT

private slots:
    void html_data();
    void html();
    void htmlMarkRunsInPieces_data();
    void htmlMarkRunsInPieces();
    void rtf_data();
    void rtf();
    void footnotes_data();
    void footnotes();
    void rtfMarksPastTheirBound_data();
    void rtfMarksPastTheirBound();
    void office_data();
    void office();
    void officeMarksPastTheirBound_data();
    void officeMarksPastTheirBound();
};

void TestLongParagraphs::html_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<qint64>("repeats");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("cut");
    // The combining marks past their bound in the whole file, those after
    // the cut too.
    QTest::addColumn<qint64>("marks");

    const qint64 large = 24 * MegaByte;
    const QByteArray kannada = QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ ").toUtf8();
    QTest::newRow("words") << QByteArray("<html><body><p>before</p><p>") << kannada << large / kannada.size()
                           << QByteArray("</p><p>after</p></body></html>") << QStringLiteral("before") << true << qint64(0);
    QTest::newRow("inline tags") << QByteArray("<p>before<p>") << QByteArray("word <b>bold</b> <i>x</i> ")
                                 << large / 26 << QByteArray("<p>after") << QStringLiteral("before") << true << qint64(0);
    QTest::newRow("comments holding blocks") << QByteArray("<p>before<p>") << QByteArray("text <!-- <p> --> ")
                                             << large / 18 << QByteArray("<p>after") << QStringLiteral("before") << true << qint64(0);
    QTest::newRow("to the end of the file") << QByteArray("<p>before<p>") << QByteArray("abc ") << large / 4
                                            << QByteArray() << QStringLiteral("before") << true << qint64(0);
    QTest::newRow("preformatted line") << QByteArray("<pre>before\n") << QByteArray("x") << large
                                       << QByteArray("\nafter</pre>") << QStringLiteral("before") << true << qint64(0);
    // White space runs as one character: a long stretch of markup may be
    // a short paragraph, and is kept whole with what follows.
    // A long stretch of markup that is a short paragraph, then a long
    // paragraph before the markup has doubled, then short ones.
    const QByteArray spacedOut = "<p>before<p>" + (QByteArray("a") + QByteArray(200, ' ')).repeated(340);
    QTest::newRow("long paragraph soon after a long stretch")
            << (spacedOut + "<p>" + QByteArray(70000, 'x') + "</p>") << QByteArray("<p>short</p>") << large / 12
            << QByteArray() << imported(spacedOut) << true << qint64(0);
    // Qt starts a paragraph at a paragraph separator: many short ones.
    QTest::newRow("paragraph separators") << QByteArray("<p>before<p>")
                                          << (QByteArray("x") + QString(QChar::ParagraphSeparator).toUtf8())
                                          << qint64(40000) << QByteArray("<p>after") << QString() << false << qint64(0);
    QTest::newRow("spaced out") << QByteArray("<p>before<p>") << (QByteArray("a") + QByteArray(200, ' '))
                                << qint64(600) << QByteArray("<p>after") << QString() << false << qint64(0);
    // A paragraph just short enough, whose last character is a reference
    // of 32 characters that the 16 KB pieces the file is read in cut one
    // short of its end, where the markup read so far is first looked at.
    const QByteArray reference = "&#" + QByteArray(26, '0') + "120;";
    const QByteArray filler = "<p>before<p>" + QByteArray(16355, 'y') + "<p>";
    QTest::newRow("a reference cut by the piece edge") << filler << QByteArray("x") << qint64(5 * 16384 - 31 - filler.size())
                                                         << (reference + "</p><p>after") << QString() << false << qint64(0);
    // A comment is no text, however long, even when the markup read so
    // far ends in it.
    QTest::newRow("a long comment") << QByteArray("<p>before<p>a<!-- ") << QByteArray("<p>comment ") << qint64(20000)
                                    << QByteArray(" -->b<p>after") << QString() << false << qint64(0);
    // A title is no text of the document, however long.
    QTest::newRow("a long title") << QByteArray("<html><head><title>") << QByteArray("title ") << qint64(20000)
                                  << QByteArray("</title></head><body><p>before</p><p>after</p></body></html>")
                                  << QString() << false << qint64(0);
    // Marks past their bound before the long paragraph, in it (written as
    // references, some cut by the edges of the pieces the file is read in)
    // and after it: each run of 40 leaves 8 out.
    const QByteArray forty = QString(40, QChar(0x0301)).toUtf8();
    const qint64 units = 4000;
    QTest::newRow("marks before, in and after the long paragraph")
            << ("<p>before k" + forty + "<p>") << ("k" + QByteArray("&#769;").repeated(20) + QByteArray("&#x0301;").repeated(20) + " ")
            << units << ("<p>k" + forty + "<p>after") << ("before k" + QString(32, QChar(0x0301))) << true
            << 8 * (units + 2);
    QTest::newRow("marks after the long paragraph only")
            << QByteArray("<p>before<p>") << QByteArray("word ") << large / 5
            << ("<p>" + ("k" + forty + " ").repeated(1000)) << QStringLiteral("before") << true << qint64(8000);
}

void TestLongParagraphs::html()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(qint64, repeats);
    QFETCH(QByteArray, tail);
    QFETCH(QString, kept);
    QFETCH(bool, cut);
    QFETCH(qint64, marks);

    GeneratedDevice file(head, unit, repeats, tail);
    QTextDocument document;
    html_reader reader;
    reader.cursor = QTextCursor(&document);
    reader.readData(&file);

    QStringList reasons;
    if (cut)
        reasons << htmlCutReason();
    if (marks > 0)
        reasons << CombiningRuns::cutText(marks);
    QCOMPARE(reader.errorText, reasons.join(QLatin1Char(' ')));
    if (cut) {
        QCOMPARE(document.toPlainText(), kept);
        // The markup is held as far as it is cut, and a little beyond; the
        // rest is only counted.
        QVERIFY2(reader.markupHeld() < 2 * MegaByte, qPrintable(QString::number(reader.markupHeld())));
        QCOMPARE(file.pulled(), file.size());
    } else {
        // Read whole, it is what the markup read in one piece makes.
        QTextDocument whole;
        QTextCursor cursor(&whole);
        HtmlMarkup(QString::fromUtf8(head + unit.repeated(int(repeats)) + tail)).insert(cursor);
        QCOMPARE(document.toPlainText(), whole.toPlainText());
        QVERIFY(document.toPlainText().endsWith(QLatin1String("after")));
        QCOMPARE(file.pulled(), file.size());
    }
}

// Markup cut into pieces anywhere, in a tag, a reference or a pair of
// surrogates, has the marks past their bound that the whole has.
void TestLongParagraphs::htmlMarkRunsInPieces_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<QString>("bounded");

    const QString acute(QChar(0x0301));
    const QString kept = QStringLiteral("k") + acute.repeated(32);
    // A mark outside the basic plane, and a Kannada vowel sign.
    const QString tremolo = QString::fromUcs4(U"\U0001D167");
    const QString vowelSign(QChar(0x0CBF));
    QTest::newRow("as themselves") << (QStringLiteral("k") + acute.repeated(35) + QStringLiteral("x")) << qint64(3)
                                   << (kept + QStringLiteral("x"));
    QTest::newRow("references") << (QStringLiteral("k") + QStringLiteral("&#769;&#x301;&#X0301").repeated(11)
                                    + QStringLiteral("x"))
                                << qint64(1)
                                << (QStringLiteral("k") + QStringLiteral("&#769;&#x301;&#X0301").repeated(10)
                                    + QStringLiteral("&#769;&#x301;x"));
    QTest::newRow("a reference at the very end") << (kept + QStringLiteral("&#769")) << qint64(1) << kept;
    QTest::newRow("through tags, not in them")
            << (QStringLiteral("k") + acute.repeated(30) + QStringLiteral("<b title='>") + acute.repeated(5)
                + QStringLiteral("'>") + acute.repeated(4) + QStringLiteral("</b>"))
            << qint64(2)
            << (QStringLiteral("k") + acute.repeated(30) + QStringLiteral("<b title='>") + acute.repeated(5)
                + QStringLiteral("'>") + acute.repeated(2) + QStringLiteral("</b>"));
    // A comment holds no text, and a quote in it opens no value.
    QTest::newRow("through comments, not in them")
            << (QStringLiteral("k") + acute.repeated(30) + QStringLiteral("<!-- ' ") + acute.repeated(5)
                + QStringLiteral(" -->") + acute.repeated(4))
            << qint64(2)
            << (QStringLiteral("k") + acute.repeated(30) + QStringLiteral("<!-- ' ") + acute.repeated(5)
                + QStringLiteral(" -->") + acute.repeated(2));
    QTest::newRow("pairs of surrogates") << (QStringLiteral("k") + tremolo.repeated(33)) << qint64(1)
                                         << (QStringLiteral("k") + tremolo.repeated(32));
    QTest::newRow("vowel signs and joiners")
            << (QStringLiteral("\u0C95") + (vowelSign + QChar(0x200D)).repeated(17)) << qint64(2)
            << (QStringLiteral("\u0C95") + (vowelSign + QChar(0x200D)).repeated(16));
    QTest::newRow("what ends a run") << (kept + QStringLiteral("&amp;") + acute.repeated(33) + QStringLiteral("&#x;")
                                         + acute.repeated(33) + QStringLiteral("&") + acute)
                                     << qint64(2)
                                     << (kept + QStringLiteral("&amp;") + acute.repeated(32) + QStringLiteral("&#x;")
                                         + acute.repeated(32) + QStringLiteral("&") + acute);
    QTest::newRow("a tag left open") << (QStringLiteral("k<b ") + acute.repeated(40)) << qint64(0)
                                     << (QStringLiteral("k<b ") + acute.repeated(40));
}

void TestLongParagraphs::htmlMarkRunsInPieces()
{
    QFETCH(QString, html);
    QFETCH(qint64, removed);
    QFETCH(QString, bounded);

    qint64 whole = -1;
    QCOMPARE(HtmlMarkRuns::bounded(html, &whole), bounded);
    QCOMPARE(whole, removed);
    for (int cut = 0; cut <= html.size(); ++cut) {
        HtmlMarkRuns runs;
        runs.take(html.left(cut));
        runs.take(html.mid(cut));
        runs.finish();
        QVERIFY2(runs.removed() == removed, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(runs.removed())));
    }
    // One character at a time.
    HtmlMarkRuns runs;
    for (const QChar c : html)
        runs.take(QString(c));
    runs.finish();
    QCOMPARE(runs.removed(), removed);
}

void TestLongParagraphs::rtf_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<qint64>("repeats");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("unitText");

    const qint64 large = 8 * MegaByte;
    const QByteArray before = "{\\rtf1\\ansi {\\pard before\\par}";
    // More paragraphs after the long one, which the reader does not read.
    const QByteArray after = "\\par after" + QByteArray("\\par more").repeated(200000) + "}";
    QTest::newRow("one run") << before << QByteArray("word ") << large / 5 << after << QStringLiteral("word ");
    QTest::newRow("escapes") << before << QByteArray("\\u3221?\\u3240? ") << large / 15 << after
                             << QStringLiteral("ಕನ ");
    QTest::newRow("formatted runs") << before << QByteArray("{\\b bold} ") << large / 10 << after
                                    << QStringLiteral("bold ");
    // Cells end in tabs, which the paragraph holds too.
    QTest::newRow("table cells") << before << QByteArray("\\cell a") << large / 7 << after << QStringLiteral("\ta");
    QTest::newRow("to the end of the file") << QByteArray("{\\rtf1\\ansi before\\par ") << QByteArray("word ")
                                            << large / 5 << QByteArray("}") << QStringLiteral("word ");
    QTest::newRow("combining marks past their bound")
            << before << (QByteArray("k") + QByteArray("\\u769?").repeated(40)) << large / 241 << after
            << (QStringLiteral("k") + QString(40, QChar(0x0301)));
}

void TestLongParagraphs::rtf()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(qint64, repeats);
    QFETCH(QByteArray, tail);
    QFETCH(QString, unitText);

    GeneratedDevice file(head, unit, repeats, tail);
    QTextDocument document;
    RtfReader reader;
    reader.cursor = QTextCursor(&document);
    reader.readData(&file);
    QCOMPARE(reader.errorText, QString());
    // What the reader held: the paragraph before, and what shows the long
    // one too long. The paragraphs after it are not read.
    QVERIFY2(document.characterCount() < 2 * DocumentCapacity::MaxParagraphLength,
             qPrintable(QString::number(document.characterCount())));
    QVERIFY(file.pulled() < file.size() || tail.size() < 2);

    const QString reasons = cutReasons(&document);
    QCOMPARE(document.toPlainText(), QStringLiteral("before"));
    QCOMPARE(reasons, reasonsForWhole(unitText.repeated(int(repeats))));
}

// A footnote's paragraphs follow the text: one too long is told with its
// whole length, and the marks past their bound in all of it, as one of the
// text is.
void TestLongParagraphs::footnotes_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("noteHead");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("longParagraph");

    QTest::newRow("RTF, its first paragraph") << QByteArray("rtf") << QByteArray() << QByteArray("word ")
                                              << QStringLiteral("word ") << QStringLiteral("before\nafter")
                                              << QStringLiteral("1 ");
    QTest::newRow("RTF, its second paragraph") << QByteArray("rtf") << QByteArray("short\\par ") << QByteArray("word ")
                                               << QStringLiteral("word ") << QStringLiteral("before\nafter\n1 short")
                                               << QString();
    QTest::newRow("RTF, combining marks past their bound")
            << QByteArray("rtf") << QByteArray() << (QByteArray("k") + QByteArray("\\u769?").repeated(40))
            << (QStringLiteral("k") + QString(40, QChar(0x0301))) << QStringLiteral("before\nafter")
            << QStringLiteral("1 ");
    QTest::newRow("ODT") << QByteArray("odt") << QByteArray() << QByteArray("word ") << QStringLiteral("word ")
                         << QStringLiteral("before1\nafter") << QStringLiteral("1 ");
}

void TestLongParagraphs::footnotes()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, noteHead);
    QFETCH(QByteArray, unit);
    QFETCH(QString, unitText);
    QFETCH(QString, kept);
    QFETCH(QString, longParagraph);

    const int repeats = int(MegaByte / unit.size());
    QTextDocument document;
    if (format == "rtf") {
        GeneratedDevice file("{\\rtf1\\ansi before{\\footnote " + noteHead, unit, repeats, "}\\par after}");
        RtfReader reader;
        reader.cursor = QTextCursor(&document);
        reader.readData(&file);
        QCOMPARE(reader.errorText, QString());
    } else {
        const QString error = OfficeTest::read<OdtReader>(
                "<?xml version=\"1.0\"?><office:document "
                "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
                "<text:p>before<text:note><text:note-citation>1</text:note-citation><text:note-body><text:p>"
                        + noteHead + unit.repeated(repeats)
                        + "</text:p></text:note-body></text:note></text:p><text:p>after</text:p>"
                          "</office:text></office:body></office:document>",
                &document);
        QCOMPARE(error, QString());
    }
    QVERIFY2(document.characterCount() < 2 * DocumentCapacity::MaxParagraphLength,
             qPrintable(QString::number(document.characterCount())));

    const QString reasons = cutReasons(&document);
    QCOMPARE(document.toPlainText(), kept);
    QCOMPARE(reasons, reasonsForWhole(longParagraph + unitText.repeated(repeats)));
}

// A letter with a million marks after it: the RTF reader holds the letter
// and its first marks, and counts the rest, however the marks come (each
// in a group of another format had Qt keep a fragment for every one).
void TestLongParagraphs::rtfMarksPastTheirBound_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("marksInUnit");

    QTest::newRow("one run") << QByteArray("\\u769?") << 1;
    QTest::newRow("groups of other formats") << QByteArray("{\\b\\u769?}{\\i\\u768?}") << 2;
}

void TestLongParagraphs::rtfMarksPastTheirBound()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, marksInUnit);

    const int repeats = 500000;
    GeneratedDevice file("{\\rtf1\\ansi before\\par k", unit, repeats, "x\\par after}");
    QTextDocument document;
    RtfReader reader;
    reader.cursor = QTextCursor(&document);
    reader.readData(&file);
    QCOMPARE(reader.errorText, QString());
    QVERIFY2(document.characterCount() < 2 * DocumentCapacity::MaxParagraphLength,
             qPrintable(QString::number(document.characterCount())));
    const qint64 marks = qint64(marksInUnit) * repeats;
    QCOMPARE(cutReasons(&document), CombiningRuns::cutText(marks - CombiningRuns::MaxMarks));
    QCOMPARE(document.toPlainText().size(), QStringLiteral("before\nk").size() + CombiningRuns::MaxMarks
                                                 + QStringLiteral("x\nafter").size());
}

void TestLongParagraphs::office_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QString>("unitText");

    QTest::newRow("docx, one run") << QByteArray("docx") << QByteArray("word ") << QStringLiteral("word ");
    QTest::newRow("docx, many runs") << QByteArray("docx") << QByteArray("</w:t></w:r><w:r><w:t>word ")
                                     << QStringLiteral("word ");
    QTest::newRow("docx, letters beyond the basic plane")
            << QByteArray("docx") << QByteArray("\xF0\x9D\x90\x80\xE0\xB2\x95 ") << QString::fromUtf8("\xF0\x9D\x90\x80\xE0\xB2\x95 ");
    QTest::newRow("flat odt, spans") << QByteArray("fodt") << QByteArray("<text:span>ab</text:span>c")
                                     << QStringLiteral("abc");
    QTest::newRow("flat odt, one text") << QByteArray("fodt") << QByteArray("word ") << QStringLiteral("word ");
    QTest::newRow("odt, spans") << QByteArray("odt") << QByteArray("<text:span>ab</text:span>c")
                                << QStringLiteral("abc");
    QTest::newRow("odt, one text") << QByteArray("odt") << QByteArray("word ") << QStringLiteral("word ");
}

void TestLongParagraphs::office()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, unit);
    QFETCH(QString, unitText);

    const int repeats = int(4 * MegaByte / unit.size());
    const QByteArray paragraph = unit.repeated(repeats);
    QTextDocument document;
    QBuffer file;
    std::unique_ptr<FormatReader> reader = readOffice(format, paragraph, &file, &document);
    QCOMPARE(reader->errorText, QString());
    // What the reader held of the long paragraph shows it too long, and
    // no more.
    QVERIFY2(document.characterCount() < 2 * DocumentCapacity::MaxParagraphLength,
             qPrintable(QString::number(document.characterCount())));
    // It took the text in slices, never the paragraph whole.
    const int textHeld = format == "docx" ? static_cast<DocxReader *>(reader.get())->textHeld()
                                          : static_cast<OdtReader *>(reader.get())->textHeld();
    QVERIFY2(textHeld <= 4 * XmlSliceDevice::SliceSize, qPrintable(QString::number(textHeld)));

    const QString reasons = cutReasons(&document);
    QCOMPARE(document.toPlainText(), QStringLiteral("before"));
    QCOMPARE(reasons, reasonsForWhole(unitText.repeated(repeats)));
}

// A letter with hundreds of thousands of marks after it: the DOCX and ODT
// readers hold the letter and its first marks, and count the rest, however
// runs, spans or a note part the marks.
void TestLongParagraphs::officeMarksPastTheirBound_data()
{
    QTest::addColumn<QByteArray>("format");
    // What comes after the letter, before the repeated unit, and its marks.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("headMarks");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QString>("unitMarks");
    QTest::addColumn<int>("repeats");

    const QByteArray acute = "\xCC\x81";
    const QByteArray grave = "\xCC\x80";
    const QString marks = QString::fromUtf8(acute + grave);
    QTest::newRow("docx, one text") << QByteArray("docx") << QByteArray() << QString() << acute
                                    << QString::fromUtf8(acute) << 1000000;
    // Each run of another format had Qt keep a fragment for every mark.
    QTest::newRow("docx, runs of other formats")
            << QByteArray("docx") << QByteArray() << QString()
            << ("</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>" + acute + "</w:t></w:r><w:r><w:t>" + grave) << marks
            << 100000;
    QTest::newRow("odt, one text") << QByteArray("odt") << QByteArray() << QString() << acute
                                   << QString::fromUtf8(acute) << 1000000;
    QTest::newRow("odt, spans") << QByteArray("odt") << QByteArray() << QString()
                                << ("<text:span>" + acute + "</text:span>" + grave) << marks << 200000;
    QTest::newRow("flat odt, one text") << QByteArray("fodt") << QByteArray() << QString() << acute
                                        << QString::fromUtf8(acute) << 1000000;
    // The reader goes into the note and comes back to the paragraph, whose
    // marks so far the marks after the note go on from.
    QTest::newRow("odt, a note between the marks")
            << QByteArray("odt")
            << (acute.repeated(20) + "<text:note><text:note-citation/><text:note-body><text:p>n</text:p>"
                                     "</text:note-body></text:note>")
            << QString::fromUtf8(acute.repeated(20)) << grave << QString::fromUtf8(grave) << 1000000;
}

void TestLongParagraphs::officeMarksPastTheirBound()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, head);
    QFETCH(QString, headMarks);
    QFETCH(QByteArray, unit);
    QFETCH(QString, unitMarks);
    QFETCH(int, repeats);

    QTextDocument document;
    QBuffer file;
    const std::unique_ptr<FormatReader> reader = readOffice(format, "k" + head + unit.repeated(repeats) + "x", &file, &document);
    QCOMPARE(reader->errorText, QString());
    const QString whole = QStringLiteral("k") + headMarks + unitMarks.repeated(repeats) + QStringLiteral("x");
    int removed = 0;
    const QString kept = CombiningRuns::bounded(whole, &removed);
    // What the reader held is what a document keeps, before any cut.
    QCOMPARE(document.findBlockByNumber(1).text(), kept);
    QCOMPARE(cutReasons(&document), CombiningRuns::cutText(removed));
    QCOMPARE(document.findBlockByNumber(1).text(), kept);
}

YAVO_TEST_MAIN(TestLongParagraphs)
#include "tst_longparagraphs.moc"
