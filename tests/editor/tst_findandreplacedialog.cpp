/*
 * Tests the find-and-replace panel by placing it below an editor, as the main window does, and
 * driving it through its own buttons. Each test builds a Window fixture, binds text and a
 * selection, fills the find and replace fields, and clicks buttons found by object name. It then
 * checks the editor's text, its selection or cursor, and the message boxes registered with a
 * ModalAnswerer. Data-driven rows cover search direction and wrapping, case, whole words in Latin
 * and Kannada, the replace buttons and the paragraph-length limit. Other tests cover the stored
 * histories, where the cursor and focus go when the panel hides, a deleted editor, and what the
 * history store reports. A fresh TestSandbox is made for each test, so histories written by one
 * test are not read by the next.
 */
#include "editor/findandreplacedialog.h"
#include "editor/history.h"
#include "editor/private/inplacelayout_p.h"
#include "editor/unicodekaeditor.h"

#include "utils/utils.h"
#include "widgets/unicodelineedit.h"

#include "hexcodes.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "testplugins.h"
#include "testsandbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QScopedPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString noBox;
const QString doneBox = QStringLiteral("Done!");

// The panel below an editor, as the main window places it.
struct Window
{
    // The layout reparents the editor and the panel to the window, so destroying the window
    // deletes both of them.
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(panel);
    }

    // The selection must exist before setEditor is called: bindingTakesTheSelection shows that
    // binding copies the selected text into the find field.
    void bind(const QString &text, int anchor, int position)
    {
        editor->setPlainText(text);
        select(anchor, position);
        panel->setEditor(editor, 9, 0);
    }

    // Setting the anchor first and then the position with KeepAnchor allows backward selections;
    // when anchor equals position, the result is a bare cursor.
    void select(int anchor, int position)
    {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }

    // The lookup goes by object name, so every name string used in these tests must match a name
    // the panel gives one of its widgets.
    template <class T>
    T *child(const char *name) const { return panel->findChild<T *>(QLatin1String(name)); }

    // Whole words defaults to true, which matches the checkbox's initial checked state asserted in
    // histories().
    void setFields(const QString &find, const QString &replace, bool wholeWords = true)
    {
        child<UnicodeLineEdit>("findLineEdit")->setText(find);
        child<UnicodeLineEdit>("replaceLineEdit")->setText(replace);
        child<QCheckBox>("wholeWordsCheckBox")->setChecked(wholeWords);
    }

    // QAbstractButton::click emits its signals before it returns, so a test can check the outcome
    // on the very next line.
    void click(const char *button) { child<QToolButton>(button)->click(); }

    // The result is either "start-end" or "at N". selectionStart and selectionEnd are ordered, so
    // a backward selection from 16 to 11 still reads "11-16".
    QString selection() const
    {
        const QTextCursor cursor = editor->textCursor();
        return cursor.hasSelection()
                ? QStringLiteral("%1-%2").arg(cursor.selectionStart()).arg(cursor.selectionEnd())
                : QStringLiteral("at %1").arg(cursor.position());
    }

    // The window owns the editor and the panel through Qt parenting; the struct never deletes
    // either pointer itself.
    QWidget window;
    Utils utils;
    UnicodeKaEditor *editor = new UnicodeKaEditor(&utils, &window);
    FindAndReplaceDialog *panel = new FindAndReplaceDialog;
};

// Only expectations are registered here. The title is always the program's display name, and the
// box is answered with Ok.
void expectBox(ModalAnswerer &answerer, const QString &text)
{
    if (!text.isEmpty())
        answerer.expectMessageBox(Utils::displayName(), text, QMessageBox::Ok);
}

// A fresh History reads the table from the current sandbox. histories() calls this after its
// Window has gone out of scope, so it reads what the panel stored.
QString stored(const QString &table)
{
    History history;
    return history.load(table);
}

} // namespace

class TestFindAndReplaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void find_data();
    void find();
    void replace_data();
    void replace();
    void histories();
    void noDoneBoxForF3AfterReplaceAll();
    void givesTheCursorBack_data();
    void givesTheCursorBack();
    void findJumpWhileALongTextIsLaidOut();
    void bindingTakesTheSelection();
    void restoredWindowLeavesTheKeysWhereTheyWere();
    void doesNothingOnceTheEditorIsGone();
    void showsWhatTheHistoryStoreReports_data();
    void showsWhatTheHistoryStoreReports();

private:
    QScopedPointer<TestSandbox> m_sandbox;
};

void TestFindAndReplaceDialog::initTestCase()
{
    addTestPluginPath();
}

void TestFindAndReplaceDialog::init()
{
    // A new sandbox for every test, so each one starts with no stored history.
    m_sandbox.reset(new TestSandbox);
}

// Before the next one is made: each sandbox puts back what it found.
void TestFindAndReplaceDialog::cleanup()
{
    m_sandbox.reset();
}

// Traced row "forward from the cursor": the cursor at 1 is inside the first "alpha", so the search
// starts past it and selects 11-16.
void TestFindAndReplaceDialog::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("findText");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("box");

    const QString alpha = QStringLiteral("alpha beta alpha");
    // The cursor at 16 is at the very end, so nothing lies ahead. The search wraps round to 0-5
    // without showing the Done box.
    QTest::newRow("wraps to the start without a box") << alpha << 16 << "alpha" << true << true << "0-5" << noBox;
    QTest::newRow("forward from the cursor") << alpha << 1 << "alpha" << true << true << "11-16" << noBox;
    QTest::newRow("backward") << alpha << 16 << "alpha" << true << false << "11-16" << noBox;
    QTest::newRow("backward wraps to the end") << alpha << 0 << "alpha" << true << false << "11-16" << noBox;
    QTest::newRow("case is ignored") << "Cat cat" << 0 << "CAT" << true << true << "0-3" << noBox;
    // "category" starts with "cat" but is a longer word, so whole-word search skips it and finds
    // 9-12.
    QTest::newRow("whole words skip a longer word") << "category cat" << 0 << "cat" << true << true << "9-12" << noBox;
    QTest::newRow("any part without whole words") << "category cat" << 0 << "cat" << false << true << "0-3" << noBox;
    // When nothing matches, the Done box appears and the bare cursor stays at 4.
    QTest::newRow("not found: box, cursor back") << "alpha beta" << 4 << "gamma" << true << true << "at 4" << doneBox;
    // Vowel signs and viramas are part of an Indic word.
    QTest::newRow("Kannada word inside a longer one")
            << QStringLiteral("ಕನ್ನಡಿಗ") << 0 << QStringLiteral("ಕನ್ನಡ") << true << true << "at 0" << doneBox;
    QTest::newRow("Kannada word standing alone")
            << QStringLiteral("ಕನ್ನಡ ನಾಡು") << 0 << QStringLiteral("ಕನ್ನಡ") << true << true << "0-5" << noBox;
    // The search starting at 0 passes the first two letters of the first word: a virama follows
    // them, so the word does not end there. The standalone match is at 6-8.
    QTest::newRow("virama does not end a word")
            << QStringLiteral("ಕನ್ನಡ ಕನ") << 0 << QStringLiteral("ಕನ") << true << true << "6-8" << noBox;
    QTest::newRow("Kannada inside a word without whole words")
            << QStringLiteral("ಕನ್ನಡಿಗ") << 0 << QStringLiteral("ಕನ್ನಡ") << false << true << "0-5" << noBox;
}

void TestFindAndReplaceDialog::find()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, findText);
    QFETCH(bool, wholeWords);
    QFETCH(bool, forward);
    QFETCH(QString, selection);
    QFETCH(QString, box);

    Window w;
    // Anchor and position are the same, so the search starts from a bare cursor with nothing
    // selected.
    w.bind(text, cursor, cursor);
    w.setFields(findText, QString(), wholeWords);
    ModalAnswerer answerer;
    expectBox(answerer, box);
    w.click(forward ? "findNextBtn" : "findPrevBtn");
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(w.selection(), selection);
    // A search must never change the text.
    QCOMPARE(w.editor->toPlainText(), text);
}

void TestFindAndReplaceDialog::replace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("findText");
    QTest::addColumn<QString>("replaceText");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("box");

    const QString all = QStringLiteral("replaceAllBtn");
    QTest::newRow("all, whatever the case") << "Cat cat CAT category" << 0 << 0 << "cat" << "dog" << true << all
            << "dog dog dog category" << "at 0" << "Replaced 3 occurrence(s)";
    // Without whole words the replacement "AB" matches "ab" again when case is ignored. The count
    // of 3 shows that each occurrence is replaced once and never scanned a second time.
    QTest::newRow("all, replacement matching again") << "ab xab ab" << 0 << 0 << "ab" << "AB" << false << all
            << "AB xAB AB" << "at 0" << "Replaced 3 occurrence(s)";
    // The replacement contains the search text, yet only the 2 original occurrences are replaced.
    QTest::newRow("all, replacement holding the text") << "a b a" << 0 << 0 << "a" << "aa" << false << all
            << "aa b aa" << "at 0" << "Replaced 2 occurrence(s)";
    // The cursor at 4 sits before "dog". The first "cat" (3 characters) grows to "cat cat" (7
    // characters), so the cursor moves by 4 to 8.
    QTest::newRow("all, whole words, replacement holding the text") << "cat dog cat" << 4 << 4 << "cat"
            << "cat cat" << true << all << "cat cat dog cat cat" << "at 8" << "Replaced 2 occurrence(s)";
    // The cursor at 10 is inside the middle "one" (8-11). The search runs on past the end and
    // round to the start. The cursor ends at 6, the start of that occurrence's "1" in the new
    // text.
    QTest::newRow("all, from the middle of a match around the end") << "one two one two one" << 10 << 10
            << "one" << "1" << true << all << "1 two 1 two 1" << "at 6" << "Replaced 3 occurrence(s)";
    // Deleting the "a" at 0 moves the cursor from 2 to 1.
    QTest::newRow("all, empty replacement") << "a b a" << 2 << 2 << "a" << "" << true << all
            << " b " << "at 1" << "Replaced 2 occurrence(s)";
    // No match: the box still reports 0 replacements, and the cursor stays where it was.
    QTest::newRow("all, no match") << "abc" << 1 << 1 << "x" << "y" << true << all
            << "abc" << "at 1" << "Replaced 0 occurrence(s)";
    // An empty find text changes nothing and shows no box. The selection 0-3 is kept.
    QTest::newRow("all, empty find text") << "abc" << 0 << 3 << "" << "x" << true << all
            << "abc" << "0-3" << noBox;
    // A replacement that would make its paragraph longer than a document
    // holds is not made: a paragraph grew to gigabytes by Replace All.
    const QString longer(300, QLatin1Char('R'));
    const QString notReplaced = QStringLiteral("The editor shows paragraphs of at most 65,536 characters.");
    // The text is 65,006 characters long. Replacing the first "a" with 300 characters adds 299,
    // giving 65,305. A second replacement would reach 65,604, past 65,536, so that one and the
    // third are refused and reported.
    QTest::newRow("all, replacements past the longest paragraph")
            << QString(65000, QLatin1Char('k')) + " a a a" << 0 << 0 << "a" << longer << true << all
            << QString(65000, QLatin1Char('k')) + " " + longer + " a a" << "at 0"
            << "Replaced 1 occurrence(s)\n\n2 occurrence(s) were not replaced. " + notReplaced;
    // The text is 65,302 characters, and the selection 65301-65302 is the final "a". Replacing it
    // would give 65,601 characters, so the text and the selection stay as they were.
    QTest::newRow("replace, past the longest paragraph")
            << QString(65300, QLatin1Char('k')) + " a" << 65301 << 65302 << "a" << longer << true << "replaceBtn"
            << QString(65300, QLatin1Char('k')) + " a" << "65301-65302" << "It was not replaced. " + notReplaced;
    // Replace acts only when the selection equals the find text exactly, case included. "Cat" is
    // left as it is, and so is the selection.
    QTest::newRow("replace, case differs") << "Cat cat" << 0 << 3 << "cat" << "dog" << true << "replaceBtn"
            << "Cat cat" << "0-3" << noBox;
    QTest::newRow("replace, exact") << "Cat cat" << 4 << 7 << "cat" << "dog" << true << "replaceBtn"
            << "Cat dog" << "at 7" << noBox;
    // The selected "Cat" differs in case, so nothing is replaced, but the next match is still
    // selected.
    QTest::newRow("replace and find, case differs") << "Cat cat" << 0 << 3 << "cat" << "dog" << true
            << "replaceNextBtn" << "Cat cat" << "4-7" << noBox;
    // The exact "cat" becomes "dog". The search then ignores case and selects "Cat" at 4-7.
    QTest::newRow("replace and find, exact") << "cat Cat" << 0 << 3 << "cat" << "dog" << true
            << "replaceNextBtn" << "dog Cat" << "4-7" << noBox;
}

void TestFindAndReplaceDialog::replace()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, findText);
    QFETCH(QString, replaceText);
    QFETCH(bool, wholeWords);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, selection);
    QFETCH(QString, box);

    Window w;
    w.bind(text, anchor, position);
    w.setFields(findText, replaceText, wholeWords);
    ModalAnswerer answerer;
    expectBox(answerer, box);
    // Button names arrive as QStrings, but the fixture looks buttons up by a char pointer.
    w.click(button.toLatin1().constData());
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(w.editor->toPlainText(), result);
    QCOMPARE(w.selection(), selection);
}

void TestFindAndReplaceDialog::histories()
{
    {
        Window w;
        // Whole words starts out checked when no history has been stored.
        QVERIFY(w.child<QCheckBox>("wholeWordsCheckBox")->isChecked());
    }
    // Nothing stored: one empty entry each, which stays at the end.
    QCOMPARE(stored(QStringLiteral("Find")), QString());
    QCOMPARE(stored(QStringLiteral("Replace")), QString());

    {
        Window w;
        w.bind(QStringLiteral("b a"), 0, 0);
        ModalAnswerer answerer;
        // Stored order, newest first: the second "b" adds nothing and leaves the first where it
        // was, while "B" counts as a new entry. Together they give "missing B a b" below "zz".
        for (const char *text : {"b", "a", "b", "B", "missing"}) {
            // Only the word with no match brings up the Done box.
            if (qstrcmp(text, "missing") == 0)
                expectBox(answerer, doneBox);
            w.setFields(QString::fromLatin1(text), QString());
            w.click("findNextBtn");
        }
        // A Replace All without a match keeps its text out of the history;
        // Replace keeps it whether or not it replaced.
        expectBox(answerer, QStringLiteral("Replaced 0 occurrence(s)"));
        w.setFields(QStringLiteral("zz"), QStringLiteral("unused"));
        w.click("replaceAllBtn");
        w.setFields(QStringLiteral("zz"), QStringLiteral("kept"));
        // This Replace has no selection to replace and shows no box, yet "zz" and "kept" are still
        // stored.
        w.click("replaceBtn");
        QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    }
    QCOMPARE(stored(QStringLiteral("Find")), QStringLiteral("zz\nmissing\nB\na\nb\n"));
    QCOMPARE(stored(QStringLiteral("Replace")), QStringLiteral("kept\n"));
}

void TestFindAndReplaceDialog::noDoneBoxForF3AfterReplaceAll()
{
    Window w;
    w.bind(QStringLiteral("one two"), 0, 0);
    ModalAnswerer answerer;
    expectBox(answerer, QStringLiteral("Replaced 1 occurrence(s)"));
    w.setFields(QStringLiteral("one"), QStringLiteral("1"));
    w.click("replaceAllBtn");
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));

    // F3 searches through find() and leaves the last action as it was.
    QVERIFY(!w.panel->find(true));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // Clicking the button makes the same search, and this time the Done box must appear.
    expectBox(answerer, doneBox);
    w.click("findNextBtn");
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
}

void TestFindAndReplaceDialog::givesTheCursorBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selection");
    // Escape and the close button return the cursor to 7, where it was when the panel was bound,
    // and give the editor focus again.
    QTest::newRow("Escape") << "escape" << "at 7";
    QTest::newRow("close button") << "close" << "at 7";
    // Minimising the window hides the panel too, but is no Escape.
    QTest::newRow("window minimised") << "minimise" << "11-16";
}

void TestFindAndReplaceDialog::givesTheCursorBack()
{
    QFETCH(QString, how);
    QFETCH(QString, selection);
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.bind(QStringLiteral("alpha beta alpha"), 7, 7);
    w.setFields(QStringLiteral("alpha"), QString());
    w.click("findNextBtn");
    QCOMPARE(w.selection(), QStringLiteral("11-16"));
    // After the search the focus stays away from the editor, so the check at the end of the test
    // shows the focus being handed back.
    QVERIFY(!w.editor->hasFocus());

    if (how == QLatin1String("minimise")) {
        w.window.showMinimized();
        QVERIFY(w.window.isMinimized());
        QCOMPARE(w.selection(), selection);
        return;
    }
    if (how == QLatin1String("escape")) {
        // What the tab widget does with Escape while the panel shows.
        w.panel->restoreEditorCursor(true);
        w.panel->hide();
    } else {
        // Per the data rows, "toolButton" is the panel's close button.
        w.click("toolButton");
    }
    QVERIFY(w.panel->isHidden());
    QCOMPARE(w.selection(), selection);
    // QTRY_VERIFY allows the focus to move through the event loop.
    QTRY_VERIFY(w.editor->hasFocus());
}

// A word near the end of a long text found while the text is still being
// laid out, the panel closed with Escape and a letter typed where the text
// cursor was: the match is selected without the text above it laid out
// first, and the letter has Qt lay out again its own paragraph, not all it
// had laid out (in 10 MB half laid out that held the window two seconds).
void TestFindAndReplaceDialog::findJumpWhileALongTextIsLaidOut()
{
    // The test reads the in-place layout's own counts, so it can only run where that layout is
    // used.
    if (!InPlaceLayout::inUse())
        QSKIP("Qt's own layout lays out all the text down to a match");
    Window w;
    w.window.resize(900, 500);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QStringList paragraphs;
    for (int i = 0; i < 3000; ++i)
        paragraphs << QStringLiteral("ಕನ್ನಡ paragraph %1, long enough to wrap over two lines of the editor").arg(i);
    // Only paragraph 2990 of the 3000 holds the word, near the end of the text.
    paragraphs[2990] += QStringLiteral(" zebrafish");
    const QString text = paragraphs.join(QLatin1Char('\n'));
    w.bind(text, 0, 0);
    QTextDocument *doc = w.editor->document();
    const auto *layout = qobject_cast<const InPlaceLayout *>(doc->documentLayout());
    QVERIFY(layout);
    // The layout gets a third of the way while the word is typed.
    QElapsedTimer clock;
    clock.start();
    // Events are processed until a third of the characters are laid out, or for at most 20 s.
    while (layout->firstNotLaidOut() < doc->characterCount() / 3 && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    // A status below 100 means the layout is still in progress; the wait further down treats 100
    // as done.
    QVERIFY(layout->layoutStatus() < 100);
    w.setFields(QStringLiteral("zebrafish"), QString());
    auto *field = w.child<UnicodeLineEdit>("findLineEdit");
    field->setFocus();

    // Counts taken before Return, to compare with after the jump, Escape and the typed letter.
    const InPlaceLayout::Counts before = layout->counts();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(w.editor->textCursor().selectedText(), QStringLiteral("zebrafish"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(w.panel->isHidden());
    // Escape put the cursor back at 0, so the letter goes in front of the text, as the final
    // comparison shows.
    QCOMPARE(w.selection(), QStringLiteral("at 0"));
    QTest::keyClick(w.editor, Qt::Key_Q);
    const InPlaceLayout::Counts after = layout->counts();
    // The layout's steps must not have moved at all, and its laid-out-again count may grow by at
    // most one paragraph.
    QCOMPARE(after.steps, before.steps);
    QVERIFY2(after.laidOutAgain - before.laidOutAgain <= 1,
             qPrintable(QStringLiteral("%1 paragraphs laid out again").arg(after.laidOutAgain - before.laidOutAgain)));
    QVERIFY(layout->layoutStatus() < 100);
    QTRY_COMPARE_WITH_TIMEOUT(layout->layoutStatus(), 100, 20000);
    QCOMPARE(doc->toPlainText(), QLatin1Char('q') + text);
}

void TestFindAndReplaceDialog::bindingTakesTheSelection()
{
    Window w;
    // Selecting 1-12 takes "  one \t two". The find field gets "one two": runs of white space
    // become one space, and the ends are trimmed.
    w.bind(QStringLiteral("x  one \t two\ny"), 1, 12);
    QCOMPARE(w.child<UnicodeLineEdit>("findLineEdit")->text(), QStringLiteral("one two"));
    w.bind(QStringLiteral("three"), 0, 0);
    // Binding with no selection leaves the find field as it was.
    QCOMPARE(w.child<UnicodeLineEdit>("findLineEdit")->text(), QStringLiteral("one two"));
}

// The panel is shown again with its window, but the keys stay where the
// user had them.
void TestFindAndReplaceDialog::restoredWindowLeavesTheKeysWhereTheyWere()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.bind(QStringLiteral("alpha beta"), 0, 5);
    w.editor->setFocus();
    QCOMPARE(w.window.focusWidget(), w.editor);
    w.window.showMinimized();
    QVERIFY(w.window.isMinimized());
    w.window.showNormal();
    QVERIFY(w.panel->isVisible());
    QCOMPARE(w.window.focusWidget(), w.editor);
}

void TestFindAndReplaceDialog::doesNothingOnceTheEditorIsGone()
{
    Window w;
    w.bind(QStringLiteral("one one"), 0, 3);
    w.setFields(QStringLiteral("one"), QStringLiteral("two"));
    // The panel stays bound to the deleted editor. Deleting a child also removes it from the
    // window, so the window does not delete it again; w.editor is not used after this line.
    delete w.editor;

    ModalAnswerer answerer;
    QVERIFY(w.panel->find(true));
    for (const char *button : {"findNextBtn", "findPrevBtn", "replaceBtn", "replaceNextBtn", "replaceAllBtn"})
        w.click(button);
    w.panel->restoreEditorCursor(true);
    w.panel->hide();
    // The short wait lets queued events run before the answerer is checked.
    QTest::qWait(20);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
}

void TestFindAndReplaceDialog::showsWhatTheHistoryStoreReports_data()
{
    QTest::addColumn<QByteArray>("file");   // empty: a sound store with a history
    QTest::addColumn<bool>("folder");       // false: a file takes the folder's name
    QTest::addColumn<QString>("told");      // in the box at the load; empty: no box

    // A "sound" row seeds the store with "cat" and expects no box when the panel loads.
    QTest::newRow("sound") << QByteArray() << true << QString();
    QTest::newRow("not a database") << QByteArray("find: cat\nreplace: dog\n") << true
                                    << "history.damaged-";
    QTest::newRow("cannot be opened") << QByteArray() << false << "could not be opened";
}

// At the load the user is told, beside the window, and goes on; at the save,
// which comes as the program closes, nothing waits for anyone.
void TestFindAndReplaceDialog::showsWhatTheHistoryStoreReports()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, folder);
    QFETCH(QString, told);

    const QDir dat(m_sandbox->userDataDir());
    if (!folder) {
        // A file written at the user data folder's path leaves no place where the store's folder
        // can be made.
        QVERIFY(!m_sandbox->writeFile(QDir(m_sandbox->root()).relativeFilePath(dat.path()),
                                      "not a folder").isEmpty());
    } else if (file.isEmpty()) {
        History().save(QStringLiteral("Find"), QStringLiteral("cat"));
    } else {
        // Bytes that are not a database are written where the history store lives.
        QVERIFY(!m_sandbox->writeUserFile(QStringLiteral("history.dat"), file).isEmpty());
    }

    ModalAnswerer answerer;
    {
        QWidget window;
        // Making the panel loads the histories. Any report of a problem appears as a message box
        // that is a child of the window.
        auto *panel = new FindAndReplaceDialog(&window);
        const QList<QMessageBox *> boxes = window.findChildren<QMessageBox *>();
        QCOMPARE(boxes.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QMessageBox *box = boxes.constFirst();
            QVERIFY(box->isVisible());
            // The box is not modal, so the load goes on without waiting for anyone to answer.
            QCOMPARE(box->windowModality(), Qt::NonModal);
            QCOMPARE(box->windowTitle(), Utils::displayName());
            QVERIFY2(box->text().contains(told), qPrintable(box->text()));
        }
        // Deleting the panel must add no second box.
        delete panel;
        QCOMPARE(window.findChildren<QMessageBox *>().size(), boxes.size());
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // The answerer must have seen no modal box at all, either at the load or at the save.
    QCOMPARE(answerer.seen(), QStringList());
    if (folder)
        QCOMPARE(History().load(QStringLiteral("Find")), file.isEmpty() ? "cat" : "");
}

YAVO_TEST_MAIN(TestFindAndReplaceDialog)
#include "tst_findandreplacedialog.moc"
