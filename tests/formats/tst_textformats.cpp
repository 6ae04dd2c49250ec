#include "officetestutil.h"
#include "tablenesting.h"
#include "testmain.h"

#include "formats/documentcapacity.h"
#include "formats/documentfile.h"
#include "formats/formatmanager.h"
#include "formats/html_reader.h"
#include "formats/html_writer.h"
#include "formats/htmlmarkup.h"
#include "formats/rtfwriter.h"
#include "formats/txtreader.h"
#include "formats/txtwriter.h"
#include "htmlparagraphwatch_p.h"
#include "htmltablespans_p.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QTextBlock>
#include <QTextCodec>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

template<typename Reader>
QByteArray readInto(QTextDocument &document, QByteArray content, int *type = nullptr)
{
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    Reader reader;
    reader.cursor = QTextCursor(&document);
    reader.readData(&buffer);
    if (type)
        *type = reader.type();
    return reader.errorText.isEmpty() ? reader.encoding : QByteArray("error: ") + reader.errorText.toUtf8();
}

template<typename Writer>
QByteArray writeOut(QTextDocument &document, const QByteArray &encoding)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    Writer writer(encoding);
    if (!writer.write(&buffer, &document))
        return QByteArray("failed");
    return out;
}

QByteArray encode(const char *codec, const QString &text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

const QString sample = QString::fromUtf8("ಕನ್ನಡ text\nline two");

// A file as the system may give it: its size says one thing, its reads
// another, or reading fails.
class OddFile : public QIODevice
{
public:
    OddFile(qint64 size, qint64 readable, bool fails)
        : m_size(size)
        , m_readable(readable)
        , m_fails(fails)
    {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_size; }
    bool atEnd() const override { return pos() >= m_readable; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_fails) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = qMin(maxSize, m_readable - pos());
        std::fill(data, data + n, 'a');
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_size;
    qint64 m_readable;
    bool m_fails;
};

} // namespace

class TestTextFormats : public QObject
{
    Q_OBJECT

private slots:
    void readText_data();
    void readText();
    void readTextReplacesWhatIsNoCharacter_data();
    void readTextReplacesWhatIsNoCharacter();
    void readHtml_data();
    void readHtml();
    void htmlNesting_data();
    void htmlNesting();
    void readRefusal_data();
    void readRefusal();
    void textBudget_data();
    void textBudget();
    void readersKeepTheTextBudget_data();
    void readersKeepTheTextBudget();
    void linesPastADocumentAreCut_data();
    void linesPastADocumentAreCut();
    void crLfAtChunkEdge();
    void longHtmlIsParsedWhole();
    void longHtmlReadsAsOnePiece_data();
    void longHtmlReadsAsOnePiece();
    void styleSheetIsBoundedAndParsedOnce_data();
    void styleSheetIsBoundedAndParsedOnce();
    void htmlTables_data();
    void htmlTables();
    void htmlTableSpansFitTheTable_data();
    void htmlTableSpansFitTheTable();
    void tagNamesAsQtReadsThem_data();
    void tagNamesAsQtReadsThem();
    void emptyElementsKeepTheTextAfterThem_data();
    void emptyElementsKeepTheTextAfterThem();
    void elementsEndWhereHtmlEndsThem_data();
    void elementsEndWhereHtmlEndsThem();
    void randomMarkupKeepsItsWords();
    void writers_data();
    void writers();
    void convertedCopyKeepsEncoding();
    void libreOfficeFiles();
    void writersReportRefusedBytes();
};

// A byte-order mark decides; without one, text that is all UTF-8 is UTF-8
// and any other is Windows-1252, every byte a character, wherever the first
// byte that is no UTF-8 stands. The reader takes 16384 bytes at a time.
void TestTextFormats::readText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("text");

    const QByteArray windows = FormatReader::windows1252Encoding();
    const QString ka = QString::fromUtf8("ಕ");
    // The bytes of ಕ in UTF-8, E0 B2 95, read as Windows-1252.
    const QString kaAsWindows = QString::fromUtf8("\xC3\xA0\xC2\xB2\xE2\x80\xA2");
    const QByteArray far(100000, 'a');
    QTest::newRow("no byte-order mark") << encode("UTF-8", sample) << QByteArray() << sample;
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + encode("UTF-8", sample) << QByteArray("UTF-8") << sample;
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE") + encode("UTF-16LE", sample) << QByteArray("UTF-16LE") << sample;
    QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF") + encode("UTF-16BE", sample) << QByteArray("UTF-16BE") << sample;
    QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0", 4) + encode("UTF-32LE", sample) << QByteArray("UTF-32LE")
                              << sample;
    QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF", 4) + encode("UTF-32BE", sample) << QByteArray("UTF-32BE")
                              << sample;
    QTest::newRow("UTF-8 character across the piece edge")
            << QByteArray(16383, 'a') + ka.toUtf8() + "z" << QByteArray() << QString(16383, 'a') + ka + "z";
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 na\xEFve \xBD\r\n\x80 \x93q\x94 \x9F") << windows
                                  << QString::fromUtf8("café naïve ½\n€ “q” Ÿ");
    // Windows leaves them undefined; each stands for the C1 control of its
    // value, so that no byte is lost.
    QTest::newRow("Windows-1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D") << windows
                                                  << QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("no UTF-8 far on, after ASCII") << far + "\xE9" << windows << QString::fromLatin1(far) + "\u00E9";
    QTest::newRow("no UTF-8 far on, after UTF-8") << ka.toUtf8() + far + "\xE9" << windows
                                                  << kaAsWindows + QString::fromLatin1(far) + "\u00E9";
    QTest::newRow("UTF-8 character cut off at the end") << ka.toUtf8() + far + ka.toUtf8().left(2) << windows
                                                         << kaAsWindows + QString::fromLatin1(far) + "\u00E0\u00B2";
    QTest::newRow("overlong form") << QByteArray("a\xC0\xAF") << windows << QStringLiteral(u"a\u00C0\u00AF");
    QTest::newRow("surrogate") << QByteArray("a\xED\xBF\xBF") << windows << QStringLiteral(u"a\u00ED\u00BF\u00BF");
}

void TestTextFormats::readText()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, text);

    QTextDocument document;
    int type = 0;
    QCOMPARE(readInto<TxtReader>(document, content, &type), encoding);
    QCOMPARE(type, int(FormatReader::TxtType));
    QCOMPARE(document.toPlainText(), text);
}

void TestTextFormats::readTextReplacesWhatIsNoCharacter_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    const QString replacement(QChar(QChar::ReplacementCharacter));
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("UTF-16LE lone high surrogate")
        << QByteArray("\xFF\xFE" "a\0\x00\xD8" "b\0", 8) << "a" + replacement + "b";
    QTest::newRow("UTF-16BE lone low surrogate")
        << QByteArray("\xFE\xFF" "\0a\xDC\x00" "\0b", 8) << "a" + replacement + "b";
    QTest::newRow("UTF-16LE odd last byte") << QByteArray("\xFF\xFE" "a\0b\0c", 7) << "ab" + replacement;
    // The reader takes 16384 bytes at a time: the first piece holds the
    // byte-order mark and 8191 units, the last of them a high surrogate.
    const QString edge = QString(8190, QLatin1Char('a')) + smile + "z";
    QTest::newRow("UTF-16LE pair across the piece edge") << QByteArray("\xFF\xFE") + encode("UTF-16LE", edge) << edge;
}

void TestTextFormats::readTextReplacesWhatIsNoCharacter()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QTextDocument document;
    readInto<TxtReader>(document, content);
    QCOMPARE(document.toPlainText(), text);
}

void TestTextFormats::readHtml_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("text");

    const QString html = QString::fromUtf8("<p>ಕನ್ನಡ <b>bold</b></p><p>two</p>");
    const QString text = QString::fromUtf8("ಕನ್ನಡ bold\ntwo");
    QTest::newRow("no byte-order mark") << encode("UTF-8", html) << QByteArray() << text;
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + encode("UTF-8", html) << QByteArray("UTF-8") << text;
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE") + encode("UTF-16LE", html) << QByteArray("UTF-16LE") << text;
    QTest::newRow("empty") << QByteArray() << QByteArray() << QString();
    // The rule of text holds for HTML: this is read as UTF-8 at first, then
    // from the start as Windows-1252.
    const QByteArray far = QByteArray("<p>x</p>").repeated(5000);
    QTest::newRow("no UTF-8 far on") << "<p>" + QString::fromUtf8("ಕ").toUtf8() + "</p>" + far + "<p>caf\xE9</p>"
                                     << FormatReader::windows1252Encoding()
                                     << QString::fromUtf8("\xC3\xA0\xC2\xB2\xE2\x80\xA2\n") + QString("x\n").repeated(5000)
                                                + QString::fromUtf8("café");
}

void TestTextFormats::readHtml()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, text);

    QTextDocument document;
    int type = 0;
    QCOMPARE(readInto<html_reader>(document, content, &type), encoding);
    QCOMPARE(type, int(FormatReader::HtmlType));
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(document.blockCount(), qMax(1, text.count(QLatin1Char('\n')) + 1));
}

void TestTextFormats::htmlNesting_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<bool>("refused");

    // Qt's parser takes time that grows with the square of the nesting.
    QTest::newRow("nested too deeply") << "<html><body>" + QByteArray("<div>").repeated(50000) + "x" << true;
    QTest::newRow("end tags of other elements close nothing") << QByteArray("<div></span>").repeated(5000) + "x" << true;
    QTest::newRow("deep within the limit") << QByteArray("<div>").repeated(2000) + "x" + QByteArray("</div>").repeated(2000) << false;
    QTest::newRow("many elements, each closed") << QByteArray("<div><span>a</span><br>b</div>").repeated(5000) << false;
    // Paragraphs, rows and cells whose end tags HTML lets the next one imply.
    QTest::newRow("end tags left to the parser")
        << "<table>" + QByteArray("<tr><td>c<td><p>d").repeated(2000) + "</table>" + QByteArray("<p>e").repeated(2000) << false;
    QTest::newRow("tags in comments, scripts and attributes")
        << "<div>" + QByteArray("<!-- <div> -->").repeated(5000) + "<script>" + QByteArray("s = '<div>';").repeated(5000)
               + "</script>" + QByteArray("<a title=\"<div>\">l</a>").repeated(5000) + "x</div>"
        << false;
}

void TestTextFormats::htmlNesting()
{
    QFETCH(QByteArray, html);
    QFETCH(bool, refused);
    QTextDocument document;
    const QByteArray result = readInto<html_reader>(document, html);
    if (refused) {
        QCOMPARE(result, QByteArray("error: The document is nested too deeply."));
        QVERIFY(document.isEmpty());
    } else {
        QCOMPARE(result, QByteArray());
        QVERIFY(!document.isEmpty());
    }
}

void TestTextFormats::readRefusal_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("readable");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a file") << qint64(10) << qint64(10) << false << "";
    QTest::newRow("an empty file") << qint64(0) << qint64(0) << false << "";
    QTest::newRow("reading fails") << qint64(0) << qint64(0) << true << "It could not be read: Input/output error";
    QTest::newRow("reads as empty, sized") << qint64(4096) << qint64(0) << false << "It reads as empty, though its size is";
    QTest::newRow("gives content, sized empty") << qint64(0) << qint64(100) << false << "its size is not known";
}

// A file that cannot be read as its size says gets a reason, not an
// empty document.
void TestTextFormats::readRefusal()
{
    QFETCH(qint64, size);
    QFETCH(qint64, readable);
    QFETCH(bool, fails);
    QFETCH(QString, refusal);

    OddFile file(size, readable, fails);
    const QString result = DocumentFile::readRefusal(&file);
    if (refusal.isEmpty())
        QCOMPARE(result, QString());
    else
        QVERIFY2(result.contains(refusal), qPrintable(result));
    QCOMPARE(file.pos(), qint64(0));
}

void TestTextFormats::textBudget_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("refusal");

    const int text = DocumentFile::PlainText;
    const int html = DocumentFile::Html;
    const QString binary = QStringLiteral("It holds binary data, not text.");
    QTest::newRow("NUL in the first block") << QByteArray("text\0more", 9) << text << binary;
    QTest::newRow("NUL in HTML") << QByteArray("<p>text\0</p>", 12) << html << binary;
    QTest::newRow("NUL after the first block") << QByteArray(8192, 'a') + QByteArray(1, '\0') << text << binary;
    // Its zero bytes are halves of characters.
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE") + encode("UTF-16LE", sample) << text << "";
    // The reader cuts what is more than a document holds.
    QTest::newRow("more lines than a document may have paragraphs") << QByteArray("\n").repeated(500001) << text << "";
    // U+0A0A in UTF-16 is two bytes that each look like a line feed.
    QTest::newRow("UTF-16 Gurmukhi is no line feed")
        << QByteArray("\xFF\xFE") + encode("UTF-16LE", QString(600000, QChar(0x0A0A))) << text << "";
    QTest::newRow("HTML lines are no paragraphs") << QByteArray("\n").repeated(600000) << html << "";
}

void TestTextFormats::textBudget()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, content);
    QFETCH(QString, refusal);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString result = DocumentFile::textRefusal(&buffer, DocumentFile::Content(content));
    if (refusal.isEmpty())
        QCOMPARE(result, QString());
    else
        QVERIFY2(result.contains(refusal), qPrintable(result));
    QCOMPARE(buffer.pos(), qint64(0));
}

void TestTextFormats::readersKeepTheTextBudget_data()
{
    QTest::addColumn<bool>("asHtml");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("error");

    for (bool asHtml : {false, true}) {
        const char *reader = asHtml ? "html" : "text";
        // HTML has room for the markup a saved document adds to its text.
        const QString tooLarge = QStringLiteral("It is 500.0 MB large; %1 file may have at most %2.")
                                         .arg(asHtml ? "an HTML" : "a text",
                                              asHtml ? Platform::RegularFile::sizeText(DocumentFile::maxSize(DocumentFile::Html)) : "64.0 MB");
        QTest::addRow("%s, binary", reader) << asHtml << QByteArray("MZ\x90\0\3\0\0\0", 8) << qint64(0)
                                            << "It holds binary data, not text.";
        QTest::addRow("%s, 500 MB", reader) << asHtml << QByteArray("text") << qint64(500) * 1024 * 1024 << tooLarge;
    }
    QTest::newRow("html, more paragraphs than a document may have")
        << true << QByteArray("<p>x").repeated(500002) << qint64(0) << "The document is too large to open.";
    // Qt starts a paragraph at a paragraph separator and at the frame
    // markers, written as they are or as references.
    const QByteArray separator = encode("UTF-8", QString(QChar::ParagraphSeparator));
    QTest::newRow("html, paragraph separators") << true << "<p>" + ("x" + separator).repeated(500001) << qint64(0)
                                                 << "The document is too large to open.";
    QTest::newRow("html, references to paragraph separators")
        << true << "<p>" + QByteArray("x&#8233;").repeated(250001) + QByteArray("x&#x02029;").repeated(250001) << qint64(0)
        << "The document is too large to open.";
    QTest::newRow("html, frame markers") << true
                                         << "<p>" + QByteArray("&#xFDD0;").repeated(250001) + encode("UTF-8", QString(250001, QChar(0xFDD1)))
                                         << qint64(0) << "The document is too large to open.";
    QTest::newRow("html, more table cells than a document may have")
        << true << tableOfCellsHtml(100, 400)
        << qint64(0) << "The document is too large to open.";
    // Wherever the reader meets one, not in the first block only.
    QTest::newRow("html, NUL far into the file") << true << QByteArray("<p>text</p>").repeated(1000) + QByteArray("\0", 1)
                                                 << qint64(0) << "It holds binary data, not text.";
}

// A file beyond the text budget is refused before anything is read, and so
// is one that holds no text.
void TestTextFormats::readersKeepTheTextBudget()
{
    QFETCH(bool, asHtml);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, error);

    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(bytes);
    // Beyond the bytes, a hole: the file takes no room on the disk.
    if (size > 0)
        QVERIFY(file.resize(size));
    file.seek(0);
    QTextDocument document;
    std::unique_ptr<FormatReader> reader(asHtml ? static_cast<FormatReader *>(new html_reader) : new TxtReader);
    reader->cursor = QTextCursor(&document);
    reader->readData(&file);
    QCOMPARE(reader->errorText, error);
    QVERIFY(document.isEmpty());
}

void TestTextFormats::linesPastADocumentAreCut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");

    QTest::newRow("as many lines as a document may have paragraphs") << QByteArray("\r\n").repeated(500000) << false;
    QTest::newRow("a line more") << QByteArray("\r\n").repeated(500000) + "\n" << true;
    QTest::newRow("carriage returns alone") << QByteArray("a\r").repeated(600000) << true;
    // Each starts a paragraph when inserted, as a line feed does.
    QTest::newRow("paragraph separators in UTF-8") << QString(500001, QChar(0x2029)).toUtf8() << true;
    QTest::newRow("UTF-16 line feeds") << QByteArray("\xFF\xFE") + encode("UTF-16LE", QString(500001, '\n')) << true;
}

// A text of more lines than a document holds opens with the lines it holds,
// each whole, and says it was cut: a document saved as text with line breaks
// inside its paragraphs has more lines than paragraphs, and must open again.
void TestTextFormats::linesPastADocumentAreCut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);

    QTextDocument document;
    const QByteArray result = readInto<TxtReader>(document, bytes);
    if (cut)
        QVERIFY2(result.contains("It has more than 500,000 lines"), result.constData());
    else
        QVERIFY2(!result.startsWith("error"), result.constData());
    QCOMPARE(document.blockCount(), 500001);
    QVERIFY(document.lastBlock().text().isEmpty());
}

void TestTextFormats::crLfAtChunkEdge()
{
    // The reader takes the file in pieces of 16384 characters; a CR LF pair
    // that one edge cuts must stay one line break.
    const QString first = QString(16383, QLatin1Char('a'));
    QTextDocument document;
    readInto<TxtReader>(document, (first + "\r\nb\r\nc").toUtf8());
    QCOMPARE(document.blockCount(), 3);
    QCOMPARE(document.toPlainText(), first + "\nb\nc");
}

void TestTextFormats::longHtmlIsParsedWhole()
{
    // Head styles and a tag that lies across the 16384-character mark.
    QByteArray html = "<html><head><style>p.k { font-weight: bold; }</style></head><body>";
    html += "<p>" + QByteArray(16384 - html.size() - 7 - 5, 'x') + "</p>";
    html += "<p class=\"k\">bold</p><p>" + QByteArray(20000, 'y') + "</p></body></html>";
    QVERIFY(html.indexOf("<p class") < 16384 && html.indexOf("<p class") + 12 > 16384);

    QTextDocument document;
    readInto<html_reader>(document, html);
    QCOMPARE(document.blockCount(), 3);
    const QTextBlock middle = document.begin().next();
    QCOMPARE(middle.text(), QStringLiteral("bold"));
    QCOMPARE(middle.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!document.toPlainText().contains(QLatin1Char('<')));
}

// A file too long to import at once is imported in pieces, with the event
// loop run between them, and reads as it would in one piece: the head's
// styles apply to every piece, and no paragraph is split, joined or added at
// the edges of the pieces.
void TestTextFormats::longHtmlReadsAsOnePiece_data()
{
    QTest::addColumn<QByteArray>("html");
    // Whether it can be cut: only at paragraphs outside any element.
    QTest::addColumn<bool>("pieces");

    const QByteArray head = "<html><head><style>p.k { font-weight: bold; } h2 { color: #800000; }</style></head>";
    const QByteArray paragraphs = "<h2 align=\"center\">Heading</h2><p class=\"k\">bold</p>\n<p style=\"margin-top: 30px\">spaced <i>text</i></p>"
                                  "<div>division</div><pre>pre\nformatted</pre><blockquote>quoted</blockquote>";
    const QByteArray containers = "<ul><li>one</li><li>two</li></ul><table border=\"1\"><tr><td>a</td><td>b</td></tr></table>"
                                  "<hr><ol><li>three</li></ol>";
    QTest::newRow("paragraphs") << head + "<body>" + paragraphs.repeated(2000) + "</body></html>" << true;
    QTest::newRow("lists, tables and rules among them")
        << head + "<body bgcolor=\"#ffffee\">" + (paragraphs + containers).repeated(1000) + "</body></html>" << true;
    QTest::newRow("no head, no body") << "text before " + paragraphs.repeated(2000) << true;
    QTest::newRow("a declaration first")
        << "<!DOCTYPE html>\n" + head + "<body>" + paragraphs.repeated(2000) + "</body></html>" << true;
    QTest::newRow("text before the body's start tag")
        << "<html>text before<body bgcolor=\"#ffffee\">" + paragraphs.repeated(2000) + "</body></html>" << true;
    QTest::newRow("everything inside one division") << "<div>" + paragraphs.repeated(2000) + "</div>" << false;
}

void TestTextFormats::longHtmlReadsAsOnePiece()
{
    QFETCH(QByteArray, html);
    QTextDocument whole;
    QTextCursor(&whole).insertHtml(QString::fromUtf8(html));

    // The paragraphs the document had whenever the event loop ran.
    QVector<int> seen;
    QTextDocument document;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { seen << document.blockCount(); });
    timer.start(0);
    QCOMPARE(readInto<html_reader>(document, html), QByteArray());
    timer.stop();
    QCOMPARE(document.toHtml(), whole.toHtml());
    QFETCH(bool, pieces);
    if (pieces) {
        const int total = document.blockCount();
        QVERIFY(std::any_of(seen.begin(), seen.end(), [total](int blocks) { return blocks > 1 && blocks < total; }));
    }
}

// A style sheet is kept to a budget, its rules up to the budget applying
// to every piece and those beyond it left out; the head is parsed once,
// however many pieces the markup is imported in, so that what Qt's parsers
// are given is about the markup's own length. (8 MB of rules took 43 s in
// seven pieces, the head parsed again for each.)
void TestTextFormats::styleSheetIsBoundedAndParsedOnce_data()
{
    QTest::addColumn<int>("ruleBytes");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("lastRuleKept");

    QTest::newRow("a style sheet of real size") << 20000 << 8000 << true;
    QTest::newRow("2 MB of rules") << 2 * 1024 * 1024 << 8000 << false;
    QTest::newRow("8 MB of rules") << 8 * 1024 * 1024 << 4000 << false;
}

void TestTextFormats::styleSheetIsBoundedAndParsedOnce()
{
    QFETCH(int, ruleBytes);
    QFETCH(int, paragraphs);
    QFETCH(bool, lastRuleKept);

    QString rules = QStringLiteral(".first { font-weight: bold; }\n");
    for (int i = 0; rules.size() < ruleBytes; ++i)
        rules += QStringLiteral(".c%1 { color: #123456; }\n").arg(i);
    rules += QStringLiteral(".last { font-style: italic; }\n");
    const QString html = QStringLiteral("<html><head><style>") + rules + QStringLiteral("</style></head><body>")
            + QStringLiteral("<p class=\"first last\">x</p>\n").repeated(paragraphs) + QStringLiteral("</body></html>");
    const HtmlMarkup markup(html);
    QCOMPARE(markup.refusal(), QString());
    QTextDocument document;
    QTextCursor cursor(&document);
    const qint64 parsed = markup.insert(cursor);

    QVERIFY(markup.html().size() <= html.size() - rules.size() + 131072);
    QVERIFY2(parsed < 2 * markup.html().size(), qPrintable(QString::number(parsed)));
    QCOMPARE(document.toPlainText().count(QLatin1Char('x')), paragraphs);
    QTextCursor last(&document);
    last.movePosition(QTextCursor::End);
    last.movePosition(QTextCursor::PreviousCharacter);
    while (!last.atStart() && document.characterAt(last.position() - 1) != QLatin1Char('x'))
        last.movePosition(QTextCursor::PreviousCharacter);
    QCOMPARE(last.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(last.charFormat().fontItalic(), lastRuleKept);
}

// Tables nested in tables beyond a few levels are flattened, keeping their
// text: Qt's layout time grows fourfold with each level. A table that would
// take Qt's layout seconds (it lays a table out whole) is flattened whole.
// Those within the bounds stay tables.
void TestTextFormats::htmlTables_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("text");

    QTest::newRow("one table") << QByteArray("<table><tr><td>a</td><td>b</td></tr></table>") << 1 << "a\nb";
    QTest::newRow("eight tables in one another") << nestedTablesHtml(8) << 8 << "x";
    QTest::newRow("twenty-four tables in one another") << "<html><body>" + nestedTablesHtml(24) + "</body></html>" << 8 << "x";
    QTest::newRow("four thousand tables in one another") << nestedTablesHtml(4000) << 0 << "x";
    QTest::newRow("flattened cells, caption and text around them")
        << nestedTablesHtml(8, "before<table><caption>title</caption><tr><td>c1</td><th>c2<tr><td>c3</table>after") << 8
        << "before\ntitle\nc1\nc2\nc3\nafter";
    QTest::newRow("tables side by side in a cell")
        << nestedTablesHtml(8, nestedTablesHtml(2, "y") + nestedTablesHtml(2, "z")) << 8 << "y\nz";
    QTest::newRow("end tags left out")
        << QByteArray("<table><tr><td>").repeated(20) + "x" << 8 << "x";

    const auto repeated = [](const char *text, int times) {
        QString joined = QString::fromLatin1(text);
        for (int i = 1; i < times; ++i)
            joined += QLatin1Char('\n') + QLatin1String(text);
        return joined;
    };
    QTest::newRow("table of 64 by 64 cells") << tableOfCellsHtml(64, 64) << 1 << repeated("c", 64 * 64);
    QTest::newRow("table of 128 by 128 cells") << tableOfCellsHtml(128, 128) << 0 << repeated("c", 128 * 128);
    QByteArray tree = "x";
    for (int level = 1; level <= 8; ++level) {
        tree = "<table><tr>" + ("<td>" + tree + "</td>").repeated(3) + "</tr></table>";
        if (level == 4)
            QTest::newRow("tree of tables four deep, three to a row") << tree << 4 << repeated("x", 81);
    }
    QTest::newRow("tree of tables eight deep, three to a row") << tree << 0 << repeated("x", 6561);
    QTest::newRow("cell of 50,000 paragraphs")
        << "<table><tr><td>" + QByteArray("<p>x").repeated(50000) + "</table><p>after" << 0
        << repeated("x", 50000) + QStringLiteral("\nafter");
    QTest::newRow("cell of 40 paragraphs eight tables deep")
        << nestedTablesHtml(8, QByteArray("<p>x").repeated(40)) << 8 << repeated("x", 40);
    QTest::newRow("cell of 4,000 paragraphs eight tables deep")
        << nestedTablesHtml(8, QByteArray("<p>x").repeated(4000)) << 0 << repeated("x", 4000);
}

void TestTextFormats::htmlTables()
{
    QFETCH(QByteArray, html);
    QFETCH(int, depth);
    QFETCH(QString, text);
    QTextDocument document;
    QCOMPARE(readInto<html_reader>(document, html), QByteArray());
    QCOMPARE(tableDepth(document.rootFrame()), depth);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            paragraphs << block.text();
    }
    QCOMPARE(paragraphs.join(QLatin1Char('\n')), text);
}

// A span counts the columns a table may hold, as many as it has cells and
// those a cell starts in: Qt gave one cell of colspan="1000000" a table of
// 20,480 columns, which its layout took minutes over. The grid places of
// each table are counted in its size.
void TestTextFormats::htmlTableSpansFitTheTable_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("shape");

    QTest::newRow("a span past the table") << QByteArray("<table><tr><td colspan=\"1000000\">x</td></tr></table>")
                                           << QStringList{"1x1", "0,0: x"};
    QTest::newRow("a span past the widest row")
        << QByteArray("<table><tr><td colspan=5>a</td></tr><tr><td>b</td><td>c</td></tr></table>")
        << QStringList{"2x3", "0,0 1x3: a", "1,0: b", "1,1: c", "1,2: "};
    QTest::newRow("a span between cells")
        << QByteArray("<table><tr><td>a</td><TD Class=x COLSPAN = '1000000'>b</td><td>c</td></tr></table>")
        << QStringList{"1x4", "0,0: a", "0,1 1x2: b", "0,3: c"};
    QTest::newRow("spans that fit stay")
        << QByteArray("<table><tr><td colspan=2>a</td><td>b</td></tr><tr><td>1</td><td colspan=\"2\">2</td></tr></table>")
        << QStringList{"2x3", "0,0 1x2: a", "0,2: b", "1,0: 1", "1,1 1x2: 2"};
    QTest::newRow("cells placed past row spans")
        << QByteArray("<table><tr><td rowspan=2 colspan=2>a</td><td>b</td></tr><tr><td colspan=9>c</td></tr></table>")
        << QStringList{"2x3", "0,0 2x2: a", "0,2: b", "1,2: c"};
    QTest::newRow("each table of a nest by itself")
        << QByteArray("<table><tr><td colspan=3>a<table><tr><td>x</td><td>y</td><td colspan=7>z</td></tr></table></td></tr>"
                      "<tr><td>b</td><td>c</td></tr></table>")
        << QStringList{"2x3", "0,0 1x3: a/[table]/", "1,0: b", "1,1: c", "1,2: ", "1x3", "0,0: x", "0,1: y", "0,2: z"};
    QTest::newRow("a span in a comment is none")
        << QByteArray("<table><tr><!-- <td colspan=9> --><td colspan=\"x\">a</td></tr></table>")
        << QStringList{"1x1", "0,0: a"};
}

void TestTextFormats::htmlTableSpansFitTheTable()
{
    QFETCH(QByteArray, html);
    QFETCH(QStringList, shape);
    QTextDocument document;
    QCOMPARE(readInto<html_reader>(document, html), QByteArray());
    QCOMPARE(OfficeTest::tableShapes(&document), shape);
}

// Every scanner of markup reads a tag's name as Qt's importer does, for it
// to find the elements Qt makes: "< td>" is a cell to Qt, and a span of a
// million columns in it went past the spans made to fit. `tag` has its
// attributes at %1.
void TestTextFormats::tagNamesAsQtReadsThem_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("cell");

    QTest::newRow("td") << QStringLiteral("<td%1>") << true;
    QTest::newRow("upper case") << QStringLiteral("<TD%1>") << true;
    QTest::newRow("empty element") << QStringLiteral("<td%1/>") << true;
    QTest::newRow("line break after the name") << QStringLiteral("<td\n%1>") << true;
    QTest::newRow("space before the name") << QStringLiteral("< td%1>") << true;
    QTest::newRow("line break before the name") << QStringLiteral("<\n\ttd%1>") << true;
    QTest::newRow("hyphen") << QStringLiteral("<t-d%1>") << false;
    QTest::newRow("prefix") << QStringLiteral("<td:x%1>") << false;
    QTest::newRow("dot") << QStringLiteral("<td.x%1>") << false;
    QTest::newRow("digit first") << QStringLiteral("<1td%1>") << false;
    QTest::newRow("slash within") << QStringLiteral("<td/x%1>") << false;
    QTest::newRow("after a tag with no name") << QStringLiteral("<<td%1>") << false;
    QTest::newRow("in a quoted value") << QStringLiteral("<a title='<td%1>'>") << false;
}

void TestTextFormats::tagNamesAsQtReadsThem()
{
    QFETCH(QString, tag);
    QFETCH(bool, cell);

    // Qt's own reading: a table of two cells, or one.
    const QString table = QStringLiteral("<table><tr><td>a</td>%1b</td></tr></table>")
                                  .arg(tag.arg(QStringLiteral(" colspan=\"1000000\"")));
    QTextDocument document;
    document.setHtml(table);
    QCOMPARE(OfficeTest::tableShapes(&document).value(0) != QLatin1String("1x1"), cell);

    // A cell's span is made to fit its table of two cells.
    QCOMPARE(!HtmlTableSpans::clamped(table).contains(QLatin1String("1000000")), cell);

    // A cell starts a paragraph: two stretches of text, each shorter than
    // a paragraph may be, make one too long without it.
    const QString stretch(DocumentCapacity::MaxParagraphLength * 3 / 4, QLatin1Char('x'));
    const QString paragraphs = QStringLiteral("<p>") + stretch + tag.arg(QString()) + stretch;
    QCOMPARE(HtmlMarkup(paragraphs).cutReason().isEmpty(), cell);
    HtmlParagraphWatch watch;
    QCOMPARE(!watch.sawLongStretch(paragraphs), cell);
}

// The empty elements of HTML, the obsolete ones too, however written, keep
// the text after them: Qt's importer takes all that follows a link for the
// link's content, which it does not show, and nests what follows others in
// them.
void TestTextFormats::emptyElementsKeepTheTextAfterThem_data()
{
    QTest::addColumn<QByteArray>("html");

    const char *const elements[] = {
        "area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img", "input",
        "keygen", "link", "meta", "param", "source", "track", "wbr",
    };
    // The tag at the mark where the reader reads the next 16,384 characters.
    const QByteArray longBefore = "<p>before" + QByteArray(16384 - 12 - 3, 'x') + "</p>";
    for (const char *element : elements) {
        const QByteArray name(element);
        const QByteArray upper = name.toUpper();
        const QByteArray mixed = upper.left(1) + name.mid(1);
        const QByteArray quotedEnds = " title=\"a>b\" lang='c>d' rel=\"stylesheet\" href=\"s.css\"";
        const auto add = [&](const char *form, const QByteArray &before, const QByteArray &tag, const QByteArray &after) {
            QTest::addRow("%s, %s", element, form) << before + tag + after;
        };
        add("start tag", "<p>before</p>", "<" + name + ">", "<p>after</p>");
        add("empty-element tag", "<p>before</p>", "<" + upper + "/>", "<p>after</p>");
        add("with an end tag", "<p>before</p>", "<" + name + "></" + upper + ">", "<p>after</p>");
        add("quoted '>' in attributes", "<p>before</p>", "<" + mixed + quotedEnds + ">", "<p>after</p>");
        add("within a paragraph", "<p>before ", "<" + name + quotedEnds + ">", " after</p>");
        add("across the reader's pieces", longBefore, "<" + mixed + quotedEnds + ">", "<p>after</p>");
    }
}

void TestTextFormats::emptyElementsKeepTheTextAfterThem()
{
    QFETCH(QByteArray, html);

    QTextDocument document;
    QCOMPARE(readInto<html_reader>(document, html), QByteArray());
    const QString text = document.toPlainText();
    QVERIFY2(text.startsWith(QLatin1String("before")) && text.endsWith(QLatin1String("after")), qPrintable(text));
}

// A stray head, a head without its end tag, and an element whose text is
// no markup to HTML (a script, a style sheet, a title) with a "<" in it, hid
// all that followed up to the element's end tag or the end of the file, and
// so did Qt's importer with text, or a processing instruction, right after
// a head that held an element.
// Each ends where HTML ends it, and what a browser shows nothing of stays
// hidden.
void TestTextFormats::elementsEndWhereHtmlEndsThem_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("a head in the body") << "<p>before</p><head><p>after</p>" << "before\nafter";
    QTest::newRow("a head with its end tag in the body")
        << "<p>before</p><head><p>middle</p></head><p>after</p>" << "before\nmiddle\nafter";
    QTest::newRow("a second head")
        << "<html><head><title>T</title></head><body><p>before</p><HEAD ><p>after</p></body></html>" << "before\nafter";
    QTest::newRow("text before the head") << "before<head><title>T</title></head><p>after</p>" << "before\nafter";
    QTest::newRow("a head left open")
        << "<html><head><title>T</title><link rel=\"stylesheet\" href=\"s.css\"><p>after</p></html>" << "after";
    QTest::newRow("text in the head")
        << "<html><head><title>T</title>before</head><body><p>after</p></body></html>" << "before\nafter";
    QTest::newRow("text after the head, with no body tag")
        << "<html><head><meta charset=\"utf-8\"></head>before<p>after</p></html>" << "before\nafter";
    QTest::newRow("an element Qt does not know after the head")
        << "<html><head><title>T</title></head><abbr>before</abbr><p>after</p></html>" << "before\nafter";
    QTest::newRow("a processing instruction after the head")
        << "<html><head><title>T</title></head><?xml version=\"1.0\"?><p>after</p></html>" << "after";
    QTest::newRow("a page's head")
        << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>T</title>\n<!-- c -->\n"
           "<link rel=\"stylesheet\" href=\"s.css\">\n<style>p { margin: 0 }</style>\n<script>x = 1;</script>\n"
           "<noscript><img src=\"p.png\">no script</noscript>\n</head>\n<body>\n<p>after</p>\n</body>\n</html>"
        << "after";
    QTest::newRow("a comparison in a script")
        << "<p>before</p><script>if (a<b) c();</script><p>after</p>" << "before\nafter";
    QTest::newRow("end tags in a script")
        << "<div><p>before</p><SCRIPT>document.write('</div><p>x');</script><p>after</p></div>" << "before\nafter";
    QTest::newRow("a comparison in a style sheet")
        << "<p>before</p><style>/* a<b */ p { margin: 0 }</style><p>after</p>" << "before\nafter";
    QTest::newRow("a comparison in the title")
        << "<p>before</p><title>a<b</title><p>after</p>" << "before\nafter";
    QTest::newRow("a script left open") << "<p>before</p><script>x<p>after</p>" << "before";
}

void TestTextFormats::elementsEndWhereHtmlEndsThem()
{
    QFETCH(QString, html);
    QFETCH(QString, text);

    QTextDocument document;
    QCOMPARE(readInto<html_reader>(document, html.toUtf8()), QByteArray());
    QCOMPARE(document.toPlainText(), text);
}

// Markup of words among empty elements, heads, bodies, declarations,
// scripts, style sheets, titles and other elements, in random order, forms
// and letter case (from a fixed seed): every word a browser shows is shown.
// (A processing instruction right after a head hid all that followed.)
void TestTextFormats::randomMarkupKeepsItsWords()
{
    const QStringList elements = {"link", "meta", "base", "wbr", "input", "col", "br", "img", "source", "hr"};
    const QStringList raw = {"script", "style", "title"};
    const QStringList rawTexts = {"a<b", "if (a < b) x();", "'</div><p>x'", "<!-- c -->", "p { margin: 0 }"};
    const QStringList others = {
        "<head>", "</head>", "<HEAD>", "< head>", "<head title=\"a>b\">", "<head/>", "<html>", "</html>", "<body>",
        "<body bgcolor=\"#ffffee\">", "<body/>", "</body>", "<!DOCTYPE html>", "<?xml version=\"1.0\"?>",
        "<!-- c -->", "</link>", "<abbr>", "</abbr>", "<o:p>", "</o:p>", "<div>", "</div>", "<span>", "</span>",
        "<p>", "</p>", "<pre>", "</pre>", "<h1>", "</h1>", "<center>", "<blockquote>", "<a href=\"x\">", "</a>",
        "<b>", "</b>", "<font color=red>", "</font>", "<ul><li>", "</ul>", "<dl><dt>", "</dl>", "<table><tr><td>",
        "</table>", "&amp;", "\n", " ",
    };
    QRandomGenerator random(20240611);
    for (int round = 0; round < 2000; ++round) {
        QString html;
        QStringList words;
        const int tokens = random.bounded(1, 30);
        for (int t = 0; t < tokens; ++t) {
            const int kind = random.bounded(5);
            if (kind == 0) {
                const QString word = QStringLiteral("w%1x").arg(words.size());
                words << word;
                html += random.bounded(2) ? QStringLiteral("<p>%1</p>").arg(word) : word + QLatin1Char(' ');
            } else if (kind == 1) {
                QString name = elements.at(random.bounded(elements.size()));
                if (random.bounded(2))
                    name = name.toUpper();
                const QString attributes = random.bounded(2) ? QStringLiteral(" title=\"a>b\"") : QString();
                const int form = random.bounded(3);
                html += QLatin1Char('<') + name + attributes + (form == 1 ? QLatin1String("/>") : QLatin1String(">"));
                if (form == 2)
                    html += QLatin1String("</") + name + QLatin1Char('>');
            } else if (kind == 2) {
                const QString name = raw.at(random.bounded(raw.size()));
                html += QLatin1Char('<') + name + QLatin1Char('>') + rawTexts.at(random.bounded(rawTexts.size()))
                        + QLatin1String("</") + name + QLatin1Char('>');
            } else {
                html += others.at(random.bounded(others.size()));
            }
        }
        QTextDocument document;
        QCOMPARE(readInto<html_reader>(document, html.toUtf8()), QByteArray());
        const QString text = document.toPlainText();
        for (const QString &word : qAsConst(words))
            QVERIFY2(text.contains(word), qPrintable(QStringLiteral("%1 lost from %2").arg(word, html)));
    }
}

void TestTextFormats::writers_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QByteArray>("codec");

    QTest::newRow("empty name") << QByteArray() << QByteArray("\xEF\xBB\xBF") << QByteArray("UTF-8");
    QTest::newRow("unknown name") << QByteArray("no-such-codec") << QByteArray("\xEF\xBB\xBF") << QByteArray("UTF-8");
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF") << QByteArray("UTF-8");
    QTest::newRow("UTF-16LE") << QByteArray("UTF-16LE") << QByteArray("\xFF\xFE") << QByteArray("UTF-16LE");
    QTest::newRow("UTF-16BE") << QByteArray("UTF-16BE") << QByteArray("\xFE\xFF") << QByteArray("UTF-16BE");
    QTest::newRow("UTF-32LE") << QByteArray("UTF-32LE") << QByteArray("\xFF\xFE\0\0", 4) << QByteArray("UTF-32LE");
    // Text read as Windows-1252 is written back in Unicode: Kannada has no
    // place in an 8-bit code page.
    QTest::newRow("8-bit code page") << FormatReader::windows1252Encoding() << QByteArray("\xEF\xBB\xBF")
                                     << QByteArray("UTF-8");
}

void TestTextFormats::writers()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, bom);
    QFETCH(QByteArray, codec);

    // Whatever the locale says, an unnamed codec writes UTF-8.
    QTextCodec *saved = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));

    QTextDocument document;
    document.setPlainText(sample);
    const QByteArray text = writeOut<TxtWriter>(document, encoding);
    const QByteArray html = writeOut<html_writer>(document, encoding);
    QTextCodec::setCodecForLocale(saved);

    QVERIFY(text.startsWith(bom));
    QCOMPARE(text.mid(bom.size()), encode(codec.constData(), sample));
    QVERIFY(html.startsWith(bom));
    const QString htmlText = QTextCodec::codecForName(codec)->toUnicode(html.mid(bom.size()));
    QVERIFY(htmlText.startsWith(QLatin1String("<!DOCTYPE")));
    QVERIFY(!htmlText.contains(QLatin1String("charset")));
    QTextDocument back;
    back.setHtml(htmlText);
    QCOMPARE(back.toPlainText(), sample);
}

void TestTextFormats::convertedCopyKeepsEncoding()
{
    QByteArray file = QByteArray("\xFF\xFE") + encode("UTF-16LE", sample);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<FormatReader> reader(FormatManager::createReader(&buffer, QStringLiteral("txt")));
    QTextDocument document;
    reader->cursor = QTextCursor(&document);
    reader->readData(&buffer);
    QCOMPARE(reader->encoding, QByteArray("UTF-16LE"));
    QCOMPARE(writeOut<TxtWriter>(document, reader->encoding), file);
}

void TestTextFormats::libreOfficeFiles()
{
    QFile text(QFINDTESTDATA("data/libreoffice.txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QTextDocument plain;
    QCOMPARE(readInto<TxtReader>(plain, text.readAll()), QByteArray("UTF-8"));
    QCOMPARE(plain.begin().text(), QString::fromUtf8("Kannada ಕನ್ನಡ"));
    QVERIFY(plain.toPlainText().endsWith(QString::fromUtf8("Привет мир\n")));

    // Its bold, italic and underline come only from classes in the head.
    QFile html(QFINDTESTDATA("data/libreoffice.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    QTextDocument rich;
    QCOMPARE(readInto<html_reader>(rich, html.readAll()), QByteArray());
    QVERIFY(rich.toPlainText().contains(QString::fromUtf8("Centred ಕನ್ನಡ ದಾಖಲೆ")));
    QCOMPARE(rich.find(QStringLiteral("bold")).charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(rich.find(QStringLiteral("italic")).charFormat().fontItalic());
    QVERIFY(rich.find(QStringLiteral("underline")).charFormat().fontUnderline());
}

namespace {

// A device that takes a few bytes and then refuses the rest, like a disk
// that fills up during a save.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room) : room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        if (room <= 0)
            return -1;
        const qint64 taken = qMin(room, length);
        room -= taken;
        return taken;
    }

private:
    qint64 room;
};

} // namespace

void TestTextFormats::writersReportRefusedBytes()
{
    QTextDocument document;
    document.setPlainText(sample);
    TxtWriter text("UTF-8");
    html_writer html("UTF-8");
    RtfWriter rtf("CP1252");
    for (qint64 room : { 0, 10 }) {
        FullDevice forText(room);
        QVERIFY(!text.write(&forText, &document));
        QVERIFY(!text.errorString().isEmpty());
        FullDevice forHtml(room);
        QVERIFY(!html.write(&forHtml, &document));
        QVERIFY(!html.errorString().isEmpty());
        FullDevice forRtf(room);
        QVERIFY(!rtf.write(&forRtf, &document));
        QVERIFY(!rtf.errorString().isEmpty());
    }
    // The next write that succeeds leaves no error behind.
    FullDevice roomy(1 << 20);
    QVERIFY(text.write(&roomy, &document));
    QCOMPARE(text.errorString(), QString());
    QVERIFY(html.write(&roomy, &document));
    QCOMPARE(html.errorString(), QString());
    QVERIFY(rtf.write(&roomy, &document));
    QCOMPARE(rtf.errorString(), QString());
}

YAVO_TEST_MAIN(TestTextFormats)
#include "tst_textformats.moc"
