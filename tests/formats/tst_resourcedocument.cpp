#include "pipewatchdog.h"
#include "testimages.h"
#include "testmain.h"

#include "formats/documentlimits.h"
#include "formats/htmlmarkup.h"
#include "formats/resourcedocument.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFormat>
#include <QUrl>

#include <sys/stat.h>

using TestImages::pngDeclaring;
using TestImages::pngOf;

namespace {

enum class Entry { File, Pipe, Sparse, None };

} // namespace

Q_DECLARE_METATYPE(Entry)

// What the HTML of a document names is read within budgets and only from
// regular files; nothing it names blocks, or takes memory beyond them.
class TestResourceDocument : public QObject
{
    Q_OBJECT

private slots:
    void resourcesWithinBudgets_data();
    void resourcesWithinBudgets();
    void importedPiecesShareTheDocumentsBudget();
    void styleSheetsWithinTheirBudget();
};
void TestResourceDocument::resourcesWithinBudgets_data()
{
    QTest::addColumn<int>("type");
    // The name the document uses; a relative name is found beside it.
    QTest::addColumn<QString>("name");
    // What stands at the name, as a file beside the document.
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("bytes");
    // What the image is decoded to: the placeholder is 16 by 16.
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<qint64>("bytesTaken");
    QTest::addColumn<qint64>("pixelsTaken");

    const int image = QTextDocument::ImageResource;
    const int style = QTextDocument::StyleSheetResource;
    const QSize placeholder(16, 16);
    const QByteArray small = pngOf(QSize(3, 2));
    const QByteArray huge = pngDeclaring(QSize(16000, 16000));
    QTest::newRow("image beside") << image << "small.png" << Entry::File << small << QSize(3, 2) << qint64(small.size())
                                  << qint64(6);
    QTest::newRow("image in a data URL") << image << QString("data:image/png;base64," + small.toBase64()) << Entry::None
                                         << QByteArray() << QSize(3, 2) << qint64(small.size()) << qint64(6);
    QTest::newRow("image that is a pipe") << image << "fifo.png" << Entry::Pipe << QByteArray() << placeholder
                                          << qint64(0) << qint64(0);
    QTest::newRow("image /dev/zero") << image << "/dev/zero" << Entry::None << QByteArray() << placeholder << qint64(0)
                                     << qint64(0);
    QTest::newRow("image /dev/urandom") << image << "file:///dev/urandom" << Entry::None << QByteArray() << placeholder
                                        << qint64(0) << qint64(0);
    QTest::newRow("image declaring 16000 x 16000 pixels")
        << image << "huge.png" << Entry::File << huge << placeholder << qint64(huge.size()) << qint64(0);
    QTest::newRow("same in a data URL") << image << QString("data:image/png;base64," + huge.toBase64()) << Entry::None
                                        << QByteArray() << placeholder << qint64(huge.size()) << qint64(0);
    QTest::newRow("image file beyond the byte budget")
        << image << "large.png" << Entry::Sparse << small << placeholder << qint64(0) << qint64(0);
    QTest::newRow("no such image") << image << "missing.png" << Entry::None << QByteArray() << placeholder << qint64(0)
                                   << qint64(0);
    QTest::newRow("style sheet beside") << style << "style.css" << Entry::File << QByteArray("p { color: red }")
                                        << QSize() << qint64(16) << qint64(0);
    QTest::newRow("style sheet /dev/zero") << style << "/dev/zero" << Entry::None << QByteArray() << QSize() << qint64(0)
                                           << qint64(0);
    QTest::newRow("style sheet that is a pipe") << style << "fifo.css" << Entry::Pipe << QByteArray() << QSize()
                                                << qint64(0) << qint64(0);
}

void TestResourceDocument::resourcesWithinBudgets()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, imageSize);
    QFETCH(qint64, bytesTaken);
    QFETCH(qint64, pixelsTaken);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (entry == Entry::Pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (entry == Entry::File || entry == Entry::Sparse) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        if (entry == Entry::Sparse)
            QVERIFY(file.resize(ResourceDocument::MaxResourceBytes + 1));
    }
    ResourceDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(dir.filePath("page.html")).toString());
    const PipeWatchdog watchdog(path, std::chrono::seconds(5));
    const QVariant resource = document.resource(type, QUrl(name));
    QVERIFY2(!watchdog.fired(), "the document waited on a pipe");
    if (type == QTextDocument::ImageResource) {
        // Never null: Qt would try the name again as a file of its own.
        QCOMPARE(resource.userType(), int(QMetaType::QPixmap));
        QCOMPARE(resource.value<QPixmap>().size(), imageSize);
    } else {
        QCOMPARE(resource.toString(), QString::fromUtf8(bytes));
    }
    QCOMPARE(document.bytesTaken(), bytesTaken);
    QCOMPARE(document.pixelsTaken(), pixelsTaken);
    // Kept: the layout asks at every paint, and is not read again.
    QCOMPARE(document.resource(type, QUrl(name)).userType(), resource.userType());
    QCOMPARE(document.bytesTaken(), bytesTaken);
}

// Qt imports HTML's style sheets (linked, or imported by @import) into a
// document of its own: pieces imported for a document ask it, within its
// budgets, and /dev/zero is read by none.
void TestResourceDocument::importedPiecesShareTheDocumentsBudget()
{
    QTemporaryDir dir;
    QFile sheet(dir.filePath("style.css"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("p { color: #00ff00 }");
    sheet.close();
    ResourceDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(dir.filePath("page.html")).toString());
    const QString paragraphs = QStringLiteral("<p>text</p>\n").repeated(5000);
    const HtmlMarkup markup(QStringLiteral("<html><head><link rel=stylesheet href=\"/dev/zero\">"
                                           "<style>@import url(\"/dev/zero\"); @import url(\"style.css\");</style>"
                                           "</head><body>")
                            + paragraphs + QStringLiteral("</body></html>"));
    QTextCursor cursor(&document);
    markup.insert(cursor);
    QCOMPARE(document.blockCount(), 5000);
    QCOMPARE(document.bytesTaken(), qint64(20));
    QCOMPARE(document.lastBlock().charFormat().foreground().color(), QColor(Qt::green));
}

// Qt matches every rule of a style sheet against every element it imports:
// the style sheets the HTML names have a budget as large as those in its
// markup, all of them together, each kept up to its last rule that fits.
void TestResourceDocument::styleSheetsWithinTheirBudget()
{
    const QByteArray rule("p { color: #00ff00 }\n");
    const int fitting = DocumentLimits::MaxStyleSheetSize / rule.size();
    QTemporaryDir dir;
    for (const char *name : {"first.css", "second.css"}) {
        QFile sheet(dir.filePath(name));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(rule.repeated(fitting + 10));
    }
    ResourceDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(dir.filePath("page.html")).toString());
    const int style = QTextDocument::StyleSheetResource;
    QCOMPARE(document.resource(style, QUrl("first.css")).toString(),
             QString::fromLatin1(rule.repeated(fitting).chopped(1)));
    QCOMPARE(document.resource(style, QUrl("second.css")).toString(), QString());
}

YAVO_TEST_MAIN(TestResourceDocument)
#include "tst_resourcedocument.moc"
