/*
 * Qt Test cases for the word features of UnicodeKaEditor: the completion popup fed by the one
 * QCompleter that Utils owns, the editor's own context menu entries, adding a word to the user
 * dictionary, spelling suggestions, ANSI to Unicode conversion, joiner insertion and the
 * search-string signal. Each case builds an Editor fixture, which pairs a Utils with an editor
 * made on it, and most cases take their rows from a matching _data table through QFETCH. The
 * contextMenu helper sends a real context menu event and reads the open menu from a zero timer.
 * Notices the conversion leaves open are found among the top-level widgets and deleted before the
 * case ends.
 */
#include "editor/suggestions.h"
#include "editor/unicodekaeditor.h"

#include "core/indictransliterator.h"
#include "formats/documentcapacity.h"
#include "utils/utils.h"
#include "widgets/yvmessagebox.h"

#include "hexcodes.h"
#include "kannadaletters.h"
#include "modalanswerer.h"
#include "spellunderlines.h"
#include "testmain.h"
#include "textselection.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

// One private slot per case; QtTest runs the matching _data slot first and calls the case once per
// row.
class TestUnicodeKaEditorWords : public QObject
{
    Q_OBJECT

private slots:
    void completionPopup_data();
    void completionPopup();
    void onlyTheFocusedEditorTakesACompletion();
    void completionInsertsTheOfferedWord_data();
    void completionInsertsTheOfferedWord();
    void popupKeepsTheEditorAsItWas_data();
    void popupKeepsTheEditorAsItWas();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void addsToTheDictionary_data();
    void addsToTheDictionary();
    void suggestionReplacesTheWord();
    void convertsAnsiToUnicode_data();
    void convertsAnsiToUnicode();
    void conversionKeepsParagraphs_data();
    void conversionKeepsParagraphs();
    void conversionPastTheLongestParagraphIsNotMade();
    void menuInsertsJoiners_data();
    void menuInsertsJoiners();
    void searchStringIsTheWordUnderTheCaret_data();
    void searchStringIsTheWordUnderTheCaret();
};

namespace {

// "abcd" and "abcde" share the prefix "abc", so three typed letters match both and "abcd" comes
// first, as the "three letters" row expects; "hello" is the word "helo" is corrected to.
const QStringList knownWords{QStringLiteral("abcd"), QStringLiteral("abcde"), QStringLiteral("hello")};

// Gives the text IndicTransliterator makes of a Latin key sequence, so expected words are built
// the way the editor composes them and not written out as code points.
QString kannada(const char *keys)
{
    return IndicTransliterator().convert(QLatin1String(keys), 0, 0);
}

struct Editor
{
    // With loaded false the user dictionary is not loaded and no words are added; the "before the
    // list is loaded" row depends on that.
    explicit Editor(int language = 9, bool loaded = true) : editor(&utils, language, 0)
    {
        if (loaded) {
            utils.loadUserDictionary();
            utils.addWords(knownWords + QStringList{kannada("kannaDiga")});
        }
    }

    // Shows the editor with the keyboard focus, the shared completer bound.
    void focus()
    {
        editor.setCompleter(utils.completer());
        // The same words are added again once the completer is bound to this editor, before the
        // window is shown.
        utils.addWords(knownWords + QStringList{kannada("kannaDiga")});
        editor.show();
        editor.activateWindow();
        // A failing QVERIFY here returns from focus() only: QtTest records the failure but the
        // calling case goes on.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        editor.setFocus();
        // Polls until the shared completer's widget is this editor, because the focus change that
        // binds it arrives through the event loop.
        QTRY_COMPARE(utils.completer()->widget(), &editor);
    }
    // Replaces the text, then selects from anchor to position; equal values just place the caret.
    void setText(const QString &text, int anchor, int position)
    {
        editor.setPlainText(text);
        selectText(editor, anchor, position);
    }

    // Declared before editor, so it is constructed first and destroyed last, and the editor can
    // hold &utils for its whole life.
    Utils utils;
    UnicodeKaEditor editor;
};

// Builds one entry as the _data tables spell it: a submenu's entries joined by '|' after ": ", and
// " (off)" added when the action is disabled, e.g. "Copy special (off)".
QString entryText(const QAction *action)
{
    QString text = action->text();
    if (action->menu()) {
        QStringList inner;
        for (const QAction *a : action->menu()->actions())
            inner << a->text();
        text += QLatin1String(": ") + inner.join(QLatin1Char('|'));
    }
    return action->isEnabled() ? text : text + QLatin1String(" (off)");
}

// Opens the context menu at a point of the editor and returns the editor's
// own entries (those after the standard ones); the entry named `trigger`
// is chosen after the menu closes.
QStringList contextMenu(UnicodeKaEditor &editor, const QPoint &at, const QString &trigger = QString())
{
    QStringList entries;
    bool shown = false;
    // sendEvent below does not return while the menu runs its own event loop, so this zero timer
    // fires inside that loop and finds the menu as the active popup.
    QTimer::singleShot(0, &editor, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        QAction *chosen = nullptr;
        bool own = false;
        for (QAction *action : menu->actions()) {
            // own turns true at "Copy special" and stays true, so every entry from there on except
            // separators is collected and the standard entries before it are skipped.
            own = own || action->text() == QLatin1String("Copy special");
            if (own && !action->isSeparator())
                entries << entryText(action);
            if (action->text() == trigger)
                chosen = action;
        }
        // The menu is closed first, and the chosen entry is then triggered directly instead of by
        // a click.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor.viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor.viewport(), &event);
    // When no popup appeared the list carries a marker, so the comparison fails with a readable
    // entry rather than an empty list.
    if (!shown)
        entries << QStringLiteral("<no menu>");
    return entries;
}

// Position 1 is inside the first word; the centre of the caret rectangle there is where the menu
// is opened.
QPoint firstWord(UnicodeKaEditor &editor)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(1);
    return editor.cursorRect(cursor).center();
}

// Counts the layout format ranges the spell checker marked with SpellCheckUnderline; the bool
// comparison adds 0 or 1 per range.
int spellingUnderlines(const QTextBlock &block)
{
    int count = 0;
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        count += range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    return count;
}

} // namespace

void TestUnicodeKaEditorWords::completionPopup_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("prefixLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("current");

    // A key of 0 means no extra key is sent after the typed letters.
    const int none = 0;
    // Two letters stay below the prefix length of 3, so no popup shows and current stays empty.
    QTest::newRow("two letters") << 9 << 3 << "ab" << none << 0 << QString();
    QTest::newRow("three letters") << 9 << 3 << "abc" << none << 0 << "abcd";
    // Typing all of "abcd" leaves the typed word as the first match, and no popup is shown for it.
    QTest::newRow("the first word is the typed one") << 9 << 3 << "abcd" << none << 0 << QString();
    QTest::newRow("no word starts so") << 9 << 3 << "qqq" << none << 0 << QString();
    QTest::newRow("prefix length 4") << 9 << 4 << "abc" << none << 0 << QString();
    QTest::newRow("a digit closes") << 9 << 3 << "abc" << int(Qt::Key_1) << 0 << QString();
    QTest::newRow("punctuation closes") << 9 << 3 << "abc" << int(Qt::Key_Comma) << 0 << QString();
    QTest::newRow("Backspace closes") << 9 << 3 << "abcd" << int(Qt::Key_Backspace) << 0 << QString();
    QTest::newRow("Ctrl with a letter closes") << 9 << 3 << "abc" << int(Qt::Key_C) << int(Qt::ControlModifier)
                                               << QString();
    QTest::newRow("Ctrl+Shift with a letter closes") << 9 << 3 << "abc" << int(Qt::Key_C)
                                                     << int(Qt::ControlModifier | Qt::ShiftModifier) << QString();
    QTest::newRow("Alt with a letter closes") << 9 << 3 << "ab" << int(Qt::Key_C) << int(Qt::AltModifier)
                                              << QString();
    // With Shift the text sent is "C", so the word becomes "abC" and the popup still offers
    // "abcd".
    QTest::newRow("Shift with a letter completes") << 9 << 3 << "ab" << int(Qt::Key_C) << int(Qt::ShiftModifier)
                                                   << "abcd";
    // Return goes to the visible popup; the blockCount check in the case shows it did not split
    // the paragraph.
    QTest::newRow("Return is left to the popup") << 9 << 3 << "abc" << int(Qt::Key_Return) << 0 << "abcd";
    QTest::newRow("the composed Kannada word") << 0 << 3 << "kannaDi" << none << 0 << kannada("kannaDiga");
}

void TestUnicodeKaEditorWords::completionPopup()
{
    QFETCH(int, language);
    QFETCH(int, prefixLength);
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, current);

    Editor e(language);
    e.focus();
    e.editor.setAutoComplpetePrefixLength(prefixLength);
    QTest::keyClicks(&e.editor, keys);
    // The key's text is built from its code: Backspace sends none, Return sends "\r", and other
    // keys use the code as a character in lower case, e.g. Qt::Key_C gives "c" and Qt::Key_Comma
    // gives ",".
    if (key) {
        const QString text = key == Qt::Key_Backspace ? QString()
                : key == Qt::Key_Return ? QStringLiteral("\r")
                : QString(QChar(key)).toLower();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers),
                        modifiers & Qt::ShiftModifier ? text.toUpper() : text);
        QApplication::sendEvent(&e.editor, &press);
    }
    QAbstractItemView *popup = e.utils.completer()->popup();
    // A row with an empty current expects no popup at all; any other row expects the popup shown
    // with that word current.
    QCOMPARE(popup->isVisible(), !current.isEmpty());
    QCOMPARE(e.editor.document()->blockCount(), 1);
    if (!current.isEmpty())
        QCOMPARE(hexCodes(popup->currentIndex().data().toString()), hexCodes(current));
}

void TestUnicodeKaEditorWords::completionInsertsTheOfferedWord_data()
{
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("words");   // added to the word list
    QTest::addColumn<QString>("offered");

    // listForm is the spelling the word list holds; each row types the word with a joiner or
    // non-joiner and expects this list form to be offered.
    const QString listForm = kannada("kAryavannu");
    QTest::newRow("joiner typed with Phonetic") << 0 << "kArXya" << QStringList{listForm} << listForm;
    QTest::newRow("non-joiner typed with KPRao") << 1 << "kArffy" << QStringList{listForm} << listForm;
    const QString joinedForm = kannada("kArXyakrama");
    QTest::newRow("the list's own form with the joiner") << 0 << "kArXya" << QStringList{listForm, joinedForm}
                                                         << joinedForm;
}

// A word typed with the joiners a layout makes is offered as the word list
// spells it, and Return puts in exactly the word offered, which then has no
// spelling underline.
void TestUnicodeKaEditorWords::completionInsertsTheOfferedWord()
{
    QFETCH(int, keyboard);
    QFETCH(QString, keys);
    QFETCH(QStringList, words);
    QFETCH(QString, offered);

    Editor e(0);
    // Rows use keyboard 0 and 1, named Phonetic and KPRao in the data; the keyboard is set before
    // focus binds the completer.
    e.editor.setKeyboard(keyboard);
    e.focus();
    e.utils.addWords(words);
    // As the tab widget has it.
    QVERIFY(connect(e.utils.completer(), SIGNAL(activated(QString)), &e.editor, SLOT(insertCompletion(QString))));
    QTest::keyClicks(&e.editor, keys);
    QAbstractItemView *popup = e.utils.completer()->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(hexCodes(popup->currentIndex().data().toString()), hexCodes(offered));

    // Return on the popup makes the completer emit activated, which the connection above sends to
    // insertCompletion.
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(hexCodes(e.editor.toPlainText()), hexCodes(offered));
    // The caret ends right after the inserted word, its length in UTF-16 units.
    QCOMPARE(e.editor.textCursor().position(), offered.size());
    // The space ends the word so it is spell-checked; the check is awaited before the underlines
    // are read.
    QTest::keyClick(&e.editor, Qt::Key_Space);
    QVERIFY(waitForSpellCheck(e.editor.document()));
    QCOMPARE(spellUnderlines(*e.editor.document()), QStringList());
}

// One completer serves every editor; a choice goes to the focused one.
void TestUnicodeKaEditorWords::onlyTheFocusedEditorTakesACompletion()
{
    Utils utils;
    utils.loadUserDictionary();
    QCompleter *completer = utils.completer();
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Both editors share utils and its completer, as in the application.
    UnicodeKaEditor *editors[] = {new UnicodeKaEditor(&utils, 9, 0), new UnicodeKaEditor(&utils, 9, 0)};
    for (UnicodeKaEditor *editor : editors) {
        layout->addWidget(editor);
        editor->setCompleter(completer);
        editor->setPlainText(QStringLiteral("say ab"));
        editor->moveCursor(QTextCursor::End);
        // Both editors are connected to the same activated signal, so each of them receives every
        // activation; the checks below show only the one the completer is bound to changes.
        QVERIFY(connect(completer, SIGNAL(activated(QString)), editor, SLOT(insertCompletion(QString))));
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    editors[1]->setFocus();
    QTRY_COMPARE(completer->widget(), editors[1]);
    // Emitted directly, not through the popup; the typed "ab" is replaced by the whole word,
    // giving "say abcd".
    emit completer->activated(QStringLiteral("abcd"));
    QCOMPARE(editors[0]->toPlainText(), QStringLiteral("say ab"));
    QCOMPARE(editors[1]->toPlainText(), QStringLiteral("say abcd"));

    editors[0]->setFocus();
    QTRY_COMPARE(completer->widget(), editors[0]);
    emit completer->activated(QStringLiteral("abcde"));
    QCOMPARE(editors[0]->toPlainText(), QStringLiteral("say abcde"));
    QCOMPARE(editors[1]->toPlainText(), QStringLiteral("say abcd"));
}

// Collects what of widgets is painted while it filters their events.
class PaintedArea : public QObject
{
public:
    // Union of every paint region seen while the filter is installed.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets each event go on to its widget, so watching does not change what is
        // painted.
        return false;
    }
};

void TestUnicodeKaEditorWords::popupKeepsTheEditorAsItWas_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("closingKey");
    // "hell" is still a prefix of "hello", so the popup stays; it is the one row where the popup
    // is visible after the key.
    QTest::newRow("a letter changes the list") << "hel" << int(Qt::Key_L);
    // "abcd" is then the first match and equal to the typed word, so the popup closes.
    QTest::newRow("a letter completes the word") << "abc" << int(Qt::Key_D);
    QTest::newRow("a space closes the popup") << "abc" << int(Qt::Key_Space);
    QTest::newRow("Escape closes the popup") << "abc" << int(Qt::Key_Escape);
}

// The completion popup leaves the keyboard focus with the editor while it
// shows, and Qt tells the editor of the focus going to the popup and coming
// back all the same (also when a key only changes the list: the popup hides
// before the key and shows again after it). To the editor that is no
// change. Taken for one, the editor was repainted whole, and in a long
// document its layout first brought every paragraph after the typed one up
// to date: as slow as a plain text edit, at every key that changed or closed
// the list.
void TestUnicodeKaEditorWords::popupKeepsTheEditorAsItWas()
{
    QFETCH(QString, keys);
    QFETCH(int, closingKey);
    Editor e;
    e.focus();
    e.editor.setAutoComplpetePrefixLength(3);
    QTest::keyClicks(&e.editor, keys);
    QAbstractItemView *popup = e.utils.completer()->popup();
    QVERIFY(popup->isVisible());
    // Flushes the paints from typing and the popup showing before the key is sent.
    QCoreApplication::processEvents();

    // The popup, while it shows, has the keys first.
    QTest::keyClick(popup, Qt::Key(closingKey));
    QCOMPARE(popup->isVisible(), closingKey == Qt::Key_L);
    QVERIFY(e.editor.hasFocus());

    // The editor still counts itself focused: told again that the focus is
    // back, it repaints nothing.
    QCoreApplication::processEvents();
    PaintedArea area;
    e.editor.installEventFilter(&area);
    e.editor.viewport()->installEventFilter(&area);
    // A synthetic FocusIn with PopupFocusReason stands for the notice the editor gets when the
    // popup gives the focus back.
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(&e.editor, &back);
    QCoreApplication::processEvents();
    QVERIFY2(area.painted.isEmpty(), qPrintable(QStringLiteral("%1 pixels high repainted")
                                                        .arg(area.painted.boundingRect().height())));
    // A focus truly lost and regained is handled as ever.
    popup->hide();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&e.editor, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(&e.editor, &in);
    QCoreApplication::processEvents();
    e.editor.removeEventFilter(&area);
    e.editor.viewport()->removeEventFilter(&area);
    QVERIFY(!area.painted.isEmpty());
}

void TestUnicodeKaEditorWords::contextMenuEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("ignored");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("entries");

    // Every row ends with these three entries; copyOff is the disabled "Copy special" shown
    // without a selection.
    const QStringList tail{"Insert ZWJ", "Insert ZWNJ", "Convert ANSI to Unicode"};
    const QStringList copyOff{"Copy special (off)"};
    const QStringList wordTools{"Suggestions...", "Wiktionary Meaning (Online)..."};
    const QStringList unknown = QStringList{"Add To Dictionary"} + wordTools;
    // The menu is always opened on the first word; the caret decides.
    QTest::newRow("unknown word at the caret") << "abcd xyzw" << 7 << 7 << true << "" << ""
                                               << copyOff + unknown + tail;
    QTest::newRow("known word at the caret") << "xyzw abcd" << 7 << 7 << true << "" << ""
                                             << copyOff + wordTools + tail;
    QTest::newRow("ignored word") << "abcd xyzw" << 7 << 7 << true << "xyzw" << ""
                                  << copyOff + wordTools + tail;
    // Caret 1 is in "abcd"; with no word list loaded it is offered for adding like an unknown
    // word.
    QTest::newRow("before the list is loaded") << "abcd xyzw" << 1 << 1 << false << "" << ""
                                               << copyOff + unknown + tail;
    // Selecting 0 to 4 covers "abcd": "Copy special" is enabled, and the known word gets no "Add
    // To Dictionary".
    QTest::newRow("a selection can be copied") << "abcd xyzw" << 0 << 4 << true << "" << ""
                                               << QStringList{"Copy special"} + wordTools + tail;
    QTest::newRow("no word") << "" << 0 << 0 << true << "" << "" << copyOff + tail;
    // The table is inserted at caret 4, after "abcd", and the caret is left in it, so the table
    // submenu replaces the word entries.
    QTest::newRow("in a table")
            << "abcd" << 4 << 4 << true << "" << "table"
            << copyOff
                    + QStringList{"Table Properties: Append row(s)|Append column(s)|Remove row(s)|"
                                  "Remove column(s)|Insert row(s)|Insert column(s)|Insert row(s) before|"
                                  "Insert column(s) before|Merge cell(s)|Split cell"}
                    + tail;
    QTest::newRow("after an image") << "abcd" << 4 << 4 << true << "" << "image"
                                    << copyOff + QStringList{"Image Properties"} + tail;
}

void TestUnicodeKaEditorWords::contextMenuEntries()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(bool, loaded);
    QFETCH(QString, ignored);
    QFETCH(QString, object);
    QFETCH(QStringList, entries);

    // Checked as Kannada words: Latin ones never are misspelled.
    Editor e(9, loaded);
    // The known words and the ignored word are added in the letters that kannadaLetters gives, the
    // form the text is set in below.
    if (loaded)
        e.utils.addWords(kannadaLetters(knownWords));
    if (!ignored.isEmpty())
        e.utils.ignoreWord(kannadaLetters(ignored));
    e.setText(kannadaLetters(text), anchor, position);
    if (object == QLatin1String("table")) {
        QTextCursor cursor = e.editor.textCursor();
        // insertTable leaves the cursor in the new table; setting it back on the editor puts the
        // caret there.
        cursor.insertTable(2, 2);
        e.editor.setTextCursor(cursor);
    } else if (object == QLatin1String("image")) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The image goes in after "abcd" at caret 4, leaving the caret after the image.
        e.editor.textCursor().insertImage(image, QStringLiteral("picture"));
    }
    e.editor.show();
    QCOMPARE(contextMenu(e.editor, firstWord(e.editor)), entries);
    // The table's submenu is made once and kept.
    if (object == QLatin1String("table"))
        QCOMPARE(contextMenu(e.editor, firstWord(e.editor)), entries);
}

void TestUnicodeKaEditorWords::addsToTheDictionary_data()
{
    QTest::addColumn<bool>("writable");

    QTest::newRow("added") << true;
    QTest::newRow("the word file cannot be written") << false;
}

void TestUnicodeKaEditorWords::addsToTheDictionary()
{
    QFETCH(bool, writable);

    TestSandbox sandbox;
    // The user word file in the sandbox's user data directory; readLines below reads what was
    // added there.
    const QString userWords = QDir(sandbox.userDataDir()).filePath(QStringLiteral("usr.dct"));
    // A directory made at the file's path means the file cannot be written, so the failure message
    // is expected.
    if (!writable)
        QVERIFY(QDir().mkpath(userWords));
    Editor e;
    e.editor.setCompleter(e.utils.completer());
    e.utils.addWords(kannadaLetters(knownWords));
    e.setText(kannadaLetters(QStringLiteral("abcd xyzw")), 7, 7);
    // Caret 7 is in "xyzw", the one unknown word, so the first paragraph carries one underline
    // before adding.
    QCOMPARE(spellingUnderlines(e.editor.document()->firstBlock()), 1);

    ModalAnswerer answerer;
    // The answerer expects a box titled with the application's display name and the text for this
    // row, and answers Ok.
    answerer.expectMessageBox(Utils::displayName(),
                              writable ? QStringLiteral("Word added to dictionary") : QStringLiteral("Failed to add the word"),
                              QMessageBox::Ok);
    // The slot is called by name through the meta-object, as a menu action would.
    QVERIFY(QMetaObject::invokeMethod(&e.editor, "slotAddDictionary"));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    if (writable) {
        // The file then holds just the added word, and the word loses its underline.
        QCOMPARE(Utils::readLines(userWords), QStringList{kannadaLetters(QStringLiteral("xyzw"))});
        QCOMPARE(spellingUnderlines(e.editor.document()->firstBlock()), 0);
    }
}

// The chosen suggestion takes the misspelled word's place.
void TestUnicodeKaEditorWords::suggestionReplacesTheWord()
{
    Editor e;
    // Caret 6 is inside "helo", which spans positions 4 to 8.
    e.setText(QStringLiteral("say helo now"), 6, 6);
    e.editor.slotDisplaySuggestions();
    QVERIFY2(!e.editor.findChild<Suggestions *>(), "no suggestions before the word list is loaded");

    e.editor.setCompleter(e.utils.completer());
    e.utils.addWords(knownWords);
    e.editor.slotDisplaySuggestions();
    QPointer<Suggestions> popup = e.editor.findChild<Suggestions *>();
    QVERIFY(popup);
    emit popup->wordSelected(QStringLiteral("hello"));
    QCOMPARE(e.editor.toPlainText(), QStringLiteral("say hello now"));
    // The caret ends after the replacement: 4 + 5 letters of "hello" = 9.
    QCOMPARE(e.editor.textCursor().position(), 9);
    // Held in a QPointer, so the delete is a no-op if the popup has already gone.
    delete popup;
}

void TestUnicodeKaEditorWords::convertsAnsiToUnicode_data()
{
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("bold");

    // Positions in the text: "x " is 0 to 1, the bold glyphs 2 to 3, the space 4 and the plain
    // glyphs 5 to 6.
    const QString ka = QStringLiteral(u"\u0C95");
    // "x " plain, then a bold Nudi "ka", a plain space, a plain Nudi "ka".
    QTest::newRow("the word at the caret, from the menu") << true << 3 << 3 << "x " + ka + " PÀ" << "..x...";
    // Caret 4 is right after the bold word, and that word is the one converted.
    QTest::newRow("the word at the caret") << false << 4 << 4 << "x " + ka + " PÀ" << "..x...";
    // The selection 2 to 7 covers both words, giving 5 characters with only index 2 bold.
    QTest::newRow("a selection, each word its format") << false << 2 << 7 << "x " + ka + " " + ka << "..x..";
}

void TestUnicodeKaEditorWords::convertsAnsiToUnicode()
{
    QFETCH(bool, viaMenu);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, result);
    QFETCH(QString, bold);

    Editor e;
    QTextCursor cursor(e.editor.document());
    cursor.insertText(QStringLiteral("x "));
    QTextCharFormat boldFormat;
    boldFormat.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("PÀ"), boldFormat);
    cursor.insertText(QStringLiteral(" PÀ"), QTextCharFormat());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    e.editor.setTextCursor(cursor);
    e.editor.show();

    if (viaMenu)
        contextMenu(e.editor, firstWord(e.editor), QStringLiteral("Convert ANSI to Unicode"));
    else
        e.editor.slotConvertANSI2Unicode();

    QCOMPARE(hexCodes(e.editor.toPlainText()), hexCodes(result));
    QCOMPARE(e.editor.document()->blockCount(), 1);
    QString marks;
    for (int i = 0; i < result.size(); ++i) {
        QTextCursor at(e.editor.document());
        // charFormat gives the format of the character before the cursor, so position i + 1 reads
        // character i.
        at.setPosition(i + 1);
        marks += at.charFormat().fontWeight() == QFont::Bold ? QLatin1Char('x') : QLatin1Char('.');
    }
    QCOMPARE(marks, bold);
    // Apart from the bold, every character keeps the format of the "x" that
    // was not converted: no font comes in with the conversion.
    const auto formatAt = [&](int i) {
        QTextCursor at(e.editor.document());
        at.setPosition(i + 1);
        QTextCharFormat format = at.charFormat();
        format.clearProperty(QTextFormat::FontWeight);
        return format.properties();
    };
    for (int i = 1; i < result.size(); ++i)
        QCOMPARE(formatAt(i), formatAt(0));

    // The completion notice stays open after the slot returns; the first yvMessageBox among the
    // top-level widgets is taken, and it is deleted after the check.
    yvMessageBox *notice = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        notice = notice ? notice : qobject_cast<yvMessageBox *>(w);
    QVERIFY(notice);
    QVERIFY(notice->findChild<QLabel *>());
    QCOMPARE(notice->findChild<QLabel *>()->text(), QStringLiteral("Unicode conversion completed!"));
    delete notice;
}

void TestUnicodeKaEditorWords::conversionKeepsParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    const QString ka = QStringLiteral(u"\u0C95");
    QTest::newRow("two paragraphs") << "PÀ\nPÀ PÀ" << ka + "\n" + ka + " " + ka;
    // A table's cells are paragraphs of their own, between empty ones.
    QTest::newRow("a table") << "PÀ\tPÀ" << "\n" + ka + "\n" + ka + "\n";
    QTest::newRow("nothing to convert") << "" << "";
}

// A selection over paragraphs or a table keeps them; nothing under the caret
// converts nothing.
void TestUnicodeKaEditorWords::conversionKeepsParagraphs()
{
    QFETCH(QString, text);
    QFETCH(QString, result);

    Editor e;
    if (text.contains(QLatin1Char('\t'))) {
        QTextCursor cursor = e.editor.textCursor();
        QTextTable *table = cursor.insertTable(1, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(text.section(QLatin1Char('\t'), 0, 0));
        table->cellAt(0, 1).firstCursorPosition().insertText(text.section(QLatin1Char('\t'), 1));
    } else {
        e.editor.setPlainText(text);
    }
    // The last paragraph is centred so the check below shows block formats survive the conversion.
    QTextCursor last(e.editor.document()->lastBlock());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    last.setBlockFormat(centred);
    e.editor.selectAll();
    e.editor.slotConvertANSI2Unicode();

    const QString got = e.editor.toPlainText();
    QCOMPARE(hexCodes(got), hexCodes(result));
    if (text.contains(QLatin1Char('\t')))
        QVERIFY(QTextCursor(e.editor.document()->firstBlock().next()).currentTable());
    else
        QCOMPARE(e.editor.document()->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    // Deletes any conversion notice so it does not remain for later cases.
    for (QWidget *w : QApplication::topLevelWidgets())
        delete qobject_cast<yvMessageBox *>(w);
}

// An ANSI glyph may stand for several characters: a paragraph that fits
// converts into one longer than a document holds, which would not open
// again as it was saved. The selection stays as it was, and the user is
// told.
void TestUnicodeKaEditorWords::conversionPastTheLongestParagraphIsNotMade()
{
    Editor e;
    // The text fits the limit before conversion; the case relies on conversion making the
    // paragraph longer than MaxParagraphLength.
    const QString glyphs(DocumentCapacity::MaxParagraphLength / 2 + 10, QChar(215));
    e.editor.setPlainText(glyphs);
    e.editor.selectAll();
    ModalAnswerer answerer;
    // Any box is answered with Ok; its text is checked through seen() below.
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    e.editor.slotConvertANSI2Unicode();
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(0).contains(QStringLiteral("at most")), qPrintable(answerer.seen().value(0)));
    // The text is unchanged, and no completion notice is left among the top-level widgets.
    QCOMPARE(e.editor.toPlainText(), glyphs);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<yvMessageBox *>(w));
}

void TestUnicodeKaEditorWords::menuInsertsJoiners_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("result");

    QTest::newRow("ZWJ") << "Insert ZWJ" << QStringLiteral(u"ab\u200Dcd");
    QTest::newRow("ZWNJ") << "Insert ZWNJ" << QStringLiteral(u"ab\u200Ccd");
}

void TestUnicodeKaEditorWords::menuInsertsJoiners()
{
    QFETCH(QString, entry);
    QFETCH(QString, result);

    Editor e;
    // Caret 2 sits between "ab" and "cd"; the joiner goes in there and the caret ends after it, at
    // 3.
    e.setText(QStringLiteral("abcd"), 2, 2);
    e.editor.show();
    contextMenu(e.editor, firstWord(e.editor), entry);
    QCOMPARE(hexCodes(e.editor.toPlainText()), hexCodes(result));
    QCOMPARE(e.editor.textCursor().position(), 3);
}

void TestUnicodeKaEditorWords::searchStringIsTheWordUnderTheCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");

    QTest::newRow("a word") << "say hello" << "hello";
    QTest::newRow("no word") << "" << "";
}

void TestUnicodeKaEditorWords::searchStringIsTheWordUnderTheCaret()
{
    QFETCH(QString, text);
    QFETCH(QString, word);

    Editor e;
    // The caret is at the end of the text: for "say hello" that is 9, right after "hello".
    e.setText(text, text.size(), text.size());
    QSignalSpy spy(&e.editor, &UnicodeKaEditor::searchString);
    e.editor.slotSearchString();
    // The signal is emitted once even when there is no word, and then carries an empty string.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), word);
}

YAVO_TEST_MAIN(TestUnicodeKaEditorWords)
#include "tst_unicodekaeditorwords.moc"
