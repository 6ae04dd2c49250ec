/*
 * Drives the editor's save and load paths end to end. Each test fills an editor's document, points
 * it at a path in a fresh temporary folder and calls saveFile, saveFileAs, maybeSave or
 * loadPlainText. It then checks the bytes on disk and what the format library's readers make of
 * them. ModalAnswerer answers or records the message boxes and file dialogs the editor raises, so
 * a test can require an exact title, text and button, or that none appeared. The helpers in the
 * anonymous namespace read files back, split zip packages into entries and type a path into a file
 * dialog, while init gives every test function and data row its own folder.
 */
#include "editor/unicodekaeditor.h"

#include "formats/formatmanager.h"
#include "formats/docxwriter.h"
#include "formats/formatreader.h"
#include "formats/odtpackagemender.h"
#include "formats/rtfwriter.h"
#include "formats/txtwriter.h"
#include "formats/private/zippackage_p.h"
#include "utils/utils.h"

#include "documentpictures.h"
#include "filesizelimit.h"
#include "modalanswerer.h"
#include "officetestutil.h"
#include "testmain.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QBuffer>
#include <QTextBlock>
#include <QTextTable>
#include <QTextDocumentWriter>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>

#include <qpa/qwindowsysteminterface.h>

#include <cerrno>
#include <memory>
#include <unistd.h>

// Qt Test runs each private slot as a test function; each _data slot supplies the rows that QFETCH
// reads back in the slot of the same name.
class TestUnicodeKaEditorFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savesByTheSuffix_data();
    void savesByTheSuffix();
    void odtKeepsIndicFormatsAndTables();
    void docxKeepsTablesAndPictures();
    void textStartsWithTheByteOrderMark_data();
    void textStartsWithTheByteOrderMark();
    void failedSaveKeepsTheOldFileAndTheChanges_data();
    void failedSaveKeepsTheOldFileAndTheChanges();
    void pastedCharactersOpenAgain_data();
    void pastedCharactersOpenAgain();
    void openDocumentThatWouldNotOpenIsNotWritten();
    void largeSaveWritesWhatTheWriterWrites_data();
    void largeSaveWritesWhatTheWriterWrites();
    void documentChangedOrClosedWhileRead_data();
    void documentChangedOrClosedWhileRead();
    void saveAsAddsHtmlToANameWithoutSuffix_data();
    void saveAsAddsHtmlToANameWithoutSuffix();
    void builtInPagesAreNeverSaved();
    void maybeSaveAsksAndSaves_data();
    void maybeSaveAsksAndSaves();
    void untitledIsNeverAFileSavedBefore();
    void defaultSaveName();
    void loadsPlainText_data();
    void loadsPlainText();
    void userInputWaitsUntilTheTextIsIn();
    void editorClosedDuringALoad();

private:
    // Replaced in init before every row; the reset destroys the previous QTemporaryDir, which
    // removes its folder with whatever the row left there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Non-Latin text used in every format so that each writer must carry characters outside Latin-1;
// results are compared as whole strings after reading back.
const QString kannada = QStringLiteral(u"\u0C95\u0CA8\u0CCD\u0CA8\u0CA1");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // Gives the marker "<missing>" instead of an empty array when the file cannot be opened, so an
    // absent file is told apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct ReadBack
{
    // A failed open leaves the type unknown and the other fields empty, so an empty error alone
    // does not prove a read; callers also compare the type or the text.
    int type = FormatReader::UnknownType;
    QByteArray encoding;
    QString text;
    QString error;
};

// What the format library makes of a saved file.
ReadBack readBack(const QString &path, const QString &type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The format name is passed as given, like the suffix the editor saves by. The reader writes
    // into a fresh document, and its detected type, encoding and error text are taken only after
    // readData returns.
    const std::unique_ptr<FormatReader> reader(FormatManager::createReader(&file, type));
    QTextDocument document;
    // readData fills the document through this cursor, so it must be set before reading.
    reader->cursor = QTextCursor(&document);
    reader->readData(&file);
    return {reader->type(), reader->encoding, document.toPlainText(), reader->errorText};
}

// What the format library reads of an OpenDocument package, as markup.
QString readBackHtml(const QByteArray &package)
{
    QBuffer buffer;
    buffer.setData(package);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<FormatReader> reader(FormatManager::createReader(&buffer, QStringLiteral("odt")));
    QTextDocument document;
    reader->cursor = QTextCursor(&document);
    reader->readData(&buffer);
    // On a reader error the error text is returned in place of markup, so comparing two packages
    // also fails, with the reason shown, when only one of them reads.
    return reader->errorText.isEmpty() ? document.toHtml() : reader->errorText;
}

// utils is declared before editor, so it is built first and destroyed last, outliving the editor
// that is given its address.
struct Editor
{
    Editor() : editor(&utils, 0, 0) {}

    // Paragraphs enough for a save to read them in many slices, with every
    // paragraph property and run property the office writers write.
    void fillLarge(int paragraphs)
    {
        QTextCursor cursor(editor.document());
        // One edit block groups the thousands of inserts into a single undo step and keeps
        // building 6000 or 20000 paragraphs quick.
        cursor.beginEditBlock();
        for (int i = 0; i < paragraphs; ++i) {
            // The document starts with one empty block, which the first paragraph uses; only the
            // later ones need a new block.
            if (i > 0)
                cursor.insertBlock();
            // The moduli differ so the paragraphs mix properties: i = 0 is centred, right-to-left,
            // italic, underlined, struck out and superscript; i = 1 is right-aligned, indent 1 and
            // bold; i = 2 is left-aligned, indent 2 and plain.
            QTextBlockFormat block;
            block.setAlignment(i % 4 == 0 ? Qt::AlignHCenter : i % 4 == 1 ? Qt::AlignRight : Qt::AlignLeft);
            block.setIndent(i % 3);
            if (i % 7 == 0)
                block.setLayoutDirection(Qt::RightToLeft);
            cursor.setBlockFormat(block);
            QTextCharFormat run;
            run.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
            run.setFontItalic(i % 3 == 0);
            run.setFontUnderline(i % 5 == 0);
            run.setFontStrikeOut(i % 11 == 0);
            run.setVerticalAlignment(i % 13 == 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
            // The backslash, braces and tab are characters RTF must escape, so the large saves
            // also compare how escaping comes out.
            cursor.insertText(kannada + QStringLiteral(" \\{x}\t"), run);
            // The empty format ends the formatted run, so each paragraph has a formatted run
            // followed by an unformatted one.
            cursor.insertText(QStringLiteral("line %1").arg(i), QTextCharFormat());
        }
        cursor.endEditBlock();
    }

    // A Kannada paragraph with a bold word, and a second paragraph.
    void fill()
    {
        QTextCursor cursor(editor.document());
        cursor.insertText(kannada + QLatin1Char(' '));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("bold"), bold);
        cursor.insertBlock();
        // The plain text the tests expect ends in "bold\nline two", which is this paragraph break
        // and run.
        cursor.insertText(QStringLiteral("line two"), QTextCharFormat());
    }

    Utils utils;
    UnicodeKaEditor editor;
};

// The files of a folder, hidden ones (a save's temporary file) included.
QStringList filesIn(const QString &folder)
{
    // QDir sorts by name by default and NoDotAndDotDot drops the . and .. entries, so the result
    // compares directly with a list of expected names.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A package's entries in their order, or the file as one part: the zip
// headers carry the time of the write.
QVector<QPair<QString, QByteArray>> partsOf(const QByteArray &file)
{
    // Anything not starting with the zip signature is one unnamed part, so RTF, HTML and text
    // files are compared whole.
    if (!file.startsWith("PK"))
        return {{QString(), file}};
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    ZipPackage package;
    // A file that looks like a package but does not open stays whole under a marker name, which
    // then shows in the failure.
    if (!package.open(&buffer))
        return {{QStringLiteral("(no package)"), file}};
    QVector<QPair<QString, QByteArray>> parts;
    // Entries keep the order of entryNames, so comparisons require the same names in the same
    // order; only contents are compared, never the headers with their times.
    for (const QString &name : package.entryNames())
        parts.append({name, package.entry(name)});
    return parts;
}

// Answers a file dialog with a path typed into its name field, as a user
// would.
void chooseFile(QFileDialog *dialog, const QString &path)
{
    dialog->setDirectory(QFileInfo(path).path());
    // The name field is found by its object name; a QVERIFY failure returns from this helper only,
    // so the dialog is then left unaccepted.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QFileInfo(path).fileName());
    // accept is virtual, so called through the QDialog pointer it still runs QFileDialog's own
    // accept, which takes the typed name.
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

void TestUnicodeKaEditorFiles::init()
{
    // Called before every row, so no row sees files left by another.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestUnicodeKaEditorFiles::savesByTheSuffix_data()
{
    // name is the file to save, readAs the format name handed to the reader, type the format the
    // reader must detect, start the file's first bytes and contains bytes that must occur
    // somewhere in it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("contains");

    // pk is the zip signature that every package file starts with; odfMime is the media type an
    // OpenDocument package carries.
    const QByteArray pk("PK\x03\x04");
    const QByteArray odfMime("application/vnd.oasis.opendocument.text");
    const QByteArray bom("\xEF\xBB\xBF");
    // The suffix picks the format whatever its case: ODT and Odf are both written as OpenDocument
    // packages.
    QTest::newRow("notes.ODT") << "notes.ODT" << "odt" << int(FormatReader::OdtType) << pk << odfMime;
    QTest::newRow("notes.Odf") << "notes.Odf" << "odt" << int(FormatReader::OdtType) << pk << odfMime;
    // NUDI is saved as RTF, with the ansicpg1252 code page in its header like an .rtf file.
    QTest::newRow("letter.NUDI") << "letter.NUDI" << "rtf" << int(FormatReader::RtfType)
                                 << QByteArray("{\\rtf1") << QByteArray("\\ansicpg1252");
    QTest::newRow("letter.rtf") << "letter.rtf" << "rtf" << int(FormatReader::RtfType)
                                << QByteArray("{\\rtf1") << QByteArray("\\ansicpg1252");
    QTest::newRow("a.DOCX") << "a.DOCX" << "docx" << int(FormatReader::DocxType) << pk
                            << QByteArray("word/document.xml");
    // Templates and macro-enabled documents stay packages, never text.
    for (const char *name : {"macros.docm", "letter.DOTX", "form.dotm"}) {
        // The read format is the lower-cased text after the first dot, so "letter.DOTX" gives
        // "dotx" and "form.dotm" gives "dotm".
        QTest::newRow(name) << name << QString::fromLatin1(name).section(QLatin1Char('.'), 1).toLower()
                            << int(FormatReader::DocxType) << pk << QByteArray("word/document.xml");
    }
    // HTML and text both begin with the byte order mark; the text rows look for fill's plain text
    // with no markup.
    QTest::newRow("page.HTM") << "page.HTM" << "htm" << int(FormatReader::HtmlType) << bom
                              << QByteArray("<!DOCTYPE HTML");
    QTest::newRow("page.html") << "page.html" << "html" << int(FormatReader::HtmlType) << bom
                               << QByteArray("<!DOCTYPE HTML");
    QTest::newRow("a.txt") << "a.txt" << "txt" << int(FormatReader::TxtType) << bom
                           << QByteArray("bold\nline two");
    QTest::newRow("a.csv") << "a.csv" << "txt" << int(FormatReader::TxtType) << bom
                           << QByteArray("bold\nline two");
    // A name with no suffix is saved as text and read with an empty format name.
    QTest::newRow("no suffix") << "report" << "" << int(FormatReader::TxtType) << bom
                               << QByteArray("bold\nline two");
}

void TestUnicodeKaEditorFiles::savesByTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, readAs);
    QFETCH(int, type);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, contains);

    Editor e;
    e.fill();
    // fill leaves the document modified, so the later check that the save clears the flag means
    // something.
    QVERIFY(e.editor.document()->isModified());
    const QString path = m_dir->filePath(name);
    e.editor.setFileName(path);
    // The spy exists before the save so that the single workingDirChanged it emits, carrying the
    // file's folder, is counted.
    QSignalSpy folder(&e.editor, &UnicodeKaEditor::workingDirChanged);
    ModalAnswerer answerer;

    QVERIFY(e.editor.saveFile());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!e.editor.document()->isModified());
    QCOMPARE(folder.count(), 1);
    QCOMPARE(folder.first().first().toString(), m_dir->path());

    const QByteArray bytes = contentOf(path);
    QVERIFY2(bytes.startsWith(start), bytes.left(16).toHex(' ').constData());
    QVERIFY(bytes.contains(contains));
    // Reading back with the suffix's format checks the detected type and that the plain text
    // survives the round trip, markup and packaging aside.
    const ReadBack back = readBack(path, readAs);
    QCOMPARE(back.error, QString());
    QCOMPARE(back.type, type);
    QCOMPARE(back.text, e.editor.toPlainText());
    // Nothing is left beside the file.
    QCOMPARE(filesIn(m_dir->path()), QStringList{name});
}

void TestUnicodeKaEditorFiles::odtKeepsIndicFormatsAndTables()
{
    Editor e;
    e.fill();
    QTextCursor cursor(e.editor.document());
    cursor.movePosition(QTextCursor::End);
    // The table follows fill's two paragraphs; cell (0,1) gets an italic 15-point paragraph and a
    // bold one, and cell (1,0) a plain x, so the read-back can find each by position.
    QTextTable *table = cursor.insertTable(2, 2);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setFontPointSize(15);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor = table->cellAt(0, 1).firstCursorPosition();
    cursor.insertText(kannada, italic);
    cursor.insertBlock();
    cursor.insertText(kannada, bold);
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("x"));
    const QString path = m_dir->filePath(QStringLiteral("tables.odt"));
    e.editor.setFileName(path);
    ModalAnswerer answerer;
    QVERIFY(e.editor.saveFile());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));

    // Other office programs take the weight, style and size of Indic text
    // from the complex-script twins.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    ZipPackage package;
    QVERIFY(package.open(&file));
    // content.xml carries the run styles as text-properties elements; for each, the complex-script
    // style: attribute must equal the fo: one.
    QXmlStreamReader xml(package.entry(QStringLiteral("content.xml")));
    QStringList twins;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text-properties"))
            continue;
        // An attribute absent on both sides compares as two empty strings and passes; only
        // non-empty western values are collected.
        for (const char *property : {"font-weight", "font-style", "font-size"}) {
            const QString western = xml.attributes().value(QLatin1String("fo:") + property).toString();
            QCOMPARE(xml.attributes().value(QLatin1String("style:") + property + QLatin1String("-complex")).toString(),
                     western);
            if (!western.isEmpty())
                twins << property + (':' + western);
        }
    }
    QVERIFY(!xml.hasError());
    // Runs sharing a value give duplicates, so the list is reduced and sorted before comparing
    // with the three values set in the document.
    twins.removeDuplicates();
    twins.sort();
    QCOMPARE(twins, QStringList({"font-size:15pt", "font-style:italic", "font-weight:bold"}));

    // Opened again, the table has its shape, and its cells their paragraphs
    // with their formats.
    file.seek(0);
    const std::unique_ptr<FormatReader> reader(FormatManager::createReader(&file, QStringLiteral("odt")));
    QTextDocument document;
    reader->cursor = QTextCursor(&document);
    reader->readData(&file);
    QCOMPARE(reader->errorText, QString());
    QCOMPARE(document.toPlainText(), e.editor.toPlainText());
    // The table must be the only child frame of the root, so no other frame was added on reading.
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    QCOMPARE(frames.size(), 1);
    auto *back = qobject_cast<QTextTable *>(frames.first());
    QVERIFY(back);
    QCOMPARE(back->rows(), 2);
    QCOMPARE(back->columns(), 2);
    const QTextTableCell cell = back->cellAt(0, 1);
    const QTextBlock first = document.findBlock(cell.firstPosition());
    QCOMPARE(first.text(), kannada);
    QVERIFY(first.begin().fragment().charFormat().fontItalic());
    QCOMPARE(first.next().text(), kannada);
    QCOMPARE(first.next().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    // The bold paragraph must close the cell: its block end, position plus length, is one past the
    // cell's last position, so the cell holds exactly these two paragraphs.
    QCOMPARE(first.next().position() + first.next().length(), cell.lastPosition() + 1);
    QCOMPARE(document.findBlock(back->cellAt(1, 0).firstPosition()).text(), QStringLiteral("x"));
}

// Amid paragraphs enough for the save to read them in many slices on the
// window's thread and pack them on the job's: tables with spans and a
// nested one, pictures held as an image (as Insert Picture holds them) and
// as a pixmap (as the pictures of HTML are held), in the text and in a
// cell. The file is what the writer makes of the document, and opens again
// with all of them.
void TestUnicodeKaEditorFiles::docxKeepsTablesAndPictures()
{
    Editor e;
    e.fillLarge(6000);
    QTextDocument *doc = e.editor.document();
    // The same kind of picture is held once as a QImage and once as a QPixmap; the image formats
    // below name the resources by the URLs used here.
    doc->addResource(QTextDocument::ImageResource, QUrl("image.png"), DocumentPictures::testPicture(QSize(20, 8), 1));
    doc->addResource(QTextDocument::ImageResource, QUrl("pixmap.png"),
                     QPixmap::fromImage(DocumentPictures::testPicture(QSize(5, 7), 2)));
    QTextImageFormat image;
    image.setName(QStringLiteral("image.png"));
    QTextImageFormat pixmap;
    pixmap.setName(QStringLiteral("pixmap.png"));
    // Only the pixmap's format has a width, 15 for a picture 5 pixels wide.
    pixmap.setWidth(15);

    // Block 3000 sits mid-document, so the pictures and tables land between thousands of
    // paragraphs on either side.
    QTextCursor cursor(doc->findBlockByNumber(3000));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertImage(pixmap);
    cursor.insertBlock();
    QTextTable *table = cursor.insertTable(3, 3);
    for (int row = 0; row < 3; ++row) {
        // Each cell gets the text plus its index row * 3 + column, so cell (1,2) holds kannada
        // followed by 5.
        for (int column = 0; column < 3; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(kannada + QString::number(row * 3 + column));
    }
    // mergeCells(0, 1, 2, 2) joins rows 0 to 1 and columns 1 to 2 into one cell at (0,1) spanning
    // two by two.
    table->mergeCells(0, 1, 2, 2);
    table->cellAt(2, 0).lastCursorPosition().insertImage(image);
    QTextCursor inCell = table->cellAt(2, 2).lastCursorPosition();
    inCell.insertBlock();
    // A two-row, one-column table nested in a new paragraph of cell (2,2), with the pixmap in its
    // lower cell, so the pixmap's name is used twice.
    inCell.insertTable(2, 1)->cellAt(1, 0).firstCursorPosition().insertImage(pixmap);
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    DocxWriter writer;
    // The expected package is made by DocxWriter in one go from the document as it stands before
    // the editor's save.
    QVERIFY(writer.write(&expected, doc));

    const QString path = m_dir->filePath(QStringLiteral("tables.docx"));
    e.editor.setFileName(path);
    ModalAnswerer answerer;
    QVERIFY(e.editor.saveFile());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!doc->isModified());
    const QVector<QPair<QString, QByteArray>> saved = partsOf(contentOf(path));
    // The entry image2.png is checked on its own first, so a picture that differs fails here
    // before the whole-package comparison.
    QVERIFY(saved.contains({QStringLiteral("word/media/image2.png"), OfficeTest::entry(expected.data(), "word/media/image2.png")}));
    // Every entry must match in name, order and content; partsOf leaves out the zip headers whose
    // times differ.
    QCOMPARE(saved, partsOf(expected.data()));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<FormatReader> reader(FormatManager::createReader(&file, QStringLiteral("docx")));
    QTextDocument document;
    reader->cursor = QTextCursor(&document);
    reader->readData(&file);
    QCOMPARE(reader->errorText, QString());
    QCOMPARE(OfficeTest::tableShapes(&document), OfficeTest::tableShapes(doc));
    QCOMPARE(OfficeTest::blockTexts(document), OfficeTest::blockTexts(*doc));
    const QStringList pictures = DocumentPictures::picturesOf(&document);
    // Three pictures: the pixmap in the text, the image in cell (2,0) and the pixmap in the nested
    // table.
    QCOMPARE(pictures.size(), 3);
    QCOMPARE(pictures, DocumentPictures::picturesOf(doc));
}

// The codec follows the codec table of the encoding index: where the
// Encoding menu says UTF-32 (4) and UTF-32BE (5), the file is UTF-16LE and
// UTF-32 in the machine's byte order.
void TestUnicodeKaEditorFiles::textStartsWithTheByteOrderMark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("bytes");

    // For a.TXT the whole file must match: the mark and then the single character given by
    // setPlainText, with no line end after it.
    QTest::newRow("0, hidden ANSI, is UTF-8") << "a.TXT" << 0 << QByteArray::fromHex("EFBBBF E0B295");
    QTest::newRow("1 UTF-8") << "a.TXT" << 1 << QByteArray::fromHex("EFBBBF E0B295");
    QTest::newRow("2 UTF-16") << "a.TXT" << 2 << QByteArray::fromHex("FFFE 950C");
    QTest::newRow("3 UTF-16BE") << "a.TXT" << 3 << QByteArray::fromHex("FEFF 0C95");
    QTest::newRow("4 UTF-16LE") << "a.TXT" << 4 << QByteArray::fromHex("FFFE 950C");
    QTest::newRow("5 UTF-32") << "a.TXT" << 5 << QByteArray::fromHex("FFFE0000 950C0000");
    QTest::newRow("7 UTF-32BE") << "a.TXT" << 7 << QByteArray::fromHex("0000FEFF 00000C95");
    QTest::newRow("8 UTF-32LE") << "a.TXT" << 8 << QByteArray::fromHex("FFFE0000 950C0000");
    // For HTML only the mark and the first character are checked, since the rest is markup.
    QTest::newRow("HTML in UTF-16BE") << "a.html" << 3 << QByteArray::fromHex("FEFF 003C");
}

void TestUnicodeKaEditorFiles::textStartsWithTheByteOrderMark()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QByteArray, bytes);

    Editor e;
    e.editor.setPlainText(QStringLiteral(u"\u0C95"));
    // The encoding index is set before the file name and the save, which takes its codec from it.
    e.editor.setTextEncodingIndex(index);
    const QString path = m_dir->filePath(name);
    e.editor.setFileName(path);
    QVERIFY(e.editor.saveFile());
    const QByteArray saved = contentOf(path);
    // Only names ending in the upper-case .TXT are compared whole; the HTML row falls to the
    // prefix check.
    if (name.endsWith(QLatin1String(".TXT")))
        QCOMPARE(saved.toHex(' '), bytes.toHex(' '));
    else
        QVERIFY2(saved.startsWith(bytes), saved.left(8).toHex(' ').constData());
}

// A save that fails, before or after the file could be opened, says so,
// leaves the file that was there whole and nothing else behind, and keeps
// the document modified. A file that cannot even be started is named with
// the cause.
void TestUnicodeKaEditorFiles::failedSaveKeepsTheOldFileAndTheChanges_data()
{
    // where is the path under the temporary folder, name the file that may be left in its folder,
    // sizeLimit a file-size limit in bytes (0 for none), opens whether the file opens before the
    // write fails, and cause the system's text for why it could not.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("cause");

    // Each of these four fails when the file is opened, and the message must name the system's
    // text for the cause.
    QTest::newRow("missing folder") << "missing/a.txt" << "a.txt" << qint64(0) << false
                                    << "No such file or directory";
    QTest::newRow("under a regular file") << "file/a.txt" << "a.txt" << qint64(0) << false << "Not a directory";
    QTest::newRow("read-only folder") << "readonly/a.txt" << "a.txt" << qint64(0) << false << "Permission denied";
    // taken/a.txt is itself created as a folder, so opening it as a file fails.
    QTest::newRow("a folder by that name") << "taken/a.txt" << "a.txt" << qint64(0) << false
                                           << "Filename refers to a directory";
    // With a 1024-byte limit the file opens but the write runs past the limit; the cause is left
    // empty here and checked below through qt_error_string(EFBIG).
    for (const char *name : {"a.txt", "a.html", "a.rtf", "a.docx", "a.odt"})
        QTest::addRow("file-size limit, %s", name) << QStringLiteral("full/%1").arg(QLatin1String(name))
                                                   << QString::fromLatin1(name) << qint64(1024) << true << QString();
}

void TestUnicodeKaEditorFiles::failedSaveKeepsTheOldFileAndTheChanges()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(qint64, sizeLimit);
    QFETCH(bool, opens);
    QFETCH(QString, cause);

    QDir root(m_dir->path());
    const QString folder = QFileInfo(m_dir->filePath(where)).path();
    const QByteArray old("the old file");
    // Each row builds its obstacle first: an empty regular file called file, a folder without
    // write permission, a folder where the file should be, or a folder holding the old file.
    if (where.startsWith(QLatin1String("file/"))) {
        QFile file(m_dir->filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (where.startsWith(QLatin1String("readonly/"))) {
        // Root ignores permission bits, so for root the read-only folder would take the file.
        if (geteuid() == 0)
            QSKIP("folder permissions do not hold for root");
        QVERIFY(root.mkdir(QStringLiteral("readonly")));
        // Read and search but no write for the owner, so no file can be created in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    } else if (where.startsWith(QLatin1String("taken/"))) {
        QVERIFY(root.mkpath(where));
    } else if (where.startsWith(QLatin1String("full/"))) {
        QVERIFY(root.mkdir(QStringLiteral("full")));
        QFile file(m_dir->filePath(where));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    Editor e;
    // Far more than the size limit in every format.
    for (int i = 0; i < 300; ++i)
        e.fill();
    e.editor.setFileName(m_dir->filePath(where));
    ModalAnswerer answerer;
    // Rows that open pass an empty text instead, and their message is checked below for its
    // opening words.
    const QString notOpenedText = QStringLiteral("Couldn't save the file!!\n\nThe file %1 cannot be written: %2")
                                          .arg(QDir::toNativeSeparators(m_dir->filePath(where)), cause);
    answerer.expectMessageBox(QStringLiteral("Save...") + Utils::displayName(), opens ? QString() : notOpenedText,
                              QMessageBox::Ok);
    bool saved;
    {
        // The limit object is destroyed at the end of this block, right after the save and before
        // anything is read back.
        std::unique_ptr<FileSizeLimit> limit(sizeLimit ? new FileSizeLimit(sizeLimit) : nullptr);
        saved = e.editor.saveFile();
    }
    // Write permission is given back before any check can return early, so QTemporaryDir can still
    // remove the read-only folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join(QLatin1Char(';'))));
    if (opens)
        QVERIFY2(answerer.seen().value(0).contains(QLatin1String("Couldn't save the file!!")),
                 qPrintable(answerer.seen().value(0)));
    // The message names the cause as the system gives it.
    if (sizeLimit)
        QVERIFY2(answerer.seen().value(0).contains(qt_error_string(EFBIG)), qPrintable(answerer.seen().value(0)));
    QVERIFY(e.editor.document()->isModified());
    // A failed save keeps the editor's file name, so the next save tries the same path.
    QCOMPARE(e.editor.fileName(), m_dir->filePath(where));
    // The contents are checked only where the folder exists: nothing for the rows that fail to
    // open, and for the size-limit rows the old file alone with its old bytes.
    if (QFileInfo(folder).isDir()) {
        QCOMPARE(filesIn(folder), opens ? QStringList{name} : QStringList());
        if (opens)
            QCOMPARE(contentOf(m_dir->filePath(where)), old);
    }
}

// What XML cannot carry (a lone surrogate, U+FFFF, control characters),
// pasted as HTML or as text, is U+FFFD in the document, and the file every
// format makes of it opens again with the text.
void TestUnicodeKaEditorFiles::pastedCharactersOpenAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("html");

    // Ten rows: each format, with the characters pasted once as HTML and once as text.
    for (const char *name : {"a.txt", "a.html", "a.rtf", "a.docx", "a.odt"}) {
        QTest::addRow("HTML into %s", name) << QString::fromLatin1(name) << true;
        QTest::addRow("text into %s", name) << QString::fromLatin1(name) << false;
    }
}

void TestUnicodeKaEditorFiles::pastedCharactersOpenAgain()
{
    QFETCH(QString, name);
    QFETCH(bool, html);

    // Paster only brings the inherited constructor and insertFromMimeData into reach, so the test
    // can paste without a clipboard.
    struct Paster : UnicodeKaEditor
    {
        using UnicodeKaEditor::UnicodeKaEditor;
        using UnicodeKaEditor::insertFromMimeData;
    };
    Utils utils;
    Paster editor(&utils, 0, 0);
    QMimeData data;
    if (html)
        data.setHtml(QStringLiteral("<p>before &#xD800; after&#xFFFF;&#x1B;</p>"));
    else
        data.setText(QStringLiteral(u"before ") + QChar(0xD800) + QStringLiteral(u" after\uFFFF\u001B"));
    editor.insertFromMimeData(&data);
    // Each of the three becomes one U+FFFD in place, and the text around them is unchanged.
    const QString text = QStringLiteral(u"before \uFFFD after\uFFFD\uFFFD");
    QCOMPARE(editor.toPlainText(), text);

    const QString path = m_dir->filePath(name);
    editor.setFileName(path);
    ModalAnswerer answerer;
    QVERIFY(editor.saveFile());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    const ReadBack back = readBack(path, QFileInfo(path).suffix());
    QCOMPARE(back.error, QString());
    // trimmed drops whitespace a format adds at the ends, such as a final line feed; the inner
    // text must match exactly.
    QCOMPARE(back.text.trimmed(), text);
}

// A document that holds what XML cannot carry (as no reader or paste lets
// in) is not saved as OpenDocument, whose reader would refuse the file.
void TestUnicodeKaEditorFiles::openDocumentThatWouldNotOpenIsNotWritten()
{
    Editor e;
    // The lone surrogate goes in through a cursor, not the paste path, which would replace it.
    QTextCursor(e.editor.document()).insertText(QStringLiteral("before ") + QChar(0xD800) + QStringLiteral(" after"));
    const QString path = m_dir->filePath(QStringLiteral("a.odt"));
    e.editor.setFileName(path);
    ModalAnswerer answerer;
    // The title is required and the text left open; the reason is checked below.
    answerer.expectMessageBox(QStringLiteral("Save...") + Utils::displayName(), QString(), QMessageBox::Ok);
    QVERIFY(!e.editor.saveFile());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(0).contains(QLatin1String("would not open again")), qPrintable(answerer.seen().value(0)));
    QVERIFY(e.editor.document()->isModified());
    // The folder stays empty: neither the file nor any temporary file was created.
    QCOMPARE(filesIn(m_dir->path()), QStringList());
}

// Read a slice at a time, a large document's file is byte for byte what
// the format's writer makes of it in one go.
void TestUnicodeKaEditorFiles::largeSaveWritesWhatTheWriterWrites_data()
{
    QTest::addColumn<QString>("name");
    // letter.nudi and form.dotm check that the suffixes saved as RTF and as a Word package also
    // match their writers.
    for (const char *name : {"letter.rtf", "letter.nudi", "a.docx", "form.dotm", "page.html", "a.odt"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestUnicodeKaEditorFiles::largeSaveWritesWhatTheWriterWrites()
{
    QFETCH(QString, name);
    Editor e;
    e.fillLarge(6000);
    QTextDocument *doc = e.editor.document();
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    const QString suffix = QFileInfo(name).suffix();
    // The expected file comes from the writer the suffix maps to: RTF with the CP1252 code page,
    // HTML text in the editor's codec, Qt's ODF writer followed by OdtPackageMender, and otherwise
    // DocxWriter.
    if (suffix == QLatin1String("rtf") || suffix == QLatin1String("nudi")) {
        QVERIFY(RtfWriter("CP1252").write(&expected, doc));
    } else if (suffix == QLatin1String("html")) {
        // An empty encoding makes toHtml leave out the charset meta information.
        QVERIFY(TxtWriter(Utils::codecName(e.editor.textEncodingIndex())).writeText(&expected, doc->toHtml(QByteArray())));
    } else if (suffix == QLatin1String("odt")) {
        QTextDocumentWriter writer(&expected, "odf");
        QVERIFY(writer.write(doc));
        // The mended package, not Qt's raw output, is what the save must equal.
        expected.setData(OdtPackageMender(doc).mended(expected.data()));
    } else {
        DocxWriter writer;
        // The writer is told the suffix, so form.dotm is compared with a package made for that
        // suffix.
        writer.setFileSuffix(suffix);
        QVERIFY(writer.write(&expected, doc));
    }

    const QString path = m_dir->filePath(name);
    e.editor.setFileName(path);
    ModalAnswerer answerer;
    QVERIFY(e.editor.saveFile());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!doc->isModified());
    const QVector<QPair<QString, QByteArray>> saved = partsOf(contentOf(path));
    const QVector<QPair<QString, QByteArray>> written = partsOf(expected.data());
    // The entry count must match, then every name in order and, except for the ODT XML parts,
    // every byte.
    QCOMPARE(saved.size(), written.size());
    for (int i = 0; i < saved.size(); ++i) {
        QCOMPARE(saved.at(i).first, written.at(i).first);
        // Qt names OpenDocument styles by the order in which the formats
        // were first used, which a copy of the document need not share:
        // its document reads back the same.
        if (suffix == QLatin1String("odt") && saved.at(i).first.endsWith(QLatin1String(".xml")))
            continue;
        QVERIFY2(saved.at(i).second == written.at(i).second, qPrintable(saved.at(i).first));
    }
    // The ODT XML parts skipped above are compared by reading both packages back as markup.
    if (suffix == QLatin1String("odt"))
        QCOMPARE(readBackHtml(contentOf(path)), readBackHtml(expected.data()));
}

// The window answers while a large document is read for a save: what
// changes the document meanwhile (a program's input, not the user's, which
// waits) or closes it stops the save; the old file stays as it was.
void TestUnicodeKaEditorFiles::documentChangedOrClosedWhileRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("close");
    // Ten rows: each format, once changed and once closed during the save.
    for (const char *name : {"a.rtf", "a.docx", "a.txt", "a.html", "a.odt"}) {
        QTest::addRow("%s changed", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s closed", name) << QString::fromLatin1(name) << true;
    }
}

void TestUnicodeKaEditorFiles::documentChangedOrClosedWhileRead()
{
    QFETCH(QString, name);
    QFETCH(bool, close);
    const QString path = m_dir->filePath(name);
    const QByteArray old("the old file");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An old file sits at the path so the check at the end can show it survived.
        file.write(old);
    }
    auto *e = new Editor;
    // 20000 paragraphs keep the save reading long enough for the zero-delay timer to fire while it
    // runs.
    e->fillLarge(20000);
    e->editor.setFileName(path);
    // The guarded pointer turns null if the document is destroyed along with the editor.
    const QPointer<QTextDocument> doc = e->editor.document();
    // The timer fires from the event loop the save lets run: it either deletes the whole Editor or
    // inserts text through a cursor, a program's change rather than user input.
    QTimer::singleShot(0, [&] {
        if (close) {
            delete e;
            e = nullptr;
        } else {
            QTextCursor(doc).insertText(QStringLiteral("typed meanwhile"));
        }
    });
    ModalAnswerer answerer;
    // Only the change raises a message; after a close no message may be seen at all.
    if (!close)
        answerer.expectMessageBox(QStringLiteral("Save...") + Utils::displayName(),
                                  QStringLiteral("Couldn't save the file!!\n\n"
                                                 "The document was closed or changed while it was written."),
                                  QMessageBox::Ok);
    // Taken before saveFile so the test can tell afterwards whether the object it called was
    // deleted during the call.
    const QPointer<UnicodeKaEditor> editor(&e->editor);
    QVERIFY(!editor->saveFile());
    // saveFile must return false in both rows, and the guard is null exactly when the timer
    // deleted the editor.
    QCOMPARE(editor.isNull(), close);
    if (close) {
        QVERIFY(answerer.seen().isEmpty());
    } else {
        QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join(QLatin1Char(';'))));
        QVERIFY(doc->isModified());
        // This row's Editor was never deleted by the timer, so it is deleted here.
        delete e;
    }
    QCOMPARE(contentOf(path), old);
    // The folder still holds the old file alone, so neither row left a temporary file behind.
    QCOMPARE(filesIn(m_dir->path()), QStringList{name});
}

void TestUnicodeKaEditorFiles::saveAsAddsHtmlToANameWithoutSuffix_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("contains");

    // A bare name gets .html added and HTML written; a name ending in .txt keeps it and gets the
    // marked text.
    QTest::newRow("report") << "report" << "report.html" << QByteArray("<!DOCTYPE HTML");
    QTest::newRow("report.txt") << "report.txt" << "report.txt" << QByteArray("\xEF\xBB\xBF" "line two");
}

void TestUnicodeKaEditorFiles::saveAsAddsHtmlToANameWithoutSuffix()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QByteArray, contains);

    Editor e;
    e.editor.setPlainText(QStringLiteral("line two"));
    e.editor.setFileName(QStringLiteral("untitled-1"));
    ModalAnswerer answerer;
    const QString path = m_dir->filePath(answer);
    // The dialog titled Save File As is answered by typing the path into its name field.
    answerer.expectDialog<QFileDialog>(QStringLiteral("Save File As"),
                                       [path](QFileDialog *dialog) { chooseFile(dialog, path); });
    QVERIFY(e.editor.saveFileAs());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(e.editor.fileName(), m_dir->filePath(written));
    QVERIFY(contentOf(m_dir->filePath(written)).contains(contains));
    QVERIFY(!e.editor.document()->isModified());
}

void TestUnicodeKaEditorFiles::builtInPagesAreNeverSaved()
{
    Editor e;
    e.editor.setPlainText(QStringLiteral("help"));
    e.editor.document()->setModified(true);
    // A name starting with :/ is a Qt resource path, so saveFileAs returns true with no dialog or
    // message, and the document stays modified.
    e.editor.setFileName(QStringLiteral(":/resources/HelpTopics.html"));
    ModalAnswerer answerer;
    QVERIFY(e.editor.saveFileAs());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(e.editor.document()->isModified());
}

void TestUnicodeKaEditorFiles::maybeSaveAsksAndSaves_data()
{
    // modified is the flag before the call, ask the argument to maybeSave, answer the button
    // pressed (NoButton when no question is expected), result what maybeSave returns and written
    // whether the new text reaches the file.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("written");

    // Unmodified asks nothing and writes nothing; modified without asking saves at once; Yes
    // saves, No discards and still returns true, and Cancel returns false.
    QTest::newRow("not modified") << false << true << int(QMessageBox::NoButton) << true << false;
    QTest::newRow("no question") << true << false << int(QMessageBox::NoButton) << true << true;
    QTest::newRow("yes") << true << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no") << true << true << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << false << false;
}

void TestUnicodeKaEditorFiles::maybeSaveAsksAndSaves()
{
    QFETCH(bool, modified);
    QFETCH(bool, ask);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(bool, written);

    const QString path = m_dir->filePath(QStringLiteral("saved.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // An empty file exists at the path, so the "written" column is told from whether it now holds
    // the new text.
    old.close();
    Editor e;
    e.editor.setFileName(path);
    e.editor.setPlainText(QStringLiteral("new text"));
    e.editor.document()->setModified(modified);
    ModalAnswerer answerer;
    if (answer != QMessageBox::NoButton)
        answerer.expectMessageBox(QStringLiteral("Save file..."), QStringLiteral("Unsaved changes. Do you want to save?"),
                                  QMessageBox::StandardButton(answer));

    QCOMPARE(e.editor.maybeSave(ask), result);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(contentOf(path).contains("new text"), written);
    // Only a save clears the modified flag: the "no" and "cancel" rows leave it set.
    QCOMPARE(e.editor.document()->isModified(), modified && !written);
}

// "untitled-1" found in the current folder is some other file: the editor
// asks for a name instead of writing over it.
void TestUnicodeKaEditorFiles::untitledIsNeverAFileSavedBefore()
{
    TemporaryCurrentDir current;
    QFile other(QDir(current.path()).filePath(QStringLiteral("untitled-1")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();

    Editor e;
    e.editor.setFileName(QStringLiteral("untitled-1"));
    e.editor.setPlainText(QStringLiteral("mine"));
    e.editor.document()->setModified(true);
    ModalAnswerer answerer;
    // Rejecting the dialog makes maybeSave fail, leaving the other file, the name and the modified
    // flag as they were.
    answerer.expectDialog<QFileDialog>(QStringLiteral("Save File..."), [](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(!e.editor.maybeSave(false));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(contentOf(other.fileName()), QByteArray("someone else's"));
    QCOMPARE(e.editor.fileName(), QStringLiteral("untitled-1"));
    QVERIFY(e.editor.document()->isModified());

    const QString path = m_dir->filePath(QStringLiteral("mine"));
    answerer.expectDialog<QFileDialog>(QStringLiteral("Save File..."),
                                       [path](QFileDialog *dialog) { chooseFile(dialog, path); });
    QVERIFY(e.editor.maybeSave(false));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(e.editor.fileName(), path + QLatin1String(".html"));
    QVERIFY(contentOf(path + QLatin1String(".html")).contains("mine"));
}

void TestUnicodeKaEditorFiles::defaultSaveName()
{
    Editor e;
    const QString existing = m_dir->filePath(QStringLiteral("there.txt"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An existing path is offered as its file name alone, without the folder; untitled-1 is
    // offered with .html added.
    QCOMPARE(e.editor.defaultSaveName(existing), QStringLiteral("there.txt"));
    QCOMPARE(e.editor.defaultSaveName(QStringLiteral("untitled-1")), QStringLiteral("untitled-1.html"));
}

void TestUnicodeKaEditorFiles::loadsPlainText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("blocks");

    // Every line feed ends a block and the last block is empty even without a final line feed; CR
    // LF counts as one break, and empty input leaves one empty block.
    QTest::newRow("three lines") << QByteArray("a\nb\nc\n") << QStringList{"a", "b", "c", ""};
    QTest::newRow("no last line feed") << QByteArray("a\r\nb") << QStringList{"a", "b", ""};
    QTest::newRow("empty") << QByteArray() << QStringList{""};
    // The mark makes auto-detection override the UTF-8 codec set on the stream.
    QTest::newRow("UTF-16 with its mark") << QByteArray::fromHex("FFFE 950C 0A00") << QStringList{"\u0C95", ""};
}

void TestUnicodeKaEditorFiles::loadsPlainText()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, blocks);

    Editor e;
    e.editor.setPlainText(QStringLiteral("before"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    e.editor.selectAll();
    // The old text is made bold so that the check below shows the load does not carry that format
    // over.
    e.editor.mergeCurrentCharFormat(bold);
    QTextStream stream(&content);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    e.editor.loadPlainText(stream);

    QStringList got;
    for (QTextBlock block = e.editor.document()->begin(); block.isValid(); block = block.next())
        got << block.text();
    QCOMPARE(got, blocks);
    QVERIFY(!e.editor.document()->isModified());
    // The old text's format is gone with it.
    QTextCursor cursor(e.editor.document());
    // After moving past the first character the cursor reports that character's format; for the
    // empty row the move fails and the block's format is read.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Normal));
}

// A key pressed while a file is read arrives after the text is in, not in
// the middle of it.
void TestUnicodeKaEditorFiles::userInputWaitsUntilTheTextIsIn()
{
    Utils utils;
    UnicodeKaEditor editor(&utils, 9, 0);
    editor.show();
    editor.activateWindow();
    // The window must be active for the posted key to reach the editor.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.setFocus();

    QByteArray content;
    for (int i = 0; i < 50; ++i)
        content += "line\n";
    QTextStream stream(&content);
    QWindow *window = editor.window()->windowHandle();
    // The zero-delay timer posts a real key press and release through the window system interface,
    // as a keyboard would.
    QTimer::singleShot(0, &editor, [window] {
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier,
                                               QStringLiteral("x"));
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier,
                                               QStringLiteral("x"));
    });
    editor.loadPlainText(stream);
    // Straight after the load the text is exactly the file's, with no x inside it.
    QCOMPARE(editor.toPlainText(), QString::fromLatin1(content));
    QVERIFY(!editor.document()->isModified());

    // The key was real, and comes now.
    QTRY_VERIFY(editor.toPlainText().contains(QLatin1Char('x')));
}

void TestUnicodeKaEditorFiles::editorClosedDuringALoad()
{
    Utils utils;
    QPointer<UnicodeKaEditor> editor = new UnicodeKaEditor(&utils, 0, 0);
    QByteArray content("a\nb\nc\n");
    QTextStream stream(&content);
    // The timer deletes the editor during its own loadPlainText call, so the load must stop
    // without using the deleted object, and the QPointer turns null.
    QTimer::singleShot(0, [&editor] { delete editor; });
    editor->loadPlainText(stream);
    QVERIFY(!editor);
}

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
YAVO_TEST_MAIN(TestUnicodeKaEditorFiles)
#include "tst_unicodekaeditorfiles.moc"
