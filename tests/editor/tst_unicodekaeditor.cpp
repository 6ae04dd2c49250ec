#include "editor/documentmimedata.h"
#include "editor/editorowner.h"
#include "editor/plaintextinsertion.h"
#include "editor/unicodekaeditor.h"
#include "formats/documentcapacity.h"
#include "formats/textadmission.h"

#include "core/indictransliterator.h"
#include "core/sharedsettings.h"
#include "utils/utils.h"
#include "widgets/yvquickbytestoolbar.h"

#include "compositioncases.h"
#include "hexcodes.h"
#include "listwork.h"
#include "modalanswerer.h"
#include "spellunderlines.h"
#include "tablenesting.h"
#include "testmain.h"
#include "textselection.h"
#include "widenedlines.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

class TestUnicodeKaEditor : public QObject
{
    Q_OBJECT

private slots:
    void composesEveryKeyAsOneUndoStep_data();
    void composesEveryKeyAsOneUndoStep();
    void backspaceTakesBackPendingKeys();
    void wordEnds_data();
    void wordEnds();
    void spaceTypesQuickBytes_data();
    void spaceTypesQuickBytes();
    void transliteration_data();
    void transliteration();
    void transliterationConvertsOnlyTheWordBeforeTheCursor_data();
    void transliterationConvertsOnlyTheWordBeforeTheCursor();
    void typingOverASelectionReplacesIt_data();
    void typingOverASelectionReplacesIt();
    void shortcutsConvertNoWord();
    void aKeyThatTypesNoEndingLeavesNothingToTakeBack_data();
    void aKeyThatTypesNoEndingLeavesNothingToTakeBack();
    void togglesInputAndLayout_data();
    void togglesInputAndLayout();
    void readOnlyEditorIgnoresKeys();
    void invalidLanguageOrLayoutOnlyEndsTheWord_data();
    void invalidLanguageOrLayoutOnlyEndsTheWord();
    void languageSwitches();
    void escapeGoesToTheOwnerFirst_data();
    void escapeGoesToTheOwnerFirst();
    void fontSizeComesFromTheOwner_data();
    void fontSizeComesFromTheOwner();
    void editorWithoutSpellCheck();
    void newEditorHasNothingToUndo_data();
    void newEditorHasNothingToUndo();
    void takesOverAFinishedDocument();
    void documentReplacedElsewhereTakesTheSpellCheckAlong();
    void workingFolderFollowsExistingFiles();
    void imageDataIsAcceptedButInsertsNothing();
    void pastedHtmlIsBounded_data();
    void pastedHtmlIsBounded();
    void textComingInIsCutToWhatADocumentHolds_data();
    void textComingInIsCutToWhatADocumentHolds();
    void refusedRichTextSaysWhy_data();
    void refusedRichTextSaysWhy();
    void longPasteGoesInPieces_data();
    void longPasteGoesInPieces();
    void keysPastWhatADocumentHoldsAreNotTyped_data();
    void keysPastWhatADocumentHoldsAreNotTyped();
    void textInsertedAtTheCursorIsCutToWhatADocumentHolds_data();
    void textInsertedAtTheCursorIsCutToWhatADocumentHolds();
    void formatThatMakesTheTextTooTallIsTakenBack();
    void pastedCombiningRunsAreCut_data();
    void pastedCombiningRunsAreCut();
    void pastedLongListTakesLinearWork();
    void copiedSelectionIsPastedAsCopied_data();
    void copiedSelectionIsPastedAsCopied();
    void defaultSettingsSetKannadaAndPhonetic();
    void scrollBarOnlyForTextOutOfView();
};

namespace {

// Data of one format pasted through the clipboard, or dropped on the text.
void pasteOrDrop(QTextEdit *editor, const QString &way, const QString &format, const QByteArray &data)
{
    if (way == QLatin1String("paste")) {
        auto *copied = new QMimeData;
        copied->setData(format, data);
        QApplication::clipboard()->setMimeData(copied);
        editor->paste();
        return;
    }
    QMimeData mime;
    mime.setData(format, data);
    // Qt hands a drop only to the widget the drag entered.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &drop);
}

// What a paste or a drop hands the editor, given to it directly.
struct Paster : UnicodeKaEditor
{
    using UnicodeKaEditor::UnicodeKaEditor;
    using UnicodeKaEditor::canInsertFromMimeData;
    using UnicodeKaEditor::insertFromMimeData;
};

QString conv(const QString &keys, int language, int keyboard)
{
    return IndicTransliterator().convert(keys, language, keyboard);
}

QString p(const char *keys)
{
    return conv(QLatin1String(keys), 0, 0);
}

QString t(const char *keys)
{
    return conv(QLatin1String(keys), 0, 3);
}

// Keys to press, as text: characters are typed, and these stand for keys
// without text (and for a click at the start of the text).
constexpr QChar left(0x01), right(0x02), home(0x03), end(0x04), shift(0x05), control(0x06),
        alt(0x07), clickAtStart(0x0E), escape(0x1B);

void press(QWidget *widget, const QString &keys)
{
    for (const QChar c : keys) {
        switch (c.unicode()) {
        case 0x01: QTest::keyClick(widget, Qt::Key_Left); break;
        case 0x02: QTest::keyClick(widget, Qt::Key_Right); break;
        case 0x03: QTest::keyClick(widget, Qt::Key_Home); break;
        case 0x04: QTest::keyClick(widget, Qt::Key_End); break;
        case 0x05: QTest::keyClick(widget, Qt::Key_Shift); break;
        case 0x06: QTest::keyClick(widget, Qt::Key_Control); break;
        case 0x07: QTest::keyClick(widget, Qt::Key_Alt); break;
        case 0x0E:
            QTest::mouseClick(static_cast<QTextEdit *>(widget)->viewport(), Qt::LeftButton,
                              Qt::NoModifier, QPoint(1, 1));
            break;
        case 0x1B: QTest::keyClick(widget, Qt::Key_Escape); break;
        default:
            QTest::keyClicks(widget, QString(c));
        }
    }
}

struct Editor
{
    explicit Editor(int language = 0, int keyboard = 0, QWidget *parent = nullptr)
        : editor(&utils, language, keyboard, parent)
    {
        editor.show();
        editor.activateWindow();
        if (!QTest::qWaitForWindowActive(&editor))
            qWarning("the editor's window did not become active");
    }

    void type(const QString &keys) { press(&editor, keys); }
    QString text() const { return editor.toPlainText(); }
    void setTextAt(const QString &text, int position)
    {
        editor.setPlainText(text);
        setCursor(position, position);
    }
    void setCursor(int anchor, int position) { selectText(editor, anchor, position); }

    Utils utils;
    UnicodeKaEditor editor;
};

class Owner : public QWidget, public EditorOwner
{
public:
    int fontSize() const override { return 20; }
    bool onEscapePressed() override
    {
        ++escapes;
        return closesPanel;
    }
    QWidget *mainWindow() const override { return nullptr; }
    bool isFileOpenElsewhere(const QString &, const QWidget *) override { return false; }

    bool closesPanel = false;
    int escapes = 0;
};

bool writeQuickBytes(const QByteArray &content)
{
    QFile file(SharedSettings::quickBytesPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

void TestUnicodeKaEditor::composesEveryKeyAsOneUndoStep_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<QString>("keys");

    QTest::newRow("phonetic kannada") << 0 << 0 << "kannaDa";
    QTest::newRow("phonetic with digits") << 0 << 0 << "ka12";
    QTest::newRow("kprao kannada") << 0 << 1 << "kaMnaDa";
    QTest::newRow("inscript hindi") << 4 << 2 << "kdkf";
    QTest::newRow("inscript number and dollar signs") << 0 << 2 << "k#j$";
    QTest::newRow("phonetic-2 telugu") << 1 << 4 << "telugu";
    QTest::newRow("kprao extended tamil") << 8 << 5 << "tamiL";
}

void TestUnicodeKaEditor::composesEveryKeyAsOneUndoStep()
{
    QFETCH(int, language);
    QFETCH(int, keyboard);
    QFETCH(QString, keys);

    Editor e(language, keyboard);
    e.setTextAt(QStringLiteral("xy "), 3);
    for (int i = 1; i <= keys.size(); ++i) {
        e.type(keys.mid(i - 1, 1));
        QCOMPARE(hexCodes(e.text()), hexCodes(QStringLiteral("xy ") + conv(keys.left(i), language, keyboard)));
    }
    // Undo takes the keys back one by one.
    for (int i = keys.size() - 1; i >= 0; --i) {
        e.editor.undo();
        QCOMPARE(hexCodes(e.text()), hexCodes(QStringLiteral("xy ") + conv(keys.left(i), language, keyboard)));
    }
}

void TestUnicodeKaEditor::backspaceTakesBackPendingKeys()
{
    Editor e;
    e.type(QStringLiteral("ka"));
    QCOMPARE(hexCodes(e.text()), QStringLiteral("0C95"));
    // Backspace takes back the last key, not the last character shown.
    e.type(QStringLiteral("\b"));
    QCOMPARE(hexCodes(e.text()), QStringLiteral("0C95 0CCD"));
    e.type(QStringLiteral("\b"));
    QCOMPARE(e.text(), QString());

    // With no keys pending, Backspace deletes one character.
    e.setTextAt(QStringLiteral("xy"), 2);
    e.type(QStringLiteral("\b"));
    QCOMPARE(e.text(), QStringLiteral("x"));
}

void TestUnicodeKaEditor::wordEnds_data()
{
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    const auto ins = [](const char *keys) { return conv(QLatin1String(keys), 0, 2); };
    QTest::newRow("arrow keys") << 0 << QStringLiteral("k") + left + right + "a" << p("k") + p("a");
    QTest::newRow("home and end") << 0 << QStringLiteral("k") + home + end + "a" << p("k") + p("a");
    QTest::newRow("click") << 0 << QStringLiteral("k") + clickAtStart + "a" << p("a") + p("k");
    QTest::newRow("comma") << 0 << "k,a" << p("k") + "," + p("a");
    QTest::newRow("enter") << 0 << "k\ra" << p("k") + "\n" + p("a");
    QTest::newRow("space") << 0 << "k a" << p("k") + " " + p("a");
    QTest::newRow("modifiers alone end nothing") << 0 << QStringLiteral("k") + shift + control + alt + "a"
                                                  << p("ka");
    QTest::newRow("inscript hyphen") << 2 << "k-k" << ins("k") + "-" + ins("k");
    QTest::newRow("inscript question mark") << 2 << "k?k" << ins("k") + "?" + ins("k");
}

void TestUnicodeKaEditor::wordEnds()
{
    QFETCH(int, keyboard);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    Editor e(0, keyboard);
    e.type(keys);
    QCOMPARE(hexCodes(e.text()), hexCodes(expected));
}

void TestUnicodeKaEditor::spaceTypesQuickBytes_data()
{
    QTest::addColumn<bool>("withToolBar");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a label") << true << "ravi x" << "snippet " + p("x");
    QTest::newRow("a line break") << true << "maga " << "one\ntwo ";
    QTest::newRow("no snippet") << true << "kavi " << p("kavi") + " ";
    QTest::newRow("nothing composed") << true << "1. " << p("1") + ". ";
    QTest::newRow("no toolbar") << false << "ravi " << p("ravi") + " ";
}

void TestUnicodeKaEditor::spaceTypesQuickBytes()
{
    QFETCH(bool, withToolBar);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    QVERIFY(writeQuickBytes(p("ravi").toUtf8() + "=snippet\n" + p("maga").toUtf8() + "=one\\ntwo\n"));
    yvQuickBytesToolBar toolBar(yvQuickBytesToolBar::QB_Editor);
    Editor e;
    if (withToolBar)
        e.editor.setQuickBytesToolBar(&toolBar);
    e.type(keys);
    QCOMPARE(hexCodes(e.text()), hexCodes(expected));
}

void TestUnicodeKaEditor::transliteration_data()
{
    CompositionCases::transliterationRows();
    QTest::newRow("enter converts") << 0 << "ravi\r" << t("ravi") + "\n";
    QTest::newRow("escape converts") << 0 << QStringLiteral("ravi") + escape << t("ravi");
    // Backspace after punctuation that followed white space deletes it; no
    // word is taken back.
    QTest::newRow("backspace after punctuation after a space") << 0 << "ravi .\b" << t("ravi") + " ";
}

void TestUnicodeKaEditor::transliteration()
{
    QFETCH(int, language);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    Editor e(language, 3);
    e.type(keys);
    QCOMPARE(hexCodes(e.text()), hexCodes(expected));
    QVERIFY(!e.editor.textCursor().hasSelection());
    QCOMPARE(e.editor.textCursor().position(), expected.size());
}

void TestUnicodeKaEditor::transliterationConvertsOnlyTheWordBeforeTheCursor_data()
{
    CompositionCases::wordBeforeCursorRows();
    QTest::newRow("space inside a second paragraph") << "a\nravi" << 4 << " " << "a\n" + t("ra") + " vi";
}

void TestUnicodeKaEditor::transliterationConvertsOnlyTheWordBeforeTheCursor()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    Editor e(0, 3);
    e.setTextAt(text, position);
    e.type(key);
    QCOMPARE(hexCodes(e.text()), hexCodes(expected));
    QVERIFY(!e.editor.textCursor().hasSelection());
}

void TestUnicodeKaEditor::typingOverASelectionReplacesIt_data()
{
    CompositionCases::selectionRows();
    QTest::newRow("space over a word") << 3 << "hello ravi" << "" << 6 << 10 << " " << "hello  ";
}

void TestUnicodeKaEditor::typingOverASelectionReplacesIt()
{
    QFETCH(int, keyboard);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    Editor e(0, keyboard);
    e.setTextAt(text, text.size());
    e.type(typed);
    e.setCursor(anchor, position);
    e.type(key);
    QCOMPARE(hexCodes(e.text()), hexCodes(expected));
}

// Shortcuts held with Ctrl carry control characters; with Transliteration
// they must not turn the word before the cursor into Indic text.
void TestUnicodeKaEditor::shortcutsConvertNoWord()
{
    Editor e(0, 3);
    e.type(QStringLiteral("ravi"));
    QTest::keyClick(&e.editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(e.text(), QStringLiteral("ravi"));
    QVERIFY(e.editor.textCursor().hasSelection());
}

void TestUnicodeKaEditor::aKeyThatTypesNoEndingLeavesNothingToTakeBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("escape") << "12 ravi" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("ctrl+1") << "12 ravi" << int(Qt::Key_1) << int(Qt::ControlModifier);
    QTest::newRow("ctrl+backspace after a word end") << "12 ravi " << int(Qt::Key_Backspace)
                                                     << int(Qt::ControlModifier);
}

// After a key that leaves no single ending character behind the converted
// word, Backspace deletes as in a plain editor and brings no Latin keys back.
void TestUnicodeKaEditor::aKeyThatTypesNoEndingLeavesNothingToTakeBack()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Editor e(0, 3);
    e.type(typed);
    QTest::keyClick(&e.editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // The same keys in an editor with Indic input off, on the text shown.
    Editor plain(9, 3);
    plain.setTextAt(e.text(), e.editor.textCursor().position());
    e.type(QStringLiteral("\b"));
    plain.type(QStringLiteral("\b"));
    QCOMPARE(hexCodes(e.text()), hexCodes(plain.text()));
    QVERIFY(!e.text().contains(QLatin1String("ravi")));
}

void TestUnicodeKaEditor::togglesInputAndLayout_data()
{
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("indicInputOn");
    QTest::addColumn<int>("expectedKeyboard");

    QTest::newRow("f11") << 0 << int(Qt::Key_F11) << int(Qt::NoModifier) << false << 0;
    QTest::newRow("shift+f11") << 0 << int(Qt::Key_F11) << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("ctrl+f11") << 0 << int(Qt::Key_F11) << int(Qt::ControlModifier) << false << 0;
    QTest::newRow("ctrl+k") << 0 << int(Qt::Key_K) << int(Qt::ControlModifier) << true << 1;
    QTest::newRow("ctrl+shift+k") << 1 << int(Qt::Key_K) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << true << 2;
    QTest::newRow("ctrl+k after phonetic-2") << 4 << int(Qt::Key_K) << int(Qt::ControlModifier) << true << 0;
    QTest::newRow("ctrl+k after kprao extended") << 5 << int(Qt::Key_K) << int(Qt::ControlModifier) << true << 0;
}

void TestUnicodeKaEditor::togglesInputAndLayout()
{
    QFETCH(int, keyboard);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, indicInputOn);
    QFETCH(int, expectedKeyboard);

    Editor e(0, keyboard);
    e.type(QStringLiteral("k"));
    QSignalSpy languages(&e.editor, &UnicodeKaEditor::languageChanged);
    QSignalSpy keyboards(&e.editor, &UnicodeKaEditor::keyboardChanged);
    QTest::keyClick(&e.editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.editor.isIndicInputOn(), indicInputOn);
    QCOMPARE(e.editor.keyboard(), expectedKeyboard);
    QCOMPARE(languages.count(), indicInputOn ? 0 : 1);
    if (!indicInputOn)
        QCOMPARE(languages.at(0).at(0).toInt(), 9);
    QCOMPARE(keyboards.count(), indicInputOn ? 1 : 0);
    // No key is typed, and the word is over.
    QCOMPARE(e.text(), conv(QStringLiteral("k"), 0, keyboard));
    e.type(QStringLiteral("a"));
    const QString a = indicInputOn ? conv(QStringLiteral("a"), 0, expectedKeyboard) : QStringLiteral("a");
    QCOMPARE(hexCodes(e.text()), hexCodes(conv(QStringLiteral("k"), 0, keyboard) + a));
}

void TestUnicodeKaEditor::readOnlyEditorIgnoresKeys()
{
    Editor e;
    e.editor.setPlainText(QStringLiteral("text"));
    e.editor.selectAll();
    e.editor.setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    e.type(QStringLiteral("ka\b"));
    QTest::keyClick(&e.editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_F11);
    QCOMPARE(e.text(), QStringLiteral("text"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(e.editor.isIndicInputOn());
}

void TestUnicodeKaEditor::invalidLanguageOrLayoutOnlyEndsTheWord_data()
{
    QTest::addColumn<bool>("setsLanguage");
    QTest::addColumn<int>("value");

    QTest::newRow("setKeyboard(7)") << false << 7;
    QTest::newRow("setKeyboard(-1)") << false << -1;
    QTest::newRow("setLanguage(12)") << true << 12;
    QTest::newRow("setLanguage(-1)") << true << -1;
}

void TestUnicodeKaEditor::invalidLanguageOrLayoutOnlyEndsTheWord()
{
    QFETCH(bool, setsLanguage);
    QFETCH(int, value);

    Editor e;
    QSignalSpy languages(&e.editor, &UnicodeKaEditor::languageChanged);
    QSignalSpy keyboards(&e.editor, &UnicodeKaEditor::keyboardChanged);
    e.type(QStringLiteral("k"));
    if (setsLanguage)
        e.editor.setLanguage(value);
    else
        e.editor.setKeyboard(value);
    e.type(QStringLiteral("a"));
    QCOMPARE(hexCodes(e.text()), hexCodes(p("k") + p("a")));
    QCOMPARE(e.editor.language(), 0);
    QCOMPARE(e.editor.keyboard(), 0);
    QCOMPARE(languages.count() + keyboards.count(), 0);
}

void TestUnicodeKaEditor::languageSwitches()
{
    Editor e(4, 0);
    QSignalSpy languages(&e.editor, &UnicodeKaEditor::languageChanged);

    // Off keeps the script, on brings it back.
    e.editor.setLanguage(9);
    QCOMPARE(e.editor.language(), 9);
    QCOMPARE(e.editor.indicLanguage(), 4);
    e.type(QStringLiteral("ka"));
    QCOMPARE(e.text(), QStringLiteral("ka"));
    e.editor.changeLanguage(4);
    QCOMPARE(e.editor.language(), 4);
    e.editor.slotToggleLanguage();
    e.editor.slotToggleLanguage();
    QCOMPARE(e.editor.language(), 4);
    QCOMPARE(languages.count(), 3);
    QCOMPARE(languages.at(2).at(0).toInt(), 4);

    // Made for English, the editor starts with Indic input off; switched on,
    // it composes language 9, which gives the keys back.
    Editor english(9, 0);
    QVERIFY(!english.editor.isIndicInputOn());
    english.editor.slotToggleLanguage();
    QVERIFY(english.editor.isIndicInputOn());
    QCOMPARE(english.editor.language(), 9);
    english.type(QStringLiteral("ka"));
    QCOMPARE(english.text(), QStringLiteral("ka"));
}

void TestUnicodeKaEditor::escapeGoesToTheOwnerFirst_data()
{
    QTest::addColumn<bool>("closesPanel");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the owner takes it") << true << "ravi";
    QTest::newRow("the owner leaves it") << false << t("ravi");
}

void TestUnicodeKaEditor::escapeGoesToTheOwnerFirst()
{
    QFETCH(bool, closesPanel);
    QFETCH(QString, expected);

    Owner owner;
    owner.closesPanel = closesPanel;
    Editor e(0, 3, &owner);
    owner.show();
    e.editor.setFocus();
    e.type(QStringLiteral("ravi"));
    QTest::keyClick(&e.editor, Qt::Key_Escape);
    QCOMPARE(owner.escapes, 1);
    QCOMPARE(hexCodes(e.text()), hexCodes(expected));
}

void TestUnicodeKaEditor::fontSizeComesFromTheOwner_data()
{
    QTest::addColumn<int>("parent");  // 0 none, 1 a plain widget, 2 an owner
    QTest::addColumn<int>("pointSize");

    QTest::newRow("no parent") << 0 << 14;
    QTest::newRow("a plain widget") << 1 << 14;
    QTest::newRow("an owner") << 2 << 20;
}

void TestUnicodeKaEditor::fontSizeComesFromTheOwner()
{
    QFETCH(int, parent);
    QFETCH(int, pointSize);

    QWidget plain;
    Owner owner;
    QWidget *parentWidget = parent == 0 ? nullptr : parent == 1 ? &plain : &owner;
    Utils utils;
    UnicodeKaEditor editor(&utils, 0, 0, parentWidget);
    QCOMPARE(editor.font().pointSize(), pointSize);
    UnicodeKaEditor second(&utils, parentWidget);
    QCOMPARE(second.font().pointSize(), pointSize);
    QCOMPARE(second.font().family(), QStringLiteral("Tunga"));

    // Escape with no owner to ask is an ordinary key.
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(owner.escapes, parent == 2 ? 1 : 0);
}

// The second constructor makes no highlighter; switching spell check must
// not reach for one.
void TestUnicodeKaEditor::editorWithoutSpellCheck()
{
    Utils utils;
    UnicodeKaEditor editor(&utils, nullptr);
    QCOMPARE(editor.language(), 9);
    QCOMPARE(editor.keyboard(), 1);
    QVERIFY(!editor.isIndicInputOn());
    editor.setPlainText(QStringLiteral("word"));
    editor.setSpellCheckAsYouType(false);
    editor.setSpellCheckAsYouType(true);
    QVERIFY(editor.spellCheckAsYouType());
    QVERIFY(editor.document()->firstBlock().layout()->formats().isEmpty());
    editor.slotPrint(nullptr);
}

namespace {

QTextDocument *finishedDocument(const QString &text)
{
    auto *doc = new QTextDocument;
    doc->setUndoRedoEnabled(false);
    QTextCursor(doc).insertText(text);
    return doc;
}

int underlinedWords(const QTextBlock &block)
{
    int n = 0;
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        n += range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    return n;
}

} // namespace

// Before the word list is loaded every word counts as misspelled, and each
// place of a word is underlined on its own.
void TestUnicodeKaEditor::newEditorHasNothingToUndo_data()
{
    QTest::addColumn<bool>("withSpellCheck");
    QTest::newRow("document editor") << true;
    QTest::newRow("editor without spell check") << false;
}

// The editor's own setup (its page margin, its default format) is no step
// of the user's: Ctrl+Z in a new editor took the margin back to Qt's, and
// left the empty paragraph where the margin had put it.
void TestUnicodeKaEditor::newEditorHasNothingToUndo()
{
    QFETCH(bool, withSpellCheck);
    Utils utils;
    QScopedPointer<UnicodeKaEditor> editor(withSpellCheck ? new UnicodeKaEditor(&utils, 0, 0)
                                                          : new UnicodeKaEditor(&utils));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
    QTextDocument *doc = editor->document();
    QVERIFY(!doc->isUndoAvailable());
    const QTextFrameFormat page = doc->rootFrame()->frameFormat();
    const QRectF placed = doc->documentLayout()->blockBoundingRect(doc->begin());
    // Ctrl+Z as the keyboard sends it, with its control character.
    QTest::sendKeyEvent(QTest::Click, editor.data(), Qt::Key_Z, QChar(0x1A), Qt::ControlModifier);
    QCOMPARE(editor->toPlainText(), QString());
    QCOMPARE(doc->rootFrame()->frameFormat(), page);
    QCOMPARE(doc->documentLayout()->blockBoundingRect(doc->begin()), placed);
    QCOMPARE(doc->begin().layout()->lineCount(), 1);
}

void TestUnicodeKaEditor::takesOverAFinishedDocument()
{
    Editor e;
    const QPointer<QTextDocument> first = e.editor.document();
    QTextDocument *doc = finishedDocument(QStringLiteral("first line\nಕನ್ನಡ ಪಠ್ಯ"));
    e.editor.adoptDocument(doc);
    QVERIFY(first.isNull());
    QCOMPARE(e.editor.document(), doc);
    QCOMPARE(doc->parent(), &e.editor);
    QVERIFY(!doc->isModified());
    QVERIFY(!doc->isUndoAvailable());
    // Checked as it is taken: the document shows with its underlines.
    QCOMPARE(underlinedWords(doc->findBlockByNumber(1)), 2);

    // The taken document is edited like the editor's own.
    e.editor.moveCursor(QTextCursor::End);
    e.editor.textCursor().insertText(QStringLiteral(" more"));
    QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("ಕನ್ನಡ ಪಠ್ಯ more"));
    // The word just typed is checked once the cursor leaves it.
    QCOMPARE(underlinedWords(doc->findBlockByNumber(1)), 2);
    e.editor.moveCursor(QTextCursor::Start);
    QCOMPARE(underlinedWords(doc->findBlockByNumber(1)), 3);
    QVERIFY(doc->isModified());
    QVERIFY(doc->isUndoAvailable());

    // A second one replaces the first, which the editor deletes.
    const QPointer<QTextDocument> taken = doc;
    QTextDocument *next = finishedDocument(QStringLiteral("again"));
    e.editor.adoptDocument(next);
    QVERIFY(taken.isNull());
    e.editor.setSpellCheckAsYouType(false);
    QTRY_COMPARE(underlinedWords(next->firstBlock()), 0);
    e.editor.setSpellCheckAsYouType(true);
    QTRY_COMPARE(underlinedWords(next->firstBlock()), 1);
}

void TestUnicodeKaEditor::documentReplacedElsewhereTakesTheSpellCheckAlong()
{
    // The plain replacement deletes the first document and, with it, its
    // highlighter: the editor must not use it afterwards.
    Editor e;
    e.editor.setDocument(new QTextDocument(&e.editor));
    e.editor.setSpellCheckAsYouType(false);
    e.editor.setSpellCheckAsYouType(true);
    e.editor.setPlainText(QStringLiteral("word"));
    QVERIFY(e.editor.spellCheckAsYouType());
}

void TestUnicodeKaEditor::workingFolderFollowsExistingFiles()
{
    TemporaryCurrentDir dir;
    QFile file(dir.path() + QStringLiteral("/notes.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Editor e;
    QSignalSpy changes(&e.editor, &UnicodeKaEditor::workingDirChanged);
    e.editor.setFileName(QStringLiteral("untitled-1"));
    e.editor.updateWorkingDir();
    QCOMPARE(changes.count(), 0);
    e.editor.setFileName(QStringLiteral("notes.txt"));
    e.editor.updateWorkingDir();
    e.editor.setWorkingDirFromFile(file.fileName());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toString(), QFileInfo(file).absolutePath());
    QCOMPARE(changes.at(1).at(0).toString(), QFileInfo(file).absolutePath());
}

void TestUnicodeKaEditor::imageDataIsAcceptedButInsertsNothing()
{
    Utils utils;
    Paster editor(&utils, 0, 0);
    QMimeData image;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image.setImageData(picture);
    QVERIFY(editor.canInsertFromMimeData(&image));
    editor.insertFromMimeData(&image);
    QCOMPARE(editor.toPlainText(), QString());

    image.setHtml(QStringLiteral("<b>bold</b>"));
    editor.insertFromMimeData(&image);
    QCOMPARE(editor.toPlainText(), QStringLiteral("bold"));
}

// Pasted HTML gets the bounds of an HTML file: tables nested in tables
// beyond eight levels are flattened (Qt's layout took minutes), and markup
// too large to import comes in as its plain text. It is read as a file is:
// the text after a link in the body stays.
void TestUnicodeKaEditor::pastedHtmlIsBounded_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("text");

    QTest::newRow("a table") << "text/html" << nestedTablesHtml(1) << 1 << "x";
    QTest::newRow("tables 24 deep") << "text/html" << nestedTablesHtml(24) << 8 << "x";
    QTest::newRow("tables 4,000 deep") << "text/html" << nestedTablesHtml(4000) << 0 << "x";
    QTest::newRow("tables 24 deep as the editor's own rich text") << "application/x-qrichtext" << nestedTablesHtml(24) << 8 << "x";
    QTest::newRow("20,000 cells come as text")
        << "text/html" << tableOfCellsHtml(100, 200)
        << 0 << "the plain text";
    const QByteArray large = "<body style=\"font-size:72pt\">";
    QTest::newRow("large paragraphs") << "text/html" << large + QByteArray("<p>x").repeated(1000) << 0
                                      << QStringLiteral("x\n").repeated(1000).trimmed();
    QTest::newRow("a link in the body") << "text/html"
                                        << QByteArray("<p>before</p><link rel=\"stylesheet\" href=\"s.css\"><p>after</p>")
                                        << 0 << "before\nafter";
}

void TestUnicodeKaEditor::pastedHtmlIsBounded()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, markup);
    QFETCH(int, depth);
    QFETCH(QString, text);

    Utils utils;
    Paster editor(&utils, 0, 0);
    QMimeData data;
    data.setData(format, markup);
    data.setText(QStringLiteral("the plain text"));
    editor.insertFromMimeData(&data);
    QCOMPARE(tableDepth(editor.document()->rootFrame()), depth);
    QCOMPARE(editor.toPlainText().trimmed(), text);
}

// Text pasted or dropped comes in as a file's text does: what would make a
// paragraph too long, a paragraph too many or the text too tall for the
// layout is left out, with the user told, and the document holds no more
// than a file opens. (1.7 million lines pasted held the window for good.)
void TestUnicodeKaEditor::textComingInIsCutToWhatADocumentHolds_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("points"); // of the text at the cursor
    // What the user is told; empty when all of it comes in.
    QTest::addColumn<QString>("told");

    const QByteArray manyLines = QByteArray("ka\n").repeated(1700000);
    const QByteArray longLine(100000, 'k');
    const QByteArray tallLines = QByteArray("x\n").repeated(400000);
    const QByteArray tallHtml = "<body style=\"font-size:72pt\">" + QByteArray("<p>x").repeated(100000);
    for (const char *way : {"paste", "drop"}) {
        // More than a document may have, and taller than Qt's own layout
        // reaches: whichever comes first says why.
        QTest::addRow("1.7 million lines, %s", way) << way << "text/plain" << manyLines << 0
                                                    << "Not all of the text was inserted";
        QTest::addRow("a line longer than a paragraph may be, %s", way) << way << "text/plain" << longLine << 0
                                                                         << "at most";
        QTest::addRow("HTML too tall to lay out, %s", way) << way << "text/html" << tallHtml << 0 << "too tall";
        QTest::addRow("a few lines, %s", way) << way << "text/plain" << QByteArray("a\nb") << 0 << "";
    }
    // A drop goes where it is dropped, in the format there.
    QTest::newRow("lines in 72 points too tall to lay out, paste") << "paste" << "text/plain" << tallLines << 72
                                                                   << "pixels";
}

void TestUnicodeKaEditor::textComingInIsCutToWhatADocumentHolds()
{
    QFETCH(QString, way);
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    QFETCH(int, points);
    QFETCH(QString, told);

    Editor e;
    if (points > 0) {
        QTextCharFormat large;
        large.setFontPointSize(points);
        e.editor.setCurrentCharFormat(large);
    }
    ModalAnswerer answerer;
    if (!told.isEmpty())
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    pasteOrDrop(&e.editor, way, format, data);
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    if (!told.isEmpty())
        QVERIFY2(answerer.seen().value(0).contains(told), qPrintable(answerer.seen().value(0)));
    QString excess;
    QCOMPARE(DocumentCapacity::firstExcess(e.editor.document(), &excess, UnicodeKaEditor::maxDocumentHeight()), -1);
    if (told.isEmpty())
        QCOMPARE(e.text(), QString::fromUtf8(data));
    else
        QVERIFY(!e.text().isEmpty());
}

// Rich text over what a document may have, with no plain text beside it
// on the clipboard or in the drop, comes in as nothing, and the user is
// told why, as for text that is cut. (It did nothing and said nothing.)
void TestUnicodeKaEditor::refusedRichTextSaysWhy_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QByteArray>("html");
    const QByteArray cells = tableOfCellsHtml(100, 200);
    const QByteArray nested = QByteArray("<div>").repeated(5000) + "x" + QByteArray("</div>").repeated(5000);
    for (const char *way : {"paste", "drop"}) {
        QTest::addRow("20,000 table cells, %s", way) << way << cells;
        QTest::addRow("elements 5,000 deep, %s", way) << way << nested;
    }
    QTest::newRow("600,000 paragraphs, paste") << "paste" << QByteArray("<p>x").repeated(600000);
}

void TestUnicodeKaEditor::refusedRichTextSaysWhy()
{
    QFETCH(QString, way);
    QFETCH(QByteArray, html);

    Editor e;
    e.setTextAt(QStringLiteral("kept"), 4);
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    pasteOrDrop(&e.editor, way, QStringLiteral("text/html"), html);
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    const QString told = answerer.seen().value(0);
    QVERIFY2(told.contains(QLatin1String("not inserted")) && told.contains(QLatin1String("a document may have")),
             qPrintable(told));
    QCOMPARE(e.text(), QStringLiteral("kept"));
    QVERIFY(!e.editor.document()->isUndoAvailable());
}

void TestUnicodeKaEditor::longPasteGoesInPieces_data()
{
    QTest::addColumn<QString>("before");   // the document, as HTML
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("lineEnd");

    QTest::newRow("into an empty document") << "" << 0 << 0 << "\n";
    QTest::newRow("over a selection in bold text") << "<p>a <b>bold words</b> b</p>" << 4 << 8 << "\n";
    QTest::newRow("at the start of a centred paragraph") << "<p align=\"center\"><i>centred</i></p>" << 0 << 0
                                                         << "\n";
    QTest::newRow("at the end of a list item") << "<ul><li>item</li></ul><p>after</p>" << 4 << 4 << "\n";
    QTest::newRow("lines ending in CR LF") << "<p>text</p>" << 2 << 2 << "\r\n";
}

// A long text pasted goes in a piece at a time, the event loop turning in
// between and a key typed meanwhile waiting for it: no more paragraphs than
// a piece's between two turns (500,000 lines pasted held the window 1.7 s).
// The document is what Qt makes of the whole text put in at once, in the
// formats at the cursor, and one undo takes it back.
void TestUnicodeKaEditor::longPasteGoesInPieces()
{
    QFETCH(QString, before);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, lineEnd);

    QStringList lines;
    for (int i = 0; i < 35000; ++i)
        lines << QStringLiteral("\u0C95\u0CA8\u0CCD\u0CA8\u0CA1 %1").arg(i);
    const QString text = lines.join(lineEnd);
    QVERIFY(PlainTextInsertion::takesPieces(text));

    Editor e(9);
    e.editor.setHtml(before);
    e.setCursor(anchor, position);
    Editor whole(9);
    whole.editor.setHtml(before);
    whole.setCursor(anchor, position);
    QTextCursor cursor = whole.editor.textCursor();
    QString reason;
    cursor.insertFragment(QTextDocumentFragment::fromPlainText(
            TextAdmission(cursor, UnicodeKaEditor::maxDocumentHeight()).admitText(text, &reason)));
    QVERIFY(reason.isEmpty());

    QTextDocument *doc = e.editor.document();
    QVector<int> counts{doc->blockCount()};
    QTimer turns;
    turns.setInterval(0);
    QWindow *window = e.editor.window()->windowHandle();
    connect(&turns, &QTimer::timeout, &e.editor, [&counts, doc, window] {
        if (counts.size() == 1) {
            QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier,
                                                   QStringLiteral("x"));
            QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier,
                                                   QStringLiteral("x"));
        }
        counts << doc->blockCount();
    });
    turns.start();
    auto *mime = new QMimeData;
    mime->setText(text);
    QApplication::clipboard()->setMimeData(mime);
    e.editor.paste();
    turns.stop();
    counts << doc->blockCount();
    int longest = 0;
    for (int i = 1; i < counts.size(); ++i)
        longest = qMax(longest, counts.at(i) - counts.at(i - 1));
    QVERIFY2(longest <= PlainTextInsertion::PieceParagraphs,
             qPrintable(QStringLiteral("%1 paragraphs between two turns").arg(longest)));
    QCOMPARE(doc->toHtml(), whole.editor.document()->toHtml());
    QCOMPARE(e.editor.textCursor().position(), whole.editor.textCursor().position());
    e.editor.undo();
    whole.editor.setHtml(before);
    QCOMPARE(e.text(), whole.text());

    // The key was real, and comes now.
    QTRY_VERIFY(e.text().count(QLatin1Char('x')) > whole.text().count(QLatin1Char('x')));
}

// Keys that would make their paragraph too long, or a paragraph too many,
// are not typed, with the user told once however many come.
void TestUnicodeKaEditor::keysPastWhatADocumentHoldsAreNotTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed"); // at the end, or "" for nothing

    const int longest = DocumentCapacity::MaxParagraphLength;
    QTest::newRow("letters into the longest paragraph") << QString(longest, QLatin1Char('k')) << "thirteen more" << "";
    QTest::newRow("letters with room for a word")
        << QString(longest - 40, QLatin1Char('k')) << "a" << p("a");
    QTest::newRow("a paragraph too many") << QString(499999, QLatin1Char('\n')) << "\r" << "";
    QTest::newRow("a paragraph out of the longest") << QString(longest, QLatin1Char('k')) << "\r" << "\n";
}

void TestUnicodeKaEditor::keysPastWhatADocumentHoldsAreNotTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, typed);

    Editor e;
    e.setTextAt(text, text.size());
    ModalAnswerer answerer;
    if (typed.isEmpty())
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    for (const QChar c : keys) {
        if (c == QLatin1Char('\r'))
            QTest::keyClick(&e.editor, Qt::Key_Return);
        else
            QTest::keyClicks(&e.editor, QString(c));
    }
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QCOMPARE(e.text(), text + typed);
}

// What an input method commits, a QuickBytes snippet and a joiner from the
// context menu come in as pasted text does: the part that fits comes in,
// with the user told; an input method's pre-edit goes on.
void TestUnicodeKaEditor::textInsertedAtTheCursorIsCutToWhatADocumentHolds_data()
{
    QTest::addColumn<bool>("committed"); // by an input method, else inserted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("kept");
    // What the user is told; empty when all of it comes in.
    QTest::addColumn<QString>("told");

    const int longest = DocumentCapacity::MaxParagraphLength;
    const QString sign = QStringLiteral("\u0CBF");
    const QString word = QStringLiteral("\u0CA8\u0CAE\u0CB8\u0CCD");
    for (const bool committed : {true, false}) {
        const char *way = committed ? "committed" : "inserted";
        QTest::addRow("a word with room, %s", way) << committed << "k" << word << word << "";
        QTest::addRow("words past the longest paragraph, %s", way)
            << committed << QString(longest - 40, QLatin1Char('k')) << QString(60, QLatin1Char('m'))
            << QString(40, QLatin1Char('m')) << "at most";
        QTest::addRow("marks past a full run, %s", way)
            << committed << QStringLiteral("\u0C95") + sign.repeated(31) << sign.repeated(3) << sign << "combining marks";
    }
    const QString joiner = QStringLiteral("\u200D");
    QTest::newRow("a joiner past a full run, inserted")
        << false << QStringLiteral("\u0C95") + joiner.repeated(32) << joiner << "" << "combining marks";
}

void TestUnicodeKaEditor::textInsertedAtTheCursorIsCutToWhatADocumentHolds()
{
    QFETCH(bool, committed);
    QFETCH(QString, text);
    QFETCH(QString, inserted);
    QFETCH(QString, kept);
    QFETCH(QString, told);

    Editor e;
    e.setTextAt(text, text.size());
    ModalAnswerer answerer;
    if (!told.isEmpty())
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    if (committed) {
        QInputMethodEvent event(QStringLiteral("pre"), {});
        event.setCommitString(inserted);
        QApplication::sendEvent(&e.editor, &event);
    } else {
        e.editor.insertTextAtCursor(inserted);
    }
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    if (!told.isEmpty())
        QVERIFY2(answerer.seen().value(0).contains(told), qPrintable(answerer.seen().value(0)));
    QCOMPARE(e.text(), text + kept);
    if (committed)
        QCOMPARE(e.editor.textCursor().block().layout()->preeditAreaText(), QStringLiteral("pre"));
}

// A format that would make the text taller than the layout reaches is not
// applied, to the text nor to what is typed next, and the user is told.
void TestUnicodeKaEditor::formatThatMakesTheTextTooTallIsTakenBack()
{
    Editor e;
    e.setTextAt(QStringLiteral("ka\n").repeated(200000), 0);
    e.editor.selectAll();
    const int steps = e.editor.document()->availableUndoSteps();
    const int revision = e.editor.document()->revision();
    const qreal before = e.editor.currentCharFormat().fontPointSize();
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    e.editor.slotTextSize(QStringLiteral("72"));
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    QVERIFY2(answerer.seen().value(0).contains(QLatin1String("too tall")), qPrintable(answerer.seen().value(0)));
    QCOMPARE(e.editor.document()->availableUndoSteps(), steps);
    QCOMPARE(e.editor.document()->revision(), revision);
    QCOMPARE(e.editor.currentCharFormat().fontPointSize(), before);

    // On a line of it, the size is set.
    e.setCursor(0, 2);
    e.editor.slotTextSize(QStringLiteral("72"));
    QCOMPARE(e.editor.document()->begin().begin().fragment().charFormat().fontPointSize(), 72.0);
}

// A letter with 65,000 accents had the window reshape it at every blink of
// the caret: at most 32 marks follow one character, however they are
// written. The letters all stay, and one undo takes the paste back.
void TestUnicodeKaEditor::pastedCombiningRunsAreCut_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    const QString acute(QChar(0x0301));
    const QString bounded = acute.repeated(32);
    QTest::newRow("text") << "text/plain" << "a" + acute.repeated(65000) + "b" << "a" + bounded + "b";
    QTest::newRow("HTML, the run across elements and references")
        << "text/html"
        << "<p>a<b>" + acute.repeated(20) + "</b><i>" + QStringLiteral("&#x301;").repeated(20) + "</i>b" + acute.repeated(40) + "</p>"
        << "a" + bounded + "b" + bounded;
    QTest::newRow("marks of many kinds, and joiners")
        << "text/plain" << QStringLiteral(u"\u0C95\u0CCD\u200D") + QStringLiteral(u"\u0CBF\u0C82\u20DD").repeated(20)
        << QStringLiteral(u"\u0C95\u0CCD\u200D") + QStringLiteral(u"\u0CBF\u0C82\u20DD").repeated(10);
    const QString syllables = QStringLiteral(u"\u0C95\u0CCD\u0CB7\u0CCD\u0CB0\u0CC0\u0C82 ").repeated(1000);
    QTest::newRow("Indic text stays whole") << "text/plain" << syllables << syllables;
}

void TestUnicodeKaEditor::pastedCombiningRunsAreCut()
{
    QFETCH(QString, format);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    Utils utils;
    Paster editor(&utils, 0, 0);
    QMimeData data;
    if (format == QLatin1String("text/html"))
        data.setHtml(pasted);
    else
        data.setText(pasted);
    editor.insertFromMimeData(&data);
    QCOMPARE(editor.toPlainText(), expected);
    editor.undo();
    QCOMPARE(editor.toPlainText(), QString());
}

// A pasted list of 20,000 items froze the window for over 30 seconds: Qt's
// text edit imports it into a document of its own, where each item looks
// at all those before it.
void TestUnicodeKaEditor::pastedLongListTakesLinearWork()
{
    const int items = 20000;
    Utils utils;
    Paster editor(&utils, 9, 0);
    editor.setPlainText(QStringLiteral("before"));
    editor.moveCursor(QTextCursor::End);
    QMimeData data;
    data.setHtml(QString::fromLatin1(longListHtml(items)));
    editor.insertFromMimeData(&data);
    const ListWork work(editor.document());
    QCOMPARE(work.items, items);
    QVERIFY2(work.excess().isEmpty(), qPrintable(work.excess()));
    QVERIFY(editor.toPlainText().startsWith(QStringLiteral("before\nitem 1\nitem 2\n")));
    QVERIFY(editor.toPlainText().endsWith(QStringLiteral("\nitem 20000")));
    // One step takes the paste back.
    editor.document()->undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("before"));
}

// What the editor copies is pasted as the fragment it is, through the door
// every paste takes, without being written and read as HTML; other
// programs get it as text, HTML or OpenDocument, each written only when
// asked for. (220,000 lines copied and pasted took 17 s, most of it
// writing and reading them again.)
void TestUnicodeKaEditor::copiedSelectionIsPastedAsCopied_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("target");   // plain text, the cursor at its end
    QTest::addColumn<QString>("told");     // empty when all of it comes in

    QTest::newRow("formats and lists")
        << "<p><b>bold</b> <span style=\"color:#ff0000\">red</span></p><ul><li>one<ul><li>two</li></ul></li>"
           "</ul><ol><li>\u0C92\u0C82\u0CA6\u0CC1</li><li>\u0C8E\u0CB0\u0CA1\u0CC1</li></ol>"
        << "" << "";
    QTest::newRow("a table") << "<table border=\"1\"><tr><td>a</td><td><i>b</i></td></tr></table><p>after</p>"
                             << "before" << "";
    QTest::newRow("past the longest paragraph")
        << "<p>" + QString(40000, QLatin1Char('k')) + "</p>" << QString(40000, QLatin1Char('a')) << "at most";
}

void TestUnicodeKaEditor::copiedSelectionIsPastedAsCopied()
{
    QFETCH(QString, copied);
    QFETCH(QString, target);
    QFETCH(QString, told);

    Editor from;
    from.editor.setHtml(copied);
    from.editor.selectAll();
    from.editor.copy();
    const auto *data = qobject_cast<const DocumentMimeData *>(QApplication::clipboard()->mimeData());
    QVERIFY(data);

    Editor to;
    to.setTextAt(target, target.size());
    {
        ModalAnswerer answerer;
        if (!told.isEmpty())
            answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
        to.editor.paste();
        QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
        if (!told.isEmpty())
            QVERIFY2(answerer.seen().value(0).contains(told), qPrintable(answerer.seen().value(0)));
    }
    // Nothing was written for the paste.
    QCOMPARE(data->QMimeData::formats(), QStringList());

    // All of it came in as Qt puts in a fragment; what did not fit was
    // cut to what a document holds.
    if (told.isEmpty()) {
        Editor direct;
        direct.setTextAt(target, target.size());
        direct.editor.textCursor().insertFragment(data->fragment());
        QCOMPARE(to.editor.toHtml(), direct.editor.toHtml());
    } else {
        QString excess;
        QCOMPARE(DocumentCapacity::firstExcess(to.editor.document(), &excess, UnicodeKaEditor::maxDocumentHeight()),
                 -1);
        QVERIFY(to.text().startsWith(target));
    }

    // What other programs are given.
    const QTextDocumentFragment fragment = data->fragment();
    QCOMPARE(data->html(), fragment.toHtml("utf-8"));
    QCOMPARE(data->text(), fragment.toPlainText());
    QVERIFY(data->data(QStringLiteral("application/vnd.oasis.opendocument.text")).startsWith("PK"));
}

void TestUnicodeKaEditor::defaultSettingsSetKannadaAndPhonetic()
{
    Editor e(4, 2);
    e.editor.loadDefaultSettings();
    QCOMPARE(e.editor.language(), 0);
    QCOMPARE(e.editor.keyboard(), 0);
}

// Qt widens the page by as much as a line reaches past the column, with a
// scroll bar that scrolled only the margin.
void TestUnicodeKaEditor::scrollBarOnlyForTextOutOfView()
{
    const int column = widenedColumn();
    QVERIFY2(column > 0, "no width at which the Telugu text reaches past its column");
    Editor e;
    // Taken over as the script converter's result is, in the editor's font.
    e.editor.document()->setDefaultFont(teluguParagraphsFont());
    auto *doc = new QTextDocument;
    doc->setPlainText(teluguParagraphs());
    e.editor.adoptDocument(doc);
    const int margin = int(doc->documentMargin());
    e.editor.resize(e.editor.width() - e.editor.viewport()->width() + column + 2 * margin, 300);
    QVERIFY(waitForSpellCheck(doc));
    QVERIFY(!spellUnderlines(doc->begin()).isEmpty());
    doc->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    const QScrollBar *bar = e.editor.horizontalScrollBar();
    QVERIFY2(bar->maximum() > 0 && bar->maximum() <= margin,
             qPrintable(QStringLiteral("the text reaches %1 px past the view").arg(bar->maximum())));
    QVERIFY(!bar->isVisible());
    // Lines wider than the view have it.
    e.editor.setLineWrapMode(QTextEdit::FixedPixelWidth);
    e.editor.setLineWrapColumnOrWidth(1000);
    QCoreApplication::processEvents();
    QVERIFY(bar->isVisible());
}

YAVO_TEST_MAIN(TestUnicodeKaEditor)

#include "tst_unicodekaeditor.moc"
