/*
 * Exercises the main window's editing, formatting, find, spelling, completion and language tools
 * through the real MainWindow and its TabWidget. Each test triggers named QActions or calls the
 * tab widget's slots, then checks editor text, cursor selections, character formats, focus and
 * which dialogs exist. init() builds a fresh TestSandbox and then a new MainWindow given only the
 * program name, and it verifies there is exactly one tab. cleanup() tears the window down before
 * the sandbox. Most cases are data-driven: a _data function adds rows and the test body reads them
 * with QFETCH, while a ModalAnswerer in the body deals with modal prompts.
 */
#include "app/mainwindow.h"
#include "app/scriptconvertdialog.h"
#include "app/settingsdialog.h"
#include "app/tabwidget.h"
#include "app/ui_mainwindow.h"
#include "editor/edituserdict.h"
#include "editor/findandreplacedialog.h"
#include "editor/spellcheckdialog.h"
#include "editor/unicodekaeditor.h"
#include "editor/userdict.h"
#include "editor/wiktionaryonline.h"
#include "utils/wordcompleter.h"
#include "editor/yavokoshadialog.h"
#include "widgets/unicodelineedit.h"

#include "loopbackhttpserver.h"
#include "modalanswerer.h"
#include "spellunderlines.h"
#include "testmain.h"
#include "testplugins.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QLayout>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QCompleter>
#include <QMimeData>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

// The Edit, Format and Tools commands and the language tools, driven through
// the real window's actions, each test in a fresh settings store and
// current folder.
class tst_TabWidgetEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test function, so the plugin path is set before init() builds any
    // MainWindow.
    void initTestCase() { addTestPluginPath(); }
    void init();
    void cleanup();
    void editCommands_data();
    void editCommands();
    void formatCommands_data();
    void formatCommands();
    void keysInTheWindow_data();
    void keysInTheWindow();
    void findWithoutThePanel_data();
    void findWithoutThePanel();
    void findPanelBelowTheTabs();
    void findPanelFollowsTheCurrentTab();
    void keysStayInTheEditorAfterCommands_data();
    void keysStayInTheEditorAfterCommands();
    void spellCheckAsYouTypeReachesEveryTab();
    void spellCheckDialogIsSharedAndBound();
    void completerCarriesUserWordsAndFollowsTheTab();
    void completionOfAWordTypedWithAJoiner_data();
    void completionOfAWordTypedWithAJoiner();
    void documentsOpenedBeforeTheListAreCheckedAgain();
    void editedUserDictionaryIsSeenWhenItCloses();
    void damagedUserDictionaryIsShownOnLoad();
    void scriptConversion_data();
    void scriptConversion();
    void scriptConversionRefused_data();
    void scriptConversionRefused();
    void wiktionary_data();
    void wiktionary();
    void offlineDictionary_data();
    void offlineDictionary();
    void hiddenCommands();
    void modalToolsWithoutParent();
    void helpPageStaysOutOfTheTabs();
    void commandsWithoutEditorDoNothing();

private:
    TabWidget *tabs() const { return m_window->tabWidget(); }
    // Follows the current tab, so after actionNew or setCurrentIndex it returns a different editor
    // than before.
    UnicodeKaEditor *editor() const { return tabs()->editorAtIndex(tabs()->currentIndex()); }
    // Looks the action up by object name among the window's children; a misspelt name gives null,
    // which editCommands checks with QVERIFY2 before triggering.
    QAction *action(const QString &name) const { return m_window->findChild<QAction *>(name); }
    // The text as if loaded: nothing to undo, not modified, the given
    // selection (anchor, position).
    void setText(const QString &text, int anchor = 0, int position = -1) const;
    // Declared before m_window, so even default member destruction would drop the window before
    // the sandbox; cleanup() resets them explicitly in that same order.
    QScopedPointer<TestSandbox> m_sandbox;
    QScopedPointer<MainWindow> m_window;
};

void tst_TabWidgetEditing::init()
{
    // A new sandbox for every test function, made before the window so the window starts in its
    // settings store and current folder.
    m_sandbox.reset(new TestSandbox);
    m_window.reset(new MainWindow);
    // Only the program name as argument, so no files are named and the window opens with a single
    // empty tab, checked on the next line.
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    QCOMPARE(tabs()->count(), 1);
}

void tst_TabWidgetEditing::cleanup()
{
    // The window goes first, so it is gone before the settings store and folder it was built in
    // are taken away.
    m_window.reset();
    m_sandbox.reset();
}

void tst_TabWidgetEditing::setText(const QString &text, int anchor, int position) const
{
    UnicodeKaEditor *e = editor();
    e->setPlainText(text);
    // Clearing both stacks after setPlainText makes the load itself not undoable, so an Undo in a
    // test takes back only the commands the test triggered, as the row "undo with nothing to undo"
    // relies on.
    e->document()->clearUndoRedoStacks();
    // Starting unmodified lets tests check that a command left the document untouched, as
    // scriptConversion and scriptConversionRefused do.
    e->document()->setModified(false);
    QTextCursor cursor(e->document());
    cursor.setPosition(anchor);
    // The default position of -1 gives an empty selection at the anchor, e.g. setText("ab", 1)
    // puts the cursor between a and b. A position below the anchor makes a backward selection, as
    // in findWithoutThePanel's last row.
    cursor.setPosition(position < 0 ? anchor : position, QTextCursor::KeepAnchor);
    e->setTextCursor(cursor);
}

// The zero-width joiner and non-joiner that the Insert ZWJ and Insert ZWNJ commands and their keys
// are expected to put into the text.
static const QString zwj(QChar(0x200D));
static const QString zwnj(QChar(0x200C));

// The words of the editor's first paragraph that have a spelling underline.
static QStringList underlinedWords(const UnicodeKaEditor *editor)
{
    QStringList words;
    const QTextBlock block = editor->document()->firstBlock();
    // Reads the block layout's additional format ranges rather than the document's character
    // formats, and only for the first block, so callers keep their text on one line. E.g. in "ಹೊಸ
    // ಮಾತು ಪದ" with only the middle word unknown, the result is {"ಮಾತು"}.
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words << block.text().mid(range.start, range.length);
    }
    return words;
}

void tst_TabWidgetEditing::editCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboard");   // plain text; null: not looked at

    // Positions count UTF-16 units: "ಕನ್ನಡ" spans 0-5, the space is 5, "ಪದ" is 6-8, the line break
    // is 8 and "ಎರಡನೆ" is 9-14. The copy row's selection 6..14 therefore takes "ಪದ", the break and
    // "ಎರಡನೆ".
    const QString two = QStringLiteral("ಕನ್ನಡ ಪದ\nಎರಡನೆ ಸಾಲು");
    QTest::newRow("clear empties") << two << 2 << 2 << QStringList{"actionClear"} << "" << QString();
    QTest::newRow("clear then undo gives it back") << two << 2 << 2
            << QStringList{"actionClear", "actionUndo"} << two << QString();
    QTest::newRow("clear, undo, redo") << two << 0 << 0
            << QStringList{"actionClear", "actionUndo", "actionRedo"} << "" << QString();
    // ZWJ is inserted at 1 and then Clear empties the text; one Undo takes back only the Clear and
    // leaves the joined text, so each command is its own undo step.
    QTest::newRow("one undo takes back one command") << "ab" << 1 << 1
            << QStringList{"actionInsert_ZWJ", "actionClear", "actionUndo"} << "a" + zwj + "b" << QString();
    // setText emptied the undo stack, so this Undo finds nothing to take back and the text stays
    // as it was.
    QTest::newRow("undo with nothing to undo") << "ab" << 0 << 0 << QStringList{"actionUndo"} << "ab" << QString();
    QTest::newRow("cut the selection") << "abc def" << 0 << 3 << QStringList{"actionCut"} << " def" << "abc";
    QTest::newRow("cut and paste back") << "abc def" << 0 << 3
            << QStringList{"actionCut", "actionPaste"} << "abc def" << "abc";
    QTest::newRow("copy leaves the text") << "abc def" << 4 << 7 << QStringList{"actionCopy"} << "abc def" << "def";
    QTest::newRow("copy of two lines keeps the line break") << two << 6 << 14 << QStringList{"actionCopy"}
            << two << QStringLiteral("ಪದ\nಎರಡನೆ");
    // Copy puts "x" on the clipboard, Select All then covers "xy", and Paste replaces the whole
    // text with "x".
    QTest::newRow("select all then paste a copy") << "xy" << 0 << 1
            << QStringList{"actionCopy", "actionSelect_All", "actionPaste"} << "x" << "x";
    QTest::newRow("ZWJ at the cursor") << "ab" << 1 << 1 << QStringList{"actionInsert_ZWJ"} << "a" + zwj + "b" << QString();
    QTest::newRow("ZWNJ at the cursor") << "ab" << 1 << 1 << QStringList{"actionInsert_ZWNJ"} << "a" + zwnj + "b" << QString();
    // The selection 1..2 over "b" is replaced by the joiner rather than kept beside it.
    QTest::newRow("ZWNJ over a selection") << "abc" << 1 << 2 << QStringList{"actionInsert_ZWNJ"}
            << "a" + zwnj + "c" << QString();
}

void tst_TabWidgetEditing::editCommands()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QStringList, actions);
    QFETCH(QString, expected);
    QFETCH(QString, clipboard);

    // Cleared first, so a clipboard left by an earlier row cannot satisfy this row's comparison.
    QApplication::clipboard()->clear();
    setText(text, anchor, position);
    // Made before the commands run so that it is in place for any modal prompt they raise; its
    // isDone() is checked after the loop, with failure() as the message.
    ModalAnswerer answerer;
    for (const QString &name : qAsConst(actions)) {
        QVERIFY2(action(name), qPrintable(name));
        action(name)->trigger();
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(editor()->toPlainText(), expected);
    // No edit command may open or close a tab.
    QCOMPARE(tabs()->count(), 1);
    // A null clipboard column skips the clipboard check; only the Cut and Copy rows give one.
    if (!clipboard.isNull()) {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), clipboard);
        // Copy must put HTML on the clipboard alongside the plain text; rows that only Cut or
        // Paste check the plain text alone.
        if (actions.contains(QStringLiteral("actionCopy")))
            QVERIFY(data->hasHtml());
    }
}

void tst_TabWidgetEditing::formatCommands_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("applicationFont");

    QTest::newRow("bold") << QStringList{"actionBold"} << int(QFont::Bold) << false << false << false;
    // Bold toggles: a second trigger on the same selection brings the weight back to Normal.
    QTest::newRow("bold twice is plain") << QStringList{"actionBold", "actionBold"}
            << int(QFont::Normal) << false << false << false;
    QTest::newRow("italic") << QStringList{"actionItalic"} << int(QFont::Normal) << true << false << false;
    QTest::newRow("underline") << QStringList{"actionUnderline"} << int(QFont::Normal) << false << true << false;
    QTest::newRow("all three") << QStringList{"actionBold", "actionItalic", "actionUnderline"}
            << int(QFont::Bold) << true << true << false;
    // Clear Formatting gives the application's font and the palette's
    // colours; weight and slant are not its business.
    QTest::newRow("clear formatting") << QStringList{"actionItalic", "actionClearFormatting"}
            << int(QFont::Normal) << true << false << true;
}

void tst_TabWidgetEditing::formatCommands()
{
    QFETCH(QStringList, actions);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, applicationFont);

    // Selects 0..4, the first word "ಒಂದು" of four units, leaving the space at 4 and "ಎರಡು" at 5..9
    // unselected.
    setText(QStringLiteral("ಒಂದು ಎರಡು"), 0, 4);
    for (const QString &name : qAsConst(actions))
        action(name)->trigger();
    QTextCursor word(editor()->document());
    // charFormat() returns the format of the character before the cursor, so position 2 samples
    // inside the selected word and position 8 further down samples inside the second one.
    word.setPosition(2);
    const QTextCharFormat format = word.charFormat();
    QCOMPARE(format.fontWeight(), weight);
    QCOMPARE(format.fontItalic(), italic);
    QCOMPARE(format.fontUnderline(), underline);
    if (applicationFont) {
        QCOMPARE(format.fontFamily(), QApplication::font().family());
        QCOMPARE(format.fontPointSize(), QApplication::font().pointSizeF());
    } else {
        // Without Clear Formatting the character keeps a family other than the application's,
        // which tells the two cases apart.
        QVERIFY(format.fontFamily() != QApplication::font().family());
    }
    // The other word keeps its plain format.
    word.setPosition(8);
    QCOMPARE(word.charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!word.charFormat().fontItalic());
    // The format commands change formats only, never the characters.
    QCOMPARE(editor()->toPlainText(), QStringLiteral("ಒಂದು ಎರಡು"));
}

void tst_TabWidgetEditing::keysInTheWindow_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<int>("zoom");   // point size change

    // The hidden toolbar and View actions are disabled, so their keys reach
    // nothing; the editor itself steps the layout on Ctrl+K.
    QTest::newRow("Ctrl+G does not switch the language") << QKeySequence("Ctrl+G") << 1 << "ab" << 0 << 0 << 0;
    QTest::newRow("Ctrl+PgUp does not zoom") << QKeySequence("Ctrl+PgUp") << 1 << "ab" << 0 << 0 << 0;
    QTest::newRow("Ctrl+PgDown does not zoom") << QKeySequence("Ctrl+PgDown") << 1 << "ab" << 0 << 0 << 0;
    // The only row that changes state: the keyboard value goes from 0 to 1 in both the editor and
    // the tab widget.
    QTest::newRow("Ctrl+K steps the layout") << QKeySequence("Ctrl+K") << 1 << "ab" << 0 << 1 << 0;
    QTest::newRow("Ctrl+Shift+N inserts ZWNJ") << QKeySequence("Ctrl+Shift+N") << 1 << "a" + zwnj + "b" << 0 << 0 << 0;
    QTest::newRow("Ctrl+Shift+X inserts ZWJ") << QKeySequence("Ctrl+Shift+X") << 1 << "a" + zwj + "b" << 0 << 0 << 0;
    QTest::newRow("Ctrl+X cuts") << QKeySequence("Ctrl+X") << 0 << "b" << 0 << 0 << 0;
}

void tst_TabWidgetEditing::keysInTheWindow()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, anchor);
    QFETCH(QString, expected);
    QFETCH(int, language);
    QFETCH(int, keyboard);
    QFETCH(int, zoom);

    // Anchor 1 and position 1 put the cursor between a and b, except in the Ctrl+X row, whose
    // anchor 0 selects "a" so the cut leaves "b".
    setText(QStringLiteral("ab"), anchor, 1);
    UnicodeKaEditor *e = editor();
    // Shortcuts only fire in an active window, so the window is activated, the editor focused, and
    // the test waits for activation before sending the key.
    QApplication::setActiveWindow(m_window.data());
    e->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    // Taken before the key, so the zoom column is compared as a difference rather than as an
    // absolute size.
    const int pointSize = e->font().pointSize();
    // As a keyboard sends them: a control letter carries its control
    // character as text, not the letter.
    const Qt::Key key = Qt::Key(keys[0] & ~Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(keys[0] & Qt::KeyboardModifierMask);
    // For Ctrl+K, Key_K minus Key_A plus 1 is 11, so the event carries U+000B; for PgUp and PgDown
    // the text stays empty.
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 1)) : QString();
    // sendKeyEvent lets the press and release carry that chosen text, and it goes straight to the
    // editor.
    QTest::sendKeyEvent(QTest::Click, e, key, text, modifiers);
    QCOMPARE(e->toPlainText(), expected);
    QCOMPARE(e->language(), language);
    // Indic input is expected off exactly when the language is 9; every row here expects language
    // 0, so input stays on.
    QCOMPARE(e->isIndicInputOn(), language != 9);
    QCOMPARE(e->keyboard(), keyboard);
    // The tab widget's own keyboard value must follow the editor's.
    QCOMPARE(tabs()->keyboard(), keyboard);
    QCOMPARE(e->font().pointSize() - pointSize, zoom);
}

void tst_TabWidgetEditing::findWithoutThePanel_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("foundStart");
    QTest::addColumn<int>("foundEnd");

    // "ಕತೆ ಮಳೆ ಕತೆ": the word ಕತೆ at 0-3 and 8-11.
    QTest::newRow("next from the first") << 0 << 3 << "actionFind_Next" << 8 << 11;
    QTest::newRow("next wraps to the start") << 8 << 11 << "actionFind_Next" << 0 << 3;
    QTest::newRow("previous from the second") << 8 << 11 << "actionFind_Previous" << 0 << 3;
    // Anchor 3 and position 0 select the first word backwards; Find Next still goes on to the
    // second occurrence at 8..11.
    QTest::newRow("selection made backwards") << 3 << 0 << "actionFind_Next" << 8 << 11;
}

void tst_TabWidgetEditing::findWithoutThePanel()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, command);
    QFETCH(int, foundStart);
    QFETCH(int, foundEnd);

    setText(QStringLiteral("ಕತೆ ಮಳೆ ಕತೆ"), anchor, position);
    // The number of items in the central layout before the command; Find Next must search without
    // adding the panel to it.
    QWidget *central = m_window->centralWidget();
    const int lowerWidgets = central->layout()->count();
    ModalAnswerer answerer;
    action(command)->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    const QTextCursor found = editor()->textCursor();
    QCOMPARE(found.selectionStart(), foundStart);
    QCOMPARE(found.selectionEnd(), foundEnd);
    // After Find Next the panel exists as a hidden child of the tab widget, with the selected word
    // copied into its search field.
    auto *panel = tabs()->findChild<FindAndReplaceDialog *>();
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());
    QCOMPARE(central->layout()->count(), lowerWidgets);
    QCOMPARE(panel->findChild<UnicodeLineEdit *>(QStringLiteral("findLineEdit"))->text(), QStringLiteral("ಕತೆ"));
    QCOMPARE(editor()->toPlainText(), QStringLiteral("ಕತೆ ಮಳೆ ಕತೆ"));
}

void tst_TabWidgetEditing::findPanelBelowTheTabs()
{
    // Selects "ಮಳೆ" at 4..7, the middle word, which Find then puts in the field.
    setText(QStringLiteral("ಕತೆ ಮಳೆ ಕತೆ"), 4, 7);
    QWidget *central = m_window->centralWidget();
    // Made hidden by Find Next first, then placed by Find.
    action(QStringLiteral("actionFind_Next"))->trigger();
    action(QStringLiteral("actionFind"))->trigger();
    QPointer<FindAndReplaceDialog> panel = central->findChild<FindAndReplaceDialog *>();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    // Find puts the panel into the central layout at index 1, right after the item at index 0.
    QCOMPARE(central->layout()->indexOf(panel), 1);
    QCOMPARE(panel->windowTitle(), QStringLiteral("Yavo - Find"));
    QCOMPARE(panel->findChild<UnicodeLineEdit *>(QStringLiteral("findLineEdit"))->text(), QStringLiteral("ಮಳೆ"));

    // Find and Replace reuses the same panel and only changes its title; actionFind_2 changes it
    // back, and the count check shows no second panel was made.
    tabs()->slotFindAndReplace();
    QCOMPARE(panel->windowTitle(), QStringLiteral("Yavo - Find and Replace"));
    action(QStringLiteral("actionFind_2"))->trigger();
    QCOMPARE(panel->windowTitle(), QStringLiteral("Yavo - Find"));
    QCOMPARE(m_window->findChildren<FindAndReplaceDialog *>().size(), 1);

    // Escape in the editor hides the panel and gives the cursor back; a
    // second Escape is the editor's own again.
    QTextCursor moved = editor()->textCursor();
    // The cursor is moved to 11 while the panel is open; Escape must restore the selection 4..7
    // the panel was opened with.
    moved.setPosition(11);
    editor()->setTextCursor(moved);
    QVERIFY(tabs()->onEscapePressed());
    QVERIFY(!panel->isVisible());
    QCOMPARE(editor()->textCursor().selectionStart(), 4);
    QCOMPARE(editor()->textCursor().selectionEnd(), 7);
    // With the panel already hidden the tab widget does not take Escape, so the editor handles it
    // itself.
    QVERIFY(!tabs()->onEscapePressed());

    action(QStringLiteral("actionFind"))->trigger();
    QVERIFY(panel->isVisible());
    // Showing the panel again does not add it to the layout twice: there are still two items.
    QCOMPARE(central->layout()->count(), 2);
    // A refresh while the panel is shown keeps it shown.
    tabs()->refreshFindDialog();
    QVERIFY(panel->isVisible());
}

void tst_TabWidgetEditing::findPanelFollowsTheCurrentTab()
{
    setText(QStringLiteral("ಕತೆ ಮಳೆ"), 0, 3);
    // Binds the search to the first tab with "ಕತೆ" as its text, selected at 0..3.
    action(QStringLiteral("actionFind_Next"))->trigger();
    UnicodeKaEditor *first = editor();
    action(QStringLiteral("actionNew"))->trigger();
    QCOMPARE(tabs()->count(), 2);
    // The new tab's cursor sits at 0; the next Find Next searches there for "ಕತೆ", finds it at
    // 4..7, and leaves the first tab's selection alone.
    setText(QStringLiteral("ಮಳೆ ಕತೆ"), 0);
    action(QStringLiteral("actionFind_Next"))->trigger();
    QCOMPARE(editor()->textCursor().selectionStart(), 4);
    QCOMPARE(editor()->textCursor().selectionEnd(), 7);
    QCOMPARE(first->textCursor().selectionStart(), 0);
    QCOMPARE(first->textCursor().selectionEnd(), 3);

    // Back on the first tab the panel searches there.
    tabs()->setCurrentIndex(0);
    first->moveCursor(QTextCursor::Start);
    // From the start of the first tab, Find Next selects the first "ಕತೆ" at 0..3, while the second
    // tab keeps its selection starting at 4.
    action(QStringLiteral("actionFind_Next"))->trigger();
    QCOMPARE(first->textCursor().selectionStart(), 0);
    QCOMPARE(first->textCursor().selectionEnd(), 3);
    QCOMPARE(tabs()->editorAtIndex(1)->textCursor().selectionStart(), 4);

    // A new script reaches the panel's fields.
    auto *field = tabs()->findChild<UnicodeLineEdit *>(QStringLiteral("findLineEdit"));
    // The search field's language follows the script: 0 before the Telugu action, 1 after it.
    QCOMPARE(field->language(), 0);
    action(QStringLiteral("actionTelugu"))->trigger();
    QCOMPARE(field->language(), 1);
}

void tst_TabWidgetEditing::keysStayInTheEditorAfterCommands_data()
{
    QTest::addColumn<QStringList>("commands");   // "editor": a click into it
    QTest::addColumn<bool>("fieldHasTheKeys");

    QTest::newRow("script menu") << QStringList{"actionTelugu"} << false;
    QTest::newRow("keyboard menu") << QStringList{"actionK_P_Rao"} << false;
    QTest::newRow("find next") << QStringList{"actionFind_Next"} << false;
    QTest::newRow("find previous") << QStringList{"actionFind_Previous"} << false;
    QTest::newRow("bold") << QStringList{"actionBold"} << false;
    // Only commands that open the find panel again should give its field the focus, with its whole
    // text selected so typing replaces it.
    QTest::newRow("find opens the panel again") << QStringList{"actionFind_2"} << true;
    QTest::newRow("script menu with the panel open")
            << QStringList{"actionFind_2", "editor", "actionHindi"} << false;
    QTest::newRow("find with the panel open") << QStringList{"actionFind_2", "editor", "actionFind_2"} << true;
}

// The find panel, opened and closed with Escape, is bound again by many
// commands; its field must not take the keys the user types next.
void tst_TabWidgetEditing::keysStayInTheEditorAfterCommands()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, fieldHasTheKeys);

    setText(QStringLiteral("ಕತೆ ಮಳೆ ಕತೆ"), 0, 3);
    UnicodeKaEditor *e = editor();
    QApplication::setActiveWindow(m_window.data());
    e->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    // Opening the panel focuses its field and selects the searched word there.
    action(QStringLiteral("actionFind_2"))->trigger();
    auto *field = m_window->findChild<UnicodeLineEdit *>(QStringLiteral("findLineEdit"));
    QVERIFY(field);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->textCursor().selectedText(), QStringLiteral("ಕತೆ"));
    // Escape from the field hides the panel and must return focus to the editor, the state every
    // row starts from.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->isVisible());
    QCOMPARE(QApplication::focusWidget(), e);

    ModalAnswerer answerer;
    for (const QString &command : qAsConst(commands)) {
        if (command == QLatin1String("editor"))
            e->setFocus();
        else
            action(command)->trigger();
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // static_cast gives both branches of the conditional the same pointer type.
    QCOMPARE(QApplication::focusWidget(), fieldHasTheKeys ? static_cast<QWidget *>(field) : e);
    if (fieldHasTheKeys)
        QCOMPARE(field->textCursor().selectedText(), field->text());
    const QString text = e->toPlainText();
    const QString searched = field->text();
    // One letter is typed into whichever widget has focus; exactly one of the editor text and the
    // search text must change.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("k"));
    QCOMPARE(e->toPlainText() != text, !fieldHasTheKeys);
    QCOMPARE(field->text() != searched, fieldHasTheKeys);
}

void tst_TabWidgetEditing::spellCheckAsYouTypeReachesEveryTab()
{
    QAction *spell = action(QStringLiteral("actionSpell_Check_As_You_Type"));
    action(QStringLiteral("actionNew"))->trigger();
    QVERIFY(spell->isChecked());
    // Triggering unchecks it; the tab widget's flag and each existing editor's flag must all turn
    // off.
    spell->trigger();
    QVERIFY(!tabs()->spellCheckAsYouType());
    for (int i = 0; i < tabs()->count(); ++i)
        QVERIFY(!tabs()->editorAtIndex(i)->spellCheckAsYouType());
    action(QStringLiteral("actionNew"))->trigger();
    // A tab made after the change takes the current setting; index 2 is the third tab.
    QVERIFY(!tabs()->editorAtIndex(2)->spellCheckAsYouType());

    // The main window's way at start-up sets the check mark too.
    tabs()->setSpellCheckAsYouType(true);
    QVERIFY(spell->isChecked());
    for (int i = 0; i < tabs()->count(); ++i)
        QVERIFY(tabs()->editorAtIndex(i)->spellCheckAsYouType());
    action(QStringLiteral("actionNew"))->trigger();
    // Index 3, the fourth tab, again follows the setting now switched on.
    QVERIFY(tabs()->editorAtIndex(3)->spellCheckAsYouType());
}

void tst_TabWidgetEditing::spellCheckDialogIsSharedAndBound()
{
    // Until the word list is loaded every word counts as misspelled: the
    // walk stops at the first word of the editor it is given.
    setText(QStringLiteral("abcd efgh"), 9);
    action(QStringLiteral("actionSpellCheck"))->trigger();
    // QPointer, so a deleted dialog reads as null rather than dangling.
    QPointer<SpellCheckDialog> dialog = tabs()->findChild<SpellCheckDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("abcd"));

    action(QStringLiteral("actionNew"))->trigger();
    setText(QStringLiteral("wxyz"), 4);
    // A second Spell Check from the new tab reuses the one dialog, now walking the new editor, and
    // leaves the first tab's text as it was.
    action(QStringLiteral("actionSpellCheck"))->trigger();
    QCOMPARE(tabs()->findChildren<SpellCheckDialog *>().size(), 1);
    QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("wxyz"));
    QCOMPARE(tabs()->editorAtIndex(0)->toPlainText(), QStringLiteral("abcd efgh"));
    // The dialog stays open after each command without blocking the test, so it is closed before
    // the test ends.
    dialog->close();
}

void tst_TabWidgetEditing::damagedUserDictionaryIsShownOnLoad()
{
    // Writes a file that is not a database under the name usrdic.dat in the sandbox; the check
    // only needs a non-empty result from writeUserFile.
    QVERIFY(!m_sandbox->writeUserFile(QStringLiteral("usrdic.dat"),
                                      "not a database, and never was one\n").isEmpty());

    // Told beside the window, which the user goes on working in.
    ModalAnswerer answerer;
    tabs()->slotLoadCompleter();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // seen() is empty: no modal box was answered, since the message comes as a non-modal box
    // beside the window instead.
    QCOMPARE(answerer.seen(), QStringList());
    const QList<QMessageBox *> boxes = tabs()->window()->findChildren<QMessageBox *>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first()->isVisible());
    QCOMPARE(boxes.first()->windowModality(), Qt::NonModal);
    // The message names the damaged copy, and exactly one file matching usrdic.damaged-* is left
    // in the user data folder.
    QVERIFY2(boxes.first()->text().contains(QStringLiteral("usrdic.damaged-")),
             qPrintable(boxes.first()->text()));
    QCOMPARE(QDir(m_sandbox->userDataDir()).entryList({QStringLiteral("usrdic.damaged-*")}, QDir::Files).size(), 1);
    // The completer is still installed after the damaged file is set aside.
    QVERIFY(editor()->completer());
}

void tst_TabWidgetEditing::completerCarriesUserWordsAndFollowsTheTab()
{
    {
        // Scoped, so this store is gone before the window loads the words; the saved list holds a
        // duplicate "ಹೊಸ" and an empty line.
        UserDict store;
        QVERIFY(store.save(QStringLiteral("ಹೊಸ\nಪದ\nಹೊಸ\n\nಮಾತು"), QStringLiteral("UnicodeWords")));
    }
    UnicodeKaEditor *first = editor();
    // There is no completer until slotLoadCompleter runs.
    QVERIFY(!first->completer());
    tabs()->slotLoadCompleter();
    QPointer<QCompleter> completer = first->completer();
    QVERIFY(completer);
    QCOMPARE(completer->widget(), first);
    auto *wordModel = qobject_cast<QStringListModel *>(qobject_cast<WordCompleter *>(completer)->wordModel());
    const QStringList words = wordModel->stringList();
    // The duplicate "ಹೊಸ" appears once and the blank line gives no empty word.
    QCOMPARE(words.count(QStringLiteral("ಹೊಸ")), 1);
    QVERIFY(words.contains(QStringLiteral("ಪದ")));
    QVERIFY(words.contains(QStringLiteral("ಮಾತು")));
    QVERIFY(!words.contains(QString()));

    // A second load keeps the one completer and adds nothing twice.
    tabs()->slotLoadCompleter();
    QCOMPARE(first->completer(), completer.data());
    QCOMPARE(wordModel->stringList().count(QStringLiteral("ಹೊಸ")), 1);

    action(QStringLiteral("actionNew"))->trigger();
    UnicodeKaEditor *second = editor();
    // One completer is shared by all tabs: it moves its widget to the current editor, as the tab
    // switch further down shows again.
    QCOMPARE(second->completer(), completer.data());
    QCOMPARE(completer->widget(), second);
    // Emitting activated inserts into whichever editor the completer is bound to at that moment,
    // so only the second tab gets the word.
    emit completer->activated(QStringLiteral("ಪದ"));
    QCOMPARE(second->toPlainText(), QStringLiteral("ಪದ"));
    QVERIFY(first->toPlainText().isEmpty());

    tabs()->setCurrentIndex(0);
    QCOMPARE(completer->widget(), first);
    emit completer->activated(QStringLiteral("ಮಾತು"));
    QCOMPARE(first->toPlainText(), QStringLiteral("ಮಾತು"));
    QCOMPARE(second->toPlainText(), QStringLiteral("ಪದ"));
}

void tst_TabWidgetEditing::completionOfAWordTypedWithAJoiner_data()
{
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<QString>("keys");

    // Each row types with one keyboard and the joiner its name gives, reaching the same stored
    // word.
    QTest::newRow("Phonetic, ZWJ") << 0 << "kArXya";
    QTest::newRow("KPRao, ZWNJ") << 1 << "kArffy";
}

// Typed with a joiner, the word is offered as the user's word list has it,
// and Return puts in exactly that word, which has no spelling underline.
void tst_TabWidgetEditing::completionOfAWordTypedWithAJoiner()
{
    QFETCH(int, keyboard);
    QFETCH(QString, keys);
    const QString word = QStringLiteral("ಕಾರ್ಯವನ್ನು");
    QVERIFY(UserDict().save(word, QStringLiteral("UnicodeWords")));
    // Words loaded, then script 0 and the row's keyboard set through the same slots the menus use.
    tabs()->slotLoadCompleter();
    tabs()->slotChangeLanguage(0);
    tabs()->slotChangeKeyboard(keyboard);
    UnicodeKaEditor *e = editor();
    QApplication::setActiveWindow(m_window.data());
    e->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));

    QTest::keyClicks(e, keys);
    QAbstractItemView *popup = e->completer()->popup();
    QVERIFY(popup->isVisible());
    // The popup's current entry is the stored word, even though the typed text reached it through
    // a joiner.
    QCOMPARE(popup->currentIndex().data().toString(), word);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(e->toPlainText(), word);
    QTest::keyClick(e, Qt::Key_Space);
    // QTRY_COMPARE processes events and retries until the space shows up or the timeout passes.
    QTRY_COMPARE(e->toPlainText(), word + QLatin1Char(' '));
    // The underlines are read only after the spell check has finished, so they belong to the final
    // text.
    QVERIFY(waitForSpellCheck(e->document()));
    QCOMPARE(spellUnderlines(*e->document()), QStringList());
}

// The word list comes 300 ms after the start, after the documents named on
// the command line: those are checked again against it, in every tab (in
// slices, from the event loop).
void tst_TabWidgetEditing::documentsOpenedBeforeTheListAreCheckedAgain()
{
    QVERIFY(UserDict().save(QStringLiteral("ಹೊಸ\nಪದ"), QStringLiteral("UnicodeWords")));
    setText(QStringLiteral("ಹೊಸ ಮಾತು ಪದ"));
    action(QStringLiteral("actionNew"))->trigger();
    setText(QStringLiteral("ಪದ"));
    // The lambda shares the free function's name, hence the :: to reach the function.
    auto underlinedWords = [this](int tab) { return ::underlinedWords(tabs()->editorAtIndex(tab)); };
    // Before the list loads, every word is underlined, including those the list will hold.
    QCOMPARE(underlinedWords(0), (QStringList{"ಹೊಸ", "ಮಾತು", "ಪದ"}));
    QCOMPARE(underlinedWords(1), QStringList{"ಪದ"});

    tabs()->slotLoadCompleter();
    // QTRY, because the new check runs in slices from the event loop rather than at once.
    QTRY_COMPARE(underlinedWords(0), QStringList{"ಮಾತು"});
    QTRY_COMPARE(underlinedWords(1), QStringList());
}

// The word list follows the user dictionary as Edit User Dictionary saves
// it: a word taken out is underlined again once the dialog closes, and a
// word put in loses its underline.
void tst_TabWidgetEditing::editedUserDictionaryIsSeenWhenItCloses()
{
    QVERIFY(UserDict().save(QStringLiteral("ಹೊಸ\nಪದ"), QStringLiteral("UnicodeWords")));
    // A word file outside the dictionary, named to the dialog below.
    const QString wordsFile = m_sandbox->writeFile(QStringLiteral("words.txt"), QStringLiteral("ಮಾತು\n").toUtf8());
    setText(QStringLiteral("ಹೊಸ ಮಾತು ಪದ"));
    tabs()->slotLoadCompleter();
    // Baseline: only "ಮಾತು", which is not in the list, is underlined.
    QTRY_COMPARE(underlinedWords(editor()), QStringList{"ಮಾತು"});

    ModalAnswerer answerer;
    answerer.expectDialog<EditUserDict>(QString(), [&](EditUserDict *dialog) {
        // Loads the stored words into the right-hand list, from which "ಪದ" is then moved out.
        dialog->findChild<QPushButton *>(QStringLiteral("loadUserDictBtn"))->click();
        const auto stored = dialog->findChild<QListWidget *>(QStringLiteral("rightList"))
                                    ->findItems(QStringLiteral("ಪದ"), Qt::MatchExactly);
        QCOMPARE(stored.size(), 1);
        stored.first()->setSelected(true);
        dialog->findChild<QToolButton *>(QStringLiteral("moveLeftBtn"))->click();
        // Without "Edit words", the words of the file named join the list.
        dialog->findChild<QCheckBox *>(QStringLiteral("editWordsCheckBox"))->click();
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameLine"))->setText(wordsFile);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    });
    // After Save the dialog confirms with this message box, answered with OK.
    answerer.expectMessageBox(QString(), QStringLiteral("User Dictionary updated successfully!"), QMessageBox::Ok);
    action(QStringLiteral("actionAdd_Words_to_Dictionary"))->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // "ಪದ" was taken out, so it is underlined again; "ಮಾತು" came in from the file, so it is not.
    QTRY_COMPARE(underlinedWords(editor()), QStringList{"ಪದ"});
}

void tst_TabWidgetEditing::scriptConversion_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Kannada to Telugu keeps lines and blanks") << 0
            << QStringLiteral("ಕನ್ನಡ\n\nಕನ್ನಡ  ಕನ್ನಡ") << 1 << QStringLiteral("కన్నడ\n\nకన్నడ  కన్నడ");
    // Text made only of blanks converts to itself.
    QTest::newRow("only blanks are kept") << 0 << QStringLiteral("   ") << 4 << QStringLiteral("   ");
    QTest::newRow("Latin keys typed with the Phonetic layout") << 0
            << QStringLiteral("kannaDa\nnuDi") << 0 << QStringLiteral("ಕನ್ನಡ\nನುಡಿ");
    QTest::newRow("Hindi to Kannada") << 4 << QStringLiteral("नमस्ते") << 0 << QStringLiteral("ನಮಸ್ತೇ");
    // Letters of a script outside the conversion pass through; only the Kannada letter changes.
    QTest::newRow("Tamil letters stay") << 0 << QStringLiteral("தமிழ் ಕ") << 1 << QStringLiteral("தமிழ் క");
    QTest::newRow("trailing line break kept") << 0 << QStringLiteral("ಕ\n") << 2 << QStringLiteral("ക\n");
}

void tst_TabWidgetEditing::scriptConversion()
{
    QFETCH(int, source);
    QFETCH(QString, text);
    QFETCH(int, target);
    QFETCH(QString, expected);

    // The source script is set before the text, so the dialog opens with it chosen, which
    // shownSource then checks.
    tabs()->slotChangeLanguage(source);
    setText(text);
    UnicodeKaEditor *sourceEditor = editor();

    ModalAnswerer answerer;
    // Stays -1 unless the dialog handler runs, so a dialog that never appeared fails the
    // comparison.
    int shownSource = -1;
    answerer.expectDialog<ScriptConvertDialog>(QString(), [&](ScriptConvertDialog *dialog) {
        shownSource = dialog->findChild<QComboBox *>(QStringLiteral("fromLanguageCombo"))->currentIndex();
        dialog->findChild<QComboBox *>(QStringLiteral("toLanguageCombo"))->setCurrentIndex(target);
        static_cast<QDialog *>(dialog)->accept();
    });
    answerer.expectMessageBox(QString(), QStringLiteral("Done. Check the output in <b>untitled-1</b> tab!"),
                              QMessageBox::Ok);
    action(QStringLiteral("actionScriptConvert"))->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(shownSource, source);

    // The result goes to a new tab at index 1, named untitled-1, which becomes the current tab.
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(tabs()->tabText(1), QStringLiteral("untitled-1"));
    UnicodeKaEditor *result = editor();
    QVERIFY(result != sourceEditor);
    QCOMPARE(result->toPlainText(), expected);
    QVERIFY(result->document()->isModified());
    // Unsaved, like every other modified document.
    QCOMPARE(tabs()->tabBar()->tabTextColor(1), QColor(Qt::red));
    // Both the result editor and the tab widget switch to the target script.
    QCOMPARE(result->language(), target);
    QCOMPARE(tabs()->language(), target);
    // The source tab is untouched: same text, not modified, nothing to undo, same name.
    QCOMPARE(sourceEditor->toPlainText(), text);
    QVERIFY(!sourceEditor->document()->isModified());
    QVERIFY(!sourceEditor->document()->isUndoAvailable());
    QCOMPARE(tabs()->tabText(0), QStringLiteral("untitled-0"));
}

void tst_TabWidgetEditing::scriptConversionRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");

    // Empty text: no dialog is shown, only a message.
    QTest::newRow("empty document") << QString() << false << "Input text is empty!";
    // The dialog is cancelled: no message follows.
    QTest::newRow("cancelled") << QStringLiteral("ಕನ್ನಡ") << true << QString();
}

void tst_TabWidgetEditing::scriptConversionRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, asked);
    QFETCH(QString, message);

    setText(text);
    ModalAnswerer answerer;
    // The handler picks a target and then rejects, so a chosen target does not count without OK.
    if (asked) {
        answerer.expectDialog<ScriptConvertDialog>(QString(), [](ScriptConvertDialog *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("toLanguageCombo"))->setCurrentIndex(1);
            dialog->reject();
        });
    }
    if (!message.isEmpty())
        answerer.expectMessageBox(QString(), message, QMessageBox::Ok);
    action(QStringLiteral("actionScriptConvert"))->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(editor()->toPlainText(), text);
    QVERIFY(!editor()->document()->isModified());
    // The untitled numbers are not used up by a refused conversion.
    action(QStringLiteral("actionNew"))->trigger();
    QCOMPARE(tabs()->tabText(1), QStringLiteral("untitled-1"));
}

void tst_TabWidgetEditing::wiktionary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("searched");   // null: the menu command
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("lookedUp");

    QTest::newRow("menu, on a word") << QStringLiteral("ಕನ್ನಡ ಪದ") << 2 << QString() << QStringLiteral("ಕನ್ನಡ") << true;
    // Cursor at 8, right after the last letter, still picks "ಪದ".
    QTest::newRow("menu, at a word's end") << QStringLiteral("ಕನ್ನಡ ಪದ") << 8 << QString() << QStringLiteral("ಪದ") << true;
    // Cursor 7 lies inside the run of blanks between 5 and 10: the field stays empty and nothing
    // is looked up.
    QTest::newRow("menu, on blank space") << QStringLiteral("ಕನ್ನಡ     ಪದ") << 7 << QString() << QString() << false;
    QTest::newRow("menu, empty document") << QString() << 0 << QString() << QString() << false;
    // A word from the context menu is trimmed of the spaces around it.
    QTest::newRow("context menu word") << QString() << 0 << QStringLiteral("  ಮಳೆ  ") << QStringLiteral("ಮಳೆ") << true;
    // An empty string, not a null one, so it takes the context-menu path with nothing to search.
    QTest::newRow("context menu, nothing") << QString() << 0 << QStringLiteral("") << QString() << false;
}

void tst_TabWidgetEditing::wiktionary()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, searched);
    QFETCH(QString, field);
    QFETCH(bool, lookedUp);

    // The server is the application's proxy: a look-up meant for the
    // online dictionary ends here, as a tunnel request it refuses.
    LoopbackHttpServer server;
    QVERIFY(server.isListening());
    setText(text, cursor);
    if (searched.isNull())
        action(QStringLiteral("actionSearch_Window"))->trigger();
    else
        tabs()->slotSearchString(searched);

    auto *dialog = tabs()->findChild<WiktionaryOnline *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<UnicodeLineEdit *>()->text(), field);
    if (lookedUp) {
        // The first request must be a tunnel to the online dictionary's host on port 443.
        QVERIFY(server.waitForRequests(1));
        QVERIFY2(server.requestLines().first().startsWith("CONNECT kn.wiktionary.org:443 "),
                 server.requestLines().first().constData());
    } else {
        // A short wait gives a stray request time to arrive before asserting there was none.
        QTest::qWait(50);
        QVERIFY(server.requests().isEmpty());
    }
    QCOMPARE(editor()->toPlainText(), text);

    // The dialog is made once and bound again.
    dialog->hide();
    // An empty search shows the hidden dialog again without making a second one.
    tabs()->slotSearchString(QString());
    QVERIFY(dialog->isVisible());
    QCOMPARE(tabs()->findChildren<WiktionaryOnline *>().size(), 1);
}

void tst_TabWidgetEditing::offlineDictionary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("fromEditor");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("field");

    QTest::newRow("dictionary entry of the View menu") << QString() << 0 << false << true << QString();
    QTest::newRow("word under the cursor") << QStringLiteral("ಮಳೆ ಬಂತು") << 1 << true << true << QStringLiteral("ಮಳೆ");
    // Cursor 6 lies in the blanks between 3 and 8: no dialog is shown and no message appears.
    QTest::newRow("blank under the cursor") << QStringLiteral("ಮಳೆ     ಬಂತು") << 6 << true << false << QString();
}

void tst_TabWidgetEditing::offlineDictionary()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, fromEditor);
    QFETCH(bool, shown);
    QFETCH(QString, field);

    // The suite ships no dictionary: the dialog says so for the language
    // it was given, Telugu here.
    tabs()->slotChangeLanguage(1);
    setText(text, cursor);
    ModalAnswerer answerer;
    // Expected by title only; its text is checked below through seen().
    if (shown)
        answerer.expectMessageBox(QStringLiteral("YavoKosha"), QString(), QMessageBox::Ok);
    if (fromEditor)
        emit editor()->searchInYavoKosha();
    else
        tabs()->onActionYavoKoshaClicked();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    if (shown)
        QVERIFY2(answerer.seen().value(0).contains(QStringLiteral("<b>Telugu</b>")), qPrintable(answerer.seen().join('\n')));
    auto *dialog = tabs()->findChild<YavoKoshaDialog *>();
    QVERIFY(dialog);
    // The dialog object exists even when nothing was shown, and then its field is empty.
    QCOMPARE(dialog->isVisible(), shown);
    QCOMPARE(dialog->findChild<UnicodeLineEdit *>(QStringLiteral("wordLineEdit"))->text(), field);
}

void tst_TabWidgetEditing::hiddenCommands()
{
    UnicodeKaEditor *first = editor();
    action(QStringLiteral("actionNew"))->trigger();
    UnicodeKaEditor *second = editor();
    // The second tab's keyboard is set to 2 while the first keeps its starting layout.
    second->setKeyboard(2);

    // The layout toggle steps every tab from its own layout.
    tabs()->slotToggleKeyboardLayout();
    QCOMPARE(first->keyboard(), 1);
    QCOMPARE(second->keyboard(), 3);

    // The language toggle acts on the current tab only.
    tabs()->slotToggleLanguage();
    // The toggle turns Indic input off for the current tab only, giving language 9 and checking
    // the English action, while the first tab keeps its input on.
    QVERIFY(!second->isIndicInputOn());
    QCOMPARE(tabs()->language(), 9);
    QVERIFY(action(QStringLiteral("actionEnglish"))->isChecked());
    QVERIFY(first->isIndicInputOn());
    // A second toggle turns input back on and returns to language 0.
    tabs()->slotToggleLanguage();
    QVERIFY(second->isIndicInputOn());
    QCOMPARE(tabs()->language(), 0);

    const int size = second->font().pointSize();
    // Each zoom step changes the current editor by one point: +1, then -2, leaving size - 1, while
    // the first tab keeps its size.
    tabs()->slotZoomIn();
    QCOMPARE(second->font().pointSize(), size + 1);
    tabs()->slotZoomOut();
    tabs()->slotZoomOut();
    QCOMPARE(second->font().pointSize(), size - 1);
    QCOMPARE(first->font().pointSize(), size);
    QVERIFY(tabs()->hasCurrentEditor());
}

void tst_TabWidgetEditing::modalToolsWithoutParent()
{
    ModalAnswerer answerer;
    // Starts as the window, so a handler that never ran leaves it non-null and fails the check
    // below.
    QWidget *settingsParent = m_window.data();
    answerer.expectDialog<SettingsDialog>(QString(), [&](SettingsDialog *dialog) {
        settingsParent = dialog->parentWidget();
        dialog->reject();
    });
    QWidget *dictionaryParent = m_window.data();
    answerer.expectDialog<EditUserDict>(QString(), [&](EditUserDict *dialog) {
        dictionaryParent = dialog->parentWidget();
        dialog->reject();
    });
    tabs()->slotSettingsClicked();
    action(QStringLiteral("actionAdd_Words_to_Dictionary"))->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!settingsParent);
    QVERIFY(!dictionaryParent);
    // Both lived for their command only.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        QVERIFY(!qobject_cast<SettingsDialog *>(w));
        QVERIFY(!qobject_cast<EditUserDict *>(w));
    }
}

void tst_TabWidgetEditing::helpPageStaysOutOfTheTabs()
{
    // Counts editors among all of the tab widget's descendants before the help page is made.
    const int before = tabs()->findChildren<UnicodeKaEditor *>().size();
    tabs()->slotHelp();
    QCOMPARE(tabs()->count(), 1);
    const QList<UnicodeKaEditor *> editors = tabs()->findChildren<UnicodeKaEditor *>();
    // The help page adds one editor among the descendants but no tab; the test takes the last one
    // found as the new one.
    QCOMPARE(editors.size(), before + 1);
    UnicodeKaEditor *help = editors.last();
    QCOMPARE(help->fileName(), QStringLiteral(":/resources/about.html"));
    QVERIFY(!help->isVisible());
    // The program has no about page: the editor is left as made.
    QVERIFY(help->toPlainText().isEmpty());
    QVERIFY(!help->isReadOnly());
    // Its parent is not a page of the tab widget.
    QCOMPARE(tabs()->indexOf(help->parentWidget()), -1);
    // The current tab is still the original untitled-0.
    QCOMPARE(editor()->fileName(), QStringLiteral("untitled-0"));
}

void tst_TabWidgetEditing::commandsWithoutEditorDoNothing()
{
    // A tab widget without tabs has no current editor; none of these asks
    // anything or makes a tab.
    QPointer<QWidget> page = tabs()->widget(0);
    tabs()->removeTab(0);
    QVERIFY(!tabs()->hasCurrentEditor());
    ModalAnswerer answerer;
    // Invoked by name through the meta-object, so each must be a slot or invokable; invokeMethod
    // returns false for an unknown name, and the failure then names the command.
    const char *const commands[] = {
        "slotTextBold", "slotTextUnderline", "slotTextItalic", "slotTextColor", "slotBackgroundColor",
        "slotCut", "slotCopy", "slotPaste", "slotUndo", "slotRedo", "slotClear", "slotSelectAll",
        "slotInsertPicture", "slotInsertTable", "onClearFormattingClicked", "onInsertZWJ", "onInsertZWNJ",
        "onFind", "onFindNext", "onFindPrevious", "slotFindAndReplace", "slotSpellCheck",
        "slotShowWiktionaryOnline", "slotActionScriptConverter", "slotToggleKeyboardLayout",
        "slotToggleLanguage", "slotInsertHyperLink", "slotZoomIn", "slotZoomOut", "onSearchInYavoKosha",
    };
    for (const char *command : commands)
        QVERIFY2(QMetaObject::invokeMethod(tabs(), command), command);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // With no editor, Escape is not taken by the tab widget.
    QVERIFY(!tabs()->onEscapePressed());
    QCOMPARE(tabs()->count(), 0);
    QVERIFY(!tabs()->findChild<FindAndReplaceDialog *>());
    // The only visible top-level window may be the main window; any other one shows up by its
    // class name.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || w == m_window.data(), w->metaObject()->className());
    delete page;
}

// Gives the test its entry point; the .moc include supplies the meta-object code for the Q_OBJECT
// class defined in this .cpp.
YAVO_TEST_MAIN(tst_TabWidgetEditing)
#include "tst_tabwidgetediting.moc"
