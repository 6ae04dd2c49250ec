/*
 * Drives a real MainWindow and its TabWidget through save, save-as, close and exit, the recent
 * files, and the file watching that reacts when other programs change, move or remove an open
 * file; it also covers line sorting, the size budgets and the save dialog's file types. Each test
 * starts from init(), which gives a fresh TestSandbox and a quick-bytes file before the window is
 * built. Each ends in cleanup(), which clears every tab's modified flag so that destroying the
 * window asks nothing. Modal questions are answered by a ModalAnswerer set up before the call that
 * raises them. Tests check isDone() after slots that ask at once, and waitDone() after outside
 * file changes, whose questions come later from the event loop.
 */
#include "app/mainwindow.h"
#include "app/tabwidget.h"
#include "app/ui_mainwindow.h"
#include "core/sharedsettings.h"
#include "editor/unicodekaeditor.h"
#include "formats/documentcapacity.h"
#include "formats/formatmanager.h"
#include "formats/formatreader.h"
#include "utils/utils.h"
#include "widgets/yvquickbytestoolbar.h"

#include "modalanswerer.h"
#include "pipewatchdog.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTabBar>
#include <QTextDocument>

#include <chrono>
#include <cstdio>

#include <sys/stat.h>

// Saving, closing, the exit prompts, the recent files and the reaction to
// files that other programs change, on the tab widget in its real window.
class tst_TabWidgetSaving : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cancelledSaveDialogChangesNothing();
    void unmodifiedFileIsNotWrittenButWatchedAndRecent();
    void savedFileRenamesTheTab();
    void encodingEntriesWriteWhatTheyName_data();
    void encodingEntriesWriteWhatTheyName();
    void newDocumentIsSavedInTheWorkingFolder();
    void exitAnswers_data();
    void exitAnswers();
    void exitWithASaveThatDoesNotHappenKeepsRunning();
    void closingTabs();
    void modifiedMarkGoesToTheChangedTab();
    void recentFilesKeepTheNineNewest();
    void recentMenuEntryOpensOrShowsTheFile();
    void outsideChangeAsksAgainAfterEachChange_data();
    void outsideChangeAsksAgainAfterEachChange();
    void reloadReadsTheNewText();
    void reloadOverUnsavedEditsWarnsAndDefaultsToNo();
    void failedReloadKeepsTheTextUnsaved_data();
    void failedReloadKeepsTheTextUnsaved();
    void deletedFileOffersToKeepTheText_data();
    void deletedFileOffersToKeepTheText();
    void fileBackWhileAskedIsAskedAboutAsAChange_data();
    void fileBackWhileAskedIsAskedAboutAsAChange();
    void quickBytesFileRebuildsTheToolbar();
    void sortLines_data();
    void sortLines();
    void documentBroughtPastABudgetIsSavedAndOpensAgain_data();
    void documentBroughtPastABudgetIsSavedAndOpensAgain();
    void nameWithoutSuffixTakesThatOfTheFileType_data();
    void nameWithoutSuffixTakesThatOfTheFileType();
    void replacingTheFileOfTheSuffixedNameAsks_data();
    void replacingTheFileOfTheSuffixedNameAsks();
    void savingOntoAFileAnotherTabHoldsIsRefused_data();
    void savingOntoAFileAnotherTabHoldsIsRefused();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    UnicodeKaEditor *openModified(const QString &name);
    static void replaceByRename(const QString &path, const QByteArray &bytes);
    static QByteArray contents(const QString &path);

    // Replaced in each init() and dropped in cleanup(), so every test starts with its own folder
    // of files.
    QScopedPointer<TestSandbox> m_sandbox;
    // Built in init() only after the quick-bytes file exists, and reset before the sandbox in
    // cleanup().
    QScopedPointer<MainWindow> m_window;
    // Valid only between init() and cleanup(); every test reaches the tab widget through it.
    TabWidget *tabs() const { return m_window->tabWidget(); }
};

void tst_TabWidgetSaving::init()
{
    m_sandbox.reset(new TestSandbox);
    // Written before MainWindow is built, so the quick-bytes toolbar starts with qq mapped to
    // first, which quickBytesFileRebuildsTheToolbar relies on.
    QFile quickBytes(Utils::quickBytesPath());
    QVERIFY(quickBytes.open(QIODevice::WriteOnly));
    quickBytes.write("qq=first\n");
    quickBytes.close();
    m_window.reset(new MainWindow);
}

void tst_TabWidgetSaving::cleanup()
{
    // Nothing may stop the window from going.
    for (int i = 0; i < tabs()->count(); ++i)
        tabs()->editorAtIndex(i)->document()->setModified(false);
    // Reset in the reverse order of init(): the window goes before the sandbox that holds its
    // files.
    m_window.reset();
    m_sandbox.reset();
}

QString tst_TabWidgetSaving::writeFile(const QString &name, const QByteArray &bytes)
{
    // Every test file lives under docs/ in the sandbox; the returned path is used as is when
    // compared with fileName() and the recent list.
    return m_sandbox->writeFile(QStringLiteral("docs/") + name, bytes);
}

QByteArray tst_TabWidgetSaving::contents(const QString &path)
{
    QFile file(path);
    // Returns the marker <missing> rather than empty bytes when the file cannot be opened, so a
    // deleted file and an emptied one compare differently, as deletedFileOffersToKeepTheText
    // needs.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The way most editors save: a new file renamed over the old one.
void tst_TabWidgetSaving::replaceByRename(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes a temporary file and renames it over the path on commit, so the path ends
    // up naming a new file; tests use this to prove watching survives a replace.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

UnicodeKaEditor *tst_TabWidgetSaving::openModified(const QString &name)
{
    // Writes old\n under the name, opens it as the last tab and inserts the name at the start: for
    // typed.txt the text becomes typed.txtold\n and the document is modified. Tests compare a
    // file's contents against old\n to tell whether a save happened.
    const QString path = writeFile(name, "old\n");
    tabs()->openFile(path);
    // The test takes openFile to append the new tab, so the last index is that tab.
    UnicodeKaEditor *editor = tabs()->editorAtIndex(tabs()->count() - 1);
    QTextCursor cursor(editor->document());
    cursor.insertText(name);
    return editor;
}

static void rejectDialog(QWidget *dialog)
{
    // Callback that cancels whatever dialog it is given; used on the save file dialog so that
    // nothing reaches the disk.
    static_cast<QDialog *>(dialog)->reject();
}

void tst_TabWidgetSaving::cancelledSaveDialogChangesNothing()
{
    // Only the program name as argument leaves one untitled tab, named untitled-0 as checked
    // below.
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    tabs()->currentEditor()->insertPlainText(QStringLiteral("draft"));
    ModalAnswerer answerer;
    answerer.expectDialog("QFileDialog", QStringLiteral("Save File..."), rejectDialog);
    // A cancelled dialog makes slotSave return false, and the tab's name, the recent list and the
    // modified flag must all stay as they were.
    QVERIFY(!tabs()->slotSave());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-0"));
    QVERIFY(tabs()->recentFiles().isEmpty());
    QVERIFY(tabs()->currentEditor()->document()->isModified());
}

// Not in the folder above it, where the user may not even write.
void tst_TabWidgetSaving::newDocumentIsSavedInTheWorkingFolder()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    // Writing an empty here.txt creates docs/ and yields its absolute path; that folder becomes
    // the working folder.
    const QString folder = QFileInfo(writeFile(QStringLiteral("here.txt"), "")).absolutePath();
    tabs()->onWorkingDirChanged(folder);
    tabs()->slotNew();
    tabs()->currentEditor()->insertPlainText(QStringLiteral("new"));
    ModalAnswerer answerer;
    QString proposed;
    // The callback records the folder the dialog opened in and then cancels, so nothing is
    // written.
    answerer.expectDialog("QFileDialog", QStringLiteral("Save File..."), [&proposed](QWidget *w) {
        proposed = static_cast<QFileDialog *>(w)->directory().absolutePath();
        rejectDialog(w);
    });
    QVERIFY(!tabs()->slotSave());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(proposed, folder);
}

void tst_TabWidgetSaving::unmodifiedFileIsNotWrittenButWatchedAndRecent()
{
    const QString path = writeFile(QStringLiteral("kept.txt"), "kept\n");
    const QString other = writeFile(QStringLiteral("other.txt"), "other\n");
    tabs()->openFile(path);
    tabs()->addRecentFile(other);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Back-dating the file by three days makes any rewrite visible, since a write would move the
    // modification time to now.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    // The unmodified document is not written, yet slotSave still succeeds and puts the file first
    // in the recent list, ahead of other.txt.
    QVERIFY(tabs()->slotSave());
    QCOMPARE(QFileInfo(path).lastModified(), old);
    QCOMPARE(tabs()->recentFiles(), QStringList({path, other}));

    // Still watched: a change from outside is noticed.
    ModalAnswerer answerer;
    // Only the title is given; the text is left empty, as the tests do wherever the wording is not
    // under test.
    answerer.expectMessageBox(QStringLiteral("Reload "), QString(), QMessageBox::No);
    replaceByRename(path, "changed\n");
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
}

void tst_TabWidgetSaving::savedFileRenamesTheTab()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    tabs()->currentEditor()->insertPlainText(QStringLiteral("new text"));
    // saved.txt lies in the sandbox root, not in docs/, and expectFileDialog gives that path to
    // the save dialog.
    const QString path = m_sandbox->root() + QStringLiteral("/saved.txt");
    ModalAnswerer answerer;
    answerer.expectFileDialog(QStringLiteral("Save File..."), path);
    QVERIFY(tabs()->slotSave());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(contents(path).contains("new text"));
    QCOMPARE(tabs()->tabText(0), QStringLiteral("saved.txt"));
    QCOMPARE(tabs()->recentFiles(), QStringList(path));
    QVERIFY(!tabs()->currentEditor()->document()->isModified());
    // Black is the colour of an unmodified tab; red marks unsaved ones, as
    // modifiedMarkGoesToTheChangedTab shows.
    QCOMPARE(tabs()->tabBar()->tabTextColor(0), QColor(Qt::black));
}

// Each entry of the Encoding menu, chosen there, has a text file saved in
// the encoding its label names; the settings keep the entry's position.
void tst_TabWidgetSaving::encodingEntriesWriteWhatTheyName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("position");
    // bytes is the whole file expected, compared byte for byte.
    QTest::addColumn<QByteArray>("bytes");

    // U+0C95 after the byte-order mark; UTF-16 and UTF-32 without an order
    // in their names are written as this machine orders its bytes.
    QTest::newRow("UTF-8") << "actionUTF_8" << 1 << QByteArray::fromHex("EFBBBF E0B295");
    // The rows without BE in their names give the low byte first, which is the order of a
    // little-endian machine.
    QTest::newRow("UTF-16") << "actionUTF_16" << 2 << QByteArray::fromHex("FFFE 950C");
    QTest::newRow("UTF-16BE") << "actionUTF_16BE" << 3 << QByteArray::fromHex("FEFF 0C95");
    QTest::newRow("UTF-32") << "actionUTF_32" << 4 << QByteArray::fromHex("FFFE0000 950C0000");
    QTest::newRow("UTF-32BE") << "actionUTF_32BE" << 5 << QByteArray::fromHex("0000FEFF 00000C95");
}

void tst_TabWidgetSaving::encodingEntriesWriteWhatTheyName()
{
    QFETCH(QString, entry);
    QFETCH(int, position);
    QFETCH(QByteArray, bytes);

    const QString path = writeFile(QStringLiteral("ka.txt"), "old\n");
    tabs()->openFile(path);
    UnicodeKaEditor *editor = tabs()->currentEditor();
    // clear() and then one inserted character leave exactly that character, so the file holds only
    // the mark and U+0C95.
    editor->clear();
    QTextCursor(editor->document()).insertText(QStringLiteral(u"\u0C95"));
    QMenu *menu = m_window->ui()->menuEncoding;
    QAction *action = m_window->findChild<QAction *>(entry);
    QVERIFY(action);
    // The action must sit at the row's position in the Encoding menu, because the tab widget
    // reports the chosen encoding by that index.
    QCOMPARE(menu->actions().indexOf(action), position);
    action->trigger();
    // Triggering the entry alone sets the encoding index, before any save.
    QCOMPARE(tabs()->textEncodingIndex(), position);
    m_window->ui()->actionSave->trigger();
    // QTRY_VERIFY polls until the document is unmodified, which marks the save through the menu
    // action as done.
    QTRY_VERIFY(!editor->document()->isModified());
    // Hex with spaces gives a readable byte-by-byte diff on failure.
    QCOMPARE(contents(path).toHex(' '), bytes.toHex(' '));
}

void tst_TabWidgetSaving::exitAnswers_data()
{
    // One answer per question, in tab order; a list shorter than the three tabs means the rest
    // were not asked, as after YesToAll or NoToAll.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<bool>>("saved");
    QTest::addColumn<bool>("result");

    // Cancel does not end the questions: in cancel, then yes the other two tabs are still asked
    // and answered, yet slotExit returns false.
    QTest::newRow("yes, no, cancel") << QList<int>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}
                                     << QList<bool>{true, false, false} << false;
    QTest::newRow("yes to all") << QList<int>{QMessageBox::YesToAll} << QList<bool>{true, true, true} << true;
    QTest::newRow("no to all") << QList<int>{QMessageBox::NoToAll} << QList<bool>{false, false, false} << true;
    QTest::newRow("cancel, then yes") << QList<int>{QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No}
                                      << QList<bool>{false, true, false} << false;
}

void tst_TabWidgetSaving::exitAnswers()
{
    QFETCH(QList<int>, answers);
    QFETCH(QList<bool>, saved);
    QFETCH(bool, result);

    const QStringList names{QStringLiteral("e0.txt"), QStringLiteral("e1.txt"), QStringLiteral("e2.txt")};
    for (const QString &name : names)
        openModified(name);
    ModalAnswerer answerer;
    for (int i = 0; i < answers.size(); ++i) {
        // Each question names the document by its file name only, for example Document e1.txt is
        // modified, Do you want to save?
        answerer.expectMessageBox(QStringLiteral("Exit"),
                                  QStringLiteral("Document %1 is modified, Do you want to save?").arg(names.at(i)),
                                  QMessageBox::StandardButton(answers.at(i)));
    }
    QCOMPARE(tabs()->slotExit(), result);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));

    QStringList savedPaths;
    for (int i = 0; i < names.size(); ++i) {
        const QString path = tabs()->editorAtIndex(i)->fileName();
        // A saved file no longer holds old\n, and its tab is no longer modified; an unsaved one
        // keeps both.
        QCOMPARE(contents(path) != "old\n", saved.at(i));
        QCOMPARE(tabs()->editorAtIndex(i)->document()->isModified(), !saved.at(i));
        if (saved.at(i))
            savedPaths.prepend(path);
    }
    // The recent list is read back from the settings group RecentFiles, so this checks what was
    // stored and not only what the widget holds.
    QSettings settings(settingsOrganization, settingsApplication);
    settings.beginGroup(QStringLiteral("RecentFiles"));
    // No other keys may be there: a tab that was not saved must not enter the recent files.
    QCOMPARE(settings.childKeys().size(), savedPaths.size());
    for (int i = 0; i < savedPaths.size(); ++i)
        QCOMPARE(settings.value(QString::number(i)).toString(), savedPaths.at(i));
}

void tst_TabWidgetSaving::exitWithASaveThatDoesNotHappenKeepsRunning()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    tabs()->currentEditor()->insertPlainText(QStringLiteral("never saved"));
    ModalAnswerer answerer;
    // Yes leads to the save dialog for the untitled tab; cancelling that dialog must cancel the
    // exit.
    answerer.expectMessageBox(QStringLiteral("Exit"), QString(), QMessageBox::Yes);
    answerer.expectDialog("QFileDialog", QStringLiteral("Save File..."), rejectDialog);
    QVERIFY(!tabs()->slotExit());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));

    // Through the window's close too.
    answerer.expectMessageBox(QStringLiteral("Exit"), QString(), QMessageBox::YesToAll);
    answerer.expectDialog("QFileDialog", QStringLiteral("Save File..."), rejectDialog);
    QVERIFY(!m_window->close());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // After both refused exits the typing is still there.
    QCOMPARE(tabs()->currentEditor()->toPlainText(), QStringLiteral("never saved"));
}

void tst_TabWidgetSaving::closingTabs()
{
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    // Closing the only tab leaves a fresh untitled tab numbered on from untitled-0, so the count
    // stays at one.
    m_window->ui()->actionClose->trigger();
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-1"));
    // Closing by index replaces the last tab in the same way; index 1 does not exist and is
    // refused.
    QVERIFY(tabs()->slotTabCloseRequested(0));
    QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-2"));
    QVERIFY(!tabs()->slotTabCloseRequested(1));

    UnicodeKaEditor *editor = openModified(QStringLiteral("c.txt"));
    const QString path = editor->fileName();
    ModalAnswerer answerer;
    // Cancel on the save question keeps the tab at the same index with the same editor.
    answerer.expectMessageBox(QString(), QStringLiteral("Unsaved changes. Do you want to save?"),
                              QMessageBox::Cancel);
    QVERIFY(!tabs()->slotTabCloseRequested(1));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->editorAtIndex(1), editor);
    // The tab that stays is still watched.
    answerer.expectMessageBox(QStringLiteral("Reload "), QString(), QMessageBox::No);
    replaceByRename(path, "outside\n");
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));

    // No closes without saving, and slotTabCloseRequested then returns true.
    answerer.expectMessageBox(QString(), QStringLiteral("Unsaved changes. Do you want to save?"),
                              QMessageBox::No);
    QVERIFY(tabs()->slotTabCloseRequested(1));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->count(), 1);
}

void tst_TabWidgetSaving::modifiedMarkGoesToTheChangedTab()
{
    const QString first = writeFile(QStringLiteral("m0.txt"), "0");
    const QString second = writeFile(QStringLiteral("m1.txt"), "1");
    tabs()->openFile(first);
    tabs()->openFile(second);
    // The second file opens as the current tab, so the edit below goes to a tab in the background.
    QCOMPARE(tabs()->currentIndex(), 1);
    QTextCursor(tabs()->editorAtIndex(0)->document()).insertText(QStringLiteral("x"));
    // The red mark follows the document that was edited, not the current tab.
    QCOMPARE(tabs()->tabBar()->tabTextColor(0), QColor(Qt::red));
    QVERIFY(tabs()->tabBar()->tabTextColor(1) != QColor(Qt::red));
    tabs()->editorAtIndex(0)->document()->setModified(false);
    // Clearing the modified flag by hand turns the mark back to black without a save.
    QCOMPARE(tabs()->tabBar()->tabTextColor(0), QColor(Qt::black));
}

void tst_TabWidgetSaving::recentFilesKeepTheNineNewest()
{
    QStringList files;
    for (int i = 1; i <= 10; ++i)
        files.prepend(writeFile(QStringLiteral("f%1.txt").arg(i), "f"));
    // Added from f1 up to f10, so f10 is the newest; with room for nine, f1 falls out.
    for (int i = files.size() - 1; i >= 0; --i)
        tabs()->addRecentFile(files.at(i));
    const QStringList nine = files.mid(0, 9);   // f10 ... f2
    QCOMPARE(tabs()->recentFiles(), nine);

    // Adding f2 again moves it to the front instead of adding a second entry, so the size stays at
    // nine.
    tabs()->addRecentFile(files.at(8));   // f2 again
    QCOMPARE(tabs()->recentFiles().size(), 9);
    QCOMPARE(tabs()->recentFiles().first(), files.at(8));

    // Another file by letter case is another entry; a missing file none.
    const QString upper = writeFile(QStringLiteral("F2.txt"), "F");
    tabs()->addRecentFile(upper);
    tabs()->addRecentFile(m_sandbox->root() + QStringLiteral("/missing.txt"));
    // The missing path was added last and would be first if it had been taken; the first two
    // entries show it was not.
    QCOMPARE(tabs()->recentFiles().mid(0, 2), QStringList({upper, files.at(8)}));
}

void tst_TabWidgetSaving::recentMenuEntryOpensOrShowsTheFile()
{
    const QString a = writeFile(QStringLiteral("ra.txt"), "a");
    const QString b = writeFile(QStringLiteral("rb.txt"), "b");
    {
        // Seeded straight into the settings before handleArguments, so the menu is built from what
        // is stored; leaving the block destroys the QSettings, which writes its values out before
        // the window reads them.
        QSettings settings(settingsOrganization, settingsApplication);
        settings.setValue(QStringLiteral("RecentFiles/0"), a);
        settings.setValue(QStringLiteral("RecentFiles/1"), b);
    }
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    QMenu *menu = m_window->ui()->actionRecentFiles->menu();
    QVERIFY(menu);
    // Each menu entry carries the full path in its data and its tooltip; entry 1 is rb.txt, the
    // second one stored.
    QCOMPARE(menu->actions().at(1)->data().toString(), b);
    QCOMPARE(menu->actions().at(1)->toolTip(), b);

    // Triggering opens the file in a new tab next to the untitled one and moves it to the front of
    // the list, so entry 0 now reads b.
    menu->actions().at(1)->trigger();
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentEditor()->fileName(), b);
    QCOMPARE(tabs()->recentFiles(), QStringList({b, a}));
    QCOMPARE(menu->actions().at(0)->text(), b);

    tabs()->setCurrentIndex(0);
    // With the untitled tab current, triggering b again switches to the tab that holds it instead
    // of opening it twice.
    menu->actions().at(0)->trigger();
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 1);
}

void tst_TabWidgetSaving::outsideChangeAsksAgainAfterEachChange_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("written in place") << false;
    QTest::newRow("renamed over") << true;
}

void tst_TabWidgetSaving::outsideChangeAsksAgainAfterEachChange()
{
    QFETCH(bool, rename);
    const QString path = writeFile(QStringLiteral("w.txt"), "one\n");
    tabs()->openFile(path);
    // Two changes in a row: the question must come for each, so the tab keeps watching after a No,
    // also when the file was replaced by a rename.
    for (const QByteArray &bytes : {QByteArray("two\n"), QByteArray("three\n")}) {
        ModalAnswerer answerer;
        answerer.expectMessageBox(
                QStringLiteral("Reload "),
                QStringLiteral("%1\n\nFile has been modified by another program.\nDo you want to reload it??").arg(path),
                QMessageBox::No);
        if (rename) {
            replaceByRename(path, bytes);
        } else {
            // Written in place with truncation, the path keeps naming the same file; the other row
            // replaces it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
        // After No the text is still the one first read.
        QCOMPARE(tabs()->currentEditor()->toPlainText(), QStringLiteral("one\n"));
    }
}

void tst_TabWidgetSaving::reloadReadsTheNewText()
{
    const QString other = writeFile(QStringLiteral("front.txt"), "front\n");
    UnicodeKaEditor *editor = openModified(QStringLiteral("r.txt"));
    // Opened after r.txt, so the changed tab is in the background when the change comes.
    tabs()->openFile(other);
    ModalAnswerer answerer;
    answerer.expectMessageBox(QStringLiteral("Reload "), QString(), QMessageBox::Yes);
    replaceByRename(editor->fileName(), "reloaded\n");
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    // Answering Yes brings the changed tab to the front.
    QCOMPARE(tabs()->currentEditor(), editor);
    // QTRY_COMPARE polls, since the reload may land after the question is answered.
    QTRY_COMPARE(editor->toPlainText(), QStringLiteral("reloaded\n"));
    QVERIFY(!editor->document()->isModified());
    // A reload leaves the document unmodified and with no undo history to return to the earlier
    // text.
    QVERIFY(!editor->document()->isUndoAvailable());
}

// Undo cannot bring back what a reload replaced: the question says what is
// at stake, and Enter keeps the typing.
void tst_TabWidgetSaving::reloadOverUnsavedEditsWarnsAndDefaultsToNo()
{
    UnicodeKaEditor *editor = openModified(QStringLiteral("typed.txt"));
    const QString path = editor->fileName();
    ModalAnswerer answerer;
    bool defaultIsNo = false;
    // The callback reads the default button before pressing Return, so Return clicks whichever
    // button is the default.
    answerer.expectDialog<QMessageBox>(QStringLiteral("Reload "), [&defaultIsNo](QMessageBox *box) {
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    replaceByRename(path, "outside\n");
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    // Dropping the first two '|'-separated fields of the seen record leaves the full message, with
    // the warning about unsaved changes appended.
    QCOMPARE(answerer.seen().value(0).section(QLatin1Char('|'), 2),
             QStringLiteral("%1\n\nFile has been modified by another program.\nDo you want to "
                            "reload it?? The changes you have not saved will be lost.")
                     .arg(path));
    QVERIFY(defaultIsNo);
    // Return chose No: the typed name stays before old\n and the document is still modified.
    QCOMPARE(editor->toPlainText(), QStringLiteral("typed.txtold\n"));
    QVERIFY(editor->document()->isModified());
}

void tst_TabWidgetSaving::failedReloadKeepsTheTextUnsaved_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("cause");
    QTest::newRow("folder") << false << QStringLiteral("It is a folder, not a file.");
    // Opened for reading, a pipe would wait for a writer with the window.
    QTest::newRow("named pipe") << true << QStringLiteral("It is a pipe, not a file.");
}

void tst_TabWidgetSaving::failedReloadKeepsTheTextUnsaved()
{
    QFETCH(bool, pipe);
    QFETCH(QString, cause);
    const QString path = writeFile(QStringLiteral("gone.txt"), "text\n");
    tabs()->openFile(path);
    UnicodeKaEditor *editor = tabs()->currentEditor();
    ModalAnswerer answerer;
    // Two boxes: the reload question answered Yes, then the error box answered Ok, whose text is
    // checked below.
    answerer.expectMessageBox(QStringLiteral("Reload "), QString(), QMessageBox::Yes);
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    // Watches the path for five seconds; the check on fired() below treats a timeout as the reload
    // having blocked on the pipe.
    const PipeWatchdog watchdog(path, std::chrono::seconds(5));
    // Something is there by that name, but it cannot be read.
    if (pipe) {
        // Put in the file's place in one step, as a move does.
        const QByteArray replacement = QFile::encodeName(path + QStringLiteral(".new"));
        // mkfifo and rename are POSIX calls: the pipe is made beside the file and then renamed
        // onto its path.
        QCOMPARE(::mkfifo(replacement.constData(), 0600), 0);
        QCOMPARE(::rename(replacement.constData(), QFile::encodeName(path).constData()), 0);
    } else {
        // The folder row removes the file and makes a directory under the same path.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QVERIFY2(!watchdog.fired(), "the reload waited on the pipe");
    // The error text must carry both the general message and the row's cause.
    QVERIFY2(answerer.seen().value(1).contains(QStringLiteral("Couldn't reload the file")),
             qPrintable(answerer.seen().join('\n')));
    QVERIFY2(answerer.seen().value(1).contains(cause), qPrintable(answerer.seen().join('\n')));
    QCOMPARE(editor->toPlainText(), QStringLiteral("text\n"));
    // The text stays as first read, yet the document is left modified, so closing the tab asks
    // before the only copy is dropped.
    QVERIFY(editor->document()->isModified());
}

void tst_TabWidgetSaving::deletedFileOffersToKeepTheText_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");       // a button, or 0 for Escape
    QTest::addColumn<int>("saveAnswer");   // to the save question; 0 for none asked
    // Each row pairs the answer to the deleted question with the later save question: No closes
    // the tab, which asks to save only when typing is unsaved.
    QTest::newRow("deleted, kept") << false << false << int(QMessageBox::Yes) << 0;
    QTest::newRow("moved, kept") << true << false << int(QMessageBox::Yes) << 0;
    QTest::newRow("deleted, Escape keeps") << false << false << 0 << 0;
    QTest::newRow("deleted, tab closed") << false << false << int(QMessageBox::No) << 0;
    QTest::newRow("typed, deleted, kept") << false << true << int(QMessageBox::Yes) << 0;
    QTest::newRow("typed, deleted, closed and saved") << false << true << int(QMessageBox::No)
                                                      << int(QMessageBox::Yes);
    QTest::newRow("typed, moved, closed and saved") << true << true << int(QMessageBox::No)
                                                    << int(QMessageBox::Yes);
    QTest::newRow("typed, deleted, closed unsaved") << false << true << int(QMessageBox::No)
                                                    << int(QMessageBox::No);
    QTest::newRow("typed, deleted, close cancelled") << false << true << int(QMessageBox::No)
                                                     << int(QMessageBox::Cancel);
}

// A file gone from under its tab: the tab's text is the only copy left. Kept,
// it stays marked unsaved, and a plain Save writes the file again; typing
// not saved goes only with the usual save question.
void tst_TabWidgetSaving::deletedFileOffersToKeepTheText()
{
    QFETCH(bool, moved);
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(int, saveAnswer);
    const QString other = writeFile(QStringLiteral("other.txt"), "other\n");
    const QString path = writeFile(QStringLiteral("kept.txt"), "kept\n");
    tabs()->openFile(path);
    // other.txt opens last, so the watched tab at index 0 is in the background.
    tabs()->openFile(other);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(0);
    if (typed)
        QTextCursor(editor->document()).insertText(QStringLiteral("typed "));
    // Typing is inserted at the start, so the text becomes typed kept\n.
    const QString text = typed ? QStringLiteral("typed kept\n") : QStringLiteral("kept\n");
    const int before = tabs()->count();

    ModalAnswerer answerer;
    bool defaultIsYes = false;
    // Yes must be the default, and Escape keeps the text as Yes does.
    answerer.expectDialog<QMessageBox>(QStringLiteral("File deleted or moved"), [&defaultIsYes, answer](QMessageBox *box) {
        defaultIsYes = box->defaultButton() == box->button(QMessageBox::Yes);
        if (answer == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(answer))->click();
    });
    // The save question only comes when the tab is closed with typing not yet saved.
    if (saveAnswer != 0)
        answerer.expectMessageBox(QStringLiteral("Save file..."), QStringLiteral("Unsaved changes. Do you want to save?"),
                                  QMessageBox::StandardButton(saveAnswer));
    if (moved)
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
    else
        QVERIFY(QFile::remove(path));
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    QVERIFY2(answerer.seen().value(0).section(QLatin1Char('|'), 2).startsWith(
                     path + QStringLiteral("\n\nFile has been deleted or moved by another program.")),
             qPrintable(answerer.seen().join('\n')));
    QVERIFY(defaultIsYes);

    // The tab closed unless the save question was cancelled: with Yes the file is written back at
    // its old path, starting with the UTF-8 byte-order mark; with No it stays gone.
    if (answer == QMessageBox::No && saveAnswer != QMessageBox::Cancel) {
        QTRY_COMPARE(tabs()->count(), before - 1);
        QCOMPARE(tabs()->tabIndexOfOpenFilename(path), -1);
        QCOMPARE(contents(path), saveAnswer == QMessageBox::Yes ? QByteArray("\xEF\xBB\xBF") + text.toUtf8()
                                                                : QByteArray("<missing>"));
        return;
    }
    // Every other case keeps the tab, its text and the red mark, Cancel on the save question
    // included.
    QCOMPARE(tabs()->count(), before);
    QCOMPARE(tabs()->currentEditor(), editor);
    QCOMPARE(editor->toPlainText(), text);
    QVERIFY(editor->document()->isModified());
    QCOMPARE(tabs()->tabBar()->tabTextColor(0), QColor(Qt::red));
    // Saved where it was, without a file dialog.
    QVERIFY(tabs()->slotSave());
    // Checked again after the save: no further box was expected, so the save asked nothing.
    QVERIFY2(answerer.isDone(), qPrintable(answerer.seen().join('\n')));
    QCOMPARE(contents(path), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    QVERIFY(!editor->document()->isModified());
}

void tst_TabWidgetSaving::fileBackWhileAskedIsAskedAboutAsAChange_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");   // a button, or 0 for Escape
    QTest::newRow("kept") << false << int(QMessageBox::Yes);
    QTest::newRow("typed, Escape keeps") << true << 0;
}

// Another program puts a file there again while the question about the
// gone one is open: that file is not what the tab shows. Kept, the tab asks
// about it as about any change, and watches it again.
void tst_TabWidgetSaving::fileBackWhileAskedIsAskedAboutAsAChange()
{
    QFETCH(bool, typed);
    QFETCH(int, answer);
    const QString path = writeFile(QStringLiteral("back.txt"), "old\n");
    tabs()->openFile(path);
    UnicodeKaEditor *editor = tabs()->currentEditor();
    if (typed)
        QTextCursor(editor->document()).insertText(QStringLiteral("typed "));

    ModalAnswerer answerer;
    // Before answering, the callback puts a new file at the path while the question about the
    // deleted one is open; path and answer are captured by value.
    answerer.expectDialog<QMessageBox>(QStringLiteral("File deleted or moved"), [path, answer](QMessageBox *box) {
        replaceByRename(path, "back\n");
        if (answer == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(answer))->click();
    });
    // The file that came back must then be asked about as a change; No keeps the tab's text.
    answerer.expectMessageBox(QStringLiteral("Reload "), QString(), QMessageBox::No);
    QVERIFY(QFile::remove(path));
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    QVERIFY2(answerer.seen().value(1).contains(QStringLiteral("File has been modified by another program")),
             qPrintable(answerer.seen().join('\n')));
    // The warning about unsaved changes appears only when there was typing.
    QCOMPARE(answerer.seen().value(1).contains(QStringLiteral("The changes you have not saved will be lost.")), typed);
    QCOMPARE(tabs()->currentEditor(), editor);
    // Kept without typing, the tab is not marked modified, unlike deletedFileOffersToKeepTheText,
    // where the file stays gone.
    QCOMPARE(editor->document()->isModified(), typed);

    // A second change proves that the returned file is watched; Yes reloads again\n.
    answerer.expectMessageBox(QStringLiteral("Reload "), QString(), QMessageBox::Yes);
    replaceByRename(path, "again\n");
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    QTRY_COMPARE(editor->toPlainText(), QStringLiteral("again\n"));
}

void tst_TabWidgetSaving::quickBytesFileRebuildsTheToolbar()
{
    yvQuickBytesToolBar *bar = tabs()->quickBytesToolBar();
    QCOMPARE(bar->textFor(QStringLiteral("qq")), QStringLiteral("first"));
    ModalAnswerer answerer;   // nothing may be asked
    // Replacing the quick-bytes file rebuilds the toolbar's texts, polled with QTRY_COMPARE,
    // without a question.
    replaceByRename(Utils::quickBytesPath(), "qq=second\n");
    QTRY_COMPARE(bar->textFor(QStringLiteral("qq")), QStringLiteral("second"));
    // Renamed over, and still watched.
    replaceByRename(Utils::quickBytesPath(), "qq=third\n");
    QTRY_COMPARE(bar->textFor(QStringLiteral("qq")), QStringLiteral("third"));
    // An empty seen() proves that no box came up during either change.
    QVERIFY(answerer.seen().isEmpty());
}

void tst_TabWidgetSaving::sortLines_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("sorted");
    // From b, A, an empty line, a and b, the sort keeps one b and drops the empty line: three
    // lines from five, with A before a when ascending.
    QTest::newRow("ascending") << true << "A\na\nb";
    QTest::newRow("descending") << false << "b\na\nA";
}

void tst_TabWidgetSaving::sortLines()
{
    QFETCH(bool, ascending);
    QFETCH(QString, sorted);
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setPlainText(QStringLiteral("b\nA\n\na\nb"));
    // Starting unmodified, the check at the end proves the sort changed the document.
    editor->document()->setModified(false);

    ModalAnswerer answerer;
    // First round: No to the warning leaves the text untouched.
    answerer.expectMessageBox(QString(), QStringLiteral("Are you sure you want to continue sorting...?"),
                              QMessageBox::No);
    (ascending ? m_window->ui()->actionAscending : m_window->ui()->actionDescending)->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(editor->toPlainText(), QStringLiteral("b\nA\n\na\nb"));

    // Second round: Yes to a question whose title depends on the direction, then a done box
    // answered Ok.
    answerer.expectMessageBox(ascending ? QStringLiteral("Sort File...") : QStringLiteral("Sort Descending..."),
                              QString(), QMessageBox::Yes);
    answerer.expectMessageBox(ascending ? QStringLiteral("Yavo- Sort Ascending...")
                                        : QStringLiteral("Yavo- Sort Descending..."),
                              QStringLiteral("Done! Check the output now!"), QMessageBox::Ok);
    (ascending ? m_window->ui()->actionAscending : m_window->ui()->actionDescending)->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(editor->toPlainText(), sorted);
    QVERIFY(editor->document()->isModified());
}


void tst_TabWidgetSaving::documentBroughtPastABudgetIsSavedAndOpensAgain_data()
{
    QTest::addColumn<QString>("name");
    // The text file the document came from.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("edit");
    // What the user is told at the edit; empty for nothing.
    QTest::addColumn<QString>("refusal");
    // What the user is told when the file opens again; empty when it opens
    // whole.
    QTest::addColumn<QString>("cut");

    // 65,536 copies of k plus a newline make one paragraph, which the rows treat as the longest
    // allowed, so one more typed key is refused.
    const QByteArray longest = QByteArray(65536, 'k') + '\n';
    // The same typing row runs for text, HTML and DOCX names, so the save is checked through the
    // writer of each suffix.
    for (const char *name : {"long.txt", "long.html", "long.docx"})
        QTest::addRow("typed into the longest paragraph, as %s", name) << name << longest << "type"
                                                                       << "The key was not typed" << "";
    // 500,001 lines pasted into a short text, one more than the 500,000 the last row names; the
    // paste is cut and the user told.
    QTest::newRow("lines pasted beyond a text's") << "short.txt" << QByteArray("old\n") << "paste"
                                                 << "Not all of the text was inserted" << "";
    // Lower than either layout reaches, and taller than both in 72 points.
    QTest::newRow("the whole text set in 72 points") << "lines.odt" << QByteArray("ka\n").repeated(100000) << "72 pt"
                                                     << "The format was not applied" << "";
    // As a layout of another machine may find it: the file is written all
    // the same, and cut when opened, as any file beyond the budgets is.
    QTest::newRow("past a budget the editor did not see") << "past.docx" << longest << "insert" << ""
                                                          << "It has a paragraph of";
    // A line break inside a paragraph is a line of the text saved: the text
    // opens again with the lines a document holds.
    QTest::newRow("line breaks in the paragraphs of the longest text")
        << "lines.txt" << QByteArray("ka\n").repeated(500000) << "line breaks" << ""
        << "It has more than 500,000 lines";
}

// Saving is never refused for a document's size or shape: the budgets hold
// where text comes in, each edit that would go past them is cut or not
// made, with the user told, and what is saved opens again.
void tst_TabWidgetSaving::documentBroughtPastABudgetIsSavedAndOpensAgain()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, edit);
    QFETCH(QString, refusal);
    QFETCH(QString, cut);

    // The line rows need the editor's layout to reach DocumentCapacity::MaxHeight; where it is
    // lower, the test is skipped rather than failed.
    if (bytes.count('\n') >= 500000 && UnicodeKaEditor::maxDocumentHeight() < DocumentCapacity::MaxHeight)
        QSKIP("Qt's own layout shows fewer lines than a text may have.");
    const QString source = writeFile(QStringLiteral("source.txt"), bytes);
    // The text comes from a source file opened the usual way, so the budgets apply as on any open;
    // setFileName then points the tab at a separate file of the row's type.
    tabs()->openFile(source);
    UnicodeKaEditor *editor = tabs()->editorAtIndex(tabs()->count() - 1);
    QVERIFY(editor);
    const QString path = writeFile(name, "the old file");
    editor->setFileName(path);
    QTextCursor cursor(editor->document());
    // The cursor goes to the end of the first paragraph: in the longest row, typing lands at the
    // end of that 65,536-character line.
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    {
        ModalAnswerer answerer;
        // One box is expected when the edit is refused or cut; it is answered Ok and its text
        // checked below.
        if (!refusal.isEmpty())
            answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
        if (edit == QLatin1String("type")) {
            QTest::keyClicks(editor, QStringLiteral("thirteen more"));
        } else if (edit == QLatin1String("paste")) {
            QApplication::clipboard()->setText(QStringLiteral("ka\n").repeated(500001));
            editor->paste();
        } else if (edit == QLatin1String("line breaks")) {
            QApplication::clipboard()->setText(QStringLiteral("a\u2028b\u2028c"));
            editor->paste();
        } else if (edit == QLatin1String("72 pt")) {
            editor->selectAll();
            editor->slotTextSize(QStringLiteral("72"));
        } else {
            // The insert row writes through the cursor directly and expects no box at the edit.
            cursor.insertText(QStringLiteral("thirteen more"));
        }
        QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
        if (!refusal.isEmpty())
            QVERIFY2(answerer.seen().value(0).contains(refusal), qPrintable(answerer.seen().value(0)));
    }
    // Edited within the budgets too, for the save to write.
    editor->document()->setModified(true);
    // The text to expect is taken after the edit and before the save.
    const QString saved = editor->toPlainText();

    QVERIFY(tabs()->slotSave());
    QVERIFY(contents(path) != QByteArray("the old file"));
    QVERIFY(!editor->document()->isModified());

    // Open again in a tab of its own, once its first tab is closed.
    const QPointer<UnicodeKaEditor> first = editor;
    // Closed first, because opening a path that a tab already holds shows that tab instead of
    // reading the file again.
    QVERIFY(tabs()->slotTabCloseRequested(tabs()->indexOf(editor->parentWidget())));
    ModalAnswerer answerer;
    if (!cut.isEmpty())
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    tabs()->openFile(path);
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    UnicodeKaEditor *again = tabs()->editorAtIndex(tabs()->count() - 1);
    QVERIFY(again && again != first);
    if (cut.isEmpty()) {
        // Sizes are compared first, so a mismatch reports two numbers rather than two huge texts.
        QCOMPARE(again->toPlainText().size(), saved.size());
        QVERIFY(again->toPlainText() == saved);
    } else {
        QVERIFY2(answerer.seen().value(0).contains(cut), qPrintable(answerer.seen().value(0)));
    }
}

void tst_TabWidgetSaving::savingOntoAFileAnotherTabHoldsIsRefused_data()
{
    QTest::addColumn<bool>("untitled");   // the tab saved; else a file's
    QTest::addColumn<QString>("name");    // chosen in the save dialog, below docs/
    QTest::addColumn<bool>("refused");
    QTest::newRow("save as, the other tab's file") << false << "held.txt" << true;
    QTest::newRow("save as, a link to it") << false << "link.txt" << true;
    QTest::newRow("save of an untitled tab, the other tab's file") << true << "held.txt" << true;
    QTest::newRow("save as, the tab's own file") << false << "mine.txt" << false;
}

// Saved onto the file that another tab holds, a tab would write over what
// that one shows and saves, neither knowing: nothing is written, the user
// is told why, and the tab keeps its name and its unsaved text.
void tst_TabWidgetSaving::savingOntoAFileAnotherTabHoldsIsRefused()
{
    QFETCH(bool, untitled);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const QString held = writeFile(QStringLiteral("held.txt"), "held\n");
    // link.txt is a link to held.txt, so the link row checks a save through another name of the
    // held file.
    QVERIFY(QFile::link(held, m_sandbox->root() + QStringLiteral("/docs/link.txt")));
    tabs()->openFile(held);
    const QString mine = writeFile(QStringLiteral("mine.txt"), "mine\n");
    // The tab under test is either a new untitled one or mine.txt; either way it is current and
    // gets the typing.
    if (untitled)
        tabs()->slotNew();
    else
        tabs()->openFile(mine);
    UnicodeKaEditor *editor = tabs()->currentEditor();
    const QString before = editor->fileName();
    editor->insertPlainText(QStringLiteral("typed "));
    const QString target = m_sandbox->root() + QStringLiteral("/docs/") + name;

    ModalAnswerer answerer;
    // Untitled tabs are saved through Save File..., file tabs through Save File As, and each
    // question carries that title.
    const QString title = untitled ? QStringLiteral("Save File...") : QStringLiteral("Save File As");
    answerer.expectFileDialog(title, target);
    // The chosen file already exists, so the replace question comes first; Yes goes on.
    answerer.expectMessageBox(title, QString(), QMessageBox::Yes);   // replace the file there
    if (refused)
        answerer.expectMessageBox(QString(), QStringLiteral("%1 is open in another tab: save it there, or close that "
                                                            "tab first.\n\nNothing was written.")
                                                     .arg(target),
                                  QMessageBox::Ok);
    if (untitled)
        QCOMPARE(tabs()->slotSave(), !refused);
    else
        tabs()->slotSaveAs();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join('\n')));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(contents(held), QByteArray("held\n"));
    // Refused, the tab keeps the name it had before; accepted, it is mine.txt.
    QCOMPARE(editor->fileName(), refused ? before : mine);
    QCOMPARE(editor->document()->isModified(), refused);
    if (!refused)
        QCOMPARE(contents(mine), QByteArray("\xEF\xBB\xBFtyped mine\n"));
}

YAVO_TEST_MAIN(tst_TabWidgetSaving)
#include "tst_tabwidgetsaving.moc"

// Answers a save dialog as a user does: the file type picked from its list
// with the keyboard, then the name typed.
static void chooseTypeAndName(QFileDialog *dialog, const QString &fileType, const QString &path)
{
    // Found by the object names the widget-based QFileDialog gives its parts, so the dialog shown
    // must be that one and not a native dialog.
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(types && name);
    // Down is pressed at most count times, stopping once the wanted type is current; a type that
    // is not listed fails the QCOMPARE below.
    for (int i = 0; i < types->count() && types->currentText() != fileType; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentText(), fileType);
    // The folder is set and only the file name typed, as a user would do it.
    dialog->setDirectory(QFileInfo(path).path());
    name->setText(QFileInfo(path).fileName());
    static_cast<QDialog *>(dialog)->accept();
}

void tst_TabWidgetSaving::nameWithoutSuffixTakesThatOfTheFileType_data()
{
    QTest::addColumn<QString>("prompt");     // the command that asks for the name
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("typed");      // below the sandbox
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");   // of the bytes written
    QTest::addColumn<QByteArray>("contains");

    const QByteArray pk("PK\x03\x04");
    const QByteArray odfMime("application/vnd.oasis.opendocument.text");
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray html("<!DOCTYPE HTML");
    const QByteArray text = bom + QStringLiteral("ಪತ್ರ pathra").toUtf8();
    // Columns: the command, the type picked, the name typed, the file expected, its first bytes
    // and bytes it must contain.
    QTest::newRow("save as, ODF") << "save as" << "ODF files (*.odt)" << "pathra" << "pathra.odt" << pk << odfMime;
    QTest::newRow("save as, RTF") << "save as" << "Rtf files (*.rtf)" << "pathra" << "pathra.rtf"
                                  << QByteArray("{\\rtf1") << QByteArray("pathra");
    // text is the byte-order mark and then the editor's text in UTF-8, as the text writer saves
    // it.
    QTest::newRow("save as, text") << "save as" << "Text files (*.txt)" << "pathra" << "pathra.txt" << bom << text;
    // All Files has no suffix of its own; the name gets .html and HTML content.
    QTest::newRow("save as, all files") << "save as" << "All Files (*)" << "pathra" << "pathra.html" << bom << html;
    QTest::newRow("save as, a suffix typed stays") << "save as" << "ODF files (*.odt)" << "pathra.txt"
                                                   << "pathra.txt" << bom << text;
    // A dot in a folder name must not count as the file's suffix: letters.d/pathra still gets
    // .odt.
    QTest::newRow("save as, in a folder with a dot") << "save as" << "ODF files (*.odt)" << "letters.d/pathra"
                                                     << "letters.d/pathra.odt" << pk << odfMime;
    // Save of an untitled tab, close and exit reach a dialog whose list names ODF as Open office
    // files, unlike Save As.
    QTest::newRow("save") << "save" << "Open office files (*.odt)" << "pathra" << "pathra.odt" << pk << odfMime;
    QTest::newRow("close") << "close" << "Open office files (*.odt)" << "pathra" << "pathra.odt" << pk << odfMime;
    QTest::newRow("close, all files") << "close" << "All files (*)" << "pathra" << "pathra.html" << bom << html;
    QTest::newRow("exit") << "exit" << "Open office files (*.odt)" << "pathra" << "pathra.odt" << pk << odfMime;
}

// The user picks the file type in the save dialog's list and types a name
// without suffix: the file is written in that type, under its suffix.
void tst_TabWidgetSaving::nameWithoutSuffixTakesThatOfTheFileType()
{
    QFETCH(QString, prompt);
    QFETCH(QString, fileType);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, contains);

    m_window->handleArguments({QStringLiteral("yavo-pad")});
    tabs()->currentEditor()->insertPlainText(QStringLiteral("ಪತ್ರ pathra"));
    const QString path = m_sandbox->root() + QLatin1Char('/') + typed;
    // typed may name a subfolder; mkpath creates it so that the dialog can go there.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));

    ModalAnswerer answerer;
    // Close and exit first ask whether to save; Yes leads to the same file dialog, titled Save
    // File....
    if (prompt == QLatin1String("close"))
        answerer.expectMessageBox(QStringLiteral("Save file..."), QString(), QMessageBox::Yes);
    else if (prompt == QLatin1String("exit"))
        answerer.expectMessageBox(QStringLiteral("Exit"), QString(), QMessageBox::Yes);
    const QString title = prompt == QLatin1String("save as") ? QStringLiteral("Save File As")
                                                             : QStringLiteral("Save File...");
    answerer.expectDialog<QFileDialog>(title, [&](QFileDialog *dialog) { chooseTypeAndName(dialog, fileType, path); });
    if (prompt == QLatin1String("save as"))
        tabs()->slotSaveAs();
    else if (prompt == QLatin1String("save"))
        QVERIFY(tabs()->slotSave());
    else if (prompt == QLatin1String("close"))
        QVERIFY(tabs()->slotTabCloseRequested(0));
    else
        QVERIFY(tabs()->slotExit());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));

    const QString file = m_sandbox->root() + QLatin1Char('/') + written;
    const QByteArray bytes = contents(file);
    // On failure the first 16 bytes are shown in hex.
    QVERIFY2(bytes.startsWith(start), bytes.left(16).toHex(' ').constData());
    QVERIFY(bytes.contains(contains));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The written file is read back with the reader FormatManager picks for its suffix, into a
    // plain QTextDocument, so the saved type is proven readable and its text exact.
    const QScopedPointer<FormatReader> reader(FormatManager::createReader(&saved, QFileInfo(file).suffix()));
    QTextDocument document;
    reader->cursor = QTextCursor(&document);
    reader->readData(&saved);
    // An empty errorText means the reader reported no fault.
    QCOMPARE(reader->errorText, QString());
    QCOMPARE(document.toPlainText(), QStringLiteral("ಪತ್ರ pathra"));
}

void tst_TabWidgetSaving::replacingTheFileOfTheSuffixedNameAsks_data()
{
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("answer");

    QTest::newRow("ODF, replaced") << "ODF files (*.odt)" << "pathra.odt" << int(QMessageBox::Yes);
    QTest::newRow("ODF, kept") << "ODF files (*.odt)" << "pathra.odt" << int(QMessageBox::No);
    QTest::newRow("all files, kept") << "All Files (*)" << "pathra.html" << int(QMessageBox::No);
}

// "pathra" typed where pathra.odt is: the dialog asks before the file of
// the name it will be saved under is replaced.
void tst_TabWidgetSaving::replacingTheFileOfTheSuffixedNameAsks()
{
    QFETCH(QString, fileType);
    QFETCH(QString, written);
    QFETCH(int, answer);

    m_window->handleArguments({QStringLiteral("yavo-pad")});
    tabs()->currentEditor()->insertPlainText(QStringLiteral("new"));
    // The file that the suffixed name will reach already exists and holds old.
    const QString old = writeFile(written, "old");
    const QString folder = QFileInfo(old).path();

    ModalAnswerer answerer;
    answerer.expectDialog<QFileDialog>(QStringLiteral("Save File As"), [&](QFileDialog *dialog) {
        // Only pathra is typed; the suffix comes from the picked type.
        chooseTypeAndName(dialog, fileType, folder + QStringLiteral("/pathra"));
        // Kept: the dialog stays for another name; the user gives up.
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    });
    // The replace question comes while the dialog is being accepted; its answer decides whether
    // the dialog closes.
    answerer.expectMessageBox(QStringLiteral("Save File As"), QString(), QMessageBox::StandardButton(answer));
    tabs()->slotSaveAs();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure() + answerer.seen().join(QLatin1Char(';'))));
    // The second box seen is the replace question, and it names the file with the suffix added,
    // not pathra.
    QVERIFY2(answerer.seen().value(1).contains(written), qPrintable(answerer.seen().value(1)));
    // Yes replaces old with the new text; No leaves it as it was.
    QCOMPARE(contents(old) == "old", answer == QMessageBox::No);
    // Only that one file is in the folder: no bare pathra and no second copy was written.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(written));
}
