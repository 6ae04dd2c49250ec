/*
 * Tests yvWorker converting text written with the glyph codes of nudiKa and nudiKannada into
 * Unicode Kannada, ka and "ಕನ್ನಡ", three ways: a string into a new document, an existing
 * QTextDocument in place, and a file into a Unicode- copy in a destination folder. Each conversion
 * reports exactly once through done or fileCompleted, caught by a QSignalSpy set up before the
 * call. Results are checked against WordByWordConversion, with differenceBetween for documents and
 * lasting for files. Tests that set English numerals in SharedSettings put the flag back to false,
 * and failing files must report an empty path and leave no file behind.
 */
#include "app/yvworker.h"

#include "core/sharedsettings.h"
#include "filesizelimit.h"
#include "nudidocuments.h"
#include "tablenesting.h"
#include "testmain.h"
#include "wordbywordconversion.h"
#include "zippackage_p.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The Unicode letter that nudiKa must become; nudiKannada must become "ಕನ್ನಡ".
const QString ka = QStringLiteral("ಕ");
const QString nudiKa = QString::fromLatin1("\x50\xC0");
const QString nudiKannada = QString::fromLatin1("\x50\xC0\xA3\xC0\xDF\x71\xC0");

// A cursor reports the format of the character before it, so position + 1 gives the format of the
// character at position; the clamp to characterCount() - 1, the last cursor position, keeps the
// last character in reach. On "ಕ ಕನ್ನಡ ಕ", position 0 puts the cursor at 1 and reads the bold of
// the first letter.
QTextCharFormat formatAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    cursor.setPosition(qMin(position + 1, document.characterCount() - 1));
    return cursor.charFormat();
}

// The bytes of a file as they are the same from one writing to the next: a
// package's entries are stamped with the time they were written at, so a
// package is taken as the names and bytes of its entries in their order.
QByteArray lasting(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Anything that is not a ZIP archive, plain text or RTF for instance, is compared byte for
    // byte.
    if (!FormatReader::isZipArchive(&buffer))
        return bytes;
    ZipPackage package;
    // Every package that will not open becomes the same marker, so two broken packages compare
    // equal.
    if (!package.open(&buffer))
        return QByteArray("broken package");
    QByteArray entries;
    for (const QString &name : package.entryNames()) {
        const QByteArray entry = package.entry(name);
        // Each entry becomes its name, a zero byte, its size in decimal, a zero byte and its
        // bytes, in the package's order; an entry "a" of 3 bytes gives "a", zero, "3", zero and
        // the 3 bytes, so times stamped in the archive drop out.
        entries += name.toUtf8() + '\0' + QByteArray::number(entry.size()) + '\0' + entry;
    }
    return entries;
}

// The first difference between two documents as the writers see them: in a
// paragraph's text, the format of its characters (in stretches of one
// format, as the writers take them), its own format, its list or table.
// Empty when there is none.
QString differenceBetween(QTextDocument &expected, QTextDocument &actual)
{
    // Checks run from coarse to fine and stop at the first difference; messages give the actual
    // value first, then the expected one.
    if (expected.blockCount() != actual.blockCount())
        return QStringLiteral("%1 paragraphs, not %2").arg(actual.blockCount()).arg(expected.blockCount());
    for (QTextBlock e = expected.begin(), a = actual.begin(); e.isValid(); e = e.next(), a = a.next()) {
        const QString where = QStringLiteral("paragraph %1: ").arg(e.blockNumber());
        if (e.text() != a.text())
            return where + QStringLiteral("\"%1\", not \"%2\"").arg(a.text().left(200), e.text().left(200));
        // Comparing both formats of the paragraph catches alignment, heading levels and the
        // paragraph's own character format.
        if (e.blockFormat() != a.blockFormat() || e.charFormat() != a.charFormat())
            return where + QStringLiteral("its format");
        // A list matches only if both paragraphs are in lists, the list formats are equal and this
        // paragraph has the same item number in each.
        if (bool(e.textList()) != bool(a.textList())
            || (e.textList() && (e.textList()->format() != a.textList()->format()
                                 || e.textList()->itemNumber(e) != a.textList()->itemNumber(a))))
            return where + QStringLiteral("its list");
        // Only whether the paragraph sits in a table is compared, not the table's shape.
        if (bool(QTextCursor(e).currentTable()) != bool(QTextCursor(a).currentTable()))
            return where + QStringLiteral("its table");
        QTextBlock::iterator i = e.begin();
        QTextBlock::iterator j = a.begin();
        // Fragments are walked in step; each pair must agree in position, length, format index and
        // format, so one text cut into stretches at different places fails even when it looks the
        // same.
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            const QTextFragment f = i.fragment();
            const QTextFragment g = j.fragment();
            if (f.position() != g.position() || f.length() != g.length() || f.charFormatIndex() != g.charFormatIndex()
                || f.charFormat() != g.charFormat())
                return where + QStringLiteral("the format of \"%1\" (%2 long at %3) or \"%4\" (%5 long at %6)")
                                       .arg(f.text().left(50)).arg(f.length()).arg(f.position() - e.position())
                                       .arg(g.text().left(50)).arg(g.length()).arg(g.position() - a.position());
        }
        // Fragments left over on one side mean the same text was cut into a different number of
        // stretches.
        if (!i.atEnd() || !j.atEnd())
            return where + QStringLiteral("the stretches of one format");
    }
    return QString();
}

// Hand-picked documents, by name, that the conversion must treat as the
// word-by-word walk did.
void buildFixture(QTextDocument *document, const QString &name)
{
    // An unknown name leaves the document empty; each fixture is built once into each of the two
    // documents, so both start identical.
    QTextCursor cursor(document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    if (name == QLatin1String("word across formats")) {
        // Its last glyph in another format than its first.
        cursor.insertText(QString::fromLatin1("\x50"), bold);
        cursor.insertText(QString::fromLatin1("\xC0\xA3"), italic);
        cursor.insertText(QString::fromLatin1("\xC0 \x50\xC0"), QTextCharFormat());
        cursor.insertText(QString::fromLatin1("\xA3\xC0."), bold);
    } else if (name == QLatin1String("image inside a word")) {
        // The image is registered under "img", the name the image format below refers to, and sits
        // between nudiKa and nudiKannada in the paragraph.
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("img")), QImage(4, 4, QImage::Format_RGB32));
        cursor.insertText(nudiKa, bold);
        QTextImageFormat image;
        image.setName(QStringLiteral("img"));
        cursor.insertImage(image);
        cursor.insertText(nudiKannada + QStringLiteral(" x ") + nudiKa, italic);
    } else if (name == QLatin1String("empty paragraphs")) {
        // Runs of two and three empty paragraphs around glyph text, plus a trailing newline.
        document->setPlainText(QStringLiteral("\n\n") + nudiKa + QStringLiteral("\n\n\n") + nudiKannada + QStringLiteral("\n"));
    } else if (name == QLatin1String("paragraph growing past what a document holds")) {
        // Each "s" becomes two characters.
        document->setPlainText(QStringLiteral("sss ").repeated(20000));
    } else if (name == QLatin1String("punctuation between glyphs")) {
        // Glyphs next to a full stop, a hyphen, backquotes around digits, a comma, brackets and
        // carets.
        document->setPlainText(nudiKa + QStringLiteral(".") + nudiKannada + QStringLiteral("-`1990`,(") + nudiKa
                               + QStringLiteral(")^^") + nudiKa);
    } else if (name == QLatin1String("glyphs that vanish")) {
        cursor.insertText(QString::fromLatin1("\xF6 \x50\xC0\xF7 \xF6\xF6"), bold);
        cursor.insertText(QString::fromLatin1("\xF7 ") + nudiKa, italic);
    } else if (name == QLatin1String("Unicode and Latin")) {
        // Unicode Kannada, Latin words, a no-break space, a tab and glyph text in one paragraph.
        document->setPlainText(QStringLiteral("ಕನ್ನಡ hello ಕ\u00A0") + nudiKa + QStringLiteral("\tWORLD"));
    }
}

} // namespace

class TestYvWorker : public QObject
{
    Q_OBJECT

private slots:
    // Registering QTextDocument * lets QSignalSpy keep, in a QVariant, the document that done
    // carries.
    void initTestCase() { qRegisterMetaType<QTextDocument *>(); }
    void convertsText_data();
    void convertsText();
    void clipboardHtmlIsBounded_data();
    void clipboardHtmlIsBounded();
    void convertsDocumentInPlace_data();
    void convertsDocumentInPlace();
    void digitsFollowTheSettingOfEachConversion();
    void eachWordKeepsItsFormat();
    void imagesAndParagraphsSurvive();
    void listsAndTablesSurvive();
    void matchesTheWordByWordWalk_data();
    void matchesTheWordByWordWalk();
    void convertsFiles_data();
    void convertsFiles();
    void filesMatchTheWordByWordWalk_data();
    void filesMatchTheWordByWordWalk();
    void failedFilesLeaveNothing_data();
    void failedFilesLeaveNothing();
    void failedWriteLeavesNothing();
};

void TestYvWorker::convertsText_data()
{
    // Each row gives the input string, the expected text of each paragraph and whether the first
    // character ends bold; a tag makes the input HTML, so <b> applies, while bare angle brackets
    // stay literal characters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<bool>("bold");

    QTest::newRow("plain lines") << nudiKa + QLatin1Char(' ') + nudiKa + QLatin1Char('\n') + nudiKa
                                 << QStringList{ ka + QLatin1Char(' ') + ka, ka } << false;
    QTest::newRow("tags make it HTML") << QStringLiteral("<b>") + nudiKannada + QStringLiteral("</b>")
                                       << QStringList{ QStringLiteral("ಕನ್ನಡ") } << true;
    QTest::newRow("angle brackets without a tag stay text")
        << QStringLiteral("< ") + nudiKa + QStringLiteral(" >") << QStringList{ QStringLiteral("< ") + ka + QStringLiteral(" >") }
        << false;
    // Empty input still yields one empty paragraph.
    QTest::newRow("empty") << QString() << QStringList{ QString() } << false;
}

void TestYvWorker::convertsText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, blocks);
    QFETCH(bool, bold);

    yvWorker worker;
    QSignalSpy done(&worker, &yvWorker::done);
    worker.convertANSI2Unicode(text);
    // done is emitted once, before convertANSI2Unicode returns.
    QCOMPARE(done.count(), 1);
    // The string overload hands over a new document with no parent; the unique_ptr deletes it when
    // the test ends.
    std::unique_ptr<QTextDocument> document(done.first().first().value<QTextDocument *>());
    QVERIFY(document);
    QVERIFY(!document->parent());
    QCOMPARE(NudiDocuments::blockTexts(*document), blocks);
    QCOMPARE(formatAt(*document, 0).fontWeight() == QFont::Bold, bold);
}

// Clipboard HTML gets the bounds of an HTML file: tables nested deeper than
// eight are flattened, keeping the text (Qt's layout took minutes, or its
// stack overflowed), and markup with too many cells is converted as text.
void TestYvWorker::clipboardHtmlIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("shown");

    // Both rows, 4,000 nested tables and a 100-row by 200-cell table of 20,000 cells, expect depth
    // 0, no table at all, with "ಕನ್ನಡ" still in the text.
    QTest::newRow("tables 4,000 deep")
        << QStringLiteral("<table><tr><td>").repeated(4000) + nudiKannada + QStringLiteral("</td></tr></table>").repeated(4000)
        << 0 << QStringLiteral("ಕನ್ನಡ");
    QTest::newRow("20,000 cells")
        << QStringLiteral("<table>")
               + (QStringLiteral("<tr>") + (QStringLiteral("<td>") + nudiKannada + QStringLiteral("</td>")).repeated(200)
                  + QStringLiteral("</tr>")).repeated(100)
               + QStringLiteral("</table>")
        << 0 << QStringLiteral("ಕನ್ನಡ");
}

void TestYvWorker::clipboardHtmlIsBounded()
{
    QFETCH(QString, text);
    QFETCH(int, depth);
    QFETCH(QString, shown);

    yvWorker worker;
    QSignalSpy done(&worker, &yvWorker::done);
    worker.convertANSI2Unicode(text);
    QCOMPARE(done.count(), 1);
    std::unique_ptr<QTextDocument> document(done.first().first().value<QTextDocument *>());
    // A depth of 0 from the root frame means no table survives in the result.
    QCOMPARE(tableDepth(document->rootFrame()), depth);
    QVERIFY(document->toPlainText().contains(shown));
}

void TestYvWorker::convertsDocumentInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("englishNumerals");
    QTest::addColumn<QStringList>("blocks");

    // NudiDocuments supplies the sample text and the Unicode paragraphs it must become.
    QTest::newRow("words and lines") << NudiDocuments::nudiText() << false << NudiDocuments::unicodeBlocks();
    QTest::newRow("blank lines and runs of spaces")
        << QStringLiteral("  ") + nudiKa + QStringLiteral("   ") + nudiKa + QStringLiteral("\n\n\t") + nudiKa
        << false << QStringList{ QStringLiteral("  ") + ka + QStringLiteral("   ") + ka, QString(), QStringLiteral("\t") + ka };
    // 1990 becomes Kannada digits unless englishNumerals is set, when it stays as it is.
    QTest::newRow("Kannada digits") << QStringLiteral("1990") << false << QStringList{ QStringLiteral("೧೯೯೦") };
    QTest::newRow("English digits") << QStringLiteral("1990") << true << QStringList{ QStringLiteral("1990") };
    QTest::newRow("Unicode stays") << QStringLiteral("ಕನ್ನಡ") << false << QStringList{ QStringLiteral("ಕನ್ನಡ") };
    QTest::newRow("empty") << QString() << false << QStringList{ QString() };
}

void TestYvWorker::convertsDocumentInPlace()
{
    QFETCH(QString, text);
    QFETCH(bool, englishNumerals);
    QFETCH(QStringList, blocks);

    // Set before converting and put back to false after, so later tests start with Kannada digits.
    SharedSettings::setEnglishNumerals(englishNumerals);
    QTextDocument document;
    document.setPlainText(text);
    yvWorker worker;
    QSignalSpy done(&worker, &yvWorker::done);
    worker.convertANSI2Unicode(&document);
    QCOMPARE(done.count(), 1);
    // The document overload converts the given document and passes that same pointer back through
    // done.
    QCOMPARE(done.first().first().value<QTextDocument *>(), &document);
    QCOMPARE(NudiDocuments::blockTexts(document), blocks);
    SharedSettings::setEnglishNumerals(false);
}

// The setting is read when a conversion starts: a worker converting twice
// follows a change made between the two.
void TestYvWorker::digitsFollowTheSettingOfEachConversion()
{
    // One worker does all three conversions, false, true, false, so the flag must be read at each
    // conversion, not once when the worker is made.
    yvWorker worker;
    for (const bool englishNumerals : { false, true, false }) {
        SharedSettings::setEnglishNumerals(englishNumerals);
        QTextDocument document;
        document.setPlainText(QStringLiteral("1990 ") + nudiKa);
        worker.convertANSI2Unicode(&document);
        QCOMPARE(document.toPlainText(), (englishNumerals ? QStringLiteral("1990 ") : QStringLiteral("೧೯೯೦ ")) + ka);
    }
}

void TestYvWorker::eachWordKeepsItsFormat()
{
    // bold "ಕ", a plain space, italic "ಕನ್ನಡ" whose last glyph is underlined,
    // then a plain space and a plain word.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCharFormat underlined = italic;
    underlined.setFontUnderline(true);
    cursor.insertText(nudiKa, bold);
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    // nudiKannada is seven characters: the first six go in italic, the seventh in italic and
    // underline.
    cursor.insertText(nudiKannada.left(6), italic);
    cursor.insertText(nudiKannada.mid(6), underlined);
    cursor.insertText(QStringLiteral(" ") + nudiKa, QTextCharFormat());

    // A temporary worker is enough: the document is checked right after the call returns.
    yvWorker().convertANSI2Unicode(&document);

    QCOMPARE(document.toPlainText(), QStringLiteral("ಕ ಕನ್ನಡ ಕ"));
    QCOMPARE(formatAt(document, 0).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(document, 1).fontWeight(), int(QFont::Normal));
    // The converted word covers positions 2 to 6 of "ಕ ಕನ್ನಡ ಕ"; all five must be italic and none
    // underlined, though only the last glyph carried the underline.
    for (int i = 2; i < 7; ++i) {
        QVERIFY2(formatAt(document, i).fontItalic(), qPrintable(QString::number(i)));
        QVERIFY(!formatAt(document, i).fontUnderline());
    }
    // Positions 7 and 8, the space and the last word, stay plain.
    QVERIFY(!formatAt(document, 7).fontItalic());
    QVERIFY(!formatAt(document, 8).fontItalic());
}

void TestYvWorker::imagesAndParagraphsSurvive()
{
    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("img")), QImage(4, 4, QImage::Format_RGB32));
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    // Heading level 2 on the first paragraph and 3 on the second must survive along with their
    // alignments.
    centred.setProperty(HeadingLevelProperty, 2);
    cursor.setBlockFormat(centred);
    cursor.insertText(nudiKa);
    QTextImageFormat image;
    image.setName(QStringLiteral("img"));
    cursor.insertImage(image);
    cursor.insertText(nudiKa);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setProperty(HeadingLevelProperty, 3);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertBlock(right, bold);
    cursor.insertText(nudiKa);

    yvWorker().convertANSI2Unicode(&document);

    // The image stays as an object replacement character between the two converted glyphs, and
    // position 1 keeps its image format.
    QCOMPARE(NudiDocuments::blockTexts(document),
             (QStringList{ ka + QChar(QChar::ObjectReplacementCharacter) + ka, ka }));
    QVERIFY(formatAt(document, 1).isImageFormat());
    QCOMPARE(document.begin().blockFormat().alignment(), Qt::AlignCenter);
    QCOMPARE(document.begin().blockFormat().intProperty(HeadingLevelProperty), 2);
    QCOMPARE(document.begin().next().blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(document.begin().next().blockFormat().intProperty(HeadingLevelProperty), 3);
    QCOMPARE(document.begin().next().charFormat().fontWeight(), int(QFont::Bold));
}

void TestYvWorker::listsAndTablesSurvive()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(nudiKa);
    // Three decimal list items, then a paragraph with a fresh block format outside the list, then
    // a 1-by-2 table with a glyph in each cell.
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertBlock();
    cursor.insertText(nudiKa);
    cursor.insertBlock();
    cursor.insertText(nudiKa);
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertTable(1, 2);
    cursor.insertText(nudiKa);
    cursor.movePosition(QTextCursor::NextCell);
    cursor.insertText(nudiKa);

    yvWorker().convertANSI2Unicode(&document);

    QTextBlock block = document.begin();
    // After the loop block is the fourth, plain paragraph, and the block after it is the first
    // cell of the table.
    for (int i = 0; i < 3; ++i, block = block.next()) {
        QCOMPARE(block.text(), ka);
        QVERIFY2(block.textList(), qPrintable(QString::number(i)));
        QCOMPARE(block.textList()->count(), 3);
    }
    QTextTable *table = QTextCursor(block.next()).currentTable();
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0).firstCursorPosition().block().text(), ka);
    QCOMPARE(table->cellAt(0, 1).firstCursorPosition().block().text(), ka);
}

// The conversion makes the very document that replacing one word at a time
// made, on documents drawn at random and on hand-picked ones.
void TestYvWorker::matchesTheWordByWordWalk_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("englishNumerals");

    // Seeds 1 to 24 draw random documents; every third seed, 3, 6 and so on up to 24, also turns
    // English numerals on, 8 rows in all.
    for (int seed = 1; seed <= 24; ++seed)
        QTest::addRow("random %d", seed) << seed << QString() << (seed % 3 == 0);
    for (const char *fixture : { "word across formats", "image inside a word", "empty paragraphs",
                                 "paragraph growing past what a document holds", "punctuation between glyphs",
                                 "glyphs that vanish", "Unicode and Latin" })
        QTest::newRow(fixture) << 0 << QString::fromLatin1(fixture) << false;
}

void TestYvWorker::matchesTheWordByWordWalk()
{
    QFETCH(int, seed);
    QFETCH(QString, fixture);
    QFETCH(bool, englishNumerals);

    SharedSettings::setEnglishNumerals(englishNumerals);
    QTextDocument expected;
    QTextDocument actual;
    // Both documents come from the same seed or fixture, and the first comparison proves they
    // start identical.
    for (QTextDocument *document : { &expected, &actual }) {
        if (fixture.isEmpty())
            NudiDocuments::buildRandom(document, quint32(seed));
        else
            buildFixture(document, fixture);
    }
    QCOMPARE(differenceBetween(expected, actual), QString());
    // Kept to show the conversion changed the text, so two untouched documents cannot pass as
    // equal.
    const QString before = actual.toPlainText();

    WordByWordConversion::convert(&expected);
    yvWorker().convertANSI2Unicode(&actual);
    // Put back right after converting, before the checks.
    SharedSettings::setEnglishNumerals(false);

    QVERIFY(actual.toPlainText() != before);
    const QString difference = differenceBetween(expected, actual);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestYvWorker::convertsFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("head");

    // A ZIP archive's first entry starts with these four bytes, so any ODT or DOCX copy must begin
    // with them.
    const QByteArray zip("PK\x03\x04", 4);
    // Rows give the sample kind to write, the input name, the type the copy must read back as, its
    // encoding when one applies, and its first bytes. The type comes from the content, not the
    // suffix: an RTF named .txt reads back as RTF and a DOCX with no suffix as DOCX.
    QTest::newRow("text") << "txt" << "notes.txt" << int(FormatReader::TxtType) << QByteArray("UTF-8")
                          << QByteArray("\xEF\xBB\xBF");
    // The UTF-16LE copy keeps the FF FE byte order mark, where every other text copy becomes UTF-8
    // with a mark.
    QTest::newRow("UTF-16 text keeps its mark") << "txt-utf16" << "notes.txt" << int(FormatReader::TxtType)
                                                << QByteArray("UTF-16LE") << QByteArray("\xFF\xFE");
    // Text without a mark: UTF-8 when it is valid UTF-8, else what a Windows
    // editor writes; the copy is UTF-8 with a mark either way.
    QTest::newRow("UTF-8 text without mark") << "txt-utf8" << "plain.txt" << int(FormatReader::TxtType)
                                             << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("Windows text") << "txt-windows" << "windows.txt" << int(FormatReader::TxtType)
                                  << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("Windows text named .nudi") << "txt-windows" << "old.nudi" << int(FormatReader::TxtType)
                                              << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("RTF") << "rtf" << "letter.rtf" << int(FormatReader::RtfType) << QByteArray("CP1252")
                         << QByteArray("{\\rtf1");
    QTest::newRow("HTML") << "html" << "page.html" << int(FormatReader::HtmlType) << QByteArray("UTF-8")
                          << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("ODT") << "odt" << "book.odt" << int(FormatReader::OdtType) << QByteArray() << zip;
    // A flat ODT stays XML, read back as ODT, instead of becoming a package.
    QTest::newRow("flat ODT stays flat") << "fodt" << "book.fodt" << int(FormatReader::OdtType) << QByteArray()
                                         << QByteArray("<?xml");
    QTest::newRow("DOCX") << "docx" << "report.docx" << int(FormatReader::DocxType) << QByteArray() << zip;
    QTest::newRow("DOCX without suffix") << "docx" << "report" << int(FormatReader::DocxType) << QByteArray() << zip;
    QTest::newRow("RTF named .txt") << "rtf" << "misnamed.txt" << int(FormatReader::RtfType) << QByteArray("CP1252")
                                    << QByteArray("{\\rtf1");
}

void TestYvWorker::convertsFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, head);

    QTemporaryDir dir;
    // Copies go to a subfolder D, apart from the input file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("D")));
    const QString input = dir.filePath(name);
    QVERIFY(NudiDocuments::write(input, kind));
    const QString destination = dir.filePath(QStringLiteral("D"));

    yvWorker worker;
    QSignalSpy completed(&worker, &yvWorker::fileCompleted);
    worker.convertANSI2UnicodeFile(input, destination);
    QCOMPARE(completed.count(), 1);
    // The copy is named Unicode- and the input name, such as D/Unicode-notes.txt, and
    // fileCompleted carries that full path.
    const QString output = destination + QStringLiteral("/Unicode-") + name;
    QCOMPARE(completed.first().first().toString(), output);

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // On a mismatch the message shows the copy's first 16 bytes in hex.
    QVERIFY2(file.peek(head.size()) == head, file.peek(16).toHex().constData());
    file.close();
    QTextDocument document;
    const auto reader = NudiDocuments::read(output, &document);
    QVERIFY(reader);
    QCOMPARE(reader->errorText, QString());
    QCOMPARE(reader->type(), type);
    if (!encoding.isEmpty())
        QCOMPARE(reader->encoding, encoding);
    // Read back, the copy must hold the same Unicode paragraphs as the converted sample, whatever
    // its format.
    QCOMPARE(NudiDocuments::blockTexts(document), NudiDocuments::unicodeBlocks());
}

// Every format the converter writes comes out as the word-by-word walk
// wrote it, for documents drawn at random.
void TestYvWorker::filesMatchTheWordByWordWalk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");

    QTest::newRow("text") << "txt" << "notes.txt";
    QTest::newRow("UTF-16 text") << "txt-utf16" << "notes.txt";
    QTest::newRow("Windows text") << "txt-windows" << "old.nudi";
    QTest::newRow("UTF-8 text without mark") << "txt-utf8" << "plain.txt";
    QTest::newRow("RTF") << "rtf" << "letter.rtf";
    QTest::newRow("HTML") << "html" << "page.html";
    QTest::newRow("ODT") << "odt" << "book.odt";
    QTest::newRow("flat ODT") << "fodt" << "book.fodt";
    QTest::newRow("DOCX") << "docx" << "report.docx";
}

void TestYvWorker::filesMatchTheWordByWordWalk()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);

    // Three seeds for each format, each in its own temporary folder.
    for (const quint32 seed : { 7, 19, 23 }) {
        QTemporaryDir dir;
        const QString input = dir.filePath(name);
        QTextDocument document;
        NudiDocuments::buildRandom(&document, seed);
        QVERIFY(NudiDocuments::write(input, kind, &document));

        yvWorker worker;
        QSignalSpy completed(&worker, &yvWorker::fileCompleted);
        worker.convertANSI2UnicodeFile(input, dir.path());
        QCOMPARE(completed.count(), 1);
        QFile output(completed.first().first().toString());
        QVERIFY(output.open(QIODevice::ReadOnly));
        const QByteArray converted = output.readAll();
        // More than 100 bytes rules out two empty or truncated outputs matching each other.
        QVERIFY(converted.size() > 100);
        // Both sides go through lasting, so packages that differ only in the times of their
        // entries still compare equal.
        QVERIFY2(lasting(converted) == lasting(WordByWordConversion::convertFile(input)),
                 qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void TestYvWorker::failedFilesLeaveNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("destination");

    // Rows give the input name, where empty means a file that never exists and a leading slash an
    // absolute path, its content or a marker word, and a destination under the temporary folder.
    QTest::newRow("missing input") << QString() << QByteArray() << QStringLiteral("out");
    // nowhere is never created, so the copy has no folder to go to.
    QTest::newRow("missing destination") << QStringLiteral("a.txt") << QByteArray("\x50\xC0") << QStringLiteral("nowhere");
    // Starts like a ZIP archive but cannot be opened as one.
    QTest::newRow("broken archive") << QStringLiteral("a.docx") << QByteArray("PK\x03\x04 broken", 11)
                                    << QStringLiteral("out");
    QTest::newRow("output name taken by a folder") << QStringLiteral("taken.txt") << QByteArray("\x50\xC0")
                                                   << QStringLiteral("out");
    // A pipe would block the reader for ever, a device never end.
    QTest::newRow("named pipe") << QStringLiteral("pipe.txt") << QByteArray("mkfifo") << QStringLiteral("out");
    // Used as an absolute path as it stands: an input that never ends.
    QTest::newRow("device") << QStringLiteral("/dev/zero") << QByteArray() << QStringLiteral("out");
    // The reader holds no more of a paragraph than a document keeps: what
    // it left out would be missing from the copy.
    QTest::newRow("paragraph longer than a document keeps")
            << QStringLiteral("long.rtf") << ("{\\rtf1\\ansi " + QByteArray("\x50\xC0 ").repeated(40000) + "\\par after\\par}")
            << QStringLiteral("out");
    // A .txt file holding the start of an ELF executable must be refused as binary.
    QTest::newRow("binary content") << QStringLiteral("program.txt") << QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10)
                                    << QStringLiteral("out");
    // Windows text is read whole to be recoded: one larger than a text may
    // be is refused before it is read, and leaves nothing. (Here mostly a
    // hole of zeros, which the old code survived with some gigabytes; 800 MB
    // of real text ended it.)
    QTest::newRow("Windows text larger than a document may be") << QStringLiteral("huge.txt") << QByteArray("oversized")
                                                                 << QStringLiteral("out");
}

void TestYvWorker::failedFilesLeaveNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, destination);

    QTemporaryDir dir;
    QDir root(dir.path());
    // out/Unicode-taken.txt is made a folder, so the copy of taken.txt finds its name taken;
    // QDir::Files keeps that folder out of the final listing.
    QVERIFY(root.mkpath(QStringLiteral("out/Unicode-taken.txt")));
    // The input for the empty-name row, never created.
    QString input = dir.filePath(QStringLiteral("absent.txt"));
    if (name.startsWith(QLatin1Char('/'))) {
        input = name;
    } else if (content == "mkfifo") {
        input = dir.filePath(name);
        // mkfifo is a marker word: a named pipe readable and writable by its owner is made instead
        // of a file.
        QCOMPARE(::mkfifo(QFile::encodeName(input).constData(), 0600), 0);
    } else if (!name.isEmpty()) {
        input = dir.filePath(name);
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (content == "oversized") {
            // Nudi glyphs in the Western code page, then a hole that reads
            // as zeros and takes no disk.
            file.write(QByteArray("\x50\xC0\xA3\xC0 ").repeated(1000));
            // 800 MiB is 838,860,800 bytes; past the 5,000 bytes written, the rest is a hole of
            // zeros.
            QVERIFY(file.resize(qint64(800) * 1024 * 1024));
        } else {
            file.write(content);
        }
    }

    yvWorker worker;
    QSignalSpy completed(&worker, &yvWorker::fileCompleted);
    worker.convertANSI2UnicodeFile(input, dir.filePath(destination));
    // Each failure still reports exactly once, with an empty path.
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().first().toString(), QString());
    // Hidden files are listed too, so no temporary or partial copy may be left in out.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestYvWorker::failedWriteLeavesNothing()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("long.txt"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4,000 lines of 11 bytes each, 44,000 bytes of input.
    for (int i = 0; i < 4000; ++i)
        file.write("\x50\xC0\xA3\xC0\xDF\x71\xC0 \x50\xC0\n");
    file.close();
    // An earlier copy under the output name, holding "kept", which the failed conversion must
    // leave as it was.
    const QString previous = dir.filePath(QStringLiteral("Unicode-long.txt"));
    QFile old(previous);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();

    yvWorker worker;
    QSignalSpy completed(&worker, &yvWorker::fileCompleted);
    {
        // The FileSizeLimit of 16,384 bytes lives only for the conversion, well under the
        // 44,000-byte input, and the conversion is expected to fail.
        FileSizeLimit limit(16 * 1024);
        worker.convertANSI2UnicodeFile(input, dir.path());
    }
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().first().toString(), QString());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("kept"));
    // Only the input and the untouched earlier copy remain: nothing partial replaced it or was
    // left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{ QStringLiteral("long.txt"), QStringLiteral("Unicode-long.txt") }));
}

// Including the moc output is needed because TestYvWorker declares Q_OBJECT inside this .cpp file.
YAVO_TEST_MAIN(TestYvWorker)
#include "tst_yvworker.moc"
