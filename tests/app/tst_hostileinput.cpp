#include "app/mainwindow.h"
#include "app/tabwidget.h"
#include "core/quickbyteslist.h"
#include "core/sharedsettings.h"
#include "core/textlinefile.h"
#include "core/userdatafolder.h"
#include "editor/unicodekaeditor.h"
#include "formats/documentfile.h"

#include "listwork.h"
#include "modalanswerer.h"
#include "officetestutil.h"
#include "pipewatchdog.h"
#include "tablenesting.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <algorithm>

#include <sys/stat.h>

namespace {

enum class Input {
    Bytes,  // a file of the bytes
    Sparse, // a file of the bytes, then zeros up to the size, taking no room on the disk
    Pipe,   // a named pipe nobody writes into
    Folder,
    ZeroDevice,
    Missing,     // a name nothing stands at
    LinkLoop,    // a symbolic link to itself
    BadName,     // a name the file system's encoding cannot hold
    ProcessMemory, // /proc/self/mem: a regular file of no size that fails to read
};

const QByteArray WordNs = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

QByteArray docx(const QByteArray &body, const OfficeTest::Entries &more = {})
{
    OfficeTest::Entries entries{{QStringLiteral("word/document.xml"),
                                 "<?xml version=\"1.0\"?><w:document " + WordNs + "><w:body>" + body + "</w:body></w:document>"}};
    return OfficeTest::zip(entries + more);
}

// The archive with the compressed size its directory declares for the entry
// forged to 4 GB: the entry cannot be read, and the size is a lie.
QByteArray withForgedSize(QByteArray zip, const QByteArray &entry)
{
    for (int at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        const int nameLength = uchar(zip.at(at + 28)) | uchar(zip.at(at + 29)) << 8;
        if (zip.mid(at + 46, nameLength) == entry)
            zip.replace(at + 20, 4, QByteArray(4, '\xFF'));
    }
    return zip;
}

} // namespace

Q_DECLARE_METATYPE(Input)

// Inputs that must neither crash nor freeze the word processor: each gets a
// message that names what is wrong, soon, and the program goes on.
class tst_HostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void refusedWithAMessage_data();
    void refusedWithAMessage();
    void largeTextOpensWithProgress();
    void hostileContent_data();
    void hostileContent();
    void tallTextForQtOwnLayout();
    void imageThatIsAPipe();
    void fileCutShortWhileRead();
    void hostileHtmlOpensServingEvents_data();
    void hostileHtmlOpensServingEvents();
    void combiningRunsAreCutWhenOpened_data();
    void combiningRunsAreCutWhenOpened();
    void tableSpansFitTheTableWhenOpened_data();
    void tableSpansFitTheTableWhenOpened();
    void longHtmlListOpensInLinearWork();
    void userFilesThatAreNotReadAreTold_data();
    void userFilesThatAreNotReadAreTold();

private:
    QString make(Input input, const QString &name, const QByteArray &bytes, qint64 size);
    void openHostileContent(const QString &name, const QByteArray &bytes, const QString &message, bool read);
    QScopedPointer<TestSandbox> m_sandbox;
    QScopedPointer<MainWindow> m_window;
    TabWidget *tabs() const { return m_window->tabWidget(); }
};

void tst_HostileInput::init()
{
    m_sandbox.reset(new TestSandbox);
    m_window.reset(new MainWindow);
}

void tst_HostileInput::cleanup()
{
    m_window.reset();
    m_sandbox.reset();
}

QString tst_HostileInput::make(Input input, const QString &name, const QByteArray &bytes, qint64 size)
{
    // A name of its own, or one under docs/.
    const QString path = QDir(m_sandbox->root() + QStringLiteral("/docs")).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    switch (input) {
    case Input::Bytes:
    case Input::Sparse: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        if (input == Input::Sparse && !file.resize(size))
            return QString();
        break;
    }
    case Input::Pipe:
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return QString();
        break;
    case Input::Folder:
        if (!QDir().mkpath(path))
            return QString();
        break;
    case Input::ZeroDevice:
        return QStringLiteral("/dev/zero");
    case Input::Missing:
        break;
    case Input::LinkLoop:
        if (!QFile::link(path, path))
            return QString();
        break;
    case Input::BadName:
        return path + QChar(0xD800);
    case Input::ProcessMemory:
        return QStringLiteral("/proc/self/mem");
    }
    return path;
}

void tst_HostileInput::refusedWithAMessage_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    // Whether the file is read before it is refused: it then opens as an
    // untitled tab with what could be shown, and may take longer.
    QTest::addColumn<bool>("read");

    constexpr qint64 MB = 1024 * 1024;
    QTest::newRow("named pipe") << Input::Pipe << "pipe.txt" << QByteArray() << qint64(0) << "It is a pipe, not a file." << false;
    QTest::newRow("/dev/zero") << Input::ZeroDevice << "" << QByteArray() << qint64(0) << "It is a device, not a file." << false;
    QTest::newRow("no such file") << Input::Missing << "missing.txt" << QByteArray() << qint64(0) << "There is no such file." << false;
    QTest::newRow("symbolic link loop") << Input::LinkLoop << "loop.txt" << QByteArray() << qint64(0)
                                        << "too many levels of symbolic links" << false;
    QTest::newRow("name not in the file system's encoding")
        << Input::BadName << "name" << QByteArray() << qint64(0) << "not valid in the file system's encoding" << false;
    QTest::newRow("/proc/self/mem") << Input::ProcessMemory << "" << QByteArray() << qint64(0) << "It could not be read" << false;
    QTest::newRow("folder") << Input::Folder << "folder.docx" << QByteArray() << qint64(0) << "It is a folder, not a file." << false;
    QTest::newRow("10 MB of NUL bytes") << Input::Sparse << "nul.txt" << QByteArray() << 10 * MB
                                        << "It holds binary data, not text." << false;
    QTest::newRow("a program as HTML") << Input::Bytes << "program.html" << QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10)
                                       << qint64(0) << "It holds binary data, not text." << false;
    QTest::newRow("text of 500 MB") << Input::Sparse << "large.txt" << QByteArray("text ") << 500 * MB
                                    << "It is 500.0 MB large; a text file may have at most 64.0 MB." << false;
    // Padding makes the archive large; the part read still may not inflate
    // beyond what its own size allows.
    QTest::newRow("padded zip bomb")
        << Input::Bytes << "bomb.docx"
        << docx(QByteArray("<w:p/>").repeated(600000), {{QStringLiteral("word/media/padding.bin"), OfficeTest::incompressible(4 * MB)}})
        << qint64(0) << "The document is too large to open." << true;
    QTest::newRow("a million nested runs")
        << Input::Bytes << "nested.docx"
        << docx("<w:p>" + QByteArray("<w:r>").repeated(1000000) + QByteArray("</w:r>").repeated(1000000) + "</w:p>")
        << qint64(0) << "The document is nested too deeply." << true;
    // The size budget of a packed document follows what the archive holds,
    // whatever its directory claims.
    QTest::newRow("archive that claims gigabytes")
        << Input::Bytes << "forged.docx"
        << withForgedSize(docx(QByteArray("<w:p/>").repeated(2000000), {{QStringLiteral("_rels/.rels"), "<Relationships/>"}}),
                          "_rels/.rels")
        << qint64(0) << "The document is too large to open." << true;
    // A style may make a paragraph of every line, outside <pre> too.
    QTest::newRow("HTML lines kept by a style")
        << Input::Bytes << "lines.html"
        << "<div style=\"white-space:pre\">" + QByteArray("a\n").repeated(1500000) + "</div>" << qint64(0)
        << "The document is too large to open." << true;
    // End tags in a comment close nothing.
    QTest::newRow("nested runs behind end tags in a comment")
        << Input::Bytes << "hidden.docx"
        << docx("<!--" + QByteArray("</x>").repeated(1000000) + "--><w:p>" + QByteArray("<w:r>").repeated(1000000)
                + QByteArray("</w:r>").repeated(1000000) + "</w:p>")
        << qint64(0) << "The document is nested too deeply." << true;
    QTest::newRow("HTML table of 400,000 cells") << Input::Bytes << "cells.html" << tableOfCellsHtml(1000, 400) << qint64(0)
                                                 << "The document is too large to open." << true;
    QTest::newRow("HTML of paragraph separators")
        << Input::Bytes << "separators.html" << "<p>" + QByteArray("x&#8233;").repeated(600000) << qint64(0)
        << "The document is too large to open." << true;
    // Each line break is a line of the document, as a text's line is.
    QTest::newRow("HTML of a million line breaks in short paragraphs")
        << Input::Bytes << "breaks.html" << ("<p>" + QByteArray("x<br>").repeated(10000)).repeated(100) << qint64(0)
        << "The document is too large to open." << true;
    QTest::newRow("HTML of line separators")
        << Input::Bytes << "separators.html" << "<p>" + QByteArray("x&#8232;").repeated(600000) << qint64(0)
        << "The document is too large to open." << true;
    QTest::newRow("HTML with a NUL far into it") << Input::Bytes << "nul.html"
                                                 << QByteArray("<p>text</p>\n").repeated(10000) + QByteArray("\0<p>more</p>", 12)
                                                 << qint64(0) << "It holds binary data, not text." << true;
    QTest::newRow("one line of 6 MB") << Input::Bytes << "line.txt"
                                      << QStringLiteral("ಕನ್ನಡ ಪಠ್ಯದ ಒಂದೇ ಸಾಲು ").repeated(100000).toUtf8() << qint64(0)
                                      << "It has a paragraph of" << true;
}

void tst_HostileInput::refusedWithAMessage()
{
    QFETCH(Input, input);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    QFETCH(bool, read);

    const QString path = make(input, name, bytes, size);
    QVERIFY(!path.isEmpty());
    m_window->show();
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    tabs()->openFile(path);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    QVERIFY2(answerer.seen().value(0).contains(message), qPrintable(answerer.seen().join('\n')));
    QVERIFY2(answerer.seen().value(0).contains(QDir::toNativeSeparators(path)), qPrintable(answerer.seen().join('\n')));
    // A bound against hangs, far beyond what the refusal takes.
    QVERIFY2(elapsed < (read ? 15000 : 3000), qPrintable(QString::number(elapsed)));
    if (read) {
        // What was read is no copy of the file: a save must not write over it.
        QCOMPARE(tabs()->count(), 1);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-0"));
        QVERIFY(tabs()->editorAtIndex(0)->document()->isEmpty());
    } else {
        QCOMPARE(tabs()->count(), 0);
    }

    // The program goes on.
    QVERIFY(m_window->isVisible());
    const QString after = make(Input::Bytes, QStringLiteral("after.txt"), "after\n", 0);
    tabs()->openFile(after);
    QCOMPARE(tabs()->count(), read ? 2 : 1);
    QCOMPARE(tabs()->editorAtIndex(tabs()->count() - 1)->toPlainText(), QStringLiteral("after\n"));
}

// A text beyond the size the program opens without asking: a "no" opens
// nothing; a "yes" reads it whole, the progress bar showing how far.
void tst_HostileInput::largeTextOpensWithProgress()
{
    const QByteArray line = QByteArray("ಕನ್ನಡ ಪಠ್ಯದ ಒಂದು ಸಾಲು, a line of Kannada text among many others ").repeated(3) + '\n';
    const QString path = make(Input::Bytes, QStringLiteral("large.txt"),
                              line.repeated(int(DocumentFile::LargeTextSize / line.size()) + 1), 0);
    QVERIFY(!path.isEmpty());
    m_window->show();
    {
        ModalAnswerer answerer;
        answerer.expectMessageBox(QString(), QString(), QMessageBox::No);
        tabs()->openFile(path);
        QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
        QVERIFY2(answerer.seen().value(0).contains(QStringLiteral("8.0 MB large")), qPrintable(answerer.seen().value(0)));
        QCOMPARE(tabs()->count(), 0);
    }
    QProgressBar *bar = m_window->statusBar()->findChild<QProgressBar *>();
    QVERIFY(bar);
    QList<int> shown;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (bar->isVisible() && bar->maximum() > 0)
            shown << value;
    });
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Yes);
    tabs()->openFile(path);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(tabs()->editorAtIndex(0)->fileName(), path);
    QCOMPARE(tabs()->editorAtIndex(0)->document()->blockCount(), int(DocumentFile::LargeTextSize / line.size()) + 2);
    QVERIFY2(shown.size() > 10 && std::is_sorted(shown.begin(), shown.end()) && shown.last() > 90,
             qPrintable(QString::number(shown.size())));
    // Afterwards the bar is a busy indicator again, and hidden.
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!bar->isVisible());
}

// Content that costs more than a document may: each is refused or cut with
// a message that says why, or opens; the window is served while the file is
// read; and the program opens a file afterwards.
void tst_HostileInput::hostileContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Empty when the file opens whole.
    QTest::addColumn<QString>("message");
    // Whether the file is read (and events served meanwhile) before the
    // message, or refused before it is read.
    QTest::addColumn<bool>("read");

    const QString lines = QStringLiteral("It has more than 500,000 lines");
    const QString binary = DocumentFile::binaryText();
    QTest::newRow("BRH of 100,000 lines") << "lines.brh" << QByteArray("ka\n").repeated(100000) << QString() << true;
    QTest::newRow("a text of a million lines") << "lines.txt" << QByteArray("\n").repeated(1000000) << lines << true;
    QTest::newRow("BRH of more lines than a text") << "many.brh" << QByteArray("ka\n").repeated(500001) << lines << true;
    QTest::newRow("BRH of one 7 MB line") << "line.brh" << QByteArray("ka").repeated(3500000) << "It has a paragraph of" << true;
    QTest::newRow("BRH with a NUL") << "nul.brh" << QByteArray("ka\n").repeated(100000) + '\0' << binary << false;
    QTest::newRow("RTF of 2 million paragraphs")
        << "many.rtf" << "{\\rtf1 " + QByteArray("x\\par ").repeated(2000000) + "}" << "The document is too large to open." << true;
    QTest::newRow("RTF of escaped line breaks")
        << "breaks.rtf" << "{\\rtf1 " + QByteArray("x\\u8233?").repeated(600000) + "}" << "The document is too large to open." << true;
    QTest::newRow("paragraph separators in a text")
        << "separators.txt" << QStringLiteral("a\u2029").repeated(1200000).toUtf8() << lines << true;
    QTest::newRow("frame marks in a text") << "frames.txt" << QStringLiteral("a\uFDD0b\uFDD1").repeated(300000).toUtf8() << lines << true;
    QTest::newRow("NUL after the first megabyte") << "late.txt" << QByteArray(1024 * 1024, 'a') + '\0' << binary << false;
    // Taller than Qt's layout can place at any width: every paragraph takes
    // a line at least.
    const QString tall = QStringLiteral("It is too tall");
    const auto paragraphsAt = [](int points, int count) {
        return "<body style=\"font-size:" + QByteArray::number(points) + "pt\">" + QByteArray("<p>ಕ").repeated(count);
    };
    QTest::newRow("HTML of 250,000 paragraphs at 72 pt") << "large.html" << paragraphsAt(72, 250000) << tall << true;
    QTest::newRow("HTML of 450,000 paragraphs at 40 pt") << "medium.html" << paragraphsAt(40, 450000) << tall << true;
    QTest::newRow("HTML of 150,000 paragraphs at 36 pt") << "medium.html" << paragraphsAt(36, 150000) << QString() << true;
    QTest::newRow("HTML of paragraphs 1,000 pixels apart")
        << "spaced.html" << "<style>p { margin-top: 1000px }</style>" + QByteArray("<p>x").repeated(30000) << tall << true;
    // Held to ten lines each: Qt's layout of them never ended.
    QTest::newRow("HTML of lines a thousand times their height")
        << "lines.html" << QByteArray("<p style=\"line-height:100000%\">x</p>").repeated(2000) << QString() << true;
    QTest::newRow("HTML of one paragraph too long to show")
        << "long.html" << "<p>first</p><p>" + QByteArray("ab ").repeated(70000) + "</p><p>after</p>"
        << "It has a paragraph longer than the editor shows" << true;
    QTest::newRow("HTML of tall images") << "images.html" << QByteArray("<p><img src=\"missing.png\" height=\"20000\">").repeated(2000)
                                         << tall << true;
}

void tst_HostileInput::hostileContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, read);
    openHostileContent(name, bytes, message, read);
}

// Qt's own layout, which the editors use with a Qt release their own was
// not checked against, places nothing below its page's end: a text of short
// lines that goes past it, though it would open whole in the editors' own
// layout, is cut with the message.
void tst_HostileInput::tallTextForQtOwnLayout()
{
    qputenv("YAVO_QT_PUBLIC_ONLY", "1");
    const auto restore = qScopeGuard([] { qunsetenv("YAVO_QT_PUBLIC_ONLY"); });
    openHostileContent(QStringLiteral("short lines.txt"), QByteArray("ka\n").repeated(450000), QStringLiteral("It is too tall"),
                       true);
}

// An HTML file whose image beside it is a pipe: Qt's own loading would
// open the pipe from the layout and wait for a writer with the window.
void tst_HostileInput::imageThatIsAPipe()
{
    const QString pipe = make(Input::Pipe, QStringLiteral("fifo.png"), QByteArray(), 0);
    const QString path = make(Input::Bytes, QStringLiteral("image.html"), "<p>a</p><p><img src=\"fifo.png\"></p>", 0);
    QVERIFY(!pipe.isEmpty() && !path.isEmpty());
    m_window->show();
    const PipeWatchdog watchdog(pipe, std::chrono::seconds(5));
    tabs()->openFile(path);
    QCOMPARE(tabs()->count(), 1);
    const UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(editor->document()->lastBlock().layout()->lineCount() > 0, 20000);
    QVERIFY2(!watchdog.fired(), "the window waited on the pipe");
    QCOMPARE(editor->document()->begin().text(), QStringLiteral("a"));
}

void tst_HostileInput::openHostileContent(const QString &name, const QByteArray &bytes, const QString &message, bool read)
{
    const QString path = make(Input::Bytes, name, bytes, 0);
    QVERIFY(!path.isEmpty());
    m_window->show();
    int served = 0;
    QTimer ticks;
    ticks.setInterval(0);
    connect(&ticks, &QTimer::timeout, this, [&served] { ++served; });
    ticks.start();
    int servedBeforeMessage = -1;
    ModalAnswerer answerer;
    if (!message.isEmpty()) {
        answerer.expectDialog("QMessageBox", QString(), [&](QWidget *dialog) {
            servedBeforeMessage = served;
            qobject_cast<QMessageBox *>(dialog)->done(QMessageBox::Ok);
        });
    }
    tabs()->openFile(path);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    if (message.isEmpty()) {
        QCOMPARE(tabs()->count(), 1);
        QVERIFY(served > 0);
        const UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
        QVERIFY(!editor->document()->isEmpty());
        // A converted BRH file is no copy of it.
        QCOMPARE(editor->fileName() == path, !name.endsWith(QLatin1String(".brh")));
    } else {
        QVERIFY2(answerer.seen().value(0).contains(message), qPrintable(answerer.seen().join('\n')));
        QCOMPARE(tabs()->count(), read ? 1 : 0);
        if (read)
            QVERIFY2(servedBeforeMessage > 0, "no events were served while the file was read");
    }
    // What is shown is laid out to its end, the window answering meanwhile.
    if (tabs()->count() > 0) {
        const QTextBlock last = tabs()->editorAtIndex(0)->document()->lastBlock();
        QTRY_VERIFY_WITH_TIMEOUT(last.layout()->lineCount() > 0, 60000);
    }
    ticks.stop();

    const QString after = make(Input::Bytes, QStringLiteral("after.txt"), "after\n", 0);
    tabs()->openFile(after);
    QCOMPARE(tabs()->editorAtIndex(tabs()->count() - 1)->toPlainText(), QStringLiteral("after\n"));
}

// Another program cuts the file short while it is read: the user is told,
// and what was read is not taken for the file.
void tst_HostileInput::fileCutShortWhileRead()
{
    const QByteArray text = QByteArray("a line of text\n").repeated(200000);
    const QString path = make(Input::Bytes, QStringLiteral("shrinking.txt"), text, 0);
    QVERIFY(!path.isEmpty());
    m_window->show();
    // Runs at the reader's first turn of the event loop.
    QTimer::singleShot(0, this, [&path, &text] { QVERIFY(QFile::resize(path, text.size() / 2)); });
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    tabs()->openFile(path);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(0).contains(QStringLiteral("changed while it was read")),
             qPrintable(answerer.seen().join('\n')));
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(tabs()->editorAtIndex(0)->fileName(), QStringLiteral("untitled-0"));
    QVERIFY(tabs()->editorAtIndex(0)->toPlainText().size() < text.size());
}

// HTML that Qt would take minutes to import or lay out, or that would
// overflow its stack, opens with its text, in pieces between which the
// program serves its events; tables nested too deeply are flattened.
void tst_HostileInput::hostileHtmlOpensServingEvents_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("paragraphs");
    // Whether the file is long enough to be imported in more than one piece.
    QTest::addColumn<bool>("pieces");

    QTest::newRow("24 tables in one another") << "<html><body>" + nestedTablesHtml(24) + "</body></html>" << 1 << false;
    QTest::newRow("4,000 tables in one another") << nestedTablesHtml(4000) << 1 << true;
    QTest::newRow("200,000 paragraphs") << QByteArray("<p>x").repeated(200000) << 200000 << true;
    QTest::newRow("table of 10,000 cells among paragraphs")
        << QByteArray("<p>x").repeated(50000) + tableOfCellsHtml(100, 100) + QByteArray("<p>x").repeated(50000) << 110000
        << true;
}

void tst_HostileInput::hostileHtmlOpensServingEvents()
{
    QFETCH(QByteArray, html);
    QFETCH(int, paragraphs);
    QFETCH(bool, pieces);
    const QString path = make(Input::Bytes, QStringLiteral("hostile.html"), html, 0);
    QVERIFY(!path.isEmpty());
    m_window->show();

    int slices = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++slices; });
    timer.start(0);
    tabs()->openFile(path);
    const int slicesWhileOpening = slices;
    // The window lays the document out, lazily, serving events.
    QTRY_VERIFY(slices > slicesWhileOpening + 10);
    timer.stop();

    QCOMPARE(tabs()->count(), 1);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QCOMPARE(editor->fileName(), path);
    QVERIFY(tableDepth(editor->document()->rootFrame()) <= 8);
    int shown = 0;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        shown += block.text().isEmpty() ? 0 : 1;
    QCOMPARE(shown, paragraphs);
    // Between the pieces imported the timer fires.
    if (pieces)
        QVERIFY2(slicesWhileOpening > 1, qPrintable(QString::number(slicesWhileOpening)));

    const QString after = make(Input::Bytes, QStringLiteral("after.txt"), "after\n", 0);
    tabs()->openFile(after);
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("after\n"));
}

// A letter with 65,000 accents had the window reshape it at every blink of
// the caret: what passes 32 marks after one character is left out, with a
// message, and the text is not taken for the file's.
void tst_HostileInput::combiningRunsAreCutWhenOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString acute(QChar(0x0301));
    QTest::newRow("text") << "accents.txt" << ("a" + acute.repeated(65000) + "b\n").toUtf8()
                          << "a" + acute.repeated(32) + "b\n";
    QTest::newRow("HTML") << "accents.html"
                          << "<p>a<b>" + QByteArray("&#x301;").repeated(40000) + "</b>" + acute.repeated(25000).toUtf8() + "b</p>"
                          << "a" + acute.repeated(32) + "b";
}

void tst_HostileInput::combiningRunsAreCutWhenOpened()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = make(Input::Bytes, name, bytes, 0);
    QVERIFY(!path.isEmpty());
    m_window->show();
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    tabs()->openFile(path);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(0).contains(QStringLiteral("the 64,968 marks past those were left out.")),
             qPrintable(answerer.seen().join('\n')));
    QCOMPARE(tabs()->count(), 1);
    const UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QCOMPARE(editor->fileName(), QStringLiteral("untitled-0"));
    QCOMPARE(editor->toPlainText(), text);
}

// One cell of colspan="1000000" had Qt lay out a table 20,480 columns wide,
// the spell check waiting on it for minutes: a table holds as many columns
// as it has cells, and those a cell starts in. Its grid places are counted.
void tst_HostileInput::tableSpansFitTheTableWhenOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("places");

    QTest::newRow("HTML") << "span.html" << QByteArray("<table><tr><td colspan=\"1000000\">x</td></tr></table>") << 1;
    QTest::newRow("HTML, rows") << "rows.html"
                                << QByteArray("<table><tr><td rowspan=\"1000000\" colspan=\"1000000\">x</td><td>y</td></tr>"
                                              "<tr><td>z</td></tr></table>")
                                << 8;
    const QByteArray odt = "<table:table><table:table-row><table:table-cell table:number-columns-spanned=\"1000000\" "
                           "table:number-rows-spanned=\"1000000\"><text:p>x</text:p></table:table-cell></table:table-row>"
                           "</table:table>";
    QTest::newRow("ODT") << "span.odt"
                         << OfficeTest::zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                             {QStringLiteral("content.xml"),
                                              "<?xml version=\"1.0\"?><office:document-content "
                                              "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                              "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                              "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                                              "<office:text>" + odt + "</office:text></office:body></office:document-content>"}})
                         << 1;
}

void tst_HostileInput::tableSpansFitTheTableWhenOpened()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, places);
    const QString path = make(Input::Bytes, name, bytes, 0);
    QVERIFY(!path.isEmpty());
    m_window->show();
    tabs()->openFile(path);
    QCOMPARE(tabs()->count(), 1);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QCOMPARE(editor->fileName(), path);
    const auto frames = editor->document()->rootFrame()->childFrames();
    QCOMPARE(frames.size(), 1);
    auto *table = qobject_cast<QTextTable *>(frames.first());
    QVERIFY(table);
    QCOMPARE(table->rows() * table->columns(), places);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QVERIFY(cell.row() + cell.rowSpan() <= table->rows());
            QVERIFY(cell.column() + cell.columnSpan() <= table->columns());
        }
    }
}

void tst_HostileInput::userFilesThatAreNotReadAreTold_data()
{
    QTest::addColumn<bool>("quickBytes");   // else the user's word file
    QTest::addColumn<Input>("input");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");

    const bool quickBytes = true;
    const bool words = false;
    QTest::newRow("QuickBytes file, a pipe") << quickBytes << Input::Pipe << qint64(0) << "pipe";
    QTest::newRow("QuickBytes file, too large") << quickBytes << Input::Sparse << QuickBytesList::MaxFileSize + 1 << "8.0 MB";
    QTest::newRow("word file, a pipe") << words << Input::Pipe << qint64(0) << "pipe";
    QTest::newRow("word file, too large") << words << Input::Sparse << TextLineFile::MaxSize + 1 << "64.0 MB";
}

// The user's own files, read at the start and when the word list is built
// (300 ms later), are left alone when they are no file to read; the window
// comes up, says so beside itself, and takes the keys.
void tst_HostileInput::userFilesThatAreNotReadAreTold()
{
    QFETCH(bool, quickBytes);
    QFETCH(Input, input);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString path = quickBytes ? SharedSettings::quickBytesPath() : UserDataFolder::userWordFile();

    // The window of init() has put the built-in QuickBytes file in place.
    m_window.reset();
    QFile::remove(path);
    QCOMPARE(make(input, path, "a=b\n", size), path);
    const PipeWatchdog watchdog(path, std::chrono::seconds(5));
    m_window.reset(new MainWindow);
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    m_window->show();
    tabs()->slotLoadCompleter();
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = m_window->findChild<QMessageBox *>()));
    QVERIFY2(!watchdog.fired(), "the window waited on the pipe");
    QVERIFY2(box->text().contains(QDir::toNativeSeparators(path)) && box->text().contains(reason),
             qPrintable(box->text()));
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QCOMPARE(m_window->findChildren<QMessageBox *>().size(), 1);

    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QTest::keyClicks(editor, QStringLiteral("ka"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("ಕ"));
}

YAVO_TEST_MAIN(tst_HostileInput)
// An HTML list of 20,000 items froze the window for 22 seconds as it
// opened: each item looked at all those before it.
void tst_HostileInput::longHtmlListOpensInLinearWork()
{
    const int items = 20000;
    const QString path = make(Input::Bytes, QStringLiteral("list.html"), longListHtml(items), 0);
    QVERIFY(!path.isEmpty());
    tabs()->openFile(path);
    QCOMPARE(tabs()->count(), 1);
    const QTextDocument *document = tabs()->editorAtIndex(0)->document();
    const ListWork work(document);
    QCOMPARE(work.items, items);
    QVERIFY2(work.excess().isEmpty(), qPrintable(work.excess()));
    QCOMPARE(document->lastBlock().text(), QStringLiteral("item 20000"));
}

#include "tst_hostileinput.moc"
