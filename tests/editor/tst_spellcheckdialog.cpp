/*
 * Drives the spell-check dialog against a UnicodeKaEditor the way a user would, and checks what it
 * leaves behind. A Checker holds the Utils, a window owning the editor, and the dialog. It loads
 * the known words, then start() puts text in the editor and begins the check. Actions written as
 * "verb:argument" become button clicks, a Return key or a double-click on the suggestions.
 * Meanwhile a ModalAnswerer answers each message box the dialog raises. Each test then compares
 * the words shown, the text, the dialog's visibility and the user word file, inside a TestSandbox
 * made in init and dropped in cleanup.
 */
#include "editor/spellcheckdialog.h"
#include "editor/unicodekaeditor.h"

#include "dictionary/wordlist.h"
#include "formats/documentcapacity.h"
#include "utils/utils.h"
#include "widgets/unicodelineedit.h"

#include "kannadaletters.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "testsandbox.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedPointer>

namespace {

// Both strings are matched exactly against the dialog's final message box, tabs included.
const QString dialogTitle = QStringLiteral("Spell Check...");
const QString doneText = QStringLiteral("Done\t\t");

// A document, its word list and the dialog bound to it. The words are
// written in Latin letters and checked as Kannada ones (Latin words are
// never misspelled: no English word list is shipped); what the tests read
// back is in Kannada letters too.
struct Checker
{
    // With loaded false, neither the user dictionary nor the known words are loaded, so every word
    // stops the walk.
    explicit Checker(const QStringList &known, bool loaded = true)
    {
        if (loaded) {
            utils.loadUserDictionary();
            utils.addWords(kannadaLetters(known));
        }
    }

    void start(const QString &text)
    {
        editor->setPlainText(kannadaLetters(text));
        // The text must be in the editor before startCheck, which walks the editor's words from
        // the start.
        dialog.setLanguage(editor, 9, 0);
        dialog.startCheck();
    }

    // Widgets are looked up by object name, so these names must match the dialog's own.
    template <class T>
    T *child(const char *name) const { return dialog.findChild<T *>(QLatin1String(name)); }

    // "word on show>change-to text"
    QString state() const
    {
        // For example "bb>" shows bb with an empty change-to field, and "ab>abc" shows the first
        // suggestion put in it.
        return child<QLineEdit>("misSpelledLineEdit")->text() + QLatin1Char('>')
                + child<UnicodeLineEdit>("changeToLineEdit")->text();
    }

    void click(const char *button) { child<QPushButton>(button)->click(); }

    // Only the first ':' splits, so "changeAll:bb bb" keeps its space and "change:" gives an empty
    // replacement. The argument is converted like the document text.
    void apply(const QString &action)
    {
        const QString verb = action.section(QLatin1Char(':'), 0, 0);
        const QString argument = kannadaLetters(action.section(QLatin1Char(':'), 1));
        auto *changeTo = child<UnicodeLineEdit>("changeToLineEdit");
        if (verb == QLatin1String("ignore")) {
            click("ignorePushButton");
        } else if (verb == QLatin1String("add")) {
            click("addToDictionary");
        } else if (verb == QLatin1String("change")) {
            changeTo->setText(argument);
            click("changePushButton");
        } else if (verb == QLatin1String("changeAll")) {
            changeTo->setText(argument);
            click("changeAllPushButton");
        } else if (verb == QLatin1String("return")) {
            QTest::keyClick(changeTo, Qt::Key_Return);
        } else if (verb == QLatin1String("dclick")) {
            auto *list = child<QListWidget>("suggestionsList");
            // A plain click on the row's centre comes before the double-click on the same spot.
            const QPoint at = list->visualItemRect(list->item(argument.toInt())).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (verb == QLatin1String("restart")) {
            dialog.startCheck();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }

    // Declared first, utils is built before the editor and dialog that take its address, and
    // destroyed after them.
    Utils utils;
    QWidget window;
    // The window owns the editor, so deleting the editor by hand only takes it off the window.
    UnicodeKaEditor *editor = new UnicodeKaEditor(&utils, &window);
    // Shown with open(), not in a loop of its own: each test's answerer
    // passes over it.
    SpellCheckDialog dialog{&utils, nullptr};
};

// A missing or unreadable file gives an empty list, the same as a file with no words. Empty lines
// are skipped.
QStringList userWordFileLines()
{
    QFile file(WordList::userWordFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestSpellCheckDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void walk_data();
    void walk();
    void showsTheWordWithoutEditingTheDocument_data();
    void showsTheWordWithoutEditingTheDocument();
    void doesNothingOnceTheEditorIsGone();
    void changeThatDoesNotFitIsNotMade_data();
    void changeThatDoesNotFitIsNotMade();

private:
    QScopedPointer<TestSandbox> m_sandbox;
};

void TestSpellCheckDialog::init()
{
    m_sandbox.reset(new TestSandbox);
}

// Before the next one is made: each sandbox puts back what it found.
void TestSpellCheckDialog::cleanup()
{
    m_sandbox.reset();
}

void TestSpellCheckDialog::walk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("shown");     // before each action
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("dones");
    QTest::addColumn<QStringList>("userWords");  // lines of "usr.dct"

    const QStringList aacc{"aa", "cc"};
    // One change-all leaves nothing to stop at, so the walk ends at once with its single Done box.
    QTest::newRow("change all") << "aa bb aa BB" << aacc << true << QStringList{"changeAll:cc"}
            << QStringList{"bb>"} << "aa cc aa cc" << 1 << QStringList();
    // Nothing is loaded, so every word stops the walk. The change-all at the third word leaves the
    // first bb, already passed, as it was, and the walk then stops at the new cc.
    QTest::newRow("change all leaves what is above") << "bb aa bb BB" << QStringList() << false
            << QStringList{"change:bb", "change:aa", "changeAll:cc", "ignore"}
            << QStringList{"bb>", "aa>", "bb>", "cc>"} << "bb aa cc cc" << 1 << QStringList();
    // The search goes on after each new text, so a replacement holding the
    // word is never changed again.
    QTest::newRow("change all with the word inside the replacement") << "bb aa bb" << QStringList{"aa"} << true
            << QStringList{"changeAll:bb bb", "ignore"} << QStringList{"bb>", "bb>"} << "bb bb aa bb bb" << 1
            << QStringList();
    QTest::newRow("first word is looked at") << "bb aa" << aacc << true << QStringList{"change:cc"}
            << QStringList{"bb>"} << "cc aa" << 1 << QStringList();
    // With nothing to check, the Done box comes straight from startCheck, before any action.
    QTest::newRow("empty document") << "" << aacc << true << QStringList() << QStringList()
            << "" << 1 << QStringList();
    QTest::newRow("every word known") << "aa\ncc aa" << aacc << true << QStringList() << QStringList()
            << "aa\ncc aa" << 1 << QStringList();
    QTest::newRow("Kannada words stay whole") << QStringLiteral("ಕನ್ನಡ ನಾಡು ಕನ್ನಡಿಗ")
            << QStringList{QStringLiteral("ಕನ್ನಡ")} << true << QStringList{"ignore", "changeAll:x"}
            << QStringList{QStringLiteral("ನಾಡು>"), QStringLiteral("ಕನ್ನಡಿಗ>")} << QStringLiteral("ಕನ್ನಡ ನಾಡು x")
            << 1 << QStringList();
    // Return in the change-to field applies the suggestion put there, without pressing Change.
    QTest::newRow("first suggestion preselected, Return applies it") << "ab" << QStringList{"abc"} << true
            << QStringList{"return"} << QStringList{"ab>abc"} << "abc" << 1 << QStringList();
    // The double-click picks row 1, abd, over the preselected abc, and applies it without Change
    // being pressed.
    QTest::newRow("double-click changes at once") << "ab" << QStringList{"abc", "abd"} << true
            << QStringList{"dclick:1"} << QStringList{"ab>abc"} << "abd" << 1 << QStringList();
    // The deleted word leaves both of its spaces. The walk then passes cc, which is known, and
    // stops at dd.
    QTest::newRow("empty change-to deletes the word") << "aa bb cc dd" << aacc << true
            << QStringList{"change:", "ignore"} << QStringList{"bb>", "dd>"} << "aa  cc dd" << 1 << QStringList();
    // Shown ">" means the fields are empty once the first walk has ended. The restarted walk finds
    // no bb to stop at and raises a second Done box.
    QTest::newRow("ignore once holds for later walks") << "bb aa bb" << aacc << true
            << QStringList{"ignore", "restart"} << QStringList{"bb>", ">"} << "bb aa bb" << 2 << QStringList();
    QTest::newRow("add to dictionary") << "bb aa bb" << aacc << true << QStringList{"add"}
            << QStringList{"bb>"} << "bb aa bb" << 1 << QStringList{"bb"};
    // Without a loaded list, the second bb still stops the walk after the first is added, so the
    // word is written to the file twice.
    QTest::newRow("add to dictionary before the word list exists") << "bb bb" << aacc << false
            << QStringList{"add", "add"} << QStringList{"bb>", "bb>"} << "bb bb" << 1
            << QStringList{"bb", "bb"};
}

void TestSpellCheckDialog::walk()
{
    QFETCH(QString, text);
    QFETCH(QStringList, known);
    QFETCH(bool, loaded);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, shown);
    QFETCH(QString, result);
    QFETCH(int, dones);
    QFETCH(QStringList, userWords);

    Checker c(known, loaded);
    ModalAnswerer answerer;
    // The dialog is shown with open(), so the answerer must not treat it as a box to answer.
    answerer.passOver(&c.dialog);
    // The boxes are queued before start, since an empty or fully known document raises Done from
    // startCheck itself.
    for (int i = 0; i < dones; ++i)
        answerer.expectMessageBox(dialogTitle, doneText, QMessageBox::Ok);
    c.start(text);
    QStringList seen;
    for (const QString &action : actions) {
        seen << c.state();
        c.apply(action);
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QCOMPARE(seen, kannadaLetters(shown));
    QCOMPARE(c.editor->toPlainText(), kannadaLetters(result));
    QVERIFY(!c.dialog.isVisible());
    // The check must not leave an override cursor set once the dialog is gone.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(userWordFileLines(), kannadaLetters(userWords));
}

void TestSpellCheckDialog::showsTheWordWithoutEditingTheDocument_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result");

    QTest::newRow("Close") << "close" << "aa bb cc";
    QTest::newRow("Escape") << "escape" << "aa bb cc";
    QTest::newRow("window closed") << "window" << "aa bb cc";
    QTest::newRow("Change keeps the word's own format") << "change" << "aa xx cc";
}

void TestSpellCheckDialog::showsTheWordWithoutEditingTheDocument()
{
    QFETCH(QString, action);
    QFETCH(QString, result);

    Checker c({"aa", "cc"});
    c.editor->setPlainText(kannadaLetters(QStringLiteral("aa bb cc")));
    QTextDocument *document = c.editor->document();
    // The user's own underline on the word.
    QTextCursor word(document);
    // The user's underline goes on the misspelled word, so the later check can see whether a
    // change keeps it.
    word.setPosition(3);
    word.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    word.mergeCharFormat(underline);
    // Clearing the stacks and the modified flag means the asserts below measure only what the
    // dialog did.
    document->clearUndoRedoStacks();
    document->setModified(false);

    c.dialog.setLanguage(c.editor, 9, 0);
    c.dialog.startCheck();
    QCOMPARE(c.state(), kannadaLetters(QStringLiteral("bb>")));
    QCOMPARE(c.editor->textCursor().selectedText(), kannadaLetters(QStringLiteral("bb")));
    const QList<QTextEdit::ExtraSelection> shown = c.editor->extraSelections();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().cursor.selectedText(), kannadaLetters(QStringLiteral("bb")));
    // The shown word is marked with an extra selection, not a char format, so the document stays
    // unmodified with no undo step.
    QCOMPARE(shown.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    QVERIFY(!document->isModified());
    QCOMPARE(document->availableUndoSteps(), 0);

    ModalAnswerer answerer;
    answerer.passOver(&c.dialog);
    if (action == QLatin1String("close")) {
        c.click("closePushButton");
    } else if (action == QLatin1String("escape")) {
        QTest::keyClick(&c.dialog, Qt::Key_Escape);
    } else if (action == QLatin1String("window")) {
        c.dialog.close();
    } else {
        // Changing the only misspelled word ends the walk, so Done follows the change.
        answerer.expectMessageBox(dialogTitle, doneText, QMessageBox::Ok);
        c.apply(QStringLiteral("change:xx"));
    }
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!c.dialog.isVisible());
    QVERIFY(c.editor->extraSelections().isEmpty());
    QCOMPARE(c.editor->toPlainText(), kannadaLetters(result));
    // Only the change edits the text; closing in any of the three ways leaves the document
    // unmodified.
    QCOMPARE(document->isModified(), result != QLatin1String("aa bb cc"));

    QTextCursor after(document);
    after.setPosition(4);
    // Position 4 lies inside the word, so its underline must survive both a change and a plain
    // close.
    QCOMPARE(after.charFormat().underlineStyle(), QTextCharFormat::SingleUnderline);
}

void TestSpellCheckDialog::doesNothingOnceTheEditorIsGone()
{
    Checker c({"aa"});
    c.start(QStringLiteral("aa bb"));
    QCOMPARE(c.state(), kannadaLetters(QStringLiteral("bb>")));
    // With the editor deleted, every action below must be a no-op, and Add must write no word to
    // the file.
    delete c.editor;

    ModalAnswerer answerer;
    answerer.passOver(&c.dialog);
    for (const QString &action : QStringList{"ignore", "add", "change:x", "changeAll:x", "return", "restart"})
        c.apply(action);
    c.click("closePushButton");
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!c.dialog.isVisible());
    QVERIFY(userWordFileLines().isEmpty());
}

void TestSpellCheckDialog::changeThatDoesNotFitIsNotMade_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("told");   // in the message before "Done"

    // Only "aa" is known, so the walk stops at the single bb, placed at the very end.
    const int longest = DocumentCapacity::MaxParagraphLength;
    // Known words, for the walk to stop at "bb" only.
    const QString known = QStringLiteral("aa ");
    // As written, the text is (longest − 40)/3 copies of "aa " plus bb, ending about 38 keys short
    // of the limit. Swapping bb for 60 letters adds 58 and overruns it.
    const QString full = known.repeated((longest - 40) / known.size()) + QStringLiteral("bb");
    QTest::newRow("change past the longest paragraph")
            << full << QStringList{"change:" + QString(60, QLatin1Char('c')), "ignore"} << full << "It was not changed.";
    // Forty vowel signs on one consonant is more marks than a character may carry.
    const QString sign = QStringLiteral("\u0CBF");
    QTest::newRow("change to a character with too many marks")
            << "aa bb" << QStringList{"change:" + QStringLiteral("\u0C95") + sign.repeated(40), "ignore"}
            << "aa bb" << "combining marks";
    // As written, the text has about 1000 keys to spare. Each 600-letter replacement of bb adds
    // 598, so the first fits and the second would not, leaving the second bb unchanged.
    const QString twice = QStringLiteral("bb ") + known.repeated((longest - 1000) / known.size()) + QStringLiteral("bb");
    const QString replacement(600, QLatin1Char('c'));
    QTest::newRow("change all, the second past the longest paragraph")
            << twice << QStringList{"changeAll:" + replacement, "ignore"} << replacement + twice.mid(2)
            << "1 occurrence(s) were not changed.";
}

// A change that would make its paragraph longer than a document holds is
// not made, nor one that gives a character more marks than it may carry:
// the saved file would not open as it was.
void TestSpellCheckDialog::changeThatDoesNotFitIsNotMade()
{
    QFETCH(QString, text);
    QFETCH(QStringList, actions);
    QFETCH(QString, result);
    QFETCH(QString, told);

    Checker c({"aa"});
    ModalAnswerer answerer;
    answerer.passOver(&c.dialog);
    // The refusal box's text is not fixed here; it is checked against told through seen() below,
    // before the Done box.
    answerer.expectMessageBox(dialogTitle, QString(), QMessageBox::Ok);
    answerer.expectMessageBox(dialogTitle, doneText, QMessageBox::Ok);
    c.start(text);
    for (const QString &action : actions)
        c.apply(action);
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // value(0) gives an empty string if no box was seen, which fails the contains check.
    QVERIFY2(answerer.seen().value(0).contains(told), qPrintable(answerer.seen().value(0)));
    QCOMPARE(c.editor->toPlainText(), kannadaLetters(result));
}

YAVO_TEST_MAIN(TestSpellCheckDialog)
#include "tst_spellcheckdialog.moc"
