/*
 * Drives the tab widget inside a real MainWindow through QtTest: opening files by format, encoding
 * and name, finding the tab of a file asked for again under another name, restoring recent files,
 * and holding user input that arrives while a file reader or the script converter runs the event
 * loop. DuringLoad gets into such a load by polling, on every pass of the event loop, until the
 * window's progress bar shows. perform() turns short step strings into key, shortcut and
 * input-method events. Each test gets a fresh TestSandbox and MainWindow in init(), and cleanup()
 * drops the window before the sandbox; ModalAnswerer answers the boxes and dialogs a test expects.
 */
#include "app/mainwindow.h"
#include "app/tabwidget.h"
#include "app/scriptconvertdialog.h"
#include "app/ui_mainwindow.h"
#include "editor/unicodekaeditor.h"
#include "formats/docxwriter.h"
#include "formats/odtwriter.h"
#include "core/sharedsettings.h"
#include "platform/filenamecodec.h"

#include "modalanswerer.h"
#include "testmain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The index that startTypingEnglish hands to slotChangeLanguage, after which a step such as
// "keys:abc" puts exactly "abc" into the document; index 0 is the one used before Kannada text is
// converted.
constexpr int englishLanguage = 9;

// Does something once from inside a load or a script conversion: while the
// busy indicator shows, the reader or the converter runs the event loop.
class DuringLoad : public QObject
{
public:
    // The progress bar is looked up once, here: with none in the window m_bar stays null, the
    // action never runs, and ran() stays false, which the tests check.
    DuringLoad(QWidget *window, std::function<void()> action)
        : m_bar(window->findChild<QProgressBar *>())
        , m_action(std::move(action))
    {
        // Interval 0 makes the timer fire on every pass of the event loop, so the first pass a
        // reader or converter makes while its bar is visible runs the action.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Ticks before the bar shows, or after it is hidden or deleted, do nothing and leave
            // the timer running.
            if (!m_bar || !m_bar->isVisible())
                return;
            // Stopped before the action, because the action itself may run the event loop (perform
            // sends events, a nested openFile reads a file); a running timer would start the
            // action again inside it.
            m_timer.stop();
            m_ran = true;
            m_action();
        });
        m_timer.start();
    }
    bool ran() const { return m_ran; }

private:
    // A QPointer, so a bar deleted with its window reads as null here instead of leaving the timer
    // a dangling pointer.
    QPointer<QProgressBar> m_bar;
    std::function<void()> m_action;
    // A member timer, stopped when the DuringLoad is destroyed; the lambda has this as its
    // context, so it is disconnected then too.
    QTimer m_timer;
    bool m_ran = false;
};

// Answers with a key press, as a user would, so the Return has to reach the box itself and not the
// input held back behind it.
void answerWithReturn(QMessageBox *box)
{
    QTest::keyClick(box, Qt::Key_Return);
}

// The tests expect Telugu text after this answer, so item 1 of the target combo is the one they
// rely on.
void convertToTelugu(ScriptConvertDialog *dialog)
{
    dialog->findChild<QComboBox *>(QStringLiteral("toLanguageCombo"))->setCurrentIndex(1);
    static_cast<QDialog *>(dialog)->accept();
}

// Lines enough for the reader to run the event loop several times.
QByteArray manyLines(const char *stem)
{
    QByteArray text;
    // 3000 lines "stem0\n" to "stem2999\n"; with the stem "line " that is 10*7 + 90*8 + 900*9 +
    // 2000*10 = 28890 bytes.
    for (int i = 0; i < 3000; ++i)
        text += stem + QByteArray::number(i) + '\n';
    return text;
}

} // namespace

// The tab widget inside its real window, with a fresh settings store for
// every test.
class tst_TabWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void untitledNames();
    void opensByFormat_data();
    void opensByFormat();
    void unreadableFileTellsAndMakesNoTab();
    void fileOpenAlreadyShowsItsTab_data();
    void fileOpenAlreadyShowsItsTab();
    void fileNamedInBytesThatAreNoUtf8OpensAndSaves();
    void textThatIsNoUtf8IsReadAsWindowsText_data();
    void textThatIsNoUtf8IsReadAsWindowsText();
    void pathsComparedWithCase();
    void recentFilesRestoredInOrder();
    void appendedDocumentGoesIntoTheEditorsOwn();
    void noCurrentEditorAsksWithoutBlocking();
    void userInputWaitsForTheLoad();
    void inputDuringTheLoadFollowsIt_data();
    void inputDuringTheLoadFollowsIt();
    void closeDuringTheLoadClosesAfterIt_data();
    void closeDuringTheLoadClosesAfterIt();
    void nestedLoadsDeliverOnceInOrder();
    void inputDuringAPartialReadFollowsTheWarning();
    void inputDuringAConversionFollowsItsMessage();
    void tabSwitchDuringTheLoadSwitchesOnce_data();
    void tabSwitchDuringTheLoadSwitchesOnce();
    void keysTypedAfterADialogShortcutStayOutOfTheDocument();
    void keptShortcutFollowsItsAction_data();
    void keptShortcutFollowsItsAction();
    void loadedTextIsSpellChecked();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // An empty untitled tab typing English, in the active window.
    bool startTypingEnglish();
    // Types into the window as the keyboard does: "keys:ab", "save" (Ctrl+S),
    // "return" (Enter), "nexttab" (Ctrl+Tab), "commit:text" (an input
    // method's text to the focus widget), "editorkeys:ab" (keys sent to the
    // focus widget itself), "editornexttab" (Ctrl+Tab sent to it).
    void perform(const QStringList &steps);
    QScopedPointer<TestSandbox> m_sandbox;
    QScopedPointer<MainWindow> m_window;
    TabWidget *tabs() const { return m_window->tabWidget(); }
};

void tst_TabWidget::init()
{
    // The sandbox comes first, so the window made after it starts inside it; cleanup() undoes the
    // two in the reverse order.
    m_sandbox.reset(new TestSandbox);
    m_window.reset(new MainWindow);
}

void tst_TabWidget::cleanup()
{
    m_window.reset();
    m_sandbox.reset();
}

// Every document file lives under docs/ of the sandbox; the path that m_sandbox->writeFile gives
// back is returned, and the tests compare editors' file names against it.
QString tst_TabWidget::writeFile(const QString &name, const QByteArray &bytes)
{
    return m_sandbox->writeFile(QStringLiteral("docs/") + name, bytes);
}

// Only the program name on the command line opens one untitled tab; the numbering starts at 0, and
// each New adds the next number and makes its tab current.
void tst_TabWidget::untitledNames()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-0"));
    QCOMPARE(tabs()->editorAtIndex(0)->fileName(), QStringLiteral("untitled-0"));
    m_window->ui()->actionNew->trigger();
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(tabs()->tabText(1), QStringLiteral("untitled-1"));
}

// Docx is written by DocxWriter; FlatOdt and Odt both by OdtWriter, with flat XML on or off.
enum class Office { Docx, FlatOdt, Odt };

// Builds an office file in memory from a plain-text document. The suffix reaches DocxWriter only
// and is empty by default, as for a plain .docx; the macro-enabled and template rows pass their
// own.
static QByteArray officeBytes(const QString &text, Office kind, const QString &suffix = QString())
{
    QTextDocument doc;
    doc.setPlainText(text);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (kind == Office::Docx) {
        DocxWriter writer;
        writer.setFileSuffix(suffix);
        writer.write(&buffer, &doc);
    } else {
        OdtWriter writer;
        writer.setFlatXml(kind == Office::FlatOdt);
        writer.write(&buffer, &doc);
    }
    return buffer.data();
}

void tst_TabWidget::opensByFormat_data()
{
    // A file name, its bytes, the editor text expected after opening, whether the tab stays
    // untitled-0, and a piece of the warning's text (empty when no message box is expected).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QString>("warning");

    // The text rows show that a final line break is kept as is; "\xff\xfe\x95\x0c" below has none
    // and still reads with one at its end.
    QTest::newRow("text, lines") << "notes.txt" << QByteArray("a\nb\nc\n") << "a\nb\nc\n" << false << "";
    QTest::newRow("text, UTF-16 mark") << "u.txt" << QByteArray("\xff\xfe\x95\x0c", 4) << QStringLiteral("ಕ\n") << false << "";
    // A suffix in capitals is recognised; inside an HTML paragraph a line break becomes a space.
    QTest::newRow("html line break is a space") << "page.HTM"
            << QByteArray("<html><body><p>Hello\nWorld</p></body></html>") << "Hello World" << false << "";
    QTest::newRow("docx, suffix in capitals") << "Report.DOCX" << officeBytes(QStringLiteral("ವರದಿ"), Office::Docx)
            << QStringLiteral("ವರದಿ") << false << "";
    QTest::newRow("macro-enabled document") << "Macros.docm" << officeBytes(QStringLiteral("ಮ್ಯಾಕ್ರೋ"), Office::Docx, "docm")
            << QStringLiteral("ಮ್ಯಾಕ್ರೋ") << false << "";
    QTest::newRow("template") << "Letter.DOTX" << officeBytes(QStringLiteral("ಪತ್ರ"), Office::Docx, "dotx")
            << QStringLiteral("ಪತ್ರ") << false << "";
    QTest::newRow("macro-enabled template") << "Form.dotm" << officeBytes(QStringLiteral("ನಮೂನೆ"), Office::Docx, "dotm")
            << QStringLiteral("ನಮೂನೆ") << false << "";
    QTest::newRow("odt, suffix in capitals") << "Book.ODT" << officeBytes(QStringLiteral("ಪುಸ್ತಕ"), Office::Odt)
            << QStringLiteral("ಪುಸ್ತಕ") << false << "";
    // A .nudi holding RTF is read as RTF; the "old.nudi" row of the encoding test, holding plain
    // bytes, is read as text, so the content and not only the suffix decides.
    QTest::newRow("nudi read as RTF") << "letter.NUDI"
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\b Nudi}}")
            << "Hello Nudi" << false << "";
    QTest::newRow("flat odt read as a document") << "flat.fodt" << officeBytes(QStringLiteral("ಫ್ಲಾಟ್"), Office::FlatOdt)
            << QStringLiteral("ಫ್ಲಾಟ್") << false << "";
    // The transliterated text opens converted into Kannada, as untitled-0 rather than under the
    // file's name, without the trailing line break of the bytes.
    QTest::newRow("brh converted, untitled") << "s.BRH" << QByteArray("satyamEva jayate\n")
            << QStringLiteral("ಸತ್ಯಮೇವ ಜಯತೆ") << true << "";
    // Zip signature bytes with no zip behind them: a message naming the file, then an empty
    // untitled tab.
    QTest::newRow("broken docx opens untitled") << "broken.docx" << QByteArray("PK\x03\x04 not a zip")
            << "" << true << "broken.docx";
}

void tst_TabWidget::opensByFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, untitled);
    QFETCH(QString, warning);

    const QString path = writeFile(name, bytes);
    ModalAnswerer answerer;
    // Empty title and text: whatever box comes is answered with Ok, and its text is checked
    // against the warning below through seen().
    if (!warning.isEmpty())
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    tabs()->openFile(path);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    if (!warning.isEmpty())
        QVERIFY2(answerer.seen().value(0).contains(warning), qPrintable(answerer.seen().join('\n')));

    QCOMPARE(tabs()->count(), 1);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QCOMPARE(editor->toPlainText(), text);
    // Opening is no edit: the document is unmodified and has nothing to undo, so Undo cannot empty
    // a freshly loaded file.
    QVERIFY(!editor->document()->isModified());
    QVERIFY(!editor->document()->isUndoAvailable());
    if (untitled) {
        QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-0"));
        QCOMPARE(editor->fileName(), QStringLiteral("untitled-0"));
    } else {
        QCOMPARE(tabs()->tabText(0), name);
        QCOMPARE(editor->fileName(), path);
    }
}

void tst_TabWidget::unreadableFileTellsAndMakesNoTab()
{
    ModalAnswerer answerer;
    // No handleArguments call, so the window has no tab of its own, and the count below must stay
    // 0.
    const QString path = m_sandbox->root() + QStringLiteral("/missing.txt");
    // The message names the full path and why it failed.
    answerer.expectMessageBox(QString(), QStringLiteral("Couldn't open the file %1\n\nThere is no such file.").arg(path),
                              QMessageBox::Ok);
    tabs()->openFile(path);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->count(), 0);
}

void tst_TabWidget::fileOpenAlreadyShowsItsTab_data()
{
    QTest::addColumn<QString>("way");
    // The second name of docs/notes.txt; relative to the current folder
    // (the sandbox) when it starts with "./", else below the sandbox.
    QTest::addColumn<QString>("name");

    QTest::newRow("the same name twice on the command line") << "command line" << "docs/notes.txt";
    QTest::newRow("a relative name") << "command line" << "./docs/notes.txt";
    QTest::newRow("a name through . and ..") << "command line" << "./docs/./../docs/notes.txt";
    // link.txt, hard.txt and docslink are made by the test itself.
    QTest::newRow("a symbolic link") << "command line" << "link.txt";
    QTest::newRow("a hard link") << "command line" << "hard.txt";
    QTest::newRow("a linked folder") << "command line" << "docslink/notes.txt";
    QTest::newRow("the Open dialog, a symbolic link") << "open dialog" << "link.txt";
    QTest::newRow("the recent files, a hard link") << "recent files" << "hard.txt";
}

// Two tabs of one file would each write over what the other saved, neither
// knowing: the file asked for again, by any way and any name of it, shows
// the tab that holds it.
void tst_TabWidget::fileOpenAlreadyShowsItsTab()
{
    QFETCH(QString, way);
    QFETCH(QString, name);
    const QString root = m_sandbox->root();
    const QString path = writeFile(QStringLiteral("notes.txt"), "notes");
    const QString other = writeFile(QStringLiteral("other.txt"), "other");
    // A symbolic link to the file and, below, a hard link; QFile has no hard links, so POSIX
    // link() is used, which returns 0 on success.
    QVERIFY(QFile::link(path, root + QStringLiteral("/link.txt")));
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(root + QStringLiteral("/hard.txt")).constData()), 0);
    QVERIFY(QFile::link(root + QStringLiteral("/docs"), root + QStringLiteral("/docslink")));
    // Names starting with "./" are then resolved from the sandbox.
    QVERIFY(QDir::setCurrent(root));
    const QString second = name.startsWith(QLatin1String("./")) ? name : root + QLatin1Char('/') + name;

    // notes.txt, then other.txt; the second name of notes.txt comes last on the command line, or
    // later through the Open dialog or a recent-files entry.
    QStringList args{QStringLiteral("yavo-pad"), path, other};
    if (way == QLatin1String("command line"))
        args << second;
    m_window->handleArguments(args);
    ModalAnswerer answerer;
    if (way == QLatin1String("open dialog")) {
        answerer.expectFileDialog(QStringLiteral("Open File..."), second);
        m_window->ui()->actionOpen->trigger();
    } else if (way == QLatin1String("recent files")) {
        // slotRecentFilesMenuTriggered gets an action whose text and data are the second name, as
        // an entry of the recent-files menu carries them.
        QAction entry(second);
        entry.setData(second);
        tabs()->slotRecentFilesMenuTriggered(&entry);
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join(QLatin1Char(';'))));
    // Still two tabs, and tab 0 with the first path is current although other.txt was opened after
    // it.
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(tabs()->currentEditor()->fileName(), path);
}

// A file name is bytes, UTF-8 or not: the program decodes its command line
// with the codec it sets for the locale, and the file opens and is saved
// under the same bytes.
void tst_TabWidget::fileNamedInBytesThatAreNoUtf8OpensAndSaves()
{
    QTextCodec *const saved = QTextCodec::codecForLocale();
    // The codec is restored by the scope guard even when a QVERIFY returns early.
    QTextCodec::setCodecForLocale(new Platform::FileNameCodec);
    const auto restore = qScopeGuard([saved] { QTextCodec::setCodecForLocale(saved); });
    // The name's last part holds bytes \xE9 and \xFF next to plain ASCII.
    const QByteArray name = QFile::encodeName(m_sandbox->root()) + "/caf\xE9 \xFF.txt";
    const auto writeBytes = [&name](const QByteArray &bytes) {
        // POSIX open writes the file under the raw bytes, without Qt's name encoding in between.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        return fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::close(fd) == 0;
    };
    QVERIFY(writeBytes("latin one"));

    ModalAnswerer answerer;
    // The name is decoded through the installed codec, as the command line is.
    m_window->handleArguments({QStringLiteral("yavo-pad"), QFile::decodeName(name)});
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join(QLatin1Char(';'))));
    QCOMPARE(tabs()->count(), 1);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QCOMPARE(editor->toPlainText(), QStringLiteral("latin one\n"));

    // The cursor is at the start, so the saved file must hold "more latin one".
    QTextCursor cursor(editor->document());
    cursor.insertText(QStringLiteral("more "));
    QVERIFY(editor->saveFile());
    QFile file;
    // Read back by the raw bytes again; AutoCloseHandle makes the QFile close fd.
    const int fd = ::open(name.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QVERIFY(file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QVERIFY2(file.readAll().contains("more latin one"), "the file of those bytes was not saved");
}

// Text without a byte-order mark that is no UTF-8, wherever that shows, is
// read as Windows-1252 by every road a file takes into a tab, and the status
// bar says so. Saved, it is written in the editor's encoding, its
// characters kept.
void tst_TabWidget::textThatIsNoUtf8IsReadAsWindowsText_data()
{
    // windows says whether the status bar must carry the Windows-1252 note.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("windows");

    const QString cafe = QString::fromUtf8("café naïve ½\n");
    // 20000 lines of "aaaa\n", 100000 bytes, before the one byte that is no UTF-8: the choice of
    // encoding looks at the whole file, not only at its start.
    const QByteArray far = QByteArray("aaaa\n").repeated(20000);
    QTest::newRow("text") << "notes.txt" << QByteArray("caf\xE9 na\xEFve \xBD\n") << cafe << true;
    // Bytes to which Windows-1252 gives no character come out as the code points of the same
    // values.
    QTest::newRow("undefined bytes") << "bytes.txt" << QByteArray("\x81\x8D\x8F\x90\x9D\n")
                                     << QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D\n") << true;
    // Once a byte that is no UTF-8 is found, the whole file is read as Windows-1252, so the
    // earlier UTF-8 line becomes its bytes read one by one.
    QTest::newRow("UTF-8, then no UTF-8 far on")
            << "mixed.txt" << QString::fromUtf8("ಕ\n").toUtf8() + far + "\xE9\n"
            << QString::fromUtf8("\xC3\xA0\xC2\xB2\xE2\x80\xA2\n") + QString::fromLatin1(far) + QString::fromUtf8("é\n") << true;
    QTest::newRow("nudi read as text") << "old.nudi" << QByteArray("caf\xE9 na\xEFve \xBD\n") << cafe << true;
    // HTML takes the same way; its text has no line break at the end.
    QTest::newRow("HTML") << "page.html" << QByteArray("<p>caf\xE9 na\xEFve \xBD</p>") << QString::fromUtf8("café naïve ½")
                          << true;
    // Valid UTF-8 is read as UTF-8 and leaves no note.
    QTest::newRow("UTF-8 text as it was") << "utf8.txt" << QString::fromUtf8("café ಕ\n").toUtf8()
                                          << QString::fromUtf8("café ಕ\n") << false;
}

void tst_TabWidget::textThatIsNoUtf8IsReadAsWindowsText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, windows);

    const QString path = writeFile(name, bytes);
    tabs()->openFile(path);
    QCOMPARE(tabs()->count(), 1);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QCOMPARE(editor->toPlainText(), text);
    QStringList notes;
    // Every status-bar label mentioning Windows-1252 is collected, so a note that shows twice
    // fails too.
    for (const QLabel *label : m_window->statusBar()->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("Windows-1252")))
            notes << label->text();
    }
    QCOMPARE(notes, windows ? QStringList{ name + QStringLiteral(" is not UTF-8 and was read as Windows-1252; "
                                                                 "saving writes it in UTF-8.") }
                            : QStringList());
    // The colours and the save are checked for .txt files only.
    if (!name.endsWith(QLatin1String(".txt")))
        return;
    // Read anew from the start, the text shows in the colours of plain text.
    const QTextCharFormat format = editor->document()->begin().begin().fragment().charFormat();
    QCOMPARE(format.foreground().color(), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(format.background().color(), QApplication::palette().color(QPalette::Base));

    QTextCursor(editor->document()).insertText(QStringLiteral("new "));
    // QTRY_VERIFY, because the save may finish after trigger() returns.
    m_window->ui()->actionSave->trigger();
    QTRY_VERIFY(!editor->document()->isModified());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file is now UTF-8 with a byte-order mark in front, "new " first and the read characters
    // unchanged.
    QCOMPARE(saved.readAll(), "\xEF\xBB\xBF" + (QStringLiteral("new ") + text).toUtf8());
}

void tst_TabWidget::pathsComparedWithCase()
{
    // Two files whose names differ only in case, so the sandbox must keep them apart.
    const QString lower = writeFile(QStringLiteral("a.txt"), "lower");
    const QString upper = writeFile(QStringLiteral("A.txt"), "upper");
    tabs()->openFile(lower);
    QCOMPARE(tabs()->tabIndexOfOpenFilename(lower), 0);
    QCOMPARE(tabs()->tabIndexOfOpenFilename(upper), -1);
    // A relative or unclean name of the same file is the same file.
    QDir::setCurrent(m_sandbox->root());
    // The unclean relative name is cleaned against the current folder set above and found in tab
    // 0.
    QCOMPARE(tabs()->tabIndexOfOpenFilename(QStringLiteral("docs/../docs/a.txt")), 0);
    // The relative name opens a second tab whose file name is the absolute path returned by
    // writeFile.
    tabs()->openFile(QStringLiteral("docs/A.txt"));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->editorAtIndex(1)->fileName(), upper);
    QCOMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("upper\n"));
    // ".." after a link to a folder goes up from where the link leads, as
    // the system reads the name.
    const QString elsewhere = m_sandbox->writeFile(QStringLiteral("elsewhere/a.txt"), "elsewhere");
    QVERIFY(QDir().mkpath(m_sandbox->root() + QStringLiteral("/elsewhere/deep")));
    // docs/deeplink points at elsewhere/deep. The system reads docs/deeplink/../a.txt as
    // elsewhere/a.txt, while cleaning the text alone would give docs/a.txt, the file of tab 0; the
    // count of 3 shows the system's reading was taken.
    QVERIFY(QFile::link(m_sandbox->root() + QStringLiteral("/elsewhere/deep"),
                        m_sandbox->root() + QStringLiteral("/docs/deeplink")));
    tabs()->openFile(QStringLiteral("docs/deeplink/../a.txt"));
    QCOMPARE(tabs()->count(), 3);
    QCOMPARE(tabs()->currentEditor()->fileName(), elsewhere);
    QCOMPARE(tabs()->currentEditor()->toPlainText(), QStringLiteral("elsewhere\n"));
}

void tst_TabWidget::recentFilesRestoredInOrder()
{
    const QString f0 = writeFile(QStringLiteral("r0.txt"), "0");
    const QString f1 = writeFile(QStringLiteral("r1.txt"), "1");
    const QString f2 = writeFile(QStringLiteral("r2.txt"), "2");
    {
        QSettings settings(settingsOrganization, settingsApplication);
        settings.setValue(QStringLiteral("RecentFiles/0"), f0);
        settings.setValue(QStringLiteral("RecentFiles/1"), f1);
        settings.setValue(QStringLiteral("RecentFiles/2"), f2);
    }
    // A recent file that no longer exists is dropped when restored; the others keep their order,
    // and the menu gets one entry per file left.
    QFile::remove(f1);
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    QCOMPARE(tabs()->recentFiles(), QStringList({f0, f2}));
    QMenu *menu = m_window->ui()->actionRecentFiles->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), f0);
}

void tst_TabWidget::appendedDocumentGoesIntoTheEditorsOwn()
{
    // The given document is deleted by the tab widget through deleteLater: once the deferred
    // deletions are run, the QPointer reads null.
    QPointer<QTextDocument> given = new QTextDocument;
    given->setPlainText(QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ"));
    tabs()->appendDocument(given);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    QVERIFY(editor->document() != given.data());
    QCOMPARE(editor->toPlainText(), QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ"));
    // Saved nowhere yet.
    QVERIFY(editor->document()->isModified());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!given);
    // The editor's spell-check highlighter still works on its document:
    // until the word list is loaded every word is underlined.
    QCoreApplication::processEvents();
    // Two words, two formats: each word carries an underline while no word list is loaded.
    QCOMPARE(editor->document()->firstBlock().layout()->formats().size(), 2);
    // The tab's mark follows the editor's document, as after a save.
    editor->document()->setModified(false);
    // Black marks an unmodified tab, red a modified one; the spy shows that one typed letter
    // changes the modification state exactly once.
    QCOMPARE(tabs()->tabBar()->tabTextColor(0), QColor(Qt::black));
    QSignalSpy modified(editor->document(), &QTextDocument::modificationChanged);
    editor->insertPlainText(QStringLiteral("k"));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(tabs()->tabBar()->tabTextColor(0), QColor(Qt::red));
}

void tst_TabWidget::noCurrentEditorAsksWithoutBlocking()
{
    // With no tab, currentEditor() shows this box and returns null; the answerer answers it with
    // No, so the call returns instead of waiting on a user.
    ModalAnswerer answerer;
    answerer.expectMessageBox(QStringLiteral("Oops unknown exception!"), QString(), QMessageBox::No);
    QVERIFY(!tabs()->currentEditor());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
}

void tst_TabWidget::userInputWaitsForTheLoad()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    UnicodeKaEditor *untitled = tabs()->editorAtIndex(0);
    const QString path = writeFile(QStringLiteral("long.txt"), QByteArray("line\n").repeated(50));
    // The reader runs the event loop: a close request and a key that arrive
    // meanwhile must not close the window or type into any document before
    // the text is in; then they come, in their order.
    QCoreApplication::postEvent(m_window.data(), new QCloseEvent);
    QCoreApplication::postEvent(untitled, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    tabs()->openFile(path);
    QVERIFY(m_window->isVisible());
    QCOMPARE(tabs()->count(), 2);
    QVERIFY(untitled->toPlainText().isEmpty());
    QCOMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("line\n").repeated(50));
    // QTRY_VERIFY waits for the held close to arrive after openFile returns; the held key then
    // reaches the untitled document.
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(!untitled->toPlainText().isEmpty());
    QCOMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("line\n").repeated(50));
}

// Returns false when the window never becomes active, so the callers can QVERIFY it.
bool tst_TabWidget::startTypingEnglish()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    tabs()->slotChangeLanguage(englishLanguage);
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.data());
}

void tst_TabWidget::perform(const QStringList &steps)
{
    // Most steps go to the QWindow, as events from the platform do, so they take the application's
    // own route to the focus widget.
    QWindow *window = m_window->windowHandle();
    for (const QString &step : steps) {
        // section() from field 1 to the end, so colons inside the argument stay in it.
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("keys:"))) {
            // One key click per Latin-1 character; other characters come in through "commit:".
            for (const char key : argument.toLatin1())
                QTest::keyClick(window, key);
        } else if (step.startsWith(QLatin1String("editorkeys:"))) {
            // Sent to the focus widget directly, not through the window.
            QTest::keyClicks(QApplication::focusWidget(), argument);
        } else if (step.startsWith(QLatin1String("commit:"))) {
            QInputMethodEvent commit;
            commit.setCommitString(argument);
            QCoreApplication::sendEvent(window->focusObject(), &commit);
        } else if (step == QLatin1String("save")) {
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        } else if (step == QLatin1String("return")) {
            QTest::keyClick(window, Qt::Key_Return);
        } else if (step == QLatin1String("nexttab")) {
            QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
        } else if (step == QLatin1String("editornexttab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        } else {
            // An unknown step fails the test.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

void tst_TabWidget::inputDuringTheLoadFollowsIt_data()
{
    // typed is what the opened document begins with once the held input has come in.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("typed");
    // What the file holds after the load: the shortcut saved what was typed
    // before it.
    QTest::addColumn<QString>("saved");

    QTest::newRow("keys") << QStringList{"keys:abc"} << "abc" << "";
    QTest::newRow("keys sent to the editor") << QStringList{"editorkeys:ab"} << "ab" << "";
    QTest::newRow("input method text") << QStringList{QStringLiteral("commit:ಕನ್ನಡ ")} << QStringLiteral("ಕನ್ನಡ ") << "";
    QTest::newRow("keys, Ctrl+S, keys in order") << QStringList{"keys:ab", "save", "keys:cd"} << "abcd" << "ab";
    QTest::newRow("input method, keys, Ctrl+S") << QStringList{QStringLiteral("commit:ಕ"), "keys:x", "save"}
            << QStringLiteral("ಕx") << QStringLiteral("ಕx");

    // Keys, input-method text and saves mixed at random.
    QRandomGenerator random(37);
    QStringList steps;
    QString typed;
    QString saved;
    for (int i = 0; i < 40; ++i) {
        // Kind 0 (one in five) is Ctrl+S, 1 a Kannada letter from an input method, 2 to 4 a Latin
        // key.
        const int kind = random.bounded(5);
        if (kind == 0) {
            steps << QStringLiteral("save");
            // A save writes everything typed up to it.
            saved = typed;
        } else {
            const QString letters = kind == 1 ? QStringLiteral("ಅಆಇಕಖಗನಮಯರ") : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
            const QChar letter = letters.at(random.bounded(letters.size()));
            steps << (kind == 1 ? QStringLiteral("commit:") : QStringLiteral("keys:")) + letter;
            typed += letter;
        }
    }
    QTest::newRow("mixed, seed 37") << steps << typed << saved;
}

void tst_TabWidget::inputDuringTheLoadFollowsIt()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    QVERIFY(startTypingEnglish());
    const QByteArray text = manyLines("line ");
    const QString path = writeFile(QStringLiteral("long.txt"), text);
    UnicodeKaEditor *opened = nullptr;
    QString seenDuringLoad;
    // The action runs inside the reader; the editor current at that moment is the new tab's, as
    // the check below confirms.
    DuringLoad during(m_window.data(), [&] {
        opened = tabs()->currentEditor();
        perform(steps);
        // Read right after the steps, while the load still runs: none of them may have reached the
        // document yet.
        seenDuringLoad = opened->toPlainText();
    });
    tabs()->openFile(path);
    QVERIFY(during.ran());
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->editorAtIndex(1), opened);
    // Nothing reached the document that was about to be replaced.
    QVERIFY2(seenDuringLoad.isEmpty(), qPrintable(seenDuringLoad));
    // When openFile returns the held input has not come in yet, so the editor holds the file's
    // text alone.
    QCOMPARE(opened->toPlainText(), QString::fromUtf8(text));

    // The cursor stands at the start of an opened document.
    QTRY_COMPARE(opened->toPlainText(), typed + QString::fromUtf8(text));
    QVERIFY(tabs()->editorAtIndex(0)->toPlainText().isEmpty());
    // Modified exactly when something was typed after the last save.
    QCOMPARE(opened->document()->isModified(), typed != saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The byte-order mark is removed before comparing: the saved prefix, then the file's text.
    QCOMPARE(QString::fromUtf8(file.readAll()).remove(QChar(0xfeff)), saved + QString::fromUtf8(text));
}

void tst_TabWidget::closeDuringTheLoadClosesAfterIt_data()
{
    // fromWindowManager closes through QWindow::close(), as the platform's close would come;
    // otherwise QWidget::close(). answer is the button given to the question: Cancel keeps the
    // window, No and NoToAll let it close.
    QTest::addColumn<bool>("fromWindowManager");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    QTest::newRow("window manager, saving cancelled") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("window manager, not saved") << true << int(QMessageBox::No) << true;
    QTest::newRow("close(), not saved") << false << int(QMessageBox::NoToAll) << true;
}

void tst_TabWidget::closeDuringTheLoadClosesAfterIt()
{
    QFETCH(bool, fromWindowManager);
    QFETCH(int, answer);
    QFETCH(bool, closed);

    QVERIFY(startTypingEnglish());
    const QByteArray text = manyLines("line ");
    const QString path = writeFile(QStringLiteral("long.txt"), text);
    // Starts true, so only a close that was refused during the load makes the check below pass.
    bool closedDuringLoad = true;
    DuringLoad during(m_window.data(), [&] {
        perform({"keys:x"});
        if (fromWindowManager)
            closedDuringLoad = m_window->windowHandle()->close();
        else
            closedDuringLoad = m_window->close();
    });
    // Set up before the load, since the question comes only after it, from the held close.
    ModalAnswerer answerer;
    // The key came first: the window asks about the document it changed.
    answerer.expectMessageBox(QStringLiteral("Exit"), QStringLiteral("Document long.txt is modified, Do you want to save?"),
                              QMessageBox::StandardButton(answer));
    tabs()->openFile(path);
    QVERIFY(during.ran());
    // The close was refused while the load ran; it is carried out afterwards.
    QVERIFY(!closedDuringLoad);
    QVERIFY(m_window->isVisible());
    // waitDone() runs the event loop until the question has been answered.
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("x") + QString::fromUtf8(text));
    QCOMPARE(m_window->isVisible(), !closed);
}

void tst_TabWidget::nestedLoadsDeliverOnceInOrder()
{
    QVERIFY(startTypingEnglish());
    const QByteArray outerText = manyLines("outer ");
    const QByteArray innerText = manyLines("inner ");
    const QString outer = writeFile(QStringLiteral("outer.txt"), outerText);
    const QString inner = writeFile(QStringLiteral("inner.txt"), innerText);
    // Made inside the outer action; its timer fires while the inner file's bar shows.
    QScopedPointer<DuringLoad> innerDuring;
    DuringLoad outerDuring(m_window.data(), [&] {
        perform({"keys:a"});
        // A second file opened while the first is read (a file named at
        // start, a reload): its load holds the input too.
        innerDuring.reset(new DuringLoad(m_window.data(), [this] { perform({"keys:b"}); }));
        tabs()->openFile(inner);
        perform({"keys:c"});
    });
    tabs()->openFile(outer);
    QVERIFY(outerDuring.ran());
    QVERIFY(innerDuring && innerDuring->ran());
    // The untitled tab, outer.txt and inner.txt; the keys a, b and c all go to inner.txt, the tab
    // in front once both loads are over.
    QCOMPARE(tabs()->count(), 3);
    UnicodeKaEditor *outerEditor = tabs()->editorAtIndex(1);
    UnicodeKaEditor *innerEditor = tabs()->editorAtIndex(2);
    QCOMPARE(outerEditor->toPlainText(), QString::fromUtf8(outerText));
    QCOMPARE(innerEditor->toPlainText(), QString::fromUtf8(innerText));
    // The keys go to the document in front, once each, in the order typed.
    QTRY_COMPARE(innerEditor->toPlainText(), QStringLiteral("abc") + QString::fromUtf8(innerText));
    // Waited again so that a key delivered twice would show.
    QTest::qWait(50);
    QCOMPARE(innerEditor->toPlainText(), QStringLiteral("abc") + QString::fromUtf8(innerText));
    QCOMPARE(outerEditor->toPlainText(), QString::fromUtf8(outerText));
    QVERIFY(tabs()->editorAtIndex(0)->toPlainText().isEmpty());
}

void tst_TabWidget::inputDuringAPartialReadFollowsTheWarning()
{
    QVERIFY(startTypingEnglish());
    const QByteArray lines = manyLines("line ");
    // After 3000 lines comes a single line of 70000 characters, which the reader does not take in.
    const QString path = writeFile(QStringLiteral("cut.txt"), lines + QByteArray(70000, 'x') + '\n');
    DuringLoad during(m_window.data(), [this] { perform({"keys:ab"}); });
    ModalAnswerer answerer;
    // The warning about the cut text takes the keyboard while what was typed
    // during the read waits.
    answerer.expectDialog<QMessageBox>(QString(), answerWithReturn);
    tabs()->openFile(path);
    QVERIFY(during.ran());
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(0).contains(QStringLiteral("could not be read completely")),
             qPrintable(answerer.seen().join('\n')));
    // The text before the long paragraph, without the line break before it.
    QTRY_COMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("ab") + QString::fromUtf8(lines.chopped(1)));
    // A file read only in part opens untitled, so a save does not write the cut text over it.
    QCOMPARE(tabs()->editorAtIndex(1)->fileName(), QStringLiteral("untitled-1"));
}

void tst_TabWidget::inputDuringAConversionFollowsItsMessage()
{
    QVERIFY(startTypingEnglish());
    tabs()->slotChangeLanguage(0);
    // 20000 lines, enough for the converter to show its busy indicator and run the event loop.
    tabs()->currentEditor()->setPlainText(QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ\n").repeated(20000));
    DuringLoad during(m_window.data(), [this] { perform({QStringLiteral("commit:ಅ")}); });
    ModalAnswerer answerer;
    // First the dialog, answered with Telugu, then the box whose text has "Done.", which is seen
    // entry 1.
    answerer.expectDialog<ScriptConvertDialog>(QString(), convertToTelugu);
    // The message about the result takes the keyboard while what was typed
    // before it waits.
    answerer.expectDialog<QMessageBox>(QString(), answerWithReturn);
    m_window->ui()->actionScriptConvert->trigger();
    QVERIFY(during.ran());
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(1).contains(QStringLiteral("Done.")), qPrintable(answerer.seen().join('\n')));
    QCOMPARE(tabs()->count(), 2);
    // The converted text opens in a new tab, tab 1, with the Kannada letter typed during the
    // conversion in front of it, left as typed.
    QTRY_COMPARE(tabs()->editorAtIndex(1)->toPlainText(), QStringLiteral("ಅ") + QStringLiteral("కన్నడ పఠ్య\n").repeated(20000));
}

void tst_TabWidget::tabSwitchDuringTheLoadSwitchesOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("to the window") << "nexttab";
    // Every parent of the editor that ignores the key is offered it too.
    QTest::newRow("to the editor") << "editornexttab";
}

void tst_TabWidget::tabSwitchDuringTheLoadSwitchesOnce()
{
    QFETCH(QString, step);
    QVERIFY(startTypingEnglish());
    const QString path = writeFile(QStringLiteral("long.txt"), manyLines("line "));
    QScopedPointer<QSignalSpy> switches;
    DuringLoad during(m_window.data(), [&] {
        // The spy is made inside the load, so the switch to the newly opened tab is not counted.
        switches.reset(new QSignalSpy(tabs(), &QTabWidget::currentChanged));
        perform({step});
    });
    tabs()->openFile(path);
    QVERIFY(during.ran());
    // Exactly one switch, from the new tab 1 back round to tab 0, and none arriving late.
    QTRY_COMPARE(switches->count(), 1);
    QTest::qWait(50);
    QCOMPARE(switches->count(), 1);
    QCOMPARE(tabs()->currentIndex(), 0);
}

void tst_TabWidget::keysTypedAfterADialogShortcutStayOutOfTheDocument()
{
    QVERIFY(startTypingEnglish());
    tabs()->slotChangeLanguage(0);
    tabs()->currentEditor()->setPlainText(QStringLiteral("ಕನ್ನಡ\n").repeated(20000));
    // Ctrl+S on the converted, untitled document asks for a name; the name
    // and the Enter typed after it were meant for that question.
    DuringLoad during(m_window.data(), [this] { perform({"save", "keys:name", "return", "keys:x"}); });
    ModalAnswerer answerer;
    answerer.expectDialog<ScriptConvertDialog>(QString(), convertToTelugu);
    answerer.expectDialog<QMessageBox>(QString(), answerWithReturn);
    // The file dialog is matched by its class name and rejected, so the converted document stays
    // unsaved and modified.
    answerer.expectDialog("QFileDialog", QString(), [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    m_window->ui()->actionScriptConvert->trigger();
    QVERIFY(during.ran());
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    QCOMPARE(tabs()->count(), 2);
    UnicodeKaEditor *converted = tabs()->editorAtIndex(1);
    // Time for any held key to arrive late: none may reach the converted text.
    QTest::qWait(50);
    QCOMPARE(converted->toPlainText(), QStringLiteral("కన్నడ\n").repeated(20000));
    QVERIFY(converted->document()->isModified());
    // The window takes keys again.
    tabs()->slotChangeLanguage(englishLanguage);
    perform({"keys:y"});
    QCOMPARE(converted->toPlainText(), QStringLiteral("y") + QStringLiteral("కన్నడ\n").repeated(20000));
}

void tst_TabWidget::keptShortcutFollowsItsAction_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("still enabled") << true;
    QTest::newRow("disabled meanwhile") << false;
}

void tst_TabWidget::keptShortcutFollowsItsAction()
{
    QFETCH(bool, enabled);
    QVERIFY(startTypingEnglish());
    const QString path = writeFile(QStringLiteral("long.txt"), manyLines("line "));
    QAction *save = m_window->ui()->actionSave;
    QSignalSpy saves(save, &QAction::triggered);
    DuringLoad during(m_window.data(), [&] {
        perform({"save"});
        // The action is enabled or disabled after Ctrl+S was pressed but before the held shortcut
        // is carried out.
        save->setEnabled(enabled);
    });
    tabs()->openFile(path);
    QVERIFY(during.ran());
    // The shortcut is still held when openFile returns; it triggers Save once afterwards, and only
    // when the action is enabled at that moment.
    QCOMPARE(saves.count(), 0);
    QTest::qWait(50);
    QCOMPARE(saves.count(), enabled ? 1 : 0);
}

void tst_TabWidget::loadedTextIsSpellChecked()
{
    // Before the word list is loaded every word counts as misspelled.
    const QString path = writeFile(QStringLiteral("spell.txt"), "first line\nಕನ್ನಡ ಪಠ್ಯ\n");
    tabs()->openFile(path);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    // Lets the highlighter run on the loaded text.
    QCoreApplication::processEvents();
    const QTextBlock second = editor->document()->findBlockByNumber(1);
    QCOMPARE(second.text(), QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ"));
    const QVector<QTextLayout::FormatRange> ranges = second.layout()->formats();
    // Two words in the second line, two ranges, the first of them drawn with the spell-check
    // underline.
    QCOMPARE(ranges.size(), 2);
    QCOMPARE(ranges.at(0).format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
}

YAVO_TEST_MAIN(tst_TabWidget)
#include "tst_tabwidget.moc"
