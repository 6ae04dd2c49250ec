/*
 * Drives the user-dictionary editor through its buttons, list widgets and the modal dialogs they
 * open, then checks what reached the word store and whether the user word file is still there.
 * Each test function gets a new TestSandbox from init, and cleanup drops it. Editor owns one shown
 * EditUserDict and turns short "verb:argument" steps into clicks and selections. A ModalAnswerer
 * is told about each dialog or message box before the click that opens it. Its isDone() and
 * failure() then report whether every expected box came and was answered.
 */
#include "editor/edituserdict.h"
#include "editor/getunicodetext.h"
#include "editor/userdict.h"

#include "core/textlinefile.h"
#include "dictionary/wordlist.h"
#include "widgets/unicodelineedit.h"

#include "modalanswerer.h"
#include "pipewatchdog.h"
#include "testmain.h"
#include "testsandbox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedPointer>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Table name given to UserDict for both save and load: tests put words in the store under it and
// read them back through storedWords.
const QString wordsTable = QStringLiteral("UnicodeWords");
// Title that every expected message box and the file dialog must carry for the answerer to match
// them.
const QString boxTitle = QStringLiteral("Yavo Software");
// Text of the box shown when an added word is refused as already present.
const QString duplicateText = QStringLiteral("Duplicate, Its already present!");

// Truncate replaces any file already there. A failed open is recorded as a test failure, but
// QVERIFY returns only from this helper, so the caller keeps running.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Reads through a new UserDict, so the result is what reached the store and not what the dialog's
// lists show.
QString storedWords()
{
    UserDict store;
    return store.load(wordsTable);
}

// Keeps row order, so comparing with an expected list also checks the order.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Types the word into the entry dialog and ends it with Return.
void expectWord(ModalAnswerer &answerer, const QString &word)
{
    answerer.expectDialog<GetUnicodeText>(QStringLiteral("Enter Text :"), [word](GetUnicodeText *entry) {
        auto *field = entry->findChild<UnicodeLineEdit *>(QStringLiteral("unicodeLineEdit"));
        QTest::keyClicks(field, word);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Controls are found by object name, and child() returns null for a name it does not find.
struct Editor
{
    Editor()
    {
        // Same two arguments as the entry dialog built in entryDialog. The dialog is shown before
        // any step so that clicks act on a visible window.
        dialog.setLanguage(9, 0);
        dialog.show();
    }

    template <class T>
    T *child(const char *name) const { return dialog.findChild<T *>(QLatin1String(name)); }

    QListWidget *left() const { return child<QListWidget>("leftList"); }
    QListWidget *right() const { return child<QListWidget>("rightList"); }

    // Selects every exact match and leaves earlier selections alone, so several selectLeft steps
    // build up one multi-selection before a "right" step. A text that is absent selects nothing.
    void select(QListWidget *list, const QString &text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        for (QListWidgetItem *item : found)
            item->setSelected(true);
    }

    // section(0, 0) is the text before the first colon and section(1) is everything after it:
    // "add:a" gives verb "add" and argument "a", while "load" gives an empty argument. An unknown
    // verb fails through QFAIL, which returns only from apply.
    void apply(ModalAnswerer &answerer, const QString &step)
    {
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("load")) {
            child<QPushButton>("loadUserDictBtn")->click();
        } else if (verb == QLatin1String("add")) {
            // The entry dialog must be expected before the click that opens it.
            expectWord(answerer, argument);
            child<QToolButton>("addBtn")->click();
        } else if (verb == QLatin1String("selectLeft")) {
            select(left(), argument);
        } else if (verb == QLatin1String("selectRight")) {
            select(right(), argument);
        } else if (verb == QLatin1String("right")) {
            child<QToolButton>("moveRightBtn")->click();
        } else if (verb == QLatin1String("left")) {
            child<QToolButton>("moveLeftBtn")->click();
        } else if (verb == QLatin1String("clearRight")) {
            child<QToolButton>("toolButton")->click();
        } else if (verb == QLatin1String("clearLeft")) {
            child<QToolButton>("clearBtn")->click();
        } else if (verb == QLatin1String("browse")) {
            // An empty name cancels the file dialog.
            const QString path = argument.isEmpty() ? QString() : QDir::current().absoluteFilePath(argument);
            // The file dialog is matched by the same title as the message boxes. With an empty
            // path it is rejected, so nothing is read.
            answerer.expectDialog<QFileDialog>(boxTitle, [path](QFileDialog *files) {
                if (path.isEmpty()) {
                    files->reject();
                    return;
                }
                // Typed into the name field: selectFile() leaves a field
                // that has the focus alone.
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                static_cast<QDialog *>(files)->accept();
            });
            child<QToolButton>("browseFile")->click();
        } else if (verb == QLatin1String("typePath")) {
            // Sets the path field directly, with no file dialog, so the file is only read when
            // Save runs.
            child<QLineEdit>("fileNameLine")->setText(QDir::current().absoluteFilePath(argument));
        } else if (verb == QLatin1String("uncheck")) {
            // click() toggles the box; the rows use this step once, to turn Edit words off.
            child<QCheckBox>("editWordsCheckBox")->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    // Any message box that Save opens must be queued before this call.
    void save() { child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Save)->click(); }

    EditUserDict dialog;
};

} // namespace

class TestEditUserDict : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void save_data();
    void save();
    void duplicateWord();
    void failedSaveKeepsTheDialogAndTheWordFile();
    void wordFileThatIsNotReadIsKept_data();
    void wordFileThatIsNotReadIsKept();
    void damagedStoreIsShown_data();
    void damagedStoreIsShown();
    void entryDialog_data();
    void entryDialog();

private:
    // Made new in init for each test function.
    QScopedPointer<TestSandbox> m_sandbox;
};

void TestEditUserDict::init()
{
    m_sandbox.reset(new TestSandbox);
}

// Before the next one is made: each sandbox puts back what it found.
void TestEditUserDict::cleanup()
{
    m_sandbox.reset();
}

// stored seeds the store, userFile is the content of usr.dct, leftList and rightList are the lists
// after the steps, and saved is the store after Save.
void TestEditUserDict::save_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("userFile");   // "usr.dct"; empty: none
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("leftList");
    QTest::addColumn<QStringList>("rightList");
    QTest::addColumn<QString>("saved");

    // The store holds x and y and usr.dct holds z and x: Save adds only z, so the result is
    // "x\ny\nz".
    QTest::newRow("save at once takes in usr.dct") << "x\ny" << "z\nx\n" << QStringList()
            << QStringList() << QStringList() << "x\ny\nz";
    QTest::newRow("a word already final is not added twice") << "a" << ""
            << QStringList{"load", "add:a", "add:b", "selectLeft:a", "selectLeft:b", "right"}
            << QStringList() << QStringList{"a", "b"} << "a\nb";
    QTest::newRow("moved back to the left leaves the dictionary") << "a\nb" << "c\n"
            << QStringList{"load", "selectRight:a", "left"}
            << QStringList{"a"} << QStringList{"b", "c"} << "b\nc";
    QTest::newRow("a cleared right list still saves the final words") << "a" << ""
            << QStringList{"load", "clearRight"} << QStringList() << QStringList() << "a";
    // words.txt holds p and q. Reading it twice shows q twice on the left, while p, selected and
    // moved, appears once on the right and comes first in the saved text.
    QTest::newRow("a file read twice is moved right once") << "a" << ""
            << QStringList{"browse:words.txt", "browse:words.txt", "selectLeft:p", "right"}
            << QStringList{"q", "q"} << QStringList{"p"} << "p\na";
    QTest::newRow("a cancelled file dialog reads nothing") << "a" << ""
            << QStringList{"browse:", "uncheck"} << QStringList() << QStringList() << "a";
    QTest::newRow("a typed path is read by Save with Edit words off") << "a" << ""
            << QStringList{"typePath:words.txt", "uncheck"} << QStringList() << QStringList() << "p\nq\na";
}

void TestEditUserDict::save()
{
    QFETCH(QString, stored);
    QFETCH(QString, userFile);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, leftList);
    QFETCH(QStringList, rightList);
    QFETCH(QString, saved);

    // The store is seeded before the Editor exists, so the dialog sees these words when it loads.
    QVERIFY(UserDict().save(stored, wordsTable));
    if (!userFile.isEmpty())
        writeFile(WordList::userWordFile(), userFile);
    // Written for every row, and read by the browse and typePath rows.
    writeFile(QStringLiteral("words.txt"), QStringLiteral("p\nq\n"));

    Editor e;
    ModalAnswerer answerer;
    for (const QString &step : steps)
        e.apply(answerer, step);
    // Every dialog the steps opened must have been answered before the lists are compared.
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(items(e.left()), leftList);
    QCOMPARE(items(e.right()), rightList);

    answerer.expectMessageBox(boxTitle, QStringLiteral("User Dictionary updated successfully!"),
                              QMessageBox::Ok);
    e.save();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(e.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!e.dialog.isVisible());
    QCOMPARE(storedWords(), saved);
    // After a successful save usr.dct never exists, whether or not the row wrote one.
    QVERIFY(!QFile::exists(WordList::userWordFile()));
}

// The second "w" is refused with a box and the first stays selected. After clearLeft the word
// still counts as present, so adding it again is refused and the left list stays empty.
void TestEditUserDict::duplicateWord()
{
    Editor e;
    ModalAnswerer answerer;
    const auto addDuplicate = [&] {
        expectWord(answerer, QStringLiteral("w"));
        answerer.expectMessageBox(boxTitle, duplicateText, QMessageBox::Ok);
        e.child<QToolButton>("addBtn")->click();
    };
    e.apply(answerer, QStringLiteral("add:w"));
    addDuplicate();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(items(e.left()), QStringList{"w"});
    QVERIFY(e.left()->item(0)->isSelected());

    // The clear button empties the list on screen only.
    e.apply(answerer, QStringLiteral("clearLeft"));
    addDuplicate();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(items(e.left()), QStringList());
}

void TestEditUserDict::failedSaveKeepsTheDialogAndTheWordFile()
{
    writeFile(WordList::userWordFile(), QStringLiteral("z\n"));
    // The store's name leads nowhere that can be made: it cannot open.
    const QString store = QDir(m_sandbox->userDataDir()).filePath(QStringLiteral("usrdic.dat"));
    // The link points into a folder that does not exist, so the store cannot be created through
    // it.
    QVERIFY(QFile::link(QStringLiteral("/proc/no-such-folder/usrdic.dat"), store));

    Editor e;
    ModalAnswerer answerer;
    answerer.expectMessageBox(boxTitle, QString(), QMessageBox::Ok);
    e.save();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // One box: the failure, then what the store said about it.
    QCOMPARE(answerer.seen().size(), 1);
    // Each seen() entry holds fields joined by '|'. Everything from the third field on is the box
    // text, kept whole even if it holds '|'.
    const QString text = answerer.seen().constFirst().section(QLatin1Char('|'), 2);
    QVERIFY2(text.startsWith(QStringLiteral("Unable to save the user dictionary\nPleae inform the error to "
                                            "https://yavo.example.org/contact\n\n")),
             qPrintable(text));
    QVERIFY2(text.contains(store), qPrintable(text));
    // A failed save keeps the dialog open and leaves usr.dct in place, so nothing is lost.
    QVERIFY(e.dialog.isVisible());
    QVERIFY(QFile::exists(WordList::userWordFile()));
}

void TestEditUserDict::wordFileThatIsNotReadIsKept_data()
{
    QTest::addColumn<bool>("pipe");   // else a file over the word files' budget
    QTest::newRow("a pipe") << true;
    QTest::newRow("too large") << false;
}

// A save moves the words of "usr.dct" into the store and deletes the file:
// one whose words were not read stays as it was, and the user is told.
void TestEditUserDict::wordFileThatIsNotReadIsKept()
{
    // A pipe with no writer, or a file past the size limit, gives usr.dct words that cannot be
    // read.
    QFETCH(bool, pipe);
    const QString path = WordList::userWordFile();
    if (pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        writeFile(path, QStringLiteral("z\n"));
        // One byte past TextLineFile::MaxSize; the bytes after "z\n" are zeros.
        QVERIFY(QFile::resize(path, TextLineFile::MaxSize + 1));
    }
    QVERIFY(UserDict().save(QStringLiteral("a"), wordsTable));
    // After the save, fired() must still be false, with five seconds given to the watchdog.
    const PipeWatchdog watchdog(path, std::chrono::seconds(5));

    Editor e;
    ModalAnswerer answerer;
    // Two boxes in this order: first the warning that the words were not read, then the success
    // message.
    answerer.expectMessageBox(boxTitle, QString(), QMessageBox::Ok);
    answerer.expectMessageBox(boxTitle, QStringLiteral("User Dictionary updated successfully!"), QMessageBox::Ok);
    e.save();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!watchdog.fired());
    const QString told = answerer.seen().value(0).section(QLatin1Char('|'), 2);
    QVERIFY2(told.startsWith(QStringLiteral("The words in %1 were not read: ").arg(QDir::toNativeSeparators(path))),
             qPrintable(told));
    QCOMPARE(storedWords(), QStringLiteral("a"));
    const QFileInfo kept(path);
    QVERIFY(kept.exists());
    // A pipe still reports size 0; the large file keeps its exact size.
    QCOMPARE(kept.size(), pipe ? qint64(0) : TextLineFile::MaxSize + 1);
}

void TestEditUserDict::damagedStoreIsShown_data()
{
    QTest::addColumn<QByteArray>("file");   // empty: a sound store
    QTest::addColumn<bool>("load");         // else Save reads the store itself

    const QByteArray notADatabase("cat\ndog\n");
    QTest::newRow("sound, loaded") << QByteArray() << true;
    QTest::newRow("sound, saved") << QByteArray() << false;
    QTest::newRow("not a database, loaded") << notADatabase << true;
    QTest::newRow("not a database, saved") << notADatabase << false;
}

void TestEditUserDict::damagedStoreIsShown()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, load);
    // An empty byte array means the store is seeded through UserDict instead of written raw.
    const bool damaged = !file.isEmpty();

    if (damaged) {
        // A non-empty result is required before the dialog opens.
        QVERIFY(!m_sandbox->writeUserFile(QStringLiteral("usrdic.dat"), file).isEmpty());
    } else {
        QVERIFY(UserDict().save(QStringLiteral("a"), wordsTable));
    }

    Editor e;
    ModalAnswerer answerer;
    if (damaged)
        answerer.expectMessageBox(boxTitle, QString(), QMessageBox::Ok);
    if (load) {
        e.apply(answerer, QStringLiteral("load"));
    } else {
        answerer.expectMessageBox(boxTitle, QStringLiteral("User Dictionary updated successfully!"),
                                  QMessageBox::Ok);
        e.save();
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // The damage warning adds one box and Save adds one more. For example, "not a database, saved"
    // expects 2 and "sound, loaded" expects 0.
    QCOMPARE(answerer.seen().size(), int(damaged) + int(!load));

    // A damaged store is copied aside under a usrdic.damaged-* name: exactly one copy when
    // damaged, none otherwise, and the warning must name that copy.
    const QStringList copies = QDir(m_sandbox->userDataDir())
            .entryList({QStringLiteral("usrdic.damaged-*")}, QDir::Files);
    QCOMPARE(copies.size(), int(damaged));
    if (damaged)
        QVERIFY2(answerer.seen().constFirst().contains(copies.constFirst()),
                 qPrintable(answerer.seen().constFirst()));
}

void TestEditUserDict::entryDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    QTest::newRow("Return accepts") << "return" << int(QDialog::Accepted);
    QTest::newRow("OK accepts") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel rejects") << "cancel" << int(QDialog::Rejected);
}

void TestEditUserDict::entryDialog()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    // The constructor trims the given text and collapses its runs of spaces: "  old   word " reads
    // back as "old word".
    GetUnicodeText entry(9, 0, QStringLiteral("  old   word "));
    QCOMPARE(entry.text(), QStringLiteral("old word"));
    ModalAnswerer answerer;
    answerer.expectDialog<GetUnicodeText>(QStringLiteral("Enter Text :"), [how](GetUnicodeText *dialog) {
        auto *field = dialog->findChild<UnicodeLineEdit *>(QStringLiteral("unicodeLineEdit"));
        // Selecting all first makes the typed text replace the old word instead of adding to it.
        dialog->selectAll();
        QTest::keyClicks(field, QStringLiteral("new "));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (how == QLatin1String("return"))
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == QLatin1String("ok"))
            buttons->button(QDialogButtonBox::Ok)->click();
        else
            buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // exec() blocks while the answerer acts on the open dialog and returns its result code.
    QCOMPARE(entry.exec(), result);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // The trailing space is kept, and text() returns the typed text even after Cancel.
    QCOMPARE(entry.text(), QStringLiteral("new "));
}

YAVO_TEST_MAIN(TestEditUserDict)
#include "tst_edituserdict.moc"
