#include "formats/documentsnapshot.h"
#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"
#include "formats/odtpackagemender.h"
#include "formats/odtreader.h"

#include "officetestutil.h"
#include "testmain.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QTextDocumentWriter>
#include <QTextList>
#include <QTextTable>
#include <QThread>

#include <functional>
#include <memory>

class TestDocumentSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheDocument_data();
    void writesAsTheDocument();
    void stopsWhenTheDocumentChanges();
};

namespace {

const QString kannada = QStringLiteral(u"\u0C95\u0CA8\u0CCD\u0CA8\u0CA1");

// The editor's kind of document, set up as the editor sets up its own.
std::unique_ptr<ListDocument> editorDocument()
{
    std::unique_ptr<ListDocument> document(new ListDocument);
    document->setDocumentMargin(10);
    QFont font(QStringLiteral("Noto Sans Kannada"));
    font.setPointSize(13);
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(QStringLiteral("QTextDocument { background-color: white; color: black;}"));
    document->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("letter"));
    return document;
}

// Markup repeated, each time after a paragraph that tells which.
QString repeated(const QString &html, int times)
{
    QString all;
    for (int i = 0; i < times; ++i)
        all += QStringLiteral("<p>part %1</p>").arg(i) + html;
    return all;
}

QString longList(int items, const char *tag)
{
    QString html = QStringLiteral("<%1>").arg(QLatin1String(tag));
    for (int i = 0; i < items; ++i)
        html += QStringLiteral("<li>item %1 %2</li>").arg(i).arg(kannada);
    return html + QStringLiteral("</%1>").arg(QLatin1String(tag));
}

QString pngDataUrl(const QColor &colour)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

using Build = std::function<void(QTextDocument *)>;

Build markup(const QString &html)
{
    return [html](QTextDocument *document) {
        QTextCursor cursor(document);
        HtmlMarkup(html).insert(cursor);
    };
}

// One list whose items stand far apart, other paragraphs between them.
void scatteredList(QTextDocument *document)
{
    QTextCursor cursor(document);
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListUpperRoman);
    QTextList *list = nullptr;
    for (int i = 0; i < 2000; ++i) {
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("paragraph %1").arg(i));
        if (i % 97 == 0) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(format);
        }
    }
}

// A table of many rows, in one piece larger than a slice, with a list in
// its cells and paragraphs around it.
void largeTable(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.insertText(QStringLiteral("before"));
    QTextTableFormat format;
    format.setBorder(1);
    format.setCellPadding(2);
    QTextTable *table = cursor.insertTable(400, 3, format);
    table->mergeCells(3, 0, 2, 2);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            cell.insertText(QStringLiteral("%1,%2").arg(row).arg(column));
            if (column == 2) {
                cell.insertBlock();
                cell.createList(QTextListFormat::ListDisc);
                cell.insertText(kannada);
            }
        }
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("after"));
}

// Runs on a thread of its own, as the save's job does, and tells what Qt
// said meanwhile: a document read there must not make objects or pixmaps.
QStringList messagesOnAThread(const std::function<void()> &work)
{
    static QMutex mutex;
    static QStringList *messages = nullptr;
    QStringList said;
    messages = &said;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        QMutexLocker lock(&mutex);
        messages->append(text);
    });
    const std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
    qInstallMessageHandler(previous);
    return said;
}

QByteArray openDocument(const QTextDocument *document)
{
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(document))
        return QByteArray();
    return OdtPackageMender(document).mended(buffer.data());
}

// The images a document shows that it holds as pixmaps, which a thread
// other than the window's cannot use.
QStringList pixmapsIn(const QTextDocument *document)
{
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString name = format.toImageFormat().name();
            if (format.isImageFormat()
                && document->resource(QTextDocument::ImageResource, QUrl(name)).userType() != QMetaType::QImage)
                names << name.left(40);
        }
    }
    return names;
}

QStringList partNames(const QByteArray &package)
{
    QBuffer buffer;
    buffer.setData(package);
    buffer.open(QIODevice::ReadOnly);
    ZipPackage zip;
    return zip.open(&buffer) ? zip.entryNames() : QStringList();
}

// What our reader makes of an OpenDocument package, as markup.
QString readBack(const QByteArray &package)
{
    QTextDocument document;
    const QString error = OfficeTest::read<OdtReader>(package, &document);
    return error.isEmpty() ? document.toHtml() : error;
}

} // namespace

Q_DECLARE_METATYPE(Build)

void TestDocumentSnapshot::writesAsTheDocument_data()
{
    QTest::addColumn<Build>("build");
    const QString nested = QStringLiteral(
            "<ol><li>one</li><li>two<ul><li>two a</li><li>two b<ol type=a><li>deep</li></ol></li></ul></li>"
            "<li>three</li></ol><p>after</p>");
    const QString table = QStringLiteral(
            "<table border=1 cellpadding=3><tr><td colspan=2>wide</td><td>c</td></tr>"
            "<tr><td><p>one</p><p>two</p></td><td><table border=1><tr><td>inner</td></tr></table></td>"
            "<td><ul><li>x</li><li>y</li></ul></td></tr></table>");
    const QString fonts = QStringLiteral(
            "<p><span style=\"font-family:'Noto Serif'; font-size:18pt; color:#aa0000;\">red</span> "
            "<span style=\"background-color:#00ff00; font-weight:700;\">green</span> <i>it</i> <u>u</u> "
            "<s>s</s> <sup>up</sup></p><p align=right dir=rtl style=\"margin-left:30px;\">%1</p>")
                                  .arg(kannada);
    const QString images = QStringLiteral("<p>a<img src=\"%1\" width=12 height=8>b<img src=\"%2\"></p>")
                                   .arg(pngDataUrl(Qt::red), pngDataUrl(Qt::blue));

    QTest::newRow("empty") << Build([](QTextDocument *) {});
    QTest::newRow("empty, a heading's format") << markup(QStringLiteral("<h2 align=center></h2>"));
    QTest::newRow("one paragraph") << markup(QStringLiteral("<p>one</p>"));
    QTest::newRow("first paragraph formatted")
            << markup(QStringLiteral("<h1 align=center style=\"color:#0000ff\">Title</h1>") + repeated(fonts, 300));
    QTest::newRow("long numbered list") << markup(longList(1500, "ol"));
    QTest::newRow("long bullets between paragraphs")
            << markup(QStringLiteral("<p>x</p>") + longList(700, "ul") + QStringLiteral("<p>y</p>") + longList(600, "ol"));
    QTest::newRow("nested lists") << markup(repeated(nested, 200));
    QTest::newRow("list scattered") << Build(scatteredList);
    QTest::newRow("tables") << markup(repeated(table, 150));
    QTest::newRow("starts and ends with a table") << markup(table + repeated(table, 100));
    QTest::newRow("table larger than a slice") << Build(largeTable);
    QTest::newRow("images") << markup(repeated(images, 300));
    QTest::newRow("empty paragraphs") << markup(repeated(QStringLiteral("<p></p><p><br></p><p>  </p>"), 400));
    QTest::newRow("ends with a list") << markup(repeated(fonts, 100) + longList(300, "ol"));
}

// Taken in slices, with turns between them, the snapshot is written on
// another thread as the document itself is written: HTML byte for byte,
// OpenDocument as our reader reads it back.
void TestDocumentSnapshot::writesAsTheDocument()
{
    QFETCH(Build, build);
    const std::unique_ptr<ListDocument> document = editorDocument();
    build(document.get());
    const QString html = document->toHtml(QByteArray());
    const QByteArray odt = openDocument(document.get());

    const ParagraphPacer pacer([](int, int) { return true; });
    QString error;
    const std::unique_ptr<DocumentSnapshot> snapshot(
            DocumentSnapshot::take(document.get(), pacer, DocumentSnapshot::Images::Taken, &error));
    QVERIFY2(snapshot, qPrintable(error));
    QCOMPARE(snapshot->blockCount(), document->blockCount());

    QCOMPARE(pixmapsIn(snapshot.get()), QStringList());
    QString snapshotHtml;
    QByteArray snapshotOdt;
    const QObjectList children = snapshot->children();
    const QStringList said = messagesOnAThread([&] {
        snapshotHtml = snapshot->toHtml(QByteArray());
        snapshotOdt = openDocument(snapshot.get());
    });
    QCOMPARE(said, QStringList());
    QCOMPARE(snapshot->children(), children);
    QCOMPARE(snapshotHtml, html);
    QVERIFY(!snapshotOdt.isEmpty());
    QCOMPARE(readBack(snapshotOdt), readBack(odt));
    // Its images and other parts are the same; the names of its styles
    // follow the order in which the formats were first used.
    const QStringList parts = partNames(odt);
    QCOMPARE(partNames(snapshotOdt), parts);
    for (const QString &part : parts) {
        if (!part.endsWith(QLatin1String(".xml")) || part.contains(QLatin1Char('/')))
            QVERIFY2(OfficeTest::entry(snapshotOdt, part) == OfficeTest::entry(odt, part), qPrintable(part));
    }
    // The document is as it was.
    QCOMPARE(document->toHtml(QByteArray()), html);
}

// A turn in which the document changed stops the copy: the rest would be
// of another version.
void TestDocumentSnapshot::stopsWhenTheDocumentChanges()
{
    // Enough for the pacer to give turns, however fast the copy.
    const std::unique_ptr<ListDocument> document = editorDocument();
    document->setPlainText(QStringLiteral("line\n").repeated(50000));
    const int revision = document->revision();
    const ParagraphPacer pacer([&](int, int) {
        QTextCursor(document.get()).insertText(QStringLiteral("typed"));
        return document->revision() == revision;
    });
    QString error;
    QVERIFY(!DocumentSnapshot::take(document.get(), pacer, DocumentSnapshot::Images::Left, &error));
    QVERIFY(!error.isEmpty());
}

YAVO_TEST_MAIN(TestDocumentSnapshot)
#include "tst_documentsnapshot.moc"
