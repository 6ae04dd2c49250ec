/*
 * Tests the editor's formatting slots: character formats, undo grouping, text size, colours,
 * alignment, list styles, tables, pictures, image resizing and hyperlinks. Each test builds a
 * fresh Editor fixture, sets its text and selection, then runs a slot either directly or by name
 * through QMetaObject::invokeMethod. Any dialog that slot opens is answered by a ModalAnswerer
 * scripted before the call. The result is read back from the document, often as one mark per
 * character or as a map of table cells. Data-driven tests carry Format and Check functors through
 * QTest columns, which is why those aliases are declared as metatypes.
 */
#include "editor/insertlinkdialog.h"
#include "editor/inserttabledialog.h"
#include "editor/unicodekaeditor.h"
#include "formats/documentcapacity.h"
#include "formats/htmlmarkup.h"

#include "utils/utils.h"

#include "listwork.h"
#include "modalanswerer.h"
#include "pipewatchdog.h"
#include "testimages.h"
#include "testmain.h"
#include "textselection.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>

#include <functional>

#include <sys/stat.h>

// Each slot ending in _data fills the rows for the slot of the same name, and QtTest runs that
// slot once per row.
class TestUnicodeKaEditorFormat : public QObject
{
    Q_OBJECT

private slots:
    void characterFormatsGoToTheWordOrSelection_data();
    void characterFormatsGoToTheWordOrSelection();
    void formatIsOneEditThatUndoTakesBack_data();
    void formatIsOneEditThatUndoTakesBack();
    void reformattedParagraphsKeepNoGlyphs();
    void textSize_data();
    void textSize();
    void colours_data();
    void colours();
    void alignment_data();
    void alignment();
    void listStyles_data();
    void listStyles();
    void listStyleOnManyLinesTakesLinearWork();
    void undoOverListsLaysOutEveryParagraph_data();
    void undoOverListsLaysOutEveryParagraph();
    void insertsATable();
    void tableLines_data();
    void tableLines();
    void tablesGrowWithinWhatADocumentHolds_data();
    void tablesGrowWithinWhatADocumentHolds();
    void mergeAndSplit_data();
    void mergeAndSplit();
    void insertsPictures_data();
    void insertsPictures();
    void resizesTheImageBeforeTheCaret();
    void links_data();
    void links();
};

namespace {

using Format = std::function<void(UnicodeKaEditor &)>;
using Check = std::function<bool(const QTextCharFormat &)>;

// Fixture that owns the editor and the Utils it is built with; each test makes its own, so no
// state carries over between rows.
struct Editor
{
    // Indic input off: the tests type Latin letters as they are.
    Editor() : editor(&utils, 9, 0) {}

    void setText(const QString &text, int anchor, int position)
    {
        // Replaces the whole document, so anchor and position are character offsets into the given
        // plain text.
        editor.setPlainText(text);
        select(anchor, position);
    }
    // The anchor may lie past the position, as in the "selection" row running from 8 back to 3.
    void select(int anchor, int position) { selectText(editor, anchor, position); }
    // The format of the character at `position`.
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(editor.document());
        // QTextCursor::charFormat reports the character before the cursor, hence the +1:
        // formatAt(0) places the cursor at 1 and reads character 0.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    // Which characters the check holds for, as a string of 'x' and '.'.
    QString marked(const Check &check) const
    {
        QString marks;
        // characterCount counts the closing paragraph separator too, so subtracting one gives one
        // mark per visible character, 11 for "hello world".
        for (int i = 0; i < editor.document()->characterCount() - 1; ++i)
            marks += check(formatAt(i)) ? QLatin1Char('x') : QLatin1Char('.');
        return marks;
    }
    // Finds a table only when the caret is inside one; cells() below searches the whole document
    // instead.
    QTextTable *table() const { return editor.textCursor().currentTable(); }
    // The cells' text, row by row, "|" between cells and "/" between rows.
    QString cells() const
    {
        // Tries the document's start first, then walks block by block until a block sits inside a
        // table.
        QTextTable *t = QTextCursor(editor.document()).currentTable();
        for (QTextBlock block = editor.document()->begin(); !t && block.isValid(); block = block.next())
            t = QTextCursor(block).currentTable();
        if (!t)
            return QStringLiteral("<no table>");
        QStringList rows;
        for (int r = 0; r < t->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < t->columns(); ++c) {
                // For a position covered by a merged cell, cellAt returns the spanning cell, whose
                // own row or column differs from (r, c); that position is printed as "^".
                const QTextTableCell cell = t->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                // Selects from the cell's first to its last position; selectedText shows paragraph
                // breaks inside the cell as U+2029, which the merge rows expect.
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                row << (cell.row() == r && cell.column() == c ? cursor.selectedText() : QStringLiteral("^"));
            }
            rows << row.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('/'));
    }
    // A table with the cells' coordinates as text, the caret in cell (row,
    // column).
    void fillTable(int rows, int columns, int row, int column)
    {
        // Clearing first makes the new table the document's only content, so cells() finds it.
        editor.clear();
        QTextCursor cursor = editor.textCursor();
        QTextTable *t = cursor.insertTable(rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                t->cellAt(r, c).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(r).arg(c));
        // The caret goes to the start of the chosen cell; the row and column slots act on that
        // cell.
        editor.setTextCursor(t->cellAt(row, column).firstCursorPosition());
    }

    // Declared before editor: members are built in declaration order, so utils already exists when
    // the editor's constructor receives its address.
    Utils utils;
    UnicodeKaEditor editor;
};

// Builds a ModalAnswerer action for a QInputDialog that asks for a number; a negative value stands
// for pressing Cancel.
ModalAnswerer::Action answerNumber(int value)
{
    return [value](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        // Rows use -1 to mean cancelled, so the dialog is rejected before any value is set.
        if (value < 0) {
            dialog->reject();
            return;
        }
        // The value is set and then accepted, so the slot reads it as the user's answer.
        dialog->setIntValue(value);
        dialog->accept();
    };
}

} // namespace

// QTest columns hold their values in QVariant, which needs the std::function aliases registered as
// metatypes.
Q_DECLARE_METATYPE(Format)
Q_DECLARE_METATYPE(Check)

void TestUnicodeKaEditorFormat::characterFormatsGoToTheWordOrSelection_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<Format>("apply");
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("marked");

    // Every row runs on "hello world"; a caret inside a word formats the whole word, and a
    // selection formats exactly its characters.
    const Format bold = [](UnicodeKaEditor &e) { e.slotTextBold(true); };
    const Check isBold = [](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold; };
    // A caret at 2 lies inside "hello", so characters 0 to 4 turn bold.
    QTest::newRow("bold inside a word") << 2 << 2 << bold << isBold << "xxxxx......";
    // The selection 3..8 covers "lo wo", i.e. characters 3 to 7.
    QTest::newRow("bold over a selection") << 3 << 8 << bold << isBold << "...xxxxx...";
    // A caret at 7 lies inside "world", characters 6 to 10.
    QTest::newRow("underline") << 7 << 7 << Format([](UnicodeKaEditor &e) { e.slotTextUnderline(true); })
                               << Check([](const QTextCharFormat &f) {
                                      return f.underlineStyle() == QTextCharFormat::SingleUnderline;
                                  })
                               << "......xxxxx";
    QTest::newRow("italic") << 0 << 0 << Format([](UnicodeKaEditor &e) { e.slotTextItalic(true); })
                            << Check([](const QTextCharFormat &f) { return f.fontItalic(); }) << "xxxxx......";
    QTest::newRow("strike-out") << 0 << 11 << Format([](UnicodeKaEditor &e) { e.slotTextStrikeOut(true); })
                                << Check([](const QTextCharFormat &f) { return f.fontStrikeOut(); })
                                << "xxxxxxxxxxx";
    // Turning bold on and then off again must leave no character bold.
    QTest::newRow("bold off again") << 0 << 0 << Format([](UnicodeKaEditor &e) {
        e.slotTextBold(true);
        e.slotTextBold(false);
    }) << isBold << "...........";
    QTest::newRow("font family") << 1 << 1 << Format([](UnicodeKaEditor &e) { e.slotTextFontFamily(QStringLiteral("Tunga")); })
                                 << Check([](const QTextCharFormat &f) { return f.fontFamily() == QLatin1String("Tunga"); })
                                 << "xxxxx......";
}

// The word under a caret, or the selection, takes the format, and so does
// what is typed next.
void TestUnicodeKaEditorFormat::characterFormatsGoToTheWordOrSelection()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(Format, apply);
    QFETCH(Check, check);
    QFETCH(QString, marked);

    Editor e;
    e.setText(QStringLiteral("hello world"), anchor, position);
    apply(e.editor);
    QCOMPARE(e.marked(check), marked);
    // The editor's current format, which is what gets typed next, carries the format exactly when
    // some character took it.
    QCOMPARE(check(e.editor.currentCharFormat()), marked.contains(QLatin1Char('x')));
}

void TestUnicodeKaEditorFormat::formatIsOneEditThatUndoTakesBack_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("marked");
    // Rows cover a full selection, a backwards selection (anchor 8, position 3), and a bare caret
    // inside "world".
    QTest::newRow("whole text selected") << 0 << 11 << "xxxxxxxxxxx";
    QTest::newRow("selection") << 8 << 3 << "...xxxxx...";
    QTest::newRow("word under the caret") << 8 << 8 << "......xxxxx";
}

// The text is formatted once, in one edit (on a long document each edit
// lays out all it touched), and one Undo takes the format back.
void TestUnicodeKaEditorFormat::formatIsOneEditThatUndoTakesBack()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, marked);

    Editor e;
    e.setText(QStringLiteral("hello world"), anchor, position);
    const Check isBold = [](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold; };
    // Each edit emits contentsChange once, so the spy counts the edits that formatting made.
    QSignalSpy changes(e.editor.document(), &QTextDocument::contentsChange);
    e.editor.slotTextBold(true);
    QCOMPARE(e.marked(isBold), marked);
    // Exactly one change shows the whole span was formatted in a single edit.
    QCOMPARE(changes.size(), 1);

    // Undo must clear every bold mark, and redo must bring back exactly the same marks.
    e.editor.undo();
    QCOMPARE(e.marked(isBold), QStringLiteral("..........."));
    e.editor.redo();
    QCOMPARE(e.marked(isBold), marked);
}

// Typing keeps the shaped glyphs of the paragraph typed in; a whole
// document formatted at once keeps none, or a long document would hold
// several times its own size in glyphs.
void TestUnicodeKaEditorFormat::reformattedParagraphsKeepNoGlyphs()
{
    Editor e;
    // The editor is shown and exposed so that its paragraphs get real layouts.
    e.editor.resize(400, 300);
    e.editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.editor));
    QStringList paragraphs;
    // Thirty paragraphs in Kannada script, numbered 0 to 29, give the layouts shaped glyphs to
    // keep.
    for (int i = 0; i < 30; ++i)
        paragraphs << QStringLiteral("ಕನ್ನಡ ನುಡಿ %1").arg(i);
    e.editor.setPlainText(paragraphs.join(QLatin1Char('\n')));
    e.editor.moveCursor(QTextCursor::End);
    // Typing at the end makes the last paragraph the one typed in, so its layout keeps glyphs.
    QTest::keyClicks(&e.editor, QStringLiteral("ab"));
    QVERIFY(e.editor.document()->lastBlock().layout()->cacheEnabled());
    // Counts the paragraphs whose layout caches glyphs (QTextLayout::cacheEnabled).
    const auto keeping = [&e] {
        int paragraphs = 0;
        for (QTextBlock block = e.editor.document()->begin(); block.isValid(); block = block.next())
            paragraphs += block.layout()->cacheEnabled() ? 1 : 0;
        return paragraphs;
    };
    // Baseline after typing; formatting the whole document must leave this count the same.
    const int typing = keeping();

    e.editor.selectAll();
    e.editor.slotTextBold(true);
    QCOMPARE(keeping(), typing);
}

void TestUnicodeKaEditorFormat::textSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<qreal>("expected");

    // An expected size of 0 means "left as it was", since the test then compares against the size
    // before the call.
    QTest::newRow("10.5") << "10.5" << 10.5;
    QTest::newRow("20") << "20" << 20.0;
    // Zero, letters, negative and infinite sizes must all leave the font size unchanged.
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("letters") << "big" << 0.0;
    QTest::newRow("negative") << "-4" << 0.0;
    QTest::newRow("infinite") << "inf" << 0.0;
}

void TestUnicodeKaEditorFormat::textSize()
{
    QFETCH(QString, size);
    QFETCH(qreal, expected);

    Editor e;
    e.setText(QStringLiteral("hello"), 0, 5);
    const qreal before = e.formatAt(0).fontPointSize();
    e.editor.slotTextSize(size);
    // Example: the "big" row expects 0, so it compares against `before`, and the size read before
    // the slot must still be there.
    QCOMPARE(e.formatAt(0).fontPointSize(), expected > 0 ? expected : before);
}

void TestUnicodeKaEditorFormat::colours_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("accept");

    // Each colour slot runs once with the dialog accepted and once with it rejected.
    QTest::newRow("text colour") << false << true;
    QTest::newRow("text colour cancelled") << false << false;
    QTest::newRow("background") << true << true;
    QTest::newRow("background cancelled") << true << false;
}

void TestUnicodeKaEditorFormat::colours()
{
    QFETCH(bool, background);
    QFETCH(bool, accept);

    Editor e;
    // A caret at 1 lies inside "hello", so an accepted colour reaches characters 0 to 4 only.
    e.setText(QStringLiteral("hello world"), 1, 1);
    const QColor red(Qt::red);
    ModalAnswerer answerer;
    // The current colour is set before the answer, so rejecting shows that a cancelled dialog
    // leaves the text as it was, even with a colour chosen.
    answerer.expectDialog<QColorDialog>(QString(), [&](QColorDialog *dialog) {
        dialog->setCurrentColor(red);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    if (background)
        e.editor.slotBackgroundColor();
    else
        e.editor.slotTextColor();
    // Fails with the answerer's own message when the expected dialog never came or was answered
    // differently.
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // Compares the background brush or the foreground brush, depending on the row.
    const Check isRed = [&](const QTextCharFormat &f) {
        return (background ? f.background() : f.foreground()).color() == red;
    };
    QCOMPARE(e.marked(isRed), accept ? QStringLiteral("xxxxx......") : QStringLiteral("..........."));
}

void TestUnicodeKaEditorFormat::alignment_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expected");

    // Left or right alignment given without a direction is stored with Qt::AlignAbsolute added;
    // centre and justify are stored as given.
    const int left = Qt::AlignLeft | Qt::AlignAbsolute;
    QTest::newRow("left and right") << int(Qt::AlignLeft | Qt::AlignRight) << left;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << int(Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight) << int(Qt::AlignRight | Qt::AlignAbsolute);
    QTest::newRow("justify") << int(Qt::AlignJustify) << int(Qt::AlignJustify);
    // A vertical-only flag carries no horizontal part, so the centring set beforehand must stay.
    QTest::newRow("vertical only changes nothing") << int(Qt::AlignTop) << int(Qt::AlignHCenter);
}

void TestUnicodeKaEditorFormat::alignment()
{
    QFETCH(int, given);
    QFETCH(int, expected);

    Editor e;
    // "one\n" takes 4 characters, so a caret at 5 lies in the second paragraph, "two".
    e.setText(QStringLiteral("one\ntwo"), 5, 5);
    // Centring first gives the "vertical only" row something to keep.
    e.editor.setAlignment(Qt::AlignHCenter);
    e.editor.slotTextAlign(Qt::Alignment(given));
    QCOMPARE(int(e.editor.document()->lastBlock().blockFormat().alignment()), expected);
    // The first paragraph is never touched; an unset block alignment reads back as Qt::AlignLeft.
    QCOMPARE(int(e.editor.document()->firstBlock().blockFormat().alignment()), int(Qt::AlignLeft));
}

void TestUnicodeKaEditorFormat::listStyles_data()
{
    // Columns: the paragraph's own indent, an existing list's style (0 for none) and indent, the
    // style index passed to the slot, and the list style and indent expected.
    QTest::addColumn<int>("blockIndent");
    QTest::addColumn<int>("existingStyle");
    QTest::addColumn<int>("existingIndent");
    QTest::addColumn<int>("styleIndex");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("indent");

    // By these rows index 3 gives a square, 4 decimal, 8 upper-case Roman and 0 no marker, while
    // -2 gives the same circle as 2.
    QTest::newRow("square on a plain paragraph") << 0 << 0 << 0 << 3 << int(QTextListFormat::ListSquare) << 1;
    // A paragraph indent of 2 becomes a list indent of 3, one more than the paragraph had.
    QTest::newRow("the paragraph's indent moves to the list") << 2 << 0 << 0 << 4
                                                              << int(QTextListFormat::ListDecimal) << 3;
    QTest::newRow("square on a disc item keeps its indent") << 0 << int(QTextListFormat::ListDisc) << 2 << 3
                                                            << int(QTextListFormat::ListSquare) << 2;
    // Removing the markers from an item gives its list an indent of 0.
    QTest::newRow("no markers on an item take the block's indent") << 0 << int(QTextListFormat::ListDisc) << 2 << 0
                                                                   << int(QTextListFormat::ListStyleUndefined) << 0;
    QTest::newRow("upper-case Roman") << 0 << 0 << 0 << 8 << int(QTextListFormat::ListUpperRoman) << 1;
    QTest::newRow("negative index as its absolute value") << 0 << 0 << 0 << -2
                                                          << int(QTextListFormat::ListCircle) << 1;
}

void TestUnicodeKaEditorFormat::listStyles()
{
    QFETCH(int, blockIndent);
    QFETCH(int, existingStyle);
    QFETCH(int, existingIndent);
    QFETCH(int, styleIndex);
    QFETCH(int, style);
    QFETCH(int, indent);

    Editor e;
    e.setText(QStringLiteral("item"), 0, 0);
    QTextCursor cursor = e.editor.textCursor();
    QTextBlockFormat block;
    block.setIndent(blockIndent);
    // The indent is set on the paragraph before any list exists, so the slot must move it into the
    // list.
    cursor.setBlockFormat(block);
    QTextList *old = nullptr;
    if (existingStyle) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::Style(existingStyle));
        list.setIndent(existingIndent);
        // `old` records the existing list, so the check below can see that the slot made a new
        // list.
        old = cursor.createList(list);
    }
    e.editor.slotTextStyle(styleIndex);
    QTextList *list = e.editor.textCursor().currentList();
    QVERIFY(list);
    // The item must be in a fresh list, not in the old one restyled.
    QVERIFY(list != old);
    QCOMPARE(int(list->format().style()), style);
    QCOMPARE(list->format().indent(), indent);
    // In every row the paragraph's own indent ends at 0, since the list carries the indent.
    QCOMPARE(e.editor.textCursor().blockFormat().indent(), 0);
}

// Select All and a list style on 20,000 lines took 12 seconds: every line
// added to the list looked at all those before it.
void TestUnicodeKaEditorFormat::listStyleOnManyLinesTakesLinearWork()
{
    // Twenty thousand numbered lines are enough for per-item work that grows with the list length
    // to show up.
    const int lines = 20000;
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    Editor e;
    e.editor.setPlainText(text.join(QLatin1Char('\n')));
    e.editor.selectAll();
    QTextDocument *document = e.editor.document();
    // Index 1 gives a disc list, as the per-block check below confirms.
    e.editor.slotTextStyle(1);
    {
        // ListWork inspects the document's lists; its items must match the line count, and
        // excess() must be empty, with its text printed if not.
        const ListWork work(document);
        QCOMPARE(work.items, lines);
        QVERIFY2(work.excess().isEmpty(), qPrintable(work.excess()));
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QCOMPARE(int(block.textList()->format().style()), int(QTextListFormat::ListDisc));
    // Making lists must leave the plain text unchanged.
    QCOMPARE(e.editor.toPlainText(), text.join(QLatin1Char('\n')));

    // Undo must take every paragraph out of the lists, and redo must rebuild them within the same
    // bound.
    document->undo();
    QCOMPARE(ListWork(document).items, 0);
    document->redo();
    const ListWork work(document);
    QCOMPARE(work.items, lines);
    QVERIFY2(work.excess().isEmpty(), qPrintable(work.excess()));
}

void TestUnicodeKaEditorFormat::undoOverListsLaysOutEveryParagraph_data()
{
    // Each row names how the whole selection is replaced before the undo.
    QTest::addColumn<QString>("way"); // how the text replaces every paragraph

    QTest::newRow("a key") << "key";
    QTest::newRow("an input method's commit") << "commit";
    QTest::newRow("Delete") << "delete";
    QTest::newRow("a paste") << "paste";
}

// Qt's undo of an edit that took lists away tells the layout of a change a
// character shorter for each list: the last paragraphs stayed without
// lines, blank on the page, for good.
void TestUnicodeKaEditorFormat::undoOverListsLaysOutEveryParagraph()
{
    QFETCH(QString, way);

    // The editor is shown so that the layout runs, which is what the test checks afterwards.
    Editor e;
    e.editor.resize(400, 300);
    e.editor.show();
    QStringList lines;
    for (int i = 0; i < 16; ++i)
        lines << QStringLiteral("line %1").arg(i);
    // Two short plain paragraphs end the text; they are the last ones the layout reaches.
    lines << QStringLiteral("a") << QStringLiteral("b");
    e.editor.setPlainText(lines.join(QLatin1Char('\n')));
    // Every second one of the first 16 paragraphs becomes its own decimal list, 8 lists in all.
    for (int paragraph = 0; paragraph < 16; paragraph += 2) {
        QTextCursor item(e.editor.document()->findBlockByNumber(paragraph));
        item.createList(QTextListFormat::ListDecimal);
    }
    // The selection covers every paragraph, so each way below replaces all of them, lists
    // included.
    e.editor.selectAll();
    if (way == QLatin1String("key")) {
        QTest::keyClick(&e.editor, Qt::Key_X);
    } else if (way == QLatin1String("commit")) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("x"));
        QApplication::sendEvent(&e.editor, &commit);
    } else if (way == QLatin1String("paste")) {
        // A 100-character paste replaces the selection with text of a different length from the
        // others.
        QApplication::clipboard()->setText(QString(100, QLatin1Char('p')));
        QTest::keyClick(&e.editor, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(&e.editor, Qt::Key_Delete);
    }
    // Ctrl+Z brings back the 18 paragraphs and the lists they had.
    QTest::keyClick(&e.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.editor.toPlainText(), lines.join(QLatin1Char('\n')));
    // Asking for the document size makes the layout finish before lines are counted.
    e.editor.document()->documentLayout()->documentSize();
    QStringList unlaid;
    // Collects every paragraph that has no laid-out lines, so a failure names them.
    for (QTextBlock block = e.editor.document()->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0)
            unlaid << block.text();
    }
    QVERIFY2(unlaid.isEmpty(), qPrintable(unlaid.join(QLatin1String(", "))));
}

void TestUnicodeKaEditorFormat::insertsATable()
{
    Editor e;
    // The caret stands at the end of "before", where the table goes.
    e.setText(QStringLiteral("before"), 6, 6);
    ModalAnswerer answerer;
    // The spin boxes are found by object name and set to 3 rows and 4 columns before accepting.
    answerer.expectDialog<InsertTableDialog>(QString(), [](InsertTableDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("rowsSpinBox"))->setValue(3);
        dialog->findChild<QSpinBox *>(QStringLiteral("columnsSpinBox"))->setValue(4);
        dialog->accept();
    });
    e.editor.slotInsertTable();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QTextTable *table = e.table();
    QVERIFY(table);
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->columns(), 4);
    // An inserted table gets a cell padding of 6.
    QCOMPARE(table->format().cellPadding(), 6.0);
    // After insertion the caret stands at the start of cell (0, 0).
    QCOMPARE(e.editor.textCursor().position(), table->cellAt(0, 0).firstPosition());

    answerer.expectDialog<InsertTableDialog>(QString(), [](InsertTableDialog *dialog) { dialog->reject(); });
    // The caret moves to the document's start, outside the table, so a rejected dialog must leave
    // no table at the caret.
    e.editor.setTextCursor(QTextCursor(e.editor.document()));
    e.editor.slotInsertTable();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY(!e.table());

    // Tables in tables, each in the first cell of the one before, as deep as
    // a document may have them; one more is refused with a message, since
    // Qt's layout takes minutes for a few levels more.
    e.editor.setTextCursor(QTextCursor(e.editor.document()));
    // Each accepted 1 x 1 table is inserted at the caret, which then stands in its single cell, so
    // the next one nests inside it.
    const auto oneByOne = [](InsertTableDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("rowsSpinBox"))->setValue(1);
        dialog->findChild<QSpinBox *>(QStringLiteral("columnsSpinBox"))->setValue(1);
        dialog->accept();
    };
    for (int depth = 1; depth <= HtmlMarkup::maxTableNesting(); ++depth) {
        answerer.expectDialog<InsertTableDialog>(QString(), oneByOne);
        e.editor.slotInsertTable();
        QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    }
    // The length is recorded so the refused insertion can be shown to add nothing.
    const int length = e.editor.document()->characterCount();
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    e.editor.slotInsertTable();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // The message must name the depth limit taken from HtmlMarkup::maxTableNesting().
    QVERIFY2(answerer.seen().constLast().contains(QStringLiteral("at most %1 deep").arg(HtmlMarkup::maxTableNesting())),
             qPrintable(answerer.seen().join('\n')));
    QCOMPARE(e.editor.document()->characterCount(), length);
}

void TestUnicodeKaEditorFormat::tableLines_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("cells");

    // Input dialogs carry these labels; rows with an empty label expect no dialog at all.
    const QString rows = QStringLiteral("Enter number of rows:");
    const QString columns = QStringLiteral("Enter number of columns:");
    // The caret stands in cell (1, 0) of a 3 x 3 table.
    const QString table = QStringLiteral("00|01|02/10|11|12/20|21|22");
    // With the caret in row 1, three empty rows come after it and before row 2.
    QTest::newRow("insert 3 rows after the second")
            << QByteArray("slotInsertRow") << rows << 3 << -1 << "00|01|02/10|11|12/||/||/||/20|21|22";
    // An answer of -1 cancels, which must leave the table as it was.
    QTest::newRow("insert rows cancelled") << QByteArray("slotInsertRow") << rows << -1 << -1 << table;
    QTest::newRow("insert a row before") << QByteArray("slotInsertRowBefore") << rows << 1 << -1
                                         << "00|01|02/||/10|11|12/20|21|22";
    // Appended rows go after the last row, whatever row the caret is in.
    QTest::newRow("append rows") << QByteArray("slotAppendRow") << rows << 2 << -1 << table + "/||/||";
    QTest::newRow("insert a column after") << QByteArray("slotInsertCol") << columns << 1 << -1
                                           << "00||01|02/10||11|12/20||21|22";
    QTest::newRow("insert a column before") << QByteArray("slotInsertColBefore") << columns << 1 << -1
                                            << "|00|01|02/|10|11|12/|20|21|22";
    QTest::newRow("append a column") << QByteArray("slotAppendColumn") << columns << 1 << -1
                                     << "00|01|02|/10|11|12|/20|21|22|";
    QTest::newRow("append columns cancelled") << QByteArray("slotAppendColumn") << columns << -1 << -1 << table;
    // With no selection, removing rows leaves the table unchanged.
    QTest::newRow("remove rows without a selection") << QByteArray("slotRemoveRow") << QString() << 0 << -1
                                                     << table;
    // Selecting rows 1 to 2 removes both, leaving only row 0.
    QTest::newRow("remove the selected rows") << QByteArray("slotRemoveRow") << QString() << 0 << 2
                                              << "00|01|02";
    QTest::newRow("remove columns without a selection") << QByteArray("slotRemoveColumn") << QString() << 0 << -1
                                                        << table;
    // Selecting from (1, 0) to (1, 1) removes columns 0 and 1, leaving column 2.
    QTest::newRow("remove two selected columns") << QByteArray("slotRemoveColumn") << QString() << 0 << 1
                                                 << "02/12/22";
}

// Each row is one slot on a 3 x 3 table; a selection, when there is one,
// runs from the caret's cell to the cell in the last row (or column) given.
void TestUnicodeKaEditorFormat::tableLines()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, label);
    QFETCH(int, answer);
    QFETCH(int, selectTo);
    QFETCH(QString, cells);

    Editor e;
    // Every row starts from the same 3 x 3 table with the caret in cell (1, 0).
    e.fillTable(3, 3, 1, 0);
    if (selectTo >= 0) {
        // Slot names containing "Column" take a selection along row 1; the others take one down
        // column 0.
        const bool columns = slot.contains("Column");
        QTextCursor cursor = e.editor.textCursor();
        const QTextTableCell end = columns ? e.table()->cellAt(1, selectTo) : e.table()->cellAt(selectTo, 0);
        // The anchor stays in the caret's cell and the position moves to the end cell, giving a
        // cell selection.
        cursor.setPosition(end.firstPosition(), QTextCursor::KeepAnchor);
        e.editor.setTextCursor(cursor);
    }
    ModalAnswerer answerer;
    QString asked;
    if (!label.isEmpty()) {
        // The dialog is matched by class name and by the program's display name as its title; its
        // label is recorded, then it is answered through answerNumber.
        answerer.expectDialog(QInputDialog::staticMetaObject.className(), Utils::displayName(),
                              [&asked, answer](QWidget *w) {
                                  asked = qobject_cast<QInputDialog *>(w)->labelText();
                                  answerNumber(answer)(w);
                              });
    }
    // The slot is called by name because each row carries it as a byte array.
    QVERIFY(QMetaObject::invokeMethod(&e.editor, slot.constData()));
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    // When no dialog was expected, `asked` stays empty, which matches the row's empty label.
    QCOMPARE(asked, label);
    QCOMPARE(e.cells(), cells);
}

void TestUnicodeKaEditorFormat::tablesGrowWithinWhatADocumentHolds_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("cells"); // after it, or 0 when nothing changes

    // Beside a table of 100 x 100 cells, with the caret in it; a document's
    // tables hold 16,384 cells.
    QTest::newRow("rows appended up to the limit") << QByteArray("slotAppendRow") << 63 << 16300;
    // 100 x 100 makes 10,000 cells: 63 more rows give 163 x 100 = 16,300, within 16,384, while 64
    // give 16,400, which is refused.
    QTest::newRow("rows appended past it") << QByteArray("slotAppendRow") << 64 << 0;
    QTest::newRow("rows inserted past it") << QByteArray("slotInsertRowBefore") << 999 << 0;
    QTest::newRow("columns appended past it") << QByteArray("slotAppendColumn") << 64 << 0;
    QTest::newRow("columns inserted past it") << QByteArray("slotInsertCol") << 999 << 0;
    // An 80 x 80 table adds 6,400 cells, 16,400 in all, which is refused; 20 x 20 adds 400, giving
    // 10,400.
    QTest::newRow("a table inserted past it") << QByteArray("slotInsertTable") << 80 << 0;
    QTest::newRow("a table inserted within it") << QByteArray("slotInsertTable") << 20 << 10400;
}

// Qt lays a table out whole: a table grown to a million cells in the editor
// held the window for good. Growing tables is held to what the tables of an
// opened document may hold, with the user told.
void TestUnicodeKaEditorFormat::tablesGrowWithinWhatADocumentHolds()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, answer);
    QFETCH(int, cells);

    Editor e;
    QTextCursor cursor = e.editor.textCursor();
    // QTextCursor::insertTable leaves the cursor at the start of the first cell, so the caret is
    // then inside the table.
    cursor.insertTable(100, 100);
    e.editor.setTextCursor(cursor);
    // Adds rows times columns for each top-level frame and for every first child frame beneath it,
    // so a table inserted inside the first cell is counted too.
    const auto cellsIn = [&e] {
        int all = 0;
        for (QTextFrame *frame : e.editor.document()->rootFrame()->childFrames())
            for (QTextFrame *inner = frame; inner; inner = inner->childFrames().value(0))
                if (auto *table = qobject_cast<QTextTable *>(inner))
                    all += table->rows() * table->columns();
        return all;
    };
    ModalAnswerer answerer;
    if (slot == "slotInsertTable") {
        answerer.expectDialog<InsertTableDialog>(QString(), [answer](InsertTableDialog *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("rowsSpinBox"))->setValue(answer);
            dialog->findChild<QSpinBox *>(QStringLiteral("columnsSpinBox"))->setValue(answer);
            dialog->accept();
        });
    } else {
        // The input dialog is matched by class name and display-name title, and answered with the
        // row's number.
        answerer.expectDialog(QInputDialog::staticMetaObject.className(), Utils::displayName(), answerNumber(answer));
    }
    // A message box is expected only when the row expects a refusal.
    if (cells == 0)
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(&e.editor, slot.constData()));
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    if (cells == 0)
        QVERIFY2(answerer.seen().constLast().contains(QStringLiteral("16,384 cells")), qPrintable(answerer.seen().join('\n')));
    // After a refusal the original 10,000 cells must remain.
    QCOMPARE(cellsIn(), cells == 0 ? 10000 : cells);
}

void TestUnicodeKaEditorFormat::mergeAndSplit_data()
{
    // Columns: the size of the block merged from cell (0, 0), the answers to the split questions
    // in order, and the expected cell map.
    QTest::addColumn<int>("mergeRows");
    QTest::addColumn<int>("mergeColumns");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("cells");

    // Merged cells keep their text, a row's cells joined by a space.
    const QString square = QStringLiteral(u"00 01\u202910 11");
    // After merging, the covered positions print as "^" and the merged text sits in cell (0, 0).
    QTest::newRow("merged") << 2 << 2 << QList<int>() << square + "|^/^|^";
    // Splitting back into 2 x 2 keeps the merged text in the first cell and leaves the others
    // empty.
    QTest::newRow("split into 2 x 2") << 2 << 2 << QList<int>{2, 2} << square + "|/|";
    // A merge one row high splits only into its 2 columns, even though 2 rows were asked for.
    QTest::newRow("split into 2 columns only as far as it spans") << 1 << 2 << QList<int>{2, 2}
                                                                  << "00 01|/10|11";
    // A merge two rows high and one column wide splits only into its 2 rows, despite the 3 x 3
    // answer.
    QTest::newRow("split into 3 x 3 as far as it spans") << 2 << 1 << QList<int>{3, 3}
                                                         << QStringLiteral(u"00\u202910|01/|11");
    // A cell that was never merged stays as it is, though both questions are still asked.
    QTest::newRow("a cell never merged stays") << 1 << 1 << QList<int>{2, 2} << "00|01/10|11";
    // Cancelling the second question leaves the merge in place.
    QTest::newRow("second question cancelled") << 2 << 2 << QList<int>{2, -1} << square + "|^/^|^";
}

void TestUnicodeKaEditorFormat::mergeAndSplit()
{
    QFETCH(int, mergeRows);
    QFETCH(int, mergeColumns);
    QFETCH(QList<int>, answers);
    QFETCH(QString, cells);

    Editor e;
    e.fillTable(2, 2, 0, 0);
    // A 1 x 1 "merge" is skipped; otherwise the selection runs from (0, 0) to the far corner of
    // the block.
    if (mergeRows * mergeColumns > 1) {
        QTextCursor cursor = e.editor.textCursor();
        cursor.setPosition(e.table()->cellAt(mergeRows - 1, mergeColumns - 1).firstPosition(),
                           QTextCursor::KeepAnchor);
        e.editor.setTextCursor(cursor);
        QVERIFY(QMetaObject::invokeMethod(&e.editor, "slotMergeCells"));
        // The caret returns to (0, 0), the merged cell, which is the one the split works on.
        e.editor.setTextCursor(e.table()->cellAt(0, 0).firstCursorPosition());
    }
    if (!answers.isEmpty()) {
        ModalAnswerer answerer;
        QStringList asked;
        // One dialog expectation per answer, taken in order, so a cancelled question ends the
        // sequence.
        for (int answer : answers) {
            answerer.expectDialog(QInputDialog::staticMetaObject.className(), Utils::displayName(),
                                  [&asked, answer](QWidget *w) {
                                      auto *dialog = qobject_cast<QInputDialog *>(w);
                                      // Records each label along with the spin range, which must
                                      // be 2 to 99.
                                      asked << QStringLiteral("%1 %2-%3").arg(dialog->labelText())
                                                       .arg(dialog->intMinimum()).arg(dialog->intMaximum());
                                      answerNumber(answer)(w);
                                  });
        }
        QVERIFY(QMetaObject::invokeMethod(&e.editor, "slotSplitCells"));
        QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
        const QStringList labels{QStringLiteral("Number of rows to split into: 2-99"),
                                 QStringLiteral("Number of columns to split into: 2-99")};
        // Only as many questions as there are answers are compared.
        QCOMPARE(asked, labels.mid(0, answers.size()));
    }
    QCOMPARE(e.cells(), cells);
}

void TestUnicodeKaEditorFormat::insertsPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cancel");
    // What the message says beside "Invalid image" (or, for a picture that
    // is no invalid one, that it was not inserted); empty when inserted.
    QTest::addColumn<QString>("refusal");

    // The refusal column holds text the message must contain; rows that insert have an empty
    // refusal.
    QTest::newRow("an image") << "image" << false << "";
    QTest::newRow("not an image") << "text" << false << "Invalid image";
    QTest::newRow("cancelled") << "image" << true << "";
    // A pipe held the window until a program wrote into it, and a small
    // file declaring 16000 x 16000 pixels took a gigabyte.
    QTest::newRow("a pipe") << "pipe" << false << "It is a pipe, not a file.";
    // The file only declares its size in the header, so the refusal has to come from the declared
    // size.
    QTest::newRow("a picture of too many pixels") << "huge" << false << "at most 8,192 x 8,192 pixels";
    // A step down taller than the layout takes that far held the window
    // for good.
    QTest::newRow("a picture taller than the editor lays out") << "tall" << false << "too tall";
}

void TestUnicodeKaEditorFormat::insertsPictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, cancel);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    if (kind == QLatin1String("pipe")) {
        // mkfifo creates a named pipe at the path, readable and writable by the owner only, and
        // returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes an 8 x 6 PNG, a PNG declaring 16000 x 16000, a 2 x 1000 PNG, or plain text,
        // depending on the row.
        file.write(kind == QLatin1String("image") ? TestImages::pngOf(QSize(8, 6))
                   : kind == QLatin1String("huge") ? TestImages::pngDeclaring(QSize(16000, 16000))
                   : kind == QLatin1String("tall") ? TestImages::pngOf(QSize(2, 1000))
                                                   : QByteArray("no picture in here"));
    }
    Editor e;
    // The caret between "a" and "b" is where the picture goes.
    e.setText(QStringLiteral("ab"), 1, 1);
    if (kind == QLatin1String("tall")) {
        // Below it lines of 99 pixels, each a step down the layout takes
        // in good time, reach nearly as far as a taller step may go.
        QTextCursor below(e.editor.document());
        below.movePosition(QTextCursor::End);
        QTextBlockFormat line;
        line.setLineHeight(99, QTextBlockFormat::FixedHeight);
        // The number of 99-pixel lines is the capacity's tall-step height divided by 99, rounded
        // down.
        for (int i = 0; i < int(DocumentCapacity::MaxTallStepHeight / 99); ++i)
            below.insertBlock(line);
    }
    // Watches the picture's path for 5 seconds; fired() shows the slot was still waiting on the
    // pipe.
    const PipeWatchdog watchdog(path, std::chrono::seconds(5));
    ModalAnswerer answerer;
    // The file dialog's title is the display name; the directory and file name are typed into it
    // as a user would.
    answerer.expectDialog<QFileDialog>(Utils::displayName(), [path, cancel](QFileDialog *dialog) {
        if (cancel) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(path).path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        // accept() is called through QDialog; since it is virtual, the file dialog's own accept
        // still runs and reads the typed name.
        static_cast<QDialog *>(dialog)->accept();
    });
    // The message box is expected only for rows that refuse.
    if (!refusal.isEmpty())
        answerer.expectMessageBox(Utils::displayName(), QString(), QMessageBox::Ok);
    e.editor.slotInsertPicture();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    QVERIFY2(!watchdog.fired(), "the window waited on the pipe");
    if (!refusal.isEmpty()) {
        const QString heading = kind == QLatin1String("tall") ? QStringLiteral("The picture was not inserted.")
                                                               : QStringLiteral("Invalid image");
        // seen() holds the file dialog first, so entry 1 is the message box text.
        QVERIFY2(answerer.seen().value(1).contains(heading), qPrintable(answerer.seen().join('\n')));
        QVERIFY2(answerer.seen().value(1).contains(refusal), qPrintable(answerer.seen().join('\n')));
    }

    const bool inserted = kind == QLatin1String("image") && !cancel;
    // An inserted picture appears in the text as U+FFFC, the object replacement character, between
    // "a" and "b".
    QCOMPARE(e.editor.document()->firstBlock().text(), inserted ? QStringLiteral(u"a\uFFFCb") : QStringLiteral("ab"));
    if (inserted) {
        // The image format is named by the file path, and the document holds the loaded 8 x 6
        // image under that path as its URL.
        QCOMPARE(e.formatAt(1).toImageFormat().name(), path);
        QCOMPARE(e.editor.document()->resource(QTextDocument::ImageResource, QUrl(path)).value<QImage>().size(),
                 QSize(8, 6));
    }
}

// Nothing in the program calls these yet; they must change the image, not
// the word beside it, and grow it from the size it is shown at.
void TestUnicodeKaEditorFormat::resizesTheImageBeforeTheCaret()
{
    Editor e;
    // A caret at 3 stands at the start of "cd", where the image goes.
    e.setText(QStringLiteral("ab cd"), 3, 3);
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    e.editor.textCursor().insertImage(image, QStringLiteral("picture"));
    // After insertion the caret follows the image, so the current format is the image's.
    QVERIFY(e.editor.currentCharFormat().isImageFormat());

    // The width grows by 4 and the height shrinks by 2 from the shown 8 x 6, giving 12 x 4.
    QVERIFY(QMetaObject::invokeMethod(&e.editor, "slotEditImageWidth", Q_ARG(int, 4)));
    QVERIFY(QMetaObject::invokeMethod(&e.editor, "slotEditImageHeight", Q_ARG(int, -2)));
    const QTextImageFormat resized = e.formatAt(3).toImageFormat();
    QCOMPARE(resized.width(), 12.0);
    QCOMPARE(resized.height(), 4.0);
    // The characters on either side of the image must keep their plain formats.
    QVERIFY(!e.formatAt(4).isImageFormat());
    QVERIFY(!e.formatAt(1).isImageFormat());
    // A second +4 starts from the shown 12, giving 16.
    QVERIFY(QMetaObject::invokeMethod(&e.editor, "slotEditImageWidth", Q_ARG(int, 4)));
    QCOMPARE(e.formatAt(3).toImageFormat().width(), 16.0);
}

void TestUnicodeKaEditorFormat::links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("result");
    // What the user is told; empty when all of it comes in.
    QTest::addColumn<QString>("told");

    // A URL that contains &, < > and quotes, which must come in as plain characters.
    const QString markup = QStringLiteral("http://quenvel.example/?a=1&b=<i>\"x\"</i>");
    // With no selection the URL itself is inserted as the link text at the caret.
    QTest::newRow("nothing selected shows the URL") << "see " << 4 << 4 << "http://quenvel.example/"
                                                    << "see http://quenvel.example/" << "";
    QTest::newRow("a selection is the text") << "see here" << 4 << 8 << "http://quenvel.example/" << "see here" << "";
    QTest::newRow("markup stays text") << "<b>x</b>" << 0 << 8 << markup << "<b>x</b>" << "";
    QTest::newRow("markup in a URL alone") << "" << 0 << 0 << markup << markup << "";
    // A null URL makes the dialog answer reject.
    QTest::newRow("cancelled") << "see here" << 4 << 8 << QString() << "see here" << "";
    // The address shown comes in as typed text does.
    const QString full(DocumentCapacity::MaxParagraphLength - 10, QLatin1Char('k'));
    const QString longUrl = QStringLiteral("http://quenvel.example/") + QString(40, QLatin1Char('u'));
    // The caret at the paragraph's end puts the URL there; the message must contain "at most".
    QTest::newRow("URL past the longest paragraph") << full << full.size() << full.size() << longUrl
                                                    << full + longUrl.left(10) << "at most";
}

void TestUnicodeKaEditorFormat::links()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, url);
    QFETCH(QString, result);
    QFETCH(QString, told);

    Editor e;
    e.setText(text, anchor, position);
    ModalAnswerer answerer;
    answerer.expectDialog<InsertLinkDialog>(QString(), [url](InsertLinkDialog *dialog) {
        if (url.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setURL(url);
        dialog->accept();
    });
    if (!told.isEmpty())
        answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    e.editor.slotInsertHyperLink();
    // waitDone is used here, where later blocks use isDone.
    QVERIFY2(answerer.waitDone(), qPrintable(answerer.failure()));
    if (!told.isEmpty())
        QVERIFY2(answerer.seen().value(1).contains(told), qPrintable(answerer.seen().value(1)));
    QCOMPARE(e.editor.toPlainText(), result);
    // Everything from the anchor to the end of the result should be linked; a cancelled row links
    // nothing.
    const QString linked = url.isEmpty() ? QString() : result.mid(anchor);
    QString marks;
    for (int i = 0; i < result.size(); ++i)
        marks += e.formatAt(i).anchorHref() == url && e.formatAt(i).isAnchor() ? QLatin1Char('x') : QLatin1Char('.');
    // Example: "see here" with anchor 4 expects "....xxxx", dots before the anchor and marks over
    // the link, padded with dots.
    QCOMPARE(marks, (QString(anchor, QLatin1Char('.')) + QString(linked.size(), QLatin1Char('x')))
                            .leftJustified(result.size(), QLatin1Char('.')));

    // The caret in the link proposes its address.
    if (!url.isEmpty()) {
        // A caret one character into the link must make the dialog propose that link's URL.
        e.select(anchor + 1, anchor + 1);
        QString proposed;
        answerer.expectDialog<InsertLinkDialog>(QString(), [&proposed](InsertLinkDialog *dialog) {
            proposed = dialog->url();
            dialog->reject();
        });
        e.editor.slotInsertHyperLink();
        QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
        QCOMPARE(proposed, url);
    }
}

YAVO_TEST_MAIN(TestUnicodeKaEditorFormat)
#include "tst_unicodekaeditorformat.moc"
